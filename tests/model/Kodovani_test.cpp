/*
 * Checks two text formats in both directions: records of tag bytes and values closed by low
 * control bytes, and one-line records with '|' after the fields. The writers append to a string,
 * kodovani::Dekoduj walks such bytes and reports to a receiver, and Zapisovac notes what it is
 * told so that the tests can compare the lists. In the section framing byte 2 ends a field, 3
 * separates list items, 1 ends a record and 0 ends the record and its section; the other framings
 * give some of these bytes a different meaning. The receiver's return values decide whether
 * decoding goes on.
 */
#include <gtest/gtest.h>

#include "model/Dekoder.h"
#include "model/Kodovani.h"
#include "platform/Numbers.h"
#include "support/TestSupport.h"

using namespace std::string_literals;

namespace {

struct Volani {
    int sekce, tag;
    std::string hodnota;
    bool operator==(const Volani&) const = default;
};

// Records every setter call and which records were completed.
struct Zapisovac : kodovani::TPrijemcePolozek {
    std::vector<Volani> volani;
    std::vector<int> sekce;
    int nove = 0, hotove = 0, zahozene = 0;
    kodovani::TSekce Sekce(int s, std::string_view)
    {
        sekce.push_back(s);
        return kodovani::TSekce::Cist;
    }
    void NovyZaznam(int) { ++nove; }
    // The view is copied into a string, so the recorded values stay valid whatever becomes of the
    // decoder's buffer.
    void Polozka(int s, int tag, std::string_view h) { volani.push_back({s, tag, std::string(h)}); }
    bool KonecZaznamu(int)
    {
        ++hotove;
        return true;
    }
    void NedokoncenyZaznam(int) { ++zahozene; }
};

}  // namespace

TEST(Kodovani, ExampleRecordBytesAndDecoding)
{
    std::string soubor;
    ZapisPolozku(0, "12", 2, soubor);
    ZapisPolozku(1, "Most", 2, soubor);
    // An empty field followed by others is left out altogether: tag 6 appears neither in the bytes
    // nor among the decoded calls.
    ZapisPolozku(6, "", 2, soubor);
    ZapisSeznam(8, {"7", "9"}, 2, soubor);
    ZapisPolozku(7, "5", 0, soubor);
    // The length is given because the bytes begin with a zero, at which a plain C string would
    // end.
    const std::string ocekavane("\x00\x31\x32\x02\x01\x4D\x6F\x73\x74\x02\x08\x37\x03\x39\x02\x07\x35\x00", 18);
    EXPECT_EQ(soubor, ocekavane);

    Zapisovac z;
    // The section number goes in front of the records; the decoder passes it to the receiver with
    // each field, and reports tag 8 once per list item.
    kodovani::Dekoduj(std::string(1, '\x04') + soubor, z);
    const std::vector<Volani> cekane = {{4, 0, "12"}, {4, 1, "Most"}, {4, 8, "7"}, {4, 8, "9"}, {4, 7, "5"}};
    EXPECT_EQ(z.volani, cekane);
    EXPECT_EQ(z.hotove, 1);
    EXPECT_EQ(z.zahozene, 0);
}

TEST(Kodovani, EmptyFieldsListsAndControlBytes)
{
    std::string s;
    ZapisPolozku(3, "", 1, s);
    EXPECT_EQ(s, std::string("\x03\x01", 2));  // the last field carries the record's end
    s.clear();
    ZapisPolozku(3, "", 0, s);
    EXPECT_EQ(s, std::string("\x03\x00", 2));
    s.clear();
    ZapisSeznam(8, {"7"}, 2, s);
    EXPECT_EQ(s, std::string("\x08\x37\x02", 3));  // one item: no separator
    s.clear();
    ZapisSeznam(8, {}, 2, s);
    EXPECT_EQ(s, "");
    // Texts go out in Windows-1250, and control bytes cannot break the record.
    s.clear();
    // The length 5 counts Ř as two bytes of UTF-8. It goes out as the single byte D8, and the
    // bytes 1 and 3 become spaces, since they would otherwise read as a record end and an item
    // separator.
    ZapisPolozku(1, std::string("Ř\x01x\x03", 5), 2, s);
    EXPECT_EQ(s, "\x01\xD8 x \x02");
}

TEST(Kodovani, SectionsRecordsAndTruncation)
{
    std::string s(1, '\x01');
    ZapisPolozku(0, "a", 1, s);
    ZapisPolozku(0, "b", 0, s);
    s += '\x02';
    ZapisPolozku(0, "c", 2, s);
    ZapisPolozku(1, "Ú", 0, s);
    s += '\x03';
    s += std::string("\x00" "dd", 3);  // truncated record: dropped
    Zapisovac z;
    kodovani::Dekoduj(s, z);
    EXPECT_EQ(z.sekce, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(z.hotove, 3);
    EXPECT_EQ(z.zahozene, 1);
    EXPECT_EQ(z.volani[3], (Volani{2, 1, "Ú"}));

    // Flat files: records end with 1; 0 and 3 are value bytes there.
    std::string plochy;
    ZapisPolozku(0, "x", 2, plochy);
    ZapisPolozku(1, std::string("y\x03z", 3), 1, plochy);
    // ZapisPolozku has turned the byte 3 into a space, so it is put back by hand to test reading
    // it.
    plochy.replace(plochy.find('y') + 1, 1, std::string(1, '\x03'));
    ZapisPolozku(0, "w", 1, plochy);
    Zapisovac f;
    kodovani::Dekoduj(plochy, f, {kodovani::TRamec::Zaznamy});
    EXPECT_EQ(f.nove, 2);
    EXPECT_EQ(f.hotove, 2);
    EXPECT_EQ(f.volani[1].hodnota, std::string("y\x03z", 3));
}

// Route records: 0 belongs to the value, 3 separates the chain's items;
// the byte after a tag-starting point is a tag whatever its value.
TEST(Kodovani, RouteRecordFraming)
{
    // The literals are split so that a digit after an octal escape is not read as part of it: "\0"
    // "4" is two bytes, while "\04" would be one.
    const std::string s = "\0" "4\2" "\1" "a\0b\2" "\6" "10\3" "7\3" "11\1" "\3" "x\1"s;
    Zapisovac z;
    const auto v = kodovani::Dekoduj(s, z, {kodovani::TRamec::Trasy});
    const std::vector<Volani> cekane = {{-1, 0, "4"}, {-1, 1, "a\0b"s}, {-1, 6, "10"}, {-1, 6, "7"},
                                        {-1, 6, "11"}, {-1, 3, "x"}};
    EXPECT_EQ(z.volani, cekane);
    EXPECT_EQ(z.hotove, 2);
    EXPECT_EQ(v.Nedokonceno, kodovani::TNedokonceno::Ne);
    EXPECT_EQ(v.Pozice, s.size());
}

// Where the bytes may end: between sections, or between the records of a
// flat framing; anywhere else the decoder says whether a record or only its
// section was left incomplete.
TEST(Kodovani, TellsWhereTheBytesEnd)
{
    using kodovani::TNedokonceno;
    using kodovani::TRamec;
    struct Pripad {
        std::string bajty;
        TRamec ramec;
        TNedokonceno konec;
        int zahozene;
    };
    // A finished record with its section still open, as in the second row, counts as an incomplete
    // section and drops nothing. In the flat framings a record's end is a valid place to stop, and
    // a record with one whole field and one cut short is dropped once.
    const std::vector<Pripad> pripady = {
        {"\1\0a\0"s, TRamec::Sekce, TNedokonceno::Ne, 0},
        {"\1\0a\1"s, TRamec::Sekce, TNedokonceno::Sekce, 0},
        {"\1"s, TRamec::Sekce, TNedokonceno::Sekce, 0},
        {"\1\0a\2"s, TRamec::Sekce, TNedokonceno::Zaznam, 1},
        {"\1\0a"s, TRamec::Sekce, TNedokonceno::Zaznam, 1},
        {""s, TRamec::Sekce, TNedokonceno::Ne, 0},
        {"\0a\1"s, TRamec::Trasy, TNedokonceno::Ne, 0},
        {"\0a\3"s, TRamec::Trasy, TNedokonceno::Zaznam, 1},
        {"\0a\2\1b"s, TRamec::Zaznamy, TNedokonceno::Zaznam, 1},
    };
    for (const Pripad& p : pripady) {
        Zapisovac z;
        const auto v = kodovani::Dekoduj(p.bajty, z, {p.ramec});
        EXPECT_EQ(v.Nedokonceno, p.konec) << bltest::hex(p.bajty);
        EXPECT_EQ(z.zahozene, p.zahozene) << bltest::hex(p.bajty);
        EXPECT_FALSE(v.Zastaveno);
    }
}

// A receiver skips sections it does not want, stops before a section or
// after a record; the repair of the damaged value and the conversion from
// Windows-1250 happen on the way.
TEST(Kodovani, ReceiverSkipsStopsAndGetsUtf8)
{
    struct Vyber : Zapisovac {
        kodovani::TSekce Sekce(int s, std::string_view zbytek)
        {
            sekce.push_back(s);
            if (s == 5)
                zbytekPetky = std::string(zbytek);
            return s == 2 ? kodovani::TSekce::Preskocit : s == 5 ? kodovani::TSekce::Konec : kodovani::TSekce::Cist;
        }
        std::string zbytekPetky;
    };
    // Section 2 holds two records, and both are passed over up to the section's closing zero, so
    // its fields do not reach the receiver.
    const std::string s = "\1\0\x8A\xE1rka\3x18.$92822y\0" "\2\0skip\1\0skip\0" "\3\0z\0" "\5\0trasa\1"s;
    Vyber v;
    const auto r = kodovani::Dekoduj(s, v, {kodovani::TRamec::Sekce, true});
    EXPECT_EQ(v.sekce, (std::vector<int>{1, 2, 3, 5}));
    const std::vector<Volani> cekane = {{1, 0, "Šárka"}, {1, 0, "30y"}, {3, 0, "z"}};
    EXPECT_EQ(v.volani, cekane);
    EXPECT_EQ(v.hotove, 2);
    EXPECT_TRUE(r.Zastaveno);
    // The position is that of the section byte 5 itself, while the receiver was handed the bytes
    // after it.
    EXPECT_EQ(r.Pozice, s.find('\5'));
    EXPECT_EQ(v.zbytekPetky, "\0trasa\1"s);

    struct PrvniZaznam : Zapisovac {
        bool KonecZaznamu(int)
        {
            ++hotove;
            return false;
        }
    } prvni;
    const auto r2 = kodovani::Dekoduj("\0a\1\0b\1"s, prvni, {kodovani::TRamec::Trasy});
    EXPECT_TRUE(r2.Zastaveno);
    EXPECT_EQ(r2.Pozice, 3u);
    EXPECT_EQ(prvni.volani.size(), 1u);
}

TEST(Kodovani, ListItemsAndTheirBytes)
{
    // Counting stops at the byte 2, which is not included: 4 + 6 + 2 bytes make 12, separators
    // counted. The two separators after it do not add items.
    const auto r = kodovani::PocetPrvku("1.5\3" "49.25\3" "16\2" "\3\3"s);
    EXPECT_EQ(r.Prvku, 3u);
    EXPECT_EQ(r.Bajtu, 12u);
    const std::string dlouhy = std::string(40, '7') + "\3" + std::string(40, '8') + "\0";
    EXPECT_EQ(kodovani::PocetPrvku(dlouhy).Prvku, 2u);
    EXPECT_EQ(kodovani::PocetPrvku(dlouhy).Bajtu, 81u);
    EXPECT_EQ(kodovani::PocetPrvku("\3\3\3"s).Prvku, 4u);
}

TEST(Kodovani, ConversionErrorReachesTheReader)
{
    struct Prisny : Zapisovac {
        void Polozka(int, int, std::string_view h) { bl::parseFloat(h); }
    } p;
    std::string s(1, '\x01');
    ZapisPolozku(0, "1,5", 0, s);
    EXPECT_THROW(kodovani::Dekoduj(s, p), bl::ConversionError);
}

TEST(Kodovani, TextRecordEscapesSurviveRoundTrip)
{
    const std::string nazev = "A|B;C\\D@@@E\r\nF 100%";
    const std::string zaznam = TTextovyZaznam("UZEL").Cele(7).Text(nazev).Cislo(0.25).Text("").Text("x").Text();
    EXPECT_EQ(zaznam.find('\n'), std::string::npos);
    EXPECT_EQ(KlicoveSlovoZaznamu(zaznam), "UZEL");

    std::vector<std::string> pole;
    CtiTextovyZaznam(zaznam, [&](int i, const std::string& h) {
        EXPECT_EQ(i, int(pole.size()));
        pole.push_back(h);
    });
    EXPECT_EQ(pole, (std::vector<std::string>{"7", nazev, "0.25", "", "x"}));

    // An old record without escapes reads as before; a literal % stays.
    pole.clear();
    CtiTextovyZaznam("UZEL|1|Nad 50% stoupá|x|zbytek", [&](int, const std::string& h) { pole.push_back(h); });
    // A field is reported when its closing '|' is found, so the tail after the last bar is not
    // delivered.
    EXPECT_EQ(pole, (std::vector<std::string>{"1", "Nad 50% stoupá", "x"}));
    // Unescaped '|' in an old record shifts the fields, as it always did.
    pole.clear();
    CtiTextovyZaznam("UZEL|a|b|c|", [&](int, const std::string& h) { pole.push_back(h); });
    EXPECT_EQ(pole.size(), 3u);
}

TEST(Kodovani, TextRecordListSeparatorAndRawFields)
{
    std::vector<std::pair<int, std::string>> volani;
    const auto nastav = [&](int i, const std::string& h) { volani.emplace_back(i, h); };
    // The field is split before it is unescaped: the %5C in the first field stays part of the
    // name, while the bare backslashes in the second give four calls with the same index.
    CtiTextovyZaznam("HRANA|Cesta%5Cx|1\\2\\3\\4|", nastav, '\\');
    const std::vector<std::pair<int, std::string>> cekane = {
        {0, "Cesta\\x"}, {1, "1"}, {1, "2"}, {1, "3"}, {1, "4"}};
    EXPECT_EQ(volani, cekane);

    volani.clear();
    // Zero means no list separator, and {1} names the field to hand over still escaped.
    CtiTextovyZaznam("UZEL|Jm%3Bno|a%3Bb;c;|", nastav, 0, {1});
    EXPECT_EQ(volani[0].second, "Jm;no");
    EXPECT_EQ(volani[1].second, "a%3Bb;c;");  // raw: the setter splits, then unescapes
    EXPECT_EQ(OdescapujText("a%3Bb"), "a;b");
}
