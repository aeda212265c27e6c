// A session of edits on the sample map, as the editors make them, through
// undo, redo, saving, reopening and replaying its journal onto the map file
// it started from.
#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "editor/PravidlaMista.h"
#include "editor/TNastrojeMapy.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"
#include "support/OblastUprav.h"

using namespace bltest;

namespace {

// A fresh folder holding the sample map 901 ("…/").
std::string slozkaS901(const QString& jmeno)
{
    const QString cil = freshDir(jmeno);
    for (const char* s : {"901.obl", "901.dat"})
        EXPECT_TRUE(QFile::copy(QStringLiteral(BL_SOURCE_DIR "/data/Mapy/") + s, cil + "/" + s));
    return cil.toStdString() + "/";
}

void nacti(TOblast& o, const std::string& slozka)
{
    o.NastavSoubor("901");
    ASSERT_TRUE(o.NactiOblast(slozka, true, true));
}

// The same records, or those that differ on either side.
::testing::AssertionResult stejne(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    std::vector<std::string> jenA, jenB;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(jenA));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(jenB));
    if (jenA.empty() && jenB.empty())
        return ::testing::AssertionSuccess();
    auto r = ::testing::AssertionFailure();
    for (const auto& z : jenA)
        r << "\n- " << z;
    for (const auto& z : jenB)
        r << "\n+ " << z;
    return r;
}

}  // namespace

TEST(KoloUprav, EditsUndoRedoSaveReopenAndReplayGiveTheSameMap)
{
    const std::string slozka = slozkaS901("kolo-uprav");
    TOblast o;
    nacti(o, slozka);
    const std::vector<std::string> puvodni = obsah(o);

    // The place editor's part of a new place: the next id, the journal line.
    const auto dialogMista = [&](TUzel* m, int) {
        m->ID = pravidlamista::NoveId(o);
        o.ZapisUpravu(upravy::Vytvoreni(m->UlozDoTextu()));
        return true;
    };
    const auto dialogCesty = [&](THrana* h, int) {
        h->ID = o.Hrany.MaxId() + 1;
        o.ZapisUpravu(upravy::Vytvoreni(h->UlozDoTextu()));
        return true;
    };
    TUzel* mista[3] = {};
    const double poloha[3][2] = {{16.301, 49.301}, {16.311, 49.301}, {16.306, 49.3012}};
    for (int i = 0; i < 3; ++i) {
        auto m = TNastrojeMapy::NoveMisto(poloha[i][0], poloha[i][1]);
        m->Nazev = "Nové " + std::to_string(i);
        mista[i] = TNastrojeMapy::DokonciMisto(o, std::move(m), dialogMista);
        ASSERT_TRUE(mista[i]);
    }
    TNastrojeMapy n;
    n.ZacniCestu(mista[0]);
    n.PridejBodCesty(16.306, 49.3011, 0.4);
    n.UkonciCestu(mista[1], 0.75);
    n.PouzijVysky(nullptr);
    ASSERT_TRUE(n.DokonciCestu(o, dialogCesty));
    THrana* cesta = mista[0]->Hrana(1);
    ASSERT_TRUE(cesta);

    // Moved, as the editor journals it: the record before and after.
    const std::string pred = mista[1]->UlozDoTextu();
    mista[1]->Y += 0.0004;
    o.ZapisUpravu(upravy::Uprava(pred, mista[1]->UlozDoTextu()));
    o.ZmenaGrafu();

    const auto rozdeleni = [](THrana* h, TUzel*, double& km, int& tam, int& zpet) {
        km = h->Delka / 2;
        tam = h->CasTam / 2;
        zpet = h->CasZpet / 2;
        return true;
    };
    ASSERT_TRUE(TNastrojeMapy::RozdelCestuMistem(o, cesta, mista[2], rozdeleni, nullptr));
    ASSERT_TRUE(o.OdstranUzel(mista[0], nullptr, slozka, nullptr, "x", "y"));
    o.Zpet(nullptr);
    o.Zpet(nullptr);
    o.Vpred(nullptr);
    const std::vector<std::string> po = obsah(o);
    EXPECT_NE(po, puvodni);
    EXPECT_TRUE(propojena(o));

    // Everything undone gives the map as it was, redone the edited one
    // (The undone deletion stays undone: redo goes as far as undo went.)
    int kroku = 0;
    for (; o.LzeVratit(); ++kroku)
        o.Zpet(nullptr);
    EXPECT_TRUE(stejne(obsah(o), puvodni));
    for (int i = 0; i < kroku; ++i)
        o.Vpred(nullptr);
    EXPECT_TRUE(stejne(obsah(o), po));

    // Saved and opened again; the journal replayed onto the first file.
    ASSERT_TRUE(o.UlozOblast(slozka));
    TOblast znovu;
    nacti(znovu, slozka);
    EXPECT_TRUE(stejne(obsah(znovu), po));

    const std::string jinde = slozkaS901("kolo-uprav-prehrani");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(slozka + "901.txt"), QString::fromStdString(jinde + "901.txt")));
    TOblast prehrana;
    nacti(prehrana, jinde);
    TVysledekPrehrani v;
    ASSERT_TRUE(prehrana.NactiUpravy(jinde, nullptr, nullptr, 0, &v));
    EXPECT_EQ(v.Preskoceno, 0);
    EXPECT_TRUE(stejne(obsah(prehrana), po));
    EXPECT_TRUE(propojena(prehrana));
    prehrana.Zpet(nullptr);
    EXPECT_TRUE(stejne(obsah(prehrana), puvodni));
}
