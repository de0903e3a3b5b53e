/*
 * Triangulates polygons given as rings of point indices and checks the triangles by counting and
 * measuring rather than against a fixed list, so any valid triangulation passes. The first test
 * flattens each polygon's rings into the arrays Triangulate takes, then checks the triangle count,
 * orientation, total area and use of ring edges. The second feeds in rings and index ranges that
 * can't be triangulated and checks the return value and what is left in the output.
 */
#include "engine/slicing/PolygonTriangulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Twice the signed area of the triangle o, a, b, positive when it runs counter-clockwise: (0, 0),
// (1, 0), (0, 1) gives 1.
double Cross(Point2d o, Point2d a, Point2d b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

struct Polygon {
    const char* name;
    std::vector<std::vector<Point2d>> rings;  // outline first, then holes
    double area;
};

// Takes the ring by value, so the caller's copy keeps its order.
std::vector<Point2d> Reversed(std::vector<Point2d> ring) {
    std::reverse(ring.begin(), ring.end());
    return ring;
}

std::vector<Point2d> Square(double x, double y, double size) {
    return {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
}

}  // namespace

// Counter-clockwise triangles covering exactly the polygon: areas add up, no triangle is
// flat or inverted, and every ring edge is an edge of exactly one triangle.
TEST(PolygonTriangulator, CoversPolygonsWithConcaveCornersCollinearPointsAndHoles) {
    // The comb is a 3 by 0.5 base with three teeth of 0.5 by 1.5, 3.75 in all. The spiral's arms
    // add up to 4 + 3 + 2 + 1 = 10. Areas of holes are subtracted.
    const Polygon cases[] = {
        {"square, clockwise, with collinear midpoints",
         {{{0, 0}, {0, 0.5}, {0, 1}, {0.5, 1}, {1, 1}, {1, 0.5}, {1, 0}, {0.5, 0}}},
         1},
        {"comb",
         {{{0, 0},
           {3, 0},
           {3, 2},
           {2.5, 2},
           {2.5, 0.5},
           {1.75, 0.5},
           {1.75, 2},
           {1.25, 2},
           {1.25, 0.5},
           {0.5, 0.5},
           {0.5, 2},
           {0, 2}}},
         3 * 0.5 + 3 * 0.5 * 1.5},
        {"spiral",
         {{{0, 0}, {4, 0}, {4, 4}, {1, 4}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 1}, {0, 1}}},
         10},
        {"square with a hole", {Square(0, 0, 4), Square(1, 1, 2)}, 16 - 4},
        {"square with two holes of any winding",
         {Square(0, 0, 4), Reversed(Square(0.5, 0.5, 1)), Square(2, 2.5, 1)},
         16 - 2},
        {"hole touching a collinear outline corner's line",
         {{{0, 0}, {2, 0}, {4, 0}, {4, 4}, {2, 4}, {0, 4}}, Square(1, 1.5, 1)},
         16 - 1},
    };
    PolygonTriangulator triangulator;
    for (const Polygon& polygon : cases) {
        SCOPED_TRACE(polygon.name);
        std::vector<Point2d> points;
        std::vector<int> indices, ends;
        std::map<std::pair<int, int>, int> ringEdges;  // undirected ring edge -> uses
        for (const auto& ring : polygon.rings) {
            // All rings share one point list, and ends records where each ring stops in the index
            // list. A square with a square hole gives indices 0 to 7 and ends {4, 8}.
            int first = static_cast<int>(points.size());
            for (std::size_t i = 0; i < ring.size(); ++i) {
                points.push_back(ring[i]);
                indices.push_back(first + static_cast<int>(i));
                int a = first + static_cast<int>(i);
                // The remainder joins the last point back to the first.
                int b = first + static_cast<int>((i + 1) % ring.size());
                // The smaller index goes first, so an edge has the same key in whichever direction
                // a triangle runs along it.
                ringEdges[{std::min(a, b), std::max(a, b)}] = 0;
            }
            ends.push_back(static_cast<int>(indices.size()));
        }
        std::vector<int> triangles;
        EXPECT_TRUE(triangulator.Triangulate(points, indices, ends, triangles));
        std::size_t holes = polygon.rings.size() - 1;
        // Each hole adds two triangles to the usual n - 2: the square with one hole has 8 points
        // and needs 8 - 2 + 2 = 8. Collinear points count as well, so none may be skipped.
        ASSERT_EQ(triangles.size() / 3, points.size() - 2 + 2 * holes);
        double area = 0;
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            double twice =
                Cross(points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]);
            EXPECT_GT(twice, 1e-9) << "triangle " << i / 3;
            area += twice / 2;
            for (int k = 0; k < 3; ++k) {
                int a = triangles[i + k], b = triangles[i + (k + 1) % 3];
                auto edge = ringEdges.find({std::min(a, b), std::max(a, b)});
                // Edges inside the polygon aren't in the map and are passed over.
                if (edge != ringEdges.end()) ++edge->second;
            }
        }
        EXPECT_NEAR(area, polygon.area, 1e-9);
        for (const auto& [edge, uses] : ringEdges) {
            // A count of 0 would mean an edge left uncovered, and 2 would mean a triangle on its
            // outer side.
            EXPECT_EQ(uses, 1) << "ring edge " << edge.first << "-" << edge.second;
        }
    }
}

TEST(PolygonTriangulator, DegenerateRingsAreReported) {
    PolygonTriangulator triangulator;
    // Points 0 to 3 lie on the line y = x and enclose nothing; points 4 to 6 form a proper
    // triangle.
    const std::vector<Point2d> points = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {0, 0}, {4, 0}, {4, 4}};
    std::vector<int> triangles;
    const std::vector<int> line = {0, 1, 2, 3};
    EXPECT_FALSE(triangulator.Triangulate(points, line, std::vector<int>{4}, triangles));
    EXPECT_TRUE(triangles.empty());
    // No ring at all, and below it a ring end of 9 where there are just four indices.
    EXPECT_FALSE(triangulator.Triangulate(points, line, std::vector<int>{}, triangles));
    EXPECT_FALSE(triangulator.Triangulate(points, line, std::vector<int>{9}, triangles));
    const std::vector<int> badIndex = {4, 5, 17};
    EXPECT_FALSE(triangulator.Triangulate(points, badIndex, std::vector<int>{3}, triangles));
    EXPECT_TRUE(triangles.empty());

    // A flat hole is left out; the outline is still covered.
    const std::vector<int> withFlatHole = {4, 5, 6, 0, 1, 2};
    // False doesn't imply empty output: the flat hole is reported, yet the outline's one triangle
    // is delivered.
    EXPECT_FALSE(triangulator.Triangulate(points, withFlatHole, std::vector<int>{3, 6}, triangles));
    EXPECT_EQ(triangles.size(), 3u);
}
