#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Brightforge::UI::Utils {

// Gives its rect the main camera's aspect: the width becomes the base height times the
// camera's aspect. The base is `designSize`, or the rect's current size while that is zero.
class CanvasAspectScaler : public engine::Behaviour {
public:
    engine::Vector2 designSize;

    void OnEnable() override { ScaleRect(); }
    void ScaleRect();
};

// Picks its canvas scaler's match axis when it starts: the width (0) on a screen narrower
// than the reference resolution's aspect, else the height (1).
class CanvasScalerUtility : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace Brightforge::UI::Utils
