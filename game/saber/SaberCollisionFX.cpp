/*
 * Polls for contact in an endless routine: each pass casts one ray and compares the result with
 * `newCollision`, which remembers whether a contact is running, so start and end effects fire once
 * per contact and not at each cast.
 */
#include "game/saber/SaberCollisionFX.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

namespace Orvo::Game::Saber {

void SaberCollisionFX::OnEnable() {
    StartRoutine(CR_Update());
}

engine::Routine SaberCollisionFX::CR_Update() {
    while (true) {
        CastRay();
        // Read again on each pass, so a changed interval applies after the current wait; a
        // negative one waits a frame, as 0 does.
        if (updateSpeed > 0)
            co_await engine::WaitForSeconds{updateSpeed};
        else
            co_await engine::WaitForNextFrame{};
    }
}

void SaberCollisionFX::CastRay() {
    // Without a blade the length is 0, which counts as a miss and ends a running contact.
    float length = saberBlade ? 2 * saberBlade->Currentlength() : 0.0f;
    engine::RaycastHit hit;
    bool touching = length > 0 && engine::Physics::Raycast(transform().position(), transform().up(),
                                                           hit, length, collisionLayerMask);
    if (touching) {
        // Runs on each hit, so the sparks follow a sliding contact and are in place before Play.
        if (engine::ParticleSystem* sparks = collisionParticleSystem.Get())
            sparks->transform().SetPositionAndRotation(
                hit.point, engine::Quaternion::LookRotation(hit.normal, engine::Vector3::up()));
        if (!newCollision) {
            if (engine::ParticleSystem* sparks = collisionParticleSystem.Get()) sparks->Play(true);
            onCollisionEnter.Invoke();
            newCollision = true;
        }
    } else if (newCollision) {
        if (engine::ParticleSystem* sparks = collisionParticleSystem.Get())
            sparks->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
        onCollisionExit.Invoke();
        newCollision = false;
    }
}

}  // namespace Orvo::Game::Saber
