/*
 * Small value types for rays, planes, 3D boxes and 2D rectangles, with the containment, overlap
 * and distance tests on them. Box edges are inclusive, while a rectangle excludes its maximum
 * edges.
 */
#pragma once

#include "engine/math/Vector.h"

namespace engine {

// With a unit direction, the distances given to GetPoint and returned by the ray tests are lengths
// in world units. Assigning direction directly bypasses the normalising.
struct Ray {
    Vector3 origin;
    Vector3 direction;  // normalised by the constructor

    Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The normal must stay unit length, or GetDistanceToPoint and ClosestPointOnPlane give scaled
// results.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;  // plane: Dot(normal, p) + distance == 0

    Plane() = default;
    // distance is computed from the member normal, already normalised because it is declared
    // first; keep that order.
    Plane(Vector3 n, Vector3 point)
        : normal(n.Normalized()), distance(-Vector3::Dot(normal, point)) {}
    Plane(Vector3 n, float d) : normal(n.Normalized()), distance(d) {}

    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    // Points exactly on the plane count as not being on the positive side.
    bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.0f; }
    Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }
    // Distance along the ray to the plane; false when parallel or behind the origin.
    bool Raycast(const Ray& ray, float& enter) const;
};

// Stored as centre and half size, so min and max are computed on each call. Extents are expected
// to be non-negative; with negative ones Contains rejects every point.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // Corners at 1 and 5 on an axis give extents 2 and centre 3. mn must not exceed mx on any
    // axis.
    void SetMinMax(Vector3 mn, Vector3 mx) {
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }
    // Grows from the current box, so a default-constructed one keeps its initial centre inside the
    // result. Start from the first point instead when only the points should count.
    void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.min());
        Encapsulate(b.max());
    }
    // The total size grows by amount on each axis, half of it on either side.
    void Expand(float amount) { extents += Vector3::one() * (amount * 0.5f); }
    bool Contains(Vector3 p) const {
        Vector3 mn = min(), mx = max();
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z &&
               p.z <= mx.z;
    }
    bool Intersects(const Bounds& o) const {
        Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z &&
               a1.z >= b0.z;
    }
    // Clamps each coordinate to the box; a point already inside comes back unchanged.
    Vector3 ClosestPoint(Vector3 p) const { return Vector3::Max(min(), Vector3::Min(max(), p)); }
    bool IntersectRay(const Ray& ray, float& distance) const;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Rect() = default;
    Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The half-open test gives a point on the shared edge of two adjoining rectangles to just one
    // of them: with x 0 and width 10, x = 10 is outside.
    bool Contains(Vector2 p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    // Rectangles that merely share an edge do not overlap.
    bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    friend bool operator==(const Rect& a, const Rect& b) {
        return a.position() == b.position() && a.size() == b.size();
    }
};

}  // namespace engine
