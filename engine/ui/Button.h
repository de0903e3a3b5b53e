#pragma once

#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A control that invokes onClick when clicked (pressed and released over it) while it is
// active and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    EventList<> onClick;

    // Clicks as a pointer would: nothing when inactive or not interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
