// The main window: opening, joining, disconnecting and closing regions, and
// saving the open map.
#include "mainwindow/ui/TForm1.h"

#include <QFileInfo>
#include <QMenu>

#include "language/TZpravy.h"
#include "mainwindow/ui/TFPravitko.h"
#include "mainwindow/ui/TObrazek.h"
#include "map/TMapa.h"
#include "model/Formaty.h"
#include "model/Piktogramy.h"
#include "platform/MessageService.h"
#include "regions/ui/TFOblast.h"
#include "regions/SpojeniOblasti.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routing/TPlanTrasy.h"
#include "settings/TFNast.h"

namespace {

bool jeVynucena(const THlavicky& vybrane)
{
    for (const THlavickaOblasti* h : vybrane)
        if (h->ID >= 171 && h->ID <= 199)
            return true;
    return false;
}

// The route commands' items that a closed map disables, and the map tools.
constexpr const char* ZavrenaMapaVypina[] = {
    "MUlozitOblast", "BUlozitOblast", "MZpet", "BZpet", "MVpred", "BVpred", "MUpravy", "BAdministrace",
    "MGeocaching", "BGeocaching", "MOtevritReg", "BOtevritReg", "MOtevritOnLine", "BOtevritOnLine",
    "MOtevritZnacene", "BOtevritZnacene", "MGps", "BGps", "MImport", "MPravitko", "BPravitko", "BCelaMapa",
    "BPriblizitMapu", "BOddalitMapu", "MOtevritTrasu",
};

// What an open map enables, of the commands whose windows exist.
constexpr const char* OtevrenaMapaZapina[] = {"MPravitko", "BPravitko", "BCelaMapa", "BPriblizitMapu",
                                              "BOddalitMapu"};

}  // namespace

bool TForm1::NabidniUlozeniMapy()
{
    if (!JeOtevrenaMapa() || !MapaZmenena())
        return true;
    const int odpoved = bl::showMessage(NahradText(Zpravy().Form1.UlozitOblast, "#", Oblast()->Nazev),
                                        bl::MessageKind::Question, bl::ButtonsYesNoCancel);
    if (odpoved == bl::AnswerCancel)
        return false;
    if (odpoved == bl::AnswerYes)
        return UlozOtevrenouOblast();
    return true;
}

bool TForm1::UlozOtevrenouOblast()
{
    if (!Oblast())
        return false;
    if (bl::showMessage(Zpravy().Form1.PrepsatOblast, bl::MessageKind::Question, bl::ButtonsYesNo) != bl::AnswerYes)
        return false;
    if (!Oblast()->UlozOblast(SlozkaMap())) {
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return false;
    }
    oznacUlozenouMapu();
    // Saving empties the journal: nothing is left to undo or redo.
    obnovKrokyUprav();
    return true;
}

void TForm1::VyberAOtevriOblast()
{
    if (vyberOblastiBezi_ || !FOblast)
        return;
    if (!NabidniUlozeniMapy() || !NabidniUlozeniTrasy())
        return;
    vyberOblastiBezi_ = true;
    const bool ok = FOblast->Vyber(true, Stat().VsechnyOblasti, &Stat().Obrys);
    vyberOblastiBezi_ = false;
    const std::vector<THlavickaOblasti*> vybrane(FOblast->VybraneHlavicky.begin(), FOblast->VybraneHlavicky.end());
    if (!ok || vybrane.empty())
        return;
    ZavriOblast();
    Stat().VybraneOblasti.Vyprazdni();
    for (THlavickaOblasti* h : vybrane)
        Stat().VybraneOblasti.Pridej(h);
    OtevriOblasti(true);
}

bool TForm1::OtevriOblasti(bool kreslit)
{
    ZrusPravitko();
    // Nothing may keep pointers into the region being replaced.
    stav_.UvolniMapu();
    if (Trasa())
        ZrusTrasu(true);
    const TVysledekOtevreni v = stav_.NactiOblasti(SlozkaMap());
    if (v != TVysledekOtevreni::Otevreno || !Oblast()) {
        bezMapy();
        return false;
    }
    zobrazOtevrenouOblast(kreslit);
    return true;
}

void TForm1::bezMapy()
{
    // The catalogue has shown why; the window stays without a map.
    ZavriOblast();
    stav_.ZavriOblast();
    Stat().VybraneOblasti.Vyprazdni();
    ui.Progress->setValue(0);
}

void TForm1::zobrazOtevrenouOblast(bool kreslit)
{
    zobrazMapuPanelu(true);
    Oblast()->ZalohovatOblast = FNast->ZalohovatOblast;
    Oblast()->UkladatUpravy = FNast->UkladatReport;
    Oblast()->ZalohovatTrasy = FNast->ZalohovatTrasy;

    for (const char* j : OtevrenaMapaZapina)
        Polozka(j)->setEnabled(true);
    ui.CMeritkoMapy->setEnabled(true);

    if (jeVynucena(Stat().VybraneOblasti))
        FNast->VynutPreferenci();

    const int pocet = Stat().VybraneOblasti.Pocet();
    stav_.NastavSpojeneMapy(pocet > 1);
    povolUpravy();
    if (!stav_.SpojeneMapy()) {
        nastavTitulek(Oblast()->Nazev);
    } else {
        Polozka("MOdstranit")->setVisible(false);
        stav_.NastavTrasaZOblasti(false);
        nastavTitulek({});
    }
    ui.LVMista->clear();
    for (const char* j : {"BPridejMisto", "BMapa", "BZobrazInfo"})
        findChild<QWidget*>(QString::fromLatin1(j))->setEnabled(false);

    stav_.NastavMapu(std::make_unique<TMapa>());
    Mapa()->NastavZobrazeni(ZobrazeniMapy());
    ObnovObrazMapy();
    Mapa()->ZobrazCelouOblast();
    if (kreslit)
        Prekresli();
    else
        ui.PBMapa->PozadujPrekresleni();

    stav_.OznamOtevrenouMapu();
    povolPrikazyMapyDialogu();

    // The map's web page: one item, or one sub-item per joined map.
    QAction* stranka = Polozka("MStrankaOblasti");
    if (QMenu* m = stranka->menu()) {
        stranka->setMenu(nullptr);
        m->deleteLater();
    }
    stranka->setProperty("Tag", 0);
    stranka->setEnabled(false);
    if (stav_.SpojeneMapy()) {
        auto* m = new QMenu(this);
        for (const THlavickaOblasti* h : Stat().VybraneOblasti)
            if (h->ID > 0) {
                QAction* a = m->addAction(QString::fromStdString(h->Nazev));
                a->setProperty("Tag", h->ID);
                const int cislo = h->ID;
                connect(a, &QAction::triggered, this, [this, cislo] {
                    otevritWeb(FNast->StrankaOblasti(std::to_string(cislo)), "StrankaWebu");
                });
            }
        stranka->setMenu(m);
        stranka->setEnabled(!m->isEmpty());
    } else if (const THlavickaOblasti* h = Stat().VybraneOblasti.Prvek(0); h && h->ID > 0) {
        stranka->setProperty("Tag", h->ID);
        stranka->setEnabled(true);
    }

    ui.Progress->setValue(0);
    NaplnMenuPripojit();
    NaplnMenuOdpojit();
    const bool upravy = Polozka("MRezimUprav")->isChecked();
    ui.MPripojitOblast->setEnabled(!upravy);
    Polozka("MPripojitRychleOblast")->setEnabled(!upravy);
    oznacUlozenouMapu();
}

void TForm1::ZavriOblast()
{
    stav_.UvolniMapu();
    ZrusTrasu(true);
    FNast->ZrusVynucenouPreferenci();
    for (const char* j : ZavrenaMapaVypina)
        if (QAction* a = Polozka(j))
            a->setEnabled(false);
    ui.CMeritkoMapy->setEnabled(false);
    ui.MPripojitOblast->menuAction()->setVisible(false);
    ui.MOdpojitOblast->menuAction()->setVisible(false);
    QAction* stranka = Polozka("MStrankaOblasti");
    if (QMenu* m = stranka->menu()) {
        stranka->setMenu(nullptr);
        m->deleteLater();
    }
    stranka->setEnabled(false);
    ui.EMisto->clear();
    nastavTitulek({});
    stav_.NastavSouborTrasy({});
    stav_.NastavSpojeneMapy(false);
    ui.PZakazanaMista->hide();
    zobrazMapuPanelu(false);
    PuntikMapa->hide();
    ui.PuntikProfil->hide();
    ui.SBMapaHoriz->setEnabled(false);
    ui.SBMapaVert->setEnabled(false);
}

void TForm1::NaplnMenuPripojit()
{
    QMenu* menu = ui.MPripojitOblast;
    menu->clear();
    if (Oblast() && Oblast()->Spoje)
        for (const auto& spoj : *Oblast()->Spoje)
            if (const THlavickaOblasti* h = Stat().VsechnyOblasti.NajdiOblast(spoj->CisloOblasti)) {
                QAction* a = menu->addAction(QString::fromStdString(h->Nazev));
                const int cislo = h->ID;
                a->setProperty("Tag", cislo);
                connect(a, &QAction::triggered, this, [this, cislo] { MPripojOblastClick(cislo); });
            }
    menu->menuAction()->setVisible(!menu->isEmpty());
}

void TForm1::NaplnMenuOdpojit()
{
    QMenu* menu = ui.MOdpojitOblast;
    menu->clear();
    const bool vice = Stat().VybraneOblasti.Pocet() > 1;
    menu->menuAction()->setVisible(vice);
    if (!vice)
        return;
    for (const THlavickaOblasti* h : Stat().VybraneOblasti) {
        QAction* a = menu->addAction(QString::fromStdString(h->Nazev));
        const int cislo = h->ID;
        a->setProperty("Tag", cislo);
        connect(a, &QAction::triggered, this, [this, cislo] { MOdpojOblastClick(cislo); });
    }
}

void TForm1::MPripojOblastClick(int cislo)
{
    if (!NabidniUlozeniMapy())
        return;
    // Legs picked by hand would be searched again over the joined map and
    // lost: the user may keep them in the route's file first.
    if (stav_.RucniUseky() && !NabidniUlozeniTrasy())
        return;
    ZnovuPripojOblasti(cislo);
}

void TForm1::MOdpojOblastClick(int cislo)
{
    if (!NabidniUlozeniMapy() || !NabidniUlozeniTrasy())
        return;
    ZavriOblast();
    std::vector<THlavickaOblasti*> zbyle;
    for (THlavickaOblasti* h : Stat().VybraneOblasti)
        if (h->ID != cislo)
            zbyle.push_back(h);
    Stat().VybraneOblasti.Vyprazdni();
    for (THlavickaOblasti* h : zbyle)
        Stat().VybraneOblasti.Pridej(h);
    OtevriOblasti(true);
}

void TForm1::ZnovuPripojOblasti(int cislo)
{
    const TPolohyPlanu polohy = Plan().Polohy();
    const bool meloTrasu = Trasa() != nullptr;
    const std::string soubor = stav_.SouborTrasy();
    std::string nazev, poznamka;
    int narocnost = 0, typKola = 0;
    if (Trasa()) {
        nazev = Trasa()->Nazev;
        poznamka = Trasa()->Poznamka;
        narocnost = Trasa()->Narocnost;
        typKola = Trasa()->TypKola;
    }

    if (JeOtevrenaMapa())
        ZavriOblast();
    if (cislo >= 0)
        if (THlavickaOblasti* h = Stat().VsechnyOblasti.NajdiOblast(cislo))
            Stat().VybraneOblasti.Pridej(h);
    if (!OtevriOblasti(true))
        return;

    Plan().NastavZPoloh(polohy);
    const int radku = Plan().PocetPruchozich();
    if (radku > 0)
        for (const char* j : {"MNovaTrasa", "BNovaTrasa"})
            Polozka(j)->setVisible(true);
    if (radku >= 2)
        planovani_->NajdiTrasu(false, false);
    if (Trasa() && meloTrasu) {
        stav_.NastavSouborTrasy(soubor);
        Trasa()->Nazev = nazev;
        Trasa()->Poznamka = poznamka;
        Trasa()->Narocnost = narocnost;
        Trasa()->TypKola = typKola;
        Polozka("MUlozitTrasu")->setEnabled(!stav_.SouborTrasy().empty());
        Polozka("BUlozitTrasu")->setEnabled(!stav_.SouborTrasy().empty());
        if (!stav_.SouborTrasy().empty())
            nastavTitulek({}, QFileInfo(QString::fromStdString(stav_.SouborTrasy())).fileName().toStdString());
    }
}
