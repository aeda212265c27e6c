// Writes the sample maps: region 901 with its eastern neighbour 902, or with
// --velka a large region for benchmarks. The same seed always gives the same
// bytes.
#include <QDir>
#include <QGuiApplication>
#include <QLocale>

#include <cstdlib>
#include <iostream>
#include <string>

#include "Generator.h"
#include "model/TUkazateleNaUzly.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"

namespace {

// Returns 2, which main passes on as the exit status, so a bad command line can be told from a
// failed run, which gives 1.
int pouziti()
{
    std::cerr << "Použití: bl_vzorova_oblast [--semeno N] [--mista N] [--velka [N]] [SLOŽKA]\n"
                 "  bez voleb zapíše vzorové mapy 901 a 902 do " BL_SOURCE_DIR "/data/Mapy/\n"
                 "  --velka   jedna velká oblast 990 (výchozí 50 000 míst) pro měření\n";
    return 2;
}

// Joins `slozka` and the file name as they are, so the folder must already end in a slash; main
// adds it.
bool uloz(TOblast& oblast, const std::string& slozka)
{
    if (!UlozVygenerovanouOblast(oblast, slozka)) {
        std::cerr << "Chyba zápisu do " << slozka << oblast.Soubor << ".obl\n";
        return false;
    }
    std::cout << slozka << oblast.Soubor << ".obl: " << oblast.Uzly.Pocet() << " míst, " << oblast.Hrany.Pocet()
              << " cest, " << oblast.Entity.Pocet() << " objektů, " << oblast.Media.Pocet() << " médií\n";
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must run before QGuiApplication is constructed, which picks the platform plugin. The final 0
    // keeps a value already set by the user; otherwise no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    // The files keep their places in name order; the sample is always
    // ordered the Czech way, whatever the user's locale.
    NastavLokaliNazvu(QLocale(QLocale::Czech, QLocale::CzechRepublic));

    std::string slozka = BL_SOURCE_DIR "/data/Mapy/";
    std::uint32_t semeno = 20240521;
    bool semenoDano = false;
    // Zero or less means no count was chosen, and each mode below then takes its own default.
    int mist = -1;
    bool velka = false;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            // An option that lacks its value as the last argument fails this test and ends in the
            // usage branch, because it starts with a dash.
            if (a == "--semeno" && i + 1 < argc) {
                semeno = std::uint32_t(bl::parseInt64(argv[++i]));
                semenoDano = true;
            } else if (a == "--mista" && i + 1 < argc) {
                mist = bl::parseInt(argv[++i]);
            } else if (a == "--velka") {
                velka = true;
                // The count is optional, so the next argument is taken only if it starts with a
                // digit: `--velka 800 out` gives 800 places in out/, while `--velka out` keeps
                // 50000.
                if (i + 1 < argc && argv[i + 1][0] >= '0' && argv[i + 1][0] <= '9')
                    mist = bl::parseInt(argv[++i]);
            } else if (a == "-h" || a == "--help" || (!a.empty() && a[0] == '-')) {
                return pouziti();
            } else {
                slozka = a;
            }
        }
    } catch (const bl::ConversionError&) {
        return pouziti();
    }
    if (!slozka.empty() && slozka.back() != '/')
        slozka += '/';
    if (!QDir().mkpath(QString::fromStdString(slozka))) {
        std::cerr << "Složku " << slozka << " nelze vytvořit\n";
        return 1;
    }
    try {
        if (velka) {
            TParametryGeneratoru p = ParametryVelkeOblasti(mist > 0 ? mist : 50000);
            // Without --semeno the seed from ParametryVelkeOblasti stays; the default above serves
            // only the sample pair.
            if (semenoDano)
                p.Semeno = semeno;
            auto oblast = VygenerujOblast(p);
            return uloz(*oblast, slozka) ? 0 : 1;
        }
        TVzorovaMapa mapa = VygenerujVzorovouMapu(semeno, mist > 0 ? mist : 3000);
        // The neighbour is written only after the main region was saved.
        return uloz(*mapa.Oblast, slozka) && uloz(*mapa.Soused, slozka) ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
