// The diary's totals and their texts.
#include <gtest/gtest.h>

#include <memory>

#include "diary/PodporaDeniku.h"
#include "diary/SouhrnDeniku.h"
#include "diary/TDenik.h"

using bltest::den;
using bltest::hodin;

TEST(SouhrnDeniku, DurationsInCzechWords)
{
    const std::pair<double, const char*> pripady[] = {
        {0, "0 minut"},
        {0.25, "15 minut"},
        {1.0 / 60, "1 minuta"},
        {1.5, "1 hodina, 30 minut"},
        {26.25, "1 den, 2 hodiny, 15 minut"},
        {49, "2 dny, 1 hodina"},
        {120, "5 dní"},
        {22 + 3.0 / 60, "22 hodin, 3 minuty"},
        {4 * 24 + 4 + 4.0 / 60, "4 dny, 4 hodiny, 4 minuty"},
        // Rounded to hundredths before the whole parts are taken.
        {23.999, "1 den"},
        {0.9999, "1 hodina"},
        {0.001, ""},
    };
    for (const auto& [hodin, text] : pripady)
        EXPECT_EQ(TextTrvani(hodin), text) << hodin;
}

TEST(SouhrnDeniku, HeightsAndEnergyChangeTheirUnit)
{
    const std::pair<double, const char*> vysky[] = {
        {0, "0 m"}, {999.96, "1000 m"}, {1000.2, "1 km"}, {1250, "1.3 km"}, {412.34, "412.3 m"}};
    for (const auto& [m, text] : vysky)
        EXPECT_EQ(TextVysky(m), text) << m;
    const std::pair<double, const char*> energie[] = {
        {1000, "1000 kJ"}, {1500, "1.5 MJ"}, {2500000, "2.5 GJ"}, {1000000, "1000 MJ"}, {0, "0 kJ"}};
    for (const auto& [kj, text] : energie)
        EXPECT_EQ(TextEnergie(kj), text) << kj;
}

TEST(SouhrnDeniku, TotalsAndTimeWeightedAverages)
{
    TDenik prazdny("souhrn.dnz");
    const TSouhrnDeniku nic = SpocitejSouhrn(prazdny, true, 0, 0);
    EXPECT_EQ(nic.Pocet, "0");
    EXPECT_EQ(nic.Vzdalenost, "0 km");
    EXPECT_EQ(nic.Cas, "0 minut");
    EXPECT_EQ(nic.Vysoky, "0 minut");
    EXPECT_EQ(nic.Nastoupano, "0 m");
    EXPECT_EQ(nic.Energie, "0 kJ");
    EXPECT_EQ(nic.Kadence, "0 šlápnutí/min");
    EXPECT_EQ(nic.Tep, "0 tepů/min");
    EXPECT_EQ(nic.Rychlost, "0 km/h");

    TDenik d("souhrn.dnz");
    auto a = std::make_unique<TVylet>(den(1, 6, 2020));
    a->Delka = 30;
    a->Cas = hodin(1.5);
    a->Kadence = 80;
    a->PrumTep = 120;
    a->NastVyska = 700;
    a->Energie = 900;
    a->CasVysokehoTepu = hodin(0.5);
    d.PridejVylet(std::move(a));
    // No riding time: its distance counts into the speed all the same.
    auto b = std::make_unique<TVylet>(den(2, 6, 2020));
    b->Delka = 10;
    b->NastVyska = 550;
    b->Energie = 600;
    d.PridejVylet(std::move(b));
    // Riding time without cadence or heart rate: not in those averages.
    auto c = std::make_unique<TVylet>(den(3, 6, 2020));
    c->Cas = hodin(0.5);
    c->PrumTep = 90;
    d.PridejVylet(std::move(c));

    const TSouhrnDeniku s = SpocitejSouhrn(d, true, 0, 0);
    EXPECT_EQ(s.Pocet, "3");
    EXPECT_EQ(s.Vzdalenost, "40 km");
    EXPECT_EQ(s.Rychlost, "20 km/h");  // 40 km in 2 h
    EXPECT_EQ(s.Cas, "2 hodiny");
    EXPECT_EQ(s.Kadence, "80 šlápnutí/min");
    EXPECT_EQ(s.Tep, "112.5 tepů/min");  // (90 x 120 + 30 x 90) / 120
    EXPECT_EQ(s.Nastoupano, "1.3 km");
    EXPECT_EQ(s.Energie, "1.5 MJ");
    EXPECT_EQ(s.Vysoky, "30 minut");
    EXPECT_EQ(s.Nizky, "0 minut");

    // 30 km in 1.5 h and 10 km without a time.
    EXPECT_EQ(SpocitejSouhrn(d, false, den(1, 6, 2020), den(2, 6, 2020)).Rychlost, "26.7 km/h");
}

TEST(SouhrnDeniku, RangeComparesCalendarDays)
{
    TDenik d("souhrn.dnz");
    for (int den_ : {9, 10, 11, 12}) {
        auto v = std::make_unique<TVylet>(den(den_, 5, 2021));
        v->Delka = den_;
        d.PridejVylet(std::move(v));
    }
    // The bounds as date pickers give them, with a time of day: the trip on
    // either bound's day counts, whatever the time.
    const double od = den(10, 5, 2021) + 16.0 / 24, do_ = den(11, 5, 2021) + 9.0 / 24;
    const TSouhrnDeniku s = SpocitejSouhrn(d, false, od, do_);
    EXPECT_EQ(s.Pocet, "2");
    EXPECT_EQ(s.Vzdalenost, "21 km");
    EXPECT_EQ(SpocitejSouhrn(d, false, do_, od).Pocet, "0");
    EXPECT_EQ(SpocitejSouhrn(d, true, do_, od).Pocet, "4");
}
