#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "game/saber/BladeEmitter.h"

namespace Orvo::Game::Saber {

// Contact sparks: while enabled, a ray from this object along its up axis, twice the blade's
// current length, every `updateSpeed` seconds of scaled time (every frame with 0). A hit
// moves the sparks onto the contact, facing the surface normal, and starts a contact (sparks
// played, onCollisionEnter); the first miss after a contact ends it (emission stopped,
// particles in flight live on, onCollisionExit). A dark blade has length 0 and hits nothing.
class SaberCollisionFX : public engine::Behaviour {
public:
    void OnEnable() override;

    engine::Ref<BladeEmitter> saberBlade;
    engine::Ref<engine::ParticleSystem> collisionParticleSystem;
    int collisionLayerMask = 0;
    float updateSpeed = 0;
    engine::EventList<> onCollisionEnter;
    engine::EventList<> onCollisionExit;
    bool newCollision = false;

private:
    engine::Routine CR_Update();
    void CastRay();
};

}  // namespace Orvo::Game::Saber
