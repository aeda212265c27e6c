// The main window: the map panel, its controls (zoom, whole map, scale box,
// path density), the ruler, the mouse on the map and the web commands.
#include "mainwindow/ui/TForm1.h"

#include <QDesktopServices>
#include <QMenu>
#include <QScrollBar>
#include <QUrl>

#include "mainwindow/ui/TFPravitko.h"
#include "mainwindow/ui/TObrazek.h"
#include "map/TMapa.h"
#include "model/Piktogramy.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "settings/Adresy.h"
#include "settings/TFNast.h"

namespace {

constexpr double Jmenovatele[] = {1000,   2000,   5000,   10000,  20000,   50000,   75000,
                                  100000, 200000, 500000, 750000, 1000000, 2000000, 5000000};

}  // namespace

void TForm1::ZobrazObrazMapy() { ui.PBMapa->ZobrazObraz(); }

void TForm1::zobrazMapuPanelu(bool zobrazit)
{
    ui.PBMapa->setVisible(zobrazit);
    if (zobrazit)
        ui.PBMapa->PrizpusobObraz();
}

void TForm1::nastavVyskuGBTrasa(int vyska)
{
    ui.GBTrasa->setMinimumHeight(std::max(vyska, 0));
    ui.GBTrasa->setMaximumHeight(std::max(vyska, 0));
}

void TForm1::zmenaRezimuUprav()
{
    // Items of the edit mode are shown exactly while it is checked.
    const bool upravy = Polozka("MRezimUprav")->isChecked();
    for (const char* j : {"MUlozitOblast", "BUlozitOblast", "MUpravy", "MUlozitReg", "BAdministrace", "MZpet", "BZpet",
                          "MVpred", "BVpred", "MOdstranit"})
        if (QAction* a = Polozka(j))
            a->setVisible(upravy);
}

void TForm1::navazMapu()
{
    skalaMapy_ = ui.PBMapa->Skala();
    const double faktor = Ppi() * skalaMapy_ / 96.0;
    stav_.Mapa()->Inicializuj(stav_.Oblast(), &stav_.Stat(), ui.PBMapa->Platno(), piktogramy_.get(), 0, 0, ui.PBMapa->SirkaObrazu(),
                      ui.PBMapa->VyskaObrazu(), 10, faktor, posuvnikH_.get(), posuvnikV_.get(), volbaMeritka_.get(),
                      pruchozi_.get(), puntikMapy_.get(), Prubeh());
    stav_.Mapa()->NastavPosuvniky();
}

void TForm1::ObnovObrazMapy()
{
    if (stav_.Mapa()) {
        ui.PBMapa->PrizpusobObraz();
        navazMapu();
    }
    nastavVyskuGBTrasa(ui.PLevy->height() / 2);
}

void TForm1::zmenaVelikostiMapy()
{
    // Every size change gives the picture the panel's size; the map is drawn
    // again before the next paint.
    if (!stav_.Mapa())
        return;
    TMapa& m = *stav_.Mapa();
    // The view keeps its centre and its scale.
    const bool stred = m.MaPlochu();
    const double delka = m.LevaDelka + (m.VystupPravy - m.VystupLevy) / 2.0 / m.BoduNaStupenX;
    const double sirka = m.HorniSirka - (m.VystupDolni - m.VystupHorni) / 2.0 / m.BoduNaStupenY;
    navazMapu();
    if (vyrezStartu_ == TVyrezStartu::Trasa && stav_.Trasa()) {
        m.ZobrazTrasu(stav_.Trasa());
    } else if (vyrezStartu_ == TVyrezStartu::CelaOblast) {
        m.ZobrazCelouOblast();
    } else if (stred && m.MaPlochu()) {
        m.LevaDelka = delka - (m.VystupPravy - m.VystupLevy) / 2.0 / m.BoduNaStupenX;
        m.HorniSirka = sirka + (m.VystupDolni - m.VystupHorni) / 2.0 / m.BoduNaStupenY;
        m.NastavPosuvniky();
    }
    ui.PBMapa->PozadujPrekresleni();
}

void TForm1::Prekresli(const TZakladniInfo* zvyraznene, bool prestavet)
{
    if (!stav_.Mapa())
        return;
    ui.Progress->setValue(0);
    if (stav_.Mapa()->MaPlochu()) {
        stav_.Mapa()->Vykresli(stav_.Trasa(), zvyraznene, prestavet, 2);
        emit Prekresleno();
    }
    ui.Progress->setValue(0);
    PrepoctiPravitko();
    ui.PBMapa->ZobrazObraz();
}

void TForm1::BCelaMapaClick()
{
    if (!stav_.Mapa())
        return;
    stav_.Mapa()->ZobrazCelouOblast();
    Prekresli();
}

void TForm1::krokZoomu(bool priblizit, int x, int y)
{
    if (!stav_.Mapa())
        return;
    // The view changes at once; the map is drawn once the steps pause. A
    // bubble would tell of what was under the cursor before.
    vyrezStartu_ = TVyrezStartu::Zadny;
    TBublina.stop();
    SkryjBubliny();
    TZoomMapa.stop();
    if (priblizit)
        stav_.Mapa()->Priblizit(x, y);
    else
        stav_.Mapa()->Oddalit(x, y);
    TZoomMapa.start();
}

void TForm1::BPriblizitMapuClick() { krokZoomu(true, -1, -1); }

void TForm1::BOddalitMapuClick() { krokZoomu(false, -1, -1); }

void TForm1::BZoomTrasaClick()
{
    if (!stav_.Mapa())
        return;
    stav_.Mapa()->ZobrazTrasu(stav_.Trasa());
    Prekresli();
}

void TForm1::CMeritkoMapySelect(int index)
{
    if (!stav_.Mapa())
        return;
    if (index >= 0 && index < int(std::size(Jmenovatele)))
        stav_.Mapa()->NastavMeritko(Jmenovatele[index]);
    Prekresli();
}

void TForm1::TZoomMapaTimer()
{
    TZoomMapa.stop();
    Prekresli();
}

void TForm1::MHodneCestClick(int detail)
{
    FNast->Detail = detail;
    static const char* const polozky[] = {"MMaloCest", "MMeneCest", "MStredneCest", "MViceCest", "MHodneCest"};
    if (detail >= 1 && detail <= 5)
        Polozka(polozky[detail - 1])->setChecked(true);
    if (stav_.Mapa()) {
        stav_.Mapa()->NastavZobrazeni(ZobrazeniMapy());
        Prekresli();
    }
}

void TForm1::MZobrazovatOznaceniClick()
{
    // The action has toggled its check already.
    if (!stav_.Mapa())
        return;
    ZrusPravitko();
    stav_.Mapa()->ZobrazovatOznaceni = Polozka("MZobrazovatOznaceni")->isChecked();
    Prekresli(nullptr, false);
}

// --- tool windows and the ruler -------------------------------------------------

QPoint TForm1::LevyHorniRohMapy() const
{
    return ui.PMapa->mapToGlobal(QPoint(0, 0));
}

QPoint TForm1::PravyHorniRohMapy(int sirkaOkna) const
{
    return ui.PMapa->mapToGlobal(QPoint(ui.PBMapa->width() - sirkaOkna, 0));
}

void TForm1::MPravitkoClick()
{
    QAction* polozka = Polozka("MPravitko");
    if (!FPravitko || !stav_.Mapa())
        return;
    if (FPravitko->isVisible()) {
        FPravitko->close();
        return;
    }
    polozka->setChecked(true);
    Polozka("BPravitko")->setEnabled(false);
    FPravitko->move(PravyHorniRohMapy(FPravitko->frameGeometry().width()));
    FPravitko->Zobraz(0, polozka, Polozka("BPravitko"), stav_.Mapa(), stav_.Trasa(), ui.Progress,
                      [this] { Prekresli(nullptr, false); });
}

void TForm1::ZrusPravitko()
{
    if (!FPravitko || !FPravitko->Meri())
        return;
    FPravitko->ZrusMereni();
    if (stav_.Mapa() && stav_.Mapa()->Pravitko)
        stav_.Mapa()->Pravitko->SmazVse();
    ui.PBMapa->NastavGumu({});
}

void TForm1::PrepoctiPravitko()
{
    if (!stav_.Mapa() || !stav_.Mapa()->Pravitko || stav_.Mapa()->Pravitko->Pocet() == 0 || !FPravitko)
        return;
    const TBod* posledni = stav_.Mapa()->Pravitko->Bod(stav_.Mapa()->Pravitko->Pocet() - 1);
    int x = 0, y = 0;
    stav_.Mapa()->SouradniceNaBod(posledni->X, posledni->Y, x, y);
    MysX = x;
    MysY = y;
    FPravitko->PosunPosledni(x, y);
    ui.PBMapa->NastavGumu({});
}

// --- web pages ---------------------------------------------------------------

void TForm1::otevritWeb(const std::string& adresa, const char* klic)
{
    if (!AdresaNastavena(adresa, klic))
        return;
    // A page the desktop cannot open reports nothing.
    QDesktopServices::openUrl(QUrl(QString::fromStdString(adresa)));
}
