#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/content/PartType.h"

namespace Orvo::Libraries {
class PartData;
}

namespace Orvo::Game::Saber {

class SaberPart;

// A box centred on the object, axis-aligned in the world.
class Spawner : public engine::Behaviour {
public:
    // Uniformly random on each world axis within +-half of `spawnVolume`.
    engine::Vector3 GetPositionInVolume() const;

    engine::Vector3 spawnVolume{1, 1, 1};
};

// Fills one tray with the owned parts of its types (and the active order's parts of them) and
// takes back every part of its own that is sent back.
class SaberPartSpawner : public Spawner {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Initialise();
    // A copy of the part's template at a random point and rotation of the box, child of the
    // spawner; without a template nothing (a development-build error).
    void SpawnPartToTray(Libraries::PartData& part);
    const std::vector<PartType>& PartTypes() const { return partTypes; }
    bool Handles(PartType type) const;
    const std::vector<engine::Ref<SaberPart>>& SpawnedParts() const { return spawnedParts; }
    // The first spawned part of the type, among the scene's spawners, that is active and on
    // no saber; null when there is none.
    static SaberPart* LoosePartOfType(PartType type);

    std::vector<PartType> partTypes;

private:
    void OnRespawn(SaberPart& part);

    std::vector<engine::Ref<SaberPart>> spawnedParts;
    engine::Subscription respawnSubscription;
};

// Makes one random piece of its type where the scene puts it, when it wakes.
class SaberSpawnPoint : public engine::Behaviour {
public:
    void Awake() override;

    PartType partType = PartType::POMMEL;
    std::vector<engine::Ref<SaberPart>> saberPieces;
};

}  // namespace Orvo::Game::Saber
