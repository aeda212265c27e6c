#include <gtest/gtest.h>

#include "model/Kodovani.h"
#include "platform/Numbers.h"

namespace {

struct Volani {
    int sekce, tag;
    std::string hodnota;
    bool operator==(const Volani&) const = default;
};

// Records every setter call and which records were completed.
struct Zapisovac : TPrijemceZaznamu {
    std::vector<Volani> volani;
    std::vector<int> sekce;
    int nove = 0, hotove = 0, zahozene = 0;
    void Sekce(int s) override { sekce.push_back(s); }
    void NovyZaznam(int) override { ++nove; }
    void Polozka(int s, int tag, const std::string& h) override { volani.push_back({s, tag, h}); }
    void KonecZaznamu(int) override { ++hotove; }
    void NedokoncenyZaznam(int) override { ++zahozene; }
};

}  // namespace

TEST(Kodovani, ExampleRecordBytesAndDecoding)
{
    std::string soubor;
    ZapisPolozku(0, "12", 2, soubor);
    ZapisPolozku(1, "Most", 2, soubor);
    ZapisPolozku(6, "", 2, soubor);
    ZapisSeznam(8, {"7", "9"}, 2, soubor);
    ZapisPolozku(7, "5", 0, soubor);
    const std::string ocekavane("\x00\x31\x32\x02\x01\x4D\x6F\x73\x74\x02\x08\x37\x03\x39\x02\x07\x35\x00", 18);
    EXPECT_EQ(soubor, ocekavane);

    Zapisovac z;
    DekodujSekce(std::string(1, '\x04') + soubor, z);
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
    DekodujSekce(s, z);
    EXPECT_EQ(z.sekce, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(z.hotove, 3);
    EXPECT_EQ(z.zahozene, 1);
    EXPECT_EQ(z.volani[3], (Volani{2, 1, "Ú"}));

    // Flat files: records end with 1; 0 and 3 are value bytes there.
    std::string plochy;
    ZapisPolozku(0, "x", 2, plochy);
    ZapisPolozku(1, std::string("y\x03z", 3), 1, plochy);
    plochy.replace(plochy.find('y') + 1, 1, std::string(1, '\x03'));
    ZapisPolozku(0, "w", 1, plochy);
    Zapisovac f;
    DekodujZaznamy(plochy, f);
    EXPECT_EQ(f.nove, 2);
    EXPECT_EQ(f.hotove, 2);
    EXPECT_EQ(f.volani[1].hodnota, std::string("y\x03z", 3));
}

TEST(Kodovani, ConversionErrorReachesTheReader)
{
    struct Prisny : Zapisovac {
        void Polozka(int, int, const std::string& h) override { bl::parseFloat(h); }
    } p;
    std::string s(1, '\x01');
    ZapisPolozku(0, "1,5", 0, s);
    EXPECT_THROW(DekodujSekce(s, p), bl::ConversionError);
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
    CtiTextovyZaznam("HRANA|Cesta%5Cx|1\\2\\3\\4|", nastav, '\\');
    const std::vector<std::pair<int, std::string>> cekane = {
        {0, "Cesta\\x"}, {1, "1"}, {1, "2"}, {1, "3"}, {1, "4"}};
    EXPECT_EQ(volani, cekane);

    volani.clear();
    CtiTextovyZaznam("UZEL|Jm%3Bno|a%3Bb;c;|", nastav, 0, {1});
    EXPECT_EQ(volani[0].second, "Jm;no");
    EXPECT_EQ(volani[1].second, "a%3Bb;c;");  // raw: the setter splits, then unescapes
    EXPECT_EQ(OdescapujText("a%3Bb"), "a;b");
}
