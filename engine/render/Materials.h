#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Fwd.h"

namespace engine {

// Named material assets, registered with a builder like scenes and templates. The first Find
// of a name in a running engine builds the material; later ones return that same shared
// asset until the engine ends (so every renderer given it shares it, and a fresh engine
// starts from the builder again). Change a renderer's own copy, not the asset.
class Materials {
public:
    using Builder = std::function<Material()>;

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    // Null for a name that is not registered (no error: callers name what referred to it).
    static std::shared_ptr<Material> Find(std::string_view name);
};

}  // namespace engine
