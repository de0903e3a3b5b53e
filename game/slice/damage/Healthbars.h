#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/ProgressBar.h"
#include "game/slice/damage/Damage.h"

namespace Orvo::Game::Saber {
class Player;
}

namespace Orvo::Game {

// The player's health on the in-level screen; it follows the health from Initialize on.
class PlayerHealthbar : public engine::Behaviour {
public:
    // Every call adds a listener (each sets the same value).
    void Initialize(Saber::Player& player);
    void UpdateHealthBar(IHealthReporter& reporter);

    engine::Ref<engine::ProgressBar> progressBar;

private:
    std::vector<engine::Subscription> listeners;
};

// A target's health bar: shown only while the target is hurt and alive (health below its
// maximum and above 0); it goes when the target does.
class DamageableHealthbar : public engine::Behaviour {
public:
    void Initialize(IHealthReporter& healthReporter, engine::GameObject& followTarget);
    void UpdateHealthBar(IHealthReporter& reporter);
    void Update() override;
    // Stops listening and destroys the bar's object.
    void Destroy();

    engine::Ref<engine::ProgressBar> progressBar;

private:
    void UpdateVisibility(const IHealthReporter& reporter);

    engine::Ref<engine::GameObject> target;
    engine::Subscription listener;
    bool following = false;
};

}  // namespace Orvo::Game
