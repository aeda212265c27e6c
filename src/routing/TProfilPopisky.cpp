// The label layers of the profile: place icons, upward place names with a
// simple collision rule, the marking strips and the printed notes.
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/THrana.h"
#include "model/TPlatno.h"
#include "model/TUkazateleNaData.h"
#include "model/TUzel.h"
#include "platform/Colors.h"
#include "routing/TProfil.h"
#include "routing/TProfilText.h"

namespace {

constexpr uint32_t Zelena = 0x00BC00;
constexpr uint32_t Zluta = 0x40FFFF;
constexpr int Krizovatka = 21;

// One drawn name: columns up to its limit, rows from sy - delka to sy.
struct Popisek {
    // Left of any real column, so an empty entry collides with nothing.
    int mez = -999;
    int sy = 0;
    int delka = 0;
};

// Names are placed from left to right, so comparing the new left edge with the other's limit is
// enough for columns. Rows that merely touch collide: against a name on rows 60 to 100, one with
// its lower end at 60 collides and one at 59 does not.
bool Koliduje(int xl, int sy, int delka, const Popisek& jiny)
{
    return xl < jiny.mez && !(sy < jiny.sy - jiny.delka || jiny.sy < sy - delka);
}

}  // namespace

void TProfil::VykresliTypyMist(const TIkonyMist* ikony, int x, int top)
{
    if (!ikony)
        return;
    const int hw = ikony->Sirka() / 2, hh = ikony->Vyska() / 2;
    for (int i = 0; i < sirka_; ++i) {
        const TUzel* u = sloupce_[size_t(i)].Uzel;
        if (!u)
            continue;
        const int k = u->TypMista;
        // Crossings get an icon only in the editor; places of a user-defined kind and kinds
        // without an icon are left out.
        if ((k == Krizovatka && !editace_) || u->JeZvlastniDruh() || k <= 0 || !ikony->MaIkonu(k))
            continue;
        const int y = Trunc(sloupce_[size_t(i)].Radek);
        if (!u->IdCertifikace.empty() && certifikovanaMista_) {
            QPainter& p = platno_->Painter();
            p.save();
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(bl::toQColor(Zelena));
            p.setBrush(bl::toQColor(Zelena));
            // The green ellipse reaches 1.2 times the icon's half size and is painted first, as a
            // rim around it: a half width of 8 at column 100 gives the box 90 to 109.
            const int x1 = Trunc(x + i - 1.2 * hw), y1 = Trunc(top + y - 1.2 * hh);
            const int x2 = Trunc(x + i + 1.2 * hw), y2 = Trunc(top + y + 1.2 * hh);
            p.drawEllipse(QRect(x1, y1, std::max(0, x2 - x1 - 1), std::max(0, y2 - y1 - 1)));
            p.restore();
        }
        ikony->Vykresli(*platno_, x + i - hw, top + y - hh, k);
    }
}

// Walks the columns from left to right and draws each name upwards from row `sy`. A name that
// finds no free place is dropped, except the one in the last column.
void TProfil::VykresliNazvyMist(const TIkonyMist* ikony, int x, int top, int horniMez)
{
    TPlatno& pl = *platno_;
    profiltext::NastavPismo(pl, PismoNazvu());
    const uint32_t barvaPisma = BarvaPismaNazvu();
    const int hi = ikony ? ikony->Vyska() / 2 : 8;
    const int th = profiltext::VyskaTextu(pl);
    const int posledni = sirka_ - 1;
    Popisek minuly, predminuly;

    for (int i = 0; i < sirka_; ++i) {
        const TUzel* u = sloupce_[size_t(i)].Uzel;
        if (!u || u->JeZvlastniDruh())
            continue;
        const std::string nazev = editace_ ? u->NazevNeboId()
                                  : (i == 0 || i == posledni) ? u->NazevKrizeni(false)
                                                              : u->Nazev;
        // An invisible label must not push the visible ones away.
        if (nazev.empty())
            continue;
        QString text = QString::fromStdString(nazev);

        int xl;
        // The first two names start at their own column and the last is pulled back, to stay near
        // the plot. Others are centred, and those too close to the right edge give way to the
        // last: with text height 16 and width 500, columns 485 to 498 are skipped.
        if (i == 0 || i == 1)
            xl = x + i;
        else if (i == posledni)
            xl = x + i - 3 * th / 4;
        else if (i + th > sirka_)
            continue;
        else
            xl = x + i - th / 2;

        const int yr = Trunc(sloupce_[size_t(i)].Radek);
        int len = profiltext::SirkaTextu(pl, text);
        // In the lower half of the plot the name goes above the curve, in the upper half below it.
        // Without enough room there, it stands on the bottom of the plot. With height 200, hi = 8,
        // row 150 and length 100, it takes rows 42 to 142 of the plot.
        const bool dolni = yr > vyska_ / 2;
        int sy;
        if (dolni)
            sy = yr - hi < len ? top + vyska_ : top + yr - hi;
        else
            sy = vyska_ - yr - hi < len ? top + vyska_ : top + yr + hi + len;
        // A name longer than the room up to the limit is shortened, not cut.
        if (horniMez != std::numeric_limits<int>::min() && sy - len < horniMez) {
            text = pl.Painter().fontMetrics().elidedText(text, Qt::ElideRight, std::max(1, sy - horniMez));
            len = profiltext::SirkaTextu(pl, text);
        }

        // Slightly less than the text height, so neighbours may stand close: height 16 at column
        // 100 gives the limit 112, and a name starting at 112 fits.
        const int mez = Trunc(xl + 0.8 * th);
        // Captures by reference, so calling it again after `sy` has moved tests the new position.
        const auto koliduje = [&] { return Koliduje(xl, sy, len, minuly) || Koliduje(xl, sy, len, predminuly); };
        if (koliduje()) {
            // Only a name from the upper half has a second position, above the curve. If it does
            // not fit there it is dropped, while the last one goes back below the curve when there
            // is room.
            if (!dolni) {
                if (yr - hi >= len)
                    sy = top + yr - hi;
                else if (i != posledni)
                    continue;
                else if (vyska_ - yr - hi >= len)
                    sy = top + yr + hi + len;
            }
            if (koliduje() && i != posledni)
                continue;
        }

        const bool certifikovane = !u->IdCertifikace.empty() && certifikovanaMista_;
        const int media = u->SeznamDat ? u->SeznamDat->PocetFotek() + u->SeznamDat->PocetTextu() : 0;
        const bool zvyraznene =
            media >= 1 || (!u->PoznamkaSVelkymPismenem().empty() && u->IdCertifikace.empty());
        const uint32_t* pozadi = certifikovane ? &Zelena : nullptr;
        // The highlight for places with media or a note takes precedence over the plain backing
        // colour, and the shifted copies must precede the text they surround.
        if (podkladNazvu_ || (zvyraznene && zvyraznitMedia_)) {
            const uint32_t halo = zvyraznene && zvyraznitMedia_ ? Zluta : barvaPodkladuNazvu_;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, -1}, {0, 1}})
                profiltext::TextNahoru(pl, xl + dx, sy + dy, text, halo, pozadi);
        }
        profiltext::TextNahoru(pl, xl, sy, text, barvaPisma, pozadi);

        // Only names really drawn are remembered, so a dropped one does not block those after it.
        predminuly = minuly;
        minuly = {mez, sy, len};
    }
}

void TProfil::VykresliPasZnaceni(int druh, int x, int offset, int sirka)
{
    if (sloupce_.empty())
        return;
    const int y = offset + vyska_;
    const THrana* hrana = sloupce_[0].Hrana;
    int zacatek = 0;
    int faze = 0;
    for (int i = 1; i < sirka_; ++i) {
        const TPixelProfilu& sl = sloupce_[size_t(i)];
        // A stretch runs from one place to the next and is drawn with the path that left the
        // earlier place; a null path leaves a gap.
        if (!sl.Uzel)
            continue;
        if (hrana)
            hrana->VykresliZnaceni(*platno_, druh, x + zacatek, y, x + i, y, std::max(1, sirka), faze, false,
                                   vyhlazovani_);
        hrana = sl.Hrana;
        zacatek = i;
    }
}

void TProfil::VykresliPoznamky(int x, int b, int h, bool poznamkyMist, bool poznamkyCest, int dolniMez)
{
    TPlatno& pl = *platno_;
    const int posledni = sirka_ - 1;
    bool prvni = true;
    int konec = 0;
    const auto popis = [&](int xl, const QString& cely) {
        if (!prvni && xl <= konec)
            return;
        const int th = profiltext::VyskaTextu(pl);
        // Down to the page's end at most.
        const QString text =
            dolniMez == std::numeric_limits<int>::max()
                ? cely
                : pl.Painter().fontMetrics().elidedText(cely, Qt::ElideRight, std::max(1, dolniMez - (b + h)));
        // The text is anchored at its lower end, so adding its width makes each note begin at row
        // b + h and hang down from there.
        profiltext::TextNahoru(pl, xl, b + h + profiltext::SirkaTextu(pl, text), text, 0);
        prvni = false;
        konec = xl + th;
    };

    if (poznamkyMist) {
        profiltext::NastavPismo(pl, profiltext::Pismo("Calibri", 10));
        const int th = profiltext::VyskaTextu(pl);
        for (int i = 0; i < sirka_; ++i) {
            const TUzel* u = sloupce_[size_t(i)].Uzel;
            if (!u)
                continue;
            const std::string p = u->PoznamkaSVelkymPismenem();
            if (p.empty())
                continue;
            const int xl = i == 0 ? x : i == posledni ? x + i - th : x + i - th / 2;
            popis(xl, QString::fromStdString(p));
        }
    }
    if (poznamkyCest) {
        profiltext::NastavPismo(pl, profiltext::Pismo("Calibri", 10, false, true));
        // Path notes start their own spacing; the loop below keeps them away from place notes
        // instead.
        prvni = true;
        for (int j = 0; j < sirka_; ++j) {
            const THrana* hr = sloupce_[size_t(j)].Hrana;
            if (!hr)
                continue;
            std::string t = hr->PoznamkaSVelkymPismenem();
            if (!hr->NazvyZnaceni().empty())
                t = t.empty() ? "Trasa " + hr->NazvyZnaceni() : t + ", trasa " + hr->NazvyZnaceni();
            if (t.empty())
                continue;
            const QString text = QString::fromStdString(t);
            const int len = profiltext::SirkaTextu(pl, text);
            // Not over a place whose own note is printed.
            bool uMista = false;
            for (int k = std::max(j - len / 2, 0); k < std::min(j + len / 2, sirka_) && !uMista; ++k) {
                const TUzel* u = sloupce_[size_t(k)].Uzel;
                uMista = u && !u->PoznamkaSVelkymPismenem().empty();
            }
            // The note stands at the middle of the path: 2 km at 0.02 km per pixel is 100 columns,
            // so it goes 50 columns past the start.
            if (!uMista)
                popis(Trunc(x + j + hr->Delka / kmNaPixel_ / 2), text);
        }
    }
}
