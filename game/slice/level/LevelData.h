#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/rig/DollyCart.h"
#include "game/content/PlanetData.h"

namespace Orvo::Game {
class DamageableSliceable;
}

namespace Orvo::Game::Saber {

// The run state of the level being played: the tracked targets still standing, what was cut
// and cast, where the cart stands and the state of the run. The shares are computed in float
// on every read: with no targets they are 0/0, not a number, and never equal 1.
class LevelData {
public:
    enum class LevelStates {
        Inactive = 0,
        GameOver = 1,
        LevelFailed = 2,
        LevelComplete = 3,
        Active = 4
    };

    LevelData() = default;
    LevelData(const LevelData&) = delete;
    LevelData& operator=(const LevelData&) = delete;

    // A fresh run. A bonus level is cleared and counts as one target already destroyed (no
    // cart, no level record, no state, no power counting); a regular level keeps its target
    // list and takes the requirement of the level at the player's progress.
    void Initialise(bool isBonusLevel, engine::DollyCart* cart, LevelStates levelState,
                    Libraries::PlanetLevelData* level);
    // Copies a held record for the restore after the workshop detour; this record keeps its
    // own (freshly loaded) target list and cart.
    void Initialize(const LevelData& held);
    // Samples the cart's position; called every frame by the level controller.
    void Update();

    bool HasTarget(const DamageableSliceable& target) const;
    // False, changing nothing, when the target is tracked already.
    bool AddTarget(DamageableSliceable& target);
    // False, changing nothing, when the target is not tracked.
    bool RemoveTarget(DamageableSliceable& target);
    // Zeroes the counters but LevelState, DollyPosition and TotalSlicedTargets, empties the
    // target list and stops counting casts.
    void Clear();

    Libraries::PlanetLevelData* PlanetLevelData() const { return planetLevelData; }
    const std::vector<engine::Ref<DamageableSliceable>>& SliceTargets() const {
        return sliceTargets;
    }
    int TotalSliceables() const { return totalTargetCount; }
    int NumDestroyedSliceables() const;
    float TotalDestroyedPercent() const;
    // The whole percentage destroyed (halves to even), as a float.
    float TrueTargetsDestroyedPercent() const;
    // The progress toward the requirement, clamped to 0..1 (not a number stays so).
    float TargetDestroyedPercent() const;

    LevelStates LevelState = LevelStates::Inactive;
    float DollyPosition() const { return dollyPosition; }
    int TotalEnemies() const { return totalEnemies; }
    int EnemiesKilled() const { return enemiesKilled; }
    int TotalSlicedTargets() const { return totalSlicedTargets; }
    int NumPowerCast() const { return numPowerCast; }
    bool IsBonusLevel() const { return isBonusLevel; }

    // Filled by the level scene.
    std::vector<engine::Ref<DamageableSliceable>> sliceTargets;
    std::vector<engine::Ref<DamageableSliceable>> enemySliceTargets;
    int totalTargetCount = 0;
    float targetPercent = 0;
    engine::Ref<engine::DollyCart> dollyCart;
    Libraries::PlanetLevelData* planetLevelData = nullptr;

private:
    void RebuildEnemyTargets();
    void CountPowerCasts();

    float dollyPosition = 0;
    int totalEnemies = 0;
    int enemiesKilled = 0;
    int totalSlicedTargets = 0;
    int numPowerCast = 0;
    bool isBonusLevel = false;
    engine::Subscription powerCasts;
};

// The state's name as written above ("Inactive", "GameOver", ...).
std::string_view ToString(LevelData::LevelStates state);

}  // namespace Orvo::Game::Saber
