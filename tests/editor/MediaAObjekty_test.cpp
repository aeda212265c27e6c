// The media manager's and the object editor's rules without their windows:
// adding and removing media as journal groups, undo and redo of them, the
// ids and name display modes of objects, the outline's vertex rows and the
// certification link's page.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>
#include <vector>

#include "editor/MediaOblasti.h"
#include "editor/PravidlaMista.h"
#include "editor/PravidlaObjektu.h"
#include "language/TZpravy.h"
#include "model/TBody.h"
#include "model/TData.h"
#include "model/TEntita.h"
#include "model/TUkazateleNaData.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"
#include "support/OblastUprav.h"

using namespace bltest;
namespace mo = mediaoblasti;
namespace po = pravidlaobjektu;

namespace {

std::string soubor(const QString& slozka, const char* jmeno, const std::string& obsah)
{
    const QString cesta = slozka + "/" + jmeno;
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah.data(), qint64(obsah.size()));
    return cesta.toStdString();
}

// A region with a media stream and two places.
struct SMedii : ::testing::Test {
    QString slozka = freshDir(QStringLiteral("media"));
    TOblast o;
    TUzel* a = misto(o, 0, "Ústí", 16.50, 49.40, 300);
    TUzel* b = misto(o, 1, "Bor", 16.52, 49.40, 320);
    SMedii() { o.ProudMedii = std::make_unique<TProudMedii>(); }

    std::vector<std::string> tri()
    {
        return {soubor(slozka, "a.jpg", "AAAA"), soubor(slozka, "b.txt", "BBBBBB"), soubor(slozka, "c.rtf", "CC")};
    }
    std::vector<std::string> radkyOd(size_t i) const { return {o.Upravy.begin() + long(i), o.Upravy.end()}; }
};

std::string slova(const std::vector<std::string>& radky)
{
    std::string s;
    for (const std::string& r : radky)
        s += r.substr(0, r.find('|')) + ";";
    return s;
}

}  // namespace

TEST_F(SMedii, AddingFilesIsOneGroupThatOneUndoTakesBack)
{
    const auto v = mo::PripojSoubory(o, tri(), nullptr);
    EXPECT_EQ(v.Pridano, 3);
    EXPECT_EQ(slova(o.Upravy), "ZACATEK;VYTVORENI DATA;VYTVORENI DATA;VYTVORENI DATA;KONEC;");
    ASSERT_EQ(o.Media.Pocet(), 3);
    EXPECT_EQ(o.ProudMedii->Bajty(), "AAAABBBBBBCC");
    EXPECT_EQ(o.Media.Prvek(2)->Pozice, 10);
    EXPECT_EQ(o.Media.Prvek(1)->Druh, druhDat::ProstyText);
    EXPECT_EQ(o.Media.Prvek(0)->ID, 1);

    o.Zpet(nullptr);
    EXPECT_EQ(o.Media.Pocet(), 0);
    EXPECT_EQ(o.ProudMedii->Velikost(), 0);
    o.Vpred(nullptr);
    EXPECT_EQ(o.Media.Pocet(), 3);
    EXPECT_EQ(o.ProudMedii->Bajty(), "AAAABBBBBBCC");
}

// Every file is read before the group opens: one that cannot be read is
// reported and skipped, the rest are added with offsets that agree. So is
// an empty file, whose item would hold no bytes.
TEST_F(SMedii, AFileThatCannotBeReadIsSkippedBeforeAnythingChanges)
{
    auto s = tri();
    s.insert(s.begin(), soubor(slozka, "prazdny.jpg", ""));
    s.insert(s.begin() + 2, (slozka + "/chybi.jpg").toStdString());
    s.push_back(slozka.toStdString());  // a folder
    const auto v = mo::PripojSoubory(o, s, nullptr);
    ASSERT_EQ(v.Necitelne.size(), 3u);
    EXPECT_EQ(v.Necitelne[0], std::make_pair(s[0], Zpravy().FMedia.PrazdnySoubor));
    EXPECT_EQ(v.Necitelne[1].first, s[2]);
    EXPECT_FALSE(v.Necitelne[1].second.empty());
    EXPECT_EQ(v.Pridano, 3);
    EXPECT_EQ(o.Media.Prvek(2)->Pozice + o.Media.Prvek(2)->Velikost, o.ProudMedii->Velikost());

    // Nothing readable at all: the journal stays as it was.
    const size_t radku = o.Upravy.size();
    EXPECT_EQ(mo::PripojSoubory(o, {s[2], s[0]}, nullptr).Necitelne.size(), 2u);
    EXPECT_EQ(o.Upravy.size(), radku);
}

TEST_F(SMedii, ADuplicateAnsweredNoLeavesTheJournalAndYesReplacesTheBytes)
{
    mo::PripojSoubory(o, tri(), nullptr);
    const size_t radku = o.Upravy.size();
    const int pozice = o.PoziceUprav;
    int otazek = 0;
    const std::string nove = soubor(slozka, "b.txt", "NOVY");
    mo::PripojSoubory(o, {nove}, [&](const std::string& n) {
        EXPECT_EQ(n, "b.txt");
        ++otazek;
        return mo::TOdpoved::Ne;
    });
    EXPECT_EQ(otazek, 1);
    EXPECT_EQ(o.Upravy.size(), radku);
    EXPECT_EQ(o.PoziceUprav, pozice);

    // A photo "abc" is found by "abc.jpg"; Yes replaces it under its id and
    // name, and the later item moves down.
    TData* b0 = o.Media.Prvek(1);
    b0->NazevSouboru = "b";
    b0->Druh = druhDat::LetniFotka;
    const std::string jpg = soubor(slozka, "b.jpg", "XY");
    mo::PripojSoubory(o, {jpg}, [](const std::string&) { return mo::TOdpoved::Ano; });
    EXPECT_EQ(slova(radkyOd(radku)), "ZACATEK;ODSTRANENI DATA;VYTVORENI DATA;KONEC;");
    EXPECT_EQ(o.Media.Pocet(), 3);
    EXPECT_EQ(b0->ID, 2);
    EXPECT_EQ(b0->NazevSouboru, "b");
    EXPECT_EQ(b0->Velikost, 2);
    EXPECT_EQ(o.Media.Prvek(2)->Pozice, 4);
    EXPECT_EQ(o.ProudMedii->Bajty(), "AAAACCXY");
}

// Removing the middle item moves the last one down; the places that showed
// it are journalled. Undone, the item comes back from its file under a new
// id, and the redo that follows removes that item.
TEST_F(SMedii, RemovingTheMiddleItemAndItsUndoAndRedo)
{
    mo::PripojSoubory(o, tri(), nullptr);
    TData* s = o.Media.Prvek(1);
    a->SeznamDat->Pridej(s);
    b->SeznamDat->Pridej(s);
    const size_t radku = o.Upravy.size();
    ASSERT_TRUE(mo::OdstranMedium(o, s));
    EXPECT_EQ(slova(radkyOd(radku)), "ZACATEK;UPRAVA UZEL;UPRAVA UZEL;ODSTRANENI DATA;KONEC;");
    EXPECT_NE(o.Upravy.at(radku + 3).find("|2|4|6|"), std::string::npos) << o.Upravy.at(radku + 3);
    ASSERT_EQ(o.Media.Pocet(), 2);
    EXPECT_EQ(o.Media.Prvek(0)->Pozice, 0);
    EXPECT_EQ(o.Media.Prvek(1)->Pozice, 4);
    EXPECT_EQ(o.ProudMedii->Bajty(), "AAAACC");
    EXPECT_EQ(a->SeznamDat->Pocet(), 0);

    o.Zpet(nullptr);
    ASSERT_EQ(o.Media.Pocet(), 3);
    const TData* zpet = o.Media.Prvek(2);
    EXPECT_EQ(zpet->NazevSouboru, "b.txt");
    const int noveId = zpet->ID;
    o.Vpred(nullptr);
    EXPECT_EQ(o.Media.Pocet(), 2);
    EXPECT_EQ(o.Media.NajdiPodleId(noveId), nullptr);
    EXPECT_EQ(o.ProudMedii->Bajty(), "AAAACC");
    // And once more back and forth.
    o.Zpet(nullptr);
    EXPECT_EQ(o.Media.Pocet(), 3);
    o.Vpred(nullptr);
    EXPECT_EQ(o.Media.Pocet(), 2);

    EXPECT_FALSE(mo::OdstranMedium(o, nullptr));
}

// A replaced item keeps the places that showed it through undo, redo and
// a replay of the journal onto the region as it was saved; undo gives the
// old bytes back even when the old file holds something else by then.
TEST(MediaNahrazeni, PlacesAndBytesSurviveUndoRedoAndReplay)
{
    const QString slozka = freshDir(QStringLiteral("nahrazeni"));
    QDir().mkpath(slozka + "/nove");
    const std::string stara = soubor(slozka, "foto.jpg", "STARE 11 B.");
    const std::string nova = soubor(slozka + "/nove", "foto.jpg", "NOVE BAJTY 17 B..");
    struct SOblast {
        TOblast o;
        TUzel* a = misto(o, 1, "Alfa", 16.50, 49.40, 300);
        TUzel* b = misto(o, 2, "Beta", 16.52, 49.40, 320);
        TUzel* c = misto(o, 3, "Gama", 16.54, 49.40, 340);
        // The region as saved: the photo and a text after it, on `na`.
        explicit SOblast(const std::string& foto, const std::string& text, const std::vector<int>& na)
        {
            o.ProudMedii = std::make_unique<TProudMedii>();
            mo::PripojSoubory(o, {foto, text}, nullptr);
            for (int id : na)
                o.Uzly.NajdiPodleId(id)->SeznamDat->Pridej(o.Media.Prvek(0));
            c->SeznamDat->Pridej(o.Media.Prvek(1));
            o.Upravy.clear();
            o.PoziceUprav = -1;
        }
        // Places showing the photo, and its bytes.
        std::string stav() const
        {
            const TData* d = o.Media.NajdiPodleNazvu("foto.jpg");
            if (!d)
                return "none";
            std::string s;
            for (const TUzel* u : {a, b, c})
                for (const TData* x : u->SeznamDat->Prvky())
                    s += x == d ? u->Nazev + " " : "";
            return s + std::string(o.ProudMedii->Usek(d->Pozice, d->Velikost).value_or("?"));
        }
    };
    const std::string text = soubor(slozka, "t.txt", "TEXT");
    const struct {
        std::vector<int> na;
        const char *pred, *po;
    } pripady[] = {
        {{}, "STARE 11 B.", "NOVE BAJTY 17 B.."},
        {{1}, "Alfa STARE 11 B.", "Alfa NOVE BAJTY 17 B.."},
        {{1, 2}, "Alfa Beta STARE 11 B.", "Alfa Beta NOVE BAJTY 17 B.."},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pred);
        SOblast r(stara, text, p.na);
        mo::PripojSoubory(r.o, {nova}, [](const std::string&) { return mo::TOdpoved::Ano; });
        EXPECT_EQ(r.stav(), p.po);
        EXPECT_EQ(r.o.Media.Prvek(0)->ZdrojovySoubor, nova);
        std::vector<std::string> zurnal;
        for (const std::string& l : r.o.Upravy)
            if (!upravy::JeZacatek(l) && !upravy::JeKonec(l))
                zurnal.push_back(l);

        // The old file now holds other bytes.
        soubor(slozka, "foto.jpg", "JINE");
        r.o.Zpet(nullptr);
        EXPECT_EQ(r.stav(), p.pred);
        r.o.Vpred(nullptr);
        EXPECT_EQ(r.stav(), p.po);
        r.o.Zpet(nullptr);
        EXPECT_EQ(r.stav(), p.pred);
        soubor(slozka, "foto.jpg", "STARE 11 B.");

        SOblast puvodni(stara, text, p.na);
        puvodni.o.PrehrajUpravy(zurnal, nullptr);
        EXPECT_EQ(puvodni.stav(), p.po);
        EXPECT_EQ(puvodni.c->SeznamDat->SeznamNazvu(), "t.txt;");
    }
}

// --- objects --------------------------------------------------------------------

TEST(PravidlaObjektu, IdsOfANewObject)
{
    struct {
        std::vector<int> id;  // the others; the new one is appended last
        int dalsi, nejnizsi;
    } const pripady[] = {
        {{0, 1, 2, 7}, 8, 3},
        {{}, 0, 0},
        {{0, 1, 2}, 3, 3},
        {{5}, 6, 0},
    };
    for (const auto& p : pripady) {
        TUkazateleNaEntity e;
        for (int id : p.id) {
            auto* x = new TEntita();
            x->ID = id;
            e.Pridej(x);
        }
        auto* novy = new TEntita();
        novy->ID = -1;
        e.Pridej(novy);
        EXPECT_EQ(po::DalsiVolneId(e), p.dalsi) << p.id.size();
        EXPECT_EQ(po::NejnizsiVolneId(e), p.nejnizsi) << p.id.size();
        e.SmazVse();
    }
}

TEST(PravidlaObjektu, DefaultNameDisplayModes)
{
    for (int d = 0; d < typentity::PocetPloch; ++d) {
        const bool vodorovne = d == 3 || d == 4 || d == 16 || d == 20 || d == 21;
        EXPECT_EQ(po::VychoziZobrazeniNazvu(typentity::Plocha, d), vodorovne ? 2 : 1) << d;
    }
    for (int d = 0; d < typentity::PocetLinii; ++d)
        EXPECT_EQ(po::VychoziZobrazeniNazvu(typentity::Linie, d), 3);
    EXPECT_EQ(po::VychoziZobrazeniNazvu(typentity::Napis, po::DruhNapisu), 3);
}

// A new object's name display is what its record gives back once read.
TEST(PravidlaObjektu, ANewObjectsNameDisplaySurvivesSaveAndReopen)
{
    struct {
        int typ, pocet;
    } const typy[] = {{typentity::Plocha, typentity::PocetPloch}, {typentity::Linie, typentity::PocetLinii},
                      {typentity::Napis, 1}};
    for (const auto& t : typy)
        for (int d = 0; d < t.pocet; ++d) {
            TEntita e;
            e.TypObjektu = t.typ;
            e.Druh = t.typ == typentity::Napis ? po::DruhNapisu : d;
            e.ZobrazeniNazvu = po::VychoziZobrazeniNazvu(e.TypObjektu, e.Druh);
            e.BodyTvaru->Pridej(16.5, 49.4);
            TEntita z;
            z.NactiZTextu(e.UlozDoTextu());
            z.DokonciNacteni();
            EXPECT_EQ(z.ZobrazeniNazvu, e.ZobrazeniNazvu) << t.typ << " " << d;
            EXPECT_EQ(z.Druh, e.Druh) << t.typ << " " << d;
        }
}

TEST(PravidlaObjektu, OutlineRows)
{
    const auto pet = [] {
        po::TRadky r;
        for (int i = 0; i < 5; ++i)
            r.push_back({std::to_string(i), "1"});
        return r;
    };
    const auto poradi = [](const po::TRadky& r) {
        std::string s;
        for (const auto& x : r)
            s += x.Sirka;
        return s;
    };
    struct {
        int z, na, index;
        const char* poradi;
    } const presuny[] = {
        {0, 3, 3, "12304"},
        {3, 0, 0, "30124"},
        {1, -1, 4, "02341"},  // below the last row: to the end
        {1, 9, 4, "02341"},
        {2, 2, 2, "01234"},
    };
    for (const auto& p : presuny) {
        po::TRadky r = pet();
        EXPECT_EQ(po::PresunRadek(r, p.z, p.na), p.index) << p.z << "->" << p.na;
        EXPECT_EQ(poradi(r), p.poradi) << p.z << "->" << p.na;
    }
    po::TRadky r = pet();
    po::Otoc(r);
    EXPECT_EQ(poradi(r), "43210");

    // The closing segment of a 4-vertex area gives index 4; no segment yet:
    // at the end.
    EXPECT_EQ(po::IndexVlozeni(4, 4), 4);
    EXPECT_EQ(po::IndexVlozeni(2, 4), 2);
    EXPECT_EQ(po::IndexVlozeni(-1, 0), 0);
    EXPECT_EQ(po::IndexVlozeni(-1, 1), 1);

    // A row that holds no number changes nothing.
    TBody tvar;
    tvar.Pridej(16.5, 49.5);
    po::TRadky spatne = {{"49.1", "16.1"}, {"abc", "16.2"}};
    EXPECT_EQ(po::ObnovTvar(spatne, tvar), 1);
    ASSERT_EQ(tvar.Pocet(), 1);
    EXPECT_EQ(tvar.Bod(0)->X, 16.5);
    po::TRadky dobre = {{"49.1", "16.1"}, {"49.25", "16.2"}};
    EXPECT_EQ(po::ObnovTvar(dobre, tvar), std::nullopt);
    ASSERT_EQ(tvar.Pocet(), 2);
    EXPECT_EQ(tvar.Bod(1)->X, 16.2);
    EXPECT_EQ(tvar.Bod(1)->Y, 49.25);
    EXPECT_EQ(po::RadkyTvaru(tvar), dobre);
}

TEST(PravidlaMista, CertificationPages)
{
    const std::string web = "https://www.cyklistevitani.cz/";
    const std::string detail = web + "cyklistevitani/cykliste-vitani-detail.php3?id=";
    struct {
        const char* id;
        std::optional<std::string> stranka;
    } const pripady[] = {
        {"", web},
        {"1", web},
        {"12340001", detail + "234"},
        {"43211234", detail + "0"},
        {"ab", detail + "ab"},
        {"a&b= d#", detail + "a%26b%3D%20d%23"},
        {"1234abcd", std::nullopt},
        {"12 40001", std::nullopt},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(pravidlamista::StrankaCertifikace(p.id), p.stranka) << p.id;
}
