#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "framework/singletons/SingletonComponent.h"

namespace engine {
class CameraBrain;
}

namespace Orvo::Cameras {

class UI3DCamera;

// The cameras of the game: the 3D world's, the canvases', and the reference-counted cameras
// that render 3D layers into textures shown by screens.
class CameraManager : public Brightforge::Utils::SingletonComponent<CameraManager> {
public:
    void Init() override;

    engine::CameraBrain* CameraBrain() const { return cameraBrain.Get(); }
    engine::Camera* MainCamera() const { return mainCamera.Get(); }
    engine::Camera* UICamera() const { return uICamera.Get(); }

    // The screen size in pixels, read at the first request and kept for the whole run.
    static engine::Vector2 ScreenSize();
    static engine::Vector3 RelativeScreenPosition(engine::Vector3 relativeScreenspace);
    engine::Vector2 RelativeScreenPosition(engine::Vector2 relativeScreenspace) const;
    // Screen pixels of the main camera's projection, with the depth as third component.
    engine::Vector3 WorldToGameScreenPoint(engine::Vector3 position) const;
    // Toggles every listed screen-content camera whose culling mask holds `layer`.
    void ToggleUI3DCamera(bool on, int layer);

    engine::Ref<engine::CameraBrain> cameraBrain;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> uICamera;
    std::vector<engine::Ref<UI3DCamera>> uI3DCameras;
};

}  // namespace Orvo::Cameras
