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

#include <cfloat>
#include <cmath>
#include <iterator>

#include "language/TZpravy.h"
#include "mainwindow/ui/TFPravitko.h"
#include "mainwindow/ui/TObrazek.h"
#include "map/TMapa.h"
#include "model/TEntita.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "regions/HledaniTrasy.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "regions/Upravy.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/PodminkyHledani.h"
#include "routing/TProfil.h"
#include "routing/VyskovaSluzba.h"
#include "settings/TFNast.h"

namespace {

double naSestMist(double v) { return double(bl::roundHalfAway(v * 1e6)) / 1e6; }

bool obsahujeCestu(const TTrasa& t, const THrana* h)
{
    for (const THrana* x : *t.Hrany)
        if (x == h)
            return true;
    return false;
}

THrana* posledniCesta(const TTrasa& t) { return t.Hrany->Pocet() ? *std::prev(t.Hrany->end()) : nullptr; }

}  // namespace

bool TForm1::jeKurzorNad(QWidget* w) const
{
    if (!w || !w->isVisible())
        return false;
    const QPoint p = w->mapFromGlobal(QCursor::pos());
    return p.x() > 0 && p.y() > 0 && p.x() < w->width() - 1 && p.y() < w->height() - 1;
}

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
    const bool meri = FPravitko && FPravitko->isVisible() && FPravitko->Meri;
    if ((tlacitko == Qt::LeftButton || tlacitko == Qt::MiddleButton) && Mapa && !PoDvojkliku) {
        StiskX = MysX = x;
        StiskY = MysY = y;
        if (((klavesy & Qt::ControlModifier) || tlacitko == Qt::MiddleButton) && !meri) {
            KresliObdelnik = true;
            zacniObdelnik();
            return;
        }
        if (ui.SBMapaHoriz->isEnabled() || ui.SBMapaVert->isEnabled())
            PosouvaniMapy = true;
    } else if (tlacitko == Qt::RightButton && Mapa && !PosouvaniMapy && !KresliObdelnik) {
        if (meri) {
            ZrusPravitko();
            Prekresli(nullptr, false);
        }
        NaplnPopUpMapy(x, y);
        SkryjBubliny();
        PopUpMapa->popup(ui.PBMapa->mapToGlobal(ui.PBMapa->ZObrazu(QPoint(x, y)).toPoint()));
    }
}

void TForm1::Image3MouseMove(int x, int y)
{
    PanelPodMysi = 0;
    if (!Mapa)
        return;
    if (x != MysX || y != MysY) {
        TBublina.stop();
        SkryjBubliny();
    }
    if (KresliObdelnik) {
        MysX = x;
        MysY = y;
        zacniObdelnik();
    }
    if (PosouvaniMapy && (x != MysX || y != MysY)) {
        ui.PBMapa->setCursor(Qt::SizeAllCursor);
        // The picture is shifted and only what came into view is drawn.
        Mapa->Antialiasing = false;
        Mapa->Posun(x - MysX, y - MysY, Trasa.get(), nullptr, 2);
        PrepoctiPravitko();
        ui.PBMapa->ZobrazObraz();
    }
    if (!MenuOtevreno && FNast->BublinaMapa)
        TBublina.start();
    if (FPravitko && FPravitko->isVisible()) {
        double delka = 0, sirka = 0;
        Mapa->BodNaSouradnice(x, y, delka, sirka);
        double km = 0;
        if (FPravitko->Meri) {
            km = Mapa->VzdalenostNaMape(FPravitko->PosledniX, FPravitko->PosledniY, x, y);
            ui.PBMapa->NastavGumu(QLine(FPravitko->PosledniX, FPravitko->PosledniY, x, y));
        }
        FPravitko->NastavRadekKurzoru(km, delka, sirka);
    }
    MysX = x;
    MysY = y;
}

void TForm1::Image3MouseUp(Qt::MouseButton tlacitko, int x, int y)
{
    if (Mapa) {
        if ((tlacitko == Qt::LeftButton || tlacitko == Qt::MiddleButton) && KresliObdelnik) {
            ui.PBMapa->NastavObdelnik({});
            // A rectangle without width or height is no rectangle.
            if (StiskX != MysX && StiskY != MysY) {
                Mapa->ZobrazObdelnik(StiskX, StiskY, MysX, MysY);
                Mapa->Antialiasing = FNast->Antialiasing;
                Prekresli(nullptr, true);
            }
        } else if (tlacitko == Qt::LeftButton && StiskX == MysX && StiskY == MysY) {
            ui.EMisto->setFocus();
            if (FPravitko && FPravitko->isVisible()) {
                kliknutiNastroje(x, y);
            } else if (!PoDvojkliku) {
                TBublina.stop();
                TMapaClick.start();
            }
        }
        if (Mapa && !Mapa->Antialiasing && FNast->Antialiasing) {
            Mapa->Antialiasing = true;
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
    if (!Oblast || !Mapa || delta == 0)
        return;
    if (PanelPodMysi == 1) {
        if (!Trasa || !Profil)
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
                OddalProfil();
            else
                PriblizProfil();
            wheelProfil_ += wheelProfil_ > 0 ? -120 : 120;
            zmena = true;
        }
        if (zmena && Profil && ui.SBProfilHoriz->isEnabled()) {
            // The distance under the cursor stays under it.
            const double c = Profil->KmNaPixel() * dpr;
            if (c > 0)
                ui.SBProfilHoriz->setValue(int(bl::roundHalfAway((a * (p + b) - c * b) / c)));
        }
        SkryjBubliny();
        return;
    }
    if (PanelPodMysi != 0)
        return;
    KresliObdelnik = false;
    ui.PBMapa->NastavObdelnik({});
    wheel_ += delta;
    while (wheel_ >= 120 || wheel_ <= -120) {
        krokZoomu(wheel_ > 0, x, y);
        wheel_ += wheel_ > 0 ? -120 : 120;
    }
}

// --- the ruler and the map tools ------------------------------------------------------

void TForm1::ObnovVyskyNoveCesty()
{
    delete VyskyNoveCesty;
    VyskyNoveCesty = nullptr;
    if (!NovaCesta)
        return;
    // The points are stored inline: every point added moves them, so the
    // queue always points at them as they are now.
    VyskyNoveCesty = new TVyskySrtm();
    TBody& tvar = *NovaCesta->BodyTvaru;
    TBody& profil = *NovaCesta->BodyProfilu;
    for (int i = 0; i < tvar.Pocet() && i < profil.Pocet(); ++i)
        VyskyNoveCesty->Pridej(&tvar.Bod(i)->X, &tvar.Bod(i)->Y, &profil.Bod(i)->Y);
}

void TForm1::vymazNovouCestu()
{
    delete NovaCesta;
    NovaCesta = nullptr;
    ObnovVyskyNoveCesty();
}

void TForm1::vymazNovyObjekt()
{
    delete NovyObjekt;
    NovyObjekt = nullptr;
}

void TForm1::ukonciNastroj()
{
    if (FPravitko && FPravitko->isVisible()) {
        ZrusPravitko();
        FPravitko->close();
    }
}

void TForm1::kliknutiNastroje(int x, int y)
{
    TFPravitko& p = *FPravitko;
    double delka = 0, sirka = 0;
    Mapa->BodNaSouradnice(x, y, delka, sirka);
    const int rezim = p.Rezim;
    if (p.Meri && x == p.PosledniX && y == p.PosledniY) {
        if (rezim == 3) {
            DokonciNovyObjekt();
            return;
        }
        ZrusPravitko();
        Mapa->Antialiasing = FNast->Antialiasing;
        Prekresli(nullptr, false);
        return;
    }
    const auto novyRadek = [&](double km) {
        // The row that followed the cursor becomes this point's row.
        p.NastavRadekKurzoru(km, delka, sirka);
        p.Celkem = p.CisloPoslednihoRadku();
        p.PosledniX = x;
        p.PosledniY = y;
        p.PridejRadek();
        p.NastavRadekKurzoru(0, delka, sirka);
    };
    if (p.Meri) {
        TUzel* cil = rezim == 2 ? Mapa->NajdiUzel(x, y, 8, true, true, true) : nullptr;
        // A path ends at another place than the one it starts at.
        if (cil && NovaCesta && cil == NovaCesta->Uzel1)
            return;
        novyRadek(Mapa->VzdalenostNaMape(p.PosledniX, p.PosledniY, x, y));
        Mapa->Pravitko->Pridej(delka, sirka);
        if (rezim == 2 && NovaCesta) {
            if (cil) {
                NovaCesta->Delka = double(bl::roundHalfAway(p.Celkem * 1000)) / 1000;
                NovaCesta->NastavUzel(2, cil);
                NovaCesta->IdUzlu2 = cil->ID;
                NovaCesta->Uzel1->PridejHranu(NovaCesta);
                cil->PridejHranu(NovaCesta);
                ObnovVyskyNoveCesty();
                if (VyskyNoveCesty && VyskyNoveCesty->Pocet() > 0)
                    DoplnVyskyOnline(*VyskyNoveCesty, Prubeh());
                delete VyskyNoveCesty;
                VyskyNoveCesty = nullptr;
                // Heights the service did not give stay out of the profile.
                TBody zbyle;
                const TBody& profil = *NovaCesta->BodyProfilu;
                for (int i = 0; i < profil.Pocet(); ++i)
                    if (profil.Bod(i)->Y != 0)
                        zbyle.Pridej(profil.Bod(i)->X, profil.Bod(i)->Y, profil.Bod(i)->Priznak);
                *NovaCesta->BodyProfilu = std::move(zbyle);
                DokonciNovouHranu();
                return;
            }
            NovaCesta->BodyTvaru->Pridej(naSestMist(delka), naSestMist(sirka));
            NovaCesta->BodyProfilu->Pridej(p.Celkem, 0, 0);
            ObnovVyskyNoveCesty();
        } else if (rezim == 3 && NovyObjekt) {
            NovyObjekt->BodyTvaru->Pridej(naSestMist(delka), naSestMist(sirka));
        }
        ui.PBMapa->NastavGumu({});
        Prekresli(nullptr, false);
        return;
    }
    switch (rezim) {
    case 0:
        p.Meri = true;
        p.Celkem = 0;
        novyRadek(0);
        Mapa->Pravitko->Pridej(delka, sirka);
        break;
    case 1:
    case 4: {
        auto* misto = new TUzel();
        misto->X = naSestMist(delka);
        misto->Y = naSestMist(sirka);
        misto->Vyska = VyskaOnline(misto->X, misto->Y).value_or(0);
        misto->TypMista = 21;
        if (rezim == 1)
            DokonciNoveMisto(misto);
        else
            RozdelHranuMistem(misto);
        return;
    }
    case 2: {
        TUzel* start = Mapa->NajdiUzel(x, y, 8, true, true, true);
        if (!start)
            return;
        vymazNovouCestu();
        NovaCesta = new THrana();
        NovaCesta->NastavUzel(1, start);
        NovaCesta->IdUzlu1 = start->ID;
        ObnovVyskyNoveCesty();
        // The path starts at the place, wherever the click was.
        Mapa->SouradniceNaBod(start->X, start->Y, x, y);
        delka = start->X;
        sirka = start->Y;
        p.Meri = true;
        p.Celkem = 0;
        novyRadek(0);
        Mapa->Pravitko->Pridej(start->X, start->Y);
        break;
    }
    case 3:
        vymazNovyObjekt();
        NovyObjekt = new TEntita();
        NovyObjekt->BodyTvaru->Pridej(naSestMist(delka), naSestMist(sirka));
        p.Meri = true;
        p.Celkem = 0;
        novyRadek(0);
        Mapa->Pravitko->Pridej(delka, sirka);
        break;
    default:
        return;
    }
    ui.PBMapa->NastavGumu({});
    Prekresli(nullptr, false);
}

void TForm1::DokonciNoveMisto(TUzel* misto)
{
    ukonciNastroj();
    if (!Oblast || !misto) {
        delete misto;
        return;
    }
    Oblast->Uzly.Pridej(misto);
    if (Vstupy.ZobrazMisto && Vstupy.ZobrazMisto(misto, 0)) {
        Oblast->Uzly.Odeber(misto);
        Oblast->Uzly.VlozPodleNazvu(misto);
        Oblast->ZmenaGrafu();
        PoVytvoreniUzlu(misto);
        return;
    }
    Oblast->Uzly.Odeber(misto);
    delete misto;
    Oblast->SpoctiHranice();
}

void TForm1::DokonciNovouHranu()
{
    ukonciNastroj();
    if (!Oblast || !NovaCesta) {
        vymazNovouCestu();
        return;
    }
    THrana* h = NovaCesta;
    Oblast->Hrany.Pridej(h);
    if (Vstupy.ZobrazCestu && Vstupy.ZobrazCestu(h, 0)) {
        NovaCesta = nullptr;
        ObnovVyskyNoveCesty();
        Oblast->ZmenaGrafu();
        PoUpraveHrany();
        return;
    }
    // The dialog takes a cancelled path out of its places' lists itself;
    // without one nothing else would.
    for (TUzel* u : {h->Uzel1, h->Uzel2})
        if (u)
            u->OdeberHranu(h);
    Oblast->Hrany.Odeber(h);
    vymazNovouCestu();
    Prekresli(nullptr, false);
}

void TForm1::DokonciNovyObjekt()
{
    ukonciNastroj();
    if (!Oblast || !NovyObjekt) {
        vymazNovyObjekt();
        return;
    }
    TEntita* o = NovyObjekt;
    Oblast->Entity.Pridej(o);
    if (Vstupy.ZobrazObjekt && Vstupy.ZobrazObjekt(o, 0)) {
        NovyObjekt = nullptr;
        Oblast->ZmenaGrafu();
        PoUpraveEntity();
        return;
    }
    Oblast->Entity.OdeberPosledni();
    vymazNovyObjekt();
    Prekresli(nullptr, false);
}

void TForm1::RozdelHranuMistem(TUzel* misto)
{
    ukonciNastroj();
    THrana* cesta = DelenaCesta;
    DelenaCesta = nullptr;
    if (!Oblast || !cesta || !misto || !Vstupy.RozdelCestu) {
        delete misto;
        return;
    }
    double km = 0;
    int tam = 0, zpet = 0;
    if (!Vstupy.RozdelCestu(cesta, misto, km, tam, zpet)) {
        delete misto;
        return;
    }
    Oblast->Uzly.Pridej(misto);
    Oblast->ZapisUpravu(std::string(upravy::Zacatek));
    if (!Vstupy.ZobrazMisto || !Vstupy.ZobrazMisto(misto, 0)) {
        Oblast->ZrusPosledniUpravu();
        Oblast->Uzly.Odeber(misto);
        delete misto;
        Oblast->SpoctiHranice();
        return;
    }
    Oblast->Uzly.Odeber(misto);
    Oblast->Uzly.VlozPodleNazvu(misto);
    const std::string pred = cesta->UlozDoTextu();
    THrana* nova = Oblast->RozdelHranu(cesta, misto, km, tam, zpet);
    Oblast->ZapisUpravu(upravy::Uprava(pred, cesta->UlozDoTextu()));
    if (nova)
        Oblast->ZapisUpravu(upravy::Vytvoreni(nova->UlozDoTextu()));
    Oblast->ZapisUpravu(std::string(upravy::Konec));
    Oblast->ZmenaGrafu();
    PoUpraveHrany();
}

// --- clicks that add to the route ---------------------------------------------------------

void TForm1::TMapaClickTimer()
{
    TMapaClick.stop();
    if (!Mapa || !Oblast)
        return;
    QTreeWidget* s = ui.LVPruchoziMista;
    if (TUzel* p = Mapa->NajdiUzel(StiskX, StiskY, 10, true, true, false)) {
        if (!upravy()) {
            const auto vybrane = s->selectedItems();
            const int n = int(vybrane.size());
            int posledni = -1;
            for (int i = 0; i < s->topLevelItemCount(); ++i)
                if (MistoRadku(s->topLevelItem(i)) == p)
                    posledni = i;
            TUzel* vybrane1 = n == 1 ? MistoRadku(vybrane.front()) : nullptr;
            TUzel* prvniVybrane = n > 0 ? MistoRadku(vybrane.front()) : nullptr;
            bool vyrizeno = false;
            if (posledni >= 0 && !(n == 1 && vybrane1 == p)) {
                s->clearSelection();
                s->topLevelItem(posledni)->setSelected(true);
                s->setCurrentItem(s->topLevelItem(posledni), 0, QItemSelectionModel::NoUpdate);
                vyrizeno = true;
            } else if (Trasa && prvniVybrane != p &&
                       std::any_of(Trasa->Uzly->begin(), Trasa->Uzly->end(),
                                   [&](const TUzel* u) { return u && u->ID == p->ID; })) {
                // The place joins the via-points between those that surround
                // it on the route.
                const std::vector<TUzel*> mista(Trasa->Uzly->begin(), Trasa->Uzly->end());
                int j = 0;
                int prvni = -1;
                for (TUzel* u : mista) {
                    if (u == p) {
                        if (VlozPruchoziMisto(j, p)) {
                            if (prvni < 0)
                                prvni = j;
                            vyrizeno = true;
                        }
                        ++j;
                    } else if (j < s->topLevelItemCount() - 1 && u == MistoRadku(s->topLevelItem(j))) {
                        ++j;
                    }
                }
                s->clearSelection();
                if (prvni >= 0) {
                    s->topLevelItem(prvni)->setSelected(true);
                    s->setCurrentItem(s->topLevelItem(prvni), 0, QItemSelectionModel::NoUpdate);
                }
            }
            if (vyrizeno)
                return;
        }
        informaceOMiste(p);
        return;
    }
    if (TWpt* w = Mapa->NajdiWaypoint(MysX, MysY, 20)) {
        if (Vstupy.VyberBod)
            Vstupy.VyberBod(w);
        return;
    }
    if (THrana* h = Mapa->NajdiHranu(StiskX, StiskY, 10)) {
        informaceOCeste(h);
        return;
    }
    if (TEntita* o = Mapa->NajdiEntitu(StiskX, StiskY, 10)) {
        informaceOObjektu(o);
        return;
    }
    if (TTrack* t = Mapa->NajdiStopu(MysX, MysY, 20))
        if (Vstupy.VyberStopu)
            Vstupy.VyberStopu(t);
}

void TForm1::PBMapaDblClick()
{
    TMapaClick.stop();
    PoDvojkliku = true;
    IgnorujStisk = true;
    PosouvaniMapy = false;
    if (!Mapa || !Oblast)
        return;
    if (FPravitko && FPravitko->isVisible() && FPravitko->Meri && FPravitko->Rezim >= 1)
        return;
    if (TUzel* u = Mapa->NajdiUzel(MysX, MysY, 20, true, true, true)) {
        VlozPruchoziMisto(IndexVlozeni(), u);
        return;
    }
    if (ui.LVPruchoziMista->topLevelItemCount() > 0)
        if (THrana* h = Mapa->NajdiHranu(MysX, MysY, 20)) {
            PridejHranuDoTrasy(h);
            return;
        }
    if (Mapa->JeVOblasti(MysX, MysY))
        return;
    if (THlavickaOblasti* h = Mapa->NajdiOblast(MysX, MysY))
        otevriOblastZMenu(h->ID);
}

void TForm1::otevriOblastZMenu(int cislo)
{
    THlavickaOblasti* h = Stat->VsechnyOblasti.NajdiOblast(cislo);
    if (!h || !NabidniUlozeniMapy() || !NabidniUlozeniTrasy())
        return;
    if (JeOtevrenaMapa())
        ZavriOblast();
    Stat->VybraneOblasti.Vyprazdni();
    Stat->VybraneOblasti.Pridej(h);
    if (OtevriOblasti(true))
        nastavTitulek(Oblast->Nazev);
}

void TForm1::PridejHranuDoTrasy(THrana* e)
{
    QTreeWidget* s = ui.LVPruchoziMista;
    if (!Oblast || !e || !e->Uzel1 || !e->Uzel2 || s->topLevelItemCount() == 0)
        return;
    const auto vybrane = s->selectedItems();
    TUzel* r = MistoRadku(vybrane.isEmpty() ? s->topLevelItem(s->topLevelItemCount() - 1) : vybrane.front());
    TUzel* e1 = e->Uzel1;
    TUzel* e2 = e->Uzel2;
    TUkazateleNaTrasy& cache = Oblast->PlatneNalezeneTrasy();
    // Routes that use the path would be taken instead of it.
    std::vector<TTrasa*> sCestou;
    for (TTrasa* t : cache)
        if (obsahujeCestu(*t, e))
            sCestou.push_back(t);
    for (TTrasa* t : sCestou)
        cache.OdeberASmaz(t);

    const auto jednaCesta = [&](TUzel* od, TUzel* k) {
        auto t = std::make_unique<TTrasa>();
        t->Zacni(od);
        t->PridejUsek(e, k);
        return t;
    };
    const auto pruchozi = [&](TUzel* od) {
        return e->JePruchozi(od, FNast->Typ, FNast->Znaceni, FNast->Zakaz);
    };
    for (auto [a, b] : {std::pair{e1, e2}, {e2, e1}})
        if (r == a && pruchozi(a)) {
            cache.Pridej(jednaCesta(a, b).release());
            VlozPruchoziMisto(IndexVlozeni(), b);
            return;
        }

    TUkazateleNaUzly zakazana;
    for (TUzel* u : ZakazanaMista())
        zakazana.Pridej(u);
    // A candidate of our own; `drzela` when the cache held that route before.
    struct TKandidat {
        std::unique_ptr<TTrasa> trasa;
        bool drzela = false;
        double cena = DBL_MAX;
    };
    const TPodminkyHledani podminky = PodminkyZNastaveni(*FNast, Stat->JenOblasti171Az199());
    const auto hledej = [&](TUzel* cil) {
        TKandidat k;
        const int pred = cache.Pocet();
        TUkazateleNaHrany prime;
        TNalezenaTrasa n = Oblast->NajdiTrasuMeziUzly(r, cil, zakazana, podminky, prime, Prubeh(), 20);
        if (n.Vlastni) {
            k.trasa = std::move(n.Vlastni);
        } else if (n.Trasa && cache.Pocet() > pred) {
            // The search added it: the cache is left as it was.
            k.trasa = cache.SmazPosledni();
        } else if (n.Trasa) {
            k.trasa = n.Trasa->Kopiruj(true);
            k.drzela = true;
        }
        return k;
    };
    TKandidat A = hledej(e1);
    TKandidat B = hledej(e2);
    const auto cena = [&](TKandidat& k, TUzel* konec) {
        if (!k.trasa || k.trasa->PocetUzlu() < 2)
            return;
        if (posledniCesta(*k.trasa) == e) {
            k.cena = k.trasa->Delka;
            k.trasa->OdeberPosledniUsek();
            k.drzela = false;
        } else if (pruchozi(konec)) {
            k.cena = k.trasa->Delka;
        }
    };
    cena(A, e1);
    cena(B, e2);

    const auto vloz = [&](TKandidat& k, TUzel* prvni, TUzel* druhy) {
        if (!k.drzela)
            cache.Pridej(k.trasa.release());
        cache.Pridej(jednaCesta(prvni, druhy).release());
        const bool okamzite = FNast->Okamzite;
        FNast->Okamzite = false;
        VlozPruchoziMisto(IndexVlozeni(), prvni);
        FNast->Okamzite = okamzite;
        VlozPruchoziMisto(IndexVlozeni(), druhy);
    };
    if (A.trasa && A.cena < B.cena && A.cena < DBL_MAX) {
        vloz(A, e1, e2);
    } else if (B.trasa && B.cena < DBL_MAX) {
        vloz(B, e2, e1);
    } else {
        ui.Progress->setValue(0);
        bl::showMessage(Zpravy().Form1.NepovolenaCesta, bl::MessageKind::Information);
    }
}

// --- the keyboard --------------------------------------------------------------------------

bool TForm1::FormKeyDown(int klavesa, Qt::KeyboardModifiers klavesy)
{
    const bool ctrl = klavesy & Qt::ControlModifier;
    const auto kurzor = [this] { return ui.PBMapa->NaObraz(ui.PBMapa->mapFromGlobal(QCursor::pos())); };
    const auto prekresliVse = [this] {
        Prekresli(nullptr, true);
        SkryjBubliny();
    };
    if (ctrl && (klavesa == Qt::Key_Plus || klavesa == Qt::Key_Minus)) {
        if (!Mapa)
            return false;
        const QPoint b = kurzor();
        krokZoomu(klavesa == Qt::Key_Plus, b.x(), b.y());
        return true;
    }
    if (ctrl && klavesa == Qt::Key_Asterisk) {
        if (!Mapa)
            return false;
        Mapa->ZobrazCelouOblast();
        prekresliVse();
        return true;
    }
    if (ctrl && klavesa == Qt::Key_Slash) {
        if (!Mapa || !Trasa)
            return false;
        Mapa->ZobrazTrasu(Trasa.get());
        prekresliVse();
        return true;
    }
    if (ctrl && posunMapuKlavesou(klavesa, true))
        return true;
    if (klavesa == Qt::Key_Escape && FPravitko && FPravitko->isVisible()) {
        switch (FPravitko->Rezim) {
        case 1:
            DokonciNoveMisto(new TUzel());
            return true;
        case 2:
            vymazNovouCestu();
            NovaCesta = new THrana();
            ObnovVyskyNoveCesty();
            DokonciNovouHranu();
            return true;
        case 3:
            vymazNovyObjekt();
            NovyObjekt = new TEntita();
            DokonciNovyObjekt();
            return true;
        case 4:
            RozdelHranuMistem(new TUzel());
            return true;
        default:
            return false;
        }
    }
    if (ctrl && upravy() && Oblast && (klavesa == Qt::Key_1 || klavesa == Qt::Key_2 || klavesa == Qt::Key_3)) {
        if (klavesa == Qt::Key_1 && Vstupy.ZobrazMisto) {
            DokonciNoveMisto(new TUzel());
        } else if (klavesa == Qt::Key_2 && Vstupy.ZobrazCestu) {
            vymazNovouCestu();
            NovaCesta = new THrana();
            DokonciNovouHranu();
        } else if (klavesa == Qt::Key_3 && Vstupy.ZobrazObjekt) {
            vymazNovyObjekt();
            NovyObjekt = new TEntita();
            DokonciNovyObjekt();
        }
        return true;
    }
    return false;
}

bool TForm1::posunMapuKlavesou(int klavesa, bool velky)
{
    if (!Mapa)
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
    Mapa->PosunPodlePosuvniku();
    Prekresli(nullptr, true);
    SkryjBubliny();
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
    if (filtrProfilu(o, e))
        return true;
    return filtrSeznamu(o, e);
}

void TForm1::propojPlanovani()
{
    propojSeznamy();
    propojProfil();
    connect(&TMapaClick, &QTimer::timeout, this, [this] { TMapaClickTimer(); });
    connect(&TBublina, &QTimer::timeout, this, [this] { TBublinaTimer(); });
    TBublina.setSingleShot(true);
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
