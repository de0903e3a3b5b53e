#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
struct Collision;
}  // namespace engine
namespace Orvo::Input {
class BuildInputController;
}

namespace Orvo::Game::Saber {

class GameController;
class Saber;
class SaberPart;

// Attaches a held part to the saber as soon as it enters the stand's trigger, or a released
// part whose bounds touch the trigger's. A part that just joined a saber stays cached until
// its bounds leave the area, so one pulled off does not jump straight back on.
class SaberStand : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    // Finds the game controller, the input controller and the saber.
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool IsCached(const SaberPart& part) const;

    engine::Ref<engine::Collider> trigger;
    int targetMask = ~0;

private:
    void OnPartDeselected(SaberPart& part);
    void OnPartRespawn(SaberPart& part);
    void OnPartAdded(SaberPart& part);
    void AttachPart(SaberPart& part);
    bool IntersectsBounds(const SaberPart& part) const;
    void Uncache(const SaberPart& part);
    SaberPart* PartOf(const engine::Collider& collider) const;

    engine::Ref<GameController> gameController;
    engine::Ref<Input::BuildInputController> inputController;
    engine::Ref<Saber> saber;
    std::vector<engine::Ref<SaberPart>> cachedParts;
    std::vector<engine::Subscription> subscriptions;
};

// The catcher below the table: a part that falls on it goes back to its tray.
class SaberPartSaver : public engine::Behaviour {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    int collisionMask = ~0;

private:
    void Catch(engine::GameObject& other);
};

}  // namespace Orvo::Game::Saber
