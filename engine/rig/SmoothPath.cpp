/*
 * Rebuild turns the waypoints into tangents, parameter spans and a table of arc lengths, and the
 * queries read these. A query first brings its position to path units with ToPathUnits, then
 * Locate splits that into a segment and a fraction t, and the Hermite helpers evaluate position,
 * tangent or roll there. Distance and normalized units go through the table, while path units
 * never touch it, which lets Rebuild evaluate the curve while filling the table. Changing
 * waypoints, looping or resolution without a Rebuild would leave the derived data stale.
 */
#include "engine/rig/SmoothPath.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Cubic Hermite segment from a to b with end derivatives ma and mb, written relative to a
// (the a and b weights sum to one), so coincident ends give exactly a.
template <typename T>
T HermiteValue(T a, T ma, T b, T mb, float t) {
    float t2 = t * t, t3 = t2 * t;
    // At t = 0.5 this is a + (b - a) / 2 + ma / 8 - mb / 8.
    return a + (b - a) * (-2 * t3 + 3 * t2) + ma * (t3 - 2 * t2 + t) + mb * (t3 - t2);
}

// HermiteValue differentiated by t: it gives ma at t = 0 and mb at t = 1.
template <typename T>
T HermiteDerivative(T a, T ma, T b, T mb, float t) {
    float t2 = t * t;
    return (b - a) * (-6 * t2 + 6 * t) + ma * (3 * t2 - 4 * t + 1) + mb * (3 * t2 - 2 * t);
}

// Linear interpolation that returns the end values exactly at f = 0 and f = 1.
float LerpExact(float a, float b, float f) {
    // The formula below can round to slightly off b at f = 1, and the end of a path must read
    // exactly its length.
    if (f <= 0.0f) return a;
    if (f >= 1.0f) return b;
    return a + (b - a) * f;
}

// The derivative at `p` by the centripetal parameter, from its neighbours `a` and `b` at
// parameter spans `before` and `after` (0 where there is no neighbour or it coincides).
template <typename T>
T SpanTangent(T a, T p, T b, float before, float after) {
    // The slope at p of the parabola through all three points. With equal spans h it reduces to (b
    // - a) / (2h); with a = 0, p = 1, b = 5 and spans 1 and 2 it is 1 - 5/3 + 2, about 1.33.
    if (before > 0.0f && after > 0.0f)
        return (p - a) / before - (b - a) / (before + after) + (b - p) / after;
    // With one usable neighbour the slope is that of the single chord.
    if (after > 0.0f) return (b - p) / after;
    if (before > 0.0f) return (p - a) / before;
    // A zero that works for both float and Vector3.
    return p - p;
}

// Sixteen halvings bring the step down to 1/65536 of the sample spacing.
constexpr int RefineIterations = 16;

// pos modulo max in [0, max); non-finite values give 0.
float Wrap(float pos, float max) {
    if (!std::isfinite(pos)) return 0.0f;
    // floor makes negative positions wrap upward: -1 with max 4 gives -1 + 4 = 3.
    float r = pos - std::floor(pos / max) * max;
    // Rounding can land on max itself, as when a tiny negative pos is added to it; that is the
    // start of the loop, so it becomes 0.
    return (r < 0.0f || r >= max) ? 0.0f : r;
}

}  // namespace

std::string_view ToString(PositionUnits units) {
    switch (units) {
        case PositionUnits::Distance:
            return "Distance";
        case PositionUnits::Normalized:
            return "Normalized";
        case PositionUnits::PathUnits:
            break;
    }
    return "PathUnits";
}

SmoothPath::SmoothPath(std::vector<PathWaypoint> waypoints, bool looped, int resolution)
    : waypoints_(std::move(waypoints)), looped_(looped), resolution_(std::max(1, resolution)) {
    Rebuild();
}

void SmoothPath::SetWaypoints(std::vector<PathWaypoint> waypoints) {
    waypoints_ = std::move(waypoints);
    Rebuild();
}

void SmoothPath::SetLooped(bool looped) {
    looped_ = looped;
    Rebuild();
}

void SmoothPath::SetResolution(int stepsPerSegment) {
    // Kept at 1 or more because Rebuild and ToPathUnits divide by it.
    resolution_ = std::max(1, stepsPerSegment);
    Rebuild();
}

int SmoothPath::SegmentCount() const {
    int n = static_cast<int>(waypoints_.size());
    if (n < 2) return 0;
    // A loop has one more segment, from the last waypoint back to the first: four waypoints give 4
    // looped and 3 open.
    return looped_ ? n : n - 1;
}

float SmoothPath::MaxPos() const {
    return static_cast<float>(SegmentCount());
}

float SmoothPath::MaxUnit(PositionUnits units) const {
    switch (units) {
        case PositionUnits::Distance:
            return PathLength();
        case PositionUnits::Normalized:
            return 1.0f;
        case PositionUnits::PathUnits:
            break;
    }
    return MaxPos();
}

float SmoothPath::StandardizeUnit(float pos, PositionUnits units) const {
    float max = MaxUnit(units);
    // An empty or zero-length range has no position but 0. Infinite positions pass on: an open
    // path clamps them to an end, and Wrap turns them into 0.
    if (std::isnan(pos) || !(max > 0.0f)) return 0.0f;
    return looped_ ? Wrap(pos, max) : std::clamp(pos, 0.0f, max);
}

float SmoothPath::ToPathUnits(float pos, PositionUnits from) const {
    if (from == PositionUnits::PathUnits) return StandardizeUnit(pos, from);
    float d = from == PositionUnits::Distance
                  ? StandardizeUnit(pos, from)
                  : StandardizeUnit(pos, PositionUnits::Normalized) * PathLength();
    if (!(PathLength() > 0.0f)) return 0.0f;
    // Finds the first sample beyond d, so the one before it starts the interval. With distances 0,
    // 2, 6 and resolution 2, d = 3 gives k = 1 and f = 0.25, hence 1.25 / 2 = 0.625 path units.
    auto it = std::upper_bound(distances_.begin(), distances_.end(), d);
    // No sample lies beyond the full length, so the end of an open path maps exactly to MaxPos.
    if (it == distances_.end()) return MaxPos();
    auto k = static_cast<size_t>(std::max<std::ptrdiff_t>(0, it - distances_.begin() - 1));
    float span = distances_[k + 1] - distances_[k];
    float f = span > 0.0f ? (d - distances_[k]) / span : 0.0f;
    return (static_cast<float>(k) + f) / static_cast<float>(resolution_);
}

float SmoothPath::FromPathUnits(float pathUnits, PositionUnits to) const {
    float p = StandardizeUnit(pathUnits, PositionUnits::PathUnits);
    if (to == PositionUnits::PathUnits) return p;
    // Rebuild leaves the table empty when there are no segments.
    if (distances_.size() < 2) return 0.0f;
    float x = p * static_cast<float>(resolution_);
    // k stops at the last but one entry so that k + 1 exists. At the end of an open path f is then
    // 1, and LerpExact returns the last entry unchanged.
    auto k = static_cast<size_t>(std::clamp(static_cast<std::ptrdiff_t>(std::floor(x)),
                                            std::ptrdiff_t{0},
                                            static_cast<std::ptrdiff_t>(distances_.size()) - 2));
    float d = LerpExact(distances_[k], distances_[k + 1], x - static_cast<float>(k));
    if (to == PositionUnits::Distance) return d;
    return PathLength() > 0.0f ? d / PathLength() : 0.0f;
}

float SmoothPath::ConvertUnits(float pos, PositionUnits from, PositionUnits to) const {
    if (from == to) return StandardizeUnit(pos, from);
    return FromPathUnits(ToPathUnits(pos, from), to);
}

int SmoothPath::WrapIndex(int i) const {
    int n = static_cast<int>(waypoints_.size());
    // In C++ the remainder of a negative number is negative, hence the added n: i = -1 with n = 4
    // gives 3. There must be at least one waypoint.
    return looped_ ? ((i % n) + n) % n : std::clamp(i, 0, n - 1);
}

SmoothPath::Segment SmoothPath::Locate(float pathUnits) const {
    int segments = SegmentCount();
    // Needs at least one segment. The end of an open path belongs to the last segment: with 3
    // segments, 3.0 gives index 2 and t = 1, not an index past the end.
    int index = std::clamp(static_cast<int>(std::floor(pathUnits)), 0, segments - 1);
    return {index, pathUnits - static_cast<float>(index)};
}

Vector3 SmoothPath::EvaluatePosition(float pos, PositionUnits units) const {
    if (waypoints_.empty()) return Vector3::zero();
    if (SegmentCount() == 0) return waypoints_.front().position;
    auto [i, t] = Locate(ToPathUnits(pos, units));
    int j = WrapIndex(i + 1);
    // The stored tangents are per unit of centripetal parameter. Multiplying both by this
    // segment's own span turns them into derivatives by t, which covers just this segment.
    return HermiteValue(waypoints_[i].position, tangents_[i] * spans_[i], waypoints_[j].position,
                        tangents_[j] * spans_[i], t);
}

Vector3 SmoothPath::EvaluateTangent(float pos, PositionUnits units) const {
    if (SegmentCount() == 0) return Vector3::zero();
    auto [i, t] = Locate(ToPathUnits(pos, units));
    int j = WrapIndex(i + 1);
    return HermiteDerivative(waypoints_[i].position, tangents_[i] * spans_[i],
                             waypoints_[j].position, tangents_[j] * spans_[i], t);
}

float SmoothPath::RollAt(float pathUnits) const {
    if (waypoints_.empty()) return 0.0f;
    if (SegmentCount() == 0) return waypoints_.front().roll;
    auto [i, t] = Locate(pathUnits);
    int j = WrapIndex(i + 1);
    return HermiteValue(waypoints_[i].roll, rollTangents_[i] * spans_[i], waypoints_[j].roll,
                        rollTangents_[j] * spans_[i], t);
}

Quaternion SmoothPath::EvaluateOrientation(float pos, PositionUnits units) const {
    float p = ToPathUnits(pos, units);
    // p is already in path units, the default of EvaluateTangent, so the table is searched only
    // once.
    Quaternion look = Quaternion::LookRotation(EvaluateTangent(p), Vector3::up());
    // As the right-hand factor, the roll turns about the path's own forward axis, not the world's.
    return look * Quaternion::AngleAxis(RollAt(p), Vector3::forward());
}

// Samples the window evenly, then closes in on the best sample. A closer point in another dip of
// the curve is missed if no sample there beats the best one.
float SmoothPath::FindClosestPoint(Vector3 position, int startSegment, int searchRadius,
                                   int stepsPerSegment) const {
    int segments = SegmentCount();
    if (segments == 0) return 0.0f;
    int first = 0, last = segments;
    // The window is used only if it is shorter than the path; radius 1 spans 3 segments, so a path
    // of 3 is searched whole. On a loop it may run past either end: start 0 with radius 1 covers
    // -1 to 2, and the evaluation wraps these.
    if (searchRadius >= 0 && 2 * searchRadius + 1 < segments) {
        first = startSegment - searchRadius;
        last = startSegment + searchRadius + 1;
        if (!looped_) {
            first = std::clamp(first, 0, segments);
            last = std::clamp(last, 0, segments);
        }
    }
    int steps = std::max(1, stepsPerSegment);
    // Squared distances order the samples the same way and save the square root.
    auto sqrDistance = [&](float p) { return (EvaluatePosition(p) - position).SqrMagnitude(); };
    float best = static_cast<float>(first), bestDistance = sqrDistance(best);
    for (int k = 1; k <= (last - first) * steps; ++k) {
        float p = static_cast<float>(first) + static_cast<float>(k) / static_cast<float>(steps);
        float d = sqrDistance(p);
        if (d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    // Walk toward the minimum between the neighbouring samples, halving the step each time.
    float step = 1.0f / static_cast<float>(steps);
    for (int i = 0; i < RefineIterations; ++i) {
        // The halved steps add up to less than one sample spacing, so the result stays between the
        // neighbours of the best sample.
        step *= 0.5f;
        for (float p : {best - step, best + step}) {
            if (p < static_cast<float>(first) || p > static_cast<float>(last)) continue;
            float d = sqrDistance(p);
            if (d < bestDistance) {
                best = p;
                bestDistance = d;
            }
        }
    }
    // Brings a result from a window past the ends of a loop back into range: with 10 segments,
    // -0.5 becomes 9.5.
    return StandardizeUnit(best, PositionUnits::PathUnits);
}

// The order matters: the tangents need the spans, and the distance table needs both, since it is
// measured on the finished curve.
void SmoothPath::Rebuild() {
    int n = static_cast<int>(waypoints_.size());
    tangents_.assign(n, Vector3::zero());
    rollTangents_.assign(n, 0.0f);
    // One entry per waypoint even on an open path, where the last has no segment and stays 0.
    spans_.assign(n, 0.0f);
    distances_.clear();
    int segments = SegmentCount();
    if (segments == 0) return;
    // Centripetal Catmull-Rom: each segment's parameter span is the square root of its chord,
    // which keeps the curve from looping or running backwards between unevenly spaced
    // waypoints. With even spacing it is the uniform spline.
    for (int i = 0; i < segments; ++i)
        spans_[i] = std::sqrt(
            Vector3::Distance(waypoints_[i].position, waypoints_[WrapIndex(i + 1)].position));
    for (int i = 0; i < n; ++i) {
        bool hasPrevious = looped_ || i > 0, hasNext = looped_ || i < n - 1;
        int prev = WrapIndex(i - 1), next = WrapIndex(i + 1);
        // spans_[prev] belongs to the segment that arrives at waypoint i, and spans_[i] to the one
        // that leaves it.
        float before = hasPrevious ? spans_[prev] : 0.0f;
        float after = hasNext ? spans_[i] : 0.0f;
        tangents_[i] = SpanTangent(waypoints_[prev].position, waypoints_[i].position,
                                   waypoints_[next].position, before, after);
        rollTangents_[i] = SpanTangent(waypoints_[prev].roll, waypoints_[i].roll,
                                       waypoints_[next].roll, before, after);
    }
    distances_.reserve(static_cast<size_t>(segments * resolution_ + 1));
    distances_.push_back(0.0f);
    Vector3 previous = waypoints_.front().position;
    for (int k = 1; k <= segments * resolution_; ++k) {
        // k - 1 assigns a segment's last sample to that segment: at resolution 20, k = 20 gives i
        // = 0 and t = 1, and k = 21 gives i = 1 and t = 0.05.
        int i = std::min((k - 1) / resolution_, segments - 1);
        float t = static_cast<float>(k - i * resolution_) / static_cast<float>(resolution_);
        Vector3 p = EvaluatePosition(static_cast<float>(i) + t);
        // Lengths are sums of straight chords, so a higher resolution follows bends more closely.
        // The entries never decrease, as the binary search in ToPathUnits requires.
        distances_.push_back(distances_.back() + Vector3::Distance(previous, p));
        previous = p;
    }
}

}  // namespace engine
