// The main window in edit mode: the toggle "Režim úprav", which shows the
// menu "Úpravy" and its tool buttons and makes the map editable while
// exactly one map is open; the map-editing commands (editor/ui/
// TPrikazyUprav.h) wired to the menus, and what the window does after them.
#include "mainwindow/ui/TForm1.h"

#include "ui_TForm1.h"

#include <QMenu>
#include <QTreeWidget>

#include "editor/ui/TFImportObj.h"
#include "editor/ui/TFImportMist.h"
#include "editor/ui/TFSrtmHran.h"
#include "editor/ui/TPrikazyUprav.h"
#include "editor/ui/TFAdmin.h"
#include "editor/ui/TFCesta.h"
#include "editor/ui/TFImportCest.h"
#include "editor/ui/TFKontrolor.h"
#include "editor/ui/TFMedia.h"
#include "editor/ui/TFMisto.h"
#include "editor/ui/TFObjekt.h"
#include "editor/ui/TFProfilTvar.h"
#include "editor/ui/TFSrtm.h"
#include "mainwindow/ui/TFPravitko.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"
#include "map/TMapa.h"
#include "model/Formaty.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/IniStore.h"
#include "regions/TStat.h"
#include "routing/TPlanTrasy.h"
#include "settings/TFNast.h"
#include "mainwindow/ui/TBublinyMapy.h"
#include "mainwindow/ui/TPrikazyMapy.h"
#include "mainwindow/ui/TPrikazyProfilu.h"

void TForm1::povolUpravy()
{
    // The items follow the check; the menu's enabled state is edit mode.
    zmenaRezimuUprav();
    uprav_->NastavRezim(Polozka("MRezimUprav")->isChecked());
    const bool upravy = uprav_->Upravy();
    ui_->MUpravy->setEnabled(upravy);
    ui_->MUpravy->menuAction()->setEnabled(upravy);
    Polozka("BAdministrace")->setEnabled(uprav_->LzePanelUprav() && upravy);
    Polozka("MPanelUprav")->setEnabled(uprav_->LzePanelUprav());
    Polozka("MVytvoritMisto")->setEnabled(uprav_->LzeZobrazitMisto());
    Polozka("MVytvoritCestu")->setEnabled(uprav_->LzeZobrazitCestu());
    Polozka("MVytvoritObjekt")->setEnabled(uprav_->LzeZobrazitObjekt());
    Polozka("MMedia")->setEnabled(uprav_->LzeMedia());
    // The places list's "Odstranit", shown in edit mode, works while it lasts.
    Polozka("MOdstranit")->setEnabled(upravy);
    obnovVlastnostiCest();
    obnovKrokyUprav();
}

void TForm1::obnovVlastnostiCest() { Polozka("MVlastnostiCest")->setEnabled(uprav_->LzeMenitVlastnostiCest()); }

void TForm1::MRezimUpravClick()
{
    // The action has toggled its check already: checked is the new state.
    const bool upravy = Polozka("MRezimUprav")->isChecked();
    ui_->MPripojitOblast->setEnabled(!upravy);
    Polozka("MPripojitRychleOblast")->setEnabled(!upravy);
    povolUpravy();
    if (!uprav_->JeMapaKUpravam() || !stav_.Mapa())
        return;
    mapa_->ZrusPravitko();
    ui_->Progress->setValue(0);
    stav_.Mapa()->RezimUprav = ui_->MUpravy->isEnabled();
    Prekresli(nullptr, false);
    if (stav_.Trasa()) {
        // The profile names unnamed places by their ids in edit mode, and
        // the itinerary names unnamed paths only outside it.
        ZobrazTrasu(FNast->AutoNazev, false, false, 50);
    }
    ui_->Progress->setValue(0);
}

// --- the map tools on the ruler ----------------------------------------------------------

void TForm1::zacniNastroj(int rezim)
{
    // The split tool comes from the map's menu, where edit mode is checked.
    const bool deleni = rezim == 4;
    if (!okna_.Pravitko || !stav_.Mapa() || (!deleni && !upravy()))
        return;
    if (!deleni)
        mapa_->ZrusPravitko();
    mapa_->ZobrazPravitko(rezim);
    activateWindow();
}

void TForm1::propojRezimUprav()
{
    TPrikazyUprav* u = uprav_.get();
    const auto na = [this](const char* jmeno, auto&& f) {
        connect(Polozka(jmeno), &QAction::triggered, this, std::forward<decltype(f)>(f));
    };
    const auto k = [this, u](const char* jmeno, void (TPrikazyUprav::*prikaz)()) {
        connect(Polozka(jmeno), &QAction::triggered, u, prikaz);
    };
    na("MRezimUprav", [this] { MRezimUpravClick(); });
    k("MVytvoritMisto", &TPrikazyUprav::VytvoritMisto);
    k("MVytvoritCestu", &TPrikazyUprav::VytvoritCestu);
    k("MVytvoritObjekt", &TPrikazyUprav::VytvoritObjekt);
    // "Odstranit" of the places list: the selected place with its paths.
    na("MOdstranit", [this] {
        const QList<QTreeWidgetItem*> vybrane = ui_->LVMista->selectedItems();
        if (!vybrane.isEmpty())
            uprav_->OdstranMisto(MistoRadku(vybrane.front()));
    });
    k("MVlozit", &TPrikazyUprav::Vlozit);
    k("MPanelUprav", &TPrikazyUprav::PanelUprav);
    k("BAdministrace", &TPrikazyUprav::PanelUprav);
    k("MMedia", &TPrikazyUprav::Media);
    k("MNacistUpravy", &TPrikazyUprav::NacistUpravy);
    k("MZpet", &TPrikazyUprav::Zpet);
    k("BZpet", &TPrikazyUprav::Zpet);
    k("MVpred", &TPrikazyUprav::Vpred);
    k("BVpred", &TPrikazyUprav::Vpred);
    k("MVlastnostiCest", &TPrikazyUprav::VlastnostiCest);

    // What the window does after the group's commands.
    const auto po = [this, u](auto signal, auto&& f) { connect(u, signal, this, std::forward<decltype(f)>(f)); };
    po(&TPrikazyUprav::ZacatekNastroje, [this](int rezim) { zacniNastroj(rezim); });
    po(&TPrikazyUprav::KonecNastroje, [this] { ukonciNastroj(); });
    po(&TPrikazyUprav::ObrazMapyZmenen, [this] { Prekresli(nullptr, false); });
    po(&TPrikazyUprav::OtevreniZaznamu, [this] { bubliny_->Skryj(); });
    po(&TPrikazyUprav::MistoUpraveno, [this](TUzel* misto) {
        mapa_->ZrusPravitko();
        znovuNavazMapu();
        hledatNeboPrekreslit();
        for (int i = ui_->LVMista->topLevelItemCount() - 1; i >= 0; --i)
            if (MistoRadku(ui_->LVMista->topLevelItem(i)) == misto)
                delete ui_->LVMista->takeTopLevelItem(i);
        vlozDoSeznamuMist(misto);
    });
    po(&TPrikazyUprav::MistoOdstraneno, [this](const TUzel* misto) {
        // What lay under the cursor may be gone: it is only compared.
        mistaPodMysi_->Vyprazdni();
        cestyPodMysi_->Vyprazdni();
        znovuNavazMapu();
        Prekresli();
        for (int i = 0; misto && i < ui_->LVMista->topLevelItemCount(); ++i)
            if (MistoRadku(ui_->LVMista->topLevelItem(i)) == misto) {
                delete ui_->LVMista->takeTopLevelItem(i);
                break;
            }
    });
    po(&TPrikazyUprav::MistoVytvoreno, [this](TUzel* misto) {
        znovuNavazMapu();
        Prekresli();
        vlozDoSeznamuMist(misto);
    });
    po(&TPrikazyUprav::CestaUpravena, [this] {
        cestyPodMysi_->Vyprazdni();
        znovuNavazMapu();
        hledatNeboPrekreslit();
    });
    po(&TPrikazyUprav::ObjektUpraven, [this] {
        objektyPodMysi_->Vyprazdni();
        znovuNavazMapu();
        Prekresli();
    });
    po(&TPrikazyUprav::SpojeUpraveny, [this] {
        mapa_->ZrusPravitko();
        znovuNavazMapu();
        Prekresli();
        NaplnMenuPripojit();
        ui_->Progress->setValue(0);
    });
    po(&TPrikazyUprav::MistaZmizela, [this] { odeberZmizeleRadky(); });
    po(&TPrikazyUprav::MapaObnovena, [this] {
        mapa_->ZrusPravitko();
        znovuNavazMapu();
        hledatNeboPrekreslit();
        NaplnMenuPripojit();
        ui_->Progress->setValue(0);
    });
    po(&TPrikazyUprav::CestyTrasyUpraveny, [this] {
        planovani_->NajdiTrasu(false, false);
        ui_->Progress->setValue(0);
    });
    po(&TPrikazyUprav::UpravyZmeneny, [this] {
        obnovUlozeniMapy();
        obnovKrokyUprav();
    });
    povolUpravy();
}
