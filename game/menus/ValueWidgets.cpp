/*
 * Pushes values from controls into images, labels and events; an image or label widget without its
 * target ignores the value.
 */
#include "game/menus/ValueWidgets.h"

#include "engine/core/GameObject.h"

#include "engine/text/Format.h"

namespace Orvo::UI {

void ImageGradient::Awake() {
    if (!image) image = GetComponent<engine::Image>();
}

void ImageGradient::OnValueChanged(float value) {
    if (engine::Image* target = image.Get()) target->SetColor(gradient.Evaluate(value));
}

void ToggleGUI::Toggle() {
    Set(!toggle);
}

void ToggleGUI::ToggleOn() {
    Set(true);
}

void ToggleGUI::ToggleOff() {
    Set(false);
}

// The state is stored before the event is raised, so listeners read the new value. Setting the
// same state again raises its event again.
void ToggleGUI::Set(bool on) {
    toggle = on;
    if (on)
        onToggleOn.Invoke();
    else
        onToggleOff.Invoke();
}

void ValueToText::OnValueChanged(float value) {
    if (engine::Text* label = text.Get()) label->SetText(engine::ToString(value, stringFormat));
}

void CreditsToText::SetText(int credits) {
    if (engine::Text* label = text.Get()) label->SetText(engine::Format(textFormat, credits));
}

}  // namespace Orvo::UI
