#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Subsystem.h"
#include "engine/render/Fwd.h"

namespace engine {

// The textures that images and raw images name, kept per engine. A sprite name with no
// texture here draws as a generated placeholder.
class TextureLibrary : public Subsystem {
public:
    static void Register(std::string name, std::shared_ptr<Texture> texture);
    static void Unregister(std::string_view name);
    // Null when nothing is registered under the name.
    static std::shared_ptr<Texture> Find(std::string_view name);

private:
    static TextureLibrary& Get();
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace engine
