#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/ui/IViewState.h"

template <typename T>
class UIScreen;

// The stack of views open on one canvas, bottom first; the top is the focused view.
class ScreenManager : public engine::Behaviour {
public:
    // (newView, oldView): raised by every push; oldView is null on an empty stack.
    static inline engine::Event<IViewState*, IViewState*> OnScreenChanged;

    void Awake() override;

    IViewState* CurrentView() const { return activeViews.empty() ? nullptr : activeViews.back(); }
    bool IsActiveView(const IViewState* view) const { return view && CurrentView() == view; }
    bool IsActiveOrCovered(const IViewState* view) const;
    const std::vector<IViewState*>& ActiveViews() const { return activeViews; }

    void PushView(IViewState* view);
    void PopView() { PopViewInternal(false, false); }
    void RemoveView(IViewState* view);
    void GoToView(IViewState* view);
    // Drops a view that is being destroyed, without calling it.
    void Forget(const IViewState* view);

    engine::Ref<UIScreen<void>> openAtStart;
    bool isDebugging = false;

private:
    void PopViewInternal(bool acceptEmpty, bool poppingAllViews);
    void Log(const std::string& message) const;

    std::vector<IViewState*> activeViews;
};
