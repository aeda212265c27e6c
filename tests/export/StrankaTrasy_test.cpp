// The web page of a route: its sections, links, files and failures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include <unistd.h>
#include <QStandardPaths>

#include "export/StrankaTrasy.h"
#include "export/VzhledStranky.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "routing/Itinerar.h"
#include "routing/ModelJizdy.h"
#include "routing/StatistikaTrasy.h"
#include "routing/Tabulka.h"
#include "support/FileFailures.h"
#include "support/KontrolaStranek.h"
#include "support/MaleGrafy.h"
#include "support/TestSupport.h"
#include "export/Podklady.h"

namespace {

// Turns on every itinerary column and leaves the other choices at their defaults, which tests then
// change one by one.
TVolbyStranky vsechno()
{
    TVolbyStranky v;
    v.SloupceItinerare.fill(true);
    return v;
}

// Fills the task for one export with a fixed title. An empty zdroj means that no source file is to
// be copied, and the mode and style default to an ordinary page.
TVysledekStranky zapis(const TPodkladyStranky& p, const TVolbyStranky& v, const QString& cesta,
                       TRezimStranky rezim = TRezimStranky::Normalni, const TVzhledStranky& vzhled = {},
                       const std::string& zdroj = {})
{
    TZadaniStranky z;
    z.Cesta = cesta.toStdString();
    z.Titulek = "Okruh Vysočinou";
    z.Zdroj = zdroj;
    return ZapisStrankuTrasy(p, v, vzhled, rezim, z);
}

// Returns the section headings in page order, so one comparison checks both which sections are
// there and how they are sorted. A heading with a tag inside it would not match.
QStringList nadpisyOddilu(const std::string& html)
{
    QStringList s;
    const QRegularExpression h2("<h2>([^<]*)</h2>");
    for (auto m = h2.globalMatch(QString::fromStdString(html)); m.hasNext();)
        s << m.next().captured(1);
    return s;
}

// Collects the src and href values as they stand in the page, without decoding entities or percent
// signs. Only values in single quotes are found, which is how the page writes them.
QStringList odkazy(const std::string& html)
{
    QStringList s;
    const QRegularExpression a("(?:src|href)='([^']*)'");
    for (auto m = a.globalMatch(QString::fromStdString(html)); m.hasNext();)
        s << m.next().captured(1);
    return s;
}

bool obsahuje(const std::string& text, const std::string& cast) { return text.find(cast) != std::string::npos; }

}  // namespace

TEST(StrankaTrasy, SectionsInTheChosenOrderAndAValidPage)
{
    bltest::PodkladyTrasy p;
    TPodkladyStranky podklady = p.podklady();
    // This is what brings in the speed profile; podklady() does not set it, so the other tests
    // expect no such section.
    podklady.RychlostniTrasa = p.trasa;
    // Setting this after podklady() still works, because the page data hold a pointer to these
    // settings.
    p.nast.StrankaWebu = "http://www.example.org/";
    const QString slozka = bltest::freshDir("stranka-trasy");
    // The name has no extension here; the result must show that .htm was added.
    const TVysledekStranky v = zapis(podklady, vsechno(), slozka + "/okruh");
    ASSERT_TRUE(v.Uspech()) << v.Chyba;
    EXPECT_EQ(v.Cesta, (slozka + "/okruh.htm").toStdString());
    const std::string html = bltest::strankaUtf8(slozka + "/okruh.htm");
    EXPECT_EQ(nadpisyOddilu(html), QStringList({"Výškový profil", "Rychlostní profil", "Itinerář", "Soubory", "Mapa",
                                                "Statistika"}));
    for (const char* f : {"okruh-profil.jpg", "okruh-profil-rychlosti.jpg", "okruh-mapa.jpg", "okruh.gpx", "okruh.t",
                          "okruh.kml", "okruh.plt"}) {
        // A missing file has size 0, so this one check covers both existence and content.
        EXPECT_TRUE(QFileInfo(slozka + "/Obrazky/" + f).size() > 0) << f;
        EXPECT_TRUE(odkazy(html).contains(QString("Obrazky/") + f)) << f;
    }
    // A JPEG file starts with the bytes FF D8, which shows that a real picture was written and not
    // just a file of that name.
    EXPECT_EQ(bltest::readFileBytes(slozka + "/Obrazky/okruh-profil.jpg").substr(0, 2), "\xFF\xD8");
    EXPECT_TRUE(obsahuje(html, "; width:750px; height:250px;' src='Obrazky/okruh-profil.jpg' alt=''>\r\n\r\n"));
    // The address is shown without its scheme, while the link behind it keeps the scheme.
    EXPECT_TRUE(obsahuje(html, "<a href='http://www.example.org/'>www.example.org/</a></strong></p>\r\n"
                               "<p><a href='javascript:self.history.back();'>&lt; Zpět</a></p>\r\n"
                               "</div>\r\n</body>\r\n</html>\r\n"));
    // Every line ends with CR LF, and the page says it is Windows-1250.
    const std::string bajty = bltest::readFileBytes(slozka + "/okruh.htm");
    EXPECT_EQ(std::count(bajty.begin(), bajty.end(), '\n'), std::count(bajty.begin(), bajty.end(), '\r'));
    // In Windows-1250, FD is ý and 9A is š. In UTF-8 each would take two bytes, so this fails if
    // the page is written in another encoding than it declares.
    EXPECT_TRUE(obsahuje(bajty, "V\xFD\x9Akov\xFD profil"));
    const std::string chyby = bltest::chybyHtml(slozka + "/okruh.htm");
    // The skip comes last so that the checks above run even on a machine without python3.
    if (chyby == "python3 missing")
        GTEST_SKIP() << chyby;
    EXPECT_EQ(chyby, "");
}

// A browser follows every link of the page to a file that was written,
// whichever folder the pictures take and whatever the names hold.
TEST(StrankaTrasy, EveryLinkLeadsToAWrittenFile)
{
    // With stejnyNazev the files go into a folder named as the page, so the page's name becomes
    // part of each link; the cases then leave slozka empty.
    struct Pripad {
        const char* stranka;
        bool stejnyNazev;
        const char* slozka;
    };
    // Each name holds characters with a meaning in a link: # starts a fragment, ? starts a query,
    // %41 decodes to A, and a colon near the start can pass for a scheme. The apostrophe would end
    // the quoted attribute. The last case puts such characters into the picture folder instead.
    const Pripad pripady[] = {
        {"okruh", false, "Obrazky"},
        {"okruh", true, ""},
        {"a#b?c%41", false, "Obrazky"},
        {"a#b?c%41", true, ""},
        {"trasa:1 Žďár & 'Sázava'", true, ""},
        {"okruh", false, "Obr#1?"},
    };
    bltest::PodkladyTrasy p;
    p.nast.StrankaWebu = "http://www.example.org/";
    for (const Pripad& c : pripady) {
        TVzhledStranky vzhled;
        vzhled.StejnyNazev = c.stejnyNazev;
        vzhled.Adresar = c.slozka;
        const QString slozka = bltest::freshDir("stranka-odkazy");
        const QString stranka = slozka + "/" + QString::fromUtf8(c.stranka) + ".htm";
        ASSERT_TRUE(zapis(p.podklady(), vsechno(), stranka, TRezimStranky::Normalni, vzhled).Uspech()) << c.stranka;
        const QUrl zaklad = QUrl::fromLocalFile(stranka);
        int souboru = 0;
        for (const QString& o : odkazy(bltest::strankaUtf8(stranka))) {
            // The site's address and the back link lead to no file beside the page.
            if (o.startsWith("http://www.example.org/") || o.startsWith("javascript:"))
                continue;
            // Resolves the link against the page's own address, as a browser does. Strict mode
            // refuses characters that are not allowed in a link, where the tolerant one would
            // repair them and hide the mistake.
            const QUrl cil = zaklad.resolved(QUrl(o, QUrl::StrictMode));
            // A query or fragment means that the name was cut at ? or #, so the link is refused
            // even if the shorter path happens to exist.
            EXPECT_TRUE(cil.isLocalFile() && !cil.hasQuery() && !cil.hasFragment() &&
                        QFileInfo(cil.toLocalFile()).isFile())
                << c.stranka << ": " << o.toStdString();
            ++souboru;
        }
        // Profile, map, four route files and the tables' pictograms.
        EXPECT_GT(souboru, 6 + 10) << c.stranka;
    }
}

TEST(StrankaTrasy, EmailPagesLinkEveryFileAsAPartOfTheMessage)
{
    bltest::PodkladyTrasy p;
    p.nast.StrankaWebu = "http://www.example.org/";
    TVzhledStranky vzhled;
    // Puts the files into a folder named as the page, here trasa, the name the message links below
    // start with.
    vzhled.StejnyNazev = true;
    const QString slozka = bltest::freshDir("stranka-email");
    const TVysledekStranky v = zapis(p.podklady(), vsechno(), slozka + "/trasa.html", TRezimStranky::Email, vzhled);
    ASSERT_TRUE(v.Uspech()) << v.Chyba;
    const std::string html = bltest::strankaUtf8(slozka + "/trasa.html");
    int souboru = 0;
    for (const QString& o : odkazy(html)) {
        if (o.startsWith("http://www.example.org/"))
            continue;  // the footer and the tables' pictograms
        // A cid link points to a part of the same message, so the files are found without any
        // folder on the reader's side.
        EXPECT_TRUE(o.startsWith("cid:trasa")) << o.toStdString();
        ++souboru;
    }
    EXPECT_EQ(souboru, 6);  // profile, map, GPX, T, KML, PLT
    EXPECT_TRUE(obsahuje(html, "http://www.example.org/piktogramy/"));
    // A page opened from a message gets no link back through the browser's history.
    EXPECT_FALSE(obsahuje(html, "Zpět"));
    // The files the message carries lie in the folder named as the page.
    EXPECT_EQ(v.Soubory.size(), 6u);
    // The six listed files are the attachments alone; the page itself lies one folder higher and
    // would fail this check.
    for (const std::string& f : v.Soubory)
        EXPECT_EQ(QFileInfo(QString::fromStdString(f)).absolutePath(), slozka + "/trasa");
}

TEST(StrankaTrasy, ASourceFileIsCopiedUnchangedAndDiaryLinksAreBare)
{
    bltest::PodkladyTrasy p;
    const QString slozka = bltest::freshDir("stranka-zdroj");
    // The bytes 01 and FE make this no valid XML, so a copy that went through a parser and a
    // writer could not come out the same.
    const std::string gpx = "<?xml version=\"1.0\"?>\r\n<gpx>\x01\xFE no GPX writer wrote this </gpx>";
    // The source has its extension in capitals, while the copy is expected with a small .gpx.
    bltest::writeFileBytes(slozka + "/stopa.GPX", gpx);
    // A diary page lies in a folder of its own below the shared pictures, so that folder is made
    // first.
    QDir().mkpath(slozka + "/2019");
    const TVysledekStranky v = zapis(p.podklady(), vsechno(), slozka + "/2019/2019-05-03.htm", TRezimStranky::Denik,
                                     {}, (slozka + "/stopa.GPX").toStdString());
    ASSERT_TRUE(v.Uspech()) << v.Chyba;
    EXPECT_EQ(bltest::readFileBytes(slozka + "/2019/2019-05-03.gpx"), gpx);
    const std::string html = bltest::strankaUtf8(slozka + "/2019/2019-05-03.htm");
    // The copy and the map lie beside the page, so their links hold only the file name; the
    // pictograms below are reached one folder up.
    EXPECT_TRUE(obsahuje(html, " <a href='2019-05-03.gpx'>zde</a>.</p>"));
    EXPECT_TRUE(obsahuje(html, "src='2019-05-03-mapa.jpg'"));
    EXPECT_TRUE(obsahuje(html, "<img src='../Obrazky/LVItinerar"));
    EXPECT_TRUE(QDir(slozka + "/Obrazky").exists());
}

TEST(StrankaTrasy, WithoutARouteOrRegionTheirSectionsAreLeftOut)
{
    bltest::PodkladyTrasy p;
    // A diary trip whose file gave no route.
    TPodkladyStranky bezTrasy = p.podklady();
    // The region and the statistics stay set, so it is the missing route that must take away the
    // map, the profile and the files.
    bezTrasy.Trasa = nullptr;
    bezTrasy.Itinerar = nullptr;
    const QString slozka = bltest::freshDir("stranka-bez-trasy");
    const TVysledekStranky v = zapis(bezTrasy, vsechno(), slozka + "/bez");
    ASSERT_TRUE(v.Uspech()) << v.Chyba;
    const std::string html = bltest::strankaUtf8(slozka + "/bez.htm");
    EXPECT_EQ(nadpisyOddilu(html), QStringList({"Statistika"}));
    // Only the statistics' pictograms.
    for (const QString& f : QDir(slozka + "/Obrazky").entryList(QDir::Files))
        EXPECT_TRUE(f.startsWith("LVStatistika")) << f.toStdString();

    // Without a region: no places, itinerary or map, and a T file only as
    // a copy of a T source.
    TPodkladyStranky bezOblasti = p.podklady();
    // The itinerary is still handed over; it must be left out just because the region is missing.
    bezOblasti.Oblast = nullptr;
    // Uses the same folder as the page before, but another name, so the checks for its files
    // cannot meet the earlier ones.
    const TVysledekStranky w = zapis(bezOblasti, vsechno(), slozka + "/stopa");
    ASSERT_TRUE(w.Uspech()) << w.Chyba;
    const std::string stopa = bltest::strankaUtf8(slozka + "/stopa.htm");
    EXPECT_EQ(nadpisyOddilu(stopa), QStringList({"Výškový profil", "Soubory", "Statistika"}));
    EXPECT_FALSE(obsahuje(stopa, ".t'>"));
    // Looks at the disk as well as at the page: a route file that is not linked must not be left
    // lying there either.
    EXPECT_FALSE(QFileInfo::exists(slozka + "/Obrazky/stopa.t"));

    // The two flags are separate: one governs the page's main heading, the other the headings of
    // the sections.
    TVzhledStranky bezNadpisu;
    bezNadpisu.NazevTrasy = false;
    bezNadpisu.NazvyCasti = false;
    const TVysledekStranky x = zapis(p.podklady(), vsechno(), slozka + "/holá", TRezimStranky::Normalni, bezNadpisu);
    ASSERT_TRUE(x.Uspech());
    const std::string hola = bltest::strankaUtf8(slozka + "/holá.htm");
    EXPECT_FALSE(obsahuje(hola, "<h1>"));
    EXPECT_FALSE(obsahuje(hola, "<h2>"));
}

TEST(StrankaTrasy, NamesAppearAsTextAndTooSmallPicturesAreLeftOut)
{
    bltest::MalyGraf g;
    // A place name can hold any text, and here it would run as a script if it reached the page
    // unescaped.
    g.a->Nazev = "<script>alert('a')</script>";
    auto trasa = g.TrasaAbc();
    TOblast oblast;
    bltest::PodkladyTrasy p;
    TPodkladyStranky podklady = p.podklady();
    podklady.Trasa = trasa.get();
    podklady.Oblast = &oblast;
    // The fixture's itinerary describes the generated route and not this small one, so it is left
    // out.
    podklady.Itinerar = nullptr;
    const QString slozka = bltest::freshDir("stranka-skript");
    // An older profile picture of the same name is never taken for the new one.
    QDir().mkpath(slozka + "/Obrazky");
    // The content is no picture, so it can be told at the end whether the file was touched.
    bltest::writeFileBytes(slozka + "/Obrazky/skript-profil.jpg", "stale");
    TVolbyStranky v = vsechno();
    // A width of 99 is too small for a profile to be drawn. The export still succeeds, since a
    // picture left out on purpose is no failure.
    v.SirkaProfilu = 99;
    v.Mapa = false;
    const TVysledekStranky r = zapis(podklady, v, slozka + "/skript");
    ASSERT_TRUE(r.Uspech()) << r.Chyba;
    const std::string html = bltest::strankaUtf8(slozka + "/skript.htm");
    EXPECT_TRUE(obsahuje(html, "<p>\r\n&lt;script&gt;alert(&#39;a&#39;)&lt;/script&gt;  | Bor </p>\r\n"));
    EXPECT_FALSE(obsahuje(html, "<script"));
    // Neither a link nor an image may name the profile, although a file with the expected name is
    // there.
    EXPECT_FALSE(obsahuje(html, "-profil"));
    EXPECT_EQ(bltest::readFileBytes(slozka + "/Obrazky/skript-profil.jpg"), "stale");
}

// Control characters and noncharacters in names, notes and the title are
// left out, so a browser's parser reads the page without an error.
TEST(StrankaTrasy, ControlCharactersNeverReachThePage)
{
    // The length 4 is needed because the literal begins with a zero byte, at which a plain C
    // string would end. The pairs starting with C2 are the control characters U+0080, U+0081 and
    // U+009F, and the last two groups are the noncharacters U+FFFE and U+FFFF.
    const std::string ridici = std::string("\0\x01\x1F\x7F", 4) + "\xC2\x80\xC2\x81\xC2\x9F\xEF\xBF\xBE\xEF\xBF\xBF";
    bltest::MalyGraf g;
    g.a->Nazev = "Ústí" + ridici + "nad";
    g.c->Nazev = "Bor" + ridici;
    // The note reaches the page through the itinerary, so the itinerary has to be built from this
    // route.
    g.ab->Poznamka = "Po" + ridici + "lesní";
    auto trasa = g.TrasaAbc();
    TOblast oblast;
    bltest::PodkladyTrasy p;
    TTabulka itinerar, statistika;
    // The fixture's own tables belong to the generated route, so new ones are made, again with
    // their columns set before the fill.
    itinerar.Sloupce = SloupceItinerare(true);
    statistika.Sloupce = SloupceStatistiky();
    VytvorItinerar(*trasa, &itinerar, p.nazvy, &p.nast.Rychlost, statistika, true, true, 2);
    TPodkladyStranky podklady = p.podklady();
    podklady.Trasa = trasa.get();
    podklady.Oblast = &oblast;
    podklady.Itinerar = &itinerar;
    podklady.Statistika = &statistika;
    // Filled by hand because zapis() has a fixed title, and here the title must carry the control
    // characters too.
    TZadaniStranky z;
    const QString slozka = bltest::freshDir("stranka-ridici");
    z.Cesta = (slozka + "/ridici.htm").toStdString();
    z.Titulek = "Okruh" + ridici;
    TVolbyStranky v = vsechno();
    v.Mapa = false;
    ASSERT_TRUE(ZapisStrankuTrasy(podklady, v, {}, TRezimStranky::Normalni, z).Uspech());
    const std::string html = bltest::strankaUtf8(slozka + "/ridici.htm");
    EXPECT_TRUE(obsahuje(html, "<title>Okruh</title>"));
    // The characters vanish without a space or a mark in their place: the two halves of the name
    // join to Ústínad.
    EXPECT_TRUE(obsahuje(html, "Ústínad  | Bor </p>"));
    EXPECT_TRUE(obsahuje(html, "Polesní"));
    EXPECT_EQ(bltest::chybyHtml5(slozka + "/ridici.htm"), "");
}

TEST(StrankaTrasy, FilesThatCannotBeWrittenAreReportedAndNotLinked)
{
    bltest::PodkladyTrasy p;
    const QString slozka = bltest::freshDir("stranka-chyby");
    // A new file is linked into place without a rename: the failures hit an
    // export over an earlier one.
    ASSERT_TRUE(zapis(p.podklady(), vsechno(), slozka + "/okruh").Uspech());
    // Gives the second failure below a file to replace as well, with content that shows whether it
    // survived.
    bltest::writeFileBytes(slozka + "/jina.htm", "earlier");
    {
        // The block limits the failure to this one export, so that the next block starts with its
        // own alone.
        bltest::ScopedRenameFailure selhani("-mapa.jpg");
        const TVysledekStranky v = zapis(p.podklady(), vsechno(), slozka + "/okruh");
        // The page itself was written, so Zapsano holds, while Uspech() does not because one of
        // its files is missing.
        EXPECT_TRUE(v.Zapsano);
        EXPECT_FALSE(v.Uspech());
        // Stops the test here if the list is empty, before its first entry is read.
        ASSERT_EQ(v.Nezapsane.size(), 1u);
        EXPECT_EQ(v.Nezapsane[0], (slozka + "/Obrazky/okruh-mapa.jpg").toStdString());
        const std::string html = bltest::strankaUtf8(slozka + "/okruh.htm");
        // The first export did write a map of this name; the page must not link to that older
        // picture.
        EXPECT_FALSE(obsahuje(html, "okruh-mapa.jpg"));
        EXPECT_FALSE(nadpisyOddilu(html).contains("Mapa"));
    }
    {
        bltest::ScopedRenameFailure selhani("jina.htm");
        const TVysledekStranky v = zapis(p.podklady(), vsechno(), slozka + "/jina");
        // When the page itself cannot be replaced, nothing counts as written, an error text is
        // given and the earlier page keeps its content.
        EXPECT_FALSE(v.Zapsano);
        EXPECT_FALSE(v.Chyba.empty());
        EXPECT_EQ(bltest::readFileBytes(slozka + "/jina.htm"), "earlier");
    }
}

// The page as a rider's browser shows it, for a person to look at.
TEST(StrankaTrasy, ThePageInABrowser)
{
    if (bltest::chromium().isEmpty())
        GTEST_SKIP() << "chromium is not installed";
    bltest::PodkladyTrasy p;
    TPodkladyStranky podklady = p.podklady();
    p.nast.StrankaWebu = "http://www.example.org/";
    TVolbyStranky v;  // the first start's choices
    const QString slozka = bltest::freshDir("stranka-prohlizec");
    ASSERT_TRUE(zapis(podklady, v, slozka + "/okruh").Uspech());
    // An empty text means that the picture was taken; otherwise it says what went wrong.
    EXPECT_EQ(bltest::screenshotInBrowser(slozka + "/okruh.htm", "StrankaTrasy-chromium", "1280,2400"), "");
    // The pictures in the folder named as the page, whose name a link
    // would otherwise cut at "#".
    TVzhledStranky vzhled;
    vzhled.StejnyNazev = true;
    ASSERT_TRUE(zapis(podklady, v, slozka + "/a#b?c%41", TRezimStranky::Normalni, vzhled).Uspech());
    EXPECT_EQ(bltest::screenshotInBrowser(slozka + "/a#b?c%41.htm", "StrankaTrasy-stejny-nazev-chromium", "1280,2400"),
              "");
}

// A page cancelled while it was being made leaves nothing of its own:
// neither the page nor the pictures and route files it had written (the
// shared list icons may stay).
TEST(StrankaTrasy, ACancelledPageLeavesNoneOfItsFiles)
{
    bltest::PodkladyTrasy p;
    TPodkladyStranky podklady = p.podklady();
    // The flag is set before the export starts, so the result does not depend on timing. Only its
    // address is handed over, so it must live until the export returns.
    const std::atomic<bool> zruseno{true};
    podklady.Zruseno = &zruseno;
    const QString slozka = bltest::freshDir("stranka-zrusena");
    const TVysledekStranky v = zapis(podklady, vsechno(), slozka + "/okruh");
    // A cancelled export has its own mark, so a caller can tell it from a page that failed.
    EXPECT_TRUE(v.Zruseno);
    EXPECT_FALSE(v.Uspech());
    EXPECT_FALSE(QFileInfo::exists(slozka + "/okruh.htm"));
    // The list is also empty when the folder was never made, so the check does not depend on how
    // far the export got.
    EXPECT_EQ(QDir(slozka + "/Obrazky").entryList({"okruh*"}, QDir::Files), QStringList());
}
