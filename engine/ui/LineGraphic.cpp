/*
 * Maps points to local space: each is scaled by referenceSize, or by the rect's size when that is
 * zero, then offset by the rect's position.
 */
#include "engine/ui/LineGraphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<Vector2> LineGraphic::LocalPoints() const {
    Rect rect = rectTransform() ? rectTransform()->rect() : Rect();
    Vector2 size = referenceSize == Vector2::zero() ? rect.size() : referenceSize;
    std::vector<Vector2> out;
    out.reserve(points.size());
    for (Vector2 p : points)
        out.push_back(rect.position() + Vector2{p.x * size.x, p.y * size.y});
    return out;
}

}  // namespace engine
