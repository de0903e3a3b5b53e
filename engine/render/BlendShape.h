#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

// One frame of a blend shape: per-vertex offsets reached at `weight` (0..100 by convention).
struct BlendShapeFrame {
    float weight = 100;
    std::vector<Vector3> deltaVertices;
    std::vector<Vector3> deltaNormals;  // may be empty
};

// A named deformation of a mesh. Frames are sorted by weight; below the first frame the
// offsets grow linearly from zero, between frames they are interpolated, past the last frame
// the last frame holds.
struct BlendShape {
    std::string name;
    std::vector<BlendShapeFrame> frames;
};

}  // namespace engine
