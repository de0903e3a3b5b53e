/*
 * Keeps a toggle's value, its check mark and its group in step. Value changes go through Set,
 * which may refuse a switch-off, stores the value, has the group switch the others off, then
 * updates the mark and invokes the event. The group calls back into Set for its other members, so
 * the two classes recurse into each other; the early return for an unchanged value ends that.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving the old group first means that joining the same group again moves the toggle to the
    // end of toggles_ instead of listing it twice.
    if (ToggleGroup* old = group_.Get())
        std::erase_if(old->toggles_, [this](const Ref<Toggle>& t) { return t.Get() == this; });
    group_ = group;
    if (!group) return;
    group->toggles_.emplace_back(this);
    if (isOn_ && IsActive()) group->NotifyToggleOn(*this);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* group = group_.Get();
    bool grouped = group && group->isActiveAndEnabled() && IsActive();
    if (grouped && !on && !group->allowSwitchOff) {
        std::vector<Toggle*> onNow = group->ActiveToggles();
        if (onNow.size() == 1 && onNow.front() == this) return;  // the last one stays on
    }
    // The value must change before the group is told. With A on and B being switched on, A then
    // finds two toggles on and may go off; were B still off, A would count as the last one and
    // refuse.
    isOn_ = on;
    if (grouped && on) group->NotifyToggleOn(*this, notify);
    ShowCheckMark();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowCheckMark() {
    if (Graphic* check = graphic.Get()) check->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0, true);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActive() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheckMark();
    if (ToggleGroup* group = group_.Get(); group && isOn_) group->NotifyToggleOn(*this);
}

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> out;
    for (auto& ref : toggles_)
        if (Toggle* t = ref.Get(); t && t->IsActive()) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* other : Members()) {
        if (other == &toggle) continue;
        if (notify)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Members())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // While the flag is false the last member that is on refuses to go off, so it is raised for
    // the loop and then put back.
    bool allow = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : Members()) {
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = allow;
}

void ToggleGroup::EnsureValidState() {
    auto members = Members();
    if (!allowSwitchOff && !AnyTogglesOn() && !members.empty()) {
        members.front()->SetIsOn(true);
        return;
    }
    if (Toggle* first = GetFirstActiveToggle()) NotifyToggleOn(*first);
}

}  // namespace engine
