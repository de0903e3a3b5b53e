#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/input/Finger.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine {

// The one way input reaches the engine: tests, scripted play and a platform layer inject
// touches, the mouse, keys and typed text here. Each call is queued and applied in the next
// frame's input phase, in call order; that phase updates the fingers and keys, raises the
// touch events (Touch.h), then feeds the same presses, moves and releases to the widgets'
// event system and typed text to the focused input field.
//
// Per frame and per finger (or key) at most one press and one release apply: an event that
// follows a release of the same finger (key) in the queue waits for the next frame, with the
// events after it. Touch indices are 0 and up; the mouse is index -1 and is a finger only while
// its button is held. Inconsistent input (a second press of a held finger, a move or release
// of a finger that is not down) is dropped with a warning.
class InputDriver : public Subsystem {
public:
    static void TouchDown(int index, Vector2 position);
    static void TouchMove(int index, Vector2 position);
    static void TouchUp(int index, Vector2 position);
    static void MouseDown(Vector2 position);
    static void MouseMove(Vector2 position);  // hovers when the button is up
    static void MouseUp(Vector2 position);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // UTF-8 text for the focused input field; '\b' deletes, '\n' submits.
    static void TypeText(std::string_view text);

    static InputDriver& Current();

    void FrameBegin() override;

    const std::vector<Finger>& fingers() const { return fingers_; }
    bool KeyHeld(KeyCode key) const { return held_.count(key) > 0; }
    bool KeyWentDown(KeyCode key) const { return wentDown_.count(key) > 0; }
    bool KeyWentUp(KeyCode key) const { return wentUp_.count(key) > 0; }
    bool AnyKeyHeld() const { return !held_.empty(); }
    bool AnyKeyWentDown() const { return !wentDown_.empty(); }

private:
    friend class Touch;  // reads and writes the settings below

    // Touch settings (Touch.h), kept per engine.
    int referenceDpi_ = 0;
    float tapThreshold_ = 0.2f;
    float swipeThreshold_ = 50;
    bool multiTouch_ = true;

    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text };
    struct Pending {
        Kind kind = Kind::Text;
        int index = 0;
        Vector2 position;
        KeyCode key = KeyCode::None;
        std::string text;
    };

    static void Queue(Pending event);
    static void QueuePointer(Kind kind, int index, Vector2 position);
    static void QueueKey(Kind kind, KeyCode key);
    void Retire();
    // False when the event waits for the next frame.
    bool Apply(const Pending& e, std::vector<Pending>& forWidgets);
    bool ApplyPointer(const Pending& e);
    Finger* Find(int index);
    void RaiseTouchEvents();
    void FeedWidgets(const std::vector<Pending>& events);

    std::vector<Pending> queue_;
    std::vector<Pending> applying_, waiting_, forWidgets_;  // FrameBegin's lists
    std::vector<Finger> fingers_;
    std::set<int> ignored_;  // touches refused while multi-touch is off
    std::set<KeyCode> held_, wentDown_, wentUp_;
    std::vector<int> releasedThisFrame_;  // a vector, so the frame's clear keeps its memory
    std::set<KeyCode> keysWaiting_;
};

}  // namespace engine
