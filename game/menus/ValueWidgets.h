#pragma once

#include <string>

#include "engine/anim/Gradient.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Small components that turn a control's value into a look or a text; the scene wires them.
namespace Orvo::UI {

// The image takes the gradient's colour at the value (0..1).
class ImageGradient : public engine::Behaviour {
public:
    void Awake() override;
    void OnValueChanged(float value);

    engine::Ref<engine::Image> image;
    engine::Gradient gradient;
};

// An on/off state that raises onToggleOn or onToggleOff whenever it is set.
class ToggleGUI : public engine::Behaviour {
public:
    void Toggle();
    void ToggleOn();
    void ToggleOff();

    bool toggle = false;
    engine::EventList<> onToggleOn;
    engine::EventList<> onToggleOff;

private:
    void Set(bool on);
};

// Shows a float value in a numeric format (empty: the general format).
class ValueToText : public engine::Behaviour {
public:
    void OnValueChanged(float value);

    engine::Ref<engine::Text> text;
    std::string stringFormat;
};

// Shows an amount of credits in a composite format ({0}: the amount).
class CreditsToText : public engine::Behaviour {
public:
    void SetText(int credits);

    engine::Ref<engine::Text> text;
    std::string textFormat = "{0} credits";
};

}  // namespace Orvo::UI
