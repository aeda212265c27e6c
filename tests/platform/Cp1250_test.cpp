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
