// The GPX options dialog and the route export command, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>


#include <atomic>
#include <functional>
#include <optional>

#include "GpsTest.h"
#include "gps/TGpx.h"
#include "gps/ui/ExportProNavigaci.h"
#include "gps/ui/TFExportGPX.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "platform/IniStore.h"
#include "language/TZpravy.h"
#include "platform/MessageService.h"
#include "routing/VyskovaSluzba.h"
#include "support/Formulare.h"
#include "support/MaleGrafy.h"
#include "support/TestServers.h"
#include "support/TestSupport.h"

namespace {

using bltest::naDialogu;

// Finds a control of the dialog by type and object name. A missing one is reported by its name. It
// has to be an EXPECT, since ASSERT works only in functions that return void.
template <class T>
T* prvek(QWidget* d, const char* jmeno)
{
    T* w = d->findChild<T*>(jmeno);
    EXPECT_TRUE(w) << jmeno;
    return w;
}

// A check box or radio button switched from the keyboard, as the user
// tabs to it and presses the space bar.
void klik(QWidget* d, const char* jmeno)
{
    // Looked up as a plain QWidget, so that check boxes and radio buttons can share the helper.
    // The control must be enabled, or the key does nothing.
    QWidget* w = prvek<QWidget>(d, jmeno);
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Space);
}

void snimek(QWidget* d, const QString& jmeno)
{
    // The result of saving is not checked: the pictures are for people to look at and do not
    // decide the test.
    d->grab().save(bltest::artefactDir() + "/" + jmeno + ".png");
}

}  // namespace

TEST(TFExportGPX, FirstRunDefaultsAndTheSavedState)
{
    TFExportGPX f;
    // The directory is fresh and the file has no keys, so what is loaded are the defaults.
    bl::IniStore ini(bltest::freshDir("ini_export") + "/a.ini");
    f.NactiStav(ini);
    EXPECT_EQ(f.objectName(), "FExportGPX_1");
    // The sign says whether the section is on and the number keeps its choice. -2 is waypoints off
    // with named places chosen, 1 is the track on, -1 is the route off with its first choice,
    // "RBTrasaVse".
    EXPECT_EQ(f.Moznosti().Waypointy, -2);
    EXPECT_EQ(f.Moznosti().Stopa, 1);
    EXPECT_EQ(f.Moznosti().Trasa, -1);
    EXPECT_FALSE(f.Moznosti().ExportNazvu);
    EXPECT_TRUE(f.Moznosti().Diakritika);
    EXPECT_TRUE(f.Moznosti().AutoNazev);
    EXPECT_EQ(f.Moznosti().Rychlost, 20);  // the key's default "20.0"

    // Shows that the handler below really ran. Without it, a dialog that never opened would skip
    // the checks inside unnoticed.
    bool videno = false;
    // Registered before Zobraz(), which blocks until the dialog closes; the handler runs inside
    // that call.
    naDialogu([&](QWidget* d) {
        videno = true;
        EXPECT_EQ(d->windowTitle(), "Export do GPX");
        EXPECT_FALSE(prvek<QCheckBox>(d, "CBBody")->isChecked());
        EXPECT_TRUE(prvek<QRadioButton>(d, "RBBodyPojmenovanaMista")->isChecked());
        // A section that is off still shows its choice, checked but disabled.
        EXPECT_FALSE(prvek<QRadioButton>(d, "RBBodyPojmenovanaMista")->isEnabled());
        EXPECT_TRUE(prvek<QCheckBox>(d, "CBStopa")->isChecked());
        EXPECT_TRUE(prvek<QLineEdit>(d, "ERychlost")->isEnabled());
        EXPECT_EQ(prvek<QLineEdit>(d, "ERychlost")->text(), "20");
        EXPECT_EQ(prvek<QDateEdit>(d, "DatePicker")->date(), QDate::currentDate());
        EXPECT_EQ(prvek<QTimeEdit>(d, "TimePicker")->time().second(), 0);
        EXPECT_FALSE(prvek<QCheckBox>(d, "CBTrasa")->isChecked());
        EXPECT_TRUE(prvek<QRadioButton>(d, "RBTrasaVse")->isChecked());
        EXPECT_FALSE(prvek<QRadioButton>(d, "RBTrasaVse")->isEnabled());
        EXPECT_FALSE(prvek<QCheckBox>(d, "CBExportNazvu")->isChecked());
        EXPECT_TRUE(prvek<QCheckBox>(d, "CBDiakritika")->isChecked());
        EXPECT_TRUE(prvek<QCheckBox>(d, "CBAutoNazev")->isChecked());
        EXPECT_TRUE(prvek<QPushButton>(d, "BOK")->isDefault());
        EXPECT_EQ(QApplication::focusWidget(), prvek<QCheckBox>(d, "CBBody"));
        snimek(d, "TFExportGPX");
        // At 144 dpi the same form's 8 pt text is 1.5 times as many pixels.
        QFont pismo = d->font();
        // Kept so that the normal size can be put back after the enlarged picture, before the
        // controls are used.
        const QFont puvodni = pismo;
        pismo.setPointSizeF(pismo.pointSizeF() * 1.5);
        d->setFont(pismo);
        d->adjustSize();
        snimek(d, "TFExportGPX-144dpi");
        d->setFont(puvodni);
        // The section check boxes switch their controls.
        klik(d, "CBTrasa");
        EXPECT_TRUE(prvek<QRadioButton>(d, "RBTrasaKrizovatky")->isEnabled());
        // The track starts checked, so this press turns it off, while the one on CBTrasa above
        // turned the route on.
        klik(d, "CBStopa");
        EXPECT_FALSE(prvek<QLineEdit>(d, "ERychlost")->isEnabled());
        EXPECT_FALSE(prvek<QTimeEdit>(d, "TimePicker")->isEnabled());
        // The dialog is cancelled with both sections changed, so the checks after Zobraz() can
        // tell whether anything leaked into the options.
        QTest::mouseClick(prvek<QPushButton>(d, "BStorno"), Qt::LeftButton);
    });
    EXPECT_FALSE(f.Zobraz());
    EXPECT_TRUE(videno);
    EXPECT_EQ(f.Moznosti().Trasa, -1);  // a cancel takes nothing over
    EXPECT_EQ(f.Moznosti().Stopa, 1);

    TMoznostiGpx m = f.Moznosti();
    m.Rychlost = 12.5;
    m.Waypointy = 1;
    f.NastavMoznosti(m);
    f.UlozStav(ini);
    // Stored with a decimal point, the form in which it is read back.
    EXPECT_EQ(ini.readString("FExportGPX", "Rychlost"), "12.5");
    // A second form, so the values can only have come from the saved state and not from the memory
    // of the first.
    TFExportGPX g;
    g.NactiStav(ini);
    EXPECT_EQ(g.Moznosti().Rychlost, 12.5);
    EXPECT_EQ(g.Moznosti().Waypointy, 1);
}

TEST(TFExportGPX, SpeedFieldAndTakingOver)
{
    bl::ScopedMessageRecorder zpravy;
    TFExportGPX f;
    {
        TMoznostiGpx m = f.Moznosti();
        // Set explicitly, as this test loads no saved state.
        m.Waypointy = -2;  // off, only named places
        f.NastavMoznosti(m);
    }
    naDialogu([&](QWidget* d) {
        QLineEdit* e = prvek<QLineEdit>(d, "ERychlost");
        e->clear();
        // Traced: "1", then "," gives "1.", "5" gives "1.5", the second "." and the "a" are
        // dropped, "2" gives "1.52", and "x" is dropped.
        QTest::keyClicks(e, "1,5.a2x");  // "," becomes "."; a second "." and letters are refused
        EXPECT_EQ(e->text(), "1.52");
        e->clear();
        // A point typed first gets a zero before it, so the text can go on as a number.
        QTest::keyClicks(e, ".");
        EXPECT_EQ(e->text(), "0.");
        // A speed of 0 with the track is refused: the dialog stays open.
        e->setText("0");
        // The refused OK must leave the same dialog usable: the handler goes on, corrects the
        // speed and presses OK again.
        QTest::mouseClick(prvek<QPushButton>(d, "BOK"), Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(zpravy.messages().size(), 1u);
        EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Error);
        EXPECT_EQ(zpravy.texts()[0], "'0' není platná hodnota.");
        e->setText("15.5");
        // The section comes before its choice: RBBodyKrizovatky is disabled until CBBody is
        // checked. The same holds for CBTrasa and its buttons.
        klik(d, "CBBody");
        klik(d, "RBBodyKrizovatky");
        klik(d, "CBTrasa");
        klik(d, "RBTrasaPojmenovanaMista");
        klik(d, "CBDiakritika");
        prvek<QDateEdit>(d, "DatePicker")->setDate(QDate(2014, 7, 5));
        prvek<QTimeEdit>(d, "TimePicker")->setTime(QTime(8, 30));
        QTest::mouseClick(prvek<QPushButton>(d, "BOK"), Qt::LeftButton);
    });
    // A copy from before the dialog, to show below that OK really replaced the options.
    const TMoznostiGpx pred = f.Moznosti();
    ASSERT_TRUE(f.Zobraz());
    // Now positive, as the section is on. The numbers are separate for each section: named places
    // are 2 among the waypoints but 3 in the route.
    EXPECT_EQ(f.Moznosti().Waypointy, 1);
    EXPECT_EQ(f.Moznosti().Trasa, 3);
    EXPECT_EQ(f.Moznosti().Stopa, 1);
    EXPECT_FALSE(f.Moznosti().Diakritika);
    EXPECT_EQ(f.Moznosti().Rychlost, 15.5);
    // The date and the time are two controls, but the options keep them as one day number.
    EXPECT_EQ(f.Moznosti().Start, bl::dayNumberOf({5, 7, 2014}, {8, 30, 0}));
    EXPECT_NE(pred.Rychlost, f.Moznosti().Rychlost);

    // Unchecking a section keeps its choice, shown disabled next time.
    naDialogu([&](QWidget* d) {
        // The section was left on by the first dialog, so one press turns it off. The choice 1
        // then becomes -1 and is not lost.
        klik(d, "CBBody");
        QTest::mouseClick(prvek<QPushButton>(d, "BOK"), Qt::LeftButton);
    });
    ASSERT_TRUE(f.Zobraz());
    EXPECT_EQ(f.Moznosti().Waypointy, -1);
    naDialogu([&](QWidget* d) {
        EXPECT_FALSE(prvek<QCheckBox>(d, "CBBody")->isChecked());
        EXPECT_TRUE(prvek<QRadioButton>(d, "RBBodyKrizovatky")->isChecked());
        EXPECT_FALSE(prvek<QRadioButton>(d, "RBBodyKrizovatky")->isEnabled());
        QTest::mouseClick(prvek<QPushButton>(d, "BStorno"), Qt::LeftButton);
    });
    EXPECT_FALSE(f.Zobraz());
}

TEST(ExportProNavigaci, TheChosenFilterPicksTheWriter)
{
    bl::ScopedMessageRecorder zpravy;
    bltest::MalyGraf g;
    const std::unique_ptr<TTrasa> trasa = g.TrasaAbc();
    TFExportGPX moznosti;
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    const QString slozka = bltest::freshDir("export_prikaz");
    // Carried from one export to the next: the directory to start in and the filter used last.
    TStavUlozeni stav;
    stav.Slozka = slozka;
    // Filters are numbered from 1 in the order of the dialog's list. "PK" is how a ZIP archive
    // begins, which is what a KMZ file is.
    const struct {
        int filtr;
        const char* pripona;
        const char* zacatek;
    } formaty[] = {{2, ".kml", "<?xml"}, {3, ".kmz", "PK"}, {4, ".plt", "OziExplorer Track"},
                   {5, ".wpt", "OziExplorer Waypoint"}, {1, ".gpx", "<?xml"}};
    for (const auto& f : formaty) {
        SCOPED_TRACE(f.pripona);
        zpravy.clear();
        // Filter 2 gives the name "trasa2" and must produce "trasa2.kml": the extension comes from
        // the filter.
        const QString jmeno = slozka + "/trasa" + QString::number(f.filtr);  // typed without extension
        naDialogu([&](QWidget* d) {
            auto* sd = qobject_cast<QFileDialog*>(d);
            ASSERT_TRUE(sd);
            EXPECT_EQ(sd->windowTitle(), "Export trasy do GPS");
            EXPECT_EQ(sd->nameFilters().size(), 5);
            // The list counts from 0 and the filter from 1, hence the -1.
            sd->selectNameFilter(sd->nameFilters()[f.filtr - 1]);
            // Offered: the route's title, which the user overwrites.
            auto* nazev = sd->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_TRUE(nazev);
            EXPECT_EQ(nazev->text(), "Ústí - Bor");
            nazev->setText(jmeno);
            // GPX alone asks for options, in a second dialog after this one. Its answer must be
            // registered before accept, because the command goes straight on to it.
            if (f.filtr == 1)
                naDialogu([](QWidget* o) { QTest::mouseClick(o->findChild<QPushButton*>("BOK"), Qt::LeftButton); });
            QMetaObject::invokeMethod(sd, "accept");
        });
        EXPECT_EQ(ExportujTrasuProNavigaci(nullptr, *trasa, "", stav, moznosti, nazvy), TVysledekExportu::Zapsano);
        EXPECT_EQ(stav.IndexFiltru, f.filtr);
        // Compared as canonical paths, since the dialog may name the same directory in another
        // way, for example through a symbolic link.
        EXPECT_EQ(QFileInfo(stav.Slozka).canonicalFilePath(), QFileInfo(slozka).canonicalFilePath());
        const std::string obsah = bltest::readFileBytes(jmeno + f.pripona);
        // On a failure the directory's contents are printed, which shows the name the file was
        // given instead.
        EXPECT_TRUE(QFileInfo::exists(jmeno + f.pripona)) << QDir(slozka).entryList().join(" ").toStdString();
        // rfind with position 0 looks only at the beginning, so 0 means that the content starts
        // with the expected text.
        EXPECT_EQ(obsah.rfind(f.zacatek, 0), 0u);
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>{"Export trasy proběhl úspěšně."});
    }
    // The GPX file holds what the options asked for: the track only.
    TGpx gpx;
    ASSERT_TRUE(gpx.NactiGpx((slozka + "/trasa1.gpx").toStdString()));
    EXPECT_EQ(gpx.Stopy->Pocet(), 1);
    // Counts are never negative, so a sum of 0 means that there are neither routes nor waypoints.
    EXPECT_EQ(gpx.Trasy->Pocet() + gpx.Waypointy->Pocet(), 0);

    // Cancelling the GPX options writes nothing and says nothing.
    zpravy.clear();
    // The export is called directly here, without the save dialog, so the options are the first
    // dialog to answer.
    naDialogu([](QWidget* o) { QTest::mouseClick(o->findChild<QPushButton*>("BStorno"), Qt::LeftButton); });
    EXPECT_EQ(ExportujTrasuDoSouboru(*trasa, (slozka + "/zruseno").toStdString(), 1, moznosti, nazvy),
              TVysledekExportu::Zruseno);
    EXPECT_FALSE(QFileInfo::exists(slozka + "/zruseno.gpx"));
    EXPECT_TRUE(zpravy.texts().empty());
    // A file that cannot be written is reported, and never as exported.
    for (int filtr : {2, 3, 4, 5}) {
        zpravy.clear();
        // The directory "missing" does not exist, so the file cannot be created. Filter 1 is left
        // out of the loop because it would open the options dialog.
        EXPECT_EQ(ExportujTrasuDoSouboru(*trasa, (slozka + "/missing/x").toStdString(), filtr, moznosti, nazvy),
                  TVysledekExportu::Chyba);
        // One message in all, so no success is announced besides the error.
        ASSERT_EQ(zpravy.messages().size(), 1u);
        EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Error);
        EXPECT_EQ(zpravy.texts()[0], "Chyba zápisu na disk, soubor se nepodařilo uložit.");
    }
    // A cancelled save dialog does nothing.
    zpravy.clear();
    naDialogu([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    EXPECT_EQ(ExportujTrasuProNavigaci(nullptr, *trasa, "", stav, moznosti, nazvy), TVysledekExportu::Zruseno);
    EXPECT_TRUE(zpravy.texts().empty());
}

// The heights of the track's shape points come from the elevation service
// on a worker, behind a wait with progress and "Storno"; heights it does
// not give are left out, and the user is told.
TEST(ExportProNavigaci, TrackHeightsComeFromTheServiceBehindAWait)
{
    // What the service does: gives heights, answers with an error, or keeps silent.
    enum class Sluzba { Vysky, Chyba, Mlci };
    // Atomic, so the test can switch it while the server's handler may be reading it on another
    // thread.
    std::atomic<Sluzba> rezim{Sluzba::Vysky};
    bltest::TestServer server(
        [&](const bltest::TestRequest&) {
            // The request is taken but gets no answer, which keeps the export waiting until it is
            // cancelled.
            if (rezim == Sluzba::Mlci)
                return bltest::TestResponse::never();
            if (rezim == Sluzba::Chyba)
                return bltest::TestResponse(500, "chyba");
            std::string xml = "<ElevationResponse><status>OK</status>";
            // One height for each of the three shape points added below, in the order of the
            // route.
            for (const char* v : {"601.2", "602", "603"})
                xml += std::string("<result><elevation>") + v + "</elevation></result>";
            return bltest::TestResponse(200, xml + "</ElevationResponse>");
        },
        bltest::TestServer::Tls::Matching);
    ASSERT_TRUE(server.ok()) << server.error();
    TVyskovaSluzba sluzba;
    sluzba.Adresa = server.baseUrl();
    sluzba.Klic = "klic";
    // The server uses TLS with a test certificate, so the client is given the authority that
    // signed it.
    sluzba.CASoubor = bltest::TestCertificates::get().caFile.toStdString();

    bltest::MalyGraf g;
    // Two points on the first path and one on the second. The track therefore runs place, point,
    // point, place, point, place, which is the order of the six expected heights.
    g.ab->BodyTvaru->Pridej(15.1, 49.1);
    g.ab->BodyTvaru->Pridej(15.2, 49.2);
    g.bc->BodyTvaru->Pridej(15.3, 49.3);
    const std::unique_ptr<TTrasa> trasa = g.TrasaAbc();
    TFExportGPX moznosti;
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    const QString slozka = bltest::freshDir("export_vysky");
    bl::ScopedMessageRecorder zpravy;
    // Confirms the options and starts an export with the service. The call returns while the
    // heights are still awaited, and the final result comes later through the callback. It is
    // stored by reference, so the caller's variable must outlive the export.
    const auto exportuj = [&](const QString& jmeno, std::optional<TVysledekExportu>& vysledek) {
        naDialogu([](QWidget* o) { QTest::mouseClick(o->findChild<QPushButton*>("BOK"), Qt::LeftButton); });
        return ExportujTrasuDoSouboru(*trasa, (slozka + "/" + jmeno).toStdString(), 1, moznosti, nazvy, &sluzba,
                                      nullptr, [&vysledek](TVysledekExportu v) { vysledek = v; });
    };
    // Reads the heights back from the written file. Without exactly one track the result is empty,
    // so the comparison fails instead of reading a track that is not there.
    const auto vyskyStopy = [&](const QString& jmeno) {
        TGpx gpx;
        EXPECT_TRUE(gpx.NactiGpx((slozka + "/" + jmeno + ".gpx").toStdString()));
        std::vector<double> v;
        if (gpx.Stopy->Pocet() == 1)
            for (int i = 0; i < gpx.Stopy->Prvni()->PocetBodu(); ++i)
                v.push_back(gpx.Stopy->Prvni()->Body.Prvek(i)->Vyska);
        return v;
    };
    struct Case {
        const char* name;
        Sluzba sluzba;
        std::vector<double> vysky;  // places 500, 520, 480 and the shape points between
        bl::MessageKind zprava;
        std::string text;
    };
    // 601.2 is expected as 601, in whole metres. When the service fails, the shape points have no
    // height in the file and read back as 0, while the places keep their own.
    const Case cases[] = {
        {"heights", Sluzba::Vysky, {500, 601, 602, 520, 603, 480}, bl::MessageKind::Information,
         Zpravy().Form1.ExportTrasyUspesny},
        {"the service fails", Sluzba::Chyba, {500, 0, 0, 520, 0, 480}, bl::MessageKind::Warning,
         Zpravy().VyskovaSluzba.StopaBezVysek},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the export starts, as the request may reach the server at once.
        rezim = c.sluzba;
        zpravy.clear();
        std::optional<TVysledekExportu> vysledek;
        EXPECT_EQ(exportuj(c.name, vysledek), TVysledekExportu::Cekani);
        // An ASSERT, because the optional is read right after it and must hold a value.
        ASSERT_TRUE(bltest::waitFor([&] { return vysledek.has_value(); }));
        // The file is written in both cases: a failed service costs the heights, not the export.
        EXPECT_EQ(*vysledek, TVysledekExportu::Zapsano);
        EXPECT_EQ(vyskyStopy(c.name), c.vysky);
        ASSERT_EQ(zpravy.messages().size(), 1u);
        // One message closes the export: the usual success, or a warning in its place when heights
        // are missing.
        EXPECT_EQ(zpravy.messages()[0].kind, c.zprava);
        EXPECT_EQ(zpravy.texts()[0], c.text);
    }

    // A service that never answers: the wait says so and Storno ends it at
    // once, writing nothing.
    rezim = Sluzba::Mlci;
    zpravy.clear();
    std::optional<TVysledekExportu> vysledek;
    // Earlier exports have already sent requests, so the new one is recognised by the count rising
    // above this number.
    const int dotazu = server.requestCount();
    EXPECT_EQ(exportuj("nikdy", vysledek), TVysledekExportu::Cekani);
    QWidget* cekani = nullptr;
    // Waits for both the window and the request. If Storno were pressed before the request
    // arrived, the server would have no connection to see dropped.
    ASSERT_TRUE(bltest::waitFor([&] {
        cekani = QApplication::activeModalWidget();
        return cekani && cekani->objectName() == "FCekani" && server.requestCount() > dotazu;
    }));
    bltest::saveScreenshot(cekani, "FCekani");
    QTest::mouseClick(prvek<QPushButton>(cekani, "BStorno"), Qt::LeftButton);
    // Checked without waiting: the result must be there as soon as the click returns.
    EXPECT_EQ(vysledek, TVysledekExportu::Zruseno);
    // The look-up is dropped, long before its stall timeout of 15 s would drop it.
    EXPECT_TRUE(bltest::waitFor([&] { return server.hangUps() == 1; }, 10000));
    // The cancelled export leaves no file behind, not even one without the heights.
    EXPECT_FALSE(QFileInfo::exists(slozka + "/nikdy.gpx"));
    EXPECT_TRUE(zpravy.texts().empty());
}
