#include "framework/ui/StretchyInputField.h"

namespace Brightforge::UI::Utils {

void StretchyInputField::LateUpdate() {
    engine::InputField::LateUpdate();
    UpdateLabel();
}

}  // namespace Brightforge::UI::Utils
