/*
 * Moves a content rect through its anchored position and measures it against the viewport in the
 * viewport's local space. Drag events place the content relative to positions stored when the drag
 * began. LateUpdate then pulls stray content back, compares the result with the state stored last
 * time and passes a change on to the scrollbars and listeners. CalculateOffset is the shared edge
 * test behind dragging, spring-back and the scrollbars' size. The scrollbars move the content in
 * turn, through listeners held only while the component is enabled.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

// Shortens an overshoot, keeping its sign and levelling off towards viewSize: 100 over a view of
// 200 gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float overStretching, float viewSize) {
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::Sign(overStretching);
}

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

// Null when no viewport is set and the own transform is not a RectTransform, so callers check for
// it.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

ScrollRect::Bounds2 ScrollRect::ViewBounds() const {
    RectTransform* view = viewport();
    if (!view) return {};
    Rect r = view->rect();
    return {r.position(), r.position() + r.size()};
}

// Boxes the content's world corners in the viewport's space, so rotated or scaled content counts
// by the extent it has there.
ScrollRect::Bounds2 ScrollRect::ContentBounds() const {
    RectTransform* view = viewport();
    RectTransform* c = content.Get();
    if (!view || !c) return {};
    Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{-Mathf::Infinity, -Mathf::Infinity};
    for (Vector3 corner : c->GetWorldCorners()) {
        Vector3 p = view->InverseTransformPoint(corner);
        lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y)};
        hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y)};
    }
    Bounds2 b{lo, hi};
    Bounds2 viewBounds = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = At(viewBounds.size(), axis) - At(b.size(), axis);
        if (excess <= 0) continue;
        float pivot = At(c->pivot(), axis);
        // Content of 60 in a view of 100 grows by 40: 20 on each side with pivot 0.5, all of it
        // below the minimum with pivot 1.
        At(b.min, axis) -= excess * pivot;
        At(b.max, axis) += excess * (1 - pivot);
    }
    return b;
}

float ScrollRect::NormalizedPosition(int axis) const {
    Bounds2 view = ViewBounds(), cont = ContentBounds();
    float hidden = At(cont.size(), axis) - At(view.size(), axis);
    // Content of 300 in a view of 100 hides 200; starting 50 before the view it stands at 50 / 200
    // = 0.25. With nothing hidden there is no length to divide by, so only the side it lies on
    // counts.
    if (hidden <= 0 || Mathf::Approximately(hidden, 0))
        return At(view.min, axis) > At(cont.min, axis) ? 1.0f : 0.0f;
    return (At(view.min, axis) - At(cont.min, axis)) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAxis(position.x, 0);
    SetNormalizedAxis(position.y, 1);
}

// Inverse of NormalizedPosition. The value is not clamped: outside 0..1 it leaves a gap at an
// edge, which SpringBack closes unless movement is unrestricted or the axis is off.
void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    Bounds2 view = ViewBounds(), cont = ContentBounds();
    float hidden = At(cont.size(), axis) - At(view.size(), axis);
    float contentMin = At(view.min, axis) - value * hidden;
    Vector2 anchored = c->anchoredPosition();
    float target = At(anchored, axis) + contentMin - At(cont.min, axis);
    // Differences this small count as already there, so they neither move the content nor stop a
    // running spring.
    if (std::fabs(target - At(anchored, axis)) <= 0.01f) return;
    At(anchored, axis) = target;
    c->SetAnchoredPosition(anchored);
    At(velocity_, axis) = 0;
}

// Returns the correction still needed once the content has moved by delta: a view from 0 to 100
// and content starting at 20 give -20. An axis that is switched off stays 0. One edge per axis is
// enough to correct, since ContentBounds is at least as long as the view.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds2 view = ViewBounds(), cont = ContentBounds();
    Vector2 lo = cont.min + delta, hi = cont.max + delta;
    if (horizontal) {
        if (lo.x > view.min.x)
            offset.x = view.min.x - lo.x;
        else if (hi.x < view.max.x)
            offset.x = view.max.x - hi.x;
    }
    if (vertical) {
        if (hi.y < view.max.y)
            offset.y = view.max.y - hi.y;
        else if (lo.y > view.min.y)
            offset.y = view.min.y - lo.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (!(position == current)) c->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = viewport();
    if (!isActiveAndEnabled() || !content || !view) return;
    // From where the press began, so the content keeps under the finger across the threshold.
    pointerStartLocal_ = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.pressPosition,
                                                             pointerStartLocal_);
    // Both starting points stay fixed for the whole drag, so OnDrag works from the total movement
    // and corrections at an edge do not add up.
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = viewport();
    // OnDisable clears dragging_, so a drag it interrupts stays dead until the next OnBeginDrag.
    if (!dragging_ || !isActiveAndEnabled() || !content || !view) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, local))
        return;
    Vector2 position = contentStart_ + (local - pointerStartLocal_);
    // The bounds show the content where it is now, so the delta is taken from its current
    // position, not from contentStart_.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vector2 viewSize = ViewBounds().size();
        // Adding the offset put the content exactly at the edge; this lets it back out by the
        // shortened overshoot. An offset of -100 in a view of 200 ends about 43 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::SpringBack(float dt) {
    RectTransform* c = content.Get();
    Vector2 offset = CalculateOffset(Vector2::zero());
    // A held content is left to OnDrag, and a frame without elapsed time gives SmoothDamp nothing
    // to step by.
    if (dragging_ || !c || dt <= 0 || offset == Vector2::zero()) return;
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (At(offset, axis) == 0) continue;
        if (movementType == MovementType::Elastic) {
            float target = At(position, axis) + At(offset, axis);
            At(position, axis) = Mathf::SmoothDamp(At(position, axis), target, At(velocity_, axis),
                                                   elasticity, Mathf::Infinity, dt);
            // Very slow speeds drop to 0, so the next frame's step starts from rest.
            if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
        } else {
            // Clamped content closes the gap in one step, for instance after a rect was resized.
            At(position, axis) += At(offset, axis);
        }
    }
    SetContentAnchoredPosition(position);
}

bool ScrollRect::RecordState() {
    RectTransform* c = content.Get();
    if (!c) return false;
    Bounds2 view = ViewBounds(), cont = ContentBounds();
    Vector2 position = c->anchoredPosition();
    // Without an earlier record everything counts as changed, so content assigned after enabling
    // is reported at the next LateUpdate.
    bool changed = !hasPrevious_ || !(view == previousView_) || !(cont == previousContent_) ||
                   !(position == previousPosition_);
    hasPrevious_ = true;
    previousView_ = view;
    previousContent_ = cont;
    previousPosition_ = position;
    return changed;
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    // Runs before RecordState so that this frame's spring movement is reported in the same frame.
    SpringBack(Time::unscaledDeltaTime());
    if (!RecordState()) return;
    UpdateScrollbars();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::UpdateScrollbars() {
    Bounds2 view = ViewBounds(), cont = ContentBounds();
    Vector2 offset = CalculateOffset(Vector2::zero());
    auto update = [&](Scrollbar* bar, int axis) {
        if (!bar) return;
        float contentSize = At(cont.size(), axis);
        // An overshoot shortens the handle: a view of 100, content of 400 and offset of 20 give 80
        // / 400 = 0.2 instead of 0.25.
        bar->SetSize(contentSize > 0
                         ? Mathf::Clamp01((At(view.size(), axis) - std::fabs(At(offset, axis))) /
                                          contentSize)
                         : 1);
        // Notifying here would call the linked listener, which would set the content's position
        // from the bar's clamped and snapped value.
        bar->SetValueWithoutNotify(NormalizedPosition(axis));
    };
    update(horizontalBar_.Get(), 0);
    update(verticalBar_.Get(), 1);
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    horizontalBar_ = bar;
    LinkScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    verticalBar_ = bar;
    LinkScrollbars();
}

void ScrollRect::LinkScrollbars() {
    // Dropping the old links first keeps a replaced bar from moving the content. While disabled no
    // new ones are made; OnEnable calls this again.
    horizontalLink_.Reset();
    verticalLink_.Reset();
    if (!isActiveAndEnabled()) return;
    if (Scrollbar* bar = horizontalBar_.Get())
        horizontalLink_ = bar->onValueChanged.AddListener(
            [this](float v) { SetHorizontalNormalizedPosition(v); });
    if (Scrollbar* bar = verticalBar_.Get())
        verticalLink_ =
            bar->onValueChanged.AddListener([this](float v) { SetVerticalNormalizedPosition(v); });
}

void ScrollRect::OnEnable() {
    LinkScrollbars();
    hasPrevious_ = false;
    RecordState();  // what it shows when enabled is no change
}

void ScrollRect::OnDisable() {
    horizontalLink_.Reset();
    verticalLink_.Reset();
    dragging_ = false;
    velocity_ = Vector2::zero();
}

}  // namespace engine
