// The check of how windows reach each other, on a small tree of its own: a
// form TFOkno with its .ui and global pointer, another window's file, and
// the program's entry.
#include <gtest/gtest.h>


#include <map>
#include <string>

#include "cmake/MalyStrom.h"
#include "support/TestSupport.h"

namespace {

// The tree that a case starts from, which passes the check as it stands. TFOkno.cpp reaches its
// own controls, sets its own member and calls hide(), all of which is refused in Jine.cpp. A check
// that stopped sparing the form's own file would therefore fail the passing cases too.
const std::map<std::string, std::string> zakladniSoubory = {
    {"okna/ui/TFOkno.h", "#pragma once\nclass TFOkno;\nextern TFOkno* FOkno;\n"},
    {"okna/ui/TFOkno.ui", "<ui/>\n"},
    // The form's own file uses its controls and its pointer.
    {"okna/ui/TFOkno.cpp", "void f(TFOkno* okno) { okno->ui.E1->clear(); FOkno->stav_ = 1; FOkno->hide(); }\n"},
    {"jine/ui/Jine.cpp", "#include \"okna/ui/TFOkno.h\"\n"},
    {"mainwindow/ui/Program.cpp", "#include \"okna/ui/TFOkno.h\"\n"},
};

// One row of the table. The name also becomes part of the test's name and of its folder, so it
// keeps to letters, digits and underscores and must not repeat.
struct Pripad {
    const char* nazev;
    // Lines appended to files of the tree above.
    std::map<std::string, std::string> soubory;
    // What the check reports; empty: it passes.
    std::string hlaseni;
};

// gtest finds this by argument-dependent lookup, so it stays in the namespace of Pripad. Without
// it a failure would print the bytes of the struct.
void PrintTo(const Pripad& p, std::ostream* os) { *os << p.nazev; }

using malystrom::spust;
using malystrom::zapis;

class KontrolaOken : public ::testing::TestWithParam<Pripad> {};

TEST_P(KontrolaOken, OnASmallTree)
{
    const Pripad& p = GetParam();
    const QString koren = bltest::freshDir(QStringLiteral("okna-") + p.nazev);
    // The base goes first because this write truncates. A file that cannot be opened ends zapis
    // alone: the failure is recorded and the test runs on.
    for (const auto& [jmeno, text] : zakladniSoubory)
        zapis(koren + "/" + QString::fromStdString(jmeno), text, false);
    // Appending also creates a missing file, which is how the cases with Jine.h get theirs. The
    // line end is added here, so the rows leave it out.
    for (const auto& [jmeno, text] : p.soubory)
        zapis(koren + "/" + QString::fromStdString(jmeno), text + "\n", true);

    // CMake hands a variable to a script only when its -D stands before -P.
    const malystrom::Vysledek v =
        spust({"-DKOREN=" + koren, "-P", QStringLiteral(BL_SOURCE_DIR "/cmake/KontrolaOken.cmake")});
    if (p.hlaseni.empty()) {
        EXPECT_EQ(v.kod, 0) << v.vystup;
    } else {
        // -1 means that CMake crashed or did not finish. It is not 0 either, so without this line
        // a hung run would count as a refusal.
        ASSERT_NE(v.kod, -1) << v.vystup;
        EXPECT_NE(v.kod, 0) << v.vystup;
        // A part of the output is enough, so a row may give just the start of a message and leave
        // out the quoted line.
        EXPECT_NE(v.vystup.find(p.hlaseni), std::string::npos) << v.vystup;
    }
}

// Rows with an empty report are the counterparts of refused ones: Zobraz() == 1 passes where x =1
// does not, and Program.cpp may set the member that Jine.cpp may not. The report writes the use
// without its spaces, so "FOkno  ->  isVisible" is expected as FOkno->isVisible.
const Pripad pripady[] = {
    {"EachFormKeepsToItself", {}, {}},
    {"AnotherWindowUsesAFormsControls",
     {{"jine/ui/Jine.cpp", "void g() { FOkno->ui.E1->setText({}); }"}},
     "jine/ui/Jine.cpp: reaches into another form's controls: void g() { FOkno->ui.E1->setText({}); }"},
    {"ThroughAPointerToTheGeneratedForm",
     {{"jine/ui/Jine.cpp", "void g(TFOkno* o) { o->ui_->E1->clear(); }"}},
     "jine/ui/Jine.cpp: reaches into another form's controls"},
    {"AnotherWindowSetsAFormsMember",
     {{"jine/ui/Jine.cpp", "void g() { FOkno->ZobrazMapu = nullptr; }"}},
     "jine/ui/Jine.cpp: sets a member of the form FOkno: void g() { FOkno->ZobrazMapu = nullptr; }"},
    {"AHeaderSetsAFormsMember",
     {{"jine/ui/Jine.h", "inline void g() { FOkno->x =1; }"}},
     "jine/ui/Jine.h: sets a member of the form FOkno"},
    {"AComparisonIsNoAssignment", {{"jine/ui/Jine.cpp", "bool g() { return FOkno->Zobraz() == 1; }"}}, {}},
    {"AnotherWindowOpensAFormThroughItsEntry",
     {{"jine/ui/Jine.cpp", "void g() { if (FOkno && FOkno->Zobraz(1)) FOkno->VyberTrasu(); }\n"
                           "auto h() { return FOkno->OtevriSoubor(\"a\") || FOkno->SpustExport(); }"}},
     {}},
    {"AnotherWindowReadsAFormsResult",
     {{"jine/ui/Jine.cpp", "void g() { FOkno->Zobraz(); auto t = FOkno->VybranaTrasa(); }"}},
     "jine/ui/Jine.cpp: uses the form FOkno beyond opening it (FOkno->VybranaTrasa): void g() { FOkno->Zobraz(); auto t = "
     "FOkno->VybranaTrasa(); }"},
    {"AnotherWindowAsksAFormsVisibility",
     {{"jine/ui/Jine.h", "inline bool g() { return FOkno  ->  isVisible(); }"}},
     "jine/ui/Jine.h: uses the form FOkno beyond opening it (FOkno->isVisible)"},
    {"AUseInsideBrackets",
     {{"jine/ui/Jine.cpp", "int g(int* a) { return a[FOkno->Pocet() > 0 ? 1 : 0]; }"}},
     "jine/ui/Jine.cpp: uses the form FOkno beyond opening it (FOkno->Pocet)"},
    // The settings store is no form: it has no pointer in a ui header.
    {"TheSettingsAreNoForm", {{"jine/ui/Jine.cpp", "void g() { FNast->Detail = 2; }"}}, {}},
    {"TheProgramsEntryWiresTheForms",
     {{"mainwindow/ui/Program.cpp", "void g() { FOkno->x = 1; FOkno->Pripoj(nullptr); }"}},
     {}},
};

// The names read Pripady/KontrolaOken.OnASmallTree/EachFormKeepsToItself; without the function the
// last part would be the row's index.
INSTANTIATE_TEST_SUITE_P(Pripady, KontrolaOken, ::testing::ValuesIn(pripady),
                         [](const auto& info) { return std::string(info.param.nazev); });

}  // namespace
