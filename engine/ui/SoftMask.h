#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Masks what lies below it to its rect: while enabled, graphics below it take raycasts only
// inside its rect.
class SoftMask : public Behaviour, public RaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
};

}  // namespace engine
