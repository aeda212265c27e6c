// The itinerary of a saved route of the sample region, ridden with the
// default speed parameters and without them.
#include <gtest/gtest.h>

#include "Generator.h"
#include "model/TNazvyKonstant.h"
#include "regions/TOblast.h"
#include "routing/Itinerar.h"
#include "routing/ModelJizdy.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/Tabulka.h"

// Builds two itineraries of the same saved route, one with speed parameters and one with a null
// pointer in their place, and compares them row by row. The time column must be the only
// difference. The assertions on pointers and sizes come first because later lines dereference and
// index without checking.
TEST(ItinerarVzorove, SavedRouteWithAndWithoutRidingTimes)
{
    const TVzorovaMapa mapa = VygenerujVzorovouMapu();
    ASSERT_TRUE(mapa.Oblast->UlozeneTrasy);
    TTrasa* trasa = mapa.Oblast->UlozeneTrasy->Prvni();
    ASSERT_NE(trasa, nullptr);
    ASSERT_TRUE(trasa->Kompletni);
    ASSERT_GT(trasa->PocetUzlu(), 10);

    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    const TParametryRychlosti rychlost;
    TTabulka sCasem, bezCasu, statistika;
    VytvorItinerar(*trasa, &sCasem, nazvy, &rychlost, statistika, false, false, 0);
    VytvorItinerar(*trasa, &bezCasu, nazvy, nullptr, statistika, false, false, 0);

    ASSERT_GT(sCasem.PocetRadku(), 2);
    ASSERT_EQ(sCasem.PocetRadku(), bezCasu.PocetRadku());
    EXPECT_EQ(sCasem.PocetSloupcu(), bezCasu.PocetSloupcu() + 1);
    const int cas = sCasem.IndexSloupce(sloupecitinerare::Cas);
    ASSERT_GE(cas, 0);
    EXPECT_EQ(bezCasu.IndexSloupce(sloupecitinerare::Cas), -1);

    EXPECT_EQ(sCasem.Radky.front().Bunky[1], "0 km");
    EXPECT_EQ(sCasem.Radky.front().Bunky[size_t(cas)], "0:00");
    // Lower than any riding time, so the first row's 0 minutes passes the comparison.
    int predchozi = -1;
    for (size_t i = 0; i < sCasem.Radky.size(); ++i) {
        // A copy, because the time cell is erased from it below while the table keeps its own.
        auto bunky = sCasem.Radky[i].Bunky;
        // The riding time grows along the route...
        const std::string& t = bunky[size_t(cas)];
        const auto dvojtecka = t.find(':');
        ASSERT_NE(dvojtecka, std::string::npos) << t;
        // Compared as minutes, 1:05 being 65, since as text 10:00 would sort before 9:59.
        const int minut = std::stoi(t.substr(0, dvojtecka)) * 60 + std::stoi(t.substr(dvojtecka + 1));
        EXPECT_GE(minut, predchozi) << "row " << i;
        predchozi = minut;
        // ...and without speed parameters every later cell moves one place left.
        bunky.erase(bunky.begin() + cas);
        EXPECT_EQ(bunky, bezCasu.Radky[i].Bunky) << "row " << i;
        EXPECT_EQ(sCasem.Radky[i].Misto, bezCasu.Radky[i].Misto);
    }
    // Neighbouring rows may show equal times, so this rules out a column of zeros.
    EXPECT_GT(predchozi, 0);
}
