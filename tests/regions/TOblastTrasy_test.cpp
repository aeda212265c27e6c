#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "support/MaleGrafy.h"
#include "support/FileFailures.h"
#include "support/TestSupport.h"

using namespace std::string_literals;

namespace {

using bltest::idCest;
using bltest::idMist;

// The region "101" with places A(10) B(11) C(12) D(13) and paths
// 7 A-B, 9 B-C, 5 C-D, 3 A-C.
struct TrasyOblasti : ::testing::Test {
    TOblast o;
    TUzel *a, *b, *c, *d;
    THrana *ab, *bc, *cd, *ac;
    QString q;
    std::string slozka;

    void SetUp() override
    {
        postavGraf(o);
        o.NastavSoubor("101");
        q = bltest::freshDir("trasy-oblasti");
        slozka = q.toStdString() + "/";
    }

    void postavGraf(TOblast& r)
    {
        a = bltest::pridejMisto(r.Uzly, 10, "Ústí", 500);
        b = bltest::pridejMisto(r.Uzly, 11, "", 520);
        c = bltest::pridejMisto(r.Uzly, 12, "Bor", 480);
        d = bltest::pridejMisto(r.Uzly, 13, "Lhota", 530);
        ab = bltest::pridejCestu(r.Hrany, 7, a, b, 2.0, {{0.5, 510}, {1.5, 530}});
        bc = bltest::pridejCestu(r.Hrany, 9, b, c, 1.5, {{0.75, 470}});
        cd = bltest::pridejCestu(r.Hrany, 5, c, d, 1.0);
        ac = bltest::pridejCestu(r.Hrany, 3, a, c, 4.0, {}, 1);
    }

    TTrasa* trasa(int id, const std::string& poznamka, std::initializer_list<std::pair<THrana*, TUzel*>> useky)
    {
        auto* t = new TTrasa;
        t->ID = id;
        t->Nazev = "Trasa " + std::to_string(id);
        t->Poznamka = poznamka;
        t->Zacni(a);
        for (auto [h, u] : useky)
            t->PridejUsek(h, u);
        return t;
    }

    void ulozene(std::initializer_list<TTrasa*> trasy)
    {
        o.UlozeneTrasy.reset(new TUkazateleNaTrasy());
        for (TTrasa* t : trasy)
            o.UlozeneTrasy->Pridej(t);
    }

    std::string trs() const { return bltest::readFileBytes(q + "/101.trs"); }
};

TEST_F(TrasyOblasti, SavedRoutesRoundTripThroughTheRegionFile)
{
    ulozene({trasa(1, "první řádek\r\ndruhý řádek", {{ab, b}, {bc, c}}), trasa(2, "", {{ac, c}, {cd, d}}),
             trasa(3, "s mezerou", {{ab, b}, {nullptr, d}})});
    std::string ocekavane;
    for (const TTrasa* t : *o.UlozeneTrasy)
        t->UlozZaznam(ocekavane);
    bl::MemoryProgressSink pruh(100, 10);
    ASSERT_TRUE(o.UlozTrasy(slozka, &pruh, 30));
    EXPECT_EQ(pruh.position(), 40);
    EXPECT_EQ(bltest::hex(trs()), bltest::hex(ocekavane));
    EXPECT_EQ(bltest::readFileBytes(q + "/Zaloha/101.trs"), ocekavane);

    // Another region over the same map reads them back, in file order, and
    // what its list held before is gone.
    TOblast jina;
    postavGraf(jina);
    jina.NastavSoubor("101");
    jina.UlozeneTrasy.reset(new TUkazateleNaTrasy());
    jina.UlozeneTrasy->Pridej(new TTrasa);
    bl::MemoryProgressSink pruh2(100, 0);
    EXPECT_EQ(jina.NactiTrasy("", nullptr, slozka, &pruh2, 50), nullptr);
    EXPECT_EQ(pruh2.position(), 50);
    ASSERT_EQ(jina.UlozeneTrasy->Pocet(), 3);
    const TTrasa* t = jina.UlozeneTrasy->Prvni();
    EXPECT_EQ(t->Poznamka, "první řádek\r\ndruhý řádek");
    EXPECT_EQ(t->Nazev, "Trasa 1");
    EXPECT_EQ(idMist(*t), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(t->PrvniUzel(), jina.Uzly.NajdiPodleId(10));
    EXPECT_DOUBLE_EQ(t->Delka, 3.5);
    t = jina.UlozeneTrasy->Dalsi();
    EXPECT_EQ(idCest(*t), (std::vector<int>{3, 5}));
    EXPECT_TRUE(t->Kompletni);
    t = jina.UlozeneTrasy->Dalsi();
    EXPECT_EQ(idCest(*t), (std::vector<int>{7, -1}));
    EXPECT_FALSE(t->Kompletni);

    // Reading again replaces the list.
    jina.NactiTrasy("", nullptr, slozka);
    EXPECT_EQ(jina.UlozeneTrasy->Pocet(), 3);
}

TEST_F(TrasyOblasti, EmptyAndMissingFiles)
{
    bl::ScopedMessageRecorder zpravy;
    // Nothing read yet: saving would wipe the saved routes.
    bltest::writeFileBytes(q + "/101.trs", "stary");
    EXPECT_FALSE(o.UlozTrasy(slozka));
    EXPECT_EQ(trs(), "stary");

    ulozene({});
    ASSERT_TRUE(o.UlozTrasy(slozka));
    EXPECT_TRUE(QFileInfo(q + "/101.trs").isFile());
    EXPECT_EQ(trs(), "");
    EXPECT_TRUE(QFileInfo(q + "/Zaloha/101.trs").isFile());

    TOblast bezZalohy;
    bezZalohy.NastavSoubor("102");
    bezZalohy.ZalohovatTrasy = false;
    const std::string jinde = bltest::freshDir("trasy-bez-zalohy").toStdString() + "/";
    EXPECT_EQ(bezZalohy.NactiTrasy("", nullptr, jinde), nullptr);  // no file: an empty list
    ASSERT_TRUE(bezZalohy.UlozeneTrasy);
    EXPECT_EQ(bezZalohy.UlozeneTrasy->Pocet(), 0);
    ASSERT_TRUE(bezZalohy.UlozTrasy(jinde));
    EXPECT_FALSE(QDir(QString::fromStdString(jinde + "Zaloha")).exists());
    EXPECT_TRUE(zpravy.messages().empty());
}

TEST_F(TrasyOblasti, FailedSaveKeepsTheOldFileAndBackup)
{
    ulozene({trasa(1, "", {{ab, b}})});
    ASSERT_TRUE(o.UlozTrasy(slozka));
    const std::string stary = trs();

    // A note too long for the file size the process may write.
    o.UlozeneTrasy->Prvni()->Poznamka = std::string(20000, 'x');
    bool ulozeno = true;
    {
        bltest::ScopedFileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        ulozeno = o.UlozTrasy(slozka);
    }
    EXPECT_FALSE(ulozeno);
    EXPECT_EQ(trs(), stary);
    EXPECT_EQ(bltest::readFileBytes(q + "/Zaloha/101.trs"), stary);

    // A folder in the file's place.
    ASSERT_TRUE(QDir().mkpath(q + "/slozka/101.trs"));
    EXPECT_FALSE(o.UlozTrasy(slozka + "slozka/"));
}

TEST_F(TrasyOblasti, BrokenSavedRoutesFileKeepsTheRoutesHeld)
{
    ulozene({trasa(1, "", {{ab, b}}), trasa(2, "", {{ac, c}})});
    ASSERT_TRUE(o.UlozTrasy(slozka));
    const std::string dobry = trs();

    // Cut off inside the second record: the first route is kept.
    bltest::writeFileBytes(q + "/101.trs", dobry.substr(0, dobry.size() - 3));
    o.NactiTrasy("", nullptr, slozka);
    ASSERT_EQ(o.UlozeneTrasy->Pocet(), 1);
    EXPECT_EQ(o.UlozeneTrasy->Prvni()->ID, 1);

    // A value that is not a number: the system's message, the list as it was.
    bl::ScopedMessageRecorder zpravy;
    bltest::writeFileBytes(q + "/101.trs", dobry + "\0" "x2\2" "\6" "10\1"s);
    o.NactiTrasy("", nullptr, slozka);
    ASSERT_EQ(zpravy.messages().size(), 1u);
    EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Error);
    EXPECT_NE(zpravy.messages()[0].text.find("x2"), std::string::npos);
    EXPECT_EQ(o.UlozeneTrasy->Pocet(), 1);

    // Ids the region no longer has: the route comes back with gaps.
    bltest::writeFileBytes(q + "/101.trs", "\0" "5\2" "\6" "10\3" "7\3" "11\3" "44\3" "45\1"s);
    o.NactiTrasy("", nullptr, slozka);
    ASSERT_EQ(o.UlozeneTrasy->Pocet(), 1);
    EXPECT_EQ(idMist(*o.UlozeneTrasy->Prvni()), (std::vector<int>{10, 11, -1}));
    EXPECT_EQ(idCest(*o.UlozeneTrasy->Prvni()), (std::vector<int>{7, -1}));
}

// A damaged record in a file that was never read: the read shows the error
// and holds no route, and saving the routes the user adds afterwards may not
// replace the file and its backup, which still hold the good routes.
TEST_F(TrasyOblasti, FailedFirstReadNeverOverwritesTheFile)
{
    ulozene({trasa(1, "", {{ab, b}}), trasa(2, "", {{ac, c}}), trasa(3, "", {{ab, b}, {bc, c}})});
    ASSERT_TRUE(o.UlozTrasy(slozka));
    std::string poskozeny = trs();
    const size_t druhy = poskozeny.find("\1\0" "2\2"s);
    ASSERT_NE(druhy, std::string::npos);
    poskozeny[druhy + 2] = 'x';
    bltest::writeFileBytes(q + "/101.trs", poskozeny);
    const std::string zaloha = bltest::readFileBytes(q + "/Zaloha/101.trs");

    o.UlozeneTrasy.reset();
    bl::ScopedMessageRecorder zpravy;
    o.NactiTrasy("", nullptr, slozka);
    ASSERT_TRUE(o.UlozeneTrasy);
    EXPECT_EQ(o.UlozeneTrasy->Pocet(), 0);
    ASSERT_EQ(zpravy.texts().size(), 1u);
    o.UlozeneTrasy->Pridej(trasa(4, "", {{ac, c}, {cd, d}}));
    EXPECT_FALSE(o.UlozTrasy(slozka));
    ASSERT_EQ(zpravy.texts().size(), 2u);
    EXPECT_NE(zpravy.texts()[1].find("101.trs"), std::string::npos) << zpravy.texts()[1];
    EXPECT_EQ(trs(), poskozeny);
    EXPECT_EQ(bltest::readFileBytes(q + "/Zaloha/101.trs"), zaloha);

    // A file that cannot be opened is not an empty list either.
    ASSERT_TRUE(QFile::remove(q + "/101.trs"));
    ASSERT_TRUE(QDir(q).mkdir("101.trs"));
    o.UlozeneTrasy.reset();
    o.NactiTrasy("", nullptr, slozka);
    ASSERT_TRUE(o.UlozeneTrasy);
    EXPECT_FALSE(o.UlozTrasy(slozka));
    ASSERT_TRUE(QDir(q).rmdir("101.trs"));

    // Once the file reads, the routes are there and saving works again.
    bltest::writeFileBytes(q + "/101.trs", zaloha);
    o.NactiTrasy("", nullptr, slozka);
    ASSERT_EQ(o.UlozeneTrasy->Pocet(), 3);
    o.UlozeneTrasy->Pridej(trasa(4, "", {{ac, c}, {cd, d}}));
    EXPECT_TRUE(o.UlozTrasy(slozka));
    EXPECT_EQ(o.UlozeneTrasy->Pocet(), 4);
}

TEST_F(TrasyOblasti, SingleRouteFileHoldsEachPlaceAndPathOnce)
{
    o.NastavSoubor("101;102");
    // A -> B -> C -> B -> A: B and the two paths twice.
    std::unique_ptr<TTrasa> t(trasa(8, "tam\r\na zpět", {{ab, b}, {bc, c}, {bc, b}, {ab, a}}));
    t->Narocnost = 2;
    t->TypKola = 3;
    const std::string soubor = slozka + "tam a zpet.t";
    ASSERT_TRUE(o.UlozTrasu(soubor, *t));

    std::string ocekavane = "\0"s "\0" "101;102" "\0"s "\1";
    a->UlozDoSouboru(ocekavane, 1);
    b->UlozDoSouboru(ocekavane, 1);
    c->UlozDoSouboru(ocekavane, 0);
    ocekavane += '\2';
    ab->UlozDoSouboru(ocekavane, 1);
    bc->UlozDoSouboru(ocekavane, 0);
    ocekavane += '\5';
    t->UlozZaznam(ocekavane);
    EXPECT_EQ(bltest::hex(bltest::readFileBytes(QString::fromStdString(soubor))), bltest::hex(ocekavane));

    // Read without the regions: the file's own places and paths.
    TOblast vlastni;
    std::string sekce;
    ASSERT_TRUE(vlastni.NactiOblast(slozka, true, true, soubor, nullptr, 0, &sekce));
    EXPECT_EQ(vlastni.Uzly.Pocet(), 3);
    EXPECT_EQ(vlastni.Hrany.Pocet(), 2);
    std::unique_ptr<TTrasa> zpet = vlastni.NactiTrasy("", &sekce, slozka);
    ASSERT_TRUE(zpet);
    EXPECT_EQ(idMist(*zpet), (std::vector<int>{10, 11, 12, 11, 10}));
    EXPECT_EQ(idCest(*zpet), (std::vector<int>{7, 9, 9, 7}));
    EXPECT_EQ(zpet->PrvniUzel(), vlastni.Uzly.NajdiPodleId(10));
    EXPECT_EQ(zpet->ID, 8);
    EXPECT_EQ(zpet->Poznamka, "tam\r\na zpět");
    EXPECT_EQ(zpet->Narocnost, 2);
    EXPECT_EQ(zpet->TypKola, 3);
    EXPECT_DOUBLE_EQ(zpet->Delka, 7);
    EXPECT_DOUBLE_EQ(zpet->Stoupani(), t->Stoupani());
    EXPECT_TRUE(zpet->Kompletni);

    // Rebuilt over a region already open.
    std::unique_ptr<TTrasa> nadOblasti = o.NactiTrasy("", &sekce, slozka);
    ASSERT_TRUE(nadOblasti);
    EXPECT_EQ(nadOblasti->PrvniUzel(), a);
    EXPECT_EQ(idCest(*nadOblasti), (std::vector<int>{7, 9, 9, 7}));

    // A file of route records gives its first route.
    const std::string zaznamy = slozka + "zaznamy.trs";
    std::string dva;
    t->UlozZaznam(dva);
    std::unique_ptr<TTrasa>(trasa(9, "", {{ac, c}}))->UlozZaznam(dva);
    bltest::writeFileBytes(QString::fromStdString(zaznamy), dva);
    std::unique_ptr<TTrasa> prvni = o.NactiTrasy(zaznamy, nullptr, slozka);
    ASSERT_TRUE(prvni);
    EXPECT_EQ(prvni->ID, 8);
    EXPECT_EQ(o.NactiTrasy(slozka + "chybi.t", nullptr, slozka), nullptr);
    EXPECT_EQ(o.UlozeneTrasy, nullptr);  // the saved routes were not touched
}

TEST_F(TrasyOblasti, SingleRouteFileNeedsAPath)
{
    bl::ScopedMessageRecorder zpravy;
    const QString soubor = q + "/bez cest.t";
    bltest::writeFileBytes(soubor, "stary");
    TTrasa jedno;
    jedno.Zacni(a);
    TTrasa jenMezera;
    jenMezera.Zacni(a);
    jenMezera.PridejUsek(nullptr, c);
    for (const TTrasa* t : {&jedno, &jenMezera}) {
        zpravy.clear();
        EXPECT_FALSE(o.UlozTrasu(soubor.toStdString(), *t));
        ASSERT_EQ(zpravy.messages().size(), 1u);
        EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Error);
        EXPECT_EQ(bltest::readFileBytes(soubor), "stary");
    }

    // Gaps are skipped; the missing path is written as -1 in the record.
    std::unique_ptr<TTrasa> sMezerou(trasa(1, "", {{ab, b}, {nullptr, d}}));
    ASSERT_TRUE(o.UlozTrasu(soubor.toStdString(), *sMezerou));
    TOblast vlastni;
    std::string sekce;
    ASSERT_TRUE(vlastni.NactiOblast(slozka, true, true, soubor.toStdString(), nullptr, 0, &sekce));
    EXPECT_EQ(vlastni.Uzly.Pocet(), 3);
    EXPECT_EQ(vlastni.Hrany.Pocet(), 1);
    std::unique_ptr<TTrasa> zpet = vlastni.NactiTrasy("", &sekce, slozka);
    ASSERT_TRUE(zpet);
    EXPECT_EQ(idMist(*zpet), (std::vector<int>{10, 11, 13}));
    EXPECT_EQ(idCest(*zpet), (std::vector<int>{7, -1}));
    EXPECT_FALSE(zpet->Kompletni);

    // An unwritable target is reported and leaves no file.
    EXPECT_FALSE(o.UlozTrasu(slozka + "chybi/x.t", *sMezerou));
    EXPECT_FALSE(QFileInfo::exists(q + "/chybi/x.t"));
}

}  // namespace
