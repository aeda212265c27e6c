// The main window: the profile panel under the map. Its scale along the
// distance, dragging and the wheel, a click that shows the place or path on
// the map, a double click back to automatic scale, and its popup menu.
#include "mainwindow/ui/TForm1.h"

#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "editor/ui/TPrikazyUprav.h"
#include "mainwindow/ui/TObrazek.h"
#include "map/TMapa.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "routes/TTrasa.h"
#include "routing/TProfil.h"
#include "settings/TFNast.h"

namespace {

// Scale factors of the profile's scale box, in its order.
constexpr double FaktoryMeritka[] = {0.0005, 0.00075, 0.001, 0.002, 0.005, 0.0075, 0.01, 0.02};
// The zoom steps stop at these scales (km per pixel).
constexpr double NejmensiPomer = 0.01;
constexpr double NejvetsiPomer = 1;
constexpr double KrokZoomu = 1.3;

}  // namespace

void TForm1::ZobrazProfil()
{
    ZobrazTrasu(false, false, false, 100);
    ui.Progress->setValue(0);
}

void TForm1::PriblizProfil()
{
    if (!Profil || FNast->PomerX / KrokZoomu < NejmensiPomer)
        return;
    // From the scale shown, also where a short route fills the panel.
    if (FNast->AutoX || profilVyplnuje_) {
        FNast->AutoX = false;
        FNast->PomerX = Profil->KmNaPixel();
    }
    FNast->PomerX /= KrokZoomu;
    ZobrazProfil();
}

void TForm1::OddalProfil()
{
    if (!Profil || FNast->PomerX * KrokZoomu > NejvetsiPomer)
        return;
    if (FNast->AutoX) {
        FNast->AutoX = false;
        FNast->PomerX = Profil->KmNaPixel();
    }
    FNast->PomerX *= KrokZoomu;
    ZobrazProfil();
}

void TForm1::CMeritkoProfiluSelect(int index)
{
    if (index < 0 || index >= int(std::size(FaktoryMeritka)))
        return;
    FNast->AutoX = false;
    FNast->PomerX = 28 * FaktoryMeritka[index];
    if (Trasa())
        ZobrazProfil();
}

void TForm1::BZoomProfiluClick()
{
    FNast->AutoX = true;
    FNast->AutoY = true;
    if (Trasa())
        ZobrazProfil();
}

// --- the mouse on the profile --------------------------------------------------------

void TForm1::IProfilMouseDown(Qt::MouseButton tlacitko, Qt::KeyboardModifiers klavesy, int x, int y)
{
    if (!Profil || !Trasa())
        return;
    const qreal dpr = ui.IProfil->Obrazek().devicePixelRatio() > 0 ? ui.IProfil->Obrazek().devicePixelRatio() : 1;
    const int sloupec = int(x * dpr) - Profil->LevyOkraj();
    if ((tlacitko == Qt::LeftButton && (klavesy & Qt::ControlModifier)) || tlacitko == Qt::MiddleButton) {
        TUzel* misto = nullptr;
        THrana* hrana = nullptr;
        Profil->NajdiNaPixelu(sloupec, 10, true, misto, hrana);
        if (hrana)
            uprav_->InformaceOCeste(hrana);
        else if (misto)
            uprav_->InformaceOMiste(misto);
        return;
    }
    if (tlacitko == Qt::LeftButton) {
        StiskX = MysX = x;
        StiskY = MysY = y;
        const auto pouzitelna = [](const QScrollBar* b) { return b->isVisible() && b->isEnabled(); };
        if (pouzitelna(ui.SBProfilHoriz) || pouzitelna(ui.SBProfilVert))
            PosouvaniMapy = true;
    } else if (tlacitko == Qt::RightButton) {
        NaplnPopUpProfilu(x);
        SkryjBubliny();
        ui.PopUpMapa->popup(ui.IProfil->mapToGlobal(QPoint(x, y)));
    }
}

void TForm1::IProfilMouseMove(int x, int y)
{
    PanelPodMysi = 1;
    if (x != MysX || y != MysY) {
        TBublina.stop();
        SkryjBubliny();
    }
    if (!MenuOtevreno && FNast->BublinaProfil) {
        TBublina.start();
        MysX = x;
        MysY = y;
    }
    if (!PosouvaniMapy)
        return;
    // The bars' change handlers move the picture: the point pressed stays
    // under the cursor.
    QScrollBar* h = ui.SBProfilHoriz;
    QScrollBar* v = ui.SBProfilVert;
    if (h->isVisible() && h->isEnabled()) {
        h->setValue(-ui.IProfil->x() + StiskX - x);
        MysX = x;
    }
    if (v->isVisible() && v->isEnabled()) {
        v->setValue(-ui.IProfil->y() + StiskY - y);
        MysY = y;
    }
}

void TForm1::IProfilMouseUp(Qt::MouseButton tlacitko, Qt::KeyboardModifiers klavesy, int x, int y)
{
    if (tlacitko == Qt::LeftButton && !(klavesy & Qt::ControlModifier) && x == StiskX && y == StiskY)
        TProfilClick.start();
    PosouvaniMapy = false;
}

void TForm1::IProfilDblClick()
{
    DvojklikProfilu = true;
    TProfilClick.stop();
}

void TForm1::TProfilClickTimer()
{
    TProfilClick.stop();
    if (DvojklikProfilu) {
        DvojklikProfilu = false;
        FNast->AutoX = true;
        FNast->AutoY = true;
        if (Trasa())
            ZobrazProfil();
        return;
    }
    if (!Profil || !Mapa())
        return;
    const qreal dpr = ui.IProfil->Obrazek().devicePixelRatio() > 0 ? ui.IProfil->Obrazek().devicePixelRatio() : 1;
    TUzel* misto = nullptr;
    THrana* hrana = nullptr;
    Profil->NajdiNaPixelu(int(StiskX * dpr) - Profil->LevyOkraj(), 10, true, misto, hrana);
    if (hrana) {
        ZrusPravitko();
        Mapa()->PosunNaHranu(hrana);
        Prekresli(hrana, true);
    } else if (misto) {
        ZrusPravitko();
        Mapa()->PosunNaUzel(misto);
        Prekresli(misto, true);
    }
}

// --- wiring ----------------------------------------------------------------------------

void TForm1::propojProfil()
{
    const auto na = [this](const char* jmeno, auto&& f) {
        connect(Polozka(jmeno), &QAction::triggered, this, std::forward<decltype(f)>(f));
    };
    na("BPriblizitProfil", [this] { PriblizProfil(); });
    na("BOddalitProfil", [this] { OddalProfil(); });
    na("BZoomProfilu", [this] { BZoomProfiluClick(); });
    connect(ui.CMeritkoProfilu, qOverload<int>(&QComboBox::activated), this, &TForm1::CMeritkoProfiluSelect);
    connect(&TProfilClick, &QTimer::timeout, this, [this] { TProfilClickTimer(); });
    for (QWidget* w : std::initializer_list<QWidget*>{ui.IProfil, ui.PuntikProfil, ui.PProfil, ui.IMeritkoY}) {
        w->installEventFilter(this);
        w->setMouseTracking(true);
    }
    ui.SBProfilHoriz->setPageStep(100);
    ui.SBProfilHoriz->setSingleStep(20);
    ui.SBProfilVert->setPageStep(50);
    ui.SBProfilVert->setSingleStep(10);
}

bool TForm1::filtrProfilu(QObject* o, QEvent* e)
{
    if (o == ui.PProfil) {
        // The profile follows the panel's size (the map follows its own).
        if (e->type() == QEvent::Resize && Trasa() && Profil && !profilCeka_) {
            profilCeka_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    profilCeka_ = false;
                    if (!Trasa())
                        return;
                    ZobrazTrasu(false, false, false, 100);
                    if (ui.SBProfilHoriz->isVisible() && ui.SBProfilHoriz->isEnabled())
                        ui.SBProfilHoriz->setValue(0);
                    ui.Progress->setValue(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
    const bool naProfilu = o == ui.IProfil;
    const bool naPuntiku = o == ui.PuntikProfil;
    if (!naProfilu && !naPuntiku && o != ui.IMeritkoY)
        return false;
    if (e->type() == QEvent::Wheel) {
        auto* w = static_cast<QWheelEvent*>(e);
        PanelPodMysi = 1;
        const QPoint b = static_cast<QWidget*>(o)->mapTo(ui.PProfil, w->position().toPoint());
        FormMouseWheel(w->angleDelta().y(), b.x(), b.y());
        return true;
    }
    if (o == ui.IMeritkoY)
        return false;
    const auto bod = [&](const QMouseEvent* m) {
        // The dot passes the mouse to the picture under it.
        const QPoint p = m->position().toPoint();
        return naPuntiku ? ui.PuntikProfil->mapTo(ui.IProfil->parentWidget(), p) - ui.IProfil->pos() : p;
    };
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = bod(m);
        IProfilMouseDown(m->button(), m->modifiers(), p.x(), p.y());
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = bod(m);
        IProfilMouseMove(p.x(), p.y());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = bod(m);
        IProfilMouseUp(m->button(), m->modifiers(), p.x(), p.y());
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton)
            IProfilDblClick();
        return true;
    }
    default:
        return false;
    }
}
