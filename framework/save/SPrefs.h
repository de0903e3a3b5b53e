#pragma once

#include <string>
#include <string_view>

// The encrypted layer over engine::PlayerPrefs. A logical name is prefixed with the salt of
// the value's type and stored under the SHA-1 of salt + name, so one name holds up to four
// independent entries; the value's text is stored enciphered by Cryptor (an empty text as an
// empty entry). The salts are the settings "saveStringSalt", "saveIntSalt", "saveFloatSalt"
// and "saveBoolSalt". Getters swallow every failure to decipher or parse and return their
// default, logging nothing. A missing cipher key or salt setting is logged as an error by
// every operation that needs it; nothing is then read or stored. Main thread only.
class SPrefs {
public:
    static std::string STRING_SALT();
    static std::string INT_SALT();
    static std::string FLOAT_SALT();
    static std::string BOOL_SALT();

    // Entries under a name that already carries its salt. SecureGetString throws CryptorError
    // for an entry that does not decipher.
    static bool SecureSetString(std::string_view key, std::string_view value);
    static std::string SecureGetString(std::string_view key);
    static bool SecureHasKey(std::string_view key);
    static bool SecureDeleteKey(std::string_view key);

    // Setters return whether the value was stored.
    static bool SetString(std::string_view key, std::string_view value);
    // The deciphered text (also when it is empty) when the entry exists; otherwise, or when
    // it does not decipher, `defaultValue`.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    // A string entry read without losing what was found.
    struct StringEntry {
        // Failed: the store could not be read (or the key and salt settings are unusable).
        enum class State { Missing, Deciphered, Undecipherable, Failed };
        State state = State::Missing;
        // The deciphered text, or the stored text as found when it does not decipher.
        std::string text;
        std::string error;   // Failed: why
        std::string stored;  // the text as stored (enciphered)
    };
    static StringEntry TryGetString(std::string_view key);

    static bool SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    // `defaultValue` unless the entry of salt + key exists and deciphers to a whole integer.
    static int GetIntCustomSalt(std::string_view salt, std::string_view key, int defaultValue);

    static bool SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);

    // Stored as the integer text "1" or "0"; any non-zero integer reads as true.
    static bool SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue = false);

    // The string, int, float and bool entries of `key`, in that order.
    static bool DeleteKey(std::string_view key);
    static bool HasKey(std::string_view key);

    // Every preference of the application, plain entries included.
    static bool DeleteAll();
    static bool Save();
};
