#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Orvo::Audio {

// Starts the menu playlist again when the player leaves a level: on the level-complete
// screen's continue and on a level quit, failed or not. Listens only while enabled.
class MusicHelper : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    std::string menuPlaylistName;

    // The two notifications it listens to, set by the scene that holds it: the level-complete
    // screen's continue and the level controller's quit (its argument: whether the level was
    // failed). They must outlive the component; either may be left empty.
    engine::Event<>* continueEvent = nullptr;
    engine::Event<bool>* levelQuitEvent = nullptr;

private:
    void StartMenuPlaylist();

    engine::Subscription continueSubscription;
    engine::Subscription levelQuitSubscription;
};

}  // namespace Orvo::Audio
