// The edit journal: recording, undo and redo, and the lines a save appends
// to "<name>.txt".
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

#include "language/TZpravy.h"
#include "model/TData.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "support/FileFailures.h"
#include "support/OblastUprav.h"
#include "support/TestSupport.h"

using namespace bltest;

namespace {

// A place made by an editor: added, and its creation recorded.
TUzel* novyMisto(TOblast& o, int id, const std::string& nazev, double x = 15.0, double y = 49.0)
{
    TUzel* u = misto(o, id, nazev, x, y);
    o.ZapisUpravu(upravy::Vytvoreni(u->UlozDoTextu()));
    return u;
}

std::vector<std::string> nazvy(const TOblast& o)
{
    std::vector<std::string> v;
    for (const TUzel* u : o.Uzly)
        v.push_back(u->Nazev);
    return v;
}

std::string slozka(const QString& nazev) { return freshDir(nazev).toStdString() + "/"; }

}  // namespace

// Record A, B, C, undo twice, record D: the journal is A, D and nothing can
// be redone; a cancelled editor's "ZACATEK" is taken back exactly.
TEST(Journal, RecordingAfterUndoDropsTheUndoneLines)
{
    TOblast o;
    novyMisto(o, 1, "A");
    novyMisto(o, 2, "B");
    novyMisto(o, 3, "C");
    const std::string a = o.Upravy[0];

    const TKrokUprav c = o.Zpet(nullptr);
    EXPECT_EQ(c.Kod, kodzmeny::OdebranoMisto);
    EXPECT_EQ(c.Misto, nullptr);  // the place is gone: only its id remains
    EXPECT_EQ(c.IdMista, 3);
    EXPECT_EQ(o.Zpet(nullptr).IdMista, 2);
    EXPECT_EQ(nazvy(o), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(o.LzeOpakovat());

    const std::string d = novyMisto(o, 4, "D")->UlozDoTextu();
    EXPECT_EQ(o.Upravy, (std::vector<std::string>{a, upravy::Vytvoreni(d)}));
    EXPECT_EQ(o.PoziceUprav, 1);
    EXPECT_FALSE(o.LzeOpakovat());

    o.ZapisUpravu("ZACATEK");
    o.ZrusPosledniUpravu();
    EXPECT_EQ(o.Upravy.size(), 2u);
    EXPECT_EQ(o.PoziceUprav, 1);

    // Redo of an undone creation gives the place back, alive in the region.
    o.Zpet(nullptr);
    const TKrokUprav znovu = o.Vpred(nullptr);
    EXPECT_EQ(znovu.Kod, kodzmeny::PridanoMisto);
    ASSERT_NE(znovu.Misto, nullptr);
    EXPECT_EQ(znovu.Misto, o.Uzly.NajdiPodleId(4));
}

// A group of four lines undoes in one step, last line first, and redoes in
// the recorded order.
TEST(Journal, AGroupIsOneStep)
{
    TOblast o;
    TUzel* a = misto(o, 1, "A", 15.0, 49.0);
    TUzel* b = misto(o, 2, "B", 15.01, 49.0);
    cesta(o, 10, a, b, 1);
    const auto pred = obsah(o);
    ASSERT_TRUE(o.OdstranUzel(b, nullptr, slozka("skupina"), nullptr, "", ""));
    ASSERT_EQ(o.Upravy.size(), 4u);

    const TKrokUprav zpet = o.Zpet(nullptr);
    EXPECT_EQ(zpet.Kod, kodzmeny::Skupina);
    EXPECT_EQ(zpet.Misto, nullptr);
    EXPECT_EQ(o.PoziceUprav, -1);
    EXPECT_EQ(obsah(o), pred);
    EXPECT_TRUE(propojena(o));

    EXPECT_EQ(o.Vpred(nullptr).Kod, kodzmeny::Skupina);
    EXPECT_EQ(o.PoziceUprav, 3);
    EXPECT_EQ(o.Uzly.Pocet(), 1);
    EXPECT_EQ(o.Hrany.Pocet(), 0);
}

// Undo and redo stop at the journal's ends, also where a group's other
// word is missing.
TEST(Journal, NeverPastEitherEnd)
{
    struct Pripad {
        const char* nazev;
        std::vector<std::string> radky;  // "A" stands for the creation of place A
        int pozice;
        std::vector<int> kodyZpet;   // undo until nothing is left
        std::vector<int> kodyVpred;  // then redo until nothing is left
    };
    const Pripad pripady[] = {
        {"prazdny", {}, -1, {}, {}},
        {"konec bez zacatku", {"A", "KONEC"}, 1, {kodzmeny::Skupina}, {kodzmeny::PridanoMisto, kodzmeny::Nic}},
        {"zacatek bez konce", {"ZACATEK", "A"}, 1, {kodzmeny::OdebranoMisto, kodzmeny::Nic}, {kodzmeny::Skupina}},
        {"samotny zacatek", {"ZACATEK"}, 0, {kodzmeny::Nic}, {kodzmeny::Skupina}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TOblast o;
        misto(o, 1, "A", 15, 49);
        const std::string a = upravy::Vytvoreni(o.Uzly.NajdiPodleId(1)->UlozDoTextu());
        for (const std::string& r : p.radky)
            o.Upravy.push_back(r == "A" ? a : r);
        o.PoziceUprav = p.pozice;

        std::vector<int> kody;
        while (o.LzeVratit())
            kody.push_back(o.Zpet(nullptr).Kod);
        EXPECT_EQ(kody, p.kodyZpet);
        EXPECT_EQ(o.PoziceUprav, -1);
        EXPECT_EQ(o.Zpet(nullptr).Kod, kodzmeny::Nic);
        kody.clear();
        while (o.LzeOpakovat())
            kody.push_back(o.Vpred(nullptr).Kod);
        EXPECT_EQ(kody, p.kodyVpred);
        EXPECT_EQ(o.PoziceUprav, int(p.radky.size()) - 1);
        EXPECT_EQ(o.Vpred(nullptr).Kod, kodzmeny::Nic);
        o.ZrusPosledniUpravu();
        EXPECT_EQ(o.Upravy.size(), p.radky.empty() ? 0u : p.radky.size() - 1);
    }
}

TEST(Journal, RemovingAPlaceRemovesItsPaths)
{
    TOblast o;
    TUzel* q = misto(o, 1, "Q", 15.01, 49.0);
    TUzel* p = novyMisto(o, 2, "P");
    cesta(o, 10, p, q, 1);  // not in the journal: its place goes, it must too
    EXPECT_EQ(o.Zpet(nullptr).Kod, kodzmeny::OdebranoMisto);
    EXPECT_EQ(o.Hrany.Pocet(), 0);
    EXPECT_EQ(q->PocetHran(), 0);
    EXPECT_TRUE(propojena(o));
}

TEST(Journal, APlaceBroughtBackIsSortedByName)
{
    TOblast o;
    misto(o, 1, "Adam", 15.0, 49.0);
    TUzel* b = misto(o, 2, "Bořek", 15.01, 49.0);
    misto(o, 3, "Cyril", 15.02, 49.0);
    ASSERT_TRUE(o.OdstranUzel(b, nullptr, slozka("nazvy"), nullptr, "", ""));
    o.Zpet(nullptr);
    EXPECT_EQ(nazvy(o), (std::vector<std::string>{"Adam", "Bořek", "Cyril"}));
}

TEST(Journal, ChangedNeighbourLinks)
{
    TOblast o;
    o.ZapisUpravu("UPRAVA SPOJ|@@@105J1;");
    o.Spoje->ZTextu("105J1;");
    EXPECT_EQ(o.Zpet(nullptr).Kod, kodzmeny::ZmenenySpoje);
    EXPECT_EQ(o.Spoje->Pocet(), 0);
    EXPECT_EQ(o.Vpred(nullptr).Kod, kodzmeny::ZmenenySpoje);
    ASSERT_EQ(o.Spoje->Pocet(), 1);
    EXPECT_EQ(o.Spoje->Spoj(0)->CisloOblasti, 105);
    EXPECT_EQ(o.Spoje->Spoj(0)->Strana, stranaspoje::Jih);
    EXPECT_TRUE(o.Spoje->Spoj(0)->Priznak);
}

// Saving appends the lines in force, without group words or replayed
// blocks and without the undone tail, as Windows-1250 lines ended by CR LF;
// the journal is then empty.
TEST(Journal, SavingAppendsTheLinesInForce)
{
    const std::string s = slozka("ulozeni");
    writeFileBytes(QString::fromStdString(s + "7.txt"), "VYTVORENI ENTITA|1|staré|\r\n");
    TOblast o;
    o.NastavSoubor("7");
    o.Upravy = {"ZACATEK", "VYTVORENI UZEL|1|Žďár|", "KONEC", "ZACATEK NEZAPISOVAT", "UPRAVA UZEL|2|@@@|2|x|",
                "KONEC NEZAPISOVAT", "ODSTRANENI HRANA|3|", "VYTVORENI UZEL|9|zpět|"};
    o.PoziceUprav = 6;
    ASSERT_TRUE(o.UlozOblast(s));
    EXPECT_EQ(readFileBytes(QString::fromStdString(s + "7.txt")),
              "VYTVORENI ENTITA|1|staré|\r\n" + bl::cp1250::fromUtf8("VYTVORENI UZEL|1|Žďár|") +
                  "\r\nODSTRANENI HRANA|3|\r\n");
    EXPECT_EQ(readFileBytes(QString::fromStdString(s + "Zaloha/7.txt")),
              readFileBytes(QString::fromStdString(s + "7.txt")));
    EXPECT_TRUE(o.Upravy.empty());
    EXPECT_EQ(o.PoziceUprav, -1);
}

// The journal leaves memory only once its file was written: a failed save
// keeps it (and the old files), the next save writes it once.
TEST(Journal, AnUnsavedJournalStays)
{
    const std::string s = slozka("selhani");
    const QString txt = QString::fromStdString(s + "8.txt");
    writeFileBytes(txt, "VYTVORENI ENTITA|1|\r\n");
    TOblast o;
    o.NastavSoubor("8");
    o.ZalohovatOblast = false;
    novyMisto(o, 1, "A");
    const std::string radek = o.Upravy[0];
    {
        ScopedRenameFailure selhani("/8.txt");
        EXPECT_FALSE(o.UlozOblast(s));
        EXPECT_EQ(selhani.failures(), 1);
    }
    EXPECT_EQ(o.Upravy.size(), 1u);
    EXPECT_EQ(readFileBytes(txt), "VYTVORENI ENTITA|1|\r\n");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(s + "8.obl")));
    ASSERT_TRUE(o.UlozOblast(s));
    EXPECT_TRUE(o.Upravy.empty());
    EXPECT_EQ(readFileBytes(txt), "VYTVORENI ENTITA|1|\r\n" + radek + "\r\n");
}

// Places on the shown route are never removed by undo or redo.
TEST(Journal, APlaceOnTheRouteStays)
{
    TOblast o;
    TUzel* a = misto(o, 1, "A", 15.0, 49.0);
    TUzel* b = novyMisto(o, 2, "B", 15.01, 49.0);
    THrana* h = cesta(o, 10, a, b, 1);
    TTrasa t;
    t.Zacni(a);
    t.PridejUsek(h, b);
    EXPECT_EQ(o.Zpet(&t).Kod, kodzmeny::Nic);
    EXPECT_EQ(o.Uzly.NajdiPodleId(2), b);
    EXPECT_EQ(o.PoziceUprav, -1);
}

// A media item's creation undone cuts its bytes out of the stream and moves
// the later items; redone, the item comes again from its source file.
TEST(Journal, UndoingAnAddedMediaItem)
{
    const std::string s = slozka("media");
    writeFileBytes(QString::fromStdString(s + "b.jpg"), "BBBB");
    TOblast o;
    o.ProudMedii = std::make_unique<TProudMedii>("aaa");
    auto* a = new TData;
    a->ID = 1;
    a->NazevSouboru = "a.jpg";
    a->Velikost = 3;
    o.Media.Pridej(a);
    auto* b = new TData;
    b->PridejSoubor(*o.ProudMedii, s + "b.jpg", 2);
    o.Media.Pridej(b);
    auto* c = new TData;
    c->ID = 3;
    c->Pozice = 7;
    c->Velikost = 2;
    o.ProudMedii->Pripoj("cc");
    o.Media.Pridej(c);
    TUzel* u = misto(o, 5, "U", 15, 49);
    u->SeznamDat->Pridej(b);
    o.ZapisUpravu(upravy::Vytvoreni(b->UlozDoTextu()));

    EXPECT_EQ(o.Zpet(nullptr).Kod, kodzmeny::OdebranoMedium);
    EXPECT_EQ(o.ProudMedii->Bajty(), "aaacc");
    EXPECT_EQ(c->Pozice, 3);
    EXPECT_EQ(u->SeznamDat->Pocet(), 0);
    EXPECT_EQ(o.Vpred(nullptr).Kod, kodzmeny::PridanoMedium);
    EXPECT_EQ(o.ProudMedii->Bajty(), "aaaccBBBB");
    ASSERT_NE(o.Media.NajdiPodleId(4), nullptr);
    EXPECT_EQ(o.Media.NajdiPodleId(4)->Pozice, 5);
}

namespace {

// A(1) -10- stamp S(2) -11- stamp T(3), both stamps of kind 81, and the
// place X(4) a few metres from S.
struct Znamky {
    TOblast o;
    TUzel *a, *s, *t, *x;
    THrana *as, *st;
    Znamky()
    {
        o.NastavSoubor("5");
        a = misto(o, 1, "A", 15.0, 49.0);
        s = misto(o, 2, "S", 15.02, 49.0);
        t = misto(o, 3, "T", 15.04, 49.0);
        x = misto(o, 4, "X", 15.0201, 49.0);
        s->TypMista = t->TypMista = TypTuristickaZnamka;
        as = cesta(o, 10, a, s, 1.5);
        st = cesta(o, 11, s, t, 1.5);
    }
};

}  // namespace

// Paths that end at places of kind 81 come back to them, whatever place is
// nearer the point otherwise: undo restores the map as it was, and the
// replay onto a fresh copy gives the edited map.
TEST(Journal, PathsComeBackToThePlacesOfTheirEnds)
{
    const std::string s = slozka("znamky");
    struct Case {
        const char* what;
        std::function<void(Znamky&)> edit;
    };
    const Case cases[] = {
        {"delete a path to a stamp", [&s](Znamky& z) { ASSERT_TRUE(z.o.OdstranHranu(z.as, nullptr, s, nullptr, "", "")); }},
        {"delete a path between stamps",
         [&s](Znamky& z) { ASSERT_TRUE(z.o.OdstranHranu(z.st, nullptr, s, nullptr, "", "")); }},
        {"delete a place with its path to a stamp",
         [&s](Znamky& z) { ASSERT_TRUE(z.o.OdstranUzel(z.a, nullptr, s, nullptr, "", "")); }},
        {"rename a path between stamps",
         [](Znamky& z) {
             const std::string pred = z.st->UlozDoTextu();
             z.st->Nazev = "Hřeben";
             z.o.ZapisUpravu(upravy::Uprava(pred, z.st->UlozDoTextu()));
         }},
        {"create a path to a stamp",
         [](Znamky& z) { z.o.ZapisUpravu(upravy::Vytvoreni(cesta(z.o, 12, z.a, z.t, 4)->UlozDoTextu())); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        overUpravuAPrehrani<Znamky>(c.edit, s);
    }
}
