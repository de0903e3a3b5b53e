#pragma once

#include "engine/math/Geometry.h"
#include "game/slice/damage/Slicing.h"

namespace Orvo::Game {

struct SliceableObjectExtensions {
    // The world box of the sliceable: from its position, grown around the renderers of its
    // object and children, except those on objects that carry a particle system.
    static engine::Bounds Bounds(const ISliceableObject& sliceable);
};

}  // namespace Orvo::Game
