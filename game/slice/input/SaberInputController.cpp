/*
 * Turns finger movement into the position and rotation of a saber anchor. Finger events store the
 * latest finger and stop the idle routine; Update then steers the rigidbody toward it, turns the
 * anchor along the stroke and raises OnTransformUpdate with the handle's pose. After the finger
 * lifts, a routine waits and then sets the idle pose each frame. The isIdle flag decides which of
 * the two paths drives the anchor.
 */
#include "game/slice/input/SaberInputController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Touch.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "framework/cameras/CameraManager.h"
#include "game/saber/KestrelDebugManager.h"
#include "game/slice/level/SliceGameController.h"
#include "game/slice/time/TimeManager.h"

namespace Orvo::Input {

using engine::Vector3;

void SaberInputController::Awake() {
    if (!rigidbodyRef) rigidbodyRef = GetComponent<engine::Rigidbody>();
}

void SaberInputController::OnEnable() {
    InputController::OnEnable();
    StopAllRoutines();
    StartRoutine(CR_Idle(0));
    // Gives UpdateRotation a stroke direction to use before the finger has moved.
    sliceDirection = transform().right();
}

void SaberInputController::OnDisable() {
    InputController::OnDisable();
    StopAllRoutines();
    // Stopping the routine does not change the flag, so it is cleared by hand.
    isIdle = false;
}

void SaberInputController::Update() {
    UpdateTransform();
}

void SaberInputController::AssignCallbacks() {
    using Game::Saber::SliceGameController;
    subscriptions.push_back(SliceGameController::OnLevelEnd.Subscribe(
        [this](const Game::Saber::LevelData& data, bool won, bool bonus) {
            OnLevelComplete(data, won, bonus);
        }));
    subscriptions.push_back(
        SliceGameController::OnContinueLevelCountdown.Subscribe([this] { OnContinueLevel(); }));
    subscriptions.push_back(engine::Touch::OnFingerDown.Subscribe(
        [this](const engine::Finger& f) { OnFingerDown(f); }));
    subscriptions.push_back(engine::Touch::OnFingerUpdate.Subscribe(
        [this](const engine::Finger& f) { OnFingerUpdate(f); }));
    subscriptions.push_back(
        engine::Touch::OnFingerUp.Subscribe([this](const engine::Finger& f) { OnFingerUp(f); }));
    subscriptions.push_back(Kestrel::Debug::KestrelDebugManager::OnCycleSaberIdlePosition.Subscribe(
        [this] { OnCycleSaberIdlePosition(); }));
}

void SaberInputController::UnassignCallbacks() {
    subscriptions.clear();
}

void SaberInputController::UpdateTransform() {
    // The finger stays stored after it lifts, so the anchor keeps following its last point until
    // the idle delay has passed.
    if (isIdle || !finger) return;
    auto* time = Game::GameTime::TimeManager::Instance();
    if (time && time->Paused()) return;
    // Unscaled time lets the saber follow at full speed in slow motion; a pause has already
    // returned above.
    const float dt = engine::Time::unscaledDeltaTime();
    UpdatePosition(dt);
    UpdateRotation(dt);
    UpdateSaberPosition(false);
}

void SaberInputController::UpdatePosition(float updateTime) {
    engine::Rigidbody* body = rigidbodyRef.Get();
    // A zero step would divide by zero below; written this way, the test refuses NaN as well.
    if (!finger || !body || !MainCamera() || !(updateTime > 0)) return;
    const Vector3 target = GetCameraOffset(finger->ScreenPosition);
    const Vector3 position = transform().position();
    if (target == position) return;
    // Distance over frame time is the speed that would arrive in one frame, which the damping
    // factor then scales. Being 0.2 units away with a 0.02 second step gives 10 units per second
    // before damping.
    body->SetVelocity((target - position) / updateTime *
                      engine::Touch::GetDampenFactor(damping, updateTime));
}

void SaberInputController::UpdateRotation(float updateTime) {
    if (!finger || !MainCamera()) return;
    const Vector3 a = GetLookAtPosition(finger->ScreenPosition);
    const Vector3 b = GetLookAtPosition(finger->LastScreenPosition);
    const Vector3 up = (a - transform().position()).Normalized();
    // The limit applies to the squared distance, so a move under about 0.032 units counts as
    // still. The edge then takes the last stroke direction at once, with no gradual turn.
    if ((a - b).SqrMagnitude() < 0.001f) {
        edgeAlignment = sliceDirection;
    } else {
        sliceDirection = (a - b).Normalized();
        // During a stroke the edge turns by a limited step per frame, so a sudden change of
        // direction does not flip the blade.
        edgeAlignment = Vector3::RotateTowards(edgeAlignment, sliceDirection,
                                               alignmentSpeed * updateTime, maxAlignmentDelta);
    }
    const Vector3 forward = Vector3::Cross(up, edgeAlignment);
    // When up and edge are parallel their cross product is zero and gives no direction to look in;
    // the previous rotation is then kept.
    const bool undefined = std::isnan(forward.x) || std::isnan(forward.y) ||
                           std::isnan(forward.z) || forward.SqrMagnitude() < 1e-12f;
    if (!undefined) transform().SetRotation(engine::Quaternion::LookRotation(forward, up));
}

void SaberInputController::UpdateSaberPosition(bool asIdle) {
    if (!toggleInput || OnTransformUpdate.Empty()) return;
    const engine::Transform& anchor = transform();
    // The handle offset is in the anchor's local space, so it has to be turned with the anchor
    // before it is added to the world position.
    OnTransformUpdate.Raise(anchor.position() + anchor.TransformVector(handleOffset),
                            anchor.rotation(), asIdle);
}

// Needs a main camera, which both update methods check first. At 540 of 1080 across and 1440 of
// 1920 up, u is 0.5 and v is 0.75, so the depth curve is read at 1.25; its input runs from 0 to 2
// over the screen.
Vector3 SaberInputController::GetCameraOffset(engine::Vector2 screenPosition) const {
    const engine::Vector2 screen = Cameras::CameraManager::ScreenSize();
    const float u = screenPosition.x / screen.x;
    const float v = screenPosition.y / screen.y;
    const Vector3 local{offsetXCurve.Evaluate(u), offsetYCurve.Evaluate(v),
                        offsetZCurve.Evaluate(u + v)};
    return MainCamera()->transform().TransformPoint(local);
}

Vector3 SaberInputController::GetLookAtPosition(engine::Vector2 screenPosition) const {
    return MainCamera()->ScreenToWorldPoint(
        {screenPosition.x, screenPosition.y, lookAtTargetOffset});
}

void SaberInputController::UpdateIdlePosition() {
    const int count = static_cast<int>(idleTransformOffsets.size());
    engine::Camera* camera = MainCamera();
    // An empty pose list or an index out of range leaves the anchor where it is, but the idle
    // update below is still raised.
    if (camera && defaultIdleTransformIndex >= 0 && defaultIdleTransformIndex < count) {
        const ScreenPositionOffset& pose =
            idleTransformOffsets[static_cast<std::size_t>(defaultIdleTransformIndex)];
        const Vector3 screen = Cameras::CameraManager::RelativeScreenPosition(pose.position);
        transform().SetPosition(camera->ScreenToWorldPoint(screen));
        // The pose's rotation is applied on top of the camera's, so the idle saber keeps its angle
        // in view when the camera turns.
        transform().SetRotation(camera->transform().rotation() *
                                engine::Quaternion::Euler(pose.rotation));
    }
    UpdateSaberPosition(true);
}

engine::Routine SaberInputController::CR_Idle(float delay) {
    co_await engine::WaitForSeconds{delay};
    // Set only after the delay; a valid finger that comes down during the wait stops the routine
    // before it gets here.
    isIdle = true;
    while (isIdle) {
        UpdateIdlePosition();
        co_await engine::WaitForNextFrame{};
    }
}

bool SaberInputController::IsValidInput(const engine::Finger& finger) {
    // A touch that began over the GUI stays refused however far it moves, and so does a finger
    // with index 1 or higher.
    return !finger.StartedOverGui && finger.Index <= 0;
}

void SaberInputController::OnFingerDown(const engine::Finger& touch) {
    Follow(touch);
}

void SaberInputController::OnFingerUpdate(const engine::Finger& touch) {
    Follow(touch);
}

void SaberInputController::OnFingerUp(const engine::Finger& touch) {
    if (IsValidInput(touch)) StartRoutine(CR_Idle(idleDelay));
}

void SaberInputController::Follow(const engine::Finger& touch) {
    if (!IsValidInput(touch)) return;
    // Runs on updates as well as on the first contact, so a finger still in use also cancels a
    // waiting idle routine.
    DisableIdle();
    finger = touch;
}

void SaberInputController::DisableIdle() {
    // This stops every routine on the component, so one added beside CR_Idle would also end at
    // each accepted finger event.
    StopAllRoutines();
    isIdle = false;
}

void SaberInputController::OnCycleSaberIdlePosition() {
    ++defaultIdleTransformIndex;
    // With three poses the index goes 0, 1, 2, 0. With none it stays 0, which the range check in
    // UpdateIdlePosition rejects.
    if (defaultIdleTransformIndex >= static_cast<int>(idleTransformOffsets.size()))
        defaultIdleTransformIndex = 0;
}

void SaberInputController::OnLevelComplete(const Game::Saber::LevelData&, bool, bool) {
    Disable();
}

void SaberInputController::Disable() {
    SetEnabled(false);
    StopAllRoutines();
}

void SaberInputController::OnContinueLevel() {
    StopAllRoutines();
    StartRoutine(CR_Idle(0));
}

// Null while there is no camera manager, so callers must check before using the camera.
engine::Camera* SaberInputController::MainCamera() {
    Cameras::CameraManager* cameras = Cameras::CameraManager::Instance();
    return cameras ? cameras->MainCamera() : nullptr;
}

}  // namespace Orvo::Input
