// Place labels: the font row, splitting names, the claims of the label
// registry (the other side, the edges, the printer), boxes and halos, and
// the sample map with no two labels overlapping.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include "map/KresbaMapy.h"
#include "map/MapaTest.h"
#include "map/ZobrazeniMapy.h"
#include "model/TData.h"
#include "model/TUkazateleNaData.h"
#include "model/TextPlatna.h"
#include "model/TUzel.h"
#include "platform/Folders.h"
#include "regions/TOblast.h"
#include "settings/TFNast.h"

using namespace bltest;

namespace {

QRect Obdelnik(const TEntitaMapy& z)
{
    return QRect(QPoint(z.Levy, z.Horni), QPoint(z.Pravy, z.Dolni));
}

// One place (or a few) in a sparse region, drawn with a label font.
struct Popisky : ::testing::Test {
    MalaOblast m;
    TPismo pismo;
    Obraz obraz{400, 300};
    TMapa mapa;

    void Kresli(double px, Obraz& o)
    {
        Priprav(mapa, m.oblast.get(), nullptr, o);
        mapa.Pismo = &pismo;
        Vycentruj(mapa, 16.1, 50.0, px);
        mapa.Vykresli(nullptr, nullptr, true, 0);
    }
    void Kresli(double px = 7000) { Kresli(px, obraz); }
    // The registry's rectangles of the last draw.
    std::vector<QRect> Rect() const
    {
        std::vector<QRect> v;
        for (const TEntitaMapy& z : mapa.PopiskyMist)
            v.push_back(Obdelnik(z));
        return v;
    }
};

}  // namespace

TEST(RadekPopisu, ByLabelModeAndScale)
{
    using R = std::array<int, 6>;
    struct Pripad {
        int rezim;
        double s;
        R radek;
    };
    for (const Pripad& p : {Pripad{2, 12000, R{10, 19, 17, 15, 13, 10}}, {2, 12000.5, R{12, 20, 18, 16, 14, 12}},
                            {2, 250, R{8, 0, 0, 0, 0, 0}}, {2, 251, R{8, 8, 0, 0, 0, 0}},
                            {1, 4001, R{8, 11, 10, 9, 8, 0}}, {1, 500, R{8, 0, 0, 0, 0, 0}},
                            {0, 5000, R{8, 11, 10, 9, 8, 7}}, {0, 99999, R{8, 12, 11, 10, 9, 8}}})
        EXPECT_EQ(TMapa::RadekPopisu(p.rezim, p.s), p.radek) << p.rezim << " " << p.s;
}

TEST(RozdelText, LongTwoWordNamesSplitIntoTwoBalancedLines)
{
    const QFontMetrics fm(PismoPodleNazvu("Calibri", 10));
    struct Pripad {
        const char* text;
        const char* radek1;  // null: one line
        const char* radek2;
    };
    for (const Pripad& p : {Pripad{"Dolní Kamenice", "Dolní", "Kamenice"},
                            {"Lhota u Přerova", "Lhota u", "Přerova"},
                            {"Horní Lhota", nullptr, nullptr},       // 11 characters
                            {"Dub nad Moravou", nullptr, nullptr},   // first space at 4
                            {"Kamenickovou X", nullptr, nullptr}}) {  // first space among the last three
        SCOPED_TRACE(p.text);
        const TRozdelenyText t = RozdelText(fm, QString::fromUtf8(p.text));
        EXPECT_EQ(t.DvaRadky, p.radek1 != nullptr);
        if (!p.radek1) {
            EXPECT_EQ(t.Sirka, fm.horizontalAdvance(QString::fromUtf8(p.text)));
            continue;
        }
        EXPECT_EQ(t.Radek1, QString::fromUtf8(p.radek1));
        EXPECT_EQ(t.Radek2, QString::fromUtf8(p.radek2));
        const int w1 = fm.horizontalAdvance(t.Radek1), w2 = fm.horizontalAdvance(t.Radek2);
        EXPECT_EQ(t.Sirka, std::max(w1, w2));
        // The narrower line is centred under the wider.
        EXPECT_EQ(t.Odsazeni1, (t.Sirka - w1) / 2);
        EXPECT_EQ(t.Odsazeni2, (t.Sirka - w2) / 2);
        EXPECT_EQ(std::min(t.Odsazeni1, t.Odsazeni2), 0);
        EXPECT_EQ(t.Posun2, int(0.9 * fm.height()));
        EXPECT_EQ(t.Vyska, fm.height() + t.Posun2);
    }
}

TEST(InkoustTextu, ATextWithoutInkCoversItsCellAndInkPastTheCellIsKept)
{
    const QFontMetrics fm(PismoPodleNazvu("Calibri", 10));
    // Qt measures the ink of these far off the text; a picture of that box
    // would take gigabytes.
    for (const char* text : {"\t", "\t\t", "\r", "\u200b", "\t\u0301"}) {
        const QString t = QString::fromUtf8(text);
        const int w = fm.horizontalAdvance(t);
        EXPECT_EQ(InkoustTextu(fm, t, w), QRect(0, 0, w, fm.height())) << t.toUtf8().toHex().toStdString();
    }
    const QFontMetrics fk(PismoPodleNazvu("Calibri", 24, false, true));
    for (const char* text : {"Ýf", "Řj"}) {
        const QString t = QString::fromUtf8(text);
        const int w = fk.horizontalAdvance(t);
        const QRect r = InkoustTextu(fk, t, w);
        EXPECT_TRUE(r.contains(QRect(0, 0, w, fk.height()))) << text;
        EXPECT_TRUE(r.contains(fk.boundingRect(t).translated(0, fk.ascent()))) << text;
    }
}

TEST_F(Popisky, TheLabelTakesTheOtherSideWhenItsOwnIsTaken)
{
    // A summit whose height is shown: its name above, the height below. A
    // more important place just above it claims the space first.
    TUzel* vrchol = m.Misto(1, "Kozí hřbet", 16.1, 50.0, 2);
    vrchol->ZobrazovatVysku = true;
    Kresli();
    int x0, y0;
    mapa.SouradniceNaBod(16.1, 50.0, x0, y0);
    const int v = 8;
    ASSERT_EQ(mapa.PopiskyMist.size(), 2u);
    EXPECT_EQ(Rect()[0].bottom(), y0 - v);  // the name above its symbol
    EXPECT_EQ(Rect()[1].top(), y0 + v);     // the height below

    m.Misto(2, "Chalupy", 16.1, 50.0 + 40 / (1.5 * 7000), 1);
    Kresli();
    const std::vector<QRect> r = Rect();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].top(), y0 + v);  // below, and the height left out
    EXPECT_GT(r[1].width(), 40);
}

TEST_F(Popisky, AtTheEdgeLabelsArePushedInsideOnTheScreenOnly)
{
    Obraz papir(400, 300, TDruhPlatna::Tiskarna);
    // The same label five pixels from the left edge; the printer counts 1.3
    // times the scale, so it gets the same row of sizes.
    for (auto [o, px, levy] : {std::tuple{&obraz, 7000.0, 0}, {&papir, 7000 / 1.3, -1}}) {
        m.oblast->Uzly.SmazVse();
        m.Misto(1, "Velké Pavlovice", 16.1 - 195 / px, 50.0, 1);
        Kresli(px, *o);
        ASSERT_EQ(mapa.PopiskyMist.size(), 1u);
        if (levy == 0)
            EXPECT_EQ(Rect()[0].left(), 0);
        else
            EXPECT_LT(Rect()[0].left(), 0);
    }
}

TEST_F(Popisky, OnAPrintedPageALabelAtTheEdgeIsNotPushedIn)
{
    const QString soubor = bl::Folders::tempFolder() + "popisek_u_okraje.pdf";
    {
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(soubor);
        QPainter painter(&tiskarna);
        TPlatno platno(painter, TDruhPlatna::Tiskarna);
        const QRect r = tiskarna.pageLayout().paintRectPixels(tiskarna.resolution());
        mapa.Inicializuj(m.oblast.get(), nullptr, &platno, nullptr, 0, 0, r.width(), r.height(), 10,
                         r.width() / 2000, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        mapa.Pismo = &pismo;
        Vycentruj(mapa, 16.1, 50.0, 7000.0 * (r.width() / 2000) / 1.3);
        m.Misto(1, "Velké Pavlovice", mapa.LevaDelka + 5 / mapa.BoduNaStupenX, 50.0, 1);
        mapa.Vykresli(nullptr, nullptr, true, 0);
    }
    QProcess text;
    text.start("pdftotext", {"-bbox", soubor, "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString obsah = QString::fromUtf8(text.readAllStandardOutput());
    // The name's first word begins left of the page.
    const QRegularExpressionMatch slovo =
        QRegularExpression(QStringLiteral("xMin=\"([-0-9.]+)\"[^>]*>Velké<")).match(obsah);
    ASSERT_TRUE(slovo.hasMatch()) << obsah.toStdString();
    EXPECT_LT(slovo.captured(1).toDouble(), 0);
}

TEST_F(Popisky, ThePrinterTakesTheRowOfOneAndAThirdTheScale)
{
    // Importance 5 gets a label from s' > 6500 (mode 2): at s = 5100 the
    // screen has none, the printer (s' = 6630) has one.
    m.Misto(1, "Samota", 16.1, 50.0, 5);
    Kresli(5100);
    EXPECT_TRUE(mapa.PopiskyMist.empty());
    Obraz papir(400, 300, TDruhPlatna::Tiskarna);
    Kresli(5100, papir);
    EXPECT_EQ(mapa.PopiskyMist.size(), 1u);
}

TEST_F(Popisky, BoxesAndHalosTellCertifiedAndMarkedPlaces)
{
    constexpr uint32_t Zelena = 48128, Zluta = 4259839, Bila = 0xFFFFFF;
    TData foto;
    foto.Druh = 1;
    struct Pripad {
        bool certifikace, media;
        uint32_t barva;
    };
    for (const Pripad& p : {Pripad{true, false, Zelena}, {false, true, Zluta}, {false, false, Bila}}) {
        m.oblast->Uzly.SmazVse();
        TUzel* u = m.Misto(1, "Nový Lipník", 16.1, 50.0, 1);
        u->IdCertifikace = p.certifikace ? "A-17" : "";
        if (p.media)
            u->SeznamDat->Pridej(&foto);
        mapa.Media = true;
        Kresli();
        ASSERT_EQ(mapa.PopiskyMist.size(), 1u);
        EXPECT_GT(Pocet(obraz, p.barva, Rect()[0]), 20) << p.barva;
        u->SeznamDat->Vyprazdni();
    }
}

TEST_F(Popisky, NamesAreDrawnAsPlainText)
{
    m.Misto(1, "<b>A</b>", 16.1, 50.0, 1);
    Kresli();
    ASSERT_EQ(mapa.PopiskyMist.size(), 1u);
    const int sZnackami = Rect()[0].width();
    m.oblast->Uzly.SmazVse();
    m.Misto(1, "A", 16.1, 50.0, 1);
    Kresli();
    ASSERT_EQ(mapa.PopiskyMist.size(), 1u);
    EXPECT_GT(sZnackami, 4 * Rect()[0].width());
}

TEST(Vzorova, NoTwoLabelsOverlapAtAnyScale)
{
    VzorovaMapa& v = Vzorova();
    ASSERT_TRUE(v.oblast);
    TPiktogramy piktogramy;
    TPismo pismo;
    for (double meritko : {0.0, 100000.0, 50000.0, 25000.0, 10000.0}) {
        Obraz obraz(1000, 700);
        TMapa mapa;
        Priprav(mapa, v.oblast.get(), &v.stat, obraz, &piktogramy);
        mapa.Pismo = &pismo;
        mapa.ZobrazitMeritko = true;
        mapa.ZobrazCelouOblast();
        if (meritko > 0)
            mapa.NastavMeritko(meritko);
        mapa.Vykresli(nullptr, nullptr, true, rezimprekryvu::Vse);
        const TEntityMapy& r = mapa.PopiskyMist;
        EXPECT_FALSE(r.empty()) << meritko;
        for (size_t i = 0; i < r.size(); ++i)
            for (size_t j = i + 1; j < r.size(); ++j) {
                const bool prekryv = r[i].Levy <= r[j].Pravy && r[j].Levy <= r[i].Pravy && r[i].Horni <= r[j].Dolni &&
                                     r[j].Horni <= r[i].Dolni;
                EXPECT_FALSE(prekryv) << meritko << ": " << i << " and " << j;
            }
    }
}

// While the view moves the labels keep their places on the map: a label held
// inside at the edge stays where it was held, and a place that comes into
// view gets its label against the labels already standing. The same view
// laid out anew puts both otherwise.
TEST_F(Popisky, LabelsKeepTheirPlacesWhileTheViewMoves)
{
    constexpr double Px = 7000;
    {
        // Places at given pixels of the first view.
        TMapa pohled;
        Obraz pomocny(400, 300);
        Priprav(pohled, m.oblast.get(), nullptr, pomocny);
        Vycentruj(pohled, 16.1, 50.0, Px);
        const auto misto = [&](int id, const std::string& nazev, int x, int y, int dulezitost) {
            double lon, lat;
            pohled.BodNaSouradnice(x, y, lon, lat);
            m.Misto(id, nazev, lon, lat, dulezitost);
        };
        // At the left edge, its label held at x = 0.
        misto(1, "Horní Lhota", 6, 100, 2);
        // Standing at the right; a more important place beyond the edge,
        // whose label would lie where this one's lies.
        misto(2, "Brod", 390, 150, 3);
        misto(3, "Kamenice", 405, 140, 1);
    }
    const auto nove = [&](const TMapa& mapa) {
        Obraz o(400, 300);
        TMapa anew;
        Priprav(anew, m.oblast.get(), nullptr, o);
        anew.Pismo = &pismo;
        anew.BoduNaStupenX = mapa.BoduNaStupenX;
        anew.BoduNaStupenY = mapa.BoduNaStupenY;
        anew.LevaDelka = mapa.LevaDelka;
        anew.HorniSirka = mapa.HorniSirka;
        anew.Vykresli(nullptr, nullptr, true, 0);
        std::vector<QRect> v;
        for (const TEntitaMapy& z : anew.PopiskyMist)
            v.push_back(Obdelnik(z));
        return v;
    };
    const auto ma = [](const std::vector<QRect>& v, const QRect& r) {
        return std::find(v.begin(), v.end(), r) != v.end();
    };
    Kresli(Px);
    std::vector<QRect> r = Rect();
    ASSERT_EQ(r.size(), 2u);  // the place beyond the edge has none
    const QRect lhota = r[0].left() == 0 ? r[0] : r[1];
    ASSERT_EQ(lhota.left(), 0);

    // 20 px to the right: Horní Lhota's label moved with the map, though a
    // new layout holds it at the edge again.
    mapa.Posun(20, 0, nullptr, nullptr, 0);
    EXPECT_TRUE(ma(Rect(), lhota.translated(20, 0)));
    EXPECT_FALSE(ma(nove(mapa), lhota.translated(20, 0)));
    EXPECT_TRUE(ma(nove(mapa), lhota));

    // Back, and 30 px further to the left: Kamenice comes into view beside
    // Brod's standing label and goes above its place instead of below.
    mapa.Posun(-20, 0, nullptr, nullptr, 0);
    r = Rect();
    const QRect brod = r[0] == lhota ? r[1] : r[0];
    mapa.Posun(-30, 0, nullptr, nullptr, 0);
    r = Rect();
    ASSERT_EQ(r.size(), 2u);  // Horní Lhota left the view
    EXPECT_TRUE(ma(r, brod.translated(-30, 0)));
    const QRect kamenice = r[0] == brod.translated(-30, 0) ? r[1] : r[0];
    EXPECT_LT(kamenice.bottom(), 140);
    obraz.Uloz("popisky_posun.png");
    // Laid out anew, Kamenice comes first and takes its side below; Brod
    // gives way.
    const std::vector<QRect> znovu = nove(mapa);
    ASSERT_EQ(znovu.size(), 2u);
    EXPECT_FALSE(ma(znovu, brod.translated(-30, 0)));
    EXPECT_TRUE(std::any_of(znovu.begin(), znovu.end(), [](const QRect& q) { return q.top() > 140; }));
}
