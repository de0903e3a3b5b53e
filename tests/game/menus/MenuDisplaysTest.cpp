/*
 * Checks that menu displays agree with the content and with the player's record after a full boot.
 * The saber display and the currency counter are put together on inactive objects, so their
 * references are set before activation starts them. After that the tests change the record or the
 * currency and read the display again.
 */
#include <gtest/gtest.h>

#include "MenusBoot.h"
#include "assets/scenes/ArmouryScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/content/ContentManager.h"
#include "game/menus/CurrencyGUI.h"
#include "game/menus/EquippedSaberDisplay.h"

using namespace menustest;
using engine::testing::World;

TEST(MenuScenes, EveryPlanetNamesARegisteredPlanetTemplate) {
    World world;
    Boot boot(world);
    for (const auto& planet : Orvo::Game::ContentManager::Instance()->PlanetLibrary()->Content())
        EXPECT_TRUE(engine::Templates::IsRegistered(planet->PlanetTemplate())) << planet->Id();
    // A registered name is not enough on its own; each entry on the map must also have received
    // its planet object.
    for (const auto& entry : boot.levelSelect->PlanetGUIPool())
        EXPECT_NE(entry->Planet(), nullptr);
}

TEST(EquippedSaberDisplay, EnabledAfterStartUpItFollowsTheRecord) {
    World world;
    Boot boot(world);
    engine::GameObject& go = engine::GameObject::Create("Display");
    go.SetActive(false);
    auto& display = go.AddComponent<Orvo::UI::EquippedSaberDisplay>();
    display.uiSaber = engine::Instantiate(Scenes::kMenuSaberTemplate, &go.transform())
                          ->GetComponent<Orvo::UI::UISaber>();
    go.SetActive(true);
    world.Frames(1);
    // No saber is equipped yet, so the display must come up empty rather than fail.
    EXPECT_TRUE(display.uiSaber->Parts().empty());

    auto saber = boot.StoreSaber();
    boot.record->SetEquippedSaberIndex(boot.SlotOf(saber));
    // StoreSaber builds the saber from five parts. They are expected straight after the slot is
    // set, with no frame between, so the display has to react to the record's change itself.
    EXPECT_EQ(display.uiSaber->Parts().size(), 5u);
    boot.record->RemoveSaber(*saber);
    // The parts are counted a frame after the removal, when the old ones have had time to go.
    world.Frames(1);
    EXPECT_TRUE(display.uiSaber->Parts().empty());
    engine::Destroy(&go);
}

TEST(CurrencyGUI, ShowsTheCurrencyAndMovesToItsAmount) {
    World world;
    Boot boot(world);
    auto currency = Orvo::Game::ContentManager::Instance()->CurrencyAssets()->All().front();
    engine::GameObject& go = engine::GameObject::CreateWith<engine::RectTransform>("Counter");
    go.SetActive(false);
    auto& gui = go.AddComponent<Orvo::UI::CurrencyGUI>();
    gui.currency = currency;
    gui.tallyCounter = &go.AddComponent<TallyCounter>();
    gui.currencyImage = &go.AddComponent<engine::Image>();
    go.SetActive(true);
    // Brings the counter to the present amount at once; no time passes before the check.
    gui.Initialise();
    EXPECT_FLOAT_EQ(gui.tallyCounter->CurrentValue(),
                    static_cast<float>(currency->CurrentAmount()));
    EXPECT_EQ(gui.currencyImage->sprite, currency->icon);

    currency->Add(40);
    gui.UpdateCounterToCurrencyAmount(true);
    // The counter is given two seconds to reach the new amount, and must then also report that its
    // work is over.
    world.Seconds(2);
    EXPECT_FLOAT_EQ(gui.tallyCounter->CurrentValue(),
                    static_cast<float>(currency->CurrentAmount()));
    EXPECT_FALSE(gui.IsStillWorking());
    engine::Destroy(&go);
}
