// The trip editor offscreen: completion of distance, speed and time, a
// track file's figures, the checks of OK and where the trip's track comes
// from.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "diary/CasDeniku.h"
#include "diary/OknaDeniku.h"
#include "diary/PodporaDeniku.h"
#include "diary/StopaVyletu.h"
#include "diary/TDenik.h"
#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "platform/ZipArchive.h"

using namespace bltest;

namespace {

// An archive that does not open gives an empty list, the same answer as one without entries.
std::vector<std::string> vstupy(const std::string& cesta)
{
    bl::ZipArchive a;
    return a.open(cesta, bl::ZipArchive::Mode::Read) ? a.entries() : std::vector<std::string>{};
}

// GoogleTest builds a new fixture object per test, so each test starts with a diary object of its
// own.
class TFVyletTest : public OknaDeniku {
protected:
    // Runs the editor on the trip; `akce` acts on it while it shows.
    bool uprav(TVylet& v, const std::string& soubor, std::function<void(QWidget*)> akce)
    {
        // The action is handed over before Zobraz, which returns only once the dialog has closed,
        // so each action ends with a click on BOK or BStorno. BOK that passes its checks gives
        // true, BStorno false.
        naOkne("FVylet_1", std::move(akce));
        return FVylet->Zobraz(&denik_, 0, &stat_, &v, soubor, &nazvy_);
    }

    // A trip of the diary with a GPX track stored as its entry; the file's path.
    std::string ulozenaStopa(TVylet& v, int id, const std::string& jmeno)
    {
        // The ID is set before the track is stored because the entry is named after it: ID 2 with
        // a GPX file gives "2.gpx".
        v.ID = id;
        const std::string gpx = soubor(jmeno, gpxJizda(10, {300, 320}));
        // EXPECT and not ASSERT: a fatal GoogleTest assertion may stand only in a function
        // returning void, and this one returns the path.
        EXPECT_EQ(ZmenStopuVyletu(denik_, v, TZdrojStopy::Soubor, -1, -1, gpx, mapy_, &stat_), TZmenaStopy::Zmenena);
        return gpx;
    }

    TDenik denik_{"vylet-editor.dnz"};
};

}  // namespace

TEST_F(TFVyletTest, LeavingABoxCompletesTheMissingOneOfDistanceSpeedAndTime)
{
    struct Pripad {
        const char* delka;
        const char* avs;
        const char* cas;
        const char* opusteny;
        const char* ocekavanaDelka;
        const char* ocekavanaAvs;
        const char* ocekavanyCas;
    };
    // An empty text, "0" and a zero time count as missing. 30 km at 20 km/h take 1.5 h, 18 km/h
    // for 2 h make 36 km, and 10 km in 0.75 h give 13.33, shown as 13.3. Leaving a heart-rate time
    // box completes the values too. In the last two rows nothing is missing, so 2 h stays although
    // 30 km at 20 km/h would take 1.5 h.
    const Pripad pripady[] = {
        {"30", "20", "00:00:00", "EDelka", "30", "20", "01:30:00"},
        {"", "18", "02:00:00", "EAVS", "36", "18", "02:00:00"},
        {"10", "0", "00:45:00", "ECas", "10", "13.3", "00:45:00"},
        {"10", "0", "00:45:00", "ECasStrednihoTepu", "10", "13.3", "00:45:00"},
        {"30", "20", "02:00:00", "EDelka", "30", "20", "02:00:00"},
        {"30", "20", "02:00:00", "ECas", "30", "20", "02:00:00"},
    };
    for (const Pripad& p : pripady) {
        TVylet v;
        v.ID = 0;
        uprav(v, {}, [&](QWidget* e) {
            pole(e, "EDelka")->setText(p.delka);
            pole(e, "EAVS")->setText(p.avs);
            pole(e, "ECas")->setText(p.cas);
            // setText moves no focus, so the box is entered and left on purpose; leaving it is
            // what starts the completion.
            pole(e, p.opusteny)->setFocus();
            pole(e, "ENazev")->setFocus();
            EXPECT_EQ(pole(e, "EDelka")->text(), p.ocekavanaDelka) << p.opusteny;
            EXPECT_EQ(pole(e, "EAVS")->text(), p.ocekavanaAvs) << p.opusteny;
            EXPECT_EQ(pole(e, "ECas")->text(), p.ocekavanyCas) << p.opusteny;
            klik(e, "BStorno");
        });
    }
}

TEST_F(TFVyletTest, AGpxTrackFillsDateTimesDistanceAndSpeeds)
{
    const std::string gpx = soubor("Ranni jizda.gpx",
                                   gpxJizda(30, {300, 350, 320, 380, 300}, sekund(8, 10, 0), sekund(11, 40, 30)));
    TVylet v;
    v.ID = 4;
    ASSERT_TRUE(uprav(v, gpx, [&](QWidget* e) {
        EXPECT_TRUE(prvek<QRadioButton>(e, "RBTrasaSoubor")->isChecked());
        EXPECT_EQ(pole(e, "ESoubor")->text().toStdString(), gpx);
        EXPECT_EQ(pole(e, "ENazev")->text(), "Ranni jizda");
        EXPECT_EQ(prvek<QDateEdit>(e, "DTDatum")->date(), QDate(2019, 7, 5));
        EXPECT_EQ(pole(e, "EOd")->text(), "08:10:00");
        EXPECT_EQ(pole(e, "EDo")->text(), "11:40:30");
        EXPECT_EQ(pole(e, "ECas")->text(), "03:30:30");
        EXPECT_EQ(pole(e, "EDelka")->text(), "30");
        // 30 km in 3 h 30 min 30 s; the four steps ride alike.
        EXPECT_EQ(pole(e, "EAVS")->text(), "8.6");
        EXPECT_EQ(pole(e, "EMAX")->text(), "8.6");
        // The heights climb 50 and 60 and drop 30 and 80, so both sums are 110.
        EXPECT_EQ(pole(e, "ENastVyska")->text(), "110");
        EXPECT_EQ(pole(e, "ESjetaVyska")->text(), "110");
        klik(e, "BOK");
    }));
    // The entry takes the trip's ID and the file's extension, while Soubor keeps the full source
    // path.
    EXPECT_EQ(v.SouborVArchivu, "4.gpx");
    EXPECT_EQ(v.Soubor, gpx);
    EXPECT_EQ(denik::DobaNaText(v.Cas), "03:30:30");
    EXPECT_EQ(denik::CasDneNaText(v.Od), "08:10:00");
    EXPECT_EQ(v.Delka, 30);
    EXPECT_TRUE(FVylet->ZmenaTrasy());
    EXPECT_EQ(vstupy(denik_.PracovniSoubor()), (std::vector<std::string>{"4.gpx"}));
    EXPECT_TRUE(zpravy_.texts().empty());
}

// A path typed into the file box is taken like one from "Procházet...": on
// Enter (the dialog stays) or when the box is left.
TEST_F(TFVyletTest, ATypedPathIsTakenOnEnterOrWhenTheBoxIsLeft)
{
    const std::string gpx = soubor("Vecerni jizda.gpx",
                                   gpxJizda(30, {300, 350, 320, 380, 300}, sekund(8, 10, 0), sekund(11, 40, 30)));
    for (const bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "left");
        // The recorder gathers messages across both rounds; clearing it lets the check at the end
        // count this round's alone.
        zpravy_.clear();
        TVylet v;
        v.ID = 0;
        uprav(v, {}, [&](QWidget* e) {
            prvek<QRadioButton>(e, "RBTrasaSoubor")->setChecked(true);
            QLineEdit* box = pole(e, "ESoubor");
            box->setFocus();
            QTest::keyClicks(box, QString::fromStdString(gpx));
            if (enter)
                QTest::keyClick(box, Qt::Key_Return);
            else
                pole(e, "EPrumTep")->setFocus();
            // Return in a Qt dialog can press the default button, so this checks that the key did
            // not close the editor.
            EXPECT_TRUE(e->isVisible());
            EXPECT_EQ(pole(e, "ENazev")->text(), "Vecerni jizda");
            EXPECT_EQ(pole(e, "EDelka")->text(), "30");
            EXPECT_EQ(pole(e, "ECas")->text(), "03:30:30");
            EXPECT_EQ(prvek<QDateEdit>(e, "DTDatum")->date(), QDate(2019, 7, 5));
            // A path that names no file: Enter says so, and nothing changes.
            box->setFocus();
            box->setText(QString::fromStdString(testRoot().toStdString() + "/chybi.gpx"));
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_TRUE(e->isVisible());
            EXPECT_EQ(pole(e, "EDelka")->text(), "30");
            klik(e, "BStorno");
        });
        // Exactly one message per round: the good path gives none, Enter on the missing one gives
        // it, and BStorno adds no second.
        EXPECT_EQ(zpravy_.texts(), std::vector<std::string>{Zpravy().FVylet.ZvolteSoubor});
    }
}

TEST_F(TFVyletTest, OkChecksEverythingFirstAndTheDialogStays)
{
    TVylet v;
    v.Nazev = "Původní";
    // One trip and one diary go through all the cases, so a case that let something through would
    // spoil the later ones too.
    const std::string gpx = ulozenaStopa(v, 2, "stara.gpx");
    const std::string cizi = soubor("poznamky.txt", "nic");
    const auto& z = Zpravy().FVylet;
    struct Pripad {
        std::function<void(QWidget*)> nastav;
        std::string zprava;
    };
    // A file source without a path gets the same message as a missing file; a map source without a
    // map has its own. The message for a bad time carries the label of its box in place of "#".
    // EOd takes a time of day, so 24:00:00 is refused there.
    const Pripad pripady[] = {
        {[](QWidget* e) {
             prvek<QRadioButton>(e, "RBTrasaSoubor")->setChecked(true);
             pole(e, "ESoubor")->setText(QString::fromStdString(testRoot().toStdString() + "/chybi.gpx"));
         },
         z.ZvolteSoubor},
        {[](QWidget* e) { prvek<QRadioButton>(e, "RBTrasaSoubor")->setChecked(true); }, z.ZvolteSoubor},
        {[](QWidget* e) { prvek<QRadioButton>(e, "RBTrasaReg")->setChecked(true); }, z.ZvolteOblast},
        {[](QWidget* e) { pole(e, "ENazev")->clear(); }, z.VyplnNazevVyletu},
        // A time that is none: nothing is taken over, the stored track stays.
        {[](QWidget* e) {
             prvek<QRadioButton>(e, "RBTrasaNe")->setChecked(true);
             // 70 minutes make the text no time. With "no track" chosen, the entry would be gone
             // if OK touched the archive before checking the times.
             pole(e, "ECas")->setText("25:70:00");
         },
         NahradText(z.ChybnyCas, "#", "Čistý čas [h:m:s]")},
        {[](QWidget* e) { pole(e, "EOd")->setText("24:00:00"); }, NahradText(z.ChybnyCas, "#", "Od [h:m:s]")},
        // A file that gives no track keeps the trip's own.
        {[&](QWidget* e) {
             prvek<QRadioButton>(e, "RBTrasaSoubor")->setChecked(true);
             // This file exists, so it passes the check of the path and fails only when a track is
             // read from it.
             pole(e, "ESoubor")->setText(QString::fromStdString(cizi));
         },
         z.BezStopy},
    };
    for (const Pripad& p : pripady) {
        zpravy_.clear();
        EXPECT_FALSE(uprav(v, {}, [&](QWidget* e) {
            // Valid changes go in first, so a partial take-over would show in the trip. The case
            // acts after them, since one case clears the name set here.
            pole(e, "ENazev")->setText("Změněný");
            pole(e, "EDelka")->setText("99");
            p.nastav(e);
            klik(e, "BOK");
            EXPECT_TRUE(e->isVisible()) << p.zprava;
            klik(e, "BStorno");
        }));
        EXPECT_EQ(zpravy_.texts(), std::vector<std::string>{p.zprava});
        EXPECT_EQ(v.Nazev, "Původní");
        EXPECT_EQ(v.Delka, 0);
        EXPECT_EQ(v.SouborVArchivu, "2.gpx");
        EXPECT_EQ(v.Soubor, gpx);
        EXPECT_EQ(vstupy(denik_.PracovniSoubor()), (std::vector<std::string>{"2.gpx"}));
    }
}

// The three edits build on each other: the GPX entry kept by the first is replaced by a map route
// in the second, which the third drops.
TEST_F(TFVyletTest, StoredTrackKeptOrDroppedAndAMapRouteChosen)
{
    TVylet v;
    v.Nazev = "Okruh";
    ulozenaStopa(v, 3, "ulozena.gpx");

    // Its stored track is offered and kept.
    ASSERT_TRUE(uprav(v, {}, [](QWidget* e) {
        EXPECT_TRUE(prvek<QRadioButton>(e, "RBTrasaZip")->isVisible());
        EXPECT_TRUE(prvek<QRadioButton>(e, "RBTrasaZip")->isChecked());
        EXPECT_FALSE(prvek<QWidget>(e, "PTrasa")->isEnabled());
        EXPECT_FALSE(pole(e, "ESoubor")->isEnabled());
        klik(e, "BOK");
    }));
    // OK on the stored track is no change, so a caller can tell a kept track from a replaced one.
    EXPECT_FALSE(FVylet->ZmenaTrasy());
    EXPECT_EQ(v.SouborVArchivu, "3.gpx");

    // A saved route of the map: the name and the figures of its header.
    ASSERT_TRUE(uprav(v, {}, [](QWidget* e) {
        prvek<QRadioButton>(e, "RBTrasaReg")->setChecked(true);
        auto* mapa = prvek<QComboBox>(e, "COblast");
        ASSERT_EQ(mapa->count(), 1);
        mapa->setCurrentIndex(0);
        auto* trasa = prvek<QComboBox>(e, "CTrasa");
        ASSERT_GT(trasa->count(), 0);
        trasa->setCurrentIndex(0);
        EXPECT_TRUE(pole(e, "ENazev")->text().startsWith(mapa->currentText() + ": " + trasa->currentText()));
        EXPECT_NE(pole(e, "EDelka")->text(), "0");
        klik(e, "BOK");
    }));
    EXPECT_TRUE(FVylet->ZmenaTrasy());
    // The ID stays 3 and only the extension changes with the kind of track; IdOblasti tells which
    // map the route belongs to.
    EXPECT_EQ(v.SouborVArchivu, "3.t");
    EXPECT_EQ(v.IdOblasti, 901);
    EXPECT_GT(v.Delka, 0);

    // No track: the entry goes.
    ASSERT_TRUE(uprav(v, {}, [](QWidget* e) {
        prvek<QRadioButton>(e, "RBTrasaNe")->setChecked(true);
        klik(e, "BOK");
    }));
    EXPECT_TRUE(FVylet->ZmenaTrasy());
    EXPECT_EQ(v.SouborVArchivu, "");
    EXPECT_TRUE(vstupy(denik_.PracovniSoubor()).empty());
    EXPECT_TRUE(zpravy_.texts().empty());
}

TEST_F(TFVyletTest, NaObrazovceEveryBoxAndLabelIsWhole)
{
    TVylet v;
    v.ID = 1;
    v.Nazev = "Brno – Vranov nad Dyjí";
    v.Poznamka = "Přes Moravský Krumlov, zpět vlakem.";
    v.Delka = 92.4;
    v.Pocasi = 2;
    v.Vitr = 3;
    v.Kolo = "Trekingové";
    uprav(v, {}, [](QWidget* e) {
        popiskyCele(e);
        // A button narrower than its size hint would cut its text.
        for (const QPushButton* b : e->findChildren<QPushButton*>())
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
        saveScreenshot(e, "FVylet");
        klik(e, "BStorno");
    });
}
