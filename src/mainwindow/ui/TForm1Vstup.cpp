// The main window: the mouse and the keyboard on the map (drag, zoom
// rectangle, wheel, the ruler and the map tools of the edit mode), the
// delayed single click and the double click that add places and paths to
// the route, the main window's shortcuts and its resize.
#include "mainwindow/ui/TForm1.h"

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
#include "mainwindow/ui/PrikazyOblasti.h"
#include "mainwindow/ui/PrikazyTrasy.h"
#include "mainwindow/ui/TFPravitko.h"
#include "mainwindow/ui/TObrazek.h"
#include "model/TUzel.h"
#include "model/ui/TCekaniNaPraci.h"
#include "map/TMapa.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "platform/Numbers.h"
#include "regions/HledaniTrasy.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/TPlanTrasy.h"
#include "routing/TProfil.h"
#include "settings/TFNast.h"

// --- the zoom rectangle -----------------------------------------------------------

QPoint TForm1::UpravPomerObdelniku(int sirka, int vyska, int x1, int y1, int x2, int y2)
{
    if (y1 == y2 || sirka <= 0 || vyska <= 0)
        return {x2, y2};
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
    const QPoint roh = UpravPomerObdelniku(ui.PBMapa->SirkaObrazu(), ui.PBMapa->VyskaObrazu(), StiskX, StiskY, MysX, MysY);
    const int x1 = StiskX, y1 = StiskY, x2 = roh.x(), y2 = roh.y();
    ui.PBMapa->NastavObdelnik(QPolygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}}));
}

// --- the mouse on the map --------------------------------------------------------------

void TForm1::Image3MouseDown(Qt::MouseButton tlacitko, Qt::KeyboardModifiers klavesy, int x, int y)
{
    if (IgnorujStisk) {
        IgnorujStisk = false;
        return;
    }
    if (KresliObdelnik) {
        ui.PBMapa->NastavObdelnik({});
        KresliObdelnik = false;
    }
    const bool meri = FPravitko && FPravitko->isVisible() && FPravitko->Meri();
    if ((tlacitko == Qt::LeftButton || tlacitko == Qt::MiddleButton) && stav_.Mapa() && !PoDvojkliku) {
        StiskX = MysX = x;
        StiskY = MysY = y;
        if (((klavesy & Qt::ControlModifier) || tlacitko == Qt::MiddleButton) && !meri) {
            KresliObdelnik = true;
            zacniObdelnik();
            return;
        }
        if (ui.SBMapaHoriz->isEnabled() || ui.SBMapaVert->isEnabled())
            PosouvaniMapy = true;
    } else if (tlacitko == Qt::RightButton && stav_.Mapa() && !PosouvaniMapy && !KresliObdelnik) {
        if (meri) {
            mapa_->ZrusPravitko();
            Prekresli(nullptr, false);
        }
        NaplnPopUpMapy(x, y);
        bubliny_->Skryj();
        ui.PopUpMapa->popup(ui.PBMapa->mapToGlobal(ui.PBMapa->ZObrazu(QPoint(x, y)).toPoint()));
    }
}

void TForm1::Image3MouseMove(int x, int y)
{
    PanelPodMysi = 0;
    if (!stav_.Mapa())
        return;
    if (x != MysX || y != MysY) {
        bubliny_->Zastav();
        bubliny_->Skryj();
    }
    if (KresliObdelnik) {
        MysX = x;
        MysY = y;
        zacniObdelnik();
    }
    if (PosouvaniMapy && (x != MysX || y != MysY)) {
        ui.PBMapa->setCursor(Qt::SizeAllCursor);
        // The picture is shifted and only what came into view is drawn.
        stav_.Mapa()->Antialiasing = false;
        stav_.Mapa()->Posun(x - MysX, y - MysY, stav_.Trasa(), nullptr, 2);
        mapa_->PrepoctiPravitko();
        ui.PBMapa->ZobrazObraz();
    }
    if (!MenuOtevreno && FNast->BublinaMapa)
        bubliny_->Spust();
    if (FPravitko && FPravitko->isVisible()) {
        double delka = 0, sirka = 0;
        stav_.Mapa()->BodNaSouradnice(x, y, delka, sirka);
        double km = 0;
        if (FPravitko->Meri()) {
            km = stav_.Mapa()->VzdalenostNaMape(FPravitko->PosledniX(), FPravitko->PosledniY(), x, y);
            ui.PBMapa->NastavGumu(QLine(FPravitko->PosledniX(), FPravitko->PosledniY(), x, y));
        }
        FPravitko->NastavRadekKurzoru(km, delka, sirka);
    }
    MysX = x;
    MysY = y;
}

void TForm1::Image3MouseUp(Qt::MouseButton tlacitko, int x, int y)
{
    if (stav_.Mapa()) {
        if ((tlacitko == Qt::LeftButton || tlacitko == Qt::MiddleButton) && KresliObdelnik) {
            ui.PBMapa->NastavObdelnik({});
            // A rectangle without width or height is no rectangle.
            if (StiskX != MysX && StiskY != MysY) {
                stav_.Mapa()->ZobrazObdelnik(StiskX, StiskY, MysX, MysY);
                stav_.Mapa()->Antialiasing = FNast->Antialiasing;
                Prekresli(nullptr, true);
            }
        } else if (tlacitko == Qt::LeftButton && StiskX == MysX && StiskY == MysY) {
            ui.EMisto->setFocus();
            if (FPravitko && FPravitko->isVisible()) {
                kliknutiNastroje(x, y);
            } else if (!PoDvojkliku) {
                bubliny_->Zastav();
                TMapaClick.start();
            }
        }
        if (stav_.Mapa() && !stav_.Mapa()->Antialiasing && FNast->Antialiasing) {
            stav_.Mapa()->Antialiasing = true;
            Prekresli(nullptr, false);
        }
    }
    if (KresliObdelnik || PosouvaniMapy) {
        MenuOtevreno = false;
        ui.PBMapa->unsetCursor();
    }
    KresliObdelnik = false;
    PosouvaniMapy = false;
    PoDvojkliku = false;
}

void TForm1::FormMouseWheel(int delta, int x, int y)
{
    if (!stav_.Oblast() || !stav_.Mapa() || delta == 0)
        return;
    if (PanelPodMysi == 1) {
        if (!stav_.Trasa() || !Profil)
            return;
        // Touchpads send parts of a step: they add up to whole steps.
        wheelProfil_ += delta;
        const qreal dpr = ui.IProfil->Obrazek().devicePixelRatio() > 0 ? ui.IProfil->Obrazek().devicePixelRatio() : 1;
        const int b = x - ui.IMeritkoY->width();
        const int p = ui.SBProfilHoriz->value();
        const double a = Profil->KmNaPixel() * dpr;
        bool zmena = false;
        while (wheelProfil_ >= 120 || wheelProfil_ <= -120) {
            if (wheelProfil_ < 0)
                prikazyProfilu_->OddalProfil();
            else
                prikazyProfilu_->PriblizProfil();
            wheelProfil_ += wheelProfil_ > 0 ? -120 : 120;
            zmena = true;
        }
        if (zmena && Profil && ui.SBProfilHoriz->isEnabled()) {
            // The distance under the cursor stays under it.
            const double c = Profil->KmNaPixel() * dpr;
            if (c > 0)
                ui.SBProfilHoriz->setValue(int(bl::roundHalfAway((a * (p + b) - c * b) / c)));
        }
        bubliny_->Skryj();
        return;
    }
    if (PanelPodMysi != 0)
        return;
    KresliObdelnik = false;
    ui.PBMapa->NastavObdelnik({});
    wheel_ += delta;
    while (wheel_ >= 120 || wheel_ <= -120) {
        mapa_->KrokZoomu(wheel_ > 0, x, y);
        wheel_ += wheel_ > 0 ? -120 : 120;
    }
}

// --- the ruler and the map tools ------------------------------------------------------

void TForm1::ukonciNastroj()
{
    if (FPravitko && FPravitko->isVisible()) {
        mapa_->ZrusPravitko();
        FPravitko->close();
    }
}

void TForm1::kliknutiNastroje(int x, int y)
{
    TFPravitko& p = *FPravitko;
    double delka = 0, sirka = 0;
    stav_.Mapa()->BodNaSouradnice(x, y, delka, sirka);
    const int rezim = p.Rezim();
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
    const auto novyRadek = [&](double km) { p.PridejBod(km, delka, sirka, x, y); };
    TNastrojeMapy& n = uprav_->Nastroje();
    if (p.Meri()) {
        TUzel* cil = rezim == 2 ? stav_.Mapa()->NajdiUzel(x, y, 8, true, true, true) : nullptr;
        // A path ends at another place than the one it starts at.
        if (cil && !n.MuzeKoncitV(cil))
            return;
        novyRadek(stav_.Mapa()->VzdalenostNaMape(p.PosledniX(), p.PosledniY(), x, y));
        stav_.Mapa()->Pravitko->Pridej(delka, sirka);
        if (rezim == 2 && n.NovaCesta()) {
            if (cil) {
                uprav_->UkonciCestu(cil, p.Celkem());
                return;
            }
            n.PridejBodCesty(delka, sirka, p.Celkem());
        } else if (rezim == 3 && n.NovyObjekt()) {
            n.PridejBodObjektu(delka, sirka);
        }
        ui.PBMapa->NastavGumu({});
        Prekresli(nullptr, false);
        return;
    }
    switch (rezim) {
    case 0:
        p.ZacniMereni();
        novyRadek(0);
        stav_.Mapa()->Pravitko->Pridej(delka, sirka);
        break;
    case 1:
    case 4:
        uprav_->NoveMisto(rezim, delka, sirka);
        return;
    case 2: {
        TUzel* start = stav_.Mapa()->NajdiUzel(x, y, 8, true, true, true);
        if (!start)
            return;
        n.ZacniCestu(start);
        // The path starts at the place, wherever the click was.
        stav_.Mapa()->SouradniceNaBod(start->X, start->Y, x, y);
        delka = start->X;
        sirka = start->Y;
        p.ZacniMereni();
        novyRadek(0);
        stav_.Mapa()->Pravitko->Pridej(start->X, start->Y);
        break;
    }
    case 3:
        n.ZacniObjekt();
        n.PridejBodObjektu(delka, sirka);
        p.ZacniMereni();
        novyRadek(0);
        stav_.Mapa()->Pravitko->Pridej(delka, sirka);
        break;
    default:
        return;
    }
    ui.PBMapa->NastavGumu({});
    Prekresli(nullptr, false);
}

// --- clicks that add to the route ---------------------------------------------------------

void TForm1::TMapaClickTimer()
{
    TMapaClick.stop();
    if (!stav_.Mapa() || !stav_.Oblast())
        return;
    if (TUzel* p = stav_.Mapa()->NajdiUzel(StiskX, StiskY, 10, true, true, false)) {
        if (!upravy()) {
            const TPlanTrasy& plan = stav_.Plan();
            const std::vector<int> vybrane = plan.VybranaPruchozi();
            const int n = int(vybrane.size());
            int posledni = -1;
            for (int i = 0; i < plan.PocetPruchozich(); ++i)
                if (plan.Pruchozi()[size_t(i)].Misto == p)
                    posledni = i;
            TUzel* prvniVybrane = n > 0 ? plan.Pruchozi()[size_t(vybrane.front())].Misto : nullptr;
            bool vyrizeno = false;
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
    if (TWpt* w = stav_.Mapa()->NajdiWaypoint(MysX, MysY, 20)) {
        stav_.VyberBod(w);
        return;
    }
    if (THrana* h = stav_.Mapa()->NajdiHranu(StiskX, StiskY, 10)) {
        uprav_->InformaceOCeste(h);
        return;
    }
    if (TEntita* o = stav_.Mapa()->NajdiEntitu(StiskX, StiskY, 10)) {
        uprav_->InformaceOObjektu(o);
        return;
    }
    if (TTrack* t = stav_.Mapa()->NajdiStopu(MysX, MysY, 20))
        stav_.VyberStopu(t);
}

void TForm1::PBMapaDblClick()
{
    TMapaClick.stop();
    PoDvojkliku = true;
    IgnorujStisk = true;
    PosouvaniMapy = false;
    if (!stav_.Mapa() || !stav_.Oblast())
        return;
    if (FPravitko && FPravitko->isVisible() && FPravitko->Meri() && FPravitko->Rezim() >= 1)
        return;
    if (TUzel* u = stav_.Mapa()->NajdiUzel(MysX, MysY, 20, true, true, true)) {
        planovani_->VlozPruchoziMisto(stav_.Plan().IndexVlozeni(), u);
        return;
    }
    if (stav_.Plan().PocetPruchozich() > 0)
        if (THrana* h = stav_.Mapa()->NajdiHranu(MysX, MysY, 20)) {
            PridejHranuDoTrasy(h);
            return;
        }
    if (stav_.Mapa()->JeVOblasti(MysX, MysY))
        return;
    if (THlavickaOblasti* h = stav_.Mapa()->NajdiOblast(MysX, MysY))
        otevriOblastZMenu(h->ID);
}

void TForm1::otevriOblastZMenu(int cislo)
{
    THlavickaOblasti* h = stav_.Stat().VsechnyOblasti.NajdiOblast(cislo);
    if (!h || !oblasti_->NabidniUlozeniMapy() || !trasy_->NabidniUlozeniTrasy())
        return;
    if (JeOtevrenaMapa())
        oblasti_->ZavriOblast();
    stav_.Stat().VybraneOblasti.Vyprazdni();
    stav_.Stat().VybraneOblasti.Pridej(h);
    if (oblasti_->OtevriOblasti(true))
        nastavTitulek(stav_.Oblast()->Nazev);
}

void TForm1::PridejHranuDoTrasy(THrana* e)
{
    if (stav_.Plan().PridejCestu(e, Prubeh()))
        poVlozeni();
}

// --- the keyboard --------------------------------------------------------------------------

bool TForm1::FormKeyDown(int klavesa, Qt::KeyboardModifiers klavesy)
{
    const bool ctrl = klavesy & Qt::ControlModifier;
    const auto kurzor = [this] { return ui.PBMapa->NaObraz(ui.PBMapa->mapFromGlobal(QCursor::pos())); };
    const auto prekresliVse = [this] {
        Prekresli(nullptr, true);
        bubliny_->Skryj();
    };
    if (ctrl && (klavesa == Qt::Key_Plus || klavesa == Qt::Key_Minus)) {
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
    if (klavesa == Qt::Key_Escape && FPravitko && FPravitko->isVisible()) {
        switch (FPravitko->Rezim()) {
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
    if (!stav_.Mapa())
        return false;
    QScrollBar* h = ui.SBMapaHoriz;
    QScrollBar* v = ui.SBMapaVert;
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
        o = ui.PBMapa->VyskaObrazu() * 9 / 10;
        o = klavesa == Qt::Key_PageUp ? -o : o;
        break;
    default:
        return false;
    }
    if (!lista->isEnabled())
        return true;
    {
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
    if (FormKeyDown(e->key(), e->modifiers()))
        return;
    QMainWindow::keyPressEvent(e);
}

// --- events of the map, the dots and the lists ---------------------------------------------

bool TForm1::filtrVstupu(QObject* o, QEvent* e)
{
    if (o == ui.PBMapa) {
        if (e->type() == QEvent::MouseButtonDblClick) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() != Qt::LeftButton)
                return false;
            const QPoint b = ui.PBMapa->NaObraz(m->position());
            MysX = b.x();
            MysY = b.y();
            PBMapaDblClick();
            // The second press of the double click.
            Image3MouseDown(m->button(), m->modifiers(), b.x(), b.y());
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            // The arrows and the Page keys alone scroll the map that has the focus.
            auto* k = static_cast<QKeyEvent*>(e);
            if (FormKeyDown(k->key(), k->modifiers()))
                return true;
            return !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && posunMapuKlavesou(k->key(), false);
        }
        return false;
    }
    if (o == PuntikMapa) {
        // The dot lies over the map: the map takes its mouse.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
            e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonDblClick) {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPointF bod = PuntikMapa->mapToParent(m->position());
            QMouseEvent kopie(m->type(), bod, m->globalPosition(), m->button(), m->buttons(), m->modifiers());
            return eventFilter(ui.PBMapa, &kopie);
        }
        return false;
    }
    return filtrSeznamu(o, e);
}

void TForm1::propojPlanovani()
{
    propojSeznamy();
    propojProfil();
    connect(&TMapaClick, &QTimer::timeout, this, [this] { TMapaClickTimer(); });
    PuntikMapa->installEventFilter(this);
    // The dots at the monitor's size (given at 96 dpi).
    PuntikMapa->resize(QSize(16, 16) * Ppi() / 96);
    PuntikMapa->NastavSirkuPera(2 * Ppi() / 96);
    ui.PuntikProfil->resize(QSize(10, 10) * Ppi() / 96);
    for (QScrollBar* b : {ui.SBMapaHoriz, ui.SBMapaVert})
        b->setPageStep(100);
    for (QWidget* w : std::initializer_list<QWidget*>{ui.BNajdiTrasu, ui.BPruchoziPred, ui.BPruchoziZa,
                                                      ui.BPruchoziSmaz, ui.BNastaveni2, ui.BZobrazInfo,
                                                      ui.BPridejMisto, ui.BMapa, ui.CMeritkoMapy,
                                                      ui.CMeritkoProfilu, ui.LVStatistika})
        w->installEventFilter(this);
}
