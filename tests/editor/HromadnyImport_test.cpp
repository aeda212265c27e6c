// Bulk imports into the region: paths between the nearest places, the
// journal group on every way out, places and objects with their ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "editor/HromadnyImport.h"
#include "editor/ImportZnamek.h"
#include "editor/PravidlaCesty.h"
#include "editor/PravidlaMista.h"
#include "editor/VyskyZeSluzby.h"
#include "gps/HranyZGps.h"
#include "model/Geometrie.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"
#include "support/OblastUprav.h"

using namespace bltest;

namespace {

std::string plt(const std::string& radky)
{
    return "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n"
           "0,2,255,Track ,0,0,2,8421376\r\n3\r\n" + radky;
}

// Places A (16.0, 49.0), B (16.1, 49.0), C (16.1, 49.1) and a stamp right
// on C that the ends never take; paths up to id 41.
struct Oblasti {
    TOblast o;
    bool pojmenovana = [this] {
        o.NastavSoubor("7");
        return true;
    }();
    TUzel* a = misto(o, 1, "A", 16.0, 49.0, 300);
    TUzel* b = misto(o, 2, "B", 16.1, 49.0, 320);
    TUzel* c = misto(o, 3, "C", 16.1, 49.1, 340);
    TUzel* znamka = [this] {
        TUzel* u = misto(o, 4, "Známka", 16.1, 49.1, 77);
        u->TypMista = TypTuristickaZnamka;
        return u;
    }();
    THrana* stara = cesta(o, 41, a, b, 7);
};

struct SOblasti : ::testing::Test, Oblasti {
    QString slozka = freshDir("HromadnyImport");

    std::string soubor(const char* jmeno, const std::string& obsah)
    {
        const QString s = slozka + "/" + jmeno;
        writeFileBytes(s, obsah);
        return s.toStdString();
    }
};

std::vector<std::string> slova(const TOblast& o)
{
    std::vector<std::string> v;
    for (const std::string& r : o.Upravy)
        v.push_back(r.substr(0, r.find(' ')));
    return v;
}

}  // namespace

// Segments give paths after the largest id, each between its nearest
// places, with the chosen attributes, in one journal group. A segment that
// comes back to its place without a point away from it cannot be cut and is
// named, not taken.
TEST_F(SOblasti, ThreeTrackSegmentsGiveThreePathsInOneGroup)
{
    const std::string s = soubor("tri.plt", plt("49.001,16.001,1,1000,0,,\r\n49.05,16.05,0,1100,0,,\r\n"
                                                 "49.001,16.099,0,1000,0,,\r\n"
                                                 "49.002,16.099,1,1000,0,,\r\n49.099,16.098,0,1000,0,,\r\n"
                                                 "49.099,16.099,1,1000,0,,\r\n49.098,16.099,0,1000,0,,\r\n"));
    TVolbyImportuCest v;
    v.Typ = 5;
    v.Cyklo = {2, 7};
    v.Pesi = {3};
    v.Nazev = "Okruh";
    v.Koeficient = 5;
    const TVysledekImportu r = ImportujCesty(o, {s}, v);
    ASSERT_EQ(r.Cesty.size(), 2u);
    EXPECT_TRUE(r.Chyby.empty());
    EXPECT_EQ(r.Bodu, 1);
    EXPECT_EQ(r.Vynechano, (std::vector<std::string>{"Vynechána cesta souboru " + s
                                                     + " (3. v souboru): začíná i končí u téhož místa a nelze ji rozdělit"}));
    EXPECT_EQ(ZpravaImportuCest(r), "Importovaných cest: 2, nových míst: 0, bodů tvaru cest: 1\n" + r.Vynechano[0]);
    const std::vector<std::pair<TUzel*, TUzel*>> konce = {{a, b}, {b, c}};
    for (int i = 0; i < 2; ++i) {
        const THrana* h = r.Cesty[size_t(i)];
        EXPECT_EQ(h->ID, 42 + i);
        EXPECT_EQ(h->Uzel1, konce[size_t(i)].first) << i;
        EXPECT_EQ(h->Uzel2, konce[size_t(i)].second) << i;
        EXPECT_EQ(h->IdUzlu1, h->Uzel1->ID);
        EXPECT_TRUE(h->Uzel1->HranyUzlu.Obsahuje(h) && h->Uzel2->HranyUzlu.Obsahuje(h));
        EXPECT_EQ(h->TypCesty, 5);
        EXPECT_EQ(h->ZnaceniCyklo, 2);
        EXPECT_EQ(h->SeznamCyklo->Kody(), (std::vector<int>{2, 7}));
        EXPECT_EQ(h->ZnaceniPesi, 3);
        EXPECT_EQ(h->Nazev, "Okruh");
    }
    EXPECT_EQ(c->PocetHran(), 1);
    // The inner point is the profile and the shape; the ends are places.
    EXPECT_EQ(r.Cesty[0]->BodyProfilu->Pocet(), 1);
    EXPECT_EQ(r.Cesty[0]->BodyTvaru->Pocet(), 1);
    EXPECT_EQ(slova(o), (std::vector<std::string>{"ZACATEK", "VYTVORENI", "VYTVORENI", "KONEC"}));
    EXPECT_TRUE(propojena(o));
    // One undo takes the whole import back.
    o.Zpet(nullptr);
    EXPECT_EQ(o.Hrany.Pocet(), 1);
    EXPECT_TRUE(propojena(o));
}

// Without profiles, the ".gps" length (decided: its steps times the
// coefficient), files that fail, and an import that imports nothing.
TEST_F(SOblasti, GpsLengthsFailingFilesAndNothingImported)
{
    TVolbyImportuCest v;
    v.Koeficient = 10;
    v.ImportProfilu = false;
    const std::string gps = soubor("body.gps", "N49,001000 E16,001000 N49,010000 E16,020000 N49,001000 E16,099000 ");
    // The second path's number is broken: the first path stays and the
    // file is reported; a missing file is reported too.
    const std::string spatny = soubor("spatny.plt", plt("49.0,16.0,1,0,0\r\n49.001,16.099,0,0,0\r\n"
                                                        "49.0x,16.0,1,0,0\r\n49.2,16.0,0,0,0\r\n"));
    const std::string chybi = (slozka + "/chybi.plt").toStdString();
    const TVysledekImportu r = ImportujCesty(o, {gps, spatny, chybi, soubor("jiny.doc", "x")}, v);
    ASSERT_EQ(r.Cesty.size(), 2u);
    const THrana* g = r.Cesty[0];
    EXPECT_EQ(g->Uzel1, a);
    EXPECT_EQ(g->Uzel2, b);
    const double km = (Vzdalenost(16.001, 49.001, 16.02, 49.01) + Vzdalenost(16.02, 49.01, 16.099, 49.001)) * 1.1;
    EXPECT_DOUBLE_EQ(g->Delka, std::round(km * 1000) / 1000);
    EXPECT_EQ(g->BodyTvaru->Pocet(), 1);
    EXPECT_EQ(r.Cesty[1]->BodyProfilu->Pocet(), 0);
    ASSERT_EQ(r.Chyby.size(), 2u);
    EXPECT_NE(r.Chyby[0].find("spatny.plt"), std::string::npos);
    EXPECT_NE(r.Chyby[1].find("chybi.plt"), std::string::npos);
    EXPECT_EQ(slova(o), (std::vector<std::string>{"ZACATEK", "VYTVORENI", "VYTVORENI", "KONEC"}));

    // Nothing of use: the journal is as it was.
    const std::vector<std::string> pred = o.Upravy;
    EXPECT_FALSE(ImportujCesty(o, {chybi}, v).Importovano());
    EXPECT_EQ(o.Upravy, pred);
}

// One waypoint is one journal line; several are one group; ids follow the
// largest and the places keep name order.
TEST_F(SOblasti, PlacesJournalOneLineAloneAndSeveralAsAGroup)
{
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    const std::string jeden = soubor("jeden.gpx", R"(<gpx><wpt lat="49.2" lon="16.2"><name>Bor</name></wpt></gpx>)");
    std::vector<TSouborImportu> n = NactiMistaProImport({jeden}, {30, "", "", "450"}, nazvy);
    TVysledekImportu r = PridejMista(o, n);
    ASSERT_EQ(r.Mista.size(), 1u);
    EXPECT_EQ(r.Mista[0]->ID, 5);
    EXPECT_EQ(r.Mista[0]->TypMista, 30);
    EXPECT_EQ(slova(o), (std::vector<std::string>{"VYTVORENI"}));
    EXPECT_EQ(o.Upravy[0], upravy::Vytvoreni(r.Mista[0]->UlozDoTextu()));

    const std::string dva = soubor("dva.gpx", R"(<gpx><wpt lat="49.3" lon="16.3"><name>Alej</name></wpt>
        <wpt lat="49.4" lon="16.4"><name>Zvon</name></wpt></gpx>)");
    n = NactiMistaProImport({dva, (slozka + "/chybi.gpx").toStdString()}, {}, nazvy);
    r = PridejMista(o, n);
    ASSERT_EQ(r.Mista.size(), 2u);
    EXPECT_EQ(r.Mista[0]->ID, 6);
    EXPECT_EQ(r.Mista[1]->ID, 7);
    EXPECT_EQ(r.Chyby.size(), 1u);
    EXPECT_EQ(slova(o), (std::vector<std::string>{"VYTVORENI", "ZACATEK", "VYTVORENI", "VYTVORENI", "KONEC"}));
    EXPECT_EQ(o.Uzly.Prvni()->Nazev, "A");
    EXPECT_EQ(o.Uzly.Dalsi()->Nazev, "Alej");
}

// Objects: points enough for the kind, ids after the largest, names from
// the file, the display mode of the kind.
TEST_F(SOblasti, ObjectsTakeWhatTheirKindNeeds)
{
    for (int i = 0; i < 10; ++i) {
        auto* e = new TEntita();
        e->ID = i;
        o.Entity.Pridej(e);
    }
    const std::string bod = soubor("bod.gpx", R"(<gpx><trk><trkseg><trkpt lat="49.1" lon="16.1"/></trkseg></trk></gpx>)");
    const std::string plocha = soubor("Rybnik.gps", "N49,001000 E16,001000 N49,010000 E16,020000 N49,001000 E16,099000 ");
    TVolbyImportuObjektu v;
    v.Typ = typentity::Linie;
    std::vector<TSouborImportu> n = NactiObjektyProImport({bod});
    EXPECT_FALSE(PridejObjekty(o, n, v).Importovano()) << "one point makes no line";
    EXPECT_TRUE(o.Upravy.empty());

    v.Typ = typentity::Napis;
    n = NactiObjektyProImport({bod});
    TVysledekImportu r = PridejObjekty(o, n, v);
    ASSERT_EQ(r.Objekty.size(), 1u);
    EXPECT_EQ(r.Objekty[0]->ID, 10);

    v.Typ = typentity::Plocha;
    v.Druh = 3;
    v.NazevZeSouboru = true;
    n = NactiObjektyProImport({plocha});
    r = PridejObjekty(o, n, v);
    ASSERT_EQ(r.Objekty.size(), 1u);
    EXPECT_EQ(r.Objekty[0]->ID, 11);
    EXPECT_EQ(r.Objekty[0]->Nazev, "Rybnik");
    EXPECT_EQ(r.Objekty[0]->ZobrazeniNazvu, zobrazeninazvu::VodorovneDoprostred);
    EXPECT_EQ(r.Objekty[0]->BodyTvaru->Pocet(), 3);
    EXPECT_EQ(slova(o), (std::vector<std::string>{"ZACATEK", "VYTVORENI", "KONEC", "ZACATEK", "VYTVORENI", "KONEC"}));
    EXPECT_EQ(ZobrazeniNazvuImportu(typentity::Plocha, 5), zobrazeninazvu::Nezobrazovat);
    EXPECT_EQ(ZobrazeniNazvuImportu(typentity::Linie, 5), zobrazeninazvu::RotovanyPodel);
}

// A round trip from A is cut at its point farthest from A, where a new
// nameless place takes the profile's height: two paths that undo, redo, the
// journal's replay and the saved map all keep.
TEST_F(SOblasti, ARoundTripBecomesTwoPathsOverANewPlace)
{
    // Out to (16.04, 49.03) at 1500 ft and back, with a point on the way each time.
    const std::string s = soubor("okruh.plt", plt("49.0001,16.0001,1,1000,0,,\r\n49.01,16.02,0,1200,0,,\r\n"
                                                  "49.03,16.04,0,1500,0,,\r\n49.02,16.01,0,1300,0,,\r\n"
                                                  "49.0002,16.0002,0,1000,0,,\r\n"));
    const std::string dir = slozka.toStdString() + "/";
    overUpravuAPrehrani<Oblasti>(
        [&](Oblasti& m) {
            const TVysledekImportu r = ImportujCesty(m.o, {s}, {});
            ASSERT_EQ(r.Cesty.size(), 2u);
            ASSERT_EQ(r.Mista.size(), 1u);
            EXPECT_TRUE(r.Vynechano.empty());
            const TUzel* p = r.Mista[0];
            EXPECT_EQ(p->ID, 5);
            EXPECT_EQ(p->Nazev, "");
            EXPECT_DOUBLE_EQ(p->X, 16.04);
            EXPECT_DOUBLE_EQ(p->Y, 49.03);
            // The height of the profile there.
            EXPECT_EQ(p->Vyska, std::round(1500 * 0.3048));
            const THrana* tam = r.Cesty[0];
            const THrana* zpet = r.Cesty[1];
            EXPECT_EQ(tam->Uzel1, m.a);
            EXPECT_EQ(tam->Uzel2, p);
            EXPECT_EQ(zpet->Uzel1, p);
            EXPECT_EQ(zpet->Uzel2, m.a);
            EXPECT_EQ(tam->ID, 42);
            EXPECT_EQ(zpet->ID, 43);
            EXPECT_EQ(body(*tam->BodyTvaru), (std::vector<std::pair<double, double>>{{16.02, 49.01}}));
            EXPECT_EQ(body(*zpet->BodyTvaru), (std::vector<std::pair<double, double>>{{16.01, 49.02}}));
            // The length is shared out; the profile points stay, each within
            // its half, counted from the half's own start, but the one at the
            // cut, whose height the new place has.
            TUkazateleNaHrany cela;
            ASSERT_TRUE(NactiHranyZPlt(cela, s, 1, 0, true).Nacteno);
            EXPECT_NEAR(tam->Delka + zpet->Delka, cela.Prvni()->Delka, 0.0015);
            cela.SmazVse();
            std::vector<double> vysky;
            for (const THrana* h : {tam, zpet}) {
                EXPECT_GT(h->Delka, 0);
                for (int i = 0; i < h->BodyProfilu->Pocet(); ++i) {
                    EXPECT_GT(h->BodyProfilu->Bod(i)->X, 0);
                    EXPECT_LT(h->BodyProfilu->Bod(i)->X, h->Delka);
                    vysky.push_back(h->BodyProfilu->Bod(i)->Y);
                }
            }
            EXPECT_EQ(vysky, (std::vector<double>{std::round(1200 * 0.3048), std::round(1300 * 0.3048)}));
            EXPECT_EQ(slova(m.o), (std::vector<std::string>{"ZACATEK", "VYTVORENI", "VYTVORENI", "VYTVORENI", "KONEC"}));
            EXPECT_EQ(ZpravaImportuCest(r), "Importovaných cest: 2, nových míst: 1, bodů tvaru cest: 2");
            // Redo gives the import back whole.
            const std::vector<std::string> po = obsah(m.o);
            m.o.Zpet(nullptr);
            m.o.Vpred(nullptr);
            EXPECT_EQ(obsah(m.o), po);
        },
        dir);
    // The saved map reads back with both halves.
    Oblasti m;
    ASSERT_EQ(ImportujCesty(m.o, {s}, {}).Cesty.size(), 2u);
    const std::vector<std::string> po = obsah(m.o);
    ASSERT_TRUE(m.o.UlozOblast(dir));
    TOblast znovu;
    znovu.NastavSoubor("7");
    ASSERT_TRUE(znovu.NactiOblast(dir, true, true));
    EXPECT_EQ(obsah(znovu), po);
    EXPECT_TRUE(propojena(znovu));
}

// What the path import refuses, each named in the result: no length, and
// no place at the ends.
TEST(PridejCesty, PathsOfNoLengthOrWithoutPlacesAreLeftOut)
{
    const QString slozka = freshDir("HromadnyImportDelky");
    struct Pripad {
        const char* co;
        const char* jmeno;
        std::string obsah;
        bool sMisty;
        const char* duvod;
    };
    const std::vector<Pripad> pripady = {
        {"a text track without steps", "bez.txt",
         "hlavicka\n1,D,49.0,16.0,,,1,300,,\n2,D,49.0,16.1,,,0,300,,\n", true, "její délka není větší než 0"},
        {"a text track of zero steps", "nula.txt",
         "hlavicka\n1,D,49.0,16.0,,,1,300,,0,\n2,D,49.0,16.1,,,0,300,,0,\n", true, "její délka není větší než 0"},
        {"a track of one point twice", "stejne.plt", plt("49.0,16.05,1,1000,0,,\r\n49.0,16.05,0,1000,0,,\r\n"), true,
         "její délka není větší než 0"},
        {"a region without places", "bez.plt", plt("49.0,16.0,1,1000,0,,\r\n49.0,16.1,0,1000,0,,\r\n"), false,
         "u jejích konců není žádné místo"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        TOblast o;
        if (p.sMisty) {
            misto(o, 1, "A", 16.0, 49.0);
            misto(o, 2, "B", 16.1, 49.0);
        }
        const QString s = slozka + "/" + p.jmeno;
        writeFileBytes(s, p.obsah);
        const TVysledekImportu r = ImportujCesty(o, {s.toStdString()}, {});
        EXPECT_TRUE(r.Chyby.empty());
        EXPECT_TRUE(r.Cesty.empty());
        EXPECT_EQ(o.Hrany.Pocet(), 0);
        EXPECT_TRUE(o.Upravy.empty());
        EXPECT_EQ(r.Vynechano, (std::vector<std::string>{"Vynechána cesta souboru " + s.toStdString()
                                                         + " (1. v souboru): " + p.duvod}));
    }
}

// New records next to the largest int: the free id from 0, never an
// overflow, in every bulk import and in the editors' "Max".
TEST(HromadneId, PastTheLargestIntTheSmallestFreeId)
{
    const QString slozka = freshDir("HromadnyImportId");
    const auto soubor = [&](const char* jmeno, const std::string& obsah) {
        writeFileBytes(slozka + "/" + jmeno, obsah);
        return (slozka + "/" + jmeno).toStdString();
    };
    TOblast o;
    o.Zapad = 15, o.Vychod = 17, o.Jih = 48, o.Sever = 50;
    TUzel* a = misto(o, 0, "A", 16.0, 49.0);
    TUzel* b = misto(o, INT_MAX, "B", 16.1, 49.0);
    cesta(o, INT_MAX, a, b, 3);
    auto* e = new TEntita();
    e->ID = INT_MAX;
    o.Entity.Pridej(e);
    EXPECT_EQ(pravidlamista::NoveId(o), 1);
    EXPECT_EQ(pravidlacesty::NoveId(o, nullptr), 0);

    const TVysledekImportu c = ImportujCesty(
        o, {soubor("dve.plt", plt("49.0,16.0,1,1000,0,,\r\n49.0,16.1,0,1000,0,,\r\n"
                                  "49.0,16.1,1,1000,0,,\r\n49.001,16.05,0,1000,0,,\r\n49.0,16.0,0,1000,0,,\r\n"))},
        {});
    ASSERT_EQ(c.Cesty.size(), 2u);
    EXPECT_EQ(c.Cesty[0]->ID, 0);
    EXPECT_EQ(c.Cesty[1]->ID, 1);

    std::vector<TSouborImportu> n = NactiMistaProImport(
        {soubor("dva.gpx", R"(<gpx><wpt lat="49.3" lon="16.3"/><wpt lat="49.4" lon="16.4"/></gpx>)")}, {},
        VychoziNazvyKonstant());
    const TVysledekImportu m = PridejMista(o, n);
    ASSERT_EQ(m.Mista.size(), 2u);
    EXPECT_EQ(m.Mista[0]->ID, 1);
    EXPECT_EQ(m.Mista[1]->ID, 2);

    TVolbyImportuObjektu vo;
    vo.Typ = typentity::Napis;
    n = NactiObjektyProImport({soubor("bod.gpx", R"(<gpx><trk><trkseg><trkpt lat="49.1" lon="16.1"/></trkseg></trk>
        <trk><trkseg><trkpt lat="49.2" lon="16.1"/></trkseg></trk></gpx>)")});
    const TVysledekImportu ob = PridejObjekty(o, n, vo);
    ASSERT_EQ(ob.Objekty.size(), 2u);
    EXPECT_EQ(ob.Objekty[0]->ID, 0);
    EXPECT_EQ(ob.Objekty[1]->ID, 1);

    const TVysledekZnamek z = ImportujZnamkyXml(
        o, "<s><tz><no>5</no><nazev>Z1</nazev><gps-s>49.1</gps-s><gps-d>16.1</gps-d></tz>"
           "<tz><no>6</no><nazev>Z2</nazev><gps-s>49.2</gps-s><gps-d>16.2</gps-d></tz></s>");
    EXPECT_EQ(z.Pridano, 2);
    TZaznamCv cv;
    cv.Cislo = 77;
    cv.Nazev = "Hospoda";
    cv.Kategorie = "Stravování";
    cv.Sirka = 49.5;
    cv.Delka = 16.5;
    TOdpovedVysek vysky;
    vysky.Vysky = {300.0};
    EXPECT_EQ(ImportujCv(o, {cv}, vysky).Vytvoreno, 1);
    std::vector<int> id;
    for (const TUzel* u : o.Uzly)
        id.push_back(u->ID);
    std::sort(id.begin(), id.end());
    EXPECT_EQ(id, (std::vector<int>{0, 1, 2, 3, 4, 5, INT_MAX}));
}
