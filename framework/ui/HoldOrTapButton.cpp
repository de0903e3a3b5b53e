/*
 * Feeds pointer presses and unscaled frame time into the hold timer and raises the matching
 * events.
 */
#include "framework/ui/HoldOrTapButton.h"

#include "engine/core/Time.h"

void HoldOrTapButton::Update() {
    if (hold.Tick(engine::Time::unscaledDeltaTime())) onHold.Invoke();
}

void HoldOrTapButton::OnEnable() {
    hold.Reset();
}

void HoldOrTapButton::OnPointerDown(engine::PointerEventData& eventData) {
    if (hold.IsHoldingDown()) return;  // another finger already holds it
    pressingPointer = eventData.pointerId;
    hold.Press();
    onPressDown.Invoke();
}

void HoldOrTapButton::OnPointerUp(engine::PointerEventData& eventData) {
    if (!hold.IsHoldingDown() || eventData.pointerId != pressingPointer) return;
    hold.Release();
    // A press whose hold already fired skips onTap, but onRelease follows in both cases.
    if (!hold.DidHold()) onTap.Invoke();
    onRelease.Invoke();
}
