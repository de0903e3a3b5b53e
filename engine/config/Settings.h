#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Named text settings (keys, tokens, addresses) kept out of the code. A value comes from,
// in order of precedence: an override set with `Set`, the environment variable
// `EnvironmentName(name)`, then the settings file, a flat JSON object of string members read
// once on first use. A settings file that is missing or malformed is reported with
// Debug::LogError naming the file and the problem, and contributes nothing. Values are never
// logged. Safe to use from any thread.
class Settings {
public:
    static std::string Get(std::string_view name, std::string_view fallback = {});
    static bool Has(std::string_view name);

    // An override of `name` above the environment and the file (tests, command-line flags).
    static void Set(std::string_view name, std::string_view value);
    static void ClearOverrides();

    // Reads `file` (or, when empty, `DefaultFile()`) on the next use instead of the file read
    // so far.
    static void SetFile(std::filesystem::path file);
    static std::filesystem::path File();
    // $BF_ASSETS/settings.json, or assets/settings.json when BF_ASSETS is not set.
    static std::filesystem::path DefaultFile();

    // "BF_SETTING_" + the name upper-cased, with every character other than a letter or a
    // digit replaced by '_'.
    static std::string EnvironmentName(std::string_view name);
};

}  // namespace engine
