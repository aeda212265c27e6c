// Several route and GPS files made into trips at once, and the trip
// editor's change of a trip's track.
#include <gtest/gtest.h>

#include "diary/CasDeniku.h"
#include "diary/PodporaDeniku.h"
#include "diary/PridaniVyletu.h"
#include "diary/SouboryStop.h"
#include "diary/StopaVyletu.h"
#include "diary/TDenik.h"
#include "platform/MessageService.h"
#include "platform/ZipArchive.h"
#include "model/Slozky.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "support/TestSupport.h"

namespace {

// Reads the entry names back from the archive, in the order it lists them. An archive that does
// not open gives the same empty list as one without entries, so an expected empty list says
// nothing about whether the file exists.
std::vector<std::string> vstupy(const std::string& cesta)
{
    bl::ZipArchive a;
    return a.open(cesta, bl::ZipArchive::Mode::Read) ? a.entries() : std::vector<std::string>{};
}

// Three points written as longitude, latitude, height. There are no times in it, so its trip must
// come out with today's date and zero riding time, yet with a length and, from 300 to 320 m, some
// climb.
const char* const KmlTrasa =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document>"
    "<Placemark><name>Po hřebeni</name><LineString><coordinates>16.60,49.20,300 16.62,49.21,320 "
    "16.65,49.22,310</coordinates></LineString></Placemark></Document></kml>";

// Gives each test a maps folder with the sample map, a folder for its input files and a recorder
// that catches messages, which the tests read to check that nothing was reported to the user.
class PridaniVyletu : public ::testing::Test {
protected:
    void SetUp() override
    {
        mapy_ = bltest::instalujMapy("pridani-mapy");
        // The slash at the end matters: file names are appended to the folder as they are, here
        // and in the tests.
        slozka_ = bltest::freshDir("pridani").toStdString() + "/";
        zpravy_ = std::make_unique<bl::ScopedMessageRecorder>();
    }

    std::string soubor(const std::string& jmeno, const std::string& obsah)
    {
        bltest::writeFileBytes(QString::fromStdString(slozka_ + jmeno), obsah);
        return slozka_ + jmeno;
    }

    std::string mapy_, slozka_;
    std::unique_ptr<bl::ScopedMessageRecorder> zpravy_;
};

}  // namespace

TEST_F(PridaniVyletu, FilesBecomeTripsWithTheNextIdsAndTheirEntries)
{
    TDenik d("pridani.dnz");
    // The ids leave a gap on purpose: new trips must go on from the highest one, so 8 follows 7,
    // and neither the free 4 nor the count of trips is used.
    for (int id : {3, 7}) {
        auto v = std::make_unique<TVylet>();
        v->ID = id;
        d.PridejVylet(std::move(v));
    }
    std::string nazevTrasy;
    const std::string t = slozka_ + "b.t";
    ASSERT_TRUE(bltest::ulozTrasu901(mapy_, t, &nazevTrasy));
    // Eleven points at one height spread evenly over 50.04 km between 8:00 and 10:30, so the speed
    // is the same on every section and the climb is nil.
    const std::string gpx =
        soubor("a.gpx", bltest::gpxJizda(50.04, std::vector<double>(11, 300), bltest::sekund(8, 0, 0),
                                         bltest::sekund(10, 30, 0)));
    const std::string kml = soubor("c.kml", KmlTrasa);

    // These values go to all the new trips alike, whatever the kind of their file.
    const TSpolecneUdaje spolecne{"Sraz u hradu", 2, 3, "Gravel"};
    const TVysledekPridani v = PridejVylety(d, {gpx, t, kml}, spolecne, mapy_);
    EXPECT_TRUE(v.Chyby.empty());
    ASSERT_EQ(v.Pridane.size(), 3u);
    ASSERT_EQ(d.PocetVyletu(), 5);
    std::vector<std::string> jmena;
    for (const TVylet* p : v.Pridane) {
        jmena.push_back(std::to_string(p->ID) + " " + p->SouborVArchivu + " " + p->Nazev);
        EXPECT_EQ(p->Poznamka, "Sraz u hradu");
        EXPECT_EQ(p->Pocasi, 2);
        EXPECT_EQ(p->Vitr, 3);
        EXPECT_EQ(p->Kolo, "Gravel");
    }
    // Ids follow the order of the list given, not the order of names. The trip is named after the
    // file without its extension: "a" and "c", although the tracks inside are named "Jízda" and
    // "Po hřebeni".
    EXPECT_EQ(jmena, (std::vector<std::string>{"8 8.gpx a", "9 9.t b", "10 10.kml c"}));
    EXPECT_EQ(vstupy(d.PracovniSoubor()), (std::vector<std::string>{"8.gpx", "9.t", "10.kml"}));

    // The track's own figures: 50.04 km in two and a half hours.
    const TVylet& jizda = *v.Pridane[0];
    // 50.04 km is kept as whole kilometres, and 50.04 / 2.5 h = 20.016 comes out as 20.
    EXPECT_EQ(jizda.Delka, 50);
    EXPECT_EQ(denik::DobaNaText(jizda.Cas), "02:30:00");
    EXPECT_EQ(jizda.PrumernaRychlost, 20);
    EXPECT_EQ(denik::CasDneNaText(jizda.Od), "08:00:00");
    EXPECT_EQ(denik::CasDneNaText(jizda.Do), "10:30:00");
    EXPECT_EQ(denik::DatumNaText(jizda.Datum), "5.7.2019");
    // With evenly timed points no section is faster than the average, so the maximum equals it.
    EXPECT_EQ(jizda.MaxRychlost, 20);
    // A route file and a track without times: today's date, no times.
    for (const TVylet* p : {v.Pridane[1], v.Pridane[2]}) {
        // Only the days are compared, as a time of day in either value would make them differ.
        EXPECT_EQ(denik::Den(p->Datum), denik::Den(denik::Dnes()));
        EXPECT_EQ(p->Cas, 0);
        EXPECT_EQ(p->PrumernaRychlost, 0);
        EXPECT_GT(p->Delka, 0);
    }
    EXPECT_GT(v.Pridane[2]->NastVyska, 0);
}

// Covers four ways to fail: a GPX with a waypoint but no track, an empty file, a file that does
// not exist and an unsupported extension. The good file comes last, to show that the earlier
// failures do not stop the run.
TEST_F(PridaniVyletu, FilesThatGiveNoTripLeaveNothingAndAreNamed)
{
    TDenik d("pridani-nic.dnz");
    const std::string bezStopy = soubor("body.gpx",
                                        "<gpx version=\"1.1\"><wpt lat=\"49.2\" lon=\"16.6\"><name>Bod</name></wpt></gpx>");
    const std::string prazdny = soubor("prazdny.gpx", "");
    const std::string jiny = soubor("poznamky.txt", "nic");
    const std::string dobry = soubor("dobry.gpx", bltest::gpxJizda(12, {300, 310, 305}));
    const TVysledekPridani v =
        PridejVylety(d, {bezStopy, prazdny, slozka_ + "chybi.gpx", jiny, dobry}, {}, mapy_);
    ASSERT_EQ(v.Pridane.size(), 1u);
    // Every file took an id: the good one, fifth, has the fifth.
    EXPECT_EQ(v.Pridane[0]->ID, 4);
    // In an empty diary ids start at 0, so the four failures used 0 to 3. None of them may leave
    // an entry behind in the working archive.
    EXPECT_EQ(vstupy(d.PracovniSoubor()), (std::vector<std::string>{"4.gpx"}));
    ASSERT_EQ(v.Chyby.size(), 4u);
    // The errors stand in the order of the inputs, and each has to contain the full path of its
    // file.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NE(v.Chyby[i].find(std::vector<std::string>{bezStopy, prazdny, slozka_ + "chybi.gpx", jiny}[i]),
                  std::string::npos)
            << v.Chyby[i];
    // Failures are handed back in Chyby; no message is shown for them.
    EXPECT_TRUE(zpravy_->texts().empty());
}

TEST_F(PridaniVyletu, NewTrackReplacesTheOldEntryOnlyOnceItIsStored)
{
    bl::ScopedMessageRecorder zpravy;
    TStat stat;
    stat.NactiHlavicky(mapy_);
    TDenik d("zmena-stopy.dnz");
    auto novy = std::make_unique<TVylet>();
    novy->ID = 5;
    // The reference is taken before the pointer is moved away. Moving a unique_ptr leaves the
    // object where it is, so v goes on naming the trip that the diary now holds.
    TVylet& v = *novy;
    d.PridejVylet(std::move(novy));
    // The extension is in capitals, while the entry expected below is "5.gpx": the entry name is
    // the trip's id with the extension in lower case.
    const std::string gpx = soubor("ranni.GPX", bltest::gpxJizda(10, {300, 320}));
    ASSERT_EQ(ZmenStopuVyletu(d, v, TZdrojStopy::Soubor, -1, -1, gpx, mapy_, &stat), TZmenaStopy::Zmenena);
    EXPECT_EQ(v.SouborVArchivu, "5.gpx");
    EXPECT_EQ(v.Soubor, gpx);

    // A source that gives nothing keeps the stored track and its source.
    const std::string cizi = soubor("ranni.txt", "nic");
    EXPECT_EQ(ZmenStopuVyletu(d, v, TZdrojStopy::Soubor, -1, -1, cizi, mapy_, &stat), TZmenaStopy::BezStopy);
    // Only map 901 is in the maps folder, so region 999 cannot be loaded. The failed attempt must
    // not leave 999 in the trip, which is why IdOblasti is checked for -1 below.
    EXPECT_EQ(ZmenStopuVyletu(d, v, TZdrojStopy::Mapa, 999, 1, {}, mapy_, &stat), TZmenaStopy::BezStopy);
    EXPECT_EQ(v.SouborVArchivu, "5.gpx");
    EXPECT_EQ(v.Soubor, gpx);
    EXPECT_EQ(v.IdOblasti, -1);
    EXPECT_EQ(vstupy(d.PracovniSoubor()), (std::vector<std::string>{"5.gpx"}));

    // A saved route of the map replaces the file: one entry of the trip, and
    // the route written for the archive does not stay in the temporary folder.
    TOblast o;
    o.NastavSoubor("901");
    ASSERT_TRUE(o.NactiOblast(mapy_, true, true));
    // Routes are read after the region has been loaded. The id of the first one is taken from the
    // file rather than written here as a number.
    o.NactiTrasy({}, nullptr, mapy_);
    const int idTrasy = o.UlozeneTrasy->Prvni()->ID;
    ASSERT_EQ(ZmenStopuVyletu(d, v, TZdrojStopy::Mapa, 901, idTrasy, {}, mapy_, &stat), TZmenaStopy::Zmenena);
    EXPECT_EQ(v.SouborVArchivu, "5.t");
    EXPECT_EQ(v.IdOblasti, 901);
    EXPECT_EQ(v.IdTrasy, idTrasy);
    EXPECT_EQ(vstupy(d.PracovniSoubor()), (std::vector<std::string>{"5.t"}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(DocasnaSlozka() + "temp_ulozit.t")));
    // Replacing the track removes the archive's copy only; the user's own file has to stay on
    // disk.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(gpx)));

    // Nactena keeps the track that is there, so nothing changes. Zadna removes it and reports a
    // change the first time; repeated on a trip without a track, it has nothing left to do.
    EXPECT_EQ(ZmenStopuVyletu(d, v, TZdrojStopy::Nactena, -1, -1, {}, mapy_, &stat), TZmenaStopy::BezZmeny);
    EXPECT_EQ(ZmenStopuVyletu(d, v, TZdrojStopy::Zadna, -1, -1, {}, mapy_, &stat), TZmenaStopy::Zmenena);
    EXPECT_EQ(v.SouborVArchivu, "");
    EXPECT_TRUE(vstupy(d.PracovniSoubor()).empty());
    EXPECT_EQ(ZmenStopuVyletu(d, v, TZdrojStopy::Zadna, -1, -1, {}, mapy_, &stat), TZmenaStopy::BezZmeny);
    EXPECT_TRUE(zpravy.texts().empty());
}
