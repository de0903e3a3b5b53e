#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/rig/SmoothPath.h"

namespace engine {

// A smooth path laid in the scene: the waypoints are in the object's local space and every
// query answers in world space through its transform. Distance units are measured along the
// curve in that local space, so they are world distances while the transform has no scale.
class SmoothPathComponent : public Component {
public:
    const SmoothPath& path() const { return path_; }
    const std::vector<PathWaypoint>& waypoints() const { return path_.waypoints(); }
    bool looped() const { return path_.looped(); }
    int resolution() const { return path_.resolution(); }
    void SetWaypoints(std::vector<PathWaypoint> waypoints) {
        path_.SetWaypoints(std::move(waypoints));
    }
    void SetLooped(bool looped) { path_.SetLooped(looped); }
    void SetResolution(int stepsPerSegment) { path_.SetResolution(stepsPerSegment); }

    float MaxPos() const { return path_.MaxPos(); }
    float PathLength() const { return path_.PathLength(); }
    float MaxUnit(PositionUnits units) const { return path_.MaxUnit(units); }
    float StandardizeUnit(float pos, PositionUnits units) const {
        return path_.StandardizeUnit(pos, units);
    }
    float ToPathUnits(float pos, PositionUnits from) const { return path_.ToPathUnits(pos, from); }
    float FromPathUnits(float pathUnits, PositionUnits to) const {
        return path_.FromPathUnits(pathUnits, to);
    }
    float ConvertUnits(float pos, PositionUnits from, PositionUnits to) const {
        return path_.ConvertUnits(pos, from, to);
    }

    Vector3 EvaluatePosition(float pos, PositionUnits units = PositionUnits::PathUnits) const;
    // The derivative of the world position by path units (scale included).
    Vector3 EvaluateTangent(float pos, PositionUnits units = PositionUnits::PathUnits) const;
    Quaternion EvaluateOrientation(float pos, PositionUnits units = PositionUnits::PathUnits) const;
    // Path-unit position of the point nearest to the world `position` (see SmoothPath).
    float FindClosestPoint(Vector3 position, int startSegment, int searchRadius,
                           int stepsPerSegment) const;

private:
    SmoothPath path_;
};

}  // namespace engine
