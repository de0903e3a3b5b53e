/*
 * Works on one list of points in which new points go to the back, so the front is the oldest.
 * LateUpdate ages, drops and appends, and the position and bounds queries read whatever it left.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return points_[index].position;
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> out;
    out.reserve(points_.size());
    for (auto& p : points_)
        out.push_back(p.position);
    return out;
}

float TrailRenderer::WidthAt(float t) const {
    return Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier;
}

Bounds TrailRenderer::bounds() const {
    if (points_.empty()) return Renderer::bounds();
    Bounds b(points_.front().position, Vector3::zero());
    for (auto& p : points_)
        b.Encapsulate(p.position);
    // The box so far holds only the centre line, so the wider end's scaled width is added to cover
    // the ribbon.
    b.Expand(widthMultiplier * std::max(startWidth, endWidth));
    return b;
}

void TrailRenderer::LateUpdate() {
    float dt = Time::deltaTime();
    // The predicate also does the ageing, which relies on erase_if calling it exactly once per
    // point.
    std::erase_if(points_, [&](Point& p) {
        p.age += dt;
        return p.age > time;
    });
    // Ageing comes before this return, so a trail that stops emitting still dies away.
    if (!emitting) return;
    Vector3 here = transform().position();
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, 0.0f});
}

}  // namespace engine
