#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Geometry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/slicing/MeshCutter.h"

namespace engine {

// What a sliceable's preparation gives the cut: the object to cut (its renderers and those of
// its children), the plane in world space, the colliders to share out between the halves, and
// a record of the caller's that comes back with the result untouched.
//
// A listed collider lying wholly on one side of the plane (by its world box) is kept only on
// that side's half. One across the plane becomes, on each half, a mesh collider fitted to its
// part on that side (convex unless it was a non-convex mesh), a convex margin short of the
// plane, so that the halves rest on their own shapes and do not start inside each other.
// Colliders not listed stay on both as they are.
struct CutData {
    Ref<GameObject> object;
    Plane plane;
    std::vector<Ref<Collider>> colliders;
    std::any userData;
};

// One cut renderer: the copy of it on each half, which draws that half's mesh, and the cap
// faces of each side, in that renderer's mesh space (bind space for skinned meshes).
struct SlicedMesh {
    Ref<Renderer> negativeRenderer;
    Ref<Renderer> positiveRenderer;
    std::vector<CutFace> negativeFaces;
    std::vector<CutFace> positiveFaces;
};

struct SliceResult {
    // At least one mesh was cut in two. When false there are no halves and the object is
    // left as it was.
    bool wasCut = false;
    // The cut data's plane, with a unit normal (as given when it is degenerate).
    Plane plane;
    // Copies of the cut object, one per side of the plane, with the state its components had
    // when the cut finished; empty when not cut.
    Ref<GameObject> negative;
    Ref<GameObject> positive;
    std::vector<SlicedMesh> meshes;
    std::any userData;
};

using SliceCallback = std::function<void(const SliceResult&)>;

}  // namespace engine
