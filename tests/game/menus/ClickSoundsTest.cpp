/*
 * Clicks a button that carries a click sound component and checks what reaches the audio
 * middleware. With a configuration the named group gets a voice; without one a development build
 * logs a warning.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Application.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/ClickSounds.h"

using namespace engine;

namespace {

// A button carrying the menus' click sound for the group "Click".
Button& ClickSoundButton(engine::testing::World& world) {
    Button* button = nullptr;
    world.Build([&] {
        auto& canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas.AddComponent<Canvas>();
        auto& go = GameObject::CreateWith<RectTransform>("Button", &canvas.transform());
        // The size and the image give the button an area on the canvas that a click can hit.
        static_cast<RectTransform&>(go.transform()).SetSizeDelta({200, 100});
        go.AddComponent<Image>();
        button = &go.AddComponent<Button>();
        go.AddComponent<Kestrel::Audio::ButtonClickSound>().onClickSound = "Click";
    });
    // One step lets the new components start before the first click.
    world.Step();
    return *button;
}

}  // namespace

TEST(MenuClickSound, AClickPlaysTheGroupAndAMissingMiddlewareWarnsInDevelopmentBuilds) {
    engine::testing::World world;
    AudioMiddleware& audio = AudioMiddleware::Get();
    auto config = std::make_shared<AudioConfig>();
    // The group's name has to match the onClickSound set on the button, otherwise the click would
    // find nothing to play.
    config->groups = {{"Click", {{"click", 0.2f}}, "UI"}};
    config->buses = {{"UI"}};
    audio.SetConfiguration(config);
    Button& button = ClickSoundButton(world);
    world.Click(button);
    world.Step();
    EXPECT_EQ(audio.VoicesOf("Click").size(), 1u);

    audio.SetConfiguration(nullptr);
    Application::SetDevelopmentBuild(true);
    world.Click(button);
    world.Step();
    EXPECT_TRUE(world.ExpectLog(LogType::Warning, "the sound group 'Click' is not played"));
    // The flag is static and would carry over into later tests in the same process, so it is put
    // back.
    Application::SetDevelopmentBuild(false);
}
