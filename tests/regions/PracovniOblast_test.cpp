// Batches of edits (undo, redo, the replay of a journal) and what they leave
// to the rest of the region: the saved routes never point at a deleted place
// or path.
#include <QString>
#include <functional>
#include <gtest/gtest.h>

#include "language/TZpravy.h"
#include "platform/Cp1250.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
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
