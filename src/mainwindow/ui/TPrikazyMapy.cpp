/*
 * Changes which part of the map is seen, its scale and its detail, and runs the ruler window over
 * it. Commands alter the state's TMapa directly and then ask for a drawing by the Prekreslit
 * signal. Zoom steps instead restart a single-shot timer, so a quick series ends in one drawing.
 * The map may be null when none is open, so it is tested before use.
 */
#include "mainwindow/ui/TPrikazyMapy.h"

#include <QAction>
#include <QMenu>

#include <iterator>

#include "mainwindow/ui/OknaProgramu.h"
#include "mainwindow/ui/TFPravitko.h"
#include "mainwindow/ui/TPanelMapy.h"
#include "map/TMapa.h"
#include "map/ZobrazeniZNastaveni.h"
#include "program/TStavProgramu.h"
#include "settings/TFNast.h"

namespace {

// CMeritkoMapySelect indexes this by the position chosen, so the order must match the list offered
// there: index 3 sets 1:10000.
constexpr double Jmenovatele[] = {1000,   2000,   5000,   10000,  20000,   50000,   75000,
                                  100000, 200000, 500000, 750000, 1000000, 2000000, 5000000};

}  // namespace

TPrikazyMapy::TPrikazyMapy(TStavProgramu& stav, const TOknaProgramu& okna, const TOvladaceMapy& ovladace,
                           QWidget* rodic)
    : stav_(stav), okna_(okna), o_(ovladace)
{
    // The timer is a member but has rodic as its parent. This object must therefore be destroyed
    // before rodic, which would otherwise delete the timer as its child.
    TZoomMapa.setParent(rodic);
    TZoomMapa.setObjectName(QStringLiteral("TZoomMapa"));
    TZoomMapa.setInterval(200);
    TZoomMapa.setSingleShot(true);
    connect(&TZoomMapa, &QTimer::timeout, this, &TPrikazyMapy::zoomMapaTimer);
}

TPrikazyMapy::~TPrikazyMapy() = default;

// Starts from the stored settings and overrides what depends on the window: the edit mode and the
// check of the markings action.
TZobrazeniMapy TPrikazyMapy::ZobrazeniMapy() const
{
    TZobrazeniMapy z = ZobrazeniMapyZNastaveni(*FNast);
    z.PrehledOblasti = true;
    z.RezimUprav = o_.MUpravy->isEnabled();
    z.ZobrazovatOznaceni = o_.MZobrazovatOznaceni->isChecked();
    return z;
}

void TPrikazyMapy::ZmenaVelikostiMapy()
{
    // Every size change gives the picture the panel's size; the map is drawn
    // again before the next paint.
    if (!stav_.Mapa())
        return;
    TMapa& m = *stav_.Mapa();
    // The view keeps its centre and its scale.
    const bool stred = m.MaPlochu();
    // The centre is computed before the signal below changes the picture size. With the left edge
    // at 14°, 800 points of width and 400 points per degree, it is 14 + 400 / 400 = 15°.
    const double delka = m.LevaDelka + (m.VystupPravy - m.VystupLevy) / 2.0 / m.BoduNaStupenX;
    const double sirka = m.HorniSirka - (m.VystupDolni - m.VystupHorni) / 2.0 / m.BoduNaStupenY;
    emit NovaVelikostObrazu();
    // While a start view is in force, each resize fits the route or the region anew instead of
    // keeping the centre. A zoom step ends this.
    if (vyrezStartu_ == TVyrezStartu::Trasa && stav_.Trasa()) {
        m.ZobrazTrasu(stav_.Trasa());
    } else if (vyrezStartu_ == TVyrezStartu::CelaOblast) {
        m.ZobrazCelouOblast();
    } else if (stred && m.MaPlochu()) {
        // Works back from the kept centre: at 15° and 400 points per degree, a width grown to 1000
        // puts the left edge at 13.75°. The scrollbars are set afterwards, from the new edges.
        m.LevaDelka = delka - (m.VystupPravy - m.VystupLevy) / 2.0 / m.BoduNaStupenX;
        m.HorniSirka = sirka + (m.VystupDolni - m.VystupHorni) / 2.0 / m.BoduNaStupenY;
        m.NastavPosuvniky();
    }
    o_.PBMapa->PozadujPrekresleni();
}

void TPrikazyMapy::BCelaMapaClick()
{
    if (!stav_.Mapa())
        return;
    stav_.Mapa()->ZobrazCelouOblast();
    emit Prekreslit(true);
}

void TPrikazyMapy::KrokZoomu(bool priblizit, int x, int y)
{
    if (!stav_.Mapa())
        return;
    // The view changes at once; the map is drawn once the steps pause. A
    // bubble would tell of what was under the cursor before.
    vyrezStartu_ = TVyrezStartu::Zadny;
    emit ZmenaMeritka();
    TZoomMapa.stop();
    if (priblizit)
        stav_.Mapa()->Priblizit(x, y);
    else
        stav_.Mapa()->Oddalit(x, y);
    // Each step starts the 200 ms again, so steps 100 ms apart draw nothing until 200 ms after the
    // last.
    TZoomMapa.start();
}

void TPrikazyMapy::BPriblizitMapuClick() { KrokZoomu(true, -1, -1); }

void TPrikazyMapy::BOddalitMapuClick() { KrokZoomu(false, -1, -1); }

void TPrikazyMapy::BZoomTrasaClick()
{
    if (!stav_.Mapa())
        return;
    stav_.Mapa()->ZobrazTrasu(stav_.Trasa());
    emit Prekreslit(true);
}

void TPrikazyMapy::CMeritkoMapySelect(int index)
{
    if (!stav_.Mapa())
        return;
    // An index outside the table leaves the scale alone, though the redraw is still requested.
    if (index >= 0 && index < int(std::size(Jmenovatele)))
        stav_.Mapa()->NastavMeritko(Jmenovatele[index]);
    emit Prekreslit(true);
}

void TPrikazyMapy::zoomMapaTimer()
{
    TZoomMapa.stop();
    emit Prekreslit(true);
}

void TPrikazyMapy::MHodneCestClick(int detail)
{
    FNast->Detail = detail;
    // Levels count from 1 and the actions from 0, so detail 3 checks Hustota[2]. Another value is
    // stored but checks no action.
    if (detail >= 1 && detail <= 5)
        o_.Hustota[detail - 1]->setChecked(true);
    if (stav_.Mapa()) {
        stav_.Mapa()->NastavZobrazeni(ZobrazeniMapy());
        emit Prekreslit(true);
    }
}

void TPrikazyMapy::MZobrazovatOznaceniClick()
{
    // The action has toggled its check already.
    if (!stav_.Mapa())
        return;
    // A measurement in progress is dropped before the markings change.
    ZrusPravitko();
    stav_.Mapa()->ZobrazovatOznaceni = o_.MZobrazovatOznaceni->isChecked();
    emit Prekreslit(false);
}

// For a picture 800 wide and a window 250 wide, x is 550 in the panel, so their right edges meet.
QPoint TPrikazyMapy::PravyHorniRohMapy(int sirkaOkna) const
{
    return o_.PMapa->mapToGlobal(QPoint(o_.PBMapa->width() - sirkaOkna, 0));
}

// --- the ruler ------------------------------------------------------------------

TFPravitko* TPrikazyMapy::pravitko() const { return okna_.Pravitko.data(); }

void TPrikazyMapy::MPravitkoClick()
{
    TFPravitko* p = pravitko();
    if (!p || !stav_.Mapa())
        return;
    // The same command closes a visible ruler, and nothing below runs then.
    if (p->isVisible()) {
        p->close();
        return;
    }
    o_.MPravitko->setChecked(true);
    o_.BPravitko->setEnabled(false);
    ZobrazPravitko(0);
}

void TPrikazyMapy::ZobrazPravitko(int rezim)
{
    TFPravitko* p = pravitko();
    if (!p)
        return;
    // Placed before it shows, so it does not appear elsewhere first, and
    // again once showing has fitted its width to the columns.
    p->move(PravyHorniRohMapy(p->frameGeometry().width()));
    // The ruler keeps to the map and route given here, and its callback uses this object, which
    // must outlive any call of it.
    p->Zobraz(rezim, o_.MPravitko, o_.BPravitko, stav_.Mapa(), stav_.Trasa(), o_.Progress,
              [this] { emit Prekreslit(false); });
    p->move(PravyHorniRohMapy(p->frameGeometry().width()));
}

// Does nothing unless a measurement is running. Otherwise it ends it, then removes its points and
// the rubber band from the map.
void TPrikazyMapy::ZrusPravitko()
{
    TFPravitko* p = pravitko();
    if (!p || !p->Meri())
        return;
    p->ZrusMereni();
    if (stav_.Mapa() && stav_.Mapa()->Pravitko)
        stav_.Mapa()->Pravitko->SmazVse();
    o_.PBMapa->NastavGumu({});
}

// Finds the screen position of the last ruler point in the current view and moves the
// measurement's end there. The test for zero points keeps the index Pocet() - 1 from becoming -1.
void TPrikazyMapy::PrepoctiPravitko()
{
    TMapa* mapa = stav_.Mapa();
    TFPravitko* p = pravitko();
    if (!mapa || !mapa->Pravitko || mapa->Pravitko->Pocet() == 0 || !p)
        return;
    const TBod* posledni = mapa->Pravitko->Bod(mapa->Pravitko->Pocet() - 1);
    int x = 0, y = 0;
    mapa->SouradniceNaBod(posledni->X, posledni->Y, x, y);
    emit PolohaMysi(x, y);
    p->PosunPosledni(x, y);
    o_.PBMapa->NastavGumu({});
}
