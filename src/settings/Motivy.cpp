/*
 * Carries the look of the profile between a theme's INI file, a TMotiv and the settings in TFNast.
 * Saving goes from MotivZNastaveni to UlozMotiv; applying goes from NactiMotiv through PouzijMotiv
 * to ZapisMotiv, which does the plain copying. Both the reading and the writing side look names up
 * through najdi, so a file's own spelling of a key is respected. Values from a file are checked
 * one by one and a bad one falls back alone, without rejecting the rest of the theme.
 */
#include "settings/Motivy.h"

#include "platform/IniStore.h"
#include "platform/Numbers.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view Sekce = "Profil";
// 16777215, the largest 24-bit colour; a larger number in a file counts as unusable.
constexpr int MaxBarva = 0xFFFFFF;

bool stejneBezVelikosti(std::string_view a, std::string_view b)
{
    // The sizes must be compared first: std::equal takes its length from `a` alone and would read
    // past the end of a shorter `b`.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values, which a plain char can hold for
               // non-ASCII bytes, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The name under which the store holds a section or key, in whatever case
// the file spells it; empty when it has none.
std::optional<std::string> najdi(const std::vector<std::string>& jmena, std::string_view hledane)
{
    // When two spellings of one name are present, the first in the list wins.
    for (const std::string& j : jmena)
        if (stejneBezVelikosti(j, hledane))
            return j;
    return std::nullopt;
}

// Keeps a reference to the store, so the store must outlive the reader. Without the section the
// key list stays empty and every lookup gives its default.
class CteckaMotivu {
public:
    explicit CteckaMotivu(const bl::IniStore& ini) : ini_(ini)
    {
        if (auto s = najdi(ini.sections(), Sekce)) {
            sekce_ = *s;
            klice_ = ini.keys(sekce_);
        }
    }

    std::optional<int> cislo(std::string_view klic) const
    {
        const auto k = najdi(klice_, klic);
        if (!k)
            return std::nullopt;
        // A value that cannot be converted is treated like a missing key, so one bad line does not
        // stop the theme from loading.
        try {
            return bl::parseInt(ini_.readString(sekce_, *k));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    bool logika(std::string_view klic, bool def) const
    {
        const auto v = cislo(klic);
        return v ? *v != 0 : def;
    }
    TBarva barva(std::string_view klic, TBarva def) const
    {
        const auto v = cislo(klic);
        // Out of range gives the default instead of the nearest bound: -1 and 16777216 both yield
        // `def`.
        return v && *v >= 0 && *v <= MaxBarva ? *v : def;
    }
    std::string text(std::string_view klic, const std::string& def) const
    {
        const auto k = najdi(klice_, klic);
        // A key that is present but blank gives an empty text, not `def`; NactiMotiv handles that
        // for the font name.
        return k ? ini_.readString(sekce_, *k) : def;
    }

private:
    const bl::IniStore& ini_;
    std::string sekce_;
    std::vector<std::string> klice_;
};

}  // namespace

TMotiv MotivZNastaveni(const TFNast& n)
{
    TMotiv m;
    m.Nebe = n.Nebe;
    m.Zeme = n.Zeme;
    m.Krivka = n.Krivka;
    m.PodkladNazvu = n.PodkladNazvuProfil;
    m.BarevnyPrechodNebe = n.BarevnyPrechodNebe;
    m.BarevnyPrechodZeme = n.BarevnyPrechodZeme;
    m.BarvaZeme1 = n.BarvaZeme1;
    m.BarvaZeme2 = n.BarvaZeme2;
    m.BarvaNebe1 = n.BarvaNebe1;
    m.BarvaNebe2 = n.BarvaNebe2;
    m.BarvaPodkladu = n.BarvaPodkladu;
    m.BarvaMrizek = n.BarvaMrizek;
    m.BarvaOs = n.BarvaOs;
    m.BarvaKrivky = n.BarvaKrivky;
    m.BarvaPodkladuNazvu = n.BarvaPodkladuNazvuProfil;
    // Copies the whole font including its style, which UlozMotiv does not write.
    m.Pismo = n.FontProfilu;
    return m;
}

TMotiv NactiMotiv(const std::string& soubor, TBarva vychoziPodklad)
{
    const bl::IniStore ini(QString::fromStdString(soubor));
    const CteckaMotivu r(ini);
    // An untouched TMotiv supplies the fallback values.
    const TMotiv v;
    TMotiv m;
    m.Nebe = r.logika("Nebe", v.Nebe);
    m.Zeme = r.logika("Zeme", v.Zeme);
    m.Krivka = r.logika("Krivka", v.Krivka);
    m.PodkladNazvu = r.logika("PodkladNazvu", v.PodkladNazvu);
    m.BarevnyPrechodNebe = r.logika("BarevnyPrechodNebe", v.BarevnyPrechodNebe);
    m.BarevnyPrechodZeme = r.logika("BarevnyPrechodZeme", v.BarevnyPrechodZeme);
    m.BarvaZeme1 = r.barva("BarvaZeme1", v.BarvaZeme1);
    m.BarvaZeme2 = r.barva("BarvaZeme2", v.BarvaZeme2);
    m.BarvaNebe1 = r.barva("BarvaNebe1", v.BarvaNebe1);
    m.BarvaNebe2 = r.barva("BarvaNebe2", v.BarvaNebe2);
    m.BarvaPodkladu = r.barva("BarvaPodkladu", vychoziPodklad);
    m.BarvaMrizek = r.barva("BarvaMrizek", v.BarvaMrizek);
    m.BarvaOs = r.barva("BarvaOs", v.BarvaOs);
    m.BarvaKrivky = r.barva("BarvaKrivky", v.BarvaKrivky);
    m.BarvaPodkladuNazvu = r.barva("BarvaPodkladuNazvu", v.BarvaPodkladuNazvu);
    const auto velikost = r.cislo("FontVelikost");
    // Sizes outside 1..200 give the default rather than being clamped: 500 does not become 200.
    m.Pismo.Velikost = velikost && *velikost >= 1 && *velikost <= 200 ? *velikost : v.Pismo.Velikost;
    m.Pismo.Nazev = r.text("FontNazev", v.Pismo.Nazev);
    if (m.Pismo.Nazev.empty())
        m.Pismo.Nazev = v.Pismo.Nazev;
    m.Pismo.Barva = r.barva("FontBarva", v.Pismo.Barva);
    return m;
}

bool UlozMotiv(const std::string& soubor, const TMotiv& m)
{
    bl::IniStore ini(QString::fromStdString(soubor));
    // What the file held stays; an unreadable one must not be replaced.
    if (!ini.load())
        return false;
    // Reuses the file's own spelling, so a file with section "PROFIL" is updated there and gets no
    // second section.
    const std::string sekce = najdi(ini.sections(), Sekce).value_or(std::string(Sekce));
    const std::vector<std::string> klice = ini.keys(sekce);
    const auto zapis = [&](std::string_view klic, const std::string& hodnota) {
        // Same for keys: an existing "nebe" is overwritten under that name, and only a key not
        // found is added in the spelling used here.
        ini.writeString(sekce, najdi(klice, klic).value_or(std::string(klic)), hodnota);
    };
    const auto logika = [&](std::string_view klic, bool v) { zapis(klic, v ? "1" : "0"); };
    const auto cislo = [&](std::string_view klic, int v) { zapis(klic, bl::formatInt(v)); };
    logika("Nebe", m.Nebe);
    logika("Zeme", m.Zeme);
    logika("Krivka", m.Krivka);
    logika("PodkladNazvu", m.PodkladNazvu);
    logika("BarevnyPrechodNebe", m.BarevnyPrechodNebe);
    logika("BarevnyPrechodZeme", m.BarevnyPrechodZeme);
    cislo("BarvaZeme1", m.BarvaZeme1);
    cislo("BarvaZeme2", m.BarvaZeme2);
    cislo("BarvaNebe1", m.BarvaNebe1);
    cislo("BarvaNebe2", m.BarvaNebe2);
    cislo("BarvaPodkladu", m.BarvaPodkladu);
    cislo("BarvaMrizek", m.BarvaMrizek);
    cislo("BarvaOs", m.BarvaOs);
    cislo("BarvaKrivky", m.BarvaKrivky);
    cislo("BarvaPodkladuNazvu", m.BarvaPodkladuNazvu);
    cislo("FontVelikost", m.Pismo.Velikost);
    zapis("FontNazev", m.Pismo.Nazev);
    cislo("FontBarva", m.Pismo.Barva);
    return ini.save();
}

std::string SouborMotivu(const std::string& zvoleny)
{
    const std::string_view pripona = ".ini";
    // The length test comes first because the subtraction is unsigned and would wrap for a name
    // such as "a". "Les.INI" is returned unchanged, "Les" becomes "Les.ini".
    if (zvoleny.size() >= pripona.size() &&
        stejneBezVelikosti(std::string_view(zvoleny).substr(zvoleny.size() - pripona.size()), pripona))
        return zvoleny;
    return zvoleny + std::string(pripona);
}

void ZapisMotiv(TFNast& n, const TMotiv& m)
{
    // Mirror of MotivZNastaveni; a field added to TMotiv belongs in both, and in NactiMotiv and
    // UlozMotiv if themes are to store it.
    n.Nebe = m.Nebe;
    n.Zeme = m.Zeme;
    n.Krivka = m.Krivka;
    n.PodkladNazvuProfil = m.PodkladNazvu;
    n.BarevnyPrechodNebe = m.BarevnyPrechodNebe;
    n.BarevnyPrechodZeme = m.BarevnyPrechodZeme;
    n.BarvaZeme1 = m.BarvaZeme1;
    n.BarvaZeme2 = m.BarvaZeme2;
    n.BarvaNebe1 = m.BarvaNebe1;
    n.BarvaNebe2 = m.BarvaNebe2;
    n.BarvaPodkladu = m.BarvaPodkladu;
    n.BarvaMrizek = m.BarvaMrizek;
    n.BarvaOs = m.BarvaOs;
    n.BarvaKrivky = m.BarvaKrivky;
    n.BarvaPodkladuNazvuProfil = m.BarvaPodkladuNazvu;
    n.FontProfilu = m.Pismo;
}

void PouzijMotiv(TFNast& n, const TMotiv& m)
{
    // Must run before ZapisMotiv, which overwrites n.Krivka and with it the old state compared
    // here.
    if (n.Krivka && !m.Krivka)
        n.TypCesty = true;
    // A theme holds no font style.
    const int styl = n.FontProfilu.Styl;
    ZapisMotiv(n, m);
    n.FontProfilu.Styl = styl;
}

bool PouzijMotivZeSouboru(TFNast& nast, const std::string& soubor)
{
    // NactiMotiv would turn a missing file into a theme of defaults and so replace the user's
    // look, hence the check beforehand. A folder of that name fails it too.
    if (!QFileInfo(QString::fromStdString(soubor)).isFile())
        return false;
    PouzijMotiv(nast, NactiMotiv(soubor, nast.BarvaNebe1));
    return true;
}
