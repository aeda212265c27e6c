// Bulk imports into the region: paths between the nearest places, the
// journal group on every way out, places and objects with their ids.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/HromadnyImport.h"
#include "model/Geometrie.h"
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
struct SOblasti : ::testing::Test {
    TOblast o;
    TUzel* a = misto(o, 1, "A", 16.0, 49.0, 300);
    TUzel* b = misto(o, 2, "B", 16.1, 49.0, 320);
    TUzel* c = misto(o, 3, "C", 16.1, 49.1, 340);
    TUzel* znamka = [this] {
        TUzel* u = misto(o, 4, "Známka", 16.1, 49.1, 77);
        u->TypMista = TypTuristickaZnamka;
        return u;
    }();
    THrana* stara = cesta(o, 41, a, b, 7);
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

// Three segments give three paths after the largest id, each between its
// nearest places, with the chosen attributes, in one journal group.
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
    ASSERT_EQ(r.Cesty.size(), 3u);
    EXPECT_TRUE(r.Chyby.empty());
    const std::vector<std::pair<TUzel*, TUzel*>> konce = {{a, b}, {b, c}, {c, c}};
    for (int i = 0; i < 3; ++i) {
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
    // A path to itself is in its place's list once.
    EXPECT_EQ(c->PocetHran(), 2);
    // The inner point is the profile and the shape; the ends are places.
    EXPECT_EQ(r.Cesty[0]->BodyProfilu->Pocet(), 1);
    EXPECT_EQ(r.Cesty[0]->BodyTvaru->Pocet(), 1);
    EXPECT_EQ(slova(o), (std::vector<std::string>{"ZACATEK", "VYTVORENI", "VYTVORENI", "VYTVORENI", "KONEC"}));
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
