#include "game/slice/damage/Healthbars.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/slice/damage/Player.h"

namespace Orvo::Game {

void PlayerHealthbar::Initialize(Saber::Player& player) {
    listeners.push_back(player.OnHealthChanged().AddListener(
        [this](IHealthReporter& reporter) { UpdateHealthBar(reporter); }));
}

void PlayerHealthbar::UpdateHealthBar(IHealthReporter& reporter) {
    if (engine::ProgressBar* bar = progressBar.Get())
        bar->SetProgress(static_cast<float>(reporter.Health()),
                         static_cast<float>(reporter.MaxHealth()));
}

void DamageableHealthbar::Initialize(IHealthReporter& healthReporter,
                                     engine::GameObject& followTarget) {
    listener = healthReporter.OnHealthChanged().AddListener(
        [this](IHealthReporter& reporter) { UpdateHealthBar(reporter); });
    UpdateVisibility(healthReporter);
    target = &followTarget;
    following = true;
}

void DamageableHealthbar::UpdateHealthBar(IHealthReporter& reporter) {
    if (engine::ProgressBar* bar = progressBar.Get())
        bar->SetProgress(static_cast<float>(reporter.Health()),
                         static_cast<float>(reporter.MaxHealth()));
    UpdateVisibility(reporter);
}

void DamageableHealthbar::UpdateVisibility(const IHealthReporter& reporter) {
    gameObject().SetActive(reporter.Health() < reporter.MaxHealth() && reporter.Health() > 0);
}

void DamageableHealthbar::Update() {
    if (following && !target) Destroy();
}

void DamageableHealthbar::Destroy() {
    listener.Reset();
    following = false;
    engine::Destroy(&gameObject());
}

}  // namespace Orvo::Game
