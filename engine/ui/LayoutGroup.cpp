/*
 * Runs the layout pass: an optional fitter sizes the rect from PreferredSize, then Arrange places
 * the children in it. The horizontal and vertical groups share one implementation, with axis_ as
 * the main direction and 1 - axis_ as the cross direction, both reached through At. ChildSizes
 * feeds measuring as well as placing, so the two agree. No sizes are kept between passes; each one
 * reads the children and the rect afresh.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ScratchVector.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Returns a reference, so callers can also assign through it.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* LayoutGroup::rectTransform() const {
    return RectTransform::Of(&transform());
}

void LayoutGroup::Children(std::vector<RectTransform*>& out) const {
    out.clear();
    // Tests activeSelf, so children still count while an object above them is inactive.
    for (Transform* child : transform().children())
        if (RectTransform* rect = RectTransform::Of(child);
            rect && child->gameObject().activeSelf())
            out.push_back(rect);
}

Vector2 LayoutGroup::InnerSize() const {
    return rectTransform()->rect().size() - padding.size();
}

Vector2 LayoutGroup::AlignmentShare() const {
    // Relies on the order of the TextAnchor values, three to a row: MiddleRight is 5, so x is 2 *
    // 0.5 = 1 and y is 1 * 0.5 = 0.5.
    int index = static_cast<int>(childAlignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

void LayoutGroup::Relayout() {
    // InnerSize uses the rect without a check, so the pass must stop here when there is none.
    if (!rectTransform()) return;
    // The fitter goes first because Arrange reads the rect size it sets.
    if (ContentSizeFitter* fitter = GetComponent<ContentSizeFitter>();
        fitter && fitter->isActiveAndEnabled())
        fitter->Fit();
    Arrange();
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(const std::vector<RectTransform*>& children,
                                                 Vector2 inner, std::vector<Vector2>& sizes) const {
    sizes.clear();
    int count = static_cast<int>(children.size());
    bool control[2] = {childControlWidth, childControlHeight};
    // Gaps come off before sharing: an inner length of 320 with 3 children and spacing 10 gives
    // (320 - 20) / 3 = 100 each.
    float share = count > 0 ? (At(inner, axis_) - spacing * static_cast<float>(count - 1)) /
                                  static_cast<float>(count)
                            : 0;
    for (RectTransform* child : children) {
        Vector2 size = child->rect().size();
        // Gaps or padding can exceed the rect, and a size must not go negative.
        if (control[axis_]) At(size, axis_) = std::max(share, 0.0f);
        if (control[1 - axis_]) At(size, 1 - axis_) = std::max(At(inner, 1 - axis_), 0.0f);
        sizes.push_back(size);
    }
}

// On a controlled axis the child sizes come from the rect itself, so with children present and no
// clamping the result is the current size and a fitter there changes nothing.
Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    ScratchVector<RectTransform*> children;
    ScratchVector<Vector2> sizes;
    Children(*children);
    ChildSizes(*children, InnerSize(), *sizes);
    float along = 0, across = 0;
    for (Vector2 s : *sizes) {
        along += At(s, axis_);
        across = std::max(across, At(s, 1 - axis_));
    }
    if (!sizes->empty()) along += spacing * static_cast<float>(sizes->size() - 1);
    Vector2 preferred;
    At(preferred, axis_) = along;
    At(preferred, 1 - axis_) = across;
    return preferred + padding.size();
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    ScratchVector<RectTransform*> childList;
    ScratchVector<Vector2> sizeList;
    std::vector<RectTransform*>& children = *childList;
    std::vector<Vector2>& sizes = *sizeList;
    Children(children);
    Vector2 start = padding.topLeft();
    Vector2 inner = InnerSize();
    ChildSizes(children, inner, sizes);
    float total = 0;
    for (Vector2 s : sizes)
        total += At(s, axis_);
    if (!sizes.empty()) total += spacing * static_cast<float>(sizes.size() - 1);
    Vector2 share = AlignmentShare();
    // The free space is split by the share: inner 300, total 200 and share 0.5 start 50 past the
    // padding. When children overflow it is negative, and a centred block sticks out equally at
    // both ends.
    float pos = At(start, axis_) + At(share, axis_) * (At(inner, axis_) - total);
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vector2 size = sizes[i];
        Vector2 at;
        At(at, axis_) = pos;
        // Across the axis each child is aligned on its own, not as part of the block.
        At(at, 1 - axis_) = At(start, 1 - axis_) +
                            At(share, 1 - axis_) * (At(inner, 1 - axis_) - At(size, 1 - axis_));
        children[i]->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, at.x, size.x);
        children[i]->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, at.y, size.y);
        pos += At(size, axis_) + spacing;
    }
}

void ContentSizeFitter::Fit() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    LayoutGroup* group = GetComponent<LayoutGroup>();
    if (!rect || !group) return;
    // Measured once before either axis is set, so a new width does not affect the height within
    // this call.
    Vector2 preferred = group->PreferredSize();
    if (horizontalFit == FitMode::PreferredSize)
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
    if (verticalFit == FitMode::PreferredSize)
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

}  // namespace engine
