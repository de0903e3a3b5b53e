/*
 * Holds one subscription per assigned event between enable and disable, both leading to the same
 * playlist start.
 */
#include "framework/audio/MusicHelper.h"

#include "engine/audio/AudioMiddleware.h"

namespace Orvo::Audio {

void MusicHelper::OnEnable() {
    if (continueEvent)
        continueSubscription = continueEvent->Subscribe([this] { StartMenuPlaylist(); });
    if (levelQuitEvent)
        levelQuitSubscription = levelQuitEvent->Subscribe([this](bool) { StartMenuPlaylist(); });
}

// The handlers capture this component, so they are dropped before it can go away.
void MusicHelper::OnDisable() {
    continueSubscription.Reset();
    levelQuitSubscription.Reset();
}

void MusicHelper::StartMenuPlaylist() {
    engine::AudioMiddleware::Get().StartPlaylist(menuPlaylistName);
}

}  // namespace Orvo::Audio
