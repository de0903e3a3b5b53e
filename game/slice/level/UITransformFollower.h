#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Orvo::Game {

// Marks the 3D object a follower tracks; its renderer tells whether it is in view.
class UITransformFollowerTarget : public engine::Behaviour {
public:
    engine::Renderer* TargetRenderer() const { return targetRenderer.Get(); }
    void SetTargetRenderer(engine::Renderer* renderer) { targetRenderer = renderer; }

    engine::Ref<engine::Renderer> targetRenderer;
};

// Keeps an interface element over a 3D target on screen. While the target's renderer is
// visible the element sits at the target's screen point (through `targetCamera`) in the
// canvas's plane; once it is not, the element switches its own object off (and, being off,
// stays off until someone switches it on again).
class UITransformFollower : public engine::Behaviour {
public:
    void Initialise(engine::Canvas& canvas, engine::Camera* targetCamera,
                    UITransformFollowerTarget& target);
    void LateUpdate() override;

private:
    engine::Ref<engine::RectTransform> canvasRect;
    engine::Ref<engine::Camera> targetCamera;
    engine::Ref<UITransformFollowerTarget> target;
};

}  // namespace Orvo::Game
