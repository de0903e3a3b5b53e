#pragma once

#include <optional>
#include <string>

#include "app/ViewOptions.h"

// Which road the scripted player takes, if any.
enum class AutoplayRoad { None, Win, Lose };

// How one run of the game is driven (set from the command line).
struct RunOptions {
    int frames = 600;
    std::optional<float> seconds;  // overrides frames
    float frameTime = 1.0f / 60.0f;
    std::string dataDir;  // empty: the platform's persistent data folder
    std::string assetsDir;
    bool development = false;
    std::optional<unsigned> seed;
    bool verbose = false;
    bool quiet = false;
    // The scripted player drives the run instead of a frame count.
    AutoplayRoad autoplay = AutoplayRoad::None;
    ViewOptions view;
};
