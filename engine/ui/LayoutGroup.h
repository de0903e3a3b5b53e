#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/Fwd.h"

namespace engine {

// Padding in whole units.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;

    Vector2 size() const {
        return {static_cast<float>(left + right), static_cast<float>(top + bottom)};
    }
    // The inset of the inner area from the top-left corner.
    Vector2 topLeft() const { return {static_cast<float>(left), static_cast<float>(top)}; }
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Places the active rect children of its object (in sibling order) inside its rect minus the
// padding. It lays out when enabled, in every LateUpdate, and when Relayout is called; a
// ContentSizeFitter on the same object sizes the rect first. Children are anchored to the
// top-left corner of the rect (the radial layout: to its centre).
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Relayout();
    // The size the children need (padding included); the rect's own size on an axis the
    // layout does not depend on.
    virtual Vector2 PreferredSize() const = 0;

    void OnEnable() override { Relayout(); }
    void LateUpdate() override { Relayout(); }

protected:
    RectTransform* rectTransform() const;
    // The active rect children in sibling order.
    void Children(std::vector<RectTransform*>& out) const;
    // The rect's size minus the padding.
    Vector2 InnerSize() const;
    // Fractions of the free space before the block on x (0 left) and y (0 top).
    Vector2 AlignmentShare() const;
    virtual void Arrange() = 0;
};

// Children one after another along an axis, `spacing` apart. With control on an axis the
// group sizes the children: along the layout axis each gets an equal share of the inner
// length, across it the inner size; without control they keep their size and the block is
// aligned by childAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;

    Vector2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}
    void Arrange() override;

private:
    void ChildSizes(const std::vector<RectTransform*>& children, Vector2 inner,
                    std::vector<Vector2>& sizes) const;
    int axis_;  // 0 horizontal, 1 vertical
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

// Sizes its rect to the preferred size of the layout group on its object, on the chosen axes,
// each time that group lays out.
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
};

}  // namespace engine
