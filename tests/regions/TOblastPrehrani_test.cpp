// Replaying a saved journal onto a newer version of the region.
#include <climits>
#include <functional>
#include <gtest/gtest.h>

#include "model/TData.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "support/OblastUprav.h"
#include "support/TestSupport.h"

using namespace bltest;

namespace {

std::string slozka(const QString& nazev) { return freshDir(nazev).toStdString() + "/"; }

void zapisZurnal(const std::string& slozka, const std::vector<std::string>& radky)
{
    std::string s;
    for (const std::string& r : radky)
        s += bl::cp1250::fromUtf8(r) + "\r\n";
    writeFileBytes(QString::fromStdString(slozka + "5.txt"), s);
}

std::string zaznamMista(int id, const std::string& nazev, double x, double y, const std::string& poznamka = {})
{
    TUzel u;
    u.ID = id;
    u.Nazev = nazev;
    u.X = x;
    u.Y = y;
    u.Poznamka = poznamka;
    return u.UlozDoTextu();
}

// A path record between the two positions (its ends are written as them).
std::string zaznamCesty(int id, const std::string& nazev, double x1, double y1, double x2, double y2,
                        double delka = 1)
{
    TUzel a, b;
    a.X = x1;
    a.Y = y1;
    b.X = x2;
    b.Y = y2;
    THrana h;
    h.ID = id;
    h.Nazev = nazev;
    h.Delka = delka;
    h.Uzel1 = &a;
    h.Uzel2 = &b;
    return h.UlozDoTextu();
}

std::string zaznamObjektu(int id, int typ, int druh, std::vector<std::pair<double, double>> obrys)
{
    TEntita e;
    e.ID = id;
    e.TypObjektu = typ;
    e.Druh = druh;
    for (auto [x, y] : obrys)
        e.BodyTvaru->Pridej(x, y);
    return e.UlozDoTextu();
}

// The map's new version: places 1 "Start", 40 "Jiná", 57 "Les" and path 70
// from 1 to 57.
struct NovaVerze {
    TOblast o;
    TUzel* start;
    TUzel* jina;
    TUzel* les;
    THrana* h70;
    NovaVerze()
    {
        o.NastavSoubor("5");
        start = misto(o, 1, "Start", 15.0, 49.0);
        jina = misto(o, 40, "Jiná", 15.2, 49.2);
        les = misto(o, 57, "Les", 15.3, 49.3);
        h70 = cesta(o, 70, start, les, 30);
    }
};

}  // namespace

// The user's place 40 is taken in the new version by another place: it gets
// the largest id + 1, and the path made in the same edit links to it by
// its position; the path's own taken id moves on too.
TEST(JournalReplay, ATakenIdGetsANewOne)
{
    const std::string s = slozka("id");
    zapisZurnal(s, {upravy::Vytvoreni(zaznamMista(40, "Nová chata", 15.5, 49.5)),
                    upravy::Vytvoreni(zaznamCesty(70, "K chatě", 15.5, 49.5, 15.0, 49.0))});
    NovaVerze v;
    TVysledekPrehrani vysledek;
    ASSERT_TRUE(v.o.NactiUpravy(s, nullptr, nullptr, 0, &vysledek));
    EXPECT_EQ(vysledek.Pouzito, 2);
    TUzel* chata = v.o.Uzly.NajdiPodleId(58);
    ASSERT_NE(chata, nullptr);
    EXPECT_EQ(chata->Nazev, "Nová chata");
    EXPECT_EQ(v.o.Uzly.NajdiPodleId(40), v.jina);
    THrana* k = v.o.Hrany.NajdiPodleId(71);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Uzel1, chata);
    EXPECT_EQ(k->Uzel2, v.start);
    EXPECT_TRUE(propojena(v.o));
    // The journal holds what was applied, with the new ids.
    ASSERT_EQ(v.o.Upravy.size(), 4u);
    EXPECT_EQ(v.o.Upravy[1], upravy::Vytvoreni(chata->UlozDoTextu()));
}

// A rename from A to B: where the maintainer kept A it becomes B, where the
// maintainer renamed it to C it stays C; for places and for paths.
TEST(JournalReplay, ARenameAppliesOnlyWhereTheOldNameStayed)
{
    struct Pripad {
        bool cesta;
        std::string vNoveVerzi;
        std::string ocekavany;
    };
    const Pripad pripady[] = {{false, "A", "B"}, {false, "C", "C"}, {true, "A", "B"}, {true, "C", "C"}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.cesta ? "cesta " : "misto ") + p.vNoveVerzi);
        const std::string s = slozka("prejmenovani");
        if (p.cesta)
            zapisZurnal(s, {upravy::Uprava(zaznamCesty(70, "A", 15.0, 49.0, 15.3, 49.3, 30),
                                           zaznamCesty(70, "B", 15.0, 49.0, 15.3, 49.3, 30))});
        else
            zapisZurnal(s, {upravy::Uprava(zaznamMista(57, "A", 15.3, 49.3), zaznamMista(57, "B", 15.3, 49.3))});
        NovaVerze v;
        (p.cesta ? v.h70->Nazev : v.les->Nazev) = p.vNoveVerzi;
        EXPECT_EQ(v.o.NactiUpravy(s, nullptr), p.vNoveVerzi != p.ocekavany);
        EXPECT_EQ(p.cesta ? v.h70->Nazev : v.les->Nazev, p.ocekavany);
    }
}

// Only fields the user changed are merged: a field equal before and after
// is never touched, even where the region holds something else.
TEST(JournalReplay, AFieldTheUserLeftIsNeverWritten)
{
    const std::string s = slozka("pole");
    zapisZurnal(s, {upravy::Uprava(zaznamMista(57, "Les", 15.3, 49.3, "stará"),
                                   zaznamMista(57, "Les", 15.3, 49.3, "nová"))});
    NovaVerze v;
    v.les->Nazev = "Velký les";
    v.les->Poznamka = "stará";
    ASSERT_TRUE(v.o.NactiUpravy(s, nullptr));
    EXPECT_EQ(v.les->Nazev, "Velký les");
    EXPECT_EQ(v.les->Poznamka, "nová");
}

// A place is found by its position, and only within 50 m of it: a place
// 5 km away is not the user's and is not deleted; the line is counted.
TEST(JournalReplay, APlaceFarFromItsRecordIsNotDeleted)
{
    struct Pripad {
        double posunKm;
        bool odstraneno;
    };
    for (const Pripad p : {Pripad{0.03, true}, Pripad{5, false}}) {
        SCOPED_TRACE(p.posunKm);
        const std::string s = slozka("poloha");
        const double dy = p.posunKm / (40074.1558891914 / 360);
        zapisZurnal(s, {upravy::Odstraneni(zaznamMista(40, "Jiná", 15.2, 49.2 + dy))});
        NovaVerze v;
        TVysledekPrehrani vysledek;
        EXPECT_EQ(v.o.NactiUpravy(s, nullptr, nullptr, 0, &vysledek), p.odstraneno);
        EXPECT_EQ(v.o.Uzly.NajdiPodleId(40) == nullptr, p.odstraneno);
        EXPECT_EQ(vysledek.Preskoceno, p.odstraneno ? 0 : 1);
        EXPECT_EQ(v.o.Upravy.empty(), !p.odstraneno);
    }
}

// A place the user deleted goes with the paths of the new version that
// still end at it; a place on the shown route stays.
TEST(JournalReplay, ADeletedPlaceTakesItsPathsWithIt)
{
    const std::string s = slozka("cesty");
    zapisZurnal(s, {upravy::Odstraneni(zaznamMista(57, "Les", 15.3, 49.3))});
    {
        NovaVerze v;
        ASSERT_TRUE(v.o.NactiUpravy(s, nullptr));
        EXPECT_EQ(v.o.Hrany.Pocet(), 0);
        EXPECT_TRUE(propojena(v.o));
        // One undo step gives both back.
        v.o.Zpet(nullptr);
        EXPECT_EQ(v.o.Hrany.Pocet(), 1);
        EXPECT_NE(v.o.Uzly.NajdiPodleId(57), nullptr);
        EXPECT_TRUE(propojena(v.o));
    }
    NovaVerze v;
    TTrasa t;
    t.Zacni(v.start);
    t.PridejUsek(v.h70, v.les);
    EXPECT_FALSE(v.o.NactiUpravy(s, &t));
    EXPECT_NE(v.o.Uzly.NajdiPodleId(57), nullptr);
}

// Two paths between the same places: the deletion takes the one with the
// record's id, otherwise the first at the first end place.
TEST(JournalReplay, DeletingOneOfTwoParallelPaths)
{
    for (const int id : {71, 99}) {
        SCOPED_TRACE(id);
        const std::string s = slozka("rovnobezne");
        zapisZurnal(s, {upravy::Odstraneni(zaznamCesty(id, "", 15.0, 49.0, 15.3, 49.3))});
        NovaVerze v;
        cesta(v.o, 71, v.les, v.start, 31);
        ASSERT_TRUE(v.o.NactiUpravy(s, nullptr));
        ASSERT_EQ(v.o.Hrany.Pocet(), 1);
        EXPECT_EQ((*v.o.Hrany.begin())->ID, id == 71 ? 70 : 71);
    }
}

// An object is deleted only when it is the user's: the same kind, subtype
// and outline under its id.
TEST(JournalReplay, AnObjectIsDeletedOnlyWithTheSameShape)
{
    struct Pripad {
        int typ, druh;
        double x;
        bool odstranen;
    };
    for (const Pripad p : {Pripad{0, 3, 15.1, true}, Pripad{1, 3, 15.1, false}, Pripad{0, 4, 15.1, false},
                           Pripad{0, 3, 15.2, false}}) {
        SCOPED_TRACE(std::to_string(p.typ) + " " + std::to_string(p.druh) + " " + std::to_string(p.x));
        const std::string s = slozka("objekt");
        zapisZurnal(s, {upravy::Odstraneni(zaznamObjektu(12, 0, 3, {{15.1, 49.1}, {15.2, 49.1}}))});
        NovaVerze v;
        auto* e = new TEntita;
        e->ID = 12;
        e->TypObjektu = p.typ;
        e->Druh = p.druh;
        e->BodyTvaru->Pridej(p.x, 49.1);
        e->BodyTvaru->Pridej(15.2, 49.1);
        v.o.Entity.Pridej(e);
        EXPECT_EQ(v.o.NactiUpravy(s, nullptr), p.odstranen);
        EXPECT_EQ(v.o.Entity.Pocet(), p.odstranen ? 0 : 1);
    }
}

// A media item the user added comes back under a new id, and the user's
// later change of it goes to that item, not to the new version's item that
// has the old id.
TEST(JournalReplay, AddedMediaGetNewIds)
{
    const std::string s = slozka("media");
    writeFileBytes(QString::fromStdString(s + "foto.jpg"), "JPEGDATA");
    TData d;
    d.ID = 5;
    d.NazevSouboru = "foto.jpg";
    d.Druh = druhDat::LetniFotka;
    d.ZdrojovySoubor = s + "foto.jpg";
    const std::string pred = d.UlozDoTextu();
    d.Poznamka = "u studánky";
    zapisZurnal(s, {upravy::Vytvoreni(pred), upravy::Uprava(pred, d.UlozDoTextu())});

    NovaVerze v;
    v.o.ProudMedii = std::make_unique<TProudMedii>("abc");
    auto* spravce = new TData;
    spravce->ID = 5;
    spravce->NazevSouboru = "foto.jpg";
    spravce->Pozice = 0;
    spravce->Velikost = 3;
    v.o.Media.Pridej(spravce);

    ASSERT_TRUE(v.o.NactiUpravy(s, nullptr));
    TData* nove = v.o.Media.NajdiPodleId(6);
    ASSERT_NE(nove, nullptr);
    EXPECT_EQ(nove->Poznamka, "u studánky");
    EXPECT_EQ(nove->Pozice, 3);
    EXPECT_EQ(spravce->Poznamka, "");
    EXPECT_EQ(v.o.ProudMedii->Bajty(), "abcJPEGDATA");
}

// The replayed lines go into the journal as one undo step, always wrapped
// (a single line too), after the undone tail was dropped; a save does not
// write them into the file again.
TEST(JournalReplay, OneLineIsOneUndoStepAndIsNotSavedAgain)
{
    const std::string s = slozka("jeden");
    const std::string radek = upravy::Vytvoreni(zaznamMista(90, "Vyhlídka", 15.6, 49.6));
    zapisZurnal(s, {radek});
    NovaVerze v;
    v.o.ZapisUpravu("VYTVORENI ENTITA|1|");
    v.o.ZapisUpravu("VYTVORENI ENTITA|2|");
    v.o.Zpet(nullptr);  // the tail: line 2, undone
    ASSERT_TRUE(v.o.NactiUpravy(s, nullptr));
    ASSERT_EQ(v.o.Upravy.size(), 4u);
    EXPECT_EQ(v.o.Upravy[0], "VYTVORENI ENTITA|1|");
    EXPECT_EQ(v.o.Upravy[1], upravy::ZacatekNezapisovat);
    EXPECT_EQ(v.o.Upravy[3], upravy::KonecNezapisovat);
    EXPECT_EQ(v.o.PoziceUprav, 3);

    ASSERT_TRUE(v.o.UlozOblast(s));
    EXPECT_EQ(readFileBytes(QString::fromStdString(s + "5.txt")),
              bl::cp1250::fromUtf8(radek) + "\r\nVYTVORENI ENTITA|1|\r\n");
}

// Nothing to apply: no change, the journal stays as it was.
TEST(JournalReplay, NothingToApplyChangesNothing)
{
    const std::string s = slozka("nic");
    zapisZurnal(s, {upravy::Odstraneni(zaznamMista(3, "Nikde", 17.0, 50.0)), "ZACATEK", "nesmysl"});
    NovaVerze v;
    const auto pred = obsah(v.o);
    const std::uint64_t revize = v.o.Revize();
    EXPECT_FALSE(v.o.NactiUpravy(s, nullptr));
    EXPECT_TRUE(v.o.Upravy.empty());
    EXPECT_EQ(obsah(v.o), pred);
    EXPECT_EQ(v.o.Revize(), revize);
    EXPECT_FALSE(TOblast().NactiUpravy(slozka("zadny"), nullptr));
}

// A journal file cut anywhere inside its last line replays every complete
// line and never a part of the torn one.
TEST(JournalReplay, ATornLastLineIsLeftOut)
{
    const std::string s = slozka("utrzeny");
    zapisZurnal(s, {upravy::Vytvoreni(zaznamMista(100, "Prvni", 15.7, 49.0)),
                    upravy::Vytvoreni(zaznamMista(101, "Druhe", 15.8, 49.0)),
                    upravy::Uprava(zaznamMista(57, "Les", 15.3, 49.3), zaznamMista(57, "Les", 15.3, 49.3, "12345"))});
    const std::string cely = readFileBytes(QString::fromStdString(s + "5.txt"));
    const size_t posledni = cely.rfind('\n', cely.size() - 2) + 1;
    for (size_t delka = posledni; delka <= cely.size(); ++delka) {
        SCOPED_TRACE(delka);
        writeFileBytes(QString::fromStdString(s + "5.txt"), cely.substr(0, delka));
        NovaVerze v;
        TVysledekPrehrani vysledek;
        v.o.NactiUpravy(s, nullptr, nullptr, 0, &vysledek);
        const bool celyRadek = delka == cely.size();
        EXPECT_EQ(vysledek.Radku, celyRadek ? 3 : 2);
        EXPECT_EQ(v.o.Uzly.Pocet(), 5);
        EXPECT_EQ(v.les->Poznamka, celyRadek ? "12345" : "");
    }
}

// A note holding the journal's own separators survives undo, redo, a save
// into the journal file and the replay of that file.
TEST(JournalReplay, ANoteHoldingTheJournalsSeparators)
{
    const std::string poznamka = "a@@@b|c;d\r\ne%25";
    const std::string s = slozka("poznamka");
    TOblast o;
    o.NastavSoubor("5");
    TUzel* u = misto(o, 7, "Chata", 15.4, 49.4);
    u->Poznamka = poznamka;
    o.ZapisUpravu(upravy::Vytvoreni(u->UlozDoTextu()));
    o.Zpet(nullptr);
    EXPECT_EQ(o.Uzly.Pocet(), 0);
    const TKrokUprav k = o.Vpred(nullptr);
    ASSERT_NE(k.Misto, nullptr);
    EXPECT_EQ(k.Misto->Poznamka, poznamka);
    ASSERT_TRUE(o.UlozOblast(s));

    NovaVerze v;
    ASSERT_TRUE(v.o.NactiUpravy(s, nullptr));
    TUzel* z = v.o.Uzly.NajdiPodleId(7);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->Poznamka, poznamka);
}

// Undo takes the whole replay back in one step, redo applies it again.
TEST(JournalReplay, UndoTakesTheWholeReplayBack)
{
    const std::string s = slozka("vraceni");
    zapisZurnal(s, {upravy::Vytvoreni(zaznamMista(40, "Nová chata", 15.5, 49.5)),
                    upravy::Vytvoreni(zaznamCesty(70, "K chatě", 15.5, 49.5, 15.0, 49.0)),
                    upravy::Uprava(zaznamMista(57, "Les", 15.3, 49.3), zaznamMista(57, "Bor", 15.3, 49.3)),
                    upravy::Odstraneni(zaznamCesty(70, "", 15.0, 49.0, 15.3, 49.3))});
    NovaVerze v;
    const auto pred = obsah(v.o);
    ASSERT_TRUE(v.o.NactiUpravy(s, nullptr));
    const auto po = obsah(v.o);
    EXPECT_EQ(v.o.Zpet(nullptr).Kod, kodzmeny::Skupina);
    EXPECT_EQ(obsah(v.o), pred);
    EXPECT_EQ(v.o.Vpred(nullptr).Kod, kodzmeny::Skupina);
    EXPECT_EQ(obsah(v.o), po);
    EXPECT_TRUE(propojena(v.o));
}

namespace {

// The map before the user's edit: A(1) -10- B(2) -11- C(3) -12- D(4) in a
// row, with profiles, shapes and times, and one object.
struct Usek {
    TOblast o;
    TUzel *a, *b, *c, *d;
    THrana *ab, *bc, *cd;
    TEntita* objekt;
    Usek()
    {
        o.NastavSoubor("5");
        a = misto(o, 1, "A", 15.0, 49.0, 300);
        b = misto(o, 2, "B", 15.02, 49.0, 320);
        c = misto(o, 3, "C", 15.05, 49.0, 310);
        d = misto(o, 4, "D", 15.06, 49.01, 330);
        ab = cesta(o, 10, a, b, 2, {{0.5, 305}, {1.5, 315}}, {{15.005, 49.001}, {15.01, 49.002}, {15.015, 49.001}});
        bc = cesta(o, 11, b, c, 3, {{1, 318}, {2, 312}}, {{15.03, 48.999}, {15.04, 48.999}});
        cd = cesta(o, 12, c, d, 1.5, {{0.7, 320}}, {{15.055, 49.005}});
        ab->CasTam = 10;
        ab->CasZpet = 12;
        bc->CasTam = 15;
        bc->CasZpet = 14;
        cd->CasTam = 7;
        cd->CasZpet = 9;
        objekt = new TEntita;
        objekt->ID = 20;
        objekt->Druh = 3;
        objekt->BodyTvaru->Pridej(15.01, 49.02);
        objekt->BodyTvaru->Pridej(15.03, 49.02);
        o.Entity.Pridej(objekt);
    }
};

}  // namespace

// Every edit operation, journalled as the program journals it, replayed
// onto a fresh copy of the map, gives the map the edit gave; undo of the
// edit and of the replay gives the map back as it was.
TEST(Replay, EveryEditGivesTheEditedMap)
{
    const std::string s = slozka("kazda-uprava");
    struct Case {
        const char* what;
        std::function<void(Usek&)> edit;
    };
    const Case cases[] = {
        {"split a path at a new place",
         [](Usek& u) {
             TUzel* m = misto(u.o, 5, "M", 15.01, 49.002);
             u.o.ZapisUpravu(std::string(upravy::Zacatek));
             u.o.ZapisUpravu(upravy::Vytvoreni(m->UlozDoTextu()));
             const std::string pred = u.ab->UlozDoTextu();
             THrana* nova = u.o.RozdelHranu(u.ab, m, 1.1, 6, 7);
             ASSERT_NE(nova, nullptr);
             u.o.ZapisUpravu(upravy::Uprava(pred, u.ab->UlozDoTextu()));
             u.o.ZapisUpravu(upravy::Vytvoreni(nova->UlozDoTextu()));
             u.o.ZapisUpravu(std::string(upravy::Konec));
         }},
        {"dissolve a place between two paths",
         [&s](Usek& u) { ASSERT_TRUE(u.o.OdstranUzel(u.b, nullptr, s, nullptr, "", "")); }},
        {"delete a place with its path",
         [&s](Usek& u) { ASSERT_TRUE(u.o.OdstranUzel(u.d, nullptr, s, nullptr, "", "")); }},
        {"delete a path", [&s](Usek& u) { ASSERT_TRUE(u.o.OdstranHranu(u.bc, nullptr, s, nullptr, "", "")); }},
        {"delete an object", [](Usek& u) { ASSERT_TRUE(u.o.OdstranEntitu(u.objekt)); }},
        {"rename and move a place",
         [](Usek& u) {
             const std::string pred = u.c->UlozDoTextu();
             u.c->Nazev = "Cé";
             u.c->X = 15.051;
             u.o.ZapisUpravu(upravy::Uprava(pred, u.c->UlozDoTextu()));
         }},
        {"change a path's name and shape",
         [](Usek& u) {
             const std::string pred = u.bc->UlozDoTextu();
             u.bc->Nazev = "Alej";
             u.bc->BodyTvaru->Pridej(15.045, 49.0);
             u.o.ZapisUpravu(upravy::Uprava(pred, u.bc->UlozDoTextu()));
         }},
        {"create a place and a path to it",
         [](Usek& u) {
             TUzel* n = misto(u.o, 6, "N", 15.0, 49.03);
             THrana* h = cesta(u.o, 13, n, u.a, 3.3, {{1, 299}}, {{15.0, 49.02}});
             u.o.ZapisUpravu(std::string(upravy::Zacatek));
             u.o.ZapisUpravu(upravy::Vytvoreni(n->UlozDoTextu()));
             u.o.ZapisUpravu(upravy::Vytvoreni(h->UlozDoTextu()));
             u.o.ZapisUpravu(std::string(upravy::Konec));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        overUpravuAPrehrani<Usek>(c.edit, s);
    }
}

// A re-created record whose id is taken, where the largest id is the
// largest int, gets the smallest free id instead of one past it; so does a
// media item, and the new part of a split path.
TEST(Replay, NewIdsPastTheLargestInt)
{
    const std::string s = slozka("max-id");
    writeFileBytes(QString::fromStdString(s + "foto.jpg"), "JPEG");
    TData d;
    d.ID = 5;
    d.NazevSouboru = "foto.jpg";
    d.ZdrojovySoubor = s + "foto.jpg";
    zapisZurnal(s, {upravy::Vytvoreni(zaznamMista(40, "Nová chata", 15.5, 49.5)),
                    upravy::Vytvoreni(zaznamCesty(70, "K chatě", 15.5, 49.5, 15.0, 49.0)),
                    upravy::Vytvoreni(zaznamObjektu(12, 0, 3, {{15.1, 49.1}, {15.2, 49.1}})),
                    upravy::Vytvoreni(d.UlozDoTextu())});
    NovaVerze v;
    misto(v.o, INT_MAX, "Poslední", 15.9, 49.9);
    misto(v.o, 0, "Nulté", 15.8, 49.8);
    THrana* posledni = cesta(v.o, INT_MAX, v.jina, v.les, 2);
    auto* e = new TEntita;
    e->ID = INT_MAX;
    v.o.Entity.Pridej(e);
    e = new TEntita;
    e->ID = 12;
    v.o.Entity.Pridej(e);
    auto* spravce = new TData;
    spravce->ID = INT_MAX;
    v.o.Media.Pridej(spravce);

    ASSERT_TRUE(v.o.NactiUpravy(s, nullptr));
    const TUzel* chata = v.o.Uzly.NajdiPodleId(2);
    ASSERT_NE(chata, nullptr);
    EXPECT_EQ(chata->Nazev, "Nová chata");
    const THrana* k = v.o.Hrany.NajdiPodleId(0);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Nazev, "K chatě");
    EXPECT_EQ(k->Uzel1, chata);
    EXPECT_NE(v.o.Entity.NajdiPodleId(0), nullptr);
    ASSERT_NE(v.o.Media.NajdiPodleId(1), nullptr);
    EXPECT_EQ(v.o.Media.NajdiPodleId(1)->NazevSouboru, "foto.jpg");

    TUzel* m = misto(v.o, 3, "M", 15.25, 49.25);
    const THrana* nova = v.o.RozdelHranu(posledni, m, 1, 0, 0);
    ASSERT_NE(nova, nullptr);
    EXPECT_EQ(nova->ID, 1);
}
