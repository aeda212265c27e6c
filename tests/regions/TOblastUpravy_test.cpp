// Edit operations of a region: deleting and dissolving places, deleting
// paths, splitting a path, and the journal lines they leave.
#include <gtest/gtest.h>

#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "model/TData.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "support/OblastUprav.h"
#include "support/TestSupport.h"

using namespace bltest;
using Body = std::vector<std::pair<double, double>>;

namespace {

std::string slozka(const QString& nazev) { return freshDir(nazev).toStdString() + "/"; }

const std::string& odmitnuti() { return Zpravy().FAdmin.OdstranMistoVNoveTrase; }
const std::string& varovani() { return Zpravy().FAdmin.OdstranMistoVarovani; }

// The words and record kinds of the journal lines: "ZACATEK", "UPRAVA HRANA",
// "ODSTRANENI UZEL", ...
std::vector<std::string> druhyRadku(const TOblast& o)
{
    std::vector<std::string> v;
    for (const std::string& r : o.Upravy)
        v.push_back(r.substr(0, r.find('|')));
    return v;
}

}  // namespace

// Dissolving the place P between X and Q, for the four ways the two paths
// can run. A: X-P, 2 km, heights 101 and 102 on the way from X; B: P-Q,
// 3 km, heights 201 and 202 on the way from P; one shape point each.
TEST(OdstranUzel, DissolvingForTheFourDirections)
{
    struct Pripad {
        bool aOdX;  // A runs X -> P (else P -> X)
        bool bOdP;  // B runs P -> Q (else Q -> P)
        int konec1, konec2;
        Body profil;
        Body tvar;
    };
    const Body odX = {{0.5, 101}, {1.5, 102}, {2, 300}, {3, 201}, {4, 202}};
    const Body odQ = {{1, 202}, {2, 201}, {3, 300}, {3.5, 102}, {4.5, 101}};
    const Body tvarOdX = {{15.005, 49.001}, {15.01, 49}, {15.02, 49.001}};
    const Body tvarOdQ = {{15.02, 49.001}, {15.01, 49}, {15.005, 49.001}};
    const Pripad pripady[] = {
        {true, true, 1, 3, odX, tvarOdX},
        {true, false, 1, 3, odX, tvarOdX},
        {false, true, 3, 1, odQ, tvarOdQ},
        {false, false, 3, 1, odQ, tvarOdQ},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::to_string(p.aOdX) + std::to_string(p.bOdP));
        TOblast o;
        TUzel* x = misto(o, 1, "X", 15.0, 49.0);
        TUzel* pm = misto(o, 2, "P", 15.01, 49.0, 300);
        TUzel* q = misto(o, 3, "Q", 15.03, 49.0);
        if (p.aOdX)
            cesta(o, 10, x, pm, 2, {{0.5, 101}, {1.5, 102}}, {{15.005, 49.001}});
        else
            cesta(o, 10, pm, x, 2, {{0.5, 102}, {1.5, 101}}, {{15.005, 49.001}});
        if (p.bOdP)
            cesta(o, 11, pm, q, 3, {{1, 201}, {2, 202}}, {{15.02, 49.001}});
        else
            cesta(o, 11, q, pm, 3, {{1, 202}, {2, 201}}, {{15.02, 49.001}});
        const auto pred = obsah(o);

        ASSERT_TRUE(o.OdstranUzel(pm, nullptr, slozka("rozpusteni"), nullptr, odmitnuti(), varovani()));
        ASSERT_EQ(o.Hrany.Pocet(), 1);
        ASSERT_EQ(o.Uzly.Pocet(), 2);
        THrana* a = *o.Hrany.begin();
        EXPECT_EQ(a->ID, 10);
        EXPECT_EQ(a->IdUzlu1, p.konec1);
        EXPECT_EQ(a->IdUzlu2, p.konec2);
        EXPECT_EQ(a->Delka, 5);
        EXPECT_EQ(body(*a->BodyProfilu), p.profil);
        EXPECT_EQ(body(*a->BodyTvaru), p.tvar);
        EXPECT_TRUE(propojena(o));
        EXPECT_EQ(druhyRadku(o), (std::vector<std::string>{"ZACATEK", "UPRAVA HRANA", "ODSTRANENI HRANA",
                                                            "ODSTRANENI UZEL", "KONEC"}));

        // One undo gives the three places and both paths back as they were.
        EXPECT_EQ(o.Zpet(nullptr).Kod, kodzmeny::Skupina);
        EXPECT_EQ(obsah(o), pred);
        EXPECT_TRUE(propojena(o));
    }
}

// The joined path takes both parts' times in its own direction; a time that
// one part lacks (0) leaves the whole unknown.
TEST(OdstranUzel, DissolvingAddsTheTimes)
{
    TOblast o;
    TUzel* x = misto(o, 1, "X", 15.0, 49.0);
    TUzel* p = misto(o, 2, "P", 15.01, 49.0);
    TUzel* q = misto(o, 3, "Q", 15.03, 49.0);
    THrana* a = cesta(o, 10, p, x, 2);  // P -> X
    a->CasTam = 8;                      // P -> X
    a->CasZpet = 9;                     // X -> P
    THrana* b = cesta(o, 11, q, p, 3);  // Q -> P
    b->CasTam = 12;                     // Q -> P
    b->CasZpet = 0;                     // P -> Q unknown
    ASSERT_TRUE(o.OdstranUzel(p, nullptr, slozka("casy"), nullptr, odmitnuti(), varovani()));
    EXPECT_EQ(a->IdUzlu1, 3);  // Q -> P -> X
    EXPECT_EQ(a->CasTam, 20);
    EXPECT_EQ(a->CasZpet, 0);
}

// Places with other numbers of paths lose them in one group; two paths to
// one place, or a loop, are deleted rather than joined into a path whose
// two ends are one place.
TEST(OdstranUzel, APlaceAndItsPathsGoInOneGroup)
{
    struct Pripad {
        const char* nazev;
        int cest;
        bool kSobe;  // the two paths lead to the same place
        std::vector<std::string> radky;
    };
    const Pripad pripady[] = {
        {"bez cest", 0, false, {"ODSTRANENI UZEL"}},
        {"jedna cesta", 1, false, {"ZACATEK", "ODSTRANENI HRANA", "ODSTRANENI UZEL", "KONEC"}},
        {"dve k jednomu mistu", 2, true,
         {"ZACATEK", "ODSTRANENI HRANA", "ODSTRANENI HRANA", "ODSTRANENI UZEL", "KONEC"}},
        {"tri cesty", 3, false,
         {"ZACATEK", "ODSTRANENI HRANA", "ODSTRANENI HRANA", "ODSTRANENI HRANA", "ODSTRANENI UZEL", "KONEC"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TOblast o;
        TUzel* s = misto(o, 1, "S", 15.0, 49.0);
        TUzel* okoli[3] = {misto(o, 2, "A", 15.01, 49.0), misto(o, 3, "B", 15.0, 49.01),
                           misto(o, 4, "C", 14.99, 49.0)};
        for (int i = 0; i < p.cest; ++i)
            cesta(o, 10 + i, s, p.kSobe ? okoli[0] : okoli[i], 1 + i);
        const auto pred = obsah(o);

        ASSERT_TRUE(o.OdstranUzel(s, nullptr, slozka("skupina"), nullptr, odmitnuti(), varovani()));
        EXPECT_EQ(o.Uzly.Pocet(), 3);
        EXPECT_EQ(o.Hrany.Pocet(), 0);
        EXPECT_EQ(druhyRadku(o), p.radky);
        EXPECT_TRUE(propojena(o));

        // The first undo restores the place with all its paths.
        o.Zpet(nullptr);
        EXPECT_EQ(obsah(o), pred);
        EXPECT_TRUE(propojena(o));
        EXPECT_FALSE(o.LzeVratit());
    }
}

TEST(OdstranUzel, APlaceOnTheRouteIsNotRemoved)
{
    bl::ScopedMessageRecorder zpravy;
    TOblast o;
    TUzel* a = misto(o, 1, "A", 15.0, 49.0);
    TUzel* b = misto(o, 2, "B", 15.01, 49.0);
    THrana* h = cesta(o, 10, a, b, 1);
    TTrasa t;
    t.Zacni(a);
    t.PridejUsek(h, b);
    const auto pred = obsah(o);

    EXPECT_FALSE(o.OdstranUzel(b, &t, slozka("trasa"), nullptr, odmitnuti(), varovani()));
    EXPECT_FALSE(o.OdstranHranu(h, &t, slozka("trasa"), nullptr, Zpravy().FAdmin.OdstranCestuVNoveTrase,
                                Zpravy().FAdmin.OdstranCestuVarovani));
    EXPECT_EQ(obsah(o), pred);
    EXPECT_TRUE(o.Upravy.empty());
    EXPECT_EQ(zpravy.texts(), (std::vector<std::string>{odmitnuti(), Zpravy().FAdmin.OdstranCestuVNoveTrase}));
}

// A place on two saved routes: the warning names both, each on its own line
// after a bullet; No keeps everything, Yes deletes the place and drops the
// routes from memory (they are read again from the file when needed).
TEST(OdstranUzel, TheWarningNamesTheSavedRoutes)
{
    for (const int odpoved : {bl::AnswerNo, bl::AnswerYes}) {
        SCOPED_TRACE(odpoved);
        bl::ScopedMessageRecorder zpravy;
        zpravy.queueAnswer(odpoved);
        TOblast o;
        TUzel* a = misto(o, 1, "A", 15.0, 49.0);
        TUzel* b = misto(o, 2, "B", 15.01, 49.0);
        TUzel* c = misto(o, 3, "C", 15.02, 49.0);
        THrana* ab = cesta(o, 10, a, b, 1);
        THrana* bc = cesta(o, 11, b, c, 1);
        o.UlozeneTrasy.reset(new TUkazateleNaTrasy());
        const auto trasa = [&](const std::string& nazev, bool celou) {
            auto* t = new TTrasa;
            t->Nazev = nazev;
            t->Zacni(a);
            t->PridejUsek(ab, b);
            if (celou)
                t->PridejUsek(bc, c);
            o.UlozeneTrasy->Pridej(t);
        };
        trasa("Ranní okruh", true);
        auto* jina = new TTrasa;
        jina->Nazev = "Jinudy";
        jina->Zacni(a);
        o.UlozeneTrasy->Pridej(jina);
        trasa("K mlýnu", false);

        const bool smazano = o.OdstranUzel(b, nullptr, slozka("varovani"), nullptr, odmitnuti(), varovani());
        ASSERT_EQ(zpravy.messages().size(), 1u);
        EXPECT_EQ(zpravy.messages()[0].text, NahradText(varovani(), "#", "\n • Ranní okruh\n • K mlýnu"));
        EXPECT_EQ(zpravy.messages()[0].buttons, bl::ButtonsYesNo);
        EXPECT_EQ(smazano, odpoved == bl::AnswerYes);
        EXPECT_EQ(o.Uzly.Pocet(), smazano ? 2 : 3);
        EXPECT_EQ(o.UlozeneTrasy == nullptr, smazano);
        EXPECT_EQ(o.Upravy.empty(), !smazano);
    }
}

// A 5 km path with 25 min there and 30 back split at 2 km after 10 and 12
// minutes; times to the split point beyond the whole path's never give the
// other part a negative time.
TEST(RozdelHranu, LengthsTimesProfileAndShape)
{
    struct Pripad {
        int t1, t2;
        int nove1, nove2;  // the new part's times
    };
    for (const Pripad p : {Pripad{10, 12, 15, 18}, Pripad{30, 31, 0, 0}}) {
        SCOPED_TRACE(p.t1);
        TOblast o;
        TUzel* a = misto(o, 1, "A", 15.0, 49.0);
        TUzel* b = misto(o, 7, "B", 15.05, 49.0);
        THrana* h = cesta(o, 20, a, b, 5, {{1, 310}, {2, 320}, {4, 340}},
                          {{15.01, 49.001}, {15.02, 49.001}, {15.03, 49.001}, {15.04, 49.001}});
        h->CasTam = 25;
        h->CasZpet = 30;
        cesta(o, 33, a, b, 9);
        TUzel* m = misto(o, 5, "M", 15.025, 49.0);

        THrana* nova = o.RozdelHranu(h, m, 2, p.t1, p.t2);
        ASSERT_NE(nova, nullptr);
        EXPECT_EQ(nova->ID, 34);
        EXPECT_EQ(h->Delka, 2);
        EXPECT_EQ(nova->Delka, 3);
        EXPECT_EQ(h->CasTam, p.t1);
        EXPECT_EQ(h->CasZpet, p.t2);
        EXPECT_EQ(nova->CasTam, p.nove1);
        EXPECT_EQ(nova->CasZpet, p.nove2);
        EXPECT_EQ(h->Uzel2, m);
        EXPECT_EQ(nova->Uzel1, m);
        EXPECT_EQ(nova->Uzel2, b);
        EXPECT_EQ(nova->IdUzlu1, 5);
        EXPECT_EQ(body(*h->BodyProfilu), (Body{{1, 310}, {2, 320}}));
        EXPECT_EQ(body(*nova->BodyProfilu), (Body{{2, 340}}));
        EXPECT_EQ(body(*h->BodyTvaru), (Body{{15.01, 49.001}, {15.02, 49.001}}));
        EXPECT_EQ(body(*nova->BodyTvaru), (Body{{15.03, 49.001}, {15.04, 49.001}}));
        EXPECT_EQ(m->PocetHran(), 2);
        EXPECT_TRUE(propojena(o));
        EXPECT_TRUE(o.Upravy.empty());
    }
}

TEST(RozdelHranu, WithoutAShapeStaysWithoutOne)
{
    TOblast o;
    TUzel* a = misto(o, 1, "A", 15.0, 49.0);
    TUzel* b = misto(o, 2, "B", 15.05, 49.0);
    THrana* h = cesta(o, 20, a, b, 5);
    TUzel* m = misto(o, 3, "M", 15.02, 49.0);
    THrana* nova = o.RozdelHranu(h, m, 2.0004, 0, 0);
    EXPECT_EQ(h->Delka, 2);
    EXPECT_EQ(nova->Delka, 3);
    EXPECT_EQ(h->BodyTvaru->Pocet() + nova->BodyTvaru->Pocet(), 0);
}

TEST(Media, ShiftsAndRemovalFromPlaces)
{
    TOblast o;
    o.ProudMedii = std::make_unique<TProudMedii>("aaabbbbcc");
    const auto data = [&](int id, std::int64_t pozice, std::int64_t velikost, const char* nazev) {
        auto* d = new TData;
        d->ID = id;
        d->Pozice = pozice;
        d->Velikost = velikost;
        d->NazevSouboru = nazev;
        d->Druh = druhDat::LetniFotka;
        o.Media.Pridej(d);
        return d;
    };
    TData* d3 = data(3, 0, 3, "a.jpg");
    TData* d7 = data(7, 3, 4, "b.jpg");
    TData* d5 = data(5, 7, 2, "c.jpg");
    EXPECT_EQ(o.NoveIdDat(), 8);
    TUzel* u = misto(o, 1, "U", 15, 49);
    u->SeznamDat->Pridej(d3);
    u->SeznamDat->Pridej(d7);

    o.OdeberDataZUzlu(d7, true);
    EXPECT_EQ(u->SeznamDat->Pocet(), 1);
    ASSERT_EQ(o.Upravy.size(), 1u);
    EXPECT_EQ(o.Upravy[0].rfind("UPRAVA UZEL|", 0), 0u);

    o.VyjmiData(d7);
    EXPECT_EQ(o.ProudMedii->Bajty(), "aaacc");
    EXPECT_EQ(d3->Pozice, 0);
    EXPECT_EQ(d5->Pozice, 3);
    EXPECT_EQ(o.Media.Pocet(), 2);
}

// Every edit moves the region's revision on, so the route cache and the
// main window's "save enabled" see it.
TEST(Edits, EveryEditMovesTheRevisionOn)
{
    TOblast o;
    TUzel* a = misto(o, 1, "A", 15.0, 49.0);
    TUzel* b = misto(o, 2, "B", 15.05, 49.0);
    TUzel* c = misto(o, 3, "C", 15.02, 49.0);
    THrana* h = cesta(o, 20, a, b, 5);
    std::uint64_t r = o.Revize();
    const auto zmena = [&] {
        const bool vetsi = o.Revize() > r;
        r = o.Revize();
        return vetsi;
    };
    o.RozdelHranu(h, c, 2, 0, 0);
    EXPECT_TRUE(zmena());
    EXPECT_TRUE(o.OdstranHranu(h, nullptr, slozka("revize"), nullptr, "", ""));
    EXPECT_TRUE(zmena());
    o.Zpet(nullptr);
    EXPECT_TRUE(zmena());
    o.Vpred(nullptr);
    EXPECT_TRUE(zmena());
}
