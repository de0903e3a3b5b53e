#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace engine {

// Ready-made objects with a mesh and a collider.
struct Primitives {
    // A flat 10 x 10 plane facing up (+Y) through the object's origin, with a mesh collider.
    static GameObject& CreatePlane(std::string name = "Plane", Transform* parent = nullptr);
};

}  // namespace engine
