// The sample-map generator: the same seed gives the same bytes, and the
// sample reads back as a complete, linked, realistic region with its
// neighbour.
#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>

#include <algorithm>
#include <deque>
#include <set>
#include <unordered_set>

#include "Generator.h"
#include "Nahoda.h"
#include "model/Geometrie.h"
#include "model/RtfNaHtml.h"
#include "model/TData.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "regions/HledaniTrasy.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/PodminkyHledani.h"
#include "settings/TFNast.h"
#include "support/TestSupport.h"

namespace {

// The order of the members matters: uloz fills them by position as places, paths, objects and
// media.
struct TPocty {
    int mist = 0, cest = 0, objektu = 0, medii = 0;
};

// Saves both regions of the map and returns the counts held in memory, so that tests can compare
// them with what is read back from the files. The neighbour's counts are filled in only when a
// target is passed.
TPocty uloz(const TVzorovaMapa& mapa, const QString& slozka, TPocty* soused = nullptr)
{
    const std::string s = slozka.toStdString() + "/";
    EXPECT_TRUE(UlozVygenerovanouOblast(*mapa.Oblast, s));
    EXPECT_TRUE(UlozVygenerovanouOblast(*mapa.Soused, s));
    if (soused)
        *soused = {mapa.Soused->Uzly.Pocet(), mapa.Soused->Hrany.Pocet(), mapa.Soused->Entity.Pocet(),
                   mapa.Soused->Media.Pocet()};
    return {mapa.Oblast->Uzly.Pocet(), mapa.Oblast->Hrany.Pocet(), mapa.Oblast->Entity.Pocet(),
            mapa.Oblast->Media.Pocet()};
}

// Reads a region anew for each caller, so a test can change its copy without touching another's.
// EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value; after a
// failed read the region is still returned.
std::unique_ptr<TOblast> nacti(const QString& slozka, const std::string& jmeno)
{
    auto o = std::make_unique<TOblast>();
    o->NastavSoubor(jmeno);
    EXPECT_TRUE(o->NactiOblast(slozka.toStdString() + "/", true, true));
    return o;
}

// The sample is generated once for all the tests below.
class VzorovaOblast : public ::testing::Test {
protected:
    // The framework makes a new fixture object for every test but calls this once, so whatever the
    // tests share has to be static. The folder must be set before uloz writes into it.
    static void SetUpTestSuite()
    {
        slozka_ = new QString(bltest::freshDir("vzorova_oblast"));
        pocty_ = uloz(VygenerujVzorovouMapu(), *slozka_, &poctySouseda_);
    }
    static void TearDownTestSuite()
    {
        // This frees only the path; the folder with the written maps is not removed here.
        delete slozka_;
        slozka_ = nullptr;
    }
    static QString* slozka_;
    static TPocty pocty_, poctySouseda_;
};
QString* VzorovaOblast::slozka_ = nullptr;
TPocty VzorovaOblast::pocty_;
TPocty VzorovaOblast::poctySouseda_;

TEST_F(VzorovaOblast, SameSeedGivesTheSameBytes)
{
    const QString druha = bltest::freshDir("vzorova_oblast_2");
    // Generating a second time in the same process also shows up any state left over from the
    // first run.
    uloz(VygenerujVzorovouMapu(), druha);
    for (const char* soubor : {"/901.obl", "/901.dat", "/901.trs", "/902.obl", "/902.trs"}) {
        const std::string a = bltest::readFileBytes(*slozka_ + soubor);
        // Without this check two empty results would pass as equal.
        ASSERT_FALSE(a.empty()) << soubor;
        // Comparing inside EXPECT_TRUE keeps a failure from printing the contents of both files.
        EXPECT_TRUE(a == bltest::readFileBytes(druha + soubor)) << soubor;
        // ... and as the sample maps shipped in data/Mapy, whatever compiler
        // built the generator: its draws are never left to the order in
        // which one expression's operands are evaluated.
        EXPECT_TRUE(a == bltest::readFileBytes(QStringLiteral(BL_SOURCE_DIR "/data/Mapy") + soubor)) << soubor;
    }
    // Another seed gives another map.
    const QString jina = bltest::freshDir("vzorova_oblast_3");
    uloz(VygenerujVzorovouMapu(7), jina);
    EXPECT_FALSE(bltest::readFileBytes(*slozka_ + "/901.obl") == bltest::readFileBytes(jina + "/901.obl"));
}

TEST_F(VzorovaOblast, ReadsWithTheExpectedContent)
{
    auto o = nacti(*slozka_, "901");
    EXPECT_EQ(o->ID, 901);
    // 3000 places of the path network and 13 tourist stamps beside it.
    EXPECT_EQ(o->Uzly.Pocet(), 3013);
    // The count taken before saving must agree with the count read back, so no place is lost on
    // the way.
    EXPECT_EQ(pocty_.mist, 3013);
    // Linking drops no path: every end place is there.
    EXPECT_EQ(o->Hrany.Pocet(), pocty_.cest);
    EXPECT_GT(o->Hrany.Pocet(), 4000);
    EXPECT_EQ(o->Entity.Pocet(), pocty_.objektu);
    EXPECT_EQ(o->Media.Pocet(), 5);
    EXPECT_EQ(o->PocetMist, 3013);
    EXPECT_EQ(o->PocetFotek, 2);
    EXPECT_EQ(o->PocetZimnichFotek, 1);
    EXPECT_EQ(o->PocetTextu, 2);
    // The bounds lie around 49.5 N 16.5 E.
    EXPECT_NEAR((o->Zapad + o->Vychod) / 2, 16.48, 0.1);
    EXPECT_NEAR((o->Jih + o->Sever) / 2, 49.48, 0.1);

    std::set<int> typyCest, typyMist, plochy, linie;
    int napisu = 0, mostu = 0, tunelu = 0, jednosmernych = 0, pesich = 0, cyklo = 0, lyzi = 0, sCisly = 0;
    for (THrana* h : o->Hrany) {
        typyCest.insert(h->TypCesty);
        // The comparisons yield 0 or 1, so each of these counters holds the number of paths that
        // meet its condition.
        mostu += h->SpecialniCesta == 1;
        tunelu += h->SpecialniCesta == 2;
        jednosmernych += h->JeJednosmerna();
        pesich += h->SeznamPesi->Pocet() > 0;
        cyklo += h->SeznamCyklo->Pocet() > 0;
        lyzi += h->SeznamLyze->Pocet() > 0;
        sCisly += !h->CislaTras.empty();
        // The length runs along the shape: never shorter than the chord,
        // and the profile stays on the path and on the terrain.
        ASSERT_TRUE(h->Uzel1 && h->Uzel2);
        const double primka = Vzdalenost(h->Uzel1->X, h->Uzel1->Y, h->Uzel2->X, h->Uzel2->Y);
        // The small allowance covers rounding on a path whose shape is a straight line.
        EXPECT_GE(h->Delka + 0.001, primka) << h->ID;
        // The upper limit catches shapes that wander: a path between places 1 apart must be
        // shorter than 1.65. The constant part leaves room on very short paths.
        EXPECT_LT(h->Delka, 1.6 * primka + 0.05) << h->ID;
        for (int i = 0; i < h->BodyProfilu->Pocet(); ++i) {
            const TBod* b = h->BodyProfilu->Bod(i);
            // X is the distance along the path and Y the height. The comparisons with 0 and the
            // length are strict, so a profile point may not lie on either end of the path.
            EXPECT_GT(b->X, 0);
            EXPECT_LT(b->X, h->Delka);
            EXPECT_GE(b->Y, 200);
            EXPECT_LE(b->Y, 900);
        }
    }
    for (int t = 0; t < PocetTypuCesty; ++t)
        EXPECT_TRUE(typyCest.count(t)) << "path kind " << t;
    EXPECT_GT(mostu, 0);
    EXPECT_GT(tunelu, 0);
    EXPECT_GT(jednosmernych, 0);
    EXPECT_GT(pesich, 100);
    EXPECT_GT(cyklo, 100);
    EXPECT_GT(lyzi, 10);
    EXPECT_GT(sCisly, 100);

    std::unordered_set<std::string> nazvy;
    for (TUzel* u : o->Uzly) {
        typyMist.insert(u->TypMista);
        // Places may be without a name, but a name that is given must be unique in the region;
        // insert reports false for a repeated one.
        if (!u->Nazev.empty()) {
            EXPECT_TRUE(nazvy.insert(u->Nazev).second) << u->Nazev;
        }
        // Stamps are left out because their height field is not a terrain height.
        if (u->TypMista != TypTuristickaZnamka) {
            EXPECT_GE(u->Vyska, 200);
            EXPECT_LE(u->Vyska, 900);
        }
    }
    EXPECT_EQ(typyMist.size(), size_t(PocetTypuMista));
    EXPECT_GT(nazvy.size(), 1000u);

    // Dalsi takes no argument, so the list itself remembers the position; a second walk over the
    // same list inside this loop would disturb it.
    for (auto it = o->Entity.Prvni(); it; it = o->Entity.Dalsi()) {
        if (it->TypObjektu == typentity::Plocha)
            plochy.insert(it->Druh);
        else if (it->TypObjektu == typentity::Linie)
            linie.insert(it->Druh);
        else
            ++napisu;
        EXPECT_GT(it->BodyTvaru->Pocet(), 0);
    }
    // The sets keep each kind once, so a size equal to the number of kinds means that none is
    // missing from the map.
    EXPECT_EQ(plochy.size(), size_t(typentity::PocetPloch));
    EXPECT_EQ(linie.size(), size_t(typentity::PocetLinii));
    EXPECT_GT(napisu, 0);

    // One network: every place but the stamps is reached from any other.
    const TUzel* zacatek = (*o->Hrany.begin())->Uzel1;
    std::unordered_set<const TUzel*> videno{zacatek};
    std::deque<const TUzel*> fronta{zacatek};
    while (!fronta.empty()) {
        const TUzel* u = fronta.front();
        fronta.pop_front();
        for (THrana* h : u->HranyUzlu) {
            const TUzel* dalsi = h->Uzel1 == u ? h->Uzel2 : h->Uzel1;
            // A place is queued only when first seen, so the walk ends even though the network has
            // loops.
            if (videno.insert(dalsi).second)
                fronta.push_back(dalsi);
        }
    }
    // Of the 3013 places the 13 stamps have no path, so exactly 3000 must be reached.
    EXPECT_EQ(videno.size(), size_t(o->Uzly.Pocet() - 13));
}

TEST_F(VzorovaOblast, MediaCanBeShown)
{
    auto o = nacti(*slozka_, "901");
    ASSERT_TRUE(o->ProudMedii);
    int fotek = 0, mist = 0;
    for (TData* d : o->Media.Prvky()) {
        // The medium holds only a position and a size; its bytes are cut from the stream shared by
        // the region.
        const auto bajty = o->ProudMedii->Usek(d->Pozice, d->Velikost);
        ASSERT_TRUE(bajty) << d->NazevSouboru;
        // Kinds 1 and 4 are decoded as JPG pictures, 2 as plain text and 3 as RTF. Bytes that
        // cannot be decoded give an empty image, which fails the size check.
        if (d->Druh == 1 || d->Druh == 4) {
            const QImage obraz = QImage::fromData(reinterpret_cast<const uchar*>(bajty->data()), int(bajty->size()), "JPG");
            EXPECT_EQ(obraz.size(), QSize(480, 320)) << d->NazevSouboru;
            ++fotek;
        } else if (d->Druh == 2) {
            EXPECT_NE(TData::DekodujProstyText(*bajty).find("Otevírací doba"), std::string::npos);
        } else if (d->Druh == 3) {
            EXPECT_NE(RtfNaHtml(*bajty).find("Zřícenina gotického hradu"), std::string::npos);
        }
    }
    // Two photos and one winter photo, in agreement with the header counts checked in
    // ReadsWithTheExpectedContent.
    EXPECT_EQ(fotek, 3);
    for (TUzel* u : o->Uzly)
        mist += u->SeznamDat->Pocet() > 0;
    EXPECT_GE(mist, 3);
}

TEST_F(VzorovaOblast, NeighbourSharesTheSeam)
{
    auto a = nacti(*slozka_, "901");
    auto b = nacti(*slozka_, "902");
    EXPECT_EQ(b->Uzly.Pocet(), poctySouseda_.mist);
    EXPECT_EQ(b->Hrany.Pocet(), poctySouseda_.cest);
    // The links must mirror each other: 901 has 902 on its east side, and 902 has 901 on its west
    // side.
    ASSERT_EQ(a->Spoje->Pocet(), 1);
    EXPECT_EQ(a->Spoje->Spoj(0)->CisloOblasti, 902);
    EXPECT_EQ(a->Spoje->Spoj(0)->Strana, stranaspoje::Vychod);
    ASSERT_EQ(b->Spoje->Pocet(), 1);
    EXPECT_EQ(b->Spoje->Spoj(0)->CisloOblasti, 901);
    EXPECT_EQ(b->Spoje->Spoj(0)->Strana, stranaspoje::Zapad);

    int svu = 0;
    for (TUzel* u : a->Uzly) {
        for (int i = 0; i < u->Svy->Pocet(); ++i) {
            const TSev* s = u->Svy->Sev(i);
            ASSERT_EQ(s->CisloOblasti, 902);
            // The seam stores the number of the place in the other region, so it has to be looked
            // up in b and not in a.
            const TUzel* v = b->Uzly.NajdiPodleId(s->IdMista);
            ASSERT_TRUE(v) << s->IdMista;
            // The coordinates are compared exactly: the two regions hold the same place twice, and
            // even a tiny difference would mean that the copies do not coincide.
            EXPECT_EQ(v->X, u->X);
            EXPECT_EQ(v->Y, u->Y);
            EXPECT_EQ(v->Nazev, u->Nazev);
            EXPECT_GT(u->PocetHran(), 0);
            EXPECT_GT(v->PocetHran(), 0);
            // The way back must lead to the same place: the partner has a single seam, and it
            // names u.
            ASSERT_EQ(v->Svy->Pocet(), 1);
            EXPECT_EQ(v->Svy->Sev(0)->CisloOblasti, 901);
            EXPECT_EQ(v->Svy->Sev(0)->IdMista, u->ID);
            ++svu;
        }
    }
    // Without a minimum the loop above would also pass on a map with no seams at all.
    EXPECT_GE(svu, 5);
    // The seam lies on the edge the two regions share.
    EXPECT_NEAR(a->Vychod - 0.03, b->Zapad + 0.03, 1e-6);
}

// A stamp's height field holds its number: a stamp is a place beside the
// network, never the end of a path, so no route runs over it.
TEST_F(VzorovaOblast, TouristStampsStandBesideThePathNetwork)
{
    for (const std::string jmeno : {"901", "902"}) {
        SCOPED_TRACE(jmeno);
        auto o = nacti(*slozka_, jmeno);
        for (THrana* h : o->Hrany) {
            EXPECT_NE(h->Uzel1->TypMista, TypTuristickaZnamka) << h->ID;
            EXPECT_NE(h->Uzel2->TypMista, TypTuristickaZnamka) << h->ID;
        }
        int znamek = 0;
        for (TUzel* u : o->Uzly) {
            if (u->TypMista != TypTuristickaZnamka)
                continue;
            ++znamek;
            EXPECT_EQ(u->PocetHran(), 0) << u->Nazev;
            EXPECT_FALSE(u->Nazev.empty());
            // The search starts at the stamp's own position, yet it must return a place with paths
            // and not the stamp, which would be at distance zero.
            const TUzel* vedle = o->Uzly.NajdiNejblizsi(u->X, u->Y);
            ASSERT_TRUE(vedle);
            EXPECT_GT(vedle->PocetHran(), 0);
            EXPECT_LT(Vzdalenost(u->X, u->Y, vedle->X, vedle->Y), 0.25) << u->Nazev;
        }
        EXPECT_GT(znamek, 0);
    }
}

// A route from the west edge to the east edge past every stamp keeps its
// profile within the heights of the map's terrain: no dip to a number.
TEST_F(VzorovaOblast, ARouteAcrossTheMapPastTheStampsStaysOnTheTerrain)
{
    auto o = nacti(*slozka_, "901");
    // The range starts inverted, so the first height seen sets both ends.
    double nejnizsi = 1e9, nejvyssi = -1e9;
    const auto vyska = [&](double v) {
        nejnizsi = std::min(nejnizsi, v);
        nejvyssi = std::max(nejvyssi, v);
    };
    // The allowed range is collected from path ends and path profiles only, so the numbers of the
    // stamps cannot widen it and hide a dip.
    for (THrana* h : o->Hrany) {
        for (const TUzel* u : {h->Uzel1, h->Uzel2})
            vyska(u->Vyska);
        for (int i = 0; i < h->BodyProfilu->Pocet(); ++i)
            vyska(h->BodyProfilu->Bod(i)->Y);
    }
    ASSERT_GE(nejnizsi, 200);
    std::vector<TUzel*> pres;
    for (TUzel* u : o->Uzly)
        if (u->TypMista == TypTuristickaZnamka)
            pres.push_back(o->Uzly.NajdiNejblizsi(u->X, u->Y));
    ASSERT_FALSE(pres.empty());
    // Going from west to east makes one crossing out of the stops. The two edge places are added
    // after sorting, so they are sure to stay first and last.
    std::sort(pres.begin(), pres.end(), [](const TUzel* a, const TUzel* b) { return a->X < b->X; });
    const double stred = (o->Jih + o->Sever) / 2;
    pres.insert(pres.begin(), o->Uzly.NajdiNejblizsi(o->Zapad, stred));
    pres.push_back(o->Uzly.NajdiNejblizsi(o->Vychod, stred));

    TPodminkyHledani podminky;
    podminky.Zakaz = false;
    TUkazateleNaUzly zakazana;
    TUkazateleNaHrany prime;
    TTrasa trasa;
    for (size_t i = 0; i + 1 < pres.size(); ++i) {
        // Two neighbouring stops can be the same place, for instance when two stamps stand beside
        // it; there is no section to search for then.
        if (pres[i] == pres[i + 1])
            continue;
        const TNalezenaTrasa usek = o->NajdiTrasuMeziUzly(pres[i], pres[i + 1], zakazana, podminky, prime);
        ASSERT_TRUE(usek) << pres[i]->ID << " " << pres[i + 1]->ID;
        // Each section starts where the one before ended, so the sections have to be joined in the
        // order of the stops.
        trasa.PripojTrasu(*usek.Trasa);
    }
    EXPECT_GT(trasa.Delka, 40);
    ASSERT_GT(trasa.Profil->Pocet(), 100);
    for (int i = 0; i < trasa.Profil->Pocet(); ++i) {
        const TBod* b = trasa.Profil->Bod(i);
        // The profile of the joined route is checked, so a wrong height brought in at a joint
        // between sections is caught as well.
        EXPECT_GE(b->Y, nejnizsi) << "km " << b->X;
        EXPECT_LE(b->Y, nejvyssi) << "km " << b->X;
    }
    for (const TUzel* u : *trasa.Uzly)
        EXPECT_NE(u->TypMista, TypTuristickaZnamka) << u->ID;
}

// A new user plans with the settings of a first start: the villages lie on
// a network of the default path kinds and the signposts on marked trails or
// paths that reach it, so nearly every route between them is found.
TEST_F(VzorovaOblast, DefaultSettingsFindRoutesBetweenVillagesAndSignposts)
{
    const TPodminkyHledani podminky = PodminkyZNastaveni(TFNast{}, false);
    struct TPripad {
        int typMista;
        double podil;
    };
    for (const std::string jmeno : {"901", "902"}) {
        auto o = nacti(*slozka_, jmeno);
        // Place kind 3 must succeed in at least 297 of the 300 draws, kind 1 in at least 240.
        for (const TPripad pripad : {TPripad{3, 0.99}, TPripad{1, 0.80}}) {
            SCOPED_TRACE(jmeno + " place kind " + std::to_string(pripad.typMista));
            std::vector<TUzel*> mista;
            for (TUzel* u : o->Uzly)
                if (u->TypMista == pripad.typMista)
                    mista.push_back(u);
            // More than one place is also needed for the drawing below, which repeats until the
            // two ends differ and would never finish with a single place.
            ASSERT_GT(mista.size(), 10u);
            // A fixed seed, started anew for each case, gives the same pairs in every run, so the
            // share found does not vary by chance.
            TNahoda nahoda(4242);
            const int dvojic = 300;
            int nalezeno = 0;
            TUkazateleNaUzly zakazana;
            TUkazateleNaHrany prime;
            for (int i = 0; i < dvojic; ++i) {
                TUzel* a = nahoda.Vyber(mista);
                TUzel* b = nahoda.Vyber(mista);
                while (b == a)
                    b = nahoda.Vyber(mista);
                nalezeno += bool(o->NajdiTrasuMeziUzly(a, b, zakazana, podminky, prime));
            }
            EXPECT_GE(nalezeno, pripad.podil * dvojic) << nalezeno << " of " << dvojic;
        }
    }
}

TEST_F(VzorovaOblast, SavedRoutesRunAlongTheMap)
{
    auto o = nacti(*slozka_, "901");
    // The call returns false although the routes are loaded, so the result is judged by the list
    // checked below.
    EXPECT_FALSE(o->NactiTrasy("", nullptr, slozka_->toStdString() + "/"));
    ASSERT_TRUE(o->UlozeneTrasy);
    ASSERT_EQ(o->UlozeneTrasy->Pocet(), 4);
    int okruhu = 0;
    for (TTrasa* t = o->UlozeneTrasy->Prvni(); t; t = o->UlozeneTrasy->Dalsi()) {
        SCOPED_TRACE(t->Nazev);
        EXPECT_TRUE(t->Kompletni);
        EXPECT_FALSE(t->Nazev.empty());
        EXPECT_GT(t->Delka, 4);
        EXPECT_GT(t->Stoupani(), 0);
        EXPECT_EQ(t->PrvniUzel()->TypMista, 3);
        // A route of n paths passes n + 1 places. This holds for a round trip too, because its
        // starting place is listed again at the end.
        EXPECT_EQ(t->Hrany->Pocet() + 1, t->PocetUzlu());
        for (const THrana* h : *t->Hrany)
            ASSERT_TRUE(h);
        okruhu += t->PrvniUzel() == t->PosledniUzel();
    }
    EXPECT_EQ(okruhu, 2);
}

TEST(VzorovaOblastVelka, PlaceCountMatchesTheRequest)
{
    TParametryGeneratoru p = ParametryVelkeOblasti(800, 5);
    // With media switched off the region must have neither entries nor a stream, as checked at the
    // end.
    p.Media = false;
    auto o = VygenerujOblast(p);
    // The request counts the places of the path network; the tourist
    // stamps stand beside it.
    int sCestou = 0, znamek = 0;
    for (TUzel* u : o->Uzly) {
        // Having at least one path is what tells a network place from a stamp here, so the 800
        // requested places must all be connected.
        sCestou += u->PocetHran() > 0;
        znamek += u->TypMista == TypTuristickaZnamka;
    }
    EXPECT_EQ(sCestou, 800);
    EXPECT_GT(znamek, 0);
    EXPECT_EQ(o->Uzly.Pocet(), 800 + znamek);
    EXPECT_EQ(o->Media.Pocet(), 0);
    EXPECT_FALSE(o->ProudMedii);
    EXPECT_EQ(o->Spoje->Pocet(), 0);
}

}  // namespace

// Writing, reading and writing again gives the same bytes, for the region
// and its neighbour (places with equal names keep their order).
TEST_F(VzorovaOblast, WriteReadWriteGivesTheSameBytes)
{
    // The locale for names is set before the regions are read, so the order of places by name does
    // not depend on the settings of the machine.
    NastavLokaliNazvu(QLocale("cs_CZ"));
    for (const std::string jmeno : {"901", "902"}) {
        auto o = nacti(*slozka_, jmeno);
        // The copy goes to a folder of its own, as the shared one is both the reference for the
        // comparison and the input of the other tests.
        const QString kopie = bltest::freshDir(QString::fromStdString("znovu_" + jmeno));
        ASSERT_TRUE(o->UlozOblast(kopie.toStdString() + "/"));
        const auto cesta = [&](const QString& slozka, const char* pripona) {
            return slozka + "/" + QString::fromStdString(jmeno) + pripona;
        };
        EXPECT_EQ(bltest::readFileBytes(cesta(kopie, ".obl")), bltest::readFileBytes(cesta(*slozka_, ".obl")))
            << jmeno;
        EXPECT_EQ(bltest::readFileBytes(cesta(kopie, ".dat")), bltest::readFileBytes(cesta(*slozka_, ".dat")))
            << jmeno;
    }
}
