/*
 * Keeps a map object's fields and outline valid while they are read, copied and written, and
 * derives the pen and brush it is drawn with. Both stored forms are read through NastavPolozku,
 * one value at a time, so outline points are built up across calls and a half-built last one is
 * removed at the end. Kind has to be set before subtype, because the kind decides which subtypes
 * are accepted. Drawing goes through Styl, which only computes a description; NastavStyl and
 * PouzijStyl then apply it to a painter or canvas.
 */
#include "model/TEntita.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPen>

#include <algorithm>

#include "model/Kodovani.h"
#include "model/Konstanty.h"
#include "model/TNazvyKonstant.h"
#include "model/TPlatno.h"
#include "platform/Numbers.h"

namespace {


// Packs red into the lowest byte: Rgb(0x5D, 0xB1, 0xFF) is 0x00FFB15D.
constexpr uint32_t Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

// Unpacks by channel because QColor's own packed form has red and blue the other way round;
// passing the number directly would swap them.
QColor Barva(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// The upper bound is excluded, so with 22 entries 21 passes and 22 does not.
bool VRozsahu(int hodnota, int pocet) { return hodnota >= 0 && hodnota < pocet; }

// Whether `druh` is a valid subtype of an object of kind `typ`; labels have
// no subtype table of their own.
bool PlatnyDruh(int typ, int druh)
{
    switch (typ) {
    case typentity::Plocha: return VRozsahu(druh, typentity::PocetPloch);
    case typentity::Linie: return VRozsahu(druh, typentity::PocetLinii);
    default: return druh >= 0;
    }
}


Qt::BrushStyle QtStyl(TStylStetce s)
{
    switch (s) {
    case TStylStetce::Plny: return Qt::SolidPattern;
    case TStylStetce::Zadny: return Qt::NoBrush;
    case TStylStetce::ZpetnaUhlopricka: return Qt::BDiagPattern;
    case TStylStetce::Vodorovne: return Qt::HorPattern;
    case TStylStetce::Krizove: return Qt::CrossPattern;
    case TStylStetce::DopreduUhlopricka: return Qt::FDiagPattern;
    case TStylStetce::UhlopricnyKriz: return Qt::DiagCrossPattern;
    }
    // Reached only by a value outside the enumeration. Without a default label the compiler can
    // warn when a new style is not handled above.
    return Qt::SolidPattern;
}

}  // namespace

// The methods below use BodyTvaru without a null check, so it has to exist from construction on
// and must never be reset to null.
TEntita::TEntita() : BodyTvaru(std::make_unique<TBody>()) {}

TEntita::~TEntita() = default;

std::string TEntita::NazevNeboId() const
{
    if (!Nazev.empty())
        return Nazev;
    // Appended, not inserted before: GCC's -O3 mistakes the insert of
    // `"(" + std::string&&` for an overlapping copy.
    std::string s = "(";
    s += std::to_string(ID);
    s += ')';
    return s;
}

std::string TEntita::NazevDruhu(const TNazvyKonstant& nazvy) const
{
    if (TypObjektu == typentity::Plocha)
        return nazvy.PlosnaEntita(Druh);
    if (TypObjektu == typentity::Linie)
        return nazvy.LiniovaEntita(Druh);
    return {};
}

// The swap comes before the null and same-object checks, so they hold for both directions. The ID
// is copied as well, so both objects share it until the caller assigns another.
void TEntita::Kopiruj(TEntita* zdroj, TEntita* cil, bool prohodit)
{
    if (prohodit)
        std::swap(zdroj, cil);
    if (!zdroj || !cil || zdroj == cil)
        return;
    cil->TypObjektu = zdroj->TypObjektu;
    cil->Druh = zdroj->Druh;
    cil->Poznamka = zdroj->Poznamka;
    cil->Nazev = zdroj->Nazev;
    cil->ID = zdroj->ID;
    cil->ZobrazeniNazvu = zdroj->ZobrazeniNazvu;
    // The assignment destroys the previous outline of cil, so a pointer to that TBody kept
    // elsewhere becomes invalid.
    cil->BodyTvaru = zdroj->BodyTvaru->Kopiruj();
}

TEntita* TEntita::VytvorKopii() const
{
    auto* kopie = new TEntita;
    // The const_cast is harmless to this object because, without prohodit, Kopiruj only reads from
    // its first argument.
    Kopiruj(const_cast<TEntita*>(this), kopie);
    return kopie;
}

void TEntita::NastavPolozku(int pole, std::string_view text)
{
    switch (pole) {
    case 0: ID = bl::parseInt(text); break;
    case 1: Nazev = text; break;
    case 2: {
        const int typ = bl::parseInt(text);
        TypObjektu = VRozsahu(typ, typentity::Pocet) ? typ : typentity::Plocha;
        // A subtype set earlier may not exist for the new kind: subtype 20 is valid for an area,
        // but a line has only 0 to 14, so it becomes 0.
        if (!PlatnyDruh(TypObjektu, Druh))
            Druh = 0;
        break;
    }
    case 3: {
        const int druh = bl::parseInt(text);
        // Judged by the current kind, which is why both writers put field 2 before field 3. Read
        // the other way round, area subtype 20 would be lost on an object still marked as a line.
        Druh = PlatnyDruh(TypObjektu, druh) ? druh : 0;
        break;
    }
    case 4: {
        // An object without points is written to the text record with an empty outline field,
        // which must not start a point.
        if (text.empty())
            break;
        const double hodnota = bl::parseDecimal(text);
        // Values come alternately as longitude and latitude, and NejmensiFloat in Y marks a point
        // still waiting for its latitude. For 14.5 and then 50.1, the first call adds (14.5,
        // NejmensiFloat) and the second completes it to (14.5, 50.1); the next value starts a new
        // point.
        TBod* posledni = BodyTvaru->Pocet() ? BodyTvaru->Bod(BodyTvaru->Pocet() - 1) : nullptr;
        if (posledni && posledni->Y == NejmensiFloat)
            posledni->Y = hodnota;
        else
            BodyTvaru->Pridej(hodnota, NejmensiFloat, 0);
        break;
    }
    case 5: Poznamka = text; break;
    case 6: {
        const int z = bl::parseInt(text);
        ZobrazeniNazvu = VRozsahu(z, 4) ? z : zobrazeninazvu::Nenastaveno;
        break;
    }
    default: break;
    }
}


std::string TEntita::UlozDoTextu() const
{
    std::string obrys;
    for (const std::string& h : BodyTvaru->Hodnoty()) {
        // The separator goes only between values, so two points give four values with three
        // semicolons and an empty outline gives an empty field.
        if (!obrys.empty())
            obrys += ';';
        obrys += h;
    }
    return TTextovyZaznam("ENTITA")
        .Cele(ID)
        .Text(Nazev)
        .Cele(TypObjektu)
        .Cele(Druh)
        .Surovy(obrys)
        .Text(Poznamka)
        .Cele(ZobrazeniNazvu)
        .Text();
}

void TEntita::NactiZTextu(std::string_view text)
{
    // Field 4 only appends, so without clearing, the points read would follow the old ones.
    BodyTvaru->SmazVse();
    CtiTextovyZaznam(text, [this](int pole, const std::string& hodnota) { NastavPolozku(pole, hodnota); }, ';');
    // An odd number of values leaves the last point without a latitude: five values give two
    // points. A name display of 0 stays 0 here, since the default is filled in by DokonciNacteni.
    OdeberNedokoncenyBod();
}

void TEntita::UlozDoSouboru(std::string& soubor, int konec) const
{
    using kodovani::DalsiPolozka;
    ZapisPolozku(0, bl::formatInt(ID), DalsiPolozka, soubor);
    ZapisPolozku(1, Nazev, DalsiPolozka, soubor);
    ZapisPolozku(2, bl::formatInt(TypObjektu), DalsiPolozka, soubor);
    ZapisPolozku(3, bl::formatInt(Druh), DalsiPolozka, soubor);
    ZapisPolozku(6, bl::formatInt(ZobrazeniNazvu), DalsiPolozka, soubor);
    if (BodyTvaru->Pocet())
        ZapisSeznam(4, BodyTvaru->Hodnoty(), DalsiPolozka, soubor);
    // The note is last because it carries konec, so it is passed on even when empty.
    ZapisPolozku(5, Poznamka, konec, soubor);
}

void TEntita::OdeberNedokoncenyBod()
{
    if (BodyTvaru->Pocet() && BodyTvaru->Bod(BodyTvaru->Pocet() - 1)->Y == NejmensiFloat)
        BodyTvaru->OdeberPosledni();
}

// Call it once the whole record is in: the default depends on the final kind and subtype, and
// earlier a point might still be waiting for its latitude.
void TEntita::DokonciNacteni()
{
    OdeberNedokoncenyBod();
    if (ZobrazeniNazvu == zobrazeninazvu::Nenastaveno)
        ZobrazeniNazvu = VychoziZobrazeniNazvu(TypObjektu, Druh);
}

int TEntita::VychoziZobrazeniNazvu(int typ, int druh)
{
    // Bounds come from the tables themselves, so a subtype without an entry gives Nenastaveno
    // instead of reading past the end.
    if (typ == typentity::Plocha)
        return VRozsahu(druh, int(VychoziZobrazeniNazvuPloch.size())) ? VychoziZobrazeniNazvuPloch[size_t(druh)]
                                                                       : zobrazeninazvu::Nenastaveno;
    // Labels take the line table too.
    return VRozsahu(druh, int(VychoziZobrazeniNazvuLinii.size())) ? VychoziZobrazeniNazvuLinii[size_t(druh)]
                                                                   : zobrazeninazvu::Nenastaveno;
}

TStylEntity TEntita::Styl(uint32_t pozadi, double z, double w) const
{
    // The default style sets neither pen nor brush, so the early returns for labels and
    // out-of-range subtypes change nothing on the canvas.
    TStylEntity s;
    if (TypObjektu == typentity::Plocha) {
        if (!VRozsahu(Druh, typentity::PocetPloch))
            return s;
        s.Pero = true;
        s.SirkaPera = 1;
        s.PeroViditelne = true;
        // The pen takes the fill's colour too, so the outline merges with the area unless
        // skryjPero hides it afterwards.
        const auto stetec = [&s](uint32_t barva, TStylStetce styl) {
            s.Stetec = true;
            s.BarvaStetce = barva;
            s.StylStetce = styl;
            s.BarvaPera = barva;
        };
        const auto skryjPero = [&s](uint32_t barva) {
            s.PeroViditelne = false;
            s.BarvaPera = barva;
        };
        const uint32_t seda = Rgb(0x80, 0x80, 0x80);
        const uint32_t bazina = Rgb(0x5D, 0xB1, 0xFF);
        switch (Druh) {
        case 0: stetec(Rgb(0xB8, 0xD2, 0x95), TStylStetce::Plny); break;
        // A solid fill in the background colour covers whatever was drawn beneath the area.
        case 1: stetec(pozadi, TStylStetce::Plny); break;
        case 2: stetec(Rgb(0xD1, 0xC2, 0xA0), TStylStetce::Plny); break;
        case 3: stetec(Rgb(0x89, 0xAE, 0xD5), TStylStetce::Plny); break;
        case 4: stetec(seda, TStylStetce::ZpetnaUhlopricka); skryjPero(seda); break;
        // No brush is set here, nor for subtypes 8 to 10 and 15, so these areas are filled with
        // whatever brush the caller left on the painter.
        case 5: skryjPero(pozadi); break;
        case 6: stetec(bazina, TStylStetce::Vodorovne); skryjPero(bazina); break;
        case 7: stetec(bazina, TStylStetce::Krizove); skryjPero(bazina); break;
        case 8:
        case 9:
        case 10: s.BarvaPera = Rgb(0xC6, 0xE7, 0x94); break;
        case 11: stetec(pozadi, TStylStetce::Plny); break;
        case 12: stetec(Rgb(0x00, 0x00, 0xFF), TStylStetce::ZpetnaUhlopricka); break;
        case 13: stetec(Rgb(0xFF, 0x00, 0x00), TStylStetce::ZpetnaUhlopricka); break;
        case 14: stetec(Rgb(0x00, 0x00, 0x00), TStylStetce::ZpetnaUhlopricka); break;
        case 15: s.BarvaPera = Rgb(0xC3, 0xF5, 0xD6); break;
        case 16: stetec(Rgb(0xD3, 0xD3, 0xD3), TStylStetce::Plny); break;
        case 17: stetec(Rgb(0xCF, 0x94, 0x69), TStylStetce::Plny); break;
        case 18: stetec(Rgb(0x3F, 0x7C, 0xFF), TStylStetce::Plny); break;
        case 19: stetec(Rgb(0x00, 0x80, 0x00), TStylStetce::DopreduUhlopricka); break;
        case 20: stetec(Rgb(0xD6, 0xE5, 0xF4), TStylStetce::Plny); break;
        case 21: stetec(seda, TStylStetce::UhlopricnyKriz); skryjPero(seda); break;
        }
        return s;
    }
    if (TypObjektu != typentity::Linie || !VRozsahu(Druh, typentity::PocetLinii))
        return s;

    const uint32_t voda = Rgb(0x89, 0xAE, 0xD5);
    double sirka = 0;
    uint32_t barva = 0;
    switch (Druh) {
    // Widths grow with z and are scaled by w; both are double, so z / 3 keeps its fraction. With z
    // = 2 and w = 1, subtype 0 gives 1.5 * 2 + 7 = 10.
    case 0: sirka = w * (1.5 * z + 7); barva = Rgb(0xFF, 0x80, 0x80); break;
    case 1: sirka = w * (1.5 * z + 7); barva = Rgb(0x2D, 0x48, 0x0A); break;
    case 2: sirka = w * (1.5 * z + 7); barva = Rgb(0x51, 0x7D, 0x11); break;
    case 3: sirka = w * (z + 5); barva = Rgb(0x6D, 0xB1, 0x19); break;
    case 4: sirka = w * (z / 3 + 4); barva = Rgb(0x80, 0x80, 0x80); break;
    case 5: sirka = w * (z / 3 + 1); barva = voda; break;
    case 6: sirka = w * (z / 1.5 + 2); barva = voda; break;
    case 7: sirka = w * (z / 3 + 2); barva = Rgb(0x6D, 0xB1, 0x19); break;
    case 8: sirka = w * (z / 5 + 1); barva = Rgb(0x00, 0x00, 0x00); break;
    case 9: sirka = w * (z / 5 + 1); barva = Rgb(0xFF, 0x80, 0x80); break;
    case 10: sirka = w * (z / 4 + 2); barva = Rgb(0x80, 0x80, 0x80); break;
    case 11: sirka = w * (z / 3 + 1); barva = voda; break;
    // Subtypes 12 to 14 need no width here, as the branch for Druh >= 12 below sets it to 0.
    case 12:
    case 13: barva = voda; break;
    case 14: barva = Rgb(0xFF, 0x00, 0x00); break;
    }
    s.Pero = true;
    s.BarvaPera = barva;
    if (Druh >= 12) {
        // Drawn by the map as a dashed line of its own; the pen and brush
        // must not add an outline or a fill.
        s.SirkaPera = 0;
        s.PeroViditelne = false;
        // The brush must be marked as set even though its style is empty; otherwise the brush of
        // the previously drawn object would stay and fill the line's shape.
        s.Stetec = true;
        s.StylStetce = TStylStetce::Zadny;
        s.BarvaStetce = barva;
    } else {
        // With z = 2 and w = 1, subtype 5 gives 1.67 and so 1. A small w can bring the result to
        // 0, which Qt draws as a one-pixel pen at any scale.
        s.SirkaPera = int(sirka);  // truncation toward zero
    }
    return s;
}

void PouzijStyl(QPainter& platno, const TStylEntity& styl)
{
    // A part not marked as set is skipped, so the painter keeps its earlier pen or brush.
    if (styl.Pero) {
        QPen pero(Barva(styl.BarvaPera));
        pero.setWidth(styl.SirkaPera);
        pero.setStyle(styl.PeroViditelne ? Qt::SolidLine : Qt::NoPen);
        if (styl.SirkaPera > 1) {
            // Wide pens of the Windows canvas have round ends and joins.
            pero.setCapStyle(Qt::RoundCap);
            pero.setJoinStyle(Qt::RoundJoin);
        }
        platno.setPen(pero);
    }
    if (styl.Stetec)
        platno.setBrush(QBrush(Barva(styl.BarvaStetce), QtStyl(styl.StylStetce)));
}

void TEntita::NastavStyl(QPainter& platno, uint32_t pozadi, double z, double w) const
{
    PouzijStyl(platno, Styl(pozadi, z, w));
}

void TEntita::NastavStyl(TPlatno& platno, uint32_t pozadi, double z, double w) const
{
    // Both the canvas's own pen (segments) and the painter (polygons,
    // polylines) draw the object.
    const TStylEntity s = Styl(pozadi, z, w);
    // The canvas gets the same computed values as the painter, so segments and polygons match. The
    // brush goes to the painter alone.
    if (s.Pero)
        platno.NastavPero(s.PeroViditelne ? TStylPera::Plna : TStylPera::Zadna, s.BarvaPera, s.SirkaPera);
    PouzijStyl(platno.Painter(), s);
}

std::vector<std::string> TEntita::SloupceSeznamu(const TNazvyKonstant& nazvy) const
{
    std::vector<std::string> v;
    v.reserve(PocetSloupcuSeznamu);
    // Built from SloupecSeznamu so that a whole row and a single column cannot differ. A new
    // column needs both a case there and a higher PocetSloupcuSeznamu, or it will not appear in
    // the row.
    for (int i = 0; i < PocetSloupcuSeznamu; ++i)
        v.push_back(SloupecSeznamu(nazvy, i));
    return v;
}

std::string TEntita::SloupecSeznamu(const TNazvyKonstant& nazvy, int sloupec) const
{
    switch (sloupec) {
    case 0: return NazevNeboId();
    case 1: return std::to_string(ID);
    case 2: return nazvy.TypEntity(TypObjektu);
    case 3: return NazevDruhu(nazvy);
    case 4: return std::to_string(BodyTvaru->Pocet());
    case 5: return Poznamka;
    default: return {};
    }
}
