#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UiKit.h"
#include "engine/testing/World.h"

using namespace engine;
using namespace uikit;
using engine::testing::World;

// Listeners of a button's click that change the click's own listener list while it is being
// invoked, clicked through the frame loop.
namespace {

struct ClickFixture {
    World world;
    Button* button = nullptr;
    std::vector<std::string> calls;

    ClickFixture() { button = &MakeButton("Button", MakeCanvas(), {100, 100, 100, 100}); }
    void Click() {
        const Vector2 at{150, 150};
        world.FingerDown(0, at);
        world.Step();
        world.FingerUp(0, at);
        world.Step();
    }
    std::function<void()> Note(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
};

}  // namespace

TEST(ClickListeners, AListenerRemovingItselfAndTheNextSkipsBoth) {
    ClickFixture f;
    Subscription first, second, third;
    first = f.button->onClick.AddListener([&] {
        f.calls.push_back("first");
        first.Reset();
        second.Reset();
    });
    second = f.button->onClick.AddListener(f.Note("second"));
    third = f.button->onClick.AddListener(f.Note("third"));
    f.Click();
    EXPECT_EQ(f.calls, (std::vector<std::string>{"first", "third"}));
    f.calls.clear();
    f.Click();
    EXPECT_EQ(f.calls, (std::vector<std::string>{"third"}));
    EXPECT_EQ(f.button->onClick.CodeListenerCount(), 1u);
}

TEST(ClickListeners, ListenersAddedDuringAClick) {
    // A scene listener bound during the click and a code listener added by a code listener
    // wait for the next click; a code listener added by a scene listener runs in this one.
    ClickFixture f;
    std::vector<Subscription> added;
    bool once = false;
    f.button->onClick.Bind([&] {
        f.calls.push_back("scene");
        if (std::exchange(once, true)) return;
        f.button->onClick.Bind(f.Note("bound later"));
        added.push_back(f.button->onClick.AddListener(f.Note("added by scene")));
    });
    bool codeOnce = false;
    added.push_back(f.button->onClick.AddListener([&] {
        f.calls.push_back("code");
        if (!std::exchange(codeOnce, true))
            added.push_back(f.button->onClick.AddListener(f.Note("added by code")));
    }));
    f.Click();
    EXPECT_EQ(f.calls, (std::vector<std::string>{"scene", "code", "added by scene"}));
    f.calls.clear();
    f.Click();
    EXPECT_EQ(f.calls, (std::vector<std::string>{"scene", "bound later", "code", "added by scene",
                                                 "added by code"}));
}

TEST(ClickListeners, RemovingAllCodeListenersFromASceneListenerSkipsThem) {
    ClickFixture f;
    f.button->onClick.Bind([&] {
        f.calls.push_back("scene");
        f.button->onClick.RemoveAllListeners();
    });
    Subscription code = f.button->onClick.AddListener(f.Note("code"));
    f.Click();
    EXPECT_EQ(f.calls, (std::vector<std::string>{"scene"}));
    EXPECT_FALSE(code.Connected());
}

TEST(ClickListeners, AListenerDestroyingTheOwnerEndsTheClick) {
    // Whichever listener destroys the button, no listener after it runs and nothing touches
    // the dead list (AddressSanitizer watches).
    for (int destroyer = 0; destroyer < 4; ++destroyer) {
        ClickFixture f;
        std::vector<Subscription> subs;
        for (int i = 0; i < 4; ++i) {
            auto call = [&f, i, destroyer] {
                f.calls.push_back(std::to_string(i));
                if (i == destroyer) DestroyImmediate(&f.button->gameObject());
            };
            if (i < 2)
                f.button->onClick.Bind(call);
            else
                subs.push_back(f.button->onClick.AddListener(call));
        }
        f.Click();
        std::vector<std::string> expected;
        for (int i = 0; i <= destroyer; ++i)
            expected.push_back(std::to_string(i));
        EXPECT_EQ(f.calls, expected) << "destroyed by listener " << destroyer;
        for (auto& s : subs)
            EXPECT_FALSE(s.Connected());
        f.world.Step();
    }
}
