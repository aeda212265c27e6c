// The main window's side of the route planning (TPrikazyPlanovani): what it
// does in reply to the commands (marks on the map, the place dialog, its
// menu items), the lists' drag and drop, keys and popup menus.
#include "mainwindow/ui/TForm1.h"

#include "ui_TForm1.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <map>
#include <set>

#include "editor/ui/TPrikazyUprav.h"
#include "language/TZpravy.h"
#include "map/TMapa.h"
#include "model/Formaty.h"
#include "model/TUzel.h"
#include "model/ui/SirkaSloupcu.h"
#include "model/ui/ProstyText.h"
#include "platform/MessageService.h"
#include "regions/SpojeniOblasti.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routing/TPlanTrasy.h"
#include "settings/TFNast.h"
#include "mainwindow/ui/TPrikazyTrasy.h"
#include "mainwindow/ui/TBublinyMapy.h"
#include "mainwindow/ui/TPrikazyMapy.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"
#include "mainwindow/ui/TPrikazyProfilu.h"

// Edit mode has no flag of its own in the window: it is read from the enabled state of MUpravy,
// which povolUpravy() sets. Enabling or disabling that menu elsewhere would therefore change what
// zacniNastroj() permits.
bool TForm1::upravy() const { return ui_->MUpravy->isEnabled(); }

// The counterpart of the PlanVyprazdnen handler below. Route properties also need an existing
// route, because a place can be in the plan before a route is.
void TForm1::poVlozeni()
{
    for (const char* j : {"MNovaTrasa", "BNovaTrasa"})
        Polozka(j)->setVisible(true);
    if (stav_.Trasa())
        Polozka("MVlastnostiTrasy")->setEnabled(true);
}

// Acts on the selection, not on the clicked row, so that the menu item MInformace2 can share it;
// with nothing selected it does nothing.
void TForm1::LVItinerarDblClick()
{
    const auto vybrane = ui_->LVItinerar->selectedItems();
    if (!vybrane.isEmpty())
        uprav_->InformaceOMiste(MistoRadku(vybrane.front()));
}

// Moves the map to the place and then redraws with it highlighted. Without an open map, or with a
// null place, nothing changes, not even the ruler.
void TForm1::zobrazMistoVMape(TUzel* misto)
{
    if (!stav_.Mapa() || !misto)
        return;
    mapa_->ZrusPravitko();
    stav_.Mapa()->ZobrazUzel(misto);
    Prekresli(misto, true);
}

// --- wiring -------------------------------------------------------------------------------

void TForm1::propojSeznamy()
{
    // Meant to run once: Qt keeps duplicate connections, so a second call would make each command
    // here run twice per click.
    TPrikazyPlanovani* p = planovani_.get();
    // For commands that the window handles itself; those of the planning group are connected
    // straight to p.
    const auto na = [this](const char* jmeno, auto&& f) {
        connect(Polozka(jmeno), &QAction::triggered, this, std::forward<decltype(f)>(f));
    };
    for (const char* j : {"MNovaTrasa", "BNovaTrasa"}) {
        // The route is dropped only if NabidniUlozeniTrasy() returns true; on false it stays as it
        // is.
        na(j, [this] {
            if (trasy_->NabidniUlozeniTrasy())
                trasy_->ZrusTrasu(true);
        });
        Polozka(j)->setEnabled(true);
    }
    for (const char* j : {"MUzavritTrasu", "BUzavritTrasu"})
        connect(Polozka(j), &QAction::triggered, p, &TPrikazyPlanovani::MUzavritTrasuClick);
    for (const char* j : {"MStejnouCestouZpet", "BStejnouCestouZpet"})
        connect(Polozka(j), &QAction::triggered, p, &TPrikazyPlanovani::MStejnouCestouZpetClick);
    connect(Polozka("MNepojmenovane"), &QAction::triggered, p, &TPrikazyPlanovani::MNepojmenovaneClick);
    connect(Polozka("MAutoNazev"), &QAction::triggered, p, &TPrikazyPlanovani::MAutoNazevClick);
    connect(Polozka("MPridatDoTrasy1"), &QAction::triggered, p, &TPrikazyPlanovani::BPridejMistoClick);
    connect(Polozka("MZakazanyUzel2"), &QAction::triggered, p, &TPrikazyPlanovani::ZakazVybraneMisto);
    connect(Polozka("MOznacitVMape1"), &QAction::triggered, p, &TPrikazyPlanovani::BMapaClick);
    connect(Polozka("MInformace1"), &QAction::triggered, p, &TPrikazyPlanovani::BZobrazInfoClick);
    connect(Polozka("MInformacePruchozi"), &QAction::triggered, p, &TPrikazyPlanovani::LVPruchoziMistaDblClick);
    connect(Polozka("MOznacitPruchozi"), &QAction::triggered, p, &TPrikazyPlanovani::OznacPruchoziVMape);
    connect(Polozka("MStartOkruhu"), &QAction::triggered, p, &TPrikazyPlanovani::MStartOkruhuClick);
    connect(Polozka("MZakazanyUzel3"), &QAction::triggered, p, &TPrikazyPlanovani::ZakazVybranaPruchozi);
    connect(Polozka("MOdstraitPruchozi"), &QAction::triggered, p, &TPrikazyPlanovani::OdstranOznacenaMista);
    connect(Polozka("MInformace3"), &QAction::triggered, p, &TPrikazyPlanovani::LVZakazanaMistaDblClick);
    connect(Polozka("MOznacitZakazane"), &QAction::triggered, p, &TPrikazyPlanovani::OznacZakazaneVMape);
    connect(Polozka("MOdstranitZakazane"), &QAction::triggered, p, &TPrikazyPlanovani::SmazZakazanaMista);
    na("MInformace2", [this] { LVItinerarDblClick(); });
    // The selection is read when the command is triggered, not when the menu opens, and only its
    // first row is used.
    na("MOznacitVMape2", [this] {
        const auto v = ui_->LVItinerar->selectedItems();
        if (!v.isEmpty())
            zobrazMistoVMape(MistoRadku(v.front()));
    });
    na("MZakazanyUzel4", [this] {
        const auto v = ui_->LVItinerar->selectedItems();
        if (!v.isEmpty())
            planovani_->PridejZakazanaMista({MistoRadku(v.front())});
    });

    connect(ui_->BNajdiTrasu, &QPushButton::clicked, p, &TPrikazyPlanovani::BNajdiTrasuClick);
    connect(ui_->BPridejMisto, &QPushButton::clicked, p, &TPrikazyPlanovani::BPridejMistoClick);
    connect(ui_->BMapa, &QPushButton::clicked, p, &TPrikazyPlanovani::BMapaClick);
    connect(ui_->BZobrazInfo, &QPushButton::clicked, p, &TPrikazyPlanovani::BZobrazInfoClick);
    connect(ui_->BPruchoziPred, &QToolButton::clicked, p, &TPrikazyPlanovani::BPruchoziPredClick);
    connect(ui_->BPruchoziZa, &QToolButton::clicked, p, &TPrikazyPlanovani::BPruchoziZaClick);
    connect(ui_->BPruchoziSmaz, &QToolButton::clicked, p, &TPrikazyPlanovani::BPruchoziSmazClick);
    connect(ui_->LVMista, &QTreeWidget::itemDoubleClicked, p, &TPrikazyPlanovani::BPridejMistoClick);
    connect(ui_->LVPruchoziMista, &QTreeWidget::itemDoubleClicked, p, &TPrikazyPlanovani::LVPruchoziMistaDblClick);
    connect(ui_->LVZakazanaMista, &QTreeWidget::itemDoubleClicked, p, &TPrikazyPlanovani::LVZakazanaMistaDblClick);
    // The lambda takes none of the signal's arguments; LVItinerarDblClick() finds the row from the
    // selection.
    connect(ui_->LVItinerar, &QTreeWidget::itemDoubleClicked, this, [this] { LVItinerarDblClick(); });

    // What the commands ask of the window.
    connect(p, &TPrikazyPlanovani::MistoVlozeno, this, [this] { poVlozeni(); });
    // An emptied plan leaves nothing to start anew, so the commands that poVlozeni() showed are
    // hidden again.
    connect(p, &TPrikazyPlanovani::PlanVyprazdnen, this, [this] {
        for (const char* j : {"MNovaTrasa", "BNovaTrasa"})
            Polozka(j)->setVisible(false);
        Polozka("MVlastnostiTrasy")->setEnabled(false);
    });
    // Information and marking work on a single place: with two rows selected both items are
    // disabled. MStartOkruhu does not follow the count here but asks the plan.
    connect(p, &TPrikazyPlanovani::VyberPruchozichZmenen, this, [this] {
        const size_t n = stav_.Plan().VybranaPruchozi().size();
        Polozka("MInformacePruchozi")->setEnabled(n == 1 && uprav_->LzeZobrazitMisto());
        Polozka("MOznacitPruchozi")->setEnabled(n == 1);
        Polozka("MStartOkruhu")->setEnabled(stav_.Plan().LzeZacitOkruh());
    });
    // The same single-row rule as for the through places above.
    connect(p, &TPrikazyPlanovani::VyberZakazanychZmenen, this, [this] {
        const size_t n = stav_.Plan().VybranaZakazana().size();
        Polozka("MInformace3")->setEnabled(n == 1 && uprav_->LzeZobrazitMisto());
        Polozka("MOznacitZakazane")->setEnabled(n == 1);
    });
    connect(p, &TPrikazyPlanovani::ZrusitPravitko, this, [this] { mapa_->ZrusPravitko(); });
    // Only highlights the place where the map stands; UkazatMisto below also cancels the ruler and
    // moves the map to it.
    connect(p, &TPrikazyPlanovani::ZvyraznitMisto, this, [this](TUzel* misto) { Prekresli(misto, true); });
    connect(p, &TPrikazyPlanovani::UkazatMisto, this, [this](TUzel* misto) { zobrazMistoVMape(misto); });
    connect(p, &TPrikazyPlanovani::InformaceOMiste, this, [this](TUzel* misto) { uprav_->InformaceOMiste(misto); });
    connect(p, &TPrikazyPlanovani::PresunoutPuntik, prikazyProfilu_.get(), &TPrikazyProfilu::UmistiPuntikProfilu);
    // The route is drawn first and the scroll bar is tested afterwards, so the test sees its state
    // after drawing. If it is usable, the profile is scrolled to its far end.
    connect(p, &TPrikazyPlanovani::TrasaNaplanovana, this, [this](bool zoom) {
        ZobrazTrasu(true, true, zoom, 30);
        if (ui_->SBProfilHoriz->isVisible() && ui_->SBProfilHoriz->isEnabled())
            ui_->SBProfilHoriz->setValue(ui_->SBProfilHoriz->maximum());
        PovolPrikazyTrasy(true);
    });
    connect(p, &TPrikazyPlanovani::VyplnitItinerar, this, [this] { vyplnItinerar(FNast->AutoNazev, 100); });
    // Tied to the plan object that Plan() returns now; if stav_ were given another one, it would
    // have to be connected again.
    connect(&stav_.Plan(), &TPlanTrasy::ZrusitTrasu, this, [this] { trasy_->ZrusTrasu(false); });

    // Drag and drop between the lists; the drop itself is ours, so the
    // dragged rows never leave their list.
    for (QTreeWidget* t : {ui_->LVMista, ui_->LVPruchoziMista}) {
        t->setDragEnabled(true);
        t->setDefaultDropAction(Qt::CopyAction);
    }
    // Places can only be dragged out, through places go both ways, and the forbidden list only
    // receives. setDragDropMode() itself sets dragging and accepting drops, so changing a mode
    // also changes those.
    ui_->LVMista->setDragDropMode(QAbstractItemView::DragOnly);
    ui_->LVPruchoziMista->setDragDropMode(QAbstractItemView::DragDrop);
    ui_->LVZakazanaMista->setDragDropMode(QAbstractItemView::DropOnly);
    // Several forbidden places can be selected at once, which is why the handler of
    // VyberZakazanychZmenen counts them.
    ui_->LVZakazanaMista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (QTreeWidget* t : {ui_->LVPruchoziMista, ui_->LVZakazanaMista}) {
        t->setAcceptDrops(true);
        t->viewport()->setAcceptDrops(true);
        // Drag events of a scroll area arrive at its viewport, so the filter has to sit there;
        // keys arrive at the list itself, which gets its filter below.
        t->viewport()->installEventFilter(this);
    }
    // Keys and popup menus of the lists.
    struct {
        QTreeWidget* seznam;
        QMenu* menu;
    } const menu[] = {{ui_->LVMista, ui_->PopUpMista},
                      {ui_->LVPruchoziMista, ui_->PopUpPruchozi},
                      {ui_->LVZakazanaMista, ui_->PopUpZakazana},
                      {ui_->LVItinerar, ui_->PopUpItinerar}};
    for (const auto& m : menu) {
        m.seznam->installEventFilter(this);
        m.seznam->setContextMenuPolicy(Qt::CustomContextMenu);
        // Plain pointers are copied for the lambda, because the array menu is local and gone by
        // the time a popup is asked for.
        QMenu* popup = m.menu;
        QTreeWidget* seznam = m.seznam;
        connect(seznam, &QWidget::customContextMenuRequested, this, [this, seznam, popup](const QPoint& bod) {
            // The menus open only over a selection.
            if (seznam->selectedItems().isEmpty() && seznam != ui_->LVItinerar)
                return;
            if (seznam == ui_->LVMista) {
                // The items' states are brought up to date just before the popup opens, as the
                // right to show a place can change between openings.
                Polozka("MInformace1")->setEnabled(uprav_->LzeZobrazitMisto());
                for (const char* j : {"MPridatDoTrasy1", "MZakazanyUzel2", "MOznacitVMape1"})
                    Polozka(j)->setEnabled(true);
            } else if (seznam == ui_->LVItinerar) {
                // The itinerary is exempt from the selection rule above: its menu opens even with
                // no row selected, and then these three items are disabled.
                const bool je = !seznam->selectedItems().isEmpty();
                Polozka("MInformace2")->setEnabled(je && uprav_->LzeZobrazitMisto());
                for (const char* j : {"MOznacitVMape2", "MZakazanyUzel4"})
                    Polozka(j)->setEnabled(je);
            } else if (seznam == ui_->LVPruchoziMista) {
                Polozka("MZakazanyUzel3")->setEnabled(true);
                Polozka("MOdstraitPruchozi")->setEnabled(true);
            } else {
                Polozka("MOdstranitZakazane")->setEnabled(true);
            }
            // For a scroll area the requested point is in viewport coordinates; mapping it from
            // the list itself would shift the menu by the header's height.
            popup->popup(seznam->viewport()->mapToGlobal(bod));
        });
    }
    ui_->EMisto->installEventFilter(this);
}

// Handles the events caught by the filters that propojSeznamy() installs: drags over the two
// target viewports first, then keys of the lists and of EMisto. Returning true consumes the event,
// false lets the widget have it.
bool TForm1::filtrSeznamu(QObject* o, QEvent* e)
{
    // source() is null for a drag from another application and the cast gives null for anything
    // but a tree list, so foreign drags fail the comparison below.
    const auto seznamZdroje = [](QDropEvent* d) { return qobject_cast<QTreeWidget*>(d->source()); };
    for (QTreeWidget* cil : {ui_->LVPruchoziMista, ui_->LVZakazanaMista}) {
        if (o != cil->viewport())
            continue;
        // Both events derive from QDropEvent, so one cast serves them. Both need an answer, since
        // Qt delivers a drop only where the drag was accepted.
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto* d = static_cast<QDropEvent*>(e);
            QTreeWidget* z = seznamZdroje(d);
            if (z == ui_->LVMista || z == ui_->LVPruchoziMista) {
                d->setDropAction(Qt::CopyAction);
                d->accept();
            } else {
                d->ignore();
            }
            // Consumed even when refused, otherwise the list's own drag handling could overrule
            // the decision.
            return true;
        }
        // On the through places the row under the cursor is passed along as the target; itemAt()
        // gives null when the drop falls below the last row. The forbidden list takes only the
        // source.
        if (e->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(e);
            QTreeWidget* z = seznamZdroje(d);
            d->setDropAction(Qt::CopyAction);
            d->accept();
            if (cil == ui_->LVPruchoziMista)
                planovani_->LVPruchoziMistaDragDrop(z, cil->itemAt(d->position().toPoint()));
            else
                planovani_->LVZakazanaMistaDragDrop(z);
            return true;
        }
        // Other viewport events, painting among them, go on to the list untouched; the key
        // handling below concerns the widgets, not their viewports.
        return false;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The window's own shortcuts come first: a key that FormKeyDown() takes never reaches the
        // list or the edit box.
        if (FormKeyDown(k->key(), k->modifiers()))
            return true;
        // The result decides whether the edit box still gets the key: true swallows it, false lets
        // it be typed.
        if (o == ui_->EMisto)
            return planovani_->EMistoKeyPress(k->key());
        // Key_Return is the main key and Key_Enter the one on the numeric keypad, so both are
        // tested. They do the same as a double click on the row.
        if (o == ui_->LVMista && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            planovani_->BPridejMistoClick();
            return true;
        }
    } else if (e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Delete acts on release and only over a selection; with nothing selected the event passes
        // on to the list. It runs the same command as the menu item MOdstraitPruchozi.
        if (k->key() == Qt::Key_Delete && o == ui_->LVPruchoziMista && !ui_->LVPruchoziMista->selectedItems().isEmpty()) {
            planovani_->OdstranOznacenaMista();
            return true;
        }
        // The same for the forbidden places, sharing SmazZakazanaMista() with the menu item
        // MOdstranitZakazane.
        if (k->key() == Qt::Key_Delete && o == ui_->LVZakazanaMista && !ui_->LVZakazanaMista->selectedItems().isEmpty()) {
            planovani_->SmazZakazanaMista();
            return true;
        }
    }
    return false;
}
