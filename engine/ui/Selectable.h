#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Fwd.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// Colours of a selectable's target graphic per selection state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    Color ColorFor(SelectionState state) const;
};

// The press state of a selectable, apart from its look: pointer down, pointer inside, and
// selected. Reset when the selectable is disabled.
struct PressState {
    bool pointerDown = false;
    bool pointerInside = false;
    bool selected = false;

    SelectionState Evaluate(bool interactable) const;
    void Reset() { *this = PressState{}; }
};

// Base of the controls. Interactable when its own flag is on and every canvas group above
// allows interaction. Made non-interactable or disabled, it gives up the selection. Its look
// (DoStateTransition) follows the selection state: by default the target graphic's renderer colour
// takes the colour block's colour for it.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // the graphic on its own object when left empty at wake

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    SelectionState currentSelectionState() const;
    const PressState& pressState() const { return press_; }

    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    // Re-evaluates the look after a canvas group above changed.
    void OnCanvasGroupChanged() { EvaluateAndTransition(false); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant);

private:
    void GiveUpSelection();

    bool interactable_ = true;
    PressState press_;
};

}  // namespace engine
