/*
 * Two one-off alignments based on the bounds centre of a renderer: one writes the renderer's
 * transform, the other writes this object's.
 */
#include "framework/utils/CenterMesh.h"

#include "engine/core/Transform.h"

namespace Orvo::Utils {

void CenterMesh::CenterMeshToTransform() {
    if (!targetRenderer) return;
    targetRenderer->transform().SetLocalPosition(transform().position() -
                                                 targetRenderer->bounds().center);
}

void CenterMesh::CenterTransformToMesh() {
    if (targetRenderer) transform().SetPosition(targetRenderer->bounds().center);
}

}  // namespace Orvo::Utils
