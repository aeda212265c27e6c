/*
 * Writes language files from live fixture forms and a vocabulary with VygenerujJazykovySoubor,
 * then examines them as raw sections, through TJazykovySoubor or by loading them back with
 * NactiJazyk. The forms have to stand before the generator runs, because it takes the captions
 * from them; what no form supplies comes from the built-in messages and from the vocabulary
 * tables. Writing over an existing file is a merge, so the tests cover a new file, a repeated run
 * and a foreign translation, then a write that fails and the save dialog.
 */
#include "language/ui/GeneratorJazyka.h"

#include "Pripravky.h"
#include "language/TJazykovySoubor.h"
#include "language/TZpravy.h"
#include "language/ui/NacteniJazyka.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Slozky.h"
#include "model/TNazvyKonstant.h"
#include "platform/Cp1250.h"
#include "platform/MessageService.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include <map>
#include <vector>

namespace {

using Klice = std::vector<std::string>;

// The file's lines "key=value", section by section, in file order.
std::map<std::string, std::vector<std::pair<std::string, std::string>>> sekce(const QString& soubor)
{
    // Sections are keyed by name, so their order in the file is lost, while the lines inside a
    // section keep theirs.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> s;
    // The bytes are decoded as Windows-1250 and split at CRLF. A file with bare line feeds would
    // come out as one long line and yield no keys, so the line ends are checked along the way.
    const QString text = QString::fromStdString(bl::cp1250::toUtf8(bltest::readFileBytes(soubor)));
    std::string aktualni;
    for (const QString& r : text.split("\r\n")) {
        // Cuts off both brackets: "[FNast_1]" has 9 characters, and the 7 from index 1 give
        // "FNast_1". A key ends at the first "=", so "A=b=c" becomes "A" and "b=c".
        if (r.startsWith('['))
            aktualni = r.mid(1, r.size() - 2).toStdString();
        else if (r.contains('='))
            s[aktualni].push_back({r.section('=', 0, 0).toStdString(), r.section('=', 1).toStdString()});
    }
    return s;
}

// Keeps order and repeats, so comparing the result with a list also catches a key written twice or
// in the wrong place.
Klice klice(const std::vector<std::pair<std::string, std::string>>& radky)
{
    Klice k;
    for (const auto& r : radky)
        k.push_back(r.first);
    return k;
}

class LanguageGenerator : public pokus::TestJazyka {
protected:
    // Starts with the built-in words, which the generator writes out and a later load overwrites
    // in place.
    TNazvyKonstant nazvy = VychoziNazvyKonstant();
};

// A round trip: the forms' texts go to a file, are replaced by marked ones, and come back from the
// first file.
TEST_F(LanguageGenerator, GeneratedFileBringsBackEveryTextExceptTrimmedBlanks)
{
    TFHlavni hlavni;
    TFUkazka nast;
    const QStringList puvodni = pokus::Texty(&hlavni) + pokus::Texty(&nast);
    ASSERT_TRUE(VygenerujJazykovySoubor(slozka + "Česky.ini", nazvy));
    // The empty column caption stays empty: no file can give it back.
    pokus::NahradHodnoty(slozka + "Česky.ini", slozka + "X.ini", false);

    // The marked file has to change the texts first. Without this step the comparison at the end
    // would pass even if loading did nothing.
    NactiJazyk(slozka, "X", false, nazvy, nullptr);
    EXPECT_EQ(nast.windowTitle(), "XFNast_1");
    EXPECT_EQ(hlavni.BNajdiTrasu->text(), "XBNajdiTrasu");
    EXPECT_EQ(nazvy.Mesic(0), "X0");

    NactiJazyk(slozka, "Česky", false, nazvy, nullptr);
    // The generator writes the route tabs with their blanks, but reading drops them, so " Profil "
    // is expected back as "Profil". The other texts must return unchanged.
    QStringList ocekavane = puvodni;
    for (QString& t : ocekavane)
        if (t.startsWith("TSTrasa"))
            t = t.section('=', 0, 0) + '=' + t.section('=', 1).trimmed();
    EXPECT_EQ(pokus::Texty(&hlavni) + pokus::Texty(&nast), ocekavane);
    EXPECT_EQ(hlavni.TSTrasa->tabText(0), "Profil");
    EXPECT_EQ(nazvy.Mesic(0), "Leden");
}

TEST_F(LanguageGenerator, WritesEachInstanceSectionWithTheSameKeys)
{
    // Three forms are enough to show two instances of one class, FNast_1 and FEmail_2, getting
    // sections of their own beside the main window's.
    TFHlavni hlavni;
    TFUkazka nast;
    TFUkazka email(QStringLiteral("FEmail_2"));
    email.setWindowTitle(QStringLiteral("E-mail"));
    ASSERT_TRUE(VygenerujJazykovySoubor(slozka + "Novy.ini", nazvy));
    auto s = sekce(slozka + "Novy.ini");

    const Klice komponenty = {"TSProfil", "GBZobrazeni", "CBMrizkaX", "CBMrizkaY", "RBNebe",
                              "RBBezNebe", "LPismo", "TSProstredi", "LJazyk", "LSlozka", "LVJazyky0",
                              "LVJazyky1", "LVJazyky2", "BPrednastavene", "BOK", "BStorno"};
    // A section opens with the caption, whose key is the instance's own name, so that key changes
    // with the section while the component keys stay the same.
    Klice ocekavane = {"FNast_1"};
    ocekavane.insert(ocekavane.end(), komponenty.begin(), komponenty.end());
    EXPECT_EQ(klice(s["FNast_1"]), ocekavane);
    ocekavane[0] = "FNast";
    // appended to the global's section
    ocekavane.insert(ocekavane.end(),
                     {"UkazkovyText", "Prednastavene", "TitulekUlozeniMotivu", "TitulekOtevreniMotivu", "FiltrMotivu"});
    EXPECT_EQ(klice(s["FNast"]), ocekavane);
    for (const char* instance : {"FEmail", "FEmail_1", "FEmail_2"}) {
        // Indexing the map creates an empty section for an unknown name, so emptiness has to be
        // ruled out before entry 0 is read.
        ASSERT_FALSE(s[instance].empty()) << instance;
        EXPECT_EQ(s[instance][0], (std::pair<std::string, std::string>{instance, "E-mail"}));
    }
    // One caption, 16 components and 6 messages make 23 lines; the numbered instance below has no
    // messages and stops at 17.
    EXPECT_EQ(s["FEmail"].size(), 1 + komponenty.size() + 6);  // and its six messages
    EXPECT_EQ(s["FEmail_2"].size(), 1 + komponenty.size());

    // Nothing for one-letter texts, Tag -1, separators or kinds the file does
    // not know; every column, an empty one too.
    EXPECT_EQ(klice(s["Form1"]), (Klice{"MSoubor", "MOtevritOblast", "MKonec", "MFunkce", "BOtevritOblast",
                                        "BHledatMisto", "BNajdiTrasu", "TSTrasa0", "TSTrasa1", "TSTrasa2",
                                        "LVItinerar0", "LVItinerar1", "LVItinerar2", "LVItinerar3",
                                        "LVItinerar4", "UlozitTrasu", "SpojeniNenalezeno", "MistaVTrase",
                                        "PrepsatOblast", "UlozitOblast", "ChybaTrasy", "ExportTrasyUspesny",
                                        "OblastNenainstalovana", "NacistReport", "Cesta", "DveStejnaMista",
                                        "JinePruchoziMisto", "NepovolenaCesta", "NalezenyAktualizace",
                                        "SouborNeulozen", "ZadnaMapa", "NeocekavanaChyba", "TitulekUlozeniTrasy",
                                        "FiltrUlozeniTrasy", "TitulekOtevreniTrasy", "FiltrOtevreniTrasy",
                                        "TitulekExportuCsv", "FiltrExportuCsv", "TitulekExportuGps", "FiltrExportuGps",
                                        "FiltrJazyka", "NovyJazyk", "NabidkaVzorovychMap"}));
    EXPECT_EQ(s["Form1"][4].second, "Otevřít mapu");  // a tool button's hint
    // Entry 12 is LVItinerar2, the column without a caption: its key is written with an empty
    // value. Entry 7 below is TSTrasa0, whose blanks reach the file untrimmed.
    EXPECT_EQ(s["Form1"][12].second, "");
    EXPECT_EQ(s["Form1"][7].second, " Profil ");
    EXPECT_EQ(s["NazevMesice"].size(), 12u);
    EXPECT_EQ(s["NazevTypuMista"].size(), 97u);
}

// B.ini is a second new file, while the second write to A.ini meets an existing one and goes
// through the merge, which must not change a byte either.
TEST_F(LanguageGenerator, GeneratingTwiceGivesTheSameBytes)
{
    TFHlavni hlavni;
    TFUkazka nast;
    ASSERT_TRUE(VygenerujJazykovySoubor(slozka + "A.ini", nazvy));
    ASSERT_TRUE(VygenerujJazykovySoubor(slozka + "B.ini", nazvy));
    const std::string a = bltest::readFileBytes(slozka + "A.ini");
    EXPECT_EQ(a, bltest::readFileBytes(slozka + "B.ini"));
    ASSERT_TRUE(VygenerujJazykovySoubor(slozka + "A.ini", nazvy));
    EXPECT_EQ(bltest::readFileBytes(slozka + "A.ini"), a);

    // The message with a line break stands on one line.
    const auto s = sekce(slozka + "A.ini");
    const auto& form1 = s.at("Form1");
    const auto chyba = std::find_if(form1.begin(), form1.end(), [](const auto& r) { return r.first == "ChybaTrasy"; });
    ASSERT_NE(chyba, form1.end());
    EXPECT_EQ(chyba->second, "Otevřená trasa ukazuje na neexistující místa nebo cesty. Opravíte ji jednoduše tak, "
                             "že stisknete tlačítko 'Hledat', prohlédnete si, zda jste s vyhledanou trasou "
                             "spokojeni a poté trasu znovu uložíte.");
}

// Shows which side wins when the file already exists. Component texts such as BStorno and the
// month names stay as translated, the window caption, the column caption and the messages are
// replaced by those in force, and a missing key such as BOK is added.
TEST_F(LanguageGenerator, ExistingTranslationKeepsItsTextsButTakesCaptionsAndMessagesInForce)
{
    TFUkazka nast;
    pokus::ZapisJazyk(slozka, "Slovensky",
                      "; Slovenčina\n[FNast_1]\nFNast_1=Nastavenie\nBStorno=Zrušiť\nLVJazyky0=Jazyk SK\n"
                      "[NazevMesice]\n0=Január\n[FZprava]\nChyba=Chyba!\n[FDenik]\nFDenik=Denník\n");
    ASSERT_TRUE(VygenerujJazykovySoubor(slozka + "Slovensky.ini", nazvy));
    TJazykovySoubor s;
    ASSERT_TRUE(s.Nacti(slozka + "Slovensky.ini"));
    EXPECT_EQ(s.Cti("FNast_1", "FNast_1", ""), "Nastavení");
    EXPECT_EQ(s.Cti("FNast_1", "BStorno", ""), "Zrušiť");
    EXPECT_EQ(s.Cti("FNast_1", "LVJazyky0", ""), "Jazyk");
    EXPECT_EQ(s.Cti("FNast_1", "BOK", ""), "OK");
    EXPECT_EQ(s.Cti("NazevMesice", "0", ""), "Január");
    EXPECT_EQ(s.Cti("FZprava", "Chyba", ""), "Chyba");
    // The diary's caption key is also its message: without the diary window
    // it is written as a message.
    EXPECT_EQ(s.Cti("FDenik", "FDenik", ""), "Deník");
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the file still begins with its comment line.
    EXPECT_EQ(bltest::readFileBytes(slozka + "Slovensky.ini").rfind(bl::cp1250::fromUtf8("; Slovenčina\r\n"), 0),
              0u);
}

TEST_F(LanguageGenerator, FailedWriteShowsTheDiskWriteMessageAndKeepsTheFile)
{
    TFUkazka nast;
    // Two ways to make a write fail: a plain file standing where the path needs a folder, and a
    // folder already bearing the target's name.
    bltest::writeFileBytes(slozka + "soubor", "x");
    QDir().mkpath(slozka + "Slozka.ini");
    bl::ScopedMessageRecorder zpravy;
    EXPECT_FALSE(VygenerujJazykovySoubor(slozka + "soubor/Novy.ini", nazvy));
    EXPECT_FALSE(VygenerujJazykovySoubor(slozka + "Slozka.ini", nazvy));
    // One message for each failed call. The count is asserted first because the lines below index
    // into the list.
    ASSERT_EQ(zpravy.messages().size(), 2u);
    EXPECT_EQ(zpravy.messages()[0].text, "Chyba zápisu na disk, soubor se nepodařilo uložit.");
    EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Error);
    // The folder in the way must survive the attempt.
    EXPECT_TRUE(QDir(slozka + "Slozka.ini").exists());
}

TEST_F(LanguageGenerator, SaveDialogOffersANewFileInTheLanguagesFolder)
{
    TFHlavni hlavni;
    QString nazev, filtr, pripona;
    // Starts as false so that the check after the call fails if the timer never got to a dialog.
    bool ulozeni = false;
    // The call below blocks in the dialog's own event loop, so the inspection has to be queued
    // beforehand and runs from inside that loop. The locals it captures by reference are still
    // alive then.
    QTimer::singleShot(0, [&] {
        auto* sd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(sd, nullptr);
        EXPECT_EQ(sd->objectName(), "SDJazyk");
        ulozeni = sd->acceptMode() == QFileDialog::AcceptSave;
        filtr = sd->nameFilters().join(";;");
        // value(0) gives an empty string when nothing is selected, so a missing suggestion shows
        // up as a failed check on the name.
        nazev = sd->selectedFiles().value(0);
        pripona = sd->defaultSuffix();
        sd->grab().save(bltest::artefactDir() + "/jazyk-SDJazyk.png");
        // Closes the dialog as a cancel, which lets the blocked call return false.
        sd->reject();
    });
    EXPECT_FALSE(VygenerujJazykovySouborSDialogem(&hlavni, nazvy));
    EXPECT_TRUE(ulozeni);
    EXPECT_EQ(filtr, "Jazykové soubory (*.ini)");
    EXPECT_TRUE(nazev.endsWith("/Jazyky/(Nový).ini")) << nazev.toStdString();
    EXPECT_EQ(pripona, "");
}

}  // namespace
