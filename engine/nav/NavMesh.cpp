/*
 * Builds a navigation mesh from triangles with Recast and answers path, nearest-point, height and
 * ray queries on it with Detour. Build validates its input, voxelises the triangles, reduces them
 * to polygons and packs these into a single Detour tile; the result is stored only when every step
 * has succeeded. The queries are const, return early when nothing is built, and usually snap their
 * points to a polygon before searching. Area masks tie the two halves together: Build gives each
 * polygon one flag bit for its area, and the query filters test that bit.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Size of the polygon lists on the stack. A route that needs more stops before its end polygon,
// which FindPath reports as partial.
constexpr int MaxPathPolys = 1024;
constexpr int MaxCorners = 256;
// Nodes available to one search. When they run out, Detour returns the route to the closest
// polygon it reached, so a larger mesh may need more.
constexpr int MaxSearchNodes = 4096;
// Detour's tile format holds at most 6 vertices per polygon, so a larger value would make the tile
// creation fail.
constexpr int MaxVertsPerPoly = 6;
// Largest voxel grid a build accepts (cells across times cells deep).
constexpr long long MaxGridCells = 1LL << 24;

// Binds the library's own free function into the pointer type, so that each early return in Build
// releases what was allocated up to then.
template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
template <typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Deleter<T, Free>>;

// Keeps Recast's error messages so a failed step can say why.
class BuildContext : public rcContext {
public:
    // Passing true turns logging on; without it Recast would not call doLog.
    BuildContext() : rcContext(true) {}
    std::string errors;

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category != RC_LOG_ERROR) return;
        if (!errors.empty()) errors += "; ";
        // The message is appended by its given length, and messages are joined with "; " so that
        // stepFailed can print them on one line.
        errors.append(message, static_cast<size_t>(length));
    }
};

// The pointer refers to v itself and is valid only as long as v lives. Build also uses it on the
// first vertex to read the whole vertex list as packed floats.
const float* Raw(const Vector3& v) {
    return &v.x;
}
Vector3 FromRaw(const float* p) {
    return {p[0], p[1], p[2]};
}

dtQueryFilter MakeFilter(int areaMask) {
    dtQueryFilter filter;
    // Detour polygon flags are 16 bits wide, so higher mask bits are cut off. A polygon passes if
    // it shares at least one bit with the mask; a mask of 0 therefore matches nothing.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

// Always returns false, so a failing step can log and leave in one statement.
bool Fail(const std::string& message) {
    Debug::LogError("NavMesh build: " + message);
    return false;
}

// Nearest point over every polygon in a box, by true distance.
class NearestByDistance : public dtPolyQuery {
public:
    NearestByDistance(const dtNavMeshQuery& query, Vector3 point) : query_(query), point_(point) {}

    // Detour calls this with batches of polygons, possibly several times per query, so the best
    // result has to persist in the members between calls. A polygon that can't be evaluated is
    // skipped and doesn't end the search.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            if (dtStatusFailed(query_.closestPointOnPoly(refs[i], Raw(point_), closest, nullptr)))
                continue;
            float distance = Vector3::Distance(FromRaw(closest), point_);
            if (distance < best.distance) {
                // The mask stays 0 here; SamplePosition fills it in once, for the winning polygon.
                best = {FromRaw(closest), distance, 0, true};
                bestRef = refs[i];
            }
        }
    }

    NavMeshHit best;
    dtPolyRef bestRef = 0;

private:
    const dtNavMeshQuery& query_;
    Vector3 point_;
};

}  // namespace

// Keeps Detour's types inside this source file. The query holds a pointer to the mesh, so mesh is
// declared first: members are destroyed in reverse order, and the query goes before the mesh it
// reads.
struct NavMesh::Detour {
    Owned<dtNavMesh, dtFreeNavMesh> mesh;
    Owned<dtNavMeshQuery, dtFreeNavMeshQuery> query;

    int AreaMaskOf(dtPolyRef ref) const {
        unsigned char area = 0;
        // Gives the same bit that Build stored as the polygon's flag, so the mask in a hit can be
        // compared with an areaMask. A reference that can't be resolved gives 0.
        return dtStatusSucceed(mesh->getPolyArea(ref, &area)) ? 1 << area : 0;
    }

    // Returns 0 if no polygon that passes the filter touches the box around the point; nearest is
    // then left untouched. A successful status alone is not enough, because Detour also reports
    // success when it finds nothing.
    dtPolyRef Nearest(Vector3 point, Vector3 halfExtents, const dtQueryFilter& filter,
                      Vector3& nearest) const {
        dtPolyRef ref = 0;
        float p[3];
        if (dtStatusFailed(query->findNearestPoly(Raw(point), Raw(halfExtents), &filter, &ref, p)))
            return 0;
        if (ref) nearest = FromRaw(p);
        return ref;
    }
};

NavMesh::NavMesh() = default;
// Defined after Detour, because destroying detour_ needs the complete type.
NavMesh::~NavMesh() = default;

void NavMesh::Clear() {
    detour_.reset();
}

bool NavMesh::IsBuilt() const {
    return detour_ != nullptr;
}

namespace {

bool ValidateInput(std::span<const Vector3> vertices, std::span<const int> indices,
                   const NavMeshBuildSettings& s) {
    if (indices.empty()) return Fail("no triangles were given");
    if (indices.size() % 3 != 0)
        return Fail("index count " + std::to_string(indices.size()) +
                    " is not a multiple of 3 (triangles)");
    // With the list known to be non-empty, this check also proves that there is at least one
    // vertex, which Build needs for vertices.front().
    for (size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertices.size())
            return Fail("index " + std::to_string(i) + " is " + std::to_string(indices[i]) +
                        ", outside the " + std::to_string(vertices.size()) + " vertices");
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (!vertices[i].IsFinite())
            return Fail("vertex " + std::to_string(i) + " is not a finite point");
    }
    // Written as conditions that must hold, so that a NaN setting fails its comparison and is
    // rejected.
    bool valid = s.agentRadius >= 0.0f && s.agentHeight > 0.0f && s.agentClimb >= 0.0f &&
                 s.agentSlope >= 0.0f && s.agentSlope < 90.0f && s.cellSize >= 0.0f &&
                 s.cellHeight >= 0.0f && s.minRegionArea >= 0.0f && s.queryExtents.IsFinite();
    if (!valid)
        return Fail(
            "settings out of range (expected radius, climb, cell sizes and region area >= 0, "
            "height > 0, slope in [0, 90))");
    return true;
}

}  // namespace

// Runs the Recast steps in their required order, each one reading the previous one's output. The
// old mesh is dropped first, so after a failure IsBuilt is false and the former mesh is gone,
// although settings_ already holds the new values.
bool NavMesh::Build(std::span<const Vector3> vertices, std::span<const int> indices,
                    const NavMeshBuildSettings& settings) {
    Clear();
    settings_ = settings;
    if (!ValidateInput(vertices, indices, settings)) return false;

    // Zero means automatic: a radius of 0.6 gives cells of 0.2 across and 0.1 high. The lower
    // bound of 0.05 covers an agent with no radius.
    float cs =
        settings.cellSize > 0.0f ? settings.cellSize : std::max(settings.agentRadius / 3.0f, 0.05f);
    float ch = settings.cellHeight > 0.0f ? settings.cellHeight : cs * 0.5f;
    const float* verts = Raw(vertices.front());
    int nv = static_cast<int>(vertices.size());
    int nt = static_cast<int>(indices.size() / 3);

    rcConfig cfg{};
    cfg.cs = cs;
    cfg.ch = ch;
    cfg.walkableSlopeAngle = settings.agentSlope;
    // World sizes become whole cells, rounded to the strict side: height and radius up, climb
    // down. With ch = 0.3, a height of 2 needs 7 cells and a climb of 0.4 allows 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas are counted in cells: an area of 2 with cs = 0.5 is 2 / 0.25 = 8 cells.
    cfg.minRegionArea = static_cast<int>(settings.minRegionArea / (cs * cs));
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = MaxVertsPerPoly;
    cfg.detailSampleDist = cs * 6.0f;
    cfg.detailSampleMaxError = ch;
    rcCalcBounds(verts, nv, cfg.bmin, cfg.bmax);
    // A cell of margin across, so that geometry flat in x or z still gets a grid.
    for (int axis : {0, 2}) {
        cfg.bmin[axis] -= cs;
        cfg.bmax[axis] += cs;
    }
    // Adds height above the top of the geometry, so a completely flat floor still gets a grid with
    // vertical extent.
    cfg.bmax[1] += settings.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Widened before multiplying, since the product of two large int sizes could overflow. The
    // limit is 16,777,216 cells, such as 4096 by 4096, and is tested before the grid is allocated.
    if (static_cast<long long>(cfg.width) * cfg.height > MaxGridCells)
        return Fail("the geometry spans " + std::to_string(cfg.width) + " x " +
                    std::to_string(cfg.height) + " cells; use a larger cellSize");

    BuildContext ctx;
    auto stepFailed = [&](const char* step) {
        return Fail(std::string(step) + " failed" + (ctx.errors.empty() ? "" : ": " + ctx.errors));
    };
    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                             cfg.ch))
        return stepFailed("creating the height field");
    // Triangles start as unwalkable, and the next call marks only those whose upward normal is
    // within the slope limit. Winding order matters, since it decides which way the normal points.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nv, indices.data(), nt,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nv, indices.data(), areas.data(), nt, *solid,
                              cfg.walkableClimb))
        return stepFailed("rasterising the triangles");
    // These filters work on the rasterised spans and must run before compaction. The first lets
    // the agent step over low obstacles such as kerbs, the second removes spans beside a drop, and
    // the third removes those without enough headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return stepFailed("compacting the height field");
    // The compact field replaces the solid one, which can be large, so its memory is released
    // before the remaining steps.
    solid.reset();
    // Shrinks the walkable area by the agent's radius, so that the agent can be treated as a point
    // in later queries.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf))
        return stepFailed("eroding by the agent radius");
    // The region step below partitions the surface using these distances, so the order is fixed.
    if (!rcBuildDistanceField(&ctx, *chf)) return stepFailed("building the distance field");
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return stepFailed("building regions");
    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return stepFailed("tracing contours");
    Owned<rcPolyMesh, rcFreePolyMesh> poly(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly))
        return stepFailed("building polygons");
    if (poly->npolys == 0)
        return Fail(
            "no walkable surface (no upward-facing triangle within the slope limit with "
            "room for the agent)");
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *detail))
        return stepFailed("building the detail mesh");

    for (int i = 0; i < poly->npolys; ++i) {
        // Recast's default walkable area is 63, too large to serve as a bit position in a 16-bit
        // flag, so it is mapped to the engine's own area number first.
        if (poly->areas[i] == RC_WALKABLE_AREA) poly->areas[i] = WalkableArea;
        poly->flags[i] = static_cast<unsigned short>(1u << poly->areas[i]);
    }

    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these in world units, unlike the cell counts in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize))
        return Fail("the polygons do not fit one navigation tile (" + std::to_string(poly->nverts) +
                    " vertices); use a larger cellSize");

    auto detour = std::make_unique<Detour>();
    detour->mesh.reset(dtAllocNavMesh());
    // On success the mesh owns the buffer because of DT_TILE_FREE_DATA and frees it later. On
    // failure it still belongs to this function and must be freed here.
    if (dtStatusFailed(detour->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return Fail("the navigation data could not be loaded");
    }
    detour->query.reset(dtAllocNavMeshQuery());
    if (dtStatusFailed(detour->query->init(detour->mesh.get(), MaxSearchNodes)))
        return Fail("the query could not be set up");
    // Stored last, so a half-initialised mesh is never visible to the queries.
    detour_ = std::move(detour);
    return true;
}

// Snaps both ends to polygons, finds the chain of polygons between them, then pulls it straight
// into corners. Failure at any stage returns a path without corners.
NavMeshPath NavMesh::FindPath(Vector3 start, Vector3 end, int areaMask) const {
    NavMeshPath path;
    if (!detour_ || !start.IsFinite() || !end.IsFinite()) return path;
    dtQueryFilter filter = MakeFilter(areaMask);
    Vector3 from, to;
    dtPolyRef startRef = detour_->Nearest(start, settings_.queryExtents, filter, from);
    dtPolyRef endRef = detour_->Nearest(end, settings_.queryExtents, filter, to);
    if (!startRef || !endRef) return path;

    dtPolyRef polys[MaxPathPolys];
    int polyCount = 0;
    dtStatus status = detour_->query->findPath(startRef, endRef, Raw(from), Raw(to), &filter, polys,
                                               &polyCount, MaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return path;
    // The second test catches a list that stops short of the goal for whatever reason, such as a
    // full buffer.
    bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[polyCount - 1] != endRef;
    if (partial) {
        float closest[3];
        if (dtStatusFailed(detour_->query->closestPointOnPoly(polys[polyCount - 1], Raw(to),
                                                              closest, nullptr)))
            return path;
        // The goal lies outside the polygons found, so the path is aimed at the point of the last
        // polygon nearest to it.
        to = FromRaw(closest);
    }

    float corners[MaxCorners * 3];
    int cornerCount = 0;
    if (dtStatusFailed(detour_->query->findStraightPath(Raw(from), Raw(to), polys, polyCount,
                                                        corners, nullptr, nullptr, &cornerCount,
                                                        MaxCorners)) ||
        cornerCount == 0)
        return path;
    path.corners.reserve(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path.corners.push_back(FromRaw(corners + 3 * i));
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return path;
}

// Compares real distances over all polygons in the box. Detour's own nearest search favours a
// polygon directly below or above the point within climb height, which may not be the closest.
bool NavMesh::SamplePosition(Vector3 point, float maxDistance, int areaMask,
                             NavMeshHit& hit) const {
    hit = {};
    if (!detour_ || !point.IsFinite() || !(maxDistance >= 0.0f) || !std::isfinite(maxDistance))
        return false;
    dtQueryFilter filter = MakeFilter(areaMask);
    // Keeps the search box from collapsing to a point when maxDistance is 0.
    float reach = std::max(maxDistance, 1e-4f);
    Vector3 halfExtents{reach, reach, reach};
    NearestByDistance nearest(*detour_->query, point);
    if (dtStatusFailed(
            detour_->query->queryPolygons(Raw(point), Raw(halfExtents), &filter, &nearest)) ||
        !nearest.best.hit || nearest.best.distance > maxDistance)
        return false;
    hit = nearest.best;
    hit.mask = detour_->AreaMaskOf(nearest.bestRef);
    return true;
}

// Searches a box with separate extents per axis, and the corners of the box count. Warp uses this
// to allow a different reach across than up and down.
bool NavMesh::FindNearestPoint(Vector3 point, Vector3 halfExtents, int areaMask,
                               NavMeshHit& hit) const {
    hit = {};
    if (!detour_ || !point.IsFinite() || !halfExtents.IsFinite()) return false;
    Vector3 nearest;
    dtPolyRef ref = detour_->Nearest(point, halfExtents, MakeFilter(areaMask), nearest);
    if (!ref) return false;
    hit = {nearest, Vector3::Distance(nearest, point), detour_->AreaMaskOf(ref), true};
    return true;
}

// Uses the detail surface under the point, which follows the ground more closely than the flat
// polygon. Callers must ignore height when this returns false.
bool NavMesh::SurfaceHeight(Vector3 point, Vector3 halfExtents, int areaMask, float& height) const {
    if (!detour_ || !point.IsFinite() || !halfExtents.IsFinite()) return false;
    Vector3 nearest;
    dtPolyRef ref = detour_->Nearest(point, halfExtents, MakeFilter(areaMask), nearest);
    // On the polygon's edge or beyond it Detour has no height: the nearest point's stands in.
    Vector3 at{point.x, nearest.y, point.z};
    if (!ref || dtStatusFailed(detour_->query->getPolyHeight(ref, Raw(at), &height)))
        height = nearest.y;
    return ref != 0;
}

// Returns true when the way is blocked, and also when it can't be tested, so a caller never
// mistakes a failed query for a clear line. The walk runs across the surface, and Detour ignores
// height differences along it.
bool NavMesh::Raycast(Vector3 start, Vector3 end, int areaMask, NavMeshHit& hit) const {
    hit = {start, 0.0f, 0, true};
    if (!detour_ || !start.IsFinite() || !end.IsFinite()) return true;
    dtQueryFilter filter = MakeFilter(areaMask);
    Vector3 from;
    dtPolyRef startRef = detour_->Nearest(start, settings_.queryExtents, filter, from);
    if (!startRef) return true;
    hit.position = from;
    float t = 0.0f, normal[3];
    dtPolyRef polys[MaxPathPolys];
    int polyCount = 0;
    if (dtStatusFailed(detour_->query->raycast(startRef, Raw(from), Raw(end), &filter, &t, normal,
                                               polys, &polyCount, MaxPathPolys)))
        return true;
    // The last polygon visited is the one in which the ray stopped or ended.
    int lastMask = polyCount > 0 ? detour_->AreaMaskOf(polys[polyCount - 1]) : 0;
    // Detour signals an unobstructed ray with FLT_MAX; otherwise t is the fraction travelled. From
    // x = 0 to x = 10, t = 0.4 puts the hit at 4.
    if (t == FLT_MAX) {
        hit = {end, Vector3::Distance(from, end), lastMask, false};
        return false;
    }
    hit.position = Vector3::LerpUnclamped(from, end, t);
    hit.distance = Vector3::Distance(from, hit.position);
    hit.mask = lastMask;
    return true;
}

}  // namespace engine
