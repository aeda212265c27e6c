// The main window in edit mode: the menu "Úpravy" by the maps open, and
// pasting a copied place through the place editor.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "mainwindow/ui/OknaProgramu.h"
#include "editor/TNastrojeMapy.h"
#include "editor/ui/TFAdmin.h"
#include "editor/ui/TFCesta.h"
#include "editor/ui/TFCesty.h"
#include "editor/ui/TFKontrolor.h"
#include "editor/ui/TFMedia.h"
#include "editor/ui/TFMisto.h"
#include "editor/ui/TFObjekt.h"
#include "editor/ui/TFSev.h"
#include "editor/ui/TFSpojenaOblast.h"
#include "editor/ui/TFSrtm.h"
#include "editor/ui/TPrikazyUprav.h"
#include "editor/ui/TFSrtmHran.h"
#include "language/TZpravy.h"
#include "mainwindow/HlavniOkno.h"
#include "model/TEntita.h"
#include "Planovani.h"
#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "support/Formulare.h"
#include "support/TestSupport.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"

using namespace bltest;

namespace {

QAction* menuUpravy(TForm1& h) { return prvek<QMenu>(h, "MUpravy")->menuAction(); }

// One journalled edit: the first path longer than 1 km split in halves by a
// place of neither of its ends.
bool rozdelPrvniCestu(TOblast& o)
{
    THrana* cesta = nullptr;
    for (THrana* e : o.Hrany)
        if (e->Uzel1 && e->Uzel2 && e->Delka > 1) {
            cesta = e;
            break;
        }
    TUzel* misto = nullptr;
    for (TUzel* u : o.Uzly)
        if (cesta && u != cesta->Uzel1 && u != cesta->Uzel2) {
            misto = u;
            break;
        }
    if (!misto)
        return false;
    const auto polovina = [](THrana* e, TUzel*, double& km, int& tam, int& zpet) {
        km = e->Delka / 2;
        tam = e->CasTam / 2;
        zpet = e->CasZpet / 2;
        return true;
    };
    return TNastrojeMapy::RozdelCestuMistem(o, cesta, misto, polovina, nullptr);
}

}  // namespace

// Two joined maps show the menu but never edit; one map does, and joining
// is not offered meanwhile.
TEST(RezimUprav, NaObrazovceTheMenuIsEnabledForOneMapOnly)
{
    HlavniOkno h;
    h.Zobraz();
    h.Otevri({901, 902});
    ASSERT_TRUE(h->Stav().Oblast());
    h->Polozka("MRezimUprav")->trigger();
    EXPECT_TRUE(h->Polozka("MRezimUprav")->isChecked());
    EXPECT_TRUE(menuUpravy(*h)->isVisible());
    EXPECT_FALSE(menuUpravy(*h)->isEnabled());
    EXPECT_FALSE(h->Polozka("BAdministrace")->isEnabled());

    h.Otevri({901});
    EXPECT_TRUE(menuUpravy(*h)->isEnabled());
    EXPECT_TRUE(h->Polozka("MUlozitOblast")->isVisible());
    EXPECT_FALSE(h->Polozka("MPripojitOblast")->isEnabled());
    // The windows of later editors are not reachable yet.
    for (const char* j : {"BAdministrace", "MPanelUprav", "MMedia", "MVlastnostiCest", "MVytvoritCestu",
                          "MVytvoritObjekt"})
        EXPECT_FALSE(h->Polozka(j)->isEnabled()) << j;
    saveScreenshot(&*h, "TForm1_RezimUprav");

    h->Polozka("MRezimUprav")->trigger();
    EXPECT_FALSE(menuUpravy(*h)->isVisible());
    EXPECT_TRUE(h->Polozka("MPripojitOblast")->isEnabled());
}

// "Vložit ze schránky": a copied place goes through the place editor as a
// new one (the largest id + 1, in name order, journalled); Storno and a
// malformed record leave map and journal as they were; a text that is no
// record is ignored.
TEST(RezimUprav, APastedPlaceIsANewPlaceOfTheMap)
{
    HlavniOkno h({"901"});
    h.Zobraz();
    h.Otevri({901});
    TOblast& o = *h->Stav().Oblast();
    TFMisto editor;
    FMisto = &editor;
    h->Polozka("MRezimUprav")->trigger();
    ASSERT_TRUE(menuUpravy(*h)->isEnabled());
    ASSERT_TRUE(h->Polozka("MVytvoritMisto")->isEnabled());

    const int mist = o.Uzly.Pocet();
    const int maxId = o.Uzly.MaxId();
    const size_t uprav = o.Upravy.size();
    TUzel vzor;
    vzor.Nazev = "Bbb vložené";
    vzor.X = 16.5;
    vzor.Y = 49.4;
    vzor.ID = 7;
    QGuiApplication::clipboard()->setText(QString::fromStdString(vzor.UlozDoTextu()));

    naDialogu([](QWidget* d) { QTest::mouseClick(prvek<QPushButton>(d, "BStorno"), Qt::LeftButton); });
    h->Polozka("MVlozit")->trigger();
    EXPECT_EQ(o.Uzly.Pocet(), mist);
    EXPECT_EQ(o.Upravy.size(), uprav);

    naDialogu([](QWidget* d) {
        EXPECT_EQ(prvek<QLineEdit>(d, "ENazev")->text(), "Bbb vložené");
        QTest::mouseClick(prvek<QPushButton>(d, "BOK"), Qt::LeftButton);
    });
    h->Polozka("MVlozit")->trigger();
    ASSERT_EQ(o.Uzly.Pocet(), mist + 1);
    TUzel* novy = nullptr;
    int index = -1;
    const std::vector<TUzel*> mista(o.Uzly.begin(), o.Uzly.end());
    for (int i = 0; i < int(mista.size()); ++i)
        if (mista[size_t(i)]->Nazev == "Bbb vložené") {
            novy = mista[size_t(i)];
            index = i;
        }
    ASSERT_TRUE(novy);
    EXPECT_EQ(novy->ID, maxId + 1);
    // Where the name order puts it: after the place before it.
    ASSERT_GT(index, 0);
    EXPECT_LE(PorovnejNazvy(mista[size_t(index) - 1]->NazevNeboId(), novy->Nazev), 0);
    if (index + 1 < o.Uzly.Pocet()) {
        EXPECT_GE(PorovnejNazvy(mista[size_t(index) + 1]->NazevNeboId(), novy->Nazev), 0);
    }
    ASSERT_EQ(o.Upravy.size(), uprav + 1);
    EXPECT_EQ(o.Upravy.back(), "VYTVORENI " + novy->UlozDoTextu());
    EXPECT_TRUE(h->Polozka("MZpet")->isEnabled());

    bl::ScopedMessageRecorder zpravy;
    for (const char* text : {"UZEL|x|y", "Dobrý den"}) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
        h->Polozka("MVlozit")->trigger();
        EXPECT_EQ(o.Uzly.Pocet(), mist + 1) << text;
        EXPECT_EQ(o.Upravy.size(), uprav + 1) << text;
    }
    ASSERT_EQ(zpravy.texts().size(), 1u) << "only the malformed record is reported";
    EXPECT_EQ(zpravy.texts()[0].rfind(Zpravy().Schranka.ChybnyZaznam.substr(0, 20), 0), 0u) << zpravy.texts()[0];
}

// Maps reopened in edit mode at start have nothing to undo or redo; then the
// menu and the tool bar follow the journal alike.
TEST(RezimUprav, UndoAndRedoFollowTheJournalFromTheStart)
{
    HlavniOkno h({"901"}, [](bl::IniStore& s) {
        s.writeString("Form1", "OtevrenaOblast", "901");
        s.writeBool("Form1", "RezimAdmin", true);
    });
    h.Zobraz();
    ASSERT_TRUE(h->JeOtevrenaMapa());
    ASSERT_TRUE(h->Polozka("MRezimUprav")->isChecked());
    const auto kroky = [&] {
        std::vector<bool> v;
        for (const char* j : {"MZpet", "BZpet", "MVpred", "BVpred"})
            v.push_back(h->Polozka(j)->isEnabled());
        return v;
    };
    EXPECT_EQ(kroky(), (std::vector<bool>{false, false, false, false}));

    TOblast& o = *h->Stav().Oblast();
    ASSERT_TRUE(rozdelPrvniCestu(o));
    h->PrikazyUprav().PoUpraveHrany();
    EXPECT_EQ(kroky(), (std::vector<bool>{true, true, false, false}));
    h->Polozka("BZpet")->trigger();
    EXPECT_EQ(kroky(), (std::vector<bool>{false, false, true, true}));
    h->Polozka("BVpred")->trigger();
    EXPECT_EQ(kroky(), (std::vector<bool>{true, true, false, false}));
}

// Ctrl+Z and Ctrl+Y in the search box: its own typing first; once the box
// has lost the focus (an editor opened over it), they step the map's journal.
TEST(RezimUprav, UndoKeysInTheSearchBoxStepTheMapOnceItsTypingIsDone)
{
    HlavniOkno h({"901"}, [](bl::IniStore& s) {
        s.writeString("Form1", "OtevrenaOblast", "901");
        s.writeBool("Form1", "RezimAdmin", true);
    });
    h.Zobraz();
    h->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(h.okno.get()));
    TOblast& o = *h->Stav().Oblast();
    ASSERT_TRUE(rozdelPrvniCestu(o));
    h->PrikazyUprav().PoUpraveHrany();
    const int pozice = o.PoziceUprav;
    ASSERT_GE(pozice, 0);

    QLineEdit* hledat = prvek<QLineEdit>(*h, "EMisto");
    hledat->setFocus();
    QTest::keyClicks(hledat, "qx");
    QTest::keyClick(hledat, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(hledat->text(), "");
    EXPECT_EQ(o.PoziceUprav, pozice);

    QTest::keyClicks(hledat, "qx");
    hledat->clearFocus();  // as an editor's window takes it
    hledat->setFocus();
    QTest::keyClick(hledat, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(hledat->text(), "qx");
    EXPECT_EQ(o.PoziceUprav, -1);
    QTest::keyClick(hledat, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(o.PoziceUprav, pozice);
    EXPECT_EQ(hledat->text(), "qx");
}

// With the path editor: "Vytvořit cestu" is offered, and a copied path
// pasted in edit mode goes through the editor as a new path (the largest
// id + 1, journalled); Storno leaves the map as it was.
TEST(RezimUprav, APastedPathGoesThroughThePathEditor)
{
    HlavniOkno h({"901"});
    h.Zobraz();
    h.Otevri({901});
    TOblast& o = *h->Stav().Oblast();
    TFCesta editor;
    FCesta = &editor;
    h->PripojDialogy(OknaProgramu());
    h->Polozka("MRezimUprav")->trigger();
    EXPECT_TRUE(h->Polozka("MVytvoritCestu")->isEnabled());

    const THrana* vzor = *o.Hrany.begin();
    QGuiApplication::clipboard()->setText(QString::fromStdString(vzor->UlozDoTextu()));
    const int cest = o.Hrany.Pocet();
    const int maxId = o.Hrany.MaxId();
    const size_t uprav = o.Upravy.size();
    naDialogu([](QWidget* d) {
        EXPECT_EQ(d->objectName(), "FCesta_1");
        QTest::mouseClick(prvek<QPushButton>(d, "BStorno"), Qt::LeftButton);
    });
    h->Polozka("MVlozit")->trigger();
    EXPECT_EQ(o.Hrany.Pocet(), cest);
    EXPECT_EQ(o.Upravy.size(), uprav);

    naDialogu([](QWidget* d) { QTest::mouseClick(prvek<QPushButton>(d, "BOK"), Qt::LeftButton); });
    h->Polozka("MVlozit")->trigger();
    ASSERT_EQ(o.Hrany.Pocet(), cest + 1);
    const THrana* nova = o.Hrany.Posledni();
    EXPECT_EQ(nova->ID, maxId + 1);
    EXPECT_EQ(nova->Uzel1, vzor->Uzel1);
    ASSERT_EQ(o.Upravy.size(), uprav + 1);
    EXPECT_EQ(o.Upravy.back(), "VYTVORENI " + nova->UlozDoTextu());
    FCesta = nullptr;
}

// "Panel úprav mapy..." runs the panel over the open map; what it changed
// is offered for undo.
TEST(RezimUprav, ThePanelEditsTheOpenMap)
{
    HlavniOkno h({"901"});
    h.Zobraz();
    h.Otevri({901});
    TOblast& o = *h->Stav().Oblast();
    TFAdmin panel;
    TFSpojenaOblast spoj;
    FAdmin = &panel;
    FSpojenaOblast = &spoj;
    h->PripojDialogy(OknaProgramu());
    EXPECT_FALSE(h->Polozka("BAdministrace")->isEnabled()) << "not outside edit mode";
    h->Polozka("MRezimUprav")->trigger();
    ASSERT_TRUE(h->Polozka("MPanelUprav")->isEnabled());
    ASSERT_TRUE(h->Polozka("BAdministrace")->isEnabled());
    const size_t uprav = o.Upravy.size();
    naOkne("FAdmin_1", [](QWidget* d) {
        EXPECT_GT(prvek<QTreeView>(d, "LVUzly")->model()->rowCount(), 0);
        naOkne("FSpojenaOblast_1", [d](QWidget* s) {
            prvek<QLineEdit>(s, "EIDOblasti")->setText("905");
            QTest::mouseClick(prvek<QPushButton>(s, "BOK"), Qt::LeftButton);
            QTimer::singleShot(0, [d] { QTest::mouseClick(prvek<QPushButton>(d, "BZavrit"), Qt::LeftButton); });
        });
        prvek<QTabWidget>(d, "PC")->setCurrentIndex(3);
        QTest::mouseClick(prvek<QPushButton>(d, "BNovaOblast"), Qt::LeftButton);
    });
    h->Polozka("MPanelUprav")->trigger();
    ASSERT_EQ(o.Upravy.size(), uprav + 1);
    EXPECT_EQ(o.Upravy.back().rfind("UPRAVA SPOJ|", 0), 0u);
    EXPECT_TRUE(h->Polozka("MZpet")->isEnabled());
    FAdmin = nullptr;
    FSpojenaOblast = nullptr;
}

// With the object editor and the media manager there, their commands are
// offered in edit mode: a pasted "ENTITA|" record goes through the object
// editor as a new object, and "Média..." opens the manager on the map.
TEST(RezimUprav, APastedObjectAndTheMediaCommand)
{
    HlavniOkno h({"901"});
    TFObjekt objekty(&*h);
    TFMedia media(&*h);
    FObjekt = &objekty;
    FMedia = &media;
    h->PripojDialogy(OknaProgramu());
    h.Zobraz();
    h.Otevri({901});
    TOblast& o = *h->Stav().Oblast();
    h->Polozka("MRezimUprav")->trigger();
    ASSERT_TRUE(menuUpravy(*h)->isEnabled());
    EXPECT_TRUE(h->Polozka("MVytvoritObjekt")->isEnabled());
    EXPECT_TRUE(h->Polozka("MMedia")->isEnabled());

    TEntita vzor;
    vzor.ID = 3;
    vzor.Nazev = "Rybník vložený";
    vzor.TypObjektu = typentity::Plocha;
    vzor.Druh = 3;
    for (auto [x, y] : {std::pair{16.50, 49.40}, {16.51, 49.40}, {16.51, 49.41}})
        vzor.BodyTvaru->Pridej(x, y);
    QGuiApplication::clipboard()->setText(QString::fromStdString(vzor.UlozDoTextu()));
    const int objektu = o.Entity.Pocet();
    const size_t uprav = o.Upravy.size();
    naOkne(QStringLiteral("FObjekt_1"), [](QWidget* d) {
        EXPECT_EQ(prvek<QLineEdit>(d, "ENazev")->text(), "Rybník vložený");
        QTest::mouseClick(prvek<QPushButton>(d, "BOK"), Qt::LeftButton);
    });
    h->Polozka("MVlozit")->trigger();
    ASSERT_EQ(o.Entity.Pocet(), objektu + 1);
    ASSERT_EQ(o.Upravy.size(), uprav + 1);
    EXPECT_EQ(o.Upravy.back().rfind("VYTVORENI ENTITA|", 0), 0u);

    naOkne(QStringLiteral("FMedia_1"), [](QWidget* d) {
        QTest::mouseClick(prvek<QPushButton>(d, "BStorno"), Qt::LeftButton);
    });
    h->Polozka("MMedia")->trigger();
    EXPECT_EQ(o.Upravy.size(), uprav + 1);
    FObjekt = nullptr;
    FMedia = nullptr;
}

// A row of the region check or of the path review opens the path editor on
// the open map, and a media row of the check the media manager.
TEST(RezimUprav, TheChecksRowsOpenThePathEditorAndTheMediaManager)
{
    HlavniOkno h({"901"});
    TFCesta cesty(&*h);
    TFMedia media(&*h);
    TFKontrolor kontrolor(&*h);
    TFSrtmHran revize(&*h);
    FCesta = &cesty;
    FMedia = &media;
    FKontrolor = &kontrolor;
    FSrtmHran = &revize;
    h->PripojDialogy(OknaProgramu());
    h.Zobraz();
    h.Otevri({901});
    TOblast& o = *h->Stav().Oblast();
    THrana* cesta = *o.Hrany.begin();
    std::vector<std::string> okna;
    const auto zavri = [&okna](const char* jmeno, const char* tlacitko) {
        naOkne(QString::fromLatin1(jmeno), [&okna, tlacitko](QWidget* d) {
            okna.push_back(d->objectName().toStdString());
            QTest::mouseClick(prvek<QPushButton>(d, tlacitko), Qt::LeftButton);
        });
    };
    zavri("FCesta_1", "BStorno");
    EXPECT_FALSE(kontrolor.ZobrazCestu(cesta, 1)) << "cancelled";
    zavri("FCesta_1", "BStorno");
    EXPECT_FALSE(revize.ZobrazCestu(cesta, 1));
    zavri("FMedia_1", "BStorno");
    kontrolor.ZobrazMedia(&o);
    EXPECT_EQ(okna, (std::vector<std::string>{"FCesta_1", "FCesta_1", "FMedia_1"}));
    FCesta = nullptr;
    FMedia = nullptr;
    FKontrolor = nullptr;
    FSrtmHran = nullptr;
}

// "Vlastnosti cest v trase...": offered for a shown route in edit mode; OK
// journals one group over the route's paths and finds the route again;
// Storno writes nothing and keeps what could be redone.
TEST_F(SMapou901, NaObrazovceThePropertiesOfTheRoutesPathsAreOneGroup)
{
    FCesty = new TFCesty(h.okno.get());
    naplnPruchozi({misto("Horní Krhov"), misto("Horní Obůrka")});
    QTest::mouseClick(prvek<QPushButton>(*h, "BNajdiTrasu"), Qt::LeftButton);
    ASSERT_TRUE(h->Stav().Trasa());
    h->Polozka("MRezimUprav")->trigger();
    ASSERT_TRUE(h->Polozka("MVlastnostiCest")->isEnabled());
    TOblast& o = *h->Stav().Oblast();
    std::vector<THrana*> cesty;
    for (THrana* e : *h->Stav().Trasa()->Hrany)
        cesty.push_back(e);
    ASSERT_FALSE(cesty.empty());

    naDialogu([](QWidget* d) {
        EXPECT_FALSE(prvek<QPushButton>(d, "BOK")->isEnabled());
        EXPECT_EQ(prvek<QComboBox>(d, "CVlastnosti")->count(), 37);
        prvek<QLineEdit>(d, "EPoznamka")->setText("zkratka");
        EXPECT_TRUE(prvek<QPushButton>(d, "BOK")->isEnabled());
        saveScreenshot(d, "TFCesty");
        QTest::mouseClick(prvek<QPushButton>(d, "BOK"), Qt::LeftButton);
    });
    h->Polozka("MVlastnostiCest")->trigger();
    ASSERT_EQ(o.Upravy.size(), cesty.size() + 2);
    EXPECT_EQ(o.Upravy.front(), "ZACATEK");
    EXPECT_EQ(o.Upravy.back(), "KONEC");
    for (THrana* e : cesty)
        EXPECT_NE(e->Poznamka.find("zkratka"), std::string::npos);
    EXPECT_TRUE(h->Polozka("MZpet")->isEnabled());
    ASSERT_TRUE(h->Stav().Trasa());

    // Undone, then the dialog cancelled: the group can still be redone.
    h->Polozka("MZpet")->trigger();
    ASSERT_TRUE(o.LzeOpakovat());
    naDialogu([](QWidget* d) { QTest::mouseClick(prvek<QPushButton>(d, "BStorno"), Qt::LeftButton); });
    h->Polozka("MVlastnostiCest")->trigger();
    EXPECT_TRUE(o.LzeOpakovat());
    EXPECT_TRUE(h->Polozka("MVpred")->isEnabled());
    for (THrana* e : cesty)
        EXPECT_EQ(e->Poznamka.find("zkratka"), std::string::npos);
}

// A place changed in the place editor, a path changed in the path editor and
// a pasted path and object are told to the region as changes: the search's
// copy of the graph follows them, so the next search runs on the same copy
// and finds what a new copy finds.
TEST(RezimUprav, TheSearchFollowsEditedPlacesAndPastedRecordsOnItsCopy)
{
    HlavniOkno h({"901"});
    TFCesta cesty;
    TFObjekt objekty(&*h);
    FCesta = &cesty;
    FObjekt = &objekty;
    h->PripojDialogy(OknaProgramu());
    h.Zobraz(QString::fromStdString(TrasaVzoroveMapy(h.slozka, "sledovani.t")));
    ASSERT_TRUE(h->Stav().Trasa());
    h->Polozka("MRezimUprav")->trigger();
    TOblast& o = *h->Stav().Oblast();
    // The file makes every place of the ride a via-point, each leg one path;
    // with its start and end only, planning searches the graph.
    std::vector<int> mezi(size_t(h->Stav().Plan().PocetPruchozich() - 2));
    std::iota(mezi.begin(), mezi.end(), 1);
    h->Stav().Plan().NastavVyber(mezi);
    h->Stav().Plan().OdstranVybrane();
    ASSERT_EQ(h->Stav().Plan().PocetPruchozich(), 2);
    h->Planovani().NajdiTrasu(false, false);
    ASSERT_TRUE(h->Stav().Trasa());
    const auto trasa = [&h] {
        std::string s;
        for (const TUzel* u : *h->Stav().Trasa()->Uzly)
            s += std::to_string(u ? u->ID : -1) + " ";
        for (const THrana* e : *h->Stav().Trasa()->Hrany)
            s += "[" + std::to_string(e ? e->ID : -1) + "]";
        return s;
    };
    const auto vlozit = [&h](const std::string& zaznam, const char* okno) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(zaznam));
        naOkne(QString::fromLatin1(okno), [](QWidget* d) { QTest::mouseClick(prvek<QPushButton>(d, "BOK"), Qt::LeftButton); });
        h->Polozka("MVlozit")->trigger();
    };
    TUzel* naTrase = *std::next(h->Stav().Trasa()->Uzly->begin());
    THrana* prvniCesta = nullptr;
    for (THrana* e : *h->Stav().Trasa()->Hrany)
        if (e && !prvniCesta)
            prvniCesta = e;
    ASSERT_TRUE(prvniCesta);
    TEntita objekt;
    objekt.Nazev = "Rybník vložený";
    objekt.TypObjektu = typentity::Plocha;
    for (auto [x, y] : {std::pair{16.50, 49.40}, {16.51, 49.40}, {16.51, 49.41}})
        objekt.BodyTvaru->Pridej(x, y);

    struct Pripad {
        const char* co;
        std::function<void()> uprava;
        int mist, cest, objektu;  // what the record of changes names at least
    };
    const Pripad pripady[] = {
        {"a place of the route higher, its name kept",
         [&] {
             naTrase->Vyska += 250;
             h->PrikazyUprav().PoUpraveUzlu(naTrase);
         },
         1, 0, 0},
        {"a place renamed within the name order",
         [&] {
             naTrase->Nazev += " ";
             h->PrikazyUprav().PoUpraveUzlu(naTrase);
         },
         1, 0, 0},
        {"a pasted copy of the route's first path", [&] { vlozit(prvniCesta->UlozDoTextu(), "FCesta_1"); }, 2, 1, 0},
        {"a path of the route through the path editor",
         [&] {
             naOkne(QStringLiteral("FCesta_1"), [](QWidget* d) { QTest::mouseClick(prvek<QPushButton>(d, "BOK"), Qt::LeftButton); });
             const size_t uprav = h->Stav().Oblast()->Upravy.size();
             h->PrikazyUprav().InformaceOCeste(prvniCesta);
             ASSERT_GT(h->Stav().Oblast()->Upravy.size(), uprav) << "accepted and journalled";
         },
         2, 1, 0},
        {"a pasted object", [&] { vlozit(objekt.UlozDoTextu(), "FObjekt_1"); }, 0, 0, 1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        h->Planovani().NajdiTrasu(false, false);
        const std::shared_ptr<TGrafHledani> kopie = o.GrafHledani;
        ASSERT_TRUE(kopie);
        const std::uint64_t revize = o.Revize();
        p.uprava();
        std::vector<TZmenaZaznamu<TUzel>> mista;
        std::vector<TZmenaZaznamu<THrana>> cestyZmen;
        std::vector<TZmenaZaznamu<TEntita>> objektyZmen;
        ASSERT_TRUE(o.ZmenyOd(revize, mista, cestyZmen, objektyZmen)) << "told as a change";
        EXPECT_GE(int(mista.size()), p.mist);
        EXPECT_GE(int(cestyZmen.size()), p.cest);
        EXPECT_GE(int(objektyZmen.size()), p.objektu);
        h->Planovani().NajdiTrasu(false, false);
        EXPECT_EQ(o.GrafHledani, kopie) << "the copy followed the edit";
        const std::string sledovana = trasa();
        o.ZmenaGrafu();
        o.GrafHledani.reset();
        h->Planovani().NajdiTrasu(false, false);
        EXPECT_EQ(trasa(), sledovana);
    }
    FCesta = nullptr;
    FObjekt = nullptr;
}

// "Odstranit" of the places list is offered in edit mode and deletes the
// selected row's place with its paths: the row goes, undo is offered and
// gives the place back.
TEST(RezimUprav, TheListsDeleteCommandTakesTheSelectedPlace)
{
    HlavniOkno h({"901"});
    h.Zobraz();
    h.Otevri({901});
    h->Polozka("MRezimUprav")->trigger();
    TOblast& o = *h->Stav().Oblast();
    TUzel* misto = nullptr;
    for (TUzel* u : o.Uzly)
        if (u->Nazev == "Horní Krhov")
            misto = u;
    ASSERT_TRUE(misto);
    const int id = misto->ID;
    const int mist = o.Uzly.Pocet();
    QTreeWidget* seznam = prvek<QTreeWidget>(*h, "LVMista");
    prvek<QLineEdit>(*h, "EMisto")->setText("Horní Krhov");
    QTreeWidgetItem* radek = nullptr;
    for (int i = 0; i < seznam->topLevelItemCount(); ++i)
        if (MistoRadku(seznam->topLevelItem(i)) == misto)
            radek = seznam->topLevelItem(i);
    ASSERT_TRUE(radek);
    const int radku = seznam->topLevelItemCount();
    seznam->setCurrentItem(radek);
    ASSERT_FALSE(h->Polozka("MZpet")->isEnabled());
    EXPECT_TRUE(h->Polozka("MOdstranit")->isVisible());
    EXPECT_TRUE(h->Polozka("MOdstranit")->isEnabled());

    bl::ScopedMessageRecorder zpravy;
    zpravy.queueAnswer(bl::AnswerYes);  // should a saved route of the map pass there
    h->Polozka("MOdstranit")->trigger();
    EXPECT_EQ(o.Uzly.Pocet(), mist - 1);
    EXPECT_EQ(o.Uzly.NajdiPodleId(id), nullptr);
    EXPECT_EQ(seznam->topLevelItemCount(), radku - 1);
    EXPECT_TRUE(h->Polozka("MZpet")->isEnabled());
    EXPECT_TRUE(h->Polozka("MUlozitOblast")->isEnabled());

    h->Polozka("MZpet")->trigger();
    EXPECT_EQ(o.Uzly.Pocet(), mist);
    EXPECT_NE(o.Uzly.NajdiPodleId(id), nullptr);
}
