/*
 * Links the events of a UIView to mixer snapshot transitions through a list of rows. Start finds
 * the view, subscribes one handler per distinct event and catches up if the view is already
 * active. Each handler passes its event to TransitionToSnapshot, and OnDestroy drops the handlers.
 */
#include "framework/audio/ScreenSnapshotHelper.h"

#include <set>

#include "engine/audio/AudioMiddleware.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ui/UIView.h"

namespace Brightforge::Audio {

void ScreenSnapshotHelper::Start() {
    view = GetComponent<UIView>();
    UIView* v = view.Get();
    if (!v) {
        engine::Debug::LogError("ScreenSnapshotHelper: no UIView on " + gameObject().name);
        return;
    }
    // TransitionToSnapshot walks all rows of an event, so a second handler for that event would
    // start each move twice. Rows Show, Show, Hide give two handlers.
    std::set<ScreenStateEvent> handled;
    for (const ScreenSnapshotData& row : snapshotTransitions) {
        if (!handled.insert(row.ScreenEvent).second) continue;
        engine::Event<>* e = ViewEvent(row.ScreenEvent);
        // ManualTrigger stops here; its value 4 would also lie past the end of the four handlers.
        if (!e) continue;
        ScreenStateEvent which = row.ScreenEvent;
        handlers[static_cast<std::size_t>(which)] =
            e->Subscribe([this, which] { TransitionToSnapshot(which); });
    }
    // An already active view may have raised OnShowing before the handler existed, so the Show
    // rows are run directly.
    if (v->IsActiveView() && handled.contains(ScreenStateEvent::Show))
        TransitionToSnapshot(ScreenStateEvent::Show);
}

void ScreenSnapshotHelper::OnDestroy() {
    for (engine::Subscription& handler : handlers)
        handler.Reset();
}

void ScreenSnapshotHelper::TransitionToSnapshot(ScreenStateEvent screenEvent) {
    engine::AudioMiddleware& mixer = engine::AudioMiddleware::Get();
    for (const ScreenSnapshotData& row : snapshotTransitions)
        if (row.ScreenEvent == screenEvent)
            mixer.TransitionToSnapshot(row.Snapshot, row.TransitionTime);
}

engine::Event<>* ScreenSnapshotHelper::ViewEvent(ScreenStateEvent screenEvent) {
    UIView* v = view.Get();
    if (!v) return nullptr;
    switch (screenEvent) {
        case ScreenStateEvent::Show:
            return &v->OnShowing;
        case ScreenStateEvent::Hide:
            return &v->OnHiding;
        case ScreenStateEvent::Refocus:
            return &v->OnRefocus;
        case ScreenStateEvent::Defocus:
            return &v->OnDefocus;
        case ScreenStateEvent::ManualTrigger:
            return nullptr;
    }
    return nullptr;
}

}  // namespace Brightforge::Audio
