#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/math/Geometry.h"

namespace Orvo::Utils {

// A box volume of the level: `center` is an offset from the object's position (its rotation
// and scale do not apply).
class Area : public engine::Behaviour {
public:
    engine::Vector3 Center() const;
    engine::Vector3 Size() const { return size; }
    engine::Bounds Bounds() const { return engine::Bounds(Center(), size); }
    // Store the value, then raise onUpdate(Center, size).
    void UpdateCenter(engine::Vector3 value);
    void UpdateSize(engine::Vector3 value);

    engine::Vector3 center;
    engine::Vector3 size;
    engine::EventList<engine::Vector3, engine::Vector3> onUpdate;
};

}  // namespace Orvo::Utils
