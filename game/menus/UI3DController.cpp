/*
 * Passes a view's wish for 3D cameras, with its layer, to the camera manager; without a manager
 * nothing happens.
 */
#include "game/menus/UI3DController.h"

#include "framework/cameras/CameraManager.h"

namespace Orvo::UI::Utils::UI3DExtensions {

void Toggle3DUI(const IUI3DController& view, bool on) {
    if (auto* cameras = Orvo::Cameras::CameraManager::Instance())
        cameras->ToggleUI3DCamera(on, view.UI3DLayer());
}

}  // namespace Orvo::UI::Utils::UI3DExtensions
