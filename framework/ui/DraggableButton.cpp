/*
 * Moves the button with the pointer and keeps a drag from clicking. OnBeginDrag records the grab
 * offset and raises the dragging flag, OnDrag applies the offset, and OnEndDrag lowers the flag. A
 * click that arrives before OnEndDrag is swallowed.
 */
#include "framework/ui/DraggableButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"

using engine::PointerEventData;
using engine::Vector2;
using engine::Vector3;

void DraggableButton::Awake() {
    if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
}

void DraggableButton::OnBeginDrag(PointerEventData& eventData) {
    if (!Usable()) return;
    dragging = true;
    Vector3 position = transform().position();
    // Keeps the button from jumping to the pointer: grabbed at (110, 50) while at (100, 40), the
    // offset is (10, 10), and a pointer at (130, 50) puts it at (120, 40).
    offset = eventData.position - Vector2{position.x, position.y};
    onBeginDragEvent.Invoke();
}

void DraggableButton::OnDrag(PointerEventData& eventData) {
    if (!Usable()) return;
    Vector2 to = eventData.position - offset;
    transform().SetPosition({to.x, to.y, 0});
    onDragEvent.Invoke();
}

void DraggableButton::OnEndDrag(PointerEventData&) {
    if (!Usable()) return;
    dragging = false;
    onEndDragEvent.Invoke();
}

void DraggableButton::OnPointerClick(PointerEventData& eventData) {
    if (Usable() && !dragging) {
        engine::Button::OnPointerClick(eventData);
        return;
    }
    engine::EventSystem& system = engine::EventSystem::current();
    // Clears the selection only if this button holds it.
    if (system.currentSelectedGameObject() == &gameObject()) system.SetSelectedGameObject(nullptr);
}
