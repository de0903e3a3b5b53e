/*
 * Checks Guid as a 16-byte value together with its text and JSON forms. Tests send values through
 * NewGuid, Parse and ToString and compare what comes back. Parse returns an empty result for text
 * it refuses, so it is dereferenced directly only where the text is known to be valid.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/core/Guid.h"
#include "engine/core/GuidJson.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {
constexpr const char* kSample = "0f8fad5b-d9cb-469f-a165-70867728950e";
}

TEST(Guid, NewGuidIsVersion4TextAndRoundTrips) {
    Guid a = Guid::NewGuid(), b = Guid::NewGuid();
    EXPECT_NE(a, b);
    EXPECT_FALSE(a.IsEmpty());
    EXPECT_EQ(a.bytes()[6] >> 4, 4);       // version
    EXPECT_EQ(a.bytes()[8] & 0xC0, 0x80);  // variant 10xx
    std::string text = a.ToString();
    ASSERT_EQ(text.size(), 36u);
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        EXPECT_EQ(text[i] == '-', hyphen) << text;
        if (!hyphen) {
            EXPECT_NE(std::string("0123456789abcdef").find(text[i]), std::string::npos);
        }
    }
    // Eight digits, a hyphen, four digits and a hyphen come first, so index 14 is the high digit
    // of byte 6, the version checked above.
    EXPECT_EQ(text[14], '4');
    EXPECT_EQ(Guid::Parse(text), a);
}

TEST(Guid, NewGuidLeavesTheGameGeneratorAlone) {
    // Seeding twice with 7 must give the same first draw; if NewGuid drew from Random, the second
    // value would come from later in the sequence.
    Random::InitState(7);
    int first = Random::Range(0, 1 << 30);
    Random::InitState(7);
    (void)Guid::NewGuid();
    EXPECT_EQ(Random::Range(0, 1 << 30), first);
}

TEST(Guid, ParseAcceptsTheUsualForms) {
    Guid expected = *Guid::Parse(kSample);
    for (const char* text :
         {"0f8fad5b-d9cb-469f-a165-70867728950e", "0F8FAD5B-D9CB-469F-A165-70867728950E",
          "0f8fad5bd9cb469fa16570867728950e", "{0f8fad5b-d9cb-469f-a165-70867728950e}",
          "{0f8fad5bd9cb469fa16570867728950e}"}) {
        auto parsed = Guid::Parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(*parsed, expected) << text;
    }
    EXPECT_EQ(expected.ToString(), kSample);
}

TEST(Guid, ParseRejectsEverythingElse) {
    for (const char* text :
         {"", "0f8fad5b-d9cb-469f-a165-70867728950",  // short
          "0f8fad5b-d9cb-469f-a165-70867728950e0",    // long
          "0f8fad5bd-9cb-469f-a165-70867728950e",     // hyphen moved
          "0f8fad5b-d9cb-469f-a165_70867728950e",     // not a hyphen
          "0f8fad5g-d9cb-469f-a165-70867728950e",     // not hex
          "{0f8fad5b-d9cb-469f-a165-70867728950e",    // one brace
          "(0f8fad5b-d9cb-469f-a165-70867728950e)", " 0f8fad5b-d9cb-469f-a165-70867728950e"}) {
        EXPECT_FALSE(Guid::Parse(text)) << text;
    }
}

TEST(Guid, EmptyComparisonAndHash) {
    EXPECT_EQ(Guid::Empty.ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(Guid(), Guid::Empty);
    EXPECT_TRUE(Guid::Parse("00000000000000000000000000000000")->IsEmpty());

    // Ordering follows the text.
    Guid low = *Guid::Parse("00000000-0000-0000-0000-0000000000ff");
    Guid high = *Guid::Parse("00000001-0000-0000-0000-000000000000");
    // The 1 in byte 3 outweighs the 0xff in byte 15, as it does when the texts are compared.
    EXPECT_LT(low, high);

    // kSample goes in twice and counts once, which needs hash and equality to agree; the lookup
    // below finds it from another spelling.
    std::unordered_set<Guid> set{*Guid::Parse(kSample), *Guid::Parse(kSample), low, high};
    EXPECT_EQ(set.size(), 3u);
    EXPECT_TRUE(set.contains(*Guid::Parse("{0F8FAD5BD9CB469FA16570867728950E}")));
}

TEST(Guid, JsonIsTheHyphenatedString) {
    Guid g = *Guid::Parse(kSample);
    nlohmann::json j = g;
    EXPECT_EQ(j.dump(), std::string("\"") + kSample + "\"");
    EXPECT_EQ(j.get<Guid>(), g);
    // Bad text and a wrong JSON type both surface as the library's own exception, so one catch
    // covers either kind of malformed input.
    EXPECT_THROW(nlohmann::json("not a guid").get<Guid>(), nlohmann::json::exception);
    EXPECT_THROW(nlohmann::json(5).get<Guid>(), nlohmann::json::exception);
}
