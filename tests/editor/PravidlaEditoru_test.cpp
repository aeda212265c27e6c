// The editors' rules without their windows: the place editor's ids, checks
// and notations, the split proposal, the journal group guard and a record
// pasted from the clipboard.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "editor/PravidlaMista.h"
#include "editor/Rozdeleni.h"
#include "editor/Schranka.h"
#include "editor/SkupinaUprav.h"
#include "editor/TNastrojeMapy.h"
#include "language/TZpravy.h"
#include "model/Geometrie.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"
#include "support/OblastUprav.h"

using namespace bltest;
namespace pm = pravidlamista;

// Two numbering rules side by side: NoveId goes one past the largest id, while NejmensiVolneId
// fills the first gap counted from 0. With ids 0, 1, 3 and 7 they give 8 and 2; with no places
// both give 0.
TEST(PravidlaMista, IdsOfANewPlace)
{
    TOblast o;
    EXPECT_EQ(pm::NoveId(o), 0) << "the first place of an empty region";
    EXPECT_EQ(pm::NejmensiVolneId(o.Uzly), 0);
    for (int id : {0, 1, 3, 7})
        misto(o, id, "m" + std::to_string(id), 16, 49);
    EXPECT_EQ(pm::NoveId(o), 8);
    EXPECT_EQ(pm::NejmensiVolneId(o.Uzly), 2) << "{0, 1, 3, 7} of 4";
    misto(o, 2, "m2", 16, 49);
    // The id is overwritten in place, so the five places now hold 0 to 4 without a gap and the
    // smallest free id is the one after them.
    o.Uzly.NajdiPodleId(7)->ID = 4;
    EXPECT_EQ(pm::NejmensiVolneId(o.Uzly), 5) << "0 .. 4 of 5 taken";
}

// In a map opened for editing the largest id comes from the undo tables: it
// follows the places created, deleted and renumbered as the region is told,
// and a change it is not told of as a walk would.
TEST(PravidlaMista, TheLargestIdFollowsTheEditsOfAMapOpenedForEditing)
{
    TOblast o;
    std::vector<TUzel*> mista;
    for (int id : {0, 1, 3, 7})
        mista.push_back(misto(o, id, "m" + std::to_string(id), 16 + id * 0.01, 49));
    TUzel* tri = mista[2];
    TUzel* sedm = mista[3];
    o.ZmenaGrafu();
    o.PripravTabulkyUprav();
    EXPECT_EQ(pm::NoveId(o), 8);
    // The callback numbers the place and accepts it by returning true. The answer must be 8, one
    // past the 7 already there: the waiting place must not count towards its own number.
    TUzel* novy = TNastrojeMapy::DokonciMisto(o, TNastrojeMapy::NoveMisto(16.5, 49.5), [&o](TUzel* m, int) {
        m->ID = pm::NoveId(o);  // asked while the place waits in the list
        return true;
    });
    // The steps below delete this place, so the test stops here if none was made.
    ASSERT_TRUE(novy);
    EXPECT_EQ(novy->ID, 8);
    EXPECT_EQ(pm::NoveId(o), 9);
    // The steps run in order, each on the region the one before left; noveId is the answer
    // expected after the step.
    struct Krok {
        const char* co;
        std::function<void()> uprava;
        int noveId;
    };
    // The ids start as 0, 1, 3, 7, 8. Deleting 8 leaves 7 as the largest, so 8 is next; deleting 7
    // leaves 3, so 4. Renumbering 3 to 20 gives 21, and 20 to 2 leaves 0, 1, 2, so 3. Undoing
    // brings place 7 back, so 8 again.
    const Krok kroky[] = {
        {"the new place deleted", [&] { o.OdstranUzel(novy, nullptr, {}, nullptr, "x", "y"); }, 8},
        {"the largest deleted", [&] { o.OdstranUzel(sedm, nullptr, {}, nullptr, "x", "y"); }, 4},
        {"renumbered, the region told",
         [&] {
             // The object lives only inside the lambda, so it is gone before the loop asks for the
             // next id.
             TZmenaOblasti zmena(o);
             tri->ID = 20;
             zmena.Misto(tri);
         },
         21},
        {"renumbered, the region told only that it changed",
         [&] {
             // No place is named to the region here, and the largest id falls from 20 to 2. A
             // remembered maximum that could only grow would still answer 21.
             tri->ID = 2;
             o.ZmenaGrafu();
         },
         3},
        {"the deletion undone", [&] { o.Zpet(nullptr); }, 8},
    };
    for (const Krok& k : kroky) {
        SCOPED_TRACE(k.co);
        k.uprava();
        EXPECT_EQ(pm::NoveId(o), k.noveId);
        // The region's own answer is held against the one from the list of places after every
        // step, so the two cannot drift apart unnoticed.
        EXPECT_EQ(o.MaxIdMista(), o.Uzly.MaxId());
    }
}

TEST(PravidlaMista, TheChecksOfOkInTheirOrder)
{
    TOblast o;
    TUzel* jine = misto(o, 3, "Jiné", 16, 49);
    // The place being edited. It is handed to Zkontroluj so that its own id 5 is no duplicate,
    // while id 3 of the other place is.
    TUzel* toto = misto(o, 5, "Toto", 16, 49);
    using C = pm::TChyba;
    const pm::TPole dobre{"5", "Horní Lhota", "512", "49.5", "16.25", 21};
    // Each case starts from a fresh copy of the good fields and spoils only what it names, so the
    // error returned belongs to that change.
    const auto s = [&](auto zmena) {
        pm::TPole p = dobre;
        zmena(p);
        return pm::Zkontroluj(p, o.Uzly, toto);
    };
    struct Pripad {
        const char* nazev;
        std::function<void(pm::TPole&)> zmena;
        C chyba;
    };
    // The height limits are inclusive: -1000 and 10000 pass, half a metre beyond fails. A latitude
    // or longitude of 0 is refused although it is a number. The last row spoils two fields at once
    // and so fixes which error is reported first.
    const Pripad pripady[] = {
        {"all good", [](pm::TPole&) {}, C::Zadna},
        {"its own id", [](pm::TPole& p) { p.Id = "5"; }, C::Zadna},
        {"no id", [](pm::TPole& p) { p.Id = ""; }, C::IDNevyplneno},
        {"a pasted id that is no number", [](pm::TPole& p) { p.Id = "1a"; }, C::IDNevyplneno},
        {"another place's id", [](pm::TPole& p) { p.Id = "3"; }, C::IDExistuje},
        {"leading blank", [](pm::TPole& p) { p.Nazev = " Lhota"; }, C::ChybnyNazev},
        {"trailing blank", [](pm::TPole& p) { p.Nazev = "Lhota "; }, C::ChybnyNazev},
        {"a blank inside", [](pm::TPole& p) { p.Nazev = "Horní  Lhota"; }, C::Zadna},
        {"no name", [](pm::TPole& p) { p.Nazev = ""; }, C::Zadna},
        {"10000 m", [](pm::TPole& p) { p.Vyska = "10000"; }, C::Zadna},
        {"10000.5 m", [](pm::TPole& p) { p.Vyska = "10000.5"; }, C::ChybnaVyska},
        {"-1000 m", [](pm::TPole& p) { p.Vyska = "-1000"; }, C::Zadna},
        {"-1000.5 m", [](pm::TPole& p) { p.Vyska = "-1000.5"; }, C::ChybnaVyska},
        {"no height", [](pm::TPole& p) { p.Vyska = ""; }, C::ChybnaVyska},
        {"a height typed on", [](pm::TPole& p) { p.Vyska = "512."; }, C::Zadna},
        {"latitude 0", [](pm::TPole& p) { p.Sirka = "0"; }, C::ChybnaSirka},
        {"latitude 90.1", [](pm::TPole& p) { p.Sirka = "90.1"; }, C::ChybnaSirka},
        {"a tourist stamp", [](pm::TPole& p) { p.Druh = 81; }, C::ChybnyDruh},
        {"a cache", [](pm::TPole& p) { p.Druh = 83; }, C::ChybnyDruh},
        {"longitude 0", [](pm::TPole& p) { p.Delka = "0"; }, C::ChybnaDelka},
        {"longitude -180", [](pm::TPole& p) { p.Delka = "-180"; }, C::Zadna},
        {"the kind before the longitude", [](pm::TPole& p) { p.Delka = "0", p.Druh = 81; }, C::ChybnyDruh},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(s(p.zmena), p.chyba) << p.nazev;
    EXPECT_EQ(pm::Zprava(C::ChybnyDruh), Zpravy().FMisto.ChybnyDruh);
    (void)jine;
}

TEST(PravidlaMista, KindsDecideTheHeightFlagAndTheImportance)
{
    for (int druh : {2, 30, 39, 43})
        EXPECT_TRUE(pm::ZobrazujeVysku(druh)) << druh;
    EXPECT_FALSE(pm::ZobrazujeVysku(3)) << "Obec";
    // Kind 81, which the check of OK refuses, still has a maximum importance of its own, one above
    // that of kind 21.
    EXPECT_EQ(pm::NejvyssiDulezitost(81), 6);
    EXPECT_EQ(pm::NejvyssiDulezitost(21), 5);
}

// The position in the four notations and back.
TEST(PravidlaMista, NotationsOfAPosition)
{
    struct Pripad {
        double v;
        const char *minuty, *stupneVt, *minutyVt, *vteriny;
        bool zaporne;
    };
    // For 50.123456 the fraction times 60 is 7.40736, shown as 7.4074 minutes; the rest, 0.40736
    // times 60, gives 24.44 seconds. For 14.9999999 the minutes are 59.999994, which four decimals
    // show as 60.0000 while the degrees stay 14. The sign is kept apart in zaporne, so the parts
    // of -16.25 are written without a minus.
    const Pripad pripady[] = {
        {49.5, "30.0000", "49", "30", "0.00", false},
        {16.25, "15.0000", "16", "15", "0.00", false},
        {50.123456, "7.4074", "50", "7", "24.44", false},
        {14.9999999, "60.0000", "14", "59", "60.00", false},  // cut, not carried
        {-16.25, "15.0000", "16", "15", "0.00", true},
        {0, "0.0000", "0", "0", "0.00", false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.v);
        const pm::TMinuty m = pm::NaMinuty(p.v);
        EXPECT_EQ(m.Minuty, p.minuty);
        EXPECT_EQ(m.Zaporne, p.zaporne);
        const pm::TVteriny s = pm::NaVteriny(p.v);
        EXPECT_EQ(s.Stupne, p.stupneVt);
        EXPECT_EQ(s.Minuty, p.minutyVt);
        EXPECT_EQ(s.Vteriny, p.vteriny);
        EXPECT_EQ(s.Zaporne, p.zaporne);
    }
    // 7/60 + 24.44/3600 is 0.1234556, which rounds back to the starting value. The minutes below
    // lose a little: 7.4074/60 is 0.1234567, so the last digit becomes 7.
    EXPECT_EQ(pm::TextDesetin(*pm::ZVterin("50", "7", "24.44", false)), "50.123456");
    EXPECT_EQ(pm::TextDesetin(*pm::ZMinut("50", "7.4074", false)), "50.123457");
    EXPECT_EQ(pm::TextDesetin(*pm::ZMinut("16", "15", true)), "-16.250000");
    EXPECT_EQ(*pm::ZMinut("", "", false), 0) << "empty boxes count as 0";
    EXPECT_FALSE(pm::ZVterin("50", ".", "x", false)) << "no number: nothing is written";
    // Degrees beyond the globe are no value, however large the number.
    for (const char* stupne : {"1e40", "-1e40", "3000000000", "361"}) {
        SCOPED_TRACE(stupne);
        EXPECT_FALSE(pm::ZMinut(stupne, "0", false));
        EXPECT_FALSE(pm::ZVterin(stupne, "0", "0", true));
    }
    // The limit of 360 is itself allowed, and a minus typed into the degrees counts even when the
    // negative flag is false.
    EXPECT_EQ(*pm::ZMinut("-360", "0", false), -360);

    // Both coordinates in one text.
    const pm::TVse a = pm::ZVse("49.5N, 16.25E");
    EXPECT_EQ(a.Sirka, 49.5);
    EXPECT_EQ(a.Delka, 16.25);
    EXPECT_EQ(pm::ZVse("49.5N,16.25W").Delka, -16.25);
    // Without the hemisphere letters neither coordinate is taken, although both numbers are
    // readable.
    const pm::TVse bez = pm::ZVse("49.5, 16.25");
    EXPECT_FALSE(bez.Sirka);
    EXPECT_FALSE(bez.Delka);
    EXPECT_FALSE(pm::ZVse("49.5N,").Sirka) << "nothing after the comma";
    // What the editor itself writes reads back, negative values too.
    EXPECT_EQ(pm::NaVse(-49.5, -16.25), "-49.500000S, -16.250000W");
    // The written text has both a minus and the letter S or W. Together they must negate once:
    // -49.500000S is -49.5, just as 16.25W without a minus is -16.25.
    EXPECT_EQ(pm::ZVse(pm::NaVse(-49.5, -16.25)).Sirka, -49.5);
    EXPECT_EQ(pm::ZVse(pm::NaVse(-49.5, -16.25)).Delka, -16.25);
}

// The split proposal and OK of the split dialog.
TEST(Rozdeleni, ProposalAndOk)
{
    TOblast o;
    TUzel* a = misto(o, 1, "A", 16.0, 49.0);
    TUzel* b = misto(o, 2, "B", 16.0, 49.1);
    THrana* ab = cesta(o, 1, a, b, 2);
    ab->CasTam = 60;
    ab->CasZpet = 40;
    TUzel p;
    p.X = 16.001;
    p.Y = 49.025;
    // A path without shape points: the straight distance scaled to the length.
    rozdeleni::TNavrh n = rozdeleni::Navrhni(*ab, &p);
    // The place lies about a quarter of the way from A to B, so the proposal is near 0.5 of the 2
    // km.
    EXPECT_NEAR(n.Km, 2 * Vzdalenost(16, 49, 16.001, 49.025) / Vzdalenost(16, 49, 16, 49.1), 1e-9);
    n = rozdeleni::Navrhni(*ab, nullptr);
    EXPECT_DOUBLE_EQ(n.Km, 1) << "no place yet: the middle";
    EXPECT_EQ(n.CasTam, 30);

    // L = 2, times 60/40, 0.5 from B.
    using C = rozdeleni::TChyba;
    // The last argument says that the typed values are measured from B. The result is always the
    // part from A: 2 - 0.5 = 1.5 km, 60 - 15 = 45 and 40 - 10 = 30 minutes.
    const rozdeleni::TVysledek odB = rozdeleni::Potvrd(*ab, "0.5", 15, 10, true);
    EXPECT_EQ(odB.Chyba, C::Zadna);
    EXPECT_DOUBLE_EQ(odB.Km, 1.5);
    EXPECT_EQ(odB.CasTam, 45);
    EXPECT_EQ(odB.CasZpet, 30);
    // The whole length is refused but 0 is accepted, so the distance must be at least 0 and below
    // the length. The times below fail only when they exceed those of the whole path.
    EXPECT_EQ(rozdeleni::Potvrd(*ab, "2", 15, 10, false).Chyba, C::DelkaCesty);
    EXPECT_EQ(rozdeleni::Potvrd(*ab, "0", 0, 0, false).Chyba, C::Zadna);
    EXPECT_EQ(rozdeleni::Potvrd(*ab, "", 0, 0, false).Chyba, C::NezadanaDelka);
    EXPECT_EQ(rozdeleni::Potvrd(*ab, "1", 61, 0, false).Chyba, C::CasTam);
    EXPECT_EQ(rozdeleni::Potvrd(*ab, "1", 0, 41, false).Chyba, C::CasZpet);
    EXPECT_EQ(rozdeleni::Zprava(C::DelkaCesty), "Překročena délka cesty");

    // A place beyond B: the proposal is the whole length, which OK refuses.
    p.Y = 49.3;
    // The place is three times as far from A as B is, which would scale to 6 km; the proposal is
    // cut to the path's 2 km.
    EXPECT_DOUBLE_EQ(rozdeleni::Navrhni(*ab, &p).Km, 2);
    // Times of ten hours and more stay whole minutes.
    ab->CasTam = 1500;
    n = rozdeleni::Navrhni(*ab, nullptr);
    EXPECT_EQ(n.CasTam, 750);
    EXPECT_EQ(rozdeleni::Potvrd(*ab, "1", n.CasTam, 0, true).CasTam, 750);
    // A path whose ends lie at one point: the middle, nothing divides by 0.
    b->Y = 49.0;
    EXPECT_DOUBLE_EQ(rozdeleni::Navrhni(*ab, &p).Km, 1);
    ab->Delka = 0;
    // With a length of 0 even the distance 0 is not below the length, so no split can be
    // confirmed.
    EXPECT_EQ(rozdeleni::Potvrd(*ab, "0", 0, 0, false).Chyba, C::DelkaCesty);
}

// The point a split proposes for a new place: on the path's polyline at the
// share of its stored length, at the height of its profile there.
TEST(Rozdeleni, TheSplitPointLiesOnThePathAtItsProfilesHeight)
{
    TOblast o;
    // A 300 m -> shape point -> B 400 m; 4 km; the profile 360 m at 1 km.
    TUzel* a = misto(o, 1, "A", 16.0, 49.0, 300);
    TUzel* b = misto(o, 2, "B", 16.2, 49.2, 400);
    THrana* ab = cesta(o, 1, a, b, 4, {{1.0, 360}}, {{16.0, 49.2}});
    const double d1 = Vzdalenost(16.0, 49.0, 16.0, 49.2), d2 = Vzdalenost(16.0, 49.2, 16.2, 49.2);
    // The stored 4 km is far shorter than the drawn line, so distances along the path are shares
    // of the line. The first leg is about 22.3 km of 36.8, which puts the corner near km 2.42.
    const double naRohu = 4 * d1 / (d1 + d2);
    // Heights run straight between 300 m at km 0, 360 m at km 1 and 400 m at km 4. At km 0.5 that
    // is 330; at the corner 360 + 40 * 1.42 / 3, about 379. Km 9 lies past the end and gives B
    // itself.
    struct {
        double km, x, y, vyska;
    } const pripady[] = {
        {0, 16.0, 49.0, 300},
        {naRohu / 2, 16.0, 49.1, 360 + 40 * (naRohu / 2 - 1) / 3},
        {naRohu, 16.0, 49.2, 360 + 40 * (naRohu - 1) / 3},
        {naRohu + (4 - naRohu) / 2, 16.1, 49.2, 360 + 40 * (naRohu + (4 - naRohu) / 2 - 1) / 3},
        {0.5, 16.0, 49.0 + 0.2 * 0.5 / naRohu, 330},
        {1, 16.0, 49.0 + 0.2 / naRohu, 360},
        {4, 16.2, 49.2, 400},
        {9, 16.2, 49.2, 400},
    };
    for (const auto& p : pripady) {
        const rozdeleni::TBodDeleni v = rozdeleni::BodDeleni(*ab, p.km);
        EXPECT_NEAR(v.X, p.x, 1e-6) << p.km;
        EXPECT_NEAR(v.Y, p.y, 1e-6) << p.km;
        EXPECT_DOUBLE_EQ(v.Vyska, std::round(p.vyska)) << p.km;
    }
    // No length: the middle of the shape, the ends' mean height.
    ab->Delka = 0;
    ab->BodyProfilu->SmazVse();
    const rozdeleni::TBodDeleni v = rozdeleni::BodDeleni(*ab, 0);
    EXPECT_NEAR(v.X, 16.0, 1e-6);
    // Half of the drawn line is shorter than the first leg, so the middle lies on that leg, near
    // latitude 49.165.
    EXPECT_NEAR(v.Y, 49.0 + 0.2 * 0.5 * (d1 + d2) / d1, 1e-6);
    EXPECT_DOUBLE_EQ(v.Vyska, 350);
}

// A group opened by an editor is closed or dropped on every way out.
TEST(SkupinaUprav, AGroupIsClosedOrDroppedOnEveryWayOut)
{
    TOblast o;
    o.ZapisUpravu("VYTVORENI UZEL|x");
    {
        TSkupinaUprav s(o);  // cancelled: nothing recorded
    }
    EXPECT_EQ(o.Upravy, (std::vector<std::string>{"VYTVORENI UZEL|x"}));
    EXPECT_EQ(o.PoziceUprav, 0);
    try {
        // The exception destroys the group before the catch is entered. An edit was already
        // recorded, so the group is closed with KONEC and the edit stays in the journal.
        TSkupinaUprav s(o);
        o.ZapisUpravu("UPRAVA a@@@b");
        throw std::runtime_error("chyba");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(o.Upravy, (std::vector<std::string>{"VYTVORENI UZEL|x", "ZACATEK", "UPRAVA a@@@b", "KONEC"}));
    {
        TSkupinaUprav s(o);
        o.ZapisUpravu("UPRAVA c@@@d");
        s.Uzavri();
        // Closing twice, and then leaving the scope, must add just one KONEC: four lines from
        // before and three of this group make the seven below.
        s.Uzavri();
    }
    EXPECT_EQ(o.Upravy.size(), 7u);
    EXPECT_EQ(o.Upravy.back(), "KONEC");
}

// Clipboard text is read into a record of its own; nothing of the region
// changes until the region takes it.
TEST(Schranka, APastedRecordIsReadApartFromTheRegion)
{
    TOblast o;
    TUzel* a = misto(o, 1, "A", 16.0, 49.0, 300);
    TUzel* b = misto(o, 2, "B", 16.1, 49.1);
    THrana* ab = cesta(o, 7, a, b, 1.5);
    const auto revize = o.Revize();

    TZaznamSchranky m = CtiZaznamSchranky(a->UlozDoTextu(), o);
    ASSERT_EQ(m.Druh, TZaznamSchranky::TDruh::Misto);
    // The pasted place does not keep the id 1 from the text; it carries -1, so it cannot be
    // mistaken for the place it was copied from.
    EXPECT_EQ(m.Misto->ID, -1);
    EXPECT_EQ(m.Misto->Nazev, "A");
    EXPECT_EQ(m.Misto->Vyska, 300);

    {
        // The path read here hooks itself to the region's own places while it exists, so A counts
        // two paths although the region's list has one. Destroying the record unhooks it, so it
        // has to go before those places do.
        TZaznamSchranky h = CtiZaznamSchranky(ab->UlozDoTextu(), o);
        ASSERT_EQ(h.Druh, TZaznamSchranky::TDruh::Cesta);
        EXPECT_EQ(h.Cesta->Uzel1, a) << "joined to the nearest places";
        EXPECT_EQ(a->PocetHran(), 2);
    }
    EXPECT_EQ(a->PocetHran(), 1) << "a dropped path leaves its places";

    TEntita les;
    les.Nazev = "Les";
    les.BodyTvaru->Pridej(16, 49);
    les.BodyTvaru->Pridej(16.1, 49.1);
    struct Pripad {
        const char* nazev;
        std::string text;
        TZaznamSchranky::TDruh druh;
    };
    // Text that does not begin with a known prefix is no record at all; text that does but cannot
    // be read is a faulty one, and only that must bring a message.
    const Pripad pripady[] = {
        {"no record", "Ahoj", TZaznamSchranky::TDruh::Zadny},
        {"a prefix inside", "x UZEL|1", TZaznamSchranky::TDruh::Zadny},
        {"a bad number", "UZEL|" + std::string("abc|") + "x|x|x|x|x|x|", TZaznamSchranky::TDruh::Chybny},
        {"a path without its ends", "HRANA|5|", TZaznamSchranky::TDruh::Chybny},
        {"an object", les.UlozDoTextu(), TZaznamSchranky::TDruh::Objekt},
        {"an object's bad point", "ENTITA|3|Les|0|1|16;x;|", TZaznamSchranky::TDruh::Chybny},
    };
    for (const Pripad& p : pripady) {
        const TZaznamSchranky z = CtiZaznamSchranky(p.text, o);
        EXPECT_EQ(z.Druh, p.druh) << p.nazev;
        if (p.druh == TZaznamSchranky::TDruh::Chybny) {
            EXPECT_FALSE(z.Chyba.empty()) << p.nazev;
        }
    }
    // The paths of A changed for a while above, but the revision and both lists must be as they
    // were before the first reading.
    EXPECT_EQ(o.Revize(), revize) << "reading changed nothing";
    EXPECT_EQ(o.Uzly.Pocet(), 2);
    EXPECT_EQ(o.Hrany.Pocet(), 1);
}
