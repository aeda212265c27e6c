// The main window after edits of the open map: the map view sees the region
// again, the route is searched again or the map redrawn, the places list
// follows, and saving the map is offered exactly while the region differs
// from what was last loaded or saved.
#include "mainwindow/ui/TForm1.h"

#include <QTreeWidget>

#include "model/Piktogramy.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routing/TPlanTrasy.h"

bool TForm1::MapaZmenena() const { return Oblast() && JeOtevrenaMapa() && Oblast()->Revize() != ulozenaRevize_; }

void TForm1::oznacUlozenouMapu()
{
    ulozenaRevize_ = Oblast() ? Oblast()->Revize() : 0;
    obnovUlozeniMapy();
}

void TForm1::obnovUlozeniMapy()
{
    const bool zmenena = MapaZmenena();
    for (const char* j : {"MUlozitOblast", "BUlozitOblast"})
        Polozka(j)->setEnabled(zmenena);
}

void TForm1::prepniTlacitkaUprav()
{
    // An edit the region could not follow dropped the tables undo looks up:
    // they are made again with the edit's refresh, not by the next undo.
    if (upravy() && jeMapaKUpravam())
        Oblast()->PripravTabulkyUprav();
    obnovUlozeniMapy();
    obnovKrokyUprav();
}

void TForm1::obnovKrokyUprav()
{
    const TOblast* o = JeOtevrenaMapa() ? Oblast() : nullptr;
    for (const char* j : {"MZpet", "BZpet"})
        Polozka(j)->setEnabled(o && o->LzeVratit());
    for (const char* j : {"MVpred", "BVpred"})
        Polozka(j)->setEnabled(o && o->LzeOpakovat());
}

void TForm1::znovuNavazMapu()
{
    ZrusPravitko();
    zmenaVelikostiMapy();
}

void TForm1::hledatNeboPrekreslit()
{
    if (Trasa())
        NajdiTrasu(false, false);
    else
        Prekresli();
}

void TForm1::vlozDoSeznamuMist(TUzel* misto)
{
    QTreeWidget* s = ui.LVMista;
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

void TForm1::PoUpraveUzlu(TUzel* misto)
{
    if (!Oblast() || !Mapa() || !misto)
        return;
    ZrusPravitko();
    // Its name may have changed: the region keeps its places in name order.
    // It keeps its entry while that order allows, so that the search's copy
    // of the graph follows the edit instead of being made again.
    {
        TZmenaOblasti zmena(*Oblast());  // its fields too, so that what follows the region follows this
        Oblast()->Uzly.ZaradPodleNazvu(misto);
        zmena.Misto(misto);
    }
    znovuNavazMapu();
    hledatNeboPrekreslit();
    for (int i = ui.LVMista->topLevelItemCount() - 1; i >= 0; --i)
        if (MistoRadku(ui.LVMista->topLevelItem(i)) == misto)
            delete ui.LVMista->takeTopLevelItem(i);
    vlozDoSeznamuMist(misto);
    Plan().ObnovPopisky();
    prepniTlacitkaUprav();
}

void TForm1::PoOdstraneniUzlu(const TUzel* misto)
{
    if (!Oblast() || !Mapa())
        return;
    znovuNavazMapu();
    Prekresli();
    // The place is only compared, never read: it is gone.
    for (int i = 0; i < ui.LVMista->topLevelItemCount(); ++i)
        if (MistoRadku(ui.LVMista->topLevelItem(i)) == misto) {
            delete ui.LVMista->takeTopLevelItem(i);
            break;
        }
    prepniTlacitkaUprav();
}

void TForm1::PoVytvoreniUzlu(TUzel* misto)
{
    if (!Oblast() || !Mapa() || !misto)
        return;
    znovuNavazMapu();
    Prekresli();
    vlozDoSeznamuMist(misto);
    prepniTlacitkaUprav();
}

void TForm1::PoUpraveHrany()
{
    if (!Oblast() || !Mapa())
        return;
    znovuNavazMapu();
    hledatNeboPrekreslit();
    prepniTlacitkaUprav();
}

void TForm1::PoUpraveEntity()
{
    if (!Oblast() || !Mapa())
        return;
    znovuNavazMapu();
    Prekresli();
    prepniTlacitkaUprav();
}
