#include <gtest/gtest.h>

#include "engine/config/Settings.h"
#include "framework/save/Cryptor.h"

namespace {

// Expected texts below were computed with the command-line tools, independently of this code:
//   HEX=$(printf '%s' "$KEY" | xxd -p -c 64)
//   printf '%s' "$text" | openssl enc -aes-256-ecb -K "$HEX" -nosalt | base64 -w0
//   printf '%s' "$text" | sha1sum
constexpr const char* kKey = "t3stk3y0fth3sav3st0r3abcdefghij0";

class CryptorTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Settings::Set("saveCipherKey", kKey); }
    void TearDown() override { engine::Settings::ClearOverrides(); }
};

TEST_F(CryptorTest, CipherTextMatchesOpenssl) {
    const std::pair<std::string, std::string> cases[] = {
        {"a", "XQb+WvcVzvCv8CgtzhHO2Q=="},
        {"0123456789abcdef", "2yUiZskqOWNbqk8rsg9+ij44AH4+XOCvMy0MqJaxu2A="},
        {"Gr\xC3\xBC\xC3\x9F"
         "e \xE2\x9C\x93",
         "KgBw20cbkKIjVzIW7JcEbw=="},
        {R"({"UserData":"{\"coins\":5}"})", "bmDnI6XXQAXKs6ABT2720m3htX6/z0y/qnYuZ617Y2Q="},
    };
    for (const auto& [plain, cipher] : cases) {
        EXPECT_EQ(Cryptor::Encrypt(plain), cipher) << plain;
        EXPECT_EQ(Cryptor::Decrypt(cipher), plain) << plain;
    }
    EXPECT_EQ(Cryptor::GetEncryptedString(""), "PjgAfj5c4K8zLQyolrG7YA==");
    EXPECT_EQ(Cryptor::GetDecryptedString("PjgAfj5c4K8zLQyolrG7YA=="), "");
    EXPECT_EQ(Cryptor::Encrypt(""), "");
    EXPECT_EQ(Cryptor::Decrypt(""), "");
}

TEST_F(CryptorTest, Sha1DigestsMatchSha1sum) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"Str1ngSaSaveData", "b54f538c75cda3b07542fbfcbce8dce969aa88bf"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(Cryptor::GetSha1Hash(text), digest);
        EXPECT_EQ(Cryptor::Hash(text), digest);
    }
}

TEST_F(CryptorTest, UndecipherableTextThrows) {
    const char* cases[] = {
        "not base64!",               // outside the alphabet
        "QUJDRA",                    // not whole groups of four
        "A===",                      // too much padding
        "XQb+=vcVzvCv8CgtzhHO2Q==",  // padding inside
        "QUJD",                      // decodes to 3 bytes: not a whole block
        "aD79g8eT/0ChDLqJdfzskA==",  // enciphered with another key: the padding fails
    };
    for (const char* text : cases)
        EXPECT_THROW(Cryptor::Decrypt(text), CryptorError) << text;
}

TEST_F(CryptorTest, UnusableKeySettingThrowsWithoutShowingIt) {
    for (const char* key : {"", "short-secret", "t3stk3y0fth3sav3st0r3abcdefghij0x"}) {
        engine::Settings::Set("saveCipherKey", key);
        EXPECT_TRUE(Cryptor::KeyProblem());
        try {
            Cryptor::Encrypt("value");
            ADD_FAILURE() << "no error for key '" << key << "'";
        } catch (const CryptorError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("saveCipherKey"), std::string::npos) << message;
            if (*key) {
                EXPECT_EQ(message.find(key), std::string::npos) << message;
            }
        }
    }
}

}  // namespace
