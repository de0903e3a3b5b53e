#pragma once

#include <vector>

#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off control; a click flips it. onValueChanged is invoked only when the value really
// changes, also when the change comes from a listener of another toggle (so toggles that
// switch each other settle). In an active group, switching on turns the group's other toggles
// off (each notified), and switching the last one off is refused unless the group allows it.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    EventList<bool> onValueChanged;
    Ref<Graphic> graphic;  // the check mark: renderer alpha 1 while on, 0 while off

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.Get(); }
    // Joins `group` (nullptr leaves the current one).
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDestroy() override { SetGroup(nullptr); }

private:
    void Set(bool on, bool notify);
    void ShowCheckMark();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

// Keeps at most one toggle of its members on (exactly one unless allowSwitchOff). Only
// members that are active and enabled count.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;  // members that are on
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    // Without allowSwitchOff and no member on, the first member is switched on; with more
    // than one on, only the first of them stays on.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    friend class Toggle;
    std::vector<Toggle*> Members() const;

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
