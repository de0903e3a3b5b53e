#pragma once

#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // Hz
    friend bool operator==(const Resolution&, const Resolution&) = default;
};

// Values for Screen::sleepTimeout.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The display. There is no window in the headless build: the app and tests set what a device
// would report, and game code reads and changes it through the usual calls. Values belong to
// the running engine; a fresh engine starts with a 1080 x 1920 portrait phone screen at
// 60 Hz and 420 dpi, full screen, the safe area covering the whole screen.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetDpi(float dpi);
    // In pixels, origin at the bottom left.
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    static Resolution currentResolution();
    // The resolutions the display supports, in the platform's order.
    static const std::vector<Resolution>& resolutions();
    static void SetResolutions(std::vector<Resolution> supported);
    // Changes the screen size at once; the safe area becomes the whole new screen. A refresh
    // rate of 0 keeps the current one. Sizes below 1 are refused with an error.
    static void SetResolution(int width, int height, bool fullscreen, int preferredRefreshRate = 0);
    static bool fullScreen();
    static void SetFullScreen(bool on);
    // Seconds before the device dims, or one of SleepTimeout's values.
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
};

}  // namespace engine
