// The ".dnz" archive, the working archive and the trips' track entries.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>

#include "diary/PodporaDeniku.h"
#include "diary/TDenik.h"
#include "model/Slozky.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "platform/ZipArchive.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "support/FileFailures.h"
#include "support/TestSupport.h"
#include "support/ZipHeaders.h"

using namespace std::string_literals;
using bltest::den;

namespace {

// A trip for the archive tests. With vArchivu left empty it has no track.
std::unique_ptr<TVylet> vylet(int id, const std::string& nazev, const std::string& vArchivu = {})
{
    auto v = std::make_unique<TVylet>(den(1, 5, 2021));
    v->ID = id;
    v->Nazev = nazev;
    v->SouborVArchivu = vArchivu;
    return v;
}

// The text of "denik.dnk" for these trips, written by a diary and so in the form it reads. It
// takes ownership of the pointers: an initializer list holds const elements, from which a
// unique_ptr could not be moved, so callers pass release() and do not use the trip again.
std::string dnk(std::initializer_list<TVylet*> vylety)
{
    // A name of its own, because a new diary removes the working archive left under its name and
    // would take that of a diary under test.
    TDenik d("dnz-stavba.dnz");
    for (TVylet* v : vylety)
        d.PridejVylet(std::unique_ptr<TVylet>(v));
    return d.ObsahDnk();
}

// An archive of the given entries.
std::string archiv(const QString& cesta, const std::map<std::string, std::string>& vstupy)
{
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value. The map
    // hands over the entries in the order of their names.
    bl::ZipArchive a;
    EXPECT_TRUE(a.open(cesta.toStdString(), bl::ZipArchive::Mode::Create));
    for (const auto& [jmeno, bajty] : vstupy)
        EXPECT_TRUE(a.add(jmeno, bajty));
    EXPECT_TRUE(a.commit());
    return cesta.toStdString();
}

// The archive as a map of names to bytes, so that one comparison finds missing, surplus and
// changed entries alike. An archive that does not open gives an empty map.
std::map<std::string, std::string> obsah(const std::string& cesta)
{
    std::map<std::string, std::string> m;
    bl::ZipArchive a;
    if (!a.open(cesta, bl::ZipArchive::Mode::Read))
        return m;
    // An entry that is listed but does not read stays in the map as "?", which tells it from one
    // that is absent.
    for (const std::string& jmeno : a.entries())
        m[jmeno] = a.read(jmeno).value_or("?");
    return m;
}

std::vector<std::string> nazvy(const TDenik& d)
{
    std::vector<std::string> v;
    for (int i = 0; i < d.PocetVyletu(); ++i)
        v.push_back(d.DejVylet(i)->Nazev);
    return v;
}

std::string bajty(const std::string& cesta) { return bltest::readFileBytes(QString::fromStdString(cesta)); }

// Two track points, so a route made from it has two nodes.
const std::string Gpx = "<gpx version=\"1.1\"><trk><trkseg><trkpt lat=\"49.5\" lon=\"16.5\"/>"
                        "<trkpt lat=\"49.51\" lon=\"16.52\"/></trkseg></trk></gpx>";

}  // namespace

TEST(Dnz, WorkingArchiveIsOurOwnFile)
{
    // A file left under the same name, as from an earlier run. The diary must start without it and
    // not take over its content.
    const std::string pracovni = DocasnaSlozka() + "vlastni.dnz";
    bltest::writeFileBytes(QString::fromStdString(pracovni), "staré");
    {
        TDenik d("vlastni.dnz");
        EXPECT_EQ(d.PracovniSoubor(), pracovni);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(pracovni)));
    }
    // A path elsewhere names a file of that name in the private folder; the
    // file elsewhere stays.
    const QString jinde = bltest::freshDir("dnz-jinde") + "/cizi.dnz";
    bltest::writeFileBytes(jinde, "cizí");
    TDenik d(jinde.toStdString());
    // The last part of the path is all that is taken over, so two diaries opened under equal file
    // names in different folders would share one working archive.
    EXPECT_EQ(d.PracovniSoubor(), DocasnaSlozka() + "cizi.dnz");
    EXPECT_EQ(bltest::readFileBytes(jinde), "cizí");
}

TEST(Dnz, OpensTheArchiveAndItsTracks)
{
    const QString slozka = bltest::freshDir("dnz-otevri");
    const std::string denikDnk = dnk({vylet(4, "S trasou", "4.gpx").release(), vylet(5, "Bez trasy").release()});
    // No trip names 99.kml. It has to survive the opening all the same and is used further down.
    const std::string soubor =
        archiv(slozka + "/jaro.dnz", {{"denik.dnk", denikDnk}, {"4.gpx", Gpx}, {"99.kml", "<kml></kml>"}});

    TDenik d("dnz-otevri.dnz");
    ASSERT_EQ(d.Otevri(soubor), TVysledekCteni::Nacteno);
    EXPECT_EQ(nazvy(d), (std::vector<std::string>{"S trasou", "Bez trasy"}));
    // The working archive is a copy byte for byte, with the entry that belongs to no trip.
    EXPECT_EQ(bajty(d.PracovniSoubor()), bajty(soubor));

    // The track comes out under a name of ours and opens as a route of its points.
    std::unique_ptr<TOblast> oblast = std::make_unique<TOblast>();
    TTrasaVyletu trasa;
    // The file's name is fixed and takes its ending from the entry: 4.gpx gives .gpx and, below,
    // 99.kml gives .kml.
    EXPECT_EQ(d.OtevriSouborVyletu(*d.DejVylet(0), nullptr, oblast, trasa, false, {}),
              DocasnaSlozka() + "temp_prohlizet.gpx");
    EXPECT_EQ(bajty(DocasnaSlozka() + "temp_prohlizet.gpx"), Gpx);
    ASSERT_TRUE(trasa);
    EXPECT_EQ(trasa->PocetUzlu(), 2);
    // The region passed in was set, so this shows that the call clears it when the track brings
    // none.
    EXPECT_FALSE(oblast);
    // No track: no route.
    EXPECT_EQ(d.OtevriSouborVyletu(*d.DejVylet(1), nullptr, oblast, trasa, false, {}), "");
    // The route of the call before must not remain for a trip without a track.
    EXPECT_FALSE(trasa);
    // A GPS file without tracks and routes: an empty route.
    d.DejVylet(1)->SouborVArchivu = "99.kml";
    EXPECT_EQ(d.OtevriSouborVyletu(*d.DejVylet(1), nullptr, oblast, trasa, false, {}),
              DocasnaSlozka() + "temp_prohlizet.kml");
    ASSERT_TRUE(trasa);
    // A file without points gives a route of 0 nodes, while a trip without a file gives no route
    // at all.
    EXPECT_EQ(trasa->PocetUzlu(), 0);

    // An archive without "denik.dnk" is an empty diary and the working archive.
    const std::string bezDnk = archiv(slozka + "/prazdny.dnz", {{"7.gpx", Gpx}});
    ASSERT_EQ(d.Otevri(bezDnk), TVysledekCteni::Nacteno);
    // Opening replaces the two trips held so far, unlike NactiDnk, which appends.
    EXPECT_EQ(d.PocetVyletu(), 0);
    EXPECT_EQ(obsah(d.PracovniSoubor()), (std::map<std::string, std::string>{{"7.gpx", Gpx}}));
}

TEST(Dnz, SavesBesideTheTargetAndRenamesItOver)
{
    const QString slozka = bltest::freshDir("dnz-uloz");
    const std::string zdroj = archiv(slozka + "/jaro.dnz", {{"denik.dnk", dnk({vylet(4, "Jaro", "4.gpx").release()})},
                                                            {"4.gpx", Gpx}});
    TDenik d("dnz-uloz.dnz");
    ASSERT_EQ(d.Otevri(zdroj), TVysledekCteni::Nacteno);
    d.PridejVylet(vylet(d.NoveId(), "Léto"));
    const std::string cil = (slozka + "/leto.dnz").toStdString();
    ASSERT_TRUE(d.UlozJako(cil));
    // The target gets the diary as it is now, the new trip included, and the tracks of the working
    // archive.
    EXPECT_EQ(obsah(cil), (std::map<std::string, std::string>{{"denik.dnk", d.ObsahDnk()}, {"4.gpx", Gpx}}));
    TDenik zpet("dnz-uloz2.dnz");
    ASSERT_EQ(zpet.Otevri(cil), TVysledekCteni::Nacteno);
    EXPECT_EQ(zpet.ObsahDnk(), d.ObsahDnk());

    // A save that cannot be written leaves the old archive whole.
    for (int i = 0; i < 200; ++i)
        d.PridejVylet(vylet(d.NoveId(), "Podzim " + std::to_string(i)));
    // The 200 trips must make the new archive more than 100 bytes larger than this one; otherwise
    // it would fit under the limit below and the save would succeed.
    const std::string predtim = bajty(cil);
    bl::ScopedMessageRecorder zpravy;
    bool ulozeno = true;
    {
        bltest::ScopedFileSizeLimit limit(predtim.size() + 100);
        ulozeno = d.UlozJako(cil);
    }
    EXPECT_FALSE(ulozeno);
    EXPECT_EQ(zpravy.texts(), (std::vector<std::string>{"Chyba zápisu na disk, soubor se nepodařilo uložit."}));
    EXPECT_EQ(bajty(cil), predtim);
    // The two files are jaro.dnz and leto.dnz; a third would be a half-written archive left by the
    // failed save.
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files).size(), 2);  // nothing left beside it

    // Without a working archive only the target's "denik.dnk" is replaced.
    TDenik novy("dnz-uloz3.dnz");
    // This diary has opened nothing, so it has no tracks of its own to put in place of those in
    // the target.
    novy.PridejVylet(vylet(0, "Nový"));
    ASSERT_TRUE(novy.UlozJako(zdroj));
    // 4.gpx stays although no trip of the new diary names it.
    EXPECT_EQ(obsah(zdroj), (std::map<std::string, std::string>{{"denik.dnk", novy.ObsahDnk()}, {"4.gpx", Gpx}}));
    // ...and a new file is a new archive.
    ASSERT_TRUE(novy.UlozJako((slozka + "/novy.dnz").toStdString()));
    EXPECT_EQ(obsah((slozka + "/novy.dnz").toStdString()),
              (std::map<std::string, std::string>{{"denik.dnk", novy.ObsahDnk()}}));
}

TEST(Dnz, TrackEntriesOfTrips)
{
    const QString slozka = bltest::freshDir("dnz-vstupy");
    // A space and capitals in the name. The entry is named by the trip's id and the ending in
    // small letters, so this becomes 6.gpx.
    const std::string stopa = (slozka + "/Jarni vyjizdka.GPX").toStdString();
    bltest::writeFileBytes(QString::fromStdString(stopa), Gpx);
    const std::string trasaT = (slozka + "/okruh.t").toStdString();
    bltest::writeFileBytes(QString::fromStdString(trasaT), "trasa");
    // The ending fits but it is a folder, which Vloz has to refuse.
    QDir(slozka).mkpath("slozka.gpx");
    bltest::writeFileBytes(slozka + "/text.txt", "text");

    TDenik d("dnz-vstupy.dnz");
    d.PridejVylet(vylet(6, "Šestý"));
    d.PridejVylet(vylet(7, "Sedmý"));
    // Both references are taken after the trips are in and serve until the trip is deleted.
    TVylet& sesty = *d.DejVylet(0);
    TVylet& sedmy = *d.DejVylet(1);
    {
        TUpravaArchivu a(d);
        EXPECT_TRUE(a.Vloz(sesty, stopa));
        EXPECT_TRUE(a.Vloz(sedmy, trasaT));
        // A file without an ending, a folder, a file of another kind and one that does not exist.
        // A refusal leaves the 7.t taken just before in place.
        for (const std::string& spatny : std::vector<std::string>{"/etc/passwd", (slozka + "/slozka.gpx").toStdString(),
                                          (slozka + "/text.txt").toStdString(), (slozka + "/nic.gpx").toStdString()})
            EXPECT_FALSE(a.Vloz(sedmy, spatny)) << spatny;
        // The changes reach the archive here; the next block leaves this call out.
        ASSERT_TRUE(a.Zavri());
    }
    EXPECT_EQ(sesty.SouborVArchivu, "6.gpx");
    EXPECT_EQ(sedmy.SouborVArchivu, "7.t");
    EXPECT_EQ(obsah(d.PracovniSoubor()), (std::map<std::string, std::string>{{"6.gpx", Gpx}, {"7.t", "trasa"}}));

    // Changes not written: the archive and the trips stay as they were.
    {
        // Leaving the block without Zavri drops the changes. The names in the trips have to go
        // back as well, because Odeber empties them at once.
        TUpravaArchivu a(d);
        a.Odeber(sesty);
        EXPECT_TRUE(a.Vloz(sedmy, stopa));
    }
    EXPECT_EQ(sesty.SouborVArchivu, "6.gpx");
    EXPECT_EQ(sedmy.SouborVArchivu, "7.t");
    EXPECT_EQ(obsah(d.PracovniSoubor()).size(), 2u);

    // Removed and taken again under the same name in one change.
    {
        // Removal and addition meet on the one name 7.t. The file's text is changed in between, so
        // that the old entry surviving or the new one being removed would both show.
        TUpravaArchivu a(d);
        a.Odeber(sedmy);
        EXPECT_EQ(sedmy.SouborVArchivu, "");
        bltest::writeFileBytes(QString::fromStdString(trasaT), "jiná trasa");
        EXPECT_TRUE(a.Vloz(sedmy, trasaT));
        ASSERT_TRUE(a.Zavri());
    }
    EXPECT_EQ(obsah(d.PracovniSoubor())["7.t"], "jiná trasa");
    // A track of another kind takes the place of the trip's entry.
    {
        // The new kind changes the name from 7.t to 7.gpx, so the old entry must be removed too or
        // it would stay without a trip.
        TUpravaArchivu a(d);
        EXPECT_TRUE(a.Vloz(sedmy, stopa));
        ASSERT_TRUE(a.Zavri());
    }
    EXPECT_EQ(sedmy.SouborVArchivu, "7.gpx");
    EXPECT_EQ(obsah(d.PracovniSoubor()), (std::map<std::string, std::string>{{"6.gpx", Gpx}, {"7.gpx", Gpx}}));

    // Deleting a trip without an entry leaves the archive; with one, only that entry goes.
    d.PridejVylet(vylet(8, "Bez stopy"));
    const std::string predtim = bajty(d.PracovniSoubor());
    d.SmazVylet(d.DejVylet(2));
    // Equal bytes, not just equal entries: nothing was rewritten.
    EXPECT_EQ(bajty(d.PracovniSoubor()), predtim);
    // sesty refers to the trip that goes here and is not used afterwards.
    d.SmazVylet(&sesty);
    EXPECT_EQ(obsah(d.PracovniSoubor()), (std::map<std::string, std::string>{{"7.gpx", Gpx}}));
    EXPECT_EQ(nazvy(d), (std::vector<std::string>{"Sedmý"}));
}

TEST(Dnz, DamageChangesNothing)
{
    const QString slozka = bltest::freshDir("dnz-poskozeny");
    std::string velky;
    {
        TDenik d("dnz-poskozeny1.dnz");
        // The tracks grow by 37 bytes from trip to trip, up to 1073 more for the last, so the
        // entries differ in length and content.
        for (int i = 0; i < 30; ++i)
            d.PridejVylet(vylet(i, "Výlet " + std::to_string(i), std::to_string(i) + ".gpx"));
        std::map<std::string, std::string> vstupy{{"denik.dnk", d.ObsahDnk()}};
        for (int i = 0; i < 30; ++i)
            vstupy[std::to_string(i) + ".gpx"] = Gpx + std::string(size_t(i) * 37, 'x');
        velky = bajty(archiv(slozka + "/velky.dnz", vstupy));
    }
    const std::string puvodni =
        archiv(slozka + "/puvodni.dnz", {{"denik.dnk", dnk({vylet(0, "Původní", "0.gpx").release()})}, {"0.gpx", Gpx}});
    TDenik d("dnz-poskozeny2.dnz");
    ASSERT_EQ(d.Otevri(puvodni), TVysledekCteni::Nacteno);
    // Taken before the damaged files, as the state to which the diary is held after each of them.
    const std::string pracovni = bajty(d.PracovniSoubor());

    std::vector<std::string> kusy = bltest::desetiny(velky);
    // A sound archive whose diary text is cut, and a ".dnk" under the name of an archive.
    const std::string useknutyDnk = dnk({vylet(0, "A").release(), vylet(1, "B").release()});
    // The last 9 bytes are the record's end, the empty field 7 with its separator and six
    // characters of the time before it, so "00" remains of "00:00:00". The ZIP itself is in order;
    // the reading of the diary text has to notice.
    kusy.push_back(bajty(archiv(slozka + "/dnk.dnz", {{"denik.dnk", useknutyDnk.substr(0, useknutyDnk.size() - 9)}})));
    kusy.push_back(useknutyDnk);
    for (const std::string& kus : kusy) {
        const QString cesta = slozka + "/kus.dnz";
        bltest::writeFileBytes(cesta, kus);
        bl::ScopedMessageRecorder zpravy;
        EXPECT_EQ(d.Otevri(cesta.toStdString()), TVysledekCteni::Chyba) << kus.size();
        ASSERT_EQ(zpravy.texts().size(), 1u);
        EXPECT_NE(zpravy.texts()[0].find(cesta.toStdString()), std::string::npos);
        EXPECT_EQ(nazvy(d), (std::vector<std::string>{"Původní"}));
        // Trips and working archive must stay together. If the archive were replaced before its
        // diary text had been read, the old trips would stand over foreign tracks.
        EXPECT_EQ(bajty(d.PracovniSoubor()), pracovni);
    }
}

TEST(Dnz, NamesFromFilesStayInsideThePrivateFolder)
{
    const QString slozka = bltest::freshDir("dnz-jmena");
    // The current folder later on, from which "../x.gpx" leads to a file that exists.
    QDir(slozka).mkpath("prace");
    // "../x.gpx" from the working folder and from the temporary folder.
    bltest::writeFileBytes(slozka + "/x.gpx", Gpx);
    const QString vedleDocasne = QFileInfo(QString::fromStdString(DocasnaSlozka()) + "../x.gpx").absoluteFilePath();
    // Removed first, so that finding it later can only mean that the diary wrote it.
    QFile::remove(vedleDocasne);

    // Entry names and outside files as a damaged or hostile file holds them.
    auto a = vylet(1, "Nahoru", "../x.gpx");
    auto b = vylet(2, "Od kořene", "/etc/passwd");
    a->Soubor = "../x.gpx";
    b->Soubor = "/etc/passwd";
    // The entries exist under just these names, so a plain lookup would find them; it is the name
    // that has to be refused.
    const std::string soubor = archiv(slozka + "/zly.dnz", {{"denik.dnk", dnk({a.release(), b.release()})},
                                                            {"../x.gpx", "zlé"}, {"/etc/passwd", "zlé"}});

    TDenik d("dnz-jmena.dnz");
    ASSERT_EQ(d.Otevri(soubor), TVysledekCteni::Nacteno);
    // The file opens all the same, with the names cleared on reading.
    EXPECT_EQ(d.DejVylet(0)->SouborVArchivu, "");
    EXPECT_EQ(d.DejVylet(1)->SouborVArchivu, "");
    std::unique_ptr<TOblast> oblast;
    TTrasaVyletu trasa;
    for (const char* jmeno : {"../x.gpx", "/etc/passwd", "../x.t"}) {
        // This name is set in memory and has not passed through the reading, so the opening of a
        // track must refuse it by itself.
        auto v = vylet(3, "Podvržený", jmeno);
        EXPECT_EQ(d.OtevriSouborVyletu(*v, nullptr, oblast, trasa, false, {}), "") << jmeno;
        d.PridejVylet(std::move(v));
        // The two trips read from the file come first, so the one just added is number 2. Deleting
        // it must not remove the entry its name points to.
        d.SmazVylet(d.DejVylet(2));
    }
    // denik.dnk and the two oddly named entries.
    EXPECT_EQ(obsah(d.PracovniSoubor()).size(), 3u);
    EXPECT_FALSE(QFile::exists(vedleDocasne));

    // Rebuilding from the sources takes neither file.
    const QString predtim = QDir::currentPath();
    QDir::setCurrent(slozka + "/prace");
    const bool ulozeno = d.Uloz({}, d.PracovniSoubor(), nullptr);
    // The folder is restored before the ASSERT, which would leave the test and keep the tests
    // after it in the wrong folder.
    QDir::setCurrent(predtim);
    ASSERT_TRUE(ulozeno);
    EXPECT_EQ(d.DejVylet(0)->SouborVArchivu, "");
    EXPECT_EQ(d.DejVylet(1)->SouborVArchivu, "");
    EXPECT_EQ(obsah(d.PracovniSoubor()), (std::map<std::string, std::string>{{"denik.dnk", d.ObsahDnk()}}));
    d.SmazVylet(d.DejVylet(0));
    // Deleting the trip must not touch the file outside that its Soubor names.
    EXPECT_EQ(bltest::readFileBytes(slozka + "/x.gpx"), Gpx);
    EXPECT_FALSE(QFile::exists(vedleDocasne));
}

// Damaged track entries. One whose stored size runs past the end of the
// file still reads: the diary keeps it and can be saved. One whose local
// header disagrees with the directory no longer reads: the diary opens
// without it, says which trip lost its track, and can be saved. libzip reads
// both archives, but would copy neither into a save.
TEST(Dnz, DamagedTrackEntries)
{
    for (const bool hlavicka : {false, true}) {
        SCOPED_TRACE(hlavicka ? "the local header disagrees" : "the stored size runs past the end");
        const QString slozka = bltest::freshDir("dnz-poskozena-stopa");
        // The trailing comment makes the two tracks differ, so one read in place of the other
        // would show.
        const std::string leto = Gpx + "<!-- léto -->";
        const std::string denikDnk = dnk({vylet(4, "Jaro", "4.gpx").release(), vylet(5, "Léto", "5.gpx").release(),
                                          vylet(6, "Podzim").release()});
        const std::string zdravy =
            bajty(archiv(slozka + "/zdravy.dnz", {{"4.gpx", Gpx}, {"5.gpx", leto}, {"denik.dnk", denikDnk}}));
        const QString cesta = slozka + "/jaro.dnz";
        // One case shifts the length in the local header of 5.gpx by 4, the other claims 1,048,576
        // bytes for it, far more than the whole file has.
        bltest::writeFileBytes(cesta, hlavicka ? bltest::zipWithLocalExtraLength(zdravy, "5.gpx", 4)
                                               : bltest::zipWithClaimedSizes(zdravy, "5.gpx", 1u << 20, std::nullopt));

        TDenik d("dnz-poskozena-stopa.dnz");
        // Lives to the end of the round, so that it also catches messages from the save and from
        // the second opening.
        bl::ScopedMessageRecorder zpravy;
        ASSERT_EQ(d.Otevri(cesta.toStdString()), TVysledekCteni::Nacteno);
        EXPECT_EQ(nazvy(d), (std::vector<std::string>{"Jaro", "Léto", "Podzim"}));
        EXPECT_EQ(d.DejVylet(0)->SouborVArchivu, "4.gpx");
        // The entries expected after the save. The diary text is filled in below, once the diary
        // has settled which tracks it keeps.
        std::map<std::string, std::string> ulozene = {{"denik.dnk", ""}, {"4.gpx", Gpx}};
        if (hlavicka) {
            ASSERT_EQ(zpravy.texts().size(), 1u);
            // The message has to name both the file and the trip, so that the user knows which
            // track is gone.
            EXPECT_NE(zpravy.texts()[0].find(cesta.toStdString()), std::string::npos) << zpravy.texts()[0];
            EXPECT_NE(zpravy.texts()[0].find("Léto"), std::string::npos) << zpravy.texts()[0];
            EXPECT_EQ(d.DejVylet(1)->SouborVArchivu, "");
        } else {
            EXPECT_TRUE(zpravy.texts().empty());
            EXPECT_EQ(d.DejVylet(1)->SouborVArchivu, "5.gpx");
            ulozene["5.gpx"] = leto;
        }

        const std::string cil = (slozka + "/jaro2.dnz").toStdString();
        ASSERT_TRUE(d.UlozJako(cil));
        ulozene["denik.dnk"] = d.ObsahDnk();
        EXPECT_EQ(obsah(cil), ulozene);
        TDenik zpet("dnz-poskozena-stopa2.dnz");
        ASSERT_EQ(zpet.Otevri(cil), TVysledekCteni::Nacteno);
        EXPECT_EQ(zpet.ObsahDnk(), d.ObsahDnk());
        // The count has not moved: the lost track was dropped from the diary, so opening the saved
        // file has nothing to report.
        EXPECT_EQ(zpravy.texts().size(), hlavicka ? 1u : 0u);
    }
}
