/*
 * Turns presses and drags into points in a track rect and passes them to OnTrackPoint, which the
 * derived control implements. Both take the same path through UpdateDrag, so a press reports a
 * point at once, before any drag.
 */
#include "engine/ui/TrackControl.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void TrackControl::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void TrackControl::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsActive() && IsInteractable()) UpdateDrag(eventData);
}

void TrackControl::OnDrag(PointerEventData& eventData) {
    if (IsActive() && IsInteractable()) UpdateDrag(eventData);
}

void TrackControl::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void TrackControl::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = TrackArea();
    if (!area) area = dynamic_cast<RectTransform*>(&transform());
    Vector2 local;
    // Without a rect, or when the screen point cannot be converted, OnTrackPoint is not called.
    if (!area ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, local))
        return;
    OnTrackPoint(local, area->rect());
}

}  // namespace engine
