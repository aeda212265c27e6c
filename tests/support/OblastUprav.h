#pragma once
// Small regions for the tests of edit operations, the journal and its replay.
// The records stay forward-declared: a test that reads them includes them.
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/TBody.h"
#include "regions/Upravy.h"
#include "support/MaleGrafy.h"
#include "support/TestServers.h"
#include "support/TestSupport.h"

class TEntita;
class THrana;
class TOblast;
class TUzel;

namespace bltest {

// An elevation service that answers every point of a request with the same
// height.
inline TestHandler sluzbaVysek(int vyska)
{
    return [vyska](const TestRequest& r) {
        std::string s = "<ElevationResponse><status>OK</status>";
        const std::string q = r.query.substr(0, r.query.find('&'));
        for (int i = 0, n = 1 + int(std::count(q.begin(), q.end(), '|')); i < n; ++i)
            s += "<result><elevation>" + std::to_string(vyska) + "</elevation></result>";
        return TestResponse{200, s + "</ElevationResponse>"};
    };
}

TUzel* misto(TOblast& o, int id, const std::string& nazev, double x, double y, double vyska = 0);

// A path from `a` to `b` of `delka` km, linked; profile points (km from a, m)
// and shape points.
THrana* cesta(TOblast& o, int id, TUzel* a, TUzel* b, double delka, std::vector<std::pair<double, double>> profil = {},
              std::vector<std::pair<double, double>> tvar = {});

// A second path of the region between the two places that its first
// usable path (a track of kind 3 or more, over 300 m) joins, a fifth longer,
// linked: {that path, the new one}, nulls when the region has no such path.
// The region owns it.
std::pair<THrana*, THrana*> pridejSoubeznouCestu(TOblast& o);

// Every record of the region as its text, sorted: two regions with the same
// contents give the same list whatever their order.
std::vector<std::string> obsah(TOblast& o);

// Every place's list of paths names paths of the region and every path's
// ends are places of the region that list it.
bool propojena(TOblast& o);

inline std::vector<std::pair<double, double>> body(const TBody& b)
{
    std::vector<std::pair<double, double>> v;
    for (int i = 0; i < b.Pocet(); ++i)
        v.emplace_back(b.Bod(i)->X, b.Bod(i)->Y);
    return v;
}

// The edit made on one fresh `Mapa` (whose region is `o`) and its journal,
// saved into `slozka`, replayed onto another: the replay gives the edited
// map and skips nothing, and undo, of the edit and of the replay, gives the
// map back as it was; every map stays linked.
template <class Mapa>
void overUpravuAPrehrani(const std::function<void(Mapa&)>& uprava, const std::string& slozka)
{
    Mapa upravena;
    const std::vector<std::string> puvodni = obsah(upravena.o);
    uprava(upravena);
    const std::vector<std::string> po = obsah(upravena.o);
    const QString soubor = QString::fromStdString(slozka + upravena.o.Soubor + ".txt");
    QFile::remove(soubor);
    const std::optional<std::string> zurnal = upravena.o.ObsahZurnalu(slozka);
    ASSERT_TRUE(zurnal);
    writeFileBytes(soubor, *zurnal);
    while (upravena.o.LzeVratit())
        upravena.o.Zpet(nullptr);
    EXPECT_EQ(obsah(upravena.o), puvodni);
    EXPECT_TRUE(propojena(upravena.o));

    Mapa kopie;
    TVysledekPrehrani v;
    EXPECT_TRUE(kopie.o.NactiUpravy(slozka, nullptr, nullptr, 0, &v));
    EXPECT_EQ(v.Preskoceno, 0);
    EXPECT_EQ(obsah(kopie.o), po);
    EXPECT_TRUE(propojena(kopie.o));
    kopie.o.Zpet(nullptr);
    EXPECT_EQ(obsah(kopie.o), puvodni);
    EXPECT_TRUE(propojena(kopie.o));
}

}  // namespace bltest
