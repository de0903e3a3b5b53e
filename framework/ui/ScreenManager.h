#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StaticEvent.h"
#include "framework/ui/IViewState.h"

template <typename T>
class UIScreen;

// The stack of views open on one canvas, bottom first; the top is the focused view.
//
// An entry's Enter, Exit, Refocus and Defocus run inside the stack operation, and their
// handlers may call back into the stack (push, pop, remove, go to a view) or destroy the
// entry. The stack takes what it needs before each call and looks again after it:
// - an entry stays the top during its Exit in a pop; a nested operation that pops or removes
//   it only takes it off (no second Exit);
// - after the Exit the pop refocuses the entry that was below only when that entry is then
//   the top (`fromState` is null when the popped entry was destroyed meanwhile);
// - OnScreenChanged is raised only for a pushed entry that is still on the stack after its
//   Enter, with the old top when that is still on the stack (null otherwise);
// - a stack destroyed by a handler ends the operation at once.
class ScreenManager : public engine::Behaviour {
public:
    // (newView, oldView): raised by every push; oldView is null on an empty stack.
    static inline engine::StaticEvent<IViewState*, IViewState*> OnScreenChanged;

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
    enum class AfterExit { Done, ViewGone, StackGone };
    struct Leaving {
        const IViewState* view;
        bool forgotten;
    };

    void PopViewInternal(bool acceptEmpty, bool poppingAllViews);
    // Calls `view->Exit()` with the view marked as leaving; tells whether the view or the
    // stack itself was destroyed during the call.
    AfterExit ExitLeaving(IViewState* view);
    bool IsLeaving(const IViewState* view) const;
    void Erase(const IViewState* view);
    bool Tracing() const;
    // The entry's name when the trace is on (read before a call that may destroy it).
    std::string TraceName(const IViewState* view) const;
    // The trace line "<what> (<name>)".
    void Log(std::string_view what, const std::string& name) const;

    std::vector<IViewState*> activeViews;
    std::vector<Leaving> leaving;  // entries inside their Exit, innermost last
};
