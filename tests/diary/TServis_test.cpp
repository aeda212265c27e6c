// The service log: its ".svs" file, the filter and the price totals.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "diary/PodporaDeniku.h"
#include "diary/TServis.h"
#include "diary/ui/PolozkaSeznamuDeniku.h"
#include "platform/MessageService.h"
#include "support/FileFailures.h"
#include "support/TestSupport.h"

using namespace std::string_literals;
using bltest::den;

namespace {

// The log owns the record after Pridej; the returned pointer lets a test set more fields and stays
// valid until the log drops the record.
TZaznam* zaznam(TServis& s, double datum, const std::string& kolo, const std::string& komponenta, double cena,
                const std::string& mena = {})
{
    auto z = std::make_unique<TZaznam>();
    z->Datum = datum;
    z->Kolo = kolo;
    z->Komponenta = komponenta;
    z->Cena = cena;
    z->Mena = mena;
    return s.Pridej(std::move(z));
}

std::string soubor(const std::string& jmeno, const std::string& bajty)
{
    const QString cesta = bltest::freshDir("svs") + "/" + QString::fromStdString(jmeno);
    bltest::writeFileBytes(cesta, bajty);
    return cesta.toStdString();
}

std::vector<std::string> popisy(const TServis& s)
{
    std::vector<std::string> v;
    for (const auto& z : s)
        v.push_back(z->Popis);
    return v;
}

const double Vzdy = 0, Nikdy = 1e6;

}  // namespace

TEST(Servis, FileBytesAndReadingBack)
{
    TServis s;
    TZaznam* prazdny = zaznam(s, den(5, 3, 2020), "", "", 0);
    // A record opens with tag 0 and its date, byte 2 stands before each further tag, and byte 1
    // ends the record; empty texts are written too. The literals are split because a hex escape
    // would swallow the digits after it, and the s suffix keeps the zero byte.
    EXPECT_EQ(bltest::hex(s.Obsah()),
              bltest::hex("\x00" "5.3.2020" "\x02\x01\x02\x02\x02\x03\x02\x04" "0" "\x02\x05\x01"s));

    prazdny->NajetoKm = 1234;
    TZaznam* z = zaznam(s, den(31, 12, 2021), "Horské kolo", "Řetěz", 12.346, "Kč");
    // Bytes 1 and 2 delimit fields and records, so they must not reach the file inside a text: the
    // check below finds the description without them, with one byte to each accented letter.
    z->Popis = "Výměna\x01 řetězu\x02";
    const std::string cesta = soubor("servis.svs", "");
    ASSERT_TRUE(s.Uloz(cesta));
    EXPECT_NE(bltest::readFileBytes(QString::fromStdString(cesta)).find("\x03V\xfdm\xecna \xf8" "et\xecz" "u\x02"),
              std::string::npos);

    TServis zpet;
    ASSERT_EQ(zpet.Nacti(cesta), TVysledekCteni::Nacteno);
    EXPECT_EQ(zpet.Obsah(), s.Obsah());
    ASSERT_EQ(zpet.size(), 2u);
    EXPECT_EQ(zpet.back()->Cena, 12.346);
    EXPECT_EQ(zpet.back()->Komponenta, "Řetěz");
    // The distance is never written.
    EXPECT_EQ(zpet.front()->NajetoKm, 0);
    EXPECT_EQ(zpet.front()->SloupceSeznamu().back(), "");

    // An empty log is an empty file, and back.
    TServis nic;
    // The old "x" shows that an empty log really overwrites the file.
    const std::string prazdnySoubor = soubor("prazdny.svs", "x");
    ASSERT_TRUE(nic.Uloz(prazdnySoubor));
    EXPECT_EQ(bltest::readFileBytes(QString::fromStdString(prazdnySoubor)), "");
    EXPECT_EQ(nic.Nacti(prazdnySoubor), TVysledekCteni::Nacteno);
    EXPECT_TRUE(nic.empty());
    bl::ScopedMessageRecorder zpravy;
    // A missing file has its own result and no message, unlike damage.
    EXPECT_EQ(nic.Nacti(prazdnySoubor + ".nic"), TVysledekCteni::Chybi);
    EXPECT_TRUE(nic.empty());
    EXPECT_TRUE(zpravy.texts().empty());
}

TEST(Servis, ReadsFieldsAsTheyCome)
{
    // Any order, a tag twice, an unknown tag, a missing date.
    const std::string bajty = "\x03" "prvn\xed" "\x02\x09" "nic" "\x02\x04" "1.5" "\x02\x03" "druh\xfd" "\x02\x00"
                              "05.03.2020" "\x01" "\x05" "Eur" "\x01"s;
    // The last value of a repeated tag wins, tag 9 is skipped, and the date may stand anywhere in
    // the record. The second record has no date and gets today's.
    TServis s;
    ASSERT_EQ(s.Nacti(soubor("poradi.svs", bajty)), TVysledekCteni::Nacteno);
    ASSERT_EQ(s.size(), 2u);
    const TZaznam& a = *s.front();
    EXPECT_EQ(a.Popis, "druhý");
    EXPECT_EQ(a.Cena, 1.5);
    EXPECT_EQ(a.Datum, den(5, 3, 2020));
    EXPECT_EQ(s.back()->Mena, "Eur");
    EXPECT_EQ(s.back()->Datum, denik::Dnes());
}

TEST(Servis, DamageIsReportedAndKeepsWhatWasRead)
{
    // A date that does not convert stops the reading: the records before it
    // stay, the half-read one among them.
    const std::string bajty = "\x00" "1.2.2020" "\x02\x03" "A" "\x01" "\x03" "B" "\x02\x00" "31.2.2020" "\x02\x03" "C" "\x01"
                              "\x00" "1.3.2020" "\x02\x03" "D" "\x01"s;
    {
        bl::ScopedMessageRecorder zpravy;
        TServis s;
        // Reading does not resume after the bad date, so the sound record D is not read either.
        EXPECT_EQ(s.Nacti(soubor("spatne.svs", bajty)), TVysledekCteni::Chyba);
        EXPECT_EQ(zpravy.texts(), (std::vector<std::string>{"'31.2.2020' is not a valid value"}));
        EXPECT_EQ(popisy(s), (std::vector<std::string>{"A", "B"}));
    }

    TServis plny;
    for (int i = 0; i < 20; ++i)
        zaznam(plny, den(1 + i, 4, 2021), "Kolo " + std::to_string(i), "Brzdy", i * 10.5, "Kč")->Popis =
            "Servis " + std::to_string(i);
    for (const std::string& kus : bltest::desetiny(plny.Obsah())) {
        bl::ScopedMessageRecorder zpravy;
        TServis s;
        const std::string cesta = soubor("useknuty.svs", kus);
        EXPECT_EQ(s.Nacti(cesta), TVysledekCteni::Chyba) << kus.size();
        ASSERT_EQ(zpravy.texts().size(), 1u);
        EXPECT_NE(zpravy.texts()[0].find(cesta), std::string::npos);
        // The early records are the shorter ones, so a part of the bytes holds at least that part
        // of the 20 records: a cut at exactly half must give 10 or more.
        EXPECT_GE(s.size(), kus.size() * 20 / plny.Obsah().size());
    }
    // The last record without its end byte keeps the fields before its last
    // value; a lone last byte is no record.
    const std::string zaznam = "\x00" "1.2.2020" "\x02\x01" "Kolo" "\x02\x05" "K\xe8"s;
    // Without an end byte the unfinished currency is dropped, while "Kolo" counts since byte 2
    // closed it. With byte 1 added the currency is kept too; the zero byte behind it adds no
    // record but still makes the result Chyba.
    for (const std::string& b : {zaznam, zaznam + "\x01\x00"s}) {
        TServis s;
        bl::ScopedMessageRecorder zpravy;
        EXPECT_EQ(s.Nacti(soubor("konec.svs", b)), TVysledekCteni::Chyba);
        EXPECT_EQ(zpravy.texts().size(), 1u);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s.front()->Kolo, "Kolo");
        EXPECT_EQ(s.front()->Mena, b == zaznam ? "" : "Kč");
    }
}

TEST(Servis, FailedWriteKeepsTheOldFile)
{
    TServis s;
    // 200 component texts of 27 bytes are 5400 bytes, more than the limit of 4096, so the write
    // has to fail.
    for (int i = 0; i < 200; ++i)
        zaznam(s, den(1, 1, 2020), "Kolo", "Komponenta s dlouhým názvem", i);
    const std::string cesta = soubor("stary.svs", "staré");
    bl::ScopedMessageRecorder zpravy;
    // Starting as true, the flag can become false only through Uloz; the inner block lifts the
    // limit before the checks run.
    bool ulozeno = true;
    {
        bltest::ScopedFileSizeLimit limit(4096);
        ulozeno = s.Uloz(cesta);
    }
    EXPECT_FALSE(ulozeno);
    EXPECT_EQ(zpravy.texts(), (std::vector<std::string>{"Chyba zápisu na disk, soubor se nepodařilo uložit."}));
    EXPECT_EQ(bltest::readFileBytes(QString::fromStdString(cesta)), "staré");
}

TEST(Servis, FilterByDaysBikeAndComponent)
{
    TServis s;
    zaznam(s, den(1, 3, 2020) + 0.9, "Kolo", "Brzdy", 1)->Popis = "první den";
    zaznam(s, den(15, 3, 2020), "kolo", "BRZDY", 2)->Popis = "uprostřed";
    zaznam(s, den(31, 3, 2020) + 0.99, "KOLO", "Řetěz", 3)->Popis = "poslední den";
    zaznam(s, den(1, 4, 2020), "Kolo", "Brzdy", 4)->Popis = "po";
    zaznam(s, den(29, 2, 2020), "Kolo", "Brzdy", 5)->Popis = "před";
    zaznam(s, den(10, 3, 2020), "Silnička", "řetěz", 6)->Popis = "jiné kolo";

    struct Pripad {
        double od, do_;
        const char* kolo;
        const char* komponenta;
        std::vector<std::string> popisy;
    };
    // Limits count in whole days: an end of 31.3. lets through the record at 0.99 of that day. An
    // empty bike or component filters nothing, and both texts match whatever their case, accented
    // letters included. A start after the end gives no records.
    const Pripad pripady[] = {
        {den(1, 3, 2020) + 0.5, den(31, 3, 2020), "", "", {"první den", "uprostřed", "poslední den", "jiné kolo"}},
        {Vzdy, Nikdy, "KOLO", "", {"první den", "uprostřed", "poslední den", "po", "před"}},
        {Vzdy, Nikdy, "", "ŘETĚZ", {"poslední den", "jiné kolo"}},
        {den(1, 3, 2020), den(31, 3, 2020), "kolo", "brzdy", {"první den", "uprostřed"}},
        {den(2, 4, 2020), den(1, 4, 2020), "", "", {}},
    };
    for (const Pripad& p : pripady) {
        std::vector<std::string> v;
        for (const TZaznam* z : s.Vyber(p.od, p.do_, p.kolo, p.komponenta))
            v.push_back(z->Popis);
        EXPECT_EQ(v, p.popisy) << p.kolo << " " << p.komponenta;
    }

    // The list rows, in log order, each pointing at its record.
    QTreeWidget seznam;
    seznam.setColumnCount(6);
    NaplnSeznam(seznam, s, Vzdy, Nikdy, "silnička", "");
    ASSERT_EQ(seznam.topLevelItemCount(), 1);
    EXPECT_EQ(ZaznamPolozky(*seznam.topLevelItem(0)), s.back().get());
    EXPECT_EQ(seznam.topLevelItem(0)->text(0), "10.3.2020");
    EXPECT_EQ(seznam.topLevelItem(0)->text(3), "6 ");
    // Filling again replaces the rows: 6 are left, not 1 + 6.
    NaplnSeznam(seznam, s, Vzdy, Nikdy, "", "");
    EXPECT_EQ(seznam.topLevelItemCount(), 6);
}

TEST(Servis, RowsAndPriceTotals)
{
    TServis s;
    TZaznam* z = zaznam(s, den(5, 3, 2020), "Kolo", "Řetěz", 12.346, "Kč");
    z->Popis = "Výměna";
    z->NajetoKm = 1234.5;
    EXPECT_EQ(z->SloupceSeznamu(), (std::vector<std::string>{"5.3.2020", "Kolo", "Řetěz", "12.35 Kč", "Výměna", "1235 km"}));
    z->Cena = 12.344;
    z->Mena = "";
    EXPECT_EQ(z->TextCeny(), "12.34 ");
    // This destroys the record, so z must not be used from here on.
    s.clear();

    // The worked example.
    zaznam(s, den(1, 1, 2020), "A", "", 100, "Kč");
    zaznam(s, den(1, 1, 2020), "A", "", 20.5, "Eur");
    zaznam(s, den(1, 1, 2020), "A", "", 50, "Kč");
    zaznam(s, den(1, 1, 2020), "A", "", 30);
    zaznam(s, den(1, 1, 2020), "B", "", 7, "kč");  // another bike, another currency
    // Kč adds up to 100 + 50. The sum without a currency stands first, followed by the currencies
    // in the order they first appear; its trailing space gives the double space before "+".
    EXPECT_EQ(s.SoucetCen(Vzdy, Nikdy, "a", ""), "30  + 150 Kč + 20.5 Eur");
    // Bikes match whatever their case, but currencies do not: "kč" gets a sum of its own.
    EXPECT_EQ(s.SoucetCen(Vzdy, Nikdy, "", ""), "30  + 150 Kč + 20.5 Eur + 7 kč");
    EXPECT_EQ(s.SoucetCen(Vzdy, Nikdy, "nikdo", ""), "0");

    // Sums of 0 give no part; the tenth currency is left out.
    TServis m;
    // M0 sums to 0 and is not shown, yet it holds one of nine places: M1 to M8 fill the rest and
    // M9 is dropped.
    zaznam(m, 0, "", "", 5, "M0");
    zaznam(m, 0, "", "", -5, "M0");
    for (int i = 1; i <= 9; ++i)
        zaznam(m, 0, "", "", i, "M" + std::to_string(i));
    EXPECT_EQ(m.SoucetCen(Vzdy, Nikdy, "", ""), "1 M1 + 2 M2 + 3 M3 + 4 M4 + 5 M5 + 6 M6 + 7 M7 + 8 M8");
    // Records without a currency have a place of their own, so this sum appears though the nine
    // are taken; 2.125 rounds to 2.13.
    zaznam(m, 0, "", "", 2.125);
    EXPECT_EQ(m.SoucetCen(Vzdy, Nikdy, "", ""), "2.13  + 1 M1 + 2 M2 + 3 M3 + 4 M4 + 5 M5 + 6 M6 + 7 M7 + 8 M8");
}

TEST(Servis, KilometresFromADiary)
{
    TDenik d("servis-km.dnz");
    const auto vylet = [&d](double datum, const std::string& kolo, double km) {
        auto v = std::make_unique<TVylet>(datum);
        v->Kolo = kolo;
        v->Delka = km;
        d.PridejVylet(std::move(v));
    };
    vylet(den(10, 4, 2021) + 0.75, "Trek", 40);  // the service's day, in the evening
    vylet(den(11, 4, 2021), "Trek", 25);         // the next day
    vylet(den(1, 4, 2021), "trek", 100);         // another bike by its letters
    vylet(den(2, 4, 2021), "", 7);
    vylet(den(5, 3, 2021), "Trek", 10);

    TServis s;
    TZaznam* servis = zaznam(s, den(10, 4, 2021), "Trek", "Řetěz", 300);
    TZaznam* pozdeji = zaznam(s, den(30, 4, 2021), "Trek", "Brzdy", 0);
    TZaznam* bezKola = zaznam(s, den(30, 4, 2021), "", "Zvonek", 0);
    TZaznam* jine = zaznam(s, den(30, 4, 2021), "Author", "", 0);
    // A distance already set must be replaced: no trip has this bike, so 99 becomes 0.
    jine->NajetoKm = 99;
    EXPECT_TRUE(NactiKmZDeniku(s, d));
    // Trips of the same bike count up to the end of the service's day: 40 + 10 = 50, without the
    // 25 of the next day. The later record takes 40 + 25 + 10 = 75, and the record without a bike
    // takes the trip without one, 7.
    EXPECT_EQ(servis->NajetoKm, 50);
    EXPECT_EQ(pozdeji->NajetoKm, 75);
    EXPECT_EQ(bezKola->NajetoKm, 7);
    EXPECT_EQ(jine->NajetoKm, 0);
    EXPECT_EQ(servis->SloupceSeznamu().back(), "50 km");

    // A diary of other bikes: nothing received, every distance 0.
    TServis jinaKola;
    zaznam(jinaKola, den(30, 4, 2021), "Kellys", "", 0)->NajetoKm = 5;
    EXPECT_FALSE(NactiKmZDeniku(jinaKola, d));
    EXPECT_EQ(jinaKola.front()->NajetoKm, 0);

    // The km of a filter: whole days, the bike's exact text or every bike.
    const std::string trek = "Trek";
    // The trip at 0.75 of the day counts although the start is given as 0.9: 40 + 25 = 65.
    EXPECT_EQ(KmVObdobi(d, den(10, 4, 2021) + 0.9, den(11, 4, 2021), &trek), 65);
    // A null bike means every bike: 40 + 25 + 100 + 7 = 172, without the March trip.
    EXPECT_EQ(KmVObdobi(d, den(1, 4, 2021), den(30, 4, 2021), nullptr), 172);
    EXPECT_EQ(KmVObdobi(d, den(1, 4, 2021), den(9, 4, 2021), &trek), 0);
}
