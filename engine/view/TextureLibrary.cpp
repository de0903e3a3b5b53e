/*
 * Maps names to shared textures in a subsystem of the current engine, which each static call
 * reaches through Get.
 */
#include "engine/view/TextureLibrary.h"

#include "engine/core/Engine.h"

namespace engine {

TextureLibrary& TextureLibrary::Get() {
    return Engine::Current().GetSubsystem<TextureLibrary>();
}

void TextureLibrary::Register(std::string name, std::shared_ptr<Texture> texture) {
    // Registering a name again replaces its texture; the map's share of the old one is released.
    Get().textures_[std::move(name)] = std::move(texture);
}

void TextureLibrary::Unregister(std::string_view name) {
    auto& textures = Get().textures_;
    if (auto it = textures.find(name); it != textures.end()) textures.erase(it);
}

std::shared_ptr<Texture> TextureLibrary::Find(std::string_view name) {
    auto& textures = Get().textures_;
    auto it = textures.find(name);
    return it == textures.end() ? nullptr : it->second;
}

}  // namespace engine
