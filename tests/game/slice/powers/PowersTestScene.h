#pragma once

// The player-record scene with two powers of its own ("push": 3 charges, unlocked; "toss":
// 2 charges, locked), the input manager with two probe controllers and the power manager,
// initialised.

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/controllers/InputController.h"
#include "framework/controllers/InputManager.h"
#include "game/progression/ProgressionTestScene.h"
#include "game/slice/powers/PowerManager.h"

namespace powerstest {

using Orvo::Libraries::BasePower;
using Orvo::Powers::PowerManager;

// A power whose channel lasts until `release` is set.
class ChannelledPower : public BasePower {
public:
    bool CanCast() override { return canCast; }
    engine::Routine CR_Channel() override {
        ++channels;
        co_await engine::WaitUntil{[this] { return release; }};
    }
    bool canCast = true;
    bool release = false;
    int channels = 0;
};

class ProbeController : public Orvo::Input::InputController {
public:
    void AssignCallbacks() override {}
    void UnassignCallbacks() override {}
    bool InputOn() const { return toggleInput; }
};

struct PowersScene {
    explicit PowersScene(engine::testing::World& world) : progression(world) {
        progression.Start();
        push->SetId("push");
        push->disruptInput = true;
        toss->SetId("toss");
        progression.content->powerLibrary->SetContent({push, toss});
        world.Build([&] {
            auto& input = engine::GameObject::Create("Input");
            input.AddComponent<Orvo::Input::InputManager>();
            second = &engine::GameObject::Create("Second").AddComponent<ProbeController>();
            first = &engine::GameObject::Create("First").AddComponent<ProbeController>();
            manager = &engine::GameObject::Create("Powers").AddComponent<PowerManager>();
        });
        second->SetEnabled(false);  // the first controller, enabled last, is the active one
        Orvo::Game::GameManager::OnGameInitialised.Raise();
    }
    // Opens casting, equips the power and casts it.
    void CastEquipped(BasePower& power) {
        manager->AllowCasting = true;
        manager->SetEquippedPower(&power);
        manager->CastPower();
    }

    progressiontest::ProgressionScene progression;
    std::shared_ptr<ChannelledPower> push = std::make_shared<ChannelledPower>();
    std::shared_ptr<ChannelledPower> toss = std::make_shared<ChannelledPower>();
    ProbeController* first = nullptr;
    ProbeController* second = nullptr;
    PowerManager* manager = nullptr;
};

}  // namespace powerstest
