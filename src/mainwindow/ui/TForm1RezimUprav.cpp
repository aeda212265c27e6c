// The main window in edit mode: the toggle "Režim úprav", which shows the
// menu "Úpravy" and its tool buttons and makes the map editable while
// exactly one map is open; the create commands, which start the map tools;
// deleting a place of the places list; pasting a copied record.
#include "mainwindow/ui/TForm1.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTreeWidget>

#include "editor/Schranka.h"
#include "editor/TNastrojeMapy.h"
#include "editor/ui/TFAdmin.h"
#include "editor/ui/TFCesta.h"
#include "editor/ui/TFImportCest.h"
#include "editor/ui/TFKontrolor.h"
#include "editor/ui/TFMedia.h"
#include "editor/ui/TFMisto.h"
#include "editor/ui/TFObjekt.h"
#include "editor/ui/TFProfilTvar.h"
#include "editor/ui/TFRozdeleni.h"
#include "editor/ui/TFSrtm.h"
#include "language/TZpravy.h"
#include "mainwindow/ui/TFPravitko.h"
#include "map/TMapa.h"
#include "model/Formaty.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routing/TPlanTrasy.h"
#include "settings/TFNast.h"

// One map open: a joined map of two or three is never edited.
bool TForm1::jeMapaKUpravam() const { return Oblast() && Stat().VybraneOblasti.Pocet() == 1; }

void TForm1::povolUpravy()
{
    // The items follow the check; the menu's enabled state is edit mode.
    zmenaRezimuUprav();
    const bool upravy = Polozka("MRezimUprav")->isChecked() && jeMapaKUpravam();
    // The map opened for editing gets the tables undo looks up now, so that
    // no edit and no undo waits for them.
    if (upravy)
        Oblast()->PripravTabulkyUprav();
    ui.MUpravy->setEnabled(upravy);
    ui.MUpravy->menuAction()->setEnabled(upravy);
    Polozka("BAdministrace")->setEnabled(FAdmin != nullptr && upravy);
    Polozka("MPanelUprav")->setEnabled(FAdmin != nullptr);
    Polozka("MVytvoritMisto")->setEnabled(bool(stav_.Vstupy.ZobrazMisto));
    Polozka("MVytvoritCestu")->setEnabled(bool(stav_.Vstupy.ZobrazCestu));
    Polozka("MVytvoritObjekt")->setEnabled(bool(stav_.Vstupy.ZobrazObjekt));
    Polozka("MMedia")->setEnabled(FMedia != nullptr);
    obnovVlastnostiCest();
    obnovKrokyUprav();
}

void TForm1::MRezimUpravClick()
{
    // The action has toggled its check already: checked is the new state.
    const bool upravy = Polozka("MRezimUprav")->isChecked();
    ui.MPripojitOblast->setEnabled(!upravy);
    Polozka("MPripojitRychleOblast")->setEnabled(!upravy);
    povolUpravy();
    if (!jeMapaKUpravam() || !Mapa())
        return;
    ZrusPravitko();
    ui.Progress->setValue(0);
    Mapa()->RezimUprav = ui.MUpravy->isEnabled();
    Prekresli(nullptr, false);
    if (Trasa()) {
        // The profile names unnamed places by their ids in edit mode, and
        // the itinerary names unnamed paths only outside it.
        ZobrazTrasu(FNast->AutoNazev, false, false, 50);
    }
    ui.Progress->setValue(0);
}

// --- the create commands -------------------------------------------------------------

void TForm1::zacniNastroj(int rezim)
{
    if (!FPravitko || !Mapa() || !upravy())
        return;
    ZrusPravitko();
    FPravitko->Zobraz(rezim, Polozka("MPravitko"), Polozka("BPravitko"), Mapa(), Trasa(), ui.Progress,
                      [this] { Prekresli(nullptr, false); });
    FPravitko->move(PravyHorniRohMapy(FPravitko->frameGeometry().width()));
    activateWindow();
}

void TForm1::MVytvoritMistoClick()
{
    if (stav_.Vstupy.ZobrazMisto)
        zacniNastroj(1);
}

void TForm1::MVytvoritCestuClick()
{
    if (stav_.Vstupy.ZobrazCestu)
        zacniNastroj(2);
}

void TForm1::MVytvoritObjektClick()
{
    if (stav_.Vstupy.ZobrazObjekt)
        zacniNastroj(3);
}

// --- deleting and pasting ----------------------------------------------------------------

void TForm1::MOdstranitClick()
{
    if (!Oblast() || !upravy())
        return;
    const QList<QTreeWidgetItem*> vybrane = ui.LVMista->selectedItems();
    TUzel* misto = vybrane.isEmpty() ? nullptr : MistoRadku(vybrane.front());
    if (!misto)
        return;
    const auto& z = Zpravy().FAdmin;
    if (!Oblast()->OdstranUzel(misto, Trasa(), SlozkaMap(), Prubeh(), z.OdstranMistoVNoveTrase,
                               z.OdstranMistoVarovani))
        return;
    // The place is gone: whatever held it lets it go; it is only compared.
    Plan().OdeberMisto(misto);
    MistaPodMysi->Vyprazdni();
    CestyPodMysi->Vyprazdni();
    PoOdstraneniUzlu(misto);
}

void TForm1::MVlozitClick()
{
    if (!Oblast() || !upravy())
        return;
    TZaznamSchranky z = CtiZaznamSchranky(QGuiApplication::clipboard()->text().toStdString(), *Oblast());
    using TDruh = TZaznamSchranky::TDruh;
    switch (z.Druh) {
    case TDruh::Zadny:
        return;
    case TDruh::Chybny:
        bl::showMessage(NahradText(Zpravy().Schranka.ChybnyZaznam, "#", z.Chyba), bl::MessageKind::Error);
        return;
    case TDruh::Misto:
        if (!stav_.Vstupy.ZobrazMisto)
            return;
        if (TUzel* m = TNastrojeMapy::DokonciMisto(*Oblast(), std::move(z.Misto), stav_.Vstupy.ZobrazMisto))
            PoVytvoreniUzlu(m);
        return;
    case TDruh::Cesta: {
        if (!stav_.Vstupy.ZobrazCestu)
            return;
        // Told to the region as a new path, so the search's copy follows it.
        if (TNastrojeMapy::PrijmiCestu(*Oblast(), z.Cesta, stav_.Vstupy.ZobrazCestu))
            PoUpraveHrany();
        return;
    }
    case TDruh::Objekt: {
        if (!stav_.Vstupy.ZobrazObjekt)
            return;
        if (TNastrojeMapy::PrijmiObjekt(*Oblast(), z.Objekt, stav_.Vstupy.ZobrazObjekt))
            PoUpraveEntity();
        return;
    }
    }
}

void TForm1::propojRezimUprav()
{
    const auto na = [this](const char* jmeno, auto&& f) {
        connect(Polozka(jmeno), &QAction::triggered, this, std::forward<decltype(f)>(f));
    };
    na("MRezimUprav", [this] { MRezimUpravClick(); });
    na("MVytvoritMisto", [this] { MVytvoritMistoClick(); });
    na("MVytvoritCestu", [this] { MVytvoritCestuClick(); });
    na("MVytvoritObjekt", [this] { MVytvoritObjektClick(); });
    na("MOdstranit", [this] { MOdstranitClick(); });
    na("MVlozit", [this] { MVlozitClick(); });
    // "Panel úprav mapy...": what the panel changed is in the region and its
    // journal already; the window follows it.
    const auto panel = [this] {
        if (!FAdmin || !Oblast() || !upravy())
            return;
        if (FAdmin->Zobraz(Oblast(), &Stat(), Trasa(), stav_.Nazvy)) {
            prepniTlacitkaUprav();
            obnovPoUpravach();
        }
    };
    na("MPanelUprav", panel);
    na("BAdministrace", panel);
    na("MMedia", [this] {
        if (!FMedia || !Oblast() || !upravy())
            return;
        // The manager journals its changes; the map follows when it made any.
        const size_t radku = Oblast()->Upravy.size();
        const int pozice = Oblast()->PoziceUprav;
        FMedia->Zobraz(Oblast(), true, false, stav_.Nazvy);
        if (Oblast() && (Oblast()->Upravy.size() != radku || Oblast()->PoziceUprav != pozice))
            Prekresli(nullptr, false);
    });
    povolUpravy();
}

// --- the editors' entries ----------------------------------------------------------------

void TForm1::pripojEditory()
{
    if (FMisto)
        stav_.Vstupy.ZobrazMisto = [this](TUzel* misto, int rezim) {
            return FMisto && Oblast() && FMisto->Zobraz(rezim, Oblast(), misto, &Stat(), stav_.Nazvy);
        };
    if (FCesta)
        stav_.Vstupy.ZobrazCestu = [this](THrana* cesta, int rezim) {
            return FCesta && Oblast() && FCesta->Zobraz(rezim, Oblast(), &Stat(), cesta, stav_.Nazvy);
        };
    if (FObjekt)
        stav_.Vstupy.ZobrazObjekt = [this](TEntita* objekt, int rezim) {
            return FObjekt && Oblast() && FObjekt->Zobraz(rezim, Oblast(), &Stat(), objekt, stav_.Nazvy);
        };
    if (FRozdeleni)
        stav_.Vstupy.RozdelCestu = [](THrana* cesta, TUzel* misto, double& km, int& tam, int& zpet) {
            return FRozdeleni && FRozdeleni->Zobraz(cesta, misto, km, tam, zpet);
        };
    // The rows of the region check and of the path review open the path
    // editor; a media row opens the media manager on its pictures.
    if (FKontrolor)
        FKontrolor->PripojEditory(stav_.Vstupy.ZobrazCestu, [this](TOblast* oblast) {
            if (FMedia && oblast)
                FMedia->Zobraz(oblast, true, false, stav_.Nazvy);
        });
    if (FSrtmHran)
        FSrtmHran->PripojEditorCest(stav_.Vstupy.ZobrazCestu);
    povolUpravy();
}

void TForm1::nactiStavEditoru(const bl::IniStore& stav)
{
    if (FMisto)
        FMisto->NactiStav(stav);
    if (FProfilTvar)
        FProfilTvar->NactiStav(stav);
    if (FCesta)
        FCesta->NactiStav(stav);
    if (FAdmin)
        FAdmin->NactiStav(stav);
    if (FMedia)
        FMedia->NactiStav(stav);
    if (FObjekt)
        FObjekt->NactiStav(stav);
    if (FKontrolor)
        FKontrolor->NactiStav(stav);
    if (FImportCest)
        FImportCest->NactiStav(stav);
    if (FImportMist)
        FImportMist->NactiStav(stav);
    if (FImportObj)
        FImportObj->NactiStav(stav);
}

void TForm1::ulozStavEditoru(bl::IniStore& stav)
{
    if (FMisto)
        FMisto->UlozStav(stav);
    if (FProfilTvar)
        FProfilTvar->UlozStav(stav);
    if (FCesta)
        FCesta->UlozStav(stav);
    if (FAdmin)
        FAdmin->UlozStav(stav);
    if (FMedia)
        FMedia->UlozStav(stav);
    if (FObjekt)
        FObjekt->UlozStav(stav);
    if (FKontrolor)
        FKontrolor->UlozStav(stav);
    if (FImportCest)
        FImportCest->UlozStav(stav);
    if (FImportMist)
        FImportMist->UlozStav(stav);
    if (FImportObj)
        FImportObj->UlozStav(stav);
}
