#pragma once

#include <limits>

namespace Orvo::Game {

// The repeat guard of the character and timed sliceables: a cut without an id waits `delay`
// seconds of game time after the last accepted one; a cut with an id is refused only when
// the id repeats.
struct RepeatGuard {
    int sliceId = 0;
    float lastSliceTime = std::numeric_limits<float>::lowest();

    bool Refuses(int id, float now, float delay) const {
        return id == 0 ? lastSliceTime + delay > now : id == sliceId;
    }
    void Accept(int id, float now) {
        sliceId = id;
        lastSliceTime = now;
    }
};

}  // namespace Orvo::Game
