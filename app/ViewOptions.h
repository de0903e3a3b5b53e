#pragma once

#include <string>

namespace CLI {
class App;
}

// How a run shows the game: in a window, or headless with optional offscreen screenshots.
struct ViewOptions {
    enum class Mode { Auto, Window, Headless };  // Auto: a window when a display is available

    Mode mode = Mode::Auto;
    int width = 540;
    int height = 1170;
    std::string screenshot;      // the last frame, written at the end
    std::string screenshotsDir;  // one frame every `every` frames
    int every = 0;
    bool frameCountGiven = false;  // --frames or --seconds was on the command line
};

// Adds --window, --headless, --size WxH, --screenshot FILE, --screenshots DIR and --every N.
void AddViewFlags(CLI::App& app, ViewOptions& options);
