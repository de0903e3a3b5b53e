#pragma once

#include <limits>

namespace Orvo::Game {

// The repeat guard of the character and timed sliceables: a cut without an id waits `delay`
// seconds of game time after the last accepted one; a cut with an id is refused only when
// the id repeats.
struct RepeatGuard {
    int sliceId = 0;
    float lastSliceTime = std::numeric_limits<float>::lowest();

    // Refused too while an earlier cut is `underWay`; an accepted request is remembered.
    bool TryAccept(int id, float now, float delay, bool underWay) {
        if (id == 0 ? lastSliceTime + delay > now : id == sliceId) return false;
        if (underWay) return false;
        sliceId = id;
        lastSliceTime = now;
        return true;
    }
};

}  // namespace Orvo::Game
