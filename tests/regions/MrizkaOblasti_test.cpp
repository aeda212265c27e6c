// The region's grid of its paths, places and objects for the map's views,
// and how it follows the edits the region is told of.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TUzel.h"
#include "regions/MrizkaOblasti.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"
#include "support/OblastUprav.h"
#include "support/TestSupport.h"

using namespace bltest;

namespace {

// What a view gets of a grid for a box: the paths and objects whose boxes
// meet it and the places inside it, each in the region's list order.
struct TVyber {
    std::vector<const THrana*> cesty;
    std::vector<const TEntita*> objekty;
    std::vector<const TUzel*> mista;
    bool operator==(const TVyber&) const = default;
};

TVyber vyber(const TMrizkaOblasti& m, double zapad, double jih, double vychod, double sever)
{
    TVyber v;
    std::vector<int> i;
    m.Najdi(zapad, jih, vychod, sever, i);
    for (int k : i)
        v.cesty.push_back(m.Hrany[size_t(k)]);
    m.NajdiEntity(zapad, jih, vychod, sever, i);
    for (int k : i)
        v.objekty.push_back(m.Entity[size_t(k)]);
    m.NajdiUzly(zapad, jih, vychod, sever, i);
    for (int k : i)
        if (const TUzel* u = m.Uzly[size_t(k)]; u->X >= zapad && u->X <= vychod && u->Y >= jih && u->Y <= sever)
            v.mista.push_back(u);
    return v;
}

}  // namespace

// After each of a few hundred random edits that tell the region what they
// changed (places added and moved, paths added, split, deleted, places
// deleted, objects added and deleted, undo and redo), the grid brought up
// from the one before answers every view as a grid made anew does; an edit
// that moves a place off the grid's cells makes a new one.
TEST(MrizkaOblasti, FollowsTheToldEditsAsANewGridAnswers)
{
    TOblast o;
    o.NastavSoubor("mrizka");
    const std::string slozka = freshDir("mrizka").toStdString() + "/";
    std::uint32_t x = 4321;
    const auto nahoda = [&x](std::uint32_t n) {
        x = x * 1664525u + 1013904223u;
        return (x >> 8) % n;
    };
    std::vector<TUzel*> mrizka;
    int id = 0, idCesty = 0;
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 15; ++c)
            mrizka.push_back(misto(o, id++, "M" + std::to_string(r * 15 + c), 15.0 + c * 0.01, 49.0 + r * 0.01));
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c + 1 < 15; ++c)
            cesta(o, idCesty++, mrizka[size_t(r * 15 + c)], mrizka[size_t(r * 15 + c + 1)], 0.7, {},
                  {{15.0 + c * 0.01 + 0.005, 49.0 + r * 0.01 + 0.004}});
    for (int i = 0; i < 10; ++i) {
        auto* e = new TEntita;
        e->ID = i;
        e->BodyTvaru->Pridej(15.0 + i * 0.012, 49.0);
        e->BodyTvaru->Pridej(15.0 + i * 0.012 + 0.02, 49.05);
        o.Entity.Pridej(e);
    }
    o.ZmenaGrafu();
    std::shared_ptr<const TMrizkaOblasti> m = o.Mrizka();
    const auto nahodneMisto = [&] {
        std::vector<TUzel*> v(o.Uzly.begin(), o.Uzly.end());
        return v[nahoda(std::uint32_t(v.size()))];
    };
    int navazano = 0;
    for (int krok = 0; krok < 300; ++krok) {
        const std::uint32_t co = nahoda(9);
        SCOPED_TRACE(testing::Message() << "step " << krok << ", edit " << co);
        bool mimo = false;
        if (co == 0) {
            TZmenaOblasti zmena(o);
            const TUzel* u = nahodneMisto();
            TUzel* n = misto(o, id++, "N" + std::to_string(nahoda(50)), u->X + 0.003, u->Y + 0.002);
            o.ZapisUpravu(upravy::Vytvoreni(n->UlozDoTextu()));
            zmena.Misto(n, TDruhZmeny::Pridano);
        } else if (co == 1) {
            TZmenaOblasti zmena(o);
            TUzel* u = nahodneMisto();
            const std::string pred = u->UlozDoTextu();
            mimo = nahoda(10) == 0;  // off the cells, east of them
            u->X = mimo ? m->Zapad + m->SirkaBunky * m->Sloupcu + 0.01 : 15.0 + double(nahoda(140)) * 0.001;
            o.ZapisUpravu(upravy::Uprava(pred, u->UlozDoTextu()));
            zmena.Misto(u);
        } else if (co == 2) {
            TZmenaOblasti zmena(o);
            TUzel* a = nahodneMisto();
            TUzel* b = nahodneMisto();
            if (a != b) {
                THrana* h = cesta(o, 1000 + idCesty++, a, b, 1.0);
                o.ZapisUpravu(upravy::Vytvoreni(h->UlozDoTextu()));
                zmena.Cesta(h, TDruhZmeny::Pridano);
            }
        } else if (co == 3) {
            TUzel* u = nahodneMisto();
            if (THrana* h = u->Hrana(1); h && h->Uzel1 != h->Uzel2) {
                TZmenaOblasti zmena(o);
                TUzel* n = misto(o, id++, "S", (h->Uzel1->X + h->Uzel2->X) / 2, (h->Uzel1->Y + h->Uzel2->Y) / 2);
                zmena.Misto(n, TDruhZmeny::Pridano);
                o.ZapisUpravu(std::string(upravy::Zacatek));
                o.ZapisUpravu(upravy::Vytvoreni(n->UlozDoTextu()));
                const std::string pred = h->UlozDoTextu();
                THrana* nova = o.RozdelHranu(h, n, h->Delka / 2, 0, 0);
                o.ZapisUpravu(upravy::Uprava(pred, h->UlozDoTextu()));
                o.ZapisUpravu(upravy::Vytvoreni(nova->UlozDoTextu()));
                o.ZapisUpravu(std::string(upravy::Konec));
            }
        } else if (co == 4) {
            if (THrana* h = nahodneMisto()->Hrana(1))
                o.OdstranHranu(h, nullptr, slozka, nullptr, "x", "y");
        } else if (co == 5) {
            o.OdstranUzel(nahodneMisto(), nullptr, slozka, nullptr, "x", "y");
        } else if (co == 6) {
            if (nahoda(2) && o.Entity.Pocet() > 0) {
                o.OdstranEntitu(o.Entity.Prvni());
            } else {
                TZmenaOblasti zmena(o);
                auto* e = new TEntita;
                e->ID = 100 + krok;
                e->BodyTvaru->Pridej(15.0 + double(nahoda(100)) * 0.001, 49.1);
                o.Entity.Pridej(e);
                o.ZapisUpravu(upravy::Vytvoreni(e->UlozDoTextu()));
                zmena.Objekt(e, TDruhZmeny::Pridano);
            }
        } else if (co == 7) {
            o.Zpet(nullptr);
        } else {
            o.Vpred(nullptr);
        }
        const std::shared_ptr<const TMrizkaOblasti> navazana = TMrizkaOblasti::Navaz(*m, o);
        if (mimo) {
            EXPECT_EQ(navazana, nullptr) << "a place off the cells";
        } else if (navazana) {
            ++navazano;
        }
        m = o.Mrizka();
        const TMrizkaOblasti nova(o);
        for (int i = 0; i < 12; ++i) {
            const double z = 14.99 + double(nahoda(300)) * 0.001, j = 48.99 + double(nahoda(170)) * 0.001;
            const double s = double(nahoda(60)) * 0.001, v = double(nahoda(60)) * 0.001;
            ASSERT_EQ(vyber(*m, z, j, z + s, j + v), vyber(nova, z, j, z + s, j + v)) << "view " << i;
        }
        ASSERT_EQ(vyber(*m, 14, 48, 17, 51), vyber(nova, 14, 48, 17, 51)) << "the whole region";
    }
    EXPECT_GT(navazano, 200);
}
