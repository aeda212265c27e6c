/*
 * Loads small language files written on the spot with NactiJazyk and looks at what changes in the
 * fixture forms, the vocabulary, the messages, Qt's own texts and the order of names. A load
 * retexts the forms that already exist, and a form built afterwards takes the language in force
 * from the registry, so both orders are tested. The flag for the first show matters as well: with
 * the built-in language it leaves most component texts alone. The last tests concern sorting,
 * which depends on the locale the process started with, so one of them runs this same program
 * again as a child.
 */
#include "language/ui/NacteniJazyka.h"

#include "Pripravky.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/TNazvyKonstant.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "settings/TFNast.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

class LanguageLoading : public pokus::TestJazyka {
protected:
    // The flag defaults to false, which is how a load behaves when the user picks a language in
    // the settings.
    void nacti(const std::string& jazyk, bool prvniZobrazeni = false)
    {
        NactiJazyk(slozka, jazyk, prvniZobrazeni, nazvy, &nastaveni);
    }

    // The same tables go through all loads of one test, so a word left over from the previous
    // language would show.
    TNazvyKonstant nazvy;
    TFNast nastaveni;
};

TEST_F(LanguageLoading, CaptionOfTheDialogInUseComesFromItsInstanceSection)
{
    TFHlavni hlavni;
    TFUkazka nast;
    const QStringList predtim = pokus::Texty(&nast);
    const QStringList hlavniPredtim = pokus::Texty(&hlavni);

    // [FNast] belongs to the earlier instance, which the program never shows.
    pokus::ZapisJazyk(slozka, "Prvni", "[FNast]\nFNast=Y\n");
    nacti("Prvni", true);
    EXPECT_EQ(pokus::Texty(&nast), predtim);

    pokus::ZapisJazyk(slozka, "Slovensky", "[FNast_1]\nFNast_1=X\n");
    nacti("Slovensky", true);
    EXPECT_EQ(nast.windowTitle(), "X");
    // The list of texts starts with the window's title, so entry 0 is the one allowed to differ;
    // anything else that moved fails the comparison.
    QStringList ocekavane = predtim;
    ocekavane[0] = "X";
    EXPECT_EQ(pokus::Texty(&nast), ocekavane);
    EXPECT_EQ(pokus::Texty(&hlavni), hlavniPredtim);
}

// An empty value counts as no translation for captions, buttons and column headings. The sample
// text and the route tabs take it literally: "TSTrasa0=" turns " Profil " into an empty tab.
TEST_F(LanguageLoading, EmptyValuesLeaveCaptionsButNotTheSampleText)
{
    TFHlavni hlavni;
    TFUkazka nast;
    pokus::ZapisJazyk(slozka, "Prazdny",
                      "[FNast_1]\nFNast_1=\nBOK=\nPC=\nLVJazyky0=\n[FNast]\nUkazkovyText=\n"
                      "[Form1]\nTSTrasa0=\n");
    nacti("Prazdny");
    EXPECT_EQ(nast.windowTitle(), "Nastavení");
    EXPECT_EQ(nast.ui.BOK->text(), "OK");
    EXPECT_EQ(nast.ui.LVJazyky->headerItem()->text(0), "Jazyk");
    EXPECT_EQ(nast.ui.EMUkazkovyText->toPlainText(), "");
    EXPECT_EQ(hlavni.TSTrasa->tabText(0), "");
}

// At the first show the built-in language skips the button's text, so "&Najdi" is not taken, yet
// the route tabs, the sample text and the vocabulary are still read from the file. A tab without a
// key keeps its text, blanks included.
TEST_F(LanguageLoading, BuiltInLanguageAtFirstShowKeepsComponentTextsButNotTheRouteTabs)
{
    TFHlavni hlavni;
    TFUkazka nast;
    pokus::ZapisJazyk(slozka, "Česky",
                      "[Form1]\nBNajdiTrasu=&Najdi\nTSTrasa1=Itinerář!\n"
                      "[FNast]\nUkazkovyText=Ukázka\n[NazevMesice]\n0=První\n");
    nacti("Česky", true);
    EXPECT_EQ(hlavni.BNajdiTrasu->text(), "&Hledat");
    EXPECT_EQ(hlavni.TSTrasa->tabText(1), "Itinerář!");
    EXPECT_EQ(hlavni.TSTrasa->tabText(0), " Profil ");
    EXPECT_EQ(nast.ui.EMUkazkovyText->toPlainText(), "Ukázka");
    EXPECT_EQ(nazvy.Mesic(0), "První");

    // Chosen again through the settings, the file changes the button too.
    nacti("Česky");
    EXPECT_EQ(hlavni.BNajdiTrasu->text(), "&Najdi");
}

// Captions are overwritten only where the new file has a key, so a form can show a mix of two
// languages. Vocabulary and messages fall back to the built-in words before the new file applies:
// "January" becomes "Leden", although the German file has no months.
TEST_F(LanguageLoading, SwitchKeepsCaptionsTheNewFileLacksButVocabularyAndMessagesReturn)
{
    TFHlavni hlavni;
    pokus::ZapisJazyk(slozka, "English",
                      "[Form1]\nBNajdiTrasu=&Search\nSouborNeulozen=Write error.\n"
                      "[NazevMesice]\n0=January\n11=December\n");
    pokus::ZapisJazyk(slozka, "Deutsch", "[Form1]\nMKonec=&Beenden\n");
    nacti("English");
    EXPECT_EQ(nazvy.Mesic(11), "December");
    EXPECT_EQ(Zpravy().Form1.SouborNeulozen, "Write error.");

    nacti("Deutsch");
    EXPECT_EQ(hlavni.BNajdiTrasu->text(), "&Search");
    EXPECT_EQ(hlavni.MKonec->text(), "&Beenden");
    EXPECT_EQ(nazvy.Mesic(0), "Leden");
    EXPECT_EQ(nazvy.Mesic(11), "Prosinec");
    EXPECT_EQ(Zpravy().Form1.SouborNeulozen, "Chyba zápisu na disk, soubor se nepodařilo uložit.");

    // Without any file, every vocabulary entry and message is built-in again.
    nacti("Česky");
    for (const auto& k : TZpravy::Klice())
        EXPECT_EQ(Zpravy().Text(k), k.Vestaveny) << k.Sekce << "/" << k.Klic;
    const TNazvyKonstant vychozi = VychoziNazvyKonstant();
    const auto a = nazvy.Tabulky();
    const auto b = vychozi.Tabulky();
    for (size_t t = 0; t < a.size(); ++t)
        for (size_t i = 0; i < a[t].Texty.size(); ++i)
            EXPECT_EQ(a[t].Texty[i], b[t].Texty[i]) << a[t].Sekce << " " << i;
}

TEST_F(LanguageLoading, Utf16FileReadsTheSameTextsAsItsWindows1250Twin)
{
    const std::string obsah =
        "[FNast_1]\nFNast_1=Nastavenie\nBStorno=Zrušiť\nTSProfil=Profil trasy\nLVJazyky2=Súbor\n"
        "[Form1]\nMSoubor=&Súbor\nTSTrasa2=Štatistika\n[FZprava]\nDotaz=Otázka\n[NazevMesice]\n0=Január\n";
    // The first twin goes through the usual helper; the second is encoded here, its line ends
    // turned to CRLF before the conversion, and stored as raw bytes.
    pokus::ZapisJazyk(slozka, "Slovensky", obsah);
    bltest::writeFileBytes(slozka + "Slovensky16.ini",
                           pokus::Utf16(QString::fromStdString(obsah).replace("\n", "\r\n").toStdString()));

    QStringList vysledky[2];
    int i = 0;
    for (const char* jazyk : {"Slovensky", "Slovensky16"}) {
        // Resets the language and builds new forms in each round. Otherwise the second round could
        // pass on texts left by the first.
        pokus::VychoziStav();
        TFHlavni hlavni;
        TFUkazka nast;
        nacti(jazyk);
        vysledky[i++] = pokus::Texty(&hlavni) + pokus::Texty(&nast) +
                        QStringList{QString::fromStdString(Zpravy().FZprava.Dotaz),
                                    QString::fromStdString(nazvy.Mesic(0))};
    }
    EXPECT_EQ(vysledky[0], vysledky[1]);
    // Two files that were both ignored would compare equal as well, so a caption and a message are
    // looked up by their translated text.
    EXPECT_TRUE(vysledky[1].contains("BStorno=Zrušiť"));
    EXPECT_TRUE(vysledky[1].contains("Otázka"));
}

// The file offers a text for every kind of component, including those that must refuse it. Keys
// follow the kind: the route tabs and list columns are numbered, as in LVItinerar3 for the fourth
// column, while the pages of PC go by their own names, so TSProstredi changes tab 1 and the key PC
// changes nothing.
TEST_F(LanguageLoading, EachKindOfComponentTakesItsText)
{
    TFHlavni hlavni;
    TFUkazka nast;
    pokus::ZapisJazyk(slozka, "English",
                      "[Form1]\nForm1=Main\nLVItinerar3=Time\nBOtevritOblast=Open a map\n"
                      "BHledatMisto=Find a place\nMSoubor=&File\nMOtevritOblast=&Open map...\nLStav=Found\n"
                      "[FNast_1]\nPC=Tabs\nTSProstredi=Environment\nGBZobrazeni=Display\n"
                      "CBMrizkaX=Grid on &X\nRBNebe=Coloured sky\nLPismo=Font:\nLVerze=Version\n"
                      "ESlozkaMap=Maps\nCCJazyk=Language\nEMUkazkovyText=Sample\nBPrednastavene=&Defaults\n");
    nacti("English");

    EXPECT_EQ(hlavni.windowTitle(), "Bralinovka");  // the main window keeps its caption
    EXPECT_EQ(hlavni.LVItinerar->headerItem()->text(3), "Time");
    EXPECT_EQ(hlavni.LVItinerar->headerItem()->text(0), "Místo");
    // A tool button takes the text as its hint, and its caption stays as it was.
    EXPECT_EQ(hlavni.BOtevritOblast->toolTip(), "Open a map");
    EXPECT_EQ(hlavni.BOtevritOblast->text(), "Otevřít");
    EXPECT_EQ(hlavni.BHledatMisto->toolTip(), "Find a place");
    EXPECT_EQ(hlavni.findChild<QMenu*>("MSoubor")->title(), "&File");
    EXPECT_EQ(hlavni.MOtevritOblast->text(), "&Open map...");
    EXPECT_EQ(hlavni.LStav->text(), "Trasa nenalezena");  // Tag -1: set at run time

    EXPECT_EQ(nast.ui.PC->tabText(1), "Environment");
    EXPECT_EQ(nast.ui.GBZobrazeni->title(), "Display");
    EXPECT_EQ(nast.ui.CBMrizkaX->text(), "Grid on &X");
    EXPECT_EQ(nast.ui.RBNebe->text(), "Coloured sky");
    EXPECT_EQ(nast.ui.LPismo->text(), "Font:");
    EXPECT_EQ(nast.ui.LVerze->text(), "verze se doplní");
    EXPECT_EQ(nast.ui.BPrednastavene->text(), "&Defaults");
    // Kinds the language file does not know keep their texts.
    EXPECT_EQ(nast.ui.ESlozkaMap->text(), "Mapy");
    // The sample text is read from UkazkovyText in [FNast], so a key named after the edit box has
    // no effect.
    EXPECT_EQ(nast.ui.EMUkazkovyText->toPlainText(), "Příliš žluťoučký kůň úpěl ďábelské ódy.");
    EXPECT_EQ(nast.ui.PC->tabText(0), "Profil");

    // Saves a picture of both translated windows among the test's artefacts; nothing is compared
    // with it.
    QWidget* okna[] = {&hlavni, &nast};
    for (QWidget* w : okna) {
        w->show();
        w->grab().save(bltest::artefactDir() + "/jazyk-" + w->objectName() + ".png");
    }
}

TEST_F(LanguageLoading, FormsCreatedLaterGetTheLanguageInForce)
{
    pokus::ZapisJazyk(slozka, "English",
                      "[FNast_1]\nFNast_1=Settings\nBStorno=Cancel\n[FNast]\nUkazkovyText=Sample\n");
    pokus::ZapisJazyk(slozka, "Česky", "[FNast_1]\nFNast_1=Volby\n[FNast]\nUkazkovyText=Ukázka\n");
    // No form exists yet, so the texts seen below can come only from what the registry remembers
    // of this load.
    nacti("English");
    {
        TFUkazka nast;
        EXPECT_EQ(nast.windowTitle(), "Settings");
        EXPECT_EQ(nast.ui.BStorno->text(), "Cancel");
        EXPECT_EQ(nast.ui.EMUkazkovyText->toPlainText(), "Sample");
    }
    // Loaded as a first show of the built-in language, which also binds forms built later: the
    // file's "Volby" is passed over, while its sample text is used.
    nacti("Česky", true);
    TFUkazka nast;
    EXPECT_EQ(nast.windowTitle(), "Nastavení");
    EXPECT_EQ(nast.ui.EMUkazkovyText->toPlainText(), "Ukázka");
    // An earlier instance of the same form keeps its own texts and takes no sample text.
    TFUkazka drivejsi(QStringLiteral("FNast"));
    EXPECT_EQ(drivejsi.ui.EMUkazkovyText->toPlainText(), "Příliš žluťoučký kůň úpěl ďábelské ódy.");
    // The lookup takes the global's name but returns the instance in use, FNast_1, and not the
    // form whose own name is FNast.
    EXPECT_EQ(TRegistrFormularu::Registr().NajdiGlobalni("FNast")->Formular, &nast);
}

TEST_F(LanguageLoading, ClearsTheFirstMarkingFlagAndAnnouncesTheLoad)
{
    TFHlavni hlavni;
    int nacteno = 0;
    const auto spojeni = QObject::connect(&TRegistrFormularu::Registr(), &TRegistrFormularu::JazykNacten,
                                          [&nacteno] { ++nacteno; });
    // Set beforehand, so that finding it false afterwards proves the load cleared it.
    nastaveni.Znaceni[0] = true;
    nacti("Česky", true);
    EXPECT_FALSE(nastaveni.Znaceni[0]);
    // The handler holds a reference to the local counter, so the connection must not outlive this
    // test.
    QObject::disconnect(spojeni);
    EXPECT_EQ(nacteno, 1);
    EXPECT_EQ(nazvy.TypCesty(0), "(Neznámá)");
}

TEST_F(LanguageLoading, NameThatIsNotAPlainFileNameReadsNothing)
{
    TFUkazka nast;
    // The language folder is one level below the file, so "../Tajny" would lead to a real file if
    // names were not checked. Both the caption and the month would then turn into "Mimo".
    QDir().mkpath(slozka + "Jazyky");
    pokus::ZapisJazyk(slozka, "Tajny", "[FNast_1]\nFNast_1=Mimo\n[NazevMesice]\n0=Mimo\n");
    for (const char* jazyk : {"../Tajny", "..\\Tajny", "..", ""}) {
        SCOPED_TRACE(jazyk);
        NactiJazyk(slozka + "Jazyky/", jazyk, false, nazvy, nullptr);
        EXPECT_EQ(nast.windowTitle(), "Nastavení");
        EXPECT_EQ(nazvy.Mesic(0), "Leden");
    }
}

}  // namespace

// Qt's own dialogs speak the program's language: Qt's translations follow
// the language file, and a language Qt has none for gives Qt's English.
TEST_F(LanguageLoading, QtsOwnTextsFollowTheLanguage)
{
    // These translations belong to the Qt installation and not to the program, so their absence
    // skips the test.
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qt_cs.qm"))
        GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n)";
    // Lambdas, because the translation has to be looked up anew after each load.
    const auto zrusit = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    const auto otevrit = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    // No language file is written in this test: the name alone decides which Qt translation is
    // used.
    nacti("Česky");
    EXPECT_EQ(zrusit(), "Zrušit");
    EXPECT_NE(otevrit(), "Look in:");
    for (const char* jazyk : {"Anglicky", "Klingonsky"}) {
        nacti(jazyk);
        EXPECT_EQ(zrusit(), "Cancel") << jazyk;
    }
    nacti("Česky");
    EXPECT_EQ(zrusit(), "Zrušit");
    // The name is matched without an extension, so "Rusky.INI" gives no locale.
    EXPECT_EQ(LokalitaJazyka("Slovensky"), "sk");
    EXPECT_EQ(LokalitaJazyka("Rusky.INI"), "");
}

namespace {

// Names whose order tells the collations apart: Czech puts "Ch" after "H"
// and "Č" after "C", English keeps "Č" with "C", bytes put capitals first.
const std::vector<std::string> NazvyKRazeni{"Nová Ves, u Brna", "Nová lávka", "Chrudim", "Cvikov", "Hora",
                                             "Čáslav"};

// Inserts the names as one batch into the program's sorted container and returns them in the order
// it keeps. The nodes belong to the first vector, and the batch holds plain pointers to them, so
// that vector has to live until the names are copied out.
std::vector<std::string> PoradiMist()
{
    std::vector<std::unique_ptr<TUzel>> mista;
    std::vector<TUzel*> davka;
    for (const std::string& n : NazvyKRazeni) {
        mista.push_back(std::make_unique<TUzel>());
        mista.back()->Nazev = n;
        davka.push_back(mista.back().get());
    }
    TUkazateleNaUzly s;
    s.VlozVsePodleNazvu(davka);
    std::vector<std::string> v;
    for (const TUzel* u : s)
        v.push_back(u->Nazev);
    return v;
}

// In Czech "Chrudim" follows "Hora" and "Čáslav" follows "Cvikov"; in English both stand before
// "Cvikov". In either order "lávka" precedes "Ves", which a comparison of bytes would turn round
// because of the capital.
const std::vector<std::string> CeskePoradi{"Cvikov", "Čáslav", "Hora", "Chrudim", "Nová lávka", "Nová Ves, u Brna"};
const std::vector<std::string> AnglickePoradi{"Čáslav", "Chrudim", "Cvikov", "Hora", "Nová lávka", "Nová Ves, u Brna"};

}  // namespace

// Run by NameOrder.ALocaleWithoutALanguageSortsByTheProgramsLanguage in a
// process of its own, under the locale it gives (BL_TEST_LOKALE).
TEST_F(LanguageLoading, NameOrderInAChildProcess)
{
    if (!qEnvironmentVariableIsSet("BL_TEST_LOKALE"))
        GTEST_SKIP() << "run by NameOrder.ALocaleWithoutALanguageSortsByTheProgramsLanguage";
    // The cases below mean something only if the system locale names no language, so a wrong
    // environment stops the test here.
    ASSERT_EQ(QLocale::system().language(), QLocale::C);
    struct Pripad {
        const char* jazyk;
        const std::vector<std::string>& poradi;
    };
    // The unknown language expects the Czech order, which is the fallback. It comes right after
    // English, so an order merely left over from the load before would be noticed.
    for (const Pripad& p : {Pripad{"Česky", CeskePoradi}, Pripad{"Anglicky", AnglickePoradi},
                            Pripad{"Klingonsky", CeskePoradi}}) {
        nacti(p.jazyk, true);
        EXPECT_EQ(PoradiMist(), p.poradi) << p.jazyk;
        // Every other list of names sorts alike.
        QCollator c;
        // A collator built with no argument uses the default locale, so this shows that the load
        // reached it too. For Czech the pair is "Cvikov" and "Čáslav", which English would
        // reverse.
        EXPECT_LT(c.compare(QString::fromStdString(p.poradi[0]), QString::fromStdString(p.poradi[1])), 0) << p.jazyk;
    }
}

// The name order does not depend on how the program was started: a locale
// that names no language sorts by the program's language; a locale that
// names one keeps its own order whatever the language file.
TEST_F(LanguageLoading, NameOrderUnderALocaleWithoutALanguageFollowsTheProgramsLanguage)
{
    if (qEnvironmentVariableIsSet("BL_TEST_LOKALE"))
        GTEST_SKIP();
    // Fixes the name order from the process's default locale. Loading English afterwards must not
    // disturb it, hence the Czech order below.
    NastavLokaliNazvu(QLocale());
    nacti("Anglicky");
    EXPECT_EQ(PoradiMist(), CeskePoradi);
    // Qt's translations are shared by the whole process, so the English ones are replaced before
    // other tests run.
    nacti("Česky");

    QProcess dite;
    // The child inherits the whole environment plus the one variable that makes its test run
    // instead of skipping.
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert("BL_TEST_LOKALE", "C.UTF-8");
    dite.setProcessEnvironment(prostredi);
    // Joins the error output to the normal one, so a failing child's full report appears in the
    // messages below.
    dite.setProcessChannelMode(QProcess::MergedChannels);
    dite.start(QCoreApplication::applicationFilePath(),
               {"--gtest_filter=LanguageLoading.NameOrderInAChildProcess"});
    ASSERT_TRUE(dite.waitForFinished(60000));
    const QString vystup = QString::fromUtf8(dite.readAll());
    EXPECT_EQ(dite.exitCode(), 0) << vystup.toStdString();
    // An exit code of 0 is also what a skipped test gives, or a filter that matches nothing. The
    // output therefore has to show one passed test and no skipped one.
    EXPECT_TRUE(vystup.contains("[  PASSED  ] 1 test")) << vystup.toStdString();
    EXPECT_FALSE(vystup.contains("SKIPPED")) << vystup.toStdString();
}
