// The path editor's and the editor panel's rules without windows: ids, the
// checks of OK, the rows of the shape and profile, exchanging the ends, GPS
// imports, the profile from the shape, seams from a neighbour and removed
// neighbour links.
#include <gtest/gtest.h>

#include <QFile>

#include <string>
#include <vector>

#include "editor/PravidlaCesty.h"
#include "editor/SvyOblasti.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Numbers.h"
#include "regions/THlavickaOblasti.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"
#include "routing/VyskovaSluzba.h"
#include "support/OblastUprav.h"

using namespace bltest;
namespace pc = pravidlacesty;

namespace {

// A region with the paths of the given ids between two places, and a new
// path appended last (as the editor's caller does).
struct TSCestami {
    TOblast o;
    TUzel* a = misto(o, 1, "A", 16.0, 49.0);
    TUzel* b = misto(o, 2, "B", 16.0, 49.1);
    THrana* nova = nullptr;
    explicit TSCestami(const std::vector<int>& id)
    {
        for (int i : id)
            cesta(o, i, a, b, 1);
        nova = new THrana();
        nova->ID = -1;
        o.Hrany.Pridej(nova);
        nova->ID = pc::NoveId(o, nova);
    }
};

std::string souborGpx(const QString& slozka, const std::string& jmeno, const std::string& telo)
{
    const QString cesta = slozka + "/" + QString::fromStdString(jmeno);
    QFile s(cesta);
    EXPECT_TRUE(s.open(QIODevice::WriteOnly));
    s.write(("<?xml version=\"1.0\"?><gpx version=\"1.1\">" + telo + "</gpx>").c_str());
    return cesta.toStdString();
}

// A track point `km` north of 49° N at 16° E, 300 m high.
std::string bod(double km, int vyska = 300)
{
    const double sirka = 49 + km * 360 / 40074.1558891914;
    return "<trkpt lat=\"" + bl::formatFloat(sirka) + "\" lon=\"16\"><ele>" + std::to_string(vyska) +
           "</ele></trkpt>";
}

}  // namespace

TEST(PravidlaCesty, MinAndMaxIds)
{
    struct {
        std::vector<int> ids;
        int min, max;
    } pripady[] = {{{}, 0, 0}, {{0, 1, 2}, 3, 3}, {{0, 5, 7}, 1, 8}};
    for (const auto& p : pripady) {
        TSCestami s(p.ids);
        EXPECT_EQ(s.nova->ID, p.max) << p.ids.size();
        EXPECT_EQ(pc::NejmensiVolneId(s.o.Hrany), p.min) << p.ids.size();
        // With the tables of a map opened for editing: the same, the path
        // itself left out.
        s.o.PripravTabulkyUprav();
        EXPECT_EQ(pc::NoveId(s.o, s.nova), p.max) << p.ids.size();
        EXPECT_EQ(pc::NoveId(s.o, nullptr), p.max + 1) << p.ids.size();
    }
}

TEST(PravidlaCesty, TheChecksOfOk)
{
    TSCestami s({0, 5});
    THrana& h = *s.nova;
    const auto zkontroluj = [&](std::string_view id) { return pc::Zkontroluj(id, h, s.o.Hrany); };
    h.Delka = 1.2;
    EXPECT_EQ(zkontroluj(""), pc::TChyba::IDNevyplneno);
    EXPECT_EQ(zkontroluj("6.5"), pc::TChyba::IDNevyplneno) << "a pasted number that is not whole";
    EXPECT_FALSE(pc::IdZTextu("6.5"));
    EXPECT_EQ(zkontroluj("6"), pc::TChyba::NezvolenaMista);
    h.ID = 5;
    EXPECT_EQ(zkontroluj("5"), pc::TChyba::IDExistuje);
    h.ID = 6;
    pc::Prepoj(h, 1, s.a);
    pc::Prepoj(h, 2, s.a);
    EXPECT_EQ(zkontroluj("6"), pc::TChyba::StejnaMista);
    pc::Prepoj(h, 2, s.b);
    EXPECT_EQ(s.a->HranyUzlu.Pocet(), 3);
    h.Delka = 0;
    EXPECT_EQ(zkontroluj("6"), pc::TChyba::ChybnaDelka);
    h.Delka = 1.2;
    EXPECT_EQ(zkontroluj("6"), pc::TChyba::Zadna) << "no profile points pass";

    struct {
        std::vector<double> km;
        bool dobry;
    } profily[] = {{{0.5, 0.5, 1.2}, true}, {{0.5, 0.4}, false}, {{0.5, 1.3}, false}, {{-0.1, 0.5}, false}};
    for (const auto& p : profily) {
        h.BodyProfilu->SmazVse();
        for (double km : p.km)
            h.BodyProfilu->Pridej(km, 300);
        EXPECT_EQ(zkontroluj("6"), p.dobry ? pc::TChyba::Zadna : pc::TChyba::ChybnyProfil) << p.km.back();
    }
}

TEST(PravidlaCesty, RowsOfTheShapeAndTheProfile)
{
    const pc::TRadky profil{{"0.2", "300"}, {"0.7", "310"}, {"1.1", "320"}};
    EXPECT_EQ(pc::MistoVProfilu(profil, 0.7), 1);
    EXPECT_EQ(pc::MistoVProfilu(profil, 0.1), 0);
    EXPECT_EQ(pc::MistoVProfilu(profil, 2), 3);

    pc::TRadky r{{"0.4", "300"}, {"1", "350"}};
    pc::OtocProfil(r, 2.5);
    EXPECT_EQ(r, (pc::TRadky{{"1.5", "350"}, {"2.1", "300"}}));

    const pc::TRadky pet{{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}, {"5", ""}};
    pc::TRadky t = pet;
    EXPECT_EQ(pc::Presun(t, 2, 4), 4);
    EXPECT_EQ(t, (pc::TRadky{{"1", ""}, {"2", ""}, {"4", ""}, {"5", ""}, {"3", ""}}));
    t = pet;
    EXPECT_EQ(pc::Presun(t, 4, 1), 1);
    EXPECT_EQ(t, (pc::TRadky{{"1", ""}, {"5", ""}, {"2", ""}, {"3", ""}, {"4", ""}}));

    EXPECT_EQ(pc::KrokyKolecka(-240), -2);
    EXPECT_EQ(pc::KrokyKolecka(-60), -1);
    EXPECT_EQ(pc::KrokyKolecka(130), 2);
}

// Exchanging the ends twice gives the path back; once, the profile is seen
// from the other end.
TEST(PravidlaCesty, ExchangingTheEndsTwiceIsTheIdentity)
{
    TOblast o;
    TUzel* a = misto(o, 1, "A", 16.0, 49.0);
    TUzel* b = misto(o, 2, "B", 16.0, 49.1);
    THrana* h = cesta(o, 7, a, b, 2.5, {{0.4, 300}, {1.0, 350}}, {{16.01, 49.02}, {16.02, 49.05}});
    h->CasTam = 30;
    h->CasZpet = 20;
    const std::string pred = h->UlozDoTextu();
    pc::ProhodKonce(*h);
    EXPECT_EQ(h->Uzel1, b);
    EXPECT_EQ(h->IdUzlu1, 2);
    EXPECT_EQ(h->CasTam, 20);
    EXPECT_DOUBLE_EQ(h->BodyProfilu->Bod(0)->X, 1.5);
    EXPECT_DOUBLE_EQ(h->BodyProfilu->Bod(0)->Y, 350);
    EXPECT_DOUBLE_EQ(h->BodyTvaru->Bod(0)->X, 16.02);
    pc::ProhodKonce(*h);
    EXPECT_EQ(h->UlozDoTextu(), pred);
    EXPECT_EQ(a->HranyUzlu.Pocet(), 1) << "the places keep the path";
}

// The shape and profile of a GPS file: the first of three tracks, the
// length stretched, one point deciding end place 1 alone, a bad file
// changing nothing.
TEST(PravidlaCesty, GeometryFromGpsFiles)
{
    const QString slozka = freshDir("import-cesty");
    TOblast o;
    TUzel* jih = misto(o, 1, "Jih", 16.0, 49.0);
    TUzel* sever = misto(o, 2, "Sever", 16.0, 49.018);
    TUzel* znamka = misto(o, 3, "Známka", 16.0, 49.0001);
    znamka->TypMista = TypTuristickaZnamka;
    TUzel* dalsi = misto(o, 4, "Dál", 17.0, 50.0);
    auto* h = new THrana();
    o.Hrany.Pridej(h);

    const std::string tri = souborGpx(slozka, "tri.gpx",
                                      "<trk><trkseg>" + bod(0) + bod(1) + bod(2) + "</trkseg></trk>"
                                      "<trk><trkseg>" + bod(5) + bod(6) + "</trkseg></trk>"
                                      "<trk><trkseg>" + bod(8) + bod(9) + "</trkseg></trk>");
    pc::TGeometrieZGps g = pc::CtiZGps(tri, true, 1.05, nullptr);
    ASSERT_TRUE(g.Nacteno);
    EXPECT_EQ(g.Tvar.Pocet(), 3) << "the first track only";
    EXPECT_DOUBLE_EQ(g.Delka, 2.1);
    ASSERT_EQ(g.Profil.Pocet(), 1) << "the ends left out";
    EXPECT_NEAR(g.Profil.Bod(0)->X, 1.05, 1e-6);
    pc::PouzijGeometrii(*h, o.Uzly, g, true);
    EXPECT_EQ(h->Uzel1, jih) << "the tourist stamp is no end place";
    EXPECT_EQ(h->Uzel2, sever);
    EXPECT_EQ(h->BodyTvaru->Pocet(), 1);
    EXPECT_DOUBLE_EQ(h->Delka, 2.1);

    // The shape alone keeps profile and length.
    const std::string jeden = souborGpx(slozka, "jeden.gpx", "<trk><trkseg>" + bod(0) + "</trkseg></trk>");
    pc::TGeometrieZGps g1 = pc::CtiZGps(jeden, false, 1, nullptr);
    ASSERT_TRUE(g1.Nacteno);
    h->BodyTvaru->Pridej(16.5, 49.5);
    auto* h2 = new THrana();
    o.Hrany.Pridej(h2);
    pc::Prepoj(*h2, 2, dalsi);
    pc::PouzijGeometrii(*h2, o.Uzly, g1, false);
    EXPECT_EQ(h2->Uzel1, jih);
    EXPECT_EQ(h2->Uzel2, dalsi) << "one point decides end place 1 alone";
    EXPECT_EQ(h2->BodyTvaru->Pocet(), 0);

    // A bad file: nothing read, nothing taken.
    const std::string spatny = souborGpx(slozka, "spatny.gpx", "<trk><trkseg><trkpt lat=\"x\"");
    for (const std::string& soubor : {spatny, (slozka + "/chybi.gps").toStdString()}) {
        pc::TGeometrieZGps gs = pc::CtiZGps(soubor, false, 1, nullptr);
        EXPECT_FALSE(gs.Nacteno) << soubor;
        const int pred = h->BodyTvaru->Pocet();
        pc::PouzijGeometrii(*h, o.Uzly, gs, false);
        EXPECT_EQ(h->BodyTvaru->Pocet(), pred);
    }
    EXPECT_FALSE(pc::CtiZGps((slozka + "/x.gps").toStdString(), true, 1, nullptr).Nacteno)
        << "point files give no profile";
}

// A profile from the shape: the distances with the coefficient, the points
// that got no height dropped, and nothing replaced when none came.
TEST(PravidlaCesty, AProfileFromTheShape)
{
    TOblast o;
    TUzel* a = misto(o, 1, "A", 18.0, 49.5);
    TUzel* b = misto(o, 2, "B", 18.0, 49.52);
    THrana* h = cesta(o, 1, a, b, 5, {{1, 400}}, {{18.0, 49.51}});
    struct {
        double koeficient, km, delka;
    } pripady[] = {{1.0, 1.113, 2.226}, {1.1, 1.224, 2.449}};
    for (const auto& p : pripady) {
        const auto z = pc::ProfilZTvaru(*h, p.koeficient);
        ASSERT_TRUE(z);
        ASSERT_EQ(z->Body.size(), 1u);
        EXPECT_DOUBLE_EQ(z->Body[0].X, p.km);
        EXPECT_DOUBLE_EQ(z->Delka, p.delka);
        EXPECT_DOUBLE_EQ(z->Pozice[0].Y, 49.51);
    }
    const auto z = pc::ProfilZTvaru(*h, 1.0);
    TVyskyBodu nic;
    nic.Vysky = {0};
    EXPECT_FALSE(pc::PouzijVysky(*h, *z, nic));
    EXPECT_DOUBLE_EQ(h->Delka, 5) << "a failed look-up keeps length";
    EXPECT_DOUBLE_EQ(h->BodyProfilu->Bod(0)->Y, 400) << "and profile";
    TVyskyBodu vysky;
    vysky.Vysky = {420};
    vysky.Vse = true;
    EXPECT_TRUE(pc::PouzijVysky(*h, *z, vysky));
    EXPECT_DOUBLE_EQ(h->Delka, 2.226);
    EXPECT_DOUBLE_EQ(h->BodyProfilu->Bod(0)->Y, 420);

    h->BodyTvaru->SmazVse();
    const auto bez = pc::ProfilZTvaru(*h, 1.0);
    EXPECT_TRUE(bez->Pozice.empty()) << "nothing to ask";
    EXPECT_TRUE(pc::PouzijVysky(*h, *bez, TVyskyBodu{}));
    EXPECT_EQ(h->BodyProfilu->Pocet(), 0);
    EXPECT_DOUBLE_EQ(h->Delka, 2.226);

    THrana volna;
    EXPECT_FALSE(pc::ProfilZTvaru(volna, 1.0)) << "no end places";
}

// Seams from a neighbour: two of its places pointing at one place give it
// two seams; a seam nobody points back at goes, once; other regions' seams
// stay.
TEST(SvyOblasti, SeamsFromANeighbour)
{
    TOblast a, r;
    a.ID = 100;
    r.ID = 200;
    a.Soubor = "a";
    r.Soubor = "sousedni";
    TUzel* p = misto(a, 1, "P", 16, 49);
    p->Svy->Pridej(200, 99);  // the old seam, replaced
    p->Svy->Pridej(300, 5);   // another region's
    TUzel* osamely = misto(a, 2, "Osamělý", 16.1, 49);
    osamely->Svy->Pridej(200, 7);
    osamely->Svy->Pridej(200, 8);
    misto(a, 3, "Bez", 16.2, 49);
    TUzel* q1 = misto(r, 11, "Q1", 16, 49);
    q1->Svy->Pridej(100, 1);
    TUzel* q2 = misto(r, 12, "Q2", 16, 49);
    q2->Svy->Pridej(100, 1);

    const svyoblasti::TVysledekSvu v = svyoblasti::ImportujSvy(a, r);
    EXPECT_EQ(v.Vytvoreno, 2);
    EXPECT_TRUE(v.Zmeneno);
    EXPECT_EQ(p->Svy->UlozDoTextu(), "300-5;200-11;200-12;");
    EXPECT_EQ(osamely->Svy->UlozDoTextu(), "200-8;") << "only the first seam goes";
    ASSERT_EQ(a.Upravy.size(), 5u);
    EXPECT_EQ(a.Upravy.front(), upravy::Zacatek);
    EXPECT_EQ(a.Upravy.back(), upravy::Konec);
    EXPECT_EQ(svyoblasti::ZpravaImportuSvu(r.Soubor, a.ID, v.Vytvoreno),
              "Z oblasti sousedni zkopírováno do oblasti 100 celkem 2 švů.");

    // Nothing to change: the journal stays as it was.
    TOblast prazdna;
    prazdna.ID = 100;
    misto(prazdna, 1, "P", 16, 49);
    const svyoblasti::TVysledekSvu nic = svyoblasti::ImportujSvy(prazdna, r);
    EXPECT_EQ(nic.Vytvoreno, 2);
    TOblast r2;
    r2.ID = 300;
    const svyoblasti::TVysledekSvu zadne = svyoblasti::ImportujSvy(prazdna, r2);
    EXPECT_FALSE(zadne.Zmeneno);
    EXPECT_EQ(prazdna.Upravy.size(), 4u) << "the group of the first call only";
}

TEST(SvyOblasti, RemovedLinksAreOneLine)
{
    TOblast o;
    o.Spoje = std::make_unique<TSpojOblasti>();
    o.Spoje->ZTextu("101S0;102J0;103Z0;104V0;");
    const std::string pred = o.Spoje->NaText();
    svyoblasti::OdstranSpoje(o, {o.Spoje->Spoj(0), o.Spoje->Spoj(2), o.Spoje->Spoj(3)});
    ASSERT_EQ(o.Upravy.size(), 1u);
    EXPECT_EQ(o.Upravy[0], upravy::UpravaSpoju(pred, "102J0;"));
}
