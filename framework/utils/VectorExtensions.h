#pragma once

#include "engine/math/Vector.h"

namespace Brightforge::Utils {

struct VectorExtensions {
    // Squared distance below `precision` (the precision itself is not squared).
    static bool Approximately(engine::Vector3 a, engine::Vector3 b, float precision);
    // A random float between range.x and range.y, both included.
    static float Random(engine::Vector2 range);
    static bool IsNaN(engine::Vector3 v);
};

struct FloatExtensions {
    // Not clamped.
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
    }
};

}  // namespace Brightforge::Utils

namespace Orvo::Math {

struct MathExtensions {
    // Distance from `point` to the segment start-end (a zero-length segment: to `start`).
    static float DistanceToLine(engine::Vector3 point, engine::Vector3 start, engine::Vector3 end);
};

}  // namespace Orvo::Math

namespace Orvo::Utils {

struct LayerMaskExtensions {
    static bool Contains(int layerMask, int layer) {
        return (static_cast<unsigned>(layerMask) >> (static_cast<unsigned>(layer) % 32u)) & 1u;
    }
};

}  // namespace Orvo::Utils
