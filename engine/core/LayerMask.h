#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 scene layers and their names. Layers 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water" and 5 "UI" are named from the start; the game names the rest.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // The empty text for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Bit mask of the named layers; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerName(int layer, std::string name);
    static void ResetNames();
};

}  // namespace engine
