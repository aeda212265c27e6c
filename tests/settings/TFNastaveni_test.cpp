// The settings dialog offscreen: its tabs against the store and its file.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include "model/Slozky.h"
#include "language/Jazyky.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include <functional>
#include <memory>

#include "model/TNazvyKonstant.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/TStat.h"
#include "settings/TFNast.h"
#include "settings/ui/TFNastaveni.h"
#include "support/Formulare.h"
#include "support/TestSupport.h"

using bltest::naDialogu;
using bltest::prvek;

namespace {

// Gives each test its own folder, an ini store in it and settings loaded from that store. The
// dialog is built on nast and ini, so a test drives the controls inside spust() and afterwards
// compares both the settings object and the stored text.
class Nastaveni : public ::testing::Test {
protected:
    void SetUp() override
    {
        slozka = bltest::freshDir(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        ini = std::make_unique<bl::IniStore>(slozka + "/Bralinovka.ini");
        // Nothing has been written to the store yet, so this load yields the starting settings the
        // tests rely on.
        nast.Nacti(*ini);
    }

    // Runs the dialog on a tab; `akce` acts on it and closes it.
    bool spust(TFNastaveni& f, TZalozkaNastaveni zalozka, std::function<void(QWidget*)> akce,
               TStat* katalog = nullptr)
    {
        // Without this flag a dialog that never appeared would skip the checks inside akce
        // unnoticed, and the test could still pass.
        bool videno = false;
        // Registered before Zobraz(), because the action has to run while that call is still in
        // progress. The captured locals stay valid since Zobraz() returns before spust() does.
        naDialogu([&](QWidget* d) {
            videno = true;
            akce(d);
        });
        // The result tells how the dialog was closed: true after BOK, false after BStorno.
        const bool ok = f.Zobraz(zalozka, katalog, nullptr);
        EXPECT_TRUE(videno);
        return ok;
    }

    static void ok(QWidget* d) { prvek<QPushButton>(d, "BOK")->click(); }
    static void klik(QWidget* d, const char* jmeno) { prvek<QAbstractButton>(d, jmeno)->click(); }
    // item() returns null for a row outside the list and the callers dereference the result, so i
    // must be a valid row.
    static QListWidgetItem* polozka(QWidget* d, const char* seznam, int i)
    {
        return prvek<QListWidget>(d, seznam)->item(i);
    }

    QString slozka;
    std::unique_ptr<bl::IniStore> ini;
    TFNast nast;
};

TEST_F(Nastaveni, ConfirmedDefaultsChangeOnlyMarkingZero)
{
    // Saving first writes the settings out in full, so comparing the whole text later exposes any
    // key that confirming changes by mistake.
    ASSERT_TRUE(nast.Uloz(*ini));
    const std::string pred = ini->serialize();
    TFNast ocekavane = nast;
    TFNastaveni f(nast, *ini);
    EXPECT_EQ(f.objectName(), "FNast_1");
    EXPECT_TRUE(spust(f, TZalozkaNastaveni::Trasa, [](QWidget* d) {
        // The default scales are no items of the lists.
        EXPECT_EQ(prvek<QComboBox>(d, "CPPomerX")->currentText(), "1:71.000");
        EXPECT_EQ(prvek<QComboBox>(d, "CPPomerY")->currentText(), "1:7.100");
        EXPECT_EQ(prvek<QListWidget>(d, "CLBTrasaZnaceniSport")->count(), 10);
        EXPECT_EQ(prvek<QListWidget>(d, "CLBTrasaTyp")->count(), 12);
        EXPECT_TRUE(prvek<QCheckBox>(d, "CBMTuristickeZnamky")->isHidden());
        ok(d);
    }));
    // Confirming without touching anything may alter just these two members; the comparison of
    // whole objects covers the rest.
    ocekavane.Znaceni[0] = false;
    ocekavane.Potvrzeno = true;
    EXPECT_TRUE(nast == ocekavane);
    // Because the scales match no list item, confirming has to keep the exact numbers instead of
    // snapping to the nearest item.
    EXPECT_DOUBLE_EQ(nast.PomerX, 0.02);
    EXPECT_DOUBLE_EQ(nast.PomerY, 2);

    std::string cekany = pred;
    // The pattern is only the start of the stored value. Replacing it with text of equal length
    // flips the first flag and keeps the others, and since no other difference is expected,
    // Potvrzeno must leave no trace in the store.
    const std::string znaceni = "Znaceni=1111";
    // replace() throws when given npos as its position, so a missing key has to stop the test
    // here.
    ASSERT_NE(cekany.find(znaceni), std::string::npos);
    cekany.replace(cekany.find(znaceni), znaceni.size(), "Znaceni=0111");
    EXPECT_EQ(ini->serialize(), cekany);
    // A second store on the same path reads what is on disk, not what ini holds in memory.
    EXPECT_EQ(bl::IniStore(ini->path()).serialize(), cekany) << "saved to the file";
}

TEST_F(Nastaveni, StornoAfterChangesLeavesTheStore)
{
    const TFNast pred = nast;
    TFNastaveni f(nast, *ini);
    EXPECT_FALSE(spust(f, TZalozkaNastaveni::Mapa, [](QWidget* d) {
        klik(d, "CBMPesiZnaceni");
        prvek<QSpinBox>(d, "SEMSirkaTrasy")->setValue(3);
        prvek<QPushButton>(d, "BStorno")->click();
    }));
    TFNast cekane = pred;
    EXPECT_TRUE(nast == cekane);
    // This test never saves by itself, so the section could exist only if the cancelled dialog had
    // written it.
    EXPECT_FALSE(ini->hasSection("Mapa"));
}

TEST_F(Nastaveni, UnnamedJunctionsRuleTheirPathColumns)
{
    // With every column on, any column found off later was switched off by the checkbox.
    nast.Sloupec.fill(true);
    TFNastaveni f(nast, *ini);
    EXPECT_TRUE(spust(f, TZalozkaNastaveni::Itinerar, [](QWidget* d) {
        // The box starts ticked. The three clicks in this run leave it off, on and off again,
        // which is why Nepojmenovane ends up false.
        klik(d, "CBINepojmenovane");
        for (int i = 0; i < TFNast::PocetSloupcu; ++i) {
            // Rows 9 to 14 are the path columns. They must be both unticked and disabled, while
            // the rows on either side keep their tick and stay enabled.
            const bool cesty = i >= 9 && i <= 14;
            EXPECT_EQ(polozka(d, "CLBItinerar", i)->checkState() == Qt::Checked, !cesty) << i;
            EXPECT_EQ(bool(polozka(d, "CLBItinerar", i)->flags() & Qt::ItemIsEnabled), !cesty) << i;
        }
        // Ticked again: enabled and still unticked, until the user ticks one.
        klik(d, "CBINepojmenovane");
        EXPECT_TRUE(polozka(d, "CLBItinerar", 10)->flags() & Qt::ItemIsEnabled);
        EXPECT_EQ(polozka(d, "CLBItinerar", 10)->checkState(), Qt::Unchecked);
        klik(d, "CBINepojmenovane");
        ok(d);
    }));
    EXPECT_FALSE(nast.Nepojmenovane);
    for (int i = 0; i < TFNast::PocetSloupcu; ++i)
        EXPECT_EQ(nast.Sloupec[size_t(i)], i < 9 || i > 14) << i;
    // One character per column: nine ones for columns 0 to 8, six zeros for 9 to 14, eight ones
    // for 15 to 22.
    EXPECT_EQ(ini->readString("Itinerar", "Sloupec"), "11111111100000011111111");
}

TEST_F(Nastaveni, RouteSearchTab)
{
    TFNastaveni f(nast, *ini);
    // The lambda captures by reference so that it can watch nast while the dialog is still open.
    EXPECT_TRUE(spust(f, TZalozkaNastaveni::Trasa, [&](QWidget* d) {
        EXPECT_EQ(QApplication::focusWidget(), prvek<QWidget>(d, "CLBTrasaTyp"));
        EXPECT_TRUE(prvek<QRadioButton>(d, "RBTVzdalenost")->isChecked());
        EXPECT_FALSE(prvek<QWidget>(d, "PTSilaPreference")->isVisibleTo(d));
        // The flag is read before and after the click: choosing another preference sets it in nast
        // at once, without waiting for BOK.
        EXPECT_FALSE(nast.ZmenaVyhledavani);
        klik(d, "RBTMTB");
        EXPECT_TRUE(prvek<QWidget>(d, "PTSilaPreference")->isVisibleTo(d));
        EXPECT_TRUE(nast.ZmenaVyhledavani);
        // The markings: only the ticked ones, code 12 is the last item.
        klik(d, "BZrusitVsechnaZnaceni");
        // The ten rows are codes 1 to 12 without 8 and 11, which puts code 12 in row 9.
        polozka(d, "CLBTrasaZnaceniSport", 9)->setCheckState(Qt::Checked);
        EXPECT_EQ(polozka(d, "CLBTrasaZnaceniSport", 9)->text(), QString::fromStdString(VychoziNazvyKonstant().ZnaceniCyklo(12)));
        prvek<QSlider>(d, "TBTSilaPreference")->setValue(8);
        ok(d);
    }));
    // RBTMTB is stored as preference 4, and the strength is the slider's position unchanged.
    EXPECT_EQ(nast.Preference, 4);
    EXPECT_EQ(nast.SilaPreference, 8);
    // Codes 8 and 11 are rules of a path, not offered: they keep their flags.
    for (int kod = 0; kod < TFNast::PocetTypu; ++kod)
        EXPECT_EQ(nast.Znaceni[size_t(kod)], kod == 12 || kod == 8 || kod == 11) << kod;
    EXPECT_TRUE(nast.PouzeZnaceneCesty);
}

TEST_F(Nastaveni, RestoringDefaults)
{
    // All three values differ from the defaults, so both a reset and its absence can be seen.
    nast.Preference = 2;
    nast.SilaPreference = 3;
    nast.BarvaTrasy = 255;
    ASSERT_TRUE(nast.Uloz(*ini));
    TStat katalog;
    auto* h = new THlavickaOblasti;
    h->ID = 180;
    katalog.VsechnyOblasti.Pridej(h);
    katalog.VybraneOblasti.Pridej(h);
    TFNastaveni f(nast, *ini);

    {  // No changes nothing.
        // The recorder lives only in this block, so the Yes part below starts with its own answer
        // and message list. The answer is queued before the dialog opens because the click on
        // BitBtn1 needs it immediately.
        bl::ScopedMessageRecorder zpravy;
        zpravy.queueAnswer(bl::AnswerNo);
        EXPECT_FALSE(spust(
            f, TZalozkaNastaveni::Trasa,
            [](QWidget* d) {
                klik(d, "BitBtn1");
                EXPECT_TRUE(prvek<QPushButton>(d, "BStorno")->isEnabled());
                // Preference 2 corresponds to this button, so the refused reset has left the
                // controls alone too.
                EXPECT_TRUE(prvek<QRadioButton>(d, "RBTMaxNastoupani")->isChecked());
                prvek<QPushButton>(d, "BStorno")->click();
            },
            &katalog));
        // A fatal check, because the next line indexes the first message.
        ASSERT_EQ(zpravy.messages().size(), 1u);
        EXPECT_EQ(zpravy.messages()[0].buttons, bl::ButtonsYesNo);
        EXPECT_EQ(nast.Preference, 2);
        EXPECT_EQ(ini->readString("Mapa", "BarvaTrasy"), "255");
    }
    {  // Yes with map 180 selected: its preference is in effect.
        bl::ScopedMessageRecorder zpravy;
        zpravy.queueAnswer(bl::AnswerYes);
        EXPECT_TRUE(spust(
            f, TZalozkaNastaveni::Trasa,
            [](QWidget* d) {
                klik(d, "BitBtn1");
                // After a reset the dialog can no longer be cancelled, so BOK is the way out and
                // the result is true.
                EXPECT_FALSE(prvek<QPushButton>(d, "BStorno")->isEnabled());
                EXPECT_TRUE(prvek<QRadioButton>(d, "RBTZnaceneBralinovka")->isChecked());
                EXPECT_EQ(prvek<QSlider>(d, "TBTSilaPreference")->value(), 5);
                // Escape belongs to Storno, which is off now.
                QTest::keyClick(d, Qt::Key_Escape);
                EXPECT_TRUE(d->isVisible());
                ok(d);
            },
            &katalog));
        // The preference in use and the user's own one are separate: map 180 supplies 5 here,
        // while the store below receives 0.
        EXPECT_EQ(nast.PouzitaPreference(), 5);
        EXPECT_EQ(nast.PouzitaSilaPreference(), 5);
        // Compared with a newly constructed object, so the test needs no copy of the default
        // colour.
        EXPECT_EQ(nast.BarvaTrasy, TFNast().BarvaTrasy);
        // The user's own preference is the default one.
        EXPECT_EQ(ini->readString("Trasa", "Preference"), "0");
    }
    // The next showing offers Storno again.
    EXPECT_FALSE(spust(f, TZalozkaNastaveni::Trasa, [](QWidget* d) {
        EXPECT_TRUE(prvek<QPushButton>(d, "BStorno")->isEnabled());
        prvek<QPushButton>(d, "BStorno")->click();
    }));
}

// The languages offered are those the loader finds: "Rusky.INI" is none.
TEST_F(Nastaveni, TheLanguageListIsTheLoadersOwn)
{
    // File names are appended directly below, so this path has to end with a separator.
    const QString jazyky = QString::fromStdString(SlozkaJazyku());
    QDir().mkpath(jazyky);
    // The files are empty because only their names decide whether a language is listed.
    for (const char* f : {"Rusky.INI", "anglicky.ini", "Zulu.ini"})
        bltest::writeFileBytes(jazyky + f, "");
    // The expected list comes from the loader while the files exist, so languages already in the
    // folder do no harm and the order is compared as well.
    QStringList ocekavane;
    for (const std::string& j : SeznamJazyku())
        ocekavane << QString::fromStdString(j);
    QStringList nabizene;
    TFNastaveni f(nast, *ini);
    EXPECT_TRUE(spust(f, TZalozkaNastaveni::Prostredi, [&](QWidget* d) {
        auto* c = prvek<QComboBox>(d, "CCJazyk");
        for (int i = 0; i < c->count(); ++i)
            nabizene << c->itemText(i);
        ok(d);
    }));
    // This folder is not the test's own, so the files are removed to keep them out of other tests.
    // The checks below need only the lists already collected.
    for (const char* f : {"Rusky.INI", "anglicky.ini", "Zulu.ini"})
        QFile::remove(jazyky + f);
    EXPECT_EQ(nabizene, ocekavane);
    EXPECT_TRUE(nabizene.contains("anglicky"));
    EXPECT_TRUE(nabizene.contains("Zulu"));
    EXPECT_FALSE(nabizene.contains("Rusky"));
}

TEST_F(Nastaveni, MapsFolderEndsWithASlash)
{
    // Typed without a final slash, which confirming has to add: "/m" becomes "/m/" in the settings
    // and in the store.
    const QString typovana = slozka + "/m";
    TFNastaveni f(nast, *ini);
    EXPECT_TRUE(spust(f, TZalozkaNastaveni::Prostredi, [&](QWidget* d) {
        EXPECT_EQ(QApplication::focusWidget(), prvek<QWidget>(d, "CCJazyk"));
        prvek<QLineEdit>(d, "ECSlozkaMap")->setText(typovana);
        ok(d);
    }));
    EXPECT_EQ(nast.SlozkaMap, (typovana + "/").toStdString());
    EXPECT_EQ(ini->readString("Prostredi", "SlozkaMap"), (typovana + "/").toStdString());

    // One typed into the file by hand gets it when loaded.
    ini->writeString("Prostredi", "SlozkaMap", (slozka + "/x").toStdString());
    nast.Nacti(*ini);
    EXPECT_EQ(nast.SlozkaMap, (slozka + "/x/").toStdString());

    // An emptied box keeps the folder in use.
    EXPECT_TRUE(spust(f, TZalozkaNastaveni::Prostredi, [&](QWidget* d) {
        prvek<QLineEdit>(d, "ECSlozkaMap")->clear();
        ok(d);
    }));
    EXPECT_EQ(nast.SlozkaMap, (slozka + "/x/").toStdString());
}

TEST_F(Nastaveni, ProfileTabScalesAndCurveColouring)
{
    TFNastaveni f(nast, *ini);
    EXPECT_TRUE(spust(f, TZalozkaNastaveni::Profil, [](QWidget* d) {
        EXPECT_EQ(QApplication::focusWidget(), prvek<QWidget>(d, "RBPAutoX"));
        // Typing into the scale list does nothing.
        auto* x = prvek<QComboBox>(d, "CPPomerX");
        QTest::keyClicks(x->lineEdit(), "12");
        EXPECT_EQ(x->currentText(), "1:71.000");
        // Choosing an item picks the fixed scale.
        x->setFocus();
        // The current text is no item of the list, so this key selects a real one, whose scale 28
        // * 0.0005 = 0.014 replaces the initial 0.02.
        QTest::keyClick(x, Qt::Key_Down);
        EXPECT_TRUE(prvek<QRadioButton>(d, "RBPNeAutoX")->isChecked());
        // Path kinds and the curve's own colour exclude each other; the
        // curve never stays without colouring.
        klik(d, "CBPKrivka");
        EXPECT_TRUE(prvek<QCheckBox>(d, "CBPKrivka")->isChecked());
        EXPECT_FALSE(prvek<QCheckBox>(d, "CBPTypCesty")->isChecked());
        klik(d, "CBPZeme");
        klik(d, "CBPKrivka");
        EXPECT_TRUE(prvek<QCheckBox>(d, "CBPTypCesty")->isChecked());
        // One sky colour hides the second panel.
        klik(d, "RBPJednaBarvaNebe");
        EXPECT_FALSE(prvek<QWidget>(d, "PPBarvaNebe2")->isVisibleTo(d));
        ok(d);
    }));
    EXPECT_FALSE(nast.AutoX);
    EXPECT_DOUBLE_EQ(nast.PomerX, 28 * 0.0005);
    EXPECT_DOUBLE_EQ(nast.PomerY, 2);  // not chosen: kept
    EXPECT_FALSE(nast.Krivka);
    EXPECT_FALSE(nast.Zeme);
    EXPECT_TRUE(nast.TypCesty);
    EXPECT_FALSE(nast.BarevnyPrechodNebe);
}

// The picture export opens the profile tab without the scales it sets
// itself; the next run of the dialog has them again.
TEST_F(Nastaveni, NaObrazovceProfileTabWithoutThePicturesScales)
{
    TFNastaveni f(nast, *ini);
    const char* meritka[] = {"GBPMeritkoX", "RBPAutoY", "RBPNeAutoY", "CPPomerY"};
    // Each pair holds the content to show and the control expected to have the focus, which moves
    // to CBPMinY when the scales are gone. The reduced run goes first, so the full one proves that
    // the same dialog object shows them again.
    const std::pair<TObsahNastaveni, const char*> behy[] = {
        {TObsahNastaveni::BezMeritek, "CBPMinY"}, {TObsahNastaveni::Vse, "RBPAutoX"}};
    for (const auto& [obsah, prvni] : behy) {
        bool videno = false;
        // The init captures are needed because C++17 lambdas cannot capture structured bindings
        // directly.
        naDialogu([&, obsah = obsah, prvni = prvni](QWidget* d) {
            videno = true;
            for (const char* jmeno : meritka)
                EXPECT_EQ(prvek<QWidget>(d, jmeno)->isVisibleTo(d), obsah == TObsahNastaveni::Vse) << jmeno;
            EXPECT_EQ(QApplication::focusWidget(), prvek<QWidget>(d, prvni));
            if (obsah == TObsahNastaveni::BezMeritek)
                bltest::snimek(d, "TFNastaveni-TSProfil-bez-meritek");
            prvek<QPushButton>(d, "BStorno")->click();
        });
        // Called directly, since spust() has no parameter for the content.
        EXPECT_FALSE(f.Zobraz(TZalozkaNastaveni::Profil, nullptr, nullptr, obsah));
        EXPECT_TRUE(videno);
    }
}

// Speeds: the sliders' grid and the worked examples.
TEST_F(Nastaveni, SpeedTab)
{
    // One case: a slider moved to a position, the text its field then shows, and the five example
    // rows that result.
    struct Pripad {
        const char* posuvnik;
        int pozice;  // -1: the stored values only
        const char* pole;
        const char* hodnota;
        std::array<const char*, 10> priklady;  // speed and time of the five rows
    };
    // The times fit 5 / speed in hours, cut to whole minutes: 5/25 h is 0:12 and 5/35 h is 8.57
    // minutes, shown as 0:08. Slowing by 1.2 multiplies the loss against the flat speed: 25 - 5 *
    // 1.2 = 19 and 25 - 10 * 1.2 = 13, while the faster rows stay as they are. A maximum of 25
    // cuts both 30 and 35 to 25.
    const Pripad pripady[] = {
        {nullptr, -1, "ERPoRovine", "25", {"25", "0:12", "20", "0:15", "15", "0:20", "30", "0:10", "35", "0:08"}},
        // Fatigue 30 %/100 m: 20 x 0.25 = 5 and a negative speed are raised to the minimum.
        {"TBRVlivUnavy", 10, "ERVlivUnavy", "30", {"25", "0:12", "6", "0:50", "6", "0:50", "30", "0:10", "35", "0:08"}},
        {"TBRZpomaleni", 6, "ERZpomaleni", "1.2", {"25", "0:12", "19", "0:15", "13", "0:23", "30", "0:10", "35", "0:08"}},
        // Downhill never beyond the maximum.
        {"TBRMaxRychlost", 0, "ERMaxRychlost", "25", {"25", "0:12", "20", "0:15", "15", "0:20", "25", "0:12", "25", "0:12"}},
    };
    for (const Pripad& p : pripady) {
        // Fresh settings for each case keep one slider's change out of the next. The store is
        // shared, and every BOK overwrites it.
        TFNast n;
        TFNastaveni f(n, *ini);
        EXPECT_TRUE(spust(f, TZalozkaNastaveni::Rychlost, [&](QWidget* d) {
            if (p.posuvnik)
                prvek<QSlider>(d, p.posuvnik)->setValue(p.pozice);
            EXPECT_EQ(prvek<QLineEdit>(d, p.pole)->text(), p.hodnota) << p.pole;
            for (int i = 0; i < 5; ++i) {
                // Named variables keep the bytes alive for constData(). Row i reads entries 2i and
                // 2i + 1, so i = 2 checks LR3 and LC3 against entries 4 and 5.
                const QByteArray r = "LR" + QByteArray::number(i + 1), c = "LC" + QByteArray::number(i + 1);
                EXPECT_EQ(prvek<QLabel>(d, r.constData())->text(), p.priklady[size_t(2 * i)]) << p.pole << " " << r.constData();
                EXPECT_EQ(prvek<QLabel>(d, c.constData())->text(), p.priklady[size_t(2 * i + 1)]) << p.pole << " " << c.constData();
            }
            ok(d);
        }));
    }
    // The last case left the slowing at its default, so its save replaced the 120 of the case
    // before. The store keeps hundredths: 1 is written as 100.
    EXPECT_EQ(ini->readString("Rychlost", "Zpomaleni"), "100");

    // Values off the grid come back as the nearest position's value.
    nast.Rychlost.PoRovine = 26;
    nast.Rychlost.Zpomaleni = 1.2;
    TFNastaveni f(nast, *ini);
    EXPECT_TRUE(spust(f, TZalozkaNastaveni::Rychlost, [](QWidget* d) {
        EXPECT_EQ(QApplication::focusWidget(), prvek<QWidget>(d, "TBRPoRovine"));
        // 1.2 lies exactly on position 6, the same pair as in the table above, so it survives the
        // round trip.
        EXPECT_EQ(prvek<QSlider>(d, "TBRZpomaleni")->value(), 6);
        ok(d);
    }));
    // Opening and confirming is enough to move 26 to 27, although no slider was touched.
    EXPECT_DOUBLE_EQ(nast.Rychlost.PoRovine, 27);
    EXPECT_EQ(ini->readString("Rychlost", "PoRovine"), "2700");
    EXPECT_EQ(ini->readString("Rychlost", "Zpomaleni"), "120");
}

// Run at 96, 120 and 144 dpi: fonts keep their points on any screen, and the
// dialog's tabs are kept as pictures.
TEST_F(Nastaveni, NaObrazovceFontKeepsItsPoints)
{
    nast.FontProfilu.Velikost = 10;
    nast.FontMapy.Velikost = 10;
    TFNastaveni f(nast, *ini);
    // The second round starts from what the first one saved, so a size that drifts in conversion
    // would show up here.
    for (int kolo = 0; kolo < 2; ++kolo) {
        EXPECT_TRUE(spust(f, TZalozkaNastaveni::Profil, [](QWidget* d) {
            // pointSize() returns -1 for a font sized in pixels, so this also checks that the
            // sample text is set in points.
            EXPECT_EQ(prvek<QLineEdit>(d, "EPUkazkovyText")->font().pointSize(), 10);
            ok(d);
        }));
    }
    EXPECT_EQ(nast.FontProfilu.Velikost, 10);
    // The map font is not edited on this tab, yet confirming must not change it either.
    EXPECT_EQ(nast.FontMapy.Velikost, 10);
    EXPECT_EQ(ini->readString("Profil", "FontVelikost"), "10");
}

TEST_F(Nastaveni, NaObrazovceScreenshots)
{
    TFNastaveni f(nast, *ini);
    // Each tab is paired with the object name of the page that must be current when the dialog
    // opens on it.
    const std::pair<TZalozkaNastaveni, const char*> zalozky[] = {
        {TZalozkaNastaveni::Trasa, "TSTrasa"},       {TZalozkaNastaveni::Profil, "TSProfil"},
        {TZalozkaNastaveni::Mapa, "TSMapa"},         {TZalozkaNastaveni::Itinerar, "TSItinerar"},
        {TZalozkaNastaveni::Rychlost, "TSRychlost"}, {TZalozkaNastaveni::Prostredi, "TSProstredi"},
    };
    for (const auto& [zalozka, jmeno] : zalozky) {
        spust(f, zalozka, [&, jmeno = jmeno](QWidget* d) {
            // Checked before the picture is taken, because the picture's file name claims to show
            // this page.
            EXPECT_EQ(prvek<QTabWidget>(d, "PC")->currentWidget()->objectName(), jmeno);
            bltest::snimek(d, QStringLiteral("TFNastaveni-") + jmeno);
            prvek<QPushButton>(d, "BStorno")->click();
        });
    }
}

}  // namespace
