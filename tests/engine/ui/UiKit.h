/*
 * Builds small interface trees for tests and records the pointer events that objects in them
 * receive. MakeCanvas makes the root and sets the screen size, the other builders hang rects, with
 * an Image or a Button where asked, below a parent, and Centre gives the screen point of a
 * component's middle. PointerRecorder writes to a log that Record attaches.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScreen.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Builders for interface trees in tests. Rects are given in the parent's space measured from
// its bottom-left corner; under a canvas at scale 1 on a screen of its size, that is screen
// pixels.
namespace uikit {

using namespace engine;

// The cast is to a reference, so an object without a RectTransform throws std::bad_cast instead of
// giving null.
inline RectTransform& RectOf(GameObject& go) {
    return dynamic_cast<RectTransform&>(go.transform());
}

// A root canvas on a screen of `screen` pixels at scale 1.
inline GameObject& MakeCanvas(std::string name = "Canvas", int sortingOrder = 0,
                              Vector2 screen = {1000, 800}) {
    // The screen size is shared state: a second canvas made with another size changes it for the
    // first one too.
    CanvasScreen::SetSize(screen);
    GameObject& go = GameObject::CreateWith<RectTransform>(std::move(name));
    go.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return go;
}

inline GameObject& MakeRect(std::string name, GameObject& parent, Rect r) {
    GameObject& go = GameObject::CreateWith<RectTransform>(std::move(name), &parent.transform());
    RectTransform& rect = RectOf(go);
    // With both anchors at the parent's bottom-left corner the position is an offset from there.
    // It is set to the centre of r, which fits a pivot in the middle: {100, 100, 200, 200} gives
    // size (200, 200) at (200, 200).
    rect.SetAnchorMin(Vector2::zero());
    rect.SetAnchorMax(Vector2::zero());
    rect.SetSizeDelta(r.size());
    rect.SetAnchoredPosition(r.center());
    return go;
}

inline Image& MakeImage(std::string name, GameObject& parent, Rect r) {
    return MakeRect(std::move(name), parent, r).AddComponent<Image>();
}

inline Button& MakeButton(std::string name, GameObject& parent, Rect r) {
    GameObject& go = MakeRect(std::move(name), parent, r);
    go.AddComponent<Image>();
    return go.AddComponent<Button>();
}

inline Vector2 Centre(const Component& c) {
    return RectTransformUtility::ScreenCenter(dynamic_cast<const RectTransform&>(c.transform()));
}

// Appends "<event>:<object>" for every pointer event its object hears.
class PointerRecorder : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    // Borrowed, not owned; while it is null, events are dropped.
    std::vector<std::string>* log = nullptr;

    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end"); }

private:
    void Add(const char* what) {
        if (log) log->push_back(std::string(what) + ":" + name());
    }
};

// log must outlive the component, which keeps its address and writes to it on later events.
inline PointerRecorder& Record(GameObject& go, std::vector<std::string>& log) {
    auto& r = go.AddComponent<PointerRecorder>();
    r.log = &log;
    return r;
}

}  // namespace uikit
