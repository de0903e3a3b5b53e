#include "engine/slicing/PolygonTriangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Twice the signed area of (o, a, b): positive when the turn o -> a -> b is counter-clockwise.
double Cross(Point2d o, Point2d a, Point2d b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool Same(Point2d a, Point2d b) {
    return a.x == b.x && a.y == b.y;
}

// Counter-clockwise triangle (a, b, c), boundary included.
bool InTriangle(Point2d a, Point2d b, Point2d c, Point2d p) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

bool PolygonTriangulator::Triangulate(std::span<const Point2d> input, std::span<const int> indices,
                                      std::span<const int> ringEnds, std::vector<int>& triangles) {
    points = input;
    point.clear();
    prev.clear();
    next.clear();
    removed.clear();
    holes.clear();
    if (ringEnds.empty() || indices.empty()) return false;

    double inf = std::numeric_limits<double>::infinity();
    Point2d lo{inf, inf}, hi{-inf, -inf};
    for (int i : indices) {
        if (i < 0 || static_cast<std::size_t>(i) >= points.size()) return false;
        lo = {std::min(lo.x, points[i].x), std::min(lo.y, points[i].y)};
        hi = {std::max(hi.x, points[i].x), std::max(hi.y, points[i].y)};
    }
    double extent = std::max(hi.x - lo.x, hi.y - lo.y);
    areaEpsilon = extent * extent * 1e-12;

    bool complete = true;
    int outline = -1;
    std::size_t begin = 0;
    for (std::size_t k = 0; k < ringEnds.size(); ++k) {
        std::size_t end = static_cast<std::size_t>(std::max(ringEnds[k], 0));
        if (end < begin || end > indices.size()) return false;
        int node = AddRing(indices.subspan(begin, end - begin), k == 0);
        begin = end;
        if (k == 0) {
            if (node < 0) return false;
            outline = node;
        } else if (node >= 0) {
            holes.push_back(Rightmost(node));
        } else {
            complete = false;
        }
    }
    // Rightmost hole first: the bridge search of a hole then never crosses a hole not yet
    // joined, since those lie entirely to its left.
    std::sort(holes.begin(), holes.end(), [&](int a, int b) { return At(a).x > At(b).x; });
    for (int hole : holes)
        complete = BridgeHole(hole, outline) && complete;
    return ClipEars(outline, triangles) && complete;
}

int PolygonTriangulator::AddRing(std::span<const int> ring, bool counterClockwise) {
    const std::size_t n = ring.size();
    if (n < 3) return -1;
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Point2d a = points[ring[i]], b = points[ring[(i + 1) % n]];
        area += a.x * b.y - b.x * a.y;
    }
    if (!(std::fabs(area) > areaEpsilon)) return -1;
    const bool reverse = (area > 0) != counterClockwise;
    const int first = static_cast<int>(point.size());
    const int count = static_cast<int>(n);
    for (int i = 0; i < count; ++i) {
        point.push_back(ring[reverse ? n - 1 - i : i]);
        prev.push_back(first + (i + count - 1) % count);
        next.push_back(first + (i + 1) % count);
        removed.push_back(0);
    }
    return first;
}

int PolygonTriangulator::Rightmost(int node) const {
    int best = node;
    for (int n = next[node]; n != node; n = next[n]) {
        Point2d p = At(n), b = At(best);
        if (p.x > b.x || (p.x == b.x && p.y < b.y)) best = n;
    }
    return best;
}

bool PolygonTriangulator::BridgeHole(int hole, int outline) {
    int target = FindBridgeTarget(hole, outline);
    if (target < 0) return false;
    // outline: target -> hole -> ...the hole's ring... -> hole copy -> target copy -> on.
    int holeCopy = static_cast<int>(point.size());
    int targetCopy = holeCopy + 1;
    int targetNext = next[target], holePrev = prev[hole];
    point.push_back(point[hole]);
    point.push_back(point[target]);
    removed.push_back(0);
    removed.push_back(0);
    prev.push_back(holePrev);
    next.push_back(targetCopy);
    prev.push_back(holeCopy);
    next.push_back(targetNext);
    next[target] = hole;
    prev[hole] = target;
    next[holePrev] = holeCopy;
    prev[targetNext] = targetCopy;
    return true;
}

// A corner of the outline that sees the hole's rightmost point: cast a ray to +x, take the
// nearer end of the first edge hit, and prefer a reflex corner inside the triangle spanned
// by the ray, the hit and that end, since it would block the view.
int PolygonTriangulator::FindBridgeTarget(int hole, int outline) const {
    const Point2d m = At(hole);
    double hitX = std::numeric_limits<double>::infinity();
    int candidate = -1;
    int node = outline;
    do {
        int other = next[node];
        Point2d a = At(node), b = At(other);
        if (a.y == b.y) {
            if (a.y == m.y) {
                for (int end : {node, other}) {
                    if (At(end).x >= m.x && At(end).x < hitX) {
                        hitX = At(end).x;
                        candidate = end;
                    }
                }
            }
        } else if (std::min(a.y, b.y) <= m.y && m.y <= std::max(a.y, b.y)) {
            double x = a.x + (m.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x >= m.x && x < hitX) {
                hitX = x;
                candidate = a.x > b.x ? node : other;
            }
        }
        node = other;
    } while (node != outline);
    if (candidate < 0) return -1;

    const Point2d hit{hitX, m.y};
    int best = candidate;
    if (!Same(At(candidate), hit)) {
        Point2d p = At(candidate);
        bool ccw = Cross(m, hit, p) > 0;
        double bestAngle = std::numeric_limits<double>::infinity();
        node = outline;
        do {
            Point2d r = At(node);
            bool inside = ccw ? InTriangle(m, hit, p, r) : InTriangle(m, p, hit, r);
            if (node != candidate && inside &&
                Orient(prev[node], node, next[node]) <= areaEpsilon) {
                double angle = std::atan2(std::fabs(r.y - m.y), r.x - m.x);
                if (angle < bestAngle) {
                    bestAngle = angle;
                    best = node;
                }
            }
            node = next[node];
        } while (node != outline);
    }
    // An earlier bridge may have doubled this corner: take the copy whose interior faces m.
    node = outline;
    do {
        if (Same(At(node), At(best)) && SeesInside(node, m)) return node;
        node = next[node];
    } while (node != outline);
    return best;
}

bool PolygonTriangulator::SeesInside(int node, Point2d target) const {
    Point2d a = At(prev[node]), p = At(node), b = At(next[node]);
    if (Cross(a, p, b) > 0) return Cross(p, b, target) >= 0 && Cross(p, target, a) >= 0;
    return !(Cross(p, a, target) > 0 && Cross(p, target, b) > 0);
}

bool PolygonTriangulator::ClipEars(int start, std::vector<int>& triangles) {
    nonConvex.clear();
    int count = 0;
    int node = start;
    do {
        ++count;
        if (Orient(prev[node], node, next[node]) <= areaEpsilon) nonConvex.push_back(node);
        node = next[node];
    } while (node != start);

    // Corners that coincide (where a hole is bridged) would make a triangle with no area
    // and a repeated point: such a triangle is left out.
    auto clip = [&](int n) {
        const int a = prev[n], c = next[n];
        if (!Same(At(a), At(n)) && !Same(At(n), At(c)) && !Same(At(a), At(c))) {
            triangles.insert(triangles.end(), {point[a], point[n], point[c]});
        }
        removed[n] = 1;
        next[a] = c;
        prev[c] = a;
        --count;
        return c;
    };

    bool complete = true;
    int stall = 0;
    while (count > 3) {
        if (IsEar(node)) {
            node = clip(node);
            stall = 0;
        } else if (++stall < count) {
            node = next[node];
        } else {
            // A full turn without an ear: the rest is flat within rounding, or crosses
            // itself. Clipping its most convex corner anyway still covers every ring edge.
            int best = node;
            for (int n = next[node]; n != node; n = next[n]) {
                if (Orient(prev[n], n, next[n]) > Orient(prev[best], best, next[best])) best = n;
            }
            complete = complete && Orient(prev[best], best, next[best]) >= -areaEpsilon;
            node = clip(best);
            stall = 0;
        }
    }
    complete = complete && Orient(prev[node], node, next[node]) >= -areaEpsilon;
    clip(node);
    return complete;
}

bool PolygonTriangulator::IsEar(int node) const {
    const int a = prev[node], c = next[node];
    if (Orient(a, node, c) <= areaEpsilon) return false;
    const Point2d pa = At(a), pb = At(node), pc = At(c);
    // A corner inside the ear is always a reflex one, and corners only turn convex as ears
    // are clipped, so the corners that were not convex at the start are the only candidates.
    for (int r : nonConvex) {
        if (removed[r] || r == a || r == node || r == c) continue;
        const Point2d pr = At(r);
        if (Same(pr, pa) || Same(pr, pb) || Same(pr, pc)) continue;
        if (Orient(prev[r], r, next[r]) > areaEpsilon) continue;
        if (InTriangle(pa, pb, pc, pr)) return false;
    }
    return true;
}

double PolygonTriangulator::Orient(int a, int b, int c) const {
    return Cross(At(a), At(b), At(c));
}

}  // namespace engine
