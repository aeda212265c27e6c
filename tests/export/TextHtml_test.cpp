// The small rules every page shares: colours, escaping, the names of pages
// and pictures, the code page.
#include <gtest/gtest.h>

#include "export/TextHtml.h"

TEST(TextHtml, ColoursAreRedGreenBlueInUpperCaseHex)
{
    // The lowest byte is red and the third is blue, the reverse of the written order: 33023 is
    // 0x0080FF, so red is FF, green 80 and blue 00.
    const std::pair<std::uint32_t, const char*> pripady[] = {
        {0, "000000"}, {33023, "FF8000"}, {3244805, "058331"}, {0xFFFFFF, "FFFFFF"}, {0x00A0B0C0, "C0B0A0"},
        // The high byte (a system colour's flags) is not a channel.
        {0xFF102030, "302010"}};
    for (const auto& [barva, hex] : pripady)
        EXPECT_EQ(BarvaHtml(barva), hex) << barva;
}

TEST(TextHtml, EveryCharacterThatEndsAnAttributeOrOpensATagIsEscaped)
{
    // Text that already looks escaped is escaped once more, so the reader sees "&amp;" exactly as
    // it was typed.
    const std::pair<const char*, const char*> pripady[] = {
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"Tom & Jerry", "Tom &amp; Jerry"},
        {"a'b\"c", "a&#39;b&quot;c"},
        {"&amp;", "&amp;amp;"},
        {"Žďár nad Sázavou", "Žďár nad Sázavou"},
        {"", ""}};
    for (const auto& [text, html] : pripady)
        EXPECT_EQ(TextHtml(text), html) << text;
    // A font name is not escaped but stripped: semicolon, braces and angle brackets vanish, so it
    // cannot end its style rule or the style element.
    EXPECT_EQ(PismoHtml("verdana;} body {color: red</style>"), "verdana body color: red/style");
}

TEST(TextHtml, TheFirstOccurrenceEndsTheName)
{
    struct Pripad {
        const char* nazev;
        const char* pripona;
        bool konci;
    };
    // Letter case is ignored, and the first occurrence has to be the one at the end. In
    // "a.htm.htm" it starts at position 1, and in "trasa.html" an "l" follows ".htm", so both
    // fail. An empty extension never matches.
    const Pripad pripady[] = {
        {"trasa.htm", ".htm", true},     {"Trasa.HTM", ".htm", true},  {"a.htm.htm", ".htm", false},
        {"trasa.html", ".htm", false},   {"trasa.html", ".html", true}, {"trasa", ".htm", false},
        {".htm", ".htm", true},          {"x.JPG", ".jpg", true},      {"a.jpg.jpg", ".jpg", false},
        {"trasa.htm", "", false}};
    for (const Pripad& p : pripady)
        EXPECT_EQ(KonciPrvnimVyskytem(p.nazev, p.pripona), p.konci) << p.nazev << " " << p.pripona;
}

TEST(TextHtml, PageNamesAndTheirBase)
{
    struct Pripad {
        const char* cesta;
        const char* stranka;
        const char* zaklad;
    };
    // A name that passes the first-occurrence rule is kept with its case; any other gets .htm
    // added. The base drops only the ending that counts, so "a.htm.htm" keeps both of its own.
    const Pripad pripady[] = {
        {"/tmp/Trasa.HTML", "/tmp/Trasa.HTML", "Trasa"},
        {"/tmp/trasa", "/tmp/trasa.htm", "trasa"},
        {"/tmp/a.htm.txt", "/tmp/a.htm.txt.htm", "a.htm.txt"},
        {"/tmp/a.htm.htm", "/tmp/a.htm.htm.htm", "a.htm.htm"},
        {"/tmp/okruh.htm", "/tmp/okruh.htm", "okruh"},
        // A folder's name does not decide the page's.
        {"/tmp/stranky.htm/okruh", "/tmp/stranky.htm/okruh.htm", "okruh"},
        {"okruh.html", "okruh.html", "okruh"}};
    for (const Pripad& p : pripady) {
        const TNazevStranky n = NazevStranky(p.cesta);
        EXPECT_EQ(n.Cesta, p.stranka) << p.cesta;
        EXPECT_EQ(n.Zaklad, p.zaklad) << p.cesta;
    }
}

TEST(TextHtml, PictureFormatFollowsTheName)
{
    struct Pripad {
        const char* cesta;
        const char* soubor;
        TFormatObrazku format;
    };
    // Only .jpg and .bmp are recognised, so "a.jpeg" gets .bmp added, and the format follows the
    // final name.
    const Pripad pripady[] = {
        {"/tmp/trasa", "/tmp/trasa.bmp", TFormatObrazku::Bmp},
        {"/tmp/x.JPG", "/tmp/x.JPG", TFormatObrazku::Jpeg},
        {"/tmp/a.jpg.jpg", "/tmp/a.jpg.jpg.bmp", TFormatObrazku::Bmp},
        {"/tmp/a.bmp", "/tmp/a.bmp", TFormatObrazku::Bmp},
        {"/tmp/a.jpeg", "/tmp/a.jpeg.bmp", TFormatObrazku::Bmp}};
    for (const Pripad& p : pripady) {
        const TNazevObrazku n = NazevObrazku(p.cesta);
        EXPECT_EQ(n.Cesta, p.soubor) << p.cesta;
        EXPECT_EQ(n.Format, p.format) << p.cesta;
    }
}

TEST(TextHtml, PagesAreWindows1250WithReferencesForTheRest)
{
    // The literal is split because "e" is a hexadecimal digit and would otherwise be read as part
    // of the escape.
    EXPECT_EQ(HtmlVCp1250("Čeřovka"), "\xC8" "e\xF8ovka");
    // Greek and the euro sign's neighbour in Unicode have no byte: they stay
    // readable as references instead of becoming "?".
    EXPECT_EQ(HtmlVCp1250("α€"), "&#945;\x80");
    // The scheme is removed whatever its case, and a text without one comes back unchanged.
    EXPECT_EQ(BezSchematu("http://www.example.org/"), "www.example.org/");
    EXPECT_EQ(BezSchematu("HTTPS://x.cz/"), "x.cz/");
    EXPECT_EQ(BezSchematu("x.cz/"), "x.cz/");
}

// What a browser's parser takes for an error, raw or as a reference, never
// reaches a page; tab and line breaks stay.
TEST(TextHtml, PagesHoldNoControlCharacterNorNoncharacter)
{
    // The first row gives its length because a zero byte would end a C string. The last row holds
    // permitted characters next to the forbidden ones, such as U+FDF0 just after U+FDEF, which
    // must survive as a byte or a reference.
    const std::pair<std::string, const char*> pripady[] = {
        {std::string("a\0b", 3), "ab"},
        {"a\x01\x08\x0B\x0C\x0E\x1F" "b", "ab"},
        {"a\x7F" "b", "ab"},
        {"a\xC2\x80\xC2\x81\xC2\x83\xC2\x88\xC2\x90\xC2\x98\xC2\x9F" "b", "ab"},
        {"a\xEF\xBF\xBE\xEF\xBF\xBF" "b", "ab"},
        {"a\xEF\xB7\x90\xEF\xB7\xAF\xF0\x9F\xBF\xBE\xF4\x8F\xBF\xBF" "b", "ab"},
        {"a\tb\r\nc", "a\tb\r\nc"},
        {"\xC2\xA0\xEF\xBF\xBD\xEF\xB7\xB0", "\xA0&#65533;&#65008;"},
    };
    for (const auto& [text, stranka] : pripady)
        EXPECT_EQ(HtmlVCp1250(text), stranka) << text;
}
