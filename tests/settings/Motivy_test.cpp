// Colour themes: the file, the profile tab's buttons and the main window's
// theme menu.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "model/Slozky.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "language/TZpravy.h"
#include "settings/Motivy.h"
#include "settings/ui/TFNastaveni.h"
#include "settings/ui/TPanelBarvy.h"
#include "support/Formulare.h"
#include "support/TestSupport.h"

using bltest::naDialogu;
using bltest::prvek;

namespace {

std::string s(const QString& t)
{
    return t.toStdString();
}

// An ending counts as present whatever its case, so HORY.INI stays as typed. A foreign ending is
// part of the name and gets .ini after it: /m/x.txt becomes /m/x.txt.ini, not /m/x.ini.
TEST(Motivy, FileNamesGetTheirExtension)
{
    const std::pair<const char*, const char*> pripady[] = {
        {"/m/hory", "/m/hory.ini"}, {"/m/HORY.INI", "/m/HORY.INI"}, {"/m/x.txt", "/m/x.txt.ini"}, {"/m/a.Ini", "/m/a.Ini"}};
    for (const auto& [zvoleny, soubor] : pripady)
        EXPECT_EQ(SouborMotivu(zvoleny), soubor);
}

TEST(Motivy, MissingKeysTakeTheirDefaultsInAnyCase)
{
    const QString slozka = bltest::freshDir("motivy-cteni");
    // Written by hand or by other programs: any case of section and key.
    for (const char* text : {"[Profil]\nNebe=0\n", "[PROFIL]\nnebe=0\n"}) {
        const QString soubor = slozka + "/jen-nebe.ini";
        bltest::writeFileBytes(soubor, text);
        // The second argument is the fallback for BarvaPodkladu alone. With just Nebe in the file
        // that field comes back as the 255 passed in, while the others equal a default TMotiv.
        const TMotiv m = NactiMotiv(s(soubor), 255);
        TMotiv cekany;
        cekany.Nebe = false;
        cekany.BarvaPodkladu = 255;  // the store's sky colour, not the theme's
        EXPECT_TRUE(m == cekany) << text;
    }
    // A missing file and values that are no numbers give every default.
    TMotiv vychozi;
    vychozi.BarvaPodkladu = 7;
    EXPECT_TRUE(NactiMotiv(s(slozka + "/neni.ini"), 7) == vychozi);
    // A letter for a flag, a negative colour, a size in exponent form and an empty font name are
    // all replaced by defaults, so the theme equals that of the missing file.
    bltest::writeFileBytes(slozka + "/spatny.ini", "[Profil]\nZeme=x\nBarvaOs=-5\nFontVelikost=1e3\nFontNazev=\n");
    EXPECT_TRUE(NactiMotiv(s(slozka + "/spatny.ini"), 7) == vychozi);
}

TEST(Motivy, SavingKeepsTheRestOfTheFile)
{
    const QString soubor = bltest::freshDir("motivy-zapis") + "/m.ini";
    // The section and one key are in lower case beforehand. UlozMotiv has to find them regardless
    // of case and reuse that spelling, or the section would end up with both nebe and Nebe.
    bltest::writeFileBytes(soubor, "[Jine]\na=1\n[profil]\nnebe=1\nPoznamka=moje\n");
    TMotiv m;
    m.Nebe = false;
    m.BarvaKrivky = 0x123456;
    m.Pismo = {"DejaVu Sans", 12, 0xFF, 1};
    ASSERT_TRUE(UlozMotiv(s(soubor), m));
    const bl::IniStore ini(soubor);
    EXPECT_EQ(ini.readString("Jine", "a"), "1");
    EXPECT_EQ(ini.readString("profil", "nebe"), "0");
    EXPECT_EQ(ini.readString("profil", "Poznamka"), "moje");
    EXPECT_FALSE(ini.hasKey("profil", "Nebe")) << "one key, not two spellings of it";
    EXPECT_EQ(ini.readString("profil", "FontVelikost"), "12") << "points";
    // The 18 keys of a theme plus the foreign Poznamka make 19; a second spelling of a theme key
    // would make 20.
    EXPECT_EQ(ini.keys("profil").size(), 19u);
    TMotiv cekany = m;
    cekany.Pismo.Styl = 0;  // a theme holds no style
    EXPECT_TRUE(NactiMotiv(s(soubor), 0) == cekany);

    // A folder that cannot be made: false, and nothing is written.
    const QString soubor2 = bltest::freshDir("motivy-zapis2") + "/soubor";
    bltest::writeFileBytes(soubor2, "x");
    EXPECT_FALSE(UlozMotiv(s(soubor2 + "/m.ini"), m));
    EXPECT_EQ(bltest::readFileBytes(soubor2), "x");
}

TEST(Motivy, TheMainWindowsMenuAppliesAThemeWithoutSaving)
{
    const QString slozka = bltest::freshDir("motivy-menu");
    bl::IniStore ini(slozka + "/Bralinovka.ini");
    TFNast nast;
    nast.Krivka = true;
    nast.TypCesty = false;
    nast.FontProfilu.Styl = 2;
    // Copied before the failed call, to prove that a missing file leaves the settings untouched
    // here, while NactiMotiv would answer it with defaults.
    const TFNast pred = nast;
    EXPECT_FALSE(PouzijMotivZeSouboru(nast, s(slozka + "/neni.ini")));
    EXPECT_TRUE(nast == pred);

    // Krivka goes from 1 to 0 while TypCesty is off, which would leave the curve without either
    // colouring, so applying the theme turns TypCesty on. Styl stays 2 because a theme carries no
    // font style to replace it.
    bltest::writeFileBytes(slozka + "/m.ini", "[Profil]\nKrivka=0\nBarvaOs=255\nFontVelikost=14\n");
    EXPECT_TRUE(PouzijMotivZeSouboru(nast, s(slozka + "/m.ini")));
    EXPECT_FALSE(nast.Krivka);
    EXPECT_TRUE(nast.TypCesty) << "the curve keeps a colouring";
    EXPECT_EQ(nast.BarvaOs, 255);
    EXPECT_EQ(nast.FontProfilu.Velikost, 14);
    EXPECT_EQ(nast.FontProfilu.Styl, 2);
    EXPECT_FALSE(ini.hasSection("Profil"));
}

// Runs the settings dialog against an empty store in a folder named after the test, so nast starts
// from the defaults and the tests do not meet one another's files.
class MotivyVDialogu : public ::testing::Test {
protected:
    void SetUp() override
    {
        slozka = bltest::freshDir(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        ini = std::make_unique<bl::IniStore>(slozka + "/Bralinovka.ini");
        nast.Nacti(*ini);
    }

    // Answers the file dialog that `tlacitko` opens with `soubor`.
    static void vyberSoubor(QWidget* d, const char* tlacitko, const QString& soubor)
    {
        // The answer has to be registered before the click, since the click opens a modal dialog
        // and does not return until it closes. The path is captured by value because the handler
        // runs on its own, outside this function's body.
        naDialogu(
            [soubor](QWidget* fd) {
                auto* dialog = qobject_cast<QFileDialog*>(fd);
                ASSERT_TRUE(dialog);
                EXPECT_EQ(QDir(dialog->directory()).absolutePath() + "/",
                          QDir(QString::fromStdString(SlozkaMotivu())).absolutePath() + "/");
                // Typed, as a user would: a file just written may not be in
                // the dialog's listing yet.
                dialog->findChild<QLineEdit*>("fileNameEdit")->setText(soubor);
                // accept is a protected slot of QFileDialog, so it is called by name through the
                // meta-object.
                QMetaObject::invokeMethod(dialog, "accept");
            },
            d);
        prvek<QPushButton>(d, tlacitko)->click();
    }

    QString slozka;
    std::unique_ptr<bl::IniStore> ini;
    TFNast nast;
};

TEST_F(MotivyVDialogu, SavedAndOpenedAgainGivesTheSameControls)
{
    TFNastaveni f(nast, *ini);
    const QString soubor = slozka + "/zima.txt";
    TMotiv ulozeny;
    // This handler runs while Zobraz below waits in the modal dialog, and the two file dialogs
    // open on top of it. Clicking BStorno at the end lets Zobraz return false.
    bltest::naDialogu([&](QWidget* d) {
        prvek<QCheckBox>(d, "CBPNebe")->click();
        prvek<QRadioButton>(d, "RBPJednaBarvaZeme")->click();
        prvek<TPanelBarvy>(d, "PPBarvaMrizek")->NastavBarvu(0x00AA00);
        ulozeny = f.MotivOvladacu();
        vyberSoubor(d, "PBUlozit", soubor);
        EXPECT_TRUE(QFileInfo::exists(soubor + ".ini"));
        // Back to the store's look, then the theme again.
        f.NastavOvladace();
        // Without this check the later equality would also pass if NastavOvladace had reset
        // nothing and loading had done nothing.
        EXPECT_FALSE(f.MotivOvladacu() == ulozeny);
        vyberSoubor(d, "PBOtevrit", soubor + ".ini");
        EXPECT_TRUE(f.MotivOvladacu() == ulozeny);
        // The second ground colour is hidden while a single colour is chosen, so loading must
        // update dependent controls too.
        EXPECT_FALSE(prvek<QWidget>(d, "PPBarvaZeme2")->isVisibleTo(d));
        prvek<QPushButton>(d, "BStorno")->click();
    });
    EXPECT_FALSE(f.Zobraz(TZalozkaNastaveni::Profil, nullptr, nullptr));
    EXPECT_TRUE(nast.Nebe) << "Storno discards the loaded theme";
    EXPECT_EQ(bl::IniStore(soubor + ".ini").readString("Profil", "FontVelikost"), "10");
}

TEST_F(MotivyVDialogu, ACurveColourSwitchedOffByAThemeLeavesPathKinds)
{
    bltest::writeFileBytes(slozka + "/bez.ini", "[Profil]\nKrivka=0\n");
    struct Pripad {
        bool krivka;
        bool typCesty;  // after loading
    };
    // TypCesty is turned on when the theme really switches Krivka off. Starting from true it goes
    // on; starting from false nothing changed, and both boxes stay clear.
    for (const Pripad p : {Pripad{true, true}, Pripad{false, false}}) {
        nast.Krivka = p.krivka;
        nast.TypCesty = false;
        TFNastaveni f(nast, *ini);
        f.NastavOvladace();
        f.NactiMotiv(s(slozka + "/bez.ini"));
        EXPECT_FALSE(prvek<QCheckBox>(&f, "CBPKrivka")->isChecked());
        EXPECT_EQ(prvek<QCheckBox>(&f, "CBPTypCesty")->isChecked(), p.typCesty) << p.krivka;
    }
}

TEST_F(MotivyVDialogu, OnlyTheSkyGivesDefaultsAndTheStoresBackground)
{
    bltest::writeFileBytes(slozka + "/nebe.ini", "[Profil]\nNebe=0\n");
    // These three fields are set in the current settings so that a leak into the theme would show.
    // Just BarvaNebe1 may come through, as the BarvaPodkladu of 255 that the theme file lacks.
    nast.BarvaNebe1 = 255;
    nast.BarvaOs = 0x123456;
    nast.Zeme = false;
    TFNastaveni f(nast, *ini);
    f.NastavOvladace();
    f.NactiMotiv(s(slozka + "/nebe.ini"));
    TMotiv cekany;
    cekany.Nebe = false;
    cekany.BarvaPodkladu = 255;
    EXPECT_TRUE(f.MotivOvladacu() == cekany);
}

TEST_F(MotivyVDialogu, AThemeThatCannotBeWrittenSaysSo)
{
    // A file stands where the theme's folder would be.
    bltest::writeFileBytes(slozka + "/soubor", "x");
    TFNastaveni f(nast, *ini);
    bl::ScopedMessageRecorder zpravy;
    bltest::naDialogu([&](QWidget* d) {
        vyberSoubor(d, "PBUlozit", slozka + "/soubor/m.ini");
        // The failed save leaves the settings dialog open, so it still has to be closed here.
        prvek<QPushButton>(d, "BStorno")->click();
    });
    f.Zobraz(TZalozkaNastaveni::Profil, nullptr, nullptr);
    ASSERT_EQ(zpravy.messages().size(), 1u);
    EXPECT_EQ(zpravy.messages()[0].text, Zpravy().Form1.SouborNeulozen);
    EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Error);
}

}  // namespace
