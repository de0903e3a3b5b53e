/*
 * Turns pointer, selection and interactability changes into one selection state and fades the
 * target graphic to its colour. The event handlers each update a flag in the press state and then
 * call EvaluateAndTransition, which works out the state afresh and hands it to the overridable
 * DoStateTransition. The event system owns the selection; the flag here mirrors it through
 * OnSelect and OnDeselect, and OnEnable reads it anew.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

Color ColorBlock::ColorFor(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted:
            return highlightedColor;
        case SelectionState::Pressed:
            return pressedColor;
        case SelectionState::Selected:
            return selectedColor;
        case SelectionState::Disabled:
            return disabledColor;
        case SelectionState::Normal:
            break;
    }
    return normalColor;
}

// The order of the tests is the priority: a selected control under the pointer shows Selected, and
// a held one stays Pressed even after the pointer leaves it.
SelectionState PressState::Evaluate(bool interactable) const {
    if (!interactable) return SelectionState::Disabled;
    if (pointerDown) return SelectionState::Pressed;
    if (selected) return SelectionState::Selected;
    if (pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    // Set before the selection is given up, so a deselect event raised by that already evaluates
    // to Disabled.
    interactable_ = on;
    if (!on) GiveUpSelection();
    EvaluateAndTransition(false);
}

void Selectable::GiveUpSelection() {
    EventSystem& system = EventSystem::current();
    // Clears the selection only when this object holds it, leaving another object's selection
    // alone.
    if (system.currentSelectedGameObject() == &gameObject()) system.SetSelectedGameObject(nullptr);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectiveInteractable(gameObject());
}

SelectionState Selectable::currentSelectionState() const {
    return press_.Evaluate(IsInteractable());
}

void Selectable::Select() {
    if (IsActive() && IsInteractable()) EventSystem::current().SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) Select();
    // Recorded even when not interactable; Evaluate tests that first, so the look stays Disabled.
    press_.pointerDown = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    press_.pointerDown = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    press_.pointerInside = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    press_.pointerInside = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect(BaseEventData&) {
    press_.selected = true;
    EvaluateAndTransition(false);
}

void Selectable::OnDeselect(BaseEventData&) {
    press_.selected = false;
    EvaluateAndTransition(false);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // OnDisable wiped the flags, so the selection is read back from the event system.
    press_.selected = EventSystem::current().currentSelectedGameObject() == &gameObject();
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    GiveUpSelection();
    press_.Reset();
    // Called directly because EvaluateAndTransition does nothing once inactive, and would choose
    // Disabled for a non-interactable control.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!IsActive()) return;
    DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* graphic = targetGraphic.Get();
    if (transition != Transition::ColorTint || !graphic) return;
    Color tint = colors.ColorFor(state) * colors.colorMultiplier;
    graphic->CrossFadeColor(tint, instant ? 0 : colors.fadeDuration, true, true);
}

}  // namespace engine
