#pragma once

// The main camera at the origin looking along +Z, the time manager, the input manager and the
// one-finger control's anchor with a rigid body without gravity.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "framework/cameras/CameraManager.h"
#include "framework/controllers/InputManager.h"
#include "game/slice/input/SaberInputController.h"
#include "game/slice/time/TimeManager.h"

namespace sabertest {

using engine::Vector2;
using engine::Vector3;
using engine::testing::World;
using Orvo::Input::SaberInputController;

inline constexpr Vector2 kScreen{1000, 2000};

// The main camera at the origin looking along +Z; the control's anchor with a rigid body
// without gravity. The finger's screen fractions (u, v) put the target at camera-local
// (2u - 1, 2v - 1, 5); the idle poses sit in the middle of the screen 4 and 6 units deep.
struct SaberScene {
    explicit SaberScene(World& world) {
        engine::Screen::SetResolution(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y),
                                      false);
        world.Build([&] {
            auto& cameras = engine::GameObject::Create("Cameras");
            auto& manager = cameras.AddComponent<Orvo::Cameras::CameraManager>();
            manager.mainCamera = &cameras.AddComponent<engine::Camera>();
            time = &engine::GameObject::Create("Time")
                        .AddComponent<Orvo::Game::GameTime::TimeManager>();
            engine::GameObject::Create("Input").AddComponent<Orvo::Input::InputManager>();
            auto& anchor = engine::GameObject::Create("Anchor");
            body = &anchor.AddComponent<engine::Rigidbody>();
            body->SetUseGravity(false);
            control = &anchor.AddComponent<SaberInputController>();
            control->offsetXCurve = engine::AnimationCurve::Linear(0, -1, 1, 1);
            control->offsetYCurve = engine::AnimationCurve::Linear(0, -1, 1, 1);
            control->offsetZCurve = engine::AnimationCurve::Constant(0, 2, 5);
            control->lookAtTargetOffset = 10;
            control->idleTransformOffsets = {{{0.5f, 0.5f, 4}, {}}, {{0.5f, 0.5f, 6}, {}}};
        });
        pose = SaberInputController::OnTransformUpdate.Subscribe(
            [this](Vector3 p, engine::Quaternion, bool idle) {
                published = p;
                publishedIdle = idle;
                ++publishes;
            });
    }
    Orvo::Game::GameTime::TimeManager* time = nullptr;
    engine::Rigidbody* body = nullptr;
    SaberInputController* control = nullptr;
    std::optional<Vector3> published;
    bool publishedIdle = false;
    int publishes = 0;
    engine::Subscription pose;
};

inline void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR((a - b).Magnitude(), 0, tolerance) << a.x << " " << a.y << " " << a.z;
}

}  // namespace sabertest
