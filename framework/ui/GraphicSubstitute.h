#pragma once

#include "engine/ui/Graphic.h"

namespace Brightforge::UI::Utils {

// A graphic that draws nothing: it takes part in the canvas (raycasts, layout) like any
// graphic but shows nothing.
class GraphicSubstitute : public engine::Graphic {};

}  // namespace Brightforge::UI::Utils

namespace Kestrel::Utils {
using GraphicSubstitute = Brightforge::UI::Utils::GraphicSubstitute;
}  // namespace Kestrel::Utils
