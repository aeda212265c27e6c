/*
 * Compares trips by a column of the list and exports chosen columns as CSV. Comparison works on
 * the trip's own fields, picked by column number, while the export takes most cells from
 * SloupceSeznamu and fills in names where the list has pictures. Both depend on the column order
 * of that row.
 */
#include "diary/TabulkaDeniku.h"

#include <QString>

#include "diary/CasDeniku.h"
#include "diary/TVylet.h"
#include "model/Formaty.h"
#include "model/TNazvyKonstant.h"
#include "model/TUkazateleNaUzly.h"
#include "platform/Csv.h"

namespace {

int znamenko(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

// The numbers are positions in the row of TVylet::SloupceSeznamu and must follow it when a column
// moves. An unknown column yields 0 for both trips, so they compare as equal.
double cislo(const TVylet& v, int sloupec)
{
    switch (sloupec) {
    case 3: return v.Delka;
    case 6: return v.Od;
    case 7: return v.Do;
    case 9: return v.PrumernaRychlost;
    case 10: return v.MaxRychlost;
    case 11: return v.Cas;
    case 12: return v.NastVyska;
    case 13: return v.SjetaVyska;
    case 14: return v.Kadence;
    case 15: return v.Energie;
    case 16: return v.PrumTep;
    case 17: return v.MaxTep;
    case 18: return v.CasNizkehoTepu;
    case 19: return v.CasStrednihoTepu;
    case 20: return v.CasVysokehoTepu;
    default: return 0;
    }
}

// The fallback is the bike, so callers have to check JeTextovySloupec first. The result refers
// into the trip and lives no longer than it.
const std::string& text(const TVylet& v, int sloupec)
{
    switch (sloupec) {
    case sloupecdeniku::Nazev: return v.Nazev;
    case sloupecdeniku::Popis: return v.Poznamka;
    default: return v.Kolo;
    }
}

}  // namespace

bool JeTextovySloupec(int sloupec)
{
    return sloupec == sloupecdeniku::Nazev || sloupec == sloupecdeniku::Popis || sloupec == sloupecdeniku::Kolo;
}

int PorovnejVylety(const TVylet& a, const TVylet& b, int sloupec)
{
    switch (sloupec) {
    case sloupecdeniku::Datum: {
        // Trips of one day are equal whatever their time, so their mutual order is left to the
        // sort that calls this.
        const long long da = denik::Den(a.Datum), db = denik::Den(b.Datum);
        return da < db ? -1 : da > db ? 1 : 0;
    }
    case sloupecdeniku::Pocasi: return PorovnejCelaCisla(a.Pocasi, b.Pocasi);
    case sloupecdeniku::Vitr: return PorovnejCelaCisla(a.Vitr, b.Vitr);
    default:
        if (JeTextovySloupec(sloupec))
            return znamenko(PorovnejNazvy(text(a, sloupec), text(b, sloupec)));
        return PorovnejCisla(cislo(a, sloupec), cislo(b, sloupec));
    }
}

std::string TabulkaDeniku(const std::vector<const TVylet*>& vylety, const std::vector<TSloupecTabulky>& sloupce,
                          const TNazvyKonstant& nazvy)
{
    bl::CsvTable tabulka;
    // Upper case is made through QString because the captions hold accented letters: "Název"
    // becomes "NÁZEV".
    for (const TSloupecTabulky& s : sloupce)
        tabulka.addField(QString::fromStdString(s.Nadpis).toUpper().toStdString());
    tabulka.endRow();
    for (const TVylet* v : vylety) {
        const std::vector<std::string> bunky = v->SloupceSeznamu();
        // The caller's list decides which columns appear and in what order. A column number
        // outside the row still adds an empty field, which keeps the later fields under their
        // captions.
        for (const TSloupecTabulky& s : sloupce) {
            if (s.Sloupec == sloupecdeniku::Pocasi)
                tabulka.addField(v->Pocasi > 0 ? nazvy.Pocasi(v->Pocasi) : std::string());
            else if (s.Sloupec == sloupecdeniku::Vitr)
                tabulka.addField(v->Vitr > 0 ? nazvy.Vitr(v->Vitr) : std::string());
            else if (s.Sloupec >= 0 && size_t(s.Sloupec) < bunky.size())
                tabulka.addField(bunky[size_t(s.Sloupec)]);
            else
                tabulka.addField({});
        }
        tabulka.endRow();
    }
    return tabulka.cp1250();
}
