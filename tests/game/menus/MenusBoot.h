#pragma once

// The real start scene on the built-in content, booted to the open level-select screen with
// its planets in place; helpers to reach the armoury through the pointer path and to give
// the player sabers.

#include <memory>
#include <string>

#include "assets/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guid.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ScreenManager.h"
#include "game/content/ContentTestSupport.h"
#include "game/flow/GameManager.h"
#include "game/menus/ArmouryScreen.h"
#include "game/menus/LevelSelectScreen.h"
#include "game/menus/UIManager.h"
#include "game/progression/UserData.h"

namespace menustest {

using Orvo::Data::UserData;
using Orvo::Game::GameManager;
using Orvo::UI::ArmouryScreen;
using Orvo::UI::LevelSelectScreen;
using Orvo::UI::PlanetGUI;
using Orvo::UI::UIManager;

// Marks every message of `type` containing `text` as expected (the run's logger may hand a
// message on more than once); returns how many there were.
inline int ExpectAll(engine::testing::World& world, engine::LogType type, std::string_view text) {
    int count = 0;
    while (world.ExpectLog(type, text))
        ++count;
    return count;
}

struct Boot {
    explicit Boot(engine::testing::World& world) : world(world) {
        contenttest::RegisterTestPowerKinds({"ForcePush", "SaberThrow"});
        Scenes::RegisterAll();
        world.LoadScene(Scenes::kStartScene);
        ui = nullptr;
        Settled(*this, [&] { return Top() && Top()->Name() == "LevelSelectScreen"; });
        ui = UIManager::Instance();
        game = GameManager::Instance();
        record = game->UserData();
        levelSelect = dynamic_cast<LevelSelectScreen*>(ui->LevelSelectScreen());
        armoury = dynamic_cast<ArmouryScreen*>(ui->ArmouryScreen());
    }

    static UIView* Top() {
        UIManager* canvas = UIManager::Instance();
        auto* view =
            canvas ? dynamic_cast<UIView*>(canvas->ScreenManager()->CurrentView()) : nullptr;
        return view && view->HasFinishedOpening() ? view : nullptr;
    }

    // Steps until `condition` holds, then a second more for scrolls and fades to end.
    static void Settled(Boot& boot, const std::function<bool()>& condition) {
        EXPECT_TRUE(boot.world.FramesUntil(condition, 3000));
        boot.world.Seconds(1);
    }

    // Opens the level-select screen again (the entries follow the record).
    void ReloadLevelSelect() {
        levelSelect->Load(false);
        Settled(*this, [] { return Top() && Top()->Name() == "LevelSelectScreen"; });
    }

    PlanetGUI& Entry(std::size_t index) { return *levelSelect->PlanetGUIPool().at(index); }

    // Presses the current planet's button and waits for the armoury.
    void OpenArmoury() {
        for (const auto& entry : levelSelect->PlanetGUIPool())
            if (entry->IsCurrentPlanet()) world.Click(*entry->button);
        Settled(*this, [] { return Top() && Top()->Name() == "ArmouryScreen"; });
    }

    // A saber of the default parts stored in the first free slot (silently).
    std::shared_ptr<Orvo::Game::Saber::SaberSaveData> StoreSaber() {
        auto saber = std::make_shared<Orvo::Game::Saber::SaberSaveData>(
            engine::Guid::NewGuid(),
            std::vector<std::string>{"pommel_iron", "grip_ridged", "crystal_azure", "switch_plain",
                                     "emitter_focus"});
        record->AddSaberToInventory(saber, false);
        return saber;
    }

    int SlotOf(const std::shared_ptr<Orvo::Game::Saber::SaberSaveData>& saber) const {
        const auto& slots = *record->SaberInventory();
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i] == saber) return static_cast<int>(i);
        return -1;
    }

    engine::testing::World& world;
    UIManager* ui = nullptr;
    GameManager* game = nullptr;
    UserData* record = nullptr;
    LevelSelectScreen* levelSelect = nullptr;
    ArmouryScreen* armoury = nullptr;
};

}  // namespace menustest
