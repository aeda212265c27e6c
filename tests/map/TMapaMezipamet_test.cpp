// The screen caches, when they are rebuilt, and the hit tests that read them.
#include <gtest/gtest.h>

#include <algorithm>

#include "map/MapaTest.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"

using namespace bltest;

namespace {

// A view of 1000 x 1500 pixels per degree with 16 E 50.25 N at the top left:
// x = (lon - 16) * 1000, y = (50.25 - lat) * 1500, exact in binary.
struct Mezipamet : ::testing::Test {
    MalaOblast m;
    TUzel* okraj = m.Misto(1, "Okraj", 16.0, 50.125);          // (0, 187)
    TUzel* bor = m.Misto(2, "Bor", 16.125, 50.125, 3);         // (125, 187)
    TUzel* cihelna = m.Misto(3, "Cihelna", 16.1875, 50.125);   // (187, 187)
    TUzel* dub = m.Misto(4, "", 16.25, 50.0);                  // (250, 375) below the picture
    TUzel* el = m.Misto(5, "", 16.0625, 50.1875);              // (62, 93), unnamed
    TUzel* samota = m.Misto(6, "Samota", 16.3125, 50.21875);   // (312, 46), no path
    THrana* h1 = m.Cesta(1, okraj, bor, 6, {{16.0625, 50.15625}});  // over (62, 140)
    THrana* h2 = m.Cesta(2, bor, cihelna, 2);
    THrana* h3 = m.Cesta(3, cihelna, el, 10);
    THrana* h4 = m.Cesta(4, el, okraj, 5);
    Obraz obraz{400, 280};
    TMapa mapa;

    void SetUp() override
    {
        (void)dub;
        (void)samota;
        Priprav(mapa, m.oblast.get(), nullptr, obraz);
        Nastav();
    }
    void Nastav()
    {
        mapa.BoduNaStupenX = 1000;
        mapa.BoduNaStupenY = 1500;
        mapa.LevaDelka = 16;
        mapa.HorniSirka = 50.25;
    }
};

}  // namespace

TEST_F(Mezipamet, PlacesOnTheBorderAreNotCachedAndTiesKeepTheEarlier)
{
    mapa.Vykresli(nullptr, nullptr, true, 0);
    EXPECT_FALSE(mapa.JeUzelZobrazen(okraj));
    EXPECT_FALSE(mapa.JeUzelZobrazen(dub));
    EXPECT_TRUE(mapa.JeUzelZobrazen(bor));
    EXPECT_TRUE(mapa.JeUzelZobrazen(samota));

    // Bor and Cihelna lie 31 px either side of (156, 187); Bor comes first
    // in the region's list.
    std::vector<TUzel*> poradi(m.oblast->Uzly.begin(), m.oblast->Uzly.end());
    ASSERT_LT(std::find(poradi.begin(), poradi.end(), bor), std::find(poradi.begin(), poradi.end(), cihelna));
    mapa.MezPiktogramu = 5;
    EXPECT_EQ(mapa.NajdiUzel(156, 187, 40, true, true, true), bor);
    EXPECT_EQ(mapa.NajdiUzel(157, 187, 40, true, true, true), cihelna);
    // The square is strict: 20 px away needs a radius above 20.
    EXPECT_EQ(mapa.NajdiUzel(125, 167, 20, true, true, true), nullptr);
    EXPECT_EQ(mapa.NajdiUzel(125, 167, 21, true, true, true), bor);

    struct Pripad {
        int x, y;
        bool nepojmenovane, bezCest, vsechny;
        int mez;
        TUzel* ocekavano;
    };
    const Pripad pripady[] = {
        {62, 93, false, true, true, 5, nullptr},  // unnamed
        {62, 93, true, true, true, 5, el},
        {312, 46, true, false, true, 5, nullptr},  // without paths
        {312, 46, true, true, true, 5, samota},
        {125, 187, true, true, false, 2, nullptr},  // importance 3 above the limit 2
        {125, 187, true, true, false, 3, bor},
    };
    for (const Pripad& p : pripady) {
        mapa.MezPiktogramu = p.mez;
        EXPECT_EQ(mapa.NajdiUzel(p.x, p.y, 10, p.nepojmenovane, p.bezCest, p.vsechny), p.ocekavano)
            << p.x << "," << p.y;
    }

    // Square searches keep cache order, not nearness, and stop at the maximum.
    mapa.MezPiktogramu = 5;
    auto vse = mapa.UzlyVObdelniku(156, 187, 100, 0, true);
    EXPECT_EQ(vse->Pocet(), 3);
    auto prvni = mapa.UzlyVObdelniku(156, 187, 100, 1, true);
    ASSERT_EQ(prvni->Pocet(), 1);
    EXPECT_EQ(prvni->Prvek(0), vse->Prvek(0));
    EXPECT_EQ(vse->Prvek(0), el);
}

TEST_F(Mezipamet, PathsSegmentsAndShapePoints)
{
    mapa.SestavHranyMapy(0, nullptr);
    // h1 runs from (0, 187) over its shape point (62, 140) to (125, 187).
    EXPECT_EQ(mapa.NajdiHranu(93, 165, 8), h1);
    EXPECT_EQ(mapa.NajdiHranu(156, 189, 8), h2);
    EXPECT_EQ(mapa.NajdiHranu(156, 230, 8), nullptr);
    EXPECT_EQ(mapa.NajdiUsekHrany(31, 164, h1), 0);
    EXPECT_EQ(mapa.NajdiUsekHrany(93, 164, h1), 1);
    EXPECT_EQ(mapa.NajdiUsekHrany(93, 164, nullptr), 0);
    EXPECT_EQ(mapa.NajdiBodTvaru(64, 142, h1->BodyTvaru.get(), 5), h1->BodyTvaru->Bod(0));
    EXPECT_EQ(mapa.NajdiBodTvaru(68, 142, h1->BodyTvaru.get(), 5), nullptr);

    auto hrany = mapa.HranyVObdelniku(125, 187, 10, 0);
    EXPECT_EQ(hrany->Pocet(), 2);  // h1 and h2, each once
    EXPECT_TRUE(hrany->Obsahuje(h1) && hrany->Obsahuje(h2));
    EXPECT_EQ(mapa.HranyVObdelniku(125, 187, 10, 1)->Pocet(), 1);

    // Vertical pieces are sampled along them, up and down.
    TTrack stopa;
    mapa.TracksMapy = {{10, 200, 350, 350, &stopa}, {270, 220, 380, 380, &stopa}};
    EXPECT_EQ(mapa.NajdiStopu(352, 100, 5), &stopa);
    EXPECT_EQ(mapa.NajdiStopu(378, 240, 5), &stopa);
    EXPECT_EQ(mapa.NajdiStopu(365, 100, 5), nullptr);

    // A cable car leaves the map above level of detail 3, even on the route.
    TTrasa trasa;
    trasa.Zacni(cihelna);
    trasa.PridejUsek(h3, el);
    for (auto [L, ocekavano] : {std::pair{3, true}, {4, false}}) {
        mapa.SestavHranyMapy(L, &trasa);
        const bool je = std::any_of(mapa.HranyMapy.begin(), mapa.HranyMapy.end(),
                                    [&](const THranaMapy& z) { return z.Hrana == h3; });
        EXPECT_EQ(je, ocekavano) << L;
    }
    // The route keeps its paths at any level; others go below their kind.
    mapa.SestavHranyMapy(12, &trasa);
    EXPECT_TRUE(mapa.HranyMapy.empty());
    TTrasa silnice;
    silnice.Zacni(okraj);
    silnice.PridejUsek(h4, el);
    mapa.SestavHranyMapy(12, &silnice);
    ASSERT_FALSE(mapa.HranyMapy.empty());
    EXPECT_TRUE(std::all_of(mapa.HranyMapy.begin(), mapa.HranyMapy.end(),
                            [&](const THranaMapy& z) { return z.Hrana == h4; }));
}

TEST_F(Mezipamet, CachesAreRebuiltOnlyWhenTheViewOrTheFlagAsks)
{
    mapa.Vykresli(nullptr, nullptr, true, 0);
    ASSERT_FALSE(mapa.HranyMapy.empty());
    ASSERT_FALSE(mapa.UzlyMapy.empty());
    // Marks that a rebuild would wipe.
    const auto oznac = [&] {
        mapa.HranyMapy.front().Hrana = nullptr;
        mapa.UzlyMapy.front().x = -99;
    };
    const auto prestaveno = [&] { return mapa.HranyMapy.front().Hrana != nullptr && mapa.UzlyMapy.front().x != -99; };

    oznac();
    mapa.HranyMapy.front().Hrana = h2;  // still drawable
    mapa.Vykresli(nullptr, nullptr, false, 0);
    EXPECT_EQ(mapa.UzlyMapy.front().x, -99) << "a redraw without change rebuilt the place cache";
    EXPECT_EQ(mapa.HranyMapy.front().Hrana, h2) << "a redraw without change rebuilt the path cache";

    mapa.Vykresli(nullptr, nullptr, true, 0);
    EXPECT_TRUE(prestaveno());

    oznac();
    mapa.HranyMapy.front().Hrana = h2;
    mapa.Priblizit(-1, -1);
    mapa.Vykresli(nullptr, nullptr, false, 0);
    EXPECT_NE(mapa.UzlyMapy.front().x, -99) << "a zoom did not rebuild";
    EXPECT_NE(mapa.HranyMapy.front().Hrana, nullptr);

    // An edit that moves a place changes no count: the region's revision
    // tells the caches.
    mapa.Vykresli(nullptr, nullptr, true, 0);
    oznac();
    mapa.HranyMapy.front().Hrana = h2;
    bor->X += 0.01;
    m.oblast->ZmenaGrafu();
    mapa.Vykresli(nullptr, nullptr, false, 0);
    EXPECT_TRUE(prestaveno()) << "an edit did not rebuild";
}

TEST_F(Mezipamet, TheGridGivesWhatAWalkOverEveryPathGives)
{
    VzorovaMapa& v = Vzorova();
    ASSERT_TRUE(v.oblast);
    Obraz velky(800, 600);
    TMapa mapa;
    Priprav(mapa, v.oblast.get(), &v.stat, velky);
    mapa.ZobrazCelouOblast();
    for (int krok = 0; krok < 4; ++krok) {
        for (int L : {0, 4}) {
            mapa.SestavHranyMapy(L, nullptr);
            // The same walk without the grid.
            THranyMapy vse;
            const double zapad = mapa.LevaDelka, vychod = zapad + 800 / mapa.BoduNaStupenX;
            const double sever = mapa.HorniSirka, jih = sever - 600 / mapa.BoduNaStupenY;
            for (THrana* h : v.oblast->Hrany) {
                if (!(h->TypCesty >= L && (h->TypCesty < 9 || L <= 3)))
                    continue;
                std::vector<TBod> body{{h->Uzel1->X, h->Uzel1->Y, 0}};
                for (int i = 0; i < h->BodyTvaru->Pocet(); ++i)
                    body.push_back(*h->BodyTvaru->Bod(i));
                body.push_back({h->Uzel2->X, h->Uzel2->Y, 0});
                for (size_t i = 1; i < body.size(); ++i)
                    if (UsekZasahujeDoOkna(body[i - 1].X, body[i - 1].Y, body[i].X, body[i].Y, zapad, jih, vychod,
                                           sever))
                        vse.push_back({0, 0, (body[i - 1].X - zapad) * mapa.BoduNaStupenX, 0, h});
            }
            ASSERT_EQ(mapa.HranyMapy.size(), vse.size()) << krok << " L " << L;
            for (size_t i = 0; i < vse.size(); ++i) {
                ASSERT_EQ(mapa.HranyMapy[i].Hrana, vse[i].Hrana) << i;
                ASSERT_NEAR(mapa.HranyMapy[i].x1, vse[i].x1, 1e-6) << i;
            }
        }
        mapa.Priblizit(300 + 50 * krok, 200);
        mapa.Priblizit(300, 200);
        mapa.Priblizit(300, 200);
    }
}

TEST_F(Mezipamet, ObjectsRegionsAndTheLabelRegistry)
{
    TEntita linie, plocha;
    linie.TypObjektu = typentity::Linie;
    plocha.TypObjektu = typentity::Plocha;
    TEntitaMapy l;
    l.Entita = &linie;
    l.Obrys.push_back({100, 100, 10, 90, true});
    TEntitaMapy a;
    a.Entita = &plocha;
    a.Levy = 200;
    a.Pravy = 260;
    a.Horni = 50;
    a.Dolni = 90;
    a.Obrys.push_back({50, 90, 200, 260, true});
    mapa.EntityMapy = {l, a};
    EXPECT_EQ(mapa.NajdiEntitu(50, 103, 5), &linie);
    // Areas are not found by the nearest search...
    EXPECT_EQ(mapa.NajdiEntitu(230, 70, 5), nullptr);
    // ...but the square search reports one whose box touches the square,
    // even where the point is outside its outline.
    auto v = mapa.EntityVObdelniku(195, 95, 5, 0);
    ASSERT_EQ(v->Pocet(), 1);
    EXPECT_EQ(v->Prvek(0), &plocha);
    EXPECT_EQ(mapa.EntityVObdelniku(50, 100, 5, 0)->Prvek(0), &linie);

    THlavickaOblasti h1, h2;
    mapa.OblastiMapy = {{0, 100, 0, 100, &h1}, {40, 200, 40, 200, &h2}};
    EXPECT_EQ(mapa.OblastiVObdelniku(50, 50).size(), 2u);
    EXPECT_EQ(mapa.OblastiVObdelniku(100, 50).size(), 1u);  // strictly inside
    EXPECT_EQ(mapa.NajdiOblast(60, 60), &h1);                // centre (50, 50) is nearer
    EXPECT_EQ(mapa.NajdiOblast(110, 110), &h2);
    EXPECT_EQ(mapa.NajdiOblast(300, 300), nullptr);

    // The label registry: corners inside, borders touching and two
    // rectangles that cross like a plus sign all overlap.
    TEntityMapy registr;
    EXPECT_TRUE(TMapa::ZaregistrujObdelnikPopisku(registr, 100, 40, 140, 60));
    EXPECT_FALSE(TMapa::ZaregistrujObdelnikPopisku(registr, 130, 50, 170, 70));
    EXPECT_FALSE(TMapa::ZaregistrujObdelnikPopisku(registr, 140, 60, 150, 65));
    EXPECT_FALSE(TMapa::ZaregistrujObdelnikPopisku(registr, 115, 20, 125, 80));
    EXPECT_TRUE(TMapa::ZaregistrujObdelnikPopisku(registr, 141, 40, 180, 60));
    EXPECT_EQ(registr.size(), 2u);
}

TEST_F(Mezipamet, SeamChainsFollowTheBorder)
{
    // Three seamed places on the east side, one place seamed elsewhere; a
    // link to a region without seams gives no chain.
    for (auto [u, y] : {std::pair{bor, 50.3}, {cihelna, 50.1}, {el, 50.2}}) {
        u->Y = y;
        u->Svy->Pridej(106, u->ID);
    }
    okraj->Svy->Pridej(107, 1);
    m.oblast->Spoje->ZTextu("106V1;108S1;");
    mapa.Inicializuj(m.oblast.get(), nullptr, &obraz.platno, nullptr, 0, 0, 400, 280, 10, 1, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr);
    ASSERT_EQ(mapa.Svy.size(), 1u);
    std::vector<TUzel*> poradi(mapa.Svy[0]->begin(), mapa.Svy[0]->end());
    EXPECT_EQ(poradi, (std::vector<TUzel*>{cihelna, el, bor}));

    // Drawn in edit mode only, in the marked-place colour.
    const auto fialovych = [&] {
        mapa.ZobrazCelouOblast();
        mapa.Vykresli(nullptr, nullptr, true, 0);
        int n = 0;
        for (int y = 0; y < 280; ++y)
            for (int x = 0; x < 400; ++x)
                n += obraz.Pixel(x, y) == mapa.BarvaMista;
        return n;
    };
    EXPECT_EQ(fialovych(), 0);
    mapa.RezimUprav = true;
    EXPECT_GT(fialovych(), 100);
}
