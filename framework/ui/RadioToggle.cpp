#include "framework/ui/RadioToggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"

std::vector<RadioToggle*> RadioToggle::Group() {
    engine::Transform* parent = transform().parent();
    if (!parent) return {this};
    std::vector<RadioToggle*> group;
    for (engine::Transform* sibling : parent->children()) {
        engine::GameObject& go = sibling->gameObject();
        if (!go.activeInHierarchy()) continue;
        if (auto* toggle = go.GetComponent<RadioToggle>()) group.push_back(toggle);
    }
    return group;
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
