#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/slicing/MeshCutter.h"

namespace engine::detail {

// One renderer's share of a cut, as plain data: nothing in it refers to engine objects, so it
// can be cut on any thread.
struct SlicePartInput {
    // In the renderer's space; a skinned mesh as posed, with its bone weights and bind poses.
    Mesh mesh;
    Plane plane;  // in the mesh's space
    // Skinned meshes: per bone, the matrix that takes a bind-space vertex to its posed place in
    // the renderer's space. Bone indices past the end stand for the identity.
    std::vector<Matrix4x4> boneMatrices;
    bool skinned = false;
};

struct SlicePartOutput {
    // Halves and cut faces; those of a skinned part in bind space.
    MeshCutResult cut;
    // For a part left whole: the side of the plane it lies on (1 or -1), 0 when it has none.
    int side = 0;
};

// The mesh work of one cut request, shared between the main thread and a worker: the main
// thread reads `outputs` and `failure` only once `done` reads true.
struct SliceJob {
    std::vector<SlicePartInput> parts;
    std::vector<SlicePartOutput> outputs;
    std::string failure;
    std::atomic<bool> done{false};
};

// The plane with a unit normal, or none when it is not finite or its normal is zero.
std::optional<Plane> NormalisedPlane(const Plane& plane);

// Cuts every part (any thread), then marks the job done. Never throws: a failure leaves the
// outputs uncut and is described in `failure`.
void ComputeSlice(SliceJob& job, MeshCutter& cutter);

}  // namespace engine::detail
