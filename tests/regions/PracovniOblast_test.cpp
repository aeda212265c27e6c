// Batches of edits (undo, redo, the replay of a journal) and what they leave
// to the rest of the region: the saved routes never point at a deleted place
// or path.
#include <QString>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

#include "language/TZpravy.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "platform/MessageService.h"
#include "model/Geometrie.h"
#include "regions/IndexMist.h"
#include "regions/PracovniOblast.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "support/OblastUprav.h"
#include "support/TestSupport.h"

using namespace bltest;

namespace {

// The region "5": places A(1), B(2), C(3) in a row, paths 10 A-B and 11 B-C,
// and the saved route "Okruh" A-B-C in "5.trs".
struct SavedRoutes {
    TOblast o;
    TUzel *a, *b, *c;
    THrana *ab, *bc;
    std::string slozka;

    SavedRoutes()
    {
        slozka = freshDir("ulozene-trasy").toStdString() + "/";
        o.NastavSoubor("5");
        a = misto(o, 1, "A", 15.0, 49.0);
        b = misto(o, 2, "B", 15.01, 49.0);
        c = misto(o, 3, "C", 15.02, 49.0);
        ab = cesta(o, 10, a, b, 1);
        bc = cesta(o, 11, b, c, 1);
        o.UlozeneTrasy.reset(new TUkazateleNaTrasy());
        auto* t = new TTrasa;
        t->ID = 1;
        t->Nazev = "Okruh";
        t->Zacni(a);
        t->PridejUsek(ab, b);
        t->PridejUsek(bc, c);
        o.UlozeneTrasy->Pridej(t);
        EXPECT_TRUE(o.UlozTrasy(slozka));
    }

    void zurnal(const std::vector<std::string>& radky) const
    {
        std::string s;
        for (const std::string& r : radky)
            s += bl::cp1250::fromUtf8(r) + "\r\n";
        writeFileBytes(QString::fromStdString(slozka + "5.txt"), s);
    }

    // Whether every place and path of the saved routes in memory is one of
    // the region's; compared as pointers, never read.
    bool trasyVOblasti() const
    {
        if (!o.UlozeneTrasy)
            return true;
        std::vector<const TUzel*> mista(o.Uzly.begin(), o.Uzly.end());
        std::vector<const THrana*> cesty(o.Hrany.begin(), o.Hrany.end());
        const auto je = [](const auto& v, const auto* p) { return !p || std::find(v.begin(), v.end(), p) != v.end(); };
        for (const TTrasa* t : *o.UlozeneTrasy) {
            for (const TUzel* u : *t->Uzly)
                if (!je(mista, u))
                    return false;
            for (const THrana* h : *t->Hrany)
                if (!je(cesty, h))
                    return false;
        }
        return true;
    }

    // The saved routes in memory, read again from the file when they were dropped.
    void nactiTrasy()
    {
        if (!o.UlozeneTrasy)
            o.NactiTrasy({}, nullptr, slozka);
        ASSERT_NE(o.UlozeneTrasy, nullptr);
    }
};

}  // namespace

// Deletions by a replay, by undo and by redo, each followed by a read of the
// saved routes: the routes in memory only ever point at live records, and
// they save and read back afterwards.
TEST(SavedRoutes, DeletionsInABatchDropTheRoutesThatPassThem)
{
    struct Case {
        const char* what;
        std::function<void(SavedRoutes&)> edit;
    };
    const Case cases[] = {
        {"a replay deletes a place of the route, undo, redo",
         [](SavedRoutes& f) {
             f.zurnal({upravy::Odstraneni(f.b->UlozDoTextu())});
             ASSERT_TRUE(f.o.NactiUpravy(f.slozka, nullptr));
             EXPECT_TRUE(f.trasyVOblasti());
             f.nactiTrasy();
             f.o.Zpet(nullptr);
             f.nactiTrasy();
             f.o.Vpred(nullptr);
         }},
        {"a replay deletes a path of the route",
         [](SavedRoutes& f) {
             f.zurnal({upravy::Odstraneni(f.bc->UlozDoTextu())});
             ASSERT_TRUE(f.o.NactiUpravy(f.slozka, nullptr));
         }},
        {"undo of a journalled creation the route passes",
         [](SavedRoutes& f) {
             TUzel* d = misto(f.o, 4, "D", 15.03, 49.0);
             THrana* cd = cesta(f.o, 12, f.c, d, 1);
             f.o.ZapisUpravu(std::string(upravy::Zacatek));
             f.o.ZapisUpravu(upravy::Vytvoreni(d->UlozDoTextu()));
             f.o.ZapisUpravu(upravy::Vytvoreni(cd->UlozDoTextu()));
             f.o.ZapisUpravu(std::string(upravy::Konec));
             f.o.UlozeneTrasy->Najdi(1)->PridejUsek(cd, d);
             ASSERT_TRUE(f.o.UlozTrasy(f.slozka));
             f.o.Zpet(nullptr);
         }},
        {"the edit operation deletes a place, undo, redo",
         [](SavedRoutes& f) {
             bl::ScopedMessageRecorder zpravy;
             zpravy.queueAnswer(bl::AnswerYes);
             ASSERT_TRUE(f.o.OdstranUzel(f.b, nullptr, f.slozka, nullptr, Zpravy().FAdmin.OdstranMistoVNoveTrase,
                                         Zpravy().FAdmin.OdstranMistoVarovani));
             EXPECT_TRUE(f.trasyVOblasti());
             f.nactiTrasy();
             f.o.Zpet(nullptr);
             EXPECT_TRUE(f.trasyVOblasti());
             f.nactiTrasy();
             f.o.Vpred(nullptr);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SavedRoutes f;
        k.edit(f);
        EXPECT_TRUE(f.trasyVOblasti());
        f.nactiTrasy();
        ASSERT_TRUE(f.o.UlozTrasy(f.slozka));
        f.o.UlozeneTrasy.reset();
        f.nactiTrasy();
        ASSERT_EQ(f.o.UlozeneTrasy->Pocet(), 1);
        EXPECT_EQ(f.o.UlozeneTrasy->Najdi(1)->Nazev, "Okruh");
        EXPECT_TRUE(f.trasyVOblasti());
    }
}

namespace {

// What a batch's lookups must give, by a walk over the region's lists: the
// first record with the id; the nearest place, the earlier of equally near
// ones; at a position the first place standing there (a stamp only when
// nothing else stands there).
void overVyhledavani(TOblast& o, std::uint32_t& x, int krok)
{
    const auto nahoda = [&x](std::uint32_t n) {
        x = x * 1664525u + 1013904223u;
        return (x >> 8) % n;
    };
    std::vector<TUzel*> mista(o.Uzly.begin(), o.Uzly.end());
    int maxMista = -1, maxCesty = -1;
    for (const TUzel* u : mista)
        maxMista = std::max(maxMista, u->ID);
    for (const THrana* h : o.Hrany)
        maxCesty = std::max(maxCesty, h->ID);
    const std::uint64_t revize = o.Revize();
    EXPECT_EQ(o.MaxIdMista(), maxMista) << krok;
    EXPECT_EQ(o.MaxIdCesty(), maxCesty) << krok;
    TPracovniOblast p(o);
    EXPECT_EQ(p.NoveIdMista(), maxMista + 1) << krok;
    EXPECT_EQ(p.NoveIdCesty(), maxCesty + 1) << krok;
    for (int id = -1; id <= maxMista + 1; ++id)
        ASSERT_EQ(p.Misto(id), o.Uzly.NajdiPodleId(id)) << krok << " place " << id;
    for (int id = -1; id <= maxCesty + 1; ++id) {
        THrana* prvni = nullptr;
        for (THrana* h : o.Hrany)
            if (h->ID == id) {
                prvni = h;
                break;
            }
        ASSERT_EQ(p.Cesta(id), prvni) << krok << " path " << id;
    }
    for (int i = 0; i < 40 && !mista.empty(); ++i) {
        // At a place, near one, or anywhere over the region.
        const TUzel* u = mista[nahoda(std::uint32_t(mista.size()))];
        double qx = u->X, qy = u->Y;
        if (i % 3 == 1) {
            qx += (double(nahoda(200)) - 100) * 1e-5;
            qy += (double(nahoda(200)) - 100) * 1e-5;
        } else if (i % 3 == 2) {
            qx = 15.0 + double(nahoda(1000)) * 1e-4;
            qy = 49.0 + double(nahoda(1000)) * 1e-4;
        }
        TUzel* nejblizsi = o.Uzly.NajdiNejblizsi(qx, qy);
        ASSERT_EQ(p.NejblizsiMisto(qx, qy), nejblizsi) << krok;
        TUzel* do50m = nejblizsi && Vzdalenost(qx, qy, nejblizsi->X, nejblizsi->Y) <= 0.05 ? nejblizsi : nullptr;
        ASSERT_EQ(p.NejblizsiMisto(qx, qy, 0.05), do50m) << krok;
        TUzel* stoji = nullptr;
        for (TUzel* m : o.Uzly)
            if (m->X == qx && m->Y == qy && (!stoji || (stoji->TypMista == TypTuristickaZnamka &&
                                                         m->TypMista != TypTuristickaZnamka)))
                stoji = m;
        ASSERT_EQ(p.MistoNaPoloze(qx, qy, 0.05), stoji ? stoji : do50m) << krok;
    }
    p.Dokonci();
    EXPECT_EQ(o.Revize(), revize) << "looking up changed nothing";
}

}  // namespace

// Undo, redo and the replay look places and paths up in tables the region
// keeps from one batch to the next and moves by what each edit changed.
// After every step of a few hundred random edits (new places, moves,
// splits, deletions of places and paths, each as the editors make and
// journal it), undos and redos, the tables must answer as a walk over the
// whole region does, places standing on one another and equal names
// included.
TEST(PracovniOblast, LookupsFollowEditsUndoAndRedoAsAFullWalkWould)
{
    TOblast o;
    o.NastavSoubor("nahodna");
    const std::string slozka = freshDir("nahodne-upravy").toStdString() + "/";
    std::uint32_t x = 12345;
    const auto nahoda = [&x](std::uint32_t n) {
        x = x * 1664525u + 1013904223u;
        return (x >> 8) % n;
    };
    // A grid of 12 x 12 places with paths to their east and north
    // neighbours; some pairs stand on one another, a few are stamps.
    std::vector<TUzel*> mrizka;
    int id = 0, idCesty = 0;
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c) {
            TUzel* u = misto(o, id++, "M" + std::to_string((r * 12 + c) % 40), 15.0 + c * 0.01, 49.0 + r * 0.01);
            if ((r + c) % 7 == 0)
                misto(o, id++, "Z", u->X, u->Y)->TypMista = (r % 2 ? TypTuristickaZnamka : 21);
            mrizka.push_back(u);
        }
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c) {
            if (c + 1 < 12)
                cesta(o, idCesty++, mrizka[size_t(r * 12 + c)], mrizka[size_t(r * 12 + c + 1)], 0.7);
            if (r + 1 < 12)
                cesta(o, idCesty++, mrizka[size_t(r * 12 + c)], mrizka[size_t((r + 1) * 12 + c)], 1.1);
        }
    o.ZmenaGrafu();

    const auto nahodneMisto = [&] {
        std::vector<TUzel*> v(o.Uzly.begin(), o.Uzly.end());
        return v[nahoda(std::uint32_t(v.size()))];
    };
    const auto noveMisto = [&](double mx, double my) {
        TZmenaOblasti zmena(o);
        auto* m = new TUzel;
        // Inside the open edit too, with what it has said so far.
        EXPECT_EQ(o.MaxIdMista(), o.Uzly.MaxId());
        m->ID = o.MaxIdMista() + 1;
        m->X = mx;
        m->Y = my;
        m->Nazev = "M" + std::to_string(nahoda(40));
        o.Uzly.Pridej(m);
        o.Uzly.Odeber(m);
        o.Uzly.VlozPodleNazvu(m);
        o.ZapisUpravu(upravy::Vytvoreni(m->UlozDoTextu()));
        zmena.Misto(m, TDruhZmeny::Pridano);
        EXPECT_EQ(o.MaxIdMista(), m->ID);
        EXPECT_EQ(o.MaxIdCesty(), o.Hrany.MaxId());
        return m;
    };
    for (int krok = 0; krok < 300; ++krok) {
        const std::uint32_t co = nahoda(10);
        if (co == 0 || o.Uzly.Pocet() < 20) {
            // A new place, sometimes on another one.
            const TUzel* u = nahodneMisto();
            noveMisto(u->X + (nahoda(2) ? 0.0 : 0.003), u->Y);
        } else if (co == 1) {
            // Moved by the place editor, sometimes onto another place.
            TUzel* u = nahodneMisto();
            const TUzel* cil = nahodneMisto();
            TZmenaOblasti zmena(o);
            const std::string pred = u->UlozDoTextu();
            u->X = nahoda(2) ? cil->X : u->X + 0.002;
            u->Y = cil->Y;
            o.ZapisUpravu(upravy::Uprava(pred, u->UlozDoTextu()));
            zmena.Misto(u);
        } else if (co == 2) {
            // A path split by a new place, one group.
            TUzel* u = nahodneMisto();
            if (THrana* h = u->Hrana(1); h && h->Uzel1 != h->Uzel2) {
                o.ZapisUpravu(std::string(upravy::Zacatek));
                TUzel* m = noveMisto((h->Uzel1->X + h->Uzel2->X) / 2, (h->Uzel1->Y + h->Uzel2->Y) / 2);
                const std::string pred = h->UlozDoTextu();
                THrana* nova = o.RozdelHranu(h, m, h->Delka / 2, 0, 0);
                o.ZapisUpravu(upravy::Uprava(pred, h->UlozDoTextu()));
                o.ZapisUpravu(upravy::Vytvoreni(nova->UlozDoTextu()));
                o.ZapisUpravu(std::string(upravy::Konec));
            }
        } else if (co == 3) {
            o.OdstranUzel(nahodneMisto(), nullptr, slozka, nullptr, "x", "y");
        } else if (co == 4) {
            if (THrana* h = nahodneMisto()->Hrana(1))
                o.OdstranHranu(h, nullptr, slozka, nullptr, "x", "y");
        } else if (co < 8) {
            o.Zpet(nullptr);
        } else {
            o.Vpred(nullptr);
        }
        overVyhledavani(o, x, krok);
        if (HasFatalFailure())
            return;
    }
    // Places stand on one another, so the journal's positions may name
    // another place than they did: only the links are compared here.
    while (o.LzeVratit())
        o.Zpet(nullptr);
    EXPECT_TRUE(propojena(o));
    overVyhledavani(o, x, -1);
}

// A damaged region's places spread over more cells than an int counts: the
// grid stays within its bounds and still finds the nearest place.
TEST(IndexMist, APlaceSpreadPastAnIntsCellsKeepsTheGrid)
{
    TUzel zapad, blizko, vychod;
    zapad.X = -2e18;
    blizko.X = 0.5;
    vychod.X = 2e18;
    const TIndexMist index({&zapad, &blizko, &vychod});
    const auto prvni = [](const std::vector<TUzel*>& v) { return v.front(); };
    EXPECT_EQ(index.Nejblizsi(0.4, 0, prvni), &blizko);
    EXPECT_EQ(index.Nejblizsi(1.9e18, 0, prvni), &vychod);
    EXPECT_EQ(index.Nejblizsi(-3e18, 0, prvni), &zapad);
}
