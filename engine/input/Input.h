#pragma once

#include "engine/input/KeyCode.h"

namespace engine {

// Keys, as applied in the frame's input phase. The back key is KeyCode::Escape.
class Input {
public:
    // The key went down (up) in this frame.
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The key is held.
    static bool GetKey(KeyCode key);
    // Any key held, or any finger or mouse button down.
    static bool anyKey();
    // Any key, finger or mouse button went down in this frame.
    static bool anyKeyDown();
    static int touchCount();  // fingers touching, the mouse excluded
};

}  // namespace engine
