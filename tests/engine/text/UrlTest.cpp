/*
 * Checks percent-encoding and its reverse in two flavours: data escaping writes a space as %20,
 * form escaping writes it as a plus sign.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Url.h"

using namespace engine;

TEST(Url, EscapeKeepsUnreservedAndEncodesTheRest) {
    struct Case {
        const char* text;
        const char* data;  // EscapeDataString
        const char* form;  // EscapeURL
    } cases[] = {
        {"Feedback Saber Game 1.2", "Feedback%20Saber%20Game%201.2", "Feedback+Saber+Game+1.2"},
        {"AZaz09-._~", "AZaz09-._~", "AZaz09-._~"},
        {"a+b&c=d/e?f#g%", "a%2Bb%26c%3Dd%2Fe%3Ff%23g%25", "a%2Bb%26c%3Dd%2Fe%3Ff%23g%25"},
        {"caf\xC3\xA9", "caf%C3%A9", "caf%C3%A9"},
        {"\n\x7F", "%0A%7F", "%0A%7F"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeDataString(c.text), c.data) << c.text;
        EXPECT_EQ(EscapeURL(c.text), c.form) << c.text;
    }
}

TEST(Url, FormEncodingWithPlusAsSpaceMatchesDataEscaping) {
    // A mail subject: form-encode, then turn each "+" into "%20"; a plus of the text was
    // already escaped and stays so.
    std::string text = "1+1 is 2";
    std::string form = EscapeURL(text);
    // Searching from the front again still ends, because the inserted %20 holds no plus.
    for (std::size_t at; (at = form.find('+')) != std::string::npos;)
        form.replace(at, 1, "%20");
    EXPECT_EQ(form, "1%2B1%20is%202");
    EXPECT_EQ(form, EscapeDataString(text));
}

TEST(Url, UnescapeRoundTripsEveryByteAndKeepsBadSequences) {
    std::string all;
    // Built byte by byte so that the string also holds the zero byte, at which a C string would
    // end.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(UnescapeDataString(EscapeDataString(all)), all);
    EXPECT_EQ(UnescapeURL(EscapeURL(all)), all);

    EXPECT_EQ(UnescapeDataString("caf%c3%a9"), "caf\xC3\xA9");
    // Malformed sequences stay as text: a percent before a space, before a single digit, before
    // non-hex letters and at the very end.
    EXPECT_EQ(UnescapeDataString("100% %4 %zz %"), "100% %4 %zz %");
    EXPECT_EQ(UnescapeDataString("a+b%20c"), "a+b c");
    EXPECT_EQ(UnescapeURL("a+b%20c%2B"), "a b c+");
}
