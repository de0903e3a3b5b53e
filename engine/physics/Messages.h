/*
 * Formats component names, numbers and vectors for the physics error messages.
 */
#pragma once

#include <cstdio>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

// Texts shared by the physics error messages.
namespace engine::detail {

inline std::string Quoted(const Component& c) {
    return "'" + c.gameObject().name + "'";
}

inline std::string ToText(float v) {
    // %g prints up to six significant digits, so 32 characters are enough for any float: 1e30f
    // becomes 1e+30.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

inline std::string ToText(Vector3 v) {
    return "(" + ToText(v.x) + ", " + ToText(v.y) + ", " + ToText(v.z) + ")";
}

}  // namespace engine::detail
