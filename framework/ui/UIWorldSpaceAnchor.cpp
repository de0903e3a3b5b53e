/*
 * Projects a scene object's position through the main camera and writes it as the anchored
 * position of a canvas rect. Awake looks up a canvas if none is set, Update repeats the projection
 * while calculateOnUpdate is on, and UpdateAnchorAndResetPos switches the target. All of them go
 * through Align, which leaves the rect where it was when something it needs is missing.
 */
#include "framework/ui/UIWorldSpaceAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace Brightforge::UI::Utils {

void UIWorldSpaceAnchor::Awake() {
    if (!baseUICanvas) baseUICanvas = GetComponentInParent<engine::Canvas>();
    if (!baseUICanvas)
        engine::Debug::LogError("UIWorldSpaceAnchor:: No Canvas was found in the parent of " +
                                gameObject().name);
    Align();
}

void UIWorldSpaceAnchor::Update() {
    if (calculateOnUpdate) Align();
}

void UIWorldSpaceAnchor::UpdateAnchorAndResetPos(engine::GameObject* newAnchor) {
    anchoredObject = newAnchor;
    Align();
}

void UIWorldSpaceAnchor::Align() {
    engine::GameObject* target = anchoredObject.Get();
    engine::Canvas* canvas = baseUICanvas.Get();
    engine::RectTransform* rect = rectTransform.Get();
    engine::Camera* camera = engine::Camera::main();
    if (!target || !canvas || !rect || !camera) return;
    engine::RectTransform* canvasRect = canvas->rectTransform();
    if (!canvasRect) return;
    engine::Vector3 v = camera->WorldToViewportPoint(target->transform().position());
    engine::Vector2 s = canvasRect->sizeDelta();
    // Viewport coordinates start at a corner, so half the canvas size is taken off to measure from
    // its centre: x = 0.75 on a canvas 800 wide gives 600 - 400 = 200.
    rect->SetAnchoredPosition({v.x * s.x - s.x * 0.5f, v.y * s.y - s.y * 0.5f});
}

}  // namespace Brightforge::UI::Utils
