/*
 * Gives static access to the Clock of the current engine, so every call needs a running engine.
 * The setters limit their input before storing it.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {
namespace {
Clock& C() {
    return Engine::Current().clock();
}
}  // namespace

float Time::deltaTime() {
    return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime;
}
float Time::smoothDeltaTime() {
    return C().smoothDeltaTime;
}
float Time::unscaledDeltaTime() {
    return C().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time);
}
float Time::unscaledTime() {
    return static_cast<float>(C().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(C().unscaledTime);
}
float Time::timeScale() {
    return C().timeScale;
}
void Time::SetTimeScale(float scale) {
    // NaN is tested first because std::clamp would pass it through: its comparisons with NaN are
    // all false.
    C().timeScale = std::isnan(scale) ? 0.0f : std::clamp(scale, 0.0f, kMaxTimeScale);
}
float Time::fixedDeltaTime() {
    return C().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float step) {
    // The argument order matters: std::max returns its first argument when the second is NaN, so
    // NaN, zero and negative steps all become 0.0001.
    C().fixedDeltaTime = std::max(0.0001f, step);
}
float Time::fixedTime() {
    return static_cast<float>(C().fixedTime);
}
int Time::frameCount() {
    return C().frameCount;
}
bool Time::inFixedTimeStep() {
    return C().inFixedStep;
}
double Time::timeAsDouble() {
    return C().time;
}
double Time::unscaledTimeAsDouble() {
    return C().unscaledTime;
}

}  // namespace engine
