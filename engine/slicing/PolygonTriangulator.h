#pragma once

#include <span>
#include <vector>

namespace engine {

struct Point2d {
    double x = 0, y = 0;
};

// Ear-clipping triangulation of a polygon with holes. Every ring point becomes a triangle
// corner, so the triangles' outer edges are exactly the ring edges (collinear points
// included). Holes are joined to the outline by bridge edges before clipping.
class PolygonTriangulator {
public:
    // `indices` lists the rings' points (indices into `points`) one ring after another;
    // ring k ends at `ringEnds[k]`. The first ring is the outline, the others are holes
    // inside it, not crossing each other; rings may have either winding. Appends
    // counter-clockwise triangles (as indices into `points`) to `triangles`. Returns false
    // when part of the polygon was degenerate or self-crossing and may be left uncovered.
    bool Triangulate(std::span<const Point2d> points, std::span<const int> indices,
                     std::span<const int> ringEnds, std::vector<int>& triangles);

private:
    int AddRing(std::span<const int> ring, bool counterClockwise);
    int Rightmost(int node) const;
    bool BridgeHole(int hole, int outline);
    int FindBridgeTarget(int hole, int outline) const;
    bool ClipEars(int start, std::vector<int>& triangles);
    bool IsEar(int node) const;
    bool SeesInside(int node, Point2d target) const;
    double Orient(int a, int b, int c) const;
    const Point2d& At(int node) const { return points[point[node]]; }

    std::span<const Point2d> points;
    double areaEpsilon = 0;
    // Circular doubly linked node lists, one node per ring corner (bridges add copies).
    std::vector<int> point, prev, next;
    std::vector<char> removed;
    std::vector<int> holes, nonConvex;
};

}  // namespace engine
