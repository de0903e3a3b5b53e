#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace Orvo::Game::Saber {

// The blade's material.
class BladeMaterialController : public engine::Behaviour {
public:
    // Takes the renderer from this object or its children when none is set.
    void Awake() override;
    // Sets the blade renderer's shared material.
    void UpdateMaterial(std::shared_ptr<engine::Material> material);

    engine::Ref<engine::MeshRenderer> meshRenderer;
};

}  // namespace Orvo::Game::Saber
