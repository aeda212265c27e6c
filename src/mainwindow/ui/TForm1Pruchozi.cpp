// The main window: the via-point list, the avoided places, the place search
// box with its result list, and the route commands that work on the lists
// (close the loop, the same way back, start the loop here, a new route).
#include "mainwindow/ui/TForm1.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <set>

#include "language/TZpravy.h"
#include "map/TMapa.h"
#include "model/Formaty.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "settings/TFNast.h"

namespace {

// The search key of a text: lower case without diacritics.
std::string klicHledani(const QString& text) { return OdstranDiakritiku(text.toLower().toStdString()); }

bool trasaProchazi(const TTrasa* t, const TUzel* misto)
{
    if (!t || !misto)
        return false;
    return std::any_of(t->Uzly->begin(), t->Uzly->end(), [&](const TUzel* u) { return u && u->ID == misto->ID; });
}

// Sets a flag for the length of a scope.
struct TZamek {
    bool& priznak;
    bool puvodni;
    explicit TZamek(bool& p) : priznak(p), puvodni(p) { priznak = true; }
    ~TZamek() { priznak = puvodni; }
};

}  // namespace

// --- reading the lists ---------------------------------------------------------

std::vector<TUzel*> TForm1::PruchoziMista() const
{
    std::vector<TUzel*> v;
    for (int i = 0; i < ui.LVPruchoziMista->topLevelItemCount(); ++i)
        v.push_back(MistoRadku(ui.LVPruchoziMista->topLevelItem(i)));
    return v;
}

std::vector<TUzel*> TForm1::ZakazanaMista() const
{
    std::vector<TUzel*> v;
    for (int i = 0; i < ui.LVZakazanaMista->topLevelItemCount(); ++i)
        v.push_back(MistoRadku(ui.LVZakazanaMista->topLevelItem(i)));
    return v;
}

int TForm1::IndexVlozeni() const
{
    QTreeWidget* s = ui.LVPruchoziMista;
    for (int i = 0; i < s->topLevelItemCount(); ++i)
        if (s->topLevelItem(i)->isSelected())
            return i + 1;
    return s->topLevelItemCount();
}

bool TForm1::upravy() const { return ui.MUpravy->isEnabled(); }

QTreeWidgetItem* TForm1::kopieRadku(const QTreeWidgetItem* radek)
{
    auto* r = new QTreeWidgetItem;
    r->setText(0, radek->text(0));
    r->setIcon(0, radek->icon(0));
    NastavMistoRadku(r, MistoRadku(radek));
    return r;
}

void TForm1::naplanujPoZmene()
{
    if (FNast->Okamzite && ui.LVPruchoziMista->topLevelItemCount() >= 2)
        NajdiTrasu(false, false);
}

// --- via-points ------------------------------------------------------------------

void TForm1::obnovTlacitkaPruchozich()
{
    QTreeWidget* s = ui.LVPruchoziMista;
    const int n = s->topLevelItemCount();
    const auto vybrane = s->selectedItems();
    const int k = vybrane.isEmpty() ? -1 : s->indexOfTopLevelItem(vybrane.front());
    ui.BNajdiTrasu->setEnabled(n >= 2);
    ui.BPruchoziPred->setEnabled(vybrane.size() == 1 && k > 0);
    ui.BPruchoziZa->setEnabled(vybrane.size() == 1 && k >= 0 && k < n - 1);
    ui.BPruchoziSmaz->setEnabled(!vybrane.isEmpty());
}

bool TForm1::VlozPruchoziMisto(int index, TUzel* misto)
{
    if (!Oblast || !misto)
        return false;
    QTreeWidget* s = ui.LVPruchoziMista;
    const int n = s->topLevelItemCount();
    index = std::clamp(index, 0, n);
    TUzel* pred = index > 0 ? MistoRadku(s->topLevelItem(index - 1)) : nullptr;
    TUzel* za = index < n ? MistoRadku(s->topLevelItem(index)) : nullptr;
    if (misto == pred || misto == za) {
        bl::showMessage(Zpravy().Form1.DveStejnaMista, bl::MessageKind::Information);
        return false;
    }
    // A place that the allowed paths do not reach gives way to the nearest
    // one they do.
    TUzel* pouzite = Oblast->Uzly.NajdiNejblizsiPruchozi(misto->X, misto->Y, pred, za, FNast->Typ, FNast->Znaceni,
                                                         FNast->PouzeZnaceneCesty, FNast->Zakaz);
    if (!pouzite)
        return false;
    if (pouzite != misto && misto->PocetHran() > 0)
        bl::showMessage(Zpravy().Form1.JinePruchoziMisto, bl::MessageKind::Information);

    QTreeWidget* z = ui.LVZakazanaMista;
    for (int i = 0; i < z->topLevelItemCount(); ++i)
        if (MistoRadku(z->topLevelItem(i)) == pouzite) {
            delete z->takeTopLevelItem(i);
            // Routes found while it was avoided would keep avoiding it.
            if (Oblast->NalezeneTrasy)
                Oblast->NalezeneTrasy->SmazVse();
            break;
        }
    ui.PZakazanaMista->setVisible(z->topLevelItemCount() > 0);

    {
        TZamek zamek(ZamekVyberu);
        TZamek program(vyberProgramem_);
        s->clearSelection();
        auto* r = new QTreeWidgetItem;
        r->setText(0, QString::fromStdString(pouzite->NazevKrizeni(true)));
        r->setIcon(0, ikonaSeznamu(pouzite->TypMista));
        NastavMistoRadku(r, pouzite);
        s->insertTopLevelItem(index, r);
        r->setSelected(true);
        s->setCurrentItem(r, 0, QItemSelectionModel::NoUpdate);
        s->scrollToItem(r);
    }
    obnovTlacitkaPruchozich();
    naplanujPoZmene();
    for (const char* j : {"MNovaTrasa", "BNovaTrasa"})
        Polozka(j)->setVisible(true);
    if (Trasa)
        Polozka("MVlastnostiTrasy")->setEnabled(true);
    return true;
}

void TForm1::ProhodPruchoziMista(int a, int b)
{
    QTreeWidget* s = ui.LVPruchoziMista;
    QTreeWidgetItem* ra = s->topLevelItem(a);
    QTreeWidgetItem* rb = s->topLevelItem(b);
    if (!ra || !rb || a == b)
        return;
    TZamek zamek(ZamekVyberu);
    const QString text = ra->text(0);
    const QIcon ikona = ra->icon(0);
    TUzel* misto = MistoRadku(ra);
    const bool vybrana = ra->isSelected();
    ra->setText(0, rb->text(0));
    ra->setIcon(0, rb->icon(0));
    NastavMistoRadku(ra, MistoRadku(rb));
    ra->setSelected(rb->isSelected());
    rb->setText(0, text);
    rb->setIcon(0, ikona);
    NastavMistoRadku(rb, misto);
    rb->setSelected(vybrana);
}

void TForm1::PresunPruchoziMisto(int z, int na)
{
    QTreeWidget* s = ui.LVPruchoziMista;
    const int n = s->topLevelItemCount();
    if (z < 0 || z >= n || na < 0 || na >= n || z == na)
        return;
    {
        TZamek zamek(ZamekVyberu);
        QTreeWidgetItem* kopie = kopieRadku(s->topLevelItem(z));
        s->insertTopLevelItem(na > z ? na + 1 : na, kopie);
        smazRadekPruchozich(na > z ? z : z + 1);
        s->clearSelection();
        kopie->setSelected(true);
        s->setCurrentItem(kopie, 0, QItemSelectionModel::NoUpdate);
    }
    LVPruchoziMistaSelectItem();
}

void TForm1::smazRadekPruchozich(int index)
{
    LVPruchoziMistaDeletion();
    delete ui.LVPruchoziMista->takeTopLevelItem(index);
}

void TForm1::LVPruchoziMistaDeletion()
{
    QTreeWidget* s = ui.LVPruchoziMista;
    const int n = s->topLevelItemCount();
    const auto vybrane = s->selectedItems();
    const int k = vybrane.isEmpty() ? -1 : s->indexOfTopLevelItem(vybrane.front());
    ui.BNajdiTrasu->setEnabled(n > 2);
    ui.BPruchoziPred->setEnabled(k > 0);
    ui.BPruchoziZa->setEnabled(k >= 0 && k < n - 1);
    ui.BPruchoziSmaz->setEnabled(k >= 0);
    // One via-point is left: no route runs through it alone.
    if (n == 2 && FNast->Okamzite)
        ZrusTrasu(false);
}

void TForm1::oznacRadek(int index)
{
    QTreeWidget* s = ui.LVPruchoziMista;
    TZamek program(vyberProgramem_);
    s->clearSelection();
    if (QTreeWidgetItem* r = s->topLevelItem(index)) {
        r->setSelected(true);
        s->setCurrentItem(r, 0, QItemSelectionModel::NoUpdate);
        s->scrollToItem(r);
    }
}

void TForm1::OdstranOznacenaMista()
{
    QTreeWidget* s = ui.LVPruchoziMista;
    int k = -1;
    for (int i = 0; i < s->topLevelItemCount(); ++i)
        if (s->topLevelItem(i)->isSelected()) {
            k = i;
            break;
        }
    {
        TZamek zamek(ZamekVyberu);
        for (int i = s->topLevelItemCount() - 1; i >= 0; --i)
            if (s->topLevelItem(i)->isSelected())
                smazRadekPruchozich(i);
        for (int i = s->topLevelItemCount() - 1; i >= 1; --i)
            if (MistoRadku(s->topLevelItem(i)) == MistoRadku(s->topLevelItem(i - 1)))
                smazRadekPruchozich(i);
        const int n = s->topLevelItemCount();
        if (n > 0)
            oznacRadek(k >= 0 && k < n ? k : n - 1);
        poVyprazdneniSeznamu();
    }
    LVPruchoziMistaSelectItem();
    naplanujPoZmene();
}

void TForm1::poVyprazdneniSeznamu()
{
    if (ui.LVPruchoziMista->topLevelItemCount() == 0 && ui.LVZakazanaMista->topLevelItemCount() == 0 && !Trasa) {
        for (const char* j : {"MNovaTrasa", "BNovaTrasa"})
            Polozka(j)->setVisible(false);
        Polozka("MVlastnostiTrasy")->setEnabled(false);
    }
}

void TForm1::LVPruchoziMistaSelectItem()
{
    if (ZamekVyberu)
        return;
    QTreeWidget* s = ui.LVPruchoziMista;
    const auto vybrane = s->selectedItems();
    const int n = int(vybrane.size());
    const int pocet = s->topLevelItemCount();
    const int k = n > 0 ? s->indexOfTopLevelItem(vybrane.front()) : -1;
    const bool okruh = pocet > 1 && MistoRadku(s->topLevelItem(0)) == MistoRadku(s->topLevelItem(pocet - 1));
    Polozka("MInformacePruchozi")->setEnabled(n == 1 && bool(Vstupy.ZobrazMisto));
    Polozka("MOznacitPruchozi")->setEnabled(n == 1);
    Polozka("MStartOkruhu")->setEnabled(n == 1 && k > 0 && !(k == pocet - 1 && okruh));
    ui.BPruchoziPred->setEnabled(n == 1 && k > 0);
    ui.BPruchoziZa->setEnabled(n == 1 && k < pocet - 1);
    ui.BPruchoziSmaz->setEnabled(n > 0);
    if (n == 1)
        OznacUzelVMape(MistoRadku(vybrane.front()));
    if (Mapa)
        Mapa->UmistiPuntik();
    UmistiPuntikProfilu();
    if (n == 1)
        TPuntik.start();
    else
        TPuntik.stop();
}

void TForm1::TPuntikTimer()
{
    TPuntik.stop();
    if (Mapa)
        Mapa->UmistiPuntik();
    UmistiPuntikProfilu();
}

void TForm1::BPruchoziPredClick()
{
    const auto vybrane = ui.LVPruchoziMista->selectedItems();
    if (vybrane.size() != 1)
        return;
    const int k = ui.LVPruchoziMista->indexOfTopLevelItem(vybrane.front());
    if (k <= 0)
        return;
    ProhodPruchoziMista(k, k - 1);
    LVPruchoziMistaSelectItem();
}

void TForm1::BPruchoziZaClick()
{
    const auto vybrane = ui.LVPruchoziMista->selectedItems();
    if (vybrane.size() != 1)
        return;
    const int k = ui.LVPruchoziMista->indexOfTopLevelItem(vybrane.front());
    if (k < 0 || k >= ui.LVPruchoziMista->topLevelItemCount() - 1)
        return;
    ProhodPruchoziMista(k, k + 1);
    LVPruchoziMistaSelectItem();
}

void TForm1::BPruchoziSmazClick() { OdstranOznacenaMista(); }

void TForm1::BNajdiTrasuClick() { NajdiTrasu(true, true); }

void TForm1::MStartOkruhuClick()
{
    QTreeWidget* s = ui.LVPruchoziMista;
    const auto vybrane = s->selectedItems();
    if (vybrane.size() != 1)
        return;
    const int k = s->indexOfTopLevelItem(vybrane.front());
    if (k <= 0)
        return;
    {
        TZamek zamek(ZamekVyberu);
        const int n = s->topLevelItemCount();
        if (MistoRadku(s->topLevelItem(0)) != MistoRadku(s->topLevelItem(n - 1)))
            s->addTopLevelItem(kopieRadku(s->topLevelItem(0)));
        for (int r = 0; r <= k; ++r) {
            if (r > 0)
                s->addTopLevelItem(kopieRadku(s->topLevelItem(0)));
            if (r < k)
                smazRadekPruchozich(0);
        }
        oznacRadek(0);
    }
    LVPruchoziMistaSelectItem();
    if (FNast->Okamzite)
        naplanujPoZmene();
}

void TForm1::MUzavritTrasuClick()
{
    QTreeWidget* s = ui.LVPruchoziMista;
    const int n = s->topLevelItemCount();
    if (n == 0)
        return;
    TUzel* prvni = MistoRadku(s->topLevelItem(0));
    if (prvni != MistoRadku(s->topLevelItem(n - 1)))
        VlozPruchoziMisto(n, prvni);
}

void TForm1::MStejnouCestouZpetClick()
{
    if (!Trasa || Trasa->PocetUzlu() == 0)
        return;
    QTreeWidget* s = ui.LVPruchoziMista;
    const int n = s->topLevelItemCount();
    const TUzel* posledni = Trasa->PosledniUzel();
    int i = 0;
    // The counter never passes the last row.
    for (const TUzel* u : *Trasa->Uzly) {
        if (u == posledni)
            break;
        if (i < n - 1 && u == MistoRadku(s->topLevelItem(i)))
            ++i;
    }
    if (i <= 0)
        return;
    {
        TZamek zamek(ZamekVyberu);
        s->clearSelection();
        for (int k = i - 1; k >= 0; --k) {
            TUzel* u = MistoRadku(s->topLevelItem(k));
            auto* r = new QTreeWidgetItem;
            r->setText(0, QString::fromStdString(u->NazevNeboId()));
            r->setIcon(0, ikonaSeznamu(u->TypMista));
            NastavMistoRadku(r, u);
            s->addTopLevelItem(r);
        }
    }
    NajdiTrasu(false, false);
    {
        TZamek zamek(ZamekVyberu);
        oznacRadek(s->topLevelItemCount() - 1);
    }
    obnovTlacitkaPruchozich();
}

void TForm1::MNovaTrasaClick()
{
    if (NabidniUlozeniTrasy())
        ZrusTrasu(true);
}

void TForm1::LVPruchoziMistaDblClick()
{
    const auto vybrane = ui.LVPruchoziMista->selectedItems();
    if (vybrane.size() == 1)
        informaceOMiste(MistoRadku(vybrane.front()));
}

void TForm1::LVItinerarDblClick()
{
    const auto vybrane = ui.LVItinerar->selectedItems();
    if (!vybrane.isEmpty())
        informaceOMiste(MistoRadku(vybrane.front()));
}

void TForm1::informaceOMiste(TUzel* misto)
{
    if (!misto || !Vstupy.ZobrazMisto)
        return;
    SkryjBubliny();
    if (upravy()) {
        if (Vstupy.ZobrazMisto(misto, 1))
            PoUpraveUzlu(misto);
    } else {
        Vstupy.ZobrazMisto(misto, 2);
    }
}

void TForm1::informaceOCeste(THrana* cesta)
{
    if (!cesta || !Vstupy.ZobrazCestu)
        return;
    SkryjBubliny();
    if (upravy()) {
        if (Vstupy.ZobrazCestu(cesta, 1))
            PoUpraveHrany();
    } else {
        Vstupy.ZobrazCestu(cesta, 2);
    }
}

void TForm1::informaceOObjektu(TEntita* objekt)
{
    if (!objekt || !Vstupy.ZobrazObjekt)
        return;
    SkryjBubliny();
    if (upravy()) {
        if (Vstupy.ZobrazObjekt(objekt, 1))
            PoUpraveEntity();
    } else {
        Vstupy.ZobrazObjekt(objekt, 2);
    }
}

void TForm1::LVPruchoziMistaDragDrop(QTreeWidget* zdroj, QTreeWidgetItem* cil)
{
    QTreeWidget* s = ui.LVPruchoziMista;
    const int radek = cil ? s->indexOfTopLevelItem(cil) : -1;
    if (zdroj == ui.LVMista) {
        const auto vybrane = ui.LVMista->selectedItems();
        if (vybrane.isEmpty())
            return;
        VlozPruchoziMisto(s->topLevelItemCount() == 0 || radek < 0 ? 0 : radek + 1, MistoRadku(vybrane.front()));
    } else if (zdroj == s) {
        const auto vybrane = s->selectedItems();
        if (vybrane.isEmpty())
            return;
        const int z = s->indexOfTopLevelItem(vybrane.front());
        PresunPruchoziMisto(z, radek < 0 ? s->topLevelItemCount() - 1 : radek);
        naplanujPoZmene();
    }
}

// --- avoided places -----------------------------------------------------------------

void TForm1::PridejZakazanaMista(const std::vector<TUzel*>& mista)
{
    if (!Oblast)
        return;
    QTreeWidget* z = ui.LVZakazanaMista;
    QTreeWidget* s = ui.LVPruchoziMista;
    int pridano = 0;
    bool hledat = false;
    for (TUzel* misto : mista) {
        if (!misto)
            continue;
        bool uz = false;
        for (int i = 0; i < z->topLevelItemCount() && !uz; ++i)
            uz = MistoRadku(z->topLevelItem(i)) == misto;
        if (uz)
            continue;
        {
            TZamek zamek(ZamekVyberu);
            for (int i = s->topLevelItemCount() - 1; i >= 0; --i)
                if (MistoRadku(s->topLevelItem(i)) == misto)
                    smazRadekPruchozich(i);
        }
        // A cached leg may lead through the place, and any leg searched
        // before the change may take another way now.
        if (Oblast->NalezeneTrasy)
            Oblast->NalezeneTrasy->SmazVse();
        pridejMisto(z, misto, true);
        ++pridano;
        if (FNast->Okamzite && trasaProchazi(Trasa.get(), misto))
            hledat = true;
    }
    if (pridano == 0)
        return;
    obnovTlacitkaPruchozich();
    ui.PZakazanaMista->show();
    for (const char* j : {"MNovaTrasa", "BNovaTrasa"})
        Polozka(j)->setVisible(true);
    if (Trasa)
        Polozka("MVlastnostiTrasy")->setEnabled(true);
    if (hledat)
        NajdiTrasu(false, false);
}

void TForm1::SmazZakazanaMista()
{
    QTreeWidget* z = ui.LVZakazanaMista;
    int k = -1;
    for (int i = z->topLevelItemCount() - 1; i >= 0; --i)
        if (z->topLevelItem(i)->isSelected()) {
            k = i;
            delete z->takeTopLevelItem(i);
        }
    if (k < 0)
        return;
    {
        TZamek zamek(ZamekVyberu);
        const int n = z->topLevelItemCount();
        const int novy = k > 0 ? k - 1 : 0;
        if (n > 0)
            z->topLevelItem(std::min(novy, n - 1))->setSelected(true);
    }
    ui.PZakazanaMista->setVisible(z->topLevelItemCount() > 0);
    if (Oblast && Oblast->NalezeneTrasy)
        Oblast->NalezeneTrasy->SmazVse();
    poVyprazdneniSeznamu();
    if (FNast->Okamzite && Trasa)
        NajdiTrasu(false, false);
}

void TForm1::LVZakazanaMistaSelectItem()
{
    if (ZamekVyberu)
        return;
    const auto vybrane = ui.LVZakazanaMista->selectedItems();
    Polozka("MInformace3")->setEnabled(vybrane.size() == 1 && bool(Vstupy.ZobrazMisto));
    Polozka("MOznacitZakazane")->setEnabled(vybrane.size() == 1);
    if (vybrane.size() == 1)
        OznacUzelVMape(MistoRadku(vybrane.front()));
}

void TForm1::LVZakazanaMistaDblClick()
{
    const auto vybrane = ui.LVZakazanaMista->selectedItems();
    if (!vybrane.isEmpty())
        informaceOMiste(MistoRadku(vybrane.front()));
}

void TForm1::LVZakazanaMistaDragDrop(QTreeWidget* zdroj)
{
    if (zdroj != ui.LVMista && zdroj != ui.LVPruchoziMista)
        return;
    const auto vybrane = zdroj->selectedItems();
    if (!vybrane.isEmpty())
        PridejZakazanaMista({MistoRadku(vybrane.front())});
}

// --- showing places on the map ------------------------------------------------------

void TForm1::OznacUzelVMape(TUzel* misto)
{
    if (vyberProgramem_ || !FNast->OznacovatNazvy || !Mapa || !misto)
        return;
    ZrusPravitko();
    if (Mapa->JeUzelZobrazen(misto)) {
        Prekresli(misto, true);
        ZvyraznenoMisto = true;
    } else if (ZvyraznenoMisto) {
        Prekresli(nullptr, true);
        ZvyraznenoMisto = false;
    }
}

void TForm1::zobrazMistoVMape(TUzel* misto)
{
    if (!Mapa || !misto)
        return;
    ZrusPravitko();
    Mapa->ZobrazUzel(misto);
    Prekresli(misto, true);
}

// --- the place search ------------------------------------------------------------------

void TForm1::LVMistaSelectItem()
{
    if (ZamekVyberu)
        return;
    const auto vybrane = ui.LVMista->selectedItems();
    const bool je = !vybrane.isEmpty();
    ui.BPridejMisto->setEnabled(je);
    ui.BMapa->setEnabled(je);
    ui.BZobrazInfo->setEnabled(je && bool(Vstupy.ZobrazMisto));
    if (je)
        OznacUzelVMape(MistoRadku(vybrane.front()));
}

void TForm1::BPridejMistoClick()
{
    const auto vybrane = ui.LVMista->selectedItems();
    if (!vybrane.isEmpty())
        VlozPruchoziMisto(IndexVlozeni(), MistoRadku(vybrane.front()));
}

void TForm1::BMapaClick()
{
    const auto vybrane = ui.LVMista->selectedItems();
    if (!vybrane.isEmpty())
        zobrazMistoVMape(MistoRadku(vybrane.front()));
}

void TForm1::BZobrazInfoClick()
{
    const auto vybrane = ui.LVMista->selectedItems();
    if (!vybrane.isEmpty())
        informaceOMiste(MistoRadku(vybrane.front()));
}

void TForm1::EMistoChange()
{
    if (!Oblast || !Mapa || ZamekVyberu)
        return;
    QTreeWidget* l = ui.LVMista;
    const QString text = ui.EMisto->text();
    const auto odznacit = [this] {
        for (QPushButton* b : {ui.BPridejMisto, ui.BMapa, ui.BZobrazInfo})
            b->setEnabled(false);
    };
    TZamek zamek(ZamekVyberu);
    l->clear();
    if (text.isEmpty()) {
        odznacit();
        return;
    }
    const std::string klic = klicHledani(text);
    const auto radky = Oblast->NajdiMista(klic, !upravy(), Nazvy);
    QList<QTreeWidgetItem*> polozky;
    polozky.reserve(qsizetype(radky.size()));
    QTreeWidgetItem* doplneni = nullptr;
    for (const auto& r : radky) {
        auto* p = new QTreeWidgetItem;
        p->setText(0, QString::fromStdString(r.Sloupce.empty() ? std::string() : r.Sloupce[0]));
        p->setIcon(0, ikonaSeznamu(r.Ikona));
        NastavMistoRadku(p, r.Data);
        if (!doplneni && klicHledani(p->text(0)).starts_with(klic))
            doplneni = p;
        polozky << p;
    }
    l->addTopLevelItems(polozky);
    QTreeWidgetItem* vybrana = doplneni ? doplneni : l->topLevelItem(0);
    if (vybrana) {
        vybrana->setSelected(true);
        l->setCurrentItem(vybrana, 0, QItemSelectionModel::NoUpdate);
        l->scrollToItem(vybrana);
    }
    if (doplneni) {
        // Typing on replaces what was completed.
        const QString cele = doplneni->text(0);
        const int napsano = int(text.size());
        ui.EMisto->setText(cele);
        ui.EMisto->setSelection(napsano, int(cele.size()) - napsano);
    }
    odznacit();
}

bool TForm1::EMistoKeyPress(int klavesa)
{
    QLineEdit* e = ui.EMisto;
    if (klavesa == Qt::Key_Backspace) {
        if (e->hasSelectedText() && e->selectionStart() + e->selectedText().size() == e->text().size()) {
            TZamek zamek(ZamekVyberu);
            const int zacatek = e->selectionStart();
            e->setText(e->text().left(zacatek));
            e->setCursorPosition(zacatek);
        }
        // The key itself then deletes the last typed character.
        return false;
    }
    if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
        const auto vybrane = ui.LVMista->selectedItems();
        if (vybrane.isEmpty())
            return false;
        VlozPruchoziMisto(IndexVlozeni(), MistoRadku(vybrane.front()));
        e->selectAll();
        return true;
    }
    return false;
}

// --- itinerary switches --------------------------------------------------------------------

void TForm1::MNepojmenovaneClick()
{
    FNast->Nepojmenovane = Polozka("MNepojmenovane")->isChecked();
    if (Trasa)
        vyplnItinerar(FNast->AutoNazev, 100);
    ui.Progress->setValue(0);
}

void TForm1::MAutoNazevClick()
{
    FNast->AutoNazev = Polozka("MAutoNazev")->isChecked();
    if (Trasa)
        vyplnItinerar(FNast->AutoNazev, 100);
    ui.Progress->setValue(0);
}

// --- wiring -------------------------------------------------------------------------------

void TForm1::propojSeznamy()
{
    const auto na = [this](const char* jmeno, auto&& f) {
        connect(Polozka(jmeno), &QAction::triggered, this, std::forward<decltype(f)>(f));
    };
    for (const char* j : {"MNovaTrasa", "BNovaTrasa"}) {
        na(j, [this] { MNovaTrasaClick(); });
        Polozka(j)->setEnabled(true);
    }
    for (const char* j : {"MUzavritTrasu", "BUzavritTrasu"})
        na(j, [this] { MUzavritTrasuClick(); });
    for (const char* j : {"MStejnouCestouZpet", "BStejnouCestouZpet"})
        na(j, [this] { MStejnouCestouZpetClick(); });
    na("MNepojmenovane", [this] { MNepojmenovaneClick(); });
    na("MAutoNazev", [this] { MAutoNazevClick(); });
    na("MPridatDoTrasy1", [this] { BPridejMistoClick(); });
    na("MZakazanyUzel2", [this] {
        const auto v = ui.LVMista->selectedItems();
        if (!v.isEmpty())
            PridejZakazanaMista({MistoRadku(v.front())});
    });
    na("MOznacitVMape1", [this] { BMapaClick(); });
    na("MInformace1", [this] { BZobrazInfoClick(); });
    na("MInformacePruchozi", [this] { LVPruchoziMistaDblClick(); });
    na("MOznacitPruchozi", [this] {
        const auto v = ui.LVPruchoziMista->selectedItems();
        if (v.size() == 1)
            zobrazMistoVMape(MistoRadku(v.front()));
    });
    na("MStartOkruhu", [this] { MStartOkruhuClick(); });
    na("MZakazanyUzel3", [this] {
        std::vector<TUzel*> mista;
        std::set<TUzel*> uz;
        for (QTreeWidgetItem* r : ui.LVPruchoziMista->selectedItems())
            if (TUzel* u = MistoRadku(r); u && uz.insert(u).second)
                mista.push_back(u);
        // In row order, each place once.
        std::vector<TUzel*> poradi;
        for (TUzel* u : PruchoziMista())
            if (std::find(mista.begin(), mista.end(), u) != mista.end() &&
                std::find(poradi.begin(), poradi.end(), u) == poradi.end())
                poradi.push_back(u);
        PridejZakazanaMista(poradi);
    });
    na("MOdstraitPruchozi", [this] { OdstranOznacenaMista(); });
    na("MInformace3", [this] { LVZakazanaMistaDblClick(); });
    na("MOznacitZakazane", [this] {
        const auto v = ui.LVZakazanaMista->selectedItems();
        if (v.size() == 1)
            zobrazMistoVMape(MistoRadku(v.front()));
    });
    na("MOdstranitZakazane", [this] { SmazZakazanaMista(); });
    na("MInformace2", [this] { LVItinerarDblClick(); });
    na("MOznacitVMape2", [this] {
        const auto v = ui.LVItinerar->selectedItems();
        if (!v.isEmpty())
            zobrazMistoVMape(MistoRadku(v.front()));
    });
    na("MZakazanyUzel4", [this] {
        const auto v = ui.LVItinerar->selectedItems();
        if (!v.isEmpty())
            PridejZakazanaMista({MistoRadku(v.front())});
    });

    connect(ui.BNajdiTrasu, &QPushButton::clicked, this, [this] { BNajdiTrasuClick(); });
    connect(ui.BPridejMisto, &QPushButton::clicked, this, [this] { BPridejMistoClick(); });
    connect(ui.BMapa, &QPushButton::clicked, this, [this] { BMapaClick(); });
    connect(ui.BZobrazInfo, &QPushButton::clicked, this, [this] { BZobrazInfoClick(); });
    connect(ui.BPruchoziPred, &QToolButton::clicked, this, [this] { BPruchoziPredClick(); });
    connect(ui.BPruchoziZa, &QToolButton::clicked, this, [this] { BPruchoziZaClick(); });
    connect(ui.BPruchoziSmaz, &QToolButton::clicked, this, [this] { BPruchoziSmazClick(); });
    connect(ui.EMisto, &QLineEdit::textChanged, this, [this] { EMistoChange(); });
    connect(ui.LVMista, &QTreeWidget::itemSelectionChanged, this, [this] { LVMistaSelectItem(); });
    connect(ui.LVMista, &QTreeWidget::itemDoubleClicked, this, [this] { BPridejMistoClick(); });
    connect(ui.LVPruchoziMista, &QTreeWidget::itemSelectionChanged, this, [this] { LVPruchoziMistaSelectItem(); });
    connect(ui.LVPruchoziMista, &QTreeWidget::itemDoubleClicked, this, [this] { LVPruchoziMistaDblClick(); });
    connect(ui.LVZakazanaMista, &QTreeWidget::itemSelectionChanged, this, [this] { LVZakazanaMistaSelectItem(); });
    connect(ui.LVZakazanaMista, &QTreeWidget::itemDoubleClicked, this, [this] { LVZakazanaMistaDblClick(); });
    connect(ui.LVItinerar, &QTreeWidget::itemDoubleClicked, this, [this] { LVItinerarDblClick(); });
    connect(&TPuntik, &QTimer::timeout, this, [this] { TPuntikTimer(); });
    TPuntik.setSingleShot(true);

    // Drag and drop between the lists; the drop itself is ours, so the
    // dragged rows never leave their list.
    for (QTreeWidget* t : {ui.LVMista, ui.LVPruchoziMista}) {
        t->setDragEnabled(true);
        t->setDefaultDropAction(Qt::CopyAction);
    }
    ui.LVMista->setDragDropMode(QAbstractItemView::DragOnly);
    ui.LVPruchoziMista->setDragDropMode(QAbstractItemView::DragDrop);
    ui.LVZakazanaMista->setDragDropMode(QAbstractItemView::DropOnly);
    ui.LVZakazanaMista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (QTreeWidget* t : {ui.LVPruchoziMista, ui.LVZakazanaMista}) {
        t->setAcceptDrops(true);
        t->viewport()->setAcceptDrops(true);
        t->viewport()->installEventFilter(this);
    }
    // Keys and popup menus of the lists.
    struct {
        QTreeWidget* seznam;
        QMenu* menu;
    } const menu[] = {{ui.LVMista, PopUpMista},
                      {ui.LVPruchoziMista, PopUpPruchozi},
                      {ui.LVZakazanaMista, PopUpZakazana},
                      {ui.LVItinerar, PopUpItinerar}};
    for (const auto& m : menu) {
        m.seznam->installEventFilter(this);
        m.seznam->setContextMenuPolicy(Qt::CustomContextMenu);
        QMenu* popup = m.menu;
        QTreeWidget* seznam = m.seznam;
        connect(seznam, &QWidget::customContextMenuRequested, this, [this, seznam, popup](const QPoint& bod) {
            // The menus open only over a selection.
            if (seznam->selectedItems().isEmpty() && seznam != ui.LVItinerar)
                return;
            if (seznam == ui.LVMista) {
                Polozka("MInformace1")->setEnabled(bool(Vstupy.ZobrazMisto));
                for (const char* j : {"MPridatDoTrasy1", "MZakazanyUzel2", "MOznacitVMape1"})
                    Polozka(j)->setEnabled(true);
            } else if (seznam == ui.LVItinerar) {
                const bool je = !seznam->selectedItems().isEmpty();
                Polozka("MInformace2")->setEnabled(je && bool(Vstupy.ZobrazMisto));
                for (const char* j : {"MOznacitVMape2", "MZakazanyUzel4"})
                    Polozka(j)->setEnabled(je);
            } else if (seznam == ui.LVPruchoziMista) {
                Polozka("MZakazanyUzel3")->setEnabled(true);
                Polozka("MOdstraitPruchozi")->setEnabled(true);
            } else {
                Polozka("MOdstranitZakazane")->setEnabled(true);
            }
            popup->popup(seznam->viewport()->mapToGlobal(bod));
        });
    }
    ui.EMisto->installEventFilter(this);
    // Rows put in by any command (an opened route too) set the buttons.
    connect(ui.LVPruchoziMista->model(), &QAbstractItemModel::rowsInserted, this,
            [this] { obnovTlacitkaPruchozich(); });
    obnovTlacitkaPruchozich();
}

bool TForm1::filtrSeznamu(QObject* o, QEvent* e)
{
    const auto seznamZdroje = [](QDropEvent* d) { return qobject_cast<QTreeWidget*>(d->source()); };
    for (QTreeWidget* cil : {ui.LVPruchoziMista, ui.LVZakazanaMista}) {
        if (o != cil->viewport())
            continue;
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto* d = static_cast<QDropEvent*>(e);
            QTreeWidget* z = seznamZdroje(d);
            if (z == ui.LVMista || z == ui.LVPruchoziMista) {
                d->setDropAction(Qt::CopyAction);
                d->accept();
            } else {
                d->ignore();
            }
            return true;
        }
        if (e->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(e);
            QTreeWidget* z = seznamZdroje(d);
            d->setDropAction(Qt::CopyAction);
            d->accept();
            if (cil == ui.LVPruchoziMista)
                LVPruchoziMistaDragDrop(z, cil->itemAt(d->position().toPoint()));
            else
                LVZakazanaMistaDragDrop(z);
            return true;
        }
        return false;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (FormKeyDown(k->key(), k->modifiers()))
            return true;
        if (o == ui.EMisto)
            return EMistoKeyPress(k->key());
        if (o == ui.LVMista && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            BPridejMistoClick();
            return true;
        }
    } else if (e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete && o == ui.LVPruchoziMista && !ui.LVPruchoziMista->selectedItems().isEmpty()) {
            OdstranOznacenaMista();
            return true;
        }
        if (k->key() == Qt::Key_Delete && o == ui.LVZakazanaMista && !ui.LVZakazanaMista->selectedItems().isEmpty()) {
            SmazZakazanaMista();
            return true;
        }
    }
    return false;
}
