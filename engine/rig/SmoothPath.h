#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// How a position along a path is measured.
enum class PositionUnits {
    PathUnits,   // waypoint index plus the fraction of the segment after it
    Distance,    // arc length from the first waypoint
    Normalized,  // share of the whole length, 0..1
};

// The unit kind's name as it is written above ("PathUnits", "Distance", "Normalized").
std::string_view ToString(PositionUnits units);

struct PathWaypoint {
    Vector3 position;
    float roll = 0;  // degrees about the path's direction of travel
};

// A smooth curve through a list of waypoints: a centripetal Catmull-Rom spline that passes
// through every waypoint, open or looped, and never doubles back between them. Values are in the
// path's own space; an owning component maps them into the world. A distance table sampled
// `resolution` times per segment maps path units to arc length and back; it is rebuilt by every
// setter, so the const queries read fixed data.
//
// Positions are standardised before use: clamped to the ends of an open path (exactly to its
// maximum, so a cart at the end reads the path's length), wrapped on a looped one.
// Fewer than two waypoints, or a path of zero length, give finite results: the single point
// (or the origin without waypoints), a zero tangent and the identity turned by the roll.
class SmoothPath {
public:
    static constexpr int DefaultResolution = 20;

    SmoothPath() = default;
    explicit SmoothPath(std::vector<PathWaypoint> waypoints, bool looped = false,
                        int resolution = DefaultResolution);

    const std::vector<PathWaypoint>& waypoints() const { return waypoints_; }
    bool looped() const { return looped_; }
    int resolution() const { return resolution_; }

    void SetWaypoints(std::vector<PathWaypoint> waypoints);
    void SetLooped(bool looped);
    // Steps per segment of the distance table; values below 1 count as 1.
    void SetResolution(int stepsPerSegment);

    // The largest path-unit position: the segment count (waypoints - 1 open, waypoints looped).
    float MaxPos() const;
    float PathLength() const { return distances_.empty() ? 0.0f : distances_.back(); }
    float MaxUnit(PositionUnits units) const;
    float StandardizeUnit(float pos, PositionUnits units) const;

    float ToPathUnits(float pos, PositionUnits from) const;
    float FromPathUnits(float pathUnits, PositionUnits to) const;
    float ConvertUnits(float pos, PositionUnits from, PositionUnits to) const;

    Vector3 EvaluatePosition(float pos, PositionUnits units = PositionUnits::PathUnits) const;
    // Derivative of the position by path units (not normalised: about one segment's length).
    Vector3 EvaluateTangent(float pos, PositionUnits units = PositionUnits::PathUnits) const;
    // Forward along the tangent, up toward world up, turned by the interpolated roll.
    Quaternion EvaluateOrientation(float pos, PositionUnits units = PositionUnits::PathUnits) const;

    // Path-unit position of the point of the path nearest to `position`. Searches the
    // segments within `searchRadius` of `startSegment` (a negative radius searches the whole
    // path) at `stepsPerSegment` samples each, then refines around the best sample.
    float FindClosestPoint(Vector3 position, int startSegment, int searchRadius,
                           int stepsPerSegment) const;

private:
    struct Segment {
        int index;
        float t;
    };

    int SegmentCount() const;
    int WrapIndex(int i) const;
    Segment Locate(float pathUnits) const;
    float RollAt(float pathUnits) const;
    void Rebuild();

    std::vector<PathWaypoint> waypoints_;
    bool looped_ = false;
    int resolution_ = DefaultResolution;
    // Per waypoint: the spline's derivative there by the centripetal parameter, for position
    // and for roll; per segment: its parameter span (Hermite tangents are their products).
    std::vector<Vector3> tangents_;
    std::vector<float> rollTangents_;
    std::vector<float> spans_;
    // Arc length at path units k / resolution_, k = 0 .. segments * resolution_.
    std::vector<float> distances_;
};

}  // namespace engine
