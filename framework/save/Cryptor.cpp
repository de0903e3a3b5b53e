/*
 * Hashes names with SHA-1 and turns texts into Base64 cipher text and back. Enciphering runs the
 * cipher and then encodes; deciphering decodes first and then runs the same cipher routine in the
 * other direction. The key is fetched and its length checked before each cipher run, and failures
 * surface as CryptorError.
 */
#include "framework/save/Cryptor.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

#include "engine/config/Settings.h"

namespace {

constexpr std::string_view kKeySetting = "saveCipherKey";
constexpr std::size_t kKeyBytes = 32;
constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64Encode(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes reserve 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        unsigned group = 0;
        for (std::size_t j = 0; j < 3; ++j)
            group = group << 8 | (j < count ? static_cast<unsigned char>(bytes[i + j]) : 0u);
        // A group of `count` bytes yields count + 1 letters and then '='. For "Ma", count is 2 and
        // the group is 0x4D6100, which gives "TWE=".
        for (std::size_t j = 0; j < 4; ++j)
            text += j <= count ? kBase64Alphabet[group >> (18 - 6 * j) & 0x3F] : '=';
    }
    return text;
}

// Strict: whole groups of four, alphabet characters, '=' only as the last one or two.
std::string Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) throw CryptorError("not Base64: length is not a multiple of 4");
    std::size_t padding = 0;
    // The size check keeps the index valid for empty text. Stopping at two leaves a third '=' to
    // be rejected below as a character outside the alphabet.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    unsigned group = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool pad = i >= text.size() - padding;
        // Padding counts as zero bits so that the last group still fills up to 24 bits.
        auto value = pad ? 0 : kBase64Alphabet.find(text[i]);
        if (value == std::string_view::npos) throw CryptorError("not Base64: bad character");
        group = group << 6 | static_cast<unsigned>(value);
        if (i % 4 == 3) {
            for (int shift = 16; shift >= 0; shift -= 8)
                bytes += static_cast<char>(group >> shift & 0xFF);
            group = 0;
        }
    }
    // Drops the zero bytes that padding produced: "TWE=" decodes to 3 bytes and keeps 2.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// AES-256-ECB with PKCS#7 padding, one direction.
std::string RunCipher(std::string_view input, const std::string& key, bool encrypt) {
    // OpenSSL takes lengths as int; the halved limit also leaves room for the padding in the sum
    // of the two written counts.
    if (input.size() > INT_MAX / 2) throw CryptorError("text too long to cipher");
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    // The cipher reads 32 bytes from the key pointer without knowing the string's size, so the key
    // must have passed the check in ENCRYPTION_KEY. ECB uses no initialisation vector, hence the
    // null.
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, keyBytes, nullptr,
                                      encrypt ? 1 : 0) != 1)
        throw CryptorError("cannot set up the cipher");
    // Padding can add a whole block: a 16-byte text enciphers to 32 bytes.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0, finalWritten = 0;
    // The final call must come second, as it writes behind the bytes already written. When
    // deciphering, it releases the held-back last block after checking its padding.
    if (EVP_CipherUpdate(context.get(), out, &written,
                         reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1)
        throw CryptorError(encrypt ? "cannot encipher the text"
                                   : "cipher text is not whole blocks or its padding is wrong");
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

}  // namespace

std::string Cryptor::Hash(std::string_view value) {
    return GetSha1Hash(value);
}

std::string Cryptor::GetSha1Hash(std::string_view strToEncrypt) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(strToEncrypt.data(), strToEncrypt.size(), digest.data(), &length, EVP_sha1(),
                   nullptr) != 1)
        throw CryptorError("cannot compute the SHA-1 digest");
    constexpr std::string_view hex = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x3A becomes "3a".
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 0xF];
    }
    return text;
}

std::string Cryptor::Encrypt(std::string_view value) {
    // Without this shortcut an empty value would become one full padding block, 24 characters of
    // Base64. It also means that no key is needed.
    return value.empty() ? std::string() : GetEncryptedString(value);
}

std::string Cryptor::GetEncryptedString(std::string_view toEncrypt) {
    return Base64Encode(RunCipher(toEncrypt, ENCRYPTION_KEY(), true));
}

std::string Cryptor::Decrypt(std::string_view value) {
    return value.empty() ? std::string() : GetDecryptedString(value);
}

std::string Cryptor::GetDecryptedString(std::string_view toDecrypt) {
    // Empty text passed here directly throws, since the cipher finds no final block; Decrypt
    // filters that case out.
    return RunCipher(Base64Decode(toDecrypt), ENCRYPTION_KEY(), false);
}

std::optional<std::string> Cryptor::KeyProblem() {
    // The size counts bytes, so a key with non-ASCII UTF-8 characters reaches 32 with fewer
    // characters.
    if (engine::Settings::Get(kKeySetting).size() == kKeyBytes) return std::nullopt;
    return "the setting '" + std::string(kKeySetting) + "' must hold a " +
           std::to_string(kKeyBytes) + "-character key (in " + engine::Settings::File().string() +
           " or the environment variable " + engine::Settings::EnvironmentName(kKeySetting) + ")";
}

std::string Cryptor::ENCRYPTION_KEY() {
    std::string key = engine::Settings::Get(kKeySetting);
    if (key.size() != kKeyBytes) throw CryptorError("Cryptor: " + *KeyProblem());
    return key;
}
