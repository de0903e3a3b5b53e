/*
 * Keeps a list of weighted transforms and reduces those that take part to one point or one box. A
 * single predicate decides who takes part for the emptiness test, the centre and the bounds, so
 * the three agree.
 */
#include "engine/rig/TargetGroup.h"

#include <algorithm>
#include <optional>

#include "engine/core/Transform.h"

namespace engine {

namespace {

bool TakesPart(const TargetGroup::Target& t) {
    return t.target && t.weight > 0.0f;
}

}  // namespace

void TargetGroup::AddMember(Transform& t, float weight, float radius) {
    int i = FindMember(t);
    if (i < 0) {
        targets.push_back({Ref<Transform>(t), weight, radius});
        return;
    }
    targets[static_cast<size_t>(i)].weight = weight;
    targets[static_cast<size_t>(i)].radius = radius;
}

void TargetGroup::RemoveMember(const Transform& t) {
    int i = FindMember(t);
    if (i >= 0) targets.erase(targets.begin() + i);
}

int TargetGroup::FindMember(const Transform& t) const {
    auto it = std::find_if(targets.begin(), targets.end(),
                           [&](const Target& m) { return m.target.Get() == &t; });
    return it == targets.end() ? -1 : static_cast<int>(it - targets.begin());
}

bool TargetGroup::IsEmpty() const {
    return std::none_of(targets.begin(), targets.end(), TakesPart);
}

Vector3 TargetGroup::Center() const {
    Vector3 sum;
    float weights = 0;
    for (const Target& m : targets) {
        if (!TakesPart(m)) continue;
        sum += m.target->position() * m.weight;
        weights += m.weight;
    }
    // Members at x = 0 with weight 1 and x = 10 with weight 3 give 30 / 4 = 7.5.
    return weights > 0.0f ? sum / weights : transform().position();
}

Bounds TargetGroup::BoundingBox() const {
    std::optional<Bounds> box;
    for (const Target& m : targets) {
        if (!TakesPart(m)) continue;
        // Bounds takes a full size, so radius 2 gives a box 4 wide; a negative radius counts as a
        // point.
        Bounds sphere(m.target->position(), Vector3::one() * (2.0f * std::max(m.radius, 0.0f)));
        if (box)
            box->Encapsulate(sphere);
        else
            box = sphere;
    }
    // Without a box no member took part, so Center() returns the group's own position.
    return box.value_or(Bounds(Center(), Vector3::zero()));
}

}  // namespace engine
