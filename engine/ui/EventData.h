#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace engine {

// What a selection handler hears.
struct BaseEventData {
    virtual ~BaseEventData() = default;
};

// One pointer (a finger, or the mouse with pointerId -1) as the event system tracks it.
struct PointerEventData : BaseEventData {
    int pointerId = -1;
    Vector2 position;                       // screen pixels
    Vector2 delta;                          // since the previous pointer event
    Vector2 pressPosition;                  // where the press began
    Ref<GameObject> pointerCurrentRaycast;  // top-most raycast target under the pointer
    Ref<GameObject> pointerEnter;           // deepest object the pointer is over
    std::vector<Ref<GameObject>> hovered;   // pointerEnter and its parents that heard the enter
    Ref<GameObject> rawPointerPress;        // the object hit by the press
    Ref<GameObject> pointerPress;           // the object that took the press
    Ref<GameObject> pointerDrag;            // the object that takes drags of this press
    bool pressed = false;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;  // a potential-drag handler may switch it off
};

// Handler interfaces. The event system calls them on the first object, from the hit object
// up through its parents, that has an active and enabled component implementing them (every
// such component of that object hears it). Enter and exit reach each object of the chain.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

}  // namespace engine
