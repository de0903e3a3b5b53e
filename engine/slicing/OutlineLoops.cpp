/*
 * Turns loose directed edges into nested loops in three passes that Build runs in a fixed order.
 * KeepBoundary nets out edges shared by two sides, Trace walks what is left into closed rings
 * appended to one shared point list, and Nest measures, filters and sorts the rings and gives them
 * parents. Later passes read what earlier ones left in the member vectors, which Build reuses from
 * call to call. Rings then reads the finished nesting to hand one outline with its holes to the
 * triangulator.
 */
#include "engine/slicing/OutlineLoops.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kTurn = 6.283185307179586;

// Twice the signed area of a closed ring.
double SignedArea(std::span<const int> ring, std::span<const Point2d> points) {
    // Positive for a counter-clockwise ring; the unit square walked that way sums to 2. The modulo
    // below joins the last point back to the first.
    double area = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        Point2d a = points[ring[i]], b = points[ring[(i + 1) % ring.size()]];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

// Even-odd test: counts the ring edges crossed by a ray from p towards +x, and an odd count means
// inside.
bool Inside(Point2d p, std::span<const int> ring, std::span<const Point2d> points) {
    bool inside = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        Point2d a = points[ring[i]], b = points[ring[j]];
        // The half-open comparison counts a corner shared by two edges once when the ring passes
        // through the ray there. It also rejects horizontal edges, so the division below cannot be
        // by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace

void OutlineLoops::Build(std::span<const Point2d> input, std::span<const OutlineEdge> edges,
                         double minArea) {
    // Only a view is kept, and the passes below read through it, so the caller's array must stay
    // alive and unchanged during the call.
    points = input;
    loops.clear();
    loopPoints.clear();
    order.clear();
    KeepBoundary(edges);
    if (boundary.empty()) return;
    Trace(static_cast<int>(points.size()));
    Nest(minArea);
}

// Replaces the contents of both vectors. An outline of 4 points with one hole of 3 gives 7 indices
// and ring ends 4 and 7; the outline has to come first because the triangulator treats ring 0 as
// such.
void OutlineLoops::Rings(int outline, std::vector<int>& indices, std::vector<int>& ringEnds) const {
    std::span<const int> own = PointsOf(outline);
    indices.assign(own.begin(), own.end());
    ringEnds.assign(1, static_cast<int>(indices.size()));
    for (int i : order) {
        // Only direct children are holes of this outline; an island inside a hole has the hole as
        // its parent and is an outline of its own.
        if (loops[i].parent != outline || IsOutline(i)) continue;
        std::span<const int> hole = PointsOf(i);
        indices.insert(indices.end(), hole.begin(), hole.end());
        ringEnds.push_back(static_cast<int>(indices.size()));
    }
}

// Sorts the edges by their ends (direction in the lowest bit) and keeps, per pair of
// ends, what the two directions leave over.
void OutlineLoops::KeepBoundary(std::span<const OutlineEdge> edges) {
    keys.clear();
    for (OutlineEdge e : edges) {
        if (e.from == e.to) continue;
        std::uint64_t lo = std::min(e.from, e.to), hi = std::max(e.from, e.to);
        // Ids must be non-negative, so each fits in 31 bits. Edges 2->5 and 5->2 both pack lo 2
        // and hi 5 and differ only in the lowest bit, which makes them neighbours after sorting.
        keys.push_back((lo << 33) | (hi << 1) | (e.from > e.to ? 1 : 0));
    }
    std::sort(keys.begin(), keys.end());
    boundary.clear();
    for (std::size_t i = 0; i < keys.size();) {
        std::size_t j = i;
        int net = 0;
        for (; j < keys.size() && keys[j] >> 1 == keys[i] >> 1; ++j)
            net += keys[j] & 1 ? -1 : 1;
        const int lo = static_cast<int>(keys[i] >> 33);
        const int hi = static_cast<int>((keys[i] >> 1) & 0xffffffffu);
        // Three edges 2->5 and one 5->2 net to 2, so 2->5 is kept twice; equal counts leave
        // nothing.
        for (int k = 0; k < std::abs(net); ++k) {
            boundary.push_back(net > 0 ? OutlineEdge{lo, hi} : OutlineEdge{hi, lo});
        }
        i = j;
    }
}

// Follows edges into loops. A point met again on the current path closes a loop there;
// chains that do not close (an open surface) are dropped.
void OutlineLoops::Trace(int pointCount) {
    const int edgeCount = static_cast<int>(boundary.size());
    // Groups the edges by start point: those leaving p end up in outEdges from outStart[p] up to
    // outStart[p + 1]. With 3 points and edges starting at 0, 0 and 2, the counts 0, 2, 0, 1 add
    // up to 0, 2, 2, 3.
    outStart.assign(pointCount + 1, 0);
    for (OutlineEdge e : boundary)
        ++outStart[e.from + 1];
    for (int i = 0; i < pointCount; ++i)
        outStart[i + 1] += outStart[i];
    cursor.assign(outStart.begin(), outStart.end() - 1);
    outEdges.resize(edgeCount);
    for (int e = 0; e < edgeCount; ++e)
        outEdges[cursor[boundary[e].from]++] = e;
    used.assign(edgeCount, 0);
    // Holds each point's index in path, or -1 when it is not on it. That must be true again before
    // the next starting edge, hence the two resets below.
    onPath.assign(pointCount, -1);

    for (int first = 0; first < edgeCount; ++first) {
        if (used[first]) continue;
        used[first] = 1;
        int from = boundary[first].from, at = boundary[first].to;
        path.assign(1, from);
        onPath[from] = 0;
        while (true) {
            // With path 0, 1, 2, 3 and the walk back at 1, the loop 1, 2, 3 is recorded and the
            // path shrinks to 0. The walk then goes on from 1, which is pushed again if an unused
            // edge leaves it.
            if (int seen = onPath[at]; seen >= 0) {
                if (path.size() - seen >= 3) {
                    const int begin = static_cast<int>(loopPoints.size());
                    loopPoints.insert(loopPoints.end(), path.begin() + seen, path.end());
                    loops.push_back({begin, static_cast<int>(loopPoints.size()), 0, {}, {}, -1, 0});
                }
                for (std::size_t k = seen; k < path.size(); ++k)
                    onPath[path[k]] = -1;
                path.resize(seen);
            }
            // Each round either uses up an edge or stops here, so the walk ends.
            const int e = NextEdge(from, at);
            if (e < 0) break;
            used[e] = 1;
            onPath[at] = static_cast<int>(path.size());
            path.push_back(at);
            from = at;
            at = boundary[e].to;
        }
        for (int p : path)
            onPath[p] = -1;
    }
}

// The unused edge out of `at` that turns furthest left after arriving from `from`: the
// first one clockwise from the way back.
int OutlineLoops::NextEdge(int from, int at) {
    int best = -1;
    // Larger than any possible turn, so even an edge leading straight back is taken when it is the
    // only one.
    double bestTurn = kTurn + 1;
    const Point2d o = points[at];
    const Point2d back{points[from].x - o.x, points[from].y - o.y};
    for (int k = outStart[at]; k < outStart[at + 1]; ++k) {
        const int e = outEdges[k];
        if (used[e]) continue;
        const Point2d d{points[boundary[e].to].x - o.x, points[boundary[e].to].y - o.y};
        // The clockwise angle from the way back, brought into (0, full turn]. Arriving along +x, a
        // left turn gives a quarter turn, straight on a half and a right turn three quarters, so
        // the smallest value is the leftmost edge.
        double turn = -std::atan2(back.x * d.y - back.y * d.x, back.x * d.x + back.y * d.y);
        if (turn <= 0) turn += kTurn;
        if (turn < bestTurn) {
            bestTurn = turn;
            best = e;
        }
    }
    return best;
}

// Largest first; each loop's parent is the smallest larger loop around it.
void OutlineLoops::Nest(double minArea) {
    for (int i = 0; i < static_cast<int>(loops.size()); ++i) {
        Loop& loop = loops[i];
        std::span<const int> ring = PointsOf(i);
        loop.area = std::fabs(SignedArea(ring, points)) / 2;
        // Written negated so that a NaN area is dropped too. A dropped loop stays in loops with
        // parent -1 and depth 0, which IsOutline reports as an outline, so go through Order to
        // enumerate loops.
        if (!(loop.area > minArea)) continue;
        loop.lo = loop.hi = points[ring[0]];
        for (int p : ring) {
            loop.lo = {std::min(loop.lo.x, points[p].x), std::min(loop.lo.y, points[p].y)};
            loop.hi = {std::max(loop.hi.x, points[p].x), std::max(loop.hi.y, points[p].y)};
        }
        order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return loops[a].area > loops[b].area; });
    for (std::size_t k = 0; k < order.size(); ++k) {
        Loop& loop = loops[order[k]];
        // The midpoint of an edge of the loop lies on no other loop.
        std::span<const int> ring = PointsOf(order[k]);
        // A corner would not do, since loops may share one where they meet.
        Point2d probe{(points[ring[0]].x + points[ring[1]].x) / 2,
                      (points[ring[0]].y + points[ring[1]].y) / 2};
        // Walks from the next larger loop upwards, so the first hit is the smallest one around,
        // and its depth is already final. Nested areas 100, 25 and 4 get depths 0, 1 and 2.
        for (std::size_t j = k; j-- > 0;) {
            const Loop& around = loops[order[j]];
            bool boxed = around.lo.x <= loop.lo.x && around.lo.y <= loop.lo.y &&
                         around.hi.x >= loop.hi.x && around.hi.y >= loop.hi.y;
            // The box test spares most walks around a ring.
            if (boxed && Inside(probe, PointsOf(order[j]), points)) {
                loop.parent = order[j];
                loop.depth = around.depth + 1;
                break;
            }
        }
    }
}

}  // namespace engine
