/*
 * Checks that toggles, alone and in a ToggleGroup, end in the right state and notify real changes
 * in the right order. Listen turns notifications into strings such as "B on", so a whole sequence
 * can be compared at once. The tests start from toggles that are off and placed side by side, and
 * clear the log between phases.
 */
#include <gtest/gtest.h>

#include "UiKit.h"
#include "engine/testing/World.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using namespace uikit;
using engine::testing::World;
using Heard = std::vector<std::string>;

namespace {

Toggle& MakeToggle(std::string name, GameObject& parent, float x) {
    GameObject& go = MakeRect(std::move(name), parent, {x, 0, 100, 100});
    go.AddComponent<Image>();
    return go.AddComponent<Toggle>();
}

// The listener keeps references to t and heard, so neither may go away while it can still be
// called. The tests declare the log before the World for that reason.
Subscription Listen(Toggle& t, Heard& heard) {
    return t.onValueChanged.AddListener(
        [&heard, &t](bool on) { heard.push_back(t.name() + (on ? " on" : " off")); });
}

}  // namespace

TEST(ToggleGroup, KeepsExactlyOneOnAndNotifiesEachChange) {
    Heard heard;
    World world;
    GameObject& canvas = MakeCanvas();
    ToggleGroup& group = canvas.AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("A", canvas, 0);
    Toggle& b = MakeToggle("B", canvas, 100);
    Toggle& c = MakeToggle("C", canvas, 200);
    for (Toggle* t : {&a, &b, &c})
        t->SetGroup(&group);
    Subscription sa = Listen(a, heard), sb = Listen(b, heard), sc = Listen(c, heard);
    group.EnsureValidState();  // none on: the first member is switched on
    EXPECT_EQ(heard, (Heard{"A on"}));

    heard.clear();
    world.Click(b);
    // The group switches the old toggle off before the new one reports that it is on.
    EXPECT_EQ(heard, (Heard{"A off", "B on"}));
    heard.clear();
    world.Click(b);  // the last one on cannot be switched off
    EXPECT_TRUE(b.isOn());
    EXPECT_TRUE(heard.empty());

    c.SetIsOnWithoutNotify(true);  // others go off silently too
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(b.isOn());
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{&c}));

    group.allowSwitchOff = true;
    world.Click(c);
    EXPECT_EQ(heard, (Heard{"C off"}));
    EXPECT_FALSE(group.AnyTogglesOn());

    // Members that are not active do not count.
    heard.clear();
    // A was the first choice above; inactive, it is passed over and B is switched on.
    a.gameObject().SetActive(false);
    group.allowSwitchOff = false;
    group.EnsureValidState();
    EXPECT_EQ(heard, (Heard{"B on"}));
}

TEST(Toggle, ListenersThatSwitchEachOtherSettleOnRealChangesOnly) {
    // Two ungrouped toggles whose listeners keep one of them on, each switching the other.
    Heard heard;
    World world;
    GameObject& canvas = MakeCanvas();
    Toggle& a = MakeToggle("A", canvas, 0);
    Toggle& b = MakeToggle("B", canvas, 100);
    a.SetIsOnWithoutNotify(true);
    std::vector<Subscription> subs;
    for (auto [self, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        // Logging is subscribed ahead of the switching listener, so a change is written down
        // before the changes it sets off.
        subs.push_back(Listen(*self, heard));
        subs.push_back(self->onValueChanged.AddListener([self, other](bool on) {
            if (!on && !other->isOn())
                self->SetIsOn(true);
            else
                other->SetIsOn(false);
        }));
    }
    // B goes on and switches A off; A's listener sees B on and switches B off; B's listener then
    // finds both off and switches B on again. Its next switch of A is no change, sends nothing and
    // so ends the chain.
    world.Click(b);
    EXPECT_EQ(heard, (Heard{"B on", "A off", "B off", "B on"}));
    EXPECT_TRUE(b.isOn());
    EXPECT_FALSE(a.isOn());
}

TEST(Toggle, CheckMarkShowsTheValue) {
    World world;
    GameObject& canvas = MakeCanvas();
    Toggle& t = MakeToggle("T", canvas, 0);
    Image& check = MakeImage("Check", t.gameObject(), {10, 10, 80, 80});
    // The mark covers the toggle's middle; kept out of raycasts, it leaves hits there to the
    // toggle's own Image.
    check.raycastTarget = false;
    t.graphic = &check;
    t.SetIsOnWithoutNotify(true);
    EXPECT_FLOAT_EQ(check.rendererAlpha(), 1);
    world.Click(t);
    EXPECT_FALSE(t.isOn());
    EXPECT_FLOAT_EQ(check.rendererAlpha(), 0);
}
