#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

// Spawn-point providers of the level scenes. Random points come from the engine's shared
// generator.
class SpawnZone : public engine::Behaviour {
public:
    // The object's world position.
    virtual engine::Vector3 SpawnPoint() const;
};

// A uniformly random point of the unit cube centred on the object (each local coordinate in
// -0.5..0.5), in world space.
class CubeSpawnZone : public SpawnZone {
public:
    engine::Vector3 SpawnPoint() const override;
};

// A uniformly random point inside the unit sphere about the object, in world space.
class SphereSpawnZone : public SpawnZone {
public:
    engine::Vector3 SpawnPoint() const override;
};
