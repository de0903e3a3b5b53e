#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "game/saber/BladeTrailController.h"
#include "game/saber/SliceKnife.h"

namespace Orvo::Game::Saber {

// Whether the blade cuts and leaves a trail; while enabled, the developer's blade-cycle event
// shows the next mesh of `bladeMeshes`. A fresh blade neither cuts nor leaves a trail.
class BladeController : public engine::Behaviour {
public:
    // Fills the empty references (knife, trail and mesh holder from this object or its
    // children, the collider from the knife's object), then EnableSlice(false).
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The blade collider's enabled flag and the trail's emission together.
    void EnableSlice(bool enabled);
    // The mesh after the current one in `bladeMeshes` (the first after the last, or when the
    // current one is not listed); nothing with an empty list.
    void OnCycleBlade();

    engine::Ref<BladeTrailController> trailController;
    engine::Ref<SliceKnife> knife;
    engine::Ref<engine::Collider> bladeCollider;
    engine::Ref<engine::MeshFilter> meshFilter;
    std::vector<std::shared_ptr<engine::Mesh>> bladeMeshes;

private:
    engine::Subscription cycleBlade;
};

}  // namespace Orvo::Game::Saber
