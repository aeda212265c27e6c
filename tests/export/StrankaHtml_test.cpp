// The head, the tables and the pictogram files of our pages.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "export/StrankaHtml.h"
#include "export/VzhledStranky.h"
#include "routing/Tabulka.h"
#include "support/TestSupport.h"
#include "export/Podklady.h"

namespace {

// Writes the head alone into a new page, so nothing from a body can satisfy a search. The angle
// brackets in the title let a test see the escaping.
std::string hlavicka(const TVzhledStranky& v)
{
    TStrankaHtml s;
    ZapisHlavicku(s, "Okruh <kolem>", v);
    return s.Text();
}

bool obsahuje(const std::string& text, const std::string& cast) { return text.find(cast) != std::string::npos; }

}  // namespace

TEST(ZapisHlavicku, WidthAndCentringFollowTheStyle)
{
    // The first three flags go into the style; the other four say which lines the head must then
    // hold.
    struct Pripad {
        bool pevna, plocha, obsah;
        bool sirka, okraj, bodyNaStred, divNaStred;
    };
    // The area is centred only with a fixed width, whatever its own box says.
    const Pripad pripady[] = {{true, true, true, true, true, true, true},
                              {true, false, false, true, false, false, false},
                              {false, true, true, false, false, false, true},
                              {false, true, false, false, false, false, false}};
    for (const Pripad& p : pripady) {
        TVzhledStranky v;
        v.PevnaSirka = p.pevna;
        v.CentrovatPlochu = p.plocha;
        v.CentrovatObsah = p.obsah;
        v.SirkaPlochy = 640;
        const std::string h = hlavicka(v);
        // Names a failing case by its three settings: 011 is no fixed width with both centrings
        // on, where neither the margin nor the centred body is expected.
        const std::string popis = std::to_string(p.pevna) + std::to_string(p.plocha) + std::to_string(p.obsah);
        EXPECT_EQ(obsahuje(h, "         width: 640px;\r\n"), p.sirka) << popis;
        EXPECT_EQ(obsahuje(h, "         margin: 0 auto 0 auto;\r\n"), p.okraj) << popis;
        EXPECT_EQ(obsahuje(h, "border: none; text-align: center; background-color: #058331;}\r\n"), p.bodyNaStred)
            << popis;
        // The leading spaces and the line end belong to the searched text. They keep the body
        // rule, where text-align follows a single space in the middle of a line, from counting as
        // a match here.
        EXPECT_EQ(obsahuje(h, "         text-align: center;\r\n"), p.divNaStred) << popis;
        // This margin follows the third setting directly, with or without a fixed width, so it has
        // no expected flag of its own.
        EXPECT_EQ(obsahuje(h, "           margin: 0px auto;\r\n"), p.obsah) << popis;
    }
}

TEST(ZapisHlavicku, TheFixedHeadWithItsColoursAndTitle)
{
    TVzhledStranky v;
    // Colours are numbers with red in the lowest byte: 33023 is 0x0080FF, so red is FF, green 80
    // and blue 00, and the head must say FF8000.
    v.Nadpis = {"verdana", 16, 33023};
    const std::string h = hlavicka(v);
    const std::string zacatek =
        "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.01 Transitional//EN'>\r\n<html>\r\n\r\n<head>\r\n"
        "  <meta http-equiv='content-type' content='text/html; charset=windows-1250'>\r\n"
        "  <meta http-equiv='content-language' content ='cs,sk'>\r\n  <style type='text/css'>\r\n";
    EXPECT_EQ(h.substr(0, zacatek.size()), zacatek);
    // Heading colours go without "#", the others with it.
    EXPECT_TRUE(obsahuje(h, "    h1 {font-weight: bold;\r\n        color: FF8000;\r\n        font-family: verdana;\r\n"
                            "        font-size: 16pt;}\r\n"));
    // Only the main heading was set above; this rule and the colours below come from the style's
    // defaults.
    EXPECT_TRUE(obsahuje(h, "    h3 {font-weight: bold;\r\n        color: 000000;\r\n        font-family: verdana;\r\n"
                            "        margin-bottom: 0px;\r\n        font-size: 10pt;}\r\n"));
    EXPECT_TRUE(obsahuje(h, "    div {background-color: #C3F8D6;\r\n"));
    EXPECT_TRUE(obsahuje(h, "    a {color: #058331;}\r\n    a:visited {color: #058331;}\r\n    a:hover {color: #000000;}\r\n"));
    const std::string konec = "  </style>\r\n  <title>Okruh &lt;kolem&gt;</title>\r\n</head>\r\n\r\n";
    EXPECT_EQ(h.substr(h.size() - konec.size()), konec);
}

namespace {

// Three columns; a row with a pictogram and no text, a row with text and a
// pictogram, a row of texts only.
struct MalaTabulka {
    // Pictogram numbers 5 and 12 stand in the first column and 135 in the third, so a cell other
    // than the row's first one is covered too.
    TTabulka t;
    MalaTabulka()
    {
        t.Sloupce = {{"Název", 0}, {"Vzdálenost", 1}, {"Cesta", 2}};
        t.PridejRadek("", 5);
        TRadek& r = t.PridejRadek("Bor <hrad>", 12);
        r.Pridej("1.5");
        r.Pridej("silnice", 135);
        TRadek& s = t.PridejRadek("Lhota");
        s.Pridej("2");
        s.Pridej("pěšina");
    }
};

// Writes the table with the default style into the given page, or into a local one when there is
// none, and returns the text of whichever was used.
std::string tabulka(const TTabulkaStranky& t, const TPiktogramyStranky& pk, TStrankaHtml* stranka = nullptr)
{
    TStrankaHtml s;
    ZapisTabulku(stranka ? *stranka : s, t, pk, TVzhledStranky());
    return (stranka ? *stranka : s).Text();
}

}  // namespace

TEST(ZapisTabulku, CellsPicturesAndPadding)
{
    MalaTabulka m;
    const QString slozka = bltest::freshDir("tabulka") + "/";
    // The folder ends with a slash because pictogram file names are appended to it directly.
    const TPiktogramyStranky pk{TRezimStranky::Normalni, slozka.toStdString(), "Obrazky", {}};
    // The empty third field is the list of checked columns, and empty means that all of them are
    // shown. The letters align the three columns left, right and centre.
    const std::string html = tabulka({&m.t, "LVItinerar", {}, {'l', 'r', 'c'}, true}, pk);
    EXPECT_TRUE(obsahuje(html, "  <p><table>\r\n    <tr>\r\n      <th style='text-align: left;'>Název</th>\r\n"
                               "      <th style='text-align: right;'>Vzdálenost</th>\r\n"
                               "      <th style='text-align: center;'>Cesta</th>\r\n    </tr>\r\n"));
    // A picture without text stands alone; a short row is padded to the
    // header's cells.
    EXPECT_TRUE(obsahuje(html, "    <tr>\r\n      <td style='text-align: left'><img src='./Obrazky/LVItinerar5.jpg' "
                               "alt=''></td>\r\n      <td></td>\r\n      <td></td>\r\n    </tr>\r\n"));
    EXPECT_TRUE(obsahuje(html, "<td style='text-align: left'><img src='./Obrazky/LVItinerar12.jpg' alt=''> "
                               "Bor &lt;hrad&gt;</td>"));
    EXPECT_TRUE(obsahuje(html, "<td style='text-align: right'>1.5</td>"));
    EXPECT_TRUE(obsahuje(html, "  </table></p>\r\n\r\n"));
    // A file is named by the list's prefix and the pictogram number, so each number used in the
    // table must have left its own file.
    for (const char* f : {"LVItinerar5.jpg", "LVItinerar12.jpg", "LVItinerar135.jpg"})
        EXPECT_TRUE(QFileInfo(slozka + f).isFile()) << f;

    // A list without pictograms (the service records) writes texts alone.
    const std::string bez = tabulka({&m.t, "LVServis", {}, {}, false}, pk);
    // The rows still carry the numbers 5, 12 and 135, yet no image may appear. With no alignments
    // given, the first column falls back to left.
    EXPECT_FALSE(obsahuje(bez, "<img"));
    EXPECT_TRUE(obsahuje(bez, "<td style='text-align: left'>Lhota</td>"));
}

TEST(ZapisTabulku, EveryColumnUncheckedGivesRowsWithoutCells)
{
    bltest::PodkladyTrasy p;
    // With no rows the count at the end would prove little.
    ASSERT_GT(p.itinerar.PocetRadku(), 2);
    const TPiktogramyStranky pk{TRezimStranky::Normalni, bltest::freshDir("bez-sloupcu").toStdString() + "/", "x", {}};
    // The 23 false flags are needed: an empty list would show every column instead of none.
    const std::string html = tabulka({&p.itinerar, "LVItinerar", std::vector<bool>(23, false), {}, true}, pk);
    EXPECT_FALSE(obsahuje(html, "<th"));
    EXPECT_FALSE(obsahuje(html, "<td"));
    size_t radku = 0;
    // Counts the rows that hold nothing between their opening and closing tags; the search goes on
    // one character after each hit.
    for (size_t i = html.find("    <tr>\r\n    </tr>\r\n"); i != std::string::npos;
         i = html.find("    <tr>\r\n    </tr>\r\n", i + 1))
        ++radku;
    // One more than the data rows, because the header row is written empty as well.
    EXPECT_EQ(radku, size_t(p.itinerar.PocetRadku()) + 1);
}

TEST(ZapisTabulku, PictogramsAreWrittenOnceAndKeptOnTheNextExport)
{
    MalaTabulka m;
    const QString slozka = bltest::freshDir("piktogramy") + "/";
    const TPiktogramyStranky pk{TRezimStranky::Denik, slozka.toStdString(), "Obrazky", {}};
    // The first export creates the files; its text is not needed.
    tabulka({&m.t, "LVItinerar", {}, {}, true}, pk);
    const QString soubor = slozka + "LVItinerar12.jpg";
    QFile f(soubor);
    // The file must be open for its time to be set, and this mode does not cut its content.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QDateTime dávno = QDateTime::currentDateTime().addDays(-30);
    // Thirty days back, a rewrite by the second export would show clearly, even within the same
    // second as the first.
    ASSERT_TRUE(f.setFileTime(dávno, QFileDevice::FileModificationTime));
    f.close();
    const std::string html = tabulka({&m.t, "LVItinerar", {}, {}, true}, pk);
    // Whole seconds are compared, as a file system may keep less than milliseconds.
    EXPECT_EQ(QFileInfo(soubor).lastModified().toSecsSinceEpoch(), dávno.toSecsSinceEpoch());
    // Diary pages lie one folder below the shared pictures.
    EXPECT_TRUE(obsahuje(html, "<img src='../Obrazky/LVItinerar12.jpg' alt=''>"));
}

TEST(ZapisTabulku, EmailPagesTakeTheirPictogramsFromTheSite)
{
    MalaTabulka m;
    const QString slozka = bltest::freshDir("piktogramy-email") + "/";
    const TPiktogramyStranky pk{TRezimStranky::Email, slozka.toStdString(), "trasa", "http://www.example.org/"};
    const std::string html = tabulka({&m.t, "LVItinerar", {}, {}, true}, pk);
    EXPECT_TRUE(obsahuje(html, "<img src='http://www.example.org/piktogramy/misto12.gif' alt=''> Bor"));
    // Number 135 from the third column becomes cesta2, because the cesta names start with 1 at
    // 134.
    EXPECT_TRUE(obsahuje(html, "piktogramy/cesta2.gif"));
    // The images are addressed on the site, so no local copy may be written.
    EXPECT_TRUE(QDir(slozka).isEmpty());

    // The numbers fall into runs, tested mostly at their edges: misto counts from 0, cyklo from
    // 97, pesi from 110 and bezky from 123, each starting at 0. So 109 gives 109 - 97 = 12, and
    // 133 gives 10.
    const std::pair<int, const char*> itinerar[] = {{0, "misto0"},   {96, "misto96"}, {97, "cyklo0"}, {109, "cyklo12"},
                                                   {110, "pesi0"},   {123, "bezky0"}, {133, "bezky10"}, {134, "cesta1"}};
    for (const auto& [i, n] : itinerar)
        EXPECT_EQ(NazevPiktogramu("LVItinerar", i), n) << i;
    // In the statistics, 1 to 11 keep their number as cesta, while 0 and 12 on either side become
    // statistika1 and statistika2.
    const std::pair<int, const char*> statistika[] = {{0, "statistika1"}, {1, "cesta1"}, {11, "cesta11"}, {12, "statistika2"}};
    for (const auto& [i, n] : statistika)
        EXPECT_EQ(NazevPiktogramu("LVStatistika", i), n) << i;
}
