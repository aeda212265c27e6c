// Route files turned into pictures in one run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "Generator.h"
#include "export/HromadnyPrevod.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "settings/TFNast.h"
#include "support/TestSupport.h"

namespace {

// Builds a region in memory only. Its files appear in the maps folder when UlozVygenerovanouOblast
// is called, which lets the test decide which regions a run can find.
std::unique_ptr<TOblast> oblast(int cislo)
{
    TParametryGeneratoru p;
    p.PocetMist = 300;
    p.CisloMapy = cislo;
    p.Media = false;
    p.VsechnyObjekty = false;
    return VygenerujOblast(p);
}

// A route file of the region's first saved route.
std::string souborTrasy(TOblast& o, const QString& cesta)
{
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. The region needs at least one saved route, since the first is
    // dereferenced.
    EXPECT_TRUE(o.UlozTrasu(cesta.toStdString(), *o.UlozeneTrasy->Prvni()));
    return cesta.toStdString();
}

}  // namespace

// Region 901 is saved before the first run and 903 only before the second. The same
// THromadnyPrevod serves both runs, so the test also covers what it carries over from one run to
// the next.
TEST(HromadnyPrevod, PicturesOfEveryFileWithTheRegionsReadOncePerRun)
{
    const QString koren = bltest::freshDir("hromadny");
    const QString mapy = koren + "/Mapy/";
    QDir().mkpath(mapy);
    TFNast nast;
    nast.SlozkaMap = mapy.toStdString();
    auto o901 = oblast(901);
    auto o903 = oblast(903);
    ASSERT_TRUE(UlozVygenerovanouOblast(*o901, nast.SlozkaMap));
    const std::string okruh = souborTrasy(*o901, koren + "/okruh.t");
    const std::string druhy = souborTrasy(*o901, koren + "/druhy.t");
    const std::string jiny = souborTrasy(*o903, koren + "/jiny.t");
    const std::string treti = souborTrasy(*o901, koren + "/treti.t");
    // A file that ends before its route.
    bltest::writeFileBytes(koren + "/useknuty.t", bltest::readFileBytes(QString::fromStdString(okruh)).substr(0, 40));

    THromadnyPrevod prevod;
    TZadaniPrevodu z;
    // The order matters. The missing file stands between files of region 901, so the fourth entry
    // shows that a failed file does not cause the region to be read again.
    z.Soubory = {okruh, druhy, koren.toStdString() + "/nic.t", treti, jiny, koren.toStdString() + "/useknuty.t"};
    z.Vystup = (koren + "/out/").toStdString();
    z.Profil = z.Mapa = z.MapaAProfil = true;
    QDir().mkpath(koren + "/out");
    TVolbyObrazku volby;
    volby.SirkaMapy = volby.VyskaMapy = 300;
    const std::vector<TPrevodSouboru> v = prevod.Preved(z, volby, nast);
    // Results come back one for each input file, in input order and including the failures, so the
    // indexes below match z.Soubory.
    ASSERT_EQ(v.size(), 6u);
    using S = TPrevodSouboru::TStav;
    EXPECT_EQ(v[0].Stav, S::Prevedeno);
    EXPECT_EQ(v[1].Stav, S::Prevedeno);
    EXPECT_EQ(v[2].Stav, S::Chybi);
    EXPECT_EQ(v[3].Stav, S::Prevedeno);
    EXPECT_EQ(v[4].Stav, S::ChybiOblast);
    // The route of region 903 could be read but its region is not in the maps folder. The result
    // names the region, so a user can be told which one to install.
    EXPECT_EQ(v[4].Oblast, "903");
    EXPECT_EQ(v[5].Stav, S::BezTrasy);
    // Three files on one region read it once.
    EXPECT_TRUE(v[0].NactenaOblast);
    // The flag is set on the file that caused the region to be read, here the first, and not on
    // those that reused it.
    EXPECT_FALSE(v[1].NactenaOblast);
    EXPECT_FALSE(v[3].NactenaOblast);
    // Sorted by name, "mapa a profil" comes before "mapa.jpg" because a space sorts before a dot.
    EXPECT_EQ(QDir(koren + "/out").entryList({"okruh*"}, QDir::Files, QDir::Name),
              QStringList({"okruh - mapa a profil.jpg", "okruh - mapa.jpg", "okruh - profil.jpg"}));
    // FF D8 is the marker every JPEG file begins with.
    EXPECT_EQ(bltest::readFileBytes(koren + "/out/okruh - mapa.jpg").substr(0, 2), "\xFF\xD8");

    // A region installed since: the next run finds it.
    ASSERT_TRUE(UlozVygenerovanouOblast(*o903, nast.SlozkaMap));
    // MapaAProfil stays true from the first run, so with the other two switched off just the
    // combined picture is asked for, this time as BMP.
    z.Soubory = {jiny};
    z.Bmp = true;
    z.Profil = z.Mapa = false;
    const std::vector<TPrevodSouboru> w = prevod.Preved(z, volby, nast);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].Stav, S::Prevedeno);
    // The failed search for 903 in the first run must not be remembered. Here the region is found
    // and read.
    EXPECT_TRUE(w[0].NactenaOblast);
    EXPECT_EQ(bltest::readFileBytes(koren + "/out/jiny - mapa a profil.bmp").substr(0, 2), "BM");
}

// The pictures go into the folder typed, with or without its final "/";
// a text that names no folder gives none, never a name beside it.
TEST(HromadnyPrevod, PicturesGoIntoTheOutputFolderTyped)
{
    const std::string koren = bltest::freshDir("vystup").toStdString();
    QDir().mkpath(QString::fromStdString(koren + "/obrazky"));
    bltest::writeFileBytes(QString::fromStdString(koren + "/soubor"), "x");
    // An existing folder comes back with exactly one final slash. A missing folder, a plain file
    // and an empty text give no value, so a caller can't glue a picture name onto them.
    const std::pair<std::string, std::optional<std::string>> slozky[] = {
        {koren + "/obrazky", koren + "/obrazky/"},
        {koren + "/obrazky/", koren + "/obrazky/"},
        {koren + "/nic", std::nullopt},
        {koren + "/nic/", std::nullopt},
        {koren + "/soubor", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, slozka] : slozky)
        EXPECT_EQ(THromadnyPrevod::VystupniSlozka(text), slozka) << text;

    TZadaniPrevodu z;
    z.Vystup = koren + "/obrazky";
    // The folder of the route file plays no part in the name. The picture goes to the output
    // folder under the route's base name plus the kind of picture.
    EXPECT_EQ(THromadnyPrevod::NazevObrazku(z, "/data/okruh.t", TDruhObrazku::Mapa), koren + "/obrazky/okruh - mapa.jpg");
    z.Vystup = koren + "/obrazky/";
    z.Bmp = true;
    // The base name ends at the last dot, whatever follows it: trasa.t123 gives trasa, and a.b.t
    // gives a.b.
    EXPECT_EQ(THromadnyPrevod::NazevObrazku(z, "/data/trasa.t123", TDruhObrazku::MapaAProfil),
              koren + "/obrazky/trasa - mapa a profil.bmp");
    EXPECT_EQ(THromadnyPrevod::NazevObrazku(z, "/data/a.b.t", TDruhObrazku::Profil), koren + "/obrazky/a.b - profil.bmp");
}
