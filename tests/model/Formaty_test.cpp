/*
 * Checks the conversions between numbers and text that the model uses for coordinates, times,
 * flags and OziExplorer fields, and the reading of coordinate pairs from a text file. Most tests
 * run tables of inputs with exact expected strings, so padding, signs and trailing spaces count as
 * part of the result. Where a conversion has an inverse, some values are also taken there and
 * back. The file test writes its own input to a fresh folder before each load and checks what is
 * appended to the point list.
 */
#include <gtest/gtest.h>

#include "model/Formaty.h"
#include "model/TBody.h"
#include "platform/Numbers.h"
#include "support/TestSupport.h"

#include <cmath>

namespace {

// One coordinate in degrees. sirka picks the letters N and S instead of E and W; zapis is 0 for
// decimal degrees, 1 for degrees and minutes, 2 for degrees, minutes and seconds.
struct Souradnice {
    double v;
    bool sirka;
    int zapis;
    const char* text;
};

}  // namespace

TEST(Formaty, CoordinateNotations)
{
    // For 49.123456 the fraction gives 0.123456 * 60 = 7.40736 minutes, and 0.40736 * 60 = 24.4416
    // seconds. Zero gets no letter, though notation 1 keeps a space in its place. Negative values
    // carry both a minus and a letter, except that -0.5 in notation 2 shows only the S, its whole
    // degrees being 0.
    const Souradnice pripady[] = {
        {49.5, true, 0, "49.500000N"},
        {49.5, true, 1, "N 49°30.0000' "},
        {49.5, true, 2, "49°30'0.00''N"},
        {0, false, 0, "0.000000"},
        {0, false, 1, " 0°0.0000' "},
        {0, false, 2, "0°0'0.00''"},
        {49.123456, true, 0, "49.123456N"},
        {49.123456, true, 1, "N 49°7.4074' "},
        {49.123456, true, 2, "49°7'24.44''N"},
        {-12.5, false, 0, "-12.500000W"},
        {-12.5, false, 1, "W -12°30.0000' "},
        {-12.5, false, 2, "-12°30'0.00''W"},
        {18.25, false, 2, "18°15'0.00''E"},
        {-0.5, true, 2, "0°30'0.00''S"},
        // Minutes or seconds that round to 60 carry into the next unit.
        {49.99999999, true, 2, "50°0'0.00''N"},
        {49.99999999, true, 1, "N 50°0.0000' "},
        {-49.99999999, true, 2, "-50°0'0.00''S"},
        {-0.999999999, false, 1, "W -1°0.0000' "},
        {49.0 + 7.0 / 60 + 59.999 / 3600, true, 2, "49°8'0.00''N"},
        {49.0 + 59.99999 / 60, true, 1, "N 50°0.0000' "},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(FormatujSouradnici(p.v, p.sirka, p.zapis), p.text) << p.v << " notation " << p.zapis;
}

TEST(Formaty, FixedDecimals)
{
    // e is the power of ten of the last digit kept: -2 keeps hundredths, while 2 rounds to
    // hundreds, so 1250 gives 1300. A negative value that rounds to zero loses its minus.
    const struct {
        double x;
        int e;
        const char* text;
    } pripady[] = {
        {49, -6, "49.000000"},
        {0.1234567, -6, "0.123457"},
        {7.5, -4, "7.5000"},
        {-2.5, 0, "-3"},  // halves away from zero
        {0.125, -2, "0.13"},
        {-0.125, -2, "-0.13"},
        {0.0000041, -6, "0.000004"},  // the general form would be "4E-6"
        {0.00001, -6, "0.000010"},
        {-0.0000003, -6, "0.000000"},
        {59.99999, -4, "60.0000"},
        {1234, 2, "1200"},
        {1250, 2, "1300"},
        {0, -2, "0.00"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(CisloNaText(p.x, p.e), p.text) << p.x << " e " << p.e;
}

TEST(Formaty, DegreesMinutesSeconds)
{
    int d = 0, m = 0;
    // Starts at a value no correct result can have, so seconds left unset would fail the check.
    double s = -1;
    bool neg = false;
    DmsZeStupnu(-16.5, d, m, s, neg);
    EXPECT_EQ(d, 16);
    EXPECT_EQ(m, 30);
    EXPECT_NEAR(s, 0, 1e-9);
    EXPECT_TRUE(neg);
    // The sign travels apart from the degrees, because whole degrees of 0 could not hold a minus.
    // Here it is applied to the whole sum: -(16 + 30/60) = -16.5.
    EXPECT_DOUBLE_EQ(StupneZeDms(16, 30, 0, true), -16.5);

    DmsZeStupnu(49.123456, d, m, s, neg);
    EXPECT_EQ(d, 49);
    EXPECT_EQ(m, 7);
    EXPECT_NEAR(s, 24.4416, 1e-6);
    EXPECT_FALSE(neg);
    EXPECT_NEAR(StupneZeDms(d, m, s, neg), 49.123456, 1e-12);

    double mi = 0;
    DmZeStupnu(-49.5, d, mi, neg);
    EXPECT_EQ(d, 49);
    EXPECT_NEAR(mi, 30, 1e-9);
    EXPECT_TRUE(neg);
    // Fractional minutes with zero seconds are valid input too, so the same function also reverses
    // the split into degrees and minutes.
    EXPECT_DOUBLE_EQ(StupneZeDms(d, mi, 0, neg), -49.5);
}

TEST(Formaty, OziExplorerFields)
{
    // Feet are padded on the left to seven characters, with one decimal.
    EXPECT_EQ(MetryNaStopy(100), "  328.1");
    EXPECT_EQ(MetryNaStopy(0), "    0.0");
    EXPECT_EQ(VyskaOzi(0), " -777.0");  // unknown: Ozi's "no altitude"
    EXPECT_EQ(VyskaOzi(300), "  984.2");
    EXPECT_EQ(VyskaOzi(-2), "   -6.6");
    // The result shows the factor in use, 3.2808 feet to the metre.
    EXPECT_EQ(MetryNaStopy(10000000), "32808000.0");  // longer texts are not cut
    EXPECT_EQ(FormatujStupneOzi(49.5), "  49.500000");
    EXPECT_EQ(FormatujStupneOzi(-123.4567891), "-123.456789");
    EXPECT_EQ(FormatujStupneOzi(0.0000005), "   0.000001");

    EXPECT_EQ(OdstranDiakritiku("Příliš žluťoučký kůň úpěl ďábelské ódy"),
              "Prilis zlutoucky kun upel dabelske ody");
    EXPECT_EQ(OdstranDiakritiku("ŠŚŤŽŹĽĹŔŘÁÄĆČÉËĚÍĎŃŇÓÖŮÚÜÝ"), "SSTZZLLRRAACCEEEIDNNOOUUUY");
    EXPECT_EQ(OdstranDiakritiku("šśťžźľĺŕřáäćčéëěíďńňóöůúüý"), "sstzzllrraacceeeidnnoouuuy");
    EXPECT_EQ(OdstranDiakritiku("ôőűłąęşţ°"), "ôőűłąęşţ°");
    // The literal is split because the hex escape would otherwise take the b as a further digit. A
    // byte that is not valid UTF-8 must pass through unchanged.
    EXPECT_EQ(OdstranDiakritiku(std::string("a\xFF" "b", 3)), std::string("a\xFF" "b", 3));
    // Letters written as a base letter and combining marks (as some systems
    // and web forms hand names over) lose their marks as the composed ones do.
    EXPECT_EQ(OdstranDiakritiku("Mu\u0308nchen, Z\u030Ca\u0301r, Ku\u030An\u030C"), "Munchen, Zar, Kun");
    EXPECT_EQ(OdstranDiakritiku("Z\u030Ca\u0301r"), OdstranDiakritiku("Žár"));
    EXPECT_EQ(OdstranDiakritiku("q\u0301"), "q\u0301");  // no such letter: kept as written
    EXPECT_EQ(TextProOzi("Bru\u0308cke", 7, false), "Brucke ");

    // The text is cut to the width before the comma is dropped: six characters leave "Řeka,m",
    // which becomes "Rekam" and is then padded back to six. The flag puts the padding on the left.
    EXPECT_EQ(TextProOzi("Řeka,most", 6, true), " Rekam");
    EXPECT_EQ(TextProOzi("Řeka,most", 6, false), "Rekam ");
    EXPECT_EQ(TextProOzi("Brno", 14, false), "Brno          ");
    EXPECT_EQ(TextProOzi("12", 4, true), "  12");
    EXPECT_EQ(TextProOzi("Żywiec", 4, true), "Żywi");  // kept letters count as one character each
    EXPECT_EQ(TextProOzi("", 3, false), "   ");
    // A line break would tear the record the field stands in.
    EXPECT_EQ(TextProOzi("Chata\r\npod\thorou", 14, false), "Chata  pod hor");
    // The length is given because the zero byte would otherwise end the string. Control characters
    // become spaces, and the result is filled to 40 characters.
    EXPECT_EQ(TextProOziKratky(std::string("A\nB\0C\x7f", 6)), "A B C" + std::string(35, ' '));

    const std::string padesat = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX";
    EXPECT_EQ(TextProOziKratky(padesat), padesat.substr(0, 40));
    EXPECT_EQ(TextProOziKratky("Žďár, nad Sázavou"), "Zdar nad Sazavou" + std::string(24, ' '));
    // Unlike in TextProOzi, commas are dropped before the cut, so they use up none of the 40
    // characters and the x behind them survives.
    EXPECT_EQ(TextProOziKratky(",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,x"), "x" + std::string(39, ' '));
}

TEST(Formaty, HoursAndMinutes)
{
    EXPECT_EQ(MinutyNaText(5), "0:05");
    // The fraction of a minute is cut off, not rounded: 125 minutes make 2 hours and 5 minutes.
    EXPECT_EQ(MinutyNaText(125.7), "2:05");
    EXPECT_EQ(MinutyNaText(59), "0:59");
    EXPECT_EQ(MinutyNaText(725), "12:05");
    EXPECT_EQ(MinutyNaText(0), "0:00");

    // A number without a colon means hours, and a missing part counts as 0. Minutes may exceed 59:
    // 1:75 is 60 + 75 = 135.
    const struct {
        const char* text;
        int minuty;
    } pripady[] = {
        {"1:30", 90}, {"0:05", 5}, {"2", 120}, {"10:", 600}, {"", 0},
        {":", 0},     {" 1:30", 90}, {"1: 5 ", 65}, {"1:75", 135},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(TextNaMinuty(p.text), p.minuty) << p.text;

    // The last two overflow in different places: 99999999999 does not fit an int as hours, while
    // 40000000 does but makes 2400000000 minutes.
    for (const char* spatne : {"1:3x", "x", "1:30:00", "-1:00", "1.5", "1 2:00", "99999999999:00", "40000000:00"})
        EXPECT_THROW(TextNaMinuty(spatne), bl::ConversionError) << spatne;

    EXPECT_EQ(TextNaMinuty(MinutyNaText(725)), 725);
}

TEST(Formaty, FlagsAndComparisons)
{
    const bool pole[] = {true, false, true};
    EXPECT_EQ(PoleNaText(pole, 3), "101");
    EXPECT_EQ(PoleNaText(pole, 0), "");

    bool tri[] = {false, true, true};
    TextNaPole("10", tri, 3);
    EXPECT_TRUE(tri[0]);
    EXPECT_FALSE(tri[1]);
    EXPECT_TRUE(tri[2]);  // beyond the text: kept

    bool dva[] = {false, false, true};
    TextNaPole("1111", dva, 2);  // beyond the array: ignored
    EXPECT_TRUE(dva[0]);
    EXPECT_TRUE(dva[1]);
    EXPECT_TRUE(dva[2]);
    TextNaPole("x1", dva, 2);  // anything but "1" is false
    EXPECT_FALSE(dva[0]);
    EXPECT_TRUE(dva[1]);

    EXPECT_EQ(PorovnejCisla(2.5, 1), 1);
    EXPECT_EQ(PorovnejCisla(-1, 0.5), -1);
    EXPECT_EQ(PorovnejCisla(3, 3), 0);
    EXPECT_EQ(PorovnejCelaCisla(7, -2), 1);
    EXPECT_EQ(PorovnejCelaCisla(-2, 7), -1);
    EXPECT_EQ(PorovnejCelaCisla(4, 4), 0);
}

TEST(Formaty, LinesAndPlaceholders)
{
    // The old entry must vanish, as the list is replaced and not extended. Only the line feed
    // splits, so a carriage return stays on its line, and a final line feed adds no empty line.
    std::vector<std::string> radky{"stary"};
    TextNaRadky("a\r\nb", radky);
    EXPECT_EQ(radky, (std::vector<std::string>{"a\r", "b"}));
    TextNaRadky("a\n\nb\n", radky);
    EXPECT_EQ(radky, (std::vector<std::string>{"a", "", "b"}));
    TextNaRadky("\n", radky);
    EXPECT_EQ(radky, (std::vector<std::string>{""}));
    TextNaRadky("", radky);
    EXPECT_TRUE(radky.empty());

    EXPECT_EQ(NahradText("# km", "#", "12"), "12 km");
    // Only the first occurrence is replaced; an empty search text, below, changes nothing.
    EXPECT_EQ(NahradText("a#b#", "#", "x"), "axb#");
    EXPECT_EQ(NahradText("bez", "#", "x"), "bez");
    EXPECT_EQ(NahradText("Mapa #?", "#", "Brno"), "Mapa Brno?");
    EXPECT_EQ(NahradText("abc", "", "x"), "abc");
    EXPECT_EQ(NahradText("Typ|Podtyp|Dalsi", "|", ", "), "Typ, Podtyp|Dalsi");
}

TEST(Formaty, CoordinateFile)
{
    const QString dir = bltest::freshDir("Formaty_gps");
    // Overwrites the same file on each call and loads it into the given list, which keeps the
    // points it had.
    const auto nacti = [&](const std::string& obsah, TBody& body) {
        const QString soubor = dir + "/trasa.gps";
        bltest::writeFileBytes(soubor, obsah);
        return body.NactiZeSouboru(soubor.toStdString());
    };

    TBody body;
    body.Pridej(1, 2, 7);  // points already in the list stay
    ASSERT_TRUE(nacti("T N49,123456 E018,654321 1,5", body));
    ASSERT_EQ(body.Pocet(), 2);
    EXPECT_EQ(body.Bod(0)->X, 1);
    // The file gives latitude first, but X holds the longitude, so the second number lands in X.
    EXPECT_DOUBLE_EQ(body.Bod(1)->X, 18.654321);
    EXPECT_DOUBLE_EQ(body.Bod(1)->Y, 49.123456);
    EXPECT_EQ(body.Bod(1)->Priznak, 0);

    // A pair needs exactly six decimals in both numbers and a space after the second. A number
    // that does not fit is passed over and the search goes on, so the broken N49,1 does not spoil
    // the two pairs in its case.
    const struct {
        const char* obsah;
        int pocet;
    } pripady[] = {
        {"N49,12345 E18,654321 ", 0},            // five decimals
        {"N49,1234567 E18,654321 ", 0},          // seven decimals
        {"N49,123456 E18,654321", 0},            // no space after the second number
        {"N,123456 E18,654321 ", 0},             // no whole part
        {"S,123456 E18,654321 ", 0},
        {"N12345,123456 E18,654321 ", 0},        // five whole digits
        {"N49,123456 x E18,654321 ", 0},
        {"", 0},
        {"49,000001   18,000002 ", 1},           // no letters, several spaces
        {"N49,1 N49,123456 E18,654321 N50,000000 E17,000000 \r\n", 2},
        {"N49,123456 E18,654321 x N49,123456 E18,654321 ", 2},
        {"Řeka N49,123456 E18,654321 ", 1},
    };
    for (const auto& p : pripady) {
        TBody b;
        EXPECT_TRUE(nacti(p.obsah, b));
        EXPECT_EQ(b.Pocet(), p.pocet) << p.obsah;
    }

    TBody jih;
    ASSERT_TRUE(nacti("S33,856000 W151,215000 ", jih));
    ASSERT_EQ(jih.Pocet(), 1);
    // S and W turn the values negative.
    EXPECT_DOUBLE_EQ(jih.Bod(0)->X, -151.215);
    EXPECT_DOUBLE_EQ(jih.Bod(0)->Y, -33.856);

    // A Windows-1250 name before the pair is skipped like any other text.
    TBody cp;
    ASSERT_TRUE(nacti("\x8Elutice N49,500000 E17,250000 ", cp));
    ASSERT_EQ(cp.Pocet(), 1);
    EXPECT_DOUBLE_EQ(cp.Bod(0)->X, 17.25);

    // A file that cannot be read reports failure and adds nothing.
    TBody nic;
    nic.Pridej(5, 5);
    EXPECT_FALSE(nic.NactiZeSouboru((dir + "/chybi.gps").toStdString()));
    // A directory's path counts as an unreadable file too.
    EXPECT_FALSE(nic.NactiZeSouboru(dir.toStdString()));
    EXPECT_EQ(nic.Pocet(), 1);
}
