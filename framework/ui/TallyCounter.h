#pragma once

#include <string>
#include "framework/ui/ITallyCounter.h"

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// An animated number label: shows a value and counts it up or down to a new one over about
// `counterAnimationTime` seconds of scaled game time, with a small scale punch of its own
// rect at every change. `OnValueUpdated` hears the value after each change.
//
// At most one count routine runs. Its span (and so its step size and wait) is fixed when it
// starts; animated adds made meanwhile only move its target. Disabling the counter stops the
// count where it got to, keeping the target, until the next animated call.
class TallyCounter : public Brightforge::UI::ITallyCounter {
public:
    void Awake() override;
    void OnDisable() override;

    float CurrentValue() const override { return currentValue; }

    // Animated: heads for `value`, restarting the count (counting down when the whole part of
    // the rise is 0 or less). Otherwise shows `value` at once without a punch; a running count
    // then ends at its next step.
    void SetTally(float value, bool withAnimation) override;
    // Instant add with punch; a running count goes on. Listeners hear the shown value.
    void AddToTally(int amount) override;
    // Animated add: moves the target and starts a count-up when none runs.
    void AddAmountToTally(int amount);
    // As AddToTally, but listeners hear the target.
    void AddWithoutAnimation(float value);
    // Animated deduction; nothing happens while the target is 0 or less.
    void DeductTally(float value);
    // Instant deduction with punch; the shown value is floored at 0, the target is not.
    void DeductTallyWithoutAnimation(float value);

    engine::Ref<engine::Text> tallyLabel;
    float counterAnimationTime = 0.5f;
    // Composite format with {0} for the value; empty shows the value's plain text.
    std::string textFormat;
    engine::EventList<float> OnValueUpdated;

private:
    void SetText(float value);
    void Punch();
    // Shows the value with a punch and tells the listeners `notified`.
    void ShowStep(float notified);
    void Finish();
    float StepSize(float span) const;
    void StartCount(engine::Routine routine);
    engine::Routine CR_IncreaseValueOverSetTime();
    engine::Routine CR_DecreaseValueOverTime();

    engine::RectTransform* _rectTransform = nullptr;
    float currentValue = 0;
    float targetValue = 0;
    engine::RoutineHandle updateCR;
};
