// The editor panel's list model: its sort against a plain stable sort of the
// keys (the locale's collation for texts, numbers by value), for rows that
// come in order, turned, with equal keys and shuffled, in both directions;
// the texts of a row made from its record as it is now.
#include <gtest/gtest.h>

#include <QCollator>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "editor/ui/TModelSeznamu.h"

namespace {

struct TZaznam {
    std::string nazev;
    double cislo = 0;
};

std::vector<const void*> poradi(const TModelSeznamu& m)
{
    std::vector<const void*> v;
    for (int i = 0; i < m.rowCount(); ++i)
        v.push_back(m.Zaznam(i));
    return v;
}

}  // namespace

TEST(TModelSeznamu, SortsAsAStableSortOfTheColumnsKeys)
{
    // "Ch" after "H", "Č" after "C", lower case before upper; equal names
    // and numbers many times over.
    const std::vector<std::string> nazvy = {"Bor", "bor", "Čáslav", "Cheb", "Hora", "Chrudim", "Ústí", "Lhota",
                                            "Ves", "Vés", "(12)", "", "Adam", "Řepy", "Zlín", "Lhota"};
    // 600 rows, and 9 600 where the texts and keys are made on threads.
    std::vector<TZaznam> zaznamy;
    std::mt19937 nahoda(7);
    for (int i = 0; i < 9600; ++i)
        zaznamy.push_back({nazvy[nahoda() % nazvy.size()] + (i >= 600 ? std::to_string(i % 5000) : std::string()),
                           double(nahoda() % 40) / 4});
    QCollator c;
    c.setCaseSensitivity(Qt::CaseSensitive);
    const auto mensi = [&](int sloupec, bool vzestupne) {
        return [&c, sloupec, vzestupne](const TZaznam* a, const TZaznam* b) {
            if (!vzestupne)
                std::swap(a, b);
            return sloupec == 0 ? c.compare(QString::fromStdString(a->nazev), QString::fromStdString(b->nazev)) < 0
                                : a->cislo < b->cislo;
        };
    };

    std::vector<const TZaznam*> vychozi, vsechny;
    for (const TZaznam& z : zaznamy) {
        if (vychozi.size() < 600)
            vychozi.push_back(&z);
        vsechny.push_back(&z);
    }
    std::vector<std::pair<std::string, std::vector<const TZaznam*>>> vstupy;
    vstupy.emplace_back("shuffled", vychozi);
    vstupy.emplace_back("many shuffled", vsechny);
    for (int sloupec : {0, 1}) {
        auto v = vychozi;
        std::stable_sort(v.begin(), v.end(), mensi(sloupec, true));
        vstupy.emplace_back("in order by " + std::to_string(sloupec), v);
        std::reverse(v.begin(), v.end());
        vstupy.emplace_back("turned by " + std::to_string(sloupec), v);
        std::reverse(v.begin(), v.end());
        // A few rows out of place: a few runs.
        for (size_t i = 0; i + 50 < v.size(); i += 97)
            std::swap(v[i], v[i + 50]);
        vstupy.emplace_back("nearly in order by " + std::to_string(sloupec), v);
    }

    TModelSeznamu m({"Název", "Číslo"}, [](const void* z, int sloupec, double& k) {
        if (sloupec != 1)
            return false;
        k = static_cast<const TZaznam*>(z)->cislo;
        return true;
    });
    m.NastavTexty([](const void* z, int sloupec) {
        return sloupec == 0 ? static_cast<const TZaznam*>(z)->nazev : std::string();
    });
    for (const auto& [jmeno, vstup] : vstupy)
        for (int sloupec : {0, 1})
            for (bool vzestupne : {true, false}) {
                m.NaplnZaznamy(vstup);
                m.Serad(sloupec, vzestupne);
                auto ocekavane = vstup;
                std::stable_sort(ocekavane.begin(), ocekavane.end(), mensi(sloupec, vzestupne));
                EXPECT_EQ(poradi(m), std::vector<const void*>(ocekavane.begin(), ocekavane.end()))
                    << jmeno << ", column " << sloupec << (vzestupne ? " ascending" : " descending");
            }

    // The shown text is the record's as it is now.
    m.NaplnZaznamy(std::vector<const TZaznam*>{&zaznamy[0]});
    zaznamy[0].nazev = "Nová Ves";
    EXPECT_EQ(m.data(m.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("Nová Ves"));
}
