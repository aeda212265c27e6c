// The main window: the map panel bound to the map view, its standard redraw,
// the edit mode's items and the web commands; the view's commands are
// TPrikazyMapy.
#include "mainwindow/ui/TForm1.h"

#include "ui_TForm1.h"

#include <QDesktopServices>
#include <QMenu>
#include <QScrollBar>
#include <QUrl>

#include "mainwindow/ui/TObrazek.h"
#include "map/TMapa.h"
#include "model/Piktogramy.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "settings/Adresy.h"
#include "settings/TFNast.h"
#include "mainwindow/ui/TBublinyMapy.h"
#include "mainwindow/ui/TPrikazyMapy.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"
#include "mainwindow/ui/TPrikazyProfilu.h"

// Puts the map's existing image on the panel again. Nothing is drawn anew, unlike in Prekresli,
// which draws the map before making the same call.
void TForm1::ZobrazObrazMapy() { ui_->PBMapa->ZobrazObraz(); }

void TForm1::zobrazMapuPanelu(bool zobrazit)
{
    ui_->PBMapa->setVisible(zobrazit);
    // The image is fitted after the panel becomes visible, and hiding the panel leaves the image
    // as it is.
    if (zobrazit)
        ui_->PBMapa->PrizpusobObraz();
}

// Equal minimum and maximum fix the height, so the layout cannot stretch or shrink the box. A
// negative height counts as 0.
void TForm1::nastavVyskuGBTrasa(int vyska)
{
    ui_->GBTrasa->setMinimumHeight(std::max(vyska, 0));
    ui_->GBTrasa->setMaximumHeight(std::max(vyska, 0));
}

void TForm1::zmenaRezimuUprav()
{
    // Items of the edit mode are shown exactly while it is checked.
    const bool upravy = Polozka("MRezimUprav")->isChecked();
    for (const char* j : {"MUlozitOblast", "BUlozitOblast", "MUpravy", "MUlozitReg", "BAdministrace", "MZpet", "BZpet",
                          "MVpred", "BVpred", "MOdstranit"})
        if (QAction* a = Polozka(j))
            a->setVisible(upravy);
}

// Binds the map to the panel's present canvas, size and scale. It has to run again whenever the
// image is refitted, as ObnovObrazMapy does, or the map would keep the earlier dimensions. The
// caller makes sure that a map exists.
void TForm1::navazMapu()
{
    skalaMapy_ = ui_->PBMapa->Skala();
    // The factor joins the resolution, relative to 96, with the panel's scale: with Ppi() at 96
    // and a scale of 1.25 it is 96 * 1.25 / 96 = 1.25.
    const double faktor = Ppi() * skalaMapy_ / 96.0;
    stav_.Mapa()->Inicializuj(stav_.Oblast(), &stav_.Stat(), ui_->PBMapa->Platno(), piktogramy_.get(), 0, 0, ui_->PBMapa->SirkaObrazu(),
                      ui_->PBMapa->VyskaObrazu(), 10, faktor, posuvnikH_.get(), posuvnikV_.get(), volbaMeritka_.get(),
                      pruchozi_.get(), puntikMapy_.get(), Prubeh());
    stav_.Mapa()->NastavPosuvniky();
}

void TForm1::ObnovObrazMapy()
{
    if (stav_.Mapa()) {
        ui_->PBMapa->PrizpusobObraz();
        navazMapu();
    }
    nastavVyskuGBTrasa(ui_->PLevy->height() / 2);
}

// Does nothing without a map. A map without its drawing area skips the drawing and the Prekresleno
// signal, but the ruler is still recomputed and the image shown. The progress bar is zeroed before
// the drawing and again after it.
void TForm1::Prekresli(const TZakladniInfo* zvyraznene, bool prestavet)
{
    if (!stav_.Mapa())
        return;
    ui_->Progress->setValue(0);
    if (stav_.Mapa()->MaPlochu()) {
        stav_.Mapa()->Vykresli(stav_.Trasa(), zvyraznene, prestavet, 2);
        emit Prekresleno();
    }
    ui_->Progress->setValue(0);
    mapa_->PrepoctiPravitko();
    ui_->PBMapa->ZobrazObraz();
}

// --- tool windows ------------------------------------------------------------------

QPoint TForm1::LevyHorniRohMapy() const
{
    // The corner is given in screen coordinates, as a separate top-level window needs them, and
    // not relative to the main window.
    return ui_->PMapa->mapToGlobal(QPoint(0, 0));
}

// --- web pages ---------------------------------------------------------------

void TForm1::otevritWeb(const std::string& adresa, const char* klic)
{
    if (!AdresaNastavena(adresa, klic))
        return;
    // A page the desktop cannot open reports nothing.
    QDesktopServices::openUrl(QUrl(QString::fromStdString(adresa)));
}
