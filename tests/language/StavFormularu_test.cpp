// The forms' own keys of the saved window state: the walk over the form
// registry reaches every form that has keys, as the registry lists them, and
// of two instances of one global only the one in use.
#include <gtest/gtest.h>

#include <QDialog>

#include <string>
#include <vector>

#include "language/ui/StavFormularu.h"
#include "language/ui/TRegistrFormularu.h"
#include "language/ui/TStavOkna.h"
#include "platform/IniStore.h"
#include "support/TestSupport.h"

namespace {

// A form with one key, "Hodnota" in its global's section; its loads are
// logged under `jmeno`.
class TOknoSKlicem : public QDialog, public TStavOkna {
public:
    TOknoSKlicem(const char* instance, std::string jmeno, std::vector<std::string>& nacteni)
        : jmeno_(std::move(jmeno)), nacteni_(nacteni)
    {
        RegistrujFormular(this, QString::fromLatin1(instance));
    }
    void NactiStav(const bl::IniStore& ini) override
    {
        Hodnota = ini.readString(sekce(), "Hodnota", Hodnota);
        nacteni_.push_back(jmeno_);
    }
    void UlozStav(bl::IniStore& ini) const override { ini.writeString(sekce(), "Hodnota", Hodnota); }

    std::string Hodnota;

private:
    std::string sekce() const { return TRegistrFormularu::Registr().Najdi(this)->Globalni.toStdString(); }

    std::string jmeno_;
    std::vector<std::string>& nacteni_;
};

TEST(StavFormularu, TheWalkReachesTheFormsInUseInTheirOrder)
{
    bl::IniStore ini(bltest::freshDir("stav-formularu") + "/stav.ini");
    ini.writeString("FStavPrvni", "Hodnota", "a");
    ini.writeString("FStavDruhy", "Hodnota", "b");
    std::vector<std::string> nacteni;

    TOknoSKlicem stary("FStavPrvni_1", "stary", nacteni);
    QDialog bezKlicu;
    RegistrujFormular(&bezKlicu, QStringLiteral("FStavBezKlicu_1"));
    NactiStavFormularu(ini);
    EXPECT_EQ(nacteni, std::vector<std::string>{"stary"});
    EXPECT_EQ(stary.Hodnota, "a");

    // Made after start-up: another form, and a second instance of the first
    // global, which is the one in use from now on.
    TOknoSKlicem druhy("FStavDruhy_1", "druhy", nacteni);
    TOknoSKlicem novy("FStavPrvni_1", "novy", nacteni);
    nacteni.clear();
    stary.Hodnota = "nenacteno";
    NactiStavFormularu(ini);
    EXPECT_EQ(nacteni, (std::vector<std::string>{"druhy", "novy"}));
    EXPECT_EQ(stary.Hodnota, "nenacteno");
    EXPECT_EQ(druhy.Hodnota, "b");
    EXPECT_EQ(novy.Hodnota, "a");

    stary.Hodnota = "stary";
    novy.Hodnota = "novy";
    bl::IniStore zpet(bltest::freshDir("stav-formularu-zpet") + "/stav.ini");
    UlozStavFormularu(zpet);
    EXPECT_EQ(zpet.readString("FStavPrvni", "Hodnota"), "novy");
    EXPECT_EQ(zpet.readString("FStavDruhy", "Hodnota"), "b");
}

}  // namespace
