/*
 * Checks when a ButtonClickSound plays its group: on a real click if linked, on a direct Play
 * call, and not at all without a name, link, configuration or live component. Make builds a canvas
 * with one button and the sound beside it; the tests then click through the world and count the
 * voices of "Click".
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/ButtonClickSound.h"

using namespace engine;
using Brightforge::Audio::ButtonClickSound;

namespace {

struct ButtonClickSoundTest : AudioFixture {
    Button* button = nullptr;
    ButtonClickSound* sound = nullptr;

    void Make(std::string group, bool link) {
        world.Build([&] {
            auto& canvas = GameObject::CreateWith<RectTransform>("Canvas");
            canvas.AddComponent<Canvas>();
            auto& go = GameObject::CreateWith<RectTransform>("Button", &canvas.transform());
            static_cast<RectTransform&>(go.transform()).SetSizeDelta({200, 100});
            go.AddComponent<Image>();
            button = &go.AddComponent<Button>();
            sound = &go.AddComponent<ButtonClickSound>();
            // Both fields are set inside the build, before the step below, so the component has
            // them when it attaches to the button.
            sound->onClickSound = std::move(group);
            sound->linkAutomatically = link;
        });
        world.Step();
    }
    std::size_t Clicks() const { return audio.VoicesOf("Click").size(); }
};

}  // namespace

TEST_F(ButtonClickSoundTest, ClickPlaysTheSoundThroughTheRealPointerPath) {
    Make("Click", true);
    world.Click(*button);
    world.Step();
    EXPECT_EQ(Clicks(), 1u);
}

TEST_F(ButtonClickSoundTest, EmptyNameOrNoLinkNeverAttaches) {
    struct Case {
        const char* group;
        bool link;
    } cases[] = {{"", true}, {"Click", false}};
    // Each pass adds another button to the same world and repoints `button` and `sound` at it.
    // After the loop `sound` is the unlinked one that has a group name, so Play can still start
    // it.
    for (auto& c : cases) {
        Make(c.group, c.link);
        world.Click(*button);
        world.Step();
        EXPECT_EQ(Clicks(), 0u) << c.group;
    }
    sound->Play();  // wired by hand
    EXPECT_EQ(Clicks(), 1u);
}

TEST_F(ButtonClickSoundTest, AbsentMiddlewarePlaysNothing) {
    // Removed before the button is made, so the component never meets a configuration.
    audio.SetConfiguration(nullptr);
    Make("Click", true);
    world.Click(*button);
    world.Step();
    EXPECT_EQ(Clicks(), 0u);
    EXPECT_EQ(world.CountLogs(LogType::Warning), 0);  // skipped, not refused by the middleware
}

TEST_F(ButtonClickSoundTest, DestroyedSoundIsUnlinkedFromTheButton) {
    Make("Click", true);
    ASSERT_EQ(button->onClick.CodeListenerCount(), 1u);
    // Only the sound component goes; the button stays and can still be clicked.
    Destroy(sound);
    world.Step();
    EXPECT_EQ(button->onClick.CodeListenerCount(), 0u);
    world.Click(*button);
    world.Step();
    EXPECT_EQ(Clicks(), 0u);
}
