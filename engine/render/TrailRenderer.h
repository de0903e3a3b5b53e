#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// A ribbon behind a moving object. Each frame (in its LateUpdate) the trail ages its points
// by the scaled frame time, drops those older than `time` and, while emitting, adds the
// object's world position when it has moved at least minVertexDistance from the last point
// (the first point at once).
class TrailRenderer : public Renderer {
public:
    float time = 5;  // seconds a point lives
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    Color startColor = Color::white();
    Color endColor = Color::white();
    float minVertexDistance = 0.1f;
    bool emitting = true;

    int positionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first.
    Vector3 GetPosition(int index) const;
    std::vector<Vector3> GetPositions() const;
    // Width along the trail: t = 0 at the head (newest), 1 at the tail.
    float WidthAt(float t) const;
    // Drops every point.
    void Clear() { points_.clear(); }

    Bounds bounds() const override;
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        float age = 0;
    };
    std::vector<Point> points_;
};

}  // namespace engine
