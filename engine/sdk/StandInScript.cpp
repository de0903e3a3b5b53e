#include "engine/sdk/StandInScript.h"

#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine::sdk {
namespace {

constexpr std::uintmax_t kMaxScriptBytes = 1 << 20;

}  // namespace

std::filesystem::path StandInScript::Path() {
    return std::filesystem::path(Application::persistentDataPath()) / "StandIns.json";
}

Json StandInScript::Section(std::string_view name) {
    const std::filesystem::path path = Path();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return nullptr;
    const std::string file = path.string();
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxScriptBytes) {
        Debug::LogError(file + ": not read: " + (ec ? ec.message() : "larger than 1 MiB") +
                        "; built-in defaults used");
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        Debug::LogError(file + ": could not be read; built-in defaults used");
        return nullptr;
    }
    std::optional<Json> script = ParseJson(text.str(), file);
    if (!script) return nullptr;
    if (!script->is_object()) {
        Debug::LogError(file + ": $: expected an object; built-in defaults used");
        return nullptr;
    }
    auto it = script->find(std::string(name));
    return it == script->end() ? Json(nullptr) : *it;
}

}  // namespace engine::sdk
