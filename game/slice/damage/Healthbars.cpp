/*
 * Keeps progress bars in step with health by listening to reporters. The player's bar follows one
 * player, while target bars are created by the spawner, which maps each reporter to its bar. Level
 * initialisation leads to CreateHealthbar for the level's targets, and a tracked death looks the
 * bar up by the same reporter, destroys it and drops the entry. A target bar also removes itself
 * when the marker it follows is gone.
 */
#include "game/slice/damage/Healthbars.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/cameras/CameraManager.h"
#include "game/slice/damage/DamageableSliceable.h"
#include "game/slice/damage/Player.h"
#include "game/slice/level/LevelData.h"
#include "game/slice/level/SliceGameController.h"

namespace Orvo::Game {
namespace {

void ShowHealth(engine::ProgressBar* bar, const IHealthReporter& reporter) {
    if (bar)
        bar->SetProgress(static_cast<float>(reporter.Health()),
                         static_cast<float>(reporter.MaxHealth()));
}

}  // namespace

void PlayerHealthbar::Initialize(Saber::Player& player) {
    // Must compare before the assignment below, which would make the two equal and keep the former
    // player's listeners.
    if (this->player.Get() != &player) listeners.clear();
    this->player = &player;
    listeners.push_back(player.OnHealthChanged().AddListener(
        [this](IHealthReporter& reporter) { UpdateHealthBar(reporter); }));
    UpdateHealthBar(player);
}

void PlayerHealthbar::UpdateHealthBar(IHealthReporter& reporter) {
    ShowHealth(progressBar.Get(), reporter);
}

void DamageableHealthbar::Initialize(IHealthReporter& healthReporter,
                                     UITransformFollowerTarget& followTarget,
                                     engine::Camera* targetCamera, engine::Canvas& canvas) {
    if (UITransformFollower* follower = uiTransformFollower.Get())
        follower->Initialise(canvas, targetCamera, followTarget);
    listener = healthReporter.OnHealthChanged().AddListener(
        [this](IHealthReporter& reporter) { UpdateHealthBar(reporter); });
    // The listener hears only later changes, so the starting visibility is set here: a target at
    // full health begins hidden.
    UpdateVisibility(healthReporter);
    target = &followTarget;
    following = true;
}

void DamageableHealthbar::UpdateHealthBar(IHealthReporter& reporter) {
    ShowHealth(progressBar.Get(), reporter);
    UpdateVisibility(reporter);
}

void DamageableHealthbar::UpdateVisibility(const IHealthReporter& reporter) {
    // With a maximum of 3, health 3 hides the bar, 2 and 1 show it, and 0 or the -1 of a cut half
    // hides it again.
    gameObject().SetActive(reporter.Health() < reporter.MaxHealth() && reporter.Health() > 0);
}

void DamageableHealthbar::Update() {
    // `target` is null both before Initialize and after the marker has gone; `following` tells the
    // two apart, so a bar not yet initialised is not destroyed.
    if (following && !target) Destroy();
}

void DamageableHealthbar::Destroy() {
    // Dropped before the object is destroyed, so that a health change in between does not reach a
    // bar on its way out.
    listener.Reset();
    following = false;
    engine::Destroy(&gameObject());
}

void DamageableHealthbarSpawner::Start() {
    // The main camera replaces a `targetCamera` set beforehand; without a camera manager the set
    // one stays.
    if (Cameras::CameraManager* cameras = Cameras::CameraManager::Instance())
        targetCamera = cameras->MainCamera();
}

void DamageableHealthbarSpawner::OnEnable() {
    levelEvents.push_back(Saber::SliceGameController::OnTrackedTargetDeath.Subscribe(
        [this](DamageableSliceable& target) { OnTrackedTargetDeath(target); }));
    levelEvents.push_back(Saber::SliceGameController::OnGameInitialised.Subscribe(
        [this](bool) { CreateLevelHealthbars(); }));
}

void DamageableHealthbarSpawner::OnDisable() {
    // OnEnable appends both subscriptions again, so keeping the old ones would handle each event
    // twice after a re-enable.
    levelEvents.clear();
}

void DamageableHealthbarSpawner::OnTrackedTargetDeath(DamageableSliceable& target) {
    const auto* reporter = target.gameObject().GetComponent<IHealthReporter>();
    auto found = reporter ? healthBars.find(reporter) : healthBars.end();
    if (found == healthBars.end()) return;
    if (DamageableHealthbar* bar = found->second.Get()) bar->Destroy();
    // The entry goes even when its bar has already destroyed itself, so no key is left for a dead
    // target's reporter.
    healthBars.erase(found);
}

void DamageableHealthbarSpawner::CreateHealthbar(DamageableSliceable& sliceable) {
    auto* reporter = sliceable.gameObject().GetComponent<IHealthReporter>();
    auto* marker = sliceable.gameObject().GetComponentInChildren<UITransformFollowerTarget>();
    engine::Canvas* under = canvas.Get();
    // HealthbarOf also gives null for an entry whose bar has been destroyed, so such a reporter
    // may get a new bar, which replaces the stale entry below. A repeated level initialisation
    // adds no second bar to a target that still has one.
    if (!reporter || !marker || !under || healthbarTemplate.empty() || HealthbarOf(*reporter))
        return;
    engine::GameObject* copy = engine::Instantiate(healthbarTemplate, &under->transform());
    auto* bar = copy ? copy->GetComponent<DamageableHealthbar>() : nullptr;
    if (!bar) return;
    bar->Initialize(*reporter, *marker, targetCamera.Get(), *under);
    healthBars[reporter] = bar;
}

DamageableHealthbar* DamageableHealthbarSpawner::HealthbarOf(
    const IHealthReporter& reporter) const {
    auto found = healthBars.find(&reporter);
    return found == healthBars.end() ? nullptr : found->second.Get();
}

void DamageableHealthbarSpawner::CreateLevelHealthbars() {
    Saber::SliceGameController* level = levelController.Get();
    if (!level || !level->LevelData()) return;
    for (const auto& target : level->LevelData()->sliceTargets)
        if (DamageableSliceable* sliceable = target.Get()) CreateHealthbar(*sliceable);
}

}  // namespace Orvo::Game
