/*
 * Drives the tutorial hand through a camera, a canvas view and a target object, checking where it
 * is drawn, when it is visible and when it taps. AttachToUI is the entry point for each test: it
 * parents the hand to the view, sets its facing, restarts its fade-in and ends a running tap loop.
 * From then on the hand follows the target's projected position as the world is stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/cameras/CameraManager.h"
#include "framework/ui/UIView.h"
#include "game/menus/TutorialHand.h"

using engine::testing::World;
using Orvo::Tutorials::TutorialHand;

namespace {

// A hand on a canvas view, the camera manager's UI camera looking down +Z from the origin,
// and a target object in front of it.
struct HandScene {
    explicit HandScene(World& world) {
        world.Build([&] {
            auto& cameras = engine::GameObject::Create("Cameras");
            auto& manager = cameras.AddComponent<Orvo::Cameras::CameraManager>();
            camera = &cameras.AddComponent<engine::Camera>();
            manager.uICamera = camera;
            auto& screen = engine::GameObject::CreateWith<engine::RectTransform>("Screen");
            view = &screen.AddComponent<UIView>();
            // Created without a parent; AttachToUI is what places it under the view.
            auto& go = engine::GameObject::CreateWith<engine::RectTransform>("Hand");
            picture = &go.AddComponent<engine::Image>();
            hand = &go.AddComponent<TutorialHand>();
            hand->downSprite = "down";
            hand->upSprite = "up";
            target = &engine::GameObject::Create("Target");
            target->transform().SetPosition({0, 0, 10});
        });
    }
    engine::Camera* camera = nullptr;
    UIView* view = nullptr;
    engine::Image* picture = nullptr;
    TutorialHand* hand = nullptr;
    engine::GameObject* target = nullptr;
};

}  // namespace

TEST(TutorialHand, FollowsItsTargetAndHidesWhenItIsGone) {
    World world;
    HandScene s(world);
    s.hand->AttachToUI(s.view, &s.target->transform(), false);
    EXPECT_EQ(s.hand->transform().parent(), &s.view->transform());
    EXPECT_TRUE(s.picture->enabled());
    // Attaching enables the picture but leaves it transparent; it reaches full alpha within the
    // next 0.3 seconds.
    EXPECT_FLOAT_EQ(s.picture->rendererAlpha(), 0);
    world.Seconds(0.3f);
    EXPECT_FLOAT_EQ(s.picture->rendererAlpha(), 1);
    auto* rect = s.picture->rectTransform();
    // Straight ahead of the camera: the middle of the screen.
    EXPECT_NEAR(rect->anchorMin().x, 0.5f, 1e-4f);
    EXPECT_NEAR(rect->anchorMax().y, 0.5f, 1e-4f);
    // One unit to the right at the same depth has to push the anchor past the middle within a
    // single step.
    s.target->transform().SetPosition({1, 0, 10});
    world.Step();
    EXPECT_GT(rect->anchorMin().x, 0.5f);
    engine::Destroy(s.target);
    // Nobody tells the hand that its target was destroyed; it has to notice by itself during these
    // frames.
    world.Frames(2);
    EXPECT_FALSE(s.picture->enabled());
}

TEST(TutorialHand, TapsOnRealTimeUntilAttachedAgain) {
    World world;
    HandScene s(world);
    s.hand->AttachToUI(s.view, &s.target->transform(), true);
    // The third argument mirrors the picture by turning it half round the Y axis.
    EXPECT_FLOAT_EQ(s.picture->transform().localEulerAngles().y, 180);
    s.hand->LoopAnimation();
    // Samples at 0.9, 1.1 and 2.1 seconds: the press starts between the first two and is over by
    // the third, with the sprite changing along with Click().
    world.Seconds(0.9f);
    EXPECT_FALSE(s.hand->Click());
    world.Seconds(0.2f);
    EXPECT_TRUE(s.hand->Click());
    EXPECT_EQ(s.picture->sprite, "down");
    world.Seconds(1);
    EXPECT_FALSE(s.hand->Click());
    EXPECT_EQ(s.picture->sprite, "up");
    s.hand->AttachToUI(s.view, &s.target->transform(), false);
    EXPECT_NEAR(s.picture->transform().localEulerAngles().y, 0, 1e-3f);
    // Longer than the whole sequence sampled above, so a loop that survived the new attachment
    // would have had time to press again.
    world.Seconds(3);
    EXPECT_FALSE(s.hand->Click());
    s.hand->AttachToUI(s.view, nullptr, false);  // no target: hidden
    EXPECT_FALSE(s.picture->enabled());
}
