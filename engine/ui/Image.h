#pragma once

#include <string>

#include "engine/math/Geometry.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (by name) drawn in its rect. A filled image shows `fillAmount` of it.
class Image : public Graphic {
public:
    std::string sprite;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1

private:
    float fillAmount_ = 1;
};

// A texture (by name) drawn in its rect, showing the `uvRect` part of it.
class RawImage : public Graphic {
public:
    std::string texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
