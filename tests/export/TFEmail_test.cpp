// The e-mail and login dialogs offscreen, sending to aiosmtpd on 127.0.0.1;
// the login kept in the keyring (SKlicenkou*: tests/support/sklicenkou.sh).
#include "export/ui/TFEmail.h"
#include "export/ui/TFExportHtml.h"
#include "export/ui/TFLogin.h"

#include "Podklady.h"

#include "language/TZpravy.h"
#include "platform/CredentialStore.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "settings/TFNast.h"
#include "platform/MessageService.h"
#include "support/FormTest.h"
#include "support/SmtpServer.h"
#include "support/TestServers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <cstdlib>

using bltest::child;
using bltest::TestSmtpServer;

namespace {

// The page and files that the web page writer leaves for a sending.
TStrankaEmailu stranka(int* zapsano = nullptr, std::string* titulek = nullptr)
{
    TStrankaEmailu s;
    // The lambda holds the two raw pointers, so the caller's variables must outlive the sending.
    // Either may be null, in which case that value is not reported.
    s.Zapis = [zapsano, titulek](const std::string& slozka, const std::string& t, TVolbyEmailu& volby) {
        // The names are joined to slozka without a separator, so it has to arrive ending in one.
        // mkpath also creates the missing parents, which lets trasa.html be saved into slozka
        // right after.
        QDir().mkpath(QString::fromStdString(slozka + "trasa"));
        bl::saveFile(QString::fromStdString(slozka + "trasa.html"), "<html><body>" + t + "</body></html>");
        for (const char* f : {"trasa-profil.jpg", "trasa-mapa.jpg", "trasa.t", "trasa.kml", "trasa.plt", "trasa.gpx"})
            bl::saveFile(QString::fromStdString(slozka + "trasa/" + f), f);
        // The .kml and .plt files exist on disk but are switched off here, so a sending has to go
        // by volby and not by what lies in the folder. The test of the parts relies on this.
        volby.Kml = volby.Plt = false;
        if (zapsano)
            ++*zapsano;
        if (titulek)
            *titulek = t;
        return true;
    };
    return s;
}

// The action is queued before Zobraz because Zobraz does not return until the dialog closes;
// queued afterwards it would come too late.
void spust(TFEmail& f, const std::string& titulek, TStrankaEmailu s, std::function<void(QWidget*)> akce)
{
    bltest::whenModal([&f, akce](QWidget* d) {
        akce(d);
        // A successful sending closes the dialog by itself. In the other cases Storno ends it
        // here, otherwise Zobraz would never return and the test would hang.
        if (f.isVisible())
            child<QPushButton>(d, "BStorno")->click();
    });
    f.Zobraz(titulek, std::move(s));
}

void nastavServer(QWidget* d, const TestSmtpServer& s, const char* sifrovani)
{
    child<QLineEdit>(d, "EServer")->setText("127.0.0.1");
    child<QRadioButton>(d, sifrovani)->click();
    // The port is set after the click on the encryption button, since that click can put the usual
    // port of the choice into the field and replace the test server's one.
    child<QLineEdit>(d, "EPort")->setText(QString::number(s.port()));
    child<QLineEdit>(d, "EEmail")->setText("jan@example.org");
}

}  // namespace

TEST(TFEmail, FirstRunTheSavedStateAndScreenshots)
{
    TFEmail f;
    bl::IniStore prazdny;
    // Loading an empty store gives the first-run values that are checked below: port 25, RBBez and
    // RBFormatovanyText.
    f.NactiStav(prazdny);
    spust(f, "Okruh", stranka(), [](QWidget* d) {
        EXPECT_EQ(child<QTabWidget>(d, "PC")->currentWidget(), child(d, "TSOdeslani"));
        EXPECT_FALSE(child<QPushButton>(d, "BOdeslat")->isEnabled());
        EXPECT_TRUE(child(d, "MKomuHrom")->hasFocus());
        EXPECT_EQ(child<QLineEdit>(d, "EPredmet")->text(), "Okruh");
        QTest::keyClicks(child(d, "MKomuHrom"), "eva@example.org");
        EXPECT_TRUE(child<QPushButton>(d, "BOdeslat")->isEnabled());
        bltest::saveScreenshot(d, "TFEmail-odeslani");
        child<QTabWidget>(d, "PC")->setCurrentWidget(child(d, "TSNastaveni"));
        EXPECT_EQ(child<QLineEdit>(d, "EPort")->text(), "25");
        EXPECT_TRUE(child<QRadioButton>(d, "RBBez")->isChecked());
        EXPECT_TRUE(child<QRadioButton>(d, "RBFormatovanyText")->isChecked());
        // The usual port of each choice; a typed one stays.
        for (auto [rb, port] : {std::pair{"RBSsl", "465"}, {"RBTls", "587"}, {"RBBez", "25"}}) {
            // The field starts at 25, so each click finds the usual port of the previous choice
            // and swaps it: 25 to 465, 465 to 587, 587 back to 25.
            child<QRadioButton>(d, rb)->click();
            EXPECT_EQ(child<QLineEdit>(d, "EPort")->text(), port);
        }
        bltest::saveScreenshot(d, "TFEmail-nastaveni");
    });

    // A row is the stored number, the button it checks and the number written back. The unknown 5
    // checks none of the three buttons, as no name equals "", and is still written back as 2.
    for (auto [tls, rb, zapsano] : {std::tuple{2, "RBSsl", 2}, {1, "RBTls", 1}, {5, "", 2}}) {
        bl::IniStore ini;
        ini.writeInt("FEmail", "TLS", tls);
        ini.writeBool("FEmail", "FormatovanyText", false);
        ini.writeString("FLogin", "Heslo", "stara kopie");  // left by an older version
        // The same form loads every row, so a load also has to clear what the row before left:
        // RBTls from the second row must be unchecked by the third.
        f.NactiStav(ini);
        for (const char* b : {"RBBez", "RBTls", "RBSsl"})
            EXPECT_EQ(child<QRadioButton>(&f, b)->isChecked(), std::string(b) == rb) << tls << b;
        EXPECT_TRUE(child<QRadioButton>(&f, "RBProstyText")->isChecked());
        f.UlozStav(ini);
        EXPECT_EQ(ini.readInt("FEmail", "TLS", -1), zapsano);
        // The store holds no port, and a button set from the store does not act like a click: with
        // RBSsl checked the port written is 25, not 465.
        EXPECT_EQ(ini.readString("FEmail", "Port", ""), "25");
        // The key itself has to be gone; an entry merely emptied would still fail here.
        EXPECT_FALSE(ini.hasKey("FLogin", "Heslo"));
    }
}

TEST(TFEmail, WhatIsMissingOrUnsafeIsToldBeforeAnythingIsSent)
{
    TestSmtpServer smtp(TestSmtpServer::Tls::None, "jan:heslo");
    ASSERT_TRUE(smtp.ok()) << smtp.error();
    TFEmail f;
    TFLogin login;
    f.PouzijLogin(&login);
    bl::ScopedMessageRecorder zpravy;
    // One counter runs through all the cases. It is still zero at the end only if each refusal
    // comes before the page is written, not just before the connection.
    int zapsano = 0;
    // The port is kept as text so that a row can hold an empty or non-numeric entry just as a user
    // would type it.
    struct Case {
        QString server, port;
        const char* sifrovani;
        bool prihlaseni;
        std::string zprava;
        const char* pole;  // the field that gets the focus
    };
    // Valid ports run from 1 to 65535, so 0 and 70000 lie on either side of the range. In the last
    // row server and port are fine, so only the login without encryption stops it, and the focus
    // goes to the remedy, RBTls.
    const Case cases[] = {
        {"", "25", "RBBez", false, Zpravy().FEmail.NastavteSMTP, "EServer"},
        {"127.0.0.1", "", "RBBez", false, Zpravy().FEmail.NastavteSMTP, "EPort"},
        {"127.0.0.1", "0", "RBBez", false, Zpravy().FEmail.ChybnyPort, "EPort"},
        {"127.0.0.1", "70000", "RBBez", false, Zpravy().FEmail.ChybnyPort, "EPort"},
        {"127.0.0.1", "2x5", "RBBez", false, Zpravy().FEmail.ChybnyPort, "EPort"},
        {"127.0.0.1", QString::number(smtp.port()), "RBBez", true, Zpravy().FEmail.PrihlaseniBezSifrovani, "RBTls"},
    };
    for (const Case& c : cases) {
        zpravy.clear();
        spust(f, "Okruh", stranka(&zapsano), [&](QWidget* d) {
            // Clicked before the port is filled in, because the click may write its own usual port
            // over the value under test.
            child<QRadioButton>(d, c.sifrovani)->click();
            child<QLineEdit>(d, "EServer")->setText(c.server);
            child<QLineEdit>(d, "EPort")->setText(c.port);
            child<QCheckBox>(d, "CBAutorizace")->setChecked(c.prihlaseni);
            child<QPlainTextEdit>(d, "MKomuHrom")->setPlainText("eva@example.org");
            child<QPushButton>(d, "BOdeslat")->click();
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(child<QTabWidget>(d, "PC")->currentWidget(), child(d, "TSNastaveni"));
            EXPECT_TRUE(child(d, c.pole)->hasFocus()) << c.pole;
        });
        // Comparing the whole list also proves that a case gives one message only and does not go
        // on to a second check.
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>{c.zprava}) << c.port.toStdString();
    }
    // A cancelled login sends nothing either.
    spust(f, "Okruh", stranka(&zapsano), [&](QWidget* d) {
        // With encryption chosen, the check for an unencrypted login lets the sending through and
        // the login dialog is reached.
        child<QRadioButton>(d, "RBSsl")->click();
        child<QLineEdit>(d, "EServer")->setText("127.0.0.1");
        child<QCheckBox>(d, "CBAutorizace")->setChecked(true);
        child<QPlainTextEdit>(d, "MKomuHrom")->setPlainText("eva@example.org");
        // The login dialog opens inside the click on BOdeslat, so its answer must be queued before
        // that click.
        bltest::whenModal([](QWidget* l) { child<QPushButton>(l, "BSorno")->click(); }, d);
        child<QPushButton>(d, "BOdeslat")->click();
        EXPECT_TRUE(d->isVisible());
    });
    EXPECT_EQ(zapsano, 0);
    EXPECT_EQ(smtp.messages().size(), 0u);
}

TEST(TFEmail, SendsEachRecipientLineAfterTheLoginAndClosesWhenAllWent)
{
    TestSmtpServer smtp(TestSmtpServer::Tls::StartTls, "jan:tajne-heslo");
    ASSERT_TRUE(smtp.ok()) << smtp.error();
    TFNast nast;
    // The server's certificate belongs to the test authority, so the settings have to name its CA
    // file for the encrypted connection to be accepted.
    nast.CASoubor = bltest::TestCertificates::get().caFile.toStdString();
    TFEmail f;
    f.PouzijNastaveni(&nast);
    TFLogin login;
    f.PouzijLogin(&login);
    bl::ScopedMessageRecorder zpravy;
    std::string titulek;
    spust(f, "", stranka(nullptr, &titulek), [&](QWidget* d) {
        nastavServer(d, smtp, "RBTls");
        child<QLineEdit>(d, "EJmeno")->setText("Jan");
        child<QCheckBox>(d, "CBAutorizace")->setChecked(true);
        child<QLineEdit>(d, "EPredmet")->setText("Výlet");
        // The empty line between the addresses must be skipped: two messages are expected, not
        // three.
        child<QPlainTextEdit>(d, "MKomuHrom")->setPlainText("eva@example.org\n\npetr@example.org");
        bltest::whenModal([](QWidget* l) {
            EXPECT_EQ(l->objectName(), "FLogin_1");
            child<QLineEdit>(l, "ELogin")->setText("jan");
            child<QLineEdit>(l, "EHeslo")->setText("tajne-heslo");
            bltest::saveScreenshot(l, "TFLogin");
            child<QPushButton>(l, "BOK")->click();
        }, d);
        child<QPushButton>(d, "BOdeslat")->click();
        // The sending goes on after the click returns. Without this wait the dialog would still be
        // open, and spust would cancel it halfway.
        EXPECT_TRUE(bltest::waitFor([&] { return !f.Odesila(); }));
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_TRUE(zpravy.texts().empty());
    EXPECT_EQ(titulek, "Výlet");  // the page takes the subject when it has no title of its own
    // An assertion rather than an expectation, because the lines below index both messages.
    ASSERT_TRUE(smtp.waitForMessages(2));
    const auto prisle = smtp.messages();
    // The same peer for both means that the recipients share one connection instead of getting one
    // each.
    EXPECT_EQ(prisle[0]["peer"], prisle[1]["peer"]);
    EXPECT_EQ(prisle[0]["login"].toString(), "jan");
    const QJsonObject m = prisle[0]["message"].toObject();
    EXPECT_EQ(m["subject"].toString(), "Výlet");
    QStringList casti;
    for (const QJsonValue& p : m["parts"].toArray())
        casti << p.toObject()["content_id"].toString();
    // The first part is the page itself and has no content id. trasa.kml and trasa.plt are absent
    // because Zapis switched them off.
    EXPECT_EQ(casti, (QStringList{"", "<trasa-profil.jpg>", "<trasa-mapa.jpg>", "<trasa.t>", "<trasa.gpx>"}));
    EXPECT_EQ(login.Login(), "jan");  // kept for the next sending

    // One line that the server refuses: told with its line; the dialog stays.
    zpravy.clear();
    bool otevren = false;
    // The server, port and login are not entered again: the form and the login dialog keep them
    // from the first sending, so a bare BOK is enough.
    spust(f, "Okruh", stranka(), [&](QWidget* d) {
        // The refused line comes first, so the message to eva arrives only if the sending carries
        // on after a failure.
        child<QPlainTextEdit>(d, "MKomuHrom")->setPlainText("žofie@example.org\neva@example.org");
        bltest::whenModal([](QWidget* l) { child<QPushButton>(l, "BOK")->click(); }, d);
        child<QPushButton>(d, "BOdeslat")->click();
        EXPECT_TRUE(bltest::waitFor([&] { return !f.Odesila(); }));
        // Noted while the action runs, since spust closes the dialog right afterwards.
        otevren = d->isVisible();
    });
    EXPECT_TRUE(otevren);
    ASSERT_EQ(zpravy.texts().size(), 1u);
    const std::string t = zpravy.texts()[0];
    // rfind from position 0 that returns 0 means that the text begins with Chyba.
    EXPECT_EQ(t.rfind(Zpravy().FEmail.Chyba, 0), 0u);
    EXPECT_NE(t.find(" : " + Zpravy().FEmail.NeodeslanyEmail + " žofie@example.org"), std::string::npos) << t;
    // Two messages came from the first sending and the third is eva's.
    ASSERT_TRUE(smtp.waitForMessages(3));
}

TEST(TFEmail, TheMainWindowsCommandSendsThePageOfTheWebExportDialog)
{
    TestSmtpServer smtp(TestSmtpServer::Tls::StartTls);
    ASSERT_TRUE(smtp.ok()) << smtp.error();
    bltest::PodkladyTrasy pt;
    TFNast* predchoziNast = FNast;
    // The global settings pointer refers to a local of this test until it is put back below.
    // Nothing in between may leave the test early, or later tests would follow a dangling pointer.
    FNast = &pt.nast;
    TFExportHtml html;
    pt.nast.CASoubor = bltest::TestCertificates::get().caFile.toStdString();
    TFEmail f;
    f.PouzijNastaveni(&pt.nast);
    f.PouzijExportHtml(&html);
    bl::ScopedMessageRecorder zpravy;
    bltest::whenModal([&](QWidget* d) {
        nastavServer(d, smtp, "RBTls");
        child<QPlainTextEdit>(d, "MKomuHrom")->setPlainText("eva@example.org");
        child<QPushButton>(d, "BOdeslat")->click();
        EXPECT_TRUE(bltest::waitFor([&] { return !f.Odesila(); }));
        if (d->isVisible())
            child<QPushButton>(d, "BStorno")->click();
    });
    f.Zobraz("Okruh kolem", pt.trasa, &bltest::malaOblast(), nullptr, &pt.itinerar, &pt.statistika, &pt.nazvy,
             nullptr);
    FNast = predchoziNast;
    EXPECT_TRUE(zpravy.texts().empty());
    ASSERT_TRUE(smtp.waitForMessages(1));
    const QJsonObject m = smtp.messages()[0]["message"].toObject();
    EXPECT_EQ(m["subject"].toString(), "Okruh kolem");
    const QJsonArray casti = m["parts"].toArray();
    // The page and its two pictures are the least that must come; further attachments are not
    // checked here.
    ASSERT_GE(casti.size(), 3);
    EXPECT_EQ(casti[0].toObject()["content_type"].toString(), "text/html");
    const QString stranka = casti[0].toObject()["text"].toString();
    EXPECT_TRUE(stranka.contains("Okruh kolem"));
    // Both ends of the link are checked: the page refers to cid:trasa-mapa.jpg and a part has to
    // carry the id <trasa-mapa.jpg>, otherwise a mail reader has no picture to show.
    for (const char* id : {"trasa-profil.jpg", "trasa-mapa.jpg"}) {
        EXPECT_TRUE(stranka.contains(QString("cid:") + id)) << id;
        bool je = false;
        for (const QJsonValue& c : casti)
            je = je || c.toObject()["content_id"].toString() == QString("<%1>").arg(id);
        EXPECT_TRUE(je) << id;
    }
}

TEST(SKlicenkou, TheSmtpLoginComesBackAfterARestart)
{
    if (!std::getenv("BL_SKLICENKOU"))
        GTEST_SKIP() << "needs the Secret Service of tests/support/sklicenkou.sh";
    const QString heslo = QStringLiteral("Smtp-heslo-77");
    {
        // This block is the first run. Its objects are destroyed at the end of it, so the second
        // run below can get the login from the keyring only. The store is declared first and so
        // outlives the login that uses it.
        bl::CredentialStore klicenka;
        TFLogin login;
        login.PouzijKlicenku(&klicenka);
        ASSERT_TRUE(bltest::waitFor([&] { return klicenka.pending() == 0; }));
        bltest::whenModal([&](QWidget* l) {
            child<QLineEdit>(l, "ELogin")->setText("jan");
            child<QLineEdit>(l, "EHeslo")->setText(heslo);
            child<QPushButton>(l, "BOK")->click();
        });
        EXPECT_EQ(login.Zobraz(), 1);
        // The write to the keyring has to finish before the block destroys the store, or the
        // second run might find nothing. It gets a longer limit than the read.
        ASSERT_TRUE(bltest::waitFor([&] { return klicenka.pending() == 0; }, 20000));
        // Saving the settings as the program would puts a file on disk, so the search for the
        // password below covers it.
        TFEmail f;
        bl::IniStore ini;
        f.UlozStav(ini);
        ASSERT_TRUE(ini.save());
    }
    EXPECT_EQ(bltest::filesContaining(bltest::testRoot(), heslo.toUtf8()), QStringList());
    bl::CredentialStore klicenka;
    TFLogin login;
    login.PouzijKlicenku(&klicenka);
    ASSERT_TRUE(bltest::waitFor([&] { return klicenka.pending() == 0; }));
    EXPECT_EQ(login.Login(), "jan");
    EXPECT_EQ(login.Heslo(), heslo);
    bltest::whenModal([](QWidget* l) { child<QPushButton>(l, "BSorno")->click(); });
    // The return value tells the two endings apart: 1 after BOK, 0 after BSorno.
    EXPECT_EQ(login.Zobraz(), 0);
}
