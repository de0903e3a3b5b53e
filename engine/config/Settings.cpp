/*
 * Resolves named text settings through three layers, keeping the overrides and the parsed file in
 * one process-wide state behind a mutex. Get and Has both go through Lookup, which stops at the
 * first layer that holds the name, so the file is read only when neither an override nor an
 * environment variable answers. The parsed file stays cached until SetFile drops it.
 */
#include "engine/config/Settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

struct State {
    std::mutex mutex;
    std::filesystem::path file;  // empty: DefaultFile()
    std::optional<Values> fileValues;
    Values overrides;
};

State& TheState() {
    static State state;
    return state;
}

std::string Quoted(const std::filesystem::path& file) {
    return "'" + file.string() + "'";
}

// Reads the settings file; each problem goes to `errors` (never a value: parse errors are
// reported by position, as their text may quote the file).
Values ReadFile(const std::filesystem::path& file, std::vector<std::string>& errors) {
    Values values;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back("Settings: cannot read the settings file " + Quoted(file) +
                         ": it is missing or unreadable");
        return values;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        errors.push_back("Settings: the settings file " + Quoted(file) +
                         " is not valid JSON (error at byte " + std::to_string(e.byte) + ")");
        return values;
    } catch (const nlohmann::json::exception&) {
        // A well-formed number too large for a double, such as 1e999, raises out_of_range rather
        // than parse_error, hence this second handler.
        errors.push_back("Settings: the settings file " + Quoted(file) +
                         " is not valid JSON (it holds a number out of range)");
        return values;
    }
    if (!json.is_object()) {
        errors.push_back("Settings: the settings file " + Quoted(file) +
                         " must hold a JSON object of string members");
        return values;
    }
    for (auto& [name, value] : json.items()) {
        if (value.is_string()) {
            values[name] = value.get<std::string>();
        } else {
            // One bad member does not spoil the rest: {"a": "x", "b": 3} yields a and one error
            // about b.
            errors.push_back("Settings: setting '" + name + "' in " + Quoted(file) +
                             " is not a string; it is ignored");
        }
    }
    return values;
}

// The file's values, reading the file on first use. Errors are logged by the caller after
// the lock is released, so a log handler may read settings.
const Values& FileValues(State& state, std::vector<std::string>& errors) {
    // The caller must hold the state's mutex. A failed read is cached too, as an empty map, so its
    // errors are reported once and not on every lookup.
    if (!state.fileValues)
        state.fileValues =
            ReadFile(state.file.empty() ? Settings::DefaultFile() : state.file, errors);
    return *state.fileValues;
}

std::optional<std::string> Lookup(std::string_view name) {
    auto& state = TheState();
    std::vector<std::string> errors;
    // Filled with a copy under the lock, because another thread may change or clear the maps as
    // soon as it is released.
    std::optional<std::string> value;
    {
        std::lock_guard lock(state.mutex);
        if (auto it = state.overrides.find(name); it != state.overrides.end()) {
            value = it->second;
        } else if (const char* env = std::getenv(Settings::EnvironmentName(name).c_str())) {
            // A variable set to an empty string still counts as found: it hides the file's value,
            // and Get returns it instead of the fallback.
            value = env;
        } else {
            const Values& values = FileValues(state, errors);
            if (auto found = values.find(name); found != values.end()) value = found->second;
        }
    }
    for (const auto& error : errors)
        Debug::LogError(error);
    return value;
}

}  // namespace

std::string Settings::Get(std::string_view name, std::string_view fallback) {
    return Lookup(name).value_or(std::string(fallback));
}

bool Settings::Has(std::string_view name) {
    // Runs the full lookup, so this too can trigger the first read of the file and log its errors.
    return Lookup(name).has_value();
}

void Settings::Set(std::string_view name, std::string_view value) {
    auto& state = TheState();
    std::lock_guard lock(state.mutex);
    state.overrides.insert_or_assign(std::string(name), std::string(value));
}

void Settings::ClearOverrides() {
    auto& state = TheState();
    std::lock_guard lock(state.mutex);
    state.overrides.clear();
}

void Settings::SetFile(std::filesystem::path file) {
    auto& state = TheState();
    std::lock_guard lock(state.mutex);
    state.file = std::move(file);
    // Dropping the cache forces a new read even when the same path is set again; overrides are
    // kept.
    state.fileValues.reset();
}

std::filesystem::path Settings::File() {
    auto& state = TheState();
    std::lock_guard lock(state.mutex);
    return state.file.empty() ? DefaultFile() : state.file;
}

std::filesystem::path Settings::DefaultFile() {
    const char* assets = std::getenv("BF_ASSETS");
    return std::filesystem::path(assets && *assets ? assets : "assets") / "settings.json";
}

std::string Settings::EnvironmentName(std::string_view name) {
    std::string env = "BF_SETTING_";
    // The unsigned type keeps isalnum and toupper defined for bytes above 127. "audio.volume-2"
    // gives BF_SETTING_AUDIO_VOLUME_2, and "a.b" and "a_b" share one variable.
    for (unsigned char c : name)
        env += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
    return env;
}

}  // namespace engine
