// Itinerary rows as the route walk writes them: which places get a row,
// the cells of the three groups, icons, error texts, and the column shift
// without riding times.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/Formaty.h"
#include "model/TData.h"
#include "model/TNazvyKonstant.h"
#include "model/TUkazateleNaData.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/Numbers.h"
#include "routing/Itinerar.h"
#include "routing/ModelJizdy.h"
#include "routes/TTrasa.h"
#include "routing/Tabulka.h"
#include "support/MaleGrafy.h"

using bltest::pridejCestu;
using bltest::pridejMisto;
using Bunky = std::vector<std::string>;

namespace {

const TNazvyKonstant Nazvy = VychoziNazvyKonstant();

TTabulka itinerar(const TTrasa& t, bool sCasem, bool vsechnaMista, bool textyKroku = false)
{
    const TParametryRychlosti p;
    TTabulka it, st;
    VytvorItinerar(t, &it, Nazvy, sCasem ? &p : nullptr, st, vsechnaMista, textyKroku, 0);
    return it;
}

// A -> B -> C -> D of the small graph; B has no name.
struct TrasaMalymGrafem {
    bltest::MalyGraf g;
    TTrasa t;
    TrasaMalymGrafem()
    {
        t.Zacni(g.a);
        t.PridejUsek(g.ab, g.b);
        t.PridejUsek(g.bc, g.c);
        t.PridejUsek(g.cd, g.d);
    }
};

}  // namespace

// Unnamed B gets no row, so the first row's sections run to C over two
// paths and its path columns stay empty.
TEST(Itinerar, NamedPlacesWithAndWithoutRidingTimes)
{
    TrasaMalymGrafem r;
    const std::vector<Bunky> ocekavane = {
        {"Ústí", "0 km", "0:00", "500 m n.m.", "49.000000N", "15.000000E", "", "", "",
         "", "", "", "", "", "",
         "40 m", "60 m", "1.8 %", "4.8 %", "40 m", "60 m", "2.25 km", "1.25 km"},
        {"Bor", "3.5 km", "0:08", "480 m n.m.", "49.000000N", "15.000000E", "", "", "",
         "", "", "", "", "", "",
         "50 m", "", "5 %", "", "90 m", "60 m", "3.25 km", "1.25 km"},
        {"Lhota", "4.5 km", "0:11", "530 m n.m.", "49.000000N", "15.000000E", "", "", ""},
    };
    const std::vector<TUzel*> mista = {r.g.a, r.g.c, r.g.d};

    for (bool sCasem : {true, false}) {
        SCOPED_TRACE(sCasem ? "with speed parameters" : "without speed parameters");
        const TTabulka it = itinerar(r.t, sCasem, false);
        ASSERT_EQ(it.PocetRadku(), 3);
        for (int i = 0; i < 3; ++i) {
            Bunky o = ocekavane[size_t(i)];
            // Without times every cell after the distance moves one place left.
            if (!sCasem)
                o.erase(o.begin() + sloupecitinerare::Cas);
            EXPECT_EQ(it.Radky[size_t(i)].Bunky, o) << "row " << i;
            EXPECT_EQ(it.Radky[size_t(i)].Misto, mista[size_t(i)]);
            EXPECT_EQ(it.Radky[size_t(i)].Ikona, 0);
        }
        ASSERT_EQ(it.PocetSloupcu(), sCasem ? 23 : 22);
        EXPECT_EQ(it.Sloupce[2].Nadpis, sCasem ? "Čas" : "Výška");
        EXPECT_EQ(it.Sloupce[2].Cislo, sCasem ? sloupecitinerare::Cas : sloupecitinerare::Vyska);
        EXPECT_EQ(it.IndexSloupce(sloupecitinerare::UsekyDolu), sCasem ? 22 : 21);
        EXPECT_EQ(it.IndexSloupce(sloupecitinerare::Cas), sCasem ? 2 : -1);
    }
}

// A slope of 46 m over 1.011 km is 4.54995 %: rounded once it is 4.5 %.
TEST(Itinerar, SlopeIsRoundedOnce)
{
    TUkazateleNaUzly uzly;
    TUkazateleNaHrany hrany;
    TUzel* a = pridejMisto(uzly, 1, "Dole", 300);
    TUzel* b = pridejMisto(uzly, 2, "Nahoře", 346);
    TTrasa t;
    t.Zacni(a);
    t.PridejUsek(pridejCestu(hrany, 1, a, b, 1.011), b);
    const TTabulka it = itinerar(t, true, false);
    EXPECT_EQ(it.PocetRadku(), 2);
    EXPECT_EQ(it.Bunka(0, sloupecitinerare::SklonNahoru), "4.5 %");
    hrany.SmazVse();
    uzly.SmazVse();
}

// Every place with the path that leaves it: icons of kinds, markings and
// media, step texts for an unnamed place, a special place kind.
TEST(Itinerar, AllPlacesWithPathColumnsAndIcons)
{
    TUkazateleNaUzly uzly;
    TUkazateleNaHrany hrany;
    TUzel* s = pridejMisto(uzly, 1, "Start", 300);
    s->TypMista = 5;
    s->Poznamka = "studánka";
    TUzel* u = pridejMisto(uzly, 2, "", 300);
    TUzel* z = pridejMisto(uzly, 3, "Známka", 300);
    z->TypMista = TypTuristickaZnamka;
    TUzel* k = pridejMisto(uzly, 4, "Konec", 300);
    THrana* lesni = pridejCestu(hrany, 10, s, u, 1.25, {}, 2);
    lesni->Nazev = "Lesní cesta";
    lesni->SeznamPesi->Pridej(3);
    lesni->ZnaceniPesi = 3;
    lesni->SeznamCyklo->Pridej(5);
    lesni->ZnaceniCyklo = 5;
    lesni->CislaTras = "0025";
    lesni->Poznamka = "pozor na kořeny";
    THrana* silnice = pridejCestu(hrany, 11, u, z, 2, {}, 4);
    silnice->Nazev = "Silnice";
    THrana* neznama = pridejCestu(hrany, 12, z, k, 0.5, {}, 0);
    TData foto, text;
    foto.Druh = druhDat::LetniFotka;
    text.Druh = druhDat::ProstyText;
    s->SeznamDat->Pridej(&foto);
    s->SeznamDat->Pridej(&text);

    TTrasa t;
    t.Zacni(s);
    t.PridejUsek(lesni, u);
    t.PridejUsek(silnice, z);
    t.PridejUsek(neznama, k);
    const TTabulka it = itinerar(t, true, true, true);
    ASSERT_EQ(it.PocetRadku(), 4);
    const Bunky cestyStart = {"1.25 km", "Lesní cesta", "", "", "0025", "Pozor na kořeny"};
    const Bunky cestyBezejmenne = {"2 km", "Silnice", "", "", "", ""};
    const Bunky cestyZnamky = {"0.5 km", "", "", "", "", ""};
    const auto cesty = [&](int r) {
        const Bunky& b = it.Radky[size_t(r)].Bunky;
        return Bunky(b.begin() + sloupecitinerare::DelkaUseku, b.begin() + sloupecitinerare::PoznamkaCesty + 1);
    };
    EXPECT_EQ(cesty(0), cestyStart);
    EXPECT_EQ(cesty(1), cestyBezejmenne);
    EXPECT_EQ(cesty(2), cestyZnamky);
    EXPECT_EQ(it.Radky[3].PocetBunek(), 9);

    EXPECT_EQ(it.Bunka(0, 0), "Start");
    EXPECT_EQ(it.Bunka(0, sloupecitinerare::PoznamkaMista), "Studánka");
    EXPECT_EQ(it.Bunka(1, 0), "(z \"Lesní/polní\" na \"Silnice III.třídy/MK\")");
    EXPECT_EQ(it.Bunka(3, 0), "Konec");

    struct Ikona {
        int radek, sloupec, ikona;
    };
    const Ikona ikony[] = {
        {0, 0, 5},
        {0, sloupecitinerare::Foto, IkonaFoto},
        {0, sloupecitinerare::Text, IkonaText},
        {0, sloupecitinerare::Cesta, IkonaTypuCesty + 2},
        {0, sloupecitinerare::Z1, IkonaZnaceniPesi + 3},
        {0, sloupecitinerare::Z2, IkonaZnaceniCyklo + 5},
        {1, sloupecitinerare::Foto, -1},
        {1, sloupecitinerare::Cesta, IkonaTypuCesty + 4},
        {1, sloupecitinerare::Z1, -1},
        {1, sloupecitinerare::Z2, -1},
        {2, 0, -1},  // tourist stamp
        {2, sloupecitinerare::Cesta, -1},  // kind not set
    };
    for (const Ikona& i : ikony)
        EXPECT_EQ(it.Radky[size_t(i.radek)].IkonaBunky(i.sloupec), i.ikona) << i.radek << "/" << i.sloupec;
    EXPECT_EQ(it.Radky[2].Ikona, -1);

    // Level all the way: section climbs empty, totals filled.
    EXPECT_EQ(it.Bunka(0, sloupecitinerare::Nastoupano), "");
    EXPECT_EQ(it.Bunka(0, sloupecitinerare::SklonNahoru), "");
    EXPECT_EQ(it.Bunka(0, sloupecitinerare::NastoupanoCelkem), "0 m");
    EXPECT_EQ(it.Bunka(0, sloupecitinerare::UsekyNahoru), "0 km");

    // Without step texts the unnamed place shows its id; with unnamed places
    // off only the named ones remain, and no single path is described.
    EXPECT_EQ(itinerar(t, true, true, false).Bunka(1, 0), "(2)");
    const TTabulka jmenna = itinerar(t, true, false);
    ASSERT_EQ(jmenna.PocetRadku(), 3);
    EXPECT_EQ(jmenna.Bunka(1, 0), "Známka");
    EXPECT_EQ(jmenna.Bunka(0, sloupecitinerare::DelkaUseku), "");
    EXPECT_EQ(jmenna.Radky[0].IkonaBunky(sloupecitinerare::Cesta), -1);

    s->SeznamDat->Vyprazdni();
    hrany.SmazVse();
    uzly.SmazVse();
}

TEST(Itinerar, MissingPlaceAndMissingPath)
{
    bltest::MalyGraf g;
    TTrasa t;
    t.Zacni(nullptr);
    t.PridejUsek(nullptr, g.c);
    t.PridejUsek(g.cd, g.d);
    const TTabulka it = itinerar(t, true, true);
    ASSERT_EQ(it.PocetRadku(), 3);
    const std::string ChybaMista = "#Chyba: místo neexistuje";
    const std::string ChybaCesty = "#Chyba: cesta neexistuje";
    const Bunky prvni = {ChybaMista, "", "", "", "", "", "", "", ChybaMista,
                         "", "", "", "", "", ChybaCesty,
                         "", "", "", "", "0 m", "0 m", "0 km", "0 km"};
    EXPECT_EQ(it.Radky[0].Bunky, prvni);
    EXPECT_EQ(it.Radky[0].Ikona, -1);
    EXPECT_EQ(it.Radky[0].Misto, nullptr);
    // The missing start has no height: nothing climbs from it to Bor, only
    // the path to Lhota climbs.
    EXPECT_EQ(it.Bunka(1, 0), "Bor");
    EXPECT_EQ(it.Bunka(1, sloupecitinerare::Vzdalenost), "0 km");
    EXPECT_EQ(it.Bunka(1, sloupecitinerare::NastoupanoCelkem), "50 m");
    EXPECT_EQ(it.Bunka(1, sloupecitinerare::DelkaUseku), "1 km");
}

// Without an itinerary the walk writes only the statistics.
TEST(Itinerar, NoRowsWithoutAList)
{
    TrasaMalymGrafem r;
    TTabulka st;
    const TParametryRychlosti p;
    const TPrubehJizdy j = VytvorItinerar(r.t, nullptr, Nazvy, &p, st, true, true, 0);
    EXPECT_NEAR(j.Stoupani, 90, 1e-9);
    EXPECT_GT(st.PocetRadku(), 0);
}

// A route over a dozen places, some unnamed, with profile points inside the
// paths: the sections of the rows add up to the route's totals whichever
// places get rows.
TEST(Itinerar, SectionsAddUpAlongALongerRoute)
{
    TUkazateleNaUzly uzly;
    TUkazateleNaHrany hrany;
    const double vysky[12] = {410, 455, 430, 430, 512, 498, 470, 525, 560, 505, 480, 515};
    std::vector<TUzel*> mista;
    for (int i = 0; i < 12; ++i)
        mista.push_back(pridejMisto(uzly, 100 + i, i % 3 == 1 ? "" : "Místo " + std::to_string(i), vysky[i],
                                    15 + 0.01 * i, 49 + 0.005 * i));
    TTrasa t;
    t.Zacni(mista[0]);
    for (int i = 0; i + 1 < 12; ++i) {
        const double delka = 0.8 + 0.3 * (i % 4);
        const double stred = std::floor((vysky[i] + vysky[i + 1]) / 2) + (i % 2 ? 12 : -7);
        // Every other path is entered from its end 2.
        THrana* h = i % 2 ? pridejCestu(hrany, i, mista[size_t(i + 1)], mista[size_t(i)], delka,
                                        {{delka / 3, stred}}, 1 + i % 11)
                          : pridejCestu(hrany, i, mista[size_t(i)], mista[size_t(i + 1)], delka,
                                        {{delka / 3, stred}}, 1 + i % 11);
        t.PridejUsek(h, mista[size_t(i + 1)]);
    }
    ASSERT_TRUE(t.Kompletni);

    for (bool vsechna : {true, false}) {
        SCOPED_TRACE(vsechna ? "all places" : "named places");
        const TParametryRychlosti p;
        TTabulka it, st;
        const TPrubehJizdy j = VytvorItinerar(t, &it, Nazvy, &p, st, vsechna, false, 1);
        ASSERT_EQ(it.PocetRadku(), vsechna ? 12 : 8);
        double nahoru = 0, dolu = 0;
        for (int r = 0; r + 1 < it.PocetRadku(); ++r) {
            ASSERT_EQ(it.Radky[size_t(r)].PocetBunek(), 23);
            const std::string& n = it.Bunka(r, sloupecitinerare::Nastoupano);
            const std::string& s = it.Bunka(r, sloupecitinerare::Sjeto);
            if (!n.empty())
                nahoru += bl::parseFloat(n.substr(0, n.find(' ')));
            if (!s.empty())
                dolu += bl::parseFloat(s.substr(0, s.find(' ')));
            EXPECT_EQ(it.Bunka(r, sloupecitinerare::DelkaUseku).empty(), !vsechna);
        }
        // Each section is rounded to whole metres; the heights here are whole.
        EXPECT_DOUBLE_EQ(nahoru, t.SoucetStoupani);
        EXPECT_DOUBLE_EQ(dolu, t.SoucetKlesani);
        EXPECT_DOUBLE_EQ(j.Stoupani, t.SoucetStoupani);
        const int posledni = it.PocetRadku() - 1;
        const int predposledni = posledni - 1;
        EXPECT_EQ(it.Bunka(predposledni, sloupecitinerare::NastoupanoCelkem),
                  bl::formatRounded(t.SoucetStoupani, 0) + " m");
        EXPECT_EQ(it.Bunka(posledni, sloupecitinerare::Vzdalenost), bl::formatRounded(t.Delka, 2) + " km");
        EXPECT_EQ(it.Bunka(posledni, sloupecitinerare::Cas), MinutyNaText(j.Minuty));
        EXPECT_EQ(it.Bunka(posledni, sloupecitinerare::Sirka), FormatujSouradnici(49.055, true, 1));
        EXPECT_EQ(it.Radky[size_t(posledni)].Misto, mista.back());
    }
    hrany.SmazVse();
    uzly.SmazVse();
}
