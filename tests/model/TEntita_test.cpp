/*
 * Checks map objects in their text and region file records, the pen and brush chosen for them, the
 * lists that point to them and the export of one layer to a track file. Loading goes field by
 * field through NastavPolozku, which brings bad indices into range; DokonciNacteni then settles
 * what can be judged only at the end of a record. The lists have one cursor that lookups move as
 * well. They do not own their objects, so a helper class counts deletions to show which calls
 * delete.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <memory>

#include "model/Dekoder.h"
#include "model/Kodovani.h"
#include "model/TEntita.h"
#include "model/TNazvyKonstant.h"
#include "model/TPlatno.h"
#include "model/TUkazateleNaEntity.h"
#include "platform/Numbers.h"
#include "support/FileFailures.h"
#include "support/TestSupport.h"

namespace {

// Red is in the lowest byte, so Rgb(0xFF, 0x80, 0x80) is 0x8080FF.
constexpr uint32_t Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

// Builds an object with its outline as x, y pairs, where x is the longitude. The caller owns the
// result, and lists in these tests get only e.get().
std::unique_ptr<TEntita> Objekt(int id, int typ, int druh, std::initializer_list<std::pair<double, double>> body,
                                std::string nazev = {})
{
    auto e = std::make_unique<TEntita>();
    e->ID = id;
    e->TypObjektu = typ;
    e->Druh = druh;
    e->Nazev = std::move(nazev);
    for (auto [x, y] : body)
        e->BodyTvaru->Pridej(x, y);
    return e;
}

// Reads the outline by index and leaves the point list's cursor out of it, since that cursor is
// shared with any walk in progress.
std::vector<std::pair<double, double>> Body(const TEntita& e)
{
    std::vector<std::pair<double, double>> v;
    for (int i = 0; i < e.BodyTvaru->Pocet(); ++i)
        v.emplace_back(e.BodyTvaru->Bod(i)->X, e.BodyTvaru->Bod(i)->Y);
    return v;
}

// Compares coordinates exactly, so a single lost digit fails. The flags of the points are not
// compared.
void OcekavejStejne(const TEntita& a, const TEntita& b)
{
    EXPECT_EQ(a.ID, b.ID);
    EXPECT_EQ(a.Nazev, b.Nazev);
    EXPECT_EQ(a.Poznamka, b.Poznamka);
    EXPECT_EQ(a.TypObjektu, b.TypObjektu);
    EXPECT_EQ(a.Druh, b.Druh);
    EXPECT_EQ(a.ZobrazeniNazvu, b.ZobrazeniNazvu);
    EXPECT_EQ(Body(a), Body(b));
}

// Reads object records of the region file's objects section the way the
// region reader does: field by field, then the default name display.
struct CtecObjektu : kodovani::TPrijemcePolozek {
    std::vector<std::unique_ptr<TEntita>> objekty;
    // Holds an object only between NovyZaznam and KonecZaznamu; the move in KonecZaznamu leaves it
    // null.
    std::unique_ptr<TEntita> rozpracovany;
    void NovyZaznam(int) { rozpracovany = std::make_unique<TEntita>(); }
    void Polozka(int, int tag, std::string_view h) { rozpracovany->NastavPolozku(tag, h); }
    bool KonecZaznamu(int)
    {
        // Has to run after the last field and before the object is handed over: it fills in a
        // missing name display and drops a point that has only one coordinate.
        rozpracovany->DokonciNacteni();
        objekty.push_back(std::move(rozpracovany));
        return true;
    }
};

std::vector<std::unique_ptr<TEntita>> CtiSekci(const std::string& zaznamy)
{
    CtecObjektu c;
    // The decoder needs the section number first, and 4 is the objects section. The records passed
    // in must end with KonecSekce.
    kodovani::Dekoduj(std::string(1, '\x04') + zaznamy, c);
    return std::move(c.objekty);
}

// Counts deletions, to prove who deletes what.
struct Pocitana : TEntita {
    // Shared by all objects of the class, so a test has to set it to 0 before it counts.
    static inline int smazano = 0;
    ~Pocitana() override { ++smazano; }
};

}  // namespace

TEST(TEntita, TextRecordOfTheExampleReadsAndWritesBack)
{
    // The fields are ID, name, kind, subtype, outline, note and name display. Six numbers make
    // three points, longitude first.
    const std::string zaznam = "ENTITA|7|Brdy|0|0|14.1;49.9;14.2;49.9;14.2;49.8||0|";
    TEntita e;
    e.NactiZTextu(zaznam);
    EXPECT_EQ(e.ID, 7);
    EXPECT_EQ(e.Nazev, "Brdy");
    EXPECT_EQ(e.TypObjektu, typentity::Plocha);
    EXPECT_EQ(e.Druh, 0);
    EXPECT_EQ(e.ZobrazeniNazvu, 0);
    EXPECT_EQ(Body(e), (std::vector<std::pair<double, double>>{{14.1, 49.9}, {14.2, 49.9}, {14.2, 49.8}}));
    // The coordinates come back as 14.1 and not 14.100000, so the record is the same text again.
    EXPECT_EQ(e.UlozDoTextu(), zaznam);
}

TEST(TEntita, EveryFieldRoundTripsThroughTextAndFileForm)
{
    // The numbers include a tiny negative one, many digits and values best written with an
    // exponent. The name holds the separators of the text form.
    auto e = Objekt(123456, typentity::Linie, 14, {{-0.000001, 51.0537634421}, {18.1234567890123, -47.5}, {1e-7, 2.5e20}},
                    "Řeka | ; % \\ @ kilometr");
    e->Poznamka = "Poznámka\r\nse dvěma řádky;|";
    e->ZobrazeniNazvu = zobrazeninazvu::RotovanyPodel;

    TEntita zTextu;
    zTextu.NactiZTextu(e->UlozDoTextu());
    OcekavejStejne(*e, zTextu);

    std::string soubor;
    e->UlozDoSouboru(soubor, kodovani::KonecSekce);
    auto zeSouboru = CtiSekci(soubor);
    ASSERT_EQ(zeSouboru.size(), 1u);
    OcekavejStejne(*e, *zeSouboru[0]);

    // An object without outline or texts round-trips too.
    TEntita prazdny;
    prazdny.TypObjektu = typentity::Napis;
    TEntita zPrazdneho;
    // This point has to disappear: an empty outline field clears the outline instead of leaving it
    // alone.
    zPrazdneho.BodyTvaru->Pridej(1, 2);
    zPrazdneho.NactiZTextu(prazdny.UlozDoTextu());
    OcekavejStejne(prazdny, zPrazdneho);
}

TEST(TEntita, FileRecordBytes)
{
    auto e = Objekt(7, typentity::Plocha, 3, {{14.1, 49.9}, {14.25, 49.8}}, "Brdy");
    e->ZobrazeniNazvu = 2;
    std::string soubor;
    e->UlozDoSouboru(soubor, kodovani::DalsiZaznam);
    auto druhy = Objekt(8, typentity::Napis, 0, {});
    druhy->Poznamka = "x";
    druhy->UlozDoSouboru(soubor, kodovani::KonecSekce);

    // Under tag 4 the coordinates are divided by 0x03, and tag 6 comes before the outline. The
    // second object has no name and no points, so tags 1 and 4 are left out. Tag 5, the note,
    // stands last and is written even when empty, because it carries the byte that ends the
    // record. The lengths 18 and 14 are given because both pieces begin with a zero byte.
    const std::string ocekavane = std::string("\x00" "7\x02" "\x01" "Brdy\x02" "\x02" "0\x02" "\x03" "3\x02" "\x06" "2\x02", 18) +
                                  "\x04" "14.1\x03" "49.9\x03" "14.25\x03" "49.8\x02" "\x05\x01" +
                                  std::string("\x00" "8\x02" "\x02" "2\x02" "\x03" "0\x02" "\x06" "0\x02" "\x05" "x", 14) +
                                  std::string(1, '\0');
    EXPECT_EQ(soubor, ocekavane);
    auto objekty = CtiSekci(soubor);
    ASSERT_EQ(objekty.size(), 2u);
    OcekavejStejne(*e, *objekty[0]);
    EXPECT_EQ(objekty[1]->Poznamka, "x");
    EXPECT_EQ(objekty[1]->BodyTvaru->Pocet(), 0);
}

TEST(TEntita, RegionRecordWithoutNameDisplayGetsTheSubtypeDefault)
{
    struct Pripad {
        int typ, druh;
        const char* zobrazeni;  // null: tag 6 missing
        int ocekavane;
    };
    const Pripad pripady[] = {
        {1, 5, nullptr, 3}, {0, 3, nullptr, 2}, {0, 0, nullptr, 1}, {0, 21, nullptr, 2},
        {2, 0, nullptr, 3}, {0, 3, "1", 1},     {1, 5, "0", 3},     {0, 4, "9", 2},
    };
    for (const Pripad& p : pripady) {
        std::string soubor;
        // The third argument is the byte that ends the field: 2 between fields, 0 for the end of
        // the section. The empty note at the end therefore closes the record.
        ZapisPolozku(0, "1", 2, soubor);
        ZapisPolozku(2, std::to_string(p.typ), 2, soubor);
        ZapisPolozku(3, std::to_string(p.druh), 2, soubor);
        if (p.zobrazeni)
            ZapisPolozku(6, p.zobrazeni, 2, soubor);
        ZapisPolozku(5, "", 0, soubor);
        auto objekty = CtiSekci(soubor);
        ASSERT_EQ(objekty.size(), 1u);
        EXPECT_EQ(objekty[0]->ZobrazeniNazvu, p.ocekavane) << p.typ << "/" << p.druh;
    }
}

TEST(TEntita, StoredIndicesOutsideTheirTablesAreNotTaken)
{
    struct Pripad {
        const char* zaznam;
        int typ, druh, zobrazeni;
    };
    // Area subtypes run from 0 to 21, line subtypes from 0 to 14 and name displays from 0 to 3;
    // anything else becomes 0. The limit goes by the kind that is finally used: kind 3 turns into
    // an area, and its subtype 5 is valid there.
    const Pripad pripady[] = {
        {"ENTITA|1||0|21|||3|", 0, 21, 3},   // largest valid values
        {"ENTITA|1||1|14|||1|", 1, 14, 1},
        {"ENTITA|1||0|22|||4|", 0, 0, 0},    // area subtype and display too large
        {"ENTITA|1||1|15|||-1|", 1, 0, 0},   // line subtype too large
        {"ENTITA|1||1|-1|||0|", 1, 0, 0},
        {"ENTITA|1||3|5|||0|", 0, 5, 0},      // unknown kind becomes an area
        {"ENTITA|1||-1|0|||0|", 0, 0, 0},
        {"ENTITA|1||2|4|||0|", 2, 4, 0},      // labels keep their subtype
    };
    for (const Pripad& p : pripady) {
        TEntita e;
        e.NactiZTextu(p.zaznam);
        EXPECT_EQ(e.TypObjektu, p.typ) << p.zaznam;
        EXPECT_EQ(e.Druh, p.druh) << p.zaznam;
        EXPECT_EQ(e.ZobrazeniNazvu, p.zobrazeni) << p.zaznam;
    }

    // The kind arriving after a subtype that does not fit it resets the subtype.
    TEntita e;
    // 20 fits an area but is past 14, the last line subtype. The check therefore has to be
    // repeated when the kind changes.
    e.NastavPolozku(3, "20");
    e.NastavPolozku(2, "1");
    EXPECT_EQ(e.Druh, 0);

    // Lookups stay inside the tables even for a subtype set directly.
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    // Assigning the member skips the check in NastavPolozku, so the lookups have to test the index
    // themselves.
    e.Druh = 99;
    EXPECT_EQ(e.NazevDruhu(nazvy), "");
    EXPECT_FALSE(e.Styl(0xFFFFFF, 0, 1).Pero);
    e.DokonciNacteni();
    // A subtype outside the table has no default display, so the 0 stays.
    EXPECT_EQ(e.ZobrazeniNazvu, 0);
}

TEST(TEntita, BadNumbersRaiseTheConversionErrorAndCommaIsAccepted)
{
    TEntita e;
    // The ID is not a number. The display below has to be whole, and "14.1a" shows that trailing
    // characters are refused too.
    EXPECT_THROW(e.NactiZTextu("ENTITA|x|Brdy|0|0|||0|"), bl::ConversionError);
    EXPECT_THROW(e.NastavPolozku(6, "2.5"), bl::ConversionError);
    EXPECT_THROW(e.NastavPolozku(4, "14.1a"), bl::ConversionError);

    TEntita f;
    // The record stops after the outline, and the fields that are missing are no error. Semicolons
    // divide the numbers, so a comma can stand for the decimal point: "14,5;50,25" is the point
    // (14.5, 50.25).
    f.NactiZTextu("ENTITA|3|a|1|5|14,5;50,25;15|");
    EXPECT_EQ(f.Druh, 5);
    // An odd last value has no latitude: the point is dropped, not left
    // near the equator.
    EXPECT_EQ(Body(f), (std::vector<std::pair<double, double>>{{14.5, 50.25}}));
    // Tag 4 may also come with one number per call, longitude first. 16 and 51 make a point, while
    // 17 waits for a latitude until DokonciNacteni drops it.
    f.NastavPolozku(4, "16");
    f.NastavPolozku(4, "51");
    f.NastavPolozku(4, "17");
    f.DokonciNacteni();
    EXPECT_EQ(Body(f), (std::vector<std::pair<double, double>>{{14.5, 50.25}, {16, 51}}));

    // Reading replaces the outline; unknown fields and text after the last '|' are ignored.
    f.NactiZTextu("ENTITA|3|a|1|5|1;2||0|9|trailing");
    EXPECT_EQ(Body(f), (std::vector<std::pair<double, double>>{{1, 2}}));
}

TEST(TEntita, CopyNamesAndListRow)
{
    auto a = Objekt(5, typentity::Linie, 6, {{1, 2}, {3, 4}}, "Vltava");
    a->Poznamka = "p";
    a->ZobrazeniNazvu = 3;
    std::unique_ptr<TEntita> kopie(a->VytvorKopii());
    OcekavejStejne(*a, *kopie);
    // With a shared outline, moving a point of the copy would move it in the original too.
    EXPECT_NE(kopie->BodyTvaru.get(), a->BodyTvaru.get());

    TEntita b;
    b.BodyTvaru->Pridej(9, 9);
    // The target normally comes first; true turns the direction round. The old point (9,9) of b
    // must not survive.
    TEntita::Kopiruj(&b, a.get(), true);  // swapped: a into b
    OcekavejStejne(*a, b);

    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    EXPECT_EQ(a->NazevDruhu(nazvy), "Řeka");
    // The columns are name, ID, kind, subtype, number of points and note, so the "2" is the size
    // of the outline.
    EXPECT_EQ(a->SloupceSeznamu(nazvy), (std::vector<std::string>{"Vltava", "5", "Linie", "Řeka", "2", "p"}));
    TEntita napis;
    napis.TypObjektu = typentity::Napis;
    napis.ID = 12;
    // An object without a name is shown by its ID in brackets.
    EXPECT_EQ(napis.NazevNeboId(), "(12)");
    EXPECT_EQ(napis.NazevDruhu(nazvy), "");
}

TEST(TEntita, StyleOfLines)
{
    struct Pripad {
        int druh;
        double z, w;
        int sirka;
        uint32_t barva;
    };
    // The width depends on z and w and is cut down to a whole number, not rounded: 8.5 gives 8,
    // 10.5 gives 10 and 1.8 gives 1. Where the exact width has a fraction, the note beside the
    // case shows it.
    const Pripad pripady[] = {
        {0, 2, 1, 10, Rgb(0xFF, 0x80, 0x80)},   // 1.5*2+7
        {1, 1, 1, 8, Rgb(0x2D, 0x48, 0x0A)},    // 8.5
        {2, 0, 1.5, 10, Rgb(0x51, 0x7D, 0x11)}, // 10.5
        {3, 1, 1, 6, Rgb(0x6D, 0xB1, 0x19)},
        {4, 3, 1, 5, Rgb(0x80, 0x80, 0x80)},
        {5, 2, 1, 1, Rgb(0x89, 0xAE, 0xD5)},    // 1.67
        {6, 1.5, 2, 6, Rgb(0x89, 0xAE, 0xD5)},
        {7, 4, 1, 3, Rgb(0x6D, 0xB1, 0x19)},
        {8, 4, 1, 1, Rgb(0, 0, 0)},             // 1.8
        {9, 5, 1, 2, Rgb(0xFF, 0x80, 0x80)},
        {10, 2, 1, 2, Rgb(0x80, 0x80, 0x80)},   // 2.5
        {11, 6, 1, 3, Rgb(0x89, 0xAE, 0xD5)},
    };
    for (const Pripad& p : pripady) {
        auto e = Objekt(1, typentity::Linie, p.druh, {});
        const TStylEntity s = e->Styl(0xFFFFFF, p.z, p.w);
        EXPECT_TRUE(s.Pero && s.PeroViditelne) << p.druh;
        EXPECT_EQ(s.SirkaPera, p.sirka) << p.druh;
        EXPECT_EQ(s.BarvaPera, p.barva) << p.druh;
        // False means that the brush is not to be touched, which is different from setting an
        // empty brush.
        EXPECT_FALSE(s.Stetec) << p.druh;
    }
    // These three subtypes set a pen that draws nothing and an empty brush, so both replace what
    // the painter had before.
    for (int druh : {12, 13, 14}) {
        const TStylEntity s = Objekt(1, typentity::Linie, druh, {})->Styl(0xFFFFFF, 5, 3);
        EXPECT_TRUE(s.Pero);
        EXPECT_FALSE(s.PeroViditelne);
        EXPECT_EQ(s.SirkaPera, 0);
        EXPECT_TRUE(s.Stetec);
        EXPECT_EQ(s.StylStetce, TStylStetce::Zadny);
        EXPECT_EQ(s.BarvaPera, druh == 14 ? Rgb(0xFF, 0, 0) : Rgb(0x89, 0xAE, 0xD5));
    }
}

TEST(TEntita, StyleOfAreas)
{
    using S = TStylStetce;
    // A colour that no subtype has of its own, so wherever it turns up the style must have taken
    // it from the argument.
    constexpr uint32_t pozadi = Rgb(0x12, 0x34, 0x56);
    constexpr uint32_t seda = Rgb(0x80, 0x80, 0x80);
    struct Pripad {
        int druh;
        bool stetec;
        uint32_t barvaStetce;
        S styl;
        bool pero;
        uint32_t barvaPera;
    };
    // Subtypes 0 to 21 in order. Subtypes 1 and 11 are filled with the background colour and so
    // blank out what lies below them. Subtype 5 draws nothing at all, since it has no brush and
    // its pen is invisible.
    const Pripad pripady[] = {
        {0, true, Rgb(0xB8, 0xD2, 0x95), S::Plny, true, Rgb(0xB8, 0xD2, 0x95)},
        {1, true, pozadi, S::Plny, true, pozadi},
        {2, true, Rgb(0xD1, 0xC2, 0xA0), S::Plny, true, Rgb(0xD1, 0xC2, 0xA0)},
        {3, true, Rgb(0x89, 0xAE, 0xD5), S::Plny, true, Rgb(0x89, 0xAE, 0xD5)},
        {4, true, seda, S::ZpetnaUhlopricka, false, seda},
        {5, false, 0, S::Plny, false, pozadi},
        {6, true, Rgb(0x5D, 0xB1, 0xFF), S::Vodorovne, false, Rgb(0x5D, 0xB1, 0xFF)},
        {7, true, Rgb(0x5D, 0xB1, 0xFF), S::Krizove, false, Rgb(0x5D, 0xB1, 0xFF)},
        {8, false, 0, S::Plny, true, Rgb(0xC6, 0xE7, 0x94)},
        {9, false, 0, S::Plny, true, Rgb(0xC6, 0xE7, 0x94)},
        {10, false, 0, S::Plny, true, Rgb(0xC6, 0xE7, 0x94)},
        {11, true, pozadi, S::Plny, true, pozadi},
        {12, true, Rgb(0, 0, 0xFF), S::ZpetnaUhlopricka, true, Rgb(0, 0, 0xFF)},
        {13, true, Rgb(0xFF, 0, 0), S::ZpetnaUhlopricka, true, Rgb(0xFF, 0, 0)},
        {14, true, Rgb(0, 0, 0), S::ZpetnaUhlopricka, true, Rgb(0, 0, 0)},
        {15, false, 0, S::Plny, true, Rgb(0xC3, 0xF5, 0xD6)},
        {16, true, Rgb(0xD3, 0xD3, 0xD3), S::Plny, true, Rgb(0xD3, 0xD3, 0xD3)},
        {17, true, Rgb(0xCF, 0x94, 0x69), S::Plny, true, Rgb(0xCF, 0x94, 0x69)},
        {18, true, Rgb(0x3F, 0x7C, 0xFF), S::Plny, true, Rgb(0x3F, 0x7C, 0xFF)},
        {19, true, Rgb(0, 0x80, 0), S::DopreduUhlopricka, true, Rgb(0, 0x80, 0)},
        {20, true, Rgb(0xD6, 0xE5, 0xF4), S::Plny, true, Rgb(0xD6, 0xE5, 0xF4)},
        {21, true, seda, S::UhlopricnyKriz, false, seda},
    };
    for (const Pripad& p : pripady) {
        // The values 7 and 3 would widen a line, so a pen width of 1 proves that they are not
        // used.
        const TStylEntity s = Objekt(1, typentity::Plocha, p.druh, {})->Styl(pozadi, 7, 3);
        EXPECT_TRUE(s.Pero) << p.druh;
        EXPECT_EQ(s.SirkaPera, 1) << p.druh;  // areas ignore z and w
        EXPECT_EQ(s.PeroViditelne, p.pero) << p.druh;
        EXPECT_EQ(s.BarvaPera, p.barvaPera) << p.druh;
        EXPECT_EQ(s.Stetec, p.stetec) << p.druh;
        // Without a brush its colour and pattern mean nothing, so they are not compared.
        if (p.stetec) {
            EXPECT_EQ(s.BarvaStetce, p.barvaStetce) << p.druh;
            EXPECT_EQ(s.StylStetce, p.styl) << p.druh;
        }
    }
}

TEST(TEntita, NastavStylSetsThePainter)
{
    // Declared before the painter, because the image has to live longer than the painter that
    // draws on it.
    QImage obr(4, 4, QImage::Format_RGB32);
    QPainter p(&obr);
    // An unusual pattern and a dashed pen, easy to tell from anything NastavStyl sets, so what it
    // leaves alone can be recognised.
    const QBrush puvodni(QColor(1, 2, 3), Qt::Dense4Pattern);
    const QPen puvodniPero(QColor(9, 8, 7), 3, Qt::DashLine);

    // Puts the original brush and pen back before each call, so no case inherits the result of the
    // one before.
    const auto nastav = [&](int typ, int druh, double z, double w) {
        p.setBrush(puvodni);
        p.setPen(puvodniPero);
        Objekt(1, typ, druh, {})->NastavStyl(p, Rgb(0xFF, 0xFF, 0xFF), z, w);
    };

    nastav(typentity::Plocha, 4, 0, 1);  // grey backward hatch, no outline
    EXPECT_EQ(p.brush().style(), Qt::BDiagPattern);
    EXPECT_EQ(p.brush().color(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(p.pen().style(), Qt::NoPen);

    nastav(typentity::Plocha, 8, 0, 1);  // orchard: outline only, the caller's brush stays
    EXPECT_EQ(p.brush(), puvodni);
    EXPECT_EQ(p.pen().color(), QColor(0xC6, 0xE7, 0x94));
    EXPECT_EQ(p.pen().style(), Qt::SolidLine);
    EXPECT_EQ(p.pen().width(), 1);

    nastav(typentity::Plocha, 0, 0, 1);
    EXPECT_EQ(p.brush().style(), Qt::SolidPattern);
    EXPECT_EQ(p.brush().color(), QColor(0xB8, 0xD2, 0x95));  // colours are 0x00BBGGRR inside

    nastav(typentity::Linie, 4, 3, 1);
    // The same width as in the table for lines: subtype 4 with z 3 and w 1.
    EXPECT_EQ(p.pen().width(), 5);
    EXPECT_EQ(p.pen().color(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(p.brush(), puvodni);

    nastav(typentity::Linie, 13, 3, 1);
    EXPECT_EQ(p.pen().style(), Qt::NoPen);
    EXPECT_EQ(p.brush().style(), Qt::NoBrush);

    nastav(typentity::Napis, 0, 3, 1);  // labels set nothing
    EXPECT_EQ(p.pen(), puvodniPero);
    EXPECT_EQ(p.brush(), puvodni);

    // On the map's canvas the canvas's own pen follows too.
    TPlatno platno(p, TDruhPlatna::Obrazek);
    Objekt(1, typentity::Linie, 6, {})->NastavStyl(platno, 0xFFFFFF, 1.5, 2);
    EXPECT_EQ(platno.StylPera(), TStylPera::Plna);
    EXPECT_EQ(platno.SirkaPera(), 6);
    EXPECT_EQ(platno.BarvaPera(), Rgb(0x89, 0xAE, 0xD5));
    EXPECT_EQ(p.pen().width(), 6);
    Objekt(1, typentity::Plocha, 21, {})->NastavStyl(platno, 0xFFFFFF, 0, 1);
    // The canvas is told of an invisible pen too, and it no longer reports the solid line set just
    // before.
    EXPECT_EQ(platno.StylPera(), TStylPera::Zadna);
    EXPECT_EQ(p.brush().style(), Qt::DiagCrossPattern);
}

TEST(TUkazateleNaEntity, CursorProtocolAndLookups)
{
    TUkazateleNaEntity s;
    EXPECT_EQ(s.Dalsi(), nullptr);
    EXPECT_EQ(s.Prvni(), nullptr);
    // An empty list gives -1, one less than the lowest ID usually expected, 0.
    EXPECT_EQ(s.MaxId(), -1);

    auto a = Objekt(4, 0, 0, {});
    auto b = Objekt(9, 1, 0, {});
    auto c = Objekt(2, 2, 0, {});
    s.Pridej(a.get());
    s.Pridej(nullptr);  // tolerated by the walks and lookups
    s.Pridej(b.get());
    s.Pridej(c.get());
    // The null pointer counts as an element, so there are four although only three objects were
    // added.
    EXPECT_EQ(s.Pocet(), 4);
    EXPECT_EQ(s.Aktualni(), nullptr);  // adding does not move the cursor

    EXPECT_EQ(s.NajdiPodleId(9), b.get());
    EXPECT_EQ(s.Aktualni(), b.get());  // left on the object found
    EXPECT_EQ(s.Dalsi(), c.get());
    // A lookup that fails also takes the cursor off its old place, so a walk must not go on after
    // it without starting again.
    EXPECT_EQ(s.NajdiPodleId(77), nullptr);
    EXPECT_EQ(s.Aktualni(), nullptr);
    EXPECT_EQ(s.Dalsi(), nullptr);  // off stays off

    EXPECT_EQ(s.MaxId(), 9);
    EXPECT_EQ(s.Aktualni(), nullptr);

    EXPECT_EQ(s.Prvni(), a.get());
    EXPECT_EQ(s.Predchozi(), nullptr);  // before the first: off
    EXPECT_EQ(s.Dalsi(), nullptr);

    s.NajdiPodleId(2);
    // The search put the cursor on the last element, and the one before it is b.
    EXPECT_EQ(s.Predchozi(), b.get());
    s.NajdiPodleId(2);
    s.OdeberPosledni();  // removing the element under the cursor sets it off
    EXPECT_EQ(s.Aktualni(), nullptr);
    EXPECT_EQ(s.Pocet(), 3);
    // Three elements are left for four calls, so the last call meets an empty list.
    s.OdeberPosledni();
    s.OdeberPosledni();
    s.OdeberPosledni();
    s.OdeberPosledni();  // nothing left: no effect
    EXPECT_EQ(s.Pocet(), 0);

    // This list is used by index alone here, and an index outside it gives null.
    TVektorEntit v;
    v.Pridej(a.get());
    v.Pridej(b.get());
    EXPECT_EQ(v.Prvek(1), b.get());
    EXPECT_EQ(v.Prvek(2), nullptr);
    EXPECT_EQ(v.Prvek(-1), nullptr);
    EXPECT_TRUE(v.Obsahuje(a.get()));
    EXPECT_FALSE(v.Obsahuje(c.get()));
    v.Vyprazdni();
    EXPECT_EQ(v.Pocet(), 0);
}

TEST(TUkazateleNaEntity, OnlySmazVseAndOdeberASmazDelete)
{
    Pocitana* zbyva = nullptr;
    Pocitana::smazano = 0;
    {
        TUkazateleNaEntity s;
        auto* a = new Pocitana;
        auto* b = new Pocitana;
        s.Pridej(a);
        s.Pridej(b);
        // The same object is in the list twice, so deleting it once for each occurrence would free
        // it twice.
        s.Pridej(a);
        s.Prvni();
        s.OdeberASmaz(a);  // both occurrences, deleted once
        EXPECT_EQ(Pocitana::smazano, 1);
        EXPECT_EQ(s.Pocet(), 1);
        // The cursor stood on a removed element and goes off rather than moving on to b.
        EXPECT_EQ(s.Aktualni(), nullptr);
        EXPECT_EQ(s.Prvni(), b);
        s.SmazVse();
        EXPECT_EQ(Pocitana::smazano, 2);
        EXPECT_EQ(s.Pocet(), 0);
        EXPECT_EQ(s.Aktualni(), nullptr);

        zbyva = new Pocitana;
        s.Pridej(zbyva);
        s.OdeberPosledni();  // does not delete
    }
    // The count would be 3 if either the removal or the destructor had deleted the object. That is
    // why the test deletes it by hand afterwards.
    EXPECT_EQ(Pocitana::smazano, 2);  // nor does the list's destructor
    delete zbyva;
}

namespace {

struct VrstvyFixture : ::testing::Test {
    // Owns the six objects; seznam gets plain pointers and does not delete them.
    std::vector<std::unique_ptr<TEntita>> objekty;
    TUkazateleNaEntity seznam;
    QString slozka;

    void SetUp() override
    {
        slozka = bltest::freshDir("plt");
        // The set covers each choice of layer: objects 1 and 4 are areas of subtype 0 with five
        // points together, object 3 is an area of subtype 3, object 6 is a line, and objects 2 and
        // 5 are labels of different subtypes.
        objekty.push_back(Objekt(1, typentity::Plocha, 0, {{14.1, 49.9}, {14.2, 49.9}, {14.2, 49.8}}, "Les"));
        objekty.push_back(Objekt(2, typentity::Napis, 0, {{15.5, 50.25}}, "Sněžka"));
        objekty.push_back(Objekt(3, typentity::Plocha, 3, {{1, 1}, {2, 2}}));
        objekty.push_back(Objekt(4, typentity::Plocha, 0, {{-0.5, -12.125}, {100.000001, 8}}));
        objekty.push_back(Objekt(5, typentity::Napis, 7, {{16, 49}, {16.1, 49.1}}));
        objekty.push_back(Objekt(6, typentity::Linie, 0, {{13, 48}}));
        for (auto& o : objekty)
            seznam.Pridej(o.get());
    }
};

}  // namespace

TEST_F(VrstvyFixture, LayerOfForestsIsWrittenAsOziTrack)
{
    // Layer 15 is area subtype 0. The name has no extension, so ".plt" is added.
    ASSERT_TRUE(seznam.ExportujVrstvuPlt((slozka + "/lesy").toStdString(), 15));
    const std::string text = bltest::readFileBytes(slozka + "/lesy.plt");
    // The sixth line gives the number of points, 3 + 2 = 5. Each point has its latitude first,
    // although the outline stores the longitude first. The 1 in the third column marks the first
    // point of an object; the 0 continues it.
    EXPECT_EQ(text,
              "OziExplorer Track Point File Version 2.1\r\n"
              "WGS 84\r\n"
              "Altitude is in Feet\r\n"
              "Reserved 3\r\n"
              "0,2,255,Bralinovka www.bralinovka.cz ,0,0,2,8421376\r\n"
              "5\r\n"
              "  49.900000,  14.100000,1, -777.0, 0.0000000,,\r\n"
              "  49.900000,  14.200000,0, -777.0, 0.0000000,,\r\n"
              "  49.800000,  14.200000,0, -777.0, 0.0000000,,\r\n"
              " -12.125000,  -0.500000,1, -777.0, 0.0000000,,\r\n"
              "   8.000000, 100.000001,0, -777.0, 0.0000000,,\r\n");
}

TEST_F(VrstvyFixture, LayersSelectKindAndSubtype)
{
    struct Pripad {
        int vrstva;
        int pocet;
    };
    // 37 labels of any subtype, 0 line subtype 0, 18 water, 36 nothing.
    for (Pripad p : {Pripad{37, 3}, Pripad{0, 1}, Pripad{18, 2}, Pripad{36, 0}}) {
        const QString soubor = slozka + "/v" + QString::number(p.vrstva) + ".PLT";
        // A valid layer without objects still succeeds and writes a file with the count 0, as
        // layer 36 shows.
        ASSERT_TRUE(seznam.ExportujVrstvuPlt(soubor.toStdString(), p.vrstva));
        const std::string text = bltest::readFileBytes(soubor);  // ".PLT" kept, nothing appended
        const auto radky = QString::fromStdString(text).split("\r\n");
        // Stops here if the file is too short, since the next check reads the sixth line.
        ASSERT_GE(radky.size(), 6);
        EXPECT_EQ(radky[5].toStdString(), std::to_string(p.pocet)) << p.vrstva;
        // Splitting leaves an empty piece after the final CR LF. For layer 37 that makes 6 + 3 + 1
        // = 10.
        EXPECT_EQ(radky.size(), 6 + p.pocet + 1) << p.vrstva;  // the last line ends with CR LF too
    }
    // The layer number is checked before a file is made, so nothing is left behind.
    EXPECT_FALSE(seznam.ExportujVrstvuPlt((slozka + "/x").toStdString(), 38));
    EXPECT_FALSE(seznam.ExportujVrstvuPlt((slozka + "/x").toStdString(), -1));
    EXPECT_FALSE(QFile::exists(slozka + "/x.plt"));
}

TEST_F(VrstvyFixture, FileThatCannotBeCreatedIsReported)
{
    EXPECT_FALSE(seznam.ExportujVrstvuPlt((slozka + "/chybi/lesy.plt").toStdString(), 15));
    EXPECT_FALSE(QFile::exists(slozka + "/chybi/lesy.plt"));
}

// The write itself fails (a file size limit, which holds for root too).
TEST_F(VrstvyFixture, FailedExportLeavesTheOldFile)
{
    const QString soubor = slozka + "/stary.plt";
    bltest::writeFileBytes(soubor, "old");
    // Starts as true, so only the call itself can make it false.
    bool zapsano = true;
    {
        // The first header line alone is longer than 32 bytes, so the write has to break off. The
        // inner block lifts the limit again before the result is checked.
        bltest::ScopedFileSizeLimit limit(32);
        ASSERT_TRUE(limit.active());
        zapsano = seznam.ExportujVrstvuPlt(soubor.toStdString(), 15);
    }
    EXPECT_FALSE(zapsano);
    // Keeping "old" means that the new content must not be written straight over the existing
    // file.
    EXPECT_EQ(bltest::readFileBytes(soubor), "old");
}

TEST_F(VrstvyFixture, GpsBabelReadsTheTrack)
{
    // An outside program reads the file, which checks the format independently of the text
    // expected above. Where it is not installed, the test is skipped and does not fail.
    const QString gpsbabel = QStandardPaths::findExecutable("gpsbabel");
    if (gpsbabel.isEmpty())
        GTEST_SKIP() << "gpsbabel is not installed";
    const QString plt = slozka + "/layer.plt";
    const QString gpx = slozka + "/out.gpx";
    ASSERT_TRUE(seznam.ExportujVrstvuPlt(plt.toStdString(), 15));

    QProcess proces;
    proces.start(gpsbabel, {"-i", "ozi", "-f", plt, "-o", "gpx", "-F", gpx});
    // Gives up after 30 seconds, so a hanging program cannot block the run.
    ASSERT_TRUE(proces.waitForFinished(30000));
    ASSERT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().toStdString();

    const QString text = QString::fromStdString(bltest::readFileBytes(gpx));
    QRegularExpression trkpt(R"re(<trkpt lat="([-0-9.]+)" lon="([-0-9.]+)")re");
    std::vector<std::pair<double, double>> body;
    // The loop has no step of its own because it.next() moves on.
    for (auto it = trkpt.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        body.emplace_back(bl::parseFloat(m.captured(1).toStdString()), bl::parseFloat(m.captured(2).toStdString()));
    }
    // Latitude comes first here, as in the pattern, which is the other way round from the outlines
    // in SetUp.
    const std::vector<std::pair<double, double>> ocekavane = {
        {49.9, 14.1}, {49.9, 14.2}, {49.8, 14.2}, {-12.125, -0.5}, {8, 100.000001}};
    // Must stop on a difference, since the loop below uses one index for both lists.
    ASSERT_EQ(body.size(), ocekavane.size()) << text.toStdString();
    for (size_t i = 0; i < body.size(); ++i) {
        // The file holds six decimals, so the tolerance is one unit of the last one.
        EXPECT_NEAR(body[i].first, ocekavane[i].first, 1e-6);
        EXPECT_NEAR(body[i].second, ocekavane[i].second, 1e-6);
    }
    // Each object starts a segment of its own.
    EXPECT_EQ(text.count("<trkseg>"), 2) << text.toStdString();
}
