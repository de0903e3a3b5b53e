#pragma once

#include "engine/ui/InputField.h"

namespace Brightforge::UI::Utils {

// An input field that lays its label out again every frame, after its regular late update.
class StretchyInputField : public engine::InputField {
public:
    void LateUpdate() override;
};

}  // namespace Brightforge::UI::Utils
