#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children on a circle of radius `distance` around the rect's centre. They share the arc of
// `minAngle` degrees that begins at `startAngle` (0 along +x, 90 up) and runs clockwise: child
// i of n sits at startAngle - (i + 0.5) x minAngle / n, the middle of its equal share. Their
// anchors go to the centre; sizes are kept.
class RadialLayoutGroup : public LayoutGroup {
public:
    float distance = 100;
    float startAngle = 0;
    float minAngle = 360;

    // The angle, in degrees, of child `index` of `count`.
    float AngleOf(int index, int count) const;
    Vector2 PreferredSize() const override;

protected:
    void Arrange() override;
};

}  // namespace engine
