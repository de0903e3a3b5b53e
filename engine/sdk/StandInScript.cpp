/*
 * Reads one section of the script file, checking size, nesting and top-level type on the way and
 * giving null whenever a step fails. Nothing is cached: each Section call reads the file again, so
 * an edit shows at the next call.
 */
#include "engine/sdk/StandInScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine::sdk {
namespace {

constexpr std::uintmax_t kMaxScriptBytes = 1 << 20;
constexpr int kMaxNesting = 32;

// The deepest nesting of arrays and objects in JSON text (brackets inside strings skipped).
int Nesting(std::string_view text) {
    // For {"a":["]"]} the result is 2: the quoted bracket is skipped, and the closing ones lower
    // `depth` but not `deepest`.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string and the second of two backslashes escapes nothing.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::filesystem::path StandInScript::Path() {
    return std::filesystem::path(Application::persistentDataPath()) / "StandIns.json";
}

Json StandInScript::Section(std::string_view name) {
    const std::filesystem::path path = Path();
    std::error_code ec;
    // Having no script is a normal case, so it returns without logging an error, unlike the checks
    // below.
    if (!std::filesystem::exists(path, ec)) return nullptr;
    const std::string file = path.string();
    auto size = std::filesystem::file_size(path, ec);
    // `ec` is tested first because `size` means nothing after a failure. A file of exactly the
    // limit is still read.
    if (ec || size > kMaxScriptBytes) {
        Debug::LogError(file + ": not read: " + (ec ? ec.message() : "larger than 1 MiB") +
                        "; built-in defaults used");
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened leaves the stream failed without reaching its end, and is
    // caught here.
    if (!in && !in.eof()) {
        Debug::LogError(file + ": could not be read; built-in defaults used");
        return nullptr;
    }
    const std::string content = text.str();
    // Measured on the raw text so that overly deep input never reaches the parser; 32 levels pass,
    // 33 do not.
    if (Nesting(content) > kMaxNesting) {
        Debug::LogError(file + ": nested deeper than " + std::to_string(kMaxNesting) +
                        " levels; built-in defaults used");
        return nullptr;
    }
    std::optional<Json> script = ParseJson(content, file);
    if (!script) return nullptr;
    if (!script->is_object()) {
        Debug::LogError(file + ": $: expected an object; built-in defaults used");
        return nullptr;
    }
    auto it = script->find(std::string(name));
    // An absent section and one written as null look the same to the caller.
    return it == script->end() ? Json(nullptr) : *it;
}

}  // namespace engine::sdk
