#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ProgressBar.h"
#include "game/slice/damage/Damage.h"
#include "game/slice/level/UITransformFollower.h"

namespace Orvo::Game::Saber {
class Player;
class SliceGameController;
}  // namespace Orvo::Game::Saber

namespace Orvo::Game {

class DamageableSliceable;

// The player's health on the in-level screen. Initialize shows the player's health and
// follows its changes from then on; each call for the same player adds a listener (each sets
// the same value), a call for another player drops the listeners of the one before.
class PlayerHealthbar : public engine::Behaviour {
public:
    void Initialize(Saber::Player& player);
    void UpdateHealthBar(IHealthReporter& reporter);

    engine::Ref<engine::ProgressBar> progressBar;

private:
    engine::Ref<Saber::Player> player;
    std::vector<engine::Subscription> listeners;
};

// A target's health bar over the target's marker on screen: shown only while the target is
// hurt and alive (health below its maximum and above 0); it goes when the marker does.
class DamageableHealthbar : public engine::Behaviour {
public:
    void Initialize(IHealthReporter& healthReporter, UITransformFollowerTarget& followTarget,
                    engine::Camera* targetCamera, engine::Canvas& canvas);
    void UpdateHealthBar(IHealthReporter& reporter);
    void Update() override;
    // Stops listening and destroys the bar's object.
    void Destroy();

    engine::Ref<engine::ProgressBar> progressBar;
    engine::Ref<UITransformFollower> uiTransformFollower;

private:
    void UpdateVisibility(const IHealthReporter& reporter);

    engine::Ref<UITransformFollowerTarget> target;
    engine::Subscription listener;
    bool following = false;
};

// Makes the health bars of sliceables that carry a health reporter and a follower marker
// among their children, under `canvas`; a tracked target's death removes its bar. With a
// level controller set, each level initialisation makes bars for the level's targets.
class DamageableHealthbarSpawner : public engine::Behaviour {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Nothing without a reporter, a marker, a template or a canvas, or when the reporter
    // has a bar already.
    void CreateHealthbar(DamageableSliceable& sliceable);
    DamageableHealthbar* HealthbarOf(const IHealthReporter& reporter) const;

    std::string healthbarTemplate;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Camera> targetCamera;
    engine::Ref<Saber::SliceGameController> levelController;

private:
    void OnTrackedTargetDeath(DamageableSliceable& target);
    void CreateLevelHealthbars();

    std::map<const IHealthReporter*, engine::Ref<DamageableHealthbar>> healthBars;
    std::vector<engine::Subscription> levelEvents;
};

}  // namespace Orvo::Game
