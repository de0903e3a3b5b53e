#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace Orvo::Behaviours {

// Keeps its object at the centre of a renderer's world bounds, plus `offset`.
class RendererCenter : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> cachedRenderer;
    engine::Vector3 offset;

    void SetRenderer(engine::Renderer* renderer) { cachedRenderer = renderer; }
    void Update() override;
};

}  // namespace Orvo::Behaviours
