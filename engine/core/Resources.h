#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Json.h"

namespace engine {

// Assets shipped with the game, read from `<assets root>/Resources/<path>.json`.
// `Load<T>` builds a T with `static std::shared_ptr<T> FromJson(const JsonReader&)` and keeps
// one instance per path and type until `UnloadUnusedAssets`. A missing or malformed asset is
// a logged error naming the file and what was expected; the result is then empty.
class Resources {
public:
    // Defaults to $BF_ASSETS, else "assets" next to the working directory.
    static void SetRoot(std::string root);
    static const std::string& Root();
    static std::string PathOf(std::string_view resourcePath);

    static std::optional<std::string> ReadText(std::string_view resourcePath);
    static std::optional<Json> LoadJson(std::string_view resourcePath);

    template <typename T>
    static std::shared_ptr<T> Load(std::string_view resourcePath);
    static void UnloadUnusedAssets();
    // Forgets every cached asset (a fresh engine starts with none).
    static void ClearCache();

private:
    static std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>>& Cache();
};

template <typename T>
std::shared_ptr<T> Resources::Load(std::string_view resourcePath) {
    auto key = std::make_pair(std::string(resourcePath), std::type_index(typeid(T)));
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end())
        return std::static_pointer_cast<T>(it->second);
    auto json = LoadJson(resourcePath);
    if (!json) return nullptr;
    JsonReader reader(*json, PathOf(resourcePath));
    std::shared_ptr<T> asset = T::FromJson(reader);
    if (asset) cache[key] = asset;
    return asset;
}

}  // namespace engine
