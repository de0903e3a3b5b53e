#include "engine/slicing/MeshCutter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/slicing/IndexHashMap.h"
#include "engine/slicing/PolygonTriangulator.h"

namespace engine {
namespace {

// Tolerances relative to the mesh's size: vertices this near the plane lie on it, and cut
// points this near each other are welded into one outline point.
constexpr float kRelativePlaneTolerance = 1e-6f;
constexpr float kRelativeWeldTolerance = 1e-5f;

constexpr int kPositive = 0;
constexpr int kNegative = 1;

int HalfOf(int sign) {
    return sign > 0 ? kPositive : kNegative;
}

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

BoneWeight BlendWeights(const BoneWeight& a, const BoneWeight& b, float t) {
    std::array<int, 8> bones{};
    std::array<float, 8> weights{};
    int count = 0;
    auto add = [&](int bone, float weight) {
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
    for (int i = 1; i < count; ++i) {
        for (int j = i; j > 0 && weights[j] > weights[j - 1]; --j) {
            std::swap(weights[j], weights[j - 1]);
            std::swap(bones[j], bones[j - 1]);
        }
    }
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

// Twice the signed area of a closed outline.
double SignedArea(std::span<const int> loop, std::span<const Point2d> points) {
    double area = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        Point2d a = points[loop[i]], b = points[loop[(i + 1) % loop.size()]];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

bool InsideLoop(Point2d p, std::span<const int> loop, std::span<const Point2d> points) {
    bool inside = false;
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        Point2d a = points[loop[i]], b = points[loop[j]];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace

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
        Vector3 position;
        double u, v;
        BoneWeight weight;
        int nextInCell;
        int capVertex[2];
    };
    struct Edge {
        int a, b;
    };
    struct Loop {
        int begin, end;
        double area;
        Point2d lo, hi;
        int parent, depth;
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
                     const BoneWeight& weight);
    int CutPointOn(int a, int b);
    int WeldOf(int ref);
    int Weld(Vector3 position, const BoneWeight& weight);
    std::int64_t CellOf(double coordinate) const;
    void PrepareCapPoints();
    void Cap(int half, std::vector<CutFace>& faces);
    void KeepOutlineEdges(int half);
    void TraceLoops();
    void NestLoops();
    void CapOutline(int half, const Loop& outer, std::vector<CutFace>& faces);
    int CapVertex(int half, int weld);

    const Mesh* source = nullptr;
    Mesh* halves[2] = {};
    Vector3 normal;
    float distance = 0;
    Vector3 axisU, axisV;  // Cross(axisU, axisV) == normal
    float planeTolerance = 0;
    double weldTolerance = 0;
    bool hasNormals = false, hasUv = false, hasWeights = false;

    std::vector<float> distances;
    std::vector<signed char> signs;
    std::vector<int> remap[2];
    std::vector<int> vertexWeld;
    IndexHashMap edgeCuts, cells;
    std::vector<CutPoint> cutPoints;
    std::vector<WeldPoint> welds;
    std::vector<Edge> cutEdges[2];

    std::vector<Point2d> capPoints;
    Point2d uvOrigin;
    double uvScale = 1;
    std::vector<std::uint64_t> edgeKeys;
    std::vector<Edge> outline;
    std::vector<int> adjacencyStart, adjacency, cursor, onPath, path;
    std::vector<char> edgeUsed;
    std::vector<int> loopPoints;
    std::vector<Loop> loops;
    std::vector<int> order;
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
    // Only unused vertices lay across the plane: the mesh is whole on one side.
    if (result.positive.indexCount() == 0 || result.negative.indexCount() == 0) {
        MeshCutResult uncut;
        uncut.plane = result.plane;
        return uncut;
    }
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
    Vector3 helper = std::fabs(n.x) < 0.9f ? Vector3::right() : Vector3::up();
    axisU = Vector3::Cross(n, helper).Normalized();
    axisV = Vector3::Cross(n, axisU);
    return true;
}

bool MeshCutter::Work::Classify(const Mesh& mesh, const MeshCutOptions& options) {
    const int count = mesh.vertexCount();
    if (count == 0 || mesh.indexCount() == 0) return false;
    Vector3 lo = mesh.vertices[0], hi = lo;
    for (Vector3 v : mesh.vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    // Extent plus distance from the origin: float error grows with both.
    float size = (hi - lo).Magnitude() + std::max(lo.Magnitude(), hi.Magnitude());
    planeTolerance = size * kRelativePlaneTolerance;
    weldTolerance =
        options.weldTolerance > 0 ? options.weldTolerance : double{size} * kRelativeWeldTolerance;
    if (!(weldTolerance > 0) || !std::isfinite(weldTolerance) || !std::isfinite(planeTolerance)) {
        return false;
    }

    distances.resize(count);
    signs.resize(count);
    bool positive = false, negative = false;
    for (int i = 0; i < count; ++i) {
        float d = Vector3::Dot(normal, mesh.vertices[i]) + distance;
        if (!std::isfinite(d)) return false;
        distances[i] = d;
        signs[i] = d > planeTolerance ? 1 : (d < -planeTolerance ? -1 : 0);
        positive = positive || signs[i] > 0;
        negative = negative || signs[i] < 0;
    }
    return positive && negative;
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
    source = &mesh;
    hasNormals = !mesh.normals.empty();
    hasUv = !mesh.uv.empty();
    hasWeights = !mesh.boneWeights.empty();
    halves[kPositive] = &result.positive;
    halves[kNegative] = &result.negative;
    for (int h = 0; h < 2; ++h) {
        remap[h].assign(mesh.vertices.size(), -1);
        halves[h]->subMeshes.resize(mesh.subMeshes.size() + 1);
        cutEdges[h].clear();
    }
    vertexWeld.assign(mesh.vertices.size(), -1);
    cutPoints.clear();
    welds.clear();
    // A plane crosses about the square root of a closed mesh's triangles.
    auto expected = static_cast<std::size_t>(4 * std::sqrt(mesh.indexCount() / 3.0)) + 16;
    edgeCuts.Clear(expected);
    cells.Clear(expected);
}

void MeshCutter::Work::SplitTriangle(int subMesh, int a, int b, int c) {
    const int v[3] = {a, b, c};
    const int s[3] = {signs[a], signs[b], signs[c]};
    const bool anyPositive = s[0] > 0 || s[1] > 0 || s[2] > 0;
    const bool anyNegative = s[0] < 0 || s[1] < 0 || s[2] < 0;
    if (!anyPositive && !anyNegative) {
        // Lying in the plane: it bounds the half it faces away from.
        const std::vector<Vector3>& p = source->vertices;
        Vector3 facing = Vector3::Cross(p[b] - p[a], p[c] - p[a]);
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
        Emit(HalfOf(s[k1]), subMesh, v[k], v[k1], cut);
        Emit(HalfOf(s[k2]), subMesh, v[k], cut, v[k2]);
        return;
    }
    for (int k = 0; k < 3; ++k) {
        const int k1 = (k + 1) % 3, k2 = (k + 2) % 3;
        if (s[k] == s[k1]) continue;
        if (s[k1] != s[k2]) continue;
        // One corner alone on its side: a triangle there and a quad on the other side.
        const int c1 = CutPointOn(v[k], v[k1]), c2 = CutPointOn(v[k], v[k2]);
        const int other = HalfOf(s[k1]);
        Emit(HalfOf(s[k]), subMesh, v[k], c1, c2);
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
        if (!OnPlane(from) || !OnPlane(to)) continue;
        int a = WeldOf(from), b = WeldOf(to);
        if (a != b) cutEdges[half].push_back({a, b});
    }
}

int MeshCutter::Work::Resolve(int half, int ref) {
    if (ref < 0) return cutPoints[~ref].index[half];
    int& index = remap[half][ref];
    if (index < 0) {
        const Mesh& m = *source;
        index = AppendVertex(half, m.vertices[ref], hasNormals ? m.normals[ref] : Vector3{},
                             hasUv ? m.uv[ref] : Vector2{},
                             hasWeights ? m.boneWeights[ref] : BoneWeight{});
    }
    return index;
}

int MeshCutter::Work::AppendVertex(int half, Vector3 position, Vector3 n, Vector2 uv,
                                   const BoneWeight& weight) {
    Mesh& m = *halves[half];
    m.vertices.push_back(position);
    if (hasNormals) m.normals.push_back(n);
    if (hasUv) m.uv.push_back(uv);
    if (hasWeights) m.boneWeights.push_back(weight);
    return static_cast<int>(m.vertices.size()) - 1;
}

int MeshCutter::Work::CutPointOn(int a, int b) {
    const std::uint64_t key = PairKey(std::min(a, b), std::max(a, b));
    if (int found = edgeCuts.Find(key); found >= 0) return ~found;
    const Mesh& m = *source;
    // Interpolate from the same end whatever the triangle, so seam copies of an edge
    // give the same point.
    if (PositionBefore(m.vertices[b], m.vertices[a])) std::swap(a, b);
    const float t = distances[a] / (distances[a] - distances[b]);
    const Vector3 position = Vector3::LerpUnclamped(m.vertices[a], m.vertices[b], t);
    const Vector3 n =
        hasNormals ? Vector3::LerpUnclamped(m.normals[a], m.normals[b], t).Normalized() : Vector3{};
    const Vector2 uv = hasUv ? m.uv[a] + (m.uv[b] - m.uv[a]) * t : Vector2{};
    const BoneWeight weight =
        hasWeights ? BlendWeights(m.boneWeights[a], m.boneWeights[b], t) : BoneWeight{};
    CutPoint point;
    point.index[kPositive] = AppendVertex(kPositive, position, n, uv, weight);
    point.index[kNegative] = AppendVertex(kNegative, position, n, uv, weight);
    point.weld = Weld(position, weight);
    const int id = static_cast<int>(cutPoints.size());
    cutPoints.push_back(point);
    edgeCuts.Set(key, id);
    return ~id;
}

int MeshCutter::Work::WeldOf(int ref) {
    if (ref < 0) return cutPoints[~ref].weld;
    int& weld = vertexWeld[ref];
    if (weld < 0) {
        weld = Weld(source->vertices[ref], hasWeights ? source->boneWeights[ref] : BoneWeight{});
    }
    return weld;
}

std::int64_t MeshCutter::Work::CellOf(double coordinate) const {
    constexpr double kLimit = 1 << 30;
    return static_cast<std::int64_t>(
        std::clamp(std::floor(coordinate / weldTolerance), -kLimit, kLimit));
}

int MeshCutter::Work::Weld(Vector3 position, const BoneWeight& weight) {
    const double u = Dot(position, axisU), v = Dot(position, axisV);
    const std::int64_t cu = CellOf(u), cv = CellOf(v);
    const double limit = weldTolerance * weldTolerance;
    auto cellKey = [](std::int64_t x, std::int64_t y) {
        return PairKey(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
    };
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            for (int w = cells.Find(cellKey(cu + dx, cv + dy)); w >= 0; w = welds[w].nextInCell) {
                double du = welds[w].u - u, dv = welds[w].v - v;
                if (du * du + dv * dv <= limit) return w;
            }
        }
    }
    const int id = static_cast<int>(welds.size());
    const std::uint64_t own = cellKey(cu, cv);
    welds.push_back({position, u, v, weight, cells.Find(own), {-1, -1}});
    cells.Set(own, id);
    return id;
}

void MeshCutter::Work::PrepareCapPoints() {
    double inf = std::numeric_limits<double>::infinity();
    Point2d lo{inf, inf}, hi{-inf, -inf};
    for (const WeldPoint& w : welds) {
        lo = {std::min(lo.x, w.u), std::min(lo.y, w.v)};
        hi = {std::max(hi.x, w.u), std::max(hi.y, w.v)};
    }
    uvOrigin = lo;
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
    loops.clear();
    loopPoints.clear();
    KeepOutlineEdges(half);
    if (outline.empty()) return;
    TraceLoops();
    NestLoops();
    for (int i : order) {
        if (loops[i].depth % 2 == 0) CapOutline(half, loops[i], faces);
    }
}

// An in-plane edge that two triangles of the half share lies inside the surface; the
// outline edges are those used an odd number of times.
void MeshCutter::Work::KeepOutlineEdges(int half) {
    edgeKeys.clear();
    for (Edge e : cutEdges[half]) {
        edgeKeys.push_back(PairKey(std::min(e.a, e.b), std::max(e.a, e.b)));
    }
    std::sort(edgeKeys.begin(), edgeKeys.end());
    outline.clear();
    for (std::size_t i = 0; i < edgeKeys.size();) {
        std::size_t j = i;
        while (j < edgeKeys.size() && edgeKeys[j] == edgeKeys[i])
            ++j;
        if ((j - i) % 2 == 1) {
            outline.push_back(
                {static_cast<int>(edgeKeys[i] >> 32), static_cast<int>(edgeKeys[i] & 0xffffffffu)});
        }
        i = j;
    }
}

// Walks the outline edges into closed loops. A point met again on the current path closes
// a loop there, so outlines touching at a point come out as separate simple loops; open
// chains (an open mesh) are dropped.
void MeshCutter::Work::TraceLoops() {
    const int pointCount = static_cast<int>(welds.size());
    const int edgeCount = static_cast<int>(outline.size());
    adjacencyStart.assign(pointCount + 1, 0);
    for (Edge e : outline) {
        ++adjacencyStart[e.a + 1];
        ++adjacencyStart[e.b + 1];
    }
    for (int i = 0; i < pointCount; ++i)
        adjacencyStart[i + 1] += adjacencyStart[i];
    cursor.assign(adjacencyStart.begin(), adjacencyStart.end() - 1);
    adjacency.resize(2 * edgeCount);
    for (int e = 0; e < edgeCount; ++e) {
        adjacency[cursor[outline[e].a]++] = e;
        adjacency[cursor[outline[e].b]++] = e;
    }
    cursor.assign(adjacencyStart.begin(), adjacencyStart.end() - 1);
    edgeUsed.assign(edgeCount, 0);
    onPath.assign(pointCount, -1);

    auto nextUnused = [&](int p) {
        while (cursor[p] < adjacencyStart[p + 1]) {
            int e = adjacency[cursor[p]++];
            if (!edgeUsed[e]) return e;
        }
        return -1;
    };
    for (int first = 0; first < edgeCount; ++first) {
        if (edgeUsed[first]) continue;
        edgeUsed[first] = 1;
        path.assign(1, outline[first].a);
        onPath[outline[first].a] = 0;
        int at = outline[first].b;
        while (true) {
            if (int seen = onPath[at]; seen >= 0) {
                if (path.size() - seen >= 3) {
                    int begin = static_cast<int>(loopPoints.size());
                    loopPoints.insert(loopPoints.end(), path.begin() + seen, path.end());
                    loops.push_back({begin, static_cast<int>(loopPoints.size()), 0, {}, {}, -1, 0});
                }
                for (std::size_t k = seen; k < path.size(); ++k)
                    onPath[path[k]] = -1;
                path.resize(seen);
            }
            int e = nextUnused(at);
            if (e < 0) break;
            edgeUsed[e] = 1;
            onPath[at] = static_cast<int>(path.size());
            path.push_back(at);
            at = outline[e].a == at ? outline[e].b : outline[e].a;
        }
        for (int p : path)
            onPath[p] = -1;
    }
}

// Orders the loops by area, largest first, and gives each the smallest loop around it as
// parent: loops at odd depth are holes of their parent.
void MeshCutter::Work::NestLoops() {
    const double minArea = weldTolerance * weldTolerance;
    order.clear();
    for (int i = 0; i < static_cast<int>(loops.size()); ++i) {
        Loop& loop = loops[i];
        std::span<const int> points(loopPoints.data() + loop.begin, loop.end - loop.begin);
        loop.area = std::fabs(SignedArea(points, capPoints));
        if (!(loop.area > minArea)) continue;
        loop.lo = loop.hi = capPoints[points[0]];
        for (int p : points) {
            loop.lo = {std::min(loop.lo.x, capPoints[p].x), std::min(loop.lo.y, capPoints[p].y)};
            loop.hi = {std::max(loop.hi.x, capPoints[p].x), std::max(loop.hi.y, capPoints[p].y)};
        }
        order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return loops[a].area > loops[b].area; });
    for (std::size_t k = 0; k < order.size(); ++k) {
        Loop& loop = loops[order[k]];
        // The midpoint of an outline edge lies on no other loop.
        Point2d a = capPoints[loopPoints[loop.begin]], b = capPoints[loopPoints[loop.begin + 1]];
        Point2d probe{(a.x + b.x) / 2, (a.y + b.y) / 2};
        for (std::size_t j = k; j-- > 0;) {
            const Loop& around = loops[order[j]];
            bool boxed = around.lo.x <= loop.lo.x && around.lo.y <= loop.lo.y &&
                         around.hi.x >= loop.hi.x && around.hi.y >= loop.hi.y;
            std::span<const int> ring(loopPoints.data() + around.begin, around.end - around.begin);
            if (boxed && InsideLoop(probe, ring, capPoints)) {
                loop.parent = order[j];
                loop.depth = around.depth + 1;
                break;
            }
        }
    }
}

void MeshCutter::Work::CapOutline(int half, const Loop& outer, std::vector<CutFace>& faces) {
    ringIndices.assign(loopPoints.begin() + outer.begin, loopPoints.begin() + outer.end);
    ringEnds.assign(1, static_cast<int>(ringIndices.size()));
    const int self = static_cast<int>(&outer - loops.data());
    for (int i : order) {
        const Loop& hole = loops[i];
        if (hole.parent != self) continue;
        ringIndices.insert(ringIndices.end(), loopPoints.begin() + hole.begin,
                           loopPoints.begin() + hole.end);
        ringEnds.push_back(static_cast<int>(ringIndices.size()));
    }
    capTriangles.clear();
    triangulator.Triangulate(capPoints, ringIndices, ringEnds, capTriangles);
    if (capTriangles.empty()) return;

    // Outline triangles turn counter-clockwise about the plane normal: the negative half's
    // cap faces along it, the positive half's against it.
    std::vector<int>& indices = halves[half]->subMeshes.back();
    for (std::size_t i = 0; i < capTriangles.size(); i += 3) {
        int a = CapVertex(half, capTriangles[i]);
        int b = CapVertex(half, capTriangles[i + 1]);
        int c = CapVertex(half, capTriangles[i + 2]);
        indices.insert(indices.end(), {a, half == kNegative ? b : c, half == kNegative ? c : b});
    }
    const Vector3 capNormal = half == kNegative ? normal : -normal;
    CutFace face;
    face.vertices.reserve(ringIndices.size());
    for (int w : ringIndices)
        face.vertices.push_back(welds[w].position);
    face.normals.assign(ringIndices.size(), capNormal);
    if (hasWeights) {
        face.boneWeights.reserve(ringIndices.size());
        for (int w : ringIndices)
            face.boneWeights.push_back(welds[w].weight);
    }
    faces.push_back(std::move(face));
}

int MeshCutter::Work::CapVertex(int half, int weld) {
    WeldPoint& w = welds[weld];
    int& index = w.capVertex[half];
    if (index < 0) {
        Vector2 uv{static_cast<float>((w.u - uvOrigin.x) * uvScale),
                   static_cast<float>((w.v - uvOrigin.y) * uvScale)};
        index = AppendVertex(half, w.position, half == kNegative ? normal : -normal, uv, w.weight);
    }
    return index;
}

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
