#include <gtest/gtest.h>

#include <algorithm>

#include "LevelBoot.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/DollyCart.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/testing/World.h"
#include "framework/cameras/CameraManager.h"
#include "game/content/ContentTestSupport.h"
#include "game/slice/damage/DamageableSliceable.h"
#include "game/slice/level/SliceGameController.h"
#include "game/slice/rails/DollyController.h"
#include "game/slice/rails/ProximityDollyController.h"
#include "game/slice/rails/ProximityLookAtController.h"

using engine::Vector3;
using engine::testing::World;
using Orvo::Game::ProximityLookAtController;
using Orvo::Game::Saber::SliceGameController;

namespace {

// The first level after "GO!", its cart held still where it stands.
struct HeldLevel {
    explicit HeldLevel(World& world) {
        levelboot::BootWithTestPowers(world);
        level = levelboot::PlayToGo(world);
        if (!level) return;
        level->DollyController()->SetEnabled(false);
        engine::FindObjectOfType<Orvo::Game::ProximityDollyController>()->SetEnabled(false);
        cart = level->DollyController()->Cart();
        cart->speed = 0;
        camera = &Orvo::Cameras::CameraManager::Instance()->MainCamera()->transform();
        lookAt = engine::FindObjectOfType<ProximityLookAtController>();
        world.Seconds(3);
    }
    // Degrees the camera is turned from the cart's heading, positive to the right.
    float Yaw() const {
        const Vector3 f = camera->forward();
        return Vector3::SignedAngle(cart->transform().forward(), {f.x, 0, f.z}, Vector3::up());
    }
    Vector3 Beside(float side, float ahead) const {
        const engine::Transform& t = cart->transform();
        return t.position() + t.right() * side + t.forward() * ahead + Vector3{0, 0.8f, 0};
    }

    SliceGameController* level = nullptr;
    engine::DollyCart* cart = nullptr;
    engine::Transform* camera = nullptr;
    ProximityLookAtController* lookAt = nullptr;
};

}  // namespace

// The level camera looks ahead along the rail, turns toward a crate that comes near and turns
// back once it has gone.
TEST(LevelCamera, TurnsTowardANearTargetAndBackToTheDefaultPoint) {
    World world;
    HeldLevel s(world);
    ASSERT_NE(s.level, nullptr);
    ASSERT_NE(s.lookAt, nullptr);
    auto* brain = Orvo::Cameras::CameraManager::Instance()->CameraBrain();
    ASSERT_NE(brain, nullptr);
    ASSERT_NE(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_FALSE(s.lookAt->HaveTarget());
    EXPECT_NEAR(s.Yaw(), 0, 0.05f);
    const Vector3 eye = s.cart->transform().position() + Vector3{0, 1.6f, 0};
    EXPECT_NEAR((s.camera->position() - eye).Magnitude(), 0, 1e-3f);

    for (float side : {1.1f, -1.1f}) {
        SCOPED_TRACE(side);
        auto& crate = s.level->LevelData()->sliceTargets.back()->transform();
        const Vector3 away = crate.position();
        crate.SetPosition(s.Beside(side, 3));
        world.Seconds(3);
        ASSERT_TRUE(s.lookAt->HaveTarget());
        // The point is held 5 units ahead, pulled beside the crate: atan(1.1 / 5).
        EXPECT_NEAR(s.Yaw(), side > 0 ? 12.41f : -12.41f, 0.3f);
        const Vector3 toPoint = (s.lookAt->targetLookAt->position() - s.camera->position());
        EXPECT_NEAR(Vector3::Angle(s.camera->forward(), toPoint), 0, 0.05f);

        crate.SetPosition(away);
        world.Seconds(4);
        EXPECT_FALSE(s.lookAt->HaveTarget());
        EXPECT_NEAR(s.Yaw(), 0, 0.05f);
    }
}

// With the camera turned toward it, a crate standing beside the rail within the saber's
// reach is on the screen and is cut by a finger swept across its place there.
TEST(LevelCamera, AFingerSweptAcrossANearCrateCutsIt) {
    for (float side : {1.1f, -1.1f}) {
        for (float ahead : {2.0f, 2.5f}) {
            SCOPED_TRACE(testing::Message() << side << " " << ahead);
            World world;
            HeldLevel s(world);
            ASSERT_NE(s.level, nullptr);
            auto* crate = s.level->LevelData()->sliceTargets.back().Get();
            bool cut = false;  // a cut crate goes at the end of its frame
            engine::Subscription death = Orvo::Game::DamageableSliceable::OnDeathEvent.Subscribe(
                [&](Orvo::Game::DamageableSliceable& t) { cut = cut || &t == crate; });
            crate->transform().SetPosition(s.Beside(side, ahead));
            world.Seconds(2);
            ASSERT_TRUE(s.lookAt->HaveTarget());
            const Vector3 on =
                Orvo::Cameras::CameraManager::Instance()->MainCamera()->WorldToScreenPoint(
                    crate->transform().position() + Vector3{0, 0.35f, 0});
            ASSERT_GT(on.z, 0);
            ASSERT_GE(on.x, 0);  // on the screen
            ASSERT_LT(on.x, engine::Screen::width());
            auto clampX = [](float x) {
                return std::clamp(x, 0.0f, engine::Screen::width() - 1.0f);
            };
            world.Drag({clampX(on.x - 300), on.y}, {clampX(on.x + 300), on.y}, 12);
            EXPECT_TRUE(cut);
        }
    }
}

namespace {

// A content level loaded without being started, and a held run state of it in `state` with
// the cart `position` units along the rail.
struct RestoredLevel {
    RestoredLevel(World& world, float position) {
        levelboot::BootWithTestPowers(world);
        world.LoadScene("Level_Verdis_1");
        world.Frames(2);
        level = engine::FindObjectOfType<SliceGameController>();
        lookAt = engine::FindObjectOfType<ProximityLookAtController>();
        engine::DollyCart* cart = level->DollyController()->Cart();
        cart->position = position;
        held->Initialise(false, cart, States::GameOver, nullptr);
        held->Update();
        cart->position = 0;
    }
    using States = Orvo::Game::Saber::LevelData::LevelStates;

    SliceGameController* level = nullptr;
    ProximityLookAtController* lookAt = nullptr;
    std::shared_ptr<Orvo::Game::Saber::LevelData> held =
        std::make_shared<Orvo::Game::Saber::LevelData>();
};

}  // namespace

// A restore puts the cart where the held run was and snaps the look-at point onto its goal
// there in one step, without the depth clamp; the next frame clamps it.
TEST(LevelCamera, TheRestoreSnapsTheLookAtPointOntoItsGoal) {
    World world;
    RestoredLevel s(world, 30);
    ASSERT_NE(s.lookAt, nullptr);
    s.level->Initialise(s.held);
    world.Step();
    const engine::Transform& cart = s.level->DollyController()->Cart()->transform();
    ASSERT_NEAR(s.level->DollyController()->Position(), 30, 1e-3f);
    const Vector3 goal = s.lookAt->HaveTarget() ? s.lookAt->GetPositionTowardsTarget()
                                                : s.lookAt->GetDefaultLookAtPos();
    const Vector3 point = s.lookAt->targetLookAt->position();
    EXPECT_NEAR((point - goal).Magnitude(), 0, 1e-4f);
    world.Step();
    EXPECT_NEAR(cart.InverseTransformPoint(s.lookAt->targetLookAt->position()).z, 5, 1e-3f);
}

TEST(LevelCamera, ARestoreWithoutALookAtControllerIsAnError) {
    World world;
    RestoredLevel s(world, 30);
    engine::Destroy(&s.lookAt->gameObject());
    world.Step();
    s.level->Initialise(s.held);
    world.Frames(2);
    // The structured logger echoes each message once more.
    int logged = 0;
    while (world.ExpectLog(engine::LogType::Error, "Couldn't find proximityLookAtTarget script"))
        ++logged;
    EXPECT_GE(logged, 1);
}
