/*
 * Keeps a value clamped to a range and shows it through the anchors of a fill and a handle. Track
 * input becomes a normalized value, then a real one, and passes through Set, which clamps, stores,
 * redraws and then notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {
using detail::Along;
using detail::Reversed;

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    // Needed even when the value stays: 5 moves from 0.5 to 0.25 when the range 0..10 becomes
    // 0..20.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // Ordering the bounds lets a range run backwards, with minValue above maxValue.
    float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
    v = Mathf::Clamp(v, lo, hi);
    return whole_ ? std::nearbyint(v) : v;
}

void Slider::Set(float v, bool notify) {
    float clamped = ClampValue(v);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range has no length to divide by, so it counts as the start.
    if (Mathf::Approximately(min_, max_)) return 0;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(min_, max_, v));
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    float at = Reversed(direction_) ? 1 - n : n;
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 lo = Vector2::zero(), hi = Vector2::one();
        // The fill keeps one edge at the track's start: at 0.3 it spans 0 to 0.3, or 0.7 to 1 when
        // reversed.
        Along(Reversed(direction_) ? lo : hi, direction_) = at;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 lo = Vector2::zero(), hi = Vector2::one();
        Along(lo, direction_) = at;
        Along(hi, direction_) = at;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

RectTransform* Slider::TrackArea() const {
    if (RectTransform* h = handleRect.Get())
        if (RectTransform* area = h->parentRect()) return area;
    RectTransform* f = fillRect.Get();
    return f ? f->parentRect() : nullptr;
}

void Slider::OnTrackPoint(Vector2 local, const Rect& r) {
    Vector2 min = r.position(), size = r.size();
    float length = Along(size, direction_);
    if (length <= 0) return;
    float n = Mathf::Clamp01((Along(local, direction_) - Along(min, direction_)) / length);
    SetNormalizedValue(Reversed(direction_) ? 1 - n : n);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Stored without going through Set, so enabling never invokes onValueChanged.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

}  // namespace engine
