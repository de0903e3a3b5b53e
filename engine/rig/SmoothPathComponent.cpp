/*
 * Answers path queries in world space: the evaluations run on the local-space path and carry the
 * result out through the object's transform, while the closest-point search carries its world
 * input into local space first.
 */
#include "engine/rig/SmoothPathComponent.h"

#include "engine/core/Transform.h"

namespace engine {

Vector3 SmoothPathComponent::EvaluatePosition(float pos, PositionUnits units) const {
    return transform().TransformPoint(path_.EvaluatePosition(pos, units));
}

Vector3 SmoothPathComponent::EvaluateTangent(float pos, PositionUnits units) const {
    return transform().TransformVector(path_.EvaluateTangent(pos, units));
}

Quaternion SmoothPathComponent::EvaluateOrientation(float pos, PositionUnits units) const {
    return transform().rotation() * path_.EvaluateOrientation(pos, units);
}

float SmoothPathComponent::FindClosestPoint(Vector3 position, int startSegment, int searchRadius,
                                            int stepsPerSegment) const {
    // The result is a position along the path, so it needs no conversion back.
    return path_.FindClosestPoint(transform().InverseTransformPoint(position), startSegment,
                                  searchRadius, stepsPerSegment);
}

}  // namespace engine
