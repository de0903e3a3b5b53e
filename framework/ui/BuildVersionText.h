#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Brightforge::UI::Utils {

// Writes the application's version into the label on its object when it starts:
// `displayFormat` with {0} replaced by the version string.
class BuildVersionText : public engine::Behaviour {
public:
    std::string displayFormat = "v{0}";

    void Start() override;
};

// The same for a rich-text label (the engine's labels are all rich text).
class BuildVersionLabel : public BuildVersionText {};

}  // namespace Brightforge::UI::Utils

namespace Kestrel::Utils {
using BuildVersionLabel = Brightforge::UI::Utils::BuildVersionLabel;
}  // namespace Kestrel::Utils
