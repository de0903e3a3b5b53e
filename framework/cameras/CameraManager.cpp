/*
 * Prepares the game's cameras and converts relative and world positions to screen pixels. Init
 * sets up each 3D content camera and switches it off; ToggleUI3DCamera later passes requests on to
 * the cameras that render a layer. Both relative conversions use one cached screen size.
 */
#include "framework/cameras/CameraManager.h"

#include "engine/core/Application.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/render/Screen.h"
#include "engine/rig/CameraBrain.h"
#include "framework/cameras/UI3DCamera.h"

namespace Orvo::Cameras {
namespace {

// Shared by the whole program, like the screen it caches; the test fixture's reset hook
// empties it, so each test's engine reads its own screen.
engine::Vector2& CachedScreenSize() {
    static engine::Vector2 size = [] {
        // Registered once, while the static is being initialised. The hook must not run before
        // that is done, because it calls this same function.
        engine::AddResetHook([] { CachedScreenSize() = {}; });
        return engine::Vector2{};
    }();
    return size;
}

}  // namespace

void CameraManager::Init() {
    SingletonComponent::Init();
    // A brain assigned beforehand wins; the search only fills a gap.
    if (!cameraBrain) cameraBrain = GetComponentInChildren<engine::CameraBrain>();
    for (auto& ref : uI3DCameras) {
        if (UI3DCamera* camera = ref.Get()) {
            camera->Initialise();
            // With the count at 0 this leaves it at 0 and disables the camera and its lights, so
            // the first Toggle(true) turns them on.
            camera->Toggle(false);
        }
    }
}

engine::Vector2 CameraManager::ScreenSize() {
    engine::Vector2& size = CachedScreenSize();
    // A size near zero means not read yet. If the screen reports 0 by 0, the next call simply
    // reads again.
    if (size.SqrMagnitude() < 1e-10f)
        size = {static_cast<float>(engine::Screen::width()),
                static_cast<float>(engine::Screen::height())};
    return size;
}

engine::Vector3 CameraManager::RelativeScreenPosition(engine::Vector3 relative) {
    engine::Vector2 size = ScreenSize();
    // On a 1920 by 1080 screen (0.5, 0.25, 3) becomes (960, 270, 3); z is passed through unscaled.
    return {relative.x * size.x, relative.y * size.y, relative.z};
}

engine::Vector2 CameraManager::RelativeScreenPosition(engine::Vector2 relative) const {
    engine::Vector2 size = ScreenSize();
    return {relative.x * size.x, relative.y * size.y};
}

engine::Vector3 CameraManager::WorldToGameScreenPoint(engine::Vector3 position) const {
    engine::Camera* camera = mainCamera.Get();
    return camera ? camera->WorldToScreenPoint(position) : engine::Vector3{};
}

void CameraManager::ToggleUI3DCamera(bool on, int layer) {
    bool matched = false;
    for (auto& ref : uI3DCameras) {
        UI3DCamera* camera = ref.Get();
        if (!camera || !camera->ContainsLayer(layer)) continue;
        camera->Toggle(on);
        matched = true;
    }
    if (!matched && engine::Application::isDevelopmentBuild())
        engine::Debug::LogWarning(gameObject().name + "::does not have a suitable UI3DCamera for " +
                                  engine::LayerMask::LayerToName(layer));
}

}  // namespace Orvo::Cameras
