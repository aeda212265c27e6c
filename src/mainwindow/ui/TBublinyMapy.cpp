// The hover bubbles over the map and the profile.
#include "mainwindow/ui/TBublinyMapy.h"

#include <QApplication>
#include <QCursor>
#include <QAction>
#include <QMenu>
#include <QTabBar>

#include <cfloat>
#include <cmath>

#include "language/TZpravy.h"
#include "language/ui/StavFormularu.h"
#include "mainwindow/ui/TFBublinaEntity.h"
#include "mainwindow/ui/TFBublinaHrany.h"
#include "mainwindow/ui/TFBublinaOblasti.h"
#include "mainwindow/ui/TFBublinaUzlu.h"
#include "mainwindow/ui/OknaProgramu.h"
#include "mainwindow/ui/TFPravitko.h"
#include "mainwindow/ui/TObrazek.h"
#include "mainwindow/ui/TPanelMapy.h"
#include "map/TMapa.h"
#include "model/Formaty.h"
#include "model/Geometrie.h"
#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Numbers.h"
#include "program/TStavProgramu.h"
#include "regions/THlavickaOblasti.h"
#include "routes/TTrasa.h"
#include "routing/TPlanTrasy.h"
#include "routing/TProfil.h"
#include "settings/TFNast.h"

namespace {

// The route's chain: path i joins place i and place i + 1.
struct TRetez {
    std::vector<TUzel*> mista;
    std::vector<THrana*> cesty;
    // Copies the pointers, not the places and paths, so that both lists can be read by index.
    explicit TRetez(const TTrasa& t) : mista(t.Uzly->begin(), t.Uzly->end()), cesty(t.Hrany->begin(), t.Hrany->end())
    {
    }
    // An index out of range gives null. A negative one does too, since the cast turns it into a
    // huge number.
    const THrana* cesta(int i) const { return size_t(i) < cesty.size() ? cesty[size_t(i)] : nullptr; }
    TUzel* misto(int i) const { return size_t(i) < mista.size() ? mista[size_t(i)] : nullptr; }
};

// With step 0.01, 12.346 gives 1234.6 steps, rounded to 1235 and so 12.35.
double zaokrouhli(double v, double krok) { return double(bl::roundHalfAway(v / krok)) * krok; }

std::string km(double v, double krok)
{
    return NahradText(Zpravy().FBublinaHrany.Km, "#", bl::formatFloat(zaokrouhli(v, krok)));
}

std::string spoj(const std::vector<std::string>& casti)
{
    std::string t;
    for (const std::string& c : casti)
        t += (t.empty() ? "" : ", ") + c;
    return t;
}

// The distances from the start at which the route reaches the place (the
// start itself not counted).
std::vector<double> pruchodyMistem(const TTrasa& t, const TUzel* misto)
{
    std::vector<double> v;
    // Sums the path lengths along the route and notes the sum at each arrival. For places A, B, C,
    // B joined by paths of 2, 3 and 3 km, B gives 2 and 8. A missing path adds nothing.
    double d = 0;
    const TRetez r(t);
    const int n = int(r.mista.size());
    for (int i = 1; i < n; ++i) {
        if (const THrana* h = r.cesta(i - 1))
            d += h->Delka;
        if (r.misto(i) == misto)
            v.push_back(d);
    }
    return v;
}


bool jeKurzorNad(const QWidget* w)
{
    // Asks for the real cursor position, as the last recorded mouse position may be stale once the
    // mouse has left the widget.
    if (!w || !w->isVisible())
        return false;
    const QPoint p = w->mapFromGlobal(QCursor::pos());
    // The outermost pixels do not count: in a widget 100 wide, x from 1 to 98 is inside.
    return p.x() > 0 && p.y() > 0 && p.x() < w->width() - 1 && p.y() < w->height() - 1;
}

}  // namespace

TBublinyMapy::TBublinyMapy(TStavProgramu& stav, const TOvladaceBublin& ovladace,
                           const std::unique_ptr<TProfil>& profil, const TMysOkna& mys, QWidget* okno,
                           const TOknaProgramu& okna)
    : stav_(stav), o_(ovladace), profil_(profil), mys_(mys), okno_(okno), okna_(okna)
{
    TBublina.setParent(okno);
    TBublina.setObjectName(QStringLiteral("TBublina"));
    TBublina.setInterval(500);
    // One bubble per start; the timer does not repeat by itself.
    TBublina.setSingleShot(true);
    connect(&TBublina, &QTimer::timeout, this, &TBublinyMapy::bublinaTimer);
    // The main window is the parent of the bubbles and deletes them, so the destructor here has
    // nothing to release.
    FBublinaUzlu = new TFBublinaUzlu(okno);
    FBublinaHrany = new TFBublinaHrany(okno);
    FBublinaEntity = new TFBublinaEntity(okno);
    FBublinaOblasti = new TFBublinaOblasti(okno);
}

TBublinyMapy::~TBublinyMapy() = default;

// Starting a running timer begins its interval anew, so repeated calls put the bubble off until
// 500 ms pass without one.
void TBublinyMapy::Spust() { TBublina.start(); }

void TBublinyMapy::Zastav() { TBublina.stop(); }

void TBublinyMapy::Skryj()
{
    // Leaves the timer alone: one already running can still open a bubble unless Zastav is called
    // as well.
    for (QWidget* b : std::initializer_list<QWidget*>{FBublinaUzlu, FBublinaHrany, FBublinaEntity, FBublinaOblasti})
        if (b && b->isVisible())
            b->hide();
}

std::string TBublinyMapy::VzdalenostiMista(const TUzel* misto) const
{
    if (!stav_.Trasa() || !misto)
        return {};
    std::vector<std::string> casti;
    for (double d : pruchodyMistem(*stav_.Trasa(), misto))
        casti.push_back(km(d, 0.01));
    return spoj(casti);
}

// Measures how far along the path the point lies, then turns that into a distance from the route's
// start for each time the route uses the path.
std::string TBublinyMapy::VzdalenostiHrany(const THrana* hrana, double delka, double sirka) const
{
    if (!stav_.Trasa() || !hrana || !hrana->Uzel1 || !hrana->Uzel2)
        return {};
    // How far along the path from its first end the point lies.
    const int k = hrana->NejblizsiUsek(delka, sirka);
    const TBody& tvar = *hrana->BodyTvaru;
    // Numbers the points of the path in one row: 0 is the first end, 1 to Pocet() the shape
    // points, and anything above that the second end.
    const auto bod = [&](int i, double& x, double& y) {
        if (i <= 0) {
            x = hrana->Uzel1->X;
            y = hrana->Uzel1->Y;
        } else if (i > tvar.Pocet()) {
            x = hrana->Uzel2->X;
            y = hrana->Uzel2->Y;
        } else {
            x = tvar.Bod(i - 1)->X;
            y = tvar.Bod(i - 1)->Y;
        }
    };
    double s = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Segment k runs from point k - 1 to point k. For k = 3 the segments 0-1 and 1-2 are added
    // whole, and the rest is the straight line from point 2 to the given position.
    for (int i = 1; i < k; ++i) {
        bod(i - 1, x0, y0);
        bod(i, x1, y1);
        s += Vzdalenost(x0, y0, x1, y1);
    }
    bod(k - 1, x0, y0);
    s += Vzdalenost(x0, y0, delka, sirka);

    std::vector<std::string> casti;
    double d = 0;
    const TRetez r(*stav_.Trasa());
    const int n = int(r.mista.size());
    for (int i = 1; i < n; ++i) {
        const THrana* h = r.cesta(i - 1);
        if (h == hrana) {
            const TUzel* konec = r.misto(i);
            // `s` is measured from Uzel1, so a passage towards Uzel1 needs the remainder. With 10
            // km behind, a path of 5 km and s = 2, the result is 12 km towards Uzel2 and 13 km
            // towards Uzel1.
            casti.push_back(km(d + (konec == hrana->Uzel2 ? s : hrana->Delka - s), 0.1));
        }
        if (h)
            d += h->Delka;
    }
    return spoj(casti);
}

// Picks the end of the path that counts as ahead: on the route, the end its first passage arrives
// at; otherwise the end leading away from the plan's selected or last place.
TUzel* TBublinyMapy::SmerHrany(const THrana* hrana) const
{
    if (!hrana)
        return nullptr;
    // A path that is not on the route falls through to the plan below.
    if (stav_.Trasa()) {
        const TRetez r(*stav_.Trasa());
        for (int i = 1; i < int(r.mista.size()); ++i)
            if (r.cesta(i - 1) == hrana)
                return r.misto(i);
    }
    const TUzel* r = stav_.Plan().VybraneNeboPosledni();
    if (!r)
        return nullptr;
    if (r == hrana->Uzel1)
        return hrana->Uzel2;
    if (r == hrana->Uzel2)
        return hrana->Uzel1;
    if (!hrana->Uzel1 || !hrana->Uzel2)
        return nullptr;
    const double d1 = Vzdalenost(r->X, r->Y, hrana->Uzel1->X, hrana->Uzel1->Y);
    const double d2 = Vzdalenost(r->X, r->Y, hrana->Uzel2->X, hrana->Uzel2->Y);
    // The path does not touch the place, so the farther end is taken: distances 4 and 6 give
    // Uzel2. Equal distances give Uzel1.
    return d2 > d1 ? hrana->Uzel2 : hrana->Uzel1;
}

// Checks that a bubble may appear, finds what lies under the mouse, prepares the distance text and
// shows at most one bubble.
void TBublinyMapy::bublinaTimer()
{
    TBublina.stop();
    if (!okno_->isActiveWindow() || mys_.MenuOtevreno || !stav_.Mapa() || !stav_.Oblast())
        return;
    // A bubble already open stays as it is; it has to be hidden before another can appear.
    for (QWidget* b : std::initializer_list<QWidget*>{FBublinaUzlu, FBublinaHrany, FBublinaEntity, FBublinaOblasti})
        if (b && b->isVisible())
            return;
    const bool nadMapou = mys_.Panel == 0 && jeKurzorNad(o_.PBMapa);
    const bool nadProfilem = mys_.Panel == 1 && o_.TSTrasa->currentIndex() == 0 && jeKurzorNad(o_.IProfil);
    if (!nadMapou && !nadProfilem)
        return;
    // The ruler can lie over the map, and what is beneath it should not raise a bubble.
    if (const TFPravitko* pravitko = okna_.Pravitko.data(); pravitko && jeKurzorNad(pravitko))
        return;

    const int x = mys_.X, y = mys_.Y;
    const bool edit = o_.MUpravy->isEnabled();
    std::string text;
    TWpt* bod = nullptr;
    TTrack* stopa = nullptr;
    TUzel* misto = nullptr;
    THrana* hrana = nullptr;
    TEntita* objekt = nullptr;
    TUzel* smer = nullptr;
    if (nadMapou) {
        // The searches go from waypoint to track, place and path, each skipped once an earlier one
        // has succeeded, so at most one of the four is set.
        bod = stav_.Mapa()->NajdiWaypoint(x, y, 10);
        if (!bod)
            stopa = stav_.Mapa()->NajdiStopu(x, y, 10);
        if (!bod && !stopa)
            misto = stav_.Mapa()->NajdiUzel(x, y, 10, true, true, false);
        if (!bod && !stopa && !misto)
            hrana = stav_.Mapa()->NajdiHranu(x, y, 10);
        // Searched regardless of the others. When shown below, an object gives way to a waypoint,
        // place or path but comes before a track.
        objekt = stav_.Mapa()->NajdiEntitu(x, y, 10);
        if (hrana) {
            smer = SmerHrany(hrana);
            double delka = 0, sirka = 0;
            stav_.Mapa()->BodNaSouradnice(x, y, delka, sirka);
            text = VzdalenostiHrany(hrana, delka, sirka);
        }
    } else {
        if (!profil_ || !stav_.Trasa())
            return;
        // The mouse is in widget pixels, the profile in picture pixels. At ratio 1.5 with a left
        // margin of 30, x = 120 is column 150, and 0.02 km per pixel makes that 3 km. A ratio that
        // is not positive is taken as 1.
        const qreal dpr = o_.IProfil->Obrazek().devicePixelRatio() > 0 ? o_.IProfil->Obrazek().devicePixelRatio() : 1;
        const int sloupec = int(x * dpr) - profil_->LevyOkraj();
        profil_->NajdiNaPixelu(sloupec, 10, edit, misto, hrana);
        const double vzdalenost = sloupec * profil_->KmNaPixel();
        if (misto) {
            // The passage nearest to the point of the profile.
            double nejblizsi = -1;
            // The value -1 means none found yet. With passages at 2 and 8 km and the mouse at 6
            // km, 8 is chosen.
            for (double d : pruchodyMistem(*stav_.Trasa(), misto))
                if (nejblizsi < 0 || std::abs(d - vzdalenost) < std::abs(nejblizsi - vzdalenost))
                    nejblizsi = d;
            // The start has no passage of its own, so its bubble carries no distance unless the
            // route returns there.
            if (nejblizsi > 0)
                text = km(nejblizsi, 0.01);
        } else if (hrana && vzdalenost > 0) {
            text = km(vzdalenost, 0.01);
        }
    }

    const QWidget* povrch = nadMapou ? static_cast<QWidget*>(o_.PBMapa) : o_.IProfil;
    // Over the map the recorded position is in picture pixels and must be converted to widget ones
    // first; over the profile it is used directly.
    const QPoint kde = (nadMapou ? o_.PBMapa->mapToGlobal(o_.PBMapa->ZObrazu(QPoint(x, y)).toPoint())
                                 : povrch->mapToGlobal(QPoint(x, y))) +
                       QPoint(1, 1);
    const int ppi = PixeluNaPalec(okno_);
    if (misto) {
        // Places of their own kind get a bubble only while editing is enabled.
        const bool druh = edit || !misto->JeZvlastniDruh();
        // Over the map a place must also be within the importance limit: with a limit of 3,
        // importance 3 passes and 4 does not. The profile has no such limit.
        const bool dulezitost = !nadMapou || stav_.Mapa()->MezPiktogramu >= misto->Dulezitost;
        // Ends the whole attempt; an object at the same spot is not offered instead.
        if (!druh || !dulezitost)
            return;
        // The map has no single point of the route to match, so all the passages are listed. Over
        // the profile the text already holds the nearest one.
        if (nadMapou && stav_.Trasa() && text.empty())
            text = VzdalenostiMista(misto);
        FBublinaUzlu->move(kde);
        FBublinaUzlu->Zobraz(stav_.Oblast(), misto, nullptr, nullptr, text, stav_.Nazvy(), ppi);
    } else if (bod) {
        FBublinaUzlu->move(kde);
        FBublinaUzlu->Zobraz(stav_.Oblast(), nullptr, bod, nullptr, {}, stav_.Nazvy(), ppi);
    } else if (hrana) {
        FBublinaHrany->move(kde);
        FBublinaHrany->Zobraz(stav_.Oblast(), hrana, smer, text, stav_.Nazvy(), ppi);
    } else if (objekt) {
        FBublinaEntity->move(kde);
        FBublinaEntity->Zobraz(objekt, o_.MRezimUprav->isChecked(), stav_.Nazvy(), ppi);
    } else if (stopa) {
        FBublinaUzlu->move(kde);
        FBublinaUzlu->Zobraz(stav_.Oblast(), nullptr, nullptr, stopa, {}, stav_.Nazvy(), ppi);
    } else if (nadMapou && !stav_.Mapa()->JeVOblasti(x, y)) {
        // Reached only when nothing else was found and the mouse is outside the open region;
        // another region lying there is then introduced.
        if (THlavickaOblasti* h = stav_.Mapa()->NajdiOblast(x, y)) {
            FBublinaOblasti->move(kde);
            // Without settings the map folder is passed as an empty string.
            FBublinaOblasti->Zobraz(*h, FNast ? FNast->SlozkaMap : std::string(), ppi);
        }
    }
}
