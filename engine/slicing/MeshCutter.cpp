/*
 * Splits a triangle mesh by a plane into two halves and caps the outlines the cut leaves. The run
 * normalises the plane, gives each vertex a side, then walks the triangles, splitting those that
 * straddle and noting each edge in the plane for the half it borders. Points in the plane are
 * welded to shared ids, so these edges can join into loops that are triangulated as caps. Sides
 * must be final before a triangle is split, and all welds must exist before the cap points are
 * laid out. The working state sits in one reusable object.
 */
#include "engine/slicing/MeshCutter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/slicing/IndexHashMap.h"
#include "engine/slicing/OutlineLoops.h"
#include "engine/slicing/PolygonTriangulator.h"

namespace engine {
namespace {

// Tolerances relative to the mesh's extent, plus a few float steps at its distance from the
// origin (where rounding, not the shape, sets the precision): vertices this near the plane
// lie on it, and points this near each other are one point (seam copies of a vertex, cut
// points on an outline). Welding stays well below the plane tolerance, so that distinct cut
// points around a vertex just off the plane are not merged.
constexpr float kRelativePlaneTolerance = 1e-5f;
constexpr float kRelativeWeldTolerance = 1e-6f;
constexpr float kPlaneFloatSteps = 16;
constexpr float kWeldFloatSteps = 2;

// The two constants index the per-half arrays: halves, remap, cutEdges, sideCount and the pairs
// inside cut and weld points.
constexpr int kPositive = 0;
constexpr int kNegative = 1;

// Takes a sign that is not zero: zero would count as negative.
int HalfOf(int sign) {
    return sign > 0 ? kPositive : kNegative;
}

// The order of the arguments counts: (1, 2) and (2, 1) give different keys, so a caller with an
// unordered pair sorts it first.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    return (std::uint64_t{a} << 32) | b;
}

bool PositionBefore(Vector3 a, Vector3 b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

double Dot(Vector3 a, Vector3 b) {
    return double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z;
}

// Blends the bone weights of two edge ends at t, adding up the bones they share. With bone 0 at 1
// on the first end, bones 0 and 1 at 0.5 each on the second and t = 0.5, bone 0 gets 0.5 + 0.25 =
// 0.75 and bone 1 gets 0.25. Ends without weights give a default BoneWeight, as the last loop then
// never runs its division.
BoneWeight BlendWeights(const BoneWeight& a, const BoneWeight& b, float t) {
    std::array<int, 8> bones{};
    std::array<float, 8> weights{};
    int count = 0;
    auto add = [&](int bone, float weight) {
        // Written so that NaN is dropped along with zero and negative weights.
        if (!(weight > 0)) return;
        for (int i = 0; i < count; ++i) {
            if (bones[i] == bone) {
                weights[i] += weight;
                return;
            }
        }
        bones[count] = bone;
        weights[count++] = weight;
    };
    for (int i = 0; i < 4; ++i) {
        add(a.boneIndex[i], a.weight[i] * (1 - t));
        add(b.boneIndex[i], b.weight[i] * t);
    }
    // Insertion sort, heaviest first, over at most eight entries; ties keep their order.
    for (int i = 1; i < count; ++i) {
        for (int j = i; j > 0 && weights[j] > weights[j - 1]; --j) {
            std::swap(weights[j], weights[j - 1]);
            std::swap(bones[j], bones[j - 1]);
        }
    }
    // Dropped bones take their share with them, so the rest are divided by their own sum: five
    // bones at 0.2 leave four at 0.25.
    const int kept = std::min(count, 4);
    float sum = 0;
    for (int i = 0; i < kept; ++i)
        sum += weights[i];
    BoneWeight blended;
    for (int i = 0; i < kept; ++i) {
        blended.boneIndex[i] = bones[i];
        blended.weight[i] = weights[i] / sum;
    }
    return blended;
}

}  // namespace

// State of one cut plus the buffers the next one reuses. The mesh pointers refer to the argument
// and the result of the current run and mean nothing after it.
class MeshCutter::Work {
public:
    MeshCutResult Run(const Mesh& mesh, const Plane& plane, const MeshCutOptions& options);

private:
    // A new vertex where the plane crosses a mesh edge; it exists in both halves.
    struct CutPoint {
        int index[2];
        int weld;
    };
    // One point of the cap outlines: the cut points and on-plane vertices within the weld
    // tolerance of each other.
    struct WeldPoint {
        // Position, weight and colour come from the point that opened the weld; points that join
        // later leave them as they are.
        Vector3 position;
        double u, v;
        BoneWeight weight;
        Color color;
        // Next weld in the same grid cell, or -1 at the end of the chain.
        int nextInCell;
        // The cap's own vertex in each half, or -1 until a cap uses this point.
        int capVertex[2];
    };
    struct CellEntry {
        int vertex, next;
    };

    bool SetPlane(const Plane& plane);
    bool Classify(const Mesh& mesh, const MeshCutOptions& options);
    static bool HasArea(const Mesh& mesh);
    void Begin(const Mesh& mesh, MeshCutResult& result);
    void SplitTriangle(int subMesh, int a, int b, int c);
    void Emit(int half, int subMesh, int r0, int r1, int r2);
    // Triangle corners are references: a mesh vertex index, or ~index of a cut point.
    bool OnPlane(int ref) const { return ref < 0 || signs[ref] == 0; }
    int Resolve(int half, int ref);
    int AppendVertex(int half, Vector3 position, Vector3 normal, Vector2 uv,
                     const BoneWeight& weight, Color color);
    int CutPointOn(int a, int b);
    int Canonical(int vertex);
    int WeldOf(int ref);
    int Weld(Vector3 position, const BoneWeight& weight, Color color);
    std::int64_t CellOf(double coordinate) const;
    void PrepareCapPoints();
    void Cap(int half, std::vector<CutFace>& faces);
    void CapOutline(int half, int outline, std::vector<CutFace>& faces);
    int CapVertex(int half, int weld);
    // Out of the half.
    Vector3 CapNormal(int half) const { return half == kNegative ? normal : -normal; }

    const Mesh* source = nullptr;
    Mesh* halves[2] = {};
    Vector3 normal;
    float distance = 0;
    Vector3 axisU, axisV;  // Cross(axisU, axisV) == normal
    float planeTolerance = 0;
    double weldTolerance = 0;
    bool hasNormals = false, hasUv = false, hasWeights = false, hasColors = false;
    int sideCount[2] = {};  // vertices off the plane on each side

    // Signed distances from the plane, positive on the side its normal points to.
    std::vector<float> distances;
    std::vector<signed char> signs;
    // Source vertex to vertex of each half, -1 until a triangle there needs it; vertices that no
    // triangle uses are thus left out.
    std::vector<int> remap[2];
    // Seam copies of a vertex share its first copy (computed on demand), so the cut points
    // of copied edges are the same points.
    std::vector<int> canonical;
    IndexHashMap vertexCells;
    std::vector<CellEntry> cellEntries;
    std::vector<int> vertexWeld;
    IndexHashMap edgeCuts, weldCells;
    std::vector<CutPoint> cutPoints;
    std::vector<WeldPoint> welds;
    std::vector<OutlineEdge> cutEdges[2];

    // Parallel to welds, so a weld id is also an index here.
    std::vector<Point2d> capPoints;
    Point2d uvOrigin;
    double uvScale = 1;
    OutlineLoops outlines;
    std::vector<int> ringIndices, ringEnds, capTriangles;
    PolygonTriangulator triangulator;
};

MeshCutResult MeshCutter::Work::Run(const Mesh& mesh, const Plane& plane,
                                    const MeshCutOptions& options) {
    MeshCutResult result;
    result.plane = plane;
    if (!SetPlane(plane)) return result;
    result.plane.normal = normal;
    result.plane.distance = distance;
    // An inconsistent mesh must stop here, as the steps below follow its indices without checking
    // them.
    if (std::string fault = mesh.Validate(); !fault.empty()) {
        Debug::LogWarning("Cannot cut mesh \"" + mesh.name + "\": " + fault + ".");
        return result;
    }
    if (!Classify(mesh, options) || !HasArea(mesh)) return result;

    Begin(mesh, result);
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const std::vector<int>& indices = mesh.subMeshes[s];
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            SplitTriangle(s, indices[i], indices[i + 1], indices[i + 2]);
        }
    }
    // Only vertices that no triangle uses lie across the plane: the mesh is whole on one side.
    if (result.positive.indexCount() == 0 || result.negative.indexCount() == 0) {
        // One half already holds the triangles, so a fresh result is returned to leave both empty.
        MeshCutResult uncut;
        uncut.plane = result.plane;
        return uncut;
    }
    // Needs the finished list of welds; capping adds vertices but no welds.
    PrepareCapPoints();
    Cap(kPositive, result.positiveFaces);
    Cap(kNegative, result.negativeFaces);
    for (Mesh* half : halves) {
        half->name = mesh.name;
        half->bindposes = mesh.bindposes;
        half->RecalculateBounds();
    }
    result.wasCut = true;
    return result;
}

// Gives the plane a unit normal and scales the distance to match: (0, 2, 0) with -4 becomes (0, 1,
// 0) with -2. Dividing by the largest component first keeps the squares in the length from
// overflowing or vanishing.
bool MeshCutter::Work::SetPlane(const Plane& plane) {
    Vector3 n = plane.normal;
    float d = plane.distance;
    if (!n.IsFinite() || !std::isfinite(d)) return false;
    float scale = std::max({std::fabs(n.x), std::fabs(n.y), std::fabs(n.z)});
    if (!(scale > 0)) return false;
    n /= scale;
    float length = n.Magnitude();
    n /= length;
    d = d / scale / length;
    if (!std::isfinite(d)) return false;
    normal = n;
    distance = d;
    // The helper must not be near parallel to the normal, or the cross product would shrink
    // towards zero. When x is 0.9 or more in size, y is at most about 0.44.
    Vector3 helper = std::fabs(n.x) < 0.9f ? Vector3::right() : Vector3::up();
    axisU = Vector3::Cross(n, helper).Normalized();
    axisV = Vector3::Cross(n, axisU);
    return true;
}

bool MeshCutter::Work::Classify(const Mesh& mesh, const MeshCutOptions& options) {
    const int count = mesh.vertexCount();
    if (count == 0 || mesh.indexCount() == 0) return false;
    const Bounds box = mesh.ComputeBounds();
    const float extent = box.size().Magnitude();
    const float magnitude = std::max(box.min().Magnitude(), box.max().Magnitude());
    const float step = magnitude * std::numeric_limits<float>::epsilon();
    // For an extent and a magnitude of 10, this is 1e-4 + 16 * 1.19e-6, about 1.2e-4, and the
    // default weld tolerance is 1e-5 + 2 * 1.19e-6, about 1.2e-5.
    planeTolerance = extent * kRelativePlaneTolerance + step * kPlaneFloatSteps;
    weldTolerance = options.weldTolerance > 0
                        ? options.weldTolerance
                        : double{extent} * kRelativeWeldTolerance + double{step} * kWeldFloatSteps;
    // CellOf divides by the weld tolerance, so it must not be zero, as the default would be for a
    // mesh shrunk to the origin.
    if (!(weldTolerance > 0) || !std::isfinite(weldTolerance) || !std::isfinite(planeTolerance)) {
        return false;
    }

    source = &mesh;
    canonical.assign(count, -1);
    cellEntries.clear();
    vertexCells.Clear(static_cast<std::size_t>(4 * std::sqrt(count)) + 16);
    distances.resize(count);
    signs.resize(count);
    for (int i = 0; i < count; ++i) {
        float d = Vector3::Dot(normal, mesh.vertices[i]) + distance;
        if (!std::isfinite(d)) return false;
        distances[i] = d;
        signs[i] = d > planeTolerance ? 1 : (d < -planeTolerance ? -1 : 0);
    }
    // Copies of a vertex near the tolerance's edge could fall on either side of it: they
    // all take the side of their first copy.
    sideCount[kPositive] = sideCount[kNegative] = 0;
    for (int i = 0; i < count; ++i) {
        float d = std::fabs(distances[i]);
        // The band covers both sides of the tolerance. At 1e-4, copies at 0.99e-4 and 1.01e-4
        // would get signs 0 and 1 and tear the outline. The first copy comes earlier in this loop,
        // so its own sign is already settled.
        if (d > planeTolerance * 0.5f && d < planeTolerance * 2) {
            int first = Canonical(i);
            signs[i] = signs[first];
            distances[i] = distances[first];
        }
        if (signs[i] != 0) ++sideCount[HalfOf(signs[i])];
    }
    return sideCount[kPositive] > 0 && sideCount[kNegative] > 0;
}

bool MeshCutter::Work::HasArea(const Mesh& mesh) {
    for (const std::vector<int>& indices : mesh.subMeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            Vector3 a = mesh.vertices[indices[i]];
            Vector3 facing = Vector3::Cross(mesh.vertices[indices[i + 1]] - a,
                                            mesh.vertices[indices[i + 2]] - a);
            if (facing.SqrMagnitude() > 0) return true;
        }
    }
    return false;
}

void MeshCutter::Work::Begin(const Mesh& mesh, MeshCutResult& result) {
    hasNormals = !mesh.normals.empty();
    hasUv = !mesh.uv.empty();
    hasWeights = !mesh.boneWeights.empty();
    hasColors = !mesh.colors.empty();
    halves[kPositive] = &result.positive;
    halves[kNegative] = &result.negative;
    // A plane crosses about the square root of a closed mesh's triangles.
    auto expected = static_cast<std::size_t>(4 * std::sqrt(mesh.indexCount() / 3.0)) + 16;
    // Vertices on the plane count for both halves: with 40 positive, 50 negative and 10 on the
    // plane, the shares are 0.5 and 0.6.
    const double onPlane = mesh.vertexCount() - sideCount[kPositive] - sideCount[kNegative];
    for (int h = 0; h < 2; ++h) {
        remap[h].assign(mesh.vertices.size(), -1);
        cutEdges[h].clear();
        // Room for this side's share of the mesh plus the cut, so the halves rarely regrow.
        const double share = (sideCount[h] + onPlane) / mesh.vertexCount();
        Mesh& half = *halves[h];
        half.subMeshes.resize(mesh.subMeshes.size() + 1);
        for (std::size_t s = 0; s < mesh.subMeshes.size(); ++s) {
            half.subMeshes[s].reserve(static_cast<std::size_t>(share * mesh.subMeshes[s].size()) +
                                      3 * expected);
        }
        const auto vertices = static_cast<std::size_t>(share * mesh.vertexCount()) + 2 * expected;
        half.vertices.reserve(vertices);
        if (hasNormals) half.normals.reserve(vertices);
        if (hasUv) half.uv.reserve(vertices);
        if (hasWeights) half.boneWeights.reserve(vertices);
        if (hasColors) half.colors.reserve(vertices);
    }
    vertexWeld.assign(mesh.vertices.size(), -1);
    cutPoints.clear();
    welds.clear();
    edgeCuts.Clear(expected);
    weldCells.Clear(expected);
}

// Sends a triangle's pieces to the halves. Each piece keeps the corner order of the source, so it
// faces the same way.
void MeshCutter::Work::SplitTriangle(int subMesh, int a, int b, int c) {
    const int v[3] = {a, b, c};
    const int s[3] = {signs[a], signs[b], signs[c]};
    const bool anyPositive = s[0] > 0 || s[1] > 0 || s[2] > 0;
    const bool anyNegative = s[0] < 0 || s[1] < 0 || s[2] < 0;
    if (!anyPositive && !anyNegative) {
        // Lying in the plane: it bounds the half it faces away from.
        const std::vector<Vector3>& p = source->vertices;
        Vector3 facing = Vector3::Cross(p[b] - p[a], p[c] - p[a]);
        // A triangle without area gives 0 and goes to the positive half.
        Emit(Vector3::Dot(facing, normal) > 0 ? kNegative : kPositive, subMesh, a, b, c);
        return;
    }
    if (!anyNegative || !anyPositive) {
        Emit(anyPositive ? kPositive : kNegative, subMesh, a, b, c);
        return;
    }
    for (int k = 0; k < 3; ++k) {
        if (s[k] != 0) continue;
        // One corner on the plane, the other two on either side: two triangles.
        const int k1 = (k + 1) % 3, k2 = (k + 2) % 3;
        const int cut = CutPointOn(v[k1], v[k2]);
        // Signs 0, 1, -1 give the positive half (v0, v1, cut) and the negative half (v0, cut, v2).
        Emit(HalfOf(s[k1]), subMesh, v[k], v[k1], cut);
        Emit(HalfOf(s[k2]), subMesh, v[k], cut, v[k2]);
        return;
    }
    for (int k = 0; k < 3; ++k) {
        const int k1 = (k + 1) % 3, k2 = (k + 2) % 3;
        if (s[k] == s[k1]) continue;
        // Corner k is the lone one when the next two agree: for signs -1, -1, 1 that is k = 2.
        if (s[k1] != s[k2]) continue;
        // One corner alone on its side: a triangle there and a quad on the other side.
        const int c1 = CutPointOn(v[k], v[k1]), c2 = CutPointOn(v[k], v[k2]);
        const int other = HalfOf(s[k1]);
        Emit(HalfOf(s[k]), subMesh, v[k], c1, c2);
        // The quad c1, k1, k2, c2 is split along c1 to k2; k2 is off the plane, so that diagonal
        // is no outline edge.
        Emit(other, subMesh, c1, v[k1], v[k2]);
        Emit(other, subMesh, c1, v[k2], c2);
        return;
    }
}

void MeshCutter::Work::Emit(int half, int subMesh, int r0, int r1, int r2) {
    std::vector<int>& indices = halves[half]->subMeshes[subMesh];
    indices.push_back(Resolve(half, r0));
    indices.push_back(Resolve(half, r1));
    indices.push_back(Resolve(half, r2));
    const int refs[3] = {r0, r1, r2};
    for (int k = 0; k < 3; ++k) {
        int from = refs[k], to = refs[(k + 1) % 3];
        // Only an edge with both ends on the plane borders the opening; a triangle lying in the
        // plane can add all three.
        if (!OnPlane(from) || !OnPlane(to)) continue;
        // Outline edges run with the cap on their left, seen from the positive side.
        int a = WeldOf(from), b = WeldOf(to);
        // Ends welded to one point would give an edge of no length.
        if (a != b)
            cutEdges[half].push_back(half == kPositive ? OutlineEdge{a, b} : OutlineEdge{b, a});
    }
}

// Maps a corner to a vertex of the half. Source vertices are copied over on first use; cut points
// already have theirs, with ~ref turning -1 into 0 and -2 into 1.
int MeshCutter::Work::Resolve(int half, int ref) {
    if (ref < 0) return cutPoints[~ref].index[half];
    int& index = remap[half][ref];
    if (index < 0) {
        const Mesh& m = *source;
        index = AppendVertex(half, m.vertices[ref], hasNormals ? m.normals[ref] : Vector3{},
                             hasUv ? m.uv[ref] : Vector2{},
                             hasWeights ? m.boneWeights[ref] : BoneWeight{},
                             hasColors ? m.colors[ref] : Color{});
    }
    return index;
}

int MeshCutter::Work::AppendVertex(int half, Vector3 position, Vector3 n, Vector2 uv,
                                   const BoneWeight& weight, Color color) {
    Mesh& m = *halves[half];
    m.vertices.push_back(position);
    if (hasNormals) m.normals.push_back(n);
    if (hasUv) m.uv.push_back(uv);
    if (hasWeights) m.boneWeights.push_back(weight);
    if (hasColors) m.colors.push_back(color);
    return static_cast<int>(m.vertices.size()) - 1;
}

// Returns the reference of the cut on the edge from a to b, making it on first use, so two
// triangles that share the edge share its vertices. Seam copies of the edge get vertices of their
// own, welded to one point.
int MeshCutter::Work::CutPointOn(int a, int b) {
    const std::uint64_t key = PairKey(std::min(a, b), std::max(a, b));
    if (int found = edgeCuts.Find(key); found >= 0) return ~found;
    const Mesh& m = *source;
    // The point comes from the edge's first copies, interpolated from the same end, so
    // every copy of the edge gives exactly the same point.
    int first = Canonical(a), second = Canonical(b);
    // Ordering the ends by position makes the rounding the same whichever way the edge is walked.
    const bool flipped = PositionBefore(m.vertices[second], m.vertices[first]);
    if (flipped) std::swap(first, second);
    // Distances 1 and -3 give t = 1 / 4 = 0.25.
    const float t = distances[first] / (distances[first] - distances[second]);
    const Vector3 position = Vector3::LerpUnclamped(m.vertices[first], m.vertices[second], t);
    // This copy's attributes, at the same point.
    const float s = flipped ? 1 - t : t;
    const Vector3 n =
        hasNormals ? Vector3::LerpUnclamped(m.normals[a], m.normals[b], s).Normalized() : Vector3{};
    const Vector2 uv = hasUv ? m.uv[a] + (m.uv[b] - m.uv[a]) * s : Vector2{};
    const BoneWeight weight =
        hasWeights ? BlendWeights(m.boneWeights[a], m.boneWeights[b], s) : BoneWeight{};
    const Color color = hasColors ? Color::Lerp(m.colors[a], m.colors[b], s) : Color{};
    CutPoint point;
    point.index[kPositive] = AppendVertex(kPositive, position, n, uv, weight, color);
    point.index[kNegative] = AppendVertex(kNegative, position, n, uv, weight, color);
    point.weld = Weld(position, weight, color);
    const int id = static_cast<int>(cutPoints.size());
    cutPoints.push_back(point);
    edgeCuts.Set(key, id);
    return ~id;
}

int MeshCutter::Work::Canonical(int vertex) {
    int& first = canonical[vertex];
    if (first >= 0) return first;
    const std::vector<Vector3>& p = source->vertices;
    const Vector3 at = p[vertex];
    // Cells are as wide as the tolerance, so a point within it lies in this cell or one next to
    // it.
    const std::int64_t cx = CellOf(at.x), cy = CellOf(at.y), cz = CellOf(at.z);
    // Neighbouring cells may share a key; the distance test keeps them apart.
    auto cellKey = [](std::int64_t x, std::int64_t y, std::int64_t z) {
        return static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ULL ^
               static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4FULL ^
               static_cast<std::uint64_t>(z) * 0x165667B19E3779F9ULL;
    };
    const double limit = weldTolerance * weldTolerance;
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            for (std::int64_t dz = -1; dz <= 1; ++dz) {
                for (int e = vertexCells.Find(cellKey(cx + dx, cy + dy, cz + dz)); e >= 0;
                     e = cellEntries[e].next) {
                    Vector3 d = p[cellEntries[e].vertex] - at;
                    // Only first copies are in the chains. With tolerance 1 and points at 0, 0.8
                    // and 1.6 asked for in turn, 0.8 takes 0, while 1.6 is too far from 0 and
                    // becomes a first copy itself.
                    if (Dot(d, d) <= limit) return first = cellEntries[e].vertex;
                }
            }
        }
    }
    const std::uint64_t own = cellKey(cx, cy, cz);
    cellEntries.push_back({vertex, vertexCells.Find(own)});
    vertexCells.Set(own, static_cast<int>(cellEntries.size()) - 1);
    return first = vertex;
}

int MeshCutter::Work::WeldOf(int ref) {
    if (ref < 0) return cutPoints[~ref].weld;
    int& weld = vertexWeld[ref];
    if (weld < 0) {
        weld = Weld(source->vertices[Canonical(ref)],
                    hasWeights ? source->boneWeights[ref] : BoneWeight{},
                    hasColors ? source->colors[ref] : Color{});
    }
    return weld;
}

// Floor, unlike a plain cast, keeps the cells around zero as wide as the others. The clamp leaves
// room for the neighbours in 32 bits; far points then share a border cell and the distance test
// parts them.
std::int64_t MeshCutter::Work::CellOf(double coordinate) const {
    constexpr double kLimit = 1 << 30;
    return static_cast<std::int64_t>(
        std::clamp(std::floor(coordinate / weldTolerance), -kLimit, kLimit));
}

// Returns a weld within the tolerance or opens a new one. Height off the plane is ignored, as
// vertices that count as on it may lie slightly above or below.
int MeshCutter::Work::Weld(Vector3 position, const BoneWeight& weight, Color color) {
    const double u = Dot(position, axisU), v = Dot(position, axisV);
    const std::int64_t cu = CellOf(u), cv = CellOf(v);
    const double limit = weldTolerance * weldTolerance;
    auto cellKey = [](std::int64_t x, std::int64_t y) {
        return PairKey(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
    };
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            for (int w = weldCells.Find(cellKey(cu + dx, cv + dy)); w >= 0;
                 w = welds[w].nextInCell) {
                double du = welds[w].u - u, dv = welds[w].v - v;
                if (du * du + dv * dv <= limit) return w;
            }
        }
    }
    const int id = static_cast<int>(welds.size());
    const std::uint64_t own = cellKey(cu, cv);
    welds.push_back({position, u, v, weight, color, weldCells.Find(own), {-1, -1}});
    weldCells.Set(own, id);
    return id;
}

// Without welds the span is negative infinity and the scale stays 1; no cap then reads the other
// values.
void MeshCutter::Work::PrepareCapPoints() {
    double inf = std::numeric_limits<double>::infinity();
    Point2d lo{inf, inf}, hi{-inf, -inf};
    for (const WeldPoint& w : welds) {
        lo = {std::min(lo.x, w.u), std::min(lo.y, w.v)};
        hi = {std::max(hi.x, w.u), std::max(hi.y, w.v)};
    }
    uvOrigin = lo;
    // One scale for both axes keeps the proportions: welds spread over 4 by 2 get uvs up to 1 and
    // 0.5.
    double span = std::max(hi.x - lo.x, hi.y - lo.y);
    uvScale = span > 0 ? 1 / span : 1;
    // Centred coordinates keep the outline arithmetic precise.
    Point2d centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
    capPoints.resize(welds.size());
    for (std::size_t i = 0; i < welds.size(); ++i) {
        capPoints[i] = {welds[i].u - centre.x, welds[i].v - centre.y};
    }
}

void MeshCutter::Work::Cap(int half, std::vector<CutFace>& faces) {
    outlines.Build(capPoints, cutEdges[half], weldTolerance * weldTolerance);
    // Holes are not capped themselves: they come with the rings of the outline around them.
    for (int loop : outlines.Order()) {
        if (outlines.IsOutline(loop)) CapOutline(half, loop, faces);
    }
}

void MeshCutter::Work::CapOutline(int half, int outline, std::vector<CutFace>& faces) {
    outlines.Rings(outline, ringIndices, ringEnds);
    capTriangles.clear();
    triangulator.Triangulate(capPoints, ringIndices, ringEnds, capTriangles);
    if (capTriangles.empty()) return;

    // Triangles turn counter-clockwise about the plane normal: the negative half's caps
    // face along it, the positive half's against it.
    std::vector<int>& indices = halves[half]->subMeshes.back();
    for (std::size_t i = 0; i < capTriangles.size(); i += 3) {
        // Adding vertices leaves the sub-mesh list alone, so the reference above stays valid.
        int a = CapVertex(half, capTriangles[i]);
        int b = CapVertex(half, capTriangles[i + 1]);
        int c = CapVertex(half, capTriangles[i + 2]);
        indices.insert(indices.end(), {a, half == kNegative ? b : c, half == kNegative ? c : b});
    }
    CutFace face;
    face.vertices.reserve(ringIndices.size());
    for (int w : ringIndices)
        face.vertices.push_back(welds[w].position);
    face.normals.assign(ringIndices.size(), CapNormal(half));
    if (hasWeights) {
        face.boneWeights.reserve(ringIndices.size());
        for (int w : ringIndices)
            face.boneWeights.push_back(welds[w].weight);
    }
    faces.push_back(std::move(face));
}

// Caps get vertices apart from those of the cut surface, as their normals and uvs differ; the cap
// triangles of a half share them.
int MeshCutter::Work::CapVertex(int half, int weld) {
    WeldPoint& w = welds[weld];
    int& index = w.capVertex[half];
    if (index < 0) {
        Vector2 uv{static_cast<float>((w.u - uvOrigin.x) * uvScale),
                   static_cast<float>((w.v - uvOrigin.y) * uvScale)};
        index = AppendVertex(half, w.position, CapNormal(half), uv, w.weight, w.color);
    }
    return index;
}

// Work is complete only here, and unique_ptr needs the complete type to destroy it, so these
// members cannot be defaulted in the header.
MeshCutter::MeshCutter() : work(std::make_unique<Work>()) {}
MeshCutter::~MeshCutter() = default;
MeshCutter::MeshCutter(MeshCutter&&) noexcept = default;
MeshCutter& MeshCutter::operator=(MeshCutter&&) noexcept = default;

MeshCutResult MeshCutter::Cut(const Mesh& mesh, const Plane& plane, const MeshCutOptions& options) {
    return work->Run(mesh, plane, options);
}

MeshCutResult CutMesh(const Mesh& mesh, const Plane& plane, const MeshCutOptions& options) {
    return MeshCutter().Cut(mesh, plane, options);
}

}  // namespace engine
