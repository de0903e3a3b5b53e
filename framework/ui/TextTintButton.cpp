#include "framework/ui/TextTintButton.h"

void TextTintButton::Awake() {
    engine::Button::Awake();
    label = GetComponentInChildren<engine::Text>();
}

void TextTintButton::DoStateTransition(engine::SelectionState state, bool instant) {
    engine::Button::DoStateTransition(state, instant);
    if (engine::Text* text = label.Get()) text->SetColor(textColors.ColorFor(state));
}
