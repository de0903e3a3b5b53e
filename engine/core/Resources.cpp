/*
 * Maps resource paths to files under a replaceable root, reads and parses them, and holds the
 * cache of loaded assets. ReadText and LoadJson go to disk on each call and bypass the cache.
 * Changing the root leaves assets that are already cached in place.
 */
#include "engine/core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string& RootStorage() {
    static std::string root = [] {
        // The variable is read once, when the root is first used; set but empty counts as unset.
        const char* env = std::getenv("BF_ASSETS");
        return std::string(env && *env ? env : "assets");
    }();
    return root;
}

}  // namespace

void Resources::SetRoot(std::string root) {
    RootStorage() = std::move(root);
}
const std::string& Resources::Root() {
    return RootStorage();
}

std::string Resources::PathOf(std::string_view resourcePath) {
    return Root() + "/Resources/" + std::string(resourcePath) + ".json";
}

std::optional<std::string> Resources::ReadText(std::string_view resourcePath) {
    std::string file = PathOf(resourcePath);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError(file + ": the resource '" + std::string(resourcePath) +
                        "' does not exist or cannot be read");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<Json> Resources::LoadJson(std::string_view resourcePath) {
    auto text = ReadText(resourcePath);
    if (!text) return std::nullopt;
    return ParseJson(*text, PathOf(resourcePath));
}

void Resources::UnloadUnusedAssets() {
    auto& cache = Cache();
    // A use count of 1 means that only the cache holds the asset. An asset held by another cached
    // one may need a second call, as its holder can be erased after it was passed.
    for (auto it = cache.begin(); it != cache.end();)
        it = it->second.use_count() == 1 ? cache.erase(it) : std::next(it);
}

void Resources::ClearCache() {
    Cache().clear();
}

std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>>& Resources::Cache() {
    static std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> cache;
    return cache;
}

}  // namespace engine
