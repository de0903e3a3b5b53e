#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "framework/utils/Spin.h"
#include "game/content/PlanetData.h"

namespace Orvo::Behaviours {

// The root of a planet's model: tilted, spinning, dimmed while the planet is locked.
class Planet : public engine::Behaviour {
public:
    void Initialise(const Libraries::PlanetData& planetData);

    engine::Ref<engine::Transform> tiltOffset;
    engine::Ref<Brightforge::Utils::Spin> spin;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::string dimmerParameter = "_Dimmer";
    float lockedDimmer = 0.5f;
};

}  // namespace Orvo::Behaviours
