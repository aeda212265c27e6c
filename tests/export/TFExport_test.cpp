// The export dialog offscreen: its panels by mode, the number fields, the
// XML export through the save dialog, the upload to a local HTTPS server,
// and the account kept in the keyring (SKlicenkou*: tests/support/sklicenkou.sh).
#include "export/ui/TFExport.h"

#include "diary/TVylet.h"
#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "model/TNazvyKonstant.h"
#include "platform/CredentialStore.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "routing/Tabulka.h"
#include "settings/TFNast.h"
#include "support/FormTest.h"
#include "Podklady.h"
#include "support/MaleGrafy.h"
#include "support/TestServers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <cstdlib>

using bltest::child;
using bltest::TestRequest;
using bltest::TestResponse;
using bltest::TestServer;

namespace {

// A short route from a over b to c with the data the dialog needs. While it lives the global FNast
// points to its own settings, so two of them must be destroyed in reverse order of creation.
struct Podklad {
    bltest::MalyGraf g;
    TTrasa trasa;
    TOblast oblast;
    TNazvyKonstant nazvy;
    TTabulka statistika;
    TFNast nastaveni;
    TFNast* predchozi;

    // The old pointer is taken in the initialiser, before the body redirects FNast; the destructor
    // puts it back even when an assertion ends the test early.
    Podklad() : predchozi(FNast)
    {
        // The start has to be set first; each segment then continues from the point where the
        // previous one ended.
        trasa.Zacni(g.a);
        trasa.PridejUsek(g.ab, g.b);
        trasa.PridejUsek(g.bc, g.c);
        trasa.Nazev = "Okruh";
        trasa.Poznamka = "Přes Bor";
        oblast.ID = 7;
        for (int r = 0; r < 10; ++r)
            statistika.PridejRadek("r").Pridej("v");
        nastaveni.CASoubor = bltest::TestCertificates::get().caFile.toStdString();
        FNast = &nastaveni;
    }
    ~Podklad() { FNast = predchozi; }
};

// Runs the dialog; `akce` acts on it while it is shown, then it is closed
// unless the action closed it.
bool spust(TFExport& f, Podklad& p, int rezim, const TVylet* vylet, std::function<void(QWidget*)> akce)
{
    bltest::whenModal([&f, akce](QWidget* d) {
        EXPECT_EQ(d, &f);
        akce(d);
        if (f.isVisible())
            child<QPushButton>(d, "BStorno")->click();
    });
    // The result is true only when the dialog ended by a successful export, so a run closed by
    // Storno above gives false.
    return f.Zobraz("Okruh kolem", &p.trasa, &p.oblast, nullptr, &p.statistika, p.nazvy, rezim, vylet);
}

TestResponse rozbalenyBalicek(const TestRequest& r)
{
    // Both the address and the package name must fit, so a wrongly built URL or form shows up as a
    // 404 instead of passing. The tests set the address up to /denik and the dialog adds the rest.
    if (r.path != "/denik/robot/zpracovani.php" || r.body.find("filename=\"vylet.zip\"") == std::string::npos)
        return {404, "?"};
    return {200, "Výlet <b>uložen</b>"};
}

}  // namespace

TEST(TFExport, PanelsOfEachModeAndTheirScreenshots)
{
    Podklad p;
    p.nastaveni.AdresaDeniku = "https://denik.example.org";
    TFExport f;
    TVylet vylet;
    // Mode 0 shows the XML panel and mode 1 the diary panel. PVylet appears only in mode 1 without
    // a TVylet, when the dialog itself has to ask for the name, date and description.
    struct Case {
        const char* jmeno;
        int rezim;
        const TVylet* vylet;
        bool xml, denik, udaje;
    } cases[] = {
        {"TFExport-xml", 0, nullptr, true, false, false},
        {"TFExport-denik-vylet", 1, &vylet, false, true, false},
        {"TFExport-denik", 1, nullptr, false, true, true},
    };
    for (const Case& c : cases) {
        spust(f, p, c.rezim, c.vylet, [&](QWidget* d) {
            EXPECT_EQ(child(d, "PXml")->isVisible(), c.xml) << c.jmeno;
            EXPECT_EQ(child(d, "POnLineDenik")->isVisible(), c.denik) << c.jmeno;
            EXPECT_EQ(child(d, "PVylet")->isVisible(), c.udaje) << c.jmeno;
            EXPECT_TRUE(child(d, "PTlacitka")->isVisible());
            EXPECT_TRUE(child(d, "Progress")->isVisible());
            if (c.udaje) {
                // The name comes from the title given to Zobraz, not from the route, which is
                // called "Okruh"; the description does come from the route's note.
                EXPECT_EQ(child<QLineEdit>(d, "ENazevVyletu")->text(), "Okruh kolem");
                EXPECT_EQ(child<QDateEdit>(d, "DTDatumVyletu")->date(), QDate::currentDate());
                EXPECT_EQ(child<QPlainTextEdit>(d, "MPopisVyletu")->toPlainText(), "Přes Bor");
            }
            // The focus starts at the user name in mode 1 and otherwise at the profile width,
            // whose number field is asked through its inner line edit.
            QWidget* prvni = c.rezim == 1 ? child(d, "EUsername") : child<QSpinBox>(d, "SESirkaProfilu")->findChild<QLineEdit*>();
            EXPECT_TRUE(prvni->hasFocus()) << c.jmeno;
            // Every visible label shows its whole text.
            for (QLabel* l : d->findChildren<QLabel*>())
                if (l->isVisible() && !l->wordWrap()) {
                    // For a label without wrapping the size hint is the room its whole text needs,
                    // so a narrower label would be cut off. Wrapped labels are left out because
                    // their hint does not say this.
                    EXPECT_GE(l->width(), l->sizeHint().width()) << c.jmeno << " " << l->objectName().toStdString();
                }
            bltest::saveScreenshot(d, c.jmeno);
        });
    }
}

TEST(TFExport, SizeFieldsTakeDigitsOnlyAndACancelledSaveKeepsTheDialog)
{
    Podklad p;
    TFExport f;
    bool otevrenPoZruseni = false;
    spust(f, p, 0, nullptr, [&](QWidget* d) {
        for (const char* jmeno : {"SESirkaProfilu", "SEVyskaMapy", "SEKomprese"}) {
            QLineEdit* e = child<QSpinBox>(d, jmeno)->findChild<QLineEdit*>();
            // Selecting everything makes the typed keys replace the preset number instead of being
            // added to it.
            e->selectAll();
            // The minus sign and the letters are dropped, which leaves 200. SEKomprese also
            // refuses the last digit and stays at 20.
            QTest::keyClicks(e, "-2a0x0");
            EXPECT_EQ(e->text(), jmeno == std::string("SEKomprese") ? "20" : "200") << jmeno;
        }
        // The save dialog opens inside the click on BExport, so its answer is queued first.
        bltest::whenModal([](QWidget* sd) {
            EXPECT_EQ(sd->objectName(), "SDXml");
            static_cast<QDialog*>(sd)->reject();
        }, d);
        child<QPushButton>(d, "BExport")->click();
        // Read before spust presses Storno, otherwise the dialog would be closed in any case.
        otevrenPoZruseni = d->isVisible();
    });
    EXPECT_TRUE(otevrenPoZruseni);
    EXPECT_FALSE(f.Prijato());
}

TEST(TFExport, XmlExportWritesTheChosenFileWithItsPicturesAndSaysSo)
{
    bltest::PodkladyTrasy pt;
    TFNast* predchozi = FNast;
    // The dialog is to use the settings of the shared set-up, so the global pointer is redirected
    // for the time of Zobraz and restored before the checks.
    FNast = &pt.nast;
    TFExport f;
    const QString slozka = bltest::freshDir("tfexport-xml");
    bl::ScopedMessageRecorder zpravy;
    bltest::whenModal([&](QWidget* d) {
        // Only the profile height is changed among the sizes: the picture has to come out 750 by
        // 300, while the map keeps the 750 by 500 of the set-up.
        child<QSpinBox>(d, "SEVyskaProfilu")->setValue(300);
        child<QSpinBox>(d, "SEKomprese")->setValue(60);
        bltest::whenModal([&](QWidget* sd) {
            EXPECT_EQ(sd->objectName(), "SDXml");
            // The name is typed without an extension; the export has to add .xml and to derive the
            // picture names from the same base.
            sd->findChild<QLineEdit*>("fileNameEdit")->setText(slozka + "/trasa");
            // accept is protected in QFileDialog, so it is called through the meta-object.
            QMetaObject::invokeMethod(sd, "accept");
        }, d);
        // Storno is not pressed afterwards: Zobraz returns here only because the successful export
        // closes the dialog.
        child<QPushButton>(d, "BExport")->click();
    });
    const bool prijato = f.Zobraz("Okruh", pt.trasa, &bltest::malaOblast(), nullptr, &pt.statistika, pt.nazvy, 0, nullptr);
    FNast = predchozi;
    EXPECT_TRUE(prijato);
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().FExport.ExportUspesny});
    EXPECT_TRUE(QFile::exists(slozka + "/trasa.xml"));
    // The pictures of the shared set-up, at the sizes asked for.
    for (auto [soubor, velikost] : {std::pair{"/trasa-profil.jpg", QSize(750, 300)}, {"/trasa-mapa.jpg", QSize(750, 500)}}) {
        // A JPEG file begins with the bytes FF D8, so this tells a real picture from a file that
        // merely has the extension.
        EXPECT_EQ(bltest::readFileBytes(slozka + soubor).substr(0, 2), "\xFF\xD8") << soubor;
        EXPECT_EQ(QImage(slozka + soubor).size(), velikost) << soubor;
    }
    EXPECT_EQ(f.AdresarUlozeni(), slozka);
}

TEST(TFExport, UploadShowsTheReplyAndAFailureKeepsTheDialogOpen)
{
    Podklad p;
    TestServer server(rozbalenyBalicek, TestServer::Tls::Matching);
    ASSERT_TRUE(server.ok()) << server.error();
    TFExport f;
    bl::ScopedMessageRecorder zpravy;

    struct Case {
        std::string adresa, jmeno, heslo;
        bool prijato;
        std::string zprava;  // the first message
    };
    const std::string https = server.baseUrl() + "/denik";
    // Dropping the first five characters removes "https" and leaves "://" with the rest, so the
    // same server is addressed by plain http.
    const std::string http = "http" + https.substr(5);
    // A server started and stopped at once leaves an address where nothing listens any more, which
    // gives a refused connection without guessing a free port.
    TestServer dole([](const TestRequest&) { return TestResponse{200, ""}; }, TestServer::Tls::Matching);
    const std::string doleAdresa = dole.baseUrl();
    dole.stop();
    // A name of two characters is refused and one of three is accepted, even with an empty
    // password. The http address is refused although name and password are filled in.
    const Case cases[] = {
        {https, "ab", "", false, Zpravy().FExport.VyplnLogin},
        {https, "abc", "", true, "Výlet <b>uložen</b>"},  // shown as it came, as plain text
        {http, "jan", "heslo", false, NahradText(Zpravy().FExport.AdresaNeniHttps, "#", http)},
        {doleAdresa, "jan", "heslo", false, NahradText(Zpravy().FExport.ChybaSpojeni, "#", Zpravy().Sit.NelzeSpojit)},
    };
    for (const Case& c : cases) {
        p.nastaveni.AdresaDeniku = c.adresa;
        zpravy.clear();
        // The server counts over all the rows, so each one is judged by the difference.
        const int predtim = server.requestCount();
        bool otevren = false;
        const bool prijato = spust(f, p, 1, nullptr, [&](QWidget* d) {
            child<QLineEdit>(d, "EUsername")->setText(QString::fromStdString(c.jmeno));
            child<QLineEdit>(d, "EPassword")->setText(QString::fromStdString(c.heslo));
            child<QPushButton>(d, "BExport")->click();
            // When the input is refused no upload starts and this returns at once; otherwise it
            // waits for the reply or the failure.
            EXPECT_TRUE(bltest::waitFor([&] { return !f.Odesila(); }));
            otevren = d->isVisible();
        });
        EXPECT_EQ(prijato, c.prijato) << c.adresa << " " << c.jmeno;
        EXPECT_EQ(otevren, !c.prijato) << c.adresa;
        ASSERT_FALSE(zpravy.texts().empty()) << c.adresa;
        // Only the beginning is compared, because a message may go on after the expected text. The
        // assertion above ensures that there is a first one.
        EXPECT_EQ(zpravy.texts()[0].substr(0, c.zprava.size()), c.zprava);
        // A refused row must not reach the server at all. The last row goes to the stopped
        // address, so it adds nothing here either.
        EXPECT_EQ(server.requestCount() - predtim, c.prijato ? 1 : 0);
    }
}

// A service that takes the package and never answers: the upload runs on
// the dialog's worker, the bar shows the wait, and Storno closes the dialog
// at once with nothing of the upload arriving afterwards.
TEST(TFExport, StornoEndsAnUploadThatGetsNoAnswer)
{
    Podklad p;
    TestServer server([](const TestRequest&) { return TestResponse::never(); }, TestServer::Tls::Matching);
    ASSERT_TRUE(server.ok()) << server.error();
    p.nastaveni.AdresaDeniku = server.baseUrl();
    TFExport f;
    bl::ScopedMessageRecorder zpravy;
    bool cekal = false;
    const bool prijato = spust(f, p, 1, nullptr, [&](QWidget* d) {
        child<QLineEdit>(d, "EUsername")->setText("jan");
        child<QLineEdit>(d, "EPassword")->setText("heslo");
        child<QPushButton>(d, "BExport")->click();
        // Storno has to hit an upload that is truly under way, so the request must have reached
        // the server first. A failed assertion leaves only this lambda, and spust still closes the
        // dialog.
        ASSERT_TRUE(bltest::waitFor([&] { return server.requestCount() == 1; }));
        auto* bar = child<QProgressBar>(d, "Progress");
        // A progress bar whose maximum equals its minimum of 0 shows a busy indicator instead of a
        // percentage. BExport is disabled so that a second upload cannot start meanwhile.
        cekal = f.Odesila() && bar->maximum() == 0 && !child<QPushButton>(d, "BExport")->isEnabled();
        EXPECT_NE(f.findChild<QObject*>("WOdeslani"), nullptr);
        child<QPushButton>(d, "BStorno")->click();
        EXPECT_FALSE(d->isVisible());
        // Checked without waiting: the upload has to be over by the time the click returns, and
        // the bar is back to its ordinary range.
        EXPECT_FALSE(f.Odesila());
        EXPECT_EQ(bar->maximum(), 100);
    });
    EXPECT_TRUE(cekal);
    EXPECT_FALSE(prijato);
    // Results still queued by the worker would be delivered now, and a late one would show up as a
    // message.
    QCoreApplication::processEvents();
    EXPECT_TRUE(zpravy.texts().empty()) << zpravy.texts()[0];
}

namespace {

const QString Heslo = QStringLiteral("Tajne-heslo-42");

// The folder of the INI store and everything else the program keeps.
void ZadneHesloVSouborech()
{
    // The number of files searched must be above zero, otherwise an empty or wrong folder would
    // pass as free of the password.
    int souboru = 0;
    EXPECT_EQ(bltest::filesContaining(bltest::testRoot(), Heslo.toUtf8(), &souboru), QStringList());
    EXPECT_GT(souboru, 0);
}

// One upload with the account typed in.
void odesli(TFExport& f, Podklad& p, const QString& heslo)
{
    spust(f, p, 1, nullptr, [&](QWidget* d) {
        child<QLineEdit>(d, "EUsername")->setText("jezdec");
        child<QLineEdit>(d, "EPassword")->setText(heslo);
        child<QPushButton>(d, "BExport")->click();
        // The account is handed on only with a finished upload, so the dialog must not be
        // cancelled before that.
        EXPECT_TRUE(bltest::waitFor([&] { return !f.Odesila(); }));
    });
    EXPECT_TRUE(f.Prijato());
}

// The next run: a new keyring client and window over empty settings (the
// name comes from the keyring or the settings the window keeps); the upload
// dialog opens with the account it found.
void dalsiBeh(Podklad& p, const QString& heslo, const char* snimek = nullptr)
{
    // Declared before the window and so destroyed after it; the window never holds a client that
    // is gone.
    bl::CredentialStore klicenka;
    TFExport f;
    f.NactiStav(bl::IniStore());
    f.PouzijKlicenku(&klicenka);
    // The keyring answers later than it is asked, and the fields are checked as soon as the dialog
    // opens, so the answer has to be there first.
    ASSERT_TRUE(bltest::waitFor([&] { return klicenka.pending() == 0; }));
    spust(f, p, 1, nullptr, [&](QWidget* d) {
        EXPECT_EQ(child<QLineEdit>(d, "EUsername")->text(), "jezdec");
        EXPECT_EQ(child<QLineEdit>(d, "EPassword")->text(), heslo);
        if (snimek)
            bltest::saveScreenshot(d, snimek);
    });
}

}  // namespace

TEST(SKlicenkou, TheAccountComesBackAfterARestartAndNeverReachesTheSettingsFile)
{
    if (!std::getenv("BL_SKLICENKOU"))
        GTEST_SKIP() << "needs the Secret Service of tests/support/sklicenkou.sh";
    Podklad p;
    TestServer server(rozbalenyBalicek, TestServer::Tls::Matching);
    p.nastaveni.AdresaDeniku = server.baseUrl() + "/denik";
    // The recorder spans both runs, so the count at the end also covers the second one.
    bl::ScopedMessageRecorder zpravy;
    {
        // The end of this block stands for the end of the program: window and client are gone, and
        // only the keyring and the files remain.
        bl::CredentialStore klicenka;
        TFExport f;
        f.PouzijKlicenku(&klicenka);
        ASSERT_TRUE(bltest::waitFor([&] { return klicenka.pending() == 0; }));
        odesli(f, p, Heslo);
        // The account must be stored before the client is destroyed, or the next run could not
        // find it.
        ASSERT_TRUE(bltest::waitFor([&] { return klicenka.pending() == 0; }, 20000));
        bl::IniStore ini;
        ini.writeString("FExport", "Password", "stara kopie");  // left by an older version
        // Saving the state has to delete the old password entry, not just leave it alone. The file
        // is then written so that the search below has the real settings to look through.
        f.UlozStav(ini);
        ASSERT_TRUE(ini.save());
        EXPECT_FALSE(ini.hasKey("FExport", "Password"));
    }
    ZadneHesloVSouborech();

    dalsiBeh(p, Heslo);
    EXPECT_EQ(zpravy.texts().size(), 1u);  // the reply of the upload, no keyring message
}

// No keyring: the typed password serves every upload of the run, the user
// is told once, in the program's words, that it cannot be kept; the account
// name is kept in the settings for the next run.
TEST(BezKlicenky, TheTypedPasswordServesTheRunTheNameIsKeptAndTheUserIsToldOnce)
{
    Podklad p;
    TestServer server(rozbalenyBalicek, TestServer::Tls::Matching);
    p.nastaveni.AdresaDeniku = server.baseUrl() + "/denik";
    bl::ScopedMessageRecorder zpravy;
    {
        bl::CredentialStore klicenka;
        TFExport f;
        f.NactiStav(bl::IniStore());
        f.PouzijKlicenku(&klicenka);
        for (int i = 0; i < 2; ++i) {
            // The two passwords differ by the digit at the end but both contain Heslo, so a single
            // search of the files covers them.
            odesli(f, p, Heslo + QString::number(i));
            // Waiting in every turn lets the failed write be reported before the warnings are
            // counted, so a repeated warning would be seen.
            ASSERT_TRUE(bltest::waitFor([&] { return klicenka.pending() == 0; }, 20000));
        }
        EXPECT_EQ(server.requestCount(), 2);
        // The replies of the two uploads are recorded too, so the warnings are picked out before
        // comparing.
        std::vector<std::string> varovani;
        for (const auto& z : zpravy.messages())
            if (z.kind == bl::MessageKind::Warning)
                varovani.push_back(z.text);
        EXPECT_EQ(varovani, std::vector<std::string>{Zpravy().Klicenka.NelzeUlozit});
        bl::IniStore ini;
        f.UlozStav(ini);
        ASSERT_TRUE(ini.save());
    }
    ZadneHesloVSouborech();

    // From here the second run must stay silent: merely finding no keyring at start gives no
    // warning.
    zpravy.clear();
    // The name is expected back from the settings while the password field is empty.
    dalsiBeh(p, QString(), "TFExport-bez-klicenky");
    EXPECT_TRUE(zpravy.texts().empty());
}
