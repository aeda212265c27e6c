// The route's e-mail from the page files in a folder, sent to aiosmtpd and
// read back with Python's email package.
#include "export/EmailTrasy.h"

#include "Podklady.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"
#include "support/SmtpServer.h"
#include "support/TestServers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>

#include <algorithm>

using bltest::TestSmtpServer;

namespace {

// "trasa.html" in Windows-1250 and the six files of its folder "trasa/".
std::string strankaSeSoubory(const QString& nazev)
{
    const QString slozka = bltest::freshDir(nazev);
    QDir().mkpath(slozka + "/trasa");
    // The page is stored as Windows-1250 bytes, says so in its meta tag and has CRLF line ends, so
    // a test can check that the charset, the letters and the line ends all come out right in the
    // mail.
    bl::saveFile(slozka + "/trasa.html",
                 bl::cp1250::fromUtf8("<html><head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                      "charset=Windows-1250\">\r\n</head><body><h1>Výlet</h1>"
                                      "<img src=\"cid:trasa-profil.jpg\"></body></html>"));
    // Each picture lies here both as JPEG and as BMP, so which one gets attached depends on the
    // options and not on what the folder holds. The content is "obsah " and the file's own name.
    for (const char* f : {"trasa-profil.jpg", "trasa-mapa.jpg", "trasa-profil.bmp", "trasa-mapa.bmp", "trasa.t",
                          "trasa.kml", "trasa.plt", "trasa.gpx"})
        bl::saveFile(slozka + "/trasa/" + f, std::string("obsah ") + f);
    // The folder goes to ZpravaEmailu with its closing slash; the tests that build the path
    // themselves add it too.
    return slozka.toStdString() + "/";
}

// Client settings that match a running test server: its own port, STARTTLS as the tests start it,
// and the CA file of the test certificates.
bl::SmtpServerSettings server(const TestSmtpServer& s)
{
    bl::SmtpServerSettings n;
    n.host = "127.0.0.1";
    n.port = s.port();
    n.security = bl::SmtpSecurity::StartTls;
    n.caFile = bltest::TestCertificates::get().caFile.toStdString();
    return n;
}

// One "type id" string for each part, in message order. A part without a content id keeps the
// space after its type, hence the expected "text/html " and "text/plain ".
QStringList typyCasti(const QJsonObject& zprava)
{
    QStringList out;
    for (const QJsonValue& p : zprava["message"].toObject()["parts"].toArray())
        out << p["content_type"].toString() + " " + p["content_id"].toString();
    return out;
}

}  // namespace

TEST(EmailTrasy, TheGreetingNamesTheSenderOnlyWhenGiven)
{
    // With an empty name the clause about the sender is left out and the sentence ends right after
    // "Bralinovka".
    EXPECT_EQ(PozdravEmailu(""),
              "Dobrý den,\nv příloze tohoto e-mailu najdete trasu vygenerovanou počítačovým programem Bralinovka."
              "\n\nS pozdravem\n  Bralinovka\n  www.bralinovka.cz");
    EXPECT_EQ(PozdravEmailu("Jan"),
              "Dobrý den,\nv příloze tohoto e-mailu najdete trasu vygenerovanou počítačovým programem Bralinovka, "
              "kterou Vám posílá Jan.\n\nS pozdravem\n  Bralinovka\n  www.bralinovka.cz");
    // A "#" of the name stays the name's.
    EXPECT_EQ(PozdravEmailu("Jan #2"),
              "Dobrý den,\nv příloze tohoto e-mailu najdete trasu vygenerovanou počítačovým programem Bralinovka, "
              "kterou Vám posílá Jan #2.\n\nS pozdravem\n  Bralinovka\n  www.bralinovka.cz");
    // The first non-empty argument wins, from left to right; the last one serves as the fallback.
    EXPECT_EQ(PrvniNeprazdny("", "", "Trasa"), "Trasa");
    EXPECT_EQ(PrvniNeprazdny("", "Výlet", "Trasa"), "Výlet");
    EXPECT_EQ(PrvniNeprazdny("Okruh", "Výlet", "Trasa"), "Okruh");
}

TEST(EmailTrasy, ThePageAndItsFilesReachEachRecipientLineOverOneConnection)
{
    TestSmtpServer smtp(TestSmtpServer::Tls::StartTls);
    ASSERT_TRUE(smtp.ok()) << smtp.error();
    // Only the name, address and subject are set here, so the parts expected below also pin the
    // defaults: formatted text, JPEG pictures and all four route files.
    TVolbyEmailu volby;
    volby.Jmeno = "Jan";
    volby.Email = "jan@example.org";
    volby.Predmet = "Výlet";
    std::string chyba;
    const std::optional<bl::MailMessage> zprava = ZpravaEmailu(volby, strankaSeSoubory("email-html"), chyba);
    ASSERT_TRUE(zprava) << chyba;
    bl::SmtpClient klient;
    klient.setServer(server(smtp));
    // The list mixes CRLF and LF ends with an empty line and one of spaces only. Two addresses
    // remain, and an empty result means that no line failed.
    EXPECT_TRUE(OdesliEmaily(klient, *zprava, "eva@example.org\r\n\r\n   \npetr@example.org\n").empty());
    ASSERT_TRUE(smtp.waitForMessages(2));
    const auto prisle = smtp.messages();
    ASSERT_EQ(prisle.size(), 2u);
    // The same peer for both messages shows that the client kept its connection between
    // recipients.
    EXPECT_EQ(prisle[0]["peer"], prisle[1]["peer"]);
    // Each line gets a message of its own, so the second envelope names petr and not eva.
    EXPECT_EQ(prisle[1]["rcpt_tos"].toArray(), QJsonArray{"petr@example.org"});
    const QJsonObject m = prisle[0]["message"].toObject();
    EXPECT_EQ(m["subject"].toString(), "Výlet");
    // The raw header shows the encoding: "ý" is the bytes C3 BD in UTF-8, so "Výlet" becomes
    // V=C3=BDlet.
    EXPECT_EQ(m["subject_raw"].toString(), "=?UTF-8?Q?V=C3=BDlet?=");
    EXPECT_EQ(typyCasti(prisle[0]),
              (QStringList{"text/html ", "image/jpeg <trasa-profil.jpg>", "image/jpeg <trasa-mapa.jpg>",
                           "application/octet-stream <trasa.t>", "application/xml <trasa.kml>",
                           "application/octet-stream <trasa.plt>", "application/xml <trasa.gpx>"}));
    const QJsonObject html = m["parts"].toArray()[0].toObject();
    EXPECT_EQ(html["charset"].toString(), "utf-8");
    EXPECT_TRUE(html["text"].toString().contains("<h1>Výlet</h1>"));
    // The declaration inside the page has to change along with its bytes, or a reader that trusts
    // the meta tag would garble the accents.
    EXPECT_TRUE(html["text"].toString().contains("charset=utf-8\">"));
    EXPECT_FALSE(html["text"].toString().contains("\r"));
    EXPECT_EQ(m["parts"].toArray()[1].toObject()["disposition"].toString(), "inline");
}

TEST(EmailTrasy, PlainTextCarriesTheGreetingAndTheChosenPictures)
{
    TestSmtpServer smtp(TestSmtpServer::Tls::StartTls);
    ASSERT_TRUE(smtp.ok()) << smtp.error();
    TVolbyEmailu volby;
    volby.FormatovanyText = false;
    volby.Jpeg = false;
    volby.T = volby.Kml = volby.Plt = volby.Gpx = false;
    volby.Email = "jan@example.org";
    volby.Predmet = "Trasa";
    std::string chyba;
    const auto zprava = ZpravaEmailu(volby, strankaSeSoubory("email-text"), chyba);
    ASSERT_TRUE(zprava) << chyba;
    bl::SmtpClient klient;
    klient.setServer(server(smtp));
    EXPECT_TRUE(OdesliEmaily(klient, *zprava, "eva@example.org").empty());
    ASSERT_TRUE(smtp.waitForMessages(1));
    const auto prisle = smtp.messages();
    EXPECT_EQ(typyCasti(prisle[0]),
              (QStringList{"text/plain ", "image/bmp <trasa-profil.bmp>", "image/bmp <trasa-mapa.bmp>"}));
    // Jmeno was left unset, so the text must equal the greeting for an empty name.
    EXPECT_EQ(prisle[0]["message"].toObject()["parts"].toArray()[0].toObject()["text"].toString().toStdString(),
              PozdravEmailu(""));

    // A page that was not written is reported; nothing is sent.
    volby.FormatovanyText = true;
    EXPECT_FALSE(ZpravaEmailu(volby, bltest::freshDir("email-bez-stranky").toStdString() + "/", chyba));
    EXPECT_FALSE(chyba.empty());

    // A failed line is reported with its line; the others still go.
    const auto chyby = OdesliEmaily(klient, *zprava, "žofie@example.org\neva@example.org");
    // The count includes the message sent earlier in this test: that one and the new one to eva
    // make two, and the failed line adds none.
    ASSERT_TRUE(smtp.waitForMessages(2));
    ASSERT_EQ(chyby.size(), 1u);
    EXPECT_EQ(chyby[0].Radek, "žofie@example.org");
}

TEST(EmailTrasy, TheRoutePageWriterFillsTheMessageWithWhatItWrote)
{
    bltest::PodkladyTrasy pt;
    TVolbyStranky stranka;
    stranka.Kml = false;  // not chosen: not attached
    TVzhledStranky vzhled;
    vzhled.StejnyNazev = false;  // the e-mail names the folder after the page all the same
    const std::string slozka = bltest::freshDir("email-stranka").toStdString() + "/";
    TVolbyEmailu volby;
    volby.Email = "jan@example.org";
    volby.Predmet = "Okruh";
    ASSERT_TRUE(ZapisStrankuEmailu(pt.podklady(), stranka, vzhled, slozka, "Okruh", volby));
    EXPECT_TRUE(volby.Profil && volby.Mapa && volby.T && volby.Plt && volby.Gpx);
    // Kml is on by default, so the false here comes from ZapisStrankuEmailu, which sets the
    // options to match what it wrote.
    EXPECT_FALSE(volby.Kml);
    std::string chyba;
    const auto zprava = ZpravaEmailu(volby, slozka, chyba);
    ASSERT_TRUE(zprava) << chyba;
    // Six parts: the page, two pictures, and the .t, .plt and .gpx files.
    ASSERT_EQ(zprava->parts.size(), 6u);
    const std::string& html = zprava->parts[0].text;
    // Every picture the page shows travels with it under its content id.
    for (const char* id : {"trasa-profil.jpg", "trasa-mapa.jpg"}) {
        EXPECT_NE(html.find(std::string("cid:") + id), std::string::npos) << id;
        // The id in the part is bare, as in the page's "cid:" link; the angle brackets appear only
        // in the message as read back from the server.
        EXPECT_TRUE(std::any_of(zprava->parts.begin(), zprava->parts.end(),
                                [&](const bl::MailPart& p) { return p.contentId == id; })) << id;
    }
    EXPECT_EQ(html.find("charset=windows-1250"), std::string::npos);
    EXPECT_NE(html.find("Okruh"), std::string::npos);
}
