// The main window's side of the profile panel (TPrikazyProfilu): the tool
// bar's commands and what the window does in reply (the route drawn again,
// the map moved, the bubbles and the popup menu).
#include "mainwindow/ui/TForm1.h"

#include "ui_TForm1.h"

#include <QComboBox>
#include <QMenu>

#include "editor/ui/TPrikazyUprav.h"
#include "mainwindow/ui/TObrazek.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "routes/TTrasa.h"
#include "routing/TProfil.h"
#include "settings/TFNast.h"
#include "mainwindow/ui/TBublinyMapy.h"
#include "mainwindow/ui/TPrikazyMapy.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"
#include "mainwindow/ui/TPrikazyProfilu.h"

// Wires the profile panel in both directions: the tool bar's commands go to TPrikazyProfilu, and
// its signals come back to be carried out by the window, which owns the map, the bubbles and the
// popup menu. Mouse signals share mysX_, mysY_ and panelPodMysi_ with the rest of the window.
void TForm1::propojProfil()
{
    TPrikazyProfilu* p = prikazyProfilu_.get();
    connect(Polozka("BPriblizitProfil"), &QAction::triggered, p, &TPrikazyProfilu::PriblizProfil);
    connect(Polozka("BOddalitProfil"), &QAction::triggered, p, &TPrikazyProfilu::OddalProfil);
    connect(Polozka("BZoomProfilu"), &QAction::triggered, p, &TPrikazyProfilu::BZoomProfiluClick);
    // activated() comes only from the user's choice, so setting the scale from code does not run
    // the command.
    connect(ui_->CMeritkoProfilu, qOverload<int>(&QComboBox::activated), p, &TPrikazyProfilu::CMeritkoProfiluSelect);

    connect(p, &TPrikazyProfilu::PrekreslitProfil, this, [this] { ZobrazTrasu(false, false, false, 100); });
    connect(p, &TPrikazyProfilu::MotivZmenen, this, [this] { ZobrazTrasu(true, true, false, 100); });
    connect(p, &TPrikazyProfilu::ZrusitPravitko, this, [this] { mapa_->ZrusPravitko(); });
    connect(p, &TPrikazyProfilu::Prekreslit, this, [this](const TZakladniInfo* z) { Prekresli(z, true); });
    connect(p, &TPrikazyProfilu::InformaceOMiste, this, [this](TUzel* misto) { uprav_->InformaceOMiste(misto); });
    connect(p, &TPrikazyProfilu::InformaceOCeste, this, [this](THrana* cesta) { uprav_->InformaceOCeste(cesta); });
    connect(p, &TPrikazyProfilu::MenuProfilu, this, [this](int x, const QPoint& kde) {
        // The menu is filled for position x before it opens, and the bubble is hidden so that it
        // does not cover it.
        NaplnPopUpProfilu(x);
        bubliny_->Skryj();
        ui_->PopUpMapa->popup(kde);
    });
    connect(p, &TPrikazyProfilu::PolohaMysi, this, [this](int x, int y) {
        mysX_ = x;
        mysY_ = y;
    });
    connect(p, &TPrikazyProfilu::PohybMysi, this, [this](int x, int y) {
        panelPodMysi_ = 1;
        // Only a real change of position hides the bubble: with (120, 40) stored, a repeated event
        // at (120, 40) leaves it, while (121, 40) stops and hides it.
        if (x != mysX_ || y != mysY_) {
            bubliny_->Zastav();
            bubliny_->Skryj();
        }
        // The position is stored only when the bubble is started. While a menu is open or the
        // setting is off, the old position stays.
        if (!menuOtevreno_ && FNast->BublinaProfil) {
            bubliny_->Spust();
            mysX_ = x;
            mysY_ = y;
        }
    });
    connect(p, &TPrikazyProfilu::Kolecko, this, [this](int delta, int x, int y) {
        // The panel under the cursor is recorded before the window's wheel handler runs.
        panelPodMysi_ = 1;
        FormMouseWheel(delta, x, y);
    });
}
