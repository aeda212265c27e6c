// The map server's list, the maps worth offering, and installing one map
// from its archive, downloaded from a local server.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>


#include "Generator.h"
#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "model/TData.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "platform/HttpClient.h"
#include "regions/Aktualizace.h"
#include "regions/TOblast.h"
#include "support/ArchivyMap.h"
#include "support/TestServers.h"
#include "support/TestSupport.h"

using namespace bltest;

namespace {

// Paths here are built as std::string, while the Qt calls want QString; fromStdString reads the
// bytes as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

// The ASSERTs leave only this helper, not the calling test, which goes on after a failure with the
// file's old time.
void nastavCas(const QString& soubor, const QDateTime& cas)
{
    QFile f(soubor);
    // setFileTime needs an open file. ReadWrite leaves the content in place, where WriteOnly alone
    // would empty the map.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(cas, QFileDevice::FileModificationTime));
}

}  // namespace

TEST(UpdateList, RecordsOfTheReply)
{
    // One server reply and the map numbers expected from it, in reply order; an empty list means
    // that its record is dropped.
    struct Pripad {
        const char* nazev;
        std::string odpoved;
        std::vector<int> cisla;
    };
    // "=" and ";" both separate the leading fields, and "|" ends a record, though the last one may
    // lack it. Text ahead of the number is skipped, so "mapa 7" gives 7, but "1010" and "10a" are
    // refused whole instead of being cut to 101 or 10. A bad record costs only itself: "bad"
    // between 101 and 102 leaves both.
    const Pripad pripady[] = {
        {"rovnitko a strednik", "101=Test;1.5.2020;2097152|", {101}},
        {"jen stredniky", "101;Test;1.5.2020;2097152|", {101}},
        {"smisene", "101;Test=1.5.2020;2097152|", {101}},
        {"text pred cislem", "\r\nmapa 7=Sedm;2.3.2021;10|", {7}},
        {"bez posledni svislice", "7=Sedm;2.3.2021;10", {7}},
        {"dalsi pole", "7=Sedm;2.3.2021;10;cokoli|", {7}},
        {"prazdny nazev", "101=;1.5.2020;5|", {}},
        {"ctyri cislice", "1010=Velka;1.5.2020;5|", {}},
        {"cislo s pismenem", "10a=Divna;1.5.2020;5|", {}},
        {"spatne datum", "101=Test;32.5.2020;5|", {}},
        {"spatna velikost", "101=Test;1.5.2020;dva|", {}},
        {"chybi velikost", "101=Test;1.5.2020|", {}},
        {"vic zaznamu", "101=A;1.5.2020;5|bad|102=B;2.5.2020;6|", {101, 102}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        std::vector<int> cisla;
        for (const TNabidkaMapy& m : CtiSeznamAktualizaci(p.odpoved))
            cisla.push_back(m.Cislo);
        EXPECT_EQ(cisla, p.cisla);
    }
    // The reply is in code page 1250 and the names come out as UTF-8: A9 becomes Š, B9 š, AE Ž and
    // BE ž. The first escape ends at "u", which is no hexadecimal digit.
    const auto m = CtiSeznamAktualizaci("101=\xA9umava \xB9 \xAE\xBE;1.5.2020;2097152|");
    // The checks below index m[0], so an empty list has to end the test here.
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].Nazev, "Šumava š Žž");
    EXPECT_EQ(m[0].Datum, "1.5.2020");
    EXPECT_EQ(m[0].Den, QDate(2020, 5, 1));
    EXPECT_EQ(m[0].Velikost, 2097152);
    // A megabyte is 1048576 bytes: 2097152 gives exactly 2 and is written without a decimal part,
    // 1572864 gives 1.5.
    EXPECT_EQ(VelikostMB(m[0].Velikost), "2");
    EXPECT_EQ(VelikostMB(1572864), "1.5");
    // The "x" and the empty piece after the last ";" are passed over and do not end the reading.
    EXPECT_EQ(CislaMap("105;x;106;"), (std::vector<int>{105, 106}));
}

// A map is offered when it is not installed, or when the server's version
// is dated after the day the local file last changed.
TEST(UpdateList, OfferedMaps)
{
    // The closing "/" matters, as file names are appended to the folder directly.
    const std::string slozka = freshDir("nabidka").toStdString() + "/";
    auto o = malaOblast(101, 1);
    ASSERT_TRUE(UlozVygenerovanouOblast(*o, slozka));
    THlavicky nainstalovane;
    auto* h = new THlavickaOblasti;
    ASSERT_TRUE(h->NactiHlavicku(slozka, "101"));
    nainstalovane.Pridej(h);
    // The time is set after the header was read, when the file was still dated today. The expected
    // 2 May can therefore only come from a look at the file made during NabizeneMapy.
    nastavCas(q(slozka + "101.obl"), QDateTime(QDate(2020, 5, 2), QTime(9, 30)));

    struct Pripad {
        std::string datum;
        bool nabidnuto;
    };
    // Whole days are compared: the day before and the same day offer nothing, although the file
    // was changed at 9:30, and the day after does. Map 102 is not installed, so it is offered
    // despite its date in 2000.
    for (const Pripad& p : {Pripad{"1.5.2020", false}, Pripad{"2.5.2020", false}, Pripad{"3.5.2020", true}}) {
        SCOPED_TRACE(p.datum);
        const auto nabidka =
            NabizeneMapy(CtiSeznamAktualizaci("101=Test;" + p.datum + ";1|102=Nova;1.1.2000;1|"), nainstalovane, slozka);
        // back() on an empty list is undefined, hence the ASSERT. The offers keep the order of the
        // reply, so 102 is last.
        ASSERT_EQ(nabidka.size(), p.nabidnuto ? 2u : 1u);
        const TNabizenaMapa& nova = nabidka.back();
        EXPECT_EQ(nova.Mapa.Cislo, 102);
        EXPECT_FALSE(nova.Stavajici.isValid());
        EXPECT_EQ(nova.Hlavicka, nullptr);
        if (p.nabidnuto) {
            // The offer points at the very header object from the installed list, not at a copy.
            EXPECT_EQ(nabidka[0].Hlavicka, h);
            EXPECT_EQ(nabidka[0].Stavajici, QDate(2020, 5, 2));
        }
    }
    // Naming 101 in the last argument does not take it out of the offers: it is still there, and
    // first.
    EXPECT_TRUE(NabizeneMapy(CtiSeznamAktualizaci("101=Test;3.5.2020;1|102=Nova;1.1.2000;1|"), nainstalovane,
                             slozka, {101})
                    .front()
                    .Mapa.Cislo == 101);
}

// One map downloaded from a local server and installed: only its own
// files, all of them or none, the user's saved routes kept, and the user's
// journal replayed onto it with the places' photos still linked.
class MapInstall : public ::testing::Test {
protected:
    // Runs before each test, so each starts from an installed old map 901 with saved routes beside
    // it. The new version exists only in memory, as the region and as the bytes to be packed.
    void SetUp() override
    {
        nastaveni_.SlozkaMap = freshDir("mapy/oblasti").toStdString() + "/";
        nastaveni_.ZastaveniS = 2;
        auto stara = malaOblast(901, 1);
        ASSERT_TRUE(UlozVygenerovanouOblast(*stara, nastaveni_.SlozkaMap));
        writeFileBytes(soubor("901.trs"), "moje trasy");
        // Read back from the disk, so that "unchanged" later means byte for byte.
        staraObl_ = readFileBytes(soubor("901.obl"));
        nova_ = malaOblast(901, 2);
        novaObl_ = nova_->ObsahSouboru();
        novaDat_ = nova_->ProudMedii->Bajty();
    }
    QString soubor(const std::string& jmeno) const { return q(nastaveni_.SlozkaMap + jmeno); }

    // Serves `archiv` as 901's archive, its size listed as `velikost`.
    bool aktualizuj(const std::string& archiv, std::int64_t velikost, std::string& chyba)
    {
        // The handler holds `archiv` by reference, which is enough because the server lives only
        // inside this call. A request for another path gets 404, so asking for the wrong file
        // makes the update fail.
        TestServer server([&](const TestRequest& r) {
            return r.path == "/aktualizace/901.zip" ? TestResponse(200, archiv) : TestResponse(404, "");
        });
        // The address is known only once the server runs, so it has to be set before the client is
        // prepared from the settings.
        nastaveni_.Adresa = server.baseUrl();
        TNabidkaMapy m;
        m.Cislo = 901;
        m.Velikost = velikost;
        bl::HttpClient klient;
        NastavKlienta(klient, nastaveni_);
        return AktualizujMapu(klient, nastaveni_, m, Zpravy(), chyba);
    }

    // Shared by the helpers and the tests: the folder comes from SetUp, the server's address from
    // each aktualizuj call.
    TNastaveniAktualizace nastaveni_;
    std::string staraObl_, novaObl_, novaDat_;
    // Kept alive for the tests that need the new version's places and not just its bytes.
    std::unique_ptr<TOblast> nova_;
};

TEST_F(MapInstall, OnlyTheMapsOwnFiles)
{
    // Each extra entry tries another way past the filter: routes under the map's own number, a
    // path out of the folder, another map, and the right file name inside a subfolder.
    const std::string archiv = archivZip({{"901.obl", novaObl_},
                                    {"901.dat", novaDat_},
                                    {"901.trs", "trasy ze serveru"},
                                    {"../x.obl", "ven"},
                                    {"902.obl", "jina mapa"},
                                    {"podslozka/901.obl", "jinde"}});
    // Shows that the archive really holds the "../" entry. Had the packing helper dropped it, the
    // checks at the end would pass without testing anything.
    bl::ZipArchive kontrola;
    ASSERT_TRUE(kontrola.openMemory(archiv));
    ASSERT_TRUE(kontrola.contains("../x.obl"));
    std::string chyba;
    ASSERT_TRUE(aktualizuj(archiv, std::int64_t(archiv.size()), chyba)) << chyba;
    EXPECT_EQ(readFileBytes(soubor("901.obl")), novaObl_);
    EXPECT_EQ(readFileBytes(soubor("901.dat")), novaDat_);
    EXPECT_EQ(readFileBytes(soubor("901.trs")), "moje trasy");
    // The complete listing also catches temporary files left behind; entryList sorts by name, so
    // the order is fixed.
    EXPECT_EQ(QDir(q(nastaveni_.SlozkaMap)).entryList(QDir::Files),
              (QStringList{"901.dat", "901.obl", "901.trs"}));
    EXPECT_FALSE(QFileInfo::exists(soubor("../x.obl")));
}

// Whatever fails, the old map stays as it was.
TEST_F(MapInstall, ABadArchiveChangesNothing)
{
    auto jina = malaOblast(905, 3);
    struct Pripad {
        const char* nazev;
        std::string archiv;
        std::int64_t navic;  // listed size beyond the archive's
        std::string chyba;
    };
    const std::string dobry = archivZip({{"901.obl", novaObl_}, {"901.dat", novaDat_}});
    // In turn: 100 bytes fewer arrive than listed; a file named 901.obl holds region 905, which
    // only its content can tell; the map file is missing; the data has a zip signature but nothing
    // usable after it. "#" in the messages stands for the map number.
    const Pripad pripady[] = {
        {"kratsi nez uvedeno", dobry, 100, NahradText(Zpravy().FAktualizace.ChybnaVelikost, "#", "901")},
        {"jina mapa v archivu", archivZip({{"901.obl", jina->ObsahSouboru()}}), 0,
         NahradText(Zpravy().FAktualizace.JinaMapa, "#", "901")},
        {"bez souboru mapy", archivZip({{"901.dat", novaDat_}}), 0,
         NahradText(Zpravy().FAktualizace.PoskozenyArchiv, "#", "901")},
        {"neni archiv", "PK\x03\x04 nic", 0, NahradText(Zpravy().FAktualizace.PoskozenyArchiv, "#", "901")},
    };
    // The cases share one folder without a new SetUp, so each also relies on the one before having
    // left the old map alone.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        std::string chyba;
        EXPECT_FALSE(aktualizuj(p.archiv, std::int64_t(p.archiv.size()) + p.navic, chyba));
        EXPECT_EQ(chyba, p.chyba);
        EXPECT_EQ(readFileBytes(soubor("901.obl")), staraObl_);
        EXPECT_EQ(QDir(q(nastaveni_.SlozkaMap)).entryList(QDir::Files),
                  (QStringList{"901.dat", "901.obl", "901.trs"}));
    }
}

// The user renamed a place of the old version: the new version gets the
// name, and its places keep their photos through the save that follows.
TEST_F(MapInstall, TheUsersEditsAreReplayed)
{
    TUzel* misto = nullptr;
    // There is no break, so the last place with both photos and a name is taken.
    for (TUzel* u : nova_->Uzly)
        if (u->SeznamDat->Pocet() > 0 && !u->Nazev.empty())
            misto = u;
    ASSERT_NE(misto, nullptr);
    std::vector<std::string> fotky;
    for (const TData* d : misto->SeznamDat->Prvky())
        fotky.push_back(d->NazevSouboru);
    // The rename is made on a copy, because the journal line is built from the place's text before
    // and after the edit.
    auto prejmenovane = misto->VytvorKopii(-1);
    prejmenovane->Nazev = "Moje vyhlídka";
    // The journal is stored in code page 1250 with CRLF line ends, so the UTF-8 line is converted
    // before it is written.
    writeFileBytes(soubor("901.txt"),
                   bl::cp1250::fromUtf8(upravy::Uprava(misto->UlozDoTextu(), prejmenovane->UlozDoTextu())) + "\r\n");

    const std::string archiv = archivZip({{"901.obl", novaObl_}, {"901.dat", novaDat_}});
    std::string chyba;
    ASSERT_TRUE(aktualizuj(archiv, std::int64_t(archiv.size()), chyba)) << chyba;
    // A fresh region read from the disk shows what was saved, not what the update had in memory.
    // Its places are new objects, so the place is found by its ID.
    TOblast o;
    o.NastavSoubor("901");
    ASSERT_TRUE(o.NactiOblast(nastaveni_.SlozkaMap, true, true));
    TUzel* u = o.Uzly.NajdiPodleId(misto->ID);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->Nazev, "Moje vyhlídka");
    std::vector<std::string> ulozene;
    for (const TData* d : u->SeznamDat->Prvky())
        ulozene.push_back(d->NazevSouboru);
    // The comparison covers the order of the photos as well as their names.
    EXPECT_EQ(ulozene, fotky);
    // The journal file keeps the user's line once.
    EXPECT_EQ(readFileBytes(soubor("901.txt")),
              bl::cp1250::fromUtf8(upravy::Uprava(misto->UlozDoTextu(), prejmenovane->UlozDoTextu())) + "\r\n");
}
