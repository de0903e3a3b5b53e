#include "framework/ui/TallyCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kPunch = 0.1f;
constexpr float kPunchDuration = 0.08f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1;
constexpr float kMaxShownValue = 2147483648.0f;  // the largest 32-bit signed integer as a float

}  // namespace

void TallyCounter::Awake() {
    _rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
}

void TallyCounter::OnDisable() {
    StopRoutine(updateCR);
}

void TallyCounter::SetTally(float value, bool withAnimation) {
    if (!withAnimation) {
        currentValue = targetValue = value;
        SetText(currentValue);
        OnValueUpdated.Invoke(currentValue);
        return;
    }
    targetValue = value;
    StopRoutine(updateCR);
    if (std::trunc(value - currentValue) <= 0)
        StartCount(CR_DecreaseValueOverTime());
    else
        StartCount(CR_IncreaseValueOverSetTime());
}

void TallyCounter::AddToTally(int amount) {
    currentValue += static_cast<float>(amount);
    targetValue += static_cast<float>(amount);
    ShowStep(currentValue);
}

void TallyCounter::AddAmountToTally(int amount) {
    targetValue += static_cast<float>(amount);
    if (!updateCR.IsRunning()) StartCount(CR_IncreaseValueOverSetTime());
}

void TallyCounter::AddWithoutAnimation(float value) {
    currentValue += value;
    targetValue += value;
    ShowStep(targetValue);
}

void TallyCounter::DeductTally(float value) {
    if (targetValue <= 0) return;
    targetValue -= value;
    if (!updateCR.IsRunning()) StartCount(CR_DecreaseValueOverTime());
}

void TallyCounter::DeductTallyWithoutAnimation(float value) {
    currentValue -= value;
    targetValue -= value;
    currentValue = std::clamp(currentValue, 0.0f, kMaxShownValue);
    ShowStep(currentValue);
}

void TallyCounter::SetText(float value) {
    if (!tallyLabel) return;
    tallyLabel->SetText(textFormat.empty() ? engine::ToString(value)
                                           : engine::Format(textFormat, value));
}

void TallyCounter::Punch() {
    if (!_rectTransform) return;
    engine::tween::Kill(*_rectTransform);
    _rectTransform->SetLocalScale(engine::Vector3(1, 1, 1));
    engine::tween::PunchScale(*_rectTransform, engine::Vector3(kPunch, kPunch, kPunch),
                              kPunchDuration, kPunchVibrato, kPunchElasticity);
}

void TallyCounter::ShowStep(float notified) {
    SetText(currentValue);
    Punch();
    OnValueUpdated.Invoke(notified);
}

// The handle is cleared before the listeners hear the final value, so a count one of them
// starts is the one the handle holds.
void TallyCounter::Finish() {
    updateCR.Reset();
    currentValue = targetValue;
    SetText(currentValue);
    OnValueUpdated.Invoke(currentValue);
}

float TallyCounter::StepSize(float span) const {
    return std::nearbyint(std::max(1.0f, engine::Time::deltaTime() / counterAnimationTime * span));
}

// The handle is stored only while the routine still runs: a count that ends within its
// first step leaves no handle behind to block the next one.
void TallyCounter::StartCount(engine::Routine routine) {
    engine::RoutineHandle handle = StartRoutine(std::move(routine));
    if (handle.IsRunning()) updateCR = std::move(handle);
}

engine::Routine TallyCounter::CR_IncreaseValueOverSetTime() {
    const float span = targetValue - currentValue;
    const float wait = counterAnimationTime / span;
    while (currentValue < targetValue) {
        currentValue += StepSize(span);
        ShowStep(currentValue);
        co_await engine::WaitForSeconds{wait};
    }
    Finish();
}

engine::Routine TallyCounter::CR_DecreaseValueOverTime() {
    const float span = currentValue - targetValue;
    const float wait = counterAnimationTime / span;
    while (currentValue > targetValue) {
        currentValue -= StepSize(span);
        ShowStep(currentValue);
        co_await engine::WaitForSeconds{wait};
    }
    Finish();
}
