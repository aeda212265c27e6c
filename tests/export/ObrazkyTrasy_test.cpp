// Pictures of a route: sizes, margins, scales, the turned strip, the
// statistics table and the saved formats.
#include <gtest/gtest.h>

#include <QFont>
#include <QPainter>

#include "export/ObrazkyTrasy.h"
#include "routing/TProfil.h"
#include "support/TestSupport.h"
#include "export/Podklady.h"

namespace {

// The profile as the picture computes it, for comparing sizes.
QSize spocitany(const TTrasa& trasa, const TFNast& n, int sirka, int vyska, double f)
{
    TProfil profil;
    // The margin is taken off before the profile is computed, because the picture adds it again
    // around the result. NastavPlatno comes first, as Spocitej works with the limits, grid and
    // factors set there.
    const int m = OkrajProfilu(f);
    profil.NastavPlatno(nullptr, nullptr, true, true, n.MinY, n.MaxY, n.MrizkaX, n.MrizkaY, nullptr, f, f, nullptr);
    profil.Spocitej(&trasa, sirka - m, vyska - m, n.HodnotaMinY, n.HodnotaMaxY);
    return {profil.Sirka(), profil.Vyska()};
}

}  // namespace

TEST(ObrazekProfilu, FittedPicturesAreTheComputedProfilePlusTheMargin)
{
    bltest::PodkladyTrasy p;
    // The margin is 40 pixels times the factor, so 1.05 gives 42.
    const std::pair<double, int> okraje[] = {{1, 40}, {1.05, 42}, {1.5, 60}, {3, 120}};
    for (const auto& [f, m] : okraje)
        EXPECT_EQ(OkrajProfilu(f), m) << f;
    for (double f : {1.0, 1.5}) {
        TVolbyProfilu v;
        v.Zvetseni = f;
        // When fitting, 600 x 200 is just the space offered. The picture takes the size the
        // profile really needs, plus the margin.
        v.Prizpusobit = true;
        v.AdresaWebu = true;
        const TObrazekTrasy o = ObrazekProfilu(p.trasa, p.nast, 600, 200, v);
        ASSERT_TRUE(o.Hotovo()) << f;
        const QSize s = spocitany(*p.trasa, p.nast, 600, 200, f);
        EXPECT_EQ(o.Obrazek.size(), QSize(s.width() + OkrajProfilu(f), s.height() + OkrajProfilu(f))) << f;
        o.Obrazek.save(bltest::artefactDir() + QString("/ObrazekProfilu-%1.png").arg(int(f * 100)));
    }
    // Without fitting the picture keeps the asked size.
    EXPECT_EQ(ObrazekProfilu(p.trasa, p.nast, 750, 250, {}).Obrazek.size(), QSize(750, 250));
}

TEST(ObrazekProfilu, SizesBelowTheMinimumAndScalesTooFineDrawNothing)
{
    bltest::PodkladyTrasy p;
    // The first two sizes miss by one pixel in one direction each, so width and height are both
    // shown to be checked.
    const QSize male[] = {{99, 600}, {600, 99}, {0, 0}};
    for (const QSize& s : male) {
        const TObrazekTrasy o = ObrazekProfilu(p.trasa, p.nast, s.width(), s.height(), {});
        EXPECT_EQ(o.Stav, TStavObrazku::Maly);
        EXPECT_TRUE(o.Obrazek.isNull());
    }
    // A missing route has a state of its own, which lets a caller tell it from a bad size.
    EXPECT_EQ(ObrazekProfilu(nullptr, p.nast, 600, 200, {}).Stav, TStavObrazku::BezPodkladu);

    // 1 : 10.000 is 2.8 m per pixel: a 7 km route is 2500 pixels wide
    // whatever the width field says, a 100 km route would be 35 715.
    EXPECT_DOUBLE_EQ(KmNaPixel(1), 0.0028);
    EXPECT_DOUBLE_EQ(MNaPixel(9), 28);
    // Numbers just outside the list of scales give 0, not a value read past its end.
    EXPECT_EQ(KmNaPixel(0), 0);
    EXPECT_EQ(KmNaPixel(10), 0);
    TTrasa kratka;
    kratka.Delka = 7;
    kratka.Profil->Pridej(0, 300);
    kratka.Profil->Pridej(7, 400);
    TVolbyProfilu v;
    v.MeritkoX = 1;
    v.Prizpusobit = true;
    // The asked width of 100 is ignored because a fixed scale is set: 7 km / 0.0028 km per pixel =
    // 2500 pixels, and the margin of 40 comes on top.
    const TObrazekTrasy o = ObrazekProfilu(&kratka, p.nast, 100, 200, v);
    ASSERT_TRUE(o.Hotovo());
    EXPECT_EQ(o.Obrazek.width(), 2500 + 40);
    TTrasa dlouha;
    dlouha.Delka = 100;
    dlouha.Profil->Pridej(0, 300);
    dlouha.Profil->Pridej(100, 400);
    EXPECT_EQ(ObrazekProfilu(&dlouha, p.nast, 600, 200, v).Stav, TStavObrazku::PrilisVelky);
}

TEST(ObrazekMapyAProfilu, TheStripTurnedRightMovesPixelCRToWMinus1MinusRC)
{
    bltest::PodkladyTrasy p;
    TVolbyProfilu vp;
    // The flat strip is the reference for both turned ones. It is 600 long because a strip at the
    // side runs along the full height of 600, and 200 is its thickness.
    const TObrazekTrasy pas = ObrazekProfilu(p.trasa, p.nast, 600, 200, vp);
    ASSERT_TRUE(pas.Hotovo());
    const TObrazekTrasy vpravo = ObrazekMapyAProfilu(&bltest::malaOblast(), nullptr, p.trasa, p.nast, 600, 600, 200,
                                                     TPolohaProfilu::Vpravo, {}, vp);
    ASSERT_TRUE(vpravo.Hotovo());
    ASSERT_EQ(vpravo.Obrazek.size(), QSize(600, 600));
    const TObrazekTrasy vlevo = ObrazekMapyAProfilu(&bltest::malaOblast(), nullptr, p.trasa, p.nast, 600, 600, 200,
                                                    TPolohaProfilu::Vlevo, {}, vp);
    ASSERT_TRUE(vlevo.Hotovo());
    int rozdilu = 0;
    // Steps of 7 and 5 sample 29 rows by 120 columns, 3480 points on each side, which is enough to
    // catch a wrong turn without comparing every pixel.
    for (int r = 0; r < 200; r += 7)
        for (int c = 0; c < 600; c += 5) {
            const QRgb b = pas.Obrazek.pixel(c, r);
            // Strip row r moves to column 599 - r, so the top of the profile lies along the outer
            // right edge. A mismatch counts as 1, and a wrong turn gives one failure instead of
            // thousands.
            rozdilu += vpravo.Obrazek.pixel(599 - r, c) != b;
            // The left strip is turned the same way, not mirrored, so the top of its profile faces
            // the map: row 0 lies in column 199 and row 199 in column 0.
            rozdilu += vlevo.Obrazek.pixel(199 - r, c) != b;
        }
    EXPECT_EQ(rozdilu, 0);
    vpravo.Obrazek.save(bltest::artefactDir() + "/ObrazekMapyAProfilu-vpravo.png");

    // Below: the map over the strip, the strip exactly its size.
    const TObrazekTrasy dole = ObrazekMapyAProfilu(&bltest::malaOblast(), nullptr, p.trasa, p.nast, 600, 200, 100,
                                                   TPolohaProfilu::Dole, {}, vp);
    ASSERT_TRUE(dole.Hotovo());
    // The asked height covers both parts: 200 is 100 of map and 100 of strip, which is why the
    // strip is compared from y = 100.
    EXPECT_EQ(dole.Obrazek.size(), QSize(600, 200));
    const TObrazekTrasy pasDole = ObrazekProfilu(p.trasa, p.nast, 600, 100, vp);
    // QImage treats pictures of different pixel formats as unequal even when they look the same,
    // so the strip is converted first.
    EXPECT_EQ(dole.Obrazek.copy(0, 100, 600, 100), pasDole.Obrazek.convertToFormat(dole.Obrazek.format()));
    dole.Obrazek.save(bltest::artefactDir() + "/ObrazekMapyAProfilu-dole.png");

    // In turn: a picture 199 wide, a strip of 99, no position for the strip, and a strip as high
    // as the whole picture, which leaves no room for the map.
    const struct {
        int w, h, t;
        TPolohaProfilu poloha;
    } male[] = {{199, 600, 100, TPolohaProfilu::Dole}, {600, 600, 99, TPolohaProfilu::Dole},
                {600, 600, 200, TPolohaProfilu::Zadna}, {600, 200, 200, TPolohaProfilu::Nahore}};
    for (const auto& m : male)
        EXPECT_EQ(ObrazekMapyAProfilu(&bltest::malaOblast(), nullptr, p.trasa, p.nast, m.w, m.h, m.t, m.poloha, {}, vp).Stav,
                  TStavObrazku::Maly)
            << m.w << "x" << m.h << " " << m.t;
}

TEST(ObrazekStatistiky, RowsTimesTheRowHeightAndNoneWithoutRows)
{
    TTabulka t;
    t.Sloupce = {{"Název", 0}, {"Hodnota", 1}};
    for (int i = 0; i < 12; ++i)
        t.PridejRadek("Řádek " + std::to_string(i), i).Pridej(std::to_string(i * 10) + " km");
    const TObrazekTrasy o = ObrazekStatistiky(t, 600, 20, QFont("Liberation Sans", 10), 0xFFFFFF);
    ASSERT_TRUE(o.Hotovo());
    // 12 rows of 20 pixels make 240, so the column titles take no height of their own.
    EXPECT_EQ(o.Obrazek.size(), QSize(600, 240));
    o.Obrazek.save(bltest::artefactDir() + "/ObrazekStatistiky.png");
    t.Vyprazdni();
    // A table emptied of its rows would give a picture of height 0, which is reported as too
    // small.
    EXPECT_EQ(ObrazekStatistiky(t, 600, 20, QFont(), 0xFFFFFF).Stav, TStavObrazku::Maly);
}

TEST(UlozObrazek, FormatsAndOverwriting)
{
    const QString slozka = bltest::freshDir("ulozeni-obrazku");
    QImage o(120, 100, QImage::Format_RGB32);
    o.fill(Qt::red);
    const std::string bmp = (slozka + "/a.bmp").toStdString();
    // The third argument picks the format, false for BMP and true for JPEG, and the name passed
    // has to agree with it.
    ASSERT_TRUE(UlozObrazek(bmp, o, false, 80));
    EXPECT_EQ(bltest::readFileBytes(slozka + "/a.bmp").substr(0, 2), "BM");
    const std::string jpg = (slozka + "/a.jpg").toStdString();
    ASSERT_TRUE(UlozObrazek(jpg, o, true, 80));
    EXPECT_EQ(bltest::readFileBytes(slozka + "/a.jpg").substr(0, 2), "\xFF\xD8");
    // Without overwriting an existing file stays.
    bltest::writeFileBytes(slozka + "/b.jpg", "kept");
    // Keeping the old file counts as success. The result alone does not tell a caller whether
    // anything was written.
    EXPECT_TRUE(UlozObrazek((slozka + "/b.jpg").toStdString(), o, true, 80, false));
    EXPECT_EQ(bltest::readFileBytes(slozka + "/b.jpg"), "kept");
    std::string chyba;
    // A missing folder is not created. The call fails and puts the reason into the text, which is
    // optional.
    EXPECT_FALSE(UlozObrazek((slozka + "/chybi/c.jpg").toStdString(), o, true, 80, true, &chyba));
    EXPECT_FALSE(chyba.empty());
    EXPECT_FALSE(UlozObrazek((slozka + "/d.jpg").toStdString(), QImage(), true, 80));
}
