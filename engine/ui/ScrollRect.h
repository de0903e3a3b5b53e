#pragma once

#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/math/Geometry.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Fwd.h"

namespace engine {

// A viewport over a larger content rect that a drag moves. Normalized positions run from 0
// (left, bottom) to 1 (right, top): 0 when the content's left (bottom) edge is at the
// viewport's, 1 when its right (top) edge is. Content smaller than the viewport counts as
// the viewport's size around its pivot. Movement:
//   Unrestricted  the content goes where it is dragged or set
//   Elastic       a drag past the edges stretches less and less; released, the content
//                 springs back within `elasticity` seconds of unscaled time
//   Clamped       the content never leaves the viewport's span
// onValueChanged is invoked in LateUpdate with the normalized position whenever the content's
// position or either rect changed since the last LateUpdate (or since it was enabled),
// whatever moved it. Linked scrollbars follow the position and move it. (No inertia: a
// released content stops.)
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    EventList<Vector2> onValueChanged;

    // The viewport; its own rect when empty.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* rect) { viewport_ = rect; }
    Scrollbar* horizontalScrollbar() const { return horizontalBar_.Get(); }
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* verticalScrollbar() const { return verticalBar_.Get(); }
    void SetVerticalScrollbar(Scrollbar* bar);

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }
    bool IsDragging() const { return dragging_; }
    // Stops the spring-back movement where it is.
    void StopMovement() { velocity_ = Vector2::zero(); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds2 {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        friend bool operator==(const Bounds2& a, const Bounds2& b) {
            return a.min == b.min && a.max == b.max;
        }
    };
    Bounds2 ViewBounds() const;
    Bounds2 ContentBounds() const;  // in the viewport's space, grown to the viewport's size
    float NormalizedPosition(int axis) const;
    void SetNormalizedAxis(float value, int axis);
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SpringBack(float dt);
    void UpdateScrollbars();
    void LinkScrollbars();
    // Stores the content's position and both bounds; true when they differ from the last ones.
    bool RecordState();

    Ref<RectTransform> viewport_;
    Ref<Scrollbar> horizontalBar_;
    Ref<Scrollbar> verticalBar_;
    Subscription horizontalLink_;
    Subscription verticalLink_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStart_;
    Vector2 velocity_;
    bool hasPrevious_ = false;
    Vector2 previousPosition_;
    Bounds2 previousView_, previousContent_;
};

}  // namespace engine
