/*
 * Collects the renderers that meet a box and then switches that list as a group. The list is a
 * snapshot: renderers added or moved later are picked up only by another CacheMeshRenderers.
 */
#include "game/slice/level/MeshRendererAggregate.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Orvo::Utils {
void MeshRendererAggregate::Awake() {
    all.Enter(*this);
}

void MeshRendererAggregate::Start() {
    // Acts on the list as it stands, so the list has to be filled before the start.
    if (disableMeshesOnStart) DisableCachedMeshRenderers();
}

void MeshRendererAggregate::OnDestroy() {
    all.Leave(*this);
}

void MeshRendererAggregate::SetRenderersEnabled(bool on) {
    for (const engine::Ref<engine::MeshRenderer>& renderer : meshRenderers)
        if (engine::MeshRenderer* alive = renderer.Get()) alive->SetEnabled(on);
}

void MeshRendererAggregate::CacheMeshRenderers() {
    meshRenderers.clear();
    Area* volume = area.Get();
    if (!volume || volume->Size() == engine::Vector3{}) return;
    const engine::Bounds box = volume->Bounds();
    // The mask holds one bit per layer: layer 3 tests 1 << 3 = 8, so masks 8 and 12 both let it
    // through.
    for (engine::MeshRenderer* renderer : engine::FindObjectsOfType<engine::MeshRenderer>(false))
        if ((mask & (1 << renderer->gameObject().layer)) != 0 && renderer->bounds().Intersects(box))
            meshRenderers.emplace_back(renderer);
}

}  // namespace Orvo::Utils
