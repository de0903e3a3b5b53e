/*
 * Covers the camera services: switching the cameras that draw 3D content for the UI, the cached
 * screen size, textures sized to the screen and colliders built from the view frustum. The manager
 * finds a UI camera by the layer bits in its culling mask and counts on and off requests, so
 * several users can share one camera. The helpers build the objects through the current engine, so
 * a World must be alive before they are called.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/LayerMask.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "framework/cameras/CameraManager.h"
#include "framework/cameras/ScreenSpaceRenderTexture.h"
#include "framework/cameras/UI3DCamera.h"

using namespace engine;
using namespace Orvo::Cameras;
using engine::testing::World;

namespace {

// Makes a camera object with the parts a UI3DCamera works with, adding the UI3DCamera last, when
// the others are already there. The Stack matters: without one, Toggle logs an error and leaves
// the camera as it was, as a later test shows.
UI3DCamera& MakeScreenCamera(const char* name, int cullingMask) {
    UI3DCamera* camera = nullptr;
    Engine::Current().Build([&] {
        GameObject& go = GameObject::Create(name);
        go.AddComponent<Camera>().cullingMask = cullingMask;
        go.AddComponent<RenderTextureCamera>().cam = go.GetComponent<Camera>();
        go.AddComponent<Stack>();
        GameObject::Create("Light", &go.transform()).AddComponent<Light>();
        camera = &go.AddComponent<UI3DCamera>();
    });
    return *camera;
}

// The camera list is filled inside the same Build as the manager, so it is complete by the time
// Build returns.
CameraManager& MakeManager(std::vector<UI3DCamera*> cameras) {
    CameraManager* manager = nullptr;
    Engine::Current().Build([&] {
        GameObject& go = GameObject::Create("CameraManager");
        manager = &go.AddComponent<CameraManager>();
        for (auto* c : cameras)
            manager->uI3DCameras.emplace_back(c);
    });
    return *manager;
}

}  // namespace

TEST(CameraManager, ScreenContentCamerasAreReferenceCounted) {
    World world;
    // This mask covers layers 8 and 9, so a toggle for either layer resolves to the same camera.
    // Layer 10 belongs to the other one, which must stay untouched.
    auto& shared = MakeScreenCamera("Shared", (1 << 8) | (1 << 9));
    auto& other = MakeScreenCamera("Other", 1 << 10);
    auto& manager = MakeManager({&shared, &other});
    Camera* cam = shared.GetComponent<Camera>();
    Light* light = shared.GetComponentInChildren<Light>();
    EXPECT_FALSE(cam->enabled());  // initialised off
    // The count goes 1, 2, 1 over these calls, so the camera and its light stay on. The later off
    // for layer 9 brings it to 0 and turns both off.
    manager.ToggleUI3DCamera(true, 8);
    manager.ToggleUI3DCamera(true, 9);
    manager.ToggleUI3DCamera(false, 8);
    EXPECT_TRUE(cam->enabled());
    EXPECT_TRUE(light->enabled());
    manager.ToggleUI3DCamera(false, 9);
    EXPECT_FALSE(cam->enabled());
    EXPECT_FALSE(light->enabled());
    // If this unmatched off took the count to -1, the following on would only bring it back to 0
    // and the camera would stay dark.
    manager.ToggleUI3DCamera(false, 8);  // off without on: stays off at 0
    manager.ToggleUI3DCamera(true, 8);
    EXPECT_TRUE(cam->enabled());
    EXPECT_FALSE(other.GetComponent<Camera>()->enabled());
}

TEST(CameraManager, UnknownLayerWarnsInDevelopmentBuildsOnly) {
    World world;
    auto& manager = MakeManager({});
    // No camera covers layer 5. The call is silently ignored here, and the same call warns once
    // the build is marked as a development build.
    manager.ToggleUI3DCamera(true, 5);
    EXPECT_EQ(world.CountLogs(LogType::Warning), 0);
    Application::SetDevelopmentBuild(true);
    manager.ToggleUI3DCamera(true, 5);
    EXPECT_TRUE(world.ExpectLog(LogType::Warning,
                                "CameraManager::does not have a suitable UI3DCamera for UI"));
}

TEST(CameraManager, ScreenSizeIsReadOnceAndRelativePositions) {
    World world;
    Screen::SetResolution(1080, 1920, true, 60);
    // Relative x and y are scaled by the screen size, 0.5 * 1080 = 540 and 0.5 * 1920 = 960, while
    // z passes through unchanged. This is also the first use of the size, so 1080 by 1920 is what
    // gets cached.
    EXPECT_TRUE(CameraManager::RelativeScreenPosition(Vector3{0.5f, 0.5f, 10}) ==
                Vector3(540, 960, 10));
    Screen::SetResolution(720, 1280, true, 60);
    // The resolution has changed to 720 by 1280, but the size read first is still returned.
    EXPECT_TRUE(CameraManager::ScreenSize() == Vector2(1080, 1920));
}

// The inner scope ends the first World before the second starts. The cached size must go with it,
// or values would leak from one engine into the next.
TEST(CameraManager, ScreenSizeCacheStartsAgainWithAFreshEngine) {
    {
        World world;
        Screen::SetResolution(1080, 1920, true, 60);
        EXPECT_TRUE(CameraManager::ScreenSize() == Vector2(1080, 1920));
    }
    World world;
    Screen::SetResolution(720, 1280, true, 60);
    EXPECT_TRUE(CameraManager::ScreenSize() == Vector2(720, 1280));
}

TEST(UI3DCamera, WithoutAStackLogsAnErrorNamingItsObject) {
    World world;
    UI3DCamera* camera = nullptr;
    world.Build([&] {
        GameObject& go = GameObject::Create("Planet Camera");
        go.AddComponent<Camera>();
        camera = &go.AddComponent<UI3DCamera>();
    });
    camera->Toggle(true);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "UI3DCamera 'Planet Camera': no Stack"));
    EXPECT_TRUE(camera->GetComponent<Camera>()->enabled());  // left as it was
}

TEST(ScreenSpaceRenderTexture, RebuiltOnlyWhenTheSizeDiffers) {
    World world;
    auto matching = std::make_shared<RenderTexture>(Screen::width(), Screen::height());
    auto small = std::make_shared<RenderTexture>(16, 16);
    world.Build([&] {
        auto& a = GameObject::Create("A").AddComponent<ScreenSpaceRenderTexture>();
        a.renderTexture = matching;
        // A turns lateInit off while B keeps the default, so two frames are run before either
        // texture is inspected.
        a.lateInit = false;
        GameObject::Create("B").AddComponent<ScreenSpaceRenderTexture>().renderTexture = small;
    });
    world.Frames(2);
    // A texture that already fits is never released. B's texture is resized in place: it is the
    // same object, now with the screen's size, so others holding it see the change.
    EXPECT_EQ(matching->releaseCount(), 0);
    EXPECT_EQ(small->width(), Screen::width());
    EXPECT_EQ(small->height(), Screen::height());
    EXPECT_TRUE(small->IsCreated());
}

TEST(FrustumCollider, EachEnableAddsSixPlanes) {
    World world;
    // The layer name has to be registered before the walls look it up; it is what turns "Frustum"
    // into layer 12 on the planes.
    LayerMask::SetLayerName(12, "Frustum");
    world.Build([&] {
        auto& manager = GameObject::Create("CameraManager").AddComponent<CameraManager>();
        auto& main = GameObject::Create("Main").AddComponent<Camera>();
        manager.mainCamera = &main;
    });
    FrustumCollider* walls = nullptr;
    world.Build([&] {
        walls = &GameObject::Create("Walls").AddComponent<FrustumCollider>();
        walls->layerName = "Frustum";
    });
    world.Step();
    EXPECT_EQ(walls->transform().childCount(), 6);
    EXPECT_EQ(walls->transform().GetChild(0)->gameObject().name, "Plane 0");
    EXPECT_EQ(walls->transform().GetChild(5)->gameObject().layer, 12);
    // Disabling keeps the planes already made, and enabling adds a new set, so the count goes from
    // 6 to 6 + 6 = 12.
    walls->SetEnabled(false);
    walls->SetEnabled(true);
    world.Step();
    EXPECT_EQ(walls->transform().childCount(), 12);
}
