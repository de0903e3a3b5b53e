/*
 * Keeps typed preferences in PlayerPrefs under hashed names, with their values as enciphered text.
 * A typed call checks the key and salt settings, puts its type's salt before the key and hands the
 * result to the Secure methods or to Cryptor. The Secure methods form the lower layer: they use
 * the name as given and do not check the salts. Because each type has its own salt, one key can
 * hold a string, an int, a float and a bool side by side.
 */
#include "framework/save/SPrefs.h"

#include <array>
#include <charconv>
#include <optional>

#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/save/Cryptor.h"

namespace {

// The order matters: STRING_SALT to BOOL_SALT pick their setting by index, so a reordering would
// look up stored entries under another type's salt.
constexpr std::array<std::string_view, 4> kSaltSettings = {"saveStringSalt", "saveIntSalt",
                                                           "saveFloatSalt", "saveBoolSalt"};

std::string Salted(const std::string& salt, std::string_view key) {
    return salt + std::string(key);
}

std::optional<std::string> SaltProblem() {
    std::array<std::string, 4> salts;
    for (std::size_t i = 0; i < salts.size(); ++i) {
        salts[i] = engine::Settings::Get(kSaltSettings[i]);
        bool repeated = false;
        // Equal salts would give two types the same entry name, so SetInt could overwrite what
        // SetString stored under that key. Each salt is compared with the earlier ones: for a, b,
        // a the third is refused.
        for (std::size_t j = 0; j < i; ++j)
            repeated = repeated || salts[j] == salts[i];
        if (salts[i].empty() || repeated)
            return "the salt settings 'saveStringSalt', 'saveIntSalt', 'saveFloatSalt' and "
                   "'saveBoolSalt' must all be set (in " +
                   engine::Settings::File().string() +
                   " or the environment) and differ from each other";
    }
    return std::nullopt;
}

// Whether the key and salt settings are usable; logs what is wrong otherwise.
bool Configured() {
    auto problem = Cryptor::KeyProblem();
    // The salts are examined once the key is found usable, so one problem is logged at a time.
    if (!problem) problem = SaltProblem();
    if (problem) engine::Debug::LogError("SPrefs: " + *problem + "; nothing is read or stored");
    return !problem;
}

template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12x" stops at the x and is refused, and so are empty text
    // and a value outside the type's range.
    if (ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

template <typename T>
std::string NumberText(T value) {
    // Without a precision, to_chars writes the shortest text that reads back as the same value, so
    // 0.1f is stored as "0.1". The buffer exceeds the longest int or float text, which is why `ec`
    // is not examined.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// The number under salt + key; `defaultValue` for a missing entry, an empty or malformed text
// and any failure to decipher.
template <typename T>
T ReadNumber(const std::string& salt, std::string_view key, T defaultValue) {
    if (!Configured()) return defaultValue;
    try {
        std::string name = Salted(salt, key);
        if (!SPrefs::SecureHasKey(name)) return defaultValue;
        return ParseNumber<T>(SPrefs::SecureGetString(name)).value_or(defaultValue);
    } catch (const std::exception&) {
        return defaultValue;
    }
}

bool WriteSalted(const std::string& salt, std::string_view key, std::string_view value) {
    // The check comes first, so an empty or repeated salt never forms an entry name.
    return Configured() && SPrefs::SecureSetString(Salted(salt, key), value);
}

}  // namespace

std::string SPrefs::STRING_SALT() {
    return engine::Settings::Get(kSaltSettings[0]);
}
std::string SPrefs::INT_SALT() {
    return engine::Settings::Get(kSaltSettings[1]);
}
std::string SPrefs::FLOAT_SALT() {
    return engine::Settings::Get(kSaltSettings[2]);
}
std::string SPrefs::BOOL_SALT() {
    return engine::Settings::Get(kSaltSettings[3]);
}

bool SPrefs::SecureSetString(std::string_view key, std::string_view value) {
    std::string hashed, stored;
    // Both results are ready before the store is touched, so a failure here leaves an earlier
    // entry as it was.
    try {
        hashed = Cryptor::Hash(key);
        stored = Cryptor::Encrypt(value);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("SPrefs: a value was not stored: ") + e.what());
        return false;
    }
    return engine::PlayerPrefs::SetString(hashed, stored);
}

std::string SPrefs::SecureGetString(std::string_view key) {
    // Unlike SecureSetString, this lets a CryptorError reach the caller; ReadNumber catches it and
    // falls back to its default.
    return Cryptor::Decrypt(engine::PlayerPrefs::GetString(Cryptor::Hash(key)));
}

bool SPrefs::SecureHasKey(std::string_view key) {
    return engine::PlayerPrefs::HasKey(Cryptor::Hash(key));
}

bool SPrefs::SecureDeleteKey(std::string_view key) {
    return engine::PlayerPrefs::DeleteKey(Cryptor::Hash(key));
}

bool SPrefs::SetString(std::string_view key, std::string_view value) {
    return WriteSalted(STRING_SALT(), key, value);
}

std::string SPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto entry = TryGetString(key);
    // Missing, failed and undecipherable entries all give the default, while an entry that
    // deciphers to empty text returns that empty text. Callers that must tell these cases apart
    // use TryGetString.
    if (entry.state != StringEntry::State::Deciphered) return std::string(defaultValue);
    return std::move(entry.text);
}

SPrefs::StringEntry SPrefs::TryGetString(std::string_view key) {
    using State = StringEntry::State;
    if (!Configured())
        return {State::Failed, {}, "the cipher key or salt settings are unusable", {}};
    std::string hashed;
    try {
        hashed = Cryptor::Hash(Salted(STRING_SALT(), key));
    } catch (const std::exception& e) {
        return {State::Failed, {}, e.what(), {}};
    }
    auto read = engine::PlayerPrefs::ReadString(hashed);
    if (read.state == engine::PlayerPrefs::StringRead::State::Failed)
        return {State::Failed, {}, std::move(read.error), {}};
    // An absent key is reported as a default-constructed StringEntry, so changing that struct's
    // defaults changes what callers see here.
    if (read.state == engine::PlayerPrefs::StringRead::State::Missing) return {};
    try {
        return {State::Deciphered, Cryptor::Decrypt(read.text), {}, read.text};
    } catch (const std::exception&) {
        // The raw stored text is handed back in both text positions, so the caller still has the
        // entry's content; nothing is deleted or overwritten.
        return {State::Undecipherable, read.text, {}, read.text};
    }
}

bool SPrefs::SetInt(std::string_view key, int value) {
    return WriteSalted(INT_SALT(), key, NumberText(value));
}

int SPrefs::GetInt(std::string_view key, int defaultValue) {
    return GetIntCustomSalt(INT_SALT(), key, defaultValue);
}

int SPrefs::GetIntCustomSalt(std::string_view salt, std::string_view key, int defaultValue) {
    // The caller's salt forms the name, yet ReadNumber still requires the four configured salts to
    // be usable.
    return ReadNumber(std::string(salt), key, defaultValue);
}

bool SPrefs::SetFloat(std::string_view key, float value) {
    return WriteSalted(FLOAT_SALT(), key, NumberText(value));
}

float SPrefs::GetFloat(std::string_view key, float defaultValue) {
    return ReadNumber(FLOAT_SALT(), key, defaultValue);
}

bool SPrefs::SetBool(std::string_view key, bool value) {
    return WriteSalted(BOOL_SALT(), key, value ? "1" : "0");
}

bool SPrefs::GetBool(std::string_view key, bool defaultValue) {
    // Bools are written as "1" or "0" and read as ints, so any other non-zero number counts as
    // true. Text that is no number gives the default.
    return GetIntCustomSalt(BOOL_SALT(), key, defaultValue ? 1 : 0) != 0;
}

bool SPrefs::DeleteKey(std::string_view key) {
    if (!Configured()) return false;
    bool deleted = true;
    for (const auto& salt : {STRING_SALT(), INT_SALT(), FLOAT_SALT(), BOOL_SALT()})
        deleted = SecureDeleteKey(Salted(salt, key)) && deleted;
    return deleted;
}

bool SPrefs::HasKey(std::string_view key) {
    if (!Configured()) return false;
    // An entry of any type counts: after SetInt alone this returns true, although GetString for
    // the same key still gives its default.
    for (const auto& salt : {STRING_SALT(), INT_SALT(), FLOAT_SALT(), BOOL_SALT()})
        if (SecureHasKey(Salted(salt, key))) return true;
    return false;
}

bool SPrefs::DeleteAll() {
    // Passed straight to the store, with no filter by salt and no check of the settings.
    return engine::PlayerPrefs::DeleteAll();
}

bool SPrefs::Save() {
    return engine::PlayerPrefs::Save();
}
