// The on-line diary package: its PHP files byte for byte, the ZIP made in
// memory, and its upload to a local HTTPS server that unpacks it.
#include "export/OnLineDenik.h"

#include "diary/TVylet.h"
#include "language/TZpravy.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "platform/DateTime.h"
#include "platform/ZipArchive.h"
#include "regions/TOblast.h"
#include "support/MaleGrafy.h"
#include "support/TestServers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>

using bltest::TestRequest;
using bltest::TestResponse;
using bltest::TestServer;

namespace {

// The PHP files are Windows-1250 while the expected texts here are UTF-8, so they have to be
// converted before a comparison by bytes.
std::string cp(const std::string& utf8)
{
    return bl::cp1250::fromUtf8(utf8);
}

// Ústí (42) --7, 2 km-- (100005, of a joined map) --gap-- Bor (12), in map 101.
struct Vylet {
    TUkazateleNaUzly uzly;
    TUkazateleNaHrany hrany;
    TTrasa trasa;
    TOblast oblast;
    TNazvyKonstant nazvy;

    Vylet()
    {
        // The arguments after the name are height, longitude and latitude. The itinerary must
        // round 500.5 to 501 and 15.1234567 to 15.123457.
        TUzel* a = bltest::pridejMisto(uzly, 42, "Ústí", 500.5, 15.1234567, 49.5);
        a->TypMista = 5;
        a->Poznamka = "kaple";
        // This place has no name and an ID from a joined map. It is written as '(100005)' and its
        // ID goes out unchanged, without the region's number.
        TUzel* b = bltest::pridejMisto(uzly, 100005, "", 520, 15.2, 49.6);
        TUzel* c = bltest::pridejMisto(uzly, 12, "Bor", 480, 15.3, 49.7);
        THrana* ab = bltest::pridejCestu(hrany, 7, a, b, 2.0);
        ab->ZnaceniCyklo = 2;
        ab->CislaTras = "5 12";
        ab->Poznamka = "po 'hrázi'";
        trasa.Zacni(a);
        trasa.PridejUsek(ab, b);
        trasa.PridejUsek(nullptr, c);
        // Inside a double-quoted PHP string $password would be replaced by a variable, so the
        // dollar has to come out escaped.
        trasa.Nazev = "Okruh $password";
        trasa.Poznamka = "Je to 'fajn'\nopravdu";
        // The trip file rounds these: 2.12345 to 2.123, 123.5 to 124 and 99.4 to 99.
        trasa.Delka = 2.12345;
        trasa.SoucetStoupani = 123.5;
        trasa.SoucetKlesani = 99.4;
        // The region number makes local IDs unique: 101 * 100000 + 42 = 10100042 for Ústí, and
        // path 7 becomes 10100007.
        oblast.ID = 101;
    }
    ~Vylet()
    {
        // Paths go before places, because they were created with pointers to them.
        hrany.SmazVse();
        uzly.SmazVse();
    }
};

TVylet denikovyVylet()
{
    // The date is given as day, month, year, so this is 5 June, written as 2024-06-05.
    TVylet v(bl::dayNumberOf(bl::Date{5, 6, 2024}));
    v.Nazev = "Na Pálavu";
    // Times are fractions of a day: 8.5 / 24 is written as 08:30 and 1.5 / 24 as 01:30.
    v.Od = 8.5 / 24;
    v.Do = 0;  // no arrival time recorded
    v.Cas = 1.5 / 24;
    v.Delka = 42.5;
    v.PrumernaRychlost = 20;
    v.MaxRychlost = 51.3;
    v.NastVyska = 600;
    v.SjetaVyska = 590;
    v.Pocasi = 3;
    v.Vitr = 2;
    v.Kolo = "Author's";
    v.Poznamka = "Pěkně\nteplo $HOME";
    return v;
}

}  // namespace

TEST(OnLineDenik, TextFilterKeepsTheServicesCharactersAndNeverSplitsAnApostrophePair)
{
    // With 49 letters and a limit of 50, a doubled apostrophe would need places 50 and 51. It is
    // dropped whole and the b takes the last place. With a limit of 51 the pair just fits. Half a
    // pair would end the SQL string early.
    const std::string a49(49, 'a');
    struct Case {
        std::string text;
        int max;
        std::string expected;
    } cases[] = {
        {"O'Neil", 50, "O''Neil"},
        {a49 + "'b", 50, a49 + "b"},  // no room for the pair: the apostrophe goes
        {a49 + "'", 51, a49 + "''"},
        {std::string(60, 'x'), 50, std::string(50, 'x')},
        {"řádek\r\nnový\t\"x\"!?;=#@*_<>[]{}×÷\\", INT_MAX, "řádeknovýx"},
        {" §$%&()/+-:.,09", INT_MAX, " §$%&()/+-:.,09"},
        {"Ľuboš Ďurčo, Łódź, Şişli, Ŕ ß", 100, "Ľuboš Ďurčo, Łódź, Şişli, Ŕ ß"},
        {"€ – ‚„“ ™ 中", 100, "    "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpravTextProSql(c.text, c.max), c.expected) << c.text;
}

TEST(OnLineDenik, PhpFilesByteForByte)
{
    Vylet f;
    // The line break is removed, not replaced by a space, so the closing quotes and "opravdu"
    // meet. Apostrophes are doubled for SQL.
    EXPECT_EQ(PhpTrasy(f.trasa),
              cp("<?php\r\n$mysql_trasa=\"INSERT INTO trasa (nazev, poznamka, delka, nahoru, dolu) VALUES "
                 "('Okruh \\$password', 'Je to ''fajn''opravdu', 2.123, 124, 99)\";\r\n?>"));
    // A row describes a place and the path leaving it, so after the gap and at the end the path
    // columns are NULL with path ID -1. The distance adds up as 0, 2, 2, since the gap has no
    // length. $id_z_db stays unescaped for PHP to fill in. Notes start with a capital.
    EXPECT_EQ(PhpItinerare(f.trasa, f.oblast.ID, f.nazvy, false),
              cp("<?php\r\n$mysql_itinerar=\"INSERT INTO itinerar (id_uzivatele, id_trasy, poradi, vzdalenost, misto, "
                 "druh_mista, vyska, sirka, delka, poznamka_mista, druh_cesty, znaceni_cyklo, znaceni_pesi, "
                 "cislo_znaceni, poznamka_cesty, id_cesty, id_mista) VALUES "
                 "('$id_z_db', last_insert_id(), 1, 0, 'Ústí', 5, 501, 49.5, 15.123457, 'Kaple', 4, 2, 0, '5 12', "
                 "'Po ''hrázi''', 10100007, 10100042), "
                 "('$id_z_db', last_insert_id(), 2, 2, '(100005)', 0, 520, 49.6, 15.2, '', "
                 "NULL, NULL, NULL, NULL, NULL, -1, 100005), "
                 "('$id_z_db', last_insert_id(), 3, 2, 'Bor', 0, 480, 49.7, 15.3, '', "
                 "NULL, NULL, NULL, NULL, NULL, -1, 10100012)\";\r\n?>"));
    const TVylet v = denikovyVylet();
    // With a recorded trip the second argument is not used, so an empty one will do.
    EXPECT_EQ(PhpVyletu(&v, {}),
              cp("<?php\r\n$mysql_vylet=\"INSERT INTO vylet (id_uzivatele, id_trasy, nazev, datum, cas_odjezdu, "
                 "cas_prijezdu, stp, trp, avs, max, nahoru, dolu, tep_prumerny, tep_maximalni, kadence, energie, "
                 "pocasi, vitr, kolo, popis) VALUES ('$id_z_db', last_insert_id(), 'Na Pálavu', '2024-06-05', "
                 "'08:30', '00:00', '01:30', 42.5, 20, 51.3, 600, 590, 0, 0, 0, 0, 3, 2, 'Author''s', "
                 "'Pěkněteplo \\$HOME')\";\r\n?>"));
    TZadanyVylet zadany{"Výlet $password", bl::dayNumberOf(bl::Date{31, 12, 2025}), "Popis\r\nvýletu"};
    // Without a recorded trip the name, day and description typed by the user are used, and the
    // statement lists just the columns these can fill.
    EXPECT_EQ(PhpVyletu(nullptr, zadany),
              cp("<?php\r\n$mysql_vylet=\"INSERT INTO vylet (id_uzivatele, id_trasy, nazev, datum, popis) VALUES "
                 "('$id_z_db', last_insert_id(), 'Výlet \\$password', '2025-12-31', 'Popisvýletu')\";\r\n?>"));
    // The login is in single quotes, where PHP replaces no variables, so $x stays as it is and
    // only the apostrophe and the backslash need escaping.
    EXPECT_EQ(PhpPrihlaseni("jan", "a'b\\c$x"), "<?php\r\n$username='jan';$password='a\\'b\\\\c$x';\r\n?>");
}

namespace {

// The file of part "soubor" of a multipart body, with its header lines.
struct Soubor {
    std::string hlavicka, data;
};

// Takes the first part of the body whatever its name, which is why the test checks the name in the
// header lines itself. An unexpected body gives an empty result.
Soubor castSoubor(const TestRequest& r)
{
    const std::string typ = r.header("content-type");
    const size_t b = typ.find("boundary=");
    if (b == std::string::npos)
        return {};
    // The value follows the 9 characters of "boundary=", and in the body each delimiter has two
    // more dashes in front.
    const std::string hranice = "--" + typ.substr(b + 9);
    const size_t zacatek = r.body.find(hranice);
    // If the delimiter was not found, the next searches start at npos and fail too, so one check
    // after all three is enough.
    const size_t konecHlavicky = r.body.find("\r\n\r\n", zacatek);
    const size_t konec = r.body.find("\r\n" + hranice, konecHlavicky);
    if (zacatek == std::string::npos || konecHlavicky == std::string::npos || konec == std::string::npos)
        return {};
    // The 4 skips the blank line after the headers. The line break before the next delimiter
    // belongs to the delimiter, and counting it in would add two bytes to the ZIP.
    return {r.body.substr(zacatek, konecHlavicky - zacatek), r.body.substr(konecHlavicky + 4, konec - konecHlavicky - 4)};
}

}  // namespace

TEST(OnLineDenik, UploadsThePackageOverHttpsAndShowsTheReply)
{
    Vylet f;
    TVstupDeniku vstup;
    vstup.Trasa = &f.trasa;
    vstup.Oblast = &f.oblast;
    vstup.Nazvy = &f.nazvy;
    vstup.AutoNazev = false;
    vstup.Zadany = {"Výlet", 45000, ""};
    vstup.Jmeno = "jan";
    vstup.Heslo = "tajne'heslo";
    vstup.MapaJpg = "\xFF\xD8mapa";
    vstup.ProfilJpg = "\xFF\xD8profil";
    // The length is given because the text starts with a NUL, which would otherwise leave the
    // string empty: 1 + 5 = 6 bytes.
    vstup.SouborT = std::string("\0trasa", 6);
    std::string chyba;
    const std::optional<std::string> balicek = BalicekDeniku(vstup, chyba);
    ASSERT_TRUE(balicek) << chyba;

    std::vector<std::string> polozky;
    // The handler fills these by reference while the upload runs, and they are read after
    // OdesliBalicek has returned.
    std::string prihlaseni, hlavicka;
    TestServer server(
        [&](const TestRequest& r) {
            const Soubor s = castSoubor(r);
            hlavicka = s.hlavicka;
            bl::ZipArchive zip;
            // The script's path is added to the base address ending in /denik/. A wrong path or an
            // unreadable ZIP gets a 404, so the checks on the reply fail.
            if (r.path != "/denik/robot/zpracovani.php" || !zip.openMemory(s.data))
                return TestResponse{404, "?"};
            polozky = zip.entries();
            prihlaseni = zip.read("prihlaseni.php").value_or("");
            return TestResponse{200, "Výlet byl uložen <b>do deníku</b>."};
        },
        TestServer::Tls::Matching);
    ASSERT_TRUE(server.ok()) << server.error();
    const std::string ca = bltest::TestCertificates::get().caFile.toStdString();

    // The test server's certificate is signed for these tests, so the client is given the matching
    // CA file to verify it.
    const TOdpovedDeniku o = OdesliBalicek(server.baseUrl() + "/denik/", *balicek, ca, Zpravy());
    ASSERT_TRUE(o.Ok) << o.Chyba;
    EXPECT_EQ(o.Text, "Výlet byl uložen <b>do deníku</b>.");
    EXPECT_NE(hlavicka.find("name=\"soubor\"; filename=\"vylet.zip\""), std::string::npos) << hlavicka;
    EXPECT_NE(hlavicka.find("Content-Type: application/x-zip-compressed"), std::string::npos) << hlavicka;
    // The order of the entries is compared too, not just their presence.
    EXPECT_EQ(polozky, (std::vector<std::string>{"mapa.jpg", "profil.jpg", "prihlaseni.php", "itinerar.php",
                                                 "vylet.php", "trasa.php", "trasa.gpx", "trasa.t"}));
    EXPECT_EQ(prihlaseni, PhpPrihlaseni("jan", "tajne'heslo"));

    // Refused before anything is sent: plain HTTP would carry the password in the clear.
    TestServer plain([](const TestRequest&) { return TestResponse{200, "ok"}; });
    const TOdpovedDeniku http = OdesliBalicek(plain.baseUrl(), *balicek, ca, Zpravy());
    EXPECT_FALSE(http.Ok);
    // Odmitnuto marks an address refused up front, and the request count of 0 confirms that
    // nothing reached the server.
    EXPECT_TRUE(http.Odmitnuto);
    EXPECT_EQ(plain.requestCount(), 0);

    // The port is read before the server stops. Afterwards nothing listens there, so the
    // connection itself fails: an error with a text, but not a refusal.
    const int port = server.port();
    server.stop();
    const TOdpovedDeniku dole = OdesliBalicek("https://127.0.0.1:" + std::to_string(port), *balicek, ca, Zpravy());
    EXPECT_FALSE(dole.Ok);
    EXPECT_FALSE(dole.Odmitnuto);
    EXPECT_FALSE(dole.Chyba.empty());
}
