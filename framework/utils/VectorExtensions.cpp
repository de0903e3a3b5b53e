/*
 * Vector helpers: tolerance and NaN tests, a random pick from a range, and point-to-segment
 * distance by clamped projection.
 */
#include "framework/utils/VectorExtensions.h"

#include <cmath>

#include "engine/core/Random.h"

namespace Brightforge::Utils {

bool VectorExtensions::Approximately(engine::Vector3 a, engine::Vector3 b, float precision) {
    // With precision 0.01, points 0.05 apart pass (0.0025) and points 0.2 apart fail (0.04).
    return (a - b).SqrMagnitude() < precision;
}

float VectorExtensions::Random(engine::Vector2 range) {
    return engine::Random::Range(range.x, range.y);
}

bool VectorExtensions::IsNaN(engine::Vector3 v) {
    return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z);
}

}  // namespace Brightforge::Utils

namespace Orvo::Math {

float MathExtensions::DistanceToLine(engine::Vector3 point, engine::Vector3 start,
                                     engine::Vector3 end) {
    engine::Vector3 segment = end - start;
    float lengthSquared = segment.SqrMagnitude();
    // A zero-length segment would divide by zero: its only point is `start`.
    float t =
        lengthSquared > 0.0f ? engine::Vector3::Dot(point - start, segment) / lengthSquared : 0.0f;
    // t is the projection's place along the segment: from (0,0,0) to (10,0,0), the point (12,0,0)
    // gives t = 1.2, so `end` is nearest, at distance 2.
    engine::Vector3 nearest = t < 0.0f ? start : (t > 1.0f ? end : start + segment * t);
    return engine::Vector3::Distance(point, nearest);
}

}  // namespace Orvo::Math
