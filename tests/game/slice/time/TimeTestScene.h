#pragma once

// The time manager on a persistent object and a slow-motion controller at the origin whose
// curve slows time to 0.2 at the centre and reaches 1 at a distance of 10.

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "game/slice/time/ProximityTimeController.h"
#include "game/slice/time/TimeManager.h"
#include "game/slice/time/TimeTrigger.h"

namespace timetest {

using Orvo::Game::GameTime::ProximityTimeController;
using Orvo::Game::GameTime::TimeManager;
using Orvo::Game::GameTime::TimeTrigger;

inline TimeManager& BuildTimeManager(engine::testing::World& world) {
    TimeManager* manager = nullptr;
    world.Build([&] { manager = &engine::GameObject::Create("Time").AddComponent<TimeManager>(); });
    return *manager;
}

inline ProximityTimeController& BuildProximity(engine::testing::World& world,
                                               float easeIn = 0.01f) {
    ProximityTimeController* proximity = nullptr;
    world.Build([&] {
        proximity =
            &engine::GameObject::Create("Proximity").AddComponent<ProximityTimeController>();
        proximity->timeCurve = engine::AnimationCurve::Linear(0, 0.2f, 10, 1);
        proximity->easeInDuration = easeIn;
    });
    return *proximity;
}

inline TimeTrigger& BuildSource(engine::testing::World& world, engine::Vector3 position,
                                const char* name = "Source") {
    TimeTrigger* trigger = nullptr;
    world.Build([&] {
        auto& go = engine::GameObject::Create(name);
        go.transform().SetPosition(position);
        trigger = &go.AddComponent<TimeTrigger>();
    });
    return *trigger;
}

}  // namespace timetest
