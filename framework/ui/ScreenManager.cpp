#include "framework/ui/ScreenManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ui/UIScreen.h"

void ScreenManager::Awake() {
    UIView* start = openAtStart.Get();
    for (UIView* view : gameObject().GetComponentsInChildren<UIView>())
        if (view != start) view->gameObject().SetActive(false);
    if (UIScreen<>* screen = openAtStart.Get()) screen->Load();
}

bool ScreenManager::IsActiveOrCovered(const IViewState* view) const {
    return std::find(activeViews.begin(), activeViews.end(), view) != activeViews.end();
}

void ScreenManager::PushView(IViewState* view) {
    if (!view || IsActiveOrCovered(view)) return;
    IViewState* oldView = CurrentView();
    if (oldView) {
        oldView->Defocus(view);
        Log("Defocused View (" + oldView->Name() + ")");
    }
    activeViews.push_back(view);
    view->Enter();
    Log("Entered View (" + view->Name() + ")");
    OnScreenChanged.Raise(view, oldView);
}

void ScreenManager::PopViewInternal(bool acceptEmpty, bool poppingAllViews) {
    std::size_t floor = acceptEmpty ? 0 : 1;
    if (activeViews.size() <= floor) {
        if (!acceptEmpty)
            engine::Debug::LogWarning(
                "You tried closing a screen when there's not other screen active when you didn't "
                "want this behaviour (acceptEmpty == false)");
        return;
    }
    IViewState* popped = activeViews.back();
    popped->Exit();
    activeViews.erase(std::find(activeViews.begin(), activeViews.end(), popped));
    Log("Exited View (" + popped->Name() + ")");
    if (!poppingAllViews && !activeViews.empty()) {
        activeViews.back()->Refocus(popped);
        Log("Refocused View (" + activeViews.back()->Name() + ")");
    }
}

void ScreenManager::RemoveView(IViewState* view) {
    auto it = std::find(activeViews.begin(), activeViews.end(), view);
    if (it == activeViews.end()) return;
    activeViews.erase(it);
    view->Exit();
}

void ScreenManager::GoToView(IViewState* view) {
    while (!activeViews.empty()) {
        if (activeViews.size() == 1 && activeViews.front() == view) return;
        PopViewInternal(true, true);
    }
    PushView(view);
}

void ScreenManager::Log(const std::string& message) const {
    if (engine::Application::isDevelopmentBuild() && isDebugging)
        engine::Debug::Log("[ScreenManager]:: " + message);
}

void ScreenManager::Forget(const IViewState* view) {
    activeViews.erase(std::remove(activeViews.begin(), activeViews.end(), view), activeViews.end());
}
