/*
 * Checks the name tables (their order, sizes, built-in texts, lookups by index and copying), then
 * the constant arrays and country boxes kept beside them. A table is reached either through
 * Tabulky(), a list of section names with spans, or through its own lookup method. Two tests match
 * expected values to Tabulky() by position, so the order of that list is fixed here as well as its
 * contents. VychoziNazvyKonstant() gives a filled object, while a default-constructed one holds
 * only empty texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "model/Konstanty.h"
#include "model/TNazvyKonstant.h"

TEST(TNazvyKonstant, NewObjectIsEmptyAndFillingLeavesNoEmptyEntry)
{
    const TNazvyKonstant prazdne;
    for (const auto& t : prazdne.Tabulky())
        for (const auto& s : t.Texty)
            EXPECT_TRUE(s.empty()) << t.Sekce;

    const TNazvyKonstant n = VychoziNazvyKonstant();
    // Section names and entry counts in the order of Tabulky(). Adding a text to a table means
    // raising its count here and also in the list of lookups in the out-of-range test.
    const std::vector<std::pair<std::string_view, size_t>> ocekavane = {
        {"NazevStatistiky", 12},    {"NazevTistenehoSloupce", 10}, {"NazevTypuCesty", 12},
        {"NazevZnaceniPesi", 13},   {"NazevZnaceniCyklo", 13},     {"NazevZnaceniLyze", 11},
        {"NazevNarocnostiTrasy", 4}, {"NazevTypuTrasy", 4},        {"NazevTypuMista", 97},
        {"NazevTypuEntity", 3},     {"NazevPlosneEntity", 22},     {"NazevLinioveEntity", 15},
        {"NazevPocasi", 8},         {"NazevVetru", 6},             {"NazevSpecialniCesty", 3},
        {"NazevPolohySvu", 4},      {"NazevOddiluHtml", 6},        {"NazevMesice", 12},
        {"NazevGrafuStatistiky", 10}, {"NazevZapisuPolohy", 3},    {"NazevTypuProfilu", 2},
        {"NazevDruhuDat", 4},
    };
    const auto tabulky = n.Tabulky();
    // Stops the test on a length mismatch, since the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(tabulky.size(), ocekavane.size());
    for (size_t i = 0; i < tabulky.size(); ++i) {
        EXPECT_EQ(tabulky[i].Sekce, ocekavane[i].first);
        EXPECT_EQ(tabulky[i].Texty.size(), ocekavane[i].second) << tabulky[i].Sekce;
        for (size_t k = 0; k < tabulky[i].Texty.size(); ++k)
            EXPECT_FALSE(tabulky[i].Texty[k].empty()) << tabulky[i].Sekce << " " << k;
    }
    // The spans point into the object itself, not into copies.
    EXPECT_EQ(tabulky[8].Texty.data(), n.NazevTypuMista.data());
}

TEST(TNazvyKonstant, BuiltInTextsAtTheIndicesTheModelUses)
{
    const TNazvyKonstant n = VychoziNazvyKonstant();
    // Each number is a position in its table, so a text inserted in the middle shifts the later
    // ones and fails here. Several are the last valid index, such as 96 of the 97 place types or
    // 21 of the 22 area entities.
    EXPECT_EQ(n.TypMista(0), "(Neznámý)");
    EXPECT_EQ(n.TypMista(75), "Trasformátor");
    EXPECT_EQ(n.TypMista(81), "Turistická známka");
    EXPECT_EQ(n.TypMista(82), "Běžecký rozcestník");
    EXPECT_EQ(n.TypMista(91), "Skiareál");
    EXPECT_EQ(n.TypMista(96), "Kruhový objezd");
    EXPECT_EQ(n.ZnaceniCyklo(11), "Cyklo jednosměrka");
    EXPECT_EQ(n.ZnaceniPesi(12), "Pěší jednosměrka");
    EXPECT_EQ(n.ZnaceniLyze(10), "Tyčové značení");
    EXPECT_EQ(n.TypCesty(11), "Schody");
    EXPECT_EQ(n.PlosnaEntita(21), "Vojenský prostor s přístupem");
    EXPECT_EQ(n.LiniovaEntita(14), "Trasa metra");
    EXPECT_EQ(n.ZapisPolohy(2), "Vteřiny (ss°mm'vv.vv'')");
    EXPECT_EQ(n.PolohaSvu(3), "Východ");
    const std::vector<std::string> mesice = {"Leden",  "Únor",  "Březen", "Duben",
                                             "Květen", "Červen", "Červenec", "Srpen",
                                             "Září",   "Říjen", "Listopad", "Prosinec"};
    // Months count from zero: Mesic(0) is "Leden" and Mesic(11) is "Prosinec".
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(n.Mesic(i), mesice[size_t(i)]);
}

TEST(TNazvyKonstant, IndexOutsideEveryTableGivesEmptyText)
{
    using Vyhledani = const std::string& (TNazvyKonstant::*)(int) const;
    // Pairs each lookup with its table's size, which is also the first index outside it. The rows
    // must follow the order of Tabulky(), because row t is checked against table t.
    const std::vector<std::pair<Vyhledani, int>> vyhledani = {
        {&TNazvyKonstant::Statistika, 12},     {&TNazvyKonstant::TistenySloupec, 10},
        {&TNazvyKonstant::TypCesty, 12},       {&TNazvyKonstant::ZnaceniPesi, 13},
        {&TNazvyKonstant::ZnaceniCyklo, 13},   {&TNazvyKonstant::ZnaceniLyze, 11},
        {&TNazvyKonstant::NarocnostTrasy, 4},  {&TNazvyKonstant::TypTrasy, 4},
        {&TNazvyKonstant::TypMista, 97},       {&TNazvyKonstant::TypEntity, 3},
        {&TNazvyKonstant::PlosnaEntita, 22},   {&TNazvyKonstant::LiniovaEntita, 15},
        {&TNazvyKonstant::Pocasi, 8},          {&TNazvyKonstant::Vitr, 6},
        {&TNazvyKonstant::SpecialniCesta, 3},  {&TNazvyKonstant::PolohaSvu, 4},
        {&TNazvyKonstant::OddilHtml, 6},       {&TNazvyKonstant::Mesic, 12},
        {&TNazvyKonstant::GrafStatistiky, 10}, {&TNazvyKonstant::ZapisPolohy, 3},
        {&TNazvyKonstant::TypProfilu, 2},     {&TNazvyKonstant::DruhDat, 4},
    };
    const TNazvyKonstant n = VychoziNazvyKonstant();
    const auto tabulky = n.Tabulky();
    ASSERT_EQ(vyhledani.size(), tabulky.size());
    for (size_t t = 0; t < vyhledani.size(); ++t) {
        const auto [f, pocet] = vyhledani[t];
        // Each lookup reads its own table, up to its last entry.
        EXPECT_EQ(&(n.*f)(0), &tabulky[t].Texty[0]) << tabulky[t].Sekce;
        // Addresses are compared rather than texts, so a lookup wired to another table fails even
        // where the texts are equal. For TypMista the last index is 97 - 1 = 96.
        EXPECT_EQ(&(n.*f)(pocet - 1), &tabulky[t].Texty[size_t(pocet - 1)]) << tabulky[t].Sekce;
        // -1 and pocet are the nearest indices outside the table; 1000 is beyond even the largest
        // one. Lookups return a reference, so the empty text must outlive the call.
        for (int i : {-1, pocet, 1000, -1000})
            EXPECT_EQ((n.*f)(i), "") << tabulky[t].Sekce << " " << i;
    }
}

TEST(TNazvyKonstant, CopiesAreIndependent)
{
    TNazvyKonstant hlavni = VychoziNazvyKonstant();
    TNazvyKonstant kopie = hlavni;
    // The loader writes through the table list, as a language file would.
    kopie.Tabulky()[17].Texty[0] = "January";
    kopie.NazevTypuCesty[1] = "Footpath";
    // The write through table 17, the months, has to land in the copy alone: a span still pointing
    // into the source would change "Leden" here.
    EXPECT_EQ(hlavni.Mesic(0), "Leden");
    EXPECT_EQ(hlavni.TypCesty(1), "Pěšina");
    EXPECT_EQ(kopie.Mesic(0), "January");

    hlavni = kopie;
    EXPECT_EQ(hlavni.TypCesty(1), "Footpath");
    // Refilling works on an object that already has texts, overwriting "Footpath", and must not
    // reach the object it was assigned from.
    hlavni.NaplnVychozi();
    EXPECT_EQ(hlavni.TypCesty(1), "Pěšina");
    EXPECT_EQ(kopie.TypCesty(1), "Footpath");
}

namespace {
// True when a holds each of 0 to N-1 exactly once, in whatever order. A sorted copy is compared
// with 0, 1, 2...: {2,0,1} passes, while {0,2,2} fails on the repeated 2 and the absent 1.
template <size_t N>
bool jePermutace(const std::array<int, N>& a)
{
    std::array<int, N> s = a;
    std::sort(s.begin(), s.end());
    std::array<int, N> r{};
    std::iota(r.begin(), r.end(), 0);
    return s == r;
}
}  // namespace

TEST(Konstanty, TablesMatchTheVocabulary)
{
    // An unfilled object is enough, as only the table sizes are read.
    const TNazvyKonstant n;
    EXPECT_TRUE(jePermutace(PoradiKresleniPloch));
    EXPECT_TRUE(jePermutace(PoradiKresleniLinii));
    // The permutation check knows only the array's own length. Equal sizes are what make it cover
    // every entity index in the name table.
    EXPECT_EQ(PoradiKresleniPloch.size(), n.NazevPlosneEntity.size());
    EXPECT_EQ(PoradiKresleniLinii.size(), n.NazevLinioveEntity.size());
    EXPECT_EQ(VychoziZobrazeniNazvuPloch.size(), n.NazevPlosneEntity.size());
    EXPECT_EQ(VychoziZobrazeniNazvuLinii.size(), n.NazevLinioveEntity.size());
    for (int z : VychoziZobrazeniNazvuPloch)
        EXPECT_TRUE(z == 1 || z == 2);
    for (int z : VychoziZobrazeniNazvuLinii)
        EXPECT_EQ(z, 3);
    // The loop above accepts either value, so these two entries are pinned separately.
    EXPECT_EQ(VychoziZobrazeniNazvuPloch[3], 2);
    EXPECT_EQ(VychoziZobrazeniNazvuPloch[16], 2);
    // Any order would pass as a permutation; these fix which area comes last and which line comes
    // first.
    EXPECT_EQ(PoradiKresleniPloch.back(), 19);
    EXPECT_EQ(PoradiKresleniLinii.front(), 7);
}

// The version the program shows is the one the build is made as (CMake's
// project version), so a new release cannot change one and forget the other.
TEST(Konstanty, VersionIsTheBuildsVersion)
{
    EXPECT_EQ(Verze, BL_VERZE_PROJEKTU);
    EXPECT_EQ(NazevProgramu, BL_NAZEV_PROJEKTU);
}

// A new region of a country gets the country's box: towns near each of its
// borders lie inside it, towns of the neighbours beyond them outside (the
// boxes are rectangles, so only towns clear of both are outside both).
TEST(Konstanty, CountryBoxesHoldTheirCountries)
{
    // sirka is latitude and delka longitude, in degrees. The two flags are independent, and the
    // foreign towns have both false.
    struct Mesto {
        const char* nazev;
        double sirka, delka;
        bool vCesku, naSlovensku;
    };
    const Mesto mesta[] = {
        {"Praha", 50.088, 14.421, true, false},      {"Cheb", 50.080, 12.374, true, false},
        {"Liberec", 50.767, 15.056, true, false},    {"Ostrava", 49.835, 18.292, true, false},
        {"České Budějovice", 48.975, 14.480, true, false},
        {"Bratislava", 48.145, 17.107, false, true}, {"Košice", 48.716, 21.261, false, true},
        {"Štúrovo", 47.799, 18.717, false, true},    {"Humenné", 48.931, 21.907, false, true},
        {"Trstená", 49.361, 19.615, false, true},    {"Vídeň", 48.208, 16.373, false, false},
        {"Budapešť", 47.498, 19.040, false, false},  {"Krakov", 50.065, 19.945, false, false},
    };
    // The comparisons are strict, so a town exactly on an edge counts as outside. h must not be
    // null.
    const auto uvnitr = [](const THraniceStatu* h, const Mesto& m) {
        return h->Zapad < m.delka && m.delka < h->Vychod && h->Jih < m.sirka && m.sirka < h->Sever;
    };
    const THraniceStatu* cr = HraniceZeme(1);
    const THraniceStatu* sr = HraniceZeme(2);
    // The lambda dereferences these pointers, so a missing box has to end the test here.
    ASSERT_NE(cr, nullptr);
    ASSERT_NE(sr, nullptr);
    for (const Mesto& m : mesta) {
        // Both flags are compared exactly, so a box that is too large fails like one too small.
        // Vídeň and Bratislava, for example, force the western edge of box 2 to lie from 16.373 up
        // to, but not including, 17.107.
        EXPECT_EQ(uvnitr(cr, m), m.vCesku) << m.nazev;
        EXPECT_EQ(uvnitr(sr, m), m.naSlovensku) << m.nazev;
    }
    // Numbers without a box give null, zero and negatives included, so a caller has to test the
    // result before using it.
    for (int s : {0, 3, -1})
        EXPECT_EQ(HraniceZeme(s), nullptr);
}
