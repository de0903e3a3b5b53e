#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/MeshFilter.h"

namespace Orvo::Utils {

// Paints every vertex of the mesh shared by `meshFilter` (its own object's when empty) in
// `color`; every object drawing that mesh changes with it.
class UpdateVertexColours : public engine::Behaviour {
public:
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Color color = engine::Color::white();
    bool onAwake = false;

    void Awake() override;
    void SetVertexColours();
    void OverrideVertexColours(engine::Color newColor);
};

}  // namespace Orvo::Utils
