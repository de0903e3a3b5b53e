/*
 * Keeps a snapped value and a handle size, and turns both into the handle's anchors within its
 * parent. Pointer input and setters meet in Set, which redraws and notifies only when the snapped
 * value differs from the stored one.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {
using detail::Along;
using detail::Reversed;

float Scrollbar::Snap(float v) const {
    v = Mathf::Clamp01(v);
    // Five steps lie 0.25 apart: 0.6 becomes 2.4, rounds to 2 and gives 0.5. A count of 0 or 1
    // leaves the value continuous.
    if (steps_ > 1) v = std::nearbyint(v * static_cast<float>(steps_ - 1)) / (steps_ - 1);
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    float snapped = Snap(v);
    if (snapped == value_) return;
    value_ = snapped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    steps_ = steps;
    Set(value_, true);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    // The handle travels only the part it does not cover: value 0.5 and size 0.2 span 0.4 to 0.6.
    float start = value_ * (1 - size_);
    if (Reversed(direction_)) start = 1 - start - size_;
    Vector2 lo = Vector2::zero(), hi = Vector2::one();
    Along(lo, direction_) = start;
    Along(hi, direction_) = start + size_;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
}

RectTransform* Scrollbar::TrackArea() const {
    return handleRect ? handleRect->parentRect() : nullptr;
}

void Scrollbar::OnTrackPoint(Vector2 local, const Rect& r) {
    Vector2 min = r.position(), length = r.size();
    float travel = Along(length, direction_) * (1 - size_);
    // A handle filling the track cannot move, and the division below needs a positive travel.
    if (travel <= 0) return;
    float handleStart = Along(local, direction_) - Along(min, direction_) -
                        Along(length, direction_) * size_ * 0.5f;
    float n = Mathf::Clamp01(handleStart / travel);
    SetValue(Reversed(direction_) ? 1 - n : n);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine
