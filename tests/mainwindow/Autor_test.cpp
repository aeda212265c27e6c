// The map author's commands of the main window: the whole-map exports of
// the edit menu and the generators of the "Funkce" menu, each writing into
// the file or folder its dialog chose.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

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
#include "support/FileFailures.h"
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

// Answers the next folder dialog with the folder.
void odpovezSlozkou(const QString& slozka)
{
    naDialogu([slozka](QWidget* d) {
        auto* fd = qobject_cast<QFileDialog*>(d);
        ASSERT_TRUE(fd);
        fd->setDirectory(slozka);
        fd->findChild<QLineEdit*>("fileNameEdit")->setText(slozka);
        QMetaObject::invokeMethod(fd, "accept");
    });
}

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

size_t pocet(const std::string& text, const std::string& co)
{
    size_t n = 0;
    for (size_t i = text.find(co); i != std::string::npos; i = text.find(co, i + 1))
        ++n;
    return n;
}

}  // namespace

TEST(PrikazyAutora, WholeMapExportsWriteTheChosenFiles)
{
    Autor a;
    const QString slozka = freshDir("autorexporty");
    const int cest = a.oblast().Hrany.Pocet();

    // "trasy" becomes "trasy.gpx" before the question about replacing it.
    writeFileBytes(slozka + "/trasy.gpx", "puvodni");
    {
        bl::ScopedMessageRecorder zpravy;
        zpravy.queueAnswer(bl::AnswerYes);
        odpovezSouborem("SD", slozka + "/trasy");
        a.h->Polozka("MExportCestDoGPX")->trigger();
        ASSERT_EQ(zpravy.texts().size(), 1u);
        EXPECT_EQ(zpravy.texts()[0], "Soubor trasy.gpx již existuje. Přejete si jej nahradit?");
    }
    const std::string gpx = readFileBytes(slozka + "/trasy.gpx");
    EXPECT_EQ(gpx.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?><gpx ", 0), 0u);
    EXPECT_EQ(pocet(gpx, "<rte>"), size_t(cest));
    EXPECT_FALSE(QFileInfo::exists(slozka + "/trasy"));

    odpovezSouborem("SD", slozka + "/a.gpx.gpx");
    a.h->Polozka("MExportCestDoGPX")->trigger();
    EXPECT_TRUE(QFileInfo::exists(slozka + "/a.gpx.gpx"));
    EXPECT_FALSE(QFileInfo::exists(slozka + "/a.gpx.gpx.gpx"));

    odpovezSouborem("SD", slozka + "/mista");
    a.h->Polozka("MExportMistDoWPT")->trigger();
    EXPECT_EQ(readFileBytes(slozka + "/mista.wpt").rfind("OziExplorer Waypoint File Version 1.1", 0), 0u);

    odpovezSouborem("SD", slozka + "/cesty");
    a.h->Polozka("MExportCestDoPLT")->trigger();
    EXPECT_EQ(readFileBytes(slozka + "/cesty.plt").rfind("OziExplorer Track Point File", 0), 0u);

    const QList<QAction*> vrstvy = a.h->Polozka("MExportObjektuDoPLT")->menu()->actions();
    ASSERT_EQ(vrstvy.size(), 38);
    ASSERT_TRUE(vrstvy[37]->isEnabled());
    odpovezSouborem("SD", slozka + "/popisky");
    vrstvy[37]->trigger();
    EXPECT_TRUE(QFileInfo::exists(slozka + "/popisky.plt"));

    // A file that cannot be written is reported, never passed over, and
    // the old one stays.
    writeFileBytes(slozka + "/nezapsane.gpx", "puvodni");
    {
        bl::ScopedMessageRecorder zpravy;
        zpravy.queueAnswer(bl::AnswerYes);
        ScopedRenameFailure selhani("/nezapsane.gpx");
        odpovezSouborem("SD", slozka + "/nezapsane");
        a.h->Polozka("MExportCestDoGPX")->trigger();
        ASSERT_EQ(zpravy.texts().size(), 2u);
        EXPECT_EQ(zpravy.texts()[1].rfind("Tyto soubory se nepodařilo zapsat:\n" + slozka.toStdString() +
                                              "/nezapsane.gpx",
                                          0),
                  0u)
            << zpravy.texts()[1];
    }
    EXPECT_EQ(readFileBytes(slozka + "/nezapsane.gpx"), "puvodni");
}

TEST(PrikazyAutora, ListsAndPicturesGoIntoTheChosenFolder)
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

    const QString slozka = freshDir("autorseznamy");
    int pojmenovanych = 0;
    for (const TUzel* u : a.oblast().Uzly)
        pojmenovanych += !u->Nazev.empty();
    // Twice: every place twice.
    for (int i = 0; i < 2; ++i) {
        odpovezSlozkou(slozka);
        a.h->Polozka("VygenerujCSV1")->trigger();
    }
    EXPECT_EQ(pocet(readFileBytes(slozka + "/mista.csv"), "\r\n"), size_t(2 * pojmenovanych));

    // A name with an apostrophe is shown and left out of the statement.
    TUzel* jmenovany = nullptr;
    for (TUzel* u : a.oblast().Uzly)
        if (!u->Nazev.empty())
            jmenovany = u;
    ASSERT_TRUE(jmenovany);
    jmenovany->Nazev = "U Pepy's";
    {
        bl::ScopedMessageRecorder zpravy;
        odpovezSlozkou(slozka);
        a.h->Polozka("Vygenerujseznammst1")->trigger();
        ASSERT_EQ(zpravy.texts().size(), 1u);
        EXPECT_EQ(zpravy.texts()[0], "Tato místa mají v názvu apostrof, a proto v seznamu chybí:\nU Pepy's");
    }
    const std::string sql = bl::cp1250::toUtf8(readFileBytes(slozka + "/mista901.txt"));
    EXPECT_EQ(sql.rfind("INSERT INTO mista (nazev, oblast) VALUES\r\n(", 0), 0u);
    EXPECT_EQ(pocet(sql, ",901)"), size_t(pojmenovanych - 1));
    EXPECT_EQ(sql.find("Pepy"), std::string::npos);

    odpovezSlozkou(slozka);
    a.h->Polozka("Vygenerujinfoooblastech1")->trigger();
    EXPECT_EQ(readFileBytes(slozka + "/data.txt").rfind("$pocet_oblasti = ", 0), 0u);

    odpovezSlozkou(slozka);
    a.h->Polozka("Vygenerujmapy1")->trigger();
    EXPECT_EQ(QImageReader(slozka + "/map901.jpg").size(), QSize(630, 630));
    EXPECT_EQ(QImageReader(slozka + "/obl901.jpg").size().width(), 630);

    odpovezSlozkou(slozka);
    a.h->Polozka("Vygenerujcelkovoumapu1")->trigger();
    EXPECT_EQ(QImage(slozka + "/mapacr.bmp").format(), QImage::Format_Indexed8);
    EXPECT_EQ(QImage(slozka + "/mapasr.bmp").size(), QSize(413, 197));
}

TEST(PrikazyAutora, RunsOverEveryMapOfferToSaveTheOpenOneFirst)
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

// Every run ends with one message: what it wrote where, the catalogue's
// first map that runs over the maps leave out, and what it could not read.
TEST(PrikazyAutora, EveryRunEndsWithOneMessageOfWhatItDid)
{
    const std::string vynechana = "\n\nVynechaná mapa (první mapa katalogu se nezveřejňuje):\n901";
    struct Pripad {
        const char* polozka;
        bool vadna902;      // map 902's file broken after the catalogue read it
        const char* slozka; // under the output folder ("" the folder itself)
        int zapsano;
        std::string dale;
    };
    const Pripad pripady[] = {
        {"Vygenerujmdiavechmap1", false, "/Media", 1, vynechana},  // 902 has no media: media.sql alone
        {"Vygenerujvechnyfotky1", false, "/Fotky", 0, vynechana},
        // The reader's reason goes into the one message.
        {"Vygenerujmdiavechmap1", true, "/Media", 1, vynechana + "\n\nTyto mapy se nepodařilo načíst:\n902 (Soubor "},
        {"Vygenerujmapyaprofily1", false, "", 2, ""},  // the route folder: a map and a profile
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.polozka) + (p.vadna902 ? " (902 broken)" : ""));
        Autor a({"901", "902"});
        const QString slozka = freshDir("autorzprava");
        if (p.vadna902)
            writeFileBytes(QString::fromStdString(a.h.slozka) + "/902.obl", "nic");
        if (std::string(p.polozka) == "Vygenerujmapyaprofily1")
            TrasaVzoroveMapy(a.h.slozka, "autorzprava/okruh.t");
        bl::ScopedMessageRecorder zpravy;
        odpovezSlozkou(slozka);
        a.h->Polozka(p.polozka)->trigger();
        ASSERT_TRUE(waitFor([&] { return !a.h->findChild<QWidget*>("CekaniAutora") && !zpravy.texts().empty(); }));
        ASSERT_EQ(zpravy.texts().size(), 1u) << zpravy.texts().back();
        const std::string zacatek = "Zapsáno souborů: " + std::to_string(p.zapsano) + " do složky " +
                                    (slozka + p.slozka).toStdString() + "." + p.dale;
        if (p.vadna902)
            EXPECT_EQ(zpravy.texts()[0].rfind(zacatek, 0), 0u) << zpravy.texts()[0];
        else
            EXPECT_EQ(zpravy.texts()[0], zacatek);
    }
}

TEST(PrikazyAutora, TheRouteFilesOfAFolderGetTheirPictures)
{
    Autor a;
    const QString trasy = freshDir("autortrasy");
    TrasaVzoroveMapy(a.h.slozka, "autortrasy/okruh.t");
    odpovezSlozkou(trasy);
    a.h->Polozka("Vygenerujmapyaprofily1")->trigger();
    ASSERT_TRUE(waitFor([&] { return !a.h->findChild<QWidget*>("CekaniAutora"); }));
    EXPECT_EQ(QImageReader(trasy + "/okruh - mapa.jpg").size(), QSize(1382, 709));
    EXPECT_TRUE(QFileInfo::exists(trasy + "/okruh - profil.jpg"));
    EXPECT_TRUE(FNast->PesiZnaceniMapa && FNast->Meritko) << "the settings stay the user's";
}

TEST(PrikazyAutora, EverySavedRouteGoesToTheWebPageDialogAndTheCurrentRouteStays)
{
    Autor a;
    VytvorOknaExportu(*a.h, nullptr);
    a.h->PripojDialogy();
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

TEST(PrikazyAutora, TheCompleteRoutesOfEveryMapAfterTheFirstGoToTheXmlDialog)
{
    Autor a({"901", "902"});
    VytvorOknaExportu(*a.h, nullptr);
    a.h->PripojDialogy();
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
TEST(PrikazyAutora, TheStampsOfEveryMapReachTheMapsOpenInTheWindow)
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
