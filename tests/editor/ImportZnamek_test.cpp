// Tourist stamps and certified facilities into the region: the box, the
// updates on a rerun, the two line ends, bad records, the coordinate texts
// and the heights that must come from the service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/ImportZnamek.h"
#include "editor/VyskyZeSluzby.h"
#include "model/TEntita.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"
#include "support/OblastUprav.h"
#include "support/TestSupport.h"

using namespace bltest;

namespace {

struct SBoxem : ::testing::Test {
    TOblast o;
    SBoxem()
    {
        o.Zapad = 15;
        o.Vychod = 17;
        o.Jih = 48;
        o.Sever = 50;
        misto(o, 7, "Obec", 16.0, 49.0, 300);
    }
    std::vector<TUzel*> znamky()
    {
        std::vector<TUzel*> v;
        for (TUzel* u : o.Uzly)
            if (u->TypMista == TypTuristickaZnamka)
                v.push_back(u);
        return v;
    }
};

std::vector<std::string> slova(const TOblast& o)
{
    std::vector<std::string> v;
    for (const std::string& r : o.Upravy)
        v.push_back(r.substr(0, r.find(' ')));
    return v;
}

const char* const Xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<seznam>
 <tz><no>12</no><nazev>Chata &amp; rozhledna</nazev><popis>Na vrcholu</popis>
  <misto>Pokladna</misto><misto>Bufet</misto><gps-s>49.1</gps-s><gps-d>16.1</gps-d></tz>
 <tz><no>13</no><nazev>Hrad ↯</nazev><gps-s>49.2</gps-s><gps-d>16.2</gps-d></tz>
 <tz><no>14</no><nazev>Daleko</nazev><gps-s>51.0</gps-s><gps-d>16.2</gps-d></tz>
</seznam>)";

}  // namespace

TEST_F(SBoxem, StampsFromXmlAddedThenUpdated)
{
    TVysledekZnamek v = ImportujZnamkyXml(o, Xml);
    EXPECT_EQ(ZpravaZnamek(v), "Přidaných turistických známek: 2, upravených turistických známek: 0");
    std::vector<TUzel*> z = znamky();
    ASSERT_EQ(z.size(), 2u);
    // "Ch" sorts after "H" in Czech: take them by number.
    if (z[0]->Vyska != 12)
        std::swap(z[0], z[1]);
    EXPECT_EQ(z[0]->Nazev, "Chata & rozhledna");
    EXPECT_EQ(z[0]->Vyska, 12);
    EXPECT_EQ(z[0]->ID, 8);
    EXPECT_EQ(z[0]->Dulezitost, 6);
    EXPECT_EQ(z[0]->Poznamka, "Pokladna\r\nBufet\r\n");
    EXPECT_EQ(z[0]->Text9, "Na vrcholu");
    EXPECT_EQ(z[0]->Text13, "Na vrcholu");
    EXPECT_EQ(z[1]->Nazev, "Hrad ?") << "what the region file can hold";
    EXPECT_EQ(slova(o), (std::vector<std::string>{"ZACATEK", "VYTVORENI", "VYTVORENI", "KONEC"}));

    v = ImportujZnamkyXml(o, Xml);
    EXPECT_EQ(ZpravaZnamek(v), "Přidaných turistických známek: 0, upravených turistických známek: 2");
    EXPECT_EQ(znamky().size(), 2u);
    EXPECT_EQ(slova(o).size(), 8u);
}

// A stamp whose number is none is skipped, the rest still comes in, and
// the group is closed.
TEST_F(SBoxem, ABadStampIsSkippedAndTheGroupClosed)
{
    const TVysledekZnamek v = ImportujZnamkyXml(o, R"(<s><tz><no>x1</no><gps-s>49.1</gps-s><gps-d>16.1</gps-d></tz>
        <tz><no>5</no><gps-s>49.3</gps-s><gps-d>16.3</gps-d></tz></s>)");
    EXPECT_EQ(v.Pridano, 1);
    EXPECT_EQ(v.Chybnych, 1);
    EXPECT_EQ(o.Upravy.front(), upravy::Zacatek);
    EXPECT_EQ(o.Upravy.back(), upravy::Konec);
    EXPECT_NE(ZpravaZnamek(v).find("Chybných záznamů vynechaných: 1"), std::string::npos);
    // Nothing of use: no group stays.
    TOblast prazdna;
    ImportujZnamkyXml(prazdna, "<s><tz><no>y</no></tz></s>");
    EXPECT_TRUE(prazdna.Upravy.empty());
}

// The table with CR LF and with LF gives the same places; its columns. The
// last line counts without its line break, as any other.
TEST_F(SBoxem, StampTablesWithEitherLineEnd)
{
    std::string lf = "Seznam\nx\nc;n;;;;;;;;GPS - lat;GPS - lng\n-\n"
                     "21;Kaple;;;;Trafika;Po-Pá;8-16;;49,5;16,5\n"
                     "22;Mlýn;;;;;;;;49,6;16,6\n"
                     "\n"
                     "23;Zvon;;;;;;;;49,7;16,7";
    std::string crlf;
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::vector<std::vector<std::string>> vysledky;
    for (const std::string& t : {lf, crlf}) {
        TOblast o2;
        o2.Zapad = 15, o2.Vychod = 17, o2.Jih = 48, o2.Sever = 50;
        const TVysledekZnamek v = ImportujZnamkyCsv(o2, bl::cp1250::fromUtf8(t));
        EXPECT_EQ(v.Pridano, 3) << "the last line lacks its line break";
        vysledky.push_back(obsah(o2));
    }
    EXPECT_EQ(vysledky[0], vysledky[1]);
    TOblast o3;
    o3.Zapad = 15, o3.Vychod = 17, o3.Jih = 48, o3.Sever = 50;
    ImportujZnamkyCsv(o3, bl::cp1250::fromUtf8(lf));
    const TUzel* k = o3.Uzly.Prvni();
    EXPECT_EQ(k->Nazev, "Kaple");
    EXPECT_EQ(k->Text9, "Prodejní místo: Trafika");
    EXPECT_EQ(k->Poznamka, "Trafika\r\n  Po-Pá\r\n8-16\r\n");
    EXPECT_DOUBLE_EQ(k->Y, 49.5);
    EXPECT_EQ(o3.Uzly.Posledni()->Nazev, "Zvon");
    EXPECT_EQ(o3.Uzly.Pocet(), 3);
}

// A stamp renamed by the table moves to its place in the name order, in
// the region, after undo and redo, and in the journal's replay.
TEST(ImportZnamek, ARenamedStampTakesItsPlaceInTheNameOrder)
{
    const std::string s = (freshDir("znamkyporadi") + "/").toStdString();
    struct Mapa {
        TOblast o;
        Mapa()
        {
            o.NastavSoubor("3");
            o.Zapad = 15, o.Vychod = 17, o.Jih = 48, o.Sever = 50;
            misto(o, 1, "Alfa", 16.0, 49.0);
            misto(o, 2, "Beta", 16.1, 49.1, 5)->TypMista = TypTuristickaZnamka;
            misto(o, 3, "Gama", 16.2, 49.2);
        }
    };
    const auto nazvy = [](TOblast& o) {
        std::vector<std::string> v;
        for (const TUzel* u : o.Uzly)
            v.push_back(u->Nazev);
        return v;
    };
    overUpravuAPrehrani<Mapa>(
        [&](Mapa& m) {
            const TVysledekZnamek v =
                ImportujZnamkyXml(m.o, "<s><tz><no>5</no><nazev>Zeta</nazev><gps-s>49.1</gps-s><gps-d>16.1</gps-d></tz></s>");
            EXPECT_EQ(v.Upraveno, 1);
            EXPECT_EQ(nazvy(m.o), (std::vector<std::string>{"Alfa", "Gama", "Zeta"}));
            m.o.Zpet(nullptr);
            EXPECT_EQ(nazvy(m.o), (std::vector<std::string>{"Alfa", "Beta", "Gama"}));
            m.o.Vpred(nullptr);
            EXPECT_EQ(nazvy(m.o), (std::vector<std::string>{"Alfa", "Gama", "Zeta"}));
        },
        s);
    // The replay's order: the same table onto a fresh copy.
    Mapa kopie;
    TVysledekPrehrani v;
    ASSERT_TRUE(kopie.o.NactiUpravy(s, nullptr, nullptr, 0, &v));
    EXPECT_EQ(nazvy(kopie.o), (std::vector<std::string>{"Alfa", "Gama", "Zeta"}));
}

TEST(ImportCv, DegreeTexts)
{
    struct Pripad {
        const char* text;
        std::optional<double> v;
    };
    for (const Pripad& p : std::vector<Pripad>{{"N49°301550", 49.504306},
                                               {"E16°070000", 16.116667},
                                               {"N49°3015x0", std::nullopt},
                                               {"N49°30155", std::nullopt},
                                               {"N49°307550", std::nullopt}})
        EXPECT_EQ(StupneZTextu(p.text), p.v) << p.text;
}

// Layout 2: a coordinate of 9 or 11 characters skips the facility; the
// note from three fields.
TEST(ImportCv, Layout2Records)
{
    const std::string t = "hlavicka\n"
                          "5;Penzion;Cesta 1;;;;;;;Obec;SK;;;N48°301550;E17°070000\n"
                          "6;Krátká;;;;;;;;;;;;N48°30155;E17°070000\n"
                          "7;Dlouhá;;;;;;;;;;;;N48°3015500;E17°070000\n";
    int chybnych = 0;
    const std::vector<TZaznamCv> z = CtiCvCsv(t, 2, &chybnych);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(chybnych, 2);
    EXPECT_EQ(z[0].Poznamka, "Cesta 1, Obec, SK");
    EXPECT_EQ(z[0].Kategorie, "stravovací zařízení");
    EXPECT_DOUBLE_EQ(z[0].Sirka, 48.504306);
}

// Layout 1 with its heights: new places from the answers; a second run
// changes nothing; a height that did not come stops the import there.
TEST_F(SBoxem, FacilitiesTwiceAndWithoutTheService)
{
    const std::string t = bl::cp1250::fromUtf8(
        "cislo;nazev\r\n"
        "101;U Lípy;hospoda;;;;Stravování;N49°301550;E16°070000;\r\n"
        "102;Kemp Jih;;;;;Kemp;N49°100000;E16°200000;\r\n"
        "103;Hrad;;;;;Neznámá;N49°100000;E16°300000;\r\n");
    const std::vector<TZaznamCv> z = CtiCvCsv(t, 1);
    ASSERT_EQ(z.size(), 3u);
    TOdpovedVysek nic;
    const std::vector<TBod> body = BodyKVyskamCv(o, z);
    ASSERT_EQ(body.size(), 2u);

    // Offline: the first look-up failed; nothing is made up.
    TOdpovedVysek chybi;
    chybi.Vysky = {std::nullopt, 330.0};
    TVysledekCv v = ImportujCv(o, z, chybi);
    EXPECT_TRUE(v.Zastaveno);
    EXPECT_EQ(v.Vytvoreno, 0);
    EXPECT_TRUE(o.Upravy.empty());

    TOdpovedVysek vysky;
    vysky.Vysky = {412.0, 330.0};
    v = ImportujCv(o, z, vysky);
    EXPECT_FALSE(v.Zastaveno);
    EXPECT_EQ(v.Vytvoreno, 2);
    const TUzel* u = o.Uzly.Prvni()->Nazev == "Kemp Jih" ? o.Uzly.Prvni() : nullptr;
    ASSERT_TRUE(u);
    EXPECT_EQ(u->TypMista, 11);
    EXPECT_EQ(u->IdCertifikace, "102");
    EXPECT_EQ(u->Vyska, 330);
    EXPECT_EQ(u->Dulezitost, 5);
    const size_t uprav = o.Upravy.size();
    EXPECT_TRUE(BodyKVyskamCv(o, z).empty());
    v = ImportujCv(o, z, nic);
    EXPECT_EQ(v.Vytvoreno + v.Upraveno, 0);
    EXPECT_EQ(o.Upravy.size(), uprav) << "the second run changes nothing";
}

// Stamps into every map from their files: the Slovak map takes the XML and
// is saved with it, a map of another country is left as it was, a map that
// is not there is named, and a broken one with the reader's reason (which
// the run's one message shows, never a message of its own).
TEST(ZnamkyMap, EveryMapFromItsFileTakesItsCountrysList)
{
    const std::string slozka = bltest::freshDir(QStringLiteral("znamkymap")).toStdString() + "/";
    for (auto [jmeno, stat] : {std::pair{"900", 2}, {"901", 3}}) {
        TOblast o;
        o.NastavSoubor(jmeno);
        o.KodStatu = stat;
        misto(o, 1, "Roh", 15.0, 48.0, 300);
        misto(o, 2, "Druhý roh", 17.0, 50.0, 300);
        ASSERT_TRUE(o.UlozOblast(slozka));
    }
    const auto obsah = [&](const char* jmeno) {
        return bl::readFile(QString::fromStdString(slozka + jmeno + ".obl")).bytes;
    };
    const std::string jina = obsah("901");
    bltest::writeFileBytes(QString::fromStdString(slozka + "vadna.obl"), "nic");
    bl::ScopedMessageRecorder zpravy;
    const TZnamkyMap v = NactiZnamkyDoMap({"900", "901", "chybi", "vadna"}, slozka, "", Xml);
    EXPECT_EQ(v.Celkem.Pridano, 2);
    ASSERT_EQ(v.Nenactene.size(), 2u);
    EXPECT_EQ(v.Nenactene[0], "chybi");
    EXPECT_EQ(v.Nenactene[1].rfind("vadna (Soubor ", 0), 0u) << v.Nenactene[1];
    EXPECT_TRUE(zpravy.texts().empty());
    EXPECT_TRUE(v.Neulozene.empty());
    EXPECT_EQ(obsah("901"), jina) << "not a Slovak map";
    TOblast znovu;
    znovu.NastavSoubor("900");
    ASSERT_TRUE(znovu.NactiOblast(slozka, true, true));
    int znamek = 0;
    for (const TUzel* u : znovu.Uzly)
        znamek += u->TypMista == TypTuristickaZnamka;
    EXPECT_EQ(znamek, 2);
}
