#pragma once

#include "app/RunOptions.h"

// Boots the start scene and runs the frame loop on a fixed clock, in a window or headless
// (ViewRunner), then quits
// (which saves). Prints one line per notable step. Returns the process exit code.
int RunGame(const RunOptions& options);
