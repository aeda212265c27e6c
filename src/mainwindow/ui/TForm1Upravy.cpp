// The main window after edits of the open map: the map view sees the region
// again, the route is searched again or the map redrawn, the places list
// follows, undo and redo are offered as the journal allows, and saving the
// map exactly while the region differs from what was last loaded or saved.
#include "mainwindow/ui/TForm1.h"

#include "ui_TForm1.h"

#include <QTreeWidget>

#include <unordered_set>

#include "editor/ui/TPrikazyUprav.h"
#include "mainwindow/ui/TPrikazyOblasti.h"
#include "model/Piktogramy.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routing/TPlanTrasy.h"
#include "mainwindow/ui/TBublinyMapy.h"
#include "mainwindow/ui/TPrikazyMapy.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"
#include "mainwindow/ui/TPrikazyProfilu.h"

bool TForm1::MapaZmenena() const { return oblasti_->MapaZmenena(); }

void TForm1::oznacUlozenouMapu()
{
    oblasti_->OznacUlozenouMapu();
    obnovUlozeniMapy();
}

void TForm1::obnovUlozeniMapy()
{
    const bool zmenena = MapaZmenena();
    for (const char* j : {"MUlozitOblast", "BUlozitOblast"})
        Polozka(j)->setEnabled(zmenena);
}

void TForm1::obnovKrokyUprav()
{
    for (const char* j : {"MZpet", "BZpet"})
        Polozka(j)->setEnabled(uprav_->LzeVratit());
    for (const char* j : {"MVpred", "BVpred"})
        Polozka(j)->setEnabled(uprav_->LzeOpakovat());
}

void TForm1::znovuNavazMapu()
{
    mapa_->ZrusPravitko();
    mapa_->ZmenaVelikostiMapy();
}

void TForm1::hledatNeboPrekreslit()
{
    if (stav_.Trasa())
        planovani_->NajdiTrasu(false, false);
    else
        Prekresli();
}

void TForm1::vlozDoSeznamuMist(TUzel* misto)
{
    QTreeWidget* s = ui_->LVMista;
    const std::string nazev = misto->NazevNeboId();
    int i = 0;
    while (i < s->topLevelItemCount() && PorovnejNazvy(s->topLevelItem(i)->text(0).toStdString(), nazev) < 0)
        ++i;
    auto* r = new QTreeWidgetItem;
    r->setText(0, QString::fromStdString(nazev));
    r->setIcon(0, ikonaSeznamu(misto->TypMista));
    NastavMistoRadku(r, misto);
    s->insertTopLevelItem(i, r);
}

void TForm1::odeberZmizeleRadky()
{
    // Their pointers are gone: rows are matched against the region's places
    // and never read.
    std::unordered_set<const TUzel*> mista;
    if (stav_.Oblast())
        for (const TUzel* u : stav_.Oblast()->Uzly)
            mista.insert(u);
    QTreeWidget* s = ui_->LVMista;
    for (int i = s->topLevelItemCount() - 1; i >= 0; --i)
        if (const TUzel* u = MistoRadku(s->topLevelItem(i)); u && !mista.count(u))
            delete s->takeTopLevelItem(i);
}
