/*
 * Checks both directions between a language's name and its file: the name gives a path in the
 * folder, and the folder's files give the list of names.
 */
#include "language/Jazyky.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

// Two dots in a row refuse a name wherever they stand, as in "x..y", while single dots pass: "a.b"
// gives "/j/a.b.ini".
TEST(Languages, NameIsAPlainFileNameInTheFolder)
{
    const struct {
        const char* jazyk;
        const char* soubor;  // empty: refused
    } pripady[] = {
        {"Česky", "/j/Česky.ini"},
        {"English (UK)", "/j/English (UK).ini"},
        {"a.b", "/j/a.b.ini"},
        {"", ""},
        {"..", ""},
        {"../Tajny", ""},
        {"..\\Tajny", ""},
        {"Pod/Slozka", ""},
        {"x..y", ""},
        {"Řádek\nDva", ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(SouborJazyka(p.jazyk, "/j/"), QString::fromUtf8(p.soubor)) << p.jazyk;
}

TEST(Languages, ListHoldsTheIniFilesOfTheFolderByName)
{
    const QString d = bltest::freshDir("seznam-jazyku");
    for (const char* f : {"Slovensky.ini", "Česky.ini", "English.ini", "poznamka.txt", "Velke.INI", "Novy.ini.bak"})
        bltest::writeFileBytes(d + "/" + QString::fromUtf8(f), "[A]\r\n");
    QDir().mkpath(d + "/Slozka.ini");
    // The extension's case counts, folders are left out, and "Česky" precedes "English", which
    // byte order would reverse.
    EXPECT_EQ(SeznamJazyku(d + "/"), (std::vector<std::string>{"Česky", "English", "Slovensky"}));
    EXPECT_TRUE(SeznamJazyku(d + "/zadna/").empty());
}

}  // namespace
