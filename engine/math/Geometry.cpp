/*
 * Intersects rays with planes and axis-aligned boxes.
 */
#include "engine/math/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A ray from (0, 10, 0) pointing down at the plane y = 0 has vdot -1 and ndot -10, so enter is 10.
// Behind the origin, enter is negative and the result false.
bool Plane::Raycast(const Ray& ray, float& enter) const {
    float vdot = Vector3::Dot(ray.direction, normal);
    float ndot = -Vector3::Dot(ray.origin, normal) - distance;
    if (std::fabs(vdot) < 1e-6f) {
        enter = 0.0f;
        return false;
    }
    enter = ndot / vdot;
    return enter > 0.0f;
}

// Clips the ray against the box's slab on each axis and keeps the overlap tmin..tmax; an empty
// overlap is a miss. On a miss distance is left unchanged.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    Vector3 mn = min(), mx = max();
    float tmin = -Mathf::Infinity, tmax = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis], d = ray.direction[axis];
        // A ray parallel to this slab either misses it entirely or puts no limit on the overlap.
        if (std::fabs(d) < 1e-9f) {
            if (o < mn[axis] || o > mx[axis]) return false;
            continue;
        }
        float t1 = (mn[axis] - o) / d, t2 = (mx[axis] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (tmax < 0.0f) return false;
    // tmin is negative when the ray starts inside the box, which counts as a hit at 0.
    distance = std::max(tmin, 0.0f);
    return true;
}

}  // namespace engine
