/*
 * Answers key and touch queries from the current InputDriver and keeps no state of its own. The
 * answers change only while the driver's FrameBegin applies queued input.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/InputDriver.h"

namespace engine {

bool Input::GetKeyDown(KeyCode key) {
    return InputDriver::Current().KeyWentDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    return InputDriver::Current().KeyWentUp(key);
}

bool Input::GetKey(KeyCode key) {
    return InputDriver::Current().KeyHeld(key);
}

bool Input::anyKey() {
    const InputDriver& driver = InputDriver::Current();
    const auto& fingers = driver.fingers();
    return driver.AnyKeyHeld() ||
           std::any_of(fingers.begin(), fingers.end(), [](const Finger& f) { return f.Set; });
}

// A key or finger pressed and released within one frame still counts here, although anyKey no
// longer sees it.
bool Input::anyKeyDown() {
    const InputDriver& driver = InputDriver::Current();
    const auto& fingers = driver.fingers();
    return driver.AnyKeyWentDown() ||
           std::any_of(fingers.begin(), fingers.end(), [](const Finger& f) { return f.Down; });
}

// A finger that went up in this frame is still in the list, but its Set is false.
int Input::touchCount() {
    const auto& fingers = InputDriver::Current().fingers();
    return static_cast<int>(std::count_if(fingers.begin(), fingers.end(),
                                          [](const Finger& f) { return f.Index >= 0 && f.Set; }));
}

}  // namespace engine
