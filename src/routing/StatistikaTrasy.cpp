/*
 * Turns the totals of a finished route walk into rows of label and value, and paints such a table
 * onto a picture. VytvorStatistiku only reads the totals, so it has to be called after the last
 * step of the walk; its rows keep a fixed order, and the flags and the route decide which are left
 * out. VykresliTabulkuStatistiky needs nothing but the finished table: the icon number stored in
 * each row picks the image.
 */
#include "routing/StatistikaTrasy.h"

#include <string>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "model/TNazvyKonstant.h"
#include "model/TypyCest.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "routing/ModelJizdy.h"
#include "routes/TTrasa.h"

namespace {

// The width of the small images when the caller has none to draw.
constexpr int SirkaIkonyBezSeznamu = 16;

std::string km(double x) { return bl::formatRounded(x, 2) + " km"; }

// Whole per cent of the route: 12.5 km of 50 km give 25. A route without length gives 0 instead of
// a division by zero.
std::string podil(double km, double delka)
{
    return delka > 0 ? bl::formatRounded(100 * km / delka, 0) : std::string("0");
}

// The average slope over the climbing or descending kilometres alone: 120 m over 2.4 km give 120 /
// 24 = 5 per cent.
std::string sklon(double metry, double km) { return km > 0 ? bl::formatRounded(metry / (10 * km), 1) : "0"; }

// Step length in m: the km rounded to whole metres.
std::string delkaKroku(double km) { return bl::formatRounded(km * 1000, 0); }

}  // namespace

std::vector<TSloupec> SloupceStatistiky()
{
    return {{Zpravy().StatistikaTrasy.Nazev, 0}, {Zpravy().StatistikaTrasy.Hodnota, 1}};
}

void VytvorStatistiku(const TTrasa& trasa, const TPrubehJizdy& j, const TNazvyKonstant& nazvy, bool sCasem,
                      bool sItinerarem, TTabulka& t)
{
    namespace ik = ikonastatistiky;
    const auto& texty = Zpravy().StatistikaTrasy;
    t.Vyprazdni();
    t.Sloupce = SloupceStatistiky();
    // Totals of a route with gaps would mislead, so the notice stands alone; its icon -1 draws no
    // image.
    if (!trasa.Kompletni) {
        t.PridejRadek(texty.NeniMozna, -1);
        return;
    }
    const double delka = trasa.Delka;
    // popisek is the number of the caption in nazvy, independent of the icon number.
    const auto radek = [&](int popisek, int ikona, std::string hodnota, TUzel* misto = nullptr) {
        t.PridejRadek(nazvy.Statistika(popisek), ikona, misto).Pridej(std::move(hodnota));
    };
    const auto sDelem = [&](double kilometry, double minuty) {
        std::string s = km(kilometry) + " (" + podil(kilometry, delka) + " %)";
        if (sCasem)
            s += ", " + MinutyNaText(minuty);
        return s;
    };

    radek(0, ik::Delka, km(delka));
    if (sCasem)
        radek(11, ik::Cas, MinutyNaText(j.Minuty));
    // Kind 0, which also collects invalid kinds, gets no row, so the shares shown may add up to
    // less than 100 per cent. The kind number doubles as the icon number.
    for (int k = 1; k < PocetTypuCesty; ++k)
        if (j.KmTypu[size_t(k)] > 0)
            t.PridejRadek(nazvy.Statistika(1) + " \"" + nazvy.TypCesty(k) + "\"", k)
                .Pridej(sDelem(j.KmTypu[size_t(k)], j.MinutyTypu[size_t(k)]));
    // These kilometres are summed by steps, those of the path kinds by whole paths.
    radek(2, ik::Stoupani, sDelem(j.KmStoupani, j.MinutyStoupani));
    radek(3, ik::Klesani, sDelem(j.KmKlesani, j.MinutyKlesani));

    // Without profile points there are no heights to show.
    if (trasa.Profil->Pocet() > 0) {
        const double max = trasa.MaxVyska();
        const double min = trasa.MinVyska();
        const auto vyska = [&](double m, const std::string& text) {
            // The message text holds a # at the spot where the rounded height goes.
            return NahradText(texty.Vyska, "#", bl::formatRounded(m, 0)) + " (\"" + text + "\")";
        };
        radek(4, ik::Nejvyssi, vyska(max, j.TextNejvyssiho), j.MistoNejvyssiho);
        radek(5, ik::Nejnizsi, vyska(min, j.TextNejnizsiho), j.MistoNejnizsiho);
        // The difference is rounded once, from the exact heights, so it may differ by 1 from the
        // two rounded values above it.
        radek(6, ik::Prevyseni, bl::formatRounded(max - min, 0) + " m");
    }

    const auto metry = [&](double m, double kmSklonu) {
        return m > 0 ? bl::formatRounded(m, 0) + " m (" + texty.Sklon + " " + sklon(m, kmSklonu) + " %)" : "0 m";
    };
    radek(7, ik::Nastoupano, metry(j.Stoupani, j.KmStoupani));
    radek(8, ik::Sjeto, metry(j.Klesani, j.KmKlesani));
    if (!sItinerarem)
        return;
    const auto nejvetsi = [&](double procent, double kmKroku, const std::string& text) {
        return bl::formatRounded(procent, 1) + " % (" + texty.VUseku + " " + delkaKroku(kmKroku) + " m, " + text + ")";
    };
    if (j.Stoupani > 0)
        radek(9, ik::SklonNahoru, nejvetsi(j.MaxSklonNahoru, j.DelkaMaxSklonuNahoru, j.TextMaxSklonuNahoru),
              j.MistoMaxSklonuNahoru);
    else
        radek(9, ik::SklonNahoru, "0 %");
    if (j.Klesani > 0)
        radek(10, ik::SklonDolu, nejvetsi(j.MaxSklonDolu, j.DelkaMaxSklonuDolu, j.TextMaxSklonuDolu),
              j.MistoMaxSklonuDolu);
    else
        radek(10, ik::SklonDolu, "0 %");
}

void VykresliTabulkuStatistiky(const TTabulka& tabulka, QPainter& platno, int sirka, int vyskaRadku,
                               const QFont& pismo, std::uint32_t pozadi, std::span<const QImage> ikony)
{
    // Paired with restore at the end, so the caller's painter keeps its own font.
    platno.save();
    platno.setFont(pismo);
    platno.fillRect(0, 0, sirka, vyskaRadku * tabulka.PocetRadku(), bl::toQColor(pozadi));
    // The width of the first image sets the caption column for all rows, so captions line up also
    // where a row has no icon.
    const int sirkaIkon = ikony.empty() ? SirkaIkonyBezSeznamu : ikony.front().width();
    QFont tucne = pismo;
    tucne.setBold(true);
    // Text is placed by its top-left corner, as the list's own drawing does.
    const auto text = [&](int x, int y, const std::string& s) {
        // The width is kept from going negative, and a text longer than its rectangle runs on
        // instead of being cut.
        platno.drawText(QRect(x, y, sirka > x ? sirka - x : 0, vyskaRadku), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                        QString::fromStdString(s));
    };
    for (int n = 0; n < tabulka.PocetRadku(); ++n) {
        const TRadek& r = tabulka.Radky[size_t(n)];
        const int y = vyskaRadku * n;
        // Skips -1 as well as numbers beyond the image list.
        if (r.Ikona >= 0 && size_t(r.Ikona) < ikony.size())
            platno.drawImage(5, y, ikony[size_t(r.Ikona)]);
        platno.setFont(tucne);
        text(sirkaIkon + 10, y, r.Bunka(0));
        platno.setFont(pismo);
        text(sirka / 2, y, r.Bunka(1));
    }
    platno.restore();
}
