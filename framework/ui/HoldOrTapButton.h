#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/ui/EventData.h"
#include "engine/ui/HoldOrTap.h"

// A press area that tells a tap from a long hold. While pressed, the held time grows by
// unscaled time (a hold completes while the game is paused); the hold fires once per press,
// on the first frame the held time exceeds holdTimeRequired, and the held time then climbs
// again from 0. A release before the hold fired is a tap: onTap, then onRelease. The press
// belongs to the finger that began it: other fingers going down or up meanwhile change
// nothing.
class HoldOrTapButton : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
public:
    engine::EventList<> onPressDown, onRelease, onTap, onHold;

    float holdTimeRequired() const { return hold.holdTimeRequired; }  // seconds, default 5
    void SetHoldTimeRequired(float seconds) { hold.holdTimeRequired = seconds; }

    bool IsHoldingDown() const { return hold.IsHoldingDown(); }
    float holdTime() const { return hold.holdTime(); }
    // holdTime / holdTimeRequired, clamped to 0..1.
    float HoldProgress() const { return hold.Progress(); }

    void OnEnable() override;
    void Update() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    engine::HoldOrTap hold{5};
    int pressingPointer = 0;
};
