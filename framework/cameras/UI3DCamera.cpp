/*
 * Switches a 3D content camera and its lights by counting requests, and matches the camera's
 * aspect to the UI camera. Awake gathers the parts, Initialise copies the aspect, and Toggle moves
 * the counter in Stack.
 */
#include "framework/cameras/UI3DCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/cameras/CameraManager.h"
#include "framework/utils/VectorExtensions.h"

namespace Orvo::Cameras {

void RenderTextureCamera::MatchAspect(engine::Camera& camera) {
    referenceCamera = &camera;
    if (engine::Camera* own = cam.Get()) own->SetAspect(camera.aspect());
}

void UI3DCamera::Awake() {
    if (!cam) cam = GetComponent<engine::Camera>();
    if (!renderTextureCamera) renderTextureCamera = GetComponent<RenderTextureCamera>();
    if (!stack) stack = GetComponent<Stack>();
    // Lights listed beforehand are dropped; the ones found by the search replace them.
    lights.clear();
    for (engine::Light* light : GetComponentsInChildren<engine::Light>())
        lights.emplace_back(light);
}

void UI3DCamera::Initialise() {
    CameraManager* manager = CameraManager::Instance();
    RenderTextureCamera* target = renderTextureCamera.Get();
    engine::Camera* uiCamera = manager ? manager->UICamera() : nullptr;
    // The aspect is copied at this call only; later changes of the UI camera are not followed.
    if (target && uiCamera) target->MatchAspect(*uiCamera);
}

bool UI3DCamera::ContainsLayer(int layer) const {
    engine::Camera* camera = cam.Get();
    return camera && Orvo::Utils::LayerMaskExtensions::Contains(camera->cullingMask, layer);
}

void UI3DCamera::Toggle(bool on) {
    Stack* counter = stack.Get();
    if (!counter) {
        engine::Debug::LogError("UI3DCamera '" + gameObject().name +
                                "': no Stack on its object; add one so that screens can switch it");
        return;
    }
    if (on) {
        // Asked before the count rises, so only the first request enables. After two Toggle(true)
        // calls the count is 2, and one Toggle(false) leaves everything on.
        if (!counter->Active()) SetComponentsEnabled(true);
        counter->AddToStack();
        return;
    }
    counter->SubtractFromStack();
    // Asked after the count falls. Since it stops at 0, Toggle(false) without an open request
    // still disables, which CameraManager::Init relies on.
    if (!counter->Active()) SetComponentsEnabled(false);
}

void UI3DCamera::SetComponentsEnabled(bool on) {
    if (engine::Camera* camera = cam.Get()) camera->SetEnabled(on);
    for (auto& light : lights)
        if (engine::Light* l = light.Get()) l->SetEnabled(on);
}

}  // namespace Orvo::Cameras
