// The diary as a web site: page names, year pages, the index and failures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <atomic>

#include "diary/CasDeniku.h"
#include "diary/TDenik.h"
#include "diary/TVylet.h"
#include "export/VzhledStranky.h"
#include "export/WebDeniku.h"
#include "model/Slozky.h"
#include "model/TNazvyKonstant.h"
#include "platform/Numbers.h"
#include "settings/TFNast.h"
#include "support/FileFailures.h"
#include "support/TestSupport.h"
#include "export/Podklady.h"

namespace {

// Three points along 1.5 km with their heights.
const std::string Stopa =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"test\" "
    "xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><name>Stopa</name><trkseg>"
    "<trkpt lat=\"49.40\" lon=\"16.30\"><ele>400</ele></trkpt>"
    "<trkpt lat=\"49.405\" lon=\"16.31\"><ele>450</ele></trkpt>"
    "<trkpt lat=\"49.41\" lon=\"16.32\"><ele>420</ele></trkpt></trkseg></trk></gpx>";

// Each test works on one of these: a diary with its settings and constant names, beside a folder
// that holds one GPX file. pridej puts trips in, zapis writes the site below the folder and
// stranka reads a page back, so a test fills in its trips before it calls zapis. Tests that need a
// stop flag or a copied diary fill TPodkladyDeniku themselves.
struct Denik {
    TDenik denik;
    TFNast nast;
    TNazvyKonstant nazvy = VychoziNazvyKonstant();
    QString slozka;

    explicit Denik(const char* jmeno) : denik(std::string(jmeno) + ".dnz"), slozka(bltest::freshDir(jmeno))
    {
        bltest::writeFileBytes(slozka + "/stopa.gpx", Stopa);
    }

    // The returned pointer is for setting further fields; the diary owns the trip, so the pointer
    // is good only while the diary keeps it. The checks inside are EXPECTs because gtest's ASSERT
    // needs a function that returns void.
    TVylet* pridej(int d, int m, int r, const std::string& nazev, bool sStopou)
    {
        auto v = std::make_unique<TVylet>(denik::DenData({d, m, r}));
        v->ID = denik.NoveId();
        v->Nazev = nazev;
        // Taken before the move, which leaves v null.
        TVylet* vylet = v.get();
        denik.PridejVylet(std::move(v));
        if (sStopou) {
            TUpravaArchivu u(denik);
            EXPECT_TRUE(u.Vloz(*vylet, (slozka + "/stopa.gpx").toStdString()));
            EXPECT_TRUE(u.Zavri());
        }
        return vylet;
    }

    // index is a path below the folder, without an ending: "web/denik" gives web/denik.htm as the
    // index and web/denik/2019.htm as a year page. stranka looks below web, so an index elsewhere
    // cannot be read back with it.
    TVysledekWebu zapis(const TVolbyStranky& volby = {}, const std::string& index = "web/denik")
    {
        TPodkladyDeniku p;
        p.Denik = &denik;
        p.Nazvy = &nazvy;
        p.Nastaveni = &nast;
        p.Ikona = [](int i) {
            QImage o(16, 16, QImage::Format_ARGB32);
            o.fill(i < 7 ? Qt::yellow : Qt::blue);
            return o;
        };
        return ZapisWebDeniku(p, volby, TVzhledStranky(), (slozka + "/").toStdString() + index, "");
    }

    std::string stranka(const QString& cesta) const { return bltest::strankaUtf8(slozka + "/web/" + cesta); }
};

int pocet(const std::string& text, const std::string& cast)
{
    int n = 0;
    // The search resumes one character after a hit, so overlapping hits count too: "aa" is found
    // twice in "aaa".
    for (size_t i = text.find(cast); i != std::string::npos; i = text.find(cast, i + 1))
        ++n;
    return n;
}

bool obsahuje(const std::string& text, const std::string& cast) { return text.find(cast) != std::string::npos; }

}  // namespace

TEST(WebDeniku, PagesByDateYearsAndTheIndex)
{
    Denik d("web-deniku");
    d.nast.StrankaWebu = "http://www.example.org/";
    // The trip of 2020 goes in first and June before May, so the order on the pages has to come
    // from the dates, not from the order of adding. This trip has neither name nor track: it tests
    // the replacement title and a year without route pages.
    TVylet* pozdni = d.pridej(12, 4, 2020, "", false);
    pozdni->SjetaVyska = 350;
    d.pridej(3, 6, 2019, "Červen", true);
    TVylet* a = d.pridej(3, 5, 2019, "Ráno <A>", true);
    a->Pocasi = 2;
    a->Vitr = 1;
    a->Delka = 42.4;
    a->PrumernaRychlost = 23.46;
    // Cas is a fraction of a day: 1.5 / 24 is an hour and a half, shown as 1:30h.
    a->Cas = 1.5 / 24;
    // A second trip on the same day, so its page name gets the ending -2. It has a note but no
    // figures.
    d.pridej(3, 5, 2019, "Odpoledne", true)->Poznamka = "s Petrem";

    const TVysledekWebu v = d.zapis();
    ASSERT_TRUE(v.Uspech()) << v.Chyba;
    // The -2 page is listed first because '-' sorts before '.', although its trip is the later one
    // in the diary.
    EXPECT_EQ(QDir(d.slozka + "/web/denik/2019").entryList({"*.htm"}, QDir::Files, QDir::Name),
              QStringList({"2019-05-03-2.htm", "2019-05-03.htm", "2019-06-03.htm"}));
    EXPECT_FALSE(QDir(d.slozka + "/web/denik/2020").exists());

    const std::string rok = d.stranka("denik/2019.htm");
    // The two trips of 3 May in diary order, then June; separators only
    // between trips of the year.
    const size_t ranni = rok.find("2019-05-03.htm'>3.5.2019</a> Ráno &lt;A&gt;");
    const size_t odpoledni = rok.find("2019-05-03-2.htm'>3.5.2019</a> Odpoledne");
    const size_t cerven = rok.find("2019-06-03.htm'>3.6.2019</a> Červen");
    // find gives npos, the largest size_t, for a missing text, and a comparison of positions could
    // then pass by accident. That is why all three are checked before their order.
    ASSERT_NE(ranni, std::string::npos);
    ASSERT_NE(odpoledni, std::string::npos);
    ASSERT_NE(cerven, std::string::npos);
    EXPECT_LT(ranni, odpoledni);
    EXPECT_LT(odpoledni, cerven);
    EXPECT_EQ(pocet(rok, "<tr style='height: 5px;"), 2);
    EXPECT_LT(rok.find("<table style='border: 0px; width: 100%;'>"), rok.find("<tr style='height: 5px;"));
    EXPECT_TRUE(obsahuje(rok, "<p><a href='../denik.htm'>Úvod</a> \r\n<a href='2019.htm'>2019</a> "
                              "<a href='2020.htm'>2020</a> </p>\r\n<h1>Výlety v roce 2019</h1>"));
    EXPECT_TRUE(obsahuje(rok, " <img src='./Obrazky/LVVylety1.jpg' alt=''> <img src='./Obrazky/LVVylety7.jpg' alt=''>"));
    // 42.4 is rounded to whole kilometres, 23.46 to one decimal.
    EXPECT_TRUE(obsahuje(rok, "<strong>Délka: </strong>42km&nbsp; <strong>AVS: </strong>23.5km/h&nbsp; "
                              "<strong>Čas: </strong>1:30h&nbsp; </td></tr>"));
    EXPECT_TRUE(obsahuje(rok, "  </h3>s Petrem<br></td></tr>"));
    // A year page that another follows has its footer uncentred.
    EXPECT_TRUE(obsahuje(rok, "</table></p>\r\n<p><strong>Vygenerováno počítačovým programem Bralinovka"));

    const std::string rok2020 = d.stranka("denik/2020.htm");
    // The empty name is replaced by Trasa, and the date is plain text because there is no route
    // page to link to.
    EXPECT_TRUE(obsahuje(rok2020, "<tr><td><h3>12.4.2020 Trasa  </h3><strong>Dolů: </strong>350m&nbsp; </td></tr>"));
    EXPECT_EQ(pocet(rok2020, "<tr style='height"), 0);
    EXPECT_TRUE(obsahuje(rok2020, "<p align='center'><strong>Vygenerováno"));

    const std::string index = d.stranka("denik.htm");
    EXPECT_TRUE(obsahuje(index, "<h1>Deník výletů</h1>"));
    EXPECT_TRUE(obsahuje(index, "<td><a href='./denik/2019.htm'>2019</a></td>\r\n"
                                "    <td style='text-align: right;'>3</td>\r\n"));
    EXPECT_TRUE(obsahuje(index, "<p align='center'><strong>Vygenerováno"));

    // The route page of a trip links back to its year and lies beside its files.
    const std::string trasa = d.stranka("denik/2019/2019-05-03.htm");
    EXPECT_TRUE(obsahuje(trasa, "<title>3.5.2019: Ráno &lt;A&gt;</title>"));
    EXPECT_TRUE(obsahuje(trasa, "<p><a href='../2019.htm'>&lt; Zpět</a></p>"));
    EXPECT_EQ(bltest::readFileBytes(d.slozka + "/web/denik/2019/2019-05-03.gpx"), Stopa);
    for (const char* s : {"denik.htm", "denik/2019.htm", "denik/2019/2019-05-03.htm"}) {
        const std::string chyby = bltest::chybyHtml(d.slozka + "/web/" + s);
        // The checker answers with this text when it has no Python to run, which says nothing
        // about the page, so the result is passed over.
        if (chyby != "python3 missing") {
            EXPECT_EQ(chyby, "") << s;
        }
    }
}

// Control characters in a trip's texts reach none of the site's pages, so a
// browser's parser reads each without an error.
TEST(WebDeniku, ControlCharactersNeverReachTheSite)
{
    // The length 4 is given because a string made from the bare pointer would end at the leading
    // zero byte and lose the rest.
    const std::string ridici = std::string("\0\x02\x1B\x7F", 4) + "\xC2\x81\xC2\x90\xEF\xBF\xBF";
    Denik d("web-ridici");
    TVylet* v = d.pridej(3, 5, 2019, "Ráno" + ridici, true);
    v->Poznamka = "s" + ridici + " Petrem";
    v->Kolo = "Trek" + ridici;
    v->Delka = 10;
    ASSERT_TRUE(d.zapis().Uspech());
    EXPECT_TRUE(obsahuje(d.stranka("denik/2019.htm"), "3.5.2019</a> Ráno "));
    EXPECT_TRUE(obsahuje(d.stranka("denik/2019.htm"), "s Petrem<br>"));
    // The closing tag follows the name directly: the characters are dropped, not replaced by
    // blanks.
    EXPECT_TRUE(obsahuje(d.stranka("denik/2019/2019-05-03.htm"), "<title>3.5.2019: Ráno</title>"));
    for (const char* s : {"denik.htm", "denik/2019.htm", "denik/2019/2019-05-03.htm"})
        EXPECT_EQ(bltest::chybyHtml5(d.slozka + "/web/" + s), "") << s;
}

// A site whose index is named with "#", "?" and "%": a browser follows
// every link of its pages to a file that was written.
TEST(WebDeniku, EveryLinkOfTheSiteLeadsToAWrittenFile)
{
    Denik d("web-odkazy");
    TVylet* v = d.pridej(3, 5, 2019, "Ráno", true);
    v->Pocasi = 2;
    // Unescaped in a link, "#" would start a fragment and "?" a query, and "%41" would be decoded
    // to "A", so the link would miss the file.
    ASSERT_TRUE(d.zapis({}, "web/a#b?c%41").Uspech());
    const QRegularExpression odkaz("(?:src|href)='([^']*)'");
    int souboru = 0;
    for (const char* s : {"a#b?c%41.htm", "a#b?c%41/2019.htm"}) {
        const QString stranka = d.slozka + "/web/" + s;
        const QUrl zaklad = QUrl::fromLocalFile(stranka);
        for (auto m = odkaz.globalMatch(QString::fromStdString(bltest::strankaUtf8(stranka))); m.hasNext();) {
            const QString o = m.next().captured(1);
            // The link is resolved against its page's address, as a browser does it. StrictMode
            // refuses a malformed escape that the tolerant mode would repair and so hide.
            const QUrl cil = zaklad.resolved(QUrl(o, QUrl::StrictMode));
            EXPECT_TRUE(cil.isLocalFile() && !cil.hasQuery() && !cil.hasFragment() &&
                        QFileInfo(cil.toLocalFile()).isFile())
                << s << ": " << o.toStdString();
            ++souboru;
        }
    }
    // The year from the index, back to the index, the year, the trip's page
    // and the weather's icon.
    EXPECT_EQ(souboru, 5);
}

TEST(WebDeniku, TotalsAndTheIndexColumns)
{
    Denik d("web-souctu");
    // Distance 0: the route's length counts instead.
    TVylet* a = d.pridej(1, 7, 2021, "A", true);
    a->NastVyska = 100.4;
    a->Cas = 2.0 / 24;
    TVylet* b = d.pridej(2, 7, 2021, "B", false);
    b->Delka = 10.2;
    b->SjetaVyska = 200.5;
    ASSERT_TRUE(d.zapis().Uspech());
    const std::string index = d.stranka("denik.htm");
    const std::string vpravo = "    <td style='text-align: right;'>";
    // The 10.2 km of B and the route of A round to 12; without the route it would be 10. The
    // descent of 200.5 is rounded up to 201, and A adds nothing to it although its track drops by
    // 30 m: a route replaces a missing distance, not a missing descent.
    EXPECT_TRUE(obsahuje(index, vpravo + "2</td>\r\n" + vpravo + "12&nbsp;km</td>\r\n" + vpravo + "100&nbsp;m</td>\r\n" +
                                    vpravo + "201&nbsp;m</td>\r\n" + vpravo + "2&nbsp;h</td>\r\n"))
        << index;

    TVolbyStranky bez;
    bez.RocniVzdalenost = bez.RocniNahoru = bez.RocniDolu = bez.RocniCas = false;
    ASSERT_TRUE(d.zapis(bez).Uspech());
    const std::string holy = d.stranka("denik.htm");
    EXPECT_EQ(pocet(holy, "<th>"), 2);
    EXPECT_TRUE(obsahuje(holy, "<th>Rok</th>\r\n  <th>Počet</th>\r\n  </tr>"));
}

TEST(WebDeniku, AnEmptyDiaryWritesNothingAndSucceeds)
{
    Denik d("web-prazdny");
    const TVysledekWebu v = d.zapis();
    EXPECT_TRUE(v.Uspech());
    EXPECT_FALSE(QFileInfo::exists(d.slozka + "/web"));
}

TEST(WebDeniku, ARoutePageThatFailedIsReportedAndNotLinked)
{
    Denik d("web-selhani");
    d.pridej(3, 5, 2019, "Jaro", true);
    d.pridej(3, 6, 2019, "Léto", true);
    // A complete site comes first, so the checks below show that a later run rewrites the year
    // page and takes out a link that was there.
    ASSERT_TRUE(d.zapis().Uspech());
    {
        bltest::ScopedRenameFailure selhani("2019-06-03.htm");
        const TVysledekWebu v = d.zapis();
        // Zapsano and Uspech part here: the site as a whole was written, but one page is missing
        // and its full path is listed in Nezapsane.
        EXPECT_TRUE(v.Zapsano);
        EXPECT_FALSE(v.Uspech());
        ASSERT_EQ(v.Nezapsane.size(), 1u);
        EXPECT_EQ(v.Nezapsane[0], (d.slozka + "/web/denik/2019/2019-06-03.htm").toStdString());
    }
    const std::string rok = d.stranka("denik/2019.htm");
    EXPECT_TRUE(obsahuje(rok, "2019-05-03.htm'>3.5.2019</a> Jaro"));
    EXPECT_TRUE(obsahuje(rok, "<tr><td><h3>3.6.2019 Léto ("));
    EXPECT_FALSE(obsahuje(rok, "2019-06-03.htm"));
    {
        // A year page that cannot be written ends the site.
        bltest::ScopedRenameFailure selhani("2019.htm");
        const TVysledekWebu v = d.zapis();
        // Unlike a failed route page, this failure clears Zapsano and is named in Chyba.
        EXPECT_FALSE(v.Zapsano);
        EXPECT_NE(v.Chyba.find("2019.htm"), std::string::npos);
    }
}

// A site stopped between trips keeps the complete pages written so far and
// leaves out the trip being written, its year page and the index.
TEST(WebDeniku, AStoppedSiteKeepsTheFinishedPagesAndWritesNoIndex)
{
    Denik d("web-zastaveny");
    d.pridej(3, 5, 2019, "Prvni", true);
    d.pridej(4, 5, 2019, "Druhy", true);
    d.pridej(5, 5, 2019, "Treti", true);
    std::atomic<bool> zruseno{false};
    // Filled in here because zapis takes neither a stop flag nor a progress callback. Ikona stays
    // unset, as these trips have no weather or wind.
    TPodkladyDeniku p;
    p.Denik = &d.denik;
    p.Nazvy = &d.nazvy;
    p.Nastaveni = &d.nast;
    // The address is passed, so a stop that the callback sets during the call reaches the writer.
    p.Zruseno = &zruseno;
    // The stop comes while the second trip is being written.
    p.Pocitadlo = [&](int j, int) { zruseno = j == 2; };
    const TVysledekWebu v = ZapisWebDeniku(p, {}, TVzhledStranky(), (d.slozka + "/web/denik").toStdString(), "");
    EXPECT_TRUE(v.Zruseno);
    EXPECT_FALSE(v.Uspech());
    EXPECT_EQ(QDir(d.slozka + "/web/denik/2019").entryList({"*.htm"}, QDir::Files), QStringList({"2019-05-03.htm"}));
    // The pattern leaves the ending open, so a track file left behind for the second trip would be
    // found as well as a page.
    EXPECT_TRUE(QDir(d.slozka + "/web/denik/2019").entryList({"2019-05-04*"}, QDir::Files).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(d.slozka + "/web/denik/2019.htm"));
    EXPECT_FALSE(QFileInfo::exists(d.slozka + "/web/denik.htm"));
    const std::string chyby = bltest::chybyHtml(d.slozka + "/web/denik/2019/2019-05-03.htm");
    // Without Python the test counts as skipped, but the checks above have run by then and a
    // failure among them still stands.
    if (chyby == "python3 missing")
        GTEST_SKIP() << chyby;
    EXPECT_EQ(chyby, "");
}

// A copy of the diary for a job has archive and tracks of its own: writing
// the site from it leaves the diary's working archive as it was.
TEST(WebDeniku, TheCopyOfTheDiaryHasItsOwnArchive)
{
    Denik d("web-kopie");
    d.pridej(3, 5, 2019, "Prvni", true);
    // Removed beforehand, so its absence at the end shows that work on the copy did not create it.
    const QString nahled = QString::fromStdString(DocasnaSlozka()) + "temp_prohlizet.gpx";
    QFile::remove(nahled);
    const std::string archiv = bltest::readFileBytes(QString::fromStdString(d.denik.PracovniSoubor()));
    // The last argument is the base name of the copy's temporary GPX file: the end of the test
    // finds temp_web_test.gpx in the temporary folder.
    std::unique_ptr<TDenik> kopie = d.denik.KopieProPraci("web-kopie-prace.dnz", "temp_web_test");
    ASSERT_TRUE(kopie);
    EXPECT_NE(kopie->PracovniSoubor(), d.denik.PracovniSoubor());
    ASSERT_EQ(kopie->PocetVyletu(), 1);
    EXPECT_NE(kopie->DejVylet(0), d.denik.DejVylet(0));
    EXPECT_EQ(kopie->DejVylet(0)->Nazev, "Prvni");
    TPodkladyDeniku p;
    p.Denik = kopie.get();
    p.Nazvy = &d.nazvy;
    p.Nastaveni = &d.nast;
    const TVysledekWebu v = ZapisWebDeniku(p, {}, TVzhledStranky(), (d.slozka + "/web/denik").toStdString(), "");
    ASSERT_TRUE(v.Uspech()) << v.Chyba;
    EXPECT_TRUE(QFileInfo::exists(d.slozka + "/web/denik/2019/2019-05-03.htm"));
    EXPECT_EQ(bltest::readFileBytes(QString::fromStdString(d.denik.PracovniSoubor())), archiv);
    EXPECT_FALSE(QFileInfo::exists(nahled));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(DocasnaSlozka()) + "temp_web_test.gpx"));
}
