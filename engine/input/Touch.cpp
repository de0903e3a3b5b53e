/*
 * Gives access to the touch settings and finger list held by the current InputDriver, and defines
 * the Finger methods that depend on Touch or the EventSystem.
 */
#include "engine/input/Touch.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputDriver.h"
#include "engine/ui/CanvasScreen.h"
#include "engine/ui/EventSystem.h"

namespace engine {

const std::vector<Finger>& Touch::Fingers() {
    return InputDriver::Current().fingers();
}

int Touch::ReferenceDpi() {
    return InputDriver::Current().referenceDpi_;
}

void Touch::SetReferenceDpi(int dpi) {
    InputDriver::Current().referenceDpi_ = std::max(dpi, 0);
}

// With a reference of 200 and a screen of 400 DPI the factor is 0.5, so a move of 10 pixels counts
// as 5.
float Touch::ScalingFactor() {
    int reference = ReferenceDpi();
    float screen = CanvasScreen::dpi();
    if (reference <= 0 || screen <= 0) return 1;
    return static_cast<float>(reference) / screen;
}

float Touch::TapThreshold() {
    return InputDriver::Current().tapThreshold_;
}
void Touch::SetTapThreshold(float seconds) {
    InputDriver::Current().tapThreshold_ = std::max(seconds, 0.0f);
}
float Touch::SwipeThreshold() {
    return InputDriver::Current().swipeThreshold_;
}
void Touch::SetSwipeThreshold(float pixels) {
    InputDriver::Current().swipeThreshold_ = std::max(pixels, 0.0f);
}

bool Touch::multiTouchEnabled() {
    return InputDriver::Current().multiTouch_;
}
// Fingers already down are left alone, because the setting is read when a touch goes down.
void Touch::SetMultiTouchEnabled(bool on) {
    InputDriver::Current().multiTouch_ = on;
}

// The exponential makes the motion independent of the frame rate: two steps of dt leave the same
// share of the distance as one step of 2 dt. A dampening of 0 gives 0, no movement.
float Touch::GetDampenFactor(float dampening, float deltaTime) {
    if (dampening < 0) return 1;
    return 1 - std::exp(-dampening * deltaTime);
}

Vector2 Finger::ScaledDelta() const {
    return ScreenDelta() * Touch::ScalingFactor();
}

bool Finger::IsOverGui() const {
    return EventSystem::current().RaycastTop(ScreenPosition) != nullptr;
}

}  // namespace engine
