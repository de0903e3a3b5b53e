/*
 * Evaluates a colour gradient whose colour and alpha keys are separate lists, each sampled by the
 * same template and joined at the end. SetKeys keeps both lists non-empty, sorted and within 0..1,
 * which the sampling relies on.
 */
#include "engine/anim/Gradient.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The sort is stable, so keys at the same time keep their given order; in a blend, such a pair
// makes a hard step from the first to the second.
template <typename Key>
void ClampAndSort(std::vector<Key>& keys) {
    for (Key& key : keys)
        key.time = std::isnan(key.time) ? 0.0f : Mathf::Clamp01(key.time);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Evaluates one channel family: `get` reads a key's value, `lerp` blends two values.
template <typename Key, typename Get, typename Lerp>
auto Sample(const std::vector<Key>& keys, float time, GradientMode mode, Get get, Lerp lerp) {
    // In Fixed mode a key's value fills the stretch that ends at its time. With keys at 0.3 and
    // 0.7, time 0.5 takes the one at 0.7, and times past 0.7 keep it.
    if (mode == GradientMode::Fixed) {
        auto at =
            std::find_if(keys.begin(), keys.end(), [time](const Key& k) { return k.time >= time; });
        return get(at != keys.end() ? *at : keys.back());
    }
    auto next =
        std::find_if(keys.begin(), keys.end(), [time](const Key& k) { return k.time > time; });
    if (next == keys.begin()) return get(keys.front());
    if (next == keys.end()) return get(keys.back());
    const Key& prev = *(next - 1);
    // Here prev.time <= time < next->time, so the divisor is above 0 and the fraction stays below
    // 1. Time 0.25 between keys at 0.2 and 0.6 gives 0.125.
    return lerp(get(prev), get(*next), (time - prev.time) / (next->time - prev.time));
}

}  // namespace

Gradient::Gradient() {
    SetKeys({}, {});
}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode mode_)
    : mode(mode_) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
    // An empty list becomes white, or full alpha, across the whole range.
    if (colorKeys.empty()) colorKeys = {{Color::white(), 0.0f}, {Color::white(), 1.0f}};
    if (alphaKeys.empty()) alphaKeys = {{1.0f, 0.0f}, {1.0f, 1.0f}};
    ClampAndSort(colorKeys);
    ClampAndSort(alphaKeys);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    time = std::isnan(time) ? 0.0f : Mathf::Clamp01(time);
    Color rgb = Sample(
        colorKeys_, time, mode, [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float t) { return Color::Lerp(a, b, t); });
    float alpha = Sample(
        alphaKeys_, time, mode, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); });
    // The colour keys' own alpha is replaced; only the alpha keys count.
    return rgb.WithAlpha(alpha);
}

}  // namespace engine
