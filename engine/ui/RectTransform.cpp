/*
 * Derives a rect from its anchors, pivot, size delta and the parent's rect, and caches it until
 * the revision changes. Only the local position is stored, so anchored positions are worked out
 * from it through AnchorReference and written back through PlaceAt. Changes to anchors, pivot or
 * size run through Edit, which records the subtree, applies the change, puts each rect back at its
 * anchored position and then tells observers about changed sizes. The utility functions at the end
 * build on the same rects to map screen points.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/ScratchVector.h"

namespace engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
    return Of(parent());
}

Vector2 RectTransform::ParentSize() const {
    RectTransform* p = parentRect();
    return p ? p->rect().size() : Vector2::zero();
}

Rect RectTransform::rect() const {
    if (rectRevision_ != Revision()) {
        // With a parent 200 wide, anchors at 0.25 and 0.75 and a size delta of 20, the width is
        // 200 x 0.5 + 20 = 120; a pivot of 0.5 then puts the left side at -60.
        Vector2 size = Mul(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
        rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
        rectRevision_ = Revision();
    }
    return rect_;
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return Vector2::zero();
    Rect pr = p->rect();
    Vector2 lo = pr.position() + Mul(pr.size(), anchorMin_);
    Vector2 hi = pr.position() + Mul(pr.size(), anchorMax_);
    // For a parent spanning -100 to 100 and anchors at 0.25 and 0.75, lo is -50 and hi is 50; a
    // pivot of 0 gives -50, a pivot of 0.5 gives 0.
    return lo + Mul(hi - lo, pivot_);
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 p = localPosition();
    return Vector2{p.x, p.y} - AnchorReference();
}

// The inverse of anchoredPosition(). It reads the parent's current rect, so Edit has to invalidate
// old rects before calling it. The local z is kept.
void RectTransform::PlaceAt(Vector2 anchored) {
    Vector2 ref = AnchorReference();
    SetLocalPosition({ref.x + anchored.x, ref.y + anchored.y, localPosition().z});
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    PlaceAt(v);  // children are placed relative to this rect, not to its position
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    // PlaceAt carries the old z along, so z needs its own write afterwards.
    PlaceAt({v.x, v.y});
    Vector3 p = localPosition();
    SetLocalPosition({p.x, p.y, v.z});
}

void RectTransform::Capture(std::vector<Saved>& out) {
    out.push_back({this, anchoredPosition(), rect().size()});
    // The walk stops at a child that is not a rect transform: rects below such a child are not
    // recorded, moved or notified.
    for (Transform* child : children())
        if (RectTransform* r = Of(child)) r->Capture(out);
}

template <typename Mutate>
void RectTransform::Edit(Mutate&& mutate) {
    ScratchVector<Saved> saved;
    Capture(*saved);
    // The callback gets the saved anchored position of this rect, the first entry, and may change
    // it; the entries below it are restored as recorded.
    mutate(saved->front().anchored);
    Touch();                 // the rects cached before the change are stale
    for (Saved& s : *saved)  // parents before children
        s.rect->PlaceAt(s.anchored);
    // Notifying in a second loop means that observers first run when the whole subtree has been
    // placed again. A rect that only moved is not reported.
    for (Saved& s : *saved)
        if (!(s.rect->rect().size() == s.size)) s.rect->NotifyDimensionsChanged();
}

void RectTransform::NotifyDimensionsChanged() {
    // The observers are gathered as references first, so a callback that changes the component
    // list does not disturb the walk, and each one is looked up again before its call.
    ScratchVector<Ref<Component>> observers;
    for (auto& c : gameObject().components())
        if (dynamic_cast<RectTransformObserver*>(c.get())) observers->emplace_back(c.get());
    for (auto& ref : *observers)
        if (Component* c = ref.Get())
            Engine::Guard([&] {
                dynamic_cast<RectTransformObserver&>(*c).OnRectTransformDimensionsChange();
            });
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Edit([&](Vector2&) { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Edit([&](Vector2&) { anchorMax_ = v; });
}
void RectTransform::SetPivot(Vector2 v) {
    Edit([&](Vector2&) { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    Edit([&](Vector2&) { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Moving the lower-left corner must leave the upper-right one alone, so the size shrinks by
    // the shift and the pivot moves by its (1 - pivot) part. With size delta 20, pivot 0.5 and
    // anchored position 0, going from -10 to 0 gives size delta 10 and position 5, and offsetMax
    // stays 10.
    Vector2 shift = v - offsetMin();
    Edit([&](Vector2& anchored) {
        sizeDelta_ -= shift;
        anchored += Mul(shift, Vector2::one() - pivot_);
    });
}

void RectTransform::SetOffsetMax(Vector2 v) {
    // The mirror case: the size grows by the shift and the pivot moves by its pivot part, which
    // leaves offsetMin unchanged.
    Vector2 shift = v - offsetMax();
    Edit([&](Vector2& anchored) {
        sizeDelta_ += shift;
        anchored += Mul(shift, pivot_);
    });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    auto at = [axis](Vector2& v) -> float& { return axis == 0 ? v.x : v.y; };
    const float pivot = at(pivot_);
    // Where the pivot lands relative to the edge. For inset 10, size 100 and pivot 0.5 this is 60
    // from a left or bottom edge and -60 from a right or top edge.
    const float target = end ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    // Already there (a layout pass that changes nothing): no edit, no notifications.
    if (at(anchorMin_) == anchor && at(anchorMax_) == anchor && at(sizeDelta_) == size) {
        Vector2 ref = AnchorReference();
        Vector3 local = localPosition();
        Vector2 placed{local.x, local.y};
        // Compares against the same sum PlaceAt forms; subtracting the reference from the position
        // instead could round differently and miss the match.
        if (at(placed) == at(ref) + target) return;
    }
    Edit([&](Vector2& anchored) {
        at(anchorMin_) = anchor;
        at(anchorMax_) = anchor;
        at(sizeDelta_) = size;
        at(anchored) = target;
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // Solves the size formula in rect() for the size delta: a size of 150 under a parent 200 wide
    // with an anchor span of 0.5 needs a delta of 50.
    Vector2 parent = ParentSize();
    Edit([&](Vector2&) {
        if (axis == Axis::Horizontal)
            sizeDelta_.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
        else
            sizeDelta_.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    });
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    Matrix4x4 m = localToWorldMatrix();
    for (Vector3& c : corners)
        c = m.MultiplyPoint3x4(c);
    return corners;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              Vector3& worldPoint) {
    // The screen ray runs along +z through (x, y): solve the rect's plane for z there. A rect
    // of no area has no plane.
    Matrix4x4 m = rect.localToWorldMatrix();
    // The normal comes from the transformed x and y axes; its length is 0 when a scale has
    // flattened either of them.
    Vector3 n = Vector3::Cross(m.MultiplyVector({1, 0, 0}), m.MultiplyVector({0, 1, 0}));
    Vector3 p = m.MultiplyPoint3x4(Vector3::zero());
    float length = n.Magnitude();
    if (length == 0) return false;
    n = n / length;
    // The normal has unit length here, so the threshold measures tilt alone, independent of the
    // rect's scale.
    if (std::fabs(n.z) < 1e-6f) return false;
    // Solves n . (q - p) = 0 for q's z. A rect facing the screen gives p.z; one with its normal
    // along (1, 0, 1) gives p.z - 10 at a point 10 to the right of p.
    float z = p.z - (n.x * (screenPoint.x - p.x) + n.y * (screenPoint.y - p.y)) / n.z;
    worldPoint = {screenPoint.x, screenPoint.y, z};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              Vector2& localPoint) {
    Vector3 world;
    // On failure localPoint is left as the caller passed it.
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world)) return false;
    Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) &&
           rect.rect().Contains(local);
}

Vector2 RectTransformUtility::ScreenCenter(const RectTransform& rect) {
    // The rect's centre is the local origin only for a pivot of 0.5, 0.5: with pivot 0, 0 and size
    // 100 x 50 it is (50, 25).
    Vector2 centre = rect.rect().center();
    return WorldToScreenPoint(rect.TransformPoint({centre.x, centre.y, 0}));
}

}  // namespace engine
