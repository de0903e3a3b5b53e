/*
 * Translates SDL mouse, finger and key events into InputDriver calls. The left button acts as
 * touch 0, and each finger gets the lowest index free when it lands. mouseDown_ and touches_
 * remember what is held, so repeated presses and releases without a press are dropped. Handle must
 * therefore see the events in order.
 */
#include "engine/view/WindowInput.h"

#include <SDL.h>

#include "engine/input/InputDriver.h"
#include "engine/render/Screen.h"

namespace engine {

Vector2 WindowInput::ToScreen(float x, float y, Vector2 windowSize) {
    // SDL measures y down from the top, the screen up from the bottom. With window and screen both
    // 800 x 600, (200, 150) becomes (200, 450). A size of zero counts as 1 to avoid dividing by
    // zero.
    const float w = windowSize.x > 0 ? windowSize.x : 1, h = windowSize.y > 0 ? windowSize.y : 1;
    return {x / w * static_cast<float>(Screen::width()),
            (1.0f - y / h) * static_cast<float>(Screen::height())};
}

// With the mouse held and one finger on index 1, the next finger gets 2; once finger 1 lifts,
// index 1 is given out again.
int WindowInput::FreeIndex() const {
    for (int index = 0;; ++index) {
        bool taken = index == 0 && mouseDown_;
        for (const auto& [touch, i] : touches_)
            taken = taken || i == index;
        if (!taken) return index;
    }
}

int WindowInput::TouchIndex(std::int64_t touch) {
    auto it = touches_.find(touch);
    return it == touches_.end() ? -1 : it->second;
}

void WindowInput::Handle(const SDL_Event& event, Vector2 windowSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touch screens also report their touches as the mouse: those arrive as touches.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return;
            const Vector2 p = ToScreen(static_cast<float>(event.button.x),
                                       static_cast<float>(event.button.y), windowSize);
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Drops a second press and a release whose press was not taken.
            if (down == mouseDown_) return;
            down ? InputDriver::TouchDown(0, p) : InputDriver::TouchUp(0, p);
            mouseDown_ = down;
            return;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            const Vector2 p = ToScreen(static_cast<float>(event.motion.x),
                                       static_cast<float>(event.motion.y), windowSize);
            // With the button up, motion is only a hover and moves no touch.
            mouseDown_ ? InputDriver::TouchMove(0, p) : InputDriver::MouseMove(p);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch positions are fractions of the window.
            const Vector2 p = ToScreen(event.tfinger.x, event.tfinger.y, {1, 1});
            int index = TouchIndex(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                // A finger already down keeps its index.
                if (index >= 0) return;
                index = FreeIndex();
                touches_[event.tfinger.fingerId] = index;
                InputDriver::TouchDown(index, p);
            } else if (index >= 0 && event.type == SDL_FINGERMOTION) {
                InputDriver::TouchMove(index, p);
            } else if (index >= 0) {
                // Erasing the entry frees the index for the next finger. Motion or release of an
                // unknown finger matches no branch and is ignored.
                touches_.erase(event.tfinger.fingerId);
                InputDriver::TouchUp(index, p);
            }
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    // A held key sends repeated key-downs; only the first counts as a press.
                    // Backspace and Enter below let repeats through, so holding Backspace sends
                    // one "\b" after another.
                    if (!event.key.repeat)
                        down ? InputDriver::KeyDown(KeyCode::Escape)
                             : InputDriver::KeyUp(KeyCode::Escape);
                    return;
                case SDLK_BACKSPACE:
                    // SDL's text events don't carry Backspace or Enter, so they are added to the
                    // text stream as control characters.
                    if (down) InputDriver::TypeText("\b");
                    return;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    if (down) InputDriver::TypeText("\n");
                    return;
                default:
                    return;
            }
        }
        case SDL_TEXTINPUT:
            // The text is UTF-8 and one event may hold several characters.
            InputDriver::TypeText(event.text.text);
            return;
        default:
            return;
    }
}

}  // namespace engine
