#pragma once

#include "engine/core/Subsystem.h"
#include "engine/math/Vector.h"

namespace engine {

// The screen the canvases lay out on and the touches land on: its size in pixels (origin at
// the bottom-left corner, y up) and its DPI. Set by the app and by tests; changing the size
// lays out every root canvas again at once. Kept per engine (1080 x 1920 at 400 DPI at first).
class CanvasScreen : public Subsystem {
public:
    static Vector2 size();
    static float width() { return size().x; }
    static float height() { return size().y; }
    // Sizes below one pixel are raised to one.
    static void SetSize(Vector2 pixels);
    static float dpi();
    static void SetDpi(float dpi);  // negative values read as 0 (unknown)

private:
    static CanvasScreen* Get();
    Vector2 size_{1080, 1920};
    float dpi_ = 400;
};

}  // namespace engine
