// The main window: the mouse and the keyboard on the map (drag, zoom
// rectangle, wheel, the ruler and the map tools of the edit mode), the
// delayed single click and the double click that add places and paths to
// the route, the main window's shortcuts and its resize.
#include "mainwindow/ui/TForm1.h"

#include "ui_TForm1.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <cmath>
#include <iterator>

#include "editor/TNastrojeMapy.h"
#include "editor/ui/TPrikazyUprav.h"
#include "mainwindow/ui/TPrikazyOblasti.h"
#include "mainwindow/ui/TPrikazyTrasy.h"
#include "mainwindow/ui/TFPravitko.h"
#include "mainwindow/ui/TObrazek.h"
#include "map/TMapa.h"
#include "model/TUzel.h"
#include "model/ui/TCekaniNaPraci.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "platform/Numbers.h"
#include "regions/HledaniTrasy.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/TPlanTrasy.h"
#include "routing/TProfil.h"
#include "settings/TFNast.h"
#include "mainwindow/ui/TBublinyMapy.h"
#include "mainwindow/ui/TPrikazyMapy.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"
#include "mainwindow/ui/TPrikazyProfilu.h"

namespace {

// The ruler or map tool while it is shown; null otherwise.
TFPravitko* zobrazenePravitko(const TOknaProgramu& okna)
{
    TFPravitko* p = okna.Pravitko;
    // The window may exist while it is hidden, so its visibility is tested as well as the pointer.
    return p && p->isVisible() ? p : nullptr;
}

}  // namespace

// --- the zoom rectangle -----------------------------------------------------------

QPoint TForm1::UpravPomerObdelniku(int sirka, int vyska, int x1, int y1, int x2, int y2)
{
    // Without height there is no ratio to compute, and the division below would be by zero; the
    // corner is returned as it came.
    if (y1 == y2 || sirka <= 0 || vyska <= 0)
        return {x2, y2};
    // The rectangle only grows, to the proportions of the picture. In a picture of 800 × 600 (e =
    // 1.33) a drag of 200 × 100 has f = 2 and becomes 200 × 150; a drag of 90 × 150 has f = 0.6
    // and becomes 200 × 150. The corner moves in the direction of the drag.
    const double e = double(sirka) / vyska;
    const double f = double(std::abs(x2 - x1)) / std::abs(y2 - y1);
    if (e < f) {
        // Too flat: the height follows the width.
        const double h = std::abs(x2 - x1) / e;
        y2 = int(bl::roundHalfAway(y2 < y1 ? y1 - h : y1 + h));
    } else if (x2 != x1) {
        const double w = std::abs(y2 - y1) * e;
        x2 = int(bl::roundHalfAway(x2 < x1 ? x1 - w : x1 + w));
    }
    return {x2, y2};
}

void TForm1::zacniObdelnik()
{
    // Draws the frame from the pressed corner to the pointer, on the press and again on each move.
    // Only the drawn frame is corrected: mysX_ and mysY_ keep the real position of the pointer.
    const QPoint roh = UpravPomerObdelniku(ui_->PBMapa->SirkaObrazu(), ui_->PBMapa->VyskaObrazu(), stiskX_, stiskY_, mysX_, mysY_);
    const int x1 = stiskX_, y1 = stiskY_, x2 = roh.x(), y2 = roh.y();
    ui_->PBMapa->NastavObdelnik(QPolygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}}));
}

// --- the mouse on the map --------------------------------------------------------------

void TForm1::Image3MouseDown(Qt::MouseButton tlacitko, Qt::KeyboardModifiers klavesy, int x, int y)
{
    // Set by PBMapaDblClick: the second press of a double click is swallowed once, so it starts no
    // drag and leaves the pressed point alone.
    if (ignorujStisk_) {
        ignorujStisk_ = false;
        return;
    }
    // A press of another button while the rectangle is drawn cancels it.
    if (kresliObdelnik_) {
        ui_->PBMapa->NastavObdelnik({});
        kresliObdelnik_ = false;
    }
    const TFPravitko* pravitko = zobrazenePravitko(okna_);
    const bool meri = pravitko && pravitko->Meri();
    if ((tlacitko == Qt::LeftButton || tlacitko == Qt::MiddleButton) && stav_.Mapa() && !poDvojkliku_) {
        stiskX_ = mysX_ = x;
        stiskY_ = mysY_ = y;
        // During a measurement Ctrl and the middle button start no rectangle, since the clicks
        // belong to the ruler; the press may still drag the map.
        if (((klavesy & Qt::ControlModifier) || tlacitko == Qt::MiddleButton) && !meri) {
            kresliObdelnik_ = true;
            zacniObdelnik();
            return;
        }
        // Dragging begins only when the map can scroll in at least one direction.
        if (ui_->SBMapaHoriz->isEnabled() || ui_->SBMapaVert->isEnabled())
            posouvaniMapy_ = true;
    } else if (tlacitko == Qt::RightButton && stav_.Mapa() && !posouvaniMapy_ && !kresliObdelnik_) {
        // The menu ends a running measurement first and redraws the map without its line.
        if (meri) {
            mapa_->ZrusPravitko();
            Prekresli(nullptr, false);
        }
        NaplnPopUpMapy(x, y);
        bubliny_->Skryj();
        // The point goes from the picture to the widget and then to the screen, where popup
        // expects it.
        ui_->PopUpMapa->popup(ui_->PBMapa->mapToGlobal(ui_->PBMapa->ZObrazu(QPoint(x, y)).toPoint()));
    }
}

void TForm1::Image3MouseMove(int x, int y)
{
    // Zero marks the map as the panel under the mouse; FormMouseWheel decides by it what the wheel
    // zooms.
    panelPodMysi_ = 0;
    if (!stav_.Mapa())
        return;
    // Move events may arrive without a change of position. Only a real move hides the bubble.
    if (x != mysX_ || y != mysY_) {
        bubliny_->Zastav();
        bubliny_->Skryj();
    }
    if (kresliObdelnik_) {
        // The position is stored before the frame is drawn, because zacniObdelnik reads it.
        mysX_ = x;
        mysY_ = y;
        zacniObdelnik();
    }
    if (posouvaniMapy_ && (x != mysX_ || y != mysY_)) {
        ui_->PBMapa->setCursor(Qt::SizeAllCursor);
        // The picture is shifted and only what came into view is drawn.
        stav_.Mapa()->Antialiasing = false;
        // The shift is the distance from the last move, so mysX_ and mysY_ must still hold the old
        // position here; they are updated at the end. Smoothing stays off until the button is
        // released.
        stav_.Mapa()->Posun(x - mysX_, y - mysY_, stav_.Trasa(), nullptr, 2);
        mapa_->PrepoctiPravitko();
        ui_->PBMapa->ZobrazObraz();
    }
    if (!menuOtevreno_ && FNast->BublinaMapa)
        bubliny_->Spust();
    // While the ruler is open its cursor row follows the mouse. The distance is counted from the
    // last point and stays 0 before the first one, when no rubber line is drawn either.
    if (TFPravitko* p = zobrazenePravitko(okna_)) {
        double delka = 0, sirka = 0;
        stav_.Mapa()->BodNaSouradnice(x, y, delka, sirka);
        double km = 0;
        if (p->Meri()) {
            km = stav_.Mapa()->VzdalenostNaMape(p->PosledniX(), p->PosledniY(), x, y);
            ui_->PBMapa->NastavGumu(QLine(p->PosledniX(), p->PosledniY(), x, y));
        }
        p->NastavRadekKurzoru(km, delka, sirka);
    }
    mysX_ = x;
    mysY_ = y;
}

void TForm1::Image3MouseUp(Qt::MouseButton tlacitko, int x, int y)
{
    // Ends whatever the press began: a rectangle zooms the map, and a left release at the pressed
    // point is a click. The flags are cleared at the end because the branches above still depend
    // on them.
    if (stav_.Mapa()) {
        if ((tlacitko == Qt::LeftButton || tlacitko == Qt::MiddleButton) && kresliObdelnik_) {
            ui_->PBMapa->NastavObdelnik({});
            // A rectangle without width or height is no rectangle.
            if (stiskX_ != mysX_ && stiskY_ != mysY_) {
                // The real corners of the drag are passed on, not the corrected ones of the frame.
                stav_.Mapa()->ZobrazObdelnik(stiskX_, stiskY_, mysX_, mysY_);
                stav_.Mapa()->Antialiasing = FNast->Antialiasing;
                Prekresli(nullptr, true);
            }
        } else if (tlacitko == Qt::LeftButton && stiskX_ == mysX_ && stiskY_ == mysY_) {
            ui_->EMisto->setFocus();
            if (zobrazenePravitko(okna_)) {
                kliknutiNastroje(x, y);
            } else if (!poDvojkliku_) {
                // The click waits for the timer, so that a double click can stop it before it
                // acts.
                bubliny_->Zastav();
                mapaClick_.start();
            }
        }
        // Dragging draws without smoothing; the release draws the map once more with it if the
        // settings want it. The map is asked for again because the click above has run other code.
        if (stav_.Mapa() && !stav_.Mapa()->Antialiasing && FNast->Antialiasing) {
            stav_.Mapa()->Antialiasing = true;
            Prekresli(nullptr, false);
        }
    }
    if (kresliObdelnik_ || posouvaniMapy_) {
        menuOtevreno_ = false;
        ui_->PBMapa->unsetCursor();
    }
    kresliObdelnik_ = false;
    posouvaniMapy_ = false;
    poDvojkliku_ = false;
}

void TForm1::FormMouseWheel(int delta, int x, int y)
{
    // The wheel zooms the panel the mouse was last over: 1 is the profile, 0 the map, and other
    // values are ignored.
    if (!stav_.Oblast() || !stav_.Mapa() || delta == 0)
        return;
    if (panelPodMysi_ == 1) {
        if (!stav_.Trasa() || !profil_)
            return;
        // Touchpads send parts of a step: they add up to whole steps.
        otoceniKoleckaProfilu_ += delta;
        // KmNaPixel counts pixels of the picture, while the scroll bar and the mouse count those
        // of the widget; the ratio of the picture converts between them.
        const qreal dpr = ui_->IProfil->Obrazek().devicePixelRatio() > 0 ? ui_->IProfil->Obrazek().devicePixelRatio() : 1;
        const int b = x - ui_->IMeritkoY->width();
        const int p = ui_->SBProfilHoriz->value();
        // The scale is read before the steps below change it.
        const double a = profil_->KmNaPixel() * dpr;
        bool zmena = false;
        // Steps of 50, 50 and 50 add up to 150: one zoom step is made and 30 is kept for the next
        // event. Turning back works the same with negative values.
        while (otoceniKoleckaProfilu_ >= 120 || otoceniKoleckaProfilu_ <= -120) {
            if (otoceniKoleckaProfilu_ < 0)
                prikazyProfilu_->OddalProfil();
            else
                prikazyProfilu_->PriblizProfil();
            otoceniKoleckaProfilu_ += otoceniKoleckaProfilu_ > 0 ? -120 : 120;
            zmena = true;
        }
        if (zmena && profil_ && ui_->SBProfilHoriz->isEnabled()) {
            // The distance under the cursor stays under it.
            const double c = profil_->KmNaPixel() * dpr;
            // With a = 0.02, p = 100 and b = 200 the cursor is at 6 km. After zooming to c = 0.01
            // the bar goes to (6 - 2) / 0.01 = 400, and (400 + 200) × 0.01 is 6 km again.
            if (c > 0)
                ui_->SBProfilHoriz->setValue(int(bl::roundHalfAway((a * (p + b) - c * b) / c)));
        }
        bubliny_->Skryj();
        return;
    }
    if (panelPodMysi_ != 0)
        return;
    // Zooming changes the map under a rectangle being drawn, so the rectangle is dropped.
    kresliObdelnik_ = false;
    ui_->PBMapa->NastavObdelnik({});
    otoceniKolecka_ += delta;
    while (otoceniKolecka_ >= 120 || otoceniKolecka_ <= -120) {
        // Each whole step zooms about the cursor, in for a positive turn and out for a negative
        // one.
        mapa_->KrokZoomu(otoceniKolecka_ > 0, x, y);
        otoceniKolecka_ += otoceniKolecka_ > 0 ? -120 : 120;
    }
}

// --- the ruler and the map tools ------------------------------------------------------

void TForm1::ukonciNastroj()
{
    if (TFPravitko* p = zobrazenePravitko(okna_)) {
        mapa_->ZrusPravitko();
        p->close();
    }
}

void TForm1::kliknutiNastroje(int x, int y)
{
    // Only while the ruler is shown.
    TFPravitko& p = *okna_.Pravitko;
    double delka = 0, sirka = 0;
    stav_.Mapa()->BodNaSouradnice(x, y, delka, sirka);
    const int rezim = p.Rezim();
    // A second click on the last point ends the line. An object is finished by it; in the other
    // modes the measurement is dropped and the map redrawn.
    if (p.Meri() && x == p.PosledniX() && y == p.PosledniY()) {
        if (rezim == 3) {
            uprav_->DokonciNovyObjekt();
            return;
        }
        mapa_->ZrusPravitko();
        stav_.Mapa()->Antialiasing = FNast->Antialiasing;
        Prekresli(nullptr, false);
        return;
    }
    // The captures are by reference: mode 2 moves x, y, delka and sirka to the starting place
    // first, and the row then gets the moved values.
    const auto novyRadek = [&](double km) { p.PridejBod(km, delka, sirka, x, y); };
    TNastrojeMapy& n = uprav_->Nastroje();
    if (p.Meri()) {
        // Only a path looks for a place to end at. A refused end returns before anything is added,
        // so the line stays as it was.
        TUzel* cil = rezim == 2 ? stav_.Mapa()->NajdiUzel(x, y, 8, true, true, true) : nullptr;
        // A path ends at another place than the one it starts at.
        if (cil && !n.MuzeKoncitV(cil))
            return;
        novyRadek(stav_.Mapa()->VzdalenostNaMape(p.PosledniX(), p.PosledniY(), x, y));
        stav_.Mapa()->Pravitko->Pridej(delka, sirka);
        // The row was added above, so Celkem already includes this segment. A click on a place
        // ends the path with that total length; any other click becomes a bend in it.
        if (rezim == 2 && n.NovaCesta()) {
            if (cil) {
                uprav_->UkonciCestu(cil, p.Celkem());
                return;
            }
            n.PridejBodCesty(delka, sirka, p.Celkem());
        } else if (rezim == 3 && n.NovyObjekt()) {
            n.PridejBodObjektu(delka, sirka);
        }
        // The old rubber line starts at the previous point, so it is cleared; the next move draws
        // one from the new point.
        ui_->PBMapa->NastavGumu({});
        Prekresli(nullptr, false);
        return;
    }
    switch (rezim) {
    case 0:
        p.ZacniMereni();
        // The first point has no segment before it, so its distance is 0.
        novyRadek(0);
        stav_.Mapa()->Pravitko->Pridej(delka, sirka);
        break;
    case 1:
    case 4:
        // A place needs a single click, so no measurement starts.
        uprav_->NoveMisto(rezim, delka, sirka);
        return;
    case 2: {
        TUzel* start = stav_.Mapa()->NajdiUzel(x, y, 8, true, true, true);
        // A path must begin at a place; a click elsewhere leaves the tool waiting.
        if (!start)
            return;
        n.ZacniCestu(start);
        // The path starts at the place, wherever the click was.
        stav_.Mapa()->SouradniceNaBod(start->X, start->Y, x, y);
        // The coordinates follow the place as well, so the first row, the ruler and the path all
        // begin at the same point.
        delka = start->X;
        sirka = start->Y;
        p.ZacniMereni();
        novyRadek(0);
        stav_.Mapa()->Pravitko->Pridej(start->X, start->Y);
        break;
    }
    case 3:
        // The object is started before its first point is added; the following clicks come through
        // the measuring branch above.
        n.ZacniObjekt();
        n.PridejBodObjektu(delka, sirka);
        p.ZacniMereni();
        novyRadek(0);
        stav_.Mapa()->Pravitko->Pridej(delka, sirka);
        break;
    default:
        return;
    }
    ui_->PBMapa->NastavGumu({});
    Prekresli(nullptr, false);
}

// --- clicks that add to the route ---------------------------------------------------------

void TForm1::TMapaClickTimer()
{
    // The timer is stopped to make it fire once per click. The map may have been closed during the
    // delay, so it is checked again.
    mapaClick_.stop();
    if (!stav_.Mapa() || !stav_.Oblast())
        return;
    // The first thing found wins, in this order: place, waypoint, path, object, track. A place
    // therefore hides a path that runs through it.
    if (TUzel* p = stav_.Mapa()->NajdiUzel(stiskX_, stiskY_, 10, true, true, false)) {
        if (!upravy()) {
            const TPlanTrasy& plan = stav_.Plan();
            const std::vector<int> vybrane = plan.VybranaPruchozi();
            const int n = int(vybrane.size());
            int posledni = -1;
            // A place can be in the plan more than once; the loop runs to the end, so its last
            // occurrence is selected.
            for (int i = 0; i < plan.PocetPruchozich(); ++i)
                if (plan.Pruchozi()[size_t(i)].Misto == p)
                    posledni = i;
            TUzel* prvniVybrane = n > 0 ? plan.Pruchozi()[size_t(vybrane.front())].Misto : nullptr;
            bool vyrizeno = false;
            // The first click on a via-point selects it. When it is the only one selected already,
            // the click falls through to the information about the place.
            if (posledni >= 0 && !(n == 1 && prvniVybrane == p)) {
                stav_.Plan().Vyber(posledni);
                planovani_->LVPruchoziMistaSelectItem();
                vyrizeno = true;
            } else if (stav_.Trasa() && prvniVybrane != p &&
                       std::any_of(stav_.Trasa()->Uzly->begin(), stav_.Trasa()->Uzly->end(),
                                   [&](const TUzel* u) { return u && u->ID == p->ID; })) {
                // The place joins the via-points between those that surround
                // it on the route.
                vyrizeno = stav_.Plan().VlozMistoTrasy(p, *stav_.Trasa());
                // The list is refreshed even if the place could not be inserted; in that case the
                // information about the place is shown instead.
                if (vyrizeno)
                    poVlozeni();
                planovani_->LVPruchoziMistaSelectItem();
            }
            if (vyrizeno)
                return;
        }
        uprav_->InformaceOMiste(p);
        return;
    }
    if (TWpt* w = stav_.Mapa()->NajdiWaypoint(mysX_, mysY_, 20)) {
        stav_.VyberBod(w);
        return;
    }
    if (THrana* h = stav_.Mapa()->NajdiHranu(stiskX_, stiskY_, 10)) {
        uprav_->InformaceOCeste(h);
        return;
    }
    if (TEntita* o = stav_.Mapa()->NajdiEntitu(stiskX_, stiskY_, 10)) {
        uprav_->InformaceOObjektu(o);
        return;
    }
    if (TTrack* t = stav_.Mapa()->NajdiStopu(mysX_, mysY_, 20))
        stav_.VyberStopu(t);
}

void TForm1::PBMapaDblClick()
{
    // The first click of the pair is still waiting for the timer and must not act on its own. The
    // flags then keep the second press and its release from counting as another click or drag.
    mapaClick_.stop();
    poDvojkliku_ = true;
    ignorujStisk_ = true;
    posouvaniMapy_ = false;
    if (!stav_.Mapa() || !stav_.Oblast())
        return;
    // While a path, an object or a place is being measured out, the double click belongs to the
    // tool. Plain measuring, mode 0, does not hold it back.
    if (const TFPravitko* p = zobrazenePravitko(okna_); p && p->Meri() && p->Rezim() >= 1)
        return;
    if (TUzel* u = stav_.Mapa()->NajdiUzel(mysX_, mysY_, 20, true, true, true)) {
        planovani_->VlozPruchoziMisto(stav_.Plan().IndexVlozeni(), u);
        return;
    }
    // A path can only continue a plan that already has a place.
    if (stav_.Plan().PocetPruchozich() > 0)
        if (THrana* h = stav_.Mapa()->NajdiHranu(mysX_, mysY_, 20)) {
            PridejHranuDoTrasy(h);
            return;
        }
    // Inside the open region a double click on nothing does nothing; outside it opens the region
    // under the cursor.
    if (stav_.Mapa()->JeVOblasti(mysX_, mysY_))
        return;
    if (THlavickaOblasti* h = stav_.Mapa()->NajdiOblast(mysX_, mysY_))
        otevriOblastZMenu(h->ID);
}

void TForm1::otevriOblastZMenu(int cislo)
{
    THlavickaOblasti* h = stav_.Stat().VsechnyOblasti.NajdiOblast(cislo);
    // Both offers to save come before anything is closed. If the first is declined the second is
    // not made, and either way the open region and route remain.
    if (!h || !oblasti_->NabidniUlozeniMapy() || !trasy_->NabidniUlozeniTrasy())
        return;
    if (JeOtevrenaMapa())
        oblasti_->ZavriOblast();
    // The chosen region replaces the whole previous selection.
    stav_.Stat().VybraneOblasti.Vyprazdni();
    stav_.Stat().VybraneOblasti.Pridej(h);
    if (oblasti_->OtevriOblasti(true))
        obnovTitulekAUlozeni();
}

void TForm1::PridejHranuDoTrasy(THrana* e)
{
    // The window follows up only when the plan has accepted the path.
    if (stav_.Plan().PridejCestu(e, Prubeh()))
        poVlozeni();
}

// --- the keyboard --------------------------------------------------------------------------

bool TForm1::FormKeyDown(int klavesa, Qt::KeyboardModifiers klavesy)
{
    // Returns true when the key is used up. On false the caller goes on: the map tries plain
    // scrolling and the window its default handling.
    const bool ctrl = klavesy & Qt::ControlModifier;
    // A key event has no position, so the zoom centre is taken from the mouse cursor, converted
    // from the screen to the picture.
    const auto kurzor = [this] { return ui_->PBMapa->NaObraz(ui_->PBMapa->mapFromGlobal(QCursor::pos())); };
    const auto prekresliVse = [this] {
        Prekresli(nullptr, true);
        bubliny_->Skryj();
    };
    if (ctrl && (klavesa == Qt::Key_Plus || klavesa == Qt::Key_Minus)) {
        // Without a map the key is not used up and others may handle it.
        if (!stav_.Mapa())
            return false;
        const QPoint b = kurzor();
        mapa_->KrokZoomu(klavesa == Qt::Key_Plus, b.x(), b.y());
        return true;
    }
    if (ctrl && klavesa == Qt::Key_Asterisk) {
        if (!stav_.Mapa())
            return false;
        stav_.Mapa()->ZobrazCelouOblast();
        prekresliVse();
        return true;
    }
    if (ctrl && klavesa == Qt::Key_Slash) {
        if (!stav_.Mapa() || !stav_.Trasa())
            return false;
        stav_.Mapa()->ZobrazTrasu(stav_.Trasa());
        prekresliVse();
        return true;
    }
    if (ctrl && posunMapuKlavesou(klavesa, true))
        return true;
    // Esc ends a tool, Ctrl+1..3 begin a record without a point: the
    // record dialog opens on an empty record.
    const TFPravitko* pravitko = zobrazenePravitko(okna_);
    // In mode 0, plain measuring, Esc is not used up here.
    if (klavesa == Qt::Key_Escape && pravitko) {
        switch (pravitko->Rezim()) {
        case 1:
            uprav_->DokonciNoveMisto(std::make_unique<TUzel>());
            return true;
        case 2:
            uprav_->PrazdnaCesta();
            return true;
        case 3:
            uprav_->PrazdnyObjekt();
            return true;
        case 4:
            uprav_->RozdelCestuMistem(std::make_unique<TUzel>());
            return true;
        default:
            return false;
        }
    }
    // In the edit mode these keys are used up even when the record cannot be shown at the moment.
    if (ctrl && upravy() && stav_.Oblast() && (klavesa == Qt::Key_1 || klavesa == Qt::Key_2 || klavesa == Qt::Key_3)) {
        if (klavesa == Qt::Key_1 && uprav_->LzeZobrazitMisto())
            uprav_->DokonciNoveMisto(std::make_unique<TUzel>());
        else if (klavesa == Qt::Key_2 && uprav_->LzeZobrazitCestu())
            uprav_->PrazdnaCesta();
        else if (klavesa == Qt::Key_3 && uprav_->LzeZobrazitObjekt())
            uprav_->PrazdnyObjekt();
        return true;
    }
    return false;
}

bool TForm1::posunMapuKlavesou(int klavesa, bool velky)
{
    // Scrolls the map by a key: velky moves by a page step, otherwise by two single steps. Page Up
    // and Page Down ignore velky.
    if (!stav_.Mapa())
        return false;
    QScrollBar* h = ui_->SBMapaHoriz;
    QScrollBar* v = ui_->SBMapaVert;
    QScrollBar* lista = nullptr;
    int o = 0;
    switch (klavesa) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        lista = h;
        o = velky ? h->pageStep() : h->singleStep() * 2;
        o = klavesa == Qt::Key_Left ? -o : o;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        lista = v;
        o = velky ? v->pageStep() : v->singleStep() * 2;
        o = klavesa == Qt::Key_Up ? -o : o;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // A screen less a little of what was seen.
        lista = v;
        // With a picture 600 high this moves by 540, so 60 pixels remain in view.
        o = ui_->PBMapa->VyskaObrazu() * 9 / 10;
        o = klavesa == Qt::Key_PageUp ? -o : o;
        break;
    default:
        return false;
    }
    // A disabled bar has nowhere to go, but the key still counts as used and is not passed on.
    if (!lista->isEnabled())
        return true;
    {
        // The bar's signals are blocked so that its change does not start a redraw of its own; the
        // map reads the new position once, below. setValue keeps the value within the range of the
        // bar.
        const QSignalBlocker blok(lista);
        lista->setValue(lista->value() + o);
    }
    stav_.Mapa()->PosunPodlePosuvniku();
    Prekresli(nullptr, true);
    bubliny_->Skryj();
    return true;
}

void TForm1::keyPressEvent(QKeyEvent* e)
{
    // Keys that no shortcut uses keep the default behaviour of the window.
    if (FormKeyDown(e->key(), e->modifiers()))
        return;
    QMainWindow::keyPressEvent(e);
}

// --- events of the map, the dots and the lists ---------------------------------------------

bool TForm1::filtrVstupu(QObject* o, QEvent* e)
{
    if (o == ui_->PBMapa) {
        if (e->type() == QEvent::MouseButtonDblClick) {
            auto* m = static_cast<QMouseEvent*>(e);
            // Double clicks of other buttons are left to the widget.
            if (m->button() != Qt::LeftButton)
                return false;
            const QPoint b = ui_->PBMapa->NaObraz(m->position());
            // The position is stored first, because PBMapaDblClick searches at mysX_ and mysY_.
            mysX_ = b.x();
            mysY_ = b.y();
            // This must run before the press below: it sets ignorujStisk_, which that press then
            // clears.
            PBMapaDblClick();
            // The second press of the double click.
            Image3MouseDown(m->button(), m->modifiers(), b.x(), b.y());
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            // The arrows and the Page keys alone scroll the map that has the focus.
            auto* k = static_cast<QKeyEvent*>(e);
            // The shortcuts go first. Ctrl and Alt are excluded from plain scrolling, so their
            // combinations stay free for others.
            if (FormKeyDown(k->key(), k->modifiers()))
                return true;
            return !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && posunMapuKlavesou(k->key(), false);
        }
        return false;
    }
    if (o == puntikMapa_) {
        // The dot lies over the map: the map takes its mouse.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
            e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonDblClick) {
            auto* m = static_cast<QMouseEvent*>(e);
            // The point is converted to the coordinates of the dot's parent, which fits the map as
            // long as the dot is its child.
            const QPointF bod = puntikMapa_->mapToParent(m->position());
            QMouseEvent kopie(m->type(), bod, m->globalPosition(), m->button(), m->buttons(), m->modifiers());
            // The copy is handled at once within this call, so it can live on the stack.
            return eventFilter(ui_->PBMapa, &kopie);
        }
        return false;
    }
    // Everything else belongs to the lists and the controls.
    return filtrSeznamu(o, e);
}

void TForm1::propojPlanovani()
{
    propojSeznamy();
    propojProfil();
    connect(&mapaClick_, &QTimer::timeout, this, [this] { TMapaClickTimer(); });
    // The filter lets the dot hand its mouse events to the map.
    puntikMapa_->installEventFilter(this);
    // The dots at the monitor's size (given at 96 dpi).
    puntikMapa_->resize(QSize(16, 16) * Ppi() / 96);
    // At 144 dpi the map's dot is 24 pixels wide with a pen of 3.
    puntikMapa_->NastavSirkuPera(2 * Ppi() / 96);
    ui_->PuntikProfil->resize(QSize(10, 10) * Ppi() / 96);
    // This is the step that Ctrl with an arrow takes in posunMapuKlavesou.
    for (QScrollBar* b : {ui_->SBMapaHoriz, ui_->SBMapaVert})
        b->setPageStep(100);
    // These controls send their events through the window's filter too.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->BNajdiTrasu, ui_->BPruchoziPred, ui_->BPruchoziZa,
                                                      ui_->BPruchoziSmaz, ui_->BNastaveni2, ui_->BZobrazInfo,
                                                      ui_->BPridejMisto, ui_->BMapa, ui_->CMeritkoMapy,
                                                      ui_->CMeritkoProfilu, ui_->LVStatistika})
        w->installEventFilter(this);
}
