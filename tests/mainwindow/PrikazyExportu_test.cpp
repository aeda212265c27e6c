// The route's exports and prints through the main window and the track
// window, with the dialogs the program creates: each command opens its
// dialog for the current route and what it writes is there afterwards; the
// printer chosen once serves the next printouts; the e-mail and the upload
// reach local servers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>

#include "mainwindow/ui/OknaProgramu.h"
#include "mainwindow/ui/TPrikazyGps.h"
#include "diary/CasDeniku.h"
#include "diary/TDenik.h"
#include "diary/TVylet.h"
#include "export/ui/TFEmail.h"
#include "export/ui/Tiskarna.h"
#include "export/ui/TFExport.h"
#include "export/ui/TFHromadnyExport.h"
#include "gps/TGpx.h"
#include "gps/ui/TFExportGPX.h"
#include "gps/ui/TFStopa.h"
#include "gpsdata/TTrack.h"
#include "language/TZpravy.h"
#include "mainwindow/HlavniOkno.h"
#include "mainwindow/ui/OknaExportu.h"
#include "mainwindow/ui/OknaGps.h"
#include "mainwindow/ui/TPrikazyExportu.h"
#include "model/Formaty.h"
#include "model/Slozky.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routing/TPlanTrasy.h"
#include "routes/TUkazateleNaTrasy.h"
#include "settings/ui/TFNastaveni.h"
#include "support/FormTest.h"
#include "support/SmtpServer.h"
#include "support/TestServers.h"
#include "support/TestSupport.h"
#include "support/TextPdf.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"

using namespace bltest;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The main window with every dialog the program creates at start-up, and
// map 901 with its first saved route opened from a ".t" file.
struct SExporty : ::testing::Test {
    HlavniOkno h;
    std::string soubor;

    explicit SExporty(const std::function<void(bl::IniStore&)>& priprav = {}) : h({"901"}, priprav)
    {
        FNastaveni = new TFNastaveni(*FNast, h.okno.get());
        FExportGPX = new TFExportGPX(h.okno.get());
        PripojOknaGps(*h);
        VytvorOknaExportu(*h, nullptr, &FExportGPX->Moznosti());
        h->PripojDialogy(OknaProgramu());
    }
    void SeTrasou()
    {
        soubor = TrasaVzoroveMapy(h.slozka, "vylet.t");
        h.Zobraz(q(soubor));
        ASSERT_TRUE(h->Stav().Trasa());
        QCoreApplication::processEvents();
    }
    std::string NazevTrasy() const { return ::NazevTrasy(*h.stav->Trasa(), h.stav->SouborTrasy()); }
};

// The system's print dialog over `nad` sends the printouts into that PDF file.
void tiskDoSouboru(const QString& pdf, QWidget* nad)
{
    whenModal(
        [pdf](QWidget* d) {
            auto* pd = qobject_cast<QPrintDialog*>(d);
            ASSERT_TRUE(pd);
            EXPECT_EQ(pd->objectName(), "PD");
            child<QLineEdit>(pd, "filename")->setText(pdf);
            pd->accept();
        },
        nad);
}

bool zacina(const std::string& bajty, std::string_view zacatek) { return bajty.rfind(zacatek, 0) == 0; }

// A recorded track along the current route's places, one minute apart.
std::unique_ptr<TGpx> stopaPodelTrasy(const TTrasa& trasa)
{
    // QString::number, not printf: the tests run with a decimal comma.
    QString gpx = QStringLiteral("<gpx><trk><name>Po trase</name><trkseg>");
    int minuta = 0;
    for (const TUzel* u : *trasa.Uzly)
        gpx += QStringLiteral("<trkpt lat=\"%1\" lon=\"%2\"><ele>%3</ele><time>2024-05-01T08:%4:00Z</time></trkpt>")
                   .arg(QString::number(u->Y, 'f', 6), QString::number(u->X, 'f', 6), QString::number(int(u->Vyska)))
                   .arg(minuta++ % 60, 2, 10, QLatin1Char('0'));
    gpx += QStringLiteral("</trkseg></trk></gpx>");
    const QString cesta = freshDir("stopa") + "/po_trase.gpx";
    writeFileBytes(cesta, gpx.toStdString());
    auto g = std::make_unique<TGpx>();
    EXPECT_TRUE(g->NactiGpx(cesta.toStdString()));
    return g;
}

}  // namespace

// Without a route the route's exports, the e-mail and the prints are not
// offered; the batch conversion needs none. With a route every one is.
TEST_F(SExporty, TheRoutesCommandsWaitForARoute)
{
    h.Zobraz();
    h.Otevri({901});
    ASSERT_TRUE(h->JeOtevrenaMapa());
    ASSERT_FALSE(h->Stav().Trasa());
    EXPECT_FALSE(prvek<QMenu>(*h, "MUlozitTrasuJako")->menuAction()->isEnabled());
    EXPECT_FALSE(prvek<QMenu>(*h, "MTisk")->menuAction()->isEnabled());
    EXPECT_FALSE(h->Polozka("MOdeslatTrasu")->isEnabled());
    EXPECT_TRUE(h->Polozka("MHromadnyExport")->isEnabled());

    ASSERT_TRUE(h->PrikazyGps().OtevriSouborTrasy(TrasaVzoroveMapy(h.slozka, "vylet.t")));
    EXPECT_TRUE(prvek<QMenu>(*h, "MUlozitTrasuJako")->menuAction()->isEnabled());
    EXPECT_TRUE(prvek<QMenu>(*h, "MTisk")->menuAction()->isEnabled());
    for (const char* j : {"MExportObrazku", "MExportHtml", "MUlozitOnLine", "MOdeslatTrasu", "MHromadnyExport",
                          "MTiskProfilu", "MTiskItinerare", "MTiskMapy", "MTiskStatistiky"})
        EXPECT_TRUE(h->Polozka(j)->isEnabled()) << j;
    // The menus as the user sees them with a route.
    for (const char* jmeno : {"rasa1", "MUlozitTrasuJako", "MTisk"}) {
        QMenu* m = prvek<QMenu>(*h, jmeno);
        m->popup(QPoint(0, 0));
        saveScreenshot(m, QStringLiteral("menu_trasy_%1").arg(QString::fromLatin1(jmeno)));
        m->hide();
    }

    // The route goes: so do the commands.
    h->Polozka("MNovaTrasa")->trigger();
    ASSERT_FALSE(h->Stav().Trasa());
    EXPECT_FALSE(prvek<QMenu>(*h, "MTisk")->menuAction()->isEnabled());
    EXPECT_FALSE(h->Polozka("MOdeslatTrasu")->isEnabled());
}

// The picture, the web page and the XML of the current route: each dialog
// opens with the route's name, writes the chosen file and says so.
TEST_F(SExporty, ThePictureThePageAndTheXmlOfTheRouteAreWritten)
{
    SeTrasou();
    const std::string nazev = NazevTrasy();
    const std::string misto = h->Stav().Trasa()->Uzly->Prvni()->Nazev;
    ASSERT_FALSE(misto.empty());
    const QString slozka = freshDir("exporty");
    struct Pripad {
        const char* prikaz;
        const char* dialog;
        const char* souborovy;  // the file dialog's object name
        QString soubor;
        std::string uspech;
        std::function<void(const std::string& bajty)> obsah;
    };
    const Pripad pripady[] = {
        {"MExportObrazku", "FExportObr_1", "SPD", slozka + "/trasa.jpg", Zpravy().FExportObr.ExportUspesny,
         [](const std::string& b) { EXPECT_TRUE(zacina(b, "\xFF\xD8")) << "a JPEG"; }},
        {"MExportHtml", "FExportHtml_1", "SD", slozka + "/trasa.html", Zpravy().FExportHtml.ExportUspesny,
         [&](const std::string& b) {
             EXPECT_NE(b.find(bl::cp1250::fromUtf8(nazev)), std::string::npos) << "the title";
             EXPECT_NE(b.find(bl::cp1250::fromUtf8(misto)), std::string::npos) << "the itinerary";
         }},
        {"MExportXml", "FExport_1", "SDXml", slozka + "/trasa.xml", Zpravy().FExport.ExportUspesny,
         [&](const std::string& b) {
             // One element per place of the route, the route's name at the top.
             int mist = 0;
             for (size_t i = b.find("<misto>"); i != std::string::npos; i = b.find("<misto>", i + 1))
                 ++mist;
             EXPECT_EQ(mist, h->Stav().Trasa()->Uzly->Pocet());
             EXPECT_NE(b.find("<nazev>" + bl::cp1250::fromUtf8(h->Stav().Trasa()->Nazev) + "</nazev>"),
                       std::string::npos);
         }},
    };
    for (const Pripad& p : pripady) {
        bl::ScopedMessageRecorder zpravy;
        QString dialog, titulek;
        whenModal([&](QWidget* d) {
            dialog = d->objectName();
            if (auto* e = d->findChild<QLineEdit*>("ETitulek"))
                titulek = e->text();
            saveScreenshot(d, QStringLiteral("export_%1").arg(QString::fromLatin1(p.prikaz)));
            odpovezSouborem(p.souborovy, p.soubor, d);
            child<QPushButton>(d, "BExport")->click();
        });
        h->Polozka(p.prikaz)->trigger();
        EXPECT_EQ(dialog, p.dialog) << p.prikaz;
        if (std::string_view(p.prikaz) == "MExportHtml") {
            EXPECT_EQ(titulek, q(nazev));
        }
        ASSERT_TRUE(QFile::exists(p.soubor)) << p.prikaz;
        p.obsah(readFileBytes(p.soubor));
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>{p.uspech}) << p.prikaz;
    }
}

// The printer chosen in the print dialog's printer set-up stays the
// program's printer: the next printout, of another command and of the
// track window, goes there without asking again.
TEST_F(SExporty, ThePrinterChosenOnceServesTheNextPrintouts)
{
    SeTrasou();
    const QString slozka = freshDir("tiskarna");
    const QString pdf = slozka + "/tisk.pdf";
    // The one PDF a printout wrote into the printer's folder (each printout
    // after the first is named after what it prints).
    const auto vytisteno = [&slozka] {
        const QStringList pdf = QDir(slozka).entryList({"*.pdf"}, QDir::Files);
        EXPECT_EQ(pdf.size(), 1) << pdf.join(", ").toStdString();
        return pdf.isEmpty() ? QString() : slozka + "/" + pdf.constFirst();
    };
    QString nadpis;
    whenModal([&](QWidget* d) {
        EXPECT_EQ(d->objectName(), "FTisk_1");
        nadpis = child<QLineEdit>(d, "ENadpis")->text();
        EXPECT_TRUE(child<QPushButton>(d, "BVzhled")->isVisible());
        saveScreenshot(d, "tisk_profilu");
        tiskDoSouboru(pdf, d);
        child<QPushButton>(d, "BTiskarna")->click();
        child<QLineEdit>(d, "ENadpis")->setText("Profil na kolo");
        child<QPushButton>(d, "BOK")->click();
    });
    h->Polozka("MTiskProfilu")->trigger();
    EXPECT_EQ(nadpis, q(NazevTrasy()));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_NE(spustProgram("pdftotext", {pdf, "-"}).indexOf("Profil na kolo"), -1);

    // The itinerary: its own dialog, the same printer.
    QFile::remove(pdf);
    whenModal([&](QWidget* d) {
        EXPECT_EQ(d->objectName(), "FTiskItinerare_1");
        child<QPushButton>(d, "BOK")->click();
    });
    h->Polozka("MTiskItinerare")->trigger();
    const QString doSlozky = vytisteno();
    ASSERT_FALSE(doSlozky.isEmpty()) << "printed where the profile went";
    const QString itinerar = spustProgram("pdftotext", {doSlozky, "-"});
    EXPECT_NE(itinerar.indexOf(q(h->Stav().Trasa()->Uzly->Prvni()->Nazev)), -1) << itinerar.left(300).toStdString();

    // The track window's statistics: the program's print dialog, without a
    // settings page, and the same printer again.
    QFile::remove(doSlozky);
    std::unique_ptr<TGpx> g = stopaPodelTrasy(*h->Stav().Trasa());
    bool zobrazeno = false;
    whenModal([&](QWidget* okno) {
        whenModal(
            [&](QWidget* d) {
                EXPECT_EQ(d->objectName(), "FTisk_1");
                zobrazeno = child<QPushButton>(d, "BVzhled")->isVisible();
                child<QPushButton>(d, "BOK")->click();
            },
            okno);
        okno->findChild<QAction*>("MTiskStatistiky")->trigger();
        QMetaObject::invokeMethod(okno, "reject", Qt::QueuedConnection);
    });
    bool smazano = false, vytvoreno = false, zmeneno = false;
    FStopa->Zobraz(g->Stopy->Prvni(), h->Stav(), nullptr, false, smazano, vytvoreno, zmeneno);
    EXPECT_FALSE(zobrazeno);
    const QString stopa = vytisteno();
    ASSERT_FALSE(stopa.isEmpty());
    EXPECT_NE(spustProgram("pdftotext", {stopa, "-"}).indexOf("Po trase"), -1);
}

// A printer with neither a printer nor a file (as Qt starts one on a
// machine without printers): "Tisk" says why and writes nothing. A start
// that fails all the same leaves no busy printer behind: a PDF file chosen
// in "Nastavení tisku..." then gets the printout, and the message names it.
TEST_F(SExporty, APrintThatCannotStartSaysWhyAndThePrinterStaysUsable)
{
    SeTrasou();
    QPrinter& t = TiskarnaProgramu();
    t.setOutputFormat(QPrinter::PdfFormat);
    t.setOutputFileName({});
    bl::ScopedMessageRecorder zpravy;
    whenModal([&](QWidget* d) { child<QPushButton>(d, "BOK")->click(); });
    h->Polozka("MTiskProfilu")->trigger();
    ASSERT_EQ(zpravy.messages().size(), 1u);
    EXPECT_EQ(zpravy.texts()[0], Zpravy().Tisk.BezCile);
    EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Error);
    {
        QPainter p;
        EXPECT_FALSE(p.begin(&TiskarnaProgramu()));
    }

    zpravy.clear();
    const QString pdf = freshDir("bez-tiskarny") + "/profil.pdf";
    QString cil;
    whenModal([&](QWidget* d) {
        tiskDoSouboru(pdf, d);
        child<QPushButton>(d, "BTiskarna")->click();
        cil = child<QLabel>(d, "LTiskarna")->toolTip();
        saveScreenshot(d, "tisk_do_zvoleneho_souboru");
        child<QPushButton>(d, "BOK")->click();
    });
    h->Polozka("MTiskProfilu")->trigger();
    EXPECT_EQ(cil, q(NahradText(Zpravy().Tisk.DoSouboru, "#", pdf.toStdString())));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_NE(spustProgram("pdftotext", {pdf, "-"}).indexOf(q(NazevTrasy())), -1);
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{NahradText(Zpravy().Tisk.Vytisteno, "#", pdf.toStdString())});

    // A file that cannot be written (a folder holds its name) is refused
    // before the printout, with the file system's reason.
    zpravy.clear();
    const QString slozka = QFileInfo(pdf).absolutePath();
    const QString obsazeny =
        slozka + "/" + q(UpravNazevSouboru(NazevTrasy() + " - " + Zpravy().Soubory.TiskStatistiky)) + ".pdf";
    QDir().mkpath(obsazeny);
    zpravy.queueAnswer(bl::AnswerYes);
    whenModal([&](QWidget* d) { child<QPushButton>(d, "BOK")->click(); });
    h->Polozka("MTiskStatistiky")->trigger();
    ASSERT_EQ(zpravy.texts().size(), 2u);
    EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Question);
    EXPECT_EQ(zpravy.messages()[1].kind, bl::MessageKind::Error);
    EXPECT_EQ(zpravy.texts()[1].rfind(DoplnHodnoty(Zpravy().Tisk.SouborNelzeZapsat, {obsazeny.toStdString(), ""}), 0), 0u)
        << zpravy.texts()[1];
    EXPECT_FALSE(zpravy.texts()[1].ends_with(": ")) << "the reason";
    EXPECT_TRUE(QFileInfo(obsazeny).isDir());
}

// The statistics of Březina -> Suchá Rudka of the sample map (its lowest
// point named by its section's two places) fit an A4 page either way round.
TEST_F(SExporty, PrintedStatisticsOfASampleRouteFitThePage)
{
    h.Zobraz();
    h.Otevri({901});
    ASSERT_TRUE(h->Stav().Oblast());
    const auto misto = [&](const std::string& nazev) -> TUzel* {
        for (TUzel* u : h->Stav().Oblast()->Uzly)
            if (u->Nazev == nazev)
                return u;
        return nullptr;
    };
    ASSERT_TRUE(misto("Březina") && misto("Suchá Rudka"));
    h->Stav().Plan().NastavPruchozi({misto("Březina"), misto("Suchá Rudka")}, true);
    h->Planovani().NajdiTrasu(false, true);
    ASSERT_TRUE(h->Stav().Trasa());
    for (const auto orientace : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        const QString slozka = freshDir("statistika-901");
        QPrinter& t = TiskarnaProgramu();
        t.setOutputFormat(QPrinter::PdfFormat);
        t.setPageSize(QPageSize(QPageSize::A4));
        t.setPageOrientation(orientace);
        t.setOutputFileName(slozka + "/minule.pdf");
        const QRectF plocha = t.pageLayout().paintRect(QPageLayout::Point);
        QString pdf;
        whenModal([&](QWidget* d) {
            pdf = TiskarnaProgramu().outputFileName();
            child<QPushButton>(d, "BOK")->click();
        });
        h->Polozka("MTiskStatistiky")->trigger();
        ASSERT_TRUE(QFile::exists(pdf));
        const QString text = spustProgram("pdftotext", {"-layout", pdf, "-"});
        EXPECT_NE(text.indexOf(QStringLiteral("Minimální výška")), -1) << text.toStdString();
        EXPECT_EQ(slovaMimoStranku(pdf, plocha), QStringList()) << (orientace == QPageLayout::Portrait ? "portrait" : "landscape");
        const QString kopie = artefactDir() + (orientace == QPageLayout::Portrait ? "/statistika-901-na-vysku" : "/statistika-901-na-sirku");
        spustProgram("pdftoppm", {"-r", "60", "-png", "-singlefile", pdf, kopie});
    }
}

// A confirmed "Vzhled stránky..." and then Storno: nothing is printed, and
// the main window applies the changed settings all the same.
TEST_F(SExporty, SettingsChangedInThePrintDialogAreAppliedAfterStorno)
{
    SeTrasou();
    const int predtim = FNast->SirkaTrasy;
    whenModal([&](QWidget* d) {
        whenModal(
            [](QWidget* n) {
                EXPECT_EQ(n->objectName(), "FNast_1");
                EXPECT_EQ(child<QTabWidget>(n, "PC")->currentWidget()->objectName(), "TSMapa");
                child<QSpinBox>(n, "SEMSirkaTrasy")->setValue(7);
                child<QPushButton>(n, "BOK")->click();
            },
            d);
        child<QPushButton>(d, "BVzhled")->click();
        child<QPushButton>(d, "BStorno")->click();
    });
    int prekresleno = 0;
    QObject::connect(h.okno.get(), &TForm1::Prekresleno, [&] { ++prekresleno; });
    h->Polozka("MTiskMapy")->trigger();
    EXPECT_NE(FNast->SirkaTrasy, predtim);
    EXPECT_GT(prekresleno, 0) << "the map was drawn with the new settings";
}

// The track window's web page and picture: the dialogs of the program with
// the track's speed profile offered, the page written.
TEST_F(SExporty, TheTrackWindowExportsItsTrack)
{
    SeTrasou();
    std::unique_ptr<TGpx> g = stopaPodelTrasy(*h->Stav().Trasa());
    const QString stranka = freshDir("stopa_web") + "/stopa.html";
    bool rychlostni = false, bezItinerare = false, rychlostniObrazek = false;
    QString titulek;
    whenModal([&](QWidget* okno) {
        EXPECT_TRUE(okno->findChild<QAction*>("MExportHtml")->isEnabled());
        EXPECT_TRUE(okno->findChild<QAction*>("MExportObr")->isEnabled());
        whenModal(
            [&](QWidget* d) {
                EXPECT_EQ(d->objectName(), "FExportHtml_1");
                titulek = child<QLineEdit>(d, "ETitulek")->text();
                rychlostni = child<QCheckBox>(d, "CBRychlostniProfil")->isVisible();
                bezItinerare = !child<QCheckBox>(d, "CBItinerar")->isVisible();
                odpovezSouborem("SD", stranka, d);
                child<QPushButton>(d, "BExport")->click();
            },
            okno);
        okno->findChild<QAction*>("MExportHtml")->trigger();
        whenModal(
            [&](QWidget* d) {
                EXPECT_EQ(d->objectName(), "FExportObr_1");
                auto* pc = child<QTabWidget>(d, "PC");
                rychlostniObrazek = pc->isTabVisible(pc->indexOf(child<QWidget>(d, "TSRychlost")));
                child<QPushButton>(d, "BStorno")->click();
            },
            okno);
        okno->findChild<QAction*>("MExportObr")->trigger();
        QMetaObject::invokeMethod(okno, "reject", Qt::QueuedConnection);
    });
    bl::ScopedMessageRecorder zpravy;
    bool smazano = false, vytvoreno = false, zmeneno = false;
    FStopa->Zobraz(g->Stopy->Prvni(), h->Stav(), nullptr, false, smazano, vytvoreno, zmeneno);
    EXPECT_EQ(titulek, "Po trase");
    EXPECT_TRUE(rychlostni);
    EXPECT_TRUE(bezItinerare);
    EXPECT_TRUE(rychlostniObrazek);
    ASSERT_TRUE(QFile::exists(stranka));
    EXPECT_NE(readFileBytes(stranka).find("Po trase"), std::string::npos);
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().FExportHtml.ExportUspesny});
}

// Route files to pictures: the success is told only when every file was
// converted; one that is missing is listed and the success is not claimed.
TEST_F(SExporty, BatchPicturesTellSuccessOnlyWhenEveryFileWasConverted)
{
    h.Zobraz();
    const QString t = q(TrasaVzoroveMapy(h.slozka, "okruh.t"));
    const QString vystup = freshDir("obrazky");
    struct Pripad {
        QStringList soubory;
        bool uspech;
    };
    for (const Pripad& p : {Pripad{{t}, true}, Pripad{{t, vystup + "/chybi.t"}, false}}) {
        bl::ScopedMessageRecorder zpravy;
        whenModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "FHromadnyExport_1");
            FHromadnyExport->PridejSoubory(p.soubory);
            child<QLineEdit>(d, "EVystup")->setText(vystup + "/");
            child<QPushButton>(d, "BOK")->setEnabled(true);
            child<QPushButton>(d, "BOK")->click();
        });
        h->Polozka("MHromadnyExport")->trigger();
        EXPECT_TRUE(QFile::exists(vystup + "/okruh - mapa a profil.jpg"));
        const bool uspech = !zpravy.texts().empty() && zpravy.texts().back() == Zpravy().FExportObr.ExportUspesny;
        EXPECT_EQ(uspech, p.uspech) << p.soubory.size() << " files";
        if (!p.uspech) {
            ASSERT_EQ(zpravy.texts().size(), 1u);
            EXPECT_NE(zpravy.texts()[0].find("chybi.t"), std::string::npos) << zpravy.texts()[0];
        }
    }
}

// The conversion runs on the window's worker behind its bar: its result
// arrives and closes the window; "BStorno" stops it at the next file
// (fewer pictures, no success); closing the window abandons it.
TEST_F(SExporty, TheBatchConversionRunsOnAWorkerThatStornoStops)
{
    h.Zobraz();
    const QString vystup = freshDir("obrazky-prace");
    QStringList soubory;
    for (const char* n : {"okruh1.t", "okruh2.t", "okruh3.t", "okruh4.t"})
        soubory << q(TrasaVzoroveMapy(h.slozka, n));
    const auto obrazku = [&] { return QDir(vystup).entryList({"*.jpg"}, QDir::Files).size(); };
    enum class Konec { Dobehne, Storno, Zavreni };
    for (const Konec k : {Konec::Dobehne, Konec::Storno, Konec::Zavreni}) {
        SCOPED_TRACE(int(k));
        for (const QString& f : QDir(vystup).entryList(QDir::Files))
            QFile::remove(vystup + "/" + f);
        bl::ScopedMessageRecorder zpravy;
        bool skoncil = false;
        QMetaObject::Connection spojeni;
        whenModal([&](QWidget* d) {
            spojeni = QObject::connect(FHromadnyExport, &TFHromadnyExport::PrevodSkoncil, [&] { skoncil = true; });
            FHromadnyExport->PridejSoubory(soubory);
            child<QLineEdit>(d, "EVystup")->setText(vystup + "/");
            child<QPushButton>(d, "BOK")->setEnabled(true);
            child<QPushButton>(d, "BOK")->click();
            EXPECT_TRUE(FHromadnyExport->Prevadi()) << "not on the UI thread";
            if (!FHromadnyExport->Prevadi()) {
                d->close();
                return;
            }
            auto* storno = child<QPushButton>(d, "BStorno");
            EXPECT_EQ(storno->text().toStdString(), Zpravy().Cekani.Storno);
            EXPECT_FALSE(child<QPushButton>(d, "BOK")->isEnabled());
            if (k == Konec::Dobehne) {
                saveScreenshot(d, "TFHromadnyExport_Prevod");
            } else if (k == Konec::Storno) {
                storno->click();
                EXPECT_TRUE(waitFor([&] { return skoncil; }));
                EXPECT_TRUE(d->isVisible()) << "the window stays";
                EXPECT_TRUE(child<QPushButton>(d, "BOK")->isEnabled());
                storno->click();  // now it closes
            } else {
                d->close();
                EXPECT_FALSE(FHromadnyExport->Prevadi());
            }
        });
        h->Polozka("MHromadnyExport")->trigger();
        QObject::disconnect(spojeni);
        FHromadnyExport->findChild<QTreeWidget*>("LVSoubory")->clear();
        const bool uspech = !zpravy.texts().empty() && zpravy.texts().back() == Zpravy().FExportObr.ExportUspesny;
        EXPECT_EQ(uspech, k == Konec::Dobehne);
        EXPECT_EQ(skoncil, k != Konec::Zavreni) << "an abandoned run delivers nothing";
        if (k == Konec::Dobehne)
            EXPECT_EQ(obrazku(), 4);
        else
            EXPECT_LT(obrazku(), 4);
    }
}

// The output folder typed without its final "/" takes the pictures; one
// that does not exist is refused with a message and nothing is written.
TEST_F(SExporty, BatchPicturesGoIntoTheFolderTypedOrAreRefused)
{
    h.Zobraz();
    const QString t = q(TrasaVzoroveMapy(h.slozka, "okruh.t"));
    const QString koren = freshDir("obrazky-bez-lomitka");
    QDir().mkpath(koren + "/obrazky");
    struct Pripad {
        QString vystup;
        bool prijato;
    };
    for (const Pripad& p : {Pripad{koren + "/obrazky", true}, Pripad{koren + "/chybi", false}}) {
        QFile::remove(koren + "/obrazky/okruh - mapa a profil.jpg");
        bl::ScopedMessageRecorder zpravy;
        bool otevreny = false;
        whenModal([&](QWidget* d) {
            FHromadnyExport->PridejSoubory({t});
            child<QLineEdit>(d, "EVystup")->setText(p.vystup);
            child<QPushButton>(d, "BOK")->setEnabled(true);
            child<QPushButton>(d, "BOK")->click();
            // Accepted, the conversion runs on and closes the window itself.
            otevreny = d->isVisible() && !FHromadnyExport->Prevadi();
            if (otevreny)
                child<QPushButton>(d, "BStorno")->click();
        });
        h->Polozka("MHromadnyExport")->trigger();
        EXPECT_EQ(otevreny, !p.prijato) << p.vystup.toStdString();
        EXPECT_EQ(QFile::exists(koren + "/obrazky/okruh - mapa a profil.jpg"), p.prijato);
        EXPECT_TRUE(QDir(koren).entryList({"*.jpg"}, QDir::Files).isEmpty()) << "nothing beside the folder";
        ASSERT_EQ(zpravy.texts().size(), 1u);
        if (p.prijato) {
            EXPECT_EQ(zpravy.texts()[0], Zpravy().FExportObr.ExportUspesny);
        } else {
            EXPECT_NE(zpravy.texts()[0].find((koren + "/chybi").toStdString()), std::string::npos) << zpravy.texts()[0];
            EXPECT_FALSE(QFileInfo::exists(koren + "/chybi"));
        }
    }
}

// "Odeslat e-mailem...": the route's page to a local SMTP server over
// STARTTLS with the CA the settings name, under the route's name.
TEST_F(SExporty, TheRouteGoesByEMailWithTheSettingsCa)
{
    TestSmtpServer smtp(TestSmtpServer::Tls::StartTls);
    ASSERT_TRUE(smtp.ok()) << smtp.error();
    SeTrasou();
    FNast->CASoubor = TestCertificates::get().caFile.toStdString();
    bl::ScopedMessageRecorder zpravy;
    bool odeslano = false;
    whenModal([&](QWidget* d) {
        EXPECT_EQ(d->objectName(), "FEmail_2");
        child<QLineEdit>(d, "EServer")->setText("127.0.0.1");
        child<QRadioButton>(d, "RBTls")->click();
        child<QLineEdit>(d, "EPort")->setText(QString::number(smtp.port()));
        child<QLineEdit>(d, "EEmail")->setText("jan@example.org");
        child<QPlainTextEdit>(d, "MKomuHrom")->setPlainText("eva@example.org");
        child<QPushButton>(d, "BOdeslat")->click();
        EXPECT_TRUE(waitFor([&] { return !FEmail->Odesila(); }));
        odeslano = !d->isVisible();
        if (d->isVisible())
            child<QPushButton>(d, "BStorno")->click();
    });
    h->Polozka("MOdeslatTrasu")->trigger();
    EXPECT_TRUE(odeslano) << (zpravy.texts().empty() ? std::string() : zpravy.texts()[0]);
    ASSERT_TRUE(smtp.waitForMessages(1));
    EXPECT_EQ(smtp.messages()[0]["message"].toObject()["subject"].toString(), q(NazevTrasy()));
}

// "Do on-line deníku...": the current route uploaded as a trip to the
// service the settings name.
TEST_F(SExporty, TheRouteIsUploadedToTheOnLineDiary)
{
    std::string telo;
    TestServer server(
        [&](const TestRequest& r) {
            telo = r.body;
            return TestResponse{200, "Uloženo"};
        },
        TestServer::Tls::Matching);
    ASSERT_TRUE(server.ok()) << server.error();
    SeTrasou();
    FNast->AdresaDeniku = server.baseUrl();
    FNast->CASoubor = TestCertificates::get().caFile.toStdString();
    bl::ScopedMessageRecorder zpravy;
    QString nazevVyletu;
    whenModal([&](QWidget* d) {
        EXPECT_EQ(d->objectName(), "FExport_1");
        nazevVyletu = child<QLineEdit>(d, "ENazevVyletu")->text();
        child<QLineEdit>(d, "EUsername")->setText("jezdec");
        child<QLineEdit>(d, "EPassword")->setText("heslo");
        child<QPushButton>(d, "BExport")->click();
        EXPECT_TRUE(waitFor([&] { return !FExport->Odesila(); }));
    });
    h->Polozka("MUlozitOnLine")->trigger();
    EXPECT_EQ(nazevVyletu, q(NazevTrasy()));
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_NE(telo.find("filename=\"vylet.zip\""), std::string::npos);
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{"Uloženo"});
}

// The diary window's entries: the web export in its diary mode writes the
// site, and the export dialog takes one trip in its on-line diary mode.
TEST_F(SExporty, TheDiarysEntriesOpenTheirDialogsInTheDiaryModes)
{
    SeTrasou();
    TDenik denik((freshDir("denik") + "/web.dnz").toStdString());
    auto v = std::make_unique<TVylet>(denik::DenData({3, 5, 2019}));
    v->ID = denik.NoveId();
    v->Nazev = "Ranní okruh";
    const TVylet& vylet = *v;
    denik.PridejVylet(std::move(v));

    const QString index = freshDir("web_deniku") + "/denik.htm";
    bool sekceDeniku = false;
    whenModal([&](QWidget* d) {
        EXPECT_EQ(d->objectName(), "FExportHtml_1");
        sekceDeniku = child<QWidget>(d, "GBDenik")->isVisible();
        odpovezSouborem("SD", index, d);
        child<QPushButton>(d, "BExport")->click();
    });
    bl::ScopedMessageRecorder zpravy;
    EXPECT_TRUE(ExportovatDenikDoWebu(h->Stav(), denik, "Můj deník"));
    EXPECT_TRUE(sekceDeniku);
    ASSERT_TRUE(QFile::exists(index));
    EXPECT_TRUE(QFile::exists(QFileInfo(index).absolutePath() + "/denik/2019.htm"));

    bool bezZadaniVyletu = false;
    QString nazev;
    whenModal([&](QWidget* d) {
        EXPECT_EQ(d->objectName(), "FExport_1");
        nazev = child<QLineEdit>(d, "ENazevVyletu")->text();
        bezZadaniVyletu = !child<QWidget>(d, "PVylet")->isVisible() && child<QWidget>(d, "POnLineDenik")->isVisible();
        child<QPushButton>(d, "BStorno")->click();
    });
    EXPECT_FALSE(ExportovatVyletOnLine(h->Stav(), vylet, h->Stav().Trasa(), h->Stav().Oblast()));
    EXPECT_EQ(nazev, "Ranní okruh");
    EXPECT_TRUE(bezZadaniVyletu) << "the trip is given: its fields are not asked for";
}

// The group on its own, with the state and a list of its own: the
// statistics printout prints the rows of the list it was given, and a
// confirmed page look is told through its signal, not applied by the group.
TEST_F(SExporty, TheGroupPrintsTheListItIsGivenAndTellsChangedSettings)
{
    SeTrasou();
    QTreeWidget seznam;
    seznam.setHeaderLabels({"Údaj", "Hodnota"});
    new QTreeWidgetItem(&seznam, QStringList{"Zkušební řádek", "42"});
    QMenu upravy;
    TPrikazyExportu g(h->Stav(), h.okno.get(), nullptr, seznam, upravy, h->Okna());
    int zmen = 0;
    QObject::connect(&g, &TPrikazyExportu::NastaveniZmenena, [&] { ++zmen; });

    const QString slozka = freshDir("skupina-statistika");
    QPrinter& t = TiskarnaProgramu();
    t.setOutputFormat(QPrinter::PdfFormat);
    t.setOutputFileName(slozka + "/minule.pdf");
    QString pdf;
    whenModal([&](QWidget* d) {
        pdf = TiskarnaProgramu().outputFileName();
        child<QPushButton>(d, "BOK")->click();
    });
    g.MTiskStatistikyClick();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = spustProgram("pdftotext", {"-layout", pdf, "-"});
    EXPECT_NE(text.indexOf(QStringLiteral("Zkušební řádek")), -1) << text.toStdString();
    EXPECT_EQ(text.indexOf(QStringLiteral("Minimální výška")), -1) << "the window's own list is not read";
    EXPECT_EQ(zmen, 0);

    // "Vzhled stránky..." confirmed, then Storno: the signal, nothing printed.
    const int predtim = FNast->SirkaTrasy;
    whenModal([&](QWidget* d) {
        whenModal(
            [](QWidget* n) {
                child<QSpinBox>(n, "SEMSirkaTrasy")->setValue(7);
                child<QPushButton>(n, "BOK")->click();
            },
            d);
        child<QPushButton>(d, "BVzhled")->click();
        child<QPushButton>(d, "BStorno")->click();
    });
    g.MTiskMapyClick();
    EXPECT_EQ(zmen, 1);
    EXPECT_NE(FNast->SirkaTrasy, predtim);
}
