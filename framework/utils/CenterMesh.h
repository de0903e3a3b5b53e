#pragma once

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace Orvo::Utils {

// Tools for lining up an object and a renderer's bounds; both do nothing without a renderer.
class CenterMesh : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> targetRenderer;

    // Sets the local position of the renderer's object to own position - bounds centre.
    void CenterMeshToTransform();
    // Moves this object to the renderer's bounds centre.
    void CenterTransformToMesh();
};

}  // namespace Orvo::Utils
