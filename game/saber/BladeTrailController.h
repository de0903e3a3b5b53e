#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/TrailRenderer.h"

namespace Orvo::Game::Saber {

// The blade's motion trail: its thickness follows the blade's length, it emits only while
// the blade cuts and it takes the crystal's colour.
class BladeTrailController : public engine::Behaviour {
public:
    // Takes the trail from this object or its children when none is set.
    void Awake() override;

    void UpdateThickness(float thickness);
    // Sets the emitting flag only when it differs.
    void ToggleEmitter(bool enabled);
    void UpdateColour(engine::Color colour);

    engine::Ref<engine::TrailRenderer> bladeTrail;
};

}  // namespace Orvo::Game::Saber
