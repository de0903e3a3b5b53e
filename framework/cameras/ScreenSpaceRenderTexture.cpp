/*
 * Fits a render texture to the screen and builds six collider planes along the main camera's
 * frustum. The texture is rebuilt directly or from a coroutine at the end of the frame; the planes
 * are built from such a coroutine and take their camera from CameraManager.
 */
#include "framework/cameras/ScreenSpaceRenderTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Primitives.h"
#include "engine/render/Screen.h"
#include "framework/cameras/CameraManager.h"

namespace Orvo::Cameras {

void ScreenSpaceRenderTexture::Start() {
    if (lateInit)
        StartRoutine(CR_Rebuild());
    else
        Rebuild();
}

engine::Routine ScreenSpaceRenderTexture::CR_Rebuild() {
    co_await engine::WaitForEndOfFrame{};
    Rebuild();
}

void ScreenSpaceRenderTexture::Rebuild() {
    engine::RenderTexture* texture = renderTexture.get();
    if (!texture) return;
    int width = engine::Screen::width(), height = engine::Screen::height();
    if (texture->width() == width && texture->height() == height) return;
    // The same texture object is resized in place, so other holders of the shared pointer keep a
    // valid one.
    texture->Release();
    texture->SetWidth(width);
    texture->SetHeight(height);
    texture->Create();
}

void FrustumCollider::OnEnable() {
    StartRoutine(CR_CreatePlanes());
}

engine::Routine FrustumCollider::CR_CreatePlanes() {
    co_await engine::WaitForEndOfFrame{};
    CameraManager* manager = CameraManager::Instance();
    engine::Camera* camera = manager ? manager->MainCamera() : nullptr;
    // Without a manager or main camera at this moment no walls are made, and nothing tries again
    // until the next enable.
    if (!camera) co_return;
    auto planes = camera->CalculateFrustumPlanes();
    int layer = engine::LayerMask::NameToLayer(layerName);
    for (int i = 0; i < 6; ++i) {
        const engine::Plane& plane = planes[static_cast<size_t>(i)];
        engine::GameObject& wall =
            engine::Primitives::CreatePlane("Plane " + std::to_string(i), &transform());
        // Takes the plane as normal · p + distance = 0, whose point nearest the origin is normal *
        // -distance: normal (0, 0, 1) with distance -5 gives (0, 0, 5).
        wall.transform().SetPosition(plane.normal * -plane.distance);
        wall.transform().SetRotation(
            engine::Quaternion::FromToRotation(engine::Vector3::up(), plane.normal));
        wall.transform().SetLocalScale(wall.transform().localScale() * camera->farClipPlane);
        // A negative index leaves the wall on the layer it was created with.
        if (layer >= 0) wall.layer = layer;
    }
}

}  // namespace Orvo::Cameras
