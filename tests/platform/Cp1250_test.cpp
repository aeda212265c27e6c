#include <gtest/gtest.h>

#include "platform/Cp1250.h"

using namespace bl;

TEST(Cp1250, EveryByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const std::string utf8 = cp1250::toUtf8(all);
    EXPECT_EQ(cp1250::fromUtf8(utf8), all);
    EXPECT_EQ(cp1250::length(utf8), 256u);
}

TEST(Cp1250, CzechLettersAndUnmappable)
{
    const std::string bytes = "\x8A\x9A\xC8\xE8\xD8\xF8\xD9\xF9\xB0";
    EXPECT_EQ(cp1250::toUtf8(bytes), "ŠšČčŘřŮů°");
    EXPECT_EQ(cp1250::fromUtf8("Příliš žluťoučký kůň"),
              "P\xF8\xED\x6C\x69\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2");
    // Characters outside the code page, and broken UTF-8, become '?'.
    EXPECT_EQ(cp1250::fromUtf8("a€b"), "a\x80" "b");
    EXPECT_EQ(cp1250::fromUtf8("日本"), "??");
    EXPECT_EQ(cp1250::fromUtf8("x\xC3"), "x?");
    EXPECT_EQ(cp1250::left("Řeka,most", 4), "Řeka");
}

// Only well-formed UTF-8 decodes: overlong forms, surrogates, code points
// above U+10FFFF, stray and missing continuation bytes give U+FFFD for one
// byte each, and decoding goes on at the next byte.
TEST(Cp1250, StrictUtf8Decoding)
{
    struct Case {
        const char* bytes;
        std::u32string codePoints;
    };
    const Case cases[] = {
        {"A\xC3\xA9\xE2\x82\xAC", U"Aé€"},
        {"\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", U"\U0001F600\U0010FFFF"},
        {"\xED\x9F\xBF\xEE\x80\x80", U"\uD7FF\uE000"},
        {"\xEF\xBF\xBD", U"\uFFFD"},
        {"\xC0\xBC", U"\uFFFD\uFFFD"},                          // overlong "<"
        {"\xC1\xA2", U"\uFFFD\uFFFD"},                          // overlong '"'
        {"\xE0\x80\xBC", U"\uFFFD\uFFFD\uFFFD"},                // overlong in three bytes
        {"\xE0\x9F\xBF", U"\uFFFD\uFFFD\uFFFD"},                // overlong U+07FF
        {"\xF0\x80\x80\xBC", U"\uFFFD\uFFFD\uFFFD\uFFFD"},      // overlong in four bytes
        {"\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},      // overlong U+FFFF
        {"\xED\xA0\x80\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},  // surrogates
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},      // U+110000
        {"\xF5\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xF7\xBF\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\x80" "a\xBF", U"\uFFFDa\uFFFD"},
        {"\xE2\x82" "A", U"\uFFFD\uFFFDA"},
        {"x\xF0\x9F\x98", U"x\uFFFD\uFFFD\uFFFD"},
        {"\xF8\x88\x80\x80\x80\xFF", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const std::string_view s(c.bytes);
        std::u32string got;
        for (size_t pos = 0; pos < s.size();)
            got += cp1250::nextCodePoint(s, pos);
        EXPECT_EQ(got, c.codePoints);
        // The length counts what the decoder steps, so a cut by length ends
        // where the decoder would.
        EXPECT_EQ(cp1250::length(s), c.codePoints.size());
        EXPECT_EQ(cp1250::left(s, cp1250::length(s)), s);
    }
    // An overlong "<" is no "<" in the code page either.
    EXPECT_EQ(cp1250::fromUtf8("a\xC0\xBC" "b"), "a??b");
}
