/*
 * Turns injected input into per-frame finger and key state, touch events and widget input. The
 * static injectors only append to queue_, and FrameBegin does the work: Retire closes the previous
 * frame, Apply consumes or holds back each queued event, then RaiseTouchEvents and FeedWidgets
 * pass the result on. Finger and key state is therefore complete before the first touch handler
 * runs.
 */
#include "engine/input/InputDriver.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/ScratchVector.h"
#include "engine/core/Time.h"
#include "engine/input/Touch.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace engine {

InputDriver& InputDriver::Current() {
    return Engine::Current().GetSubsystem<InputDriver>();
}

void InputDriver::Queue(Pending event) {
    Current().queue_.push_back(std::move(event));
}

void InputDriver::QueuePointer(Kind kind, int index, Vector2 position) {
    Pending e;
    e.kind = kind;
    e.index = index;
    e.position = position;
    Queue(std::move(e));
}

void InputDriver::QueueKey(Kind kind, KeyCode key) {
    Pending e;
    e.kind = kind;
    e.key = key;
    Queue(std::move(e));
}

// A negative touch index becomes 0, since -1 would be taken for the mouse.
void InputDriver::TouchDown(int index, Vector2 position) {
    QueuePointer(Kind::PointerDown, std::max(index, 0), position);
}
void InputDriver::TouchMove(int index, Vector2 position) {
    QueuePointer(Kind::PointerMove, std::max(index, 0), position);
}
void InputDriver::TouchUp(int index, Vector2 position) {
    QueuePointer(Kind::PointerUp, std::max(index, 0), position);
}
void InputDriver::MouseDown(Vector2 position) {
    QueuePointer(Kind::PointerDown, Finger::MouseIndex, position);
}
void InputDriver::MouseMove(Vector2 position) {
    QueuePointer(Kind::PointerMove, Finger::MouseIndex, position);
}
void InputDriver::MouseUp(Vector2 position) {
    QueuePointer(Kind::PointerUp, Finger::MouseIndex, position);
}
void InputDriver::KeyDown(KeyCode key) {
    QueueKey(Kind::KeyDown, key);
}
void InputDriver::KeyUp(KeyCode key) {
    QueueKey(Kind::KeyUp, key);
}
void InputDriver::TypeText(std::string_view text) {
    Pending e;
    e.kind = Kind::Text;
    e.text = std::string(text);
    Queue(std::move(e));
}

// The result points into fingers_, so an insert or erase there invalidates it. Null when no finger
// has this index.
Finger* InputDriver::Find(int index) {
    for (Finger& f : fingers_)
        if (f.Index == index) return &f;
    return nullptr;
}

// Must run before new events are applied. A finger that went up stays in fingers_ for the rest of
// that frame and is removed here; for the others the current position becomes the base of the next
// ScreenDelta. Age grows here, so it is 0 throughout the frame of the press.
void InputDriver::Retire() {
    std::erase_if(fingers_, [](const Finger& f) { return f.Up; });
    for (Finger& f : fingers_) {
        f.Down = false;
        f.LastScreenPosition = f.ScreenPosition;
        f.Age += Time::unscaledDeltaTime();
    }
    wentDown_.clear();
    wentUp_.clear();
    releasedThisFrame_.clear();
    keysWaiting_.clear();
}

void InputDriver::FrameBegin() {
    Retire();
    // The buffers keep their capacity from frame to frame; input queued by the handlers
    // below goes to queue_ and waits for the next frame.
    applying_.swap(queue_);
    waiting_.clear();
    forWidgets_.clear();
    for (const Pending& e : applying_)
        if (!Apply(e, forWidgets_)) waiting_.push_back(e);
    applying_.clear();
    // Held-back events go in front, in their original order, so they apply before anything queued
    // after them.
    queue_.insert(queue_.begin(), waiting_.begin(), waiting_.end());
    RaiseTouchEvents();
    FeedWidgets(forWidgets_);
}

bool InputDriver::Apply(const Pending& e, std::vector<Pending>& forWidgets) {
    switch (e.kind) {
        case Kind::KeyDown:
        case Kind::KeyUp:
            // Once one event of a key waits, its later ones must wait too, or they would overtake
            // it. For down, up, down, up of one key in one frame, the first two apply, the second
            // down waits because the key is in wentUp_, and the last up waits because of
            // keysWaiting_.
            if (keysWaiting_.count(e.key) || (e.kind == Kind::KeyDown && wentUp_.count(e.key))) {
                keysWaiting_.insert(e.key);
                return false;
            }
            if (e.kind == Kind::KeyDown) {
                // A repeated down of a held key is consumed without counting as a new press, and
                // an up of a key that is not held has no effect.
                if (held_.insert(e.key).second) wentDown_.insert(e.key);
            } else if (held_.erase(e.key)) {
                wentUp_.insert(e.key);
            }
            return true;
        case Kind::Text:
            forWidgets.push_back(e);
            return true;
        default:
            // After a release, further events of the same pointer wait, so the finger keeps its
            // final state until Retire removes it.
            if (std::count(releasedThisFrame_.begin(), releasedThisFrame_.end(), e.index))
                return false;
            if (ApplyPointer(e)) forWidgets.push_back(e);
            return true;
    }
}

// True when the widgets should get the event as well; false means it is dropped, not delayed.
bool InputDriver::ApplyPointer(const Pending& e) {
    Finger* finger = Find(e.index);
    bool touch = e.index >= 0;
    // A refused touch stays refused until its own release, even if the other finger lifts first or
    // multi-touch is switched on meanwhile. The release is swallowed too, so the widgets see none
    // of it.
    if (touch && ignored_.count(e.index)) {
        if (e.kind == Kind::PointerUp) ignored_.erase(e.index);
        return false;
    }
    if (e.kind == Kind::PointerDown) {
        if (finger) {
            Debug::LogWarning("InputDriver: finger " + std::to_string(e.index) +
                              " is already down; the press is dropped");
            return false;
        }
        // Neither the mouse nor a finger already lifted in this frame blocks a new touch.
        bool otherTouch = std::any_of(fingers_.begin(), fingers_.end(),
                                      [](const Finger& f) { return f.Index >= 0 && !f.Up; });
        if (touch && !multiTouch_ && otherTouch) {
            ignored_.insert(e.index);
            return false;
        }
        Finger f;
        f.Index = e.index;
        f.Set = f.Down = true;
        // Both deltas start at zero; moves applied later in the same frame count from here.
        f.StartScreenPosition = f.LastScreenPosition = f.ScreenPosition = e.position;
        f.StartedOverGui = EventSystem::current().RaycastTop(e.position) != nullptr;
        // Inserting before the first larger index keeps fingers_ sorted, with the mouse in front.
        auto at = std::find_if(fingers_.begin(), fingers_.end(),
                               [&](const Finger& o) { return o.Index > f.Index; });
        fingers_.insert(at, f);
        return true;
    }
    if (!finger) {
        if (!touch && e.kind == Kind::PointerMove) return true;  // the mouse hovers
        Debug::LogWarning("InputDriver: finger " + std::to_string(e.index) +
                          " is not down; the event is dropped");
        return false;
    }
    finger->ScreenPosition = e.position;
    if (e.kind == Kind::PointerUp) {
        finger->Set = false;
        finger->Up = true;
        // The distance is the straight line from start to end, not the path travelled. With the
        // default thresholds and a scaling factor of 1, a release at Age 0.15 after a shift of
        // (30, 40) has moved 50 and is a tap; a shift of (30, 41) is not.
        float moved = finger->SwipeScreenDelta().Magnitude() * Touch::ScalingFactor();
        finger->Tap = finger->Age <= tapThreshold_ && moved <= swipeThreshold_;
        releasedThisFrame_.push_back(e.index);
    }
    return true;
}

void InputDriver::RaiseTouchEvents() {
    auto raise = [](const Event<const Finger&>& event, const Finger& f) {
        Engine::Guard([&] { event.Raise(f); });
    };
    ScratchVector<Finger> copy;  // handlers may press or lift fingers
    copy->assign(fingers_.begin(), fingers_.end());
    const std::vector<Finger>& snapshot = *copy;
    for (const Finger& f : snapshot)
        if (f.Down) raise(Touch::OnFingerDown, f);
    for (const Finger& f : snapshot)
        raise(Touch::OnFingerUpdate, f);
    for (const Finger& f : snapshot) {
        if (!f.Up) continue;
        raise(Touch::OnFingerUp, f);
        if (f.Tap) raise(Touch::OnFingerTap, f);
    }
}

void InputDriver::FeedWidgets(const std::vector<Pending>& events) {
    EventSystem& system = EventSystem::current();
    for (const Pending& e : events) {
        Engine::Guard([&] {
            switch (e.kind) {
                case Kind::PointerDown:
                    system.PointerDown(e.index, e.position);
                    break;
                case Kind::PointerMove:
                    system.PointerMove(e.index, e.position);
                    break;
                case Kind::PointerUp:
                    system.PointerUp(e.index, e.position);
                    break;
                case Kind::Text:
                    // The selection is looked up for each text event, so a change made by an
                    // earlier event in the list decides where the text goes. Text is dropped when
                    // nothing is selected or the selected object has no InputField.
                    if (GameObject* selected = system.currentSelectedGameObject())
                        if (auto* field = selected->GetComponent<InputField>())
                            field->ProcessTyped(e.text);
                    break;
                default:
                    break;
            }
        });
    }
}

}  // namespace engine
