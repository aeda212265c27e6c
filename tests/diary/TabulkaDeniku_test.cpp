// The trip list's order by the trips' fields and its CSV table.
#include <gtest/gtest.h>

#include <QProcess>

#include "diary/PodporaDeniku.h"
#include "diary/TabulkaDeniku.h"
#include "diary/TVylet.h"
#include "model/TNazvyKonstant.h"
#include "platform/Cp1250.h"
#include "support/TestSupport.h"

namespace {

// Checks the order of trips by a chosen column and the CSV text of the trip list. Trips are built
// in memory with this helper. The order is checked pair by pair in both directions, while the full
// table goes through a file to Python's csv reader, whose JSON dump must equal rows built here
// from the trips' own cells. A table with fewer columns is compared directly as text.
TVylet vylet(double datum, const std::string& nazev, double delka)
{
    TVylet v(datum);
    v.Nazev = nazev;
    v.Delka = delka;
    return v;
}

}  // namespace

TEST(TabulkaDeniku, ColumnsCompareByTheTripsFields)
{
    // The result is compared for equality, so the comparison must return exactly -1, 0 or 1, not
    // just a value of the right sign.
    struct Pripad {
        int sloupec;
        TVylet a, b;
        int vysledek;
    };
    const double den = bltest::den(9, 7, 2019);
    TVylet rano = vylet(den + bltest::hodin(7), "A", 0), vecer = vylet(den + bltest::hodin(19), "A", 0);
    TVylet cas1 = vylet(den, "A", 0), cas2 = vylet(den, "A", 0);
    cas1.Cas = bltest::hodin(9.5);
    cas2.Cas = bltest::hodin(10);
    TVylet p2 = vylet(den, "", 0), p3 = vylet(den, "", 0);
    p2.Pocasi = 2;
    p3.Pocasi = 3;
    const Pripad pripady[] = {
        // Dates by their day: 9.7. before 10.7., the hour does not count.
        {0, vylet(den, "", 0), vylet(bltest::den(10, 7, 2019), "", 0), -1},
        {0, rano, vecer, 0},
        // Numbers as numbers, not as the cells' texts "9.5 km" and "10 km".
        {3, vylet(den, "", 9.5), vylet(den, "", 10), -1},
        {11, cas1, cas2, -1},
        {4, p3, p2, 1},
        // Names by the Czech collation: "Ch" after "H", "Č" before "D".
        {1, vylet(den, "Hradec", 0), vylet(den, "Chrudim", 0), -1},
        {1, vylet(den, "Čebín", 0), vylet(den, "Dolní", 0), -1},
        {1, vylet(den, "Brno", 0), vylet(den, "Brno", 0), 0},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(PorovnejVylety(p.a, p.b, p.sloupec), p.vysledek) << "column " << p.sloupec << " " << p.a.Nazev;
        // Swapping the trips must negate the result, as a sort needs a consistent order; equal
        // trips stay at 0.
        EXPECT_EQ(PorovnejVylety(p.b, p.a, p.sloupec), -p.vysledek) << "column " << p.sloupec;
    }
}

TEST(TabulkaDeniku, CsvOfTwoTripsReadsBackWithEveryColumn)
{
    TNazvyKonstant nazvy;
    nazvy.NaplnVychozi();
    // The separator and the quotes inside the name would break the row apart unless the table
    // quotes the field.
    TVylet prvni = vylet(bltest::den(5, 7, 2019), "Brno; Blansko \"okruh\"", 42.5);
    prvni.Poznamka = "Tam lesem,\r\nzpět po silnici";
    prvni.Pocasi = 2;
    prvni.Vitr = 0;
    prvni.PrumernaRychlost = 18.2;
    // The 5.0 keeps the division from being an integer one: 5 / 60 would be 0 and the time 9:00:00
    // instead of 9:05:00.
    prvni.Od = bltest::hodin(9 + 5.0 / 60);
    TVylet druhy = vylet(bltest::den(6, 7, 2019), "Pálava", 0);
    druhy.Vitr = 3;
    std::vector<TSloupecTabulky> sloupce;
    for (int i = 0; i < PocetSloupcuDeniku; ++i)
        sloupce.push_back({i, i == 0 ? "Datum" : i == 1 ? "Název" : "S" + std::to_string(i)});
    const std::string csv = TabulkaDeniku({&prvni, &druhy}, sloupce, nazvy);

    const QString soubor = bltest::freshDir("tabulka-deniku") + "/denik.csv";
    bltest::writeFileBytes(soubor, csv);
    QProcess python;
    // newline='' leaves line breaks to the csv reader, and ensure_ascii=False keeps Czech letters
    // unescaped, as the expected text has them.
    python.start("python3", {"-c",
                             "import csv,json,sys\n"
                             "with open(sys.argv[1], encoding='cp1250', newline='') as f:\n"
                             "    sys.stdout.buffer.write(json.dumps(list(csv.reader(f, delimiter=';')), ensure_ascii=False).encode('utf-8'))\n",
                             soubor});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QString json = QString::fromUtf8(python.readAllStandardOutput()).trimmed();
    // Every field closes with ";", so each row ends with an empty last field.
    QStringList ocekavane;
    // Writes a row the way json.dumps does. Backslashes are doubled first; done later, that would
    // also double those added for quotes and line breaks.
    const auto radek = [&](const std::vector<std::string>& pole) {
        QStringList r;
        for (const std::string& p : pole)
            r << "\"" + QString::fromStdString(p).replace("\\", "\\\\").replace("\"", "\\\"").replace("\r", "\\r")
                         .replace("\n", "\\n") + "\"";
        r << "\"\"";
        return "[" + r.join(", ") + "]";
    };
    std::vector<std::string> hlavicka{"DATUM", "NÁZEV"};
    for (int i = 2; i < PocetSloupcuDeniku; ++i)
        hlavicka.push_back("S" + std::to_string(i));
    // Cells 4 and 5 are set by hand: weather 2 and wind 3 appear as names, wind 0 as an empty
    // cell.
    std::vector<std::string> r1 = prvni.SloupceSeznamu(), r2 = druhy.SloupceSeznamu();
    r1[4] = "Polojasno";
    r1[5] = "";
    r2[4] = "";
    r2[5] = "Slabý vítr";
    const QString cekano = "[" + radek(hlavicka) + ", " + radek(r1) + ", " + radek(r2) + "]";
    EXPECT_EQ(json.toStdString(), QString(cekano).toStdString());
    // The expected rows come from SloupceSeznamu itself, so literal values pin two of its cells.
    EXPECT_EQ(r1[3], "42.5 km");
    EXPECT_EQ(r1[6], "9:05:00");
}

TEST(TabulkaDeniku, HiddenColumnsStayOutAndAnEmptyDiaryGivesTheHeader)
{
    TNazvyKonstant nazvy;
    nazvy.NaplnVychozi();
    // Column 2 is left out, so the length must be found by its number 3, not by its position in
    // the list.
    const std::vector<TSloupecTabulky> sloupce{{0, "Datum"}, {1, "Název"}, {3, "Délka"}};
    EXPECT_EQ(bl::cp1250::toUtf8(TabulkaDeniku({}, sloupce, nazvy)), "DATUM;NÁZEV;DÉLKA;\r\n");
    const TVylet v = vylet(bltest::den(5, 7, 2019), "Okruh", 30);
    EXPECT_EQ(bl::cp1250::toUtf8(TabulkaDeniku({&v}, sloupce, nazvy)), "DATUM;NÁZEV;DÉLKA;\r\n5.7.2019;Okruh;30 km;\r\n");
}
