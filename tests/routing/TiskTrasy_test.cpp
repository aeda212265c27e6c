// Route printing to PDF files, read back with pdftotext; every page is kept
// as a picture in the test artefacts.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <array>
#include <functional>
#include <memory>
#include <tuple>

#include "Generator.h"
#include "model/TNazvyKonstant.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/Itinerar.h"
#include "routing/ModelJizdy.h"
#include "routing/StatistikaTrasy.h"
#include "routing/Tabulka.h"
#include "routing/ui/TiskTrasy.h"
#include "settings/TFNast.h"
#include "support/MaleGrafy.h"
#include "support/TextPdf.h"
#include "support/TestSupport.h"

using bltest::pridejCestu;
using bltest::pridejMisto;

namespace {

// Blocks for up to 60 seconds and returns only standard output, read as UTF-8. A program that
// cannot start or runs too long is recorded as a failed expectation, yet the test goes on with
// whatever text was read, so callers must cope with an empty result.
QString spust(const QString& program, const QStringList& argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A4 PDF printer; `dpi` 0 keeps the high resolution.
std::unique_ptr<QPrinter> tiskarna(const QString& soubor, QPageLayout::Orientation orientace, int dpi = 0)
{
    auto t = std::make_unique<QPrinter>(QPrinter::HighResolution);
    t->setOutputFormat(QPrinter::PdfFormat);
    t->setOutputFileName(soubor);
    t->setPageSize(QPageSize(QPageSize::A4));
    t->setPageOrientation(orientace);
    if (dpi)
        t->setResolution(dpi);
    return t;
}

// The text of each page; the pages are kept as pictures "<jmeno>-<n>.png".
QStringList stranky(const QString& pdf, const QString& jmeno)
{
    // QFile::copy refuses to overwrite, so a copy left by an earlier run has to be removed first;
    // otherwise the artefact would keep showing the old printout.
    const QString kopie = bltest::artefactDir() + "/" + jmeno + ".pdf";
    QFile::remove(kopie);
    QFile::copy(pdf, kopie);
    // At 60 dots per inch an A4 page becomes a picture of roughly 496 by 702 pixels. The tool adds
    // "-1", "-2" and so on to the given prefix, and the map tests load "-1.png" by that name.
    spust("pdftoppm", {"-r", "60", "-png", pdf, bltest::artefactDir() + "/" + jmeno});
    // pdftotext ends a page with a form feed, so the split leaves one empty piece after the last
    // page. Dropping it makes the list's size equal the page count; a blank last page still
    // counts, because only one piece is removed.
    QStringList s = spust("pdftotext", {"-layout", pdf, "-"}).split('\f');
    if (!s.isEmpty() && s.back().trimmed().isEmpty())
        s.removeLast();
    return s;
}

// Takes the first "Title:" line of pdfinfo's report, cuts off those six characters and trims the
// padding. A document without a title gives a null string, which fails the comparisons with an
// expected title.
QString titulekPdf(const QString& pdf)
{
    for (const QString& r : spust("pdfinfo", {pdf}).split('\n'))
        if (r.startsWith("Title:"))
            return r.mid(6).trimmed();
    return {};
}

// A route of `pocet` places, every third one unnamed, with footpaths, cycle
// markings and notes along the way.
struct DlouhaTrasa {
    // The route is built from the places and paths held by the two containers above it, so the
    // three belong together and must live equally long.
    TUkazateleNaUzly uzly;
    TUkazateleNaHrany hrany;
    TTrasa trasa;

    explicit DlouhaTrasa(int pocet)
    {
        TUzel* predchozi = nullptr;
        for (int i = 0; i < pocet; ++i) {
            // Indices 1, 4, 7 and so on get an empty name. Names count from 1 while ids count from
            // 100, so the place with id 101 would have been number 2, and index 54 is "Místo 55"
            // with id 154.
            const std::string nazev = i % 3 == 1 ? std::string() : "Místo " + std::to_string(i + 1);
            TUzel* u = pridejMisto(uzly, 100 + i, nazev, 300 + 7 * (i % 10), 15 + 0.01 * i, 49);
            u->Poznamka = i == 0 ? "u kapličky" : "";
            u->TypMista = 1 + i % 20;
            // The first place only opens the route. A later one needs a path from its predecessor
            // before the route can be extended, so `pocet` places give `pocet` - 1 paths.
            if (!predchozi) {
                trasa.Zacni(u);
            } else {
                // The last argument runs through 1 to 6 and the marking below through 1 to 5, so a
                // long route mixes many combinations of the two.
                THrana* h = pridejCestu(hrany, 500 + i, predchozi, u, 1.25, {}, 1 + i % 6);
                h->NastavZnaceni(1, 1 + i % 5);
                trasa.PridejUsek(h, u);
            }
            predchozi = u;
        }
        trasa.Nazev = "Okolo hor";
    }
    ~DlouhaTrasa()
    {
        // Paths go before the places they join. The members themselves are destroyed only after
        // this body, `trasa` first because it is declared last.
        hrany.SmazVse();
        uzly.SmazVse();
    }
};

// Gives a fresh set with all columns on. Callers keep it in a variable of their own, because
// TiskniItinerar takes the choices by reference and may switch some off.
TVolbySloupcu vsechny()
{
    TVolbySloupcu v;
    v.fill(true);
    return v;
}

TEST(TiskItinerare, EveryPageRepeatsTheTitleAndBothHeadings)
{
    // 55 places are enough to fill three pages, so the headings can be checked on a first, a
    // middle and a last page.
    DlouhaTrasa t(55);
    const QString pdf = bltest::freshDir("tisk-itinerare") + "/itinerar.pdf";
    auto p = tiskarna(pdf, QPageLayout::Landscape);
    TVolbySloupcu volby = vsechny();
    TiskniItinerar(*p, t.trasa, "Výlet okolo hor", VychoziNazvyKonstant(), true, false, 2, volby);
    const QStringList s = stranky(pdf, "TiskItinerare");
    ASSERT_EQ(s.size(), 3);
    for (const QString& strana : s) {
        for (const char* text : {"Výlet okolo hor", "[km]", "Název", "Poznámka k místu", "Délka úseku [km]",
                                 "Cykloznačení", "Poznámka k cestě"})
            EXPECT_TRUE(strana.contains(QString::fromUtf8(text))) << text;
    }
    EXPECT_TRUE(s[0].contains("Místo 1")) << "the start";
    EXPECT_TRUE(s[0].contains("(101)")) << "an unnamed crossing by its id";
    // The note was stored as "u kapličky"; the printout is expected to raise its first letter.
    EXPECT_TRUE(s[0].contains("U kapličky")) << "the place note";
    EXPECT_TRUE(s[2].contains("Místo 55")) << "the end";
    EXPECT_TRUE(s[2].contains("67.5")) << "54 paths of 1.25 km";
    // The document title ends with the route's own name, not with the heading "Výlet okolo hor"
    // that was passed for the page.
    EXPECT_EQ(titulekPdf(pdf), "Bralinovka 2.53 : Okolo hor");
    EXPECT_TRUE(volby == vsechny()) << "landscape keeps every choice";
}

TEST(TiskItinerare, PortraitDropsTheNoteColumns)
{
    DlouhaTrasa t(5);
    const QString pdf = bltest::freshDir("tisk-na-vysku") + "/itinerar.pdf";
    auto p = tiskarna(pdf, QPageLayout::Portrait);
    TVolbySloupcu volby = vsechny();
    TiskniItinerar(*p, t.trasa, "Na výšku", VychoziNazvyKonstant(), true, false, 2, volby);
    // In portrait the call writes back into `volby`: entries 4 and 9 come back false and the rest
    // stay true. The text checks below show that the two note columns are gone from the page as
    // well, not just from the choices.
    TVolbySloupcu cekane = vsechny();
    cekane[4] = cekane[9] = false;
    EXPECT_TRUE(volby == cekane);
    const QStringList s = stranky(pdf, "TiskItinerare-na-vysku");
    ASSERT_EQ(s.size(), 1);
    EXPECT_TRUE(s[0].contains("Délka úseku [km]"));
    EXPECT_FALSE(s[0].contains("Poznámka k místu"));
    EXPECT_FALSE(s[0].contains("Poznámka k cestě"));
    EXPECT_FALSE(s[0].contains("U kapličky"));
}

TEST(TiskItinerare, UnnamedCrossingsAndPathLines)
{
    bltest::MalyGraf g;
    g.ab->TypCesty = 0;
    g.ab->CislaTras = "1234";
    g.bc->Poznamka = "lesem";
    g.bc->CislaTras = "7";
    const auto trasa = g.TrasaAbc();
    // `je` lists texts that must be on the page and `neni` texts that must not; the two flags are
    // handed straight to TiskniItinerar.
    struct Pripad {
        bool nepojmenovane;
        bool pojmenovat;
        int typ;  // of the first path
        std::vector<const char*> je, neni;
    };
    // The paths measure 2 and 1.5 km. With the crossing (11) printed both lengths appear; in the
    // last case the crossing is left out and the two paths merge into one stretch of 2 + 1.5 = 3.5
    // km.
    const Pripad pripady[] = {
        // A path of kind 0 without markings or note prints its length and routes.
        {true, false, 0, {"Ústí", "(11)", "Bor", "Trasa 1234", "Lesem, trasa 7", "2", "1.5"}, {}},
        // Named after the change of path kind.
        {true, true, 1, {"Ústí", "Bor", "(z \"Pěšina\" na"}, {"(11)"}},
        // Off: the named places, start and end, and no path line.
        {false, false, 0, {"Ústí", "Bor", "3.5"}, {"(11)", "Trasa 1234", "Lesem"}},
    };
    int n = 0;
    for (const Pripad& p : pripady) {
        // The cases share one graph and one route, so the kind of the first path has to be set
        // again for each. The route already exists by then, hence the printout must take the kind
        // from the path itself.
        g.ab->TypCesty = p.typ;
        const QString pdf = bltest::freshDir("tisk-krizovatky") + "/itinerar.pdf";
        auto t = tiskarna(pdf, QPageLayout::Landscape);
        TVolbySloupcu volby = vsechny();
        TiskniItinerar(*t, *trasa, "", VychoziNazvyKonstant(), p.nepojmenovane, p.pojmenovat, 0, volby);
        // The counter goes up here, before the checks below use it, so the picture's name and the
        // failure messages carry the same case number, starting at 1.
        const QStringList s = stranky(pdf, QStringLiteral("TiskItinerare-krizovatky-%1").arg(++n));
        ASSERT_EQ(s.size(), 1);
        for (const char* text : p.je)
            EXPECT_TRUE(s[0].contains(QString::fromUtf8(text))) << n << ": " << text << "\n" << s[0].toStdString();
        for (const char* text : p.neni)
            EXPECT_FALSE(s[0].contains(QString::fromUtf8(text))) << n << ": " << text;
        // With an empty heading and this route the title is just the program's name and version,
        // without the " : " separator.
        EXPECT_EQ(titulekPdf(pdf), "Bralinovka 2.53");
    }
}

// A name too long for its column ends before the height, in both
// orientations, instead of running into it.
TEST(TiskItinerare, LongNameEndsBeforeTheNextColumn)
{
    bltest::MalyGraf g;
    g.a->Nazev = "Rozcestí u staré hájovny pod Velkým Kamenným vrchem nad údolím";
    const auto trasa = g.TrasaAbc();
    for (const auto orientace : {QPageLayout::Landscape, QPageLayout::Portrait}) {
        const QString pdf = bltest::freshDir("tisk-dlouhy") + "/itinerar.pdf";
        auto t = tiskarna(pdf, orientace);
        TVolbySloupcu volby = vsechny();
        TiskniItinerar(*t, *trasa, "", VychoziNazvyKonstant(), true, false, 0, volby);
        const QStringList s = stranky(pdf, "TiskItinerare-dlouhy-nazev");
        ASSERT_EQ(s.size(), 1);
        EXPECT_TRUE(s[0].contains(QStringLiteral("Rozcestí u staré"))) << s[0].toStdString();
        EXPECT_TRUE(s[0].contains(QStringLiteral("…"))) << s[0].toStdString();
        EXPECT_FALSE(s[0].contains(QStringLiteral("údolím"))) << s[0].toStdString();
        // The plus is a regular expression quantifier, not a printed sign: one or more spaces must
        // stand between the ellipsis and the height 500. A name running into the height would
        // leave no space and fail.
        EXPECT_TRUE(s[0].contains(QRegularExpression(QStringLiteral("… +500 ")))) << s[0].toStdString();
    }
}

TEST(TiskItinerare, HeightsPrintTruncatedAndAHugeOneAsANumber)
{
    bltest::MalyGraf g;
    g.a->Vyska = -0.4;
    g.c->Vyska = 5.3e41;  // a damaged region's, past any whole number
    const auto trasa = g.TrasaAbc();
    const QString pdf = bltest::freshDir("tisk-vysky") + "/itinerar.pdf";
    auto t = tiskarna(pdf, QPageLayout::Landscape);
    TVolbySloupcu volby = vsechny();
    TiskniItinerar(*t, *trasa, "", VychoziNazvyKonstant(), true, false, 0, volby);
    const QStringList s = stranky(pdf, "TiskItinerare-vysky");
    ASSERT_EQ(s.size(), 1);
    // -0.4 is cut towards zero. The pattern wants the digit right after the spaces, so "-0" would
    // not match.
    EXPECT_TRUE(s[0].contains(QRegularExpression(QStringLiteral("Ústí +0 ")))) << s[0].toStdString();
    // A value of this size fits no integer type, so it must be printed in exponent form instead of
    // being converted. The spaces before it are matched by " +", as in the line above.
    EXPECT_TRUE(s[0].contains(QRegularExpression(QStringLiteral("Bor +5.3E41 ")))) << s[0].toStdString();
}

TEST(TiskStatistiky, OnePageOfLabelsAndValues)
{
    DlouhaTrasa t(12);
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    const TParametryRychlosti rychlost;
    TTabulka itinerar, statistika;
    VytvorItinerar(t.trasa, &itinerar, nazvy, &rychlost, statistika, false, false, 0);
    // The loop over the rows below would pass without checking anything if the table were empty,
    // so at least four rows are demanded first.
    ASSERT_GT(statistika.PocetRadku(), 3);
    for (const auto orientace : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        const QString pdf = bltest::freshDir("tisk-statistiky") + "/statistika.pdf";
        auto p = tiskarna(pdf, orientace);
        TiskniStatistiku(*p, "Statistika výletu", statistika);
        const QStringList s = stranky(pdf, orientace == QPageLayout::Portrait ? "TiskStatistiky" : "TiskStatistiky-na-sirku");
        ASSERT_EQ(s.size(), 1);
        EXPECT_TRUE(s[0].contains("Statistika výletu")) << s[0].toStdString();
        // Cell 0 is the label and cell 1 the value. Both must be found as one unbroken piece of
        // the page's text, so a value wrapped onto a second line would fail; an empty cell matches
        // trivially.
        for (const TRadek& r : statistika.Radky) {
            EXPECT_TRUE(s[0].contains(QString::fromStdString(r.Bunka(0)))) << r.Bunka(0);
            EXPECT_TRUE(s[0].contains(QString::fromStdString(r.Bunka(1)))) << r.Bunka(1);
        }
        EXPECT_EQ(titulekPdf(pdf), "Bralinovka 2.53 : Statistika výletu");
    }
}

TEST(TiskProfilu, ThePlotTakesItsShareOfThePage)
{
    DlouhaTrasa t(30);
    TFNast nast;
    for (const auto orientace : {QPageLayout::Landscape, QPageLayout::Portrait}) {
        const bool sirka = orientace == QPageLayout::Landscape;
        const QString pdf = bltest::freshDir("tisk-profilu") + "/profil.pdf";
        auto p = tiskarna(pdf, orientace);
        // The page is measured in the printer's own units before printing. On a page 1000 units
        // high the plot must be 400 high in landscape and 200 in portrait, and 0.9 of the width in
        // both.
        const int w = p->width(), h = p->height();
        const QSize graf = TiskniProfil(*p, t.trasa, nast, "Profil okolo hor");
        EXPECT_EQ(graf.height(), qRound((sirka ? 0.4 : 0.2) * h));
        EXPECT_EQ(graf.width(), qRound(0.9 * w));
        const QStringList s = stranky(pdf, sirka ? "TiskProfilu-na-sirku" : "TiskProfilu-na-vysku");
        ASSERT_EQ(s.size(), 1);
        EXPECT_TRUE(s[0].contains("Profil okolo hor")) << s[0].toStdString();
        EXPECT_EQ(titulekPdf(pdf), "Bralinovka 2.53 : Profil okolo hor");
    }
}

TEST(TiskMapy, ZoomOfThePage)
{
    // Real divisions, never below 1.
    const std::pair<int, double> pripady[] = {{1240, 1}, {2000, 1}, {3000, 1.5}, {4960, 2.48}, {9921, 4.9605}};
    // The zoom is the page width divided by 2000: 3000 gives 1.5 and 4960 gives 2.48, where
    // integer division would give 1 and 2. A width of 1240 would give 0.62 and is held at 1.
    for (const auto& [sirka, faktor] : pripady)
        EXPECT_DOUBLE_EQ(FaktorTiskuMapy(sirka), faktor) << sirka;
}

// A generated region of 500 places with its routes, for the map printouts.
std::unique_ptr<TOblast> oblastProTisk()
{
    TParametryGeneratoru parametry;
    parametry.PocetMist = 500;
    parametry.VsechnyObjekty = false;
    parametry.Media = false;
    return VygenerujOblast(parametry);
}

TEST(TiskMapy, VectorAndNotBlankOnACoarsePrinter)
{
    const auto oblast = oblastProTisk();
    ASSERT_TRUE(oblast && oblast->UlozeneTrasy);
    // The route is reached through the region by a plain pointer, so `oblast` is kept until the
    // end of the test.
    const TTrasa* trasa = oblast->UlozeneTrasy->Prvni();
    ASSERT_TRUE(trasa && trasa->Kompletni);
    TFNast nast;
    const QString pdf = bltest::freshDir("tisk-mapy") + "/mapa.pdf";
    auto p = tiskarna(pdf, QPageLayout::Portrait, 150);
    // Keeps the test on a page narrower than 2000 units, the range where FaktorTiskuMapy stays at
    // 1. A4 at 150 dots per inch is about 1240 wide.
    ASSERT_LT(p->width(), 2000);
    TiskniMapu(*p, *oblast, nullptr, *trasa, nast, "Mapa výletu");

    const QStringList s = stranky(pdf, "TiskMapy");
    ASSERT_EQ(s.size(), 1);
    EXPECT_TRUE(s[0].contains("Mapa výletu"));
    EXPECT_EQ(titulekPdf(pdf), "Bralinovka 2.53 : Mapa výletu");
    // No raster picture on the page: the map went as lines and text.
    const QStringList obrazky = spust("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    // pdfimages prints two heading lines, the column names and a rule, even for a document without
    // pictures. Exactly two non-empty lines therefore mean that no raster was embedded.
    EXPECT_EQ(obrazky.size(), 2) << obrazky.join('\n').toStdString();
    // Inside the frame the paper is drawn on, in the route's colour too.
    const QImage strana(bltest::artefactDir() + "/TiskMapy-1.png");
    ASSERT_FALSE(strana.isNull());
    int kresleno = 0, trasou = 0;
    const QColor barvaTrasy(0xFF, 0x80, 0x00);
    // Only the inner part is scanned, 10 % to 90 % down and 5 % to 95 % across, so the heading
    // above the map does not count as drawing.
    for (int y = strana.height() / 10; y < strana.height() * 9 / 10; ++y)
        for (int x = strana.width() / 20; x < strana.width() * 19 / 20; ++x) {
            const QColor c = strana.pixelColor(x, y);
            kresleno += c != QColor(Qt::white);
            // The comparison binds looser than the additions, so the three channel differences are
            // summed first and the result adds 0 or 1. A pixel of 240, 140, 20 differs by 15 + 12
            // + 20 = 47 and counts as the route; smoothed line edges need this tolerance.
            trasou += std::abs(c.red() - barvaTrasy.red()) + std::abs(c.green() - barvaTrasy.green()) +
                          std::abs(c.blue() - barvaTrasy.blue()) <
                      60;
        }
    // The area of the scanned rectangle, in pixels. On a portrait page of 496 by 702 it is 561 *
    // 446 = 250206, so about 25,000 pixels must be other than white.
    const int plocha = (strana.height() * 8 / 10) * (strana.width() * 9 / 10);
    EXPECT_GT(kresleno, plocha / 10);
    EXPECT_GT(trasou, 50);
}

// A finer printer gives the same map, only sharper: every size follows the
// page's zoom, the pictograms too.
TEST(TiskMapy, SameMapOnAFineAndACoarserPrinter)
{
    const auto oblast = oblastProTisk();
    ASSERT_TRUE(oblast && oblast->UlozeneTrasy);
    const TTrasa* trasa = oblast->UlozeneTrasy->Prvni();
    TFNast nast;
    std::vector<QImage> strany;
    // Both resolutions give a page wider than 2000 units, so the zoom is above 1 in both prints
    // and differs about fourfold between them.
    for (const int dpi : {300, 1200}) {
        const QString pdf = bltest::freshDir("tisk-mapy") + QStringLiteral("/mapa%1.pdf").arg(dpi);
        auto p = tiskarna(pdf, QPageLayout::Landscape, dpi);
        ASSERT_GT(p->width(), 2000);
        TiskniMapu(*p, *oblast, nullptr, *trasa, nast, "Mapa");
        // The printer is given up before its file is read and rendered.
        p.reset();
        const QString jmeno = QStringLiteral("TiskMapy-%1dpi").arg(dpi);
        stranky(pdf, jmeno);
        strany.emplace_back(bltest::artefactDir() + "/" + jmeno + "-1.png");
        ASSERT_FALSE(strany.back().isNull());
    }
    // The pictures are rendered at one fixed resolution, so their sizes must agree whatever the
    // printer's was. The loop below also relies on it, using the first picture's bounds for both.
    ASSERT_EQ(strany[0].size(), strany[1].size());
    int jinak = 0;
    for (int y = 0; y < strany[0].height(); ++y)
        for (int x = 0; x < strany[0].width(); ++x) {
            const QColor a = strany[0].pixelColor(x, y), b = strany[1].pixelColor(x, y);
            // Small shifts in smoothing are tolerated: a difference of 30 in all three channels
            // sums to 90 and does not count, 31 in each gives 93 and does. Fewer than a tenth of
            // the pixels may differ this much.
            jinak += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 90;
        }
    EXPECT_LT(jinak, strany[0].width() * strany[0].height() / 10);
}

}  // namespace

namespace {

// Long names and notes, as real regions have them.
struct TrasaDlouhychNazvu : DlouhaTrasa {
    TrasaDlouhychNazvu() : DlouhaTrasa(8)
    {
        // The base constructor has already built eight places and seven paths. The loops overwrite
        // their texts, so the places left unnamed there get a long name here too, numbered 1 to 8.
        int i = 0;
        for (TUzel* u : *trasa.Uzly) {
            u->Nazev = "Rozcestí u staré hájovny pod Velkým Kamenným vrchem nad údolím " + std::to_string(++i);
            u->Poznamka = "studánka se dřevěným přístřeškem a lavičkou, kousek od cesty vpravo za mostkem, "
                          "v létě často vyschlá, voda není pitná";
        }
        for (THrana* h : *trasa.Hrany)
            h->Poznamka = "zpevněná lesní cesta podél potoka, za deště rozbahněná a místy přes kořeny, "
                          "v zimě neudržovaná a zavátá";
        trasa.Nazev = "Přes hřebeny z Horní Březiny do Suché Rudky a zpět přes všechny vrcholy Kamenné vrchoviny";
    }
};

}  // namespace

// Every printout keeps its text on the printable part of its page in both
// orientations: long names, notes and values are wrapped or shortened, never
// run past the edge.
TEST(TiskNaStranku, EveryPrintoutFitsItsPageInBothOrientations)
{
    TrasaDlouhychNazvu t;
    const auto oblast = oblastProTisk();
    ASSERT_TRUE(oblast && oblast->UlozeneTrasy);
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    const TParametryRychlosti rychlost;
    TTabulka itinerar, statistika;
    VytvorItinerar(t.trasa, &itinerar, nazvy, &rychlost, statistika, false, false, 0);
    TFNast nast;
    const std::string nadpis = t.trasa.Nazev;
    // Name for the files, the printing call, and whether the result is a map. The calls differ in
    // signature, so the lambdas bring them to one form that returns success; for the profile an
    // empty plot size means failure.
    const std::tuple<const char*, std::function<bool(QPrinter&)>, bool> tisky[] = {
        {"statistika", [&](QPrinter& p) { return TiskniStatistiku(p, nadpis, statistika); }, false},
        {"itinerar",
         [&](QPrinter& p) {
             // The choices are created anew for each print. Portrait comes first and switches the
             // note columns off, so a shared set would leave the landscape print without the long
             // notes it is meant to test.
             TVolbySloupcu volby = vsechny();
             return TiskniItinerar(p, t.trasa, nadpis, nazvy, true, true, 2, volby);
         },
         false},
        {"profil", [&](QPrinter& p) { return !TiskniProfil(p, t.trasa, nast, nadpis).isEmpty(); }, false},
        {"mapa",
         [&](QPrinter& p) {
             return TiskniMapu(p, *oblast, nullptr, *oblast->UlozeneTrasy->Prvni(), nast, nadpis);
         },
         true},
    };
    for (const auto& [co, tisk, jeMapa] : tisky)
        for (const auto orientace : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            const bool sirka = orientace == QPageLayout::Landscape;
            const QString pdf = bltest::freshDir("tisk-na-stranku") + "/" + co + ".pdf";
            auto p = tiskarna(pdf, orientace);
            // The printable area is taken in points, the unit of PDF coordinates, and while the
            // printer still exists.
            const QRectF plocha = p->pageLayout().paintRect(QPageLayout::Point);
            ASSERT_TRUE(tisk(*p)) << co;
            p.reset();
            // The returned texts are not needed here; the call is made for the pictures it leaves,
            // named by printout and orientation.
            stranky(pdf, QStringLiteral("TiskNaStranku-%1-%2").arg(co, sirka ? "na-sirku" : "na-vysku"));
            // The map's frame: 2.5 % to 97.5 % across, 5 % to 95 % down.
            const QRectF ramecek = jeMapa ? QRectF(plocha.left() + 0.025 * plocha.width(), plocha.top() + 0.05 * plocha.height(),
                                                   0.95 * plocha.width(), 0.9 * plocha.height())
                                          : QRectF();
            // Gathers the words lying outside the printable area or, for the map, its frame; the
            // other printouts pass an empty rectangle. A failure lists the first twelve.
            const QStringList mimo = bltest::slovaMimoStranku(pdf, plocha, ramecek);
            EXPECT_TRUE(mimo.isEmpty()) << co << (sirka ? " landscape\n" : " portrait\n")
                                        << mimo.mid(0, 12).join('\n').toStdString();
        }
}
