// The route list dialog offscreen: filters, name completion, saving,
// deleting, the on-line mode against a local server; and the route
// properties dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include <atomic>
#include <chrono>
#include <thread>

#include "language/TZpravy.h"
#include "model/Slozky.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/Formaty.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "platform/MessageService.h"
#include "platform/Worker.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/ui/TFDetailTrasy.h"
#include "routing/ui/TFTrasa.h"
#include "settings/TFNast.h"
#include "settings/ui/TFNastTras.h"
#include "support/Formulare.h"
#include "support/MaleGrafy.h"
#include "support/OriznuteTexty.h"
#include "support/TestServers.h"
#include "support/TestSupport.h"

using bltest::naDialogu;
using bltest::prvek;
using bltest::pridejCestu;
using bltest::pridejMisto;

namespace {

// A small region with five saved routes around "Ústí":
//   Okruh   Ústí - (11) - Bor          through Ústí
//   Hřeben  Hora - Ústí                through Ústí
//   Mlýnská Mlýn - Bor                 Mlýn is 0.5 km from Ústí
//   Oblouk  Lhota - Hora, whose path bends 0.3 km past Ústí
//   Dlouhá  Bor - Lhota                1.5 km away at the nearest
class TrasyOblasti : public ::testing::Test {
protected:
    // The routes are added out of alphabetical order and with ids 0, 3, 1, 7, 2, so that the tests
    // can tell the sorted rows from the stored order and an id from a position. The largest id is
    // 7, which the saving test counts on.
    void SetUp() override
    {
        // Each test gets a folder named after itself, so files written by one are not read by
        // another.
        slozka = bltest::freshDir(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The slash at the end belongs to the setting: file names are appended to it directly.
        nast.SlozkaMap = slozka.toStdString() + "/";
        oblast.NastavSoubor("901");
        oblast.Nazev = "Vzorová";
        a = pridejMisto(oblast.Uzly, 10, "Ústí", 400, 15.0, 49.0);
        b = pridejMisto(oblast.Uzly, 11, "", 420, 15.01, 49.0);
        c = pridejMisto(oblast.Uzly, 12, "Bor", 450, 15.02, 49.0);
        d = pridejMisto(oblast.Uzly, 13, "Lhota", 500, 15.2, 49.0);
        e = pridejMisto(oblast.Uzly, 14, "Hora", 700, 15.0, 49.1);
        f = pridejMisto(oblast.Uzly, 15, "Mlýn", 380, 15.005, 49.004);
        // Okruh is made of this path and the next one, 0.8 + 0.8 = 1.6 km.
        auto* ab = pridejCestu(oblast.Hrany, 1, a, b, 0.8, {}, 4);
        auto* bc = pridejCestu(oblast.Hrany, 2, b, c, 0.8, {}, 4);
        auto* cd = pridejCestu(oblast.Hrany, 3, c, d, 13.0, {}, 5);
        // Hřeben leads from Hora at 700 m down to Ústí at 400 m, which is why its climb is
        // expected to be 0 m.
        auto* ea = pridejCestu(oblast.Hrany, 4, e, a, 11.0, {{5, 550}}, 1);
        auto* fc = pridejCestu(oblast.Hrany, 5, f, c, 1.4, {}, 2);
        auto* de = pridejCestu(oblast.Hrany, 6, d, e, 25.0, {}, 4);
        // The bend is what brings Oblouk near Ústí: 0.002 degrees north is about 0.22 km and 0.003
        // degrees east about 0.22 km here, together about 0.3 km. Both ends of the route are far
        // beyond the tolerance used in the tests.
        de->BodyTvaru->Pridej(15.003, 49.002);
        oblast.UlozeneTrasy.reset(new TUkazateleNaTrasy());
        pridejTrasu(0, "Okruh", {a, b, c}, {ab, bc});
        pridejTrasu(3, "Hřeben", {e, a}, {ea});
        pridejTrasu(1, "Mlýnská", {f, c}, {fc});
        pridejTrasu(7, "Oblouk", {d, e}, {de});
        pridejTrasu(2, "Dlouhá", {c, d}, {cd});
    }

    // Builds a route from its first place and then one path at a time, each with the place it
    // leads to. There must be one more place than paths: {a, b, c} goes with {ab, bc}. The new
    // route is handed over to the region's list, and the returned pointer is only for looking at
    // it.
    TTrasa* pridejTrasu(int id, const char* nazev, std::vector<TUzel*> mista, std::vector<THrana*> cesty)
    {
        auto* t = new TTrasa();
        t->ID = id;
        t->Nazev = nazev;
        t->Zacni(mista[0]);
        for (size_t i = 0; i < cesty.size(); ++i)
            t->PridejUsek(cesty[i], mista[i + 1]);
        oblast.UlozeneTrasy->Pridej(t);
        return t;
    }

    // Names in the order shown, so a comparison checks the filter and the sorting at once.
    static QStringList radky(QWidget* d)
    {
        QStringList s;
        auto* lv = prvek<QTreeWidget>(d, "LVTrasy");
        for (int i = 0; i < lv->topLevelItemCount(); ++i)
            s << lv->topLevelItem(i)->text(0);
        return s;
    }
    // Finds a row by its exact name. A missing row fails the test but does not stop it, and the
    // caller goes on with a null pointer.
    static QTreeWidgetItem* radek(QWidget* d, const QString& nazev)
    {
        auto* lv = prvek<QTreeWidget>(d, "LVTrasy");
        for (int i = 0; i < lv->topLevelItemCount(); ++i)
            if (lv->topLevelItem(i)->text(0) == nazev)
                return lv->topLevelItem(i);
        ADD_FAILURE() << nazev.toStdString();
        return nullptr;
    }

    // Queues the action and then opens the dialog; the order matters because Otevri returns only
    // after the action has closed it. The result is true after OK and false after Storno. Without
    // a list of its own the test works on the region's saved routes.
    bool otevri(int rezim, std::function<void(QWidget*)> akce, TUkazateleNaTrasy* seznam = nullptr)
    {
        naDialogu(akce);
        return dialog.Otevri(&oblast, seznam ? seznam : oblast.UlozeneTrasy.get(), nazvy, false, rezim);
    }

    QString slozka;
    TFNast nast;
    TFNastTras nastTras;
    TFDetailTrasy detail;
    // Built from the three members above it, so they have to be declared first. They are shared,
    // not copied: a test may change nast or nastTras and this same dialog goes by the new values.
    TFTrasa dialog{nast, nastTras, detail};
    TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TOblast oblast;
    TUzel *a, *b, *c, *d, *e, *f;
};

TEST_F(TrasyOblasti, ACrossingPlaceWithinTheTolerance)
{
    EXPECT_EQ(dialog.objectName(), "FTrasa");
    EXPECT_TRUE(!otevri(TFTrasa::UlozeneTrasy, [&](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Otevřít trasu mapy Vzorová");
        EXPECT_EQ(QApplication::focusWidget(), prvek<QWidget>(d, "LVTrasy"));
        // Sorted by name, whereas the list itself starts with Okruh and Hřeben.
        EXPECT_EQ(radky(d), (QStringList{"Dlouhá", "Hřeben", "Mlýnská", "Oblouk", "Okruh"}));
        // The first row is selected with its preview.
        EXPECT_EQ(prvek<QLineEdit>(d, "ENazev")->text(), "Dlouhá");
        // Drawn at the size the panel has once shown, not at its size before.
        auto* profil = prvek<QLabel>(d, "IProfil");
        ASSERT_FALSE(profil->pixmap().isNull());
        // The pixmap's size is divided by its pixel ratio before comparing, so the check also
        // holds on a screen with scaling.
        EXPECT_EQ(profil->pixmap().deviceIndependentSize().toSize(), profil->size());
        EXPECT_GT(profil->width(), 200);
        auto* uzel = prvek<QComboBox>(d, "CUzel");
        EXPECT_EQ(uzel->itemText(0), QString::fromStdString(Zpravy().FTrasa.FiltrNeniAktivni));
        EXPECT_EQ(uzel->findText("(11)"), -1) << "unnamed places are not offered";
        // At zero only routes that have Ústí among their places pass. The tolerance is set before
        // the place, so the first filtering already runs with it.
        prvek<QSpinBox>(d, "SETolerance")->setValue(0);
        uzel->setCurrentIndex(uzel->findText("Ústí"));
        EXPECT_EQ(radky(d), (QStringList{"Hřeben", "Okruh"}));
        // The filter removed the selected Dlouhá, and the first remaining row took over together
        // with its name.
        EXPECT_EQ(prvek<QLineEdit>(d, "ENazev")->text(), "Hřeben");
        prvek<QSpinBox>(d, "SETolerance")->setValue(1);
        // One kilometre lets in Mlýnská at about 0.5 km and Oblouk at about 0.3 km, while Dlouhá
        // at 1.5 km stays out. Oblouk passes only if the bends of a path are measured as well as
        // its places.
        EXPECT_EQ(radky(d), (QStringList{"Hřeben", "Mlýnská", "Oblouk", "Okruh"}));
        // Unlike the narrowing before, widening the filter leaves no row selected.
        EXPECT_TRUE(prvek<QTreeWidget>(d, "LVTrasy")->selectedItems().isEmpty());
        prvek<QPushButton>(d, "BStorno")->click();
    }));
}

TEST_F(TrasyOblasti, TypedLettersCompleteTheName)
{
    struct Pripad {
        // The letters typed, the whole name expected in the field, and the tail that was filled in
        // and is left selected.
        const char* psano;
        const char* nazev;
        const char* doplneno;
    };
    // Case and accents do not matter: "hre" finds "Hřeben", the typed letters are replaced by
    // those of the name, and only "ben" stays selected, so the next letter typed overwrites it.
    for (const Pripad p : {Pripad{"okr", "Okruh", "uh"}, Pripad{"hre", "Hřeben", "ben"}, Pripad{"mly", "Mlýnská", "nská"}}) {
        EXPECT_TRUE(otevri(TFTrasa::UlozeneTrasy, [&](QWidget* d) {
            auto* jmeno = prvek<QLineEdit>(d, "ENazev");
            // The field opens with the name of the first row, which would otherwise stand before
            // the typed letters.
            jmeno->clear();
            jmeno->setFocus();
            QTest::keyClicks(jmeno, p.psano);
            EXPECT_EQ(jmeno->text(), p.nazev);
            EXPECT_EQ(jmeno->selectedText(), p.doplneno);
            EXPECT_EQ(prvek<QTreeWidget>(d, "LVTrasy")->currentItem()->text(0), p.nazev);
            prvek<QPushButton>(d, "BOK")->click();
        })) << p.psano;
        // Read after the dialog has closed, the way a caller gets at the chosen route.
        ASSERT_TRUE(dialog.VybranaTrasa());
        EXPECT_EQ(dialog.VybranaTrasa()->Nazev, p.nazev);
    }
    // Backspace over the completed tail goes one letter back.
    EXPECT_FALSE(otevri(TFTrasa::UlozeneTrasy, [&](QWidget* d) {
        auto* jmeno = prvek<QLineEdit>(d, "ENazev");
        jmeno->clear();
        jmeno->setFocus();
        QTest::keyClicks(jmeno, "okr");
        // After "okr" the field holds "Okr" and the selected "uh". Deleting just the selection
        // would bring the same completion back at once, so the key takes the "r" too: "Ok" is
        // completed again and "ruh" is selected.
        QTest::keyClick(jmeno, Qt::Key_Backspace);
        EXPECT_EQ(jmeno->text(), "Okruh");
        EXPECT_EQ(jmeno->selectedText(), "ruh");
        // No route begins so: nothing selected, OK off.
        QTest::keyClicks(jmeno, "x");
        EXPECT_TRUE(prvek<QTreeWidget>(d, "LVTrasy")->selectedItems().isEmpty());
        EXPECT_FALSE(prvek<QPushButton>(d, "BOK")->isEnabled());
        // A disabled button ignores click(), so the dialog is still open for Storno, and the false
        // result confirms it.
        prvek<QPushButton>(d, "BOK")->click();
        prvek<QPushButton>(d, "BStorno")->click();
    }));
}

// Covers both ways of saving: over a listed route, which needs a Yes, and under a new name, which
// does not. In either case the dialog only fills in the name and id of the new route and reports
// which old one it replaces.
TEST_F(TrasyOblasti, SavingAsAnExistingRouteAsksFirst)
{
    TTrasa nova;
    nova.Zacni(a);
    bl::ScopedMessageRecorder zpravy;
    // Answers are used up in order: the first OK gets No, the second Yes.
    zpravy.queueAnswer(bl::AnswerNo);
    zpravy.queueAnswer(bl::AnswerYes);
    naDialogu([&](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Uložit trasu mapy Vzorová");
        EXPECT_EQ(prvek<QLineEdit>(d, "ENazev")->text(), "Moje");
        // No saved route is called "Moje", so no row may be selected; picking a row later copies
        // its name into the field.
        EXPECT_TRUE(prvek<QTreeWidget>(d, "LVTrasy")->selectedItems().isEmpty());
        EXPECT_FALSE(prvek<QComboBox>(d, "CUzel")->isEnabled());
        prvek<QTreeWidget>(d, "LVTrasy")->setCurrentItem(radek(d, "Oblouk"));
        EXPECT_EQ(prvek<QLineEdit>(d, "ENazev")->text(), "Oblouk");
        prvek<QPushButton>(d, "BOK")->click();
        EXPECT_TRUE(d->isVisible()) << "No keeps the dialog open";
        prvek<QPushButton>(d, "BOK")->click();
    });
    EXPECT_TRUE(dialog.ZobrazUlozeni("Moje", &oblast, oblast.UlozeneTrasy.get(), &nova, nazvy));
    ASSERT_EQ(zpravy.messages().size(), 2u);
    EXPECT_EQ(zpravy.messages()[0].text, Zpravy().FTrasa.PrepsatTrasu);
    ASSERT_TRUE(dialog.VybranaTrasa());
    // The old Oblouk is still there after the dialog returns, and VybranaTrasa points to it; the
    // new route is a separate object with an id of its own.
    EXPECT_EQ(dialog.VybranaTrasa()->ID, 7);
    EXPECT_EQ(nova.Nazev, "Oblouk");
    // The ids in use are 0, 1, 2, 3 and 7, so the free numbers between them are not filled: 7 + 1
    // = 8.
    EXPECT_EQ(nova.ID, 8) << "one above the largest id";

    // A new name: nothing to overwrite, nothing asked.
    zpravy.clear();
    naDialogu([&](QWidget* d) {
        auto* jmeno = prvek<QLineEdit>(d, "ENazev");
        jmeno->clear();
        EXPECT_FALSE(prvek<QPushButton>(d, "BOK")->isEnabled());
        QTest::keyClicks(jmeno, "Okr");
        // The same letters would be completed to "Okruh" when opening a route. Here that would
        // turn a new name into an overwrite.
        EXPECT_EQ(jmeno->text(), "Okr") << "saving only edits the name";
        prvek<QPushButton>(d, "BOK")->click();
    });
    EXPECT_TRUE(dialog.ZobrazUlozeni("", &oblast, oblast.UlozeneTrasy.get(), &nova, nazvy));
    EXPECT_TRUE(zpravy.messages().empty());
    // The same dialog has just returned Oblouk, so this also shows that the earlier choice is
    // forgotten.
    EXPECT_EQ(dialog.VybranaTrasa(), nullptr);
    EXPECT_EQ(nova.Nazev, "Okr");
}

TEST_F(TrasyOblasti, DeletingWritesTheRoutesOrSaysWhyNot)
{
    bl::ScopedMessageRecorder zpravy;
    // One answer for each deletion. The error that follows the second is recorded as a third
    // message and has no answer queued for it.
    zpravy.queueAnswer(bl::AnswerYes);
    zpravy.queueAnswer(bl::AnswerYes);
    EXPECT_FALSE(otevri(TFTrasa::UlozeneTrasy, [&](QWidget* d) {
        prvek<QTreeWidget>(d, "LVTrasy")->setCurrentItem(radek(d, "Mlýnská"));
        prvek<QPushButton>(d, "BOdstranit")->click();
        EXPECT_EQ(radky(d), (QStringList{"Dlouhá", "Hřeben", "Oblouk", "Okruh"}));
        // The maps folder cannot be written: the route stays.
        bltest::writeFileBytes(slozka + "/soubor", "x");
        // A path below an ordinary file cannot be created, so writing fails on every platform and
        // for every user. The dialog reads the folder from the shared settings, and the change
        // takes effect while it is open.
        nast.SlozkaMap = (slozka + "/soubor/").toStdString();
        prvek<QTreeWidget>(d, "LVTrasy")->setCurrentItem(radek(d, "Oblouk"));
        prvek<QTreeWidget>(d, "LVTrasy")->setFocus();
        // The Delete key in the list has to do the same as the button, with the same question
        // first.
        QTest::keyClick(prvek<QTreeWidget>(d, "LVTrasy"), Qt::Key_Delete);
        EXPECT_EQ(radky(d), (QStringList{"Dlouhá", "Hřeben", "Oblouk", "Okruh"}));
        prvek<QPushButton>(d, "BStorno")->click();
    }));
    // Two questions, one for each route, and then the error about the file that was not written.
    ASSERT_EQ(zpravy.messages().size(), 3u);
    EXPECT_EQ(zpravy.messages()[0].text, Zpravy().FTrasa.OdstranitTrasu);
    EXPECT_EQ(zpravy.messages()[2].text, Zpravy().Form1.SouborNeulozen);
    EXPECT_EQ(zpravy.messages()[2].kind, bl::MessageKind::Error);
    std::vector<int> id;
    for (const TTrasa* t : *oblast.UlozeneTrasy)
        id.push_back(t->ID);
    // Only id 1 is gone. Id 7 is back in its old position between 3 and 2, not at the end,
    // although its deletion had been confirmed.
    EXPECT_EQ(id, (std::vector<int>{0, 3, 7, 2})) << "the others keep their order";
    // The written file holds the four routes.
    TOblast znovu;
    znovu.NastavSoubor("901");
    // The places go in first, because the routes in the file refer to them. No paths are added.
    for (TUzel* u : oblast.Uzly)
        pridejMisto(znovu.Uzly, u->ID, u->Nazev, u->Vyska, u->X, u->Y);
    // Reads from the original folder; the one in the settings now points below a file.
    znovu.NactiTrasy({}, nullptr, slozka.toStdString() + "/");
    EXPECT_EQ(znovu.UlozeneTrasy->Pocet(), 4);
    znovu.UlozeneTrasy->SmazVse();
}

TEST_F(TrasyOblasti, DetailsAndOptions)
{
    EXPECT_FALSE(otevri(TFTrasa::UlozeneTrasy, [&](QWidget* d) {
        // Names only without the details.
        naDialogu(
            [](QWidget* n) {
                // click() toggles the box, so this turns the details off only because they are on
                // by default.
                prvek<QCheckBox>(n, "CBDetaily")->click();
                // This dialog's button is named BOk, the others' BOK. The search goes by the exact
                // name, so the two cannot be swapped.
                prvek<QPushButton>(n, "BOk")->click();
            },
            d);
        // The action for the inner dialog is queued before this click, as the click returns only
        // after that dialog has closed. The list has to show the new setting straight away,
        // without being reopened.
        prvek<QPushButton>(d, "BNastaveni")->click();
        EXPECT_TRUE(prvek<QTreeWidget>(d, "LVTrasy")->isColumnHidden(1));
        EXPECT_TRUE(prvek<QTreeWidget>(d, "LVTrasy")->isHeaderHidden());
        // Details of a listed route are read-only.
        prvek<QTreeWidget>(d, "LVTrasy")->setCurrentItem(radek(d, "Hřeben"));
        naDialogu(
            [](QWidget* n) {
                EXPECT_TRUE(prvek<QLineEdit>(n, "ENazev")->isReadOnly());
                EXPECT_EQ(prvek<QLineEdit>(n, "ENazev")->text(), "Hřeben");
                prvek<QPushButton>(n, "BOK")->click();
            },
            d);
        prvek<QPushButton>(d, "BDetaily")->click();
        prvek<QPushButton>(d, "BStorno")->click();
    }));
    // The choice outlives the dialog: it is kept in the shared options.
    EXPECT_FALSE(nastTras.Volby().Detaily);
}

TEST_F(TrasyOblasti, DifficultyAndClimbColumns)
{
    // Najdi goes by id, not by position, so this is Hřeben. It is the one route here with a
    // difficulty of its own; the others depend on the estimate.
    oblast.UlozeneTrasy->Najdi(3)->Narocnost = 1;
    struct Pripad {
        bool automaticky;
        QString okruh;   // the icon column of Okruh: its estimate or nothing
        QString hreben;  // Hřeben's own difficulty
    };
    // With the estimate on, Okruh shows 1; with it off, nothing. Hřeben shows its own 1 both
    // times, so the option must not touch a difficulty that was entered.
    for (const Pripad& p : {Pripad{true, "1", "1"}, Pripad{false, "", "1"}}) {
        // A copy is changed and put back whole, which keeps the other options as they were.
        TVolbyTras v = nastTras.Volby();
        v.AutoNarocnost = p.automaticky;
        nastTras.NastavVolby(v);
        EXPECT_FALSE(otevri(TFTrasa::UlozeneTrasy, [&](QWidget* d) {
            const auto klic = [](QTreeWidgetItem* r) {
                // The number behind the icon is stored as item data, since an icon cannot be
                // compared easily. A negative number means no icon and is turned into an empty
                // text.
                const int v = r->data(3, Qt::UserRole + 1).toInt();
                return v < 0 ? QString() : QString::number(v);
            };
            EXPECT_EQ(klic(radek(d, "Okruh")), p.okruh);
            EXPECT_EQ(klic(radek(d, "Hřeben")), p.hreben);
            EXPECT_EQ(radek(d, "Hřeben")->text(2), "0 m");
            EXPECT_EQ(radek(d, "Oblouk")->text(1), "25 km");
            prvek<QPushButton>(d, "BStorno")->click();
        }));
    }
}

TEST_F(TrasyOblasti, OnLineRoutesAreDownloadedIntoThePrivateFolder)
{
    // The served route: Okruh as a route file of this region.
    const QString soubor = slozka + "/okruh.t";
    ASSERT_TRUE(oblast.UlozTrasu(soubor.toStdString(), *oblast.UlozeneTrasy->Najdi(0)));
    // Must be declared before the server, whose handler refers to it for as long as it runs.
    const std::string obsah = bltest::readFileBytes(soubor);
    bltest::TestServer server([&](const bltest::TestRequest& r) {
        if (r.path == "/trasy/okruh.t")
            return bltest::TestResponse{200, obsah};
        return bltest::TestResponse{404, "nic"};
    });
    ASSERT_TRUE(server.ok()) << server.error();
    // The base for relative addresses: "../trasy/okruh.t" steps out of /denik/ and gives
    // /trasy/okruh.t, the one path the server knows.
    nast.AdresaDeniku = server.baseUrl() + "/denik/";

    TUkazateleNaTrasy online;
    // A route as it stands in the on-line list: a name, a length and an address, but no places
    // until it is downloaded. The letters at the start of the names fix the order of the rows, so
    // the first row is the one that can be fetched.
    const auto zastupce = [&](const char* nazev, const std::string& adresa) {
        auto* t = new TTrasa();
        t->Nazev = nazev;
        t->Delka = 1.6;
        t->AdresaOnline = adresa;
        online.Pridej(t);
    };
    zastupce("A okruh", server.baseUrl() + "/trasy/okruh.t");
    zastupce("B relativni", "../trasy/okruh.t");
    zastupce("C chybi", server.baseUrl() + "/trasy/neni.t");
    zastupce("D soubor", "file://" + soubor.toStdString());
    const std::string docasny = DocasnaSlozka() + "trasa.t";
    // Removed so that a copy left by an earlier run cannot pass for a fresh download.
    QFile::remove(QString::fromStdString(docasny));

    bl::ScopedMessageRecorder zpravy;
    EXPECT_TRUE(otevri(
        TFTrasa::OnLineTrasy,
        [&](QWidget* d) {
            auto* lv = prvek<QTreeWidget>(d, "LVTrasy");
            const auto nahled = [d] { return !prvek<QLabel>(d, "IProfil")->pixmap().isNull(); };
            EXPECT_EQ(d->windowTitle(), "On-line trasy mapy Vzorová");
            for (const char* jmeno : {"CUzel", "SETolerance", "LUzel", "BOdstranit", "BDetaily"})
                EXPECT_TRUE(prvek<QWidget>(d, jmeno)->isHidden()) << jmeno;
            // The first row comes down once the dialog opens.
            ASSERT_TRUE(bltest::waitFor(nahled));
            EXPECT_EQ(bltest::readFileBytes(QString::fromStdString(docasny)), obsah);
            EXPECT_EQ(server.requestCount(), 1);
            // Failures are silent and draw nothing; a file address is not read.
            QFile::remove(QString::fromStdString(docasny));
            // The first address is asked for and answered with 404; the second makes no request at
            // all, which is why the count below rises only from 1 to 2.
            for (const char* nazev : {"C chybi", "D soubor"}) {
                lv->setCurrentItem(radek(d, nazev));
                EXPECT_TRUE(bltest::waitFor([d] { return !prvek<bl::Worker>(d, "WTrasa")->isRunning(); }));
                EXPECT_FALSE(nahled()) << nazev;
            }
            EXPECT_EQ(server.requestCount(), 2);
            EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(docasny)));
            EXPECT_TRUE(zpravy.messages().empty());
            // OK on a route that did not come down says why: a file address
            // is not fetched, and a route is asked for and waited for.
            prvek<QPushButton>(d, "BOK")->click();
            ASSERT_EQ(zpravy.messages().size(), 1u);
            // The text is ready as soon as the click returns, because nothing has to be waited
            // for.
            EXPECT_EQ(zpravy.texts()[0], NahradText(Zpravy().OnLineTrasy.TrasaNestazena, "#",
                                                    Zpravy().OnLineTrasy.JenWebovaAdresa));
            lv->setCurrentItem(radek(d, "C chybi"));
            // Selecting the row has already started the download, and OK joins it: the two
            // together raise the count from 2 to 3, not to 4.
            prvek<QPushButton>(d, "BOK")->click();
            ASSERT_TRUE(bltest::waitFor([&] { return zpravy.messages().size() == 2; }));
            // Filled in from the inside out: 404 goes into the reason, and the reason into the
            // message about the route.
            EXPECT_EQ(zpravy.texts()[1], NahradText(Zpravy().OnLineTrasy.TrasaNestazena, "#",
                                                    NahradText(Zpravy().Sit.Nenalezeno, "#", "404")));
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(server.requestCount(), 3);
            // A relative address is taken against the on-line diary's.
            lv->setCurrentItem(radek(d, "B relativni"));
            ASSERT_TRUE(bltest::waitFor(nahled));
            EXPECT_EQ(bltest::readFileBytes(QString::fromStdString(docasny)), obsah);
            bltest::snimek(d, "TFTrasa-online");
            // The preview shows that the route is already here, so OK closes the dialog without
            // asking the server again.
            prvek<QPushButton>(d, "BOK")->click();
        },
        &online));
    // One request for the first row, two for the missing route and one for the relative address.
    EXPECT_EQ(server.requestCount(), 4);
    EXPECT_EQ(zpravy.messages().size(), 2u);
    TTrasa* vybrana = dialog.VybranaTrasa();
    ASSERT_TRUE(vybrana);
    EXPECT_EQ(vybrana->LokalniKopie, docasny);
    // The address stays as the list gave it, not as it was resolved, while the name now comes from
    // the file instead of "B relativni".
    EXPECT_EQ(vybrana->AdresaOnline, "../trasy/okruh.t");
    EXPECT_EQ(vybrana->Nazev, "Okruh");
    EXPECT_EQ(vybrana->PocetUzlu(), 0) << "emptied: the caller opens the local copy";
    // ...which holds the route over this map's places.
    TOblast ctecka;
    std::string sekce;
    // Done in two steps: the first reader takes the file apart and passes its route section out
    // through sekce, then the region that owns the places turns that section into a route.
    ASSERT_TRUE(ctecka.NactiOblast({}, false, false, docasny, nullptr, 0, &sekce));
    const auto otevrena = oblast.NactiTrasy({}, &sekce, nast.SlozkaMap);
    ASSERT_TRUE(otevrena);
    EXPECT_EQ(bltest::idMist(*otevrena), (std::vector<int>{10, 11, 12}));
    // The list owns the downloaded routes in place of their placeholders;
    // only the last one downloaded has the file.
    int nalezeno = 0, sKopii = 0;
    // The first row was downloaded too, but into the same file, which the later download has
    // overwritten. Its mark must be gone, or two routes would claim one copy.
    for (const TTrasa* t : online) {
        nalezeno += t == vybrana;
        sKopii += !t->LokalniKopie.empty();
    }
    EXPECT_EQ(nalezeno, 1);
    EXPECT_EQ(sKopii, 1);
    EXPECT_EQ(online.Pocet(), 4);
    online.SmazVse();
}

// The dialog fetches the list itself; OK pressed while the chosen route is
// still coming waits for it.
TEST_F(TrasyOblasti, OnLineListComesDownInTheDialog)
{
    const QString soubor = slozka + "/okruh.t";
    ASSERT_TRUE(oblast.UlozTrasu(soubor.toStdString(), *oblast.UlozeneTrasy->Najdi(0)));
    const std::string obsah = bltest::readFileBytes(soubor);
    // Set by the test and read by the server's handler while both are running, hence atomic.
    std::atomic<bool> pustitTrasu{false};
    bltest::TestServer server([&](const bltest::TestRequest& r) {
        if (r.path == "/export") {
            // The list is sent in the Windows code page, so the accented name also checks that it
            // is decoded on arrival.
            bltest::TestResponse seznam{200, bl::cp1250::fromUtf8("<trasa><url>/a.t</url><nazev>Sdílená</nazev>"
                                                                  "<vzdalenost>2</vzdalenost><nahoru>0</nahoru>"
                                                                  "<dolu>0</dolu></trasa>")};
            // Long enough for the dialog to be seen while it still has no list.
            seznam.delayMs = 500;
            return seznam;
        }
        if (r.path == "/a.t") {
            // The route comes once the test has seen the dialog wait for it
            // (bounded, so a failed test does not hold the server).
            for (int i = 0; i < 1000 && !pustitTrasu; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return bltest::TestResponse{200, obsah};
        }
        return bltest::TestResponse{404, "nic"};
    });
    ASSERT_TRUE(server.ok()) << server.error();
    nast.AdresaDeniku = server.baseUrl();
    TUkazateleNaTrasy online;
    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        EXPECT_EQ(prvek<QProgressBar>(d, "PBPrubeh")->maximum(), 0);  // busy
        bltest::snimek(d, "TFTrasa-online-cekani");
        ASSERT_TRUE(bltest::waitFor([d] { return prvek<QTreeWidget>(d, "LVTrasy")->topLevelItemCount() == 1; }));
        EXPECT_EQ(radky(d), QStringList{"Sdílená"});
        // The single row was selected by the dialog itself, and its download started without a
        // click.
        EXPECT_TRUE(prvek<bl::Worker>(d, "WTrasa")->isRunning());
        prvek<QPushButton>(d, "BOK")->click();
        EXPECT_TRUE(d->isVisible());
        // Let go only after the check above. Any earlier, the route could arrive and close the
        // dialog before the test had seen it wait.
        pustitTrasu = true;
    });
    EXPECT_TRUE(dialog.OtevriOnLine(&oblast, &online, server.baseUrl() + "/export", nazvy, false));
    ASSERT_TRUE(dialog.VybranaTrasa());
    EXPECT_EQ(bltest::readFileBytes(QString::fromStdString(dialog.VybranaTrasa()->LokalniKopie)), obsah);
    // One for the list and one for the route: pressing OK did not start a second download.
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_TRUE(zpravy.messages().empty());
    online.SmazVse();

    // A list that cannot be fetched says so and ends the dialog.
    naDialogu([](QWidget*) {});
    EXPECT_FALSE(dialog.OtevriOnLine(&oblast, &online, server.baseUrl() + "/neni", nazvy, false));
    ASSERT_EQ(zpravy.messages().size(), 1u);
    EXPECT_EQ(zpravy.texts()[0], NahradText(Zpravy().OnLineTrasy.SeznamNestazen, "#",
                                            NahradText(Zpravy().Sit.Nenalezeno, "#", "404")));
    // Emptied above, and the failed list must not have added anything.
    EXPECT_EQ(online.Pocet(), 0);
}

// A server that never answers: Storno ends the wait for the list or for a
// route at once, and so does the end of the program during a download. The
// transfer is dropped when the server sees the client hang up; one that
// missed the cancel would hold on until the 20 s stall timeout.
TEST_F(TrasyOblasti, StornoEndsTheWaitAtOnce)
{
    // In milliseconds: half of the 20 s after which a stalled transfer would end on its own, so
    // that a missed cancel cannot pass.
    constexpr int predZaseknutim = 10000;  // well below the download's stall timeout
    bltest::TestServer server([](const bltest::TestRequest&) { return bltest::TestResponse::never(); });
    ASSERT_TRUE(server.ok()) << server.error();
    TUkazateleNaTrasy online;
    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        // Storno has to hit a transfer under way, so the request must reach the server first.
        ASSERT_TRUE(bltest::waitFor([&] { return server.requestCount() == 1; }));
        prvek<QPushButton>(d, "BStorno")->click();
    });
    EXPECT_FALSE(dialog.OtevriOnLine(&oblast, &online, server.baseUrl() + "/export", nazvy, false));
    // The dialog may be gone before the connection is, so the hang-up is waited for. The server's
    // counts run on through the whole test: 1, 2, 3.
    EXPECT_TRUE(bltest::waitFor([&] { return server.hangUps() == 1; }, predZaseknutim));

    auto* zastupce = new TTrasa();
    zastupce->Nazev = "Nikdy";
    zastupce->AdresaOnline = server.baseUrl() + "/nikdy.t";
    online.Pridej(zastupce);
    naDialogu([&](QWidget* d) {
        // The only row is selected on opening, and that alone sends the second request.
        ASSERT_TRUE(bltest::waitFor([&] { return server.requestCount() == 2; }));
        prvek<QPushButton>(d, "BOK")->click();  // waits for the route...
        EXPECT_TRUE(d->isVisible());
        prvek<QPushButton>(d, "BStorno")->click();  // ...until the user gives up
    });
    EXPECT_FALSE(dialog.Otevri(&oblast, &online, nazvy, false, TFTrasa::OnLineTrasy));
    EXPECT_TRUE(bltest::waitFor([&] { return server.hangUps() == 2; }, predZaseknutim));

    // The program ends while the route is coming: the dialog goes at once.
    auto jiny = std::make_unique<TFTrasa>(nast, nastTras, detail);
    naDialogu([&](QWidget* d) {
        ASSERT_TRUE(bltest::waitFor([&] { return server.requestCount() == 3; }));
        prvek<QPushButton>(d, "BStorno")->click();
    });
    jiny->Otevri(&oblast, &online, nazvy, false, TFTrasa::OnLineTrasy);
    QElapsedTimer t;
    t.start();
    jiny.reset();  // waits for its download's thread
    EXPECT_LT(t.elapsed(), predZaseknutim);
    EXPECT_TRUE(bltest::waitFor([&] { return server.hangUps() == 3; }, predZaseknutim));
    // Giving up is not a failure: none of the three cancelled transfers may be reported.
    EXPECT_TRUE(zpravy.messages().empty());
    online.SmazVse();
}

TEST_F(TrasyOblasti, NaObrazovceScreenshots)
{
    // A long name: its column shows it whole, and every heading fits.
    oblast.UlozeneTrasy->Najdi(2)->Nazev = "Dlouhá přes Bor a Lhotu na Horu a zpátky do Ústí";
    // Oblouk is picked for the picture, while the long name stays in the list and stretches its
    // column.
    otevri(TFTrasa::UlozeneTrasy, [&](QWidget* d) {
        prvek<QTreeWidget>(d, "LVTrasy")->setCurrentItem(radek(d, "Oblouk"));
        bltest::snimek(d, "TFTrasa");
        EXPECT_EQ(bltest::oriznuteTexty(d), QStringList());
        // Joined into one text so that a failure prints the names of the cut columns.
        EXPECT_EQ(bltest::oriznuteSloupce(d).join('\n').toStdString(), "");
        prvek<QPushButton>(d, "BStorno")->click();
    });
    TTrasa nova;
    naDialogu([&](QWidget* d) {
        bltest::snimek(d, "TFTrasa-ulozit");
        EXPECT_EQ(bltest::oriznuteTexty(d), QStringList());
        prvek<QPushButton>(d, "BStorno")->click();
    });
    dialog.ZobrazUlozeni("Nová trasa", &oblast, oblast.UlozeneTrasy.get(), &nova, nazvy);
    naDialogu([&](QWidget* d) {
        bltest::snimek(d, "TFDetailTrasy");
        EXPECT_EQ(bltest::oriznuteTexty(d), QStringList());
        prvek<QPushButton>(d, "BStorno")->click();
    });
    // Hřeben is opened for editing, the mode in which Storno is shown; closing with it leaves the
    // route alone.
    detail.Zobraz(*oblast.UlozeneTrasy->Najdi(3), TFDetailTrasy::Uprava, nazvy);
}

}  // namespace
