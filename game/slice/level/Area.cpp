/*
 * Computes the box's world centre on each read from the object's current position, so moving the
 * object shifts it without raising onUpdate.
 */
#include "game/slice/level/Area.h"

#include "engine/core/Transform.h"

namespace Orvo::Utils {

engine::Vector3 Area::Center() const {
    return center + transform().position();
}

void Area::UpdateCenter(engine::Vector3 value) {
    center = value;
    onUpdate.Invoke(Center(), size);
}

void Area::UpdateSize(engine::Vector3 value) {
    size = value;
    onUpdate.Invoke(Center(), size);
}

}  // namespace Orvo::Utils
