// The diary's statistics charts drawn without a window: periods, averages,
// views and filters, and what the pictures show.
#include <gtest/gtest.h>

#include <QImage>

#include <memory>

#include "diary/GrafStatistiky.h"
#include "diary/PodporaDeniku.h"
#include "diary/TDenik.h"
#include "model/TNazvyKonstant.h"
#include "platform/Colors.h"
#include "support/TestSupport.h"

using bltest::den;
using bltest::hodin;
namespace g = grafstatistiky;

namespace {

struct Vylet {
    double datum;
    double km;
    double rychlost = 0;
    double cas = 0;  // hours
    const char* kolo = "";
    double kadence = 0;
};

std::unique_ptr<TDenik> denikZ(const std::vector<Vylet>& vylety)
{
    auto d = std::make_unique<TDenik>("graf.dnz");
    for (const Vylet& v : vylety) {
        auto t = std::make_unique<TVylet>(v.datum);
        t->ID = d->NoveId();
        t->Delka = v.km;
        t->PrumernaRychlost = v.rychlost;
        t->Cas = hodin(v.cas);
        t->Kolo = v.kolo;
        t->Kadence = v.kadence;
        d->PridejVylet(std::move(t));
    }
    return d;
}

TPopiskyGrafu popisky(int graf)
{
    static const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TPopiskyGrafu p;
    p.Vzdalenost = QStringLiteral("Vzdálenost [km]");
    p.Hodnota = graf > 0 ? QString::fromStdString(nazvy.GrafStatistiky(graf - 1)) : QString();
    for (int i = 0; i < 12; ++i)
        p.Mesice[size_t(i)] = QString::fromStdString(nazvy.Mesic(i));
    return p;
}

struct Obrazky {
    QImage osa, graf;
    std::vector<TTextGrafu> texty;
};

Obrazky vykresli(const TDataGrafu& d, int graf, double s, int vyska = 300)
{
    Obrazky o;
    o.texty = VykresliGraf(d, popisky(graf), s, vyska, o.osa, o.graf);
    return o;
}

const TTextGrafu* text(const Obrazky& o, const QString& t, bool naOse = false)
{
    for (const TTextGrafu& x : o.texty)
        if (x.Text == t && x.NaOse == naOse)
            return &x;
    return nullptr;
}

// The chart's own texts below its base line: the period labels.
QStringList obdobi(const Obrazky& o)
{
    QStringList s;
    for (const TTextGrafu& x : o.texty)
        if (!x.NaOse && x.Barva == 0)
            s << x.Text;
    return s;
}

uint32_t pixel(const QImage& i, int x, int y) { return bl::fromQColor(i.pixelColor(x, y)); }

constexpr uint32_t Namornicka = bl::windowsRgb(0, 0, 128), SvetleModra = bl::windowsRgb(145, 145, 255),
                   Cervena = bl::windowsRgb(255, 0, 0), Bila = bl::windowsRgb(255, 255, 255);

}  // namespace

TEST(GrafStatistiky, TwoTripsOfOneYearFillOneColumnToTheTop)
{
    const auto d = denikZ({{den(3, 5, 2019), 30}, {den(8, 9, 2019) + 0.7, 12.5}});
    TVolbyGrafu v;
    v.Graf = g::Nic;
    const TDataGrafu data = SpocitejGraf(*d, v);
    EXPECT_EQ(data.PocetSloupcu, 1);
    EXPECT_EQ(data.MaxVzdalenost, 42.5);
    for (const double s : {1.0, 1.5}) {
        SCOPED_TRACE(s);
        const Obrazky o = vykresli(data, g::Nic, s);
        const int top = int(20 * s), x = int(5 * s);
        // One column of 70 pixels (at 96 dpi) for 2019; the years without
        // trips take no room.
        EXPECT_EQ(o.graf.width(), int(70 * s));
        EXPECT_EQ(o.osa.width(), int(85 * s));
        EXPECT_EQ(o.graf.height(), 300);
        // The bar fills the usable height: navy at its left edge, lighter
        // toward its middle, from 20 x s down to the base line.
        EXPECT_EQ(pixel(o.graf, x, top), Namornicka);
        EXPECT_EQ(pixel(o.graf, x, 300 - int(20 * s) - 1), Namornicka);
        EXPECT_EQ(pixel(o.graf, x, top - 1), Bila);
        EXPECT_EQ(pixel(o.graf, int(16 * s), 150), SvetleModra);
        EXPECT_EQ(pixel(o.graf, int(40 * s), 150), Bila);  // no red bar
        // 42.5 rounded away from zero, on the bar; the year under it.
        const TTextGrafu* km = text(o, "43");
        ASSERT_TRUE(km);
        EXPECT_EQ(km->Misto.bottom() + 1, top);
        EXPECT_NEAR(km->Misto.center().x(), int(20 * s), 1);
        EXPECT_EQ(km->Barva, Namornicka);
        EXPECT_EQ(obdobi(o), QStringList{"2019"});
        // No second quantity: no red axis.
        for (const TTextGrafu& t : o.texty)
            EXPECT_NE(t.Barva, Cervena) << t.Text.toStdString();
        SpojenyObrazekGrafu(o.osa, o.graf).save(bltest::artefactDir() + QString("/GrafStatistiky-rok-%1.png").arg(s));
    }
}

TEST(GrafStatistiky, AveragesAreWeightedByRidingTime)
{
    struct Pripad {
        int graf;
        std::vector<Vylet> vylety;
        const char* km;
        const char* hodnota;
    };
    const Pripad pripady[] = {
        // 40 km in 1.5 h + 1 h, not the plain mean 15.
        {g::Rychlost, {{den(1, 6, 2019), 30, 20}, {den(2, 6, 2019), 10, 10}}, "40", "16"},
        // A trip without a speed adds its distance only.
        {g::Rychlost, {{den(1, 6, 2019), 30, 20}, {den(2, 6, 2019), 10, 0}}, "40", "20"},
        // (60 x 80 + 30 x 90) / 90 minutes.
        {g::Kadence, {{den(1, 6, 2019), 20, 0, 1, "", 80}, {den(2, 6, 2019), 10, 0, 0.5, "", 90}}, "30", "83.3"},
        {g::CasJizdy, {{den(1, 6, 2019), 20, 0, 1.25}, {den(2, 6, 2019), 10, 0, 0.5}}, "30", "1.8"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.graf);
        const auto d = denikZ(p.vylety);
        TVolbyGrafu v;
        v.Graf = p.graf;
        const Obrazky o = vykresli(SpocitejGraf(*d, v), p.graf, 1);
        ASSERT_TRUE(text(o, p.km));
        const TTextGrafu* h = text(o, p.hodnota);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->Barva, Cervena);
        EXPECT_NEAR(h->Misto.center().x(), 50, 1);
        // Both bars: the year centred under the pair.
        ASSERT_TRUE(text(o, "2019"));
        EXPECT_NEAR(text(o, "2019")->Misto.center().x(), 35, 1);
        EXPECT_EQ(pixel(o.graf, 35, 299 - 20), Cervena);
    }
}

TEST(GrafStatistiky, ViewsDayLimitAndBikeFilter)
{
    const auto d = denikZ({
        {den(15, 1, 2019), 10, 0, 0, "Trek"},
        {den(5, 3, 2019), 20, 0, 0, "Trek 2"},
        {den(5, 5, 2019), 30, 0, 0, "trek"},
        {den(20, 5, 2019) + 0.5, 40, 0, 0, "Author"},
        {den(15, 6, 2018), 50, 0, 0, "Trek"},
        {den(16, 6, 2018), 60, 0, 0, "Trek"},
        {den(31, 12, 1899), 70},
        {den(1, 1, 2101), 80},
    });
    struct Pripad {
        const char* jmeno;
        TVolbyGrafu volby;
        QStringList obdobi;
        QStringList km;
    };
    TVolbyGrafu celkova;
    TVolbyGrafu kDatu = celkova;
    kDatu.KDatu = true;
    kDatu.DenLimitu = 15;
    kDatu.MesicLimitu = 6;
    TVolbyGrafu rok;
    rok.Pohled = TPohledGrafu::Rocni;
    rok.Rok = 2019;
    TVolbyGrafu mesic;
    mesic.Pohled = TPohledGrafu::Mesicni;
    mesic.RokMesice = 2019;
    mesic.Mesic = 5;
    TVolbyGrafu trek = celkova;
    trek.Kolo = "TREK";
    const Pripad pripady[] = {
        {"celkova", celkova, {"2018", "2019"}, {"110", "100"}},
        {"k 15. 6.", kDatu, {"2018", "2019"}, {"50", "100"}},
        {"rok", rok, {"Leden", "Březen", "Květen"}, {"10", "20", "70"}},
        {"mesic", mesic, {"5. květen", "20. květen"}, {"30", "40"}},
        {"kolo", trek, {"2018", "2019"}, {"110", "40"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        TVolbyGrafu v = p.volby;
        v.Graf = g::Nic;
        const Obrazky o = vykresli(SpocitejGraf(*d, v), g::Nic, 1, 260);
        EXPECT_EQ(obdobi(o), p.obdobi);
        QStringList km;
        for (const TTextGrafu& t : o.texty)
            if (!t.NaOse && t.Barva == Namornicka)
                km << t.Text;
        EXPECT_EQ(km, p.km);
        EXPECT_EQ(o.graf.width(), 70 * p.obdobi.size());
        SpojenyObrazekGrafu(o.osa, o.graf)
            .save(bltest::artefactDir() + QString("/GrafStatistiky-%1.png").arg(QString(p.jmeno).remove(' ')));
    }
    // No trip of the bike: a blank chart that keeps its width.
    TVolbyGrafu zadne = celkova;
    zadne.Kolo = "Kellys";
    const TDataGrafu prazdny = SpocitejGraf(*d, zadne);
    EXPECT_TRUE(prazdny.Prazdny);
    Obrazky o;
    o.graf = QImage(140, 10, QImage::Format_RGB32);
    o.texty = VykresliGraf(prazdny, popisky(1), 1, 200, o.osa, o.graf);
    EXPECT_TRUE(o.texty.empty());
    EXPECT_EQ(o.graf.size(), QSize(140, 200));
    EXPECT_EQ(pixel(o.graf, 10, 100), Bila);
}

TEST(GrafStatistiky, RidingTimeWithoutDistanceGetsItsColumn)
{
    // The sizing and the drawing count the same periods: the red bar of a
    // day without distance has its own column, not one beyond the picture.
    const auto d = denikZ({{den(1, 5, 2019), 0, 0, 2}, {den(3, 5, 2019), 25, 0, 1}});
    TVolbyGrafu v;
    v.Pohled = TPohledGrafu::Mesicni;
    v.RokMesice = 2019;
    v.Mesic = 5;
    v.Graf = g::CasJizdy;
    const TDataGrafu data = SpocitejGraf(*d, v);
    EXPECT_EQ(data.PocetSloupcu, 2);
    EXPECT_EQ(data.MaxHodnota, 2);
    const Obrazky o = vykresli(data, g::CasJizdy, 1);
    EXPECT_EQ(o.graf.width(), 140);
    EXPECT_EQ(obdobi(o), (QStringList{"1. květen", "3. květen"}));
    EXPECT_NEAR(text(o, "1. květen")->Misto.center().x(), 35, 1);
    EXPECT_EQ(pixel(o.graf, 35, 20), Cervena);  // two hours: the full height
    EXPECT_EQ(pixel(o.graf, 5, 270), Bila);     // no blue bar on that day
    EXPECT_EQ(pixel(o.graf, 75, 270), Namornicka);
    ASSERT_TRUE(text(o, "2"));
    ASSERT_TRUE(text(o, "1"));
    EXPECT_EQ(text(o, "1")->Barva, Cervena);
}

TEST(GrafStatistiky, ScaleLabelsAreALineApartInSteps)
{
    // 800 km: the step of one text line, raised to the 1-2-5 series.
    const auto d = denikZ({{den(1, 6, 2019), 800, 0, 2}, {den(1, 6, 2020), 120, 0, 1}});
    TVolbyGrafu v;
    v.Graf = g::CasJizdy;
    for (const double s : {1.0, 1.5}) {
        SCOPED_TRACE(s);
        const int vyska = int(290 * s);
        const Obrazky o = vykresli(SpocitejGraf(*d, v), g::CasJizdy, s, vyska);
        std::vector<double> hodnoty;
        std::vector<QRect> mista;
        for (const TTextGrafu& t : o.texty)
            if (t.NaOse && t.Barva == Namornicka && t.Text != "Vzdálenost [km]") {
                hodnoty.push_back(t.Text.toDouble());
                mista.push_back(t.Misto);
            }
        ASSERT_GE(hodnoty.size(), 5u);
        const double krok = hodnoty[1];
        EXPECT_TRUE(krok == 50 || krok == 100 || krok == 200) << krok;
        const int radek = mista[0].height();
        for (size_t i = 1; i < hodnoty.size(); ++i) {
            EXPECT_EQ(hodnoty[i], double(i) * krok) << i;
            // At least a line apart, and no coarser than the series needs.
            const int odstup = mista[i - 1].top() - mista[i].top();
            EXPECT_GE(odstup, radek);
            EXPECT_LT(odstup, radek * 5 / 2 + 1);
            EXPECT_EQ(mista[i].right() + 1, int(80 * s));  // right-aligned at 80 x s
        }
        // Up to the top of the axis.
        EXPECT_GE(hodnoty.back() + krok, 800 * (vyska - 25 * s) / (vyska - 40 * s));
        for (const QRect& m : mista)
            EXPECT_TRUE(QRect(0, 0, o.osa.width(), o.osa.height()).contains(m));
        // The captions read upward inside the axis picture, the red one at
        // the left edge.
        const TTextGrafu* cervena = text(o, "Čas jízdy [h]", true);
        ASSERT_TRUE(cervena);
        EXPECT_EQ(cervena->Misto.left(), 0);
        EXPECT_TRUE(QRect(0, 0, o.osa.width(), o.osa.height()).contains(cervena->Misto));
        EXPECT_EQ(text(o, "Vzdálenost [km]", true)->Misto.left(), int(40 * s));
    }
}

TEST(GrafStatistiky, ADamagedDiarysHugeSumsKeepTheScaleALineApart)
{
    // 10^9 km is far past the 1-2-5 series' last step, 10^22 km past any
    // whole number of 64 bits, 10^37 km times the chart's height past the
    // 32-bit sums' range; 10^39 km does not fit those sums at all.
    for (const double km : {1e9, 1e22, 1e37, 1e39}) {
        SCOPED_TRACE(km);
        const auto d = denikZ({{den(1, 6, 2019), km, 0, 2}, {den(1, 6, 2020), 120, 0, 1}});
        TVolbyGrafu v;
        v.Graf = g::CasJizdy;
        const Obrazky o = vykresli(SpocitejGraf(*d, v), g::CasJizdy, 1.0);
        std::vector<QRect> mista;
        for (const TTextGrafu& t : o.texty)
            if (t.NaOse && t.Barva == Namornicka && t.Text != "Vzdálenost [km]")
                mista.push_back(t.Misto);
        if (km > 1e38) {
            EXPECT_TRUE(mista.empty());
            continue;
        }
        // The bar fills the usable height.
        EXPECT_EQ(pixel(o.graf, 5, 20), Namornicka);
        EXPECT_EQ(pixel(o.graf, 5, 19), Bila);
        if (km == 1e9)
            SpojenyObrazekGrafu(o.osa, o.graf).save(bltest::artefactDir() + "/graf-statistiky-obri-soucty.png");
        ASSERT_GE(mista.size(), 2u);
        for (size_t i = 1; i < mista.size(); ++i)
            EXPECT_GE(mista[i - 1].top() - mista[i].top(), mista[0].height()) << i;
    }
}
