/*
 * Turns a share of a rail path into a position and a rotation and creates one copy of the template
 * there per call.
 */
#include "game/slice/level/PathSpawner.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Orvo::Game {

void PathSpawner::Awake() {
    if (!path) path = GetComponentInChildren<engine::SmoothPathComponent>(true);
    // Comes after the lookup because spawning needs the path.
    if (onAwake) SpawnObject();
}

void PathSpawner::SpawnObject() {
    const engine::SmoothPathComponent* rail = path.Get();
    // Both settings are checked before returning, so one call reports both when both are missing.
    if (!rail) engine::Debug::LogError("Error::Path is null");
    if (objectTemplate.empty()) engine::Debug::LogError("Error::Object template is null");
    if (!rail || objectTemplate.empty()) return;
    engine::Instantiate(objectTemplate,
                        rail->EvaluatePosition(pathPercent, engine::PositionUnits::Normalized),
                        rail->EvaluateOrientation(pathPercent, engine::PositionUnits::Normalized));
}

}  // namespace Orvo::Game
