#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Geometry.h"

namespace engine {

// A set of transforms that cameras treat as one target. Members whose transform is gone or
// whose weight is not positive take no part. Virtual cameras that follow or look at the
// group's transform use its centre instead of the transform's own position.
class TargetGroup : public Behaviour {
public:
    struct Target {
        Ref<Transform> target;
        float weight = 1;
        float radius = 0;  // the member counts as a sphere of this size in the bounds
    };

    std::vector<Target> targets;

    // Adds a member, or updates weight and radius when `t` is one already.
    void AddMember(Transform& t, float weight, float radius);
    void RemoveMember(const Transform& t);
    // Index of the member for `t`, or -1.
    int FindMember(const Transform& t) const;

    // No member takes part.
    bool IsEmpty() const;
    // Weighted average of the members' positions; the group's own position when empty.
    Vector3 Center() const;
    // The box around every member's sphere; a box of zero size at the centre when empty.
    Bounds BoundingBox() const;
};

}  // namespace engine
