/*
 * Checks what the cast button shows and when it lets a power be cast, as its cooldown and charges
 * change. The widget tree is built inactive so that a test can equip a power and set its cooldown
 * first; activating the button makes it read the equipped power and start the display. Display
 * events are collected as strings in the order they arrive, while texts, fill and charges are read
 * from the widgets and the power. A press goes through the button, so it also shows whether the
 * cooldown blocks the cast.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/slice/hud/ForcePowerButton.h"
#include "game/slice/powers/PowersTestScene.h"

using engine::testing::World;
using namespace powerstest;
using Orvo::UI::ForcePowerButton;
using Orvo::UI::PowerChargesGUI;
using Orvo::UI::PowerGUI;
using Orvo::UI::PowerRegenGUI;

namespace {

// A cast button with its icon, cooldown (fill and text) and charges, left inactive; every
// display event of the cooldown is noted as "fill", "empty" or "update <value>".
struct CastButton {
    // Wires the whole tree before the button is first activated. The listeners are added after the
    // build but still before activation, so the events of the very first frame are caught. They
    // capture `this`, so the object must not move while they are attached.
    explicit CastButton(World& world) {
        world.Build([&] {
            engine::GameObject& go = engine::GameObject::CreateWith<engine::RectTransform>("Cast");
            button = &go.AddComponent<ForcePowerButton>();
            engine::GameObject& item = engine::GameObject::Create("Item", &go.transform());
            button->itemParent = &item.transform();
            auto& gui = item.AddComponent<PowerGUI>();
            gui.iconGUI = &item.AddComponent<Orvo::UI::PowerIconGUI>();
            engine::GameObject& regenObject =
                engine::GameObject::Create("Regen", &item.transform());
            regen = &regenObject.AddComponent<PowerRegenGUI>();
            regen->regenFill = &regenObject.AddComponent<engine::Image>();
            regen->regenText = &engine::GameObject::Create("Text", &regenObject.transform())
                                    .AddComponent<engine::Text>();
            engine::GameObject& chargesObject =
                engine::GameObject::Create("Charges", &item.transform());
            charges = &chargesObject.AddComponent<PowerChargesGUI>();
            charges->chargeBG = &chargesObject.AddComponent<engine::Image>();
            charges->countLabel = &chargesObject.AddComponent<engine::Text>();
            gui.cooldownGUI = regen;
            gui.chargesGUI = charges;
            button->powerGUI = &gui;
            go.SetActive(false);
        });
        subs.push_back(regen->onFill.AddListener([this] { seen.push_back("fill"); }));
        subs.push_back(regen->onEmpty.AddListener([this] { seen.push_back("empty"); }));
        // Rounded to one decimal so that the value can be compared as text, for example 2 as
        // "update 2.0".
        subs.push_back(regen->onUpdate.AddListener(
            [this](float v) { seen.push_back("update " + engine::ToString(v, "0.0")); }));
        subs.push_back(
            regen->onFillAndHasCharges.AddListener([this] { seen.push_back("fill+charges"); }));
    }
    std::string Text() const { return regen->regenText->text(); }

    ForcePowerButton* button = nullptr;
    PowerRegenGUI* regen = nullptr;
    PowerChargesGUI* charges = nullptr;
    std::vector<std::string> seen;
    // Keeps the listeners attached for the life of the object; declared after `seen`, it is
    // destroyed before the list the listeners write to.
    std::vector<engine::Subscription> subs;
};

}  // namespace

TEST(PowerWidgets, TheCooldownDisplayFollowsTheCooldown) {
    struct Row {
        float cooldown;
        std::vector<std::string> first;  // the display events of the first frame
        const char* firstText;
        bool blocked;
    };
    const Row table[] = {{0, {"empty"}, "0.0s", false},
                         {1, {"fill", "fill+charges"}, "1.0s", true},
                         {2, {"update 2.0"}, "2.0s", true}};
    for (const Row& row : table) {
        SCOPED_TRACE(row.cooldown);
        World world;
        PowersScene s(world);
        // The cooldown is set and the power equipped before the button is activated, because the
        // display starts from what it finds then.
        s.push->cooldown = row.cooldown;
        s.manager->SetEquippedPower(s.push.get());
        s.manager->AllowCasting = true;
        CastButton c(world);
        c.button->gameObject().SetActive(true);
        // The whole list is compared, so an extra event or a different order fails as well as a
        // missing one.
        EXPECT_EQ(c.seen, row.first);
        EXPECT_EQ(c.Text(), row.firstText);
        EXPECT_EQ(c.regen->Cooling(), row.blocked);
        EXPECT_EQ(c.regen->regenFill->fillAmount(), row.cooldown > 0 ? 1 : 0);
        c.button->OnPress();  // blocked while cooling
        // The power starts with 3 charges. A blocked press leaves all 3, and in the row without a
        // cooldown the press spends one and leaves 2.
        EXPECT_EQ(s.push->Charges(), row.blocked ? 3 : 2);
        s.push->release = true;
        // The extra 0.1 s carries the wait past the end of the cooldown, so the closing event has
        // been raised whatever the frame boundaries.
        world.Seconds(row.cooldown + 0.1f);
        EXPECT_EQ(c.seen.back(), "empty");
        EXPECT_EQ(c.Text(), "0.0s");
        EXPECT_FALSE(c.regen->Cooling());
    }
}

TEST(PowerWidgets, TheCountStandsStillAtTimeScaleZeroAndRunsOnRealTimeInSlowMotion) {
    World world;
    PowersScene s(world);
    s.push->cooldown = 2;
    s.manager->SetEquippedPower(s.push.get());
    CastButton c(world);
    c.button->gameObject().SetActive(true);
    world.Seconds(0.5f);
    engine::Time::SetTimeScale(0);
    const std::string paused = c.Text();
    // Longer than the whole cooldown, so a count that ignored the pause would have finished here.
    world.Seconds(3);
    EXPECT_EQ(c.Text(), paused);
    EXPECT_TRUE(c.regen->Cooling());
    // Scaled time would add only 0.16 s for the 1.6 s waited, giving 0.66 s of 2 and a display
    // still cooling; real time brings the count to 2.1 s.
    engine::Time::SetTimeScale(0.1f);
    world.Seconds(1.6f);  // real time: 0.5 + 1.6 of 2 seconds
    EXPECT_EQ(c.Text(), "0.0s");
    EXPECT_FALSE(c.regen->Cooling());
    engine::Time::SetTimeScale(1);
}

TEST(PowerWidgets, ACastRestartsTheCooldownAndNoPowerShowsNothing) {
    World world;
    PowersScene s(world);
    s.push->cooldown = 1;
    s.manager->SetEquippedPower(s.push.get());
    s.manager->AllowCasting = true;
    CastButton c(world);
    int successes = 0;
    // The returned subscription is kept in a variable so that the listener stays attached through
    // the casts below.
    auto success = c.button->OnCastSuccessful.AddListener([&] { ++successes; });
    c.button->gameObject().SetActive(true);
    world.Seconds(1.2f);
    // The first cooldown of 1 s has run out after 1.2 s, so this press succeeds and starts the
    // next one.
    c.button->OnPress();
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(c.regen->Cooling());
    s.push->release = true;
    world.Seconds(1.2f);
    // Without an equipped power the item hides and no cooldown runs.
    c.button->gameObject().SetActive(false);
    s.manager->SetEquippedPower(nullptr);
    c.seen.clear();
    c.button->gameObject().SetActive(true);
    EXPECT_FALSE(c.button->itemParent->gameObject().activeSelf());
    EXPECT_TRUE(c.seen.empty());
    c.button->OnPress();
    // One charge went to the cast above; the press without a power must not spend another.
    EXPECT_EQ(s.push->Charges(), 2);
}

TEST(PowerWidgets, WithoutAPowerManagerTheButtonShowsNoPower) {
    World world;
    CastButton c(world);
    c.button->gameObject().SetActive(true);
    EXPECT_EQ(c.button->EquipedPower(), nullptr);
    EXPECT_FALSE(c.button->itemParent->gameObject().activeSelf());
    // There is no result to compare: the press has to return normally although there is neither a
    // manager nor a power.
    c.button->OnPress();
}

TEST(PowerWidgets, TheChargesFollowThePowerUntilTheWidgetIsGone) {
    World world;
    PowersScene s(world);
    CastButton c(world);
    c.charges->noChargesSprite = "empty";
    c.charges->hasChargesSprite = "full";
    // Emptied before the widget is attached, so the first values come from Initialize itself and
    // not from a change event. The button stays inactive throughout; the charges display is used
    // on its own.
    s.push->AddCharges(-3);
    c.charges->Initialize(s.push.get());
    EXPECT_EQ(c.charges->countLabel->text(), "0");
    EXPECT_EQ(c.charges->chargeBG->sprite, "empty");
    EXPECT_EQ(c.charges->chargeBG->color(), (engine::Color{1, 0, 0, 1}));
    // From here the label, sprite and colour change through the power's event, without another
    // Initialize.
    s.push->AddCharges(3);
    EXPECT_EQ(c.charges->countLabel->text(), "3");
    EXPECT_EQ(c.charges->chargeBG->sprite, "full");
    EXPECT_EQ(c.charges->chargeBG->color(), (engine::Color{0, 0, 1, 1}));
    const std::size_t listening = s.push->OnChargesChanged.Count();
    // Destroyed immediately, so that the listener count can be compared on the next line without a
    // step in between.
    engine::DestroyImmediate(&c.charges->gameObject());
    EXPECT_EQ(s.push->OnChargesChanged.Count(), listening - 1);
    // A change after the widget's destruction must not reach the destroyed label or image.
    s.push->AddCharges(1);
}
