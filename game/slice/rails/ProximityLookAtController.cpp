/*
 * Keeps a list of nearby look-at targets from the TargetProximityController events and moves the
 * aim point from it in LateUpdate. Each frame drops destroyed and out-of-view targets, picks a
 * goal, takes one smoothed step toward it and then fixes the depth in the cart's space. The
 * default point serves both as the goal without targets and as the base from which lookAtFactor
 * blends.
 */
#include "game/slice/rails/ProximityLookAtController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/rig/DollyCart.h"
#include "framework/cameras/CameraManager.h"
#include "game/slice/damage/Player.h"
#include "game/slice/rails/ProximityTarget.h"
#include "game/slice/rails/TargetProximityController.h"

namespace Orvo::Game {

namespace {

engine::Camera* MainCamera() {
    Cameras::CameraManager* cameras = Cameras::CameraManager::Instance();
    return cameras ? cameras->MainCamera() : nullptr;
}

}  // namespace

void ProximityLookAtController::Start() {
    if (!cart) return;
    const engine::Vector3 at = cart->transform().position();
    if (engine::Camera* camera = MainCamera()) {
        engine::Transform& t = camera->transform();
        // Only x and z follow the cart; the camera keeps its own height, which GetDefaultLookAtPos
        // reads for the aim point.
        t.SetPosition({at.x, t.position().y, at.z});
    }
    if (targetLookAt) targetLookAt->SetPosition(GetDefaultLookAtPos());
}

void ProximityLookAtController::OnEnable() {
    // Targets that entered while this was disabled are not known here; the list refills from later
    // enter events.
    targets.clear();
    subscriptions.push_back(TargetProximityController::OnTargetEnter.Subscribe(
        [this](ProximityTarget& target) { AddTarget(target); }));
    subscriptions.push_back(TargetProximityController::OnTargetExit.Subscribe(
        [this](ProximityTarget& target) { OnTargetDestroyed(target); }));
    subscriptions.push_back(
        TargetProximityController::OnNoTargets.Subscribe([this] { targets.clear(); }));
}

void ProximityLookAtController::OnDisable() {
    targets.clear();
    subscriptions.clear();
}

void ProximityLookAtController::LateUpdate() {
    if (!cart || !targetLookAt) return;
    // Destroyed targets go first because RemoveOutOfView dereferences each entry without a test.
    std::erase_if(targets, [](const engine::Ref<ProximityTarget>& t) { return !t; });
    RemoveOutOfView();
    const engine::Vector3 next =
        engine::Vector3::SmoothDamp(targetLookAt->position(), Goal(), velocity, lookAtTime,
                                    engine::Mathf::Infinity, engine::Time::deltaTime());
    // The clamp comes after the smoothing, since the step may change the depth as well as the
    // sideways and vertical position.
    targetLookAt->SetPosition(ClampVectorZRelativeToCamera(next));
}

void ProximityLookAtController::SnapLookAt() {
    if (cart && targetLookAt) targetLookAt->SetPosition(Goal());
    // Otherwise the next LateUpdate would carry on with the speed of the motion before the snap.
    velocity = {};
}

engine::Vector3 ProximityLookAtController::TrackedTargetsCenter() const {
    engine::Vector3 sum;
    int count = 0;
    for (const engine::Ref<ProximityTarget>& target : targets)
        if (target) {
            sum += target->LookAtPosition();
            ++count;
        }
    return count > 0 ? sum / static_cast<float>(count) : GetDefaultLookAtPos();
}

void ProximityLookAtController::OnTargetDestroyed(ProximityTarget& target) {
    std::erase_if(targets,
                  [&](const engine::Ref<ProximityTarget>& t) { return t.Get() == &target; });
}

engine::Vector3 ProximityLookAtController::GetDefaultLookAtPos() const {
    if (!cart) return {};
    const engine::Vector3 at = cart->transform().position();
    const engine::Camera* camera = MainCamera();
    const float height = camera ? camera->transform().position().y : at.y;
    return engine::Vector3{at.x, height, at.z} + CartForward() * lookAtTargetZOffset;
}

engine::Vector3 ProximityLookAtController::GetPositionTowardsTarget() const {
    const engine::Vector3 fallback = GetDefaultLookAtPos();
    // With the default point at x 0, the centre at x 4 and a factor of 0.5, the result is x 2.
    return fallback + (TrackedTargetsCenter() - fallback) * lookAtFactor;
}

engine::Vector3 ProximityLookAtController::ClampVectorZRelativeToCamera(
    engine::Vector3 vector) const {
    if (!cart) return vector;
    const engine::Transform& frame = cart->transform();
    // Working in the cart's space lets the depth be replaced alone, whichever way the cart faces,
    // while the local x and y are kept.
    engine::Vector3 local = frame.InverseTransformPoint(vector);
    local.z = lookAtTargetZOffset;
    return frame.TransformPoint(local);
}

// Called for enter events only, so a target dropped by RemoveOutOfView stays out until it enters
// again.
void ProximityLookAtController::AddTarget(ProximityTarget& target) {
    if (!target.IsLookatTarget()) return;
    auto listed = [&](const engine::Ref<ProximityTarget>& t) { return t.Get() == &target; };
    if (std::none_of(targets.begin(), targets.end(), listed)) targets.emplace_back(&target);
}

void ProximityLookAtController::RemoveOutOfView() {
    const engine::Vector3 viewer = ViewerPosition();
    const engine::Vector3 forward = CartForward();
    // Runs backwards so that an erase does not shift entries still to be checked.
    for (std::size_t i = targets.size(); i-- > 0;) {
        const engine::Vector3 at = targets[i]->transform().position();
        // Height is left out of the offset. With the viewer at the origin and forward along z, a
        // target at (3, 5, 1) is about 72 degrees off and goes at a limit of 65, while (1, 5, 1)
        // is at 45 and stays.
        const engine::Vector3 flat{at.x - viewer.x, 0, at.z - viewer.z};
        if (engine::Vector3::Angle(forward, flat) > maxLookAtAngle)
            targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

engine::Vector3 ProximityLookAtController::Goal() const {
    return HaveTarget() ? GetPositionTowardsTarget() : GetDefaultLookAtPos();
}

engine::Vector3 ProximityLookAtController::ViewerPosition() const {
    if (Saber::Player* player = Saber::Player::Instance()) return player->transform().position();
    // Uses the cart without a test; LateUpdate has already returned if there is none.
    return cart->transform().position();
}

engine::Vector3 ProximityLookAtController::CartForward() const {
    return cart ? cart->transform().forward() : engine::Vector3::forward();
}

}  // namespace Orvo::Game
