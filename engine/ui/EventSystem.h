#pragma once

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Fwd.h"

namespace engine {

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    int sortingOrder = 0;
};

// Routes pointers to widgets. Pointers arrive from the input driver (engine/input) as down,
// move and up at screen positions; pointer -1 is the mouse, 0 and up are fingers.
//   down   the top-most raycast target under the point is hit; selection moves to its
//          selectable (or clears); enter/exit follow; the first object from the hit up that
//          handles pointer-down takes the press (else the first click handler); the first
//          drag handler becomes the drag target and hears initialize-potential-drag
//   move   enter/exit follow the pointer; once a pressed pointer has moved pixelDragThreshold
//          pixels from where it was pressed (or at once without threshold), the drag target
//          hears begin-drag, then drag on every move; when the drag target is not the pressed
//          object, the pressed object hears pointer-up and the press can no longer click
//   up     the pressed object hears pointer-up; it hears click when it is also the first
//          click handler from the object hit at the release; then the drag target hears
//          end-drag; a finger then leaves every object it was over
// A mouse move without a press only updates enter/exit.
class EventSystem : public Subsystem {
public:
    static EventSystem& current();

    int pixelDragThreshold = 10;

    // Every raycast target under the point, top-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    GameObject* RaycastTop(Vector2 screenPosition) const;
    // Whether the pointer (pressed finger, or the mouse) is over a raycast target.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    const PointerEventData* GetPointer(int pointerId) const;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // The old selection hears deselect, the new one select. A change requested while one is
    // running is refused with an error.
    void SetSelectedGameObject(GameObject* go);

    void PointerDown(int pointerId, Vector2 position);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);

private:
    struct Candidate;
    // Every graphic under the point, top-most first.
    void RaycastInto(Vector2 screenPosition, std::vector<Candidate>& hits) const;
    PointerEventData& Track(int pointerId, Vector2 position);
    std::map<int, PointerEventData>::iterator AddPointer(int pointerId);
    void HandleEnterExit(PointerEventData& p, GameObject* newEnter);
    void ProcessDrag(PointerEventData& p);
    void DeselectIfSelectionChanged(GameObject* hit);

    std::map<int, PointerEventData> pointers_;
    std::map<int, PointerEventData>::node_type sparePointer_;  // kept for its memory
    // Every canvas, found again only when the engine's components change.
    mutable std::vector<Canvas*> canvases_;
    mutable std::uint64_t canvasesRevision_ = ~std::uint64_t{0};
    Ref<GameObject> selected_;
    bool changingSelection_ = false;
};

}  // namespace engine
