// The main window's view of the open maps: what an opened or closed map
// shows and enables, and the menus of joining and detaching maps.
#include "mainwindow/ui/TForm1.h"

#include "ui_TForm1.h"
#include "mainwindow/ui/TPrikazyDialogu.h"

#include <QMenu>

#include "mainwindow/ui/TPrikazyOblasti.h"
#include "mainwindow/ui/TFPravitko.h"
#include "mainwindow/ui/TObrazek.h"
#include "map/TMapa.h"
#include "model/Piktogramy.h"
#include "regions/SpojeniOblasti.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routing/TPlanTrasy.h"
#include "settings/TFNast.h"
#include "mainwindow/ui/TBublinyMapy.h"
#include "mainwindow/ui/TPrikazyMapy.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"
#include "mainwindow/ui/TPrikazyProfilu.h"

namespace {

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

// Brings the window into line with the maps now held in stav_. The order matters: edit mode is
// settled first, then the new map object is made and fitted, and the menus that depend on the set
// of open maps come last. With kreslit true the map is drawn at once, otherwise the picture is
// just asked to redraw.
void TForm1::zobrazOtevrenouOblast(bool kreslit)
{
    zobrazMapuPanelu(true);

    for (const char* j : OtevrenaMapaZapina)
        Polozka(j)->setEnabled(true);
    ui_->CMeritkoMapy->setEnabled(true);

    povolUpravy();
    // Runs after povolUpravy(), which sets whether this item is enabled; here joined maps hide it
    // as well.
    if (stav_.SpojeneMapy())
        Polozka("MOdstranit")->setVisible(false);
    obnovTitulekAUlozeni();
    // The rows stand for places of the map shown before, so they go before the new one is set up.
    // With no row left to act on, the three place buttons are disabled too.
    ui_->LVMista->clear();
    for (const char* j : {"BPridejMisto", "BMapa", "BZobrazInfo"})
        findChild<QWidget*>(QString::fromLatin1(j))->setEnabled(false);

    // The lines below reach the map through stav_.Mapa(), so the new object has to be in place
    // first. It takes over the view settings kept in mapa_ before the whole region is fitted.
    stav_.NastavMapu(std::make_unique<TMapa>());
    stav_.Mapa()->NastavZobrazeni(mapa_->ZobrazeniMapy());
    ObnovObrazMapy();
    stav_.Mapa()->ZobrazCelouOblast();
    if (kreslit)
        Prekresli();
    else
        ui_->PBMapa->PozadujPrekresleni();

    stav_.OznamOtevrenouMapu();
    prikazyDialogu_->PovolPrikazyMapy();

    // The map's web page: one item, or one sub-item per joined map.
    QAction* stranka = Polozka("MStrankaOblasti");
    // The submenu is detached before it is given up, so the item never points at a dying menu.
    // deleteLater() puts the deletion off to the event loop, since this code may be running from
    // one of the menu's own actions.
    if (QMenu* m = stranka->menu()) {
        stranka->setMenu(nullptr);
        m->deleteLater();
    }
    // Tag 0 and disabled is the starting state; it stays when no selected map has an ID above 0.
    stranka->setProperty("Tag", 0);
    stranka->setEnabled(false);
    if (stav_.SpojeneMapy()) {
        auto* m = new QMenu(this);
        // Maps without a positive ID get no sub-item: joined maps with IDs 12, 0 and 7 give two
        // items, and if none qualifies the empty menu leaves the item disabled.
        for (const THlavickaOblasti* h : stav_.Stat().VybraneOblasti)
            if (h->ID > 0) {
                QAction* a = m->addAction(QString::fromStdString(h->Nazev));
                a->setProperty("Tag", h->ID);
                // The lambda captures the number by value, so a later click does not depend on the
                // header h still existing.
                const int cislo = h->ID;
                connect(a, &QAction::triggered, this, [this, cislo] {
                    otevritWeb(FNast->StrankaOblasti(std::to_string(cislo)), "StrankaWebu");
                });
            }
        stranka->setMenu(m);
        stranka->setEnabled(!m->isEmpty());
    } else if (const THlavickaOblasti* h = stav_.Stat().VybraneOblasti.Prvek(0); h && h->ID > 0) {
        // A single map needs no submenu: its ID is put on the item itself.
        stranka->setProperty("Tag", h->ID);
        stranka->setEnabled(true);
    }

    ui_->Progress->setValue(0);
    NaplnMenuPripojit();
    NaplnMenuOdpojit();
    // Joining is barred while edit mode is checked, the same rule as in MRezimUpravClick().
    // NaplnMenuPripojit() decides only visibility, so the enabled state is set here separately.
    const bool upravy = Polozka("MRezimUprav")->isChecked();
    ui_->MPripojitOblast->setEnabled(!upravy);
    Polozka("MPripojitRychleOblast")->setEnabled(!upravy);
    oznacUlozenouMapu();
}

// The reverse of zobrazOtevrenouOblast(), for when no map is open. It disables more than that
// method enables itself, because some items, such as BAdministrace, get their state from
// povolUpravy().
void TForm1::zobrazZavrenouOblast()
{
    for (const char* j : ZavrenaMapaVypina)
        if (QAction* a = Polozka(j))
            a->setEnabled(false);
    ui_->CMeritkoMapy->setEnabled(false);
    // A submenu's entry in its parent menu is its menuAction(), so that is what has to be hidden.
    ui_->MPripojitOblast->menuAction()->setVisible(false);
    ui_->MOdpojitOblast->menuAction()->setVisible(false);
    QAction* stranka = Polozka("MStrankaOblasti");
    if (QMenu* m = stranka->menu()) {
        stranka->setMenu(nullptr);
        m->deleteLater();
    }
    stranka->setEnabled(false);
    ui_->EMisto->clear();
    obnovTitulekAUlozeni();
    ui_->PZakazanaMista->hide();
    zobrazMapuPanelu(false);
    puntikMapa_->hide();
    ui_->PuntikProfil->hide();
    ui_->SBMapaHoriz->setEnabled(false);
    ui_->SBMapaVert->setEnabled(false);
}

// Offers the maps linked to the open one, read from its Spoje. A link whose number is not found in
// VsechnyOblasti gives no item. The menu is rebuilt from scratch, so it can be called again
// whenever the links change, as after SpojeUpraveny.
void TForm1::NaplnMenuPripojit()
{
    QMenu* menu = ui_->MPripojitOblast;
    // clear() also deletes the actions the menu owns, and their connections go with them.
    menu->clear();
    if (stav_.Oblast() && stav_.Oblast()->Spoje)
        for (const auto& spoj : *stav_.Oblast()->Spoje)
            if (const THlavickaOblasti* h = stav_.Stat().VsechnyOblasti.NajdiOblast(spoj->CisloOblasti)) {
                QAction* a = menu->addAction(QString::fromStdString(h->Nazev));
                const int cislo = h->ID;
                a->setProperty("Tag", cislo);
                connect(a, &QAction::triggered, this, [this, cislo] { oblasti_->PripojOblast(cislo); });
            }
    menu->menuAction()->setVisible(!menu->isEmpty());
}

// Detaching makes sense only with at least two maps: one open map hides the menu and leaves it
// empty, two give two items.
void TForm1::NaplnMenuOdpojit()
{
    QMenu* menu = ui_->MOdpojitOblast;
    menu->clear();
    const bool vice = stav_.Stat().VybraneOblasti.Pocet() > 1;
    menu->menuAction()->setVisible(vice);
    if (!vice)
        return;
    for (const THlavickaOblasti* h : stav_.Stat().VybraneOblasti) {
        QAction* a = menu->addAction(QString::fromStdString(h->Nazev));
        const int cislo = h->ID;
        a->setProperty("Tag", cislo);
        connect(a, &QAction::triggered, this, [this, cislo] { oblasti_->OdpojOblast(cislo); });
    }
}

