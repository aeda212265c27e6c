/*
 * Checks that a path survives being written and read in its two record forms, and that its queries
 * give the right answers for travel along it. File records go through the decoder, which feeds
 * CtecCest one value at a time, and leave the ends as bare ids; text records are read in one call
 * that also finds the end places and registers the path with them. In both forms each marking list
 * has a separate first code that has to agree with it. The Cesta fixture supplies two places and a
 * fully filled path, which most round trips and direction tests start from.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "model/Dekoder.h"
#include "model/Kodovani.h"
#include "model/THrana.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Numbers.h"
#include "support/TestSupport.h"

namespace {

// Reads path records the way the region reader does: field by field (list
// values one by one), completing each record at its end.
struct CtecCest : kodovani::TPrijemcePolozek {
    std::vector<std::unique_ptr<THrana>> cesty;
    // Exists only between the start and the end of a record; Polozka uses it unchecked, so a
    // record must have been started first.
    std::unique_ptr<THrana> rozpracovana;
    void NovyZaznam(int) { rozpracovana = std::make_unique<THrana>(); }
    void Polozka(int, int tag, std::string_view hodnota) { rozpracovana->NastavPolozku(tag, hodnota); }
    bool KonecZaznamu(int)
    {
        // Has to come before the path is handed over, since values that arrive singly, such as
        // profile points, are settled only at the end of the record.
        rozpracovana->DokonciNacteni();
        cesty.push_back(std::move(rozpracovana));
        return true;
    }
};

std::unique_ptr<THrana> PrectiCestu(const std::string& zaznam)
{
    CtecCest ctec;
    // The decoder is given one leading byte 02 that the saved record itself does not contain.
    kodovani::Dekoduj(std::string(1, '\x02') + zaznam, ctec);
    EXPECT_EQ(ctec.cesty.size(), 1u);
    // The expectation above does not stop the test, so an empty result must be handled here and is
    // returned as null.
    return ctec.cesty.empty() ? nullptr : std::move(ctec.cesty[0]);
}

// A record built field by field, as an older program may have written it.
std::string Zaznam(std::initializer_list<std::pair<int, const char*>> pole)
{
    std::string b;
    for (auto [tag, text] : pole)
        ZapisPolozku(tag, text, kodovani::DalsiPolozka, b);
    // Tag 7 without text closes the record; without it the last path would not be marked as
    // complete.
    ZapisPolozku(7, "", kodovani::KonecSekce, b);
    return b;
}

// Copies the points into plain pairs, so that two lists compare by value and not by address. Bod
// counts from 0 here, unlike BodVeSmeru, which counts from 1.
std::vector<std::pair<double, double>> Body(const TBody& body)
{
    std::vector<std::pair<double, double>> v;
    for (int i = 0; i < body.Pocet(); ++i)
        v.emplace_back(body.Bod(i)->X, body.Bod(i)->Y);
    return v;
}

// Two places and a path between them with every field away from its default.
struct Cesta : ::testing::Test {
    TUzel a, b;
    THrana h;

    void SetUp() override
    {
        a.ID = 3;
        a.X = 15.5;
        a.Y = 49.25;
        a.Vyska = 100;
        b.ID = 8;
        b.X = 15.75;
        b.Y = 49.375;
        b.Vyska = 125;
        h.ID = 21;
        h.Uzel1 = &a;
        h.Uzel2 = &b;
        h.IdUzlu1 = 3;
        h.IdUzlu2 = 8;
        h.Delka = 2.75;
        h.TypCesty = 11;
        h.SpecialniCesta = 2;
        h.Nazev = "Lesní | cesta";
        h.Poznamka = "blátivá; \\ pozor";
        h.CislaTras = "0001 4051";
        h.Text12 = "t12";
        h.Text14 = "t14";
        h.Text16 = "t16";
        h.Text18 = "t18";
        h.CasTam = 12;
        h.CasZpet = 15;
        for (int k : {3, 12})
            h.SeznamPesi->Pridej(k);
        for (int k : {5, 2})
            h.SeznamCyklo->Pridej(k);
        for (int k : {6, 10})
            h.SeznamLyze->Pridej(k);
        // These repeat the first code of each list above. Both readers derive one from the other,
        // so a mismatch here would make the round trips fail.
        h.ZnaceniPesi = 3;
        h.ZnaceniCyklo = 5;
        h.ZnaceniLyze = 6;
        h.BodyProfilu->Pridej(0.5, 120);
        h.BodyProfilu->Pridej(1.25, 110);
        h.BodyProfilu->Pridej(2, 130);
        h.BodyTvaru->Pridej(15.6, 49.3);
        h.BodyTvaru->Pridej(15.7, 49.35);
    }

    // Leaves out the Uzel1 and Uzel2 pointers, because a path read from a file record has none
    // yet. Numbers are compared exactly, so the written text must keep their full value.
    static void OcekavejStejne(const THrana& x, const THrana& y)
    {
        EXPECT_EQ(x.ID, y.ID);
        EXPECT_EQ(x.IdUzlu1, y.IdUzlu1);
        EXPECT_EQ(x.IdUzlu2, y.IdUzlu2);
        EXPECT_EQ(x.Delka, y.Delka);
        EXPECT_EQ(x.TypCesty, y.TypCesty);
        EXPECT_EQ(x.SpecialniCesta, y.SpecialniCesta);
        EXPECT_EQ(x.Nazev, y.Nazev);
        EXPECT_EQ(x.Poznamka, y.Poznamka);
        EXPECT_EQ(x.CislaTras, y.CislaTras);
        EXPECT_EQ(x.Text12, y.Text12);
        EXPECT_EQ(x.Text14, y.Text14);
        EXPECT_EQ(x.Text16, y.Text16);
        EXPECT_EQ(x.Text18, y.Text18);
        EXPECT_EQ(x.CasTam, y.CasTam);
        EXPECT_EQ(x.CasZpet, y.CasZpet);
        EXPECT_EQ(x.SeznamPesi->Kody(), y.SeznamPesi->Kody());
        EXPECT_EQ(x.SeznamCyklo->Kody(), y.SeznamCyklo->Kody());
        EXPECT_EQ(x.SeznamLyze->Kody(), y.SeznamLyze->Kody());
        EXPECT_EQ(x.ZnaceniPesi, y.ZnaceniPesi);
        EXPECT_EQ(x.ZnaceniCyklo, y.ZnaceniCyklo);
        EXPECT_EQ(x.ZnaceniLyze, y.ZnaceniLyze);
        EXPECT_EQ(Body(*x.BodyProfilu), Body(*y.BodyProfilu));
        EXPECT_EQ(Body(*x.BodyTvaru), Body(*y.BodyTvaru));
    }
};

}  // namespace

TEST(TZnaceni, TextForm)
{
    TZnaceni z(MaxZnaceniPesi);
    // Zero and 150 are dropped without an error, while 12, the highest foot code, stays.
    z.NactiZTextu("3;0;150;12;");
    EXPECT_EQ(z.Kody(), (std::vector<int>{3, 12}));
    EXPECT_EQ(z.UlozDoTextu(), "3;12;");
    // Codes beyond the foot table or negative are dropped like those of 100 and more.
    z.NactiZTextu("13;-2;99;4;4;");
    EXPECT_EQ(z.Kody(), (std::vector<int>{4, 4}));
    // Every code needs its closing semicolon, so a bare number is an error and not a list of one.
    EXPECT_THROW(z.NactiZTextu("5"), bl::ConversionError);
    // The 1 is valid, but the text fails at x. The whole text must be read before the old codes
    // are replaced.
    EXPECT_THROW(z.NactiZTextu("1;x;"), bl::ConversionError);
    EXPECT_EQ(z.Kody(), (std::vector<int>{4, 4}));  // unchanged by a bad text
    // An empty text is valid and clears the list, unlike the bad texts above.
    z.NactiZTextu("");
    EXPECT_EQ(z.Pocet(), 0);
    EXPECT_EQ(z.UlozDoTextu(), "");
}

TEST(THrana, DefaultFileRecordBytes)
{
    std::string b;
    THrana().UlozDoSouboru(b, 1);
    // Each field is a tag byte, the value as decimal text and 02: the first four bytes are tag 0
    // with -1. Empty texts and empty lists are not written at all, the path kind (tag 4) comes
    // after the other fields, and 07 01 ends the record.
    EXPECT_EQ(bltest::hex(b), "00 2D 31 02 01 2D 31 02 02 2D 31 02 03 31 02 05 30 02 06 30 02 0A 30 02 0B 30 02 0F 30 02 "
                      "16 30 02 17 30 02 04 30 02 07 01");
}

TEST_F(Cesta, FileRecordRoundTripsEveryField)
{
    std::string b;
    h.UlozDoSouboru(b, 0);
    // Profile values as one list value: tag 8, x 3 y 3 ... y 2.
    EXPECT_NE(b.find(std::string("\x08" "0.5\x03" "120\x03" "1.25\x03" "110\x03" "2\x03" "130\x02" "\x04" "11\x02")),
              std::string::npos);
    const auto zpet = PrectiCestu(b);
    ASSERT_TRUE(zpet);
    OcekavejStejne(h, *zpet);
    EXPECT_EQ(zpet->Uzel1, nullptr);  // the region links by the ids later
}

TEST_F(Cesta, TextRecordRoundTripsEveryFieldAndLinksTheEnds)
{
    const std::string t = h.UlozDoTextu();
    // The ends are written as positions without the ids of their places, and points are joined by
    // backslashes. Each marking appears twice, as a first code (5, 3 and 6) and as a full list.
    EXPECT_EQ(t, "HRANA|21|15.5;49.25|15.75;49.375|2.75|11|5|3|blátivá%3B %5C pozor|0.5\\120\\1.25\\110\\2\\130|"
                 "15.6\\49.3\\15.7\\49.35|6||t12|0001 4051|t14|2|t16|3;12;|t18|5;2;|6;10;|Lesní %7C cesta|12|15|");

    // Put first in the list, this distant place must be passed over, which shows that ends are
    // chosen by position and not by order.
    TUzel daleko;
    daleko.ID = 99;
    daleko.X = 30;
    TUkazateleNaUzly mista;
    mista.Pridej(&daleko);
    mista.Pridej(&a);
    mista.Pridej(&b);
    THrana zpet;
    zpet.NactiZTextu(t, mista);
    // The ids 3 and 8 are not in the text, so this holds only if they are taken over from the
    // places that were found.
    OcekavejStejne(h, zpet);
    EXPECT_EQ(zpet.Uzel1, &a);
    EXPECT_EQ(zpet.Uzel2, &b);
    // Only the path that was read is registered with the places. The fixture sets its own pointers
    // directly, so h does not count among their paths.
    EXPECT_EQ(a.Hrana(1), &zpet);
    EXPECT_EQ(b.Hrana(1), &zpet);

    // Reading into the linked path again leaves one link per end.
    zpet.NactiZTextu(t, mista);
    EXPECT_EQ(a.PocetHran(), 1);
    EXPECT_EQ(b.PocetHran(), 1);
}

TEST(THrana, FileRecordsOfOlderPrograms)
{
    // First-code tags alone give one-code lists; list tags replace them.
    auto h = PrectiCestu(Zaznam({{0, "1"}, {6, "4"}, {5, "3"}}));
    EXPECT_EQ(h->SeznamPesi->Kody(), std::vector<int>{4});
    EXPECT_EQ(h->ZnaceniPesi, 4);
    EXPECT_EQ(h->SeznamCyklo->Kody(), std::vector<int>{3});
    // Tag 6 alone gives the list {4}; when the list tag 17 follows, {2, 7} takes its place and the
    // first code moves from 4 to 2.
    h = PrectiCestu(Zaznam({{0, "1"}, {6, "4"}, {17, "2;7;"}}));
    EXPECT_EQ(h->SeznamPesi->Kody(), (std::vector<int>{2, 7}));
    EXPECT_EQ(h->ZnaceniPesi, 2);

    // Special kind 3 is the old form of the ski pole marking; it survives the
    // ski list and is written back in both forms.
    h = PrectiCestu(Zaznam({{0, "1"}, {15, "3"}, {20, "2;"}}));
    EXPECT_EQ(h->SpecialniCesta, 3);
    EXPECT_EQ(h->SeznamLyze->Kody(), (std::vector<int>{2, 10}));
    std::string b;
    h->UlozDoSouboru(b, 0);
    EXPECT_NE(b.find(std::string("\x0B" "1\x02")), std::string::npos);
    EXPECT_NE(b.find(std::string("\x0F" "3\x02")), std::string::npos);
    EXPECT_EQ(h->ZnaceniLyze, 2);
    // The ski mirror follows the pole marking that these tags add, as it does
    // once the record is written with its list and read again.
    for (const auto& [tag, text] : {std::pair{11, "1"}, std::pair{15, "3"}}) {
        // The 0 in tag 10 says that there is no first ski code. The pole marking then becomes the
        // only code in the list, so it has to become the first code too.
        h = PrectiCestu(Zaznam({{0, "1"}, {10, "0"}, {tag, text}}));
        EXPECT_EQ(h->SeznamLyze->Kody(), std::vector<int>{10}) << tag;
        EXPECT_EQ(h->ZnaceniLyze, 10) << tag;
        std::string zapsano;
        h->UlozDoSouboru(zapsano, 0);
        EXPECT_EQ(PrectiCestu(zapsano)->ZnaceniLyze, 10) << tag;
    }
    // Tag 11 adds the pole marking without turning the path into special kind 3.
    h = PrectiCestu(Zaznam({{0, "1"}, {11, "1"}}));
    EXPECT_EQ(h->SeznamLyze->Kody(), std::vector<int>{10});
    EXPECT_EQ(h->SpecialniCesta, 0);
    h = PrectiCestu(Zaznam({{0, "1"}, {10, "4"}, {11, "1"}}));
    EXPECT_EQ(h->SeznamLyze->Kody(), (std::vector<int>{4, 10}));
    EXPECT_EQ(h->ZnaceniLyze, 4) << "a first code stays first";
}

TEST(THrana, BridgeOrTunnelWithSkiPoleMarkingKeepsBoth)
{
    for (int specialni : {1, 2}) {
        THrana h;
        // Tag 15 has room for one value, so the bridge or tunnel keeps it and the pole marking
        // travels in tag 11 alone. Writing 3 there would lose the 1 or 2.
        h.SpecialniCesta = specialni;
        h.SeznamLyze->Pridej(LyzeTycoveZnaceni);
        std::string b;
        h.UlozDoSouboru(b, 0);
        EXPECT_NE(b.find(std::string("\x0F") + char('0' + specialni) + "\x02"), std::string::npos);
        EXPECT_NE(b.find(std::string("\x0B" "1\x02")), std::string::npos);
        auto zpet = PrectiCestu(b);
        EXPECT_EQ(zpet->SpecialniCesta, specialni);
        EXPECT_EQ(zpet->SeznamLyze->Kody(), std::vector<int>{LyzeTycoveZnaceni});

        TUzel u1, u2;
        // Ends in a text record are found by position, so the two places must not lie on the same
        // spot.
        u2.X = 1;
        TUkazateleNaUzly mista;
        mista.Pridej(&u1);
        mista.Pridej(&u2);
        // The ends have to be set before the text is written, because it takes their coordinates.
        h.Uzel1 = &u1;
        h.Uzel2 = &u2;
        THrana z;
        z.NactiZTextu(h.UlozDoTextu(), mista);
        EXPECT_EQ(z.SpecialniCesta, specialni);
        EXPECT_EQ(z.SeznamLyze->Kody(), std::vector<int>{LyzeTycoveZnaceni});
    }
}

TEST(THrana, StoredIndicesAreRangeChecked)
{
    struct Pripad {
        int tag;
        const char* text;
        int typ, specialni, cyklo;
        std::vector<int> seznamCyklo;
    };
    // Kinds run from 0 to 11, special kinds to 3 and cycle codes to 12. A value outside becomes 0
    // and is not pulled to the nearest limit, and in a list only the bad code goes: "13;1;" leaves
    // {1}, with 1 as the first code.
    const Pripad pripady[] = {
        {4, "11", 11, 0, 0, {}},  {4, "12", 0, 0, 0, {}},   {4, "-1", 0, 0, 0, {}},
        {15, "2", 0, 2, 0, {}},   {15, "4", 0, 0, 0, {}},   {15, "-3", 0, 0, 0, {}},
        {5, "12", 0, 0, 12, {12}}, {5, "13", 0, 0, 0, {}},  {5, "-1", 0, 0, 0, {}},
        {19, "13;1;", 0, 0, 1, {1}},
    };
    for (const auto& p : pripady) {
        THrana h;
        // DokonciNacteni is not called here, so the limits must already hold when a single field
        // is set.
        h.NastavPolozku(p.tag, p.text);
        EXPECT_EQ(h.TypCesty, p.typ) << p.tag << " " << p.text;
        EXPECT_EQ(h.SpecialniCesta, p.specialni) << p.tag << " " << p.text;
        EXPECT_EQ(h.ZnaceniCyklo, p.cyklo) << p.tag << " " << p.text;
        EXPECT_EQ(h.SeznamCyklo->Kody(), p.seznamCyklo) << p.tag << " " << p.text;
    }
    THrana h;
    // Each marking has its own limit: ski codes end at 10 and foot codes at 12.
    h.NastavPolozku(10, "11");
    h.NastavPolozku(6, "13");
    EXPECT_EQ(h.ZnaceniLyze, 0);
    EXPECT_EQ(h.ZnaceniPesi, 0);
    // Text that is not a number is an error, in contrast to a number out of range, which is merely
    // dropped. An empty text counts as no number for tag 22.
    EXPECT_THROW(h.NastavPolozku(4, "x"), bl::ConversionError);
    EXPECT_THROW(h.NastavPolozku(22, ""), bl::ConversionError);
    // A decimal comma is read like a point.
    h.NastavPolozku(3, "1,5");
    EXPECT_EQ(h.Delka, 1.5);
}

TEST(THrana, PointValuesArriveOneByOneAndAnOddLastIsDropped)
{
    THrana h;
    // Values are taken alternately as x and y, so the fifth one, "2", has no partner and must not
    // become a point.
    for (const char* v : {"0.5", "300", "1.2", "320", "2"})
        h.NastavPolozku(8, v);
    h.DokonciNacteni();
    EXPECT_EQ(Body(*h.BodyProfilu), (std::vector<std::pair<double, double>>{{0.5, 300}, {1.2, 320}}));

    TUzel u;
    TUkazateleNaUzly mista;
    mista.Pridej(&u);
    THrana z;
    // The record stops long before its last field, which is allowed; the fields that are absent
    // keep their defaults. Both ends give the position of the only place.
    z.NactiZTextu("HRANA|1|0;0|0;0|1|0|0|0||0.5\\300\\1.2|10\\20\\30|0|", mista);
    EXPECT_EQ(Body(*z.BodyProfilu), (std::vector<std::pair<double, double>>{{0.5, 300}}));
    EXPECT_EQ(Body(*z.BodyTvaru), (std::vector<std::pair<double, double>>{{10, 20}}));
}

// A first-code field whose list holds an out-of-range code: the first code
// stays the list's first, in the text record and in the file record.
TEST(THrana, FirstCodeStaysTheFirstOfItsList)
{
    TUzel u;
    u.X = 16.5;
    u.Y = 49.5;
    TUkazateleNaUzly mista;
    mista.Pridej(&u);
    THrana z;
    // The second end lies at 16.6;49.55 while the only place is at 16.5;49.5, so an end does not
    // need an exact match to be linked.
    z.NactiZTextu("HRANA|6|16.5;49.5|16.6;49.55|1|4|0|3\\99|", mista);
    EXPECT_EQ(z.SeznamPesi->Kody(), std::vector<int>{3});
    EXPECT_EQ(z.ZnaceniPesi, 3);

    using namespace std::string_literals;
    // An octal escape takes up to three digits, hence the split literals, and the s suffix keeps
    // the zero bytes inside the string. Tag 5 holds 99 and 7: the 99 is dropped and 7 moves up as
    // the first code. Tag 6 holds 4 and 77 and keeps the 4.
    const auto f = PrectiCestu("\0" "6\2" "\1" "1\2" "\2" "2\2" "\5" "99\3" "7\2" "\6" "4\3" "77\2" "\7" "\0"s);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ZnaceniCyklo, 7);
    EXPECT_EQ(f->SeznamCyklo->Kody(), std::vector<int>{7});
    EXPECT_EQ(f->ZnaceniPesi, 4);
}

TEST_F(Cesta, TextRecordThatCannotBeLinkedIsRefusedWhole)
{
    TUzel znamka;
    // A place of this type is never accepted as the end of a path, so a list holding nothing else
    // fails like an empty one.
    znamka.TypMista = TypTuristickaZnamka;
    TUkazateleNaUzly jenZnamky;
    jenZnamky.Pridej(&znamka);
    TUkazateleNaUzly mista;
    mista.Pridej(&a);
    mista.Pridej(&b);
    TUkazateleNaUzly prazdne;
    const std::string dobry = h.UlozDoTextu();

    struct Pripad {
        std::string zaznam;
        TUkazateleNaUzly* seznam;
        bool prevod;  // a conversion error rather than a refused link
    };
    // In the last row both ends can be found and the fault comes in a time field near the end.
    // Linking therefore has to wait until every field has been converted.
    const Pripad pripady[] = {
        {dobry, &prazdne, false},
        {dobry, &jenZnamky, false},
        {"HRANA|5|15.5;49.25|", &mista, false},                       // second end missing
        {"HRANA|5|15.5;49.25|15.75|", &mista, true},                  // position without ';'
        {"HRANA|5|15.5;49.25|15.75;49.375|1|0|0|0||||0|||||||||||x|", &mista, true},  // bad time
    };
    for (const auto& p : pripady) {
        THrana c;
        c.ID = 77;
        if (p.prevod)
            EXPECT_THROW(c.NactiZTextu(p.zaznam, *p.seznam), bl::ConversionError) << p.zaznam;
        else
            EXPECT_THROW(c.NactiZTextu(p.zaznam, *p.seznam), TChybaZaznamu) << p.zaznam;
        // Neither the path nor the places may show a trace of the failed read: the old ID stays,
        // the end id is still its default -1, and no place has gained a path.
        EXPECT_EQ(c.ID, 77);
        EXPECT_EQ(c.Uzel1, nullptr);
        EXPECT_EQ(c.Uzel2, nullptr);
        EXPECT_EQ(c.IdUzlu1, -1);
        EXPECT_EQ(a.PocetHran() + b.PocetHran() + znamka.PocetHran(), 0) << p.zaznam;
    }
}

TEST(THrana, Passability)
{
    // Kinds 3, 4, 5, 9, 10 allowed (the default); cycle markings 3 and 11 allowed.
    std::array<bool, 30> typy{};
    for (int k : {3, 4, 5, 9, 10})
        typy[size_t(k)] = true;
    std::array<bool, 30> znaceni{};
    // Code 8 is marked as allowed too, yet the rows below expect it to close the path while the
    // ban flag is on, even beside an allowed code 3.
    znaceni[3] = znaceni[8] = znaceni[11] = true;

    // Tells from which end the path is entered; with no end given, the one-way rules are not
    // applied.
    enum Vstup { Zadny, Od1, Od2 };
    struct Pripad {
        int typ;
        std::vector<int> cyklo, pesi;
        Vstup vstup;
        bool zakaz, pruchozi;
    };
    // Kind 4 with cycle code 11 is open from the first end but closed from the second, unless the
    // ban flag is off. Foot code 12 closes the second end in both cases. For a kind that is not
    // allowed, one allowed marking is enough, as {1, 3} shows.
    const Pripad pripady[] = {
        {4, {}, {}, Zadny, true, true},
        {2, {}, {}, Zadny, true, false},
        {2, {11}, {}, Zadny, true, false},  // 11 never counts as a marking
        {2, {11}, {}, Zadny, false, false},
        {2, {3}, {}, Zadny, true, true},    // an allowed marking opens a kind
        {2, {1, 3}, {}, Zadny, true, true},
        {2, {1}, {}, Zadny, true, false},
        {2, {3, 8}, {}, Zadny, true, false},
        {2, {3, 8}, {}, Zadny, false, true},
        {4, {8}, {}, Od1, true, false},
        {4, {8}, {}, Od1, false, true},
        {2, {8}, {}, Zadny, false, true},   // 8 counts as a marking when the rules are off
        {4, {11}, {}, Od1, true, true},
        {4, {11}, {}, Od2, true, false},
        {4, {11}, {}, Zadny, true, true},
        {4, {11}, {}, Od2, false, true},
        {4, {}, {12}, Od1, true, true},
        {4, {}, {12}, Od2, true, false},
        {4, {}, {12}, Od2, false, false},   // foot one-way holds whatever the flag
        {4, {}, {12}, Zadny, true, true},
        {2, {3}, {12}, Od2, false, false},
    };
    TUzel u1, u2;
    for (const auto& p : pripady) {
        THrana h;
        h.Uzel1 = &u1;
        h.Uzel2 = &u2;
        h.TypCesty = p.typ;
        for (int k : p.cyklo)
            h.SeznamCyklo->Pridej(k);
        for (int k : p.pesi)
            h.SeznamPesi->Pridej(k);
        const TUzel* vstup = p.vstup == Od1 ? &u1 : p.vstup == Od2 ? &u2 : nullptr;
        EXPECT_EQ(h.JePruchozi(vstup, typy, znaceni, p.zakaz), p.pruchozi)
            << "typ " << p.typ << " vstup " << p.vstup << " zakaz " << p.zakaz << " case " << (&p - pripady);
    }
    // Tables shorter than the kind or code give "not allowed", never a read past them.
    THrana h;
    // Kind 9 and code 3 both lie past the three entries of the tables below, where the last valid
    // index is 2.
    h.TypCesty = 9;
    h.SeznamCyklo->Pridej(3);
    const bool kratke[3] = {true, true, true};
    EXPECT_FALSE(h.JePruchozi(nullptr, kratke, kratke, true));
}

TEST_F(Cesta, ClimbDescentAndPointsInTheDirectionOfTravel)
{
    // The argument is the end travelled towards. Heights run 100, 120, 110, 130, 125, so the climb
    // to b is 20 + 20 = 40 and the descent 10 + 5 = 15; towards a the two change places.
    EXPECT_EQ(h.Stoupani(&b), 40);
    EXPECT_EQ(h.Klesani(&b), 15);
    EXPECT_EQ(h.Stoupani(&a), 15);
    EXPECT_EQ(h.Klesani(&a), 40);

    // Points count from 1 in the direction of travel, so number 1 towards a is the last stored
    // point, and number 3 of the three profile points is the first one stored.
    EXPECT_EQ(h.BodVeSmeru(1, *h.BodyTvaru, &b)->X, 15.6);
    EXPECT_EQ(h.BodVeSmeru(1, *h.BodyTvaru, &a)->X, 15.7);
    EXPECT_EQ(h.BodVeSmeru(3, *h.BodyProfilu, &a)->Y, 120);
}

TEST_F(Cesta, NearestSegment)
{
    // Polyline: a (15.5, 49.25), (15.6, 49.3), (15.7, 49.35), b (15.75, 49.375).
    EXPECT_EQ(h.NejblizsiUsek(15.55, 49.275), 1);
    EXPECT_EQ(h.NejblizsiUsek(15.66, 49.33), 2);
    EXPECT_EQ(h.NejblizsiUsek(15.74, 49.37), 3);
    EXPECT_EQ(h.NejblizsiUsek(15.6, 49.3), 1);  // on the shared point: the earlier segment
    // Without shape points only the direct line between the places is left, so any position gives
    // segment 1.
    h.BodyTvaru->SmazVse();
    EXPECT_EQ(h.NejblizsiUsek(0, 0), 1);
}

TEST_F(Cesta, CopiesAreDeepAndAccessorsGuardTheirArguments)
{
    const auto k = h.VytvorKopii();
    OcekavejStejne(h, *k);
    // The copy points to the same places but owns its lists and points, so editing its markings
    // cannot change the original.
    EXPECT_EQ(k->Uzel1, &a);
    EXPECT_NE(k->BodyProfilu.get(), h.BodyProfilu.get());
    EXPECT_NE(k->SeznamPesi.get(), h.SeznamPesi.get());

    THrana cil;
    THrana::Kopiruj(&cil, &h, true);
    OcekavejStejne(h, cil);

    EXPECT_EQ(h.Uzel(2), &b);
    // Ends count from 1 to 2 and markings from 1 to 3; a number outside gives null or 0 instead of
    // an error, so callers must expect both.
    EXPECT_EQ(h.Uzel(3), nullptr);
    EXPECT_EQ(h.Znaceni(2), 3);
    EXPECT_EQ(h.Znaceni(4), 0);
    h.NastavZnaceni(2, 12);
    EXPECT_EQ(h.ZnaceniPesi, 12);
    EXPECT_EQ(h.SeznamPesi->Kody(), (std::vector<int>{3, 12}));  // the list is not touched
    // Foot code 12 is what makes this path one-way; its cycle list holds only 5 and 2, without the
    // one-way code 11.
    EXPECT_TRUE(h.JeJednosmerna());
    EXPECT_EQ(h.PoznamkaSVelkymPismenem(), "Blátivá; \\ pozor");
}
