/*
 * Tests the path from a finger touch to the collider it picks, and the ray helpers beside it. A
 * touch event reaches the picking controller, which asks the manager for a ray through the finger
 * and then for the best collider on a layer mask. The manager searches a capsule around the ray,
 * so near misses count, and prefers the collider closest to the ray over the one closest to the
 * camera. The scene puts the camera at the origin looking along +Z, which keeps the expected
 * distances easy to work out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Touch.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "framework/cameras/CameraManager.h"
#include "framework/controllers/InputController.h"
#include "framework/controllers/InputManager.h"

using namespace engine;
using engine::testing::World;
using Orvo::Cameras::CameraManager;
using Orvo::Input::InputController;
using Orvo::Input::InputManager;

namespace {

constexpr int kPickLayer = 8;
constexpr int kOtherLayer = 9;

// Picks on every finger that goes down, as a workshop input controller does.
class PickingController : public InputController {
public:
    void AssignCallbacks() override {
        // The subscription is kept in a member because UnassignCallbacks ends it by resetting that
        // member. The lambda captures this, so it must not stay subscribed after the controller is
        // gone.
        onDown = Touch::OnFingerDown.Subscribe([this](const Finger& finger) { Pick(finger); });
    }
    void UnassignCallbacks() override { onDown.Reset(); }
    void Pick(const Finger& finger) {
        // The controller stays subscribed while input is switched off; touches are dropped here
        // instead.
        if (!toggleInput) return;
        auto* input = InputManager::Instance();
        Ray ray = input->GetRay(finger);
        // A miss is stored too, as null, so the size of the list counts the touches handled and
        // not the hits.
        picked.push_back(
            input->GetTargetCollider(ray, 1 << kPickLayer, QueryTriggerInteraction::Ignore));
    }
    std::vector<Collider*> picked;
    Subscription onDown;
};

// A camera at the origin looking along +Z, the input manager and the picking controller.
struct PickScene {
    explicit PickScene(World& world) {
        // The fixed resolution makes (400, 300) the middle of the screen, where the touches below
        // land.
        Screen::SetResolution(800, 600, false, 60);
        world.Build([&] {
            GameObject& cam = GameObject::Create("Main Camera");
            cam.tag = "MainCamera";
            camera = &cam.AddComponent<Camera>();
            GameObject& managers = GameObject::Create("Managers");
            managers.AddComponent<CameraManager>().mainCamera = camera;
            input = &managers.AddComponent<InputManager>();
            controller = &GameObject::Create("Input").AddComponent<PickingController>();
        });
    }
    // The default size of 1 gives a half width of 0.5. A box centred x units beside the ray
    // therefore has its surface x - 0.5 away from it.
    static Collider& Box(const char* name, Vector3 position, int layer, float size = 1) {
        Collider* collider = nullptr;
        Engine::Current().Build([&] {
            GameObject& go = GameObject::Create(name);
            go.layer = layer;
            go.transform().SetPosition(position);
            auto& box = go.AddComponent<BoxCollider>();
            box.SetSize(Vector3::one() * size);
            collider = &box;
        });
        return *collider;
    }
    Camera* camera = nullptr;
    InputManager* input = nullptr;
    PickingController* controller = nullptr;
};

const Vector2 kCentre{400, 300};

}  // namespace

TEST(InputManager, ATouchPicksTheNearestColliderOnTheMask) {
    World world;
    PickScene scene(world);
    EXPECT_EQ(scene.input->Controller(), scene.controller);
    Collider& near = PickScene::Box("Near", {0.3f, 0, 10}, kPickLayer);
    // Its surface is 0.6 - 0.5 = 0.1 from the ray, inside the 0.2 capsule, so it is a real
    // candidate and loses only because Near lies closer to the ray.
    PickScene::Box("Far", {0.6f, 0, 5}, kPickLayer);    // nearer the camera, farther from the ray
    PickScene::Box("Masked", {0, 0, 8}, kOtherLayer);   // on the ray, another layer
    PickScene::Box("Outside", {5, 0, 10}, kPickLayer);  // out of the capsule
    world.Tap(kCentre);
    ASSERT_EQ(scene.controller->picked.size(), 1u);
    EXPECT_EQ(scene.controller->picked[0], &near);

    // With input off the tap adds nothing, not even a null, so the size stays 1.
    scene.controller->ToggleInput(false);
    world.Tap(kCentre);
    EXPECT_EQ(scene.controller->picked.size(), 1u);
}

TEST(InputManager, TheCapsuleReachesASurfaceWithinTheRadiusAndTiesKeepTheFirst) {
    World world;
    PickScene scene(world);
    Ray ray({0, 0, 0}, Vector3::forward());
    // Surface 0.15 from the ray: the ray misses, the 0.2 capsule finds it.
    Collider& grazed = PickScene::Box("Grazed", {0.65f, 0, 10}, kPickLayer);
    EXPECT_FALSE(Physics::Raycast(ray, 1000, 1 << kPickLayer));
    EXPECT_EQ(scene.input->GetTargetCollider(ray, 1 << kPickLayer, QueryTriggerInteraction::Ignore),
              &grazed);
    // The gap of 0.15 is now wider than the radius of 0.1, so the same box is no longer found.
    scene.input->inputRadius = 0.1f;
    EXPECT_EQ(scene.input->GetTargetCollider(ray, 1 << kPickLayer, QueryTriggerInteraction::Ignore),
              nullptr);

    scene.input->inputRadius = 0.2f;
    Collider& first = PickScene::Box("First", {0, 0.4f, 20}, kPickLayer);
    PickScene::Box("Second", {0, -0.4f, 20}, kPickLayer);  // as far from the ray
    // Removes the earlier box at once, leaving just the two that lie 0.4 above and below the ray.
    // On that tie the box created first is returned.
    DestroyImmediate(&grazed.gameObject());
    EXPECT_EQ(scene.input->GetTargetCollider(ray, 1 << kPickLayer, QueryTriggerInteraction::Ignore),
              &first);
}

TEST(InputManager, TargetOffsetsKeepTheCameraDistanceAndRayToLayerStartsAboveTheOrigin) {
    World world;
    PickScene scene(world);
    Ray ray({0, 0, 0}, Vector3(0, 0, 1));
    // The target is sqrt(9 + 16) = 5 from the camera at the origin. The result is the point at
    // that same distance along the ray, (0, 0, 5).
    Vector3 kept = scene.input->ScreenToWorldTargetOffset(ray, {3, 4, 0});
    EXPECT_NEAR(kept.z, 5, 1e-4f);

    Finger finger;
    finger.ScreenPosition = kCentre;
    // The overload for a finger builds the ray itself. Through the screen centre it runs along +Z,
    // so a target 7 away comes back at z 7 and x 0, within float error.
    Vector3 fromFinger = scene.input->ScreenToWorldTargetOffset(finger, {0, 0, 7});
    EXPECT_NEAR(fromFinger.z, 7, 1e-3f);
    EXPECT_NEAR(fromFinger.x, 0, 1e-3f);

    // A slab 0.06 thick around y 0: the cast starts 0.05 above the ray's origin.
    Collider& slab = PickScene::Box("Slab", {0, 0, 10}, kPickLayer, 0.06f);
    RaycastHit hit;
    // The slab spans y -0.03 to 0.03. From y 0 the cast runs at 0.05 and passes over it; from y
    // -0.07 it runs at -0.02 and hits.
    EXPECT_FALSE(scene.input->RayToLayer(ray, hit, 1 << kPickLayer));
    EXPECT_TRUE(
        scene.input->RayToLayer(Ray({0, -0.07f, 0}, Vector3::forward()), hit, 1 << kPickLayer));
    EXPECT_EQ(hit.collider, &slab);
}

TEST(InputManager, InitSetsTheMultiTouchSwitch) {
    World world;
    // Switched on before the scene is built, so the false read afterwards can only come from the
    // manager's initialisation.
    Touch::SetMultiTouchEnabled(true);
    PickScene scene(world);
    EXPECT_FALSE(Touch::multiTouchEnabled());
}

TEST(InputManager, WithoutAMainCameraNothingIsPicked) {
    World world;
    InputManager* input = nullptr;
    world.Build([&] { input = &GameObject::Create("Input").AddComponent<InputManager>(); });
    PickScene::Box("Box", {0, 0, 10}, kPickLayer);
    Finger finger;
    Ray ray = input->GetRay(finger);
    // The mask ~0 takes in every layer, so the box is not ruled out by its layer. The result is
    // null, with an error logged, because there is no main camera.
    EXPECT_EQ(input->GetTargetCollider(ray, ~0, QueryTriggerInteraction::Ignore), nullptr);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "no main camera"));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "no main camera"));
}
