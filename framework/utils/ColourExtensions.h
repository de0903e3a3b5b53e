#pragma once

#include "engine/math/Color.h"

namespace Brightforge::Utils {

// Hue, saturation and value in 0..1. The Set/Add results are opaque; added components are
// clamped to 0..1 (hue included: it does not wrap round).
struct ColourExtensions {
    static engine::Color InvertColour(engine::Color c) { return {1 - c.r, 1 - c.g, 1 - c.b, 1}; }
    static engine::Color SetAlpha(engine::Color c, float alpha) { return c.WithAlpha(alpha); }
    static engine::Color SetHue(engine::Color rgb, float hue);
    static engine::Color SetSaturation(engine::Color rgb, float sat);
    static engine::Color SetValue(engine::Color rgb, float val);
    static engine::Color AddHue(engine::Color rgb, float addedHue);
    static engine::Color AddSaturation(engine::Color rgb, float addedSat);
    static engine::Color AddValue(engine::Color rgb, float addedVal);
};

}  // namespace Brightforge::Utils

namespace Orvo::Utils {

struct ColourUtils {
    static engine::Color ChangeHue(engine::Color c, float hue) {
        return Brightforge::Utils::ColourExtensions::SetHue(c, hue);
    }
};

}  // namespace Orvo::Utils
