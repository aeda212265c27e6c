/*
 * Checks how language files are parsed, edited in memory, encoded and saved. Texts go in and come
 * out as UTF-8, while the bytes are Windows-1250 or UTF-16LE, so the reading cases run once in
 * each encoding. The writing tests compare the whole byte content, which also fixes blank lines,
 * comments and the order of keys. Loading and saving are tried on real paths in fresh folders,
 * including paths that cannot work.
 */
#include "language/TJazykovySoubor.h"

#include "Pripravky.h"
#include "platform/Cp1250.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>

#include <optional>
#include <string>

namespace {

std::string cp(const std::string& utf8)
{
    return bl::cp1250::fromUtf8(utf8);
}

// `obsah` is UTF-8 and is converted for each encoding just before reading. An empty `hodnota`
// string means a key that is present without a value, which differs from an absent key.
struct Cteni {
    const char* nazev;
    std::string obsah;
    const char* sekce;
    const char* klic;
    std::optional<std::string> hodnota;  // nullopt: the key is absent
};

TEST(LanguageFile, ReadsValuesByTheProfileRules)
{
    const std::string dlouhy(3000, 'a');
    // Tells a limit in characters from one in bytes: "ž" takes two bytes in UTF-8, so the 2100
    // letters are 4200 bytes, and the 2047 that remain are 4094.
    const std::string dlouhyCesky = [] {
        std::string s;
        for (int i = 0; i < 2100; ++i)
            s += "ž";
        return s;
    }();
    const Cteni pripady[] = {
        {"plain", "[A]\nk=v", "A", "k", "v"},
        {"case of section and key", "[Sekce]\nKlic=v", "sEKCE", "kLIC", "v"},
        {"case of Czech letters", "[Čáry]\nŽluť=v", "čÁRY", "žLUŤ", "v"},
        {"first = splits", "[A]\nk=a=b", "A", "k", "a=b"},
        {"blanks around", "[A]\n  k \t=   v v  ", "A", "k", "v v"},
        {"double quotes", "[A]\nk=\"v\"", "A", "k", "v"},
        {"single quotes", "[A]\nk='v'", "A", "k", "v"},
        {"quotes keep inner blanks", "[A]\nk=\" v \"", "A", "k", " v "},
        {"unpaired quotes stay", "[A]\nk=\"v'", "A", "k", "\"v'"},
        {"only one pair dropped", "[A]\nk=\"\"v\"\"", "A", "k", "\"v\""},
        {"empty value", "[A]\nk=", "A", "k", ""},
        {"comment", "[A]\n;k=v", "A", "k", std::nullopt},
        {"key before any section", "k=v\n[A]", "A", "k", std::nullopt},
        {"line without =", "[A]\nzadne rovnitko\nk=v", "A", "k", "v"},
        {"blank section name", "[ A ]\nk=v", "A", "k", "v"},
        {"first occurrence wins", "[A]\nk=1\nk=2", "A", "k", "1"},
        {"repeated section: first key wins", "[A]\nk=1\n[B]\n[A]\nk=2\nm=3", "A", "k", "1"},
        {"repeated section: its own keys", "[A]\nk=1\n[B]\n[A]\nk=2\nm=3", "A", "m", "3"},
        {"CR LF lines", "[A]\r\nk=v\r\nm=w\r\n", "A", "m", "w"},
        {"lone CR lines", "[A]\rk=v\rm=w", "A", "m", "w"},
        {"at most 2047 characters", "[A]\nk=" + dlouhy, "A", "k", std::string(2047, 'a')},
        {"characters, not bytes", "[A]\nk=" + dlouhyCesky, "A", "k", dlouhyCesky.substr(0, 2047 * 2)},
        {"Czech text", "[A]\nk=Příliš žluťoučký kůň", "A", "k", "Příliš žluťoučký kůň"},
    };
    for (const Cteni& p : pripady) {
        for (const bool jakoUtf16 : {false, true}) {
            SCOPED_TRACE(std::string(p.nazev) + (jakoUtf16 ? " (UTF-16LE)" : " (Windows-1250)"));
            TJazykovySoubor s;
            s.NactiZBajtu(jakoUtf16 ? pokus::Utf16(p.obsah) : cp(p.obsah));
            EXPECT_EQ(s.JeUtf16(), jakoUtf16);
            const auto h = s.Najdi(p.sekce, p.klic);
            // Must be an ASSERT: with a value on one side only, the comparison below would read an
            // empty optional. A mismatch therefore ends the whole test, not just this case.
            ASSERT_EQ(h.has_value(), p.hodnota.has_value());
            if (h) {
                EXPECT_EQ(*h, *p.hodnota);
            }
            // The default stands in for an absent key only; a key with an empty value gives the
            // empty text.
            EXPECT_EQ(s.Cti(p.sekce, p.klic, "výchozí"), p.hodnota.value_or("výchozí"));
        }
    }
}

TEST(LanguageFile, MissingFileIsEmptyAndAFolderIsRefused)
{
    const QString dir = bltest::freshDir("jazykovy-soubor-cteni");
    TJazykovySoubor s;
    // A missing file counts as a successful load with no content, so the caller needs no check for
    // it first. A folder of that name is a failure.
    EXPECT_TRUE(s.Nacti(dir + "/Zadny.ini"));
    EXPECT_TRUE(s.JePrazdny());
    QDir().mkpath(dir + "/Slozka.ini");
    EXPECT_FALSE(s.Nacti(dir + "/Slozka.ini"));
    bltest::writeFileBytes(dir + "/Slovensky.ini", cp("[FNast_1]\r\nFNast_1=Nastavenie\r\n"));
    // The same object loads normally after the refused folder.
    ASSERT_TRUE(s.Nacti(dir + "/Slovensky.ini"));
    EXPECT_EQ(s.Cti("FNast_1", "FNast_1", ""), "Nastavenie");
}

TEST(LanguageFile, WritesInPlaceAtSectionEndsAndAtTheEnd)
{
    TJazykovySoubor s;
    s.NactiZBajtu(cp("; překlad\r\n[A]\r\nk = stará\r\nj=1\r\n; konec A\r\n\r\n[B]\r\nx=1\r\n"));
    // The line is replaced where it stands, and the blanks around "=" go: "k = stará" becomes
    // "k=nová".
    s.Zapis("A", "k", "nová");
    // "a" finds section [A]. The new key goes after the section's last line that is not blank,
    // here the comment, so the blank line before [B] stays a separator.
    s.Zapis("a", "n", "2");
    s.Zapis("C", "c", "3");
    // "X" matches the existing "x", whose spelling in the file is kept.
    s.Zapis("b", "X", "4");
    // Each CR and each LF turns into one blank, so CR LF leaves two. Without that, "[X]" would
    // stand on a line of its own and open a section.
    s.Zapis("A", "zlom", "první\r\ndruhý\ntřetí\r[X]");
    EXPECT_EQ(s.Bajty(), cp("; překlad\r\n[A]\r\nk=nová\r\nj=1\r\n; konec A\r\nn=2\r\nzlom=první  druhý třetí [X]\r\n"
                            "\r\n[B]\r\nx=4\r\n\r\n[C]\r\nc=3\r\n"));

    // Read back, the text that held line breaks is one value and starts no section.
    TJazykovySoubor znovu;
    znovu.NactiZBajtu(s.Bajty());
    EXPECT_EQ(znovu.Cti("A", "zlom", ""), "první  druhý třetí [X]");
    EXPECT_FALSE(znovu.ObsahujeSekci("X"));
    EXPECT_EQ(znovu.Cti("C", "c", ""), "3");
}

TEST(LanguageFile, NewFileIsWindows1250AndUtf16StaysUtf16)
{
    TJazykovySoubor novy;
    novy.Zapis("Form1", "BNajdiTrasu", "&Hledat");
    // Windows-1250 has no "☺", so it is written as "?". The new section is set off from the one
    // before by a blank line.
    novy.Zapis("FNast", "FNast", "Nastavení ☺");
    EXPECT_EQ(novy.Bajty(), cp("[Form1]\r\nBNajdiTrasu=&Hledat\r\n\r\n[FNast]\r\nFNast=Nastavení ?\r\n"));

    TJazykovySoubor s;
    // Content read as UTF-16 is written back as UTF-16 with its byte-order mark, so "☺" survives
    // in the old line and in the added one.
    s.NactiZBajtu(pokus::Utf16("[A]\r\nk=Příliš ☺\r\n"));
    s.Zapis("A", "m", "ďábel ☺");
    EXPECT_EQ(s.Bajty(), pokus::Utf16("[A]\r\nk=Příliš ☺\r\nm=ďábel ☺\r\n"));
}

TEST(LanguageFile, FailedSaveLeavesTheOldFile)
{
    const QString dir = bltest::freshDir("jazykovy-soubor-ulozeni");
    // A plain file in the place of a folder makes the first save fail, because nothing can be
    // created beneath it.
    bltest::writeFileBytes(dir + "/soubor", "x");
    TJazykovySoubor s;
    s.Zapis("A", "k", "v");
    EXPECT_FALSE(s.Uloz(dir + "/soubor/Jazyk.ini"));  // a folder that is a file
    QDir().mkpath(dir + "/Slozka.ini");
    EXPECT_FALSE(s.Uloz(dir + "/Slozka.ini"));
    EXPECT_TRUE(QDir(dir + "/Slozka.ini").exists());

    // The two failed saves leave the content in the object, so it can still be written elsewhere.
    ASSERT_TRUE(s.Uloz(dir + "/Jazyk.ini"));
    EXPECT_EQ(bltest::readFileBytes(dir + "/Jazyk.ini"), "[A]\r\nk=v\r\n");
}

}  // namespace
