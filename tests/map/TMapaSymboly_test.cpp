// Symbols over the paths: route-number boxes, slope chevrons, start arrows
// and pictograms at any resolution.
#include <gtest/gtest.h>

#include "map/MapaTest.h"
#include "model/Geometrie.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "routes/TTrasa.h"

using namespace bltest;

namespace {

constexpr uint32_t Pozadi = 14348271;

}  // namespace

TEST(Symboly, RouteNumberBoxTakesTheColourOfASingleCycleMarking)
{
    struct Pripad {
        std::vector<int> kody;
        uint32_t barva;
    };
    // A single code 2 or 1 has its own colour. Two codes together, or code 9, give the common
    // colour 65535.
    for (const Pripad& p : {Pripad{{2}, 16746627}, {{1}, 4736254}, {{2, 3}, 65535}, {{9}, 65535}}) {
        MalaOblast m;
        TUzel* a = m.Misto(1, "", 16.0, 50.0);
        TUzel* b = m.Misto(2, "", 16.2, 50.0);
        THrana* h = m.Cesta(1, a, b, 4);
        h->CislaTras = "4046";
        for (int k : p.kody)
            h->SeznamCyklo->Pridej(k);
        // This is derived from the list, so it has to follow the loop that fills it.
        h->ZnaceniCyklo = h->SeznamCyklo->PrvniKod();
        Obraz obraz(400, 300);
        TMapa mapa;
        Priprav(mapa, m.oblast.get(), nullptr, obraz);
        Vycentruj(mapa, 16.1, 50.0, 12000);
        mapa.Vykresli(nullptr, nullptr, true, 0);
        // The rectangle is centred on pixel (200, 150), the middle of the road. At 12000 pixels
        // per degree the road is 2400 pixels long, so both its ends lie outside the picture.
        EXPECT_GT(Pocet(obraz, p.barva, QRect(170, 130, 60, 40)), 60) << p.barva;
    }
    // The lowest byte is red: 16746627 is 0xFF8883, which gives 0x83 = 131, 0x88 = 136 and 0xFF =
    // 255.
    EXPECT_EQ(bl::toQColor(16746627), QColor(131, 136, 255));
}

TEST(Symboly, OneChevronWhereTheRoadClimbsTheThreshold)
{
    for (auto [stoupani, znacek] : {std::pair{15.0, true}, {14.9, false}}) {
        MalaOblast m;
        // The road is 0.1 km long, about 84 pixels at the scale used below, so the whole climb is
        // in the picture.
        const double dl = KmNaStupneDelky(0.1, 50.0);
        TUzel* a = m.Misto(1, "", 16.1 - dl / 2, 50.0);
        TUzel* b = m.Misto(2, "", 16.1 + dl / 2, 50.0);
        a->Vyska = 300;
        // Percent times kilometres times 10 gives metres: 15 % over 0.1 km is a rise of 15 m.
        // Delka is set from the same distance, so the slope lands on the threshold and not beside
        // it.
        b->Vyska = 300 + stoupani * Vzdalenost(a->X, a->Y, b->X, b->Y) * 10;
        THrana* h = m.Cesta(1, a, b, 4);
        h->Delka = Vzdalenost(a->X, a->Y, b->X, b->Y);
        Obraz obraz(400, 300);
        TMapa mapa;
        Priprav(mapa, m.oblast.get(), nullptr, obraz);
        Vycentruj(mapa, 16.1, 50.0, 60000);
        mapa.Vykresli(nullptr, nullptr, true, 0);
        // Dark grey only in the chevron, at the middle of the climb.
        EXPECT_EQ(Pocet(obraz, 4473924) > 0, znacek) << stoupani;
        // Equal counts mean that no chevron was drawn outside the middle square; without a chevron
        // both are 0.
        EXPECT_EQ(Pocet(obraz, 4473924, QRect(185, 135, 30, 30)), Pocet(obraz, 4473924)) << stoupani;
    }
}

TEST(Symboly, TheRouteStartsWithAnArrowOnlyWhenItHasALeg)
{
    for (bool usek : {false, true}) {
        MalaOblast m;
        TUzel* a = m.Misto(1, "", 16.1, 50.0);
        TUzel* b = m.Misto(2, "", 16.2, 50.0);
        THrana* h = m.Cesta(1, a, b, 0);  // kind 0: no path drawn, only the route
        TTrasa trasa;
        // After this the route has a start but no leg, which is the case that must stay without an
        // arrow.
        trasa.Zacni(a);
        if (usek)
            trasa.PridejUsek(h, b);
        Obraz obraz(400, 300);
        TMapa mapa;
        Priprav(mapa, m.oblast.get(), nullptr, obraz);
        mapa.StartTrasy = true;
        Vycentruj(mapa, 16.1, 50.0, 12000);
        mapa.Vykresli(&trasa, nullptr, true, 0);
        // The arrow's black outline at the start.
        EXPECT_EQ(Pocet(obraz, 0, QRect(180, 130, 40, 40)) > 10, usek);
    }
}

TEST(Symboly, PictogramsAtEveryScreenResolution)
{
    TPiktogramy piktogramy;
    for (int dpi : {96, 120, 144}) {
        MalaOblast m;
        m.Misto(1, "", 16.1, 50.0, 1)->TypMista = 3;
        // These two places lie at least 300 pixels to the side of the middle, beyond the picture's
        // half width of 200, so only the first place can leave a mark.
        m.Misto(2, "", 16.0, 49.9, 1);
        m.Misto(3, "", 16.2, 50.1, 1);
        Obraz obraz(400, 300, TDruhPlatna::Obrazek, dpi);
        TMapa mapa;
        Priprav(mapa, m.oblast.get(), nullptr, obraz, &piktogramy, dpi / 96.0);
        Vycentruj(mapa, 16.1, 50.0, 3000 * dpi / 96.0);
        mapa.Vykresli(nullptr, nullptr, true, 0);
        ASSERT_GT(mapa.MezPiktogramu, 0);
        // The box of what is drawn around the place.
        int levy = 400, pravy = -1, horni = 300, dolni = -1;
        // The bounds start inside out. If nothing is drawn, the width comes to -1 - 400 + 1 = -400
        // and the checks below fail.
        for (int y = 100; y < 200; ++y)
            for (int x = 150; x < 250; ++x)
                if (obraz.Pixel(x, y) != Pozadi) {
                    levy = std::min(levy, x);
                    pravy = std::max(pravy, x);
                    horni = std::min(horni, y);
                    dolni = std::max(dolni, y);
                }
        // Multiplying before dividing keeps the integers exact: 16, 20 and 24 pixels for 96, 120
        // and 144 dpi.
        const int strana = 16 * dpi / 96;
        EXPECT_NEAR(pravy - levy + 1, strana, 2) << dpi;
        EXPECT_NEAR(dolni - horni + 1, strana, 2) << dpi;
        obraz.Uloz(QString("piktogram_%1dpi.png").arg(dpi));
    }
}
