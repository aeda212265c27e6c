// The main window's commands that run the dialogs of other parts of the
// program: each opens its dialog, and what the dialog does reaches the map,
// the profile, the map's routes, the printer and the maps folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QCheckBox>

#include "mainwindow/ui/OknaProgramu.h"
#include "editor/ui/TPrikazyUprav.h"
#include "mainwindow/ui/TPrikazyOblasti.h"
#include "export/ui/TFEmail.h"
#include "export/ui/Tiskarna.h"
#include "export/ui/TFExport.h"
#include "export/ui/TFExportHtml.h"
#include "export/ui/TFExportObr.h"
#include "export/ui/TFHromadnyExport.h"
#include "export/ui/TFHtml.h"
#include "export/ui/TFTiskItinerare.h"
#include "gps/ui/TFExportGPX.h"
#include "gps/ui/TFStopa.h"
#include "language/TZpravy.h"
#include "mainwindow/HlavniOkno.h"
#include "mainwindow/ui/OknaExportu.h"
#include "mainwindow/ui/OknaGps.h"
#include "mainwindow/ui/TPrikazyDialogu.h"
#include "mainwindow/ui/TPanelMapy.h"
#include "map/ui/TFVysvetlivky.h"
#include "mainwindow/ui/TObrazek.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/ZipArchive.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "regions/ui/TFAktualizace.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/ui/TFDetailTrasy.h"
#include "routing/ui/TFTrasa.h"
#include "model/Slozky.h"
#include "settings/Motivy.h"
#include "settings/ui/TFNastTras.h"
#include "settings/ui/TFNastaveni.h"
#include "support/FormTest.h"
#include "support/OriznuteTexty.h"
#include "support/TestServers.h"
#include "support/TestSupport.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace bltest;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The main window with the dialogs the program creates at start-up.
struct OknoSDialogy {
    HlavniOkno h;
    std::string soubor;  // the route file opened by SeTrasou

    explicit OknoSDialogy(const QStringList& mapy = {"901"}, const std::function<void(bl::IniStore&)>& priprav = {})
        : h(mapy, priprav)
    {
        TForm1* o = h.okno.get();
        FNastaveni = new TFNastaveni(*FNast, o);
        FNastTras = new TFNastTras(o);
        FDetailTrasy = new TFDetailTrasy(o);
        FTrasa = new TFTrasa(*FNast, *FNastTras, *FDetailTrasy, o);
        FExportGPX = new TFExportGPX(o);
        FVysvetlivky = new TFVysvetlivky(o);
        FAktualizace = new TFAktualizace(o);
        VytvorOknaExportu(*o, nullptr, &FExportGPX->Moznosti());
        o->PripojDialogy(OknaProgramu());
    }
    // Map 901 with its first saved route, opened from a ".t" file.
    void SeTrasou()
    {
        soubor = TrasaVzoroveMapy(h.slozka, "vylet.t");
        h.Zobraz(q(soubor));
        ASSERT_TRUE(h->Stav().Trasa());
        QCoreApplication::processEvents();
    }
    TForm1* operator->() { return h.okno.get(); }
    TForm1& operator*() { return *h.okno; }
};

// Runs the command (a menu item, tool button or push button by its name).
void spust(TForm1* okno, const char* jmeno)
{
    if (auto* b = okno->findChild<QPushButton*>(QString::fromLatin1(jmeno)))
        b->click();
    else
        okno->Polozka(jmeno)->trigger();
}

QString jmenoDialogu(const QWidget* d)
{
    return d->objectName().isEmpty() ? QString::fromLatin1(d->metaObject()->className()) : d->objectName();
}

// The names of the map's saved routes as the ".trs" holds them.
std::vector<std::string> trasyMapy(const std::string& slozka)
{
    const std::unique_ptr<TOblast> oblast = VzorovaMapa(slozka);
    std::vector<std::string> v;
    for (const TTrasa* t : *oblast->UlozeneTrasy)
        v.push_back(t->Nazev);
    return v;
}

int pocet(const std::vector<std::string>& v, const std::string& s) { return int(std::count(v.begin(), v.end(), s)); }

QTreeWidgetItem* radek(QWidget* d, const char* seznam, const QString& text)
{
    auto* lv = child<QTreeWidget>(d, QString::fromLatin1(seznam));
    for (int i = 0; lv && i < lv->topLevelItemCount(); ++i)
        if (lv->topLevelItem(i)->text(0) == text)
            return lv->topLevelItem(i);
    return nullptr;
}

int pixeluBarvy(const QImage& obraz, QRgb barva)
{
    int n = 0;
    const QImage o = obraz.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < o.height(); ++y) {
        const auto* r = reinterpret_cast<const QRgb*>(o.constScanLine(y));
        for (int x = 0; x < o.width(); ++x)
            n += (r[x] & 0xFFFFFF) == (barva & 0xFFFFFF);
    }
    return n;
}

}  // namespace

// Every command whose dialog exists is enabled and opens that dialog, the
// settings on the tab of its Tag; the commands whose windows come later
// stay disabled.
TEST(DialogyHlavnihoOkna, EachCommandOpensItsDialog)
{
    OknoSDialogy d;
    d.SeTrasou();
    bl::ScopedMessageRecorder zpravy;
    struct Pripad {
        const char* prikaz;
        QString dialog;
        QString zalozka;
    };
    const Pripad pripady[] = {
        {"MNastaveni", "FNast_1", "TSTrasa"},
        {"BNastaveni2", "FNast_1", "TSTrasa"},
        {"MNastaveniItinerare", "FNast_1", "TSItinerar"},
        {"MLocalNastaveni", "FNast_1", "TSMapa"},
        {"MVysvtlivky", "FVysvetlivky_1", {}},
        {"MOtevritReg", "FTrasa", {}},
        {"BOtevritReg", "FTrasa", {}},
        {"MUlozitReg", "FTrasa", {}},
        {"MVlastnostiTrasy", "FDetailTrasy_1", {}},
        {"MTiskProfilu", "FTisk_1", {}},
        {"MTiskItinerare", "FTiskItinerare_1", {}},
        {"MTiskMapy", "FTisk_1", {}},
        {"MTiskStatistiky", "FTisk_1", {}},
        {"MExportObrazku", "FExportObr_1", "TSProfil"},
        {"MExportHtml", "FExportHtml_1", {}},
        {"MExportXml", "FExport_1", {}},
        {"MUlozitOnLine", "FExport_1", {}},
        {"MOdeslatTrasu", "FEmail_2", "TSOdeslani"},
        {"MHromadnyExport", "FHromadnyExport_1", {}},
        {"MExportOzi", "SD", {}},
        {"MJazyk", "SDJazyk", {}},
        {"MAktualizace", "FAktualizace_1", {}},
    };
    for (const Pripad& p : pripady) {
        // The language generator stays hidden, as the author's tools do.
        if (QAction* a = d->Polozka(p.prikaz); a && a->isVisible()) {
            EXPECT_TRUE(a->isEnabled()) << p.prikaz;
        }
        QString otevreny, zalozka;
        whenModal([&](QWidget* w) {
            otevreny = jmenoDialogu(w);
            if (auto* pc = w->findChild<QTabWidget*>("PC"))
                zalozka = pc->currentWidget()->objectName();
            static_cast<QDialog*>(w)->reject();
        });
        spust(d.operator->(), p.prikaz);
        EXPECT_EQ(otevreny, p.dialog) << p.prikaz;
        EXPECT_EQ(zalozka, p.zalozka) << p.prikaz;
    }
    for (QMenu* m : {prvek<QMenu>(*d, "MTisk"), prvek<QMenu>(*d, "MUlozitTrasuJako"), prvek<QMenu>(*d, "MOtevritTrasu")})
        EXPECT_TRUE(m->menuAction()->isEnabled()) << m->objectName().toStdString();
    // The route files' commands come with the GPS windows, which are not here.
    for (const char* j : {"MUlozitSoub", "MExportCSV", "MOtevritSoub"})
        EXPECT_FALSE(d->Polozka(j)->isEnabled()) << j;
    // The map server is not set: the update dialog says so, and nothing else
    // spoke.
    ASSERT_EQ(zpravy.texts().size(), 1u);
    EXPECT_NE(zpravy.texts()[0].find("AdresaMapovehoServeru"), std::string::npos) << zpravy.texts()[0];
    EXPECT_TRUE(d->Stav().Trasa()) << "cancelled dialogs leave the route";

    // Another map: the map's commands again, the route's gone with the route.
    d.h.Otevri({901});
    ASSERT_TRUE(d->JeOtevrenaMapa());
    EXPECT_TRUE(prvek<QMenu>(*d, "MOtevritTrasu")->menuAction()->isEnabled());
    EXPECT_TRUE(d->Polozka("MOtevritReg")->isEnabled());
    EXPECT_FALSE(prvek<QMenu>(*d, "MTisk")->menuAction()->isEnabled());
    EXPECT_FALSE(prvek<QMenu>(*d, "MUlozitTrasuJako")->menuAction()->isEnabled());
}

// What the settings dialog changes reaches the map, the profile and the
// itinerary: the route line's width, the map's scroll bars, the profile's
// automatic scale; the itinerary's own column changes are in the dialog when
// it opens.
TEST(DialogyHlavnihoOkna, SettingsReachTheMapAndTheProfile)
{
    OknoSDialogy d;
    d.SeTrasou();
    const QRgb barvaTrasy = qRgb(255, 128, 0);  // the route's default colour 33023
    const int trasaPred = pixeluBarvy(prvek<TPanelMapy>(*d, "PBMapa")->Obraz(), barvaTrasy);
    ASSERT_GT(trasaPred, 0);
    EXPECT_TRUE(prvek<QScrollBar>(*d, "SBProfilHoriz")->isVisibleTo(d.operator->()));
    // A column out of sight, one the user widened.
    prvek<QTreeWidget>(*d, "LVItinerar")->setColumnHidden(3, true);
    prvek<QTreeWidget>(*d, "LVItinerar")->setColumnWidth(1, 150);
    bool vyskaVDialogu = true;
    whenModal([&](QWidget* w) {
        vyskaVDialogu = child<QListWidget>(w, "CLBItinerar")->item(3)->checkState() == Qt::Checked;
        // Thinner, yet wider than the roads, which are drawn over the route.
        child<QSpinBox>(w, "SEMSirkaTrasy")->setValue(6);
        child<QCheckBox>(w, "CBMPosuvneListy")->setChecked(true);
        child<QRadioButton>(w, "RBPAutoX")->setChecked(true);
        child<QPushButton>(w, "BOK")->click();
    });
    spust(d.operator->(), "MNastaveni");
    QCoreApplication::processEvents();
    EXPECT_FALSE(vyskaVDialogu);
    EXPECT_EQ(FNast->SirkaSloupce[1], 150 * 96 / screenDpi());
    EXPECT_TRUE(prvek<QTreeWidget>(*d, "LVItinerar")->isColumnHidden(3));
    EXPECT_EQ(FNast->SirkaTrasy, 6);
    const int trasaPo = pixeluBarvy(prvek<TPanelMapy>(*d, "PBMapa")->Obraz(), barvaTrasy);
    EXPECT_GT(trasaPo, 0);
    EXPECT_LT(trasaPo * 3, trasaPred) << "a thinner route line";
    EXPECT_TRUE(prvek<QScrollBar>(*d, "SBMapaHoriz")->isVisibleTo(d.operator->()));
    EXPECT_FALSE(prvek<QScrollBar>(*d, "SBProfilHoriz")->isVisibleTo(d.operator->()));
    EXPECT_LE(prvek<TObrazek>(*d, "IProfil")->width(), prvek<QWidget>(*d, "PProfil")->width()) << "the profile fits its panel";
    // The dialog saved what it took.
    EXPECT_EQ(bl::settingsStore().readInt("Mapa", "SirkaTrasy", 0), 6);
}

// A colour theme from the profile's menu gives the profile its colours.
TEST(DialogyHlavnihoOkna, ThemeFromTheMenuRepaintsTheProfile)
{
    OknoSDialogy d;
    d.SeTrasou();
    QDir(q(SlozkaMotivu())).removeRecursively();
    QDir().mkpath(q(SlozkaMotivu()));
    TMotiv motiv = MotivZNastaveni(*FNast);
    motiv.Nebe = false;
    motiv.BarvaPodkladu = 0x00FF00;  // pure green, 0x00BBGGRR
    ASSERT_TRUE(UlozMotiv(SlozkaMotivu() + "Zelený.ini", motiv));
    ASSERT_TRUE(UlozMotiv(SlozkaMotivu() + "modrý.ini", MotivZNastaveni(*FNast)));
    writeFileBytes(q(SlozkaMotivu()) + "poznamka.txt", "");
    const QRgb zelena = qRgb(0, 255, 0);
    EXPECT_EQ(pixeluBarvy(prvek<TObrazek>(*d, "IProfil")->Obrazek(), zelena), 0);
    // The profile's menu lists the themes by name and applies the one picked.
    d->NaplnPopUpProfilu(10);
    auto* menu = d->findChild<QMenu*>("MMotivProfilu");
    QStringList nabidka;
    for (QAction* a : menu->actions())
        nabidka << a->text();
    EXPECT_EQ(nabidka, (QStringList{"modrý", "Zelený"}));
    EXPECT_TRUE(menu->menuAction()->isVisible());
    menu->actions().value(1)->trigger();
    EXPECT_FALSE(FNast->Nebe);
    EXPECT_GT(pixeluBarvy(prvek<TObrazek>(*d, "IProfil")->Obrazek(), zelena), 1000);
}

// The map's routes through the route dialog: a map route opened after a
// ".t" file is saved into the ".trs" and never over that file; saved over
// its own row it stays one record; a new name adds one.
TEST(DialogyHlavnihoOkna, RoutesOfTheMapGoThroughTheRouteDialogIntoTheTrs)
{
    OknoSDialogy d;
    d.SeTrasou();
    const std::string soubor = readFileBytes(q(d.soubor));
    const std::vector<std::string> pred = trasyMapy(d.h.slozka);
    ASSERT_FALSE(pred.empty());
    bl::ScopedMessageRecorder zpravy;

    whenModal([&](QWidget* w) {
        auto* lv = child<QTreeWidget>(w, "LVTrasy");
        lv->setCurrentItem(radek(w, "LVTrasy", q(pred[0])));
        child<QPushButton>(w, "BOK")->click();
    });
    d->Polozka("MOtevritReg")->trigger();
    ASSERT_TRUE(d->Stav().Trasa());
    EXPECT_EQ(d->Stav().Trasa()->Nazev, pred[0]);
    EXPECT_TRUE(d->Stav().SouborTrasy().empty()) << "one place to save to: the map";
    EXPECT_TRUE(d->Stav().TrasaZOblasti());
    EXPECT_EQ(prvek<QTreeWidget>(*d, "LVPruchoziMista")->topLevelItemCount(), d->Stav().Trasa()->PocetUzlu());

    whenModal([&](QWidget* w) {
        child<QLineEdit>(w, "ENazev")->setText("Můj výlet");
        child<QPlainTextEdit>(w, "MPoznamka")->setPlainText("přes kopec");
        child<QPushButton>(w, "BOK")->click();
    });
    d->Polozka("MVlastnostiTrasy")->trigger();
    EXPECT_TRUE(d->Stav().TrasaZmenena());
    EXPECT_TRUE(d->Polozka("MUlozitTrasu")->isEnabled());
    d->Polozka("MUlozitTrasu")->trigger();
    EXPECT_FALSE(d->Stav().TrasaZmenena());
    std::vector<std::string> po = trasyMapy(d.h.slozka);
    EXPECT_EQ(po.size(), pred.size());
    EXPECT_EQ(pocet(po, "Můj výlet"), 1);
    EXPECT_EQ(readFileBytes(q(d.soubor)), soubor) << "the route file it came from is left alone";

    // Saved over its own row: the question, then still one record.
    zpravy.queueAnswer(bl::AnswerYes);
    whenModal([&](QWidget* w) {
        EXPECT_EQ(child<QLineEdit>(w, "ENazev")->text(), "Můj výlet");
        child<QTreeWidget>(w, "LVTrasy")->setCurrentItem(radek(w, "LVTrasy", "Můj výlet"));
        child<QPushButton>(w, "BOK")->click();
    });
    EXPECT_TRUE(d->PrikazyDialogu().UlozMeziTrasyMapy());
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().FTrasa.PrepsatTrasu});
    po = trasyMapy(d.h.slozka);
    EXPECT_EQ(po.size(), pred.size());
    EXPECT_EQ(pocet(po, "Můj výlet"), 1);

    // Under a new name: one more.
    whenModal([&](QWidget* w) {
        child<QTreeWidget>(w, "LVTrasy")->clearSelection();
        child<QLineEdit>(w, "ENazev")->setText("Druhý výlet");
        child<QPushButton>(w, "BOK")->click();
    });
    EXPECT_TRUE(d->PrikazyDialogu().UlozMeziTrasyMapy());
    po = trasyMapy(d.h.slozka);
    EXPECT_EQ(po.size(), pred.size() + 1);
    EXPECT_EQ(pocet(po, "Druhý výlet"), 1);
    EXPECT_EQ(d->Stav().Trasa()->Nazev, "Druhý výlet");
    EXPECT_NE(d->windowTitle().indexOf("Druhý výlet"), -1);
    EXPECT_FALSE(d->Polozka("MUlozitTrasu")->isEnabled());
}

// The print commands print on the program's printer after their print
// dialog's "Tisk": to a PDF file here, whose pages pdftotext reads back with
// the route's title. After a printout to a file the next one is offered in
// that folder under the route's name and what is printed, never under the
// last file's name.
TEST(DialogyHlavnihoOkna, PrintCommandsPrintToThePrinterOfTheDialog)
{
    OknoSDialogy d;
    d.SeTrasou();
    const QString nadpis = q(NazevTrasy(*d->Stav().Trasa(), d->Stav().SouborTrasy()));
    const struct {
        const char* prikaz;
        const char* co;
    } prikazy[] = {{"MTiskProfilu", "profil"}, {"MTiskMapy", "mapa"}, {"MTiskItinerare", "itinerář"},
                   {"MTiskStatistiky", "statistika"}};
    for (const auto& [prikaz, co] : prikazy) {
        const QString slozka = freshDir("tisk");
        QPrinter& t = TiskarnaProgramu();
        t.setOutputFormat(QPrinter::PdfFormat);
        t.setOutputFileName(slozka + "/minule.pdf");
        t.setPageOrientation(QPageLayout::Landscape);
        QString nabidnuty;
        whenModal([&](QWidget* w) {
            nabidnuty = TiskarnaProgramu().outputFileName();
            child<QPushButton>(w, "BOK")->click();
        });
        d->Polozka(prikaz)->trigger();
        const QString pdf = slozka + "/" + q(UpravNazevSouboru((nadpis + " - " + co).toStdString())) + ".pdf";
        EXPECT_EQ(nabidnuty, pdf);
        ASSERT_TRUE(QFile::exists(pdf)) << prikaz;
        const QString text = spustProgram("pdftotext", {"-layout", pdf, "-"});
        EXPECT_NE(text.indexOf(nadpis), -1) << prikaz << ": " << text.left(300).toStdString();
        QFile::remove(artefactDir() + "/tisk-" + prikaz + ".pdf");
        QFile::copy(pdf, artefactDir() + "/tisk-" + prikaz + ".pdf");
        spustProgram("pdftoppm", {"-r", "50", "-png", "-f", "1", "-l", "1", pdf, artefactDir() + "/tisk-" + prikaz});
    }
    // The printed map is drawn, not an empty page.
    const QImage mapa(artefactDir() + "/tisk-MTiskMapy-1.png");
    ASSERT_FALSE(mapa.isNull());
    EXPECT_GT(mapa.width() * mapa.height() - pixeluBarvy(mapa, qRgb(255, 255, 255)), mapa.width() * mapa.height() / 4);

    // The statistics again: the file of that name is there, the program asks
    // before replacing it, and No keeps it.
    const QString pdf = TiskarnaProgramu().outputFileName();
    const std::string predtim = readFileBytes(pdf);
    bl::ScopedMessageRecorder zpravy;
    zpravy.queueAnswer(bl::AnswerNo);
    whenModal([&](QWidget* w) { child<QPushButton>(w, "BOK")->click(); });
    d->Polozka("MTiskStatistiky")->trigger();
    ASSERT_EQ(zpravy.messages().size(), 1u);
    EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Question);
    EXPECT_NE(zpravy.texts()[0].find(QFileInfo(pdf).fileName().toStdString()), std::string::npos);
    EXPECT_EQ(readFileBytes(pdf), predtim);
}

// The update entry against a local map server: the start-up check asks the
// server once and its Yes shows that list; the command shows the dialog,
// whose update of the open map reopens it.
TEST(DialogyHlavnihoOkna, UpdateAgainstALocalMapServer)
{
    // The server offers a newer 901: the sample map's own files.
    const QString mapy = QStringLiteral(BL_SOURCE_DIR "/data/Mapy/");
    const QString archiv = freshDir("archiv901") + "/901.zip";
    {
        bl::ZipArchive a;
        ASSERT_TRUE(a.open(archiv.toStdString(), bl::ZipArchive::Mode::Create));
        a.add("901.obl", readFileBytes(mapy + "901.obl"));
        a.add("901.dat", readFileBytes(mapy + "901.dat"));
        ASSERT_TRUE(a.commit());
    }
    const std::string zip = readFileBytes(archiv);
    const std::string seznam = bl::cp1250::fromUtf8("901=Vzorová oblast;1.5.2030;" + std::to_string(zip.size()) + "|");
    TestServer server([&](const TestRequest& r) {
        if (r.path == "/aktualizace.php")
            return TestResponse(200, seznam);
        if (r.path == "/aktualizace/901.zip")
            return TestResponse(200, zip);
        return TestResponse(404, "");
    });
    ASSERT_TRUE(server.ok());

    OknoSDialogy d({"901"}, [&](bl::IniStore& s) {
        s.writeBool("FAktualizace", "UpozorneniNaAktualizace", true);
        s.writeString("Prostredi", "AdresaMapovehoServeru", server.baseUrl());
        s.writeString("Form1", "OtevrenaOblast", "901");
    });
    {
        QFile f(q(d.h.slozka + "901.obl"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime(QDate(2020, 5, 2), QTime(8, 0)), QFileDevice::FileModificationTime);
    }
    bl::ScopedMessageRecorder zpravy;
    zpravy.queueAnswer(bl::AnswerYes);
    int radkuNaStartu = -1;
    whenModal([&](QWidget* w) {
        radkuNaStartu = child<QTreeWidget>(w, "LVOblasti")->topLevelItemCount();
        static_cast<QDialog*>(w)->reject();
    });
    d.h.Zobraz();
    // The check runs in the background: the window opens its map meanwhile.
    ASSERT_TRUE(waitFor([&] { return radkuNaStartu >= 0; }));
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().Form1.NalezenyAktualizace});
    EXPECT_EQ(radkuNaStartu, 1);
    EXPECT_EQ(server.requestCount(), 1) << "the offered list is shown as it was read";
    ASSERT_TRUE(d->JeOtevrenaMapa());

    // The command: the list again, then the update of the open map reopens it.
    int uvolneni = 0;
    // Gone before the counter: the window releases its map again on closing.
    QObject pocitadlo;
    QObject::connect(&d->Stav(), &TStavProgramu::UvolneniMapy, &pocitadlo, [&] { ++uvolneni; });
    whenModal([&](QWidget* w) {
        // The dialog asks for its list in the background.
        const bool nabidnuta = waitFor([&] { return radek(w, "LVOblasti", "Vzorová oblast") != nullptr; });
        EXPECT_TRUE(nabidnuta);
        if (nabidnuta) {
            child<QPushButton>(w, "BOK")->click();
            EXPECT_TRUE(waitFor([&] { return !FAktualizace->Bezi(); }, 20000));
        }
        static_cast<QDialog*>(w)->reject();
    });
    spust(d.operator->(), "MAktualizace");
    EXPECT_GE(uvolneni, 1) << "the updated map was opened again";
    EXPECT_TRUE(d->JeOtevrenaMapa());
    EXPECT_EQ(d->Stav().Oblast()->Soubor, "901");
    EXPECT_GT(QFileInfo(q(d.h.slozka + "901.obl")).lastModified().date().year(), 2020);
}

// The start-up check's offer arrives while another window is modal: the
// question waits until it has closed. The server holds the list until that
// window is open, so that a busy machine cannot deliver it before.
TEST(DialogyHlavnihoOkna, TheStartUpOfferWaitsForAnOpenDialog)
{
    std::atomic<bool> poslat{false};
    TestServer server([&](const TestRequest& r) {
        if (r.path == "/aktualizace.php") {
            for (int i = 0; i < 3000 && !poslat; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return TestResponse(200, "777=Nová oblast;1.5.2030;10|");
        }
        return TestResponse(404, "");
    });
    ASSERT_TRUE(server.ok());
    OknoSDialogy d({"901"}, [&](bl::IniStore& s) {
        s.writeBool("FAktualizace", "UpozorneniNaAktualizace", true);
        s.writeString("Prostredi", "AdresaMapovehoServeru", server.baseUrl());
    });
    bl::ScopedMessageRecorder zpravy;
    zpravy.queueAnswer(bl::AnswerNo);
    d.h.Zobraz();
    QDialog jiny(d.h.okno.get());
    whenModal([&](QWidget* w) {
        EXPECT_TRUE(FAktualizace->NacitaSeznam());
        poslat = true;
        EXPECT_TRUE(waitFor([&] { return !FAktualizace->NacitaSeznam(); }));
        EXPECT_TRUE(child<QTimer>(d.h.okno.get(), "TNabidkaAktualizaci")->isActive());
        EXPECT_TRUE(zpravy.texts().empty());
        static_cast<QDialog*>(w)->reject();
    });
    jiny.exec();
    ASSERT_TRUE(fireTimer(d.h.okno.get(), "TNabidkaAktualizaci"));
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().Form1.NalezenyAktualizace});
    EXPECT_EQ(server.requestCount(), 1);
}

// A map server that never sends its list keeps neither the start-up nor the
// program's end waiting.
TEST(DialogyHlavnihoOkna, AStartUpCheckThatNeverEndsHoldsNothing)
{
    TestServer server([](const TestRequest&) { return TestResponse::never(); });
    ASSERT_TRUE(server.ok());
    OknoSDialogy d({"901"}, [&](bl::IniStore& s) {
        s.writeBool("FAktualizace", "UpozorneniNaAktualizace", true);
        s.writeString("Prostredi", "AdresaMapovehoServeru", server.baseUrl());
        s.writeString("Form1", "OtevrenaOblast", "901");
    });
    bl::ScopedMessageRecorder zpravy;
    d.h.Zobraz();
    EXPECT_TRUE(d->JeOtevrenaMapa());
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    EXPECT_TRUE(FAktualizace->NacitaSeznam());
    QElapsedTimer t;
    t.start();
    d.h.okno.reset();  // waits for the request's thread
    EXPECT_LT(t.elapsed(), 10000) << "the list's stall timeout is 30 s";
    EXPECT_TRUE(waitFor([&] { return server.hangUps() == 1; }, 10000));
    EXPECT_TRUE(zpravy.texts().empty());
}

// With only the placeholder map "000" installed, the start-up goes to the
// download dialog.
TEST(DialogyHlavnihoOkna, WithoutMapsTheStartUpOffersTheDownload)
{
    OknoSDialogy d(QStringList{});
    QFile::copy(QStringLiteral(BL_SOURCE_DIR "/data/Mapy/901.obl"), q(d.h.slozka + "000.obl"));
    bl::ScopedMessageRecorder zpravy;
    d.h.Zobraz();
    QString otevreny;
    whenModal([&](QWidget* w) {
        otevreny = jmenoDialogu(w);
        static_cast<QDialog*>(w)->reject();
    });
    d.h.DokonciUvod();
    EXPECT_EQ(otevreny, "FAktualizace_1");
}

// Undo and redo of a map edit walk the journal and refresh the window; the
// replay of the saved journal brings the user's edit onto a fresh copy of the
// map.
TEST(DialogyHlavnihoOkna, UndoRedoAndReplayOfMapEdits)
{
    OknoSDialogy d;
    d.SeTrasou();
    // In edit mode: its items shown (a hidden action reads as disabled), and
    // so they stay when the map is opened again.
    d->Polozka("MRezimUprav")->trigger();
    ASSERT_TRUE(d->Polozka("MZpet")->isVisible());
    // A named place off every route, shown in the places list, deleted with
    // its paths.
    d->Stav().Oblast()->NactiTrasy({}, nullptr, d.h.slozka);
    ASSERT_TRUE(d->Stav().Oblast()->UlozeneTrasy);
    const auto naTrase = [](const TTrasa& t, const TUzel* u) {
        return std::find(t.Uzly->begin(), t.Uzly->end(), u) != t.Uzly->end();
    };
    TUzel* misto = nullptr;
    for (TUzel* u : d->Stav().Oblast()->Uzly) {
        bool volne = u->PocetHran() > 0 && !u->Nazev.empty() && !naTrase(*d->Stav().Trasa(), u);
        for (const TTrasa* t : *d->Stav().Oblast()->UlozeneTrasy)
            volne = volne && !naTrase(*t, u);
        if (volne) {
            misto = u;
            break;
        }
    }
    ASSERT_TRUE(misto);
    const std::string nazev = misto->Nazev;
    const auto najdi = [&]() -> TUzel* {
        for (TUzel* u : d->Stav().Oblast()->Uzly)
            if (u->Nazev == nazev)
                return u;
        return nullptr;
    };
    const int mist = d->Stav().Oblast()->Uzly.Pocet();
    bl::ScopedMessageRecorder zpravy;
    d->PrikazyUprav().PoVytvoreniUzlu(misto);
    ASSERT_EQ(prvek<QTreeWidget>(*d, "LVMista")->topLevelItemCount(), 1);
    ASSERT_TRUE(d->Stav().Oblast()->OdstranUzel(misto, d->Stav().Trasa(), d.h.slozka, nullptr, "x", "y"));
    d->PrikazyUprav().PoOdstraneniUzlu(misto);
    EXPECT_EQ(d->Stav().Oblast()->Uzly.Pocet(), mist - 1);
    EXPECT_TRUE(d->Polozka("MZpet")->isEnabled());

    d->Polozka("MZpet")->trigger();
    EXPECT_EQ(d->Stav().Oblast()->Uzly.Pocet(), mist);
    EXPECT_TRUE(d->Polozka("MVpred")->isEnabled());
    EXPECT_TRUE(d->Polozka("BVpred")->isEnabled());
    EXPECT_FALSE(d->Polozka("MZpet")->isEnabled());
    // The restored place is another object; the row of the one that went is
    // dropped, never read.
    ASSERT_TRUE(najdi());
    d->PrikazyUprav().PoVytvoreniUzlu(najdi());
    d->Polozka("MVpred")->trigger();
    EXPECT_EQ(d->Stav().Oblast()->Uzly.Pocet(), mist - 1);
    EXPECT_EQ(prvek<QTreeWidget>(*d, "LVMista")->topLevelItemCount(), 0);
    EXPECT_FALSE(d->Polozka("MVpred")->isEnabled());
    EXPECT_TRUE(d->Polozka("MUlozitOblast")->isEnabled());

    // Saved, the map file put back: the replay deletes the place again.
    zpravy.queueAnswer(bl::AnswerYes);  // overwrite the map file
    ASSERT_TRUE(d->PrikazyOblasti().UlozOtevrenouOblast());
    const QString mapy = QStringLiteral(BL_SOURCE_DIR "/data/Mapy/");
    for (const char* s : {"901.obl", "901.dat"}) {
        QFile::remove(q(d.h.slozka) + s);
        ASSERT_TRUE(QFile::copy(mapy + s, q(d.h.slozka) + s));
    }
    ASSERT_TRUE(QFile::exists(q(d.h.slozka + "901.txt")));
    if (d->Stav().TrasaZmenena())
        zpravy.queueAnswer(bl::AnswerNo);  // the route searched again after the edits
    d.h.Otevri({901});
    ASSERT_EQ(d->Stav().Oblast()->Uzly.Pocet(), mist);
    EXPECT_TRUE(najdi());
    EXPECT_TRUE(d->Polozka("MNacistUpravy")->isEnabled());
    zpravy.clear();
    zpravy.queueAnswer(bl::AnswerNo);
    d->Polozka("MNacistUpravy")->trigger();
    EXPECT_EQ(d->Stav().Oblast()->Uzly.Pocet(), mist) << "No leaves the map";
    zpravy.queueAnswer(bl::AnswerYes);
    d->Polozka("MNacistUpravy")->trigger();
    EXPECT_EQ(zpravy.texts(), (std::vector<std::string>(2, Zpravy().Form1.NacistReport)));
    EXPECT_EQ(d->Stav().Oblast()->Uzly.Pocet(), mist - 1);
    EXPECT_FALSE(najdi());
    EXPECT_TRUE(d->Polozka("MZpet")->isEnabled());
    EXPECT_TRUE(d->Polozka("MUlozitOblast")->isEnabled());
}

// The dialogs' saved state is read at the first show, before the update
// check that depends on it, and written at close.
TEST(DialogyHlavnihoOkna, DialogStateIsRestoredAtStartAndWrittenAtClose)
{
    OknoSDialogy d({"901"}, [](bl::IniStore& s) {
        s.writeInt("FTrasa", "Tolerance", 3);
        s.writeInt("FTrasa", "Sirka", 900);
        s.writeInt("FNastTras", "LehkaVzdalenost", 55);
        s.writeBool("FAktualizace", "NacistUpravy", false);
        s.writeString("FExportGPX", "Rychlost", "15.5");
    });
    // The track window shares the route's GPX options, so one state of them
    // is written.
    PripojOknaGps(*d);
    EXPECT_EQ(FStopa->MoznostiGpx(), FExportGPX);
    d.h.Zobraz();
    EXPECT_EQ(FTrasa->findChild<QSpinBox*>("SETolerance")->value(), 3);
    EXPECT_EQ(FTrasa->width(), 900 * screenDpi() / 96);
    EXPECT_EQ(FNastTras->Volby().LehkaVzdalenost, 55);
    EXPECT_FALSE(FAktualizace->findChild<QCheckBox*>("CBNacistUpravy")->isChecked());
    EXPECT_DOUBLE_EQ(FExportGPX->Moznosti().Rychlost, 15.5);

    FTrasa->findChild<QSpinBox*>("SETolerance")->setValue(5);
    TVolbyTras volbyTras = FNastTras->Volby();
    volbyTras.LehkaVzdalenost = 60;
    FNastTras->NastavVolby(volbyTras);
    {
        TMoznostiGpx m = FExportGPX->Moznosti();
        m.Stopa = 0;
        FExportGPX->NastavMoznosti(m);
    }
    EXPECT_TRUE(d->close());
    const bl::IniStore& s = bl::settingsStore();
    EXPECT_EQ(s.readInt("FTrasa", "Tolerance", 0), 5);
    EXPECT_EQ(s.readInt("FTrasa", "Sirka", 0), 900);
    EXPECT_EQ(s.readInt("FNastTras", "LehkaVzdalenost", 0), 60);
    EXPECT_FALSE(s.readBool("FAktualizace", "NacistUpravy", true));
    EXPECT_EQ(s.readInt("FExportGPX", "CoExportovat1", 1), 0);
}

// The export dialogs' sections go the same way: each key is read into its
// dialog at start and what the dialog holds at close is written.
TEST(DialogyHlavnihoOkna, ExportDialogStateIsRestoredAndWritten)
{
    struct Sekce {
        const char* sekce;
        const char* klic;
        std::string ulozeno;                 // in the file at start
        std::function<std::string()> cteni;  // what the dialog shows of it
        std::string nacteno;
        std::function<void()> zmena;
        std::string zapsano;  // in the file after the close
    };
    const auto pole = [](QWidget* dialog, const char* jmeno) { return child<QLineEdit>(dialog, jmeno); };
    // A dialog without a control for the key takes another value as its saved state.
    bl::IniStore jinyStav(freshDir("stav_exportu") + "/jiny.ini");
    const auto jine = [&](const char* sekce, const char* klic, const char* hodnota) -> const bl::IniStore& {
        jinyStav.writeString(sekce, klic, hodnota);
        return jinyStav;
    };
    const Sekce sekce[] = {
        {"FHtml", "SirkaPlochy", "900", [] { return std::to_string(FHtml->Vzhled().SirkaPlochy); }, "900",
         [] {
             TVzhledStranky v = FHtml->Vzhled();
             v.SirkaPlochy = 1000;
             FHtml->NastavVzhled(v);
         },
         "1000"},
        {"FExportHtml", "PoradiOddilu", "543210", [] { return FExportHtml->Volby().PoradiOddilu; }, "543210",
         [] {
             TVolbyStranky v = FExportHtml->Volby();
             v.PoradiOddilu = "012345";
             FExportHtml->NastavVolby(v);
         },
         "012345"},
        {"FExportObr", "KompreseJpg", "55", [] { return std::to_string(FExportObr->Volby().Kvalita); }, "55",
         [] {
             TVolbyObrazku v = FExportObr->Volby();
             v.Kvalita = 66;
             FExportObr->NastavVolby(v);
         },
         "66"},
        {"FHromadnyExport", "Vystup", "/obrazky/",
         [&] { return pole(FHromadnyExport, "EVystup")->text().toStdString(); }, "/obrazky/",
         [&] { pole(FHromadnyExport, "EVystup")->setText("/jinam/"); }, "/jinam/"},
        {"FTiskItinerare", "Sloupce", "1100000000",
         [] { return std::string(FTiskItinerare->Sloupce()[1] ? "1" : "0") + (FTiskItinerare->Sloupce()[2] ? "1" : "0"); },
         "10", [&] { FTiskItinerare->NactiStav(jine("FTiskItinerare", "Sloupce", "1110000000")); }, "1110000000"},
        {"FExport", "AdresarUlozeni", "/xml/", [] { return FExport->AdresarUlozeni().toStdString(); }, "/xml/",
         [&] { FExport->NactiStav(jine("FExport", "AdresarUlozeni", "/jine-xml/")); }, "/jine-xml/"},
        {"FEmail", "Server", "smtp.example.org", [&] { return pole(FEmail, "EServer")->text().toStdString(); },
         "smtp.example.org", [&] { pole(FEmail, "EServer")->setText("posta.example.org"); }, "posta.example.org"},
    };
    OknoSDialogy d({"901"}, [&](bl::IniStore& s) {
        for (const Sekce& k : sekce)
            s.writeString(k.sekce, k.klic, k.ulozeno);
    });
    d.h.Zobraz();
    for (const Sekce& k : sekce) {
        EXPECT_EQ(k.cteni(), k.nacteno) << k.sekce;
        k.zmena();
    }
    EXPECT_TRUE(d->close());
    for (const Sekce& k : sekce)
        EXPECT_EQ(bl::settingsStore().readString(k.sekce, k.klic, ""), k.zapsano) << k.sekce;
}

// Pictures: the main window with the settings dialog open over it.
namespace {

void snimekNastaveni(const QString& jmeno)
{
    OknoSDialogy d({"901"}, [](bl::IniStore& s) {
        s.writeInt("Form1", "Sirka", 1100);
        s.writeInt("Form1", "Vyska", 760);
    });
    d.SeTrasou();
    whenModal([&](QWidget* w) {
        QApplication::processEvents();
        // The offscreen screen has no window manager to put them together.
        QPixmap obraz = d->grab();
        {
            QPainter p(&obraz);
            const QPoint kde = w->mapToGlobal(QPoint()) - d->mapToGlobal(QPoint());
            const QPoint stred((obraz.width() / obraz.devicePixelRatio() - w->width()) / 2,
                               (obraz.height() / obraz.devicePixelRatio() - w->height()) / 2);
            p.drawPixmap(QRect(kde.x() >= 0 ? kde : stred, w->size()), w->grab());
        }
        obraz.save(artefactDir() + "/" + jmeno + "-" + QString::number(screenDpi()) + "dpi.png");
        EXPECT_EQ(bltest::oriznuteTexty(w), QStringList());
        static_cast<QDialog*>(w)->reject();
    });
    d->PrikazyDialogu().Nastaveni(1);
}

}  // namespace

TEST(DialogyHlavnihoOkna, SettingsOverTheMainWindowPicture) { snimekNastaveni("hlavni_okno_nastaveni"); }

TEST(Dpi144DialogyHlavnihoOkna, SettingsOverTheMainWindowPicture) { snimekNastaveni("hlavni_okno_nastaveni"); }
