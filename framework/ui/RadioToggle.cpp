#include "framework/ui/RadioToggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"

std::vector<RadioToggle*> RadioToggle::Group() {
    engine::Transform* parent = transform().parent();
    if (!parent) return {this};
    return parent->gameObject().GetComponentsInChildren<RadioToggle>();
}

bool RadioToggle::AnyOtherOn() {
    auto group = Group();
    return std::any_of(group.begin(), group.end(),
                       [this](const RadioToggle* t) { return t != this && t->isOn(); });
}

void RadioToggle::Start() {
    engine::Toggle::Start();
    if (!isOn() && !AnyOtherOn()) SetIsOn(true);
    valueChanged = onValueChanged.AddListener([this](bool val) { OnValueChanged(val); });
}

void RadioToggle::OnValueChanged(bool val) {
    if (!val && !AnyOtherOn()) {
        SetIsOn(true);
        return;
    }
    for (RadioToggle* other : Group())
        if (other != this) other->SetIsOn(false);
}
