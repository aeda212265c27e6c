/*
 * Checks that selected map regions load as one joined map, that a saved route brings up the
 * regions it needs, and that the geometry and renumbering helpers give the right values. Small
 * regions are described as plain values, written to a fresh folder, listed through their headers
 * in a TStat, selected, and then loaded; each step needs the result of the one before. Joined ids
 * are the region number times 100000 plus the original id, so place 3 of region 105 becomes
 * 10500003. When a call is refused, the tests compare the open region's pointer as well as its
 * contents, because the old map must survive untouched.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <unordered_set>

#include "Generator.h"
#include "model/Formaty.h"
#include "model/TData.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "regions/SpojeniOblasti.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "regions/HledaniTrasy.h"
#include "routes/TTrasa.h"
#include "support/TestSupport.h"

namespace {

// Plain description of a place, turned into a TUzel by uloz. The media ids must name entries of
// the same region's media list, since Propoj resolves them there.
struct Misto {
    int id;
    std::string nazev;
    double x, y;
    std::vector<std::pair<int, int>> svy;  // (region, place id)
    std::vector<int> media;
};
// A path between two places, with od and k holding place ids of the same region before any
// joining.
struct Cesta {
    int id, od, k;
};
// A byte range in the region's proud string: pozice is the offset of the first byte, velikost the
// length. Range 2, 5 in "0123456789" is "23456".
struct Medium {
    int id;
    long long pozice, velikost;
};
struct Objekt {
    int id;
    std::vector<TBod> body;
};
// Held as values rather than as a TOblast so that a test can alter a region, even into an
// inconsistent one, before it is written to disk.
struct Oblast {
    int cislo;
    std::string spoje;
    std::vector<Misto> mista;
    std::vector<Cesta> cesty;
    std::string proud;
    std::vector<Medium> media;
    std::vector<Objekt> objekty;
};

// Region 105 with its eastern neighbour 106: three shared places on the
// meridian 15.0; each region reaches a little over it.
Oblast zapad()
{
    // Place 5 lies past the seam, so path 3, which ends there, must vanish with it. Place 3 has
    // paths 1, 3, 4 and 5, which is the count of four checked after a refused join.
    return {105,
            "106V0;107S0;",
            {{1, "Alfa", 14.90, 49.10, {}, {3}},
             {2, "Hranice jih", 15.00, 49.02, {{106, 12}}, {}},
             {3, "Hranice střed", 15.00, 49.10, {{106, 13}}, {}},
             {4, "Hranice sever", 15.00, 49.18, {{106, 14}}, {}},
             {5, "Přesah", 15.02, 49.10, {}, {}},
             {6, "Beta", 14.95, 49.05, {}, {}}},
            {{1, 1, 3}, {2, 6, 2}, {3, 3, 5}, {4, 2, 3}, {5, 3, 4}, {6, 1, 6}},
            "0123456789",
            {{3, 2, 5}, {4, 0, 2}},
            {{1, {{14.95, 49.10, 0}, {15.01, 49.10, 0}}},                         // across the seam
             {2, {{15.01, 49.04, 0}, {15.02, 49.06, 0}, {15.015, 49.08, 0}}}}};  // beyond it
}

Oblast vychod()
{
    // Ids overlap with region 105 on purpose (paths, media and objects both start low), so the
    // join works only if it renumbers them. CollidingIdsAreRefused edits these lists by position:
    // mista[4] is place 42, mista[5] is place 16, cesty[1] and cesty[3] are the paths touching 16.
    // Reordering entries here would silently change those cases.
    return {106,
            "105Z0;108J0;",
            {{12, "Hranice jih", 15.00, 49.02, {{105, 2}}, {}},
             {13, "Hranice střed", 15.00, 49.10, {{105, 3}}, {}},
             {14, "Hranice sever", 15.00, 49.18, {{105, 4}}, {}},
             {15, "Předhůří", 14.98, 49.10, {}, {}},
             {42, "Cecko", 15.10, 49.10, {}, {1}},
             {16, "Delta", 15.08, 49.15, {}, {}}},
            {{1, 13, 42}, {2, 42, 16}, {3, 15, 13}, {4, 16, 14}, {5, 12, 42}},
            "ABCDEFGH",
            {{1, 3, 4}},
            {{1, {{15.05, 49.10, 0}}}}};
}

// Builds a real TOblast from the description and writes it. The file name and the region number
// are separate arguments, which lets a test store region number 105 under the name 106. A failed
// ASSERT leaves only this helper, so the caller goes on and fails later.
void uloz(const Oblast& d, const std::string& slozka, const std::string& soubor)
{
    TOblast o;
    o.NastavSoubor(soubor);
    o.ID = d.cislo;
    o.Nazev = "Oblast " + soubor;
    o.KodStatu = 1;
    o.ZalohovatOblast = false;
    o.UkladatUpravy = false;
    o.Spoje->ZTextu(d.spoje);
    for (const Misto& m : d.mista) {
        auto* u = new TUzel();
        u->ID = m.id;
        u->Nazev = m.nazev;
        u->X = m.x;
        u->Y = m.y;
        for (const auto& [c, id] : m.svy)
            u->Svy->Pridej(c, id);
        // Only ids are stored at this point; the pointers to the media objects come from Propoj,
        // so the media must be added before that call.
        u->IdDat = m.media;
        // The position in the list depends on the name, so Nazev has to be set before the
        // insertion.
        o.Uzly.VlozPodleNazvu(u);
    }
    for (const Cesta& c : d.cesty) {
        auto* h = new THrana();
        h->ID = c.id;
        h->IdUzlu1 = c.od;
        h->IdUzlu2 = c.k;
        o.Hrany.Pridej(h);
    }
    // The medium offsets below index into these bytes, so proud must be long enough to cover every
    // range.
    o.ProudMedii = std::make_unique<TProudMedii>(d.proud);
    for (const Medium& m : d.media) {
        auto* x = new TData();
        x->ID = m.id;
        x->Pozice = m.pozice;
        x->Velikost = m.velikost;
        x->Druh = druhDat::LetniFotka;
        x->NazevSouboru = "f" + std::to_string(m.id) + ".jpg";
        o.Media.Pridej(x);
    }
    for (const Objekt& ob : d.objekty) {
        auto* e = new TEntita();
        e->ID = ob.id;
        e->TypObjektu = typentity::Linie;
        e->BodyTvaru = std::make_unique<TBody>();
        for (const TBod& b : ob.body)
            e->BodyTvaru->Pridej(b.X, b.Y);
        o.Entity.Pridej(e);
    }
    o.Propoj();  // places list their media, which the writer stores
    ASSERT_TRUE(o.UlozOblast(slozka));
}

// T cannot be deduced from the arguments and is given by the caller. The result is a set, so a
// comparison ignores the list's order and would not notice the same id occurring twice.
template <class T, class L>
std::set<int> idcka(L& seznam)
{
    std::set<int> s;
    for (const T* x : seznam)
        s.insert(x->ID);
    return s;
}

std::set<int> idEntit(TOblast& o)
{
    std::set<int> s;
    // Dalsi takes no argument, so the position of this walk is kept in the list itself; a second
    // walk over the same list inside the loop would disturb it.
    for (const TEntita* e = o.Entity.Prvni(); e; e = o.Entity.Dalsi())
        s.insert(e->ID);
    return s;
}

// The places reachable from `od` over the linked paths.
std::unordered_set<const TUzel*> dosazitelna(const TUzel* od)
{
    // The start counts as reached from the beginning, so a place without paths gives a set of one.
    std::unordered_set<const TUzel*> videne{od};
    std::vector<const TUzel*> fronta{od};
    while (!fronta.empty()) {
        const TUzel* u = fronta.back();
        fronta.pop_back();
        for (const THrana* h : u->HranyUzlu) {
            // Takes the end that is not u. Both ends must be linked, because a null end would be
            // queued and then dereferenced.
            const TUzel* dalsi = h->Uzel1 == u ? h->Uzel2 : h->Uzel1;
            // A place is queued only on its first insertion. This ends the walk on cycles such as
            // 1, 3, 2, 6 and back to 1 in region 105.
            if (videne.insert(dalsi).second)
                fronta.push_back(dalsi);
        }
    }
    return videne;
}

// The cheapest route under the first preference, every path kind and
// marking allowed; the place ids along it.
std::vector<int> najdiTrasu(TOblast& o, int od, int k)
{
    TPodminkyHledani podminky;
    podminky.Zakaz = false;
    TUkazateleNaUzly zakazana;
    TUkazateleNaHrany prime;
    const TNalezenaTrasa t =
        o.NajdiTrasuMeziUzly(o.Uzly.NajdiPodleId(od), o.Uzly.NajdiPodleId(k), zakazana, podminky, prime);
    std::vector<int> mista;
    // When no route is found the vector stays empty, so a comparison with expected ids fails
    // cleanly instead of dereferencing a null route.
    if (t)
        for (const TUzel* u : *t.Trasa->Uzly)
            mista.push_back(u ? u->ID : -1);
    return mista;
}

// Common state for the joining tests: the folder, the header list with its selection, and the open
// region. A test calls priprav first, then vyber, then NactiOblasti, which reads the selection
// from stat_ and replaces oblast_ on success.
class SpojeniTest : public ::testing::Test {
protected:
    void priprav(const std::function<void(Oblast&)>& upravVychod = {}, const std::string& soubor106 = "106")
    {
        // The slash is part of the stored path, because file names are appended to it directly.
        slozka_ = bltest::freshDir("spojeni").toStdString() + "/";
        Oblast v = vychod();
        // An empty std::function tests false; calling it without this check would throw
        // std::bad_function_call.
        if (upravVychod)
            upravVychod(v);
        uloz(zapad(), slozka_, "105");
        uloz(v, slozka_, soubor106);
        // Headers are read after both files exist, otherwise vyber would find nothing to select.
        stat_.NactiHlavicky(slozka_);
    }
    void vyber(const std::vector<std::string>& soubory)
    {
        // The selection is replaced, not extended, and follows the order of the requested names. A
        // name with no matching header is skipped without an error, so a misspelt one just yields
        // a smaller selection.
        stat_.VybraneOblasti.Vyprazdni();
        for (const std::string& s : soubory)
            for (THlavickaOblasti* h : stat_.VsechnyOblasti)
                if (h->Soubor == s)
                    stat_.VybraneOblasti.Pridej(h);
    }
    void otevri105()
    {
        // The selection stays at 105 afterwards, and the route tests rely on that when they check
        // that a failed call restores or keeps it.
        vyber({"105"});
        ASSERT_EQ(stat_.NactiOblasti(slozka_, oblast_), TVysledekOtevreni::Otevreno);
    }

    std::string slozka_;
    TStat stat_;
    std::unique_ptr<TOblast> oblast_;
};

TEST_F(SpojeniTest, NeighboursJoinAlongTheirSeam)
{
    priprav();
    vyber({"105", "106"});
    // Passed in to check that progress ends at exactly 100 when two regions are loaded.
    bl::MemoryProgressSink bar;
    ASSERT_EQ(stat_.NactiOblasti(slozka_, oblast_, &bar), TVysledekOtevreni::Otevreno);
    TOblast& o = *oblast_;
    EXPECT_EQ(o.Soubor, "105;106");
    EXPECT_EQ(bar.position(), 100);

    // 105's place beyond the meridian and 106's place before it are gone,
    // and so are 106's copies of the shared places.
    EXPECT_EQ(idcka<TUzel>(o.Uzly),
              (std::set<int>{10500001, 10500002, 10500003, 10500004, 10500006, 10600016, 10600042}));
    EXPECT_EQ(o.Uzly.Prvni()->Nazev, "Alfa");  // name order over both parts
    // Path 3 is missing from both regions: in 105 it ended at the removed place 5, in 106 it began
    // at the removed place 15.
    EXPECT_EQ(idcka<THrana>(o.Hrany), (std::set<int>{10500001, 10500002, 10500004, 10500005, 10500006,
                                                      10600001, 10600002, 10600004, 10600005}));
    // 106's paths that ended at its shared places end at 105's.
    const THrana* h = o.Hrany.NajdiPodleId(10600001);
    ASSERT_TRUE(h && h->Uzel1 && h->Uzel2);
    // In region 106 this end was place 13, whose link names place 3 of region 105; hence 105 *
    // 100000 + 3.
    EXPECT_EQ(h->IdUzlu1, 10500003);
    EXPECT_EQ(h->Uzel1->Nazev, "Hranice střed");
    EXPECT_EQ(h->IdUzlu2, 10600042);
    EXPECT_EQ(o.Hrany.NajdiPodleId(10600004)->IdUzlu2, 10500004);

    // Media: composite ids, 106's offsets behind 105's ten bytes.
    ASSERT_TRUE(o.ProudMedii);
    EXPECT_EQ(o.ProudMedii->Bajty(), "0123456789ABCDEFGH");
    const TData* d105 = o.Media.NajdiPodleId(10500003);
    const TData* d106 = o.Media.NajdiPodleId(10600001);
    ASSERT_TRUE(d105 && d106);
    EXPECT_EQ(d105->Pozice, 2);
    // Offset 3 in region 106 plus the 10 bytes of region 105 in front of it. Bytes 13 to 16 of the
    // joined stream are then "DEFG".
    EXPECT_EQ(d106->Pozice, 13);
    EXPECT_EQ(*o.ProudMedii->Usek(d106->Pozice, d106->Velikost), "DEFG");
    const TUzel* cecko = o.Uzly.NajdiPodleId(10600042);
    ASSERT_EQ(cecko->SeznamDat->Pocet(), 1);
    // Compares pointers: the place must refer to the very object held in the joined media list,
    // not to an equal one.
    EXPECT_EQ(cecko->SeznamDat->Prvek(0), d106);
    EXPECT_EQ(o.Uzly.NajdiPodleId(10500001)->SeznamDat->Prvek(0), d105);

    // The object across the seam stays, the one beyond it goes.
    EXPECT_EQ(idEntit(o), (std::set<int>{10500001, 10600001}));
    // Neighbours: the ones outside the map, each once.
    EXPECT_EQ(o.Spoje->NaText(), "107S0;108S0;");

    // One graph: 106's places are reached from 105's over the seam.
    const auto z = dosazitelna(o.Uzly.NajdiPodleId(10500001));
    EXPECT_TRUE(z.count(cecko));
    EXPECT_TRUE(z.count(o.Uzly.NajdiPodleId(10600016)));
    // The route search crosses at the shared place.
    EXPECT_EQ(najdiTrasu(o, 10500001, 10600042), (std::vector<int>{10500001, 10500003, 10600042}));
}

TEST_F(SpojeniTest, OneRegionAndNone)
{
    priprav();
    vyber({"106"});
    // Starts from an existing empty region, while the other tests start from a null pointer;
    // loading has to accept both.
    oblast_ = std::make_unique<TOblast>();
    ASSERT_EQ(stat_.NactiOblasti(slozka_, oblast_), TVysledekOtevreni::Otevreno);
    EXPECT_EQ(oblast_->Soubor, "106");
    // A single region keeps its original ids and is not cut at the seam, so place 15 beyond the
    // meridian is still here.
    EXPECT_EQ(idcka<TUzel>(oblast_->Uzly), (std::set<int>{12, 13, 14, 15, 16, 42}));
    EXPECT_EQ(oblast_->Uzly.NajdiPodleId(42)->PocetHran(), 3);  // linked

    // An empty selection is not an error; it opens a map with no file name and no places.
    vyber({});
    ASSERT_EQ(stat_.NactiOblasti(slozka_, oblast_), TVysledekOtevreni::Otevreno);
    EXPECT_EQ(oblast_->Soubor, "");
    EXPECT_EQ(oblast_->Uzly.Pocet(), 0);
}

TEST_F(SpojeniTest, UnsavedEditsAreOfferedForSavingFirst)
{
    priprav();
    otevri105();
    TOblast* otevrena = oblast_.get();
    // An edit not saved yet: only in memory, journalled.
    otevrena->Uzly.NajdiPodleId(1)->Nazev = "Alfa upravená";
    // A non-empty Upravy is what makes the next load answer NutnoUlozit.
    otevrena->Upravy.push_back("ZACATEK");

    vyber({"105", "106"});
    EXPECT_EQ(stat_.NactiOblasti(slozka_, oblast_), TVysledekOtevreni::NutnoUlozit);
    EXPECT_EQ(oblast_.get(), otevrena);
    EXPECT_EQ(otevrena->Uzly.Pocet(), 6);
    EXPECT_EQ(otevrena->Upravy.size(), 1u);

    // Settled (saved or dropped): the open region is reused, not read again.
    ASSERT_EQ(stat_.NactiOblasti(slozka_, oblast_, nullptr, true), TVysledekOtevreni::Otevreno);
    EXPECT_EQ(oblast_->Soubor, "105;106");
    EXPECT_EQ(oblast_->Uzly.NajdiPodleId(10500001)->Nazev, "Alfa upravená");
}

TEST_F(SpojeniTest, CollidingIdsAreRefused)
{
    // Original ids must stay below 100000. Id 100000 in region 106 would become 106 * 100000 +
    // 100000 = 10700000, which falls in the range of region 107. Where an edit changes an id that
    // others refer to, it changes those references too, so that the id range is the one reason for
    // refusal.
    const std::vector<std::pair<const char*, std::function<void(Oblast&)>>> pripady = {
        {"place id", [](Oblast& v) { v.mista[5].id = 100000; v.cesty[1].k = 100000; v.cesty[3].od = 100000; }},
        {"path id", [](Oblast& v) { v.cesty[0].id = 100001; }},
        {"media id", [](Oblast& v) { v.media[0].id = 123456; v.mista[4].media = {123456}; }},
        {"object id", [](Oblast& v) { v.objekty[0].id = 100000; }},
        {"same map number", [](Oblast& v) { v.cislo = 105; }},
    };
    for (const auto& [nazev, uprava] : pripady) {
        SCOPED_TRACE(nazev);
        priprav(uprava);
        // Runs before the recorder is created, so the single recorded message can come only from
        // the attempted join.
        otevri105();
        TOblast* otevrena = oblast_.get();
        bl::ScopedMessageRecorder zpravy;
        vyber({"105", "106"});
        EXPECT_EQ(stat_.NactiOblasti(slozka_, oblast_, nullptr, true), TVysledekOtevreni::Chyba);
        ASSERT_EQ(zpravy.texts().size(), 1u);
        EXPECT_EQ(zpravy.texts()[0], "Mapy 105;106 nelze spojit do jedné mapy: čísla jejich míst, cest, objektů "
                                     "nebo médií by se překrývala.");
        // The open map is as it was: same object, contents, links.
        ASSERT_EQ(oblast_.get(), otevrena);
        EXPECT_EQ(otevrena->Soubor, "105");
        EXPECT_EQ(idcka<TUzel>(otevrena->Uzly), (std::set<int>{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(otevrena->Uzly.NajdiPodleId(3)->PocetHran(), 4);
        EXPECT_EQ(otevrena->Spoje->NaText(), "106V0;107S0;");
    }
}

TEST_F(SpojeniTest, ARegionThatCannotBeReadChangesNothing)
{
    priprav();
    otevri105();
    TOblast* otevrena = oblast_.get();
    vyber({"105", "106"});
    // The file is removed after its header was read and selected, so the failure comes while
    // loading the region and not while choosing it.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(slozka_ + "106.obl")));
    bl::ScopedMessageRecorder zpravy;
    // Region 105 is open and readable, yet the result may replace it only once all selected
    // regions are in hand.
    EXPECT_EQ(stat_.NactiOblasti(slozka_, oblast_), TVysledekOtevreni::Chyba);
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{"Mapu 106 se nepodařilo načíst."});
    EXPECT_EQ(oblast_.get(), otevrena);
    EXPECT_EQ(otevrena->Uzly.Pocet(), 6);
}

TEST(LeziZaHraniciTest, SidesOfASegmentAndEndsOfTheLine)
{
    using namespace stranaspoje;
    // Segment from (0, 0) to (10, 10); for west and east it runs along the
    // latitude.
    struct Pripad {
        TBod p;
        int strana;
        // Expected result: 0 for a point beyond the border, 1 for the region's own side including
        // the line itself, 2 for a point past either end of the segment.
        int ocekavano;
    };
    // The diagonal lets one segment serve all four sides: at coordinate 5 along the border the
    // line is at 5 across it, so 6 is beyond a northern border and on the own side of a western
    // one.
    const TBod a{0, 0, 0}, b{10, 10, 0};
    const std::vector<Pripad> pripady = {
        {{5, 6, 0}, Sever, 0},   {{5, 4, 0}, Sever, 1},   {{11, 5, 0}, Sever, 2}, {{-1, 5, 0}, Sever, 2},
        {{5, 11, 0}, Sever, 0},  {{5, -1, 0}, Sever, 1},  {{5, 5, 0}, Sever, 1},  // on the line: own side
        {{0, 5, 0}, Sever, 0},   // straight above A is beyond a rising line
        {{5, 4, 0}, Jih, 0},     {{5, 6, 0}, Jih, 1},     {{10, 10, 0}, Jih, 1},
        {{6, 5, 0}, Zapad, 1},   {{4, 5, 0}, Zapad, 0},   {{4, 5, 0}, Vychod, 1}, {{6, 5, 0}, Vychod, 0},
        {{5, 11, 0}, Vychod, 2},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::to_string(p.p.X) + " " + std::to_string(p.p.Y) + " side " + std::to_string(p.strana));
        EXPECT_EQ(LeziZaHranici(p.p, a, b, p.strana), p.ocekavano);
    }
    // A falling segment: a point straight below its upper end is on the
    // region's side of a northern border.
    EXPECT_EQ(LeziZaHranici({0, 5, 0}, {0, 10, 0}, {10, 0, 0}, Sever), 1);
    EXPECT_EQ(LeziZaHranici({5, 6, 0}, {0, 10, 0}, {10, 0, 0}, Sever), 0);
}

// The side test by the angles of the seam segment and of the point seen
// from A, as the joining was first described: t = 0 for a point straight
// across from A.
int stranaPodleUhlu(const TBod& p, const TBod& a, const TBod& b, int strana)
{
    using namespace stranaspoje;
    const bool sj = strana == Sever || strana == Jih;
    // From here on u runs along the border and v across it: X and Y for north and south, swapped
    // for west and east. One set of formulas then covers the four sides.
    const double pu = sj ? p.X : p.Y, pv = sj ? p.Y : p.X;
    const double au = sj ? a.X : a.Y, av = sj ? a.Y : a.X;
    const double bu = sj ? b.X : b.Y, bv = sj ? b.Y : b.X;
    // Needs A to be the end with the smaller u. With the ends swapped, nearly every point would be
    // reported as outside the segment.
    if (pu < au || pu > bu)
        return 2;
    // True when beyond the border means a larger v, which holds for north and east; the
    // comparisons below are mirrored for south and west.
    const bool kVetsim = strana == Sever || strana == Vychod;
    if (kVetsim ? (pv > av && pv > bv) : (pv < av && pv < bv))
        return 0;
    // The equalities belong to this branch and not to the one above, so a point lying on a level
    // border counts as the region's own side.
    if (kVetsim ? (pv <= av && pv <= bv) : (pv >= av && pv >= bv))
        return 1;
    // Angles are computed only for points between the two ends across the border. The slope is
    // taken without its sign, so rising and falling segments are told apart later by comparing pv
    // with av. The test for bu == au avoids dividing by zero.
    const double g = bu == au ? 0 : std::atan(std::fabs(bv - av) / (bu - au));
    const double t = pu == au ? 0 : std::atan(std::fabs(pv - av) / (pu - au));
    // For A (0, 0), B (10, 10) and a northern border, point (5, 6) gives g = 45° and t about 50°;
    // t > g with pv > av means beyond, 0. For A (0, 10), B (10, 0) the same point gives t about
    // 39°, below g, with pv < av: also 0. Equal angles mean the point is on the line, hence 1.
    if (kVetsim)
        return (t < g && pv < av) || (t > g && pv > av) ? 0 : 1;
    return (t < g && pv > av) || (t > g && pv < av) ? 0 : 1;
}

// The side test with the cross product gives the angle test's answer for
// every point the join can meet (whole lattices around rising, falling,
// level and cross-border segments, points on the line included), except a
// point straight across from A and one level with A on a falling segment:
// there the angles say the wrong side (t = 0 stands for a right angle, and
// the equality belongs to the other branch), which would delete a place of
// the region's own side or keep one beyond the seam.
TEST(LeziZaHraniciTest, AgreesWithTheAngleTestWhereItIsRight)
{
    using namespace stranaspoje;
    // Written for north and south, with A never to the right of B. The last segment has equal X at
    // both ends and exercises the guards against division by zero.
    const std::vector<std::pair<TBod, TBod>> useky = {
        {{0, 0, 0}, {10, 10, 0}}, {{0, 10, 0}, {10, 0, 0}}, {{0, 5, 0}, {10, 5, 0}},
        {{0, 2, 0}, {3, 9, 0}},   {{2, 9, 0}, {9, 1, 0}},   {{4, 1, 0}, {4, 8, 0}},
    };
    // shod counts the points on which the two tests were compared, jinych the set-aside points on
    // which they really differ.
    int shod = 0, jinych = 0;
    for (const auto& [a, b] : useky)
        for (int strana : {Sever, Jih, Zapad, Vychod})
            for (int x = -1; x <= 11; ++x)
                for (int y = -1; y <= 11; ++y) {
                    const TBod p{double(x), double(y), 0};
                    // For west and east the segment runs along the latitude.
                    const bool sj = strana == Sever || strana == Jih;
                    const TBod aa = sj ? a : TBod{a.Y, a.X, 0}, bb = sj ? b : TBod{b.Y, b.X, 0};
                    const int kriz = LeziZaHranici(p, aa, bb, strana);
                    const int uhly = stranaPodleUhlu(p, aa, bb, strana);
                    const double pu = sj ? p.X : p.Y, pv = sj ? p.Y : p.X;
                    const double au = sj ? aa.X : aa.Y, av = sj ? aa.Y : aa.X;
                    const double bv = sj ? bb.Y : bb.X;
                    // Example: A (0, 10), B (10, 0), point (0, 5), northern border. With t = 0 the
                    // angle test answers 0, although the point lies below the line and
                    // LeziZaHranici rightly answers 1.
                    const bool naprotiA = pu == au && pv != av;
                    // Example: the same segment and point (5, 10). Here pv equals av, so neither
                    // strict comparison holds and the angle test answers 1, although the line is
                    // at 5 and the point is beyond it. For south and west, falling is mirrored to
                    // bv > av.
                    const bool klesajiciUrovenA = pv == av && pu != au && ((strana == Sever || strana == Vychod)
                                                                               ? bv < av
                                                                               : bv > av);
                    if (naprotiA || klesajiciUrovenA) {
                        jinych += kriz != uhly;
                        continue;
                    }
                    EXPECT_EQ(kriz, uhly) << "P " << x << " " << y << " side " << strana << " A " << aa.X << " "
                                          << aa.Y << " B " << bb.X << " " << bb.Y;
                    ++shod;
                }
    // Six segments, four sides and 13 by 13 points make 4056 cases. The bound makes sure that the
    // exclusions have not emptied the comparison, and the next check that they are needed at all.
    EXPECT_GT(shod, 3000);
    EXPECT_GT(jinych, 0);
}

TEST(KrajeHraniceTest, LineSnapsToABoundCloserThan5Km)
{
    THlavickaOblasti h;
    h.Zapad = 14.0;
    h.Vychod = 15.0;
    h.Jih = 49.0;
    h.Sever = 50.0;
    TUzel blizko, daleko;
    blizko.Y = 49.9;
    daleko.Y = 49.9;
    blizko.X = 14.0 + 3.0 / 73.0;  // about 3 km east of the west bound at 49.9°
    daleko.X = 14.0 + 8.0 / 73.0;  // about 8 km
    // The order matters: the first place decides Zacatek and the last decides Konec, so swapping
    // the two places below tests the western bound with the farther one.
    std::vector<TUzel*> linie = {&blizko, &daleko};
    TKrajeHranice k = KrajeHranice(h, linie, stranaspoje::Sever);
    EXPECT_EQ(k.Zacatek, 14.0);
    EXPECT_EQ(k.Konec, daleko.X);  // far from the east bound
    linie = {&daleko, &blizko};
    k = KrajeHranice(h, linie, stranaspoje::Sever);
    EXPECT_EQ(k.Zacatek, daleko.X);
}

TEST(PosunDatTest, ShiftIs64Bit)
{
    TData d;
    d.ID = 7;
    // Already above the signed 32-bit maximum of 2147483647, and the sum also exceeds the unsigned
    // one, so a narrower step anywhere in the addition would change the result.
    d.Pozice = 3'000'000'000LL;
    PosunData(d, 199, 5'000'000'000LL);
    EXPECT_EQ(d.Pozice, 8'000'000'000LL);
    EXPECT_EQ(d.ID, 19900007);
}

}  // namespace

// --- route files ------------------------------------------------------------

class OtevriTrasuTest : public SpojeniTest {
protected:
    // Leaves each route test with region 105 alone open and selected, a route file covering both
    // regions on disk, and trasa_ still null.
    void SetUp() override
    {
        priprav();
        // A route from Alfa over the middle seam place to Cecko, saved from
        // the joined map.
        vyber({"105", "106"});
        ASSERT_EQ(stat_.NactiOblasti(slozka_, oblast_), TVysledekOtevreni::Otevreno);
        TTrasa t;
        t.Zacni(oblast_->Uzly.NajdiPodleId(10500001));
        // Segments must connect: each path starts at the place where the route currently ends. The
        // second path belongs to region 106 but starts at 105's merged place.
        t.PridejUsek(oblast_->Hrany.NajdiPodleId(10500001), oblast_->Uzly.NajdiPodleId(10500003));
        t.PridejUsek(oblast_->Hrany.NajdiPodleId(10600001), oblast_->Uzly.NajdiPodleId(10600042));
        t.Nazev = "Přes hranici";
        soubor_ = slozka_ + "trasa.t";
        // The route is built from objects of the joined map, so it has to be written before
        // otevri105 replaces that map.
        ASSERT_TRUE(oblast_->UlozTrasu(soubor_, t));
        otevri105();
    }
    static std::vector<int> idMist(const TTrasa& t)
    {
        std::vector<int> v;
        for (const TUzel* u : *t.Uzly)
            v.push_back(u ? u->ID : -1);
        return v;
    }
    std::vector<std::string> vybrane() const
    {
        std::vector<std::string> v;
        for (const THlavickaOblasti* h : stat_.VybraneOblasti)
            v.push_back(h->Soubor);
        return v;
    }

    std::string soubor_;
    // Filled in by OtevriTrasu on success; the failure tests expect it to stay null.
    std::unique_ptr<TTrasa> trasa_;
};

TEST_F(OtevriTrasuTest, OpensWithExactlyItsRegions)
{
    // Only 105 is open: both regions are loaded and joined first.
    ASSERT_EQ(stat_.OtevriTrasu(slozka_, soubor_, oblast_, trasa_), TVysledekOtevreni::Otevreno);
    EXPECT_EQ(oblast_->Soubor, "105;106");
    // The selection was 105 alone before the call, so opening a route also changes what is
    // selected.
    EXPECT_EQ(vybrane(), (std::vector<std::string>{"105", "106"}));
    ASSERT_TRUE(trasa_);
    EXPECT_EQ(trasa_->Nazev, "Přes hranici");
    EXPECT_EQ(idMist(*trasa_), (std::vector<int>{10500001, 10500003, 10600042}));
    // Pointer equality shows that the route refers to places of the map now open, not to copies or
    // to the map it was saved from.
    EXPECT_EQ(trasa_->PosledniUzel(), oblast_->Uzly.NajdiPodleId(10600042));

    // Those regions open already (also under a capital ".T"): the map is not
    // reloaded, and its media stream stays.
    const std::string velke = slozka_ + "TRASA.T";
    ASSERT_TRUE(QFile::copy(QString::fromStdString(soubor_), QString::fromStdString(velke)));
    TOblast* spojena = oblast_.get();
    ASSERT_EQ(stat_.OtevriTrasu(slozka_, velke, oblast_, trasa_), TVysledekOtevreni::Otevreno);
    EXPECT_EQ(oblast_.get(), spojena);
    ASSERT_TRUE(oblast_->ProudMedii);
    // The 10 bytes of region 105 and the 8 of region 106.
    EXPECT_EQ(oblast_->ProudMedii->Velikost(), 18);
    ASSERT_TRUE(trasa_);
    EXPECT_EQ(trasa_->PrvniUzel(), oblast_->Uzly.NajdiPodleId(10500001));
}

TEST_F(OtevriTrasuTest, OlderFileCarriesTheMapNumberInItsName)
{
    // A route record alone, in a file whose name ends with the map number.
    TTrasa t;
    t.Zacni(oblast_->Uzly.NajdiPodleId(1));
    t.PridejUsek(oblast_->Hrany.NajdiPodleId(1), oblast_->Uzly.NajdiPodleId(3));
    std::string zaznam;
    // Taken while 105 is open alone, so the record holds the plain ids 1 and 3 rather than
    // composite ones. The string has no list of regions in front.
    t.UlozZaznam(zaznam);
    const std::string stary = slozka_ + "vylet.t105";
    bltest::writeFileBytes(QString::fromStdString(stary), zaznam);
    // Both regions are opened first, so the test shows that the route narrows the map back to 105,
    // where its plain ids are valid.
    vyber({"105", "106"});
    ASSERT_EQ(stat_.NactiOblasti(slozka_, oblast_), TVysledekOtevreni::Otevreno);

    ASSERT_EQ(stat_.OtevriTrasu(slozka_, stary, oblast_, trasa_), TVysledekOtevreni::Otevreno);
    EXPECT_EQ(oblast_->Soubor, "105");
    ASSERT_TRUE(trasa_);
    EXPECT_EQ(idMist(*trasa_), (std::vector<int>{1, 3}));
}

TEST_F(OtevriTrasuTest, ErrorsAreReportedAndTheOpenMapStays)
{
    // Writes two zero bytes, the list of regions and a closing zero byte, with no route record
    // behind them; the cases using it must fail on the list or on a missing region. The zeros are
    // built by count, because a string literal would end at the first one.
    const auto souborTrasy = [this](const std::string& nazev, const std::string& seznam) {
        const std::string cesta = slozka_ + nazev;
        bltest::writeFileBytes(QString::fromStdString(cesta), std::string(2, '\0') + seznam + std::string(1, '\0'));
        return cesta;
    };
    const std::string spatny = "Soubor # neobsahuje seznam map, ve kterých trasa leží.";
    const std::string nenainstalovana =
        "109: Mapu, ve které se nachází otevíraná trasa, nemáte nainstalovánu. Získat ji můžete z webových "
        "stránek programu.";
    struct Pripad {
        std::string soubor;
        std::string zprava;
    };
    // A list with anything but numbers, an empty list and a trailing semicolon are rejected as
    // malformed. In the last case the list is well formed and 105 is present, but 109 has no file
    // in the folder, and the message names just that one.
    const std::vector<Pripad> pripady = {
        {souborTrasy("a.t", "../x"), NahradText(spatny, "#", slozka_ + "a.t")},
        {souborTrasy("b.t", "1;rm"), NahradText(spatny, "#", slozka_ + "b.t")},
        {souborTrasy("c.t", ""), NahradText(spatny, "#", slozka_ + "c.t")},
        {souborTrasy("d.t", "105;"), NahradText(spatny, "#", slozka_ + "d.t")},
        {slozka_ + "chybi.t", "Chyba čtení z disku, soubor " + slozka_ + "chybi.t se nepodařilo otevřít."},
        {slozka_ + "slozka.t", "Chyba čtení z disku, soubor " + slozka_ + "slozka.t se nepodařilo otevřít."},
        {souborTrasy("f.t", "105;109"), nenainstalovana},
    };
    // A directory under a route file's name: the path exists but cannot be opened as a file, and
    // must be reported like a missing one.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(slozka_ + "slozka.t")));
    TOblast* otevrena = oblast_.get();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.soubor);
        bl::ScopedMessageRecorder zpravy;
        EXPECT_EQ(stat_.OtevriTrasu(slozka_, p.soubor, oblast_, trasa_), TVysledekOtevreni::Chyba);
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>{p.zprava});
        EXPECT_EQ(oblast_.get(), otevrena);
        // Checked together with the pointer, since a changed selection beside an unchanged map
        // would make the next load open something else.
        EXPECT_EQ(vybrane(), std::vector<std::string>{"105"});
        EXPECT_FALSE(trasa_);
    }
}

TEST_F(OtevriTrasuTest, UnsavedEditsBeforeTheMapsChange)
{
    oblast_->Upravy.push_back("ZACATEK");
    TOblast* otevrena = oblast_.get();
    // The route needs 106 as well, so the open map would have to be replaced. The call stops
    // before touching the map, the selection or the route, and the same call can be repeated once
    // the edits are settled.
    EXPECT_EQ(stat_.OtevriTrasu(slozka_, soubor_, oblast_, trasa_), TVysledekOtevreni::NutnoUlozit);
    EXPECT_EQ(oblast_.get(), otevrena);
    EXPECT_EQ(vybrane(), std::vector<std::string>{"105"});
    EXPECT_FALSE(trasa_);
    ASSERT_EQ(stat_.OtevriTrasu(slozka_, soubor_, oblast_, trasa_, nullptr, true), TVysledekOtevreni::Otevreno);
    EXPECT_EQ(oblast_->Soubor, "105;106");
    EXPECT_TRUE(trasa_);
}

// --- the sample map ---------------------------------------------------------

TEST(SpojeniVzoroveMapyTest, SampleRegionWithItsNeighbour)
{
    const std::string slozka = bltest::freshDir("vzorova").toStdString() + "/";
    // Both generated regions are examined in memory before saving, so the expectations come from
    // the separate parts and not from the join under test.
    TVzorovaMapa m = VygenerujVzorovouMapu(20240521, 400);
    // What the parts hold before the join.
    std::map<int, int> protejsek;  // 902's shared place -> 901's
    for (const TUzel* u : m.Oblast->Uzly)
        for (int i = 0; i < u->Svy->Pocet(); ++i)
            if (u->Svy->Sev(i)->CisloOblasti == 902)
                protejsek.emplace(u->Svy->Sev(i)->IdMista, u->ID);
    ASSERT_FALSE(protejsek.empty());
    std::map<int, std::pair<int, int>> cesty902;
    for (const THrana* h : m.Soused->Hrany)
        cesty902[h->ID] = {h->IdUzlu1, h->IdUzlu2};
    std::map<int, std::string> media901;
    // The bytes are copied into strings, so the comparison after the join does not depend on the
    // original stream.
    for (const TData* d : m.Oblast->Media.Prvky())
        media901[d->ID] = std::string(*m.Oblast->ProudMedii->Usek(d->Pozice, d->Velikost));
    ASSERT_FALSE(media901.empty());
    ASSERT_TRUE(UlozVygenerovanouOblast(*m.Oblast, slozka));
    ASSERT_TRUE(UlozVygenerovanouOblast(*m.Soused, slozka));

    TStat stat;
    stat.NactiHlavicky(slozka);
    // 901 is selected first, and the later check that its media keep their offsets depends on this
    // order.
    stat.VybraneOblasti.Pridej(stat.VsechnyOblasti.NajdiOblast(901));
    stat.VybraneOblasti.Pridej(stat.VsechnyOblasti.NajdiOblast(902));
    std::unique_ptr<TOblast> o;
    ASSERT_EQ(stat.NactiOblasti(slozka, o), TVysledekOtevreni::Otevreno);
    EXPECT_EQ(o->Soubor, "901;902");
    EXPECT_EQ(o->Spoje->NaText(), "");  // each other's neighbours only

    // 902's shared places are merged into 901's.
    std::set<int> mista = idcka<TUzel>(o->Uzly);
    // Dividing a composite id by 100000 gives the region and the remainder gives the original id:
    // 90200017 is place 17 of region 902.
    for (const int id : mista) {
        ASSERT_TRUE(id / 100000 == 901 || id / 100000 == 902) << id;
        EXPECT_FALSE(id / 100000 == 902 && protejsek.count(id % 100000)) << id;
    }
    for (const auto& [id902, id901] : protejsek)
        EXPECT_TRUE(mista.count(SlozeneId(901, id901))) << id901;
    int presmerovane = 0;
    for (const auto& [id, konce] : cesty902) {
        const THrana* h = o->Hrany.NajdiPodleId(SlozeneId(902, id));
        if (!h)
            continue;  // cut away
        // Expected id of a path end after the join. If 902's place 7 is shared with 901's place 3,
        // an end at 7 becomes 90100003; an end at an unshared place 8 becomes 90200008.
        const auto konec = [&](int e) {
            const auto it = protejsek.find(e);
            return it == protejsek.end() ? SlozeneId(902, e) : SlozeneId(901, it->second);
        };
        EXPECT_EQ(h->IdUzlu1, konec(konce.first));
        EXPECT_EQ(h->IdUzlu2, konec(konce.second));
        presmerovane += protejsek.count(konce.first) + protejsek.count(konce.second);
        ASSERT_TRUE(h->Uzel1 && h->Uzel2);
    }
    // Paths cut away are skipped above, so without this the loop could pass without having met a
    // single redirected end.
    EXPECT_GT(presmerovane, 0);
    // 901's media come first: offsets and bytes as they were.
    for (const auto& [id, bajty] : media901) {
        const TData* d = o->Media.NajdiPodleId(SlozeneId(901, id));
        ASSERT_TRUE(d) << id;
        EXPECT_EQ(*o->ProudMedii->Usek(d->Pozice, d->Velikost), bajty);
    }
    // The far west of 901 reaches the far east of 902.
    const auto x = [](const TUzel* a, const TUzel* b) { return a->X < b->X; };
    const TUzel* zapad = *std::min_element(o->Uzly.begin(), o->Uzly.end(), x);
    const TUzel* vychod = *std::max_element(o->Uzly.begin(), o->Uzly.end(), x);
    EXPECT_EQ(zapad->ID / 100000, 901);
    EXPECT_EQ(vychod->ID / 100000, 902);
    EXPECT_TRUE(dosazitelna(zapad).count(vychod));
    const std::vector<int> trasa = najdiTrasu(*o, zapad->ID, vychod->ID);
    // At least one place must lie between the two ends, because the route has to cross the seam at
    // a shared place.
    ASSERT_GE(trasa.size(), 3u);
    EXPECT_EQ(trasa.front(), zapad->ID);
    EXPECT_EQ(trasa.back(), vychod->ID);
    // Looks for a place of 901 that has a counterpart in 902, which shows that the route changes
    // regions at a merged place.
    EXPECT_TRUE(std::any_of(trasa.begin(), trasa.end(), [&](int id) {
        return id / 100000 == 901 && std::any_of(protejsek.begin(), protejsek.end(),
                                                 [&](const auto& p) { return SlozeneId(901, p.second) == id; });
    }));
}
