#pragma once

#include <array>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Geometry.h"

namespace engine {

// Implemented by components that want to hear when the rect of their object changes size
// (its own fields or its parent's rect changed).
class RectTransformObserver {
public:
    virtual ~RectTransformObserver() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

// The transform of an interface object: a rectangle placed against its parent's rectangle.
//   anchors   fractions of the parent rect (min and max corners) the rect is attached to
//   pivot     fraction of its own rect that sits at the anchored position (and scales/rotates)
//   sizeDelta the rect's size minus the size of its anchor area
//   anchoredPosition  the pivot relative to the anchor reference point (the point of the
//             anchor area at the pivot fraction)
// The local position stays the source of truth (the Transform's own field): anchoredPosition
// is derived from it. Changing anchors, pivot or size keeps the anchored position of the rect
// and of every rect below it, so children follow their parent's rect as they are attached.
// Without a parent rect the parent size reads as zero.
class RectTransform : public Transform {
public:
    RectTransform() { isRect_ = true; }
    // The transform as a rect transform, or nullptr.
    static RectTransform* Of(Transform* t) {
        return t && t->IsRect() ? static_cast<RectTransform*>(t) : nullptr;
    }

    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    // Lower-left and upper-right corners relative to the anchor corners.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (its origin is the pivot); kept until a transform changes.
    Rect rect() const;
    // Anchors the rect to one edge of the parent at `inset` from it with `size` on that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Sets the size on one axis keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    RectTransform* parentRect() const;

private:
    struct Saved {
        RectTransform* rect;
        Vector2 anchored;
        Vector2 size;
    };
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;
    void PlaceAt(Vector2 anchored);
    void Capture(std::vector<Saved>& out);
    template <typename Mutate>
    void Edit(Mutate&& mutate);
    void NotifyDimensionsChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Rect rect_;
    mutable std::uint64_t rectRevision_ = ~std::uint64_t{0};
};

// Point conversions for rects under screen-space canvases, whose world space is the screen's
// pixel space (x right, y up, origin at the bottom-left corner).
class RectTransformUtility {
public:
    // The point of the rect's plane under a screen point; false when the plane is edge-on.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(Vector3 worldPoint) { return {worldPoint.x, worldPoint.y}; }
    // The screen point at the centre of the rect.
    static Vector2 ScreenCenter(const RectTransform& rect);
};

}  // namespace engine
