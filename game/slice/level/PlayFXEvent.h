#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

// Plays particle systems by index from animation events.
class PlayFXEvent : public engine::Behaviour {
public:
    // Plays entry `fxIndex` of FX with its children; nothing for an index outside the list or
    // an entry that no longer exists.
    void playFX(int fxIndex);

    std::vector<engine::Ref<engine::ParticleSystem>> FX;
};
