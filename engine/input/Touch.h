#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Finger.h"

namespace engine {

// The touch gestures. In each frame's input phase, after the injected input is applied:
// every OnFingerDown (fingers that went down), then every OnFingerUpdate (every finger
// touching in this frame, the frame it went down and the frame it went up included), then
// for each finger that went up OnFingerUp, followed by OnFingerTap when it was a tap; fingers
// in index order, the mouse first. The widgets' pointer events follow these.
class Touch {
public:
    static inline Event<const Finger&> OnFingerDown;
    static inline Event<const Finger&> OnFingerUpdate;
    static inline Event<const Finger&> OnFingerUp;
    static inline Event<const Finger&> OnFingerTap;

    // The fingers touching in this frame (those that went up in it included).
    static const std::vector<Finger>& Fingers();

    // The DPI that screen deltas are scaled to; 0 means no scaling.
    static int ReferenceDpi();
    static void SetReferenceDpi(int dpi);  // negative values read as 0
    // ReferenceDpi / screen DPI; 1 when either is 0.
    static float ScalingFactor();

    // A finger that goes up within this many seconds...
    static float TapThreshold();
    static void SetTapThreshold(float seconds);
    // ...and moved no more than this many scaled pixels, tapped.
    static float SwipeThreshold();
    static void SetSwipeThreshold(float pixels);

    // With multi-touch off a touch that begins while another finger touches is ignored
    // until it ends (the mouse is not affected).
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);

    // The share of the way to move towards a target this frame for a follow rate of
    // `dampening` per second: 1 - e^(-dampening x dt); 1 for a negative dampening.
    static float GetDampenFactor(float dampening, float deltaTime);
};

}  // namespace engine
