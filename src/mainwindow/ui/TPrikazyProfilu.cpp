/*
 * Turns the user's actions on the profile panel into scale settings, scroll positions and requests
 * to the map. Zoom commands change the scale in FNast and have the picture redrawn through
 * PrekreslitProfil; the scroll bars then shift the finished picture, and the dot of the selected
 * via-point is placed again after them. Mouse events arrive in eventFilter, which hands them to
 * the mouse handlers in picture coordinates. A press records the point, a move drags from it, and
 * a release starts a timer that tells a click from a double click. Widget pixels are multiplied by
 * dpr() before the profile is searched.
 */
#include "mainwindow/ui/TPrikazyProfilu.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "map/TMapa.h"
#include "program/TStavProgramu.h"
#include "mainwindow/ui/TObrazek.h"
#include "model/Slozky.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/Progress.h"
#include "routes/TTrasa.h"
#include "routing/TPlanTrasy.h"
#include "routing/TProfil.h"
#include "settings/Motivy.h"
#include "settings/TFNast.h"
#include "mainwindow/ui/TBublinyMapy.h"
#include "mainwindow/ui/TPrikazyMapy.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"

namespace {

// Scale factors of the profile's scale box, in its order.
constexpr double FaktoryMeritka[] = {0.0005, 0.00075, 0.001, 0.002, 0.005, 0.0075, 0.01, 0.02};
// The zoom steps stop at these scales (km per pixel).
constexpr double NejmensiPomer = 0.01;
constexpr double NejvetsiPomer = 1;
constexpr double KrokZoomu = 1.3;

bool pouzitelny(const QScrollBar* b) { return b->isVisible() && b->isEnabled(); }

}  // namespace

// The profile and the fill flag are kept as references to the caller's variables, so a profile
// drawn later is seen here without any notice. Both variables must outlive this object.
TPrikazyProfilu::TPrikazyProfilu(TStavProgramu& stav, const TOvladaceProfilu& ovladace,
                                 const std::unique_ptr<TProfil>& profil, const bool& vyplnuje,
                                 bl::ProgressSink* prubeh, QWidget* rodic)
    : stav_(stav), o_(ovladace), profil_(profil), vyplnuje_(vyplnuje), prubeh_(prubeh)
{
    // The timer is a member that also has a parent, so this object must be destroyed before
    // `rodic` gets to delete the timer as its child.
    TProfilClick.setParent(rodic);
    TProfilClick.setObjectName(QStringLiteral("TProfilClick"));
    TProfilClick.setInterval(300);
    TProfilClick.setSingleShot(true);
    connect(&TProfilClick, &QTimer::timeout, this, [this] { profilClickTimer(); });
    for (QWidget* w : std::initializer_list<QWidget*>{o_.IProfil, o_.PuntikProfil, o_.PProfil, o_.IMeritkoY}) {
        w->installEventFilter(this);
        w->setMouseTracking(true);
    }
    o_.SBProfilHoriz->setPageStep(100);
    o_.SBProfilHoriz->setSingleStep(20);
    o_.SBProfilVert->setPageStep(50);
    o_.SBProfilVert->setSingleStep(10);
    connect(o_.SBProfilHoriz, &QScrollBar::valueChanged, this, [this](int v) {
        o_.IProfil->move(-v, o_.IProfil->y());
        UmistiPuntikProfilu();
    });
    connect(o_.SBProfilVert, &QScrollBar::valueChanged, this, [this](int v) {
        o_.IProfil->move(o_.IProfil->x(), -v);
        // The vertical scale follows up and down but stays at x = 0, so it remains in view when
        // the picture is scrolled sideways.
        o_.IMeritkoY->move(0, -v);
        UmistiPuntikProfilu();
    });
}

TPrikazyProfilu::~TPrikazyProfilu() = default;

qreal TPrikazyProfilu::dpr() const
{
    const qreal d = o_.IProfil->Obrazek().devicePixelRatio();
    return d > 0 ? d : 1;
}

// The progress is reset after the signal, because a directly connected redraw runs inside the emit
// and may have moved it.
void TPrikazyProfilu::ZobrazProfil()
{
    emit PrekreslitProfil();
    if (prubeh_)
        prubeh_->setPosition(0);
}

// The limit is tested before anything is changed: 0.012 / 1.3 is about 0.0092, below
// NejmensiPomer, so that step is refused and an automatic scale stays automatic.
void TPrikazyProfilu::PriblizProfil()
{
    const TProfil* profil = profil_.get();
    if (!profil || FNast->PomerX / KrokZoomu < NejmensiPomer)
        return;
    // From the scale shown, also where a short route fills the panel.
    if (FNast->AutoX || vyplnuje_) {
        FNast->AutoX = false;
        FNast->PomerX = profil->KmNaPixel();
    }
    FNast->PomerX /= KrokZoomu;
    ZobrazProfil();
}

void TPrikazyProfilu::OddalProfil()
{
    const TProfil* profil = profil_.get();
    if (!profil || FNast->PomerX * KrokZoomu > NejvetsiPomer)
        return;
    if (FNast->AutoX) {
        FNast->AutoX = false;
        FNast->PomerX = profil->KmNaPixel();
    }
    FNast->PomerX *= KrokZoomu;
    ZobrazProfil();
}

void TPrikazyProfilu::CMeritkoProfiluSelect(int index)
{
    if (index < 0 || index >= int(std::size(FaktoryMeritka)))
        return;
    FNast->AutoX = false;
    // The table gives 28 * 0.0005 = 0.014 up to 28 * 0.02 = 0.56, within the limits of the zoom
    // steps. Without a route the scale is stored but nothing is drawn.
    FNast->PomerX = 28 * FaktoryMeritka[index];
    if (stav_.Trasa())
        ZobrazProfil();
}

void TPrikazyProfilu::BZoomProfiluClick()
{
    FNast->AutoX = true;
    FNast->AutoY = true;
    if (stav_.Trasa())
        ZobrazProfil();
}

void TPrikazyProfilu::PopUpMotivProfiluClick(const QString& popisek)
{
    QString nazev = popisek;
    nazev.remove(QLatin1Char('&'));
    // A theme whose file has gone since the menu was made is ignored.
    if (!PouzijMotivZeSouboru(*FNast, SlozkaMotivu() + nazev.toStdString() + ".ini"))
        return;
    if (stav_.Trasa()) {
        emit MotivZmenen();
        // The bar is read after the signal, since showing the route again can change the picture's
        // width and with it the maximum.
        if (pouzitelny(o_.SBProfilHoriz))
            o_.SBProfilHoriz->setValue(o_.SBProfilHoriz->maximum());
    }
    if (prubeh_)
        prubeh_->setPosition(0);
}

void TPrikazyProfilu::NastavPosuvnikyProfilu()
{
    QScrollBar* h = o_.SBProfilHoriz;
    QScrollBar* v = o_.SBProfilVert;
    const bool autoX = FNast->AutoX || vyplnuje_;
    if (!autoX) {
        // The part of the picture that does not fit, plus the other bar's width when that axis is
        // not automatic, and 30 pixels to spare. Picture 1000, bar 17 and panel 800 give 247. A
        // picture of 600 gives -153: the bar is disabled and its range shrinks to 0, which also
        // brings its value back to 0.
        const int rozsah = o_.IProfil->width() + (FNast->AutoY ? 0 : v->sizeHint().width()) - o_.PProfil->width() + 30;
        h->setEnabled(rozsah > 0);
        h->setRange(0, std::max(rozsah, 0));
    }
    if (!FNast->AutoY) {
        const int rozsah = o_.IProfil->height() + (autoX ? 0 : h->sizeHint().height()) - o_.PProfil->height();
        v->setEnabled(rozsah > 0);
        v->setRange(0, std::max(rozsah, 0));
    }
}

// Walks the route's places, adding up path lengths, until it reaches the selected via-point, and
// puts the dot at that distance. The dot is hidden first, so an early return leaves none: no route
// or profile, not exactly one row selected, or a via-point that the walk does not meet.
void TPrikazyProfilu::UmistiPuntikProfilu()
{
    o_.PuntikProfil->hide();
    const TPlanTrasy& plan = stav_.Plan();
    const TTrasa* trasa = stav_.Trasa();
    const std::vector<int> vybrane = plan.VybranaPruchozi();
    if (vybrane.size() != 1 || !trasa || !profil_)
        return;
    const int radek = vybrane.front();
    double km = 0;
    int j = 0;
    const TUzel* nalezeny = nullptr;
    double vzdalenost = 0;
    const std::vector<const TUzel*> uzly(trasa->Uzly->begin(), trasa->Uzly->end());
    const std::vector<const THrana*> hrany(trasa->Hrany->begin(), trasa->Hrany->end());
    const int mist = int(uzly.size());
    // The via-points are matched in their order and `j` goes on from the last match, because a
    // route may pass a place twice. With places A, B, A and the same via-points, row 2 matches the
    // third place, not the first.
    for (int r = 0; r <= radek; ++r) {
        const TUzel* hledany = plan.Pruchozi()[size_t(r)].Misto;
        nalezeny = nullptr;
        for (; j < mist; ++j) {
            const TUzel* u = uzly[size_t(j)];
            // Path j - 1 leads to place j, so its length is added on arrival; the first place
            // stands at 0 km.
            if (j > 0 && size_t(j - 1) < hrany.size())
                if (const THrana* h = hrany[size_t(j - 1)])
                    km += h->Delka;
            if (u == hledany) {
                nalezeny = u;
                vzdalenost = km;
                ++j;
                break;
            }
        }
        if (!nalezeny)
            return;
    }
    const QPoint bod = profil_->BodNaPixel(vzdalenost, trasa->VyskaMistaNaProfilu(j - 1));
    const qreal d = dpr();
    TKolecko* puntik = o_.PuntikProfil;
    // Picture pixels become widget pixels, then half the dot is taken off and the picture's
    // scrolled position added: point 400 at ratio 2, a dot 10 wide and a picture at -50 give 200 -
    // 5 - 50 = 145.
    const int x = int(bod.x() / d) - puntik->width() / 2 + o_.IProfil->x();
    const int y = int(bod.y() / d) - puntik->height() / 2 + o_.IProfil->y() - 1;
    puntik->move(x, y);
    puntik->NastavBarvy(uint32_t(FNast->BarvaMista), uint32_t(FNast->FontProfilu.Barva));
    puntik->show();
    puntik->raise();
}

// --- the mouse on the profile --------------------------------------------------------

void TPrikazyProfilu::IProfilMouseDown(Qt::MouseButton tlacitko, Qt::KeyboardModifiers klavesy, int x, int y)
{
    if (!profil_ || !stav_.Trasa())
        return;
    const int sloupec = int(x * dpr()) - profil_->LevyOkraj();
    if ((tlacitko == Qt::LeftButton && (klavesy & Qt::ControlModifier)) || tlacitko == Qt::MiddleButton) {
        TUzel* misto = nullptr;
        THrana* hrana = nullptr;
        profil_->NajdiNaPixelu(sloupec, 10, true, misto, hrana);
        if (hrana)
            emit InformaceOCeste(hrana);
        else if (misto)
            emit InformaceOMiste(misto);
        return;
    }
    if (tlacitko == Qt::LeftButton) {
        // The pressed point is needed three times later: the drag keeps it under the cursor, the
        // release is compared with it, and the click looks up its column.
        stiskX_ = x;
        stiskY_ = y;
        emit PolohaMysi(x, y);
        if (pouzitelny(o_.SBProfilHoriz) || pouzitelny(o_.SBProfilVert))
            posouvani_ = true;
    } else if (tlacitko == Qt::RightButton) {
        emit MenuProfilu(x, o_.IProfil->mapToGlobal(QPoint(x, y)));
    }
}

void TPrikazyProfilu::IProfilMouseMove(int x, int y)
{
    emit PohybMysi(x, y);
    if (!posouvani_)
        return;
    // The bars' change handlers move the picture: the point pressed stays
    // under the cursor.
    QScrollBar* h = o_.SBProfilHoriz;
    QScrollBar* v = o_.SBProfilVert;
    // The coordinates are relative to the picture, which itself moves. Picture at -40, pressed at
    // 100, now at 90: the value becomes 40 + 100 - 90 = 50 and the picture goes to -50.
    if (pouzitelny(h))
        h->setValue(-o_.IProfil->x() + stiskX_ - x);
    if (pouzitelny(v))
        v->setValue(-o_.IProfil->y() + stiskY_ - y);
    emit PolohaMysi(x, y);
}

void TPrikazyProfilu::IProfilMouseUp(Qt::MouseButton tlacitko, Qt::KeyboardModifiers klavesy, int x, int y)
{
    if (tlacitko == Qt::LeftButton && !(klavesy & Qt::ControlModifier) && x == stiskX_ && y == stiskY_)
        TProfilClick.start();
    posouvani_ = false;
}

void TPrikazyProfilu::IProfilDblClick()
{
    // Qt sends one more release after a double click, which can start the timer again. The flag
    // then makes profilClickTimer reset the scale instead of moving the map.
    dvojklik_ = true;
    TProfilClick.stop();
}

void TPrikazyProfilu::profilClickTimer()
{
    TProfilClick.stop();
    if (dvojklik_) {
        dvojklik_ = false;
        FNast->AutoX = true;
        FNast->AutoY = true;
        if (stav_.Trasa())
            ZobrazProfil();
        return;
    }
    // The route or the map may have gone while the timer ran, so both are tested again here.
    TMapa* mapa = stav_.Mapa();
    if (!profil_ || !mapa)
        return;
    TUzel* misto = nullptr;
    THrana* hrana = nullptr;
    profil_->NajdiNaPixelu(int(stiskX_ * dpr()) - profil_->LevyOkraj(), 10, true, misto, hrana);
    if (hrana) {
        emit ZrusitPravitko();
        mapa->PosunNaHranu(hrana);
        emit Prekreslit(hrana);
    } else if (misto) {
        emit ZrusitPravitko();
        mapa->PosunNaUzel(misto);
        emit Prekreslit(misto);
    }
}

// --- events of the panel ------------------------------------------------------------------

bool TPrikazyProfilu::eventFilter(QObject* o, QEvent* e)
{
    if (o == o_.PProfil) {
        // The profile follows the panel's size (the map follows its own).
        if (e->type() == QEvent::Resize && stav_.Trasa() && profil_ && !profilCeka_) {
            // Dragging the window's edge brings a run of resizes. While one redraw is queued the
            // others add nothing, and the queued one finds the size reached by then.
            profilCeka_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    profilCeka_ = false;
                    if (!stav_.Trasa())
                        return;
                    emit PrekreslitProfil();
                    if (pouzitelny(o_.SBProfilHoriz))
                        o_.SBProfilHoriz->setValue(0);
                    if (prubeh_)
                        prubeh_->setPosition(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
    const bool naProfilu = o == o_.IProfil;
    const bool naPuntiku = o == o_.PuntikProfil;
    if (!naProfilu && !naPuntiku && o != o_.IMeritkoY)
        return false;
    if (e->type() == QEvent::Wheel) {
        auto* w = static_cast<QWheelEvent*>(e);
        const QPoint b = static_cast<QWidget*>(o)->mapTo(o_.PProfil, w->position().toPoint());
        emit Kolecko(w->angleDelta().y(), b.x(), b.y());
        return true;
    }
    if (o == o_.IMeritkoY)
        return false;
    const auto bod = [&](const QMouseEvent* m) {
        // The dot passes the mouse to the picture under it.
        const QPoint p = m->position().toPoint();
        // The position in the picture's parent minus the picture's own position is a point of the
        // picture, also when it is scrolled.
        return naPuntiku ? o_.PuntikProfil->mapTo(o_.IProfil->parentWidget(), p) - o_.IProfil->pos() : p;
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
