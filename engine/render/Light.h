#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Spot, Directional, Point, Area };

// A light source: data only (nothing is lit in this build). Switched on and off through the
// behaviour's enabled flag.
class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1;
};

}  // namespace engine
