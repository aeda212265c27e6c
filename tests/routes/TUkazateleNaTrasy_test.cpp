/*
 * Checks the list that holds routes and the record in which they are saved. Pridej hands a route
 * over to the list; the walking calls and Najdi share one cursor, so the order of calls matters.
 * UlozZaznam writes a route as bytes, and NactiZaznamyTras rebuilds routes from such bytes and a
 * graph, turning ids that do not fit into gaps. THlavickyTras reads the same records from a file
 * without a graph, so it shows the stored totals.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/THrana.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "support/MaleGrafy.h"
#include "support/TestSupport.h"

#include <QFile>
#include <sys/stat.h>

using namespace std::string_literals;

namespace {

TTrasa* trasa(int id)
{
    auto* t = new TTrasa;
    t->ID = id;
    return t;
}

TEST(SeznamTras, CursorWalkEndsOffTheList)
{
    TUkazateleNaTrasy s;
    EXPECT_EQ(s.Prvni(), nullptr);
    EXPECT_EQ(s.Dalsi(), nullptr);
    TTrasa* a = trasa(1);
    TTrasa* b = trasa(2);
    s.Pridej(a);
    s.Pridej(b);
    EXPECT_EQ(s.Pocet(), 2);
    EXPECT_EQ(s.Prvni(), a);
    EXPECT_EQ(s.Dalsi(), b);
    EXPECT_EQ(s.Dalsi(), nullptr);
    // Past the end the cursor stays off the list and does not wrap round; Prvni or Posledni brings
    // it back.
    EXPECT_EQ(s.Dalsi(), nullptr);
    EXPECT_EQ(s.Aktualni(), nullptr);
    EXPECT_EQ(s.Prvni(), a);
    EXPECT_EQ(s.Predchozi(), nullptr);
    EXPECT_EQ(s.Posledni(), b);
    EXPECT_EQ(s.Predchozi(), a);
    s.SmazVse();
    EXPECT_EQ(s.Pocet(), 0);
    EXPECT_EQ(s.Aktualni(), nullptr);
}

TEST(SeznamTras, LookupsAndDeletions)
{
    TUkazateleNaTrasy s;
    TTrasa* a = trasa(1);
    TTrasa* b = trasa(2);
    TTrasa* c = trasa(2);
    s.Pridej(a);
    s.Pridej(b);
    s.Pridej(c);
    // The list accepts the same route twice, so it now holds a, b, c, a. Ids may repeat as well:
    // Najdi(2) gives b, the first match, and moves the cursor there.
    s.Pridej(a);
    EXPECT_EQ(s.Najdi(2), b);
    EXPECT_EQ(s.Aktualni(), b);
    EXPECT_EQ(s.Najdi(7), nullptr);

    // Another object with the same id: the entry's route goes, the given one stays.
    TTrasa jina;
    jina.ID = 2;
    jina.Nazev = "jiná";
    s.SmazPodleId(&jina);
    EXPECT_EQ(s.Pocet(), 3);
    EXPECT_EQ(s.Najdi(2), c);
    EXPECT_EQ(jina.Nazev, "jiná");
    jina.ID = 9;
    s.SmazPodleId(&jina);
    EXPECT_EQ(s.Pocet(), 3);

    // Every entry of the route goes, the route is deleted once.
    s.Prvni();
    s.OdeberASmaz(a);
    EXPECT_EQ(s.Pocet(), 1);
    EXPECT_EQ(s.Aktualni(), nullptr);
    EXPECT_EQ(s.Prvni(), c);

    // The last route is handed over and can come back.
    std::unique_ptr<TTrasa> posledni = s.SmazPosledni();
    EXPECT_EQ(posledni.get(), c);
    EXPECT_EQ(s.Pocet(), 0);
    EXPECT_EQ(s.SmazPosledni(), nullptr);
    posledni->Nazev = "zpět";
    s.Pridej(posledni.release());
    EXPECT_EQ(s.Prvni(), c);
    s.SmazVse();
}

// --- the route record -------------------------------------------------------

struct Zaznam : ::testing::Test {
    bltest::MalyGraf g;

    // A -7-> B -9-> C
    std::unique_ptr<TTrasa> abc() { return g.TrasaAbc(); }
    std::vector<std::unique_ptr<TTrasa>> precti(const std::string& b, bool jenPrvni = false)
    {
        return NactiZaznamyTras(b, g.uzly, g.hrany, jenPrvni);
    }
};

using bltest::idCest;
using bltest::idMist;

// \2 parts the fields, \1 ends the record and \3 parts the ids of the chain, which alternate place
// and path. The same bytes also serve as field tags, so position tells them apart: the \1 before
// Okruh is a tag. The descent is written as the 38.5 set here, not as the map's 60.
TEST_F(Zaznam, WritesEveryFieldInItsOrder)
{
    auto t = abc();
    t->ID = 4;
    t->Nazev = "Okruh";
    t->Delka = 3.5;
    t->SoucetStoupani = 40;
    t->SoucetKlesani = 38.5;
    t->Narocnost = 2;
    std::string b;
    t->UlozZaznam(b);
    // The literals are split after the escapes because \4 followed directly by 2 would be read as
    // one octal escape. The s suffix keeps the leading zero byte.
    EXPECT_EQ(bltest::hex(b), bltest::hex("\0"s "4\2" "\1Okruh\2" "\2" "3.5\2" "\7" "40\2" "\x08" "38.5\2"
                                          "\3\2" "\4" "2\2" "\5" "0\2" "\6" "10\3" "7\3" "11\3" "9\3" "12\1"));
}

TEST_F(Zaznam, ChainsOfOnePlaceNoPlaceAndMissingIds)
{
    TTrasa jedno;
    jedno.Zacni(g.a);
    std::string b;
    jedno.UlozZaznam(b);
    EXPECT_EQ(b.substr(b.find('\6')), "\6" "10\1");

    TTrasa prazdna;
    b.clear();
    prazdna.UlozZaznam(b);
    EXPECT_EQ(b.substr(b.find('\6')), "\6\1");
    ASSERT_EQ(precti(b).size(), 1u);
    EXPECT_EQ(precti(b)[0]->PocetUzlu(), 0);

    // A place or path that no longer exists is written as -1 and read as a gap.
    TTrasa mezery;
    mezery.Zacni(nullptr);
    mezery.PridejUsek(g.ab, g.b);
    mezery.PridejUsek(nullptr, g.c);
    b.clear();
    mezery.UlozZaznam(b);
    EXPECT_EQ(b.substr(b.find('\6')), "\6" "-1\3" "7\3" "11\3" "-1\3" "12\1");
    const auto zpet = precti(b);
    ASSERT_EQ(zpet.size(), 1u);
    EXPECT_EQ(idMist(*zpet[0]), (std::vector<int>{-1, 11, 12}));
    EXPECT_EQ(idCest(*zpet[0]), (std::vector<int>{7, -1}));
    EXPECT_FALSE(zpet[0]->Kompletni);
}

TEST_F(Zaznam, RoundTripRebuildsTheRouteFromTheMap)
{
    auto t = abc();
    t->ID = 6;
    t->Nazev = "Žluťoučký kůň";
    t->Poznamka = "řádek 1\r\nřádek 2";
    t->Narocnost = 3;
    t->TypKola = 2;
    std::string b;
    t->UlozZaznam(b);
    // Totals that disagree with the map are rebuilt; the headers show them.
    std::string jine = b;
    // Separators mark where values end, so a longer number needs no other change in the record.
    jine.replace(jine.find("3.5"), 3, "9.25");
    const auto zpet = precti(jine + b);
    ASSERT_EQ(zpet.size(), 2u);
    for (const auto& r : zpet) {
        EXPECT_EQ(r->ID, 6);
        EXPECT_EQ(r->Nazev, "Žluťoučký kůň");
        EXPECT_EQ(r->Poznamka, "řádek 1\r\nřádek 2");
        EXPECT_EQ(r->Narocnost, 3);
        EXPECT_EQ(r->TypKola, 2);
        EXPECT_EQ(idMist(*r), (std::vector<int>{10, 11, 12}));
        EXPECT_EQ(idCest(*r), (std::vector<int>{7, 9}));
        EXPECT_DOUBLE_EQ(r->Delka, 3.5);
        EXPECT_DOUBLE_EQ(r->Stoupani(), 40);
        EXPECT_DOUBLE_EQ(r->Klesani(), 60);
        EXPECT_EQ(r->Profil->Pocet(), t->Profil->Pocet());
        EXPECT_TRUE(r->Kompletni);
    }
    EXPECT_EQ(precti(jine + b, true).size(), 1u);

    const QString soubor = bltest::freshDir("hlavicky") + "/tri.trs";
    std::string tri = jine + b;
    auto treti = abc();
    treti->ID = 9;
    treti->Nazev = "Třetí";
    treti->UlozZaznam(tri);
    bltest::writeFileBytes(soubor, tri);
    // The headers keep the false 9.25, while the routes read above got 3.5 back from the graph.
    // The third record shows that the reader finds the next start after each chain it passes over.
    THlavickyTras h;
    h.NactiZeSouboru(soubor.toStdString());
    ASSERT_EQ(h.Pocet(), 3);
    EXPECT_DOUBLE_EQ(h.Polozka(0)->Delka, 9.25);
    EXPECT_DOUBLE_EQ(h.Polozka(1)->Delka, 3.5);
    EXPECT_DOUBLE_EQ(h.Polozka(1)->Stoupani(), 40);
    EXPECT_DOUBLE_EQ(h.Polozka(1)->Klesani(), 60);
    EXPECT_EQ(h.Polozka(1)->Nazev, "Žluťoučký kůň");
    EXPECT_EQ(h.Polozka(1)->Poznamka, "");  // not a header field
    EXPECT_EQ(h.Polozka(2)->ID, 9);
    EXPECT_EQ(h.Polozka(2)->Nazev, "Třetí");
    EXPECT_EQ(h.Polozka(3), nullptr);

    THlavickyTras zadne;
    zadne.NactiZeSouboru(soubor.toStdString() + ".chybi");
    EXPECT_EQ(zadne.Pocet(), 0);
}

TEST_F(Zaznam, DamagedRecordsNeverCrash)
{
    std::string dobry;
    abc()->UlozZaznam(dobry);

    // Ids that match nothing, and a path that does not join its neighbours,
    // become gaps; stored indices outside their tables become "not set".
    const auto r = precti("\0" "1\2" "\4" "7\2" "\5" "-2\2" "\6" "10\3" "99\3" "11\3" "5\3" "12\3" "9\3" "77\1"s);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(idMist(*r[0]), (std::vector<int>{10, 11, 12, -1}));
    EXPECT_EQ(idCest(*r[0]), (std::vector<int>{-1, -1, 9}));
    EXPECT_FALSE(r[0]->Kompletni);
    EXPECT_EQ(r[0]->Narocnost, 0);
    EXPECT_EQ(r[0]->TypKola, 0);
    EXPECT_DOUBLE_EQ(r[0]->Delka, 1.5);

    // A record cut off by the end of the bytes is dropped.
    for (size_t n = 0; n < dobry.size(); ++n)
        EXPECT_TRUE(precti(dobry + dobry.substr(0, n)).size() == 1u) << n;

    // A value that is not a number stops the reader.
    EXPECT_THROW(precti(dobry + "\0" "x\1"s), bl::ConversionError);
    std::string zlyRetezec = dobry;
    // The letter O replaces the zero of the first place's id, 10.
    zlyRetezec.replace(zlyRetezec.find("\6") + 1, 2, "1O");
    EXPECT_THROW(precti(zlyRetezec), bl::ConversionError);

    // Whatever bytes come, nothing crashes.
    std::string smeti;
    // The multiplier is odd, so each run of 256 bytes holds every byte value once, and the same
    // bytes come in each run of the test.
    for (int i = 0; i < 2000; ++i)
        smeti += char((i * 7919 + 13) % 256);
    try {
        precti(smeti);
    } catch (const bl::ConversionError&) {
    }
    // A long chain of ids that mostly do not fit together.
    std::string retezec = "\6";
    // The ids run from -1 to 13. Even positions are places and odd ones paths, so 300 ids hold 150
    // places, and the last path has no place after it. The profile must have one point for each
    // place plus the points of the paths that were kept.
    for (int i = 0; i < 300; ++i)
        retezec += std::to_string((i * 37) % 15 - 1) + (i < 299 ? "\3" : "\1");
    const auto dlouha = precti(retezec);
    ASSERT_EQ(dlouha.size(), 1u);
    EXPECT_EQ(dlouha[0]->PocetUzlu(), 150);
    EXPECT_EQ(dlouha[0]->Profil->Pocet(), 150 + [&] {
        int body = 0;
        for (const THrana* h : *dlouha[0]->Hrany)
            body += h ? h->BodyProfilu->Pocet() : 0;
        return body;
    }());
}

TEST_F(Zaznam, HeadersOfABrokenFileAreNotShown)
{
    const QString soubor = bltest::freshDir("hlavicky-zle") + "/zle.trs";
    std::string b;
    abc()->UlozZaznam(b);
    // The decimal comma makes the second record unreadable, and the good first one is then not
    // shown either.
    bltest::writeFileBytes(soubor, b + "\0" "1\2" "\2" "3,5\1"s);
    bl::ScopedMessageRecorder zpravy;
    THlavickyTras h;
    h.NactiZeSouboru(soubor.toStdString());
    EXPECT_EQ(h.Pocet(), 0);
    EXPECT_EQ(zpravy.messages().size(), 1u);

    // A FIFO in the file's place would block the open for good.
    const QString fifo = bltest::freshDir("hlavicky-fifo") + "/fifo.trs";
    // Asserted because, without the FIFO, the load below would find no file and the test would
    // pass without checking anything.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    h.NactiZeSouboru(fifo.toStdString());
    EXPECT_EQ(h.Pocet(), 0);
}

}  // namespace
