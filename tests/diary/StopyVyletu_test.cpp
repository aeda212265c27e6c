// A trip's track from its source: a saved route of an installed map or an
// outside file, into a fresh archive and out again as a route.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "diary/PodporaDeniku.h"
#include "diary/TDenik.h"
#include "model/Slozky.h"
#include "model/TUzel.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "platform/ZipArchive.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "support/TestSupport.h"

namespace {

// Entry names in the archive's own order; an archive that cannot be opened gives an empty list.
std::vector<std::string> vstupy(const std::string& cesta)
{
    bl::ZipArchive a;
    return a.open(cesta, bl::ZipArchive::Mode::Read) ? a.entries() : std::vector<std::string>{};
}

// The sample map 901 installed in a maps folder of its own, with its catalogue.
class StopyVyletu : public ::testing::Test {
protected:
    // Runs once for the whole suite: the map is copied and loaded a single time, and the tests
    // share the folder. Only the catalogue is read anew before each test, in SetUp.
    static void SetUpTestSuite()
    {
        mapy_ = new std::string(bltest::freshDir("stopy-mapy").toStdString() + "/");
        for (const char* s : {"901.obl", "901.dat", "901.trs"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(BL_SOURCE_DIR "/data/Mapy/") + s, QString::fromStdString(*mapy_) + s));
        TOblast o;
        o.NastavSoubor("901");
        ASSERT_TRUE(o.NactiOblast(*mapy_, true, true));
        o.NactiTrasy({}, nullptr, *mapy_);
        ASSERT_TRUE(o.UlozeneTrasy && o.UlozeneTrasy->Pocet() > 0);
        TTrasa* t = o.UlozeneTrasy->Prvni();
        // The region lives only within this function, so the route's id and number of places are
        // kept as plain numbers instead of a pointer to the route.
        idTrasy_ = t->ID;
        mistTrasy_ = t->PocetUzlu();
    }
    static void TearDownTestSuite()
    {
        delete mapy_;
        mapy_ = nullptr;
    }
    void SetUp() override { stat_.NactiHlavicky(*mapy_); }

    static std::string* mapy_;
    static int idTrasy_;
    static int mistTrasy_;
    TStat stat_;
};

// Values before the suite is set up: no folder, no route, no places.
std::string* StopyVyletu::mapy_ = nullptr;
int StopyVyletu::idTrasy_ = -1;
int StopyVyletu::mistTrasy_ = 0;

}  // namespace

TEST_F(StopyVyletu, SavedMapRouteGoesIntoTheArchiveAndOpensWithItsRegions)
{
    const std::string gpx = bltest::freshDir("stopy-soubory").toStdString() + "/Ranni.GPX";
    // The file holds no track at all. That is enough here, since the test looks only at the name
    // of the entry made from it.
    bltest::writeFileBytes(QString::fromStdString(gpx), "<gpx/>");

    TDenik d("stopy.dnz");
    auto mapa = std::make_unique<TVylet>();
    mapa->ID = 0;
    mapa->IdOblasti = 901;
    mapa->IdTrasy = idTrasy_;
    mapa->Soubor = gpx;  // the map route wins
    auto soubor = std::make_unique<TVylet>();
    soubor->ID = 1;
    soubor->Soubor = gpx;
    // This trip names a map that is not installed and an archive entry that does not exist. The
    // save has to succeed all the same, with the entry name cleared.
    auto nenainstalovana = std::make_unique<TVylet>();
    nenainstalovana->ID = 2;
    nenainstalovana->IdOblasti = 999;
    nenainstalovana->IdTrasy = 1;
    nenainstalovana->SouborVArchivu = "2.t";
    // The loop goes over pointers because a unique_ptr cannot be copied into an initializer list;
    // each trip is moved from its variable into the diary.
    for (auto* v : {&mapa, &soubor, &nenainstalovana})
        d.PridejVylet(std::move(*v));

    bl::MemoryProgressSink postup(100, 0);
    ASSERT_TRUE(d.Uloz(*mapy_, d.PracovniSoubor(), &stat_, &postup));
    EXPECT_EQ(postup.position(), 0);
    // Trip 0 had both a map route and a file, and "0.t" shows that the route was taken. The
    // diary's own text comes after the tracks.
    EXPECT_EQ(vstupy(d.PracovniSoubor()), (std::vector<std::string>{"0.t", "1.gpx", "denik.dnk"}));
    std::vector<std::string> vArchivu, zdroje;
    for (int i = 0; i < 3; ++i) {
        const TVylet& v = *d.DejVylet(i);
        vArchivu.push_back(v.SouborVArchivu);
        zdroje.push_back(v.Soubor + "|" + std::to_string(v.IdOblasti) + "|" + std::to_string(v.IdTrasy));
    }
    EXPECT_EQ(vArchivu, (std::vector<std::string>{"0.t", "1.gpx", ""}));
    // The save clears the sources of all three trips, the one left without a track included: no
    // file, and -1 for both ids. From then on the archive entry is what leads to a track.
    EXPECT_EQ(zdroje, std::vector<std::string>(3, "|-1|-1"));
    EXPECT_TRUE(QDir(QString::fromStdString(DocasnaSlozka())).entryList({"temp_ulozit*"}).isEmpty());

    // Over the regions of the catalogue, joined as the route file names them.
    std::unique_ptr<TOblast> oblast;
    // Declared after the region, so it is destroyed before it: the route points at places that
    // belong to the region. Both are filled again by the second call below.
    TTrasaVyletu trasa;
    EXPECT_EQ(d.OtevriSouborVyletu(*d.DejVylet(0), &stat_, oblast, trasa, true, *mapy_),
              DocasnaSlozka() + "temp_prohlizet.t");
    ASSERT_TRUE(oblast && trasa);
    EXPECT_EQ(oblast->Soubor, "901");
    EXPECT_EQ(trasa->PocetUzlu(), mistTrasy_);
    // Pointers are compared, not ids: the route has to stand on the region's own places rather
    // than on copies of them.
    EXPECT_EQ(trasa->PrvniUzel(), oblast->Uzly.NajdiPodleId(trasa->PrvniUzel()->ID));

    // Alone: the route over the places and paths that its file holds.
    EXPECT_EQ(d.OtevriSouborVyletu(*d.DejVylet(0), &stat_, oblast, trasa, false, *mapy_),
              DocasnaSlozka() + "temp_prohlizet.t");
    ASSERT_TRUE(oblast && trasa);
    // No installed region is used this time, hence the id -1, but the route keeps as many places
    // as before.
    EXPECT_EQ(oblast->ID, -1);
    EXPECT_EQ(trasa->PocetUzlu(), mistTrasy_);
}

// An old diary is a .dnk file by itself, without an archive of tracks. Opening it has to fetch the
// track from the installed map and build the working archive anew.
TEST_F(StopyVyletu, OldDiaryRebuildsTheWorkingArchive)
{
    TDenik stary("stopy-stary.dnz");
    auto v = std::make_unique<TVylet>();
    v->IdOblasti = 901;
    v->IdTrasy = idTrasy_;
    stary.PridejVylet(std::move(v));
    const std::string dnk = bltest::freshDir("stopy-dnk").toStdString() + "/stary.dnk";
    ASSERT_TRUE(stary.UlozDnk(dnk));

    TDenik d("stopy-novy.dnz");
    // A trip already in the open diary, to tell whether a failed opening leaves it alone and a
    // successful one replaces it.
    auto drive = std::make_unique<TVylet>();
    drive->ID = 5;
    drive->Nazev = "Dřívější";
    d.PridejVylet(std::move(drive));
    {
        // The working archive cannot be written: the open diary stays.
        bl::ScopedMessageRecorder zpravy;
        // A folder at the path of the working archive makes writing there fail. It is removed
        // again at the end of the block, as the second opening needs that path.
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(d.PracovniSoubor())));
        EXPECT_EQ(d.OtevriDnk(dnk, *mapy_, &stat_), TVysledekCteni::Chyba);
        EXPECT_EQ(zpravy.texts(), (std::vector<std::string>{"Chyba zápisu na disk, soubor se nepodařilo uložit."}));
        ASSERT_TRUE(QDir(QString::fromStdString(d.PracovniSoubor())).removeRecursively());
    }
    ASSERT_EQ(d.PocetVyletu(), 1);
    EXPECT_EQ(d.DejVylet(0)->Nazev, "Dřívější");

    ASSERT_EQ(d.OtevriDnk(dnk, *mapy_, &stat_), TVysledekCteni::Nacteno);
    ASSERT_EQ(d.PocetVyletu(), 1);
    EXPECT_EQ(d.DejVylet(0)->ID, 0);
    EXPECT_EQ(d.DejVylet(0)->SouborVArchivu, "0.t");
    // The rebuilt archive holds the track under the id of the trip just read, followed by the
    // diary's text.
    EXPECT_EQ(vstupy(d.PracovniSoubor()), (std::vector<std::string>{"0.t", "denik.dnk"}));
}
