#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LiveRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "game/slice/level/Area.h"

namespace Orvo::Utils {

// Hides the mesh renderers of a stretch of the level (those collected inside `area`) from its
// start until EnableCachedMeshRenderers.
class MeshRendererAggregate : public engine::Behaviour {
public:
    // Every aggregate from its wake to its destruction.
    static const std::vector<engine::Ref<MeshRendererAggregate>>& AllMeshRendererAggregates() {
        return all.All();
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Switch every collected renderer that still exists on or off.
    void EnableCachedMeshRenderers() { SetRenderersEnabled(true); }
    void DisableCachedMeshRenderers() { SetRenderersEnabled(false); }
    // Collects the mesh renderers of active objects on `mask` whose world bounds meet the area;
    // nothing without an area or with an area of zero size.
    void CacheMeshRenderers();
    void ClearCache() { meshRenderers.clear(); }

    engine::Ref<Area> area;
    int mask = 0;
    bool disableMeshesOnStart = true;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;

private:
    void SetRenderersEnabled(bool on);

    static inline engine::LiveRegistry<MeshRendererAggregate> all;
};

}  // namespace Orvo::Utils
