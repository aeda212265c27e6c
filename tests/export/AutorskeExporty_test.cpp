// The map author's files: the GPX of every path (read back by xmllint
// against the GPX 1.1 schema and by gpsbabel), the place lists and the
// media files with their SQL lists.
#include "export/AutorskeExporty.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "Generator.h"
#include "model/TData.h"
#include "model/THrana.h"
#include "model/TUkazateleNaData.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "support/FileFailures.h"
#include "support/MaleGrafy.h"
#include "support/TestSupport.h"

namespace {

using bltest::pridejCestu;
using bltest::pridejMisto;

// A region of map 115 with places "A & B" (1) and "Bor" (2) joined by path 7
// with two shape points, and a nameless place 3.
struct MalaMapa {
    TOblast o;
    TUzel* a;
    TUzel* b;
    TUzel* c;
    MalaMapa()
    {
        // The map number goes into the names expected below: place 1 of map 115 is written as
        // 11500001, and its photos go to the folder 115.
        o.ID = 115;
        o.NastavSoubor("115");
        a = pridejMisto(o.Uzly, 1, "A & B", 300, 18.06, 49.7216);
        b = pridejMisto(o.Uzly, 2, "Bor", 455.5, 18.1, 49.75);
        c = pridejMisto(o.Uzly, 3, "", 0, 18.2, 49.8);
        THrana* h = pridejCestu(o.Hrany, 7, a, b, 2.5);
        h->BodyTvaru->Pridej(18.07, 49.73);
        h->BodyTvaru->Pridej(18.08, 49.74);
    }
    // A media item of the place, its bytes appended to the region's stream.
    TData* medium(TUzel* u, const std::string& jmeno, int druh, const std::string& bajty,
                  const std::string& poznamka = {})
    {
        // The stream is made with the first item, so a map without media has none.
        if (!o.ProudMedii)
            o.ProudMedii = std::make_unique<TProudMedii>();
        auto* d = new TData;
        // Count plus one stays unique as long as no item is taken out of the region.
        d->ID = o.Media.Pocet() + 1;
        d->NazevSouboru = jmeno;
        d->Druh = druh;
        d->Poznamka = poznamka;
        // The position has to be read before the bytes are appended, while the stream's size is
        // still the start of the new item. After "J1" the next item begins at 2.
        d->Pozice = o.ProudMedii->Velikost();
        d->Velikost = std::int64_t(bajty.size());
        o.ProudMedii->Pripoj(bajty);
        o.Media.Pridej(d);
        // The region and the place get the same pointer, so a test that changes the returned item
        // changes what the export finds through the place.
        u->SeznamDat->Pridej(d);
        return d;
    }
};

bool maNastroj(const char* jmeno) { return !QStandardPaths::findExecutable(jmeno).isEmpty(); }

// Gives the program's exit code, or -1 when it did not start or ran longer than 60 seconds. Error
// output is merged into `vystup`, so a failed check can print the tool's own words; after -1
// `vystup` is left as it was.
int spust(const QString& program, const QStringList& argumenty, QString* vystup = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, argumenty);
    if (!p.waitForFinished(60000))
        return -1;
    if (vystup)
        *vystup = QString::fromUtf8(p.readAll());
    return p.exitCode();
}

QString slozka(const char* jmeno) { return bltest::freshDir(QString::fromLatin1(jmeno)); }

}  // namespace

TEST(CestyDoGpx, AMapWithoutPathsIsTheDeclarationTheGpxLineAndItsEnd)
{
    TOblast prazdna;
    const std::string t = TextCestDoGpx(prazdna.Hrany);
    EXPECT_EQ(t,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><gpx xmlns=\"http://www.topografix.com/GPX/1/1\" "
              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" creator=\"Bralinovka www.bralinovka.cz\" "
              "version=\"1.1\" xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
              "http://www.topografix.com/GPX/1/1/gpx.xsd\">\r\n</gpx>\r\n");
}

TEST(CestyDoGpx, OneRoutePerPathWithItsPlacesNamedAndEscaped)
{
    MalaMapa m;
    pridejCestu(m.o.Hrany, 8, m.b, m.c, 1);  // no shape points; a nameless end
    const std::string t = TextCestDoGpx(m.o.Hrany);
    // The two places carry a height and a name, the shape points between them just coordinates.
    // The ampersand is escaped in the route's name and in the point's name alike, and so is the
    // ">" of the arrow.
    EXPECT_NE(t.find("<rte>\r\n  <name>7: A &amp; B -&gt; Bor</name>\r\n"
                     "  <rtept lat=\"49.7216\" lon=\"18.06\"><ele>300</ele><name>A &amp; B</name></rtept>\r\n"
                     "  <rtept lat=\"49.73\" lon=\"18.07\"></rtept>\r\n"
                     "  <rtept lat=\"49.74\" lon=\"18.08\"></rtept>\r\n"
                     "  <rtept lat=\"49.75\" lon=\"18.1\"><ele>455.5</ele><name>Bor</name></rtept>\r\n"
                     "</rte>\r\n"),
              std::string::npos)
        << t;
    // A nameless place is called by its number in brackets, and its height of 0 is still written.
    // The closing tag at the end of the text shows that this is the last route.
    EXPECT_NE(t.find("<rte>\r\n  <name>8: Bor -&gt; (3)</name>\r\n"
                     "  <rtept lat=\"49.75\" lon=\"18.1\"><ele>455.5</ele><name>Bor</name></rtept>\r\n"
                     "  <rtept lat=\"49.8\" lon=\"18.2\"><ele>0</ele><name>(3)</name></rtept>\r\n"
                     "</rte>\r\n</gpx>\r\n"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find(" & "), std::string::npos);
}

TEST(CestyDoGpx, TheExtensionIsTestedByHowTheNameEnds)
{
    // The ending is compared without regard to case, so "Trasy.GPX" stays. A ".gpx" in the middle
    // does not count: "a.gpx.b" and "/x/y.gpxx" both get the extension added.
    const struct {
        const char* zvoleny;
        const char* zapsany;
    } pripady[] = {
        {"trasy", "trasy.gpx"},         {"Trasy.GPX", "Trasy.GPX"}, {"a.gpx.b", "a.gpx.b.gpx"},
        {"a.gpx.gpx", "a.gpx.gpx"},     {"/x/y.gpxx", "/x/y.gpxx.gpx"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(SouborGpxCest(QString::fromUtf8(p.zvoleny)).toStdString(), p.zapsany) << p.zvoleny;
}

TEST(CestyDoGpx, TheSampleRegionValidatesAndGpsbabelReadsOneRoutePerPath)
{
    TParametryGeneratoru p;
    p.PocetMist = 300;
    p.Media = false;
    p.VsechnyObjekty = false;
    const auto oblast = VygenerujOblast(p);
    const QString cil = slozka("gpxcest") + "/cesty.gpx";
    std::string chyba;
    // The file is written before the tools are looked for, so the writing is tested even where the
    // rest is skipped.
    ASSERT_TRUE(UlozCestyDoGpx(oblast->Hrany, cil, &chyba)) << chyba;

    // Skipping ends the test here, so without xmllint the gpsbabel part is not run either.
    if (!maNastroj("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    QString vystup;
    EXPECT_EQ(spust("xmllint", {"--noout", "--schema", QStringLiteral(BL_SOURCE_DIR "/tests/gps/gpx11.xsd"), cil},
                    &vystup),
              0)
        << vystup.toStdString();

    if (!maNastroj("gpsbabel"))
        GTEST_SKIP() << "gpsbabel is not installed";
    // gpsbabel's CSV of the routes: one header line per route.
    const QString csv = QFileInfo(cil).path() + "/trasy.txt";
    ASSERT_EQ(spust("gpsbabel", {"-r", "-i", "gpx", "-f", cil, "-o", "gpx", "-F", csv}, &vystup), 0)
        << vystup.toStdString();
    const std::string znovu = bltest::readFileBytes(csv);
    // The tool writes its routes out as GPX again, so each route it understood comes back as one
    // <rte>. The search goes on from i + 1 so that it does not find the same tag again.
    size_t tras = 0;
    for (size_t i = znovu.find("<rte>"); i != std::string::npos; i = znovu.find("<rte>", i + 1))
        ++tras;
    EXPECT_EQ(tras, size_t(oblast->Hrany.Pocet()));
}

TEST(CestyDoGpx, AFileThatCannotBeCreatedIsAFailureWithItsReason)
{
    MalaMapa m;
    std::string chyba;
    // The folder "neni" does not exist, so the file cannot be opened for writing.
    EXPECT_FALSE(UlozCestyDoGpx(m.o.Hrany, slozka("gpxchyba") + "/neni/cesty.gpx", &chyba));
    EXPECT_FALSE(chyba.empty());
}

TEST(TextyAutora, LiteralsAndBareNames)
{
    // In the SQL literal both the apostrophe and the backslash are doubled; the C++ text here
    // holds a single backslash.
    EXPECT_EQ(LiteralSql("O'Neil \\ x"), "'O''Neil \\\\ x'");
    // The bytes a MySQL client or a row's line would not keep, as its escapes.
    const std::pair<std::string, const char*> literaly[] = {
        {std::string("a\0b", 3), "'a\\0b'"},
        {"a\x1A" "b", "'a\\Zb'"},
        {"a\r\nb", "'a\\r\\nb'"},
        {"a\tb\x01\x7F", "'a\tb\x01\x7F'"},
    };
    for (const auto& [text, literal] : literaly)
        EXPECT_EQ(LiteralSql(text), literal) << text;
    // Inside PHP double quotes an unescaped $c would be replaced by a variable's value, so the
    // dollar is escaped along with the quote and the backslash.
    EXPECT_EQ(RetezecPhp("a\"b$c\\d"), "\"a\\\"b\\$c\\\\d\"");
    // What follows the last slash or backslash is kept. A name that is empty, a dot or two dots
    // after that gives an empty text, which stands for no usable name.
    const struct {
        const char* jmeno;
        const char* holy;
    } jmena[] = {{"../x", "x"}, {"a\\b.jpg", "b.jpg"}, {"..", ""}, {".", ""}, {"", ""}, {"/", ""},
                 {"fotka.jpg", "fotka.jpg"}};
    for (const auto& j : jmena)
        EXPECT_EQ(BezpecneJmeno(j.jmeno), j.holy) << j.jmeno;
    // Without rows there is no statement, as VALUES with nothing after it is not valid SQL. Rows
    // are parted by a comma and CR LF, with no comma after the last one.
    EXPECT_EQ(PrikazInsert("INSERT INTO t (a) VALUES", {}), "");
    EXPECT_EQ(PrikazInsert("INSERT INTO t (a) VALUES", {"(1)"}), "INSERT INTO t (a) VALUES\r\n(1)\r\n");
    EXPECT_EQ(PrikazInsert("INSERT INTO t (a) VALUES", {"(1)", "(2)"}), "INSERT INTO t (a) VALUES\r\n(1),\r\n(2)\r\n");
}

// A NUL or a line break in a place's name or an item's note stays in the
// statement as its escape: the place list and media.sql keep no raw NUL
// and a row per line.
TEST(SeznamyMist, ControlBytesOfNamesAndNotesAreEscapedInTheSql)
{
    MalaMapa m;
    using namespace std::string_literals;
    // The `s` suffix keeps the whole text with its length; without it the name would end at the
    // NUL.
    pridejMisto(m.o.Uzly, 4, "Na\0Skále\r\n"s, 0);
    m.medium(m.b, "foto.jpg", druhDat::LetniFotka, "J1", "po\0hled\n"s);
    const std::string mista = SeznamMistSql(m.o.Uzly, "115").Text;
    EXPECT_NE(mista.find("('Na\\0Skále\\r\\n',115)\r\n"), std::string::npos) << mista;
    std::vector<std::string> radky;
    // The call appends its rows to `radky` and returns the names of the items it could not write,
    // so an empty result means success. TextMediaSql then makes the statement of the rows.
    EXPECT_TRUE(UlozMediaOblasti(m.o, slozka("media-nul"), radky).empty());
    const std::string media = TextMediaSql(radky);
    EXPECT_NE(media.find("(11500002, '11500002-1.jpg', 'jpg', 'po\\0hled\\n')\r\n"), std::string::npos) << media;
    for (const std::string& sql : {mista, media}) {
        EXPECT_EQ(sql.find('\0'), std::string::npos);
        // The statements end their lines with CR LF, so both counts agree. The note's bare line
        // feed would tip the balance if it got through raw.
        EXPECT_EQ(std::count(sql.begin(), sql.end(), '\n'), std::count(sql.begin(), sql.end(), '\r'));
    }
}

TEST(SeznamyMist, TheCsvIsAppendedAndKeepsItsColumns)
{
    MalaMapa m;
    pridejMisto(m.o.Uzly, 4, "Na; \"Skále\"", 612, 18.3, 49.9);
    const QString cil = slozka("csv");
    // The file is in code page 1250, so the test converts what it writes and what it reads back.
    bltest::writeFileBytes(cil + "/mista.csv", bl::cp1250::fromUtf8("99;Jiná;1;2;3\r\n"));
    ASSERT_TRUE(PripojCsvMist(m.o.Uzly, cil));
    // A second run adds the same rows again: nothing is compared with what the file already holds.
    // The nameless place 3 gets no row, and the name with a semicolon and quotes is quoted with
    // its quotes doubled.
    ASSERT_TRUE(PripojCsvMist(m.o.Uzly, cil));
    const std::string radky = "1;A & B;49.7216;18.06;300\r\n"
                              "2;Bor;49.75;18.1;455.5\r\n"
                              "4;\"Na; \"\"Skále\"\"\";49.9;18.3;612\r\n";
    EXPECT_EQ(bl::cp1250::toUtf8(bltest::readFileBytes(cil + "/mista.csv")), "99;Jiná;1;2;3\r\n" + radky + radky);
}

TEST(SeznamyMist, AFailedAppendIsReportedAndLeavesTheOldFile)
{
    MalaMapa m;
    const QString cil = slozka("csvchyba");
    bltest::writeFileBytes(cil + "/mista.csv", bl::cp1250::fromUtf8("99;Jiná;1;2;3\r\n"));
    std::string chyba;
    {
        // Renaming onto mista.csv fails while this object lives. The block ends before the file is
        // read, so the check below sees what the failed append left.
        bltest::ScopedRenameFailure selhani("/mista.csv");
        EXPECT_FALSE(PripojCsvMist(m.o.Uzly, cil, &chyba));
    }
    EXPECT_FALSE(chyba.empty());
    EXPECT_EQ(bltest::readFileBytes(cil + "/mista.csv"), bl::cp1250::fromUtf8("99;Jiná;1;2;3\r\n"));
}

TEST(SeznamyMist, TheSqlListLeavesOutApostrophesAndQuotesTheRegion)
{
    MalaMapa m;
    pridejMisto(m.o.Uzly, 5, "U Kříže", 0);
    pridejMisto(m.o.Uzly, 6, "Pod O'Brienem", 0);
    pridejMisto(m.o.Uzly, 8, "C:\\cesta", 0);
    const TSeznamMistSql s = SeznamMistSql(m.o.Uzly, "115");
    // The rows go by name and not by place number: "C:\cesta" is place 8 but comes before "U
    // Kříže", place 5. The name with an apostrophe is left out and reported in `Vynechane`, the
    // nameless place is just left out. A plain number such as 115 is written without quotes.
    EXPECT_EQ(s.Text, "INSERT INTO mista (nazev, oblast) VALUES\r\n"
                      "('A & B',115),\r\n('Bor',115),\r\n('C:\\\\cesta',115),\r\n('U Kříže',115)\r\n");
    EXPECT_EQ(s.Vynechane, std::vector<std::string>{"Pod O'Brienem"});

    const TSeznamMistSql spojena = SeznamMistSql(m.o.Uzly, "115;116");
    // Two numbers joined by a semicolon are no longer a number, so the region is written as a
    // text.
    EXPECT_NE(spojena.Text.find("('Bor','115;116'),"), std::string::npos) << spojena.Text;
    EXPECT_EQ(SouborSeznamuMist("115;116"), "mista115;116.txt");
    EXPECT_EQ(SouborSeznamuMist("../../x"), "mistax.txt");
    // Nothing is left of ".." once the folders are cut off, and the result is empty instead of a
    // bare "mista.txt".
    EXPECT_EQ(SouborSeznamuMist(".."), "");

    TOblast bezJmen;
    pridejMisto(bezJmen.Uzly, 1, "", 0);
    EXPECT_EQ(SeznamMistSql(bezJmen.Uzly, "7").Text, "");
}

namespace {

std::unique_ptr<THlavickaOblasti> hlavicka(int cislo, int stat, const std::string& nazev)
{
    auto h = std::make_unique<THlavickaOblasti>();
    h->ID = cislo;
    h->KodStatu = stat;
    h->Nazev = nazev;
    h->Soubor = std::to_string(cislo);
    return h;
}

}  // namespace

TEST(DataOblasti, ThirteenPhpLinesPerRegionThatPhpReads)
{
    const QString mapy = slozka("dataoblasti");
    auto jesenik = hlavicka(115, 1, "a\"b$c\\d");
    jesenik->Text14 = "Hory";
    jesenik->EmailSpravce = "s@e.cz";
    jesenik->JmenoSpravce = "Správce";
    jesenik->PocetMist = 10;
    jesenik->PocetCest = 11;
    jesenik->PocetObjektu = 12;
    jesenik->PocetFotek = 13;
    jesenik->PocetTextu = 14;
    jesenik->Spoje->ZTextu("116V1;117S0;");
    // A connection left at its defaults adds the -1 at the end of the neighbours expected below.
    jesenik->Spoje->Pridej(std::make_unique<TSpojOblast>());
    auto beskydy = hlavicka(116, 1, "Beskydy");
    auto tatry = hlavicka(201, 2, "Tatry");
    auto svet = hlavicka(0, 0, "Svět");
    auto alpy = hlavicka(301, 5, "Alpy");
    // Region 116 alone gets a file, so it alone has a real date; region 115 shows 30.12.1899
    // instead.
    bltest::writeFileBytes(mapy + "/116.obl", "x");
    {
        QFile f(mapy + "/116.obl");
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(12, 0)), QFileDevice::FileModificationTime));
    }

    // The headers go in unsorted. Five regions are given but four are counted and written, because
    // the first of the other list is dropped.
    const TSeznamyOblasti s =
        SeznamyOblasti(std::vector<const THlavickaOblasti*>{tatry.get(), jesenik.get(), svet.get(), beskydy.get(), alpy.get()});
    ASSERT_EQ(s.Cesko.size(), 2u);
    EXPECT_EQ(s.Cesko[0], jesenik.get());  // "a..." before "B..." by the collation
    const std::string t = TextDatOblasti(s, mapy);
    EXPECT_EQ(t.substr(0, t.find("\r\n\r\n") + 4), "$pocet_oblasti = 4;\r\n\r\n");
    // Texts are quoted and escaped, numbers are bare, and an empty line ends the region. The index
    // counts the regions written, from 1, and is not the region's own number.
    EXPECT_NE(t.find("$pole_oblasti[1] = \"a\\\"b\\$c\\\\d\";\r\n"
                     "$retezec_oblasti[1] = \"Hory\";\r\n"
                     "$id_oblasti[1] = 115;\r\n"
                     "$id_statu_oblasti[1] = 1;\r\n"
                     "$email_oblasti[1] = \"s@e.cz\";\r\n"
                     "$spravce_oblasti[1] = \"Správce\";\r\n"
                     "$datum_oblasti[1] = \"30.12.1899\";\r\n"
                     "$mist_oblasti[1] = 10;\r\n"
                     "$cest_oblasti[1] = 11;\r\n"
                     "$objektu_oblasti[1] = 12;\r\n"
                     "$fotek_oblasti[1] = 13;\r\n"
                     "$textu_oblasti[1] = 14;\r\n"
                     "$sousede_oblasti[1] = \"116, 117, -1\";\r\n\r\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("$datum_oblasti[2] = \"5.3.2024\";"), std::string::npos);
    EXPECT_NE(t.find("$sousede_oblasti[2] = \"\";"), std::string::npos);
    EXPECT_NE(t.find("$pole_oblasti[3] = \"Tatry\";"), std::string::npos);
    // The first of the other list ("Alpy" before "Svět") stays out.
    EXPECT_NE(t.find("$pole_oblasti[4] = \"Svět\";"), std::string::npos);
    EXPECT_EQ(t.find("Alpy"), std::string::npos);

    if (!maNastroj("php"))
        GTEST_SKIP() << "php-cli is not installed";
    const QString soubor = mapy + "/data.php";
    // The export is a fragment without the opening tag, so the test adds it, and an echo to read
    // the first name back.
    bltest::writeFileBytes(soubor, "<?php\n" + t + "echo $pole_oblasti[1];\n");
    QString vystup;
    EXPECT_EQ(spust("php", {"-l", soubor}, &vystup), 0) << vystup.toStdString();
    // The first run checked the syntax alone, this one executes the file. Warnings would be merged
    // into the output and spoil the comparison with the name.
    EXPECT_EQ(spust("php", {soubor}, &vystup), 0);
    EXPECT_EQ(vystup.toStdString(), "a\"b$c\\d");
}

TEST(DataOblasti, WithoutAnOtherListEveryRegionIsWritten)
{
    auto a = hlavicka(115, 1, "A");
    auto b = hlavicka(201, 2, "B");
    const std::string t =
        TextDatOblasti(SeznamyOblasti(std::vector<const THlavickaOblasti*>{a.get(), b.get()}), slozka("bezdalsich"));
    // 22 characters are the 19 of the count line, its CR LF and the CR of the empty line after it.
    EXPECT_EQ(t.substr(0, 22), "$pocet_oblasti = 2;\r\n\r");
    EXPECT_NE(t.find("$pole_oblasti[2] = \"B\";"), std::string::npos);
}

TEST(MediaMap, PhotosAndTextsNumberedPerPlaceWithTheirRows)
{
    MalaMapa m;
    m.medium(m.a, "foto.jpg", druhDat::LetniFotka, "J1", "Pohled z 'věže'");
    // "Kliča.txt" is left out by its exact spelling; "kliča.txt" of the second place differs in
    // its first letter and is written. The winter photo is left out here as well.
    m.medium(m.a, "Kliča.txt", druhDat::ProstyText, "vyloucen");
    m.medium(m.a, "zima.jpg", druhDat::ZimniFotka, "Z1");
    TData* rozbita = m.medium(m.a, "rozbita.jpg", druhDat::LetniFotka, "");
    // The item that cannot be read is reported and uses up no number, so "druha.JPG" becomes the
    // place's second file.
    rozbita->Velikost = 1000;  // beyond the stream's end
    m.medium(m.a, "druha.JPG", druhDat::LetniFotka, "J2");
    m.medium(m.a, "popis.txt", druhDat::ProstyText, "T1", "C:\\x");
    m.medium(m.b, "kliča.txt", druhDat::ProstyText, "T2");

    const QString media = slozka("media");
    std::vector<std::string> radky;
    const auto chyby = UlozMediaOblasti(m.o, media, radky);
    EXPECT_EQ(chyby, std::vector<std::string>{"rozbita.jpg"});
    EXPECT_EQ(bltest::readFileBytes(media + "/11500001-1.jpg"), "J1");
    EXPECT_EQ(bltest::readFileBytes(media + "/11500001-2.jpg"), "J2");
    EXPECT_EQ(bltest::readFileBytes(media + "/11500001-3.txt"), "T1");
    EXPECT_EQ(bltest::readFileBytes(media + "/11500002-1.txt"), "T2");
    EXPECT_EQ(QDir(media).entryList(QDir::Files).size(), 4);
    // The type is in lower case even for "druha.JPG", and the numbering starts again at 1 with the
    // next place.
    EXPECT_EQ(TextMediaSql(radky), "INSERT INTO media (id_mista, soubor, typ, poznamka) VALUES\r\n"
                                   "(11500001, '11500001-1.jpg', 'jpg', 'Pohled z ''věže'''),\r\n"
                                   "(11500001, '11500001-2.jpg', 'jpg', ''),\r\n"
                                   "(11500001, '11500001-3.txt', 'txt', 'C:\\\\x'),\r\n"
                                   "(11500002, '11500002-1.txt', 'txt', '')\r\n");
    EXPECT_EQ(TextMediaSql({}), "");
}

TEST(MediaMap, PhotosGoUnderTheMapNumberAndNeverLeaveTheFolder)
{
    MalaMapa m;
    // Here winter photos are written too. A name not ending in ".jpg" gets it added, so "obr.jpeg"
    // becomes "obr.jpeg.jpg", while "VELKA.JPG" stays. "../x" loses its folder part. The text item
    // and "Krivín.txt", a photo by its kind, are not written.
    m.medium(m.a, "foto.jpg", druhDat::LetniFotka, "J1");
    m.medium(m.a, "zima", druhDat::ZimniFotka, "Z1");
    m.medium(m.a, "VELKA.JPG", druhDat::LetniFotka, "J2");
    m.medium(m.a, "obr.jpeg", druhDat::LetniFotka, "J3");
    m.medium(m.a, "../x", druhDat::LetniFotka, "J4");
    m.medium(m.a, "text.txt", druhDat::ProstyText, "T1");
    m.medium(m.b, "Krivín.txt", druhDat::LetniFotka, "K");

    const QString fotky = slozka("fotky");
    EXPECT_TRUE(UlozFotkyOblasti(m.o, fotky).empty());
    const QString mapa = fotky + "/115";
    EXPECT_EQ(QDir(mapa).entryList(QDir::Files, QDir::Name),
              QStringList({"VELKA.JPG", "foto.jpg", "obr.jpeg.jpg", "x.jpg", "zima.jpg"}));
    EXPECT_EQ(bltest::readFileBytes(mapa + "/zima.jpg"), "Z1");
    EXPECT_EQ(bltest::readFileBytes(mapa + "/x.jpg"), "J4");
    // This is where "../x" would land if its folder part were followed.
    EXPECT_FALSE(QFileInfo::exists(fotky + "/x.jpg"));
    EXPECT_EQ(QDir(fotky).entryList(QDir::Files).size(), 0);
}

TEST(MediaMap, TheRunSkipsTheFirstMapAndListsEveryFileWritten)
{
    const QString mapy = slozka("behmapy");
    for (int cislo : {901, 902}) {
        TParametryGeneratoru p;
        p.PocetMist = 120;
        p.CisloMapy = cislo;
        p.PocetTras = 0;
        p.VsechnyObjekty = false;
        ASSERT_TRUE(VygenerujOblast(p)->UlozOblast(mapy.toStdString() + "/"));
    }
    TStat stat;
    stat.NactiHlavicky(mapy.toStdString());
    // Of the two maps 901 is the first, so the run is left with 902.
    const std::vector<std::string> beh = MapyBehu(stat.VsechnyOblasti);
    ASSERT_EQ(beh, std::vector<std::string>{"902"});

    const QString vystup = slozka("behvystup");
    std::atomic<bool> zrusit = false;
    const TBehPresMapy media = VygenerujMediaMap(beh, mapy.toStdString(), vystup, &zrusit);
    EXPECT_TRUE(media.Nezapsane.empty() && media.Nenactene.empty() && !media.Zruseno);
    // The pattern keeps media.sql itself out of the count.
    const QStringList soubory = QDir(vystup + "/Media").entryList({"902*"}, QDir::Files);
    ASSERT_FALSE(soubory.isEmpty());
    const std::string sql = bltest::readFileBytes(vystup + "/Media/media.sql");
    size_t radku = 0;
    // A row starts with a bracket after a line break, and raw line breaks inside notes are
    // escaped, so this counts the rows of the statement.
    for (size_t i = sql.find("\r\n("); i != std::string::npos; i = sql.find("\r\n(", i + 1))
        ++radku;
    EXPECT_EQ(radku, size_t(soubory.size()));
    // rfind with position 0 tests how the text begins: the first row has to belong to map 902.
    EXPECT_EQ(sql.rfind("INSERT INTO media (id_mista, soubor, typ, poznamka) VALUES\r\n(902", 0), 0u);

    const TBehPresMapy fotky = VygenerujFotkyMap(beh, mapy.toStdString(), vystup);
    EXPECT_TRUE(fotky.Nezapsane.empty());
    EXPECT_FALSE(QDir(vystup + "/Fotky/902").entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(vystup + "/Fotky/901"));

    // One map only, or a run cancelled before it began: no statement.
    zrusit = true;
    // The flag is set before the call, so the run stops before it writes a row.
    const TBehPresMapy zrusena = VygenerujMediaMap(beh, mapy.toStdString(), slozka("behzrusen"), &zrusit);
    EXPECT_TRUE(zrusena.Zruseno);
    EXPECT_EQ(bltest::readFileBytes(bltest::testRoot() + "/behzrusen/Media/media.sql"), "");
    EXPECT_TRUE(VygenerujMediaMap({}, mapy.toStdString(), slozka("behjedna")).Nezapsane.empty());
    EXPECT_EQ(bltest::readFileBytes(bltest::testRoot() + "/behjedna/Media/media.sql"), "");
}
