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
    const engine::Ref<ScreenManager> self(this);
    if (IViewState* top = CurrentView()) {
        const std::string topName = TraceName(top);
        top->Defocus(view);
        if (!self) return;
        Log("Defocused View", topName);
        if (IsActiveOrCovered(view)) return;  // a handler pushed it meanwhile
    }
    IViewState* oldView = CurrentView();
    const std::string name = TraceName(view);
    activeViews.push_back(view);
    view->Enter();
    if (!self) return;
    Log("Entered View", name);
    if (!IsActiveOrCovered(view)) return;
    OnScreenChanged.Raise(view, IsActiveOrCovered(oldView) ? oldView : nullptr);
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
    if (IsLeaving(popped)) {
        Erase(popped);  // an outer operation is running its Exit and does the rest
        return;
    }
    IViewState* below = activeViews.size() > 1 ? activeViews[activeViews.size() - 2] : nullptr;
    const std::string name = TraceName(popped);
    const AfterExit after = ExitLeaving(popped);
    if (after == AfterExit::StackGone) return;
    Erase(popped);  // (destroyed meanwhile: already off)
    Log("Exited View", name);
    // Refocus only when the handlers left the entry below as the new top.
    if (poppingAllViews || activeViews.empty() || activeViews.back() != below) return;
    const std::string belowName = TraceName(below);
    const engine::Ref<ScreenManager> self(this);
    below->Refocus(after == AfterExit::ViewGone ? nullptr : popped);
    if (self) Log("Refocused View", belowName);
}

ScreenManager::AfterExit ScreenManager::ExitLeaving(IViewState* view) {
    const engine::Ref<ScreenManager> self(this);
    leaving.push_back({view, false});
    try {
        view->Exit();
    } catch (...) {
        if (self) leaving.pop_back();
        throw;
    }
    if (!self) return AfterExit::StackGone;
    const bool forgotten = leaving.back().forgotten;
    leaving.pop_back();
    return forgotten ? AfterExit::ViewGone : AfterExit::Done;
}

bool ScreenManager::IsLeaving(const IViewState* view) const {
    return std::any_of(leaving.begin(), leaving.end(),
                       [view](const Leaving& l) { return l.view == view; });
}

void ScreenManager::Erase(const IViewState* view) {
    activeViews.erase(std::remove(activeViews.begin(), activeViews.end(), view), activeViews.end());
}

void ScreenManager::RemoveView(IViewState* view) {
    if (!IsActiveOrCovered(view)) return;
    Erase(view);
    if (!IsLeaving(view)) view->Exit();
}

void ScreenManager::GoToView(IViewState* view) {
    const engine::Ref<ScreenManager> self(this);
    while (!activeViews.empty()) {
        if (activeViews.size() == 1 && activeViews.front() == view) return;
        PopViewInternal(true, true);
        if (!self) return;
    }
    PushView(view);
}

bool ScreenManager::Tracing() const {
    return engine::Application::isDevelopmentBuild() && isDebugging;
}

std::string ScreenManager::TraceName(const IViewState* view) const {
    return Tracing() ? view->Name() : std::string();
}

void ScreenManager::Log(std::string_view what, const std::string& name) const {
    if (!Tracing()) return;
    std::string line = "[ScreenManager]:: ";
    line.append(what).append(" (").append(name).append(")");
    engine::Debug::Log(line);
}

void ScreenManager::Forget(const IViewState* view) {
    Erase(view);
    for (Leaving& l : leaving)
        if (l.view == view) l.forgotten = true;
}
