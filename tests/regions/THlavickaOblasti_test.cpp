/*
 * Checks how a region's file header and its list of links to neighbouring regions are read,
 * written as text and looked up. The first tests call the classes directly: link text to objects
 * and back, a field set by its tag number, a header found by region number. The fixture tests then
 * write hand-made bytes to 77.obl in a fresh folder and read them through NactiHlavicku. Its
 * result is all or nothing: the header is replaced when the read succeeds and left alone when it
 * returns false.
 */
#include <gtest/gtest.h>

#include "model/TNazvyKonstant.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "regions/THlavickaOblasti.h"
#include "support/TestSupport.h"

namespace {

// Holds one link's three values directly, so that expected lists can be written in braces and
// compared with a list of pointers.
struct Spoj {
    int cislo;
    int strana;
    bool priznak;
};

std::vector<Spoj> spoje(const TSpojOblasti& s)
{
    std::vector<Spoj> v;
    for (const auto& p : s)
        v.push_back({p->CisloOblasti, p->Strana, p->Priznak});
    return v;
}

// EXPECT_EQ on two vectors of Spoj goes through this operator element by element, so a difference
// in length or order fails too.
bool operator==(const Spoj& a, const Spoj& b)
{
    return a.cislo == b.cislo && a.strana == b.strana && a.priznak == b.priznak;
}

std::string cesta(const QString& slozka) { return slozka.toStdString() + "/"; }

}  // namespace

TEST(TSpojOblasti, TextFormReadsAndWritesBack)
{
    struct Pripad {
        std::string text;
        std::vector<Spoj> ocekavane;
        std::string zpet;  // NaText of what was read
    };
    // The letters S, J, Z and V are sides 0, 1, 2 and 3, and the digit after them is the flag:
    // 123S1 gives number 123, side 0, true. Reading is looser than writing, so 5S7 is read as true
    // and goes out as 5S1. Number 0 is written as 000, while 7 gets no padding.
    const std::vector<Pripad> pripady = {
        {"123S1;7V0;", {{123, 0, true}, {7, 3, false}}, "123S1;7V0;"},
        {"000S1;", {{0, 0, true}}, "000S1;"},
        {"", {}, ""},
        // Map numbers beyond three digits keep all their digits.
        {"1234J1;99999Z0;", {{1234, 1, true}, {99999, 2, false}}, "1234J1;99999Z0;"},
        // Leading blanks, an unknown side letter, a flag other than "0".
        {"  7Z1;12X1;5S7;", {{7, 2, true}, {12, 0, true}, {5, 0, true}}, "7Z1;12S1;5S1;"},
        // Malformed pieces are skipped; the rest is read.
        {"abcS1;S1;;7V0;", {{7, 3, false}}, "7V0;"},
        // A last piece without its ';' is still read.
        {"7V0;8J1", {{7, 3, false}, {8, 1, true}}, "7V0;8J1;"},
    };
    for (const auto& p : pripady) {
        TSpojOblasti s;
        s.ZTextu("999S1;");  // replaced, not appended to
        s.ZTextu(p.text);
        EXPECT_EQ(spoje(s), p.ocekavane) << p.text;
        EXPECT_EQ(s.NaText(), p.zpet) << p.text;
    }
}

TEST(TSpojOblasti, NewLinkDefaults)
{
    TSpojOblast s;
    EXPECT_EQ(s.Strana, 0);
    EXPECT_EQ(s.CisloOblasti, -1);
    EXPECT_FALSE(s.Priznak);
    EXPECT_EQ(s.Dalsi1, -1);
    EXPECT_EQ(s.Dalsi2, 0);
    EXPECT_EQ(s.Dalsi3, 0);

    // -1 round-trips too.
    TSpojOblasti l;
    l.Pridej(std::make_unique<TSpojOblast>());
    EXPECT_EQ(l.NaText(), "-1S0;");
    l.ZTextu(l.NaText());
    EXPECT_EQ(spoje(l), (std::vector<Spoj>{{-1, 0, false}}));
}

TEST(TSpojOblast, ListRowNamesTheNeighbour)
{
    TNazvyKonstant nazvy;
    nazvy.NaplnVychozi();
    THlavicky hlavicky;
    // The list takes over the header, so the test does not delete it.
    auto* h = new THlavickaOblasti;
    h->ID = 7;
    h->Nazev = "Beskydy";
    hlavicky.Pridej(h);
    TSpojOblast s;
    s.CisloOblasti = 7;
    s.Strana = 3;
    EXPECT_EQ(s.SloupceSeznamu(nazvy, hlavicky), (std::vector<std::string>{"Beskydy", "Východ"}));
    // No header in the list has number 8, so the row falls back to the number itself as text.
    s.CisloOblasti = 8;
    s.Strana = 1;
    EXPECT_EQ(s.SloupceSeznamu(nazvy, hlavicky), (std::vector<std::string>{"8", "Jih"}));
}

TEST(THlavickaOblasti, FieldsByTag)
{
    THlavickaOblasti h;
    h.NastavPolozku(0, "101");
    h.NastavPolozku(1, "2");
    h.NastavPolozku(2, "Žďárské vrchy");
    // Comma and point are both accepted as the decimal sign.
    h.NastavPolozku(10, "16,834444");
    h.NastavPolozku(13, "-1.5");
    h.NastavPolozku(16, "4");
    h.NastavPolozku(17, "5J0;");
    h.NastavPolozku(99, "x");
    EXPECT_EQ(h.ID, 101);
    EXPECT_EQ(h.NazevStatu(), "Slovensko");
    EXPECT_EQ(h.Nazev, "Žďárské vrchy");
    EXPECT_DOUBLE_EQ(h.Zapad, 16.834444);
    EXPECT_DOUBLE_EQ(h.Jih, -1.5);
    EXPECT_EQ(h.PocetZimnichFotek, 4);
    EXPECT_EQ(h.Spoje->NaText(), "5J0;");
    // A direct call lets the conversion error out, whereas NactiHlavicku answers a bad number in a
    // file with a message and false.
    EXPECT_THROW(h.NastavPolozku(6, "abc"), bl::ConversionError);

    // Codes below 1 and above 11 give an empty name, tested just outside both ends with 0 and 12.
    for (auto [kod, nazev] : std::vector<std::pair<int, std::string>>{
             {1, "Česko"}, {11, "Ukrajina"}, {0, ""}, {12, ""}, {-1, ""}}) {
        h.KodStatu = kod;
        EXPECT_EQ(h.NazevStatu(), nazev) << kod;
    }
}

TEST(THlavicky, FindsFirstByNumber)
{
    THlavicky v;
    auto* a = new THlavickaOblasti;
    auto* b = new THlavickaOblasti;
    a->ID = b->ID = 5;
    v.Pridej(a);
    v.Pridej(b);
    EXPECT_EQ(v.NajdiOblast(5), a);
    EXPECT_EQ(v.NajdiOblast(6), nullptr);
    // Odeber hands the header back to the caller, who must delete it; b stays with the list. With
    // a gone, the next header numbered 5 is found.
    v.Odeber(a);
    EXPECT_EQ(v.NajdiOblast(5), b);
    delete a;
}

class NactiHlavickuTest : public ::testing::Test {
protected:
    void SetUp() override { slozka_ = bltest::freshDir("hlavicka"); }
    void zapis(const std::string& bajty) { bltest::writeFileBytes(slozka_ + "/77.obl", bajty); }
    QString slozka_;
};

// The literals are split after an escape because a digit behind it would be read as part of it:
// "\0" followed directly by 77 would be the single octal character 077. The s suffix keeps the
// zero bytes, at which a plain C string would end.
TEST_F(NactiHlavickuTest, ReadsTheHeaderOnly)
{
    using namespace std::string_literals;
    // The places section behind the header holds a value that is not a
    // number: it must not be read at all.
    zapis("\0\0" "77\2" "\2" "Jeseníky\2" "\6" "12\2" "\x0A" "16,5\2" "\x11" "1234S1;8V0;\0"
          "\1\0" "abc\2\7" "5\0"s);
    THlavickaOblasti h;
    ASSERT_TRUE(h.NactiHlavicku(cesta(slozka_), "77"));
    EXPECT_EQ(h.Soubor, "77");
    EXPECT_EQ(h.ID, 77);
    EXPECT_EQ(h.PocetMist, 12);
    EXPECT_DOUBLE_EQ(h.Zapad, 16.5);
    EXPECT_EQ(h.Spoje->NaText(), "1234S1;8V0;");
}

// The writer leaves out empty sections: a region without places starts its
// media items or objects right after the header, and none of their fields
// may be taken for the header's.
TEST_F(NactiHlavickuTest, HeaderEndsWithItsSectionWhateverFollows)
{
    using namespace std::string_literals;
    const std::string hlavicka = "\0\0" "902\2" "\2" "Jen media\2" "\x0A" "16.5\0"s;
    const std::string media = "\3\0" "1\2" "\1" "10\2" "\2" "5\2" "\3" "1\2" "\4" "a.jpg\0"s;
    const std::string objekty = "\4\0" "3\2" "\2" "Les\2" "\3" "1\2" "\5" "\0"s;
    // Reading on past the header would show at once: the media record's fields 0, 1 and 2 would
    // turn the ID into 1, the state code into 10 and the name into "5", and the first object would
    // make them ID 3 and "Les".
    for (const std::string& za : {media, objekty, media + objekty, ""s}) {
        zapis(hlavicka + za);
        THlavickaOblasti h;
        bl::ScopedMessageRecorder zpravy;
        ASSERT_TRUE(h.NactiHlavicku(cesta(slozka_), "77")) << bltest::hex(za);
        EXPECT_TRUE(zpravy.texts().empty());
        EXPECT_EQ(h.ID, 902);
        EXPECT_EQ(h.Nazev, "Jen media");
        EXPECT_EQ(h.KodStatu, 0);
        EXPECT_DOUBLE_EQ(h.Zapad, 16.5);
    }
}

TEST_F(NactiHlavickuTest, CutShortKeepsTheFieldsRead)
{
    using namespace std::string_literals;
    zapis("\0\0" "77\2" "\2" "Jes"s);
    THlavickaOblasti h;
    h.Nazev = "puvodni";
    ASSERT_TRUE(h.NactiHlavicku(cesta(slozka_), "77"));
    EXPECT_EQ(h.ID, 77);
    // "Jes" has no end byte, so the value is dropped. The old name does not survive either,
    // because a successful read replaces the whole header.
    EXPECT_EQ(h.Nazev, "");
}

TEST_F(NactiHlavickuTest, MissingOrBrokenFileLeavesTheHeader)
{
    using namespace std::string_literals;
    THlavickaOblasti h;
    h.Soubor = "puvodni";
    h.ID = 3;
    bl::ScopedMessageRecorder zpravy;
    EXPECT_FALSE(h.NactiHlavicku(cesta(slozka_), "chybi"));
    EXPECT_TRUE(zpravy.texts().empty());

    // The number 77 is read before field 6 fails, yet the header must still show 3 afterwards:
    // nothing may be taken over until the whole section has been read.
    zapis("\0\0" "77\2" "\6" "x1\0"s);
    EXPECT_FALSE(h.NactiHlavicku(cesta(slozka_), "77"));
    EXPECT_EQ(h.Soubor, "puvodni");
    EXPECT_EQ(h.ID, 3);
    ASSERT_EQ(zpravy.texts().size(), 1u);
    EXPECT_NE(zpravy.texts()[0].find("x1"), std::string::npos);
}
