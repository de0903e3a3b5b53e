#pragma once

#include "engine/math/Geometry.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

namespace detail {
inline bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
// The component of `v` along the direction's axis.
inline float& Along(Vector2& v, SliderDirection d) {
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom ? v.y : v.x;
}
}  // namespace detail

class RectTransform;

// A control whose value follows the pointer along a track in one direction (sliders and
// scrollbars). Pressing or dragging, while active and interactable, hands the pointer's
// point in the track rect to the control; drags start without a threshold.
class TrackControl : public Selectable,
                     public IDragHandler,
                     public IInitializePotentialDragHandler {
public:
    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection d);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    virtual void UpdateVisuals() = 0;
    // The rect the value runs along; the control's own rect when this gives none.
    virtual RectTransform* TrackArea() const = 0;
    // The pointer at `local` inside `track` (both in the track's space).
    virtual void OnTrackPoint(Vector2 local, const Rect& track) = 0;

    SliderDirection direction_ = SliderDirection::LeftToRight;

private:
    void UpdateDrag(const PointerEventData& eventData);
};

}  // namespace engine
