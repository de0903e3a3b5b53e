#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Raised by Cryptor when the cipher key setting is unusable and when a text does not decipher.
class CryptorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Key-name digests and value ciphering of the encrypted preference store: SHA-1 in lowercase
// hexadecimal, and AES-256 in ECB mode with PKCS#7 padding over the bytes of a text, carried
// as standard Base64 with '=' padding. The 32-byte key is the setting "saveCipherKey", read
// at every call; each call sets up a fresh cipher. Texts are byte strings (UTF-8).
class Cryptor {
public:
    static std::string Hash(std::string_view value);
    // The 20 digest bytes as 40 lowercase hexadecimal digits.
    static std::string GetSha1Hash(std::string_view strToEncrypt);

    // Empty text for an empty value; otherwise GetEncryptedString.
    static std::string Encrypt(std::string_view value);
    // Throws CryptorError when the key setting is unusable.
    static std::string GetEncryptedString(std::string_view toEncrypt);

    // Empty text for an empty value; otherwise GetDecryptedString.
    static std::string Decrypt(std::string_view value);
    // Throws CryptorError for text that is not Base64, cipher text that is not whole blocks
    // or whose padding does not check out, and an unusable key setting.
    static std::string GetDecryptedString(std::string_view toDecrypt);

    // What is wrong with the key setting, if anything (names the setting, never the value).
    static std::optional<std::string> KeyProblem();

private:
    static std::string ENCRYPTION_KEY();
};
