// The map author's commands in the main window: the items of the edit menu
// and the "Funkce" menu, the save question before a run over the maps, the
// export dialogs' runs and what the window does after the stamp run. The
// commands themselves are tested in tests/editor/PrikazyAutora_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "mainwindow/ui/OknaProgramu.h"
#include "HlavniOkno.h"
#include "export/ui/TFExport.h"
#include "export/ui/TFExportHtml.h"
#include "mainwindow/ui/OknaExportu.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "regions/THlavickaOblasti.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "support/Formulare.h"
#include "support/TestSupport.h"

using namespace bltest;

namespace {

struct Autor {
    HlavniOkno h;
    explicit Autor(const QStringList& mapy = {"901"})
        : h(mapy, [](bl::IniStore& s) { s.writeBool("", "Administrator", true); })
    {
        h.Zobraz();
        h.DokonciUvod();
        h.Otevri({901});
    }
    TOblast& oblast() { return *h.stav->Oblast(); }
};

// Closes every run of the dialog with its Storno while it lives, noting
// what `zapis` reads of each run.
struct StornoDialogu {
    QTimer hlidac;
    std::vector<std::string> behy;
    StornoDialogu(std::function<QWidget*()> dialog, std::function<std::string(QWidget*)> zapis)
    {
        QObject::connect(&hlidac, &QTimer::timeout, [this, dialog, zapis] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d || d != dialog())
                return;
            behy.push_back(zapis(d));
            d->findChild<QPushButton*>("BStorno")->click();
        });
        hlidac.start(5);
    }
};

}  // namespace

// The window shows the author's items with the setting and hands them to
// the author's commands (tests/editor/PrikazyAutora_test.cpp).
TEST(PrikazyAutoraVOkne, TheItemsAreShownAndReachTheirCommands)
{
    Autor a;
    const QList<QAction*> funkce = a.h->findChild<QMenu*>("MFunkce")->actions();
    const qsizetype jazyk = funkce.indexOf(a.h->Polozka("MJazyk"));
    ASSERT_GT(jazyk, 0);
    EXPECT_TRUE(funkce[jazyk - 1]->isSeparator() && funkce[jazyk - 1]->isVisible());
    EXPECT_EQ(funkce[jazyk - 1]->objectName(), "N5");
    for (const char* jmeno : {"MJazyk", "Vygenerujmapy1", "VygenerujCSV1", "Vygenerujmdiavechmap1", "NatidovechoblastTZ1"})
        EXPECT_TRUE(a.h->Polozka(jmeno)->isVisible() && a.h->Polozka(jmeno)->isEnabled()) << jmeno;
    for (const char* jmeno : {"Vygenerujvechnytrasy1", "VygenerujvechnaXML1"})
        EXPECT_FALSE(a.h->Polozka(jmeno)->isEnabled()) << jmeno;

    const QString slozka = freshDir("autorpolozky");
    odpovezSouborem("SD", slozka + "/mista");
    a.h->Polozka("MExportMistDoWPT")->trigger();
    EXPECT_TRUE(QFileInfo::exists(slozka + "/mista.wpt"));
    // The layers' submenu, filled at the start-up, names its layer by Tag.
    const QList<QAction*> vrstvy = a.h->Polozka("MExportObjektuDoPLT")->menu()->actions();
    ASSERT_EQ(vrstvy.size(), 38);
    ASSERT_TRUE(vrstvy[37]->isEnabled());
    odpovezSouborem("SD", slozka + "/popisky");
    vrstvy[37]->trigger();
    EXPECT_TRUE(QFileInfo::exists(slozka + "/popisky.plt"));
    odpovezSlozkou(slozka);
    a.h->Polozka("VygenerujCSV1")->trigger();
    EXPECT_TRUE(QFileInfo::exists(slozka + "/mista.csv"));
}

TEST(PrikazyAutoraVOkne, RunsOverEveryMapOfferToSaveTheOpenOneFirst)
{
    Autor a({"901", "902"});
    const QString slozka = freshDir("autormedia");
    // Unsaved edits: Storno of the question leaves everything as it was.
    a.oblast().Uzly.Prvni()->Nazev += " nové";
    a.oblast().ZmenaGrafu();
    {
        bl::ScopedMessageRecorder zpravy;
        zpravy.queueAnswer(bl::AnswerCancel);
        a.h->Polozka("Vygenerujmdiavechmap1")->trigger();
        ASSERT_EQ(zpravy.texts().size(), 1u);
        EXPECT_EQ(zpravy.texts()[0].rfind("Přejete si uložit mapu", 0), 0u);
    }
    EXPECT_FALSE(QFileInfo::exists(slozka + "/Media"));

    // No: the run goes on without saving; every map after the first.
    bl::ScopedMessageRecorder zpravy;
    zpravy.queueAnswer(bl::AnswerNo);
    odpovezSlozkou(slozka);
    a.h->Polozka("Vygenerujmdiavechmap1")->trigger();
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(slozka + "/Media/media.sql") && !a.h->findChild<QWidget*>("CekaniAutora"); }));
    // Map 902 has no media: no statement at all.
    EXPECT_EQ(readFileBytes(slozka + "/Media/media.sql"), "");
    EXPECT_TRUE(QDir(slozka + "/Media").entryList({"901*"}, QDir::Files).isEmpty());

    zpravy.queueAnswer(bl::AnswerNo);
    odpovezSlozkou(slozka);
    a.h->Polozka("Vygenerujvechnyfotky1")->trigger();
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(slozka + "/Fotky/902") && !a.h->findChild<QWidget*>("CekaniAutora"); }));
    EXPECT_FALSE(QFileInfo::exists(slozka + "/Fotky/901"));
    EXPECT_EQ(a.h.stav->Oblast(), &a.oblast()) << "the open map stays open";
}

TEST(PrikazyAutoraVOkne, EverySavedRouteGoesToTheWebPageDialogAndTheCurrentRouteStays)
{
    Autor a;
    VytvorOknaExportu(*a.h, nullptr);
    a.h->PripojDialogy(OknaProgramu());
    ASSERT_TRUE(a.h->Polozka("Vygenerujvechnytrasy1")->isEnabled());
    TTrasa* predtim = a.h.stav->Trasa();
    a.oblast().NactiTrasy({}, nullptr, a.h.slozka);
    ASSERT_TRUE(a.oblast().UlozeneTrasy);
    const int tras = a.oblast().UlozeneTrasy->Pocet();
    ASSERT_GT(tras, 1);
    // Each dialog is closed with its Storno; the next route comes anyway.
    StornoDialogu storno([] { return static_cast<QWidget*>(FExportHtml); },
                         [](QWidget* d) { return d->findChild<QLineEdit*>("ETitulek")->text().toStdString(); });
    a.h->Polozka("Vygenerujvechnytrasy1")->trigger();
    const std::vector<std::string>& titulky = storno.behy;
    ASSERT_EQ(int(titulky.size()), tras);
    EXPECT_EQ(titulky[0], NazevTrasy(*a.oblast().UlozeneTrasy->Prvni(), {}));
    EXPECT_EQ(a.h.stav->Trasa(), predtim);
}

TEST(PrikazyAutoraVOkne, TheCompleteRoutesOfEveryMapAfterTheFirstGoToTheXmlDialog)
{
    Autor a({"901", "902"});
    VytvorOknaExportu(*a.h, nullptr);
    a.h->PripojDialogy(OknaProgramu());
    ASSERT_TRUE(a.h->Polozka("VygenerujvechnaXML1")->isEnabled());
    TOblast* otevrena = a.h.stav->Oblast();
    // What map 902 holds: its complete routes longer than 0.
    TOblast o902;
    o902.NastavSoubor("902");
    ASSERT_TRUE(o902.NactiOblast(a.h.slozka, true, true));
    o902.NactiTrasy({}, nullptr, a.h.slozka);
    ASSERT_TRUE(o902.UlozeneTrasy);
    std::vector<std::string> ocekavane;
    for (TTrasa* t : *o902.UlozeneTrasy)
        if (t->Delka > 0 && t->Kompletni)
            ocekavane.push_back(NazevTrasy(*t, {}));
    ASSERT_FALSE(ocekavane.empty());

    StornoDialogu storno([] { return static_cast<QWidget*>(FExport); },
                         [](QWidget* d) { return d->windowTitle().toStdString(); });
    const std::vector<std::string>& titulky = storno.behy;
    bl::ScopedMessageRecorder zpravy;
    a.h->Polozka("VygenerujvechnaXML1")->trigger();
    ASSERT_TRUE(waitFor([&] { return !zpravy.texts().empty() && !a.h->findChild<QWidget*>("CekaniAutora"); }));
    EXPECT_EQ(titulky.size(), ocekavane.size());
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{"Exportu XML bylo nabídnuto tras: " +
                                                       std::to_string(ocekavane.size()) +
                                                       ".\n\nVynechaná mapa (první mapa katalogu se nezveřejňuje):\n901"});
    EXPECT_EQ(a.h.stav->Oblast(), otevrena) << "the open map stays open";
}

TEST(PrikazyAutoraNaObrazovce, TheAuthorItemsOfTheMenus)
{
    Autor a;
    a.h->Polozka("MRezimUprav")->trigger();
    ASSERT_TRUE(a.h->findChild<QMenu*>("MUpravy")->isEnabled());
    for (const char* jmeno : {"MFunkce", "MUpravy"}) {
        auto* menu = a.h->findChild<QMenu*>(QString::fromLatin1(jmeno));
        ASSERT_TRUE(menu);
        menu->popup(a.h->mapToGlobal(QPoint(0, 0)));
        QCoreApplication::processEvents();
        EXPECT_GT(menu->width(), 0);
        saveScreenshot(menu, QStringLiteral("Form1-%1-autor").arg(QString::fromLatin1(jmeno)));
        menu->hide();
    }
    QMenu* vrstvy = a.h->Polozka("MExportObjektuDoPLT")->menu();
    vrstvy->popup(a.h->mapToGlobal(QPoint(0, 0)));
    QCoreApplication::processEvents();
    saveScreenshot(vrstvy, QStringLiteral("Form1-MExportObjektuDoPLT"));
    vrstvy->hide();
}

// The stamp run over every map gives the maps open in the window their
// stamps too. A map open alone takes them there: journalled and marked
// changed, so that the user saves it with the usual question, its file as it
// was until then. Joined maps, which the window never saves, take them in
// their files and are opened again.
TEST(PrikazyAutoraVOkne, TheStampsOfEveryMapReachTheMapsOpenInTheWindow)
{
    struct Pripad {
        const char* co;
        std::vector<int> mapy;
        bool vOkne;  // the stamp in the window's copy only
    };
    for (const Pripad& p : {Pripad{"alone", {902}, true}, Pripad{"joined", {901, 902}, false}}) {
        SCOPED_TRACE(p.co);
        HlavniOkno h({"901", "902"}, [](bl::IniStore& s) { s.writeBool("", "Administrator", true); });
        h.Zobraz();
        h.DokonciUvod();
        h.Otevri(p.mapy);
        h->Polozka("MRezimUprav")->trigger();
        ASSERT_TRUE(h.stav->Oblast());
        const QString obl = QString::fromStdString(h.slozka) + "/902.obl";
        const std::string pred = readFileBytes(obl);
        ASSERT_FALSE(pred.empty());
        EXPECT_FALSE(h->MapaZmenena());
        // Both lists name one stamp in the middle of 902: its country takes
        // its own.
        const THlavickaOblasti* m902 = h.stav->Stat().VsechnyOblasti.NajdiOblast(902);
        ASSERT_TRUE(m902);
        const std::string x = bl::formatFloat((m902->Zapad + m902->Vychod) / 2);
        const std::string y = bl::formatFloat((m902->Jih + m902->Sever) / 2);
        const QString slozka = freshDir("autorznamky");
        writeFileBytes(slozka + "/znamky.csv",
                       bl::cp1250::fromUtf8("Seznam\nx\nc;n;;;;;;;;GPS - lat;GPS - lng\n-\n9001;Nová známka;;;;;;;;" + y
                                            + ";" + x + "\n"));
        writeFileBytes(slozka + "/znamky.xml", "<s><tz><no>9001</no><nazev>Nová známka</nazev><gps-s>" + y
                                                   + "</gps-s><gps-d>" + x + "</gps-d></tz></s>");
        bl::ScopedMessageRecorder zpravy;
        naDialogu([slozka](QWidget* d) {
            auto* fd = qobject_cast<QFileDialog*>(d);
            ASSERT_TRUE(fd);
            fd->findChild<QLineEdit*>("fileNameEdit")->setText(slozka + "/znamky.csv");
            QMetaObject::invokeMethod(fd, "accept");
            naDialogu([slozka](QWidget* x) {
                x->findChild<QLineEdit*>("fileNameEdit")->setText(slozka + "/znamky.xml");
                QMetaObject::invokeMethod(x, "accept");
            });
        });
        h->Polozka("NatidovechoblastTZ1")->trigger();
        ASSERT_TRUE(waitFor([&] { return !h->findChild<QWidget*>("CekaniAutora") && !zpravy.texts().empty(); }));
        TOblast* otevrena = h.stav->Oblast();
        ASSERT_TRUE(otevrena);
        const TUzel* znamka = nullptr;
        for (const TUzel* u : otevrena->Uzly)
            if (u->TypMista == TypTuristickaZnamka && u->Vyska == 9001)
                znamka = u;
        ASSERT_TRUE(znamka);
        EXPECT_EQ(znamka->Nazev, "Nová známka");
        EXPECT_EQ(readFileBytes(obl) == pred, p.vOkne) << "saved by the run only when not in the window";
        EXPECT_EQ(h->MapaZmenena(), p.vOkne);
        if (p.vOkne) {
            EXPECT_EQ(otevrena->Upravy.back(), "KONEC");
            EXPECT_TRUE(h->Polozka("MUlozitOblast")->isEnabled());
        }
        for (const std::string& t : zpravy.texts())
            EXPECT_EQ(t.rfind("Tyto mapy jsou otevřené", 0), std::string::npos) << t;
        EXPECT_NE(zpravy.texts().back().find("Přidaných turistických známek: "), std::string::npos);
        // One message: the stamps taken and the first map left out.
        ASSERT_EQ(zpravy.texts().size(), 1u);
        EXPECT_NE(zpravy.texts()[0].find("\n\nVynechaná mapa (první mapa katalogu se nezveřejňuje):\n901"),
                  std::string::npos)
            << zpravy.texts()[0];
    }
}
