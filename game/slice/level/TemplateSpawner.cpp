/*
 * Keeps its copies as a stack: Spawn adds at the end, Despawn takes from the end, and both refresh
 * the counter text.
 */
#include "game/slice/level/TemplateSpawner.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Orvo::Game {

void TemplateSpawner::Start() {
    if (autoSpawn) StartRoutine(AutoSpawn());
}

engine::Routine TemplateSpawner::AutoSpawn() {
    // A zero or negative interval becomes one second, so the loop keeps a real pause between
    // copies.
    if (spawnEverySeconds <= 0) spawnEverySeconds = 1;
    while (autoSpawn) {
        co_await engine::WaitForSeconds{spawnEverySeconds};
        // Tested again because autoSpawn may have been switched off during the wait.
        if (autoSpawn) Spawn();
    }
}

void TemplateSpawner::Spawn() {
    if (objectTemplate.empty()) return;
    engine::GameObject* copy = engine::Instantiate(objectTemplate);
    if (!copy) return;
    copies.emplace_back(copy);
    UpdateCounter();
}

void TemplateSpawner::Despawn() {
    if (copies.empty()) return;
    // Copied out first, since pop_back destroys the list's own reference.
    engine::Ref<engine::GameObject> last = copies.back();
    copies.pop_back();
    engine::Destroy(last);
    UpdateCounter();
}

void TemplateSpawner::UpdateCounter() {
    if (engine::Text* counter = spawnCounter.Get()) counter->SetText(std::to_string(copies.size()));
}

}  // namespace Orvo::Game
