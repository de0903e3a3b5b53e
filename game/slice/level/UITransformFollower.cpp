/*
 * Projects the target's world position to the screen and from there onto the canvas rectangle once
 * per LateUpdate, using the three references that Initialise stores.
 */
#include "game/slice/level/UITransformFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Visibility.h"

namespace Orvo::Game {

void UITransformFollower::Initialise(engine::Canvas& canvas, engine::Camera* targetCamera,
                                     UITransformFollowerTarget& target) {
    // The cast gives null for a transform that is not a RectTransform, and LateUpdate then returns
    // before it places anything.
    canvasRect = dynamic_cast<engine::RectTransform*>(&canvas.transform());
    this->targetCamera = targetCamera;
    this->target = &target;
}

void UITransformFollower::LateUpdate() {
    UITransformFollowerTarget* followed = target.Get();
    if (!followed) return;
    const engine::Renderer* renderer = followed->TargetRenderer();
    if (!renderer || !engine::RendererVisibility::IsVisible(*renderer)) {
        if (gameObject().activeSelf()) gameObject().SetActive(false);
        return;
    }
    engine::Camera* camera = targetCamera.Get();
    engine::RectTransform* rect = canvasRect.Get();
    if (!camera || !rect) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(followed->transform().position());
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *rect, {screen.x, screen.y}, local))
        return;
    // The local point is in the rectangle's own space, so z 0 keeps the element in the canvas
    // plane whatever the target's depth.
    transform().SetPosition(rect->TransformPoint({local.x, local.y, 0}));
}

}  // namespace Orvo::Game
