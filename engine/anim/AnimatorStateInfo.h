#pragma once

#include <string_view>

namespace engine {

// What an animator layer is playing. Before a state is known (no controller, a layer out of
// range, no next state) every field reads 0 and IsName is false.
struct AnimatorStateInfo {
    int shortNameHash = 0;  // hash of the state's name
    int fullPathHash = 0;   // hash of "<layer name>.<state name>"
    // Passes played: the fraction is the place in the current pass and the whole part the
    // passes completed (a state that does not loop goes on counting past 1).
    float normalizedTime = 0;
    float length = 0;  // seconds of one pass at speed 1
    float speed = 0;
    float speedMultiplier = 0;  // the state's speed parameter, or 1 without one
    bool loop = false;

    // True for the state's own name and for "<layer name>.<state name>".
    bool IsName(std::string_view name) const;
};

}  // namespace engine
