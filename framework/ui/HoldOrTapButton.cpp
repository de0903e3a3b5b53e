#include "framework/ui/HoldOrTapButton.h"

#include "engine/core/Time.h"

void HoldOrTapButton::Update() {
    if (hold.Tick(engine::Time::unscaledDeltaTime())) onHold.Invoke();
}

void HoldOrTapButton::OnPointerDown(engine::PointerEventData&) {
    hold.Press();
    onPressDown.Invoke();
}

void HoldOrTapButton::OnPointerUp(engine::PointerEventData&) {
    hold.Release();
    if (!hold.DidHold()) onTap.Invoke();
    onRelease.Invoke();
}
