/*
 * Boots the real start scene and checks what the planet map, the progress pips and the level text
 * make of the player's record and the content. A test takes the open screen from Boot, changes the
 * record or the planet library, and then has the display refreshed by ReloadLevelSelect, by a
 * direct call on the pip controller or by switching an object off and on. Only then does it read
 * the result. Prompts, scrolls and destroyed objects need frames, so the steps of the world
 * between an action and its check matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MenusBoot.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/ui/LineGraphic.h"
#include "framework/cameras/CameraManager.h"
#include "game/content/ContentManager.h"
#include "game/menus/LevelSelectWidgets.h"
#include "game/menus/ProgressPips.h"

using namespace menustest;
using engine::testing::World;
using Orvo::Libraries::LevelStatus;
using Orvo::UI::GiftProgressPip;
using Orvo::UI::LevelProgressPip;
using Orvo::UI::OrderProgressPip;
using Orvo::UI::ProgressPip;

namespace {

// The planet must already exist, as its renderer is read without a check. The tests expect 0 for a
// finished or current planet and 0.5 for a locked one.
float Dimmer(PlanetGUI& entry) {
    return entry.Planet()->meshRenderer->material()->GetFloat("_Dimmer");
}

// Drops the depth, so that distances between planets are measured in the same plane as the lines,
// whose points are compared by x and y.
engine::Vector2 PlanetPoint(PlanetGUI& entry) {
    engine::Vector3 p = entry.Planet()->transform().position();
    return {p.x, p.y};
}

float Distance(engine::Vector2 a, engine::Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

TEST(LevelSelectScreen, OnlyTheCurrentPlanetsButtonResponds) {
    World world;
    Boot boot(world);
    // Asserted and not just expected, because Entry reads the pool with at(), which throws when
    // the index is past the end.
    ASSERT_EQ(boot.levelSelect->PlanetGUIPool().size(), 3u);  // the test planet is left out
    EXPECT_TRUE(boot.Entry(0).button->IsInteractable());
    EXPECT_FALSE(boot.Entry(1).button->IsInteractable());
    EXPECT_FALSE(boot.Entry(2).button->IsInteractable());

    // Top() gives null for a current view that is still opening, so the check after 30 frames also
    // catches a screen that a click has only begun to open.
    world.Click(*boot.Entry(1).button);
    world.Click(*boot.Entry(2).button);
    world.Frames(30);
    EXPECT_EQ(Boot::Top(), boot.levelSelect);

    boot.OpenArmoury();
    EXPECT_EQ(Boot::Top(), boot.armoury);
    // Covered by the armoury, the map answers nothing.
    for (const auto& entry : boot.levelSelect->PlanetGUIPool())
        EXPECT_FALSE(entry->button->IsInteractable()) << entry->PlanetData()->Name();

    world.Click(*boot.armoury->closeButton);
    Boot::Settled(boot, [&] { return Boot::Top() == boot.levelSelect; });
    // Coming back must return input to the current planet alone; switching every button on again
    // would fail on entry 1.
    EXPECT_TRUE(boot.Entry(0).button->IsInteractable());
    EXPECT_FALSE(boot.Entry(1).button->IsInteractable());
}

TEST(LevelSelectScreen, CompletionLooksForAPlayerOnPlanetTwo) {
    World world;
    Boot boot(world);
    // Progress counts finished levels, so 5 makes the level at index 5 the current one, the first
    // of the second planet.
    boot.record->SetLevelProgress(5);  // the five levels of the first planet are done
    boot.ReloadLevelSelect();

    PlanetGUI& done = boot.Entry(0);
    PlanetGUI& current = boot.Entry(1);
    PlanetGUI& locked = boot.Entry(2);
    // Done and locked entries share the half alpha. What tells them apart is the sprite, whether
    // the name is shown, and the dimmer.
    EXPECT_FLOAT_EQ(done.levelDetails->canvasGroup->alpha(), 0.5f);
    EXPECT_TRUE(done.levelDetails->progressImage->gameObject().activeSelf());
    EXPECT_EQ(done.levelDetails->progressImage->sprite, "Planet_Complete");
    EXPECT_TRUE(done.levelDetails->levelDetails->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Dimmer(done), 0);
    EXPECT_FALSE(done.ProgressPipController->gameObject().activeSelf());

    EXPECT_TRUE(current.button->IsInteractable());
    EXPECT_FLOAT_EQ(current.levelDetails->canvasGroup->alpha(), 1);
    EXPECT_FALSE(current.levelDetails->progressImage->gameObject().activeSelf());
    EXPECT_EQ(current.levelDetails->progressImage->sprite, "");
    EXPECT_EQ(current.levelDetails->levelDetails->text(), "Pyrrhos");
    EXPECT_TRUE(current.ProgressPipController->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Dimmer(current), 0);

    EXPECT_FALSE(locked.button->IsInteractable());
    EXPECT_EQ(locked.levelDetails->progressImage->sprite, "Planet_Locked");
    EXPECT_FALSE(locked.levelDetails->levelDetails->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(locked.levelDetails->canvasGroup->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(Dimmer(locked), 0.5f);
    EXPECT_FALSE(locked.ProgressPipController->gameObject().activeSelf());
}

TEST(LevelSelectScreen, PlanetsAlternateSidesAndLinesStartAtTheButtonRims) {
    World world;
    Boot boot(world);
    EXPECT_FLOAT_EQ(boot.Entry(0).ButtonRect()->localPosition().x, 64);
    EXPECT_FLOAT_EQ(boot.Entry(1).ButtonRect()->localPosition().x, -64);
    // Three planets have two gaps between them, hence two lines.
    ASSERT_EQ(boot.levelSelect->Lines().size(), 2u);
    engine::Vector2 screen = Orvo::Cameras::CameraManager::ScreenSize();
    for (std::size_t k = 0; k < 2; ++k) {
        const auto& points = boot.levelSelect->Lines()[k]->points;
        ASSERT_EQ(points.size(), 2u);
        // The points are stored as fractions of the screen and have to be scaled up before they
        // compare with planet positions.
        engine::Vector2 start{points[0].x * screen.x, points[0].y * screen.y};
        engine::Vector2 end{points[1].x * screen.x, points[1].y * screen.y};
        // Drawn before the scroll: each end is half a button width (200) inside its planet.
        float between = Distance(PlanetPoint(boot.Entry(k)), PlanetPoint(boot.Entry(k + 1)));
        // Both ends are pulled in by 200, so planets 1000 apart would get a line of 1000 - 400 =
        // 600.
        EXPECT_NEAR(Distance(start, end), between - 400, 0.5f);
    }
    // The content's reference height of 1920 gives paddings of 640.
    EXPECT_EQ(boot.levelSelect->scrollRectContentGroup->padding.top, 640);
    EXPECT_EQ(boot.levelSelect->scrollRectContentGroup->padding.bottom, 640);
}

// The same entry is passed twice, so the distance is 0, and a direction found by dividing by it
// would be NaN. The planet's own position must come back instead.
TEST(LevelSelectScreen, TwoPlanetsAtOnePointGiveTheFirstPointNotNaN) {
    World world;
    Boot boot(world);
    PlanetGUI& entry = boot.Entry(0);
    engine::Vector2 at = LevelSelectScreen::GetLinePosition(entry, entry);
    EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y));
    EXPECT_FLOAT_EQ(Distance(at, PlanetPoint(entry)), 0);
}

TEST(LevelSelectScreen, ModifierIconsFollowThePlanet) {
    World world;
    Boot boot(world);
    auto& planets = Orvo::Game::ContentManager::Instance()->PlanetLibrary()->Content();
    auto& verdis = *planets[0];
    verdis.levelModifiers =
        Orvo::Libraries::LevelModifiers::Fog | Orvo::Libraries::LevelModifiers::Gas;
    boot.ReloadLevelSelect();
    auto icons = boot.Entry(0).levelDetails->ModifierIcons();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->sprite, "Modifier_Fog");
    EXPECT_EQ(icons[1]->sprite, "Modifier_Gas");
    // Going from two flags to one shows that a reload also takes away icons that no longer apply.
    verdis.levelModifiers = Orvo::Libraries::LevelModifiers::Ice;
    boot.ReloadLevelSelect();
    icons = boot.Entry(0).levelDetails->ModifierIcons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->sprite, "Modifier_Ice");
}

// The screens share one hand, so its parent tells whose prompt is running and its image tells
// whether it can be seen.
TEST(LevelSelectScreen, PromptPointsAtTheCurrentPlanetAndStopsWhenCovered) {
    World world;
    Boot boot(world);
    auto* hand = boot.ui->TutorialHand();
    EXPECT_TRUE(hand->image->enabled());  // a new player sees it at once
    EXPECT_EQ(hand->transform().parent(), &boot.levelSelect->transform());

    boot.OpenArmoury();
    // The armoury's own prompt takes the hand: the map's prompt is stopped.
    EXPECT_EQ(hand->transform().parent(), &boot.armoury->transform());

    boot.record->AddTutorialProgress(Orvo::Data::TutorialProgress::SliceGameplay);
    world.Click(*boot.armoury->closeButton);
    // FramesUntil is used here because the extra second in Settled would count towards the delay:
    // 1 + 2.5 = 3.5 s is past the 3 s, and the hand would already be visible at the first check.
    ASSERT_TRUE(world.FramesUntil([&] { return Boot::Top() == boot.levelSelect; }));
    world.Seconds(2.5f);
    EXPECT_FALSE(hand->image->enabled());  // the refocused prompt waits 3 s
    world.Seconds(1);
    EXPECT_TRUE(hand->image->enabled());
    EXPECT_EQ(hand->transform().parent(), &boot.levelSelect->transform());
}

TEST(LevelSelectScreen, OnTheFinalLevelTheMapScrollsToTheLastPlanet) {
    World world;
    Boot boot(world);
    int levels = static_cast<int>(
        Orvo::Game::ContentManager::Instance()->PlanetLibrary()->AllLevelData().size());
    // One less than the number of levels leaves just the last one to play. With 15 levels, for
    // example, 14 are finished and the fifteenth is current.
    boot.record->SetLevelProgress(levels - 1);
    boot.ReloadLevelSelect();
    PlanetGUI& last = boot.Entry(2);
    EXPECT_TRUE(last.button->IsInteractable());
    auto centre = [](PlanetGUI& entry) {
        auto& rect = static_cast<engine::RectTransform&>(entry.transform());
        return engine::RectTransformUtility::ScreenCenter(rect).y;
    };
    // 960 is half of 1920, so the last planet must sit in the middle, give or take 60.
    EXPECT_NEAR(centre(last), 960, 60);
    // The first planet must be scrolled away: a centre beyond 1960 is outside a height of 1920.
    EXPECT_GT(centre(boot.Entry(0)), 960 + 1000);
}

// ---------------------------------------------------------------- pips

TEST(ProgressPips, FiveLevelsWithOneGiftAndOneOrderGiveSevenPipsOnTheirArc) {
    World world;
    Boot boot(world);
    auto& verdis = *Orvo::Game::ContentManager::Instance()->PlanetLibrary()->Content()[0];
    auto& controller = *boot.Entry(0).ProgressPipController;
    ASSERT_EQ(controller.ProgressPips().size(), 9u);  // the content: two gifts, two orders
    // Taking the gift from the fourth level and the order from the fifth leaves one of each, so 5
    // + 1 + 1 = 7 pips remain.
    verdis.levelData[3]->gift = nullptr;
    verdis.levelData[4]->hasOrder = false;
    controller.InitialiseProgressGUI();
    std::vector<ProgressPip*> pips = controller.ProgressPips();
    ASSERT_EQ(pips.size(), 7u);
    // The numbers fit 15 degrees for each pip: 7 x 15 = 105, half of that past 90 is 142.5, and
    // the first pip sits half a step in, at 142.5 - 7.5 = 135.
    EXPECT_FLOAT_EQ(controller.radialLayout->minAngle, 105);
    EXPECT_FLOAT_EQ(controller.radialLayout->startAngle, 142.5f);
    EXPECT_FLOAT_EQ(controller.radialLayout->AngleOf(0, 7), 135);
    // Level 1, the gift and level 2, the order and level 3, levels 4 and 5.
    EXPECT_TRUE(dynamic_cast<LevelProgressPip*>(pips[0]));
    // A gift or an order stands directly before the pip of its level. The casts give null for a
    // pip of another kind, which fails the check.
    EXPECT_TRUE(dynamic_cast<GiftProgressPip*>(pips[1]));
    EXPECT_TRUE(dynamic_cast<LevelProgressPip*>(pips[2]));
    EXPECT_TRUE(dynamic_cast<OrderProgressPip*>(pips[3]));
    // Destroyed pips may remain among the children until a frame has run, so they are counted
    // after it.
    world.Frames(1);
    // The pips of the first layout are gone.
    EXPECT_EQ(controller.radialLayout->transform().childCount(), 7);
}

// With one level finished, the gift of the second level is what the player has to deal with next,
// so the gift is current and the level behind it stays incomplete.
TEST(ProgressPips, APendingGiftHoldsTheLevelPipUntilItIsAnswered) {
    World world;
    Boot boot(world);
    boot.record->SetLevelProgress(1);  // verdis_2 carries a gift
    boot.ReloadLevelSelect();
    std::vector<ProgressPip*> pips = boot.Entry(0).ProgressPipController->ProgressPips();
    auto* gift = dynamic_cast<GiftProgressPip*>(pips[1]);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(pips[0]->Status(), LevelStatus::Complete);
    EXPECT_EQ(gift->Status(), LevelStatus::Current);
    EXPECT_EQ(pips[2]->Status(), LevelStatus::Incomplete);
    EXPECT_TRUE(pips[2]->incompleteContainer->activeSelf());
    EXPECT_FALSE(pips[2]->currentContainer->activeSelf());

    boot.record->SetGiftAsRejected("verdis_2");
    boot.ReloadLevelSelect();
    // These pointers were fetched before the reload, so the reload has to update the pips in
    // place; rebuilding them would leave the pointers dangling.
    EXPECT_EQ(gift->Status(), LevelStatus::Complete);
    // A refused gift counts as answered: its status is complete and the colour alone tells of the
    // refusal.
    EXPECT_EQ(gift->statusImage->color(), gift->negativeColour);
    EXPECT_EQ(pips[2]->Status(), LevelStatus::Current);
}

TEST(ProgressPips, AGiftPipWhoseGiftIsGoneDestroysItselfAndLeavesTheList) {
    World world;
    Boot boot(world);
    auto& verdis = *Orvo::Game::ContentManager::Instance()->PlanetLibrary()->Content()[0];
    auto& controller = *boot.Entry(0).ProgressPipController;
    std::size_t before = controller.ProgressPips().size();
    verdis.levelData[1]->gift = nullptr;
    controller.UpdateGUI();
    // The list shrinks within the update itself, while the child object is counted only after a
    // frame.
    EXPECT_EQ(controller.ProgressPips().size(), before - 1);
    world.Frames(1);
    EXPECT_EQ(controller.ProgressPips().size(), before - 1);
    EXPECT_EQ(controller.radialLayout->transform().childCount(), static_cast<int>(before) - 1);
}

// ---------------------------------------------------------------- level details

TEST(LevelDetailsText, PlanetAndLevelNumberAndTheOldTextWithoutAPlanet) {
    World world;
    Boot boot(world);
    // The first planet has five levels, so 7 - 5 = 2 is the index on the second planet, shown
    // counted from one as 03.
    boot.record->SetLevelProgress(7);  // the third level of the second planet
    engine::GameObject& go = engine::GameObject::CreateWith<engine::RectTransform>("Details");
    // Built while inactive, so that the Text is in place when activation makes the component write
    // to it.
    go.SetActive(false);
    auto& text = go.AddComponent<engine::Text>();
    go.AddComponent<Orvo::UI::LevelDetailsText>();
    go.SetActive(true);
    EXPECT_EQ(text.text(), "Pyrrhos<br><size=80%>level 03");

    go.SetActive(false);
    // Far more than the number of levels, so no planet is found. The component reports an error
    // and must leave the text as it was.
    boot.record->SetLevelProgress(1000);
    go.SetActive(true);
    EXPECT_GT(ExpectAll(world, engine::LogType::Error, "Level is out of scope"), 0);
    EXPECT_EQ(text.text(), "Pyrrhos<br><size=80%>level 03");
    engine::Destroy(&go);
}
