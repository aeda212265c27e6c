// The tolerant tag scanner that the GPX, KML and geocache readers share.
#include <gtest/gtest.h>

#include "gps/SkenerZnacek.h"

namespace {

// "name" for a start tag, "/name" for an end tag, "name/" for an empty one.
std::string znacky(std::string_view text)
{
    // The scanner is driven as a cursor: Dalsi() moves to the next tag and returns false at the
    // end, and the other calls describe the tag it stands on.
    TSkenerZnacek s(text);
    std::string out;
    while (s.Dalsi()) {
        if (!out.empty())
            out += ' ';
        // For "<a><b/></a>" this adds "a", "b/" and "/a" in turn, giving "a b/ /a".
        out += (s.Koncova() ? "/" : "") + std::string(s.Jmeno()) + (s.Prazdna() ? "/" : "");
    }
    return out;
}

}  // namespace

TEST(SkenerZnacek, FindsTagsInWhatOlderProgramsWrote)
{
    const struct {
        const char* text;
        const char* tags;
    } cases[] = {
        {"<a><b/></a>", "a b/ /a"},
        {"<a x=\"1 > 2\" y='<'>t</a>", "a /a"},                     // ">" and "<" inside values
        {"<name>a < b</name>", "name /name"},                       // a lone "<" is text
        {"<name>a<b</name>", "name /name"},                         // so is one before another tag
        {"<?xml version=\"1.0\"?><!-- <x> --><a><![CDATA[<y>]]></a>", "a /a"},
        {"<!DOCTYPE gpx><gpx:trk ><br /></gpx:trk>", "gpx:trk br/ /gpx:trk"},
        {"<a>text<b", "a"},                                          // cut off
        {"<a\n  lat=\"1\"\n/>", "a/"},
        {"", ""},
        {"<<<>>>", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(znacky(c.text), c.tags) << c.text;

    // One tag mixes the forms an attribute may take: spaces around "=", single quotes, double
    // quotes and no quotes. In name=bez/> the slash ends the tag and is not part of the value.
    TSkenerZnacek s("<TrkPt LAT = '50.1' lon=\"14,5\" Lat2=x name=bez/><wpt lon=\"1\">");
    ASSERT_TRUE(s.Dalsi());
    EXPECT_TRUE(s.Je("trkpt"));
    EXPECT_TRUE(s.Prazdna());
    std::string_view v;
    ASSERT_TRUE(s.Atribut("lat", v));
    EXPECT_EQ(v, "50.1");
    ASSERT_TRUE(s.Atribut("LON", v));
    EXPECT_EQ(v, "14,5");
    ASSERT_TRUE(s.Atribut("lat2", v));
    EXPECT_EQ(v, "x");
    ASSERT_TRUE(s.Atribut("name", v));
    EXPECT_EQ(v, "bez");
    // "la" is the beginning of "lat" but no attribute itself: names must match whole.
    EXPECT_FALSE(s.Atribut("la", v));
    ASSERT_TRUE(s.Dalsi());
    // The second tag has no lat, and the value from the first must not show through.
    EXPECT_FALSE(s.Atribut("lat", v));
    EXPECT_FALSE(s.Dalsi());
}

TEST(SkenerZnacek, DecodesReferencesAndLeavesStrayAmpersands)
{
    // 382 and hexadecimal 17E are the same character, "ž". References that give no valid character
    // stay as written: 0, and 55296, which is the surrogate D800. Inside CDATA "&amp;" is kept, as
    // nothing is decoded there.
    const struct {
        const char* text;
        const char* decoded;
    } cases[] = {
        {"Hrad &amp; z&#225;mek", "Hrad & zámek"},
        {"&#382;&#x17E;&#X17d;", "žžŽ"},
        {"&lt;b&gt; &quot;&apos; &LT;", "<b> \"' <"},
        {"AT&T & co; &unknown; &#; &#xZZ; &#0; &#55296; &", "AT&T & co; &unknown; &#; &#xZZ; &#0; &#55296; &"},
        {"<![CDATA[a &amp; <b>]]> c", "a &amp; <b> c"},
        {"a<!-- x -->b<i>c</i>", "abc"},
        {"1 < 2", "1 < 2"},
        {"  spaces kept\n", "  spaces kept\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DekodujText(c.text), c.decoded) << c.text;
}
