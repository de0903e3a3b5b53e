#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class UIView;

namespace Brightforge::Audio {

// The view events a mixer snapshot can follow. Nothing raises ManualTrigger.
enum class ScreenStateEvent { Show = 0, Hide = 1, Refocus = 2, Defocus = 3, ManualTrigger = 4 };

// One row: on `ScreenEvent` the mixer moves to `Snapshot` (a snapshot name of the audio
// middleware) over `TransitionTime` seconds.
struct ScreenSnapshotData {
    ScreenStateEvent ScreenEvent = ScreenStateEvent::Show;
    std::string Snapshot;
    float TransitionTime = 1;
};

// Moves the mixer to snapshots as the view on its object opens, closes, regains or loses the
// top of its stack. Handlers are subscribed when it starts, one per event named by any row;
// the rows themselves are read again at every transition.
class ScreenSnapshotHelper : public engine::Behaviour {
public:
    std::vector<ScreenSnapshotData> snapshotTransitions;

    void Start() override;
    void OnDestroy() override;

    // Starts the move for every row of `screenEvent`, in list order.
    void TransitionToSnapshot(ScreenStateEvent screenEvent);

private:
    engine::Event<>* ViewEvent(ScreenStateEvent screenEvent);

    engine::Ref<UIView> view;
    std::array<engine::Subscription, 4> handlers;  // indexed by Show..Defocus
};

}  // namespace Brightforge::Audio
