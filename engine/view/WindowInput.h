#pragma once

#include <cstdint>
#include <map>

#include "engine/math/Vector.h"

union SDL_Event;

namespace engine {

// Turns a window's SDL events into the engine's input, through the input driver (so they apply
// in the next frame's input phase): the left mouse button is finger 0 (down, move, up), a
// mouse move without it hovers, touches are fingers (the lowest free index each), Escape is
// the back key, typed text goes to the focused input field (Backspace deletes, Return
// submits). Positions become screen pixels, origin at the bottom left.
class WindowInput {
public:
    // `windowSize` is the window's size in the events' units.
    void Handle(const SDL_Event& event, Vector2 windowSize);

private:
    static Vector2 ToScreen(float x, float y, Vector2 windowSize);
    int TouchIndex(std::int64_t touch);
    int FreeIndex() const;

    bool mouseDown_ = false;
    std::map<std::int64_t, int> touches_;
};

}  // namespace engine
