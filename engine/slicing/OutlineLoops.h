#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/slicing/PolygonTriangulator.h"

namespace engine {

struct OutlineEdge {
    int from, to;
};

// Closed outlines of a planar region, from the region's boundary edges, nested into
// outlines and their holes.
class OutlineLoops {
public:
    struct Loop {
        int begin, end;  // range in the point list
        double area;     // unsigned
        Point2d lo, hi;
        int parent;  // smallest loop around this one, or -1
        int depth;   // number of loops around it: even for an outline, odd for a hole
    };

    // `edges` run with the region on their left and join the ids of `points`. An edge and
    // its reverse cancel out (the region lies on both sides of it); loops enclosing no
    // more than `minArea` are dropped. Where outlines meet at a point, each loop turns
    // there as far left as it can, so a region pinched at a point yields simple loops.
    void Build(std::span<const Point2d> points, std::span<const OutlineEdge> edges, double minArea);

    // Outlines and holes, largest first.
    std::span<const int> Order() const { return order; }
    const Loop& At(int loop) const { return loops[loop]; }
    bool IsOutline(int loop) const { return loops[loop].depth % 2 == 0; }
    std::span<const int> PointsOf(int loop) const {
        return {loopPoints.data() + loops[loop].begin,
                static_cast<std::size_t>(loops[loop].end - loops[loop].begin)};
    }
    // The rings of an outline and its holes, as the triangulator takes them.
    void Rings(int outline, std::vector<int>& indices, std::vector<int>& ringEnds) const;

private:
    void KeepBoundary(std::span<const OutlineEdge> edges);
    void Trace(int pointCount);
    int NextEdge(int from, int at);
    void Nest(double minArea);

    std::span<const Point2d> points;
    std::vector<std::uint64_t> keys;
    std::vector<OutlineEdge> boundary;
    std::vector<int> outStart, outEdges, cursor, onPath, path;
    std::vector<char> used;
    std::vector<int> loopPoints;
    std::vector<Loop> loops;
    std::vector<int> order;
};

}  // namespace engine
