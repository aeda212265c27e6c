#include <gtest/gtest.h>

#include <QLocale>
#include <array>
#include <memory>

#include "model/THrana.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"

namespace {

// Places owned by the fixture; the lists under test only point at them.
struct Mista : ::testing::Test {
    std::vector<std::unique_ptr<TUzel>> uzly;

    TUzel* Misto(int id, double x = 0, double y = 0, const std::string& nazev = {}, int typ = 0)
    {
        auto u = std::make_unique<TUzel>();
        u->ID = id;
        u->X = x;
        u->Y = y;
        u->Nazev = nazev;
        u->TypMista = typ;
        uzly.push_back(std::move(u));
        return uzly.back().get();
    }

    static std::vector<std::string> Nazvy(const TUkazateleNaUzly& s)
    {
        std::vector<std::string> v;
        for (const TUzel* u : s)
            v.push_back(u->NazevNeboId());
        return v;
    }
    static std::vector<int> Id(const TUkazateleNaUzly& s)
    {
        std::vector<int> v;
        for (const TUzel* u : s)
            v.push_back(u->ID);
        return v;
    }
};

}  // namespace

TEST_F(Mista, CursorWalkAndRemoval)
{
    TUkazateleNaUzly s;
    EXPECT_EQ(s.Dalsi(), nullptr);
    EXPECT_EQ(s.Prvni(), nullptr);
    EXPECT_EQ(s.Posledni(), nullptr);
    TUzel* a = Misto(1);
    TUzel* b = Misto(2);
    TUzel* c = Misto(3);
    for (TUzel* u : {a, b, c, b})
        s.Pridej(u);
    EXPECT_EQ(s.Prvni(), a);
    EXPECT_EQ(s.Predchozi(), nullptr);  // past the front: off the list
    EXPECT_EQ(s.Dalsi(), nullptr);
    EXPECT_EQ(s.Posledni(), b);
    EXPECT_EQ(s.Dalsi(), nullptr);
    EXPECT_EQ(s.Aktualni(), nullptr);

    s.Prvni();
    EXPECT_EQ(s.Dalsi(), b);
    s.Odeber(b);  // every entry, and the cursor goes off
    EXPECT_EQ(s.Aktualni(), nullptr);
    EXPECT_EQ(Id(s), (std::vector<int>{1, 3}));
    EXPECT_EQ(s.NajdiPodleId(3), c);
    EXPECT_EQ(s.NajdiPodleId(2), nullptr);

    const auto kopie = s.Kopiruj();
    EXPECT_EQ(Id(*kopie), (std::vector<int>{1, 3}));
    EXPECT_EQ(kopie->Aktualni(), nullptr);
    s.OdeberPosledni();
    EXPECT_EQ(Id(s), std::vector<int>{1});

    // OdeberASmaz deletes even a place that is not listed, and nulls the pointer.
    TUzel* volny = new TUzel;
    s.OdeberASmaz(volny);
    EXPECT_EQ(volny, nullptr);
    EXPECT_EQ(s.Pocet(), 1);

    TUkazateleNaUzly vlastni;
    vlastni.Pridej(new TUzel);
    vlastni.Pridej(new TUzel);
    vlastni.SmazVse();
    EXPECT_EQ(vlastni.Pocet(), 0);
}

TEST_F(Mista, MaxId)
{
    TUkazateleNaUzly s;
    EXPECT_EQ(s.MaxId(), -1);
    for (int id : {3, 9, 4})
        s.Pridej(Misto(id));
    EXPECT_EQ(s.MaxId(), 9);
    TUkazateleNaUzly zaporne;
    zaporne.Pridej(Misto(-5));
    EXPECT_EQ(zaporne.MaxId(), -1);
}

TEST_F(Mista, NearestPlace)
{
    TUkazateleNaUzly s;
    EXPECT_EQ(s.NajdiNejblizsi(0, 0), nullptr);
    TUzel* znamka = Misto(1, 0, 0, "", TypTuristickaZnamka);
    s.Pridej(znamka);
    EXPECT_EQ(s.NajdiNejblizsi(0, 0), nullptr);  // tourist stamps are never found

    TUzel* sever = Misto(2, 0, 0.1);     // 0.1 north counts as 0.15
    TUzel* vychod = Misto(3, 0.12, 0);   // 0.12 east
    TUzel* zapad = Misto(4, -0.12, 0);   // equally far as vychod, later in the list
    for (TUzel* u : {sever, vychod, zapad})
        s.Pridej(u);
    EXPECT_EQ(s.NajdiNejblizsi(0, 0), vychod);
    EXPECT_EQ(s.NajdiNejblizsi(0, 0.2), sever);
}

TEST_F(Mista, NearestPassablePlace)
{
    std::array<bool, 30> typy{};
    typy[4] = true;
    std::array<bool, 30> znaceni{};

    TUkazateleNaUzly s;
    TUzel* bezCest = Misto(1, 0, 0);
    TUzel* nepruchozi = Misto(2, 0.01, 0);
    TUzel* jednosmerne = Misto(3, 0.02, 0);
    TUzel* preskocene = Misto(4, 0.03, 0);
    TUzel* pruchozi = Misto(5, 0.5, 0);
    TUzel* druhyKonec = Misto(6, 9, 9);
    for (TUzel* u : {bezCest, nepruchozi, jednosmerne, preskocene, pruchozi})
        s.Pridej(u);

    THrana lesni, silnice1, silnice2, silnice3;
    lesni.TypCesty = 2;
    for (THrana* h : {&silnice1, &silnice2, &silnice3})
        h->TypCesty = 4;
    auto spoj = [](THrana& h, TUzel* u1, TUzel* u2) {
        h.Uzel1 = u1;
        h.Uzel2 = u2;
        u1->PridejHranu(&h);
        u2->PridejHranu(&h);
    };
    spoj(lesni, nepruchozi, druhyKonec);
    // Foot one-way entered at its end: one-way rules do not apply to this search.
    silnice1.SeznamPesi->Pridej(PesiJednosmerka);
    spoj(silnice1, druhyKonec, jednosmerne);
    spoj(silnice2, preskocene, druhyKonec);
    spoj(silnice3, pruchozi, druhyKonec);

    EXPECT_EQ(s.NajdiNejblizsiPruchozi(0, 0, nullptr, nullptr, typy, znaceni, true, true), jednosmerne);
    EXPECT_EQ(s.NajdiNejblizsiPruchozi(0, 0, jednosmerne, nullptr, typy, znaceni, true, true), preskocene);
    EXPECT_EQ(s.NajdiNejblizsiPruchozi(0, 0, jednosmerne, preskocene, typy, znaceni, true, true), pruchozi);
    silnice3.SeznamCyklo->Pridej(CykloZakazVjezdu);
    EXPECT_EQ(s.NajdiNejblizsiPruchozi(0, 0, jednosmerne, preskocene, typy, znaceni, true, true), nullptr);
    EXPECT_EQ(s.NajdiNejblizsiPruchozi(0, 0, jednosmerne, preskocene, typy, znaceni, true, false), pruchozi);

    TUkazateleNaUzly znamky;
    TUzel* znamka = Misto(7, 0, 0, "", TypTuristickaZnamka);
    znamka->PridejHranu(&silnice2);
    znamky.Pridej(znamka);
    EXPECT_EQ(znamky.NajdiNejblizsiPruchozi(0, 0, nullptr, nullptr, typy, znaceni, true, true), nullptr);
}

TEST_F(Mista, InsertionByNameUsesTheLocaleCollation)
{
    NastavLokaliNazvu(QLocale("cs_CZ"));
    TUkazateleNaUzly s;
    for (const char* n : {"Dobříš", "Hlinsko", "Chrudim", "Cvikov", "Čáslav", "Adamov", "brno", "Brno", "Ivančice"})
        s.VlozPodleNazvu(Misto(0, 0, 0, n));
    EXPECT_EQ(Nazvy(s), (std::vector<std::string>{"Adamov", "brno", "Brno", "Cvikov", "Čáslav", "Dobříš", "Hlinsko",
                                                  "Chrudim", "Ivančice"}));
    EXPECT_EQ(s.Aktualni(), nullptr);
}

TEST_F(Mista, InsertionByNameAndCoordinateEdgeCases)
{
    NastavLokaliNazvu(QLocale("cs_CZ"));
    TUkazateleNaUzly s;
    s.VlozPodleNazvu(Misto(1, 0, 0, "A"));  // into an empty list
    s.VlozPodleNazvu(Misto(2, 0, 0, "B"));
    s.VlozPodleNazvu(Misto(3, 0, 0, "C"));
    s.VlozPodleNazvu(Misto(4, 0, 0, "B"));
    s.VlozPodleNazvu(Misto(5, 0, 0, "0"));
    s.VlozPodleNazvu(Misto(6));  // nameless: "(6)"
    EXPECT_EQ(Id(s), (std::vector<int>{6, 5, 1, 4, 2, 3}));

    TUkazateleNaUzly x;
    for (double d : {14.0, 15.0, 16.0})
        x.VlozPodleSouradnice(Misto(int(d), d, 50 - d), false);
    x.VlozPodleSouradnice(Misto(99, 15.0, 0), false);
    x.VlozPodleSouradnice(Misto(13, 13.0, 0), false);
    EXPECT_EQ(Id(x), (std::vector<int>{13, 14, 15, 99, 16}));
    TUkazateleNaUzly y;
    for (const TUzel* u : x)
        y.VlozPodleSouradnice(const_cast<TUzel*>(u), true);
    EXPECT_EQ(Id(y), (std::vector<int>{13, 99, 16, 15, 14}));
    EXPECT_EQ(y.Aktualni(), nullptr);
}

// An edited place keeps its entry while its name still falls between its
// neighbours', so the list (and its count of changes) stays as it was;
// otherwise it moves where the name order wants it.
TEST_F(Mista, AnEditedPlaceMovesOnlyWhenTheNameOrderWantsIt)
{
    NastavLokaliNazvu(QLocale("cs_CZ"));
    struct Pripad {
        const char* co;
        int kdo;             // the id of the place edited
        const char* nazev;   // its new name
        bool posun;
        std::vector<int> poradi;
    };
    const Pripad pripady[] = {
        {"name unchanged", 3, "C", false, {1, 2, 3, 4, 5}},
        {"renamed between its neighbours", 3, "Cz", false, {1, 2, 3, 4, 5}},
        {"equal to its neighbour", 3, "B", false, {1, 2, 3, 4, 5}},
        {"renamed past its neighbour", 3, "Dz", true, {1, 2, 4, 3, 5}},
        {"the first renamed to the front still", 1, "0", false, {1, 2, 3, 4, 5}},
        {"the last renamed to the front", 5, "0", true, {5, 1, 2, 3, 4}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        TUkazateleNaUzly s;
        int id = 1;
        for (const char* n : {"A", "B", "C", "D", "E"})
            s.VlozPodleNazvu(Misto(id++, 0, 0, n));
        TUzel* u = nullptr;
        for (TUzel* m : s)
            if (m->ID == p.kdo)
                u = m;
        u->Nazev = p.nazev;
        const std::uint64_t zmeny = s.Zmeny();
        EXPECT_EQ(s.ZaradPodleNazvu(u), p.posun);
        EXPECT_EQ(Id(s), p.poradi);
        EXPECT_EQ(s.Zmeny() != zmeny, p.posun);
    }
    // A place listed twice, or not at all, ends listed once in its place.
    TUkazateleNaUzly s;
    TUzel* a = Misto(1, 0, 0, "A");
    TUzel* b = Misto(2, 0, 0, "B");
    s.VlozPodleNazvu(a);
    s.VlozPodleNazvu(b);
    s.Pridej(a);
    EXPECT_TRUE(s.ZaradPodleNazvu(a));
    EXPECT_EQ(Id(s), (std::vector<int>{1, 2}));
    EXPECT_TRUE(s.ZaradPodleNazvu(Misto(3, 0, 0, "AA")));
    EXPECT_EQ(Id(s), (std::vector<int>{1, 3, 2}));
}

TEST_F(Mista, VectorOfPlaces)
{
    TVektorUzlu v;
    v.Pridej(Misto(1));
    EXPECT_EQ(v.Prvek(0)->ID, 1);
    EXPECT_EQ(v.Prvek(v.Pocet()), nullptr);
    EXPECT_EQ(v.Prvek(-1), nullptr);
}

TEST_F(Mista, BatchInsertionByNameKeepsTheOrderOfEqualNames)
{
    NastavLokaliNazvu(QLocale("cs_CZ"));
    // A region file is read in one batch: equal names keep their file order,
    // so reading and saving again gives the same order.
    TUkazateleNaUzly s;
    s.VlozVsePodleNazvu({Misto(1, 0, 0, "Adamov"), Misto(2, 0, 0, "Lhota"), Misto(3, 0, 0, "Lhota"),
                         Misto(4, 0, 0, "Čáslav")});
    EXPECT_EQ(Id(s), (std::vector<int>{1, 4, 2, 3}));

    // A batch out of order (a file sorted under another locale) is sorted;
    // merged places go after equal ones already in the list.
    s.VlozVsePodleNazvu({Misto(5, 0, 0, "Lhota"), Misto(6, 0, 0, "Brno"), Misto(7, 0, 0, "Chrudim"),
                         Misto(8, 0, 0, "Cvikov")});
    EXPECT_EQ(Nazvy(s), (std::vector<std::string>{"Adamov", "Brno", "Cvikov", "Čáslav", "Chrudim", "Lhota",
                                                  "Lhota", "Lhota"}));
    EXPECT_EQ(Id(s).back(), 5);
    EXPECT_EQ(s.Aktualni(), nullptr);
}

// An ordered list finds the place of a new name by a binary search; it must
// give the position the walk from the end gives (equal names: before the
// last equal entry), also while places are taken out and appended for a
// moment, and a list out of order must still get the walk's answer.
TEST_F(Mista, InsertionByNameFindsThePositionOfTheWalkFromTheEnd)
{
    NastavLokaliNazvu(QLocale("cs_CZ"));
    // The walk over a plain vector of entries.
    const auto vlozChozi = [](std::vector<TUzel*>& v, TUzel* u) {
        if (v.empty()) {
            v.push_back(u);
            return;
        }
        size_t i = v.size() - 1;
        int s = PorovnejNazvy(u->NazevNeboId(), v[i]->NazevNeboId());
        while (i > 0 && s < 0)
            s = PorovnejNazvy(u->NazevNeboId(), v[--i]->NazevNeboId());
        v.insert(v.begin() + std::ptrdiff_t(s > 0 ? i + 1 : i), u);
    };
    const std::array<const char*, 9> jmena{"Lhota", "lhota", "Čáslav", "Cvikov", "Chrudim", "", "Adamov", "Žďár", "Lhota "};
    std::uint32_t x = 7;
    const auto nahoda = [&x](std::uint32_t n) {
        x = x * 1664525u + 1013904223u;
        return (x >> 8) % n;
    };
    for (const bool mimoPoradi : {false, true}) {
        TUkazateleNaUzly s;
        std::vector<TUzel*> vzor;
        if (mimoPoradi) {
            // Out of order for good: appended past the few an editor takes back.
            for (int i = 0; i < 20; ++i) {
                TUzel* u = Misto(1000 + i, 0, 0, jmena[size_t(nahoda(jmena.size()))]);
                s.Pridej(u);
                vzor.push_back(u);
            }
        }
        for (int i = 0; i < 300; ++i) {
            TUzel* u = Misto(i, 0, 0, jmena[size_t(nahoda(jmena.size()))]);
            switch (nahoda(4)) {
            case 0:
                // An editor's new place: appended while its dialog runs.
                s.Pridej(u);
                s.Odeber(u);
                break;
            case 1:
                if (!vzor.empty()) {
                    TUzel* pryc = vzor[size_t(nahoda(std::uint32_t(vzor.size())))];
                    s.Odeber(pryc);
                    vzor.erase(std::find(vzor.begin(), vzor.end(), pryc));
                }
                break;
            default: break;
            }
            s.VlozPodleNazvu(u);
            vlozChozi(vzor, u);
            ASSERT_EQ(std::vector<TUzel*>(s.begin(), s.end()), vzor) << (mimoPoradi ? "out of order, " : "") << i;
        }
    }
}

// A place appended twice and popped once still has an entry out of order, so
// the next insertion walks; once the last appended entry is popped the list
// is in order again.
TEST_F(Mista, PoppingAppendedEntriesKeepsTheOrderKnown)
{
    NastavLokaliNazvu(QLocale("cs_CZ"));
    TUkazateleNaUzly s;
    s.VlozPodleNazvu(Misto(1, 0, 0, "A"));
    s.VlozPodleNazvu(Misto(2, 0, 0, "C"));
    TUzel* navic = Misto(3, 0, 0, "A");
    s.Pridej(navic);
    s.Pridej(navic);
    s.OdeberPosledni();
    s.VlozPodleNazvu(Misto(4, 0, 0, "B"));
    EXPECT_EQ(Id(s), (std::vector<int>{1, 2, 3, 4}));
    s.OdeberPosledni();
    s.OdeberPosledni();
    s.VlozPodleNazvu(Misto(5, 0, 0, "B"));
    EXPECT_EQ(Id(s), (std::vector<int>{1, 5, 2}));
}
