/*
 * Places children on a circle: Arrange takes a direction for each child from AngleOf and turns it
 * into an anchored position.
 */
#include "engine/ui/RadialLayoutGroup.h"

#include <cmath>

#include "engine/core/ScratchVector.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float RadialLayoutGroup::AngleOf(int index, int count) const {
    if (count <= 0) return startAngle;
    // With startAngle 0, minAngle 360 and 4 children the angles are -45, -135, -225 and -315.
    return startAngle - (static_cast<float>(index) + 0.5f) * minAngle / static_cast<float>(count);
}

Vector2 RadialLayoutGroup::PreferredSize() const {
    return rectTransform()->rect().size();
}

void RadialLayoutGroup::Arrange() {
    ScratchVector<RectTransform*> childList;
    std::vector<RectTransform*>& children = *childList;
    Children(children);
    int count = static_cast<int>(children.size());
    Vector2 centre{0.5f, 0.5f};
    for (int i = 0; i < count; ++i) {
        float radians = AngleOf(i, count) * Mathf::Deg2Rad;
        RectTransform* child = children[i];
        // With both anchors on one point, the anchored position counts from there whatever the
        // child's pivot.
        child->SetAnchorMin(centre);
        child->SetAnchorMax(centre);
        child->SetAnchoredPosition({std::cos(radians) * distance, std::sin(radians) * distance});
    }
}

}  // namespace engine
