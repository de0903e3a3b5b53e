/*
 * Keeps the score of a run: targets leave the list as they are destroyed, and the shares come from
 * the gap between the total count and what is left in the list. Initialise starts a run and
 * Initialize carries a held one over. For a regular level both pick the enemies out of the target
 * list, so the targets have to be in it before either is called.
 */
#include "game/slice/level/LevelData.h"

#include <algorithm>
#include <cmath>

#include "game/content/BasePower.h"
#include "game/content/PlanetLibraryExtensions.h"
#include "game/flow/GameManager.h"
#include "game/slice/damage/DamageableSliceable.h"
#include "game/slice/enemies/EnemyBase.h"

namespace Orvo::Game::Saber {
namespace {

// The requirement of the level the player stands at; 1 without one.
float RequiredShareAtProgress() {
    GameManager* game = GameManager::Instance();
    Libraries::PlanetLibrary* planets = game ? game->PlanetLibrary() : nullptr;
    Libraries::PlanetLevelData* level =
        planets ? Libraries::PlanetLibraryExtensions::GetPlanetLevelData(*planets,
                                                                         game->LevelProgress())
                : nullptr;
    return level ? level->DestructionPercent() : 1.0f;
}

}  // namespace

void LevelData::Initialise(bool isBonusLevel, engine::DollyCart* cart, LevelStates levelState,
                           Libraries::PlanetLevelData* level) {
    if (isBonusLevel) {
        Clear();
        // The list is empty now, so a total of 1 gives 1 - 0 = 1 destroyed and a share of 1/1,
        // which meets the requirement of 1 at once.
        totalTargetCount = 1;
        targetPercent = 1;
        this->isBonusLevel = true;
        return;
    }
    planetLevelData = level;
    dollyCart = cart;
    LevelState = levelState;
    totalTargetCount = static_cast<int>(sliceTargets.size());
    // Read from the player's progress, not from the level record passed in.
    targetPercent = RequiredShareAtProgress();
    RebuildEnemyTargets();
    totalEnemies = static_cast<int>(enemySliceTargets.size());
    CountPowerCasts();
}

void LevelData::Initialize(const LevelData& held) {
    targetPercent = held.targetPercent;
    // The total is the held one while the list is this record's own: a held total of 10 with 4
    // targets loaded here reads as 6 destroyed.
    totalTargetCount = held.totalTargetCount;
    enemiesKilled = held.enemiesKilled;
    totalEnemies = held.totalEnemies;
    numPowerCast = held.numPowerCast;
    isBonusLevel = held.isBonusLevel;
    dollyPosition = held.dollyPosition;
    totalSlicedTargets = held.totalSlicedTargets;
    planetLevelData = held.planetLevelData;
    // Built from this record's own targets, while totalEnemies keeps the held count.
    RebuildEnemyTargets();
    LevelState = held.LevelState;
    // Casts from here on add to the held count copied above.
    CountPowerCasts();
}

void LevelData::Update() {
    // Once the cart is gone, the last sampled position stays.
    if (engine::DollyCart* cart = dollyCart.Get()) dollyPosition = cart->position;
}

bool LevelData::HasTarget(const DamageableSliceable& target) const {
    return std::find(sliceTargets.begin(), sliceTargets.end(), &target) != sliceTargets.end();
}

bool LevelData::AddTarget(DamageableSliceable& target) {
    if (HasTarget(target)) return false;
    sliceTargets.emplace_back(&target);
    // Grows together with the list, so a new target leaves the destroyed count unchanged.
    ++totalTargetCount;
    return true;
}

bool LevelData::RemoveTarget(DamageableSliceable& target) {
    auto it = std::find(sliceTargets.begin(), sliceTargets.end(), &target);
    if (it == sliceTargets.end()) return false;
    sliceTargets.erase(it);
    // An enemy sits in both lists; the kill is counted only when the target is found here, while
    // totalSlicedTargets below counts every removal.
    auto enemy = std::find(enemySliceTargets.begin(), enemySliceTargets.end(), &target);
    if (enemy != enemySliceTargets.end()) {
        enemySliceTargets.erase(enemy);
        ++enemiesKilled;
    }
    ++totalSlicedTargets;
    return true;
}

void LevelData::Clear() {
    totalTargetCount = 0;
    targetPercent = 0;
    totalEnemies = 0;
    enemiesKilled = 0;
    numPowerCast = 0;
    isBonusLevel = false;
    sliceTargets.clear();
    powerCasts.Reset();
}

int LevelData::NumDestroyedSliceables() const {
    return totalTargetCount - static_cast<int>(sliceTargets.size());
}

float LevelData::TotalDestroyedPercent() const {
    return static_cast<float>(NumDestroyedSliceables()) / static_cast<float>(totalTargetCount);
}

float LevelData::TrueTargetsDestroyedPercent() const {
    // In the default rounding mode 1 of 8 gives 12.5 and so 12, while 3 of 8 gives 37.5 and so 38.
    return std::nearbyint(TotalDestroyedPercent() * 100.0f);
}

float LevelData::TargetDestroyedPercent() const {
    // With 3 of 8 destroyed and a requirement of 0.5, 0.375 / 0.5 gives 0.75; with 6 of 8 it is
    // 1.5, clamped to 1.
    const float progress = TotalDestroyedPercent() / targetPercent;
    // Tested before the clamp, which needs values that can be ordered.
    if (std::isnan(progress)) return progress;
    return std::clamp(progress, 0.0f, 1.0f);
}

// Starts from an empty list, so repeated calls do not list an enemy twice; targets that no longer
// exist are passed over.
void LevelData::RebuildEnemyTargets() {
    enemySliceTargets.clear();
    for (const engine::Ref<DamageableSliceable>& target : sliceTargets)
        if (target && target->GetComponent<EnemyBase>()) enemySliceTargets.push_back(target);
}

std::string_view ToString(LevelData::LevelStates state) {
    switch (state) {
        case LevelData::LevelStates::Inactive:
            return "Inactive";
        case LevelData::LevelStates::GameOver:
            return "GameOver";
        case LevelData::LevelStates::LevelFailed:
            return "LevelFailed";
        case LevelData::LevelStates::LevelComplete:
            return "LevelComplete";
        case LevelData::LevelStates::Active:
            return "Active";
    }
    // Reached only by a value outside the enumeration.
    return "Unknown";
}

void LevelData::CountPowerCasts() {
    // The handler adds to this record through its address, so the record must stay in place while
    // it is subscribed.
    powerCasts =
        Libraries::BasePower::OnCast.Subscribe([this](Libraries::BasePower&) { ++numPowerCast; });
}

}  // namespace Orvo::Game::Saber
