// Statistics rows of a route: labels, icons, values and places, what is left
// out without times or an itinerary, the incomplete-route notice, and the
// drawing of the table.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

#include "model/TNazvyKonstant.h"
#include "routing/ModelJizdy.h"
#include "routing/StatistikaTrasy.h"
#include "routes/TTrasa.h"
#include "routing/Tabulka.h"
#include "support/MaleGrafy.h"

using bltest::pridejCestu;
using bltest::pridejMisto;

namespace {

const TNazvyKonstant Nazvy = VychoziNazvyKonstant();

TTabulka statistika(const TTrasa& t, bool sCasem = true, bool sItinerarem = true)
{
    const TParametryRychlosti p;
    TTabulka it, st;
    VytvorItinerar(t, sItinerarem ? &it : nullptr, Nazvy, sCasem ? &p : nullptr, st, false, false, 0);
    return st;
}

struct Radek {
    std::string popisek;
    int ikona;
    std::string hodnota;
    const TUzel* misto = nullptr;
};

void porovnej(const TTabulka& st, const std::vector<Radek>& ocekavane)
{
    ASSERT_EQ(st.PocetRadku(), int(ocekavane.size()));
    for (size_t i = 0; i < ocekavane.size(); ++i) {
        const TRadek& r = st.Radky[i];
        SCOPED_TRACE(ocekavane[i].popisek);
        EXPECT_EQ(r.Bunka(0), ocekavane[i].popisek);
        EXPECT_EQ(r.Ikona, ocekavane[i].ikona);
        EXPECT_EQ(r.Bunka(1), ocekavane[i].hodnota);
        EXPECT_EQ(r.Misto, ocekavane[i].misto);
    }
}

std::vector<std::string> popisky(const TTabulka& st)
{
    std::vector<std::string> p;
    for (const TRadek& r : st.Radky)
        p.push_back(r.Bunka(0));
    return p;
}

struct Graf {
    TUkazateleNaUzly uzly;
    TUkazateleNaHrany hrany;
    ~Graf()
    {
        hrany.SmazVse();
        uzly.SmazVse();
    }
};

}  // namespace

// A -> B -> C -> D of the small graph (4.5 km of road, 90 m up, 60 m down).
TEST(StatistikaTrasy, RowsOfAFixtureRoute)
{
    bltest::MalyGraf g;
    TTrasa t;
    t.Zacni(g.a);
    t.PridejUsek(g.ab, g.b);
    t.PridejUsek(g.bc, g.c);
    t.PridejUsek(g.cd, g.d);
    const TTabulka st = statistika(t);
    porovnej(st, {
        {"Délka trasy", 0, "4.5 km"},
        {"Celkový čas", 21, "0:11"},
        {"Úseky cesty typu \"Silnice III.třídy/MK\"", 4, "4.5 km (100 %), 0:11"},
        {"Stoupání v úsecích", 12, "3.25 km (72 %), 0:08"},
        {"Klesání v úsecích", 13, "1.25 km (28 %), 0:02"},
        // 530 m is reached inside A-B and at D: the later one is named.
        {"Maximální výška", 14, "530 m n.m. (\"Lhota\")", g.d},
        {"Minimální výška", 15, "470 m n.m. (\"v úseku (11) -> Bor\")", g.b},
        {"Převýšení", 16, "60 m"},
        {"Celkem nastoupáno výškových metrů", 17, "90 m (sklon 2.8 %)"},
        {"Celkem sjeto výškových metrů", 18, "60 m (sklon 4.8 %)"},
        {"Maximální sklon do kopce", 19, "5 % (v úseku 1000 m, Bor -> Lhota)", g.c},
        {"Maximální sklon z kopce", 20, "6.7 % (v úseku 750 m, (11) -> Bor)", g.b},
    });
    EXPECT_EQ(st.PocetSloupcu(), 2);
    EXPECT_EQ(st.Sloupce[1].Nadpis, "Hodnota");

    // Without speed parameters: no time row and no time parts.
    const TTabulka bezCasu = statistika(t, false);
    ASSERT_EQ(bezCasu.PocetRadku(), 11);
    EXPECT_EQ(bezCasu.Bunka(0, 0), "Délka trasy");
    EXPECT_EQ(bezCasu.Bunka(1, 1), "4.5 km (100 %)");
    EXPECT_EQ(bezCasu.Bunka(2, 1), "3.25 km (72 %)");
    EXPECT_EQ(bezCasu.Bunka(3, 1), "1.25 km (28 %)");

    // Without an itinerary: no steepest-slope rows.
    const TTabulka bezItinerare = statistika(t, true, false);
    ASSERT_EQ(bezItinerare.PocetRadku(), 10);
    EXPECT_EQ(bezItinerare.Bunka(9, 0), "Celkem sjeto výškových metrů");
}

TEST(StatistikaTrasy, IncompleteRouteShowsOnlyItsNotice)
{
    bltest::MalyGraf g;
    TTrasa t;
    t.Zacni(g.a);
    t.PridejUsek(g.ab, g.b);
    t.PridejUsek(nullptr, g.d);
    const TTabulka st = statistika(t);
    ASSERT_EQ(st.PocetRadku(), 1);
    EXPECT_EQ(st.Bunka(0, 0), "Statistiku není možno zobrazit");
    EXPECT_EQ(st.Radky[0].Ikona, -1);
    EXPECT_EQ(st.Radky[0].PocetBunek(), 1);
}

// A route that only descends, over a step of 0.25 km.
TEST(StatistikaTrasy, RouteThatNeverClimbs)
{
    Graf g;
    TUzel* x = pridejMisto(g.uzly, 1, "Vrch", 200);
    TUzel* y = pridejMisto(g.uzly, 2, "Údolí", 150);
    THrana* h = pridejCestu(g.hrany, 1, x, y, 0.25);
    TTrasa t;
    t.Zacni(x);
    t.PridejUsek(h, y);
    const TTabulka st = statistika(t);
    ASSERT_EQ(st.PocetRadku(), 12);
    EXPECT_EQ(st.Bunka(3, 1), "0 km (0 %), 0:00");
    EXPECT_EQ(st.Bunka(4, 1), "0.25 km (100 %), 0:00");
    EXPECT_EQ(st.Bunka(8, 1), "0 m");
    EXPECT_EQ(st.Bunka(9, 1), "50 m (sklon 20 %)");
    EXPECT_EQ(st.Bunka(10, 1), "0 %");
    EXPECT_EQ(st.Radky[10].Misto, nullptr);
    EXPECT_EQ(st.Bunka(11, 1), "20 % (v úseku 250 m, Vrch -> Údolí)");
    EXPECT_EQ(st.Radky[11].Misto, x);
}

// Kind 0 and kinds outside the table get no row; the shares are rounded
// one by one.
TEST(StatistikaTrasy, KindRowsAndShares)
{
    Graf g;
    TUzel* a = pridejMisto(g.uzly, 1, "A", 100);
    TUzel* b = pridejMisto(g.uzly, 2, "B", 100);
    TUzel* c = pridejMisto(g.uzly, 3, "C", 100);
    TUzel* d = pridejMisto(g.uzly, 4, "D", 100);
    THrana* nezname = pridejCestu(g.hrany, 1, a, b, 1, {}, 0);
    THrana* pesina = pridejCestu(g.hrany, 2, b, c, 2, {}, 1);
    THrana* chybne = pridejCestu(g.hrany, 3, c, d, 3, {}, 99);
    TTrasa t;
    t.Zacni(a);
    t.PridejUsek(nezname, b);
    t.PridejUsek(pesina, c);
    t.PridejUsek(chybne, d);
    const TTabulka st = statistika(t, false);
    const std::vector<std::string> ocekavane = {
        "Délka trasy", "Úseky cesty typu \"Pěšina\"", "Stoupání v úsecích", "Klesání v úsecích",
        "Maximální výška", "Minimální výška", "Převýšení", "Celkem nastoupáno výškových metrů",
        "Celkem sjeto výškových metrů", "Maximální sklon do kopce", "Maximální sklon z kopce",
    };
    EXPECT_EQ(popisky(st), ocekavane);
    EXPECT_EQ(st.Bunka(1, 1), "2 km (33 %)");
}

// A route of one place, and one without any profile point: no division by
// zero, and no height rows with an impossible height.
TEST(StatistikaTrasy, DegenerateRoutes)
{
    Graf g;
    TUzel* a = pridejMisto(g.uzly, 1, "Sám", 321);
    TTrasa jedno;
    jedno.Zacni(a);
    porovnej(statistika(jedno), {
        {"Délka trasy", 0, "0 km"},
        {"Celkový čas", 21, "0:00"},
        {"Stoupání v úsecích", 12, "0 km (0 %), 0:00"},
        {"Klesání v úsecích", 13, "0 km (0 %), 0:00"},
        {"Maximální výška", 14, "321 m n.m. (\"Sám\")", a},
        {"Minimální výška", 15, "321 m n.m. (\"Sám\")", a},
        {"Převýšení", 16, "0 m"},
        {"Celkem nastoupáno výškových metrů", 17, "0 m"},
        {"Celkem sjeto výškových metrů", 18, "0 m"},
        {"Maximální sklon do kopce", 19, "0 %"},
        {"Maximální sklon z kopce", 20, "0 %"},
    });

    TTrasa prazdna;
    const TTabulka st = statistika(prazdna);
    const std::vector<std::string> ocekavane = {
        "Délka trasy", "Celkový čas", "Stoupání v úsecích", "Klesání v úsecích",
        "Celkem nastoupáno výškových metrů", "Celkem sjeto výškových metrů",
        "Maximální sklon do kopce", "Maximální sklon z kopce",
    };
    EXPECT_EQ(popisky(st), ocekavane);
}

TEST(StatistikaTrasy, DrawsTheTable)
{
    TTabulka st;
    st.PridejRadek("Délka trasy", 0).Pridej("4.5 km");
    st.PridejRadek("Bez ikony", 7).Pridej("1 m");
    QImage ikona(8, 8, QImage::Format_RGB32);
    ikona.fill(QColor(255, 0, 0));
    const std::vector<QImage> ikony = {ikona};

    QImage obraz(300, 60, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
        QPainter p(&obraz);
        QFont pismo("DejaVu Sans");
        pismo.setPixelSize(12);
        VykresliTabulkuStatistiky(st, p, 300, 20, pismo, 0x00FF0000, ikony);
    }
    const QColor modra(0, 0, 255);
    EXPECT_EQ(obraz.pixelColor(6, 1), QColor(255, 0, 0));    // icon of row 0 at (5, 0)
    EXPECT_EQ(obraz.pixelColor(6, 21), modra);               // no such icon in the list
    EXPECT_EQ(obraz.pixelColor(299, 39), modra);             // the background of two rows
    EXPECT_EQ(obraz.pixelColor(299, 45), QColor(Qt::white)); // nothing below them
    const auto psano = [&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (obraz.pixelColor(x, y) != modra && obraz.pixelColor(x, y) != QColor(255, 0, 0))
                    return true;
        return false;
    };
    EXPECT_TRUE(psano(18, 150, 0, 20));   // caption after the icons
    EXPECT_TRUE(psano(150, 300, 0, 20));  // value from the middle
    EXPECT_FALSE(psano(0, 18, 0, 20));    // nothing left of the caption but the icon
}
