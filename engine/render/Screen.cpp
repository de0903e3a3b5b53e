/*
 * Holds the display values that a running engine reports, and lets callers replace them. The
 * static methods reach one ScreenState through State(), so a change made by one call is seen by
 * the next. Most setters store what they are given; SetResolution also checks the size and resets
 * the safe area.
 */
#include "engine/render/Screen.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Subsystem.h"
#include "engine/render/EngineLocal.h"

namespace engine {
namespace {

struct ScreenState : Subsystem {
    Resolution current{1080, 1920, 60};
    // Starts as a list with just the current resolution, so it must stay declared after `current`,
    // which is initialised first.
    std::vector<Resolution> supported{current};
    float dpi = 420;
    Rect safeArea{0, 0, 1080, 1920};
    bool fullScreen = true;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& State() {
    return detail::EngineLocal<ScreenState>();
}

}  // namespace

int Screen::width() {
    return State().current.width;
}
int Screen::height() {
    return State().current.height;
}
float Screen::dpi() {
    return State().dpi;
}
void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}
Rect Screen::safeArea() {
    return State().safeArea;
}
void Screen::SetSafeArea(Rect area) {
    State().safeArea = area;
}
Resolution Screen::currentResolution() {
    return State().current;
}
const std::vector<Resolution>& Screen::resolutions() {
    return State().supported;
}
// The new list is not compared with the current resolution, which stays as it is.
void Screen::SetResolutions(std::vector<Resolution> supported) {
    State().supported = std::move(supported);
}

void Screen::SetResolution(int width, int height, bool fullscreen, int preferredRefreshRate) {
    if (width < 1 || height < 1) {
        Debug::LogError("Screen.SetResolution: " + std::to_string(width) + " x " +
                        std::to_string(height) + " is not a screen size; the screen stays " +
                        std::to_string(Screen::width()) + " x " + std::to_string(Screen::height()));
        return;
    }
    auto& s = State();
    s.current.width = width;
    s.current.height = height;
    // Zero or a negative rate keeps the old one.
    if (preferredRefreshRate > 0) s.current.refreshRate = preferredRefreshRate;
    s.fullScreen = fullscreen;
    // This overwrites an earlier SetSafeArea, so a notch or inset has to be set after the
    // resolution.
    s.safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
}

bool Screen::fullScreen() {
    return State().fullScreen;
}
void Screen::SetFullScreen(bool on) {
    State().fullScreen = on;
}
int Screen::sleepTimeout() {
    return State().sleepTimeout;
}
void Screen::SetSleepTimeout(int value) {
    State().sleepTimeout = value;
}

}  // namespace engine
