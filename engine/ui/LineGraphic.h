#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

// A polyline through points given as fractions of a reference size (the rect's size when the
// reference size is zero), measured from the rect's bottom-left corner. Not a raycast target
// unless switched on.
class LineGraphic : public Graphic {
public:
    LineGraphic() { raycastTarget = false; }

    std::vector<Vector2> points;
    Vector2 referenceSize;
    float lineThickness = 2;

    // The points in the rect's local space.
    std::vector<Vector2> LocalPoints() const;
};

}  // namespace engine
