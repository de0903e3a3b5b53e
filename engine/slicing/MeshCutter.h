#pragma once

#include <memory>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Mesh.h"

namespace engine {

// One capped opening of a cut half: the points of its outline (those of its holes after
// them), each with the cap's normal, which points out of the half, and with the bone
// weights blended at that point.
struct CutFace {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<BoneWeight> boneWeights;  // empty when the mesh has no bone weights
};

struct MeshCutResult {
    // False when the plane is degenerate, misses or only touches the mesh, or the mesh is
    // empty, flat to nothing or inconsistent; the halves are then empty.
    bool wasCut = false;
    // The plane cut along, with a unit normal (as given when it is degenerate).
    Plane plane;
    // The part on the side the plane normal points to, and the other part. Each keeps the
    // source's name, bind poses, attributes and sub-meshes (in order), followed by one more
    // sub-mesh holding the cap faces.
    Mesh positive;
    Mesh negative;
    std::vector<CutFace> positiveFaces;
    std::vector<CutFace> negativeFaces;
};

struct MeshCutOptions {
    // Cut points nearer each other than this are one point of a cap outline. 0 picks
    // 1e-6 of the mesh's extent plus two float steps at its distance from the origin.
    float weldTolerance = 0;
};

// Cuts triangle meshes by planes. A triangle crossing the plane is split and the new
// vertices blend the attributes of the edge they lie on: normals, uvs, colours and bone
// weights (which keep their four heaviest bones, renormalised). Each closed outline the plane
// leaves on a half is capped with faces of its own (normal out of the half, planar uvs, the
// colours of the outline's points); outlines inside outlines are holes. The cutter keeps its
// working buffers between cuts; use one cutter per thread.
class MeshCutter {
public:
    MeshCutter();
    ~MeshCutter();
    MeshCutter(MeshCutter&&) noexcept;
    MeshCutter& operator=(MeshCutter&&) noexcept;

    // `plane` is in the mesh's local space. Never throws on bad input: an inconsistent
    // mesh is reported with a warning, every refusal gives `wasCut` false.
    MeshCutResult Cut(const Mesh& mesh, const Plane& plane, const MeshCutOptions& options = {});

private:
    class Work;
    std::unique_ptr<Work> work;
};

// One cut with a cutter of its own.
MeshCutResult CutMesh(const Mesh& mesh, const Plane& plane, const MeshCutOptions& options = {});

}  // namespace engine
