#pragma once

#include <optional>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Object.h"
#include "engine/core/StaticEvent.h"
#include "engine/input/Finger.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "framework/controllers/InputController.h"

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine

namespace Orvo::Game::Saber {
class LevelData;
}

namespace Orvo::Input {

// One-finger saber control. The finger's screen position moves an invisible anchor in front
// of the camera (through its rigid body, on real time so slow motion does not slow it) and
// the finger's motion turns the blade's edge; some time after the finger is lifted (scaled
// time) the anchor rests in an idle pose fixed on the screen. Every frame it publishes the
// anchor's pose; the saber follows whatever pose is published last. With input switched off
// the anchor still moves, but nothing is published.
class SaberInputController : public InputController {
public:
    // Where on the screen the idle pose sits: x and y are screen fractions from the
    // bottom-left corner, z the depth in front of the camera; rotation is in Euler degrees
    // after the camera's rotation.
    struct ScreenPositionOffset {
        engine::Vector3 position;
        engine::Vector3 rotation;
    };

    // (position, rotation, isIdle): the saber's handle pose.
    static inline engine::StaticEvent<engine::Vector3, engine::Quaternion, bool> OnTransformUpdate;
    static bool IsIdle() { return isIdle; }
    static void SetIsIdle(bool value) { isIdle = value; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void AssignCallbacks() override;
    void UnassignCallbacks() override;

    void UpdateTransform();
    void UpdatePosition(float updateTime);
    void UpdateRotation(float updateTime);
    void UpdateSaberPosition(bool asIdle);
    engine::Vector3 GetCameraOffset(engine::Vector2 screenPosition) const;
    engine::Vector3 GetLookAtPosition(engine::Vector2 screenPosition) const;
    // Places the anchor in the current idle pose and publishes it as idle; without that pose
    // (or a camera) only the idle flag is published.
    void UpdateIdlePosition();
    engine::Routine CR_Idle(float delay);
    static bool IsValidInput(const engine::Finger& finger);
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUpdate(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void DisableIdle();
    void OnCycleSaberIdlePosition();
    void OnLevelComplete(const Game::Saber::LevelData& levelData, bool wasBeaten, bool bonusGame);
    void Disable();
    void OnContinueLevel();

    engine::Vector3 SliceDirection() const { return sliceDirection; }
    engine::Vector3 EdgeAlignment() const { return edgeAlignment; }

    engine::Ref<engine::Rigidbody> rigidbodyRef;
    engine::Vector3 handleOffset;
    engine::AnimationCurve offsetXCurve;
    engine::AnimationCurve offsetYCurve;
    engine::AnimationCurve offsetZCurve;
    float lookAtTargetOffset = 0;
    float damping = 50;
    float alignmentSpeed = 1;
    float maxAlignmentDelta = 5;
    float idleDelay = 1;
    int defaultIdleTransformIndex = 0;
    std::vector<ScreenPositionOffset> idleTransformOffsets;

private:
    void Follow(const engine::Finger& touch);
    static engine::Camera* MainCamera();

    std::optional<engine::Finger> finger;
    engine::Vector3 sliceDirection;
    engine::Vector3 edgeAlignment;
    std::vector<engine::Subscription> subscriptions;

    static inline bool isIdle = false;
};

}  // namespace Orvo::Input
