// Trips: fields from their file texts, completion, list rows, ids.
#include <gtest/gtest.h>

#include <climits>

#include "diary/CasDeniku.h"
#include "diary/PodporaDeniku.h"
#include "diary/TDenik.h"
#include "diary/TVylet.h"
#include "platform/Numbers.h"

using bltest::den;
using bltest::hodin;

namespace {

std::unique_ptr<TVylet> vylet(int id)
{
    auto v = std::make_unique<TVylet>(den(5, 7, 2019));
    v->ID = id;
    return v;
}

}  // namespace

TEST(Vylet, TimesAndDurationsReadAndWrite)
{
    struct Pripad {
        const char* text;
        double hodiny;
        const char* zapsano;  // as the file holds it
    };
    const Pripad pripady[] = {
        {"00:00:00", 0, "00:00:00"},     {"01:30:00", 1.5, "01:30:00"}, {"1:05", 1 + 5 / 60.0, "01:05:00"},
        {"23:59:59", 23 + 59 / 60.0 + 59 / 3600.0, "23:59:59"},
        {"24:00:00", 24, "24:00:00"},    {"26:30:00", 26.5, "26:30:00"}, {"100:00:01", 100 + 1 / 3600.0, "100:00:01"},
    };
    for (const Pripad& p : pripady) {
        TVylet v;
        v.NastavPolozku(13, p.text);
        EXPECT_NEAR(v.Cas, hodin(p.hodiny), 1e-12) << p.text;
        EXPECT_EQ(v.Polozka(13), p.zapsano) << p.text;
        TVylet zpet;
        zpet.NastavPolozku(13, v.Polozka(13));
        EXPECT_EQ(zpet.Polozka(13), p.zapsano);
    }
    // A time of day keeps only its time of day.
    TVylet v;
    v.Od = den(5, 7, 2019) + hodin(9 + 5 / 60.0);
    EXPECT_EQ(v.Polozka(9), "09:05:00");

    for (const char* spatne : {"", "12", "1:60", "1:00:60", "a:00", "1:00:00:00", "-1:00", "1::00", "1,5:00"})
        EXPECT_THROW(v.NastavPolozku(13, spatne), bl::ConversionError) << spatne;
}

TEST(Vylet, FieldsFromTheirTexts)
{
    TVylet v;
    v.NastavPolozku(0, "05.07.2019");
    EXPECT_EQ(v.Datum, den(5, 7, 2019));
    v.NastavPolozku(11, "3.9");  // wind is read as a real, truncated
    EXPECT_EQ(v.Vitr, 3);
    // The heart-rate zones: 23 low, 24 medium, 25 high.
    v.NastavPolozku(23, "00:10:00");
    v.NastavPolozku(24, "00:20:00");
    v.NastavPolozku(25, "00:30:00");
    EXPECT_NEAR(v.CasNizkehoTepu * 24 * 60, 10, 1e-9);
    EXPECT_NEAR(v.CasStrednihoTepu * 24 * 60, 20, 1e-9);
    EXPECT_NEAR(v.CasVysokehoTepu * 24 * 60, 30, 1e-9);
    v.NastavPolozku(26, "nic");  // unknown tags are ignored
    v.NastavPolozku(200, "nic");

    // Indices outside their tables read as "not recorded".
    for (const char* p : {"8", "-1", "99"}) {
        v.Pocasi = 5;
        v.NastavPolozku(4, p);
        EXPECT_EQ(v.Pocasi, 0) << p;
    }
    v.NastavPolozku(11, "6");
    EXPECT_EQ(v.Vitr, 0);

    // Only track entry names are taken as the archive entry.
    for (const char* dobre : {"12.gpx", "0.t", "7.kml", "8.kmz", "9.plt"}) {
        v.NastavPolozku(21, dobre);
        EXPECT_EQ(v.SouborVArchivu, dobre);
    }
    for (const char* spatne : {"../x.gpx", "/etc/passwd", "12.GPX", "12.gpx/", "a12.gpx", "12.exe", ".gpx", "12",
                               "denik.dnk", "1/2.gpx", "12345678901.gpx"}) {
        v.NastavPolozku(21, "3.t");
        v.NastavPolozku(21, spatne);
        EXPECT_EQ(v.SouborVArchivu, "") << spatne;
    }

    for (auto [tag, text] : std::initializer_list<std::pair<int, const char*>>{
             {0, "31.2.2020"}, {0, "5/7/2019"}, {2, "1,5"}, {2, "nan"}, {3, "inf"}, {4, "2.5"}, {22, "x"},
             {5, "99999999999"}})
        EXPECT_THROW(v.NastavPolozku(tag, text), bl::ConversionError) << tag << " " << text;
}

TEST(Vylet, CompletesDistanceSpeedAndTime)
{
    struct Pripad {
        double delka, rychlost, hodiny;
        double delkaPo, rychlostPo, hodinyPo;
    };
    const Pripad pripady[] = {
        {30, 20, 0, 30, 20, 1.5},          // the time from distance and speed
        {0, 18.25, 2, 36.5, 18.25, 2},     // the distance, to one decimal
        {10, 0, 0.75, 10, 13.3, 0.75},     // the speed, to one decimal
        {10, 15, 2, 10, 15, 2},            // all three stay, even when they disagree
        {10, 0, 0, 10, 0, 0},              // two missing: nothing to compute
        {0.05, 0, 1, 0.05, 0.1, 1},        // 0.05 km/h rounds up
    };
    for (const Pripad& p : pripady) {
        TVylet v;
        v.Delka = p.delka;
        v.PrumernaRychlost = p.rychlost;
        v.Cas = hodin(p.hodiny);
        v.Dopocitej();
        EXPECT_DOUBLE_EQ(v.Delka, p.delkaPo) << p.delka << " " << p.rychlost << " " << p.hodiny;
        EXPECT_DOUBLE_EQ(v.PrumernaRychlost, p.rychlostPo);
        EXPECT_NEAR(v.Cas, hodin(p.hodinyPo), 1e-15);
    }
    EXPECT_DOUBLE_EQ(denik::ZaokrouhliNaDesetiny(-0.25), -0.3);
}

TEST(Vylet, RowOfTheTripList)
{
    TVylet v(den(5, 7, 2019) + 0.4);
    // Nothing above 0: empty cells and no pictures.
    std::vector<std::string> prazdny(21);
    prazdny[0] = "5.7.2019";
    EXPECT_EQ(v.SloupceSeznamu(), prazdny);
    EXPECT_EQ(v.IkonaPocasi(), -1);
    EXPECT_EQ(v.IkonaVetru(), -1);

    v.Nazev = "Okruh";
    v.Poznamka = "Přes Bor";
    v.Delka = 42.5;
    v.Pocasi = 3;
    v.Vitr = 2;
    v.Od = hodin(9 + 5 / 60.0);
    v.Do = hodin(14);
    v.Kolo = "Author";
    v.PrumernaRychlost = 18.2;
    v.MaxRychlost = 51;
    v.Cas = hodin(1 + 5 / 60.0);
    v.NastVyska = 350;
    v.SjetaVyska = 1250;
    v.Kadence = 85;
    v.Energie = 1200;
    v.PrumTep = 142;
    v.MaxTep = 180;
    v.CasNizkehoTepu = hodin(0.5);
    v.CasStrednihoTepu = hodin(25.5);
    v.CasVysokehoTepu = hodin(1 / 60.0);
    EXPECT_EQ(v.SloupceSeznamu(),
              (std::vector<std::string>{"5.7.2019", "Okruh", "Přes Bor", "42.5 km", "", "", "9:05:00", "14:00:00",
                                        "Author", "18.2 km/h", "51 km/h", "1:05:00", "350 m", "1250 m", "85",
                                        "1200 kJ", "142 t/min", "180 t/min", "0:30:00", "25:30:00", "0:01:00"}));
    EXPECT_EQ(v.IkonaPocasi(), 2);
    EXPECT_EQ(v.IkonaVetru(), 8);
    v.Pocasi = 7;
    v.Vitr = 5;
    EXPECT_EQ(v.IkonaPocasi(), 6);
    EXPECT_EQ(v.IkonaVetru(), 11);
}

TEST(Denik, GivesIdsAndKeepsOrder)
{
    TDenik d("ids.dnz");
    EXPECT_EQ(d.MaxId(), -1);
    EXPECT_EQ(d.NoveId(), 0);
    for (int id : {3, 7})
        d.PridejVylet(vylet(id));
    EXPECT_EQ(d.NoveId(), 8);

    // Deleting the middle one: the others keep their order.
    d.PridejVylet(vylet(8));
    TVylet* treti = d.DejVylet(2);
    d.SmazVylet(d.DejVylet(1));
    ASSERT_EQ(d.PocetVyletu(), 2);
    EXPECT_EQ(d.DejVylet(0)->ID, 3);
    EXPECT_EQ(d.DejVylet(1), treti);
    // The largest id deleted: the next trip takes it again.
    d.SmazVylet(treti);
    EXPECT_EQ(d.NoveId(), 4);

    // At the largest int the next id is the smallest free one.
    d.PridejVylet(vylet(INT_MAX));
    d.PridejVylet(vylet(0));
    EXPECT_EQ(d.NoveId(), 1);
}
