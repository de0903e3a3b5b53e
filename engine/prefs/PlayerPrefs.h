#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The application's key-value preference store. Entries live in one SQLite table of a
// database file, keyed by application identifier and key; each entry keeps the type it was
// set with, and a getter of another type reads its default. One key holds one entry: setting
// it with another type replaces it.
//
// Every write is committed as it is made (one transaction per write), so a crash keeps
// either the old or the new value, never a torn one. The store opens lazily on first use at
// `DefaultFile()` unless `Open` chose a file. A file that cannot be opened, read or written
// (missing folder, locked, read-only, not a database) is reported with Debug::LogError naming
// the file and the problem; getters then return their defaults and setters return false, and
// the next use tries to open it again. `ReadString` tells such a failure from a missing key.
// Values are never logged. Main thread only.
class PlayerPrefs {
public:
    // A read that keeps "absent" and "could not be read" apart.
    struct StringRead {
        enum class State { Missing, Found, Failed };
        State state = State::Missing;
        std::string text;   // Found: the value
        std::string error;  // Failed: what went wrong (the store's problem or the entry's type)
    };
    // Failed when the store cannot be opened or read, or when `key` holds an int or a float.
    static StringRead ReadString(std::string_view key);

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);

    // Each returns whether the value was stored.
    static bool SetString(std::string_view key, std::string_view value);
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);

    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    // Deletes every entry of this application; entries of other identifiers in the same
    // file stay.
    static bool DeleteAll();
    // Writes are already committed; Save opens the store when needed and returns whether it
    // can hold values.
    static bool Save();

    // This application's keys in ascending byte order (tests and developer tools).
    static std::vector<std::string> Keys();

    // Switches the store to `file` (folders are created), logging and returning false when it
    // cannot be opened; later writes then retry it. The application identifier is taken now.
    static bool Open(const std::filesystem::path& file);
    // Closes the file; the next use opens `DefaultFile()` of the persistent data path then.
    static void Close();
    // The file in use or, before the first use, the file that will be opened.
    static std::filesystem::path File();
    // `Application::persistentDataPath()` / "prefs.sqlite".
    static std::filesystem::path DefaultFile();
};

}  // namespace engine
