#include "framework/ui/SnapToNearestParentRectEdge.h"

#include <cmath>

namespace Brightforge::UI {

using Edge = engine::RectTransform::Edge;

void SnapToNearestParentRectEdge::Awake() {
    if (!onAwake) return;
    Initialise();
    SnapToEdge();
}

void SnapToNearestParentRectEdge::Initialise() {
    rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    parentRect = dynamic_cast<engine::RectTransform*>(&transform().root());
}

void SnapToNearestParentRectEdge::SnapToEdge() {
    if (!rectTransform) Initialise();
    engine::RectTransform* rect = rectTransform;
    if (!rect) return;
    engine::Rect own = rect->rect();
    rect->SetInsetAndSizeFromParentEdge(rect->localPosition().x >= 0 ? Edge::Right : Edge::Left, 0,
                                        own.width);

    engine::RectTransform* root = parentRect.Get();
    if (!root) return;  // no root rect to measure against: the vertical place stays
    float halfParent = std::abs(root->sizeDelta().y * 0.5f);
    float halfOwn = own.height * 0.5f;
    float y = rect->localPosition().y;
    if (y > halfParent - halfOwn)
        rect->SetInsetAndSizeFromParentEdge(Edge::Top, 0, own.height);
    else if (y < halfOwn - halfParent)
        rect->SetInsetAndSizeFromParentEdge(Edge::Bottom, 0, own.height);
}

}  // namespace Brightforge::UI
