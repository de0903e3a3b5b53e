/*
 * Checks the index against the list first, so an unsuitable animation event plays nothing.
 */
#include "game/slice/level/PlayFXEvent.h"

void PlayFXEvent::playFX(int fxIndex) {
    if (fxIndex < 0 || static_cast<std::size_t>(fxIndex) >= FX.size()) return;
    if (engine::ParticleSystem* system = FX[static_cast<std::size_t>(fxIndex)].Get())
        system->Play(true);
}
