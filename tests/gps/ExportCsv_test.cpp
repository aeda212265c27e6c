// The itinerary as a CSV table: its columns, the names it takes from the
// path and place of each row, and a spreadsheet reading it back.
#include <gtest/gtest.h>

#include "GpsTest.h"
#include "gps/ExportCsv.h"
#include "model/Formaty.h"
#include "model/TNazvyKonstant.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "routing/Itinerar.h"
#include "routing/ModelJizdy.h"
#include "routing/Tabulka.h"
#include "support/MaleGrafy.h"

namespace {

namespace s = sloupecitinerare;

std::vector<TSloupecCsv> sloupce(const TTabulka& t, std::initializer_list<int> cisla)
{
    std::vector<TSloupecCsv> v;
    for (const int c : cisla)
        v.push_back({c, t.Sloupce[size_t(t.IndexSloupce(c))].Nadpis});
    return v;
}

}  // namespace

TEST(ExportCsv, ColumnsNamesAndASpreadsheetReadingItBack)
{
    bltest::MalyGraf g;
    g.a->Poznamka = "pozor; most \"U mlýna\"";
    g.ab->TypCesty = 3;
    g.ab->NastavZnaceni(1, 2);  // cycle
    g.ab->NastavZnaceni(2, 4);  // foot
    g.ab->SeznamCyklo->Pridej(2);
    g.ab->SeznamPesi->Pridej(4);
    g.bc->Nazev = "Lesní";
    g.bc->TypCesty = 0;
    const std::unique_ptr<TTrasa> trasa = g.TrasaAbc();
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TTabulka it, st;
    VytvorItinerar(*trasa, &it, nazvy, nullptr, st, true, false, 0);

    const std::vector<TSloupecCsv> vybrane =
        sloupce(it, {s::Nazev, s::Vzdalenost, s::Foto, s::Text, s::PoznamkaMista, s::DelkaUseku, s::Cesta, s::Z1,
                     s::Z2, s::Cislo});
    const std::string text = TextCsvItinerare(it, vybrane, nazvy);
    const std::string soubor = gpstest::soubor("trasa.csv", "");
    ASSERT_TRUE(UlozCsvItinerare(soubor, it, vybrane, nazvy));
    EXPECT_EQ(bltest::readFileBytes(QString::fromStdString(soubor)), bl::cp1250::fromUtf8(text));

    // A spreadsheet's reader: every line has the same number of fields.
    int kod = 0;
    const std::string radky = gpstest::spust(
        "python3 -c \"import csv,sys; [print(len(r), '|'.join(r)) for r in csv.reader(open(sys.argv[1], "
        "encoding='cp1250', newline=''), delimiter=';')]\" '" + soubor + "'",
        kod);
    ASSERT_EQ(kod, 0) << radky;
    std::vector<std::string> r;
    TextNaRadky(radky, r);
    ASSERT_EQ(r.size(), 4u) << radky;
    // Eight columns (no photo, no text) and the empty field after the last ";".
    EXPECT_EQ(r[0], "9 NÁZEV|VZDÁLENOST|POZNÁMKA K MÍSTU|DÉLKA ÚSEKU|CESTA|Z1|Z2|ČÍSLO|");
    EXPECT_EQ(r[1], "9 Ústí|0 km|Pozor; most \"U mlýna\"|2 km|" + nazvy.TypCesty(3) + "|"
                        + nazvy.ZnaceniPesi(4) + "|" + nazvy.ZnaceniCyklo(2) + "||")
        << radky;
    // The unnamed place keeps an empty name; a path without kind keeps its name.
    EXPECT_EQ(r[2].substr(0, 3), "9 |");
    EXPECT_NE(r[2].find("|Lesní|"), std::string::npos) << r[2];
    EXPECT_EQ(r[3].substr(0, 6), "9 Bor|");

    // Unnamed places hidden: each row still takes its own place, not the
    // route's place of the same number.
    TTabulka bezNepojmenovanych, st2;
    VytvorItinerar(*trasa, &bezNepojmenovanych, nazvy, nullptr, st2, false, false, 0);
    ASSERT_EQ(bezNepojmenovanych.PocetRadku(), 2);
    std::vector<std::string> r2;
    TextNaRadky(TextCsvItinerare(bezNepojmenovanych, sloupce(bezNepojmenovanych, {s::Nazev}), nazvy), r2);
    EXPECT_EQ(r2, (std::vector<std::string>{"NÁZEV;\r", "Ústí;\r", "Bor;\r"}));
}
