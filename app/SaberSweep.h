#pragma once

#include "engine/math/Vector.h"

// The scripted player's saber finger in a level. Each frame it looks at the screen through
// the level's main camera: once a standing target within the blade's reach shows (any part
// of it) on the screen, it puts finger 0 down at one edge of the screen, at the target's
// height, and drags it across to the other edge over a few frames, then lifts it; the next
// swipe runs the other way.
class SaberSweep {
public:
    // Targets this far in front of the camera (in world units) are within the blade's reach.
    static constexpr float kReachNear = 1.3f;
    static constexpr float kReachFar = 2.6f;
    static constexpr int kSwipeFrames = 10;
    // Share of the screen's width a swipe leaves out at each edge.
    static constexpr float kEdge = 0.05f;

    // Call before each frame of the level; with `cutting` false the finger stays up.
    void Frame(bool cutting);
    // Lifts the finger if it is down.
    void Lift();
    bool FingerDown() const { return frame >= 0; }
    int Swipes() const { return swipes; }

private:
    void StartSwipe();
    engine::Vector2 FingerAt() const;

    engine::Vector2 from, to;
    int frame = -1;  // of the swipe under way; -1 with the finger up
    int swipes = 0;
};
