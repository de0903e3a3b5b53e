/*
 * Drives a whole level through the game manager and records the order in which its events fire.
 * The constructor registers the level builder and subscribes to the controller's static events,
 * whose handlers append a line to the trace kept in the flow scene. Boot then builds the menus and
 * runs frames until level select is open; Play calls Boot itself and goes on until the level is
 * initialised, so a test needs one or the other. The builder is a static function, so the number
 * of targets reaches it through a static member.
 */
#pragma once

// A level played through the game manager: the flow's test scene (managers, canvas, fake
// ads) with the level screens and the countdown on its canvas, and a level scene holding the
// real level controller, a player of health 1, a straight rail of 30 units with its cart,
// `targetCount` targets of health 1 beside the path and the level-complete trigger. Every
// level of the test content plays in that scene.

#include <string>

#include "engine/ui/Text.h"
#include "game/flow/FlowTestScene.h"
#include "game/menus/Countdown.h"
#include "game/slice/SliceTestObjects.h"
#include "game/slice/damage/Player.h"
#include "game/slice/level/LevelCompleteTrigger.h"
#include "game/slice/level/LevelScreenData.h"
#include "game/slice/rails/DollyController.h"

namespace leveltest {

using namespace flowtest;
using Orvo::Game::DamageableSliceable;
using Orvo::Game::DollyController;
using Orvo::Game::Saber::LevelCompleteTrigger;
using Orvo::Game::Saber::Player;
using States = Orvo::Game::Saber::LevelData::LevelStates;

inline constexpr const char* kSliceLevel = "SliceTestLevel";

// An instance has to stay where it was built: the event handlers capture its address, and trace
// refers to its own flow member.
class LevelScene {
    engine::testing::World& world_;

public:
    // Shared by all instances: the constructor overwrites it, and BuildLevel reads it when the
    // scene is built. A later change affects the next build, not a level already standing.
    static inline int targetCount = 1;

    explicit LevelScene(engine::testing::World& world, int targets = 1)
        : world_(world), flow(world) {
        targetCount = targets;
        engine::SceneManager::Register(kSliceLevel, BuildLevel);
        events.push_back(
            SliceGameController::OnLevelEnd.Subscribe([this](const LevelData&, bool beaten, bool) {
                trace.push_back(beaten ? "OnLevelEnd won" : "OnLevelEnd failed");
            }));
        events.push_back(SliceGameController::OnGameInitialised.Subscribe(
            [this](bool) { trace.push_back("OnGameInitialised"); }));
        events.push_back(
            SliceGameController::OnGameStart.Subscribe([this] { trace.push_back("OnGameStart"); }));
        events.push_back(SliceGameController::OnContinueLevel.Subscribe(
            [this] { trace.push_back("OnContinueLevel"); }));
        events.push_back(SliceGameController::OnLevelQuit.Subscribe([this](bool failed) {
            trace.push_back(failed ? "OnLevelQuit failed" : "OnLevelQuit");
        }));
        events.push_back(SliceGameController::OnTrackedTargetDeath.Subscribe(
            [this](DamageableSliceable&) { trace.push_back("OnTrackedTargetDeath"); }));
    }

    // Boots to level select with the level screens on the canvas.
    void Boot() {
        flow.Build();
        // Every level is pointed at the registered scene before one is loaded, so whichever level
        // is current leads to BuildLevel.
        for (auto& planet : flow.content->PlanetLibrary()->Content())
            for (auto& level : planet->levelData)
                level->levelScene = kSliceLevel;
        engine::GameObject& canvas = flow.ui->gameObject();
        world_.Build([&] {
            failed = &flow.AddView<TracingScreen<Orvo::UI::LevelFailedScreenData>>(
                "LevelFailedScreen", canvas);
            complete = &flow.AddView<TracingScreen<Orvo::UI::LevelCompleteScreenData>>(
                "LevelCompleteScreen", canvas);
            over = &flow.AddView<TracingScreen<Orvo::UI::GameOverScreenData>>("GameOverScreen",
                                                                              canvas);
            slice =
                &flow.AddView<TracingScreen<Orvo::UI::SaberSliceScreenData>>("SliceScreen", canvas);
            endGame =
                &flow.AddView<TracingScreen<Orvo::UI::EndGameScreenData>>("EndGameScreen", canvas);
            auto& label = engine::GameObject::CreateWith<engine::RectTransform>(
                "Countdown", &canvas.transform());
            label.AddComponent<engine::Text>();
            countdown = &label.AddComponent<Orvo::UI::Countdown>();
        });
        // The screens exist once the Build call above has returned, and are handed to the UI
        // before the mediator is marked initialised, so the flow does not go on with null screens.
        flow.ui->levelFailedScreen = failed;
        flow.ui->levelCompleteScreen = complete;
        flow.ui->gameOverScreen = over;
        flow.ui->sliceScreen = slice;
        flow.ui->endGameScreen = endGame;
        flow.ui->countdown = countdown;
        flow.mediator->SetInitialized(true);
        world_.FramesUntil([this] { return flow.levelSelect->HasFinishedOpening(); });
    }

    // Boots and plays the current level until "READY?" shows; the trace starts empty then.
    SliceGameController& Play() {
        Boot();
        flow.gameManager->LoadCurrentLevel();
        // Waits until the event is the newest entry of the trace. The empty check comes first
        // because back() needs at least one entry.
        EXPECT_TRUE(world_.FramesUntil(
            [this] { return !trace.empty() && trace.back() == "OnGameInitialised"; }));
        // Drops what booting and loading recorded, so a test compares just the events it causes
        // itself.
        trace.clear();
        return *Level();
    }

    // Null when the game manager has no controller or holds one of another type.
    SliceGameController* Level() const {
        return dynamic_cast<SliceGameController*>(flow.gameManager->Controller());
    }
    LevelCompleteTrigger& Trigger() const { return *LevelCompleteTrigger::Instance(); }
    // Searches anew on every call, so the result reflects the targets that exist at that moment; a
    // list kept from earlier can hold destroyed ones.
    std::vector<DamageableSliceable*> Targets() const {
        return engine::FindObjectsOfType<DamageableSliceable>();
    }

    FlowScene flow;
    // Bound to flow's list, so flow must be declared before it.
    Trace& trace = flow.trace;
    // The screens and the countdown are null until Boot has created them.
    TracingScreen<Orvo::UI::LevelFailedScreenData>* failed = nullptr;
    TracingScreen<Orvo::UI::LevelCompleteScreenData>* complete = nullptr;
    TracingScreen<Orvo::UI::GameOverScreenData>* over = nullptr;
    TracingScreen<Orvo::UI::SaberSliceScreenData>* slice = nullptr;
    TracingScreen<Orvo::UI::EndGameScreenData>* endGame = nullptr;
    Orvo::UI::Countdown* countdown = nullptr;

private:
    // Has no LevelScene to work with, since the scene manager is given a plain function; whatever
    // it needs must be static.
    static void BuildLevel() {
        engine::GameObject& rail = engine::GameObject::Create("Rail");
        auto& path = rail.AddComponent<engine::SmoothPathComponent>();
        path.SetWaypoints({{{0, 0, 0}}, {{0, 0, 30}}});
        engine::GameObject& cartObject = engine::GameObject::Create("DollyCart", &rail.transform());
        cartObject.AddComponent<engine::DollyCart>().path = &path;
        auto& dolly = rail.AddComponent<DollyController>();
        // The player is a child of the cart and the cart a child of the rail, so moving the cart
        // along the path carries the player with it.
        engine::GameObject& playerObject =
            engine::GameObject::Create("Player", &cartObject.transform());
        auto& player = playerObject.AddComponent<Player>();
        player.damageable.maxHealth = 1;
        engine::GameObject::Create("LevelEnd").AddComponent<LevelCompleteTrigger>();
        auto& controller =
            engine::GameObject::Create("SliceGameController").AddComponent<SliceGameController>();
        controller.player = &player;
        controller.dollyController = &dolly;
        // The targets stand 3 units to the side of the rail, two apart along it: three of them are
        // at z = 0, 2 and 4. They must be put on the controller's list here, as creating them does
        // not do that in this function.
        for (int i = 0; i < targetCount; ++i)
            controller.LevelData()->sliceTargets.emplace_back(
                &slicetest::MakeTarget({3, 0, 2.0f * static_cast<float>(i)}));
    }

    // Declared last and therefore destroyed first, before flow and the trace that the handlers
    // write to.
    std::vector<engine::Subscription> events;
};

}  // namespace leveltest
