#include "mainwindow/HlavniOkno.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "platform/IniStore.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "support/TestSupport.h"

namespace bltest {

std::string SlozkaSMapami(const QString& jmeno, const QStringList& mapy)
{
    const QString cil = freshDir(jmeno);
    const QDir zdroj(QStringLiteral(BL_SOURCE_DIR "/data/Mapy"));
    for (const QString& soubor : zdroj.entryList(QDir::Files))
        if (mapy.contains(QFileInfo(soubor).completeBaseName()))
            QFile::copy(zdroj.filePath(soubor), cil + "/" + soubor);
    return cil.toStdString() + "/";
}

std::string TrasaVzoroveMapy(const std::string& slozka, const QString& soubor)
{
    TStat stat;
    stat.NactiHlavicky(slozka);
    stat.VybraneOblasti.Pridej(stat.VsechnyOblasti.NajdiOblast(901));
    std::unique_ptr<TOblast> oblast;
    stat.NactiOblasti(slozka, oblast);
    oblast->NactiTrasy({}, nullptr, slozka);
    const std::string cesta = testRoot().toStdString() + "/" + soubor.toStdString();
    oblast->UlozTrasu(cesta, *oblast->UlozeneTrasy->Prvni());
    return cesta;
}

HlavniOkno::HlavniOkno(const QStringList& mapy, const std::function<void(bl::IniStore&)>& priprav)
{
    slozka = SlozkaSMapami(QStringLiteral("mapy"), mapy);
    bl::settingsStore().clear();
    if (priprav)
        priprav(bl::settingsStore());
    nastaveni = std::make_unique<TFNast>();
    nastaveni->Nacti();
    nastaveni->SlozkaMap = slozka;
    FNast = nastaveni.get();
    okno = std::make_unique<TForm1>();
    pravitko = new TFPravitko(okno.get());
    TVstupyOken& v = okno->Vstupy;
    v.VyberOblasti = [this](bool, const THlavicky& vsechny, std::vector<THlavickaOblasti*>& vybrane) {
        ++dotazuNaMapy;
        vstupy.push_back("mapy");
        if (vybery.empty())
            return false;
        for (int c : vybery.front())
            vybrane.push_back(vsechny.NajdiOblast(c));
        vybery.pop_front();
        return !vybrane.empty();
    };
    v.OtevriGps = [this](const std::string&) {
        vstupy.push_back("gps");
        return true;
    };
    v.Aktualizace = [this](TStat&, const std::string&) {
        vstupy.push_back("aktualizace");
        return false;
    };
}

HlavniOkno::~HlavniOkno()
{
    okno.reset();
    FNast = nullptr;
}

void HlavniOkno::Zobraz(const QString& parametr)
{
    okno->Parametr = parametr;
    okno->show();
    QCoreApplication::processEvents();
}

void HlavniOkno::DokonciUvod()
{
    for (int i = 0; i < 100 && okno->TUvod.isActive(); ++i)
        okno->TUvodTimer();
}

void HlavniOkno::Otevri(const std::vector<int>& cisla)
{
    vybery.push_back(cisla);
    okno->VyberAOtevriOblast();
    QCoreApplication::processEvents();
}

}  // namespace bltest
