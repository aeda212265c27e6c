/*
 * Turns the itinerary table into CSV text and saves it. TextCsvItinerare picks the columns once
 * and lets bunka supply the cells row by row; UlozCsvItinerare converts the finished UTF-8 text to
 * Windows-1250 and writes it.
 */
#include "gps/ExportCsv.h"

#include <QString>

#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "platform/Csv.h"
#include "platform/Files.h"
#include "routing/Itinerar.h"
#include "routing/Tabulka.h"

namespace {

namespace s = sloupecitinerare;

// The text shown in the table is the fallback: a column with a value of its own replaces it only
// when the row has the place, or a path with a kind or marking above 0.
std::string bunka(const TRadek& r, int index, int cislo, const TNazvyKonstant& nazvy)
{
    const std::string& text = r.Bunka(index);
    const THrana* h = r.Cesta;
    if (cislo == s::Nazev && r.Misto)
        return r.Misto->Nazev;
    if (cislo == s::Cesta && h && h->TypCesty > 0)
        return nazvy.TypCesty(h->TypCesty);
    if (cislo == s::Z1 && h && h->ZnaceniPesi > 0)
        return nazvy.ZnaceniPesi(h->ZnaceniPesi);
    if (cislo == s::Z2 && h && h->ZnaceniCyklo > 0)
        return nazvy.ZnaceniCyklo(h->ZnaceniCyklo);
    return text;
}

}  // namespace

std::string TextCsvItinerare(const TTabulka& itinerar, const std::vector<TSloupecCsv>& sloupce,
                             const TNazvyKonstant& nazvy)
{
    // The header and all rows run over this one selection, so they cannot differ in columns. It
    // points into sloupce.
    std::vector<const TSloupecCsv*> vybrane;
    for (const TSloupecCsv& c : sloupce)
        if (c.Cislo != s::Foto && c.Cislo != s::Text)
            vybrane.push_back(&c);
    bl::CsvTable t;
    // Upper case goes through QString, so letters with diacritics change too.
    for (const TSloupecCsv* c : vybrane)
        t.addField(QString::fromStdString(c->Nadpis).toUpper().toStdString());
    t.endRow();
    for (const TRadek& r : itinerar.Radky) {
        // Every row has every column, so a spreadsheet keeps them aligned.
        for (const TSloupecCsv* c : vybrane)
            t.addField(bunka(r, itinerar.IndexSloupce(c->Cislo), c->Cislo, nazvy));
        t.endRow();
    }
    return t.utf8();
}

bool UlozCsvItinerare(const std::string& soubor, const TTabulka& itinerar, const std::vector<TSloupecCsv>& sloupce,
                      const TNazvyKonstant& nazvy)
{
    const std::string text = TextCsvItinerare(itinerar, sloupce, nazvy);
    return bl::saveFile(QString::fromStdString(soubor), bl::cp1250::fromUtf8(text));
}
