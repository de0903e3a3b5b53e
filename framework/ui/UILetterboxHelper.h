#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace Brightforge::UI::Utils {

// Keeps its rect's height within an allowed aspect band: full width of its parent, centred
// vertically, as tall as the UI root would be at the clamped aspect. The UI root is the rect
// of the object tagged "UIRoot", found by the first instance of the running engine and shared
// by the later ones.
class UILetterboxHelper : public engine::Behaviour {
public:
    // Each limit is (width, height).
    engine::Vector2 portraitMinAspectRatio{9, 16};
    engine::Vector2 portraitMaxAspectRatio{3, 4};
    engine::Vector2 landscapeMinAspectRatio{4, 3};
    engine::Vector2 landscapeMaxAspectRatio{16, 9};

    // Box size over the UI root's size, per axis.
    engine::Vector2 ScreenSizeRatio() const { return screenSizeRatio; }
    float CamAspect() const { return camAspect; }

    // The shared UI root (empty until an instance has started in this engine).
    static engine::RectTransform* ParentRectTransform();

    void Start() override;

private:
    engine::RectTransform* rectTransform = nullptr;
    float screenWidth = 0;
    float screenHeight = 0;
    engine::Vector2 screenSizeRatio;
    float camAspect = 1;
};

}  // namespace Brightforge::UI::Utils
