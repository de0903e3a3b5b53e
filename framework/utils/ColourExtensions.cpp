/*
 * Changes one HSV channel of a colour at a time. Set and Add each pass a small function to
 * WithChannel, which does the conversion both ways; the public methods only choose the channel and
 * the operation.
 */
#include "framework/utils/ColourExtensions.h"

#include "engine/math/Mathf.h"

namespace Brightforge::Utils {
namespace {

// The order matters: the values index the hsv array in WithChannel.
enum class Channel { Hue, Saturation, Value };

// Converts to HSV, lets `change` rewrite one channel, converts back (opaque).
template <typename Change>
engine::Color WithChannel(engine::Color rgb, Channel channel, Change change) {
    float hsv[3];
    engine::Color::RGBToHSV(rgb, hsv[0], hsv[1], hsv[2]);
    float& c = hsv[static_cast<int>(channel)];
    c = change(c);
    return engine::Color::HSVToRGB(hsv[0], hsv[1], hsv[2]);
}

// Ignores the old channel value and does not clamp the new one, so the caller keeps it within
// 0..1.
engine::Color Set(engine::Color rgb, Channel ch, float v) {
    return WithChannel(rgb, ch, [v](float) { return v; });
}

engine::Color Add(engine::Color rgb, Channel ch, float added) {
    // Adding 0.3 to a hue of 0.9 stops at 1 and does not come round to 0.2.
    return WithChannel(rgb, ch, [added](float c) { return engine::Mathf::Clamp01(c + added); });
}

}  // namespace

// A grey has no saturation, so it stays grey whatever hue is set.
engine::Color ColourExtensions::SetHue(engine::Color rgb, float hue) {
    return Set(rgb, Channel::Hue, hue);
}
engine::Color ColourExtensions::SetSaturation(engine::Color rgb, float sat) {
    return Set(rgb, Channel::Saturation, sat);
}
engine::Color ColourExtensions::SetValue(engine::Color rgb, float val) {
    return Set(rgb, Channel::Value, val);
}
engine::Color ColourExtensions::AddHue(engine::Color rgb, float added) {
    return Add(rgb, Channel::Hue, added);
}
engine::Color ColourExtensions::AddSaturation(engine::Color rgb, float added) {
    return Add(rgb, Channel::Saturation, added);
}
engine::Color ColourExtensions::AddValue(engine::Color rgb, float added) {
    return Add(rgb, Channel::Value, added);
}

}  // namespace Brightforge::Utils
