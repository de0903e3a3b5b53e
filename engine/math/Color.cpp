/*
 * Converts colours between RGB and HSV and parses hexadecimal colour text. Hue is a fraction of a
 * full turn, divided into six sectors.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

// Alpha is ignored. Greys have no hue and report 0, which also avoids dividing by a zero delta.
// Orange (1, 0.5, 0) has delta 1 and hue 0.5 / 6, about 0.083.
void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    float maxc = std::max({c.r, c.g, c.b});
    float minc = std::min({c.r, c.g, c.b});
    float delta = maxc - minc;
    v = maxc;
    s = maxc > 0.0f ? delta / maxc : 0.0f;
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue;
    if (maxc == c.r)
        hue = (c.g - c.b) / delta;
    else if (maxc == c.g)
        hue = 2.0f + (c.b - c.r) / delta;
    else
        hue = 4.0f + (c.r - c.g) / delta;
    hue /= 6.0f;
    // Only the red branch can go negative: magenta (1, 0, 1) gives -1/6, which wraps to 5/6.
    if (hue < 0.0f) hue += 1.0f;
    h = hue;
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) return {v, v, v, 1.0f};
    float hh = std::fmod(h, 1.0f) * 6.0f;
    // fmod keeps the sign, so a hue of -0.25 gives -1.5 and wraps to 4.5. A tiny negative value
    // can round up to exactly 6 here, which the % 6 below turns into sector 0.
    if (hh < 0.0f) hh += 6.0f;
    int sector = static_cast<int>(std::floor(hh)) % 6;
    float f = hh - std::floor(hh);
    float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

// Writes out only on success. Without alpha digits alpha is 1; "#FF8000" gives (1, 128/255, 0, 1).
bool Color::TryParseHtml(const char* text, Color& out) {
    if (!text) return false;
    if (*text == '#') ++text;
    size_t len = std::strlen(text);
    if (len != 6 && len != 8) return false;
    auto hex = [](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        return -1;
    };
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < len / 2; ++i) {
        int hi = hex(text[2 * i]), lo = hex(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace engine
