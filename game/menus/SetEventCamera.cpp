/*
 * Finds the canvas on its own object when none is assigned, and leaves its camera unchanged when
 * no camera manager exists.
 */
#include "game/menus/SetEventCamera.h"

#include "engine/core/GameObject.h"

#include "framework/cameras/CameraManager.h"

namespace Orvo::UI {

void SetEventCamera::OnEnable() {
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    auto* cameras = Orvo::Cameras::CameraManager::Instance();
    if (engine::Canvas* target = canvas.Get(); target && cameras)
        target->worldCamera = cameras->MainCamera();
}

}  // namespace Orvo::UI
