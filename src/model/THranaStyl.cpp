// How a path looks: its line per drawing pass, the marking lines beside it,
// its label on the map and its row in a path list.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Geometrie.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TPlatno.h"
#include "model/TUzel.h"
#include "platform/Numbers.h"

namespace {

// Red goes into the lowest byte: Rgb(0xF8, 0xBF, 0x24) is 0x24BFF8.
constexpr uint32_t Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

constexpr uint32_t Cerna = Rgb(0, 0, 0);
constexpr uint32_t Bila = Rgb(0xFF, 0xFF, 0xFF);
constexpr uint32_t Seda = Rgb(0x80, 0x80, 0x80);
constexpr uint32_t Stribrna = Rgb(0xC0, 0xC0, 0xC0);
constexpr uint32_t Namornicka = Rgb(0x00, 0x00, 0x80);
constexpr uint32_t Zluta = Rgb(0xFF, 0xFF, 0x00);
constexpr uint32_t Jantarova = Rgb(0xF8, 0xBF, 0x24);
constexpr uint32_t Cervena = Rgb(0xFF, 0x00, 0x00);

// Marking colours; each has a softer variant for the map.
enum Barva { Cerv, Modra, Zelena, Zlut, Fialova, CernaZn, Ruzova, Signalni, Purpurova };

// Blue, green, violet and black change with `barvyMapy`; the other five colours are the same in
// both sets.
uint32_t BarvaZnaceni(Barva b, bool barvyMapy)
{
    switch (b) {
    case Cerv: return Rgb(0xEC, 0x28, 0x21);
    case Modra: return barvyMapy ? Rgb(0x59, 0x5D, 0xFF) : Rgb(0x00, 0x00, 0xFF);
    case Zelena: return barvyMapy ? Rgb(0x1C, 0xA2, 0x40) : Rgb(0x0E, 0xC6, 0x00);
    case Zlut: return Rgb(0xF8, 0xBF, 0x24);
    case Fialova: return barvyMapy ? Rgb(0x81, 0x30, 0x98) : Rgb(0x80, 0x00, 0x80);
    case CernaZn: return barvyMapy ? Rgb(0x72, 0x72, 0x72) : Rgb(0x00, 0x00, 0x00);
    case Ruzova: return Rgb(0xD2, 0x07, 0x82);
    case Signalni: return Rgb(0xFF, 0x00, 0x00);
    case Purpurova: return Rgb(0xFF, 0x00, 0xFF);
    }
    return 0;
}

struct StylZnaceni {
    Barva barva;
    // Style 1 needs no dash factor and gets 0 from FaktorCarkovani, as does style 0.
    int styl;  // 0 none, 1 solid, 2..5 the segment styles with their own dash factor
};

// Indexed by code; codes that are not drawn (one-way codes shown by the
// label's arrow, pole-marked ski tracks) and unknown codes have style 0.
constexpr StylZnaceni TabulkaCyklo[] = {
    {Cerv, 0},    {Cerv, 3},   {Modra, 3},   {Zelena, 3}, {Zlut, 3},  {Fialova, 2}, {Fialova, 1},
    {Ruzova, 1},  {Signalni, 5}, {CernaZn, 3}, {Modra, 4}, {Cerv, 0}, {Ruzova, 3},
};
// The position in the table is the code, so a new code belongs at the end. Codes 1 to 4 are solid
// lines, 5 to 8 repeat the same four colours in style 2, and the one-way code 12 is not drawn.
constexpr StylZnaceni TabulkaPesi[] = {
    {Cerv, 0},  {Cerv, 1},  {Modra, 1},  {Zelena, 1}, {Zlut, 1},    {Cerv, 2},    {Modra, 2},
    {Zelena, 2}, {Zlut, 2}, {Zelena, 4}, {CernaZn, 1}, {CernaZn, 4}, {Cerv, 0},
};
// Codes 1 to 4 use style 3, while 5 to 7 share one colour and differ by style alone.
constexpr StylZnaceni TabulkaLyze[] = {
    {Cerv, 0},    {Cerv, 3},    {Modra, 3},    {Zelena, 3},   {Zlut, 3},      {Fialova, 1},
    {Fialova, 2}, {Fialova, 3}, {CernaZn, 3}, {Purpurova, 3}, {Cerv, 0},
};

template <size_t N>
StylZnaceni Najdi(const StylZnaceni (&tabulka)[N], int kod)
{
    // The bound comes from the size of the table passed in, so a lengthened table needs no change
    // here. A negative code is ruled out before the cast.
    return kod >= 0 && size_t(kod) < N ? tabulka[size_t(kod)] : StylZnaceni{Cerv, 0};
}

// Dash period of the styles 2..5 as a multiple of the pen width.
double FaktorCarkovani(int styl)
{
    switch (styl) {
    case 2: return 2.4;
    case 3: return 1.4;
    case 4: return 3.8;
    case 5: return 2.8;
    default: return 0;
    }
}

std::string NazevMista(const TUzel* uzel) { return uzel ? uzel->NazevNeboId() : std::string(); }

}  // namespace

// The passes are meant to lie on top of each other: pass 1 gives the wide base, pass 2 a narrower
// fill that leaves the base showing as an edge, and pass 3 a thin middle line for kinds 7 and 8.
// On false the three outputs keep their old values, so the caller must not draw with them.
bool THrana::StylCary(int pruchod, double w, double z, int& sirka, int& carkovani, uint32_t& barva) const
{
    // Every computed width and dash is truncated toward zero.
    const auto nastav = [&](double s, double c, uint32_t b) {
        sirka = int(s);
        carkovani = int(c);
        barva = b;
        return true;
    };
    // From z = 2 this is exactly 2 more than the fill of pass 2, leaving an edge of 1 on either
    // side. With w = 1 and z = 3 the base is 5 wide and the fill 3.
    const double vozova = z < 2 ? 2 * w + z : 2 * w + 2 + z / 3;
    switch (pruchod) {
    case 1:
        switch (TypCesty) {
        case 0: return nastav(1, 0, Cerna);
        case 1: return nastav(2, 4 * w, Cerna);
        case 2: return nastav(2, 10 * w, Cerna);
        case 3: return nastav(vozova, 0, Cerna);
        case 4:
        case 5:
        case 6: return nastav(5 * w + z, 0, Cerna);
        case 7:
        case 8: return nastav(7 * w + 2 * z, 0, Cerna);
        case 9: return nastav(2, 4 * w, Namornicka);
        case 10: return nastav(1, 0, Cerna);
        // Below z = 2 the second pass adds nothing for this kind, so the grey line stands alone.
        // From 2 on it turns black and serves as the edge of the silver fill.
        case 11: return nastav(vozova, 0, z >= 2 ? Cerna : Seda);
        default: return false;
        }
    case 2: {
        // Stops the dashed bar of kind 10 from growing further once z has reached 2.
        const double m = z >= 2 ? 2 : z;
        switch (TypCesty) {
        // The condition is tested first, so a refused pass does not touch the outputs.
        case 3: return z >= 2 && nastav(2 * w + z / 3, 0, Bila);
        // Pass 1 drew this kind 5 * w + z wide; with w = 2 and z = 1 that is 11, and the fill of 9
        // leaves 1 on each side.
        case 4: return nastav(5 * w + z - 2, 0, Bila);
        case 5: return nastav(5 * w + z - 2, 0, Zluta);
        case 6: return nastav(5 * w + z - 2, 0, Jantarova);
        case 7: return nastav(7 * w + 2 * z - 2, 0, Jantarova);
        case 8: return nastav(7 * w + 2 * z - 2, 0, Cervena);
        // Thick dashes laid over the thin solid line of pass 1. With w = 1 and z = 0 they are 3
        // wide with a dash value of 10.
        case 10: return nastav(5 * w + m - 2, (0.2 * m + 1) * 10 * w, Cerna);
        case 11: return z >= 2 && nastav(2 * w + z / 3, 0, Stribrna);
        default: return false;
        }
    }
    case 3:
        if (TypCesty == 7 || TypCesty == 8)
            return nastav(1, 0, Cerna);
        return false;
    default:
        return false;
    }
}

namespace {

// The style comes from the first-code mirror, so further codes in the list do not affect the line.
// For an unknown kind `s` is not set and must not be used.
bool StylZnaceniDruhu(const THrana& h, int druh, StylZnaceni& s)
{
    switch (druh) {
    case 1: s = Najdi(TabulkaCyklo, h.Znaceni(1)); return true;
    case 2: s = Najdi(TabulkaPesi, h.Znaceni(2)); return true;
    case 3: s = Najdi(TabulkaLyze, h.Znaceni(3)); return true;
    default: return false;
    }
}

// A period below 1 would leave the dash pattern without a step.
int PeriodaZnaceni(const StylZnaceni& s, int sirka)
{
    // A width of 3 in style 3 gives 4.2, cut to 4. Styles 0 and 1 have factor 0 and end up with a
    // period of 1.
    return std::max(1, int(sirka * FaktorCarkovani(s.styl)));
}

}  // namespace

void THrana::VykresliZnaceni(TPlatno& platno, int druh, int x1, int y1, int x2, int y2, int sirka, int& faze,
                             bool barvyMapy, bool vyhlazovani) const
{
    // An unknown kind returns before the segment call, so `faze` then keeps its value. Otherwise
    // it is handed on by reference, which lets the dash pattern continue from one segment into the
    // next.
    StylZnaceni s;
    if (!StylZnaceniDruhu(*this, druh, s))
        return;
    // Style 0 draws nothing; the segment call still resets the phase.
    VykresliUsecku(platno, x1, y1, x2, y2, s.styl, sirka, PeriodaZnaceni(s, sirka), faze,
                   BarvaZnaceni(s.barva, barvyMapy), vyhlazovani);
}

int THrana::FazeZnaceni(int druh, int x1, int y1, int x2, int y2, int sirka, int faze, bool vyhlazovani) const
{
    StylZnaceni s;
    if (!StylZnaceniDruhu(*this, druh, s))
        return faze;
    // Style, width and period must be derived just as in VykresliZnaceni; if they differed, the
    // dashes after a skipped segment would no longer line up.
    return FazePoUsecce(x1, y1, x2, y2, s.styl, sirka, PeriodaZnaceni(s, sirka), faze, vyhlazovani);
}

std::string THrana::Popisek(bool obracene) const
{
    // The arrow follows the reading direction: a one-way path reads "Name »" from the first end
    // and "« Name" from the second.
    const bool jednosmerna = JeJednosmerna();
    std::string text;
    if (!obracene) {
        text = Nazev;
        if (jednosmerna) {
            if (!text.empty())
                text += ' ';
            text += "»";
        }
    } else {
        if (jednosmerna)
            text = "«";
        if (!text.empty())
            text += ' ';
        text += Nazev;
    }
    return text;
}

std::string THrana::Popisek(bool obracene, bool sCasy) const
{
    std::string text = Popisek(obracene);
    if (!sCasy)
        return text;
    // The minutes are padded to two digits, the hours are not: 65 gives "1:05" and 5 gives "0:05".
    const auto cas = [](int minuty) {
        std::string m = std::to_string(minuty % 60);
        return std::to_string(minuty / 60) + ":" + (m.size() < 2 ? "0" + m : m);
    };
    // Read from the second end place, the text's left points towards it.
    const int vlevo = obracene ? CasTam : CasZpet, vpravo = obracene ? CasZpet : CasTam;
    // Built by appending (see TEntita::NazevNeboId).
    if (vlevo >= 1) {
        std::string zleva = "<";
        zleva += cas(vlevo);
        if (!text.empty())
            zleva += ' ';
        // The label is rebuilt behind the left time. With CasZpet 25 and CasTam 40 it reads "<0:25
        // Name 0:40>", and reversed "<0:40 Name 0:25>".
        text = zleva + text;
    }
    // A time of 0 means not given, so that side is left out together with its pointer.
    if (vpravo >= 1) {
        if (!text.empty())
            text += ' ';
        text += cas(vpravo);
        text += '>';
    }
    return text;
}

std::string THrana::TextZDo() const
{
    if (!Nazev.empty())
        return Nazev;
    // Used for a path without a name; a missing end place leaves its side of the arrow blank.
    return NazevMista(Uzel1) + " -> " + NazevMista(Uzel2);
}

std::vector<std::string> THrana::SloupceSeznamu(const TNazvyKonstant& /*nazvy*/) const
{
    std::vector<std::string> v;
    v.reserve(PocetSloupcuSeznamu);
    // Each cell comes from SloupecSeznamu, so a full row and a single requested column cannot
    // differ.
    for (int i = 0; i < PocetSloupcuSeznamu; ++i)
        v.push_back(SloupecSeznamu(i));
    return v;
}

std::string THrana::SloupecSeznamu(int sloupec) const
{
    // Columns 4 to 6 show only icons (path kind, foot and cycle marking).
    switch (sloupec) {
    case 0: return std::to_string(ID);
    case 1: return NazevMista(Uzel1);
    case 2: return NazevMista(Uzel2);
    case 3: return bl::formatFloat(Delka);
    case 7: return CislaTras;
    case 8: return Nazev;
    case 9: return PoznamkaSVelkymPismenem();
    // Columns 10 and 11 show how many profile and shape points there are, not their values.
    case 10: return std::to_string(BodyProfilu->Pocet());
    case 11: return std::to_string(BodyTvaru->Pocet());
    // Covers the icon columns as well as any number outside the row, negative ones included.
    default: return {};
    }
}
