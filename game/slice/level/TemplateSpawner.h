#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Orvo::Game {

// Makes unparented copies of a template at the template's own position and rotation; with
// `autoSpawn` it makes one every `spawnEverySeconds` of scaled time from its start.
class TemplateSpawner : public engine::Behaviour {
public:
    void Start() override;
    // Nothing without a template.
    void Spawn();
    // Destroys the last copy; nothing without copies.
    void Despawn();
    int Count() const { return static_cast<int>(copies.size()); }

    std::string objectTemplate;
    engine::Ref<engine::Text> spawnCounter;
    bool autoSpawn = false;
    float spawnEverySeconds = 1;

private:
    engine::Routine AutoSpawn();
    void UpdateCounter();

    std::vector<engine::Ref<engine::GameObject>> copies;
};

}  // namespace Orvo::Game
