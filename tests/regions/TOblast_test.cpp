/*
 * Builds regions in memory and checks what becomes of them when they are written, read back,
 * measured and edited. The helpers link places, paths and media by hand in the way the region
 * expects, and one of them fills a region that both the round trip and the save tests use. Files
 * are compared byte for byte, so field order, terminators and number formatting all count. The
 * revision tests follow a counter that moves with changes and the record of which objects changed
 * since a given value. The save tests fill the fixture's region, save it once to get a good pair
 * of files, then make a later save fail and compare with the bytes kept from before.
 */
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/TData.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "regions/ZaznamyUprav.h"
#include "support/FileFailures.h"
#include "support/TestSupport.h"

using namespace std::string_literals;

namespace {

// The region's save and load calls take the maps folder with its trailing slash.
std::string cesta(const QString& slozka) { return slozka.toStdString() + "/"; }

// The name is set before the insertion, because VlozPodleNazvu places the record by it. The
// region's list holds the place from then on, and the returned pointer is for linking only.
TUzel* pridejMisto(TOblast& o, int id, const std::string& nazev, double x, double y)
{
    auto* u = new TUzel;
    u->ID = id;
    u->Nazev = nazev;
    u->X = x;
    u->Y = y;
    o.Uzly.VlozPodleNazvu(u);
    return u;
}

// A link is held three ways: the ids in the path, its pointers to both places, and the path lists
// of the places. All of them have to agree, so both places must exist before the path is made.
THrana* pridejCestu(TOblast& o, int id, TUzel* a, TUzel* b)
{
    auto* h = new THrana;
    h->ID = id;
    h->IdUzlu1 = a->ID;
    h->IdUzlu2 = b->ID;
    h->NastavUzel(1, a);
    h->NastavUzel(2, b);
    a->PridejHranu(h);
    b->PridejHranu(h);
    o.Hrany.Pridej(h);
    return h;
}

// Appends the bytes to the region's single media stream and describes them by position and length.
// The three items of naplnOblast are 6, 4 and 4 bytes long, so they start at 0, 6 and 10 and the
// stream ends at 14.
TData* pridejData(TOblast& o, int id, int druh, const std::string& nazev, const std::string& bajty)
{
    // The stream is made with the first item, so a region without media has none and its save
    // writes no .dat file.
    if (!o.ProudMedii)
        o.ProudMedii = std::make_unique<TProudMedii>();
    auto* d = new TData;
    d->ID = id;
    d->Druh = druh;
    d->NazevSouboru = nazev;
    // The position is the stream's size before the append; taken afterwards it would point past
    // the item's own bytes.
    d->Pozice = o.ProudMedii->Velikost();
    d->Velikost = std::int64_t(bajty.size());
    o.ProudMedii->Pripoj(bajty);
    o.Media.Pridej(d);
    return d;
}

// A region with every kind of record and most optional fields set.
void naplnOblast(TOblast& o)
{
    o.ID = 205;
    o.KodStatu = 1;
    o.Nazev = "Žďárské vrchy";
    o.JmenoSpravce = "Jan Novák";
    o.EmailSpravce = "jan@example.org";
    o.Poznamka = "Poznámka";
    o.Text14 = "t14";
    // Each link is a region number, a side letter and a flag digit, ended by a semicolon.
    o.Spoje->ZTextu("204Z1;1206V0;");

    TData* foto = pridejData(o, 1, druhDat::LetniFotka, "kaple.jpg", "\xFF\xD8JPEG"s);
    TData* text = pridejData(o, 2, druhDat::ProstyText, "popis.txt", "Ahoj");
    text->Poznamka = "o kapli";
    pridejData(o, 3, druhDat::ZimniFotka, "zima.jpg", "\xFF\xD8zz"s);

    TUzel* a = pridejMisto(o, 10, "Ústí", 15.25, 49.5);
    a->Vyska = 512.5;
    a->TypMista = 3;
    a->Poznamka = "u kostela";
    a->Text9 = "t9";
    a->Priznak10 = true;
    a->ZobrazovatVysku = true;
    a->IdCertifikace = "CV-12";
    a->Svy->Pridej(105, 17);
    a->Svy->Pridej(106, 3);
    // Two of the three media items hang on this place. The winter photo belongs to no place, so
    // the round trip also covers an item that nothing refers to.
    a->SeznamDat->Pridej(foto);
    a->SeznamDat->Pridej(text);
    TUzel* b = pridejMisto(o, 11, "Bor", 15.5, 49.25);
    b->Dulezitost = 2;
    // A place without a name, so that empty text goes through the file too.
    TUzel* c = pridejMisto(o, 12, "", 15.75, 49.0);

    THrana* h = pridejCestu(o, 1, a, b);
    h->Nazev = "Lesní";
    h->Delka = 2.75;
    h->TypCesty = 2;
    h->CasTam = 12;
    h->CasZpet = 15;
    h->SeznamCyklo->Pridej(3);
    h->ZnaceniCyklo = 3;
    h->SeznamPesi->Pridej(1);
    h->SeznamPesi->Pridej(4);
    h->ZnaceniPesi = 1;
    h->CislaTras = "4015";
    // The profile runs from 0 to the path's full length of 2.75, while the shape below starts and
    // ends at the coordinates of its two places.
    h->BodyProfilu->Pridej(0, 512.5);
    h->BodyProfilu->Pridej(2.75, 430);
    h->BodyTvaru->Pridej(15.25, 49.5);
    h->BodyTvaru->Pridej(15.4, 49.6);
    h->BodyTvaru->Pridej(15.5, 49.25);
    // This path has no profile, shape or markings, the counterpart to the fully filled one.
    THrana* g = pridejCestu(o, 2, b, c);
    g->Poznamka = "rozbitá";

    auto* plocha = new TEntita;
    plocha->ID = 1;
    plocha->Nazev = "Rybník";
    plocha->TypObjektu = typentity::Plocha;
    plocha->Druh = 3;
    plocha->ZobrazeniNazvu = 2;
    plocha->BodyTvaru->Pridej(15.3, 49.3);
    plocha->BodyTvaru->Pridej(15.35, 49.3);
    plocha->BodyTvaru->Pridej(15.35, 49.35);
    plocha->Poznamka = "plocha";
    o.Entity.Pridej(plocha);
    auto* napis = new TEntita;
    napis->ID = 2;
    napis->TypObjektu = typentity::Napis;
    napis->ZobrazeniNazvu = 3;
    o.Entity.Pridej(napis);
}

}  // namespace

// The bounds are never set here, yet the file holds the four values that the Bounds test expects
// for an empty region of country 1.
TEST(TOblast, WritesTheTestRegionExactly)
{
    const QString slozka = bltest::freshDir("oblast-test");
    TOblast o;
    o.NastavSoubor("101");
    o.ID = 101;
    o.KodStatu = 1;
    o.Nazev = "Test";
    ASSERT_TRUE(o.UlozOblast(cesta(slozka)));
    // The literal is cut into pieces so that an escape does not swallow the digits after it: "\1"
    // and "1" written together would be the single octal escape \11. The s suffix applies to the
    // whole joined literal and keeps the zero bytes, at which a plain C string would end.
    const std::string ocekavane =
        "\0\0" "101\2" "\1" "1\2" "\2" "Test\2" "\6" "0\2" "\7" "0\2" "\x08" "0\2" "\x10" "0\2" "\x09" "0\2"
        "\x0F" "0\2" "\x0A" "12.2\2" "\x0B" "51.053763442\2" "\x0C" "18.8\2" "\x0D" "48.56223118\2" "\x11" "\0"s;
    EXPECT_EQ(bltest::readFileBytes(slozka + "/101.obl"), ocekavane);
    // No media stream: no media file.
    EXPECT_FALSE(QFileInfo::exists(slozka + "/101.dat"));
}

// The first file's bytes are the reference, and the region read from it is saved to a second
// folder. A field lost either in writing or in reading shows up as a difference or in the checks
// between.
TEST(TOblast, WriteReadWriteGivesTheSameBytes)
{
    const QString prvni = bltest::freshDir("oblast-kolo1");
    const QString druha = bltest::freshDir("oblast-kolo2");
    TOblast o;
    o.NastavSoubor("205");
    naplnOblast(o);
    ASSERT_TRUE(o.UlozOblast(cesta(prvni)));
    const std::string bajty = bltest::readFileBytes(prvni + "/205.obl");
    EXPECT_EQ(bltest::readFileBytes(prvni + "/205.dat"), o.ProudMedii->Bajty());

    TOblast n;
    n.NastavSoubor("205");
    ASSERT_TRUE(n.NactiOblast(cesta(prvni), true, true));
    EXPECT_EQ(n.Nazev, "Žďárské vrchy");
    EXPECT_EQ(n.Uzly.Pocet(), 3);
    EXPECT_EQ(n.Hrany.Pocet(), 2);
    EXPECT_EQ(n.Media.Pocet(), 3);
    EXPECT_EQ(n.Entity.Pocet(), 2);
    // The counters are not set by naplnOblast; after reading they match the kinds of the three
    // items, one of each.
    EXPECT_EQ(n.PocetFotek, 1);
    EXPECT_EQ(n.PocetZimnichFotek, 1);
    EXPECT_EQ(n.PocetTextu, 1);
    TUzel* usti = n.Uzly.NajdiPodleId(10);
    ASSERT_TRUE(usti);
    EXPECT_EQ(usti->SeznamDat->Pocet(), 2);
    EXPECT_EQ(usti->Svy->UlozDoTextu(), "105-17;106-3;");
    EXPECT_EQ(usti->PocetHran(), 1);
    // Compares pointers, not ids: the path's end must be the very place object in the new region's
    // list.
    EXPECT_EQ(n.Hrany.NajdiPodleId(1)->Uzel2, n.Uzly.NajdiPodleId(11));
    EXPECT_EQ(n.ProudMedii->Bajty(), o.ProudMedii->Bajty());

    ASSERT_TRUE(n.UlozOblast(cesta(druha)));
    EXPECT_EQ(bltest::readFileBytes(druha + "/205.obl"), bajty);
    EXPECT_EQ(bltest::readFileBytes(druha + "/205.dat"), o.ProudMedii->Bajty());
    // Saving again without edits changes nothing either.
    ASSERT_TRUE(n.UlozOblast(cesta(druha)));
    EXPECT_EQ(bltest::readFileBytes(druha + "/205.obl"), bajty);
}

TEST(TOblast, SectionsOnlyForWhatTheRegionHolds)
{
    TOblast o;
    o.KodStatu = 1;
    const std::string hlavicka = o.ObsahSouboru();
    EXPECT_EQ(hlavicka.back(), '\0');
    TUzel* u = pridejMisto(o, 4, "Most", 18.25, 49.5);
    const std::string s = o.ObsahSouboru();
    // The expected tail is built by the place itself, which appends its record after the section's
    // leading byte.
    std::string mista = "\1";
    u->UlozDoSouboru(mista, 0);
    // Without this guard the unsigned subtraction below could wrap round and substr would throw.
    ASSERT_GT(s.size(), mista.size());
    EXPECT_EQ(s.substr(s.size() - mista.size()), mista);
    // The header's two closing bytes must sit directly before the place section. A marker written
    // for an empty section of paths, media or objects would push them apart or change the tail.
    EXPECT_EQ(s.find("\x11\0"s), s.size() - mista.size() - 2);
}

// Every change of places, paths, objects or media moves the revision on,
// and so does ZmenaGrafu, which edits of a record's fields call.
TEST(TOblast, RevisionMovesWithEveryChange)
{
    TOblast o;
    auto* u = new TUzel;
    auto* h = new THrana;
    auto* d = new TData;
    auto* e = new TEntita;
    // The steps share one region and run in this order, since each removal needs the addition made
    // earlier. OdeberPosledni takes out e because it is the only object.
    const std::vector<std::pair<const char*, std::function<void()>>> zmeny = {
        {"place added", [&] { o.Uzly.VlozPodleNazvu(u); }},
        {"path added", [&] { o.Hrany.Pridej(h); }},
        {"media added", [&] { o.Media.Pridej(d); }},
        {"object added", [&] { o.Entity.Pridej(e); }},
        {"field edited", [&] { o.ZmenaGrafu(); }},
        {"place's media", [&] { o.Media.Odeber(d); }},
        {"object removed", [&] { o.Entity.OdeberPosledni(); }},
        {"path removed", [&] { o.Hrany.Odeber(h); }},
        {"place removed", [&] { o.Uzly.Odeber(u); }},
    };
    for (const auto& [nazev, zmena] : zmeny) {
        const std::uint64_t predtim = o.Revize();
        zmena();
        EXPECT_GT(o.Revize(), predtim) << nazev;
    }
    // The removals took the records out of the lists without destroying them, so the test deletes
    // them itself.
    delete u;
    delete h;
    delete d;
    delete e;
}

// The record of what changed: what edits told it since a revision, each
// record once with its last change; nothing as soon as one change since was
// not told (ZmenaGrafu, a list changed by other code); an edit that changed
// nothing leaves the revision.
TEST(TOblast, ChangesSinceARevisionAreThoseTheEditsTold)
{
    TOblast o;
    auto* a = new TUzel;
    auto* b = new TUzel;
    a->ID = 1;
    b->ID = 2;
    o.Uzly.VlozPodleNazvu(a);
    o.Uzly.VlozPodleNazvu(b);
    auto* h = new THrana;
    h->NastavUzel(1, a);
    h->NastavUzel(2, b);
    o.ZmenaGrafu();
    std::vector<TZmenaZaznamu<TUzel>> mista;
    std::vector<TZmenaZaznamu<THrana>> cesty;
    std::vector<TZmenaZaznamu<TEntita>> objekty;
    const std::uint64_t r0 = o.Revize();
    EXPECT_FALSE(o.ZmenyOd(r0, mista, cesty, objekty)) << "the record starts with a told edit";
    {
        // The edit lasts as long as this object. Its end moves the revision on only if something
        // was told.
        TZmenaOblasti zmena(o);
        EXPECT_EQ(o.Revize(), r0);
    }
    EXPECT_EQ(o.Revize(), r0) << "an edit that changed nothing";
    {
        TZmenaOblasti zmena(o);
        o.Hrany.Pridej(h);
        a->PridejHranu(h);
        b->PridejHranu(h);
        // Changing the list alone would count as an unknown change; telling the path makes it a
        // known one. Only the path is told, yet both its places come back in the list of changed
        // places.
        zmena.Cesta(h, TDruhZmeny::Pridano);
    }
    const std::uint64_t r1 = o.Revize();
    ASSERT_TRUE(o.ZmenyOd(r0, mista, cesty, objekty));
    ASSERT_EQ(cesty.size(), 1u);
    EXPECT_EQ(cesty[0].Zaznam, h);
    EXPECT_EQ(mista.size(), 2u) << "the ends of a path changed with it";
    {
        TZmenaOblasti zmena(o);
        {
            TZmenaOblasti vnitrni(o);  // nested: ends with the outer one
            a->X = 15;
            vnitrni.Misto(a);
        }
        // The inner edit has ended by now, but the outer one is still open, so the answer stays
        // withheld.
        EXPECT_FALSE(o.ZmenyOd(r1, mista, cesty, objekty)) << "not while an edit is made";
        // The removal is told while the path is still linked to its ends, before OdpojCestu
        // detaches it.
        zmena.Cesta(h, TDruhZmeny::Odebrano);
        OdpojCestu(*h);
        o.Hrany.Odeber(h);
    }
    ASSERT_TRUE(o.ZmenyOd(r1, mista, cesty, objekty));
    ASSERT_EQ(cesty.size(), 1u);
    EXPECT_TRUE(cesty[0].Odebrano());
    // Since r0 the path was both added and removed, and the later change replaces the earlier one.
    ASSERT_TRUE(o.ZmenyOd(r0, mista, cesty, objekty));
    ASSERT_EQ(cesty.size(), 1u) << "one entry a record, its last change";
    EXPECT_TRUE(cesty[0].Odebrano());
    // Asking from the current revision succeeds with nothing to report. The path list held one
    // entry from the previous call, so the answer replaces the old contents instead of adding to
    // them.
    ASSERT_TRUE(o.ZmenyOd(o.Revize(), mista, cesty, objekty));
    EXPECT_TRUE(mista.empty() && cesty.empty());

    // The cases run one after another on the same region, and the second puts h back into the path
    // list.
    const std::vector<std::pair<const char*, std::function<void()>>> neznama = {
        {"ZmenaGrafu", [&] { o.ZmenaGrafu(); }},
        {"a list changed by other code", [&] { o.Hrany.Pridej(h); }},
        {"ZmenaGrafu inside a told edit", [&] {
             TZmenaOblasti zmena(o);
             zmena.Misto(a);
             o.ZmenaGrafu();
         }},
    };
    for (const auto& [nazev, zmena] : neznama) {
        const std::uint64_t predtim = o.Revize();
        zmena();
        EXPECT_FALSE(o.ZmenyOd(predtim, mista, cesty, objekty)) << nazev;
        // One untold change spoils every span that contains it, so the older revision r0, answered
        // before, gets no answer now either.
        EXPECT_FALSE(o.ZmenyOd(r0, mista, cesty, objekty)) << nazev;
    }
    // Taken out of the list again before it is deleted, so the region is not left holding a dead
    // pointer.
    o.Hrany.Odeber(h);
    delete h;
}

TEST(TOblast, Bounds)
{
    struct Pripad {
        const char* nazev;
        int stat;
        std::vector<std::pair<double, double>> mista;
        std::vector<std::pair<double, double>> tvar;  // shape of a path between the first two places
        double zapad, sever, vychod, jih;
    };
    // With places, longitude gets 0.03 on both sides: 15 gives 14.97 and 15.03. Latitude gets 0.02
    // only when north and south are equal: 50 gives 50.02 and 49.98, while 50 and 49 stay as they
    // are. In the negative case a search for the largest value that started from zero would leave
    // east and north at 0.
    const std::vector<Pripad> pripady = {
        {"empty country 1", 1, {}, {}, 12.2, 51.053763442, 18.8, 48.56223118},
        {"empty country 2", 2, {}, {}, 16.834444, 49.615, 22.572222, 47.731944},
        {"empty country 3 keeps its bounds", 3, {}, {}, 1, 2, 3, 4},
        {"one point gets both margins", 1, {{15, 50}}, {}, 14.97, 50.02, 15.03, 49.98},
        {"west and south of zero", 0, {{-70.5, -33.4}, {-70.25, -33.6}}, {}, -70.53, -33.4, -70.22, -33.6},
        {"different parallels: no latitude margin", 1, {{10, 50}, {11, 49}}, {}, 9.97, 50, 11.03, 49},
        {"a path's shape widens the box", 1, {{10, 50}, {11, 49}}, {{10.5, 51}, {12, 49.5}}, 9.97, 51, 12.03,
         49},
    };
    for (const auto& p : pripady) {
        TOblast o;
        o.KodStatu = p.stat;
        // Recognisable starting values: the empty region of country 3 must keep them, and in the
        // other cases they must be overwritten.
        o.Zapad = 1;
        o.Sever = 2;
        o.Vychod = 3;
        o.Jih = 4;
        std::vector<TUzel*> mista;
        for (auto [x, y] : p.mista)
            mista.push_back(pridejMisto(o, int(mista.size()), "M" + std::to_string(mista.size()), x, y));
        // A shape needs a path, and therefore at least two places in the case.
        if (!p.tvar.empty()) {
            THrana* h = pridejCestu(o, 1, mista[0], mista[1]);
            for (auto [x, y] : p.tvar)
                h->BodyTvaru->Pridej(x, y);
        }
        o.SpoctiHranice();
        // The margins are decimal fractions without an exact binary form, hence the small
        // tolerance.
        EXPECT_NEAR(o.Zapad, p.zapad, 1e-12) << p.nazev;
        EXPECT_NEAR(o.Sever, p.sever, 1e-12) << p.nazev;
        EXPECT_NEAR(o.Vychod, p.vychod, 1e-12) << p.nazev;
        EXPECT_NEAR(o.Jih, p.jih, 1e-12) << p.nazev;
    }
}

class UlozOblastTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        slozka_ = bltest::freshDir("ulozeni");
        o_.NastavSoubor("7");
        naplnOblast(o_);
    }
    std::string soubor(const QString& jmeno) { return bltest::readFileBytes(slozka_ + "/" + jmeno); }
    QString slozka_;
    TOblast o_;
};

TEST_F(UlozOblastTest, BackupFollowsASuccessfulSave)
{
    ASSERT_TRUE(o_.UlozOblast(cesta(slozka_)));
    EXPECT_EQ(soubor("Zaloha/7.obl"), soubor("7.obl"));
    EXPECT_EQ(soubor("Zaloha/7.dat"), o_.ProudMedii->Bajty());

    // A second folder is needed, because the first save has already made a Zaloha folder in the
    // other one.
    const QString jina = bltest::freshDir("ulozeni-bez-zalohy");
    o_.ZalohovatOblast = false;
    ASSERT_TRUE(o_.UlozOblast(cesta(jina)));
    EXPECT_TRUE(QFileInfo::exists(jina + "/7.obl"));
    EXPECT_FALSE(QFileInfo::exists(jina + "/Zaloha"));
}

// The media stream's replacement fails after the region file was written:
// the region file gets its old bytes back, so the pair stays the old one.
TEST_F(UlozOblastTest, SecondReplacementFailingLeavesTheOldPair)
{
    ASSERT_TRUE(o_.UlozOblast(cesta(slozka_)));
    const std::string staraOblast = soubor("7.obl");
    const std::string staraData = soubor("7.dat");
    // Both the region and the stream are changed, so new bytes in either file would be noticed.
    o_.Nazev = "Změněno";
    o_.ProudMedii->Pripoj("navic");
    {
        bltest::ScopedRenameFailure selhani("/7.dat");
        EXPECT_FALSE(o_.UlozOblast(cesta(slozka_)));
        // Exactly one rename was refused, so putting the region file back did not run into the
        // same failure.
        EXPECT_EQ(selhani.failures(), 1);
    }
    EXPECT_EQ(soubor("7.obl"), staraOblast);
    EXPECT_EQ(soubor("7.dat"), staraData);
    EXPECT_EQ(soubor("Zaloha/7.obl"), staraOblast);
    // Only the pair remains in the folder: no temporary file is left behind by the failed save.
    // The filter leaves out the Zaloha folder.
    EXPECT_EQ(QDir(slozka_).entryList(QDir::Files), (QStringList{"7.dat", "7.obl"}));
}

TEST_F(UlozOblastTest, FailedSaveLeavesTheOldFiles)
{
    ASSERT_TRUE(o_.UlozOblast(cesta(slozka_)));
    const std::string staraOblast = soubor("7.obl");
    const std::string staraData = soubor("7.dat");
    o_.Nazev = "Změněno";
    o_.ProudMedii->Pripoj("navic");

    // The media stream cannot replace its file: neither file changes, and
    // the backups stay those of the last good save.
    ASSERT_TRUE(QFile::remove(slozka_ + "/7.dat"));
    // A folder under the file's name blocks the replacement, because a file cannot be renamed over
    // it. This makes the file system itself refuse, without the rename hook.
    ASSERT_TRUE(QDir(slozka_).mkdir("7.dat"));
    EXPECT_FALSE(o_.UlozOblast(cesta(slozka_)));
    EXPECT_EQ(soubor("7.obl"), staraOblast);
    EXPECT_EQ(soubor("Zaloha/7.obl"), staraOblast);
    EXPECT_EQ(soubor("Zaloha/7.dat"), staraData);

    // The region file cannot be replaced.
    ASSERT_TRUE(QDir(slozka_).rmdir("7.dat"));
    // The old stream is put back first, so that the region file is the only obstacle and an
    // unchanged 7.dat can be checked.
    bltest::writeFileBytes(slozka_ + "/7.dat", staraData);
    ASSERT_TRUE(QFile::remove(slozka_ + "/7.obl"));
    ASSERT_TRUE(QDir(slozka_).mkdir("7.obl"));
    EXPECT_FALSE(o_.UlozOblast(cesta(slozka_)));
    EXPECT_EQ(soubor("7.dat"), staraData);
    EXPECT_EQ(soubor("Zaloha/7.obl"), staraOblast);

    // A maps folder that does not exist.
    EXPECT_FALSE(o_.UlozOblast(cesta(slozka_ + "/chybi")));
    // The save fails without creating the missing folder.
    EXPECT_FALSE(QFileInfo::exists(slozka_ + "/chybi"));
}
