/*
 * Lets a raycast point through only inside its rect, or anywhere while disabled or without a
 * RectTransform.
 */
#include "engine/ui/SoftMask.h"

#include "engine/ui/RectTransform.h"

namespace engine {

bool SoftMask::IsRaycastLocationValid(Vector2 screenPoint) const {
    auto* rect = dynamic_cast<const RectTransform*>(&transform());
    if (!isActiveAndEnabled() || !rect) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint);
}

}  // namespace engine
