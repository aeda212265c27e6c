// The XML document of a route: file names, the walk of places and paths, the
// statistics by row position, escaping, and media files kept inside the
// output folder.
#include "export/ExportXml.h"

#include "model/TData.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TUkazateleNaData.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"
#include "regions/TOblast.h"
#include "routing/Tabulka.h"
#include "support/KontrolaStranek.h"
#include "support/MaleGrafy.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// Holds a route a, b, c over two paths, then a gap to d, with one photo and one text attached to
// place c. vstup() hands out the addresses of these members, so a Trasa has to outlive the
// TVstupXml taken from it.
struct Trasa {
    bltest::MalyGraf g;
    TTrasa trasa;
    TOblast oblast;
    TNazvyKonstant nazvy;
    TTabulka statistika;

    explicit Trasa(int radkyStatistiky = 12)
    {
        trasa.Zacni(g.a);
        // Path ab gives the climb figures checked in the document: 500 to 510 and 510 to 530 climb
        // 10 + 20 = 30 m, and 530 to 520 falls 10 m.
        trasa.PridejUsek(g.ab, g.b);
        trasa.PridejUsek(g.bc, g.c);
        // The null path still adds a place, so the walk has four places but only two paths to
        // write.
        trasa.PridejUsek(nullptr, g.d);  // a leg that was not found
        // The title carries all five characters that XML writes as entities, so one string
        // exercises the whole escaping.
        trasa.Nazev = "Hory & <údolí> \"na\" 'kole'";
        trasa.Poznamka = "€ a 中";
        g.a->Nazev = "Ústí & Labe";
        g.ab->CislaTras = "<3>";
        // One stream holds both media back to back. The photo takes 9 bytes, "JPEGBYTES", and the
        // text takes the 4 bytes from position 9, "TEXT". Changing the string means changing
        // Pozice and Velikost with it.
        oblast.ProudMedii = std::make_unique<TProudMedii>("JPEGBYTESTEXT");
        auto* fotka = new TData;
        fotka->ID = 3;
        fotka->Druh = druhDat::LetniFotka;
        // The folder part would lead out of the output folder. The document and the disk are both
        // expected to have plain x.jpg.
        fotka->NazevSouboru = "../x.jpg";
        fotka->Poznamka = "pohled <z věže>";
        fotka->Velikost = 9;
        auto* text = new TData;
        text->ID = 4;
        text->Druh = druhDat::ProstyText;
        // After the last backslash just ".." is left, which is no file name, so the expected name
        // is built from the ID instead: media-4.
        text->NazevSouboru = "C:\\texty\\..";
        text->Pozice = 9;
        text->Velikost = 4;
        oblast.Media.Pridej(fotka);
        oblast.Media.Pridej(text);
        g.c->SeznamDat->Pridej(fotka);
        g.c->SeznamDat->Pridej(text);
        // Label and value both carry the row index, so a check on "hodnota 11" proves which row
        // position was read.
        for (int r = 0; r < radkyStatistiky; ++r)
            statistika.PridejRadek("popisek " + std::to_string(r)).Pridej("hodnota " + std::to_string(r));
    }
    TVstupXml vstup() const
    {
        TVstupXml v;
        v.Trasa = &trasa;
        v.Oblast = &oblast;
        v.Statistika = &statistika;
        v.Nazvy = &nazvy;
        v.AutoNazev = false;
        return v;
    }
};

// Documents are written as Windows-1250 while the literals of these tests are UTF-8. Without this
// conversion a search for "Ústí" would find nothing.
std::string utf8(const std::string& dokument)
{
    return bl::cp1250::toUtf8(dokument);
}

// The search resumes one character after each hit, so overlapping matches would count too. The
// tags searched for here can't overlap themselves.
int vyskyty(const std::string& text, const std::string& co)
{
    int n = 0;
    for (size_t i = text.find(co); i != std::string::npos; i = text.find(co, i + 1))
        ++n;
    return n;
}

}  // namespace

TEST(ExportXml, FileNamesFromTheChosenPath)
{
    // An .xml ending is accepted in either case and kept as typed. Any other ending stays in the
    // name and gets .xml after it, so cesta.txt becomes cesta.txt.xml and its pictures start with
    // cesta.txt.
    struct Case {
        const char* zvolena;
        const char* dokument;
        const char* profil;
    } cases[] = {
        {"/d/cesta.XML", "/d/cesta.XML", "cesta-profil.jpg"},
        {"/d/cesta.txt", "/d/cesta.txt.xml", "cesta.txt-profil.jpg"},
        {"/d/Trasa", "/d/Trasa.xml", "Trasa-profil.jpg"},
    };
    for (const Case& c : cases) {
        const TSouboryXml s = SouboryXml(c.zvolena);
        EXPECT_EQ(s.Dokument, c.dokument);
        EXPECT_EQ(s.NazevProfilu, c.profil);
        EXPECT_EQ(s.Profil, std::string("/d/") + c.profil);
        // "-mapa.jpg" is 9 characters long, hence the 9.
        EXPECT_EQ(s.Mapa.substr(s.Mapa.size() - 9), "-mapa.jpg");
    }
}

TEST(ExportXml, WritesAWellFormedDocumentAndTheMediaInsideTheFolder)
{
    Trasa t;
    // The output goes one level below the fresh folder, so a photo that escaped through "../"
    // would land in a known place, where its absence is checked further down.
    const QString slozka = bltest::freshDir("xml-export") + "/vystup";
    QDir().mkpath(slozka);
    std::string chyba;
    // The two picture arguments are plain bytes and are expected on disk unchanged, so short words
    // serve as well as real JPEG data.
    ASSERT_TRUE(ZapisXml(slozka.toStdString() + "/cesta.txt", t.vstup(), "PROFIL", "MAPA", chyba)) << chyba;

    const QString dokument = slozka + "/cesta.txt.xml";
    QProcess xmllint;
    xmllint.start("xmllint", {"--noout", dokument});
    // This is false as well when xmllint cannot be started, so the test needs that tool installed.
    // The exit code means something only once the process has finished.
    ASSERT_TRUE(xmllint.waitForFinished(20000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();

    const bl::FileContent obsah = bl::readFile(dokument);
    ASSERT_TRUE(obsah);
    const std::string d = utf8(obsah.bytes);
    // rfind with start 0 can match at the very beginning only, which makes it a test of the
    // prefix.
    EXPECT_EQ(d.rfind("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<data>\r\n", 0), 0u);
    // The last 9 characters are the line break and the closing tag, so nothing, not even a line
    // end, may follow </data>.
    EXPECT_EQ(d.substr(d.size() - 9), "\r\n</data>");
    EXPECT_NE(d.find("  <nazev>Hory &amp; &lt;údolí&gt; &quot;na&quot; &apos;kole&apos;</nazev>"), std::string::npos);
    // The euro sign has a byte in Windows-1250 and stays a character. The Chinese one has none and
    // becomes its decimal reference, U+4E2D = 20013.
    EXPECT_NE(d.find("<poznamka>€ a &#20013;</poznamka>"), std::string::npos);
    EXPECT_NE(d.find("<vyskovy_profil>cesta.txt-profil.jpg</vyskovy_profil>"), std::string::npos);
    EXPECT_NE(d.find("<nazev_mista>Ústí &amp; Labe</nazev_mista>"), std::string::npos);
    EXPECT_NE(d.find("<oznaceni>&lt;3&gt;</oznaceni>"), std::string::npos);
    EXPECT_EQ(vyskyty(d, "<misto>"), 4);
    EXPECT_EQ(vyskyty(d, "<cesta>"), 2);  // none after the gap or after the last place
    // Leaving Ústí (500) along path 7 (510, 530) towards the nameless place (520).
    EXPECT_NE(d.find("<sjeto>10 m</sjeto>\r\n      <nastoupano>30 m</nastoupano>"), std::string::npos);
    EXPECT_NE(d.find("<soubor_fotky>x.jpg</soubor_fotky>"), std::string::npos);
    EXPECT_NE(d.find("<poznamka_fotky>pohled &lt;z věže&gt;</poznamka_fotky>"), std::string::npos);
    EXPECT_NE(d.find("<soubor_textu>media-4</soubor_textu>"), std::string::npos);
    // 12 rows: two path kinds, the nine summary rows by position from the end.
    EXPECT_EQ(vyskyty(d, "<druh_cesty>"), 2);
    // With 12 rows the last nine are rows 3 to 11 and row 0 is the length, which leaves rows 1 and
    // 2 as the path kinds. So the first summary value is row 3 and the last is row 11.
    EXPECT_NE(d.find("<nazev>popisek 1</nazev>\r\n        <hodnota>hodnota 1</hodnota>"), std::string::npos);
    EXPECT_NE(d.find("<max_sklon_z_kopce>hodnota 11</max_sklon_z_kopce>"), std::string::npos);
    EXPECT_NE(d.find("<stoupani_v_useku>hodnota 3</stoupani_v_useku>"), std::string::npos);
    EXPECT_NE(d.find("<delka_trasy>hodnota 0</delka_trasy>"), std::string::npos);

    EXPECT_EQ(bl::readFile(slozka + "/x.jpg").bytes, "JPEGBYTES");
    EXPECT_EQ(bl::readFile(slozka + "/media-4").bytes, "TEXT");
    EXPECT_EQ(bl::readFile(slozka + "/cesta.txt-profil.jpg").bytes, "PROFIL");
    EXPECT_EQ(bl::readFile(slozka + "/cesta.txt-mapa.jpg").bytes, "MAPA");
    EXPECT_FALSE(QFile::exists(slozka + "/../x.jpg"));

    EXPECT_FALSE(ZapisXml("/nonexistent/folder/cesta.xml", t.vstup(), "", "", chyba));
    EXPECT_FALSE(chyba.empty());
}

// The C1 controls, the five our code page table keeps for round trips
// among them, are character references in the Windows-1250 document: xmllint
// reads it and gives the text back; what XML cannot hold is left out.
TEST(ExportXml, EveryCharacterOfANameReadsBackFromAWellFormedDocument)
{
    // Each pair is the text put into the name and the text expected back. U+0080 and U+009F matter
    // because the bytes 80 and 9F mean other characters in Windows-1250, so a raw byte would read
    // back wrong. The explicit length 3 keeps the leading NUL in the string.
    const std::pair<std::string, std::string> pripady[] = {
        {"\xC2\x81", "\xC2\x81"}, {"\xC2\x83", "\xC2\x83"}, {"\xC2\x88", "\xC2\x88"},
        {"\xC2\x90", "\xC2\x90"}, {"\xC2\x98", "\xC2\x98"}, {"\xC2\x80", "\xC2\x80"},
        {"\xC2\x9F", "\xC2\x9F"}, {"\xE2\x82\xAC\xC5\xA0", "\xE2\x82\xAC\xC5\xA0"},  // € Š: bytes of the code page
        {std::string("\0\x01\x1F", 3), ""}, {"\xEF\xBF\xBE\xEF\xBF\xBF", ""},
    };
    const QString slozka = bltest::freshDir("xml-znaky");
    for (const auto& [znaky, zpet] : pripady) {
        Trasa t;
        // The letters on both sides show that nothing around the tested characters is lost. Where
        // these are left out, exactly "ab" has to come back.
        t.trasa.Nazev = "a" + znaky + "b";
        std::string chyba;
        ASSERT_TRUE(ZapisXml(slozka.toStdString() + "/znaky.xml", t.vstup(), "", "", chyba)) << chyba;
        EXPECT_EQ(bltest::chybyXml(slozka + "/znaky.xml"), "") << znaky;
        EXPECT_EQ(bltest::textXml(slozka + "/znaky.xml", "string(/data/nazev)"), "a" + zpet + "b") << znaky;
    }
}

TEST(ExportXml, ShortRoutesAndShortStatistics)
{
    // mist 1 cuts the route to its start. Any other value keeps the whole route with its gap,
    // which gives four places and two paths. Ten rows are the length plus nine summary rows, so no
    // path kinds remain.
    struct Case {
        int mist;
        int radku;
        int druhu;
        const char* delka;
    } cases[] = {
        {1, 10, 0, "<delka_trasy>hodnota 0</delka_trasy>"},
        {3, 10, 0, "<delka_trasy>hodnota 0</delka_trasy>"},
        {3, 9, 0, "<delka_trasy></delka_trasy>"},  // not the table the export knows
        {3, 0, 0, "<delka_trasy></delka_trasy>"},
    };
    for (const Case& c : cases) {
        Trasa t(c.radku);
        if (c.mist == 1) {
            t.trasa.Vymaz();
            t.trasa.Zacni(t.g.a);
        }
        const std::string d = utf8(DokumentXml(t.vstup(), "p.jpg", "m.jpg"));
        EXPECT_EQ(vyskyty(d, "<misto>"), c.mist == 1 ? 1 : 4);
        EXPECT_EQ(vyskyty(d, "<cesta>"), c.mist == 1 ? 0 : 2);
        EXPECT_EQ(vyskyty(d, "<druh_cesty>"), c.druhu);
        // The list element is written even when it has no entries.
        EXPECT_NE(d.find("    <druhy_cest>\r\n    </druhy_cest>"), std::string::npos);
        EXPECT_NE(d.find(c.delka), std::string::npos) << c.radku;
        // Below ten rows the positions counted from the end no longer fit, so the values stay
        // empty while their elements remain.
        if (c.radku < 10) {
            EXPECT_NE(d.find("<max_sklon_z_kopce></max_sklon_z_kopce>"), std::string::npos);
        }
    }
}
