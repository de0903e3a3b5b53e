#pragma once

#include "engine/slicing/MeshCutter.h"
#include "engine/slicing/ObjectCopy.h"
#include "engine/slicing/SliceResult.h"

namespace engine::detail {

// Shares the cut data's colliders out between the halves, as CutData describes.
void ShareColliders(const CutData& data, ObjectCopy& negative, ObjectCopy& positive,
                    MeshCutter& cutter);

}  // namespace engine::detail
