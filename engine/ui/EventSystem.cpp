/*
 * Turns pointer positions into handler calls on interface objects. Each down, move or up first
 * goes through Track, which updates the pointer's entry and raycasts; the enter and exit calls,
 * press, drag and click steps then work from that entry. Raycasts gather graphics per sorting root
 * and order them by canvas and hierarchy. An entry lives from a pointer's first event on: a
 * finger's is taken out when it lifts, the mouse's stays so that hovering goes on between presses.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/ScratchVector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"

namespace engine {

// One graphic under the point with its sort keys, compared in the order sortingOrder, canvasIndex,
// drawIndex.
struct EventSystem::Candidate {
    Graphic* graphic;
    int sortingOrder;
    int canvasIndex;  // among the sorting roots, creation order
    int drawIndex;    // hierarchy order under its sorting root
};

namespace {

// A component's Graphic and Canvas parts (nullptr when it has none). The casts are made once
// per dynamic type and remembered as offsets: through a widget's many handler interfaces a
// dynamic_cast costs more than the rest of a raycast.
struct Parts {
    Graphic* graphic;
    Canvas* canvas;
};

Parts PartsOf(Component& c) {
    // Zero cannot mark a missing part, since a part may sit at the very address of the component.
    constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    struct Offsets {
        const std::type_info* type;
        std::ptrdiff_t graphic, canvas;
    };
    // One list per thread, so lookups need no lock. It gains an entry for each new dynamic type
    // and is searched linearly.
    thread_local std::vector<Offsets> known;
    char* base = reinterpret_cast<char*>(&c);
    const std::type_info* type = &typeid(c);
    auto it = std::find_if(known.begin(), known.end(),
                           [type](const Offsets& o) { return o.type == type; });
    if (it == known.end()) {
        auto offset = [base](auto* part) {
            return part ? reinterpret_cast<char*>(part) - base : kNone;
        };
        // The offset found on one object holds for every object of the same dynamic type, as they
        // share one layout.
        known.push_back(
            {type, offset(dynamic_cast<Graphic*>(&c)), offset(dynamic_cast<Canvas*>(&c))});
        it = known.end() - 1;
    }
    auto at = [base](std::ptrdiff_t offset) { return offset == kNone ? nullptr : base + offset; };
    return {reinterpret_cast<Graphic*>(at(it->graphic)), reinterpret_cast<Canvas*>(at(it->canvas))};
}

// Graphics below a sorting root in hierarchy order, leaving out the subtrees of canvases
// that sort on their own and of inactive objects. The root's object is active in hierarchy,
// so each visited object is when it is active itself.
void CollectGraphics(Transform& t, Canvas& root, std::vector<Graphic*>& out) {
    const GameObject& go = t.gameObject();
    if (!go.activeSelf()) return;
    // Remembers where this object's graphics begin, because a graphic may come before the canvas
    // in the component list and must then be taken back out.
    const std::size_t mark = out.size();
    for (auto& c : go.components()) {
        if (c.get() == &t || c->IsDestroyMarked()) continue;
        const Parts parts = PartsOf(*c);
        if (Graphic* g = parts.graphic) {
            out.push_back(g);
        } else if (Canvas* canvas = parts.canvas;
                   canvas && canvas != &root && canvas->enabled() && canvas->overrideSorting) {
            out.resize(mark);  // this subtree sorts on its own
            return;
        }
    }
    for (Transform* child : t.children())
        CollectGraphics(*child, root, out);
}

template <typename Handler>
void Send(GameObject* go, void (Handler::*method)(PointerEventData&), PointerEventData& data) {
    ExecuteEvents::Execute<Handler>(go, [&](Handler& h) { (h.*method)(data); });
}

// Finds the nearest object that is a or b themselves or a parent of both; nullptr when either is
// missing or they share no root.
Transform* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* x = &a->transform(); x; x = x->parent())
        for (Transform* y = &b->transform(); y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::current() {
    return Engine::Current().GetSubsystem<EventSystem>();
}

void EventSystem::RaycastInto(Vector2 screenPosition, std::vector<Candidate>& hits) const {
    const Engine& engine = Engine::Current();
    // The search through the engine's objects is repeated only after the component revision has
    // moved on.
    if (canvasesRevision_ != engine.ComponentRevision()) {
        engine.FindObjectsOfType(canvases_, true);
        canvasesRevision_ = engine.ComponentRevision();
    }
    ScratchVector<Ref<Canvas>> canvases;  // a raycast filter may change the scene
    canvases->assign(canvases_.begin(), canvases_.end());
    ScratchVector<Graphic*> graphics;
    int canvasIndex = 0;
    for (const Ref<Canvas>& ref : *canvases) {
        Canvas* canvas = ref.Get();
        // A canvas that is not its own sorting root is skipped here because its graphics are
        // collected with those of its root; taking it too would list them twice.
        if (!canvas || !canvas->isActiveAndEnabled() || canvas->IsDestroyMarked() ||
            canvas->gameObject().IsDestroyMarkedInHierarchy() || &canvas->SortingRoot() != canvas)
            continue;
        graphics->clear();
        CollectGraphics(canvas->transform(), *canvas, *graphics);
        for (int i = 0; i < static_cast<int>(graphics->size()); ++i)
            if (Graphic* g = (*graphics)[i]; g->Raycast(screenPosition))
                hits.push_back({g, canvas->sortingOrder, canvasIndex, i});
        // Counts only the canvases that were searched, in the order of canvases_, which breaks
        // ties between equal sorting orders.
        ++canvasIndex;
    }
    // Sorted in place (a stable sort would take a buffer): draw indices are unique per canvas.
    std::sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) {
        // Greater-than puts the top-most first: a hit with keys (1, 0, 0) comes before (0, 5, 9),
        // and within one canvas the later drawn graphic wins.
        return std::tie(a.sortingOrder, a.canvasIndex, a.drawIndex) >
               std::tie(b.sortingOrder, b.canvasIndex, b.drawIndex);
    });
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    ScratchVector<Candidate> hits;
    RaycastInto(screenPosition, *hits);
    std::vector<RaycastResult> out;
    for (const Candidate& c : *hits)
        out.push_back({&c.graphic->gameObject(), c.graphic, c.sortingOrder});
    return out;
}

GameObject* EventSystem::RaycastTop(Vector2 screenPosition) const {
    ScratchVector<Candidate> hits;
    RaycastInto(screenPosition, *hits);
    return hits->empty() ? nullptr : &hits->front().graphic->gameObject();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* p = GetPointer(pointerId);
    return p && p->pointerEnter;
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

// The guard is up during both calls, so a handler that sets the selection, even to the same
// object, gets the error. While OnDeselect runs, currentSelectedGameObject still gives the old
// object; when OnSelect runs it gives the new one.
void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (changingSelection_) {
        Debug::LogError("EventSystem: the selection cannot change while it is changing");
        return;
    }
    if (selected_.Get() == go) return;
    changingSelection_ = true;
    BaseEventData data;
    ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(),
                                             [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = go;
    ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(data); });
    changingSelection_ = false;
}

// Only clears. Pressing a child of the selected object keeps the selection, since the nearest
// select handler is still the selected object; choosing a new one is left to the handlers.
void EventSystem::DeselectIfSelectionChanged(GameObject* hit) {
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected_.Get())
        SetSelectedGameObject(nullptr);
}

// Needs an id that is not yet tracked. The spare map node then goes back in under the new key
// without a fresh allocation, and the insertion leaves sparePointer_ empty.
std::map<int, PointerEventData>::iterator EventSystem::AddPointer(int pointerId) {
    if (sparePointer_.empty()) return pointers_.try_emplace(pointerId).first;
    // The last lifted pointer's entry, fresh but for its hover list's room.
    PointerEventData& p = sparePointer_.mapped();
    auto hovered = std::move(p.hovered);
    p = PointerEventData{};
    p.hovered = std::move(hovered);
    sparePointer_.key() = pointerId;
    return pointers_.insert(std::move(sparePointer_)).position;
}

// The reference stays valid while handlers cause other pointers to be added, because map entries
// do not move.
PointerEventData& EventSystem::Track(int pointerId, Vector2 position) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) it = AddPointer(pointerId);
    PointerEventData& p = it->second;
    p.pointerId = pointerId;
    p.delta = position - p.position;
    p.position = position;
    p.pointerCurrentRaycast = RaycastTop(position);
    return p;
}

// Only the objects that differ between the two chains are told. Going from A/B/C to A/B/D, C hears
// exit and D hears enter, while A and B hear nothing.
void EventSystem::HandleEnterExit(PointerEventData& p, GameObject* newEnter) {
    // With one end missing there is no common parent to stop at, so everything still in the hover
    // list hears exit. This also covers an entered object that is gone while its parents remain.
    // The list is copied and cleared first, so the loop does not depend on what handlers do to it.
    if (!newEnter || !p.pointerEnter) {
        ScratchVector<Ref<GameObject>> hovered;
        hovered->assign(p.hovered.begin(), p.hovered.end());
        p.hovered.clear();
        for (auto& ref : *hovered)
            Send(ref.Get(), &IPointerExitHandler::OnPointerExit, p);
        p.pointerEnter = nullptr;
        if (!newEnter) return;
    }
    if (p.pointerEnter.Get() == newEnter) return;
    Transform* common = CommonRoot(p.pointerEnter.Get(), newEnter);
    if (GameObject* old = p.pointerEnter.Get()) {
        for (Transform* t = &old->transform(); t && t != common; t = t->parent()) {
            GameObject* go = &t->gameObject();
            std::erase_if(p.hovered, [go](const Ref<GameObject>& h) { return h.Get() == go; });
            Send(go, &IPointerExitHandler::OnPointerExit, p);
        }
    }
    // Set before the enter calls, so handlers already see the new object.
    p.pointerEnter = newEnter;
    for (Transform* t = &newEnter->transform(); t && t != common; t = t->parent()) {
        p.hovered.emplace_back(&t->gameObject());
        Send(&t->gameObject(), &IPointerEnterHandler::OnPointerEnter, p);
    }
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    PointerEventData& p = Track(pointerId, position);
    GameObject* hit = p.pointerCurrentRaycast.Get();
    // Track measured the delta from the entry's previous position; a press starts without
    // movement.
    p.delta = Vector2::zero();
    p.pressPosition = position;
    p.pressed = true;
    p.dragging = false;
    p.useDragThreshold = true;
    p.eligibleForClick = true;
    // Comes before the pointer-down handlers, so a selection made by one of them is not cleared
    // again.
    DeselectIfSelectionChanged(hit);
    HandleEnterExit(p, hit);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    p.pointerPress = pressed;
    p.rawPointerPress = hit;
    // Looked up apart from the press, so a button inside a draggable parent can take the press
    // while the parent takes the drag.
    p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    Send(p.pointerDrag.Get(), &IInitializePotentialDragHandler::OnInitializePotentialDrag, p);
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
    PointerEventData& p = Track(pointerId, position);
    HandleEnterExit(p, p.pointerCurrentRaycast.Get());
    if (p.pressed) ProcessDrag(p);
}

void EventSystem::ProcessDrag(PointerEventData& p) {
    GameObject* drag = p.pointerDrag.Get();
    if (!drag) return;
    if (!p.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        Vector2 moved = p.position - p.pressPosition;
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100 and
        // starts the drag; (6, 7) gives 85 and waits.
        if (p.useDragThreshold && moved.SqrMagnitude() < threshold * threshold) return;
        Send(drag, &IBeginDragHandler::OnBeginDrag, p);
        // Set after the call, so OnBeginDrag still sees dragging as false. The same move goes on
        // to send the first OnDrag.
        p.dragging = true;
    }
    // The drag takes the press away from the other object: it hears its pointer-up now, and
    // clearing pointerPress keeps the release from sending it another.
    if (p.pointerPress.Get() != drag) {
        Send(p.pointerPress.Get(), &IPointerUpHandler::OnPointerUp, p);
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    Send(drag, &IDragHandler::OnDrag, p);
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
    PointerEventData& p = Track(pointerId, position);
    if (p.pressed) {
        GameObject* pressed = p.pointerPress.Get();
        Send(pressed, &IPointerUpHandler::OnPointerUp, p);
        // Looked up from the object under the release, so pressing one child of a button and
        // releasing over another still clicks, as both lead to the same button.
        GameObject* clickHandler =
            ExecuteEvents::GetEventHandler<IPointerClickHandler>(p.pointerCurrentRaycast.Get());
        if (pressed && pressed == clickHandler && p.eligibleForClick)
            Send(pressed, &IPointerClickHandler::OnPointerClick, p);
        if (p.dragging) Send(p.pointerDrag.Get(), &IEndDragHandler::OnEndDrag, p);
    }
    // Cleared only after the handlers have run, so they can still read the press and drag state.
    p.pressed = p.dragging = p.eligibleForClick = false;
    p.pointerPress = p.rawPointerPress = p.pointerDrag = nullptr;
    if (pointerId >= 0) {
        // Must come before the extraction, as the exit handlers may look this pointer up by its
        // id. The extracted node replaces the previous spare, so at most one is kept.
        HandleEnterExit(p, nullptr);
        sparePointer_ = pointers_.extract(pointerId);
    } else {
        HandleEnterExit(p, p.pointerCurrentRaycast.Get());
    }
}

}  // namespace engine
