/*
 * Each zone picks a point in its own local space and converts it to world space, while the base
 * zone returns its position.
 */
#include "game/slice/level/SpawnZone.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

engine::Vector3 SpawnZone::SpawnPoint() const {
    return transform().position();
}

engine::Vector3 CubeSpawnZone::SpawnPoint() const {
    auto coordinate = [] { return engine::Random::Range(-0.5f, 0.5f); };
    // Separate statements fix the order of the draws.
    const float x = coordinate();
    const float y = coordinate();
    const float z = coordinate();
    return transform().TransformPoint({x, y, z});
}

engine::Vector3 SphereSpawnZone::SpawnPoint() const {
    return transform().TransformPoint(engine::Random::insideUnitSphere());
}
