#pragma once

#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

// A button that can be dragged around and does not click while it is being dragged. Each
// pointer handler does nothing unless the button is active and interactable, so a button
// made uninteractable mid-drag stays dragging (and swallows clicks) until a later drag ends.
class DraggableButton : public engine::Button,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    using OnBeginDragEvent = engine::EventList<>;
    using OnDragEvent = engine::EventList<>;
    using OnEndDragEvent = engine::EventList<>;

    OnBeginDragEvent onBeginDragEvent;
    OnDragEvent onDragEvent;
    OnEndDragEvent onEndDragEvent;
    engine::Ref<engine::RectTransform> rectTransform;  // its own rect when left empty

    bool IsDragging() const { return dragging; }
    // Pointer position minus button position at the start of the drag.
    engine::Vector2 inputOffset() const { return offset; }

    // Only fills rectTransform: the button base's own wake step does not run.
    void Awake() override;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // Clicks when active, interactable and not dragging; otherwise gives up the selection.
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    bool Usable() const { return IsActive() && IsInteractable(); }

    engine::Vector2 offset;
    bool dragging = false;
};
