// The ".dnk" file: its bytes as diary files lay them out, reading back,
// damage.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "diary/PodporaDeniku.h"
#include "diary/TDenik.h"
#include "platform/MessageService.h"
#include "support/FileFailures.h"
#include "support/TestSupport.h"

using namespace std::string_literals;
using bltest::den;
using bltest::hodin;

namespace {

// A trip named A on 5 July 2019 with id 0 and every other field at its default.
const std::string JedenVylet =
    "\x00" "5.7.2019" "\x02\x01" "A" "\x02\x02" "0" "\x02\x03" "0" "\x02\x04" "0" "\x02\x05" "-1" "\x02\x06" "-1"
    "\x02\x08" "\x02\x09" "00:00:00" "\x02\x0a" "00:00:00" "\x02\x0b" "0" "\x02\x0c" "0" "\x02\x0d" "00:00:00"
    "\x02\x0e" "0" "\x02\x0f" "0" "\x02\x10" "0" "\x02\x11" "0" "\x02\x12" "\x02\x13" "0" "\x02\x14" "0"
    "\x02\x15" "\x02\x16" "0" "\x02\x17" "00:00:00" "\x02\x18" "00:00:00" "\x02\x19" "00:00:00" "\x02\x07" "\x01"s;

// A trip whose numbers and times differ from one another, so that two fields swapped in the file
// show in a comparison. Trips of different ids differ in the id and in the archive name made from
// it.
std::unique_ptr<TVylet> plnyVylet(int id)
{
    // A leap day with a time of day, three quarters into it. The file has room for the date alone.
    auto v = std::make_unique<TVylet>(den(29, 2, 2020) + 0.75);
    v->ID = id;
    v->Nazev = "Žluťoučký kůň";
    // The line break and the punctuation have to come back unchanged; the Czech letters all exist
    // in Windows-1250.
    v->Poznamka = "Řádek 1\r\nřádek 2; | %";
    v->Delka = 123.45;
    v->PrumernaRychlost = 21.5;
    v->Pocasi = 7;
    v->IdOblasti = 901;
    v->IdTrasy = 12;
    v->Soubor = "/home/jezdec/stopy/jaro.gpx";
    v->Od = hodin(6.25);
    // 21:59:59, a sum that binary fractions do not hold exactly: a conversion that cut instead of
    // rounding could write 21:59:58.
    v->Do = hodin(21 + 59 / 60.0 + 59 / 3600.0);
    v->Vitr = 5;
    v->MaxRychlost = 64.8;
    v->Cas = hodin(30.5);  // a ride of more than a day
    v->NastVyska = 2450;
    v->SjetaVyska = 2470.5;
    v->Kadence = 88;
    v->Energie = 4321;
    v->Kolo = "Silniční";
    v->PrumTep = 131;
    v->MaxTep = 187;
    v->SouborVArchivu = std::to_string(id) + ".gpx";
    v->CasVysokehoTepu = hodin(1);
    v->CasStrednihoTepu = hodin(26);
    v->CasNizkehoTepu = hodin(0.5);
    return v;
}

// The trip's fields as the texts the diary gives for them. Trips compared this way are equal when
// their texts are, so the time of day in Datum does not count.
std::vector<std::string> texty(const TVylet& v)
{
    std::vector<std::string> t;
    for (int tag : PoradiPolozekVyletu)
        t.push_back(v.Polozka(tag));
    return t;
}

// Asks for the same folder on each call, so a test finishes with one file before it makes the
// next.
std::string soubor(const std::string& jmeno, const std::string& bajty)
{
    const QString cesta = bltest::freshDir("dnk") + "/" + QString::fromStdString(jmeno);
    bltest::writeFileBytes(cesta, bajty);
    return cesta.toStdString();
}

}  // namespace

TEST(Dnk, WritesTheTripsByteForByte)
{
    TDenik d("dnk1.dnz");
    // The added 0.6 is 14:24, yet the expected bytes hold 5.7.2019 and no time.
    auto v = std::make_unique<TVylet>(den(5, 7, 2019) + 0.6);
    v->ID = 0;
    v->Nazev = "A";
    d.PridejVylet(std::move(v));
    // Compared as hex, since the separators are control bytes that a failure message would not
    // show.
    EXPECT_EQ(bltest::hex(d.ObsahDnk()), bltest::hex(JedenVylet));
    // ...and read back into the same trip.
    const std::vector<std::unique_ptr<TVylet>> zpet = CtiVylety(JedenVylet);
    ASSERT_EQ(zpet.size(), 1u);
    EXPECT_EQ(texty(*zpet[0]), texty(*d.DejVylet(0)));

    // Texts leave out the two end bytes and are Windows-1250.
    d.DejVylet(0)->Nazev = "A\x01" "B\x02" "č";
    const std::string b = d.ObsahDnk();
    // Byte 2 ends a field and byte 1 a record, so either one left inside a text would split it on
    // reading. Here the name A, 1, B, 2, č becomes A, B, E8, followed by the end byte and the next
    // tag, 2. The literal is split because \x01 would take A and B as further hex digits.
    EXPECT_NE(b.find("\x01" "AB\xe8\x02\x02"), std::string::npos) << bltest::hex(b.substr(0, 20));
}

TEST(Dnk, ReadsBackWhatItWrote)
{
    TDenik d("dnk2.dnz");
    d.PridejVylet(plnyVylet(4));
    d.PridejVylet(plnyVylet(9));
    // The empty file is there for the save to replace.
    const std::string cesta = soubor("plny.dnk", "");
    ASSERT_TRUE(d.UlozDnk(cesta));

    TDenik zpet("dnk3.dnz");
    ASSERT_EQ(zpet.NactiDnk(cesta), TVysledekCteni::Nacteno);
    ASSERT_EQ(zpet.PocetVyletu(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(texty(*zpet.DejVylet(i)), texty(*d.DejVylet(i)));
    // Compared with the literal and not with the other diary, so that a loss on both sides shows
    // as well.
    EXPECT_EQ(zpet.DejVylet(1)->Poznamka, "Řádek 1\r\nřádek 2; | %");
    // Durations run past 24 hours: 30.5 must not come back as 6.5.
    EXPECT_NEAR(zpet.DejVylet(0)->Cas, hodin(30.5), 1e-12);
    EXPECT_NEAR(zpet.DejVylet(0)->CasStrednihoTepu, hodin(26), 1e-12);
    EXPECT_EQ(zpet.ObsahDnk(), d.ObsahDnk());
}

TEST(Dnk, ReadsRecordsAsTheyCome)
{
    // The ids are listed in file order, and their number is also the number of trips expected.
    struct Pripad {
        const char* popis;
        std::string bajty;
        std::vector<int> id;
    };
    // The s suffix keeps the leading zero byte, the tag of the date; a plain literal would end
    // there and give an empty string.
    const std::string jenDatum = "\x00" "5.7.2019" "\x01"s;
    // A trip without an id takes the largest one plus 1, so 3 and 7 are followed by 8, and the
    // first in an empty diary gets 0. Tag 0x1f is 31, which is skipped without a message.
    const Pripad pripady[] = {
        {"empty file", "", {}},
        {"a record of its date alone", jenDatum, {0}},
        {"ids 3, 7 and none", "\x00" "1.1.2020" "\x02\x16" "3" "\x01" "\x00" "2.1.2020" "\x02\x16" "7" "\x01"s + jenDatum, {3, 7, 8}},
        {"a stray last byte", JedenVylet + "\x00"s, {0}},
        {"fields in any order, tags beyond 25", "\x07" "popis" "\x02\x1f" "x" "\x02\x00" "3.3.2003" "\x01"s, {0}},
    };
    // A new diary for each case, because reading appends and the ids would otherwise run on.
    for (const Pripad& p : pripady) {
        bl::ScopedMessageRecorder zpravy;
        TDenik d("dnk4.dnz");
        ASSERT_EQ(d.NactiDnk(soubor("zaznamy.dnk", p.bajty)), TVysledekCteni::Nacteno) << p.popis;
        std::vector<int> id;
        for (int i = 0; i < d.PocetVyletu(); ++i)
            id.push_back(d.DejVylet(i)->ID);
        EXPECT_EQ(id, p.id) << p.popis;
        EXPECT_TRUE(zpravy.texts().empty()) << p.popis;
    }

    TDenik d("dnk5.dnz");
    ASSERT_EQ(d.NactiDnk(soubor("datum.dnk", jenDatum)), TVysledekCteni::Nacteno);
    const TVylet& v = *d.DejVylet(0);
    EXPECT_EQ(v.Datum, den(5, 7, 2019));
    EXPECT_EQ(v.Nazev, "");
    EXPECT_EQ(v.IdOblasti, -1);
    // A second file appends, its trips without an id after the largest.
    ASSERT_EQ(d.NactiDnk(soubor("datum.dnk", jenDatum + jenDatum)), TVysledekCteni::Nacteno);
    ASSERT_EQ(d.PocetVyletu(), 3);
    // The first file gave id 0, so the two trips of the second get 1 and 2.
    EXPECT_EQ(d.DejVylet(2)->ID, 2);
    // Distance, speed and time complete each other on reading.
    ASSERT_EQ(d.NactiDnk(soubor("doplneni.dnk", "\x00" "5.7.2019" "\x02\x02" "30" "\x02\x03" "20" "\x01"s)),
              TVysledekCteni::Nacteno);
    // 30 at a speed of 20 takes 1.5 hours. The time, tag 13, was missing from the record.
    EXPECT_EQ(d.DejVylet(3)->Polozka(13), "01:30:00");
}

TEST(Dnk, DamageChangesNothing)
{
    TDenik d("dnk6.dnz");
    d.PridejVylet(plnyVylet(1));
    d.PridejVylet(plnyVylet(2));
    d.PridejVylet(plnyVylet(3));
    const std::string obsah = d.ObsahDnk();

    TDenik otevreny("dnk7.dnz");
    otevreny.PridejVylet(plnyVylet(50));
    const std::string predtim = otevreny.ObsahDnk();
    // With three trips a cut can fall behind a complete record, and that record must not be
    // appended either.
    for (const std::string& kus : bltest::desetiny(obsah)) {
        bl::ScopedMessageRecorder zpravy;
        const std::string cesta = soubor("useknuty.dnk", kus);
        ASSERT_EQ(otevreny.NactiDnk(cesta), TVysledekCteni::Chyba) << kus.size();
        ASSERT_EQ(zpravy.texts().size(), 1u);
        EXPECT_NE(zpravy.texts()[0].find(cesta), std::string::npos);
        EXPECT_EQ(otevreny.ObsahDnk(), predtim);
    }

    // A value that does not convert: its message, and nothing appended.
    bl::ScopedMessageRecorder zpravy;
    // The first record is sound and the second has a date that does not exist; neither may reach
    // the diary.
    const std::string spatny = JedenVylet + "\x00" "31.2.2020" "\x01"s;
    EXPECT_EQ(otevreny.NactiDnk(soubor("spatny.dnk", spatny)), TVysledekCteni::Chyba);
    EXPECT_EQ(zpravy.texts(), (std::vector<std::string>{"'31.2.2020' není platná hodnota."}));
    EXPECT_EQ(otevreny.ObsahDnk(), predtim);

    // No file: nothing, and no message; a folder is no file.
    zpravy.clear();
    // The folder exists and the file does not: the path ends in x-nic.dnk, beside the x just
    // written.
    EXPECT_EQ(otevreny.NactiDnk(soubor("x", "") + "-nic.dnk"), TVysledekCteni::Chybi);
    EXPECT_TRUE(zpravy.texts().empty());
    EXPECT_EQ(otevreny.NactiDnk(bltest::freshDir("slozka.dnk").toStdString()), TVysledekCteni::Chyba);
    EXPECT_EQ(otevreny.ObsahDnk(), predtim);
}

TEST(Dnk, FailedWriteLeavesTheOldFile)
{
    TDenik d("dnk8.dnz");
    // Forty full trips come to well over the 4096 bytes allowed below, so the write has to break
    // off.
    for (int i = 0; i < 40; ++i)
        d.PridejVylet(plnyVylet(i));
    const std::string cesta = soubor("stary.dnk", JedenVylet);
    bl::ScopedMessageRecorder zpravy;
    bool ulozeno = true;
    {
        // The block lifts the limit before the checks, so that it meets the save and not the
        // output of the test program.
        bltest::ScopedFileSizeLimit limit(4096);
        ulozeno = d.UlozDnk(cesta);
    }
    EXPECT_FALSE(ulozeno);
    EXPECT_EQ(zpravy.texts(), (std::vector<std::string>{"Chyba zápisu na disk, soubor se nepodařilo uložit."}));
    EXPECT_EQ(bltest::readFileBytes(QString::fromStdString(cesta)), JedenVylet);
}
