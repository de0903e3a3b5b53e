/*
 * Opens the armoury in a booted menu scene and presses its buttons, then checks the player record
 * and the widgets against each other. The record holds the sabers, the slots and the equipped
 * index, and the screen follows it, so most tests prepare the record first and open the armoury
 * afterwards. Slot unlocks go through a fake ad mediator whose answer can be held back, which lets
 * a test look at the page between the press and the reward. The preview widget's tests reach the
 * armoury from other screens.
 */
#include <gtest/gtest.h>

#include "MenusBoot.h"
#include "assets/scenes/MenuWidgets.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/content/ContentManager.h"
#include "game/flow/FlowTestScene.h"
#include "game/menus/ArmouryPreviewWidget.h"
#include "services/ads/AdsManager.h"

using namespace menustest;
using engine::testing::World;
using Orvo::UI::InventoryButton;

namespace {

// Gives the button of a slot by its position in the inventory controller's list, counted from 0.
// The lookup uses at(), so a wrong index is reported and does not read past the end.
InventoryButton& Slot(Boot& boot, std::size_t index) {
    return *boot.armoury->inventoryController->InventoryButtons().at(index);
}

// A mediator with a rewarded ad always loaded; its answers wait until released.
class ReadyMediator : public flowtest::FakeMediator {
public:
    // Reporting an ad as loaded at every query leaves the connection and the pending answer as the
    // things the tests vary.
    bool IsRewardedAdLoaded() const override { return true; }
};

// Gives the ads manager a ready mediator, then opens the armoury.
ReadyMediator& OpenWithReadyAds(Boot& boot, bool answerInsideCall) {
    // The mediator is initialised and linked before the armoury opens, so the unlock buttons find
    // it ready. With answerInsideCall false the ad's answer waits for ReleasePending().
    auto& mediator = engine::GameObject::Create("Ready").AddComponent<ReadyMediator>();
    mediator.SetInitialized(true);
    mediator.answerInsideCall = answerInsideCall;
    Orvo::Ads::AdsManager::Instance()->adMediator = &mediator;
    boot.OpenArmoury();
    return mediator;
}

}  // namespace

TEST(ArmouryScreen, ANewPlayerIsLedToBuild) {
    World world;
    Boot boot(world);
    boot.OpenArmoury();
    ArmouryScreen& armoury = *boot.armoury;
    EXPECT_EQ(armoury.equipmentTabController->ActiveTab(), armoury.saberTab.Get());
    EXPECT_TRUE(armoury.buildButton->IsInteractable());
    EXPECT_FLOAT_EQ(armoury.buildButtonCanvasGroup->alpha(), 1);
    EXPECT_TRUE(armoury.battleButton->gameObject().activeSelf());
    // With no saber equipped the battle button stays visible but is dimmed and cannot be pressed,
    // and the hand points at the build button.
    EXPECT_FALSE(armoury.battleButton->IsInteractable());
    EXPECT_FLOAT_EQ(armoury.battleButtonCanvasGroup->alpha(), 0.4f);
    EXPECT_EQ(armoury.TutorialTarget(), &armoury.buildButton->transform());
    EXPECT_TRUE(boot.ui->TutorialHand()->image->enabled());

    // The ability tab has nothing to use yet: its press changes nothing.
    EXPECT_FALSE(armoury.abilityTab->button->interactable());
    // Calling the handler directly goes past the disabled button, so the tab controller itself has
    // to refuse the switch.
    armoury.equipmentTabController->OnTabSelected(armoury.abilityTab.Get(), false);
    EXPECT_EQ(armoury.equipmentTabController->ActiveTab(), armoury.saberTab.Get());
}

TEST(ArmouryScreen, EquippingEnablesBattleAndTwoPressesLoadTheLevelOnce) {
    World world;
    Boot boot(world);
    boot.StoreSaber();
    // Index -1 means that no slot is equipped, so the stored saber still has to be chosen by a
    // tap.
    boot.record->SetEquippedSaberIndex(-1);
    boot.OpenArmoury();
    ArmouryScreen& armoury = *boot.armoury;
    EXPECT_FALSE(armoury.battleButton->IsInteractable());
    EXPECT_EQ(armoury.TutorialTarget(), &Slot(boot, 0).transform());  // a saber to equip

    world.Click(*Slot(boot, 0).equipButton);
    EXPECT_EQ(boot.record->EquippedSaberIndex(), 0);
    EXPECT_TRUE(armoury.battleButton->IsInteractable());
    EXPECT_FLOAT_EQ(armoury.battleButtonCanvasGroup->alpha(), 1);
    EXPECT_EQ(armoury.TutorialTarget(), &armoury.battleButton->transform());
    // The record and the battle button change with the click itself, while the blade is checked
    // only after 30 frames.
    world.Frames(30);
    EXPECT_TRUE(Slot(boot, 0).saberReference->BladeEmitter()->IsIgnited);
    EXPECT_TRUE(Slot(boot, 0).trashButton->gameObject().activeSelf());

    int levelLoads = 0;
    // The level's scene name is read before the presses, and the subscription counts loads of that
    // scene alone.
    std::string level = boot.game->CurrentLevel()->SceneName();
    engine::Subscription loads = engine::SceneManager::sceneLoaded.Subscribe(
        [&](engine::Scene scene, engine::LoadSceneMode) { levelLoads += scene.name == level; });
    world.Click(*armoury.battleButton);
    world.Click(*armoury.battleButton);
    // This call does not pass through the button, so disabling the button would not be enough: the
    // handler has to ignore repeats itself. The three seconds after it leave time for a second
    // load to show up in the count.
    armoury.OnBattlePressed();
    world.Seconds(3);
    EXPECT_EQ(levelLoads, 1);
}

TEST(ArmouryScreen, NoBattleButtonWhileTheCurrentLevelHasAPendingGift) {
    World world;
    Boot boot(world);
    boot.record->SetLevelProgress(1);  // verdis_2 has a gift nobody answered
    boot.ReloadLevelSelect();
    // Opened over the level select without the planet pick, whose stand-in gift step would
    // decline the gift.
    boot.armoury->Load();
    ASSERT_TRUE(world.FramesUntil([&] { return Boot::Top() == boot.armoury; }));
    EXPECT_FALSE(boot.armoury->battleButton->gameObject().activeSelf());
}

TEST(ArmouryScreen, PastTheLastLevelNothingIsPending) {
    World world;
    Boot boot(world);
    int levels = static_cast<int>(
        Orvo::Game::ContentManager::Instance()->PlanetLibrary()->AllLevelData().size());
    // Level indices start at 0, so a progress equal to the number of levels is one past the last.
    // There is then no current level that could have a gift, and the battle button stays.
    boot.record->SetLevelProgress(levels);
    boot.armoury->Load();
    ASSERT_TRUE(world.FramesUntil([&] { return Boot::Top() == boot.armoury; }));
    EXPECT_TRUE(boot.armoury->battleButton->gameObject().activeSelf());
}

TEST(ArmouryScreen, APlayerPastTheSliceStepSeesNoHand) {
    World world;
    Boot boot(world);
    // Recorded before the armoury opens, since the screen decides then whether to show the hand.
    boot.record->AddTutorialProgress(Orvo::Data::TutorialProgress::SliceGameplay);
    boot.OpenArmoury();
    EXPECT_FALSE(boot.ui->TutorialHand()->image->enabled());
    EXPECT_EQ(boot.armoury->TutorialTarget(), nullptr);
}

// ---------------------------------------------------------------- saber inventory

TEST(SaberInventory, SlotsFollowTheRecordAndTheFirstLockedOneUnlocks) {
    World world;
    Boot boot(world);
    boot.StoreSaber();
    boot.StoreSaber();
    // A new record has two slots and the two sabers fill them, so this adds a third, empty one at
    // index 2.
    boot.record->AddInventorySlot();
    boot.record->SetEquippedSaberIndex(1);  // slots: saber, equipped saber, free; 3 and 4 locked
    boot.OpenArmoury();
    EXPECT_EQ(Slot(boot, 0).image->sprite, "Slot_Unlocked");
    EXPECT_EQ(Slot(boot, 1).image->sprite, "Slot_Selected");
    EXPECT_EQ(Slot(boot, 2).image->sprite, "Slot_Unlocked");
    EXPECT_EQ(Slot(boot, 3).image->sprite, "Slot_Locked");
    EXPECT_EQ(Slot(boot, 4).image->sprite, "Slot_Locked");
    EXPECT_FALSE(Slot(boot, 2).rvButton->gameObject().activeSelf());
    // The ad unlock is offered on the first locked slot only: slot 2 is already open, and slot 4
    // has to wait until 3 is unlocked.
    EXPECT_TRUE(Slot(boot, 3).rvButton->gameObject().activeSelf());
    EXPECT_FALSE(Slot(boot, 4).rvButton->gameObject().activeSelf());
    EXPECT_TRUE(Slot(boot, 1).saberReference->BladeEmitter()->IsIgnited);
    EXPECT_FALSE(Slot(boot, 0).saberReference->BladeEmitter()->IsIgnited);

    // The equipped slot, a free slot and a locked slot ignore a tap.
    for (std::size_t i : {1u, 2u, 4u})
        world.Click(*Slot(boot, i).equipButton);
    EXPECT_EQ(boot.record->EquippedSaberIndex(), 1);
    world.Click(*Slot(boot, 0).equipButton);
    // Equipping slot 0 also releases slot 1, because the record holds a single equipped index. The
    // blades follow within the next frames.
    EXPECT_EQ(boot.record->EquippedSaberIndex(), 0);
    world.Frames(30);
    EXPECT_TRUE(Slot(boot, 0).saberReference->BladeEmitter()->IsIgnited);
    EXPECT_FALSE(Slot(boot, 1).saberReference->BladeEmitter()->IsIgnited);
}

TEST(SaberInventory, DeletingTheEquippedSaberLeavesItsSlotEmptyAndNothingEquipped) {
    World world;
    Boot boot(world);
    auto saber = boot.StoreSaber();
    boot.record->SetEquippedSaberIndex(boot.SlotOf(saber));
    boot.OpenArmoury();
    ArmouryScreen& armoury = *boot.armoury;
    ASSERT_TRUE(armoury.battleButton->IsInteractable());
    ASSERT_TRUE(armoury.buildButton->IsInteractable());

    world.Click(*Slot(boot, 0).trashButton);
    EXPECT_EQ((*boot.record->SaberInventory())[0], nullptr);
    EXPECT_EQ(boot.record->EquippedSaber(), nullptr);
    // The index keeps pointing at slot 0 after its saber is gone. Whether something is equipped
    // must therefore be judged by EquippedSaber(), not by the index being 0 or more.
    EXPECT_EQ(boot.record->EquippedSaberIndex(), 0);
    EXPECT_FALSE(armoury.battleButton->IsInteractable());
    EXPECT_TRUE(armoury.buildButton->IsInteractable());
    EXPECT_FALSE(Slot(boot, 0).trashButton->gameObject().activeSelf());
    EXPECT_TRUE(Slot(boot, 0).saberReference->Parts().empty());

    // A trash press on a slot with no saber is ignored.
    Slot(boot, 1).OnTrashPressed();
    // SaberInventoryCount() counts sabers, not slots, so it is 0 although the slots are still
    // there.
    EXPECT_EQ(boot.record->SaberInventoryCount(), 0);
    world.Click(*Slot(boot, 0).equipButton);  // the empty equipped slot does nothing
    EXPECT_EQ(boot.record->EquippedSaber(), nullptr);
}

TEST(SaberInventory, TheSlotUnlockHoldsThePageUntilTheAdAnswers) {
    World world;
    Boot boot(world);
    ReadyMediator& mediator = OpenWithReadyAds(boot, false);
    // A new record has two open slots, so index 2 is the first locked one and carries the unlock
    // button.
    Orvo::UI::RVInventoryButton& unlock = *Slot(boot, 2).rvButton;
    ASSERT_TRUE(unlock.gameObject().activeSelf());
    ASSERT_TRUE(unlock.button->interactable());
    engine::CanvasGroup& page = *unlock.canvasGroup;

    world.Click(*unlock.button);
    EXPECT_FALSE(page.interactable());
    // Frames alone must not free the page; it stays blocked until the ad has answered.
    world.Frames(10);
    EXPECT_FALSE(page.interactable());
    EXPECT_EQ(boot.record->SaberInventory()->size(), 2u);
    // The answer frees the page and grants the reward in one go: the inventory grows from 2 to 3
    // slots, this button disappears and the offer moves on to slot 3.
    mediator.ReleasePending();
    EXPECT_TRUE(page.interactable());
    EXPECT_EQ(boot.record->SaberInventory()->size(), 3u);
    EXPECT_FALSE(unlock.gameObject().activeSelf());
    EXPECT_TRUE(Slot(boot, 3).rvButton->gameObject().activeSelf());  // the next locked slot

    // An ad not watched to the end grants nothing.
    mediator.rewardClaimed = false;
    world.Click(*Slot(boot, 3).rvButton->button);
    // The page is freed after an unrewarded ad too. Without that the player would be stuck on a
    // page that takes no input.
    mediator.ReleasePending();
    EXPECT_TRUE(page.interactable());
    EXPECT_EQ(boot.record->SaberInventory()->size(), 3u);
}

TEST(SaberInventory, ARewardEarnedAfterTheButtonWentStillAddsTheSlot) {
    World world;
    Boot boot(world);
    ReadyMediator& mediator = OpenWithReadyAds(boot, false);
    Orvo::UI::RVInventoryButton& unlock = *Slot(boot, 2).rvButton;
    // Taken while the button still exists, because the page can no longer be reached through it
    // after the destruction.
    engine::CanvasGroup& page = *unlock.canvasGroup;
    world.Click(*unlock.button);
    engine::Destroy(&unlock.gameObject());
    // The frame lets the destruction go through before the ad answers. From here on the reference
    // unlock must not be used.
    world.Frames(1);
    mediator.ReleasePending();
    // The reward is written to the player record, which outlives the button, so the slot is added
    // even with the button gone.
    EXPECT_EQ(boot.record->SaberInventory()->size(), 3u);
    EXPECT_FALSE(page.interactable());  // nothing written through the gone button
}

TEST(SaberInventory, OfflineTheUnlockButtonWaitsInItsLoadingLook) {
    World world;
    Boot boot(world);
    OpenWithReadyAds(boot, true);
    Orvo::UI::RVInventoryButton& unlock = *Slot(boot, 2).rvButton;
    // The mediator still reports a loaded ad, so the missing connection alone puts the button into
    // its loading look.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    world.Frames(2);
    EXPECT_FALSE(unlock.button->interactable());
    EXPECT_TRUE(unlock.loadingObject->activeSelf());
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    world.Frames(2);
    EXPECT_TRUE(unlock.button->interactable());
    EXPECT_FALSE(unlock.loadingObject->activeSelf());
}

// ---------------------------------------------------------------- preview widget

TEST(ArmouryPreviewWidget, OpensTheArmouryAtATabAndRejectsABadIndex) {
    World world;
    Boot boot(world);
    auto* controller =
        boot.ui->gameObject().GetComponent<Orvo::Game::Saber::ArmouryPreviewWidgetController>();
    ASSERT_NE(controller, nullptr);
    Orvo::UI::ArmouryPreviewWidget& widget = *controller->armouryPreviewWidget;
    // The widget starts out under the level select screen and is moved to another screen when that
    // one shows.
    EXPECT_EQ(widget.transform().parent(), &boot.levelSelect->transform());

    // The two tabs have the indices 0 and 1, so -1 and 2 are both out of range and log the same
    // message. The armoury opens for -1 all the same.
    controller->OpenArmouryAtTabIndex(-1);
    EXPECT_GT(ExpectAll(world, engine::LogType::Log, "Buttonindex is greater"), 0);
    EXPECT_EQ(widget.arrowImage->sprite, "Arrows_Down");
    ASSERT_TRUE(world.FramesUntil([&] { return Boot::Top() == boot.armoury; }));
    controller->OpenArmouryAtTabIndex(2);
    EXPECT_GT(ExpectAll(world, engine::LogType::Log, "Buttonindex is greater"), 0);
    controller->OpenArmouryAtTabIndex(1);  // the ability tab cannot be selected
    EXPECT_EQ(boot.armoury->equipmentTabController->ActiveTab(), boot.armoury->saberTab.Get());
}

TEST(ArmouryPreviewWidget, ShowsOnTheLevelFailedScreenAndOpensTheArmouryFromIt) {
    World world;
    Boot boot(world);
    UIScreen<>* failed = nullptr;
    world.Build([&] {
        engine::GameObject& go =
            Scenes::Widgets::ViewObject("LevelFailedScreen", boot.ui->transform());
        failed = &go.AddComponent<UIScreen<>>();
        go.SetActive(false);
    });
    // Assigned before the controller is switched off and on, so that the re-enabled controller
    // finds the screen and can attach to it.
    boot.ui->levelFailedScreen = failed;
    auto& controller =
        *boot.ui->gameObject().GetComponent<Orvo::Game::Saber::ArmouryPreviewWidgetController>();
    controller.SetEnabled(false);
    controller.SetEnabled(true);  // enabled after start-up: attaches at once
    Orvo::UI::ArmouryPreviewWidget& widget = *controller.armouryPreviewWidget;

    failed->Load(true);
    Boot::Settled(boot, [&] { return Boot::Top() == failed; });
    // Showing the failed screen moves the widget there from the level select.
    EXPECT_EQ(widget.transform().parent(), &failed->transform());
    EXPECT_TRUE(widget.gameObject().activeInHierarchy());

    world.Click(*widget.GetSaberButtonTransform()->gameObject().GetComponent<engine::Button>());
    Boot::Settled(boot, [&] { return Boot::Top() == boot.armoury; });
    EXPECT_EQ(widget.arrowImage->sprite, "Arrows_Down");
    EXPECT_EQ(boot.armoury->equipmentTabController->ActiveTab(), boot.armoury->saberTab.Get());
}

TEST(ArmouryScreen, TheFirstBattleAfterTheSliceStepRecordsTheSlotsStep) {
    World world;
    Boot boot(world);
    // Both the slice step and an equipped saber are needed here: the step is the condition for
    // recording InventorySlots, and the saber makes the battle button pressable.
    boot.record->AddTutorialProgress(Orvo::Data::TutorialProgress::SliceGameplay);
    auto saber = boot.StoreSaber();
    boot.record->SetEquippedSaberIndex(boot.SlotOf(saber));
    boot.OpenArmoury();
    world.Click(*boot.armoury->battleButton);
    EXPECT_TRUE(boot.record->HasTutorialProgress(Orvo::Data::TutorialProgress::InventorySlots));
    // The whole page stops taking input right after the press, before the level has loaded.
    EXPECT_FALSE(boot.armoury->canvasGroup->interactable());
}
