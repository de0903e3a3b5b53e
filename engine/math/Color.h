/*
 * A float RGBA colour with interpolation, arithmetic and conversions. The arithmetic works on all
 * four channels and does not clamp, so sums can exceed 1.
 */
#pragma once

#include "engine/math/Mathf.h"

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }

    // t is clamped, so the result never runs past x or y; alpha is interpolated like the other
    // channels.
    static Color Lerp(Color x, Color y, float t) {
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    // Hue, saturation and value each in 0..1.
    static void RGBToHSV(Color c, float& h, float& s, float& v);
    // Hue wraps around, so 1 equals 0, while s and v are used unclamped. The result has alpha 1.
    static Color HSVToRGB(float h, float s, float v);
    // "#RRGGBB" or "#RRGGBBAA" (the leading '#' optional); false on malformed text.
    static bool TryParseHtml(const char* text, Color& out);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Scales alpha too: white() * 0.5f is half transparent. Use WithAlpha afterwards to keep the
    // original alpha.
    friend constexpr Color operator*(Color c, float s) {
        return {c.r * s, c.g * s, c.b * s, c.a * s};
    }
    // Tints channel by channel; multiplying by white() changes nothing.
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    // The tolerance absorbs rounding but still separates neighbouring 8-bit values, which are
    // 1/255 (about 0.004) apart. Such equality is not transitive, so do not base hashing or
    // ordering on it.
    friend bool operator==(Color x, Color y) {
        auto near = [](float p, float q) { return p - q < 1e-5f && q - p < 1e-5f; };
        return near(x.r, y.r) && near(x.g, y.g) && near(x.b, y.b) && near(x.a, y.a);
    }
};

}  // namespace engine
