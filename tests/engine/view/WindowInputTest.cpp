/*
 * Feeds hand-made SDL events to WindowInput and checks what the engine sees after the next world
 * step. Fixture ties the two together: Send passes an event with the window size, a step lets the
 * input system take it in, and Fingers or Input reads the result. The tests cover mouse and touch
 * fingers, the Escape key, typed text and a full button click. Positions are checked in screen
 * pixels with y running up, while SDL's run down.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiKit.h"
#include "engine/view/WindowInput.h"

using namespace engine;
using namespace uikit;
using engine::testing::World;

namespace {

// The window is half the screen's size: window points double into screen pixels.
const Vector2 kWindow{50, 40};

// Callers set `which` to SDL_TOUCH_MOUSEID to imitate the mouse event SDL makes out of a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives touch positions as fractions of the window, 0 to 1 with y down, so they scale by the
// screen's size directly.
SDL_Event Touch(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

struct Fixture {
    World world;
    WindowInput input;
    // Twice kWindow on both axes, which every expected position below relies on.
    Fixture() { Screen::SetResolution(100, 80, false); }
    void Send(const SDL_Event& e) { input.Handle(e, kWindow); }
    std::vector<Finger> Fingers() { return InputDriver::Current().fingers(); }
};

}  // namespace

TEST(WindowInput, TheLeftMouseButtonIsFingerZeroInScreenPixels) {
    Fixture f;
    f.Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    f.world.Step();
    auto fingers = f.Fingers();
    ASSERT_EQ(fingers.size(), 1u);
    EXPECT_EQ(fingers[0].Index, 0);
    // Window (10, 10) doubles to (20, 20), and y becomes 80 - 20 = 60.
    EXPECT_EQ(fingers[0].ScreenPosition, Vector2(20, 60));  // y flips: origin bottom-left
    f.Send(Motion(25, 30));
    f.world.Step();
    EXPECT_EQ(f.Fingers()[0].ScreenPosition, Vector2(50, 20));
    f.Send(Mouse(SDL_MOUSEBUTTONUP, 25, 30));
    f.world.Step();
    // Both are accepted: the finger may be gone already or be listed once more as released.
    EXPECT_TRUE(f.Fingers().empty() || f.Fingers()[0].Up);
}

TEST(WindowInput, OtherButtonsAndTheTouchScreensMouseCopyAreIgnored) {
    Fixture f;
    f.Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
    f.Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
    // The right button and the touch copy were both ignored, so this release has no press to match
    // and must pass without a warning.
    f.Send(Mouse(SDL_MOUSEBUTTONUP, 10, 10));  // not down: nothing to release
    f.world.Step();
    EXPECT_TRUE(f.Fingers().empty());
    EXPECT_EQ(f.world.CountLogs(LogType::Warning), 0);
}

TEST(WindowInput, TouchesTakeTheLowestFreeFingerIndex) {
    Fixture f;
    f.Send(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0));        // the mouse holds finger 0
    f.Send(Touch(SDL_FINGERDOWN, 77, 0.5f, 0.25f));  // finger 1
    f.Send(Touch(SDL_FINGERDOWN, 78, 0.1f, 0.1f));   // finger 2
    f.world.Step();
    auto fingers = f.Fingers();
    ASSERT_EQ(fingers.size(), 3u);
    EXPECT_EQ(Input::touchCount(), 3);
    f.Send(Touch(SDL_FINGERUP, 77, 0.5f, 0.25f));
    f.Send(Mouse(SDL_MOUSEBUTTONUP, 0, 0));
    f.world.Step();
    // A released finger may still be listed after the first step, so a second one clears it before
    // the next touch.
    f.world.Step();
    f.Send(Touch(SDL_FINGERDOWN, 79, 1, 1));  // 0 and 1 are free again
    f.Send(Touch(SDL_FINGERMOTION, 78, 0.2f, 0.2f));
    // Finger 78 was never lifted. The new touch 79 takes index 0, the lowest free one, rather than
    // 1.
    f.world.Step();
    fingers = f.Fingers();
    ASSERT_EQ(fingers.size(), 2u);
    for (const Finger& finger : fingers) {
        // Touch (1, 1) is the bottom right corner: x = 100, y = (1 - 1) * 80 = 0. Touch (0.2, 0.2)
        // gives x = 20, y = 0.8 * 80 = 64.
        if (finger.Index == 0)
            EXPECT_EQ(finger.ScreenPosition, Vector2(100, 0));
        else
            EXPECT_EQ(finger.ScreenPosition, Vector2(20, 64)) << finger.Index;
    }
}

TEST(WindowInput, EscapeIsTheBackKeyAndTextReachesTheFocusedField) {
    Fixture f;
    f.Send(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    f.world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    f.Send(Key(SDL_KEYUP, SDLK_ESCAPE));
    f.world.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));

    GameObject& canvas = MakeCanvas("Canvas", 0, {100, 80});
    GameObject& go = MakeRect("Field", canvas, {0, 0, 100, 20});
    go.AddComponent<Image>();
    InputField& field = go.AddComponent<InputField>();
    std::vector<std::string> ended;
    Subscription s = field.onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    field.ActivateInputField();
    f.world.Step();
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // SDL text is UTF-8, and the accented letter takes two bytes.
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "héy");
    f.Send(typed);
    f.Send(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
    f.Send(Key(SDL_KEYDOWN, SDLK_RETURN));
    // All three events fall in one step and must apply in the order sent: the text, the backspace
    // that drops the "y", then the return that ends the edit once with "hé".
    f.world.Step();
    EXPECT_EQ(field.text(), "hé");
    EXPECT_EQ(ended, std::vector<std::string>{"hé"});
}

TEST(WindowInput, AClickOnAButtonClicksIt) {
    Fixture f;
    GameObject& canvas = MakeCanvas("Canvas", 0, {100, 80});
    Button& button = MakeButton("Play", canvas, {10, 10, 30, 20});
    int clicks = 0;
    Subscription s = button.onClick.AddListener([&] { ++clicks; });
    // Screen (20, 20) is window (10, 30).
    f.Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 30));
    // The press gets a step of its own before the release at the same point. The button covers x
    // 10 to 40 and y 10 to 30, so (20, 20) is inside it.
    f.world.Step();
    f.Send(Mouse(SDL_MOUSEBUTTONUP, 10, 30));
    f.world.Step();
    EXPECT_EQ(clicks, 1);
}
