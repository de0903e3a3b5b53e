#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// A button that also tints its text label, at once, with a colour block of its own: after
// the button's own transition, the label takes the block's colour for the new selection
// state (no fade, no multiplier). Without a label it behaves as a plain button.
class TextTintButton : public engine::Button {
public:
    engine::ColorBlock textColors;
    // The first label on its object or its active descendants, looked up at wake.
    engine::Ref<engine::Text> label;

    void Awake() override;

protected:
    void DoStateTransition(engine::SelectionState state, bool instant) override;
};
