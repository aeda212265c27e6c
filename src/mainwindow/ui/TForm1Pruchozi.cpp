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
#include <map>
#include <set>

#include "language/TZpravy.h"
#include "map/TMapa.h"
#include "model/Formaty.h"
#include "model/TUzel.h"
#include "model/ui/SirkaSloupcu.h"
#include "model/ui/ProstyText.h"
#include "platform/MessageService.h"
#include "regions/SpojeniOblasti.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/TPlanTrasy.h"
#include "settings/TFNast.h"

namespace {

// The search key of a text: lower case without diacritics.
std::string klicHledani(const QString& text) { return OdstranDiakritiku(text.toLower().toStdString()); }

// Sets a flag for the length of a scope.
struct TZamek {
    bool& priznak;
    bool puvodni;
    explicit TZamek(bool& p) : priznak(p), puvodni(p) { priznak = true; }
    ~TZamek() { priznak = puvodni; }
};

}  // namespace

// --- the lists show the plan ---------------------------------------------------------

namespace {

// The rows are kept where they are, so the list keeps its scroll position;
// their captions, icons, places and selection follow the plan.
template <class Ikona>
void naplnSeznamPlanu(QTreeWidget* s, const std::vector<TMistoPlanu>& radky, Ikona&& ikona)
{
    const int n = int(radky.size());
    while (s->topLevelItemCount() > n)
        delete s->takeTopLevelItem(s->topLevelItemCount() - 1);
    while (s->topLevelItemCount() < n)
        s->addTopLevelItem(new QTreeWidgetItem);
    QTreeWidgetItem* prvni = nullptr;
    for (int i = 0; i < n; ++i) {
        const TMistoPlanu& m = radky[size_t(i)];
        QTreeWidgetItem* r = s->topLevelItem(i);
        r->setText(0, QString::fromStdString(m.Popisek()));
        r->setIcon(0, m.Misto ? ikona(m.Misto->TypMista) : QIcon());
        NastavMistoRadku(r, m.Misto);
        r->setSelected(m.Vybrane);
        if (m.Vybrane && !prvni)
            prvni = r;
    }
    if (prvni) {
        s->setCurrentItem(prvni, 0, QItemSelectionModel::NoUpdate);
        s->scrollToItem(prvni);
    }
}

std::vector<int> vybraneRadky(const QTreeWidget* s)
{
    std::vector<int> v;
    for (int i = 0; i < s->topLevelItemCount(); ++i)
        if (s->topLevelItem(i)->isSelected())
            v.push_back(i);
    return v;
}

}  // namespace

void TForm1::zrcadliPlan()
{
    TZamek zamek(ZamekVyberu);
    TZamek program(vyberProgramem_);
    const auto ikona = [this](int typ) { return ikonaSeznamu(typ); };
    naplnSeznamPlanu(ui.LVPruchoziMista, Plan().Pruchozi(), ikona);
    naplnSeznamPlanu(ui.LVZakazanaMista, Plan().Zakazana(), ikona);
    ui.PZakazanaMista->setVisible(!Plan().Zakazana().empty());
    obnovTlacitkaPruchozich();
}

bool TForm1::upravy() const { return ui.MUpravy->isEnabled(); }

// --- via-points ------------------------------------------------------------------

void TForm1::obnovTlacitkaPruchozich()
{
    const int n = Plan().PocetPruchozich();
    const std::vector<int> vybrane = Plan().VybranaPruchozi();
    const int k = vybrane.empty() ? -1 : vybrane.front();
    ui.BNajdiTrasu->setEnabled(n >= 2);
    ui.BPruchoziPred->setEnabled(vybrane.size() == 1 && k > 0);
    ui.BPruchoziZa->setEnabled(vybrane.size() == 1 && k >= 0 && k < n - 1);
    ui.BPruchoziSmaz->setEnabled(!vybrane.empty());
}

void TForm1::poVlozeni()
{
    for (const char* j : {"MNovaTrasa", "BNovaTrasa"})
        Polozka(j)->setVisible(true);
    if (Trasa())
        Polozka("MVlastnostiTrasy")->setEnabled(true);
}

bool TForm1::VlozPruchoziMisto(int index, TUzel* misto)
{
    if (!Plan().Vloz(index, misto))
        return false;
    poVlozeni();
    return true;
}

void TForm1::PresunPruchoziMisto(int z, int na)
{
    const int n = Plan().PocetPruchozich();
    if (z < 0 || z >= n || na < 0 || na >= n || z == na)
        return;
    Plan().Presun(z, na);
    LVPruchoziMistaSelectItem();
}

void TForm1::OdstranOznacenaMista()
{
    Plan().OdstranVybrane();
    poVyprazdneniSeznamu();
    LVPruchoziMistaSelectItem();
}

void TForm1::poVyprazdneniSeznamu()
{
    if (Plan().JePrazdny() && !Trasa()) {
        for (const char* j : {"MNovaTrasa", "BNovaTrasa"})
            Polozka(j)->setVisible(false);
        Polozka("MVlastnostiTrasy")->setEnabled(false);
    }
}

void TForm1::LVPruchoziMistaSelectItem()
{
    if (ZamekVyberu)
        return;
    const std::vector<int> vybrane = Plan().VybranaPruchozi();
    const int n = int(vybrane.size());
    const int pocet = Plan().PocetPruchozich();
    const int k = n > 0 ? vybrane.front() : -1;
    Polozka("MInformacePruchozi")->setEnabled(n == 1 && bool(stav_.Vstupy.ZobrazMisto));
    Polozka("MOznacitPruchozi")->setEnabled(n == 1);
    Polozka("MStartOkruhu")->setEnabled(Plan().LzeZacitOkruh());
    ui.BPruchoziPred->setEnabled(n == 1 && k > 0);
    ui.BPruchoziZa->setEnabled(n == 1 && k < pocet - 1);
    ui.BPruchoziSmaz->setEnabled(n > 0);
    if (n == 1)
        OznacUzelVMape(Plan().Pruchozi()[size_t(k)].Misto);
    if (Mapa())
        Mapa()->UmistiPuntik();
    UmistiPuntikProfilu();
    if (n == 1)
        TPuntik.start();
    else
        TPuntik.stop();
}

void TForm1::TPuntikTimer()
{
    TPuntik.stop();
    if (Mapa())
        Mapa()->UmistiPuntik();
    UmistiPuntikProfilu();
}

void TForm1::BPruchoziPredClick()
{
    const std::vector<int> vybrane = Plan().VybranaPruchozi();
    if (vybrane.size() != 1 || vybrane.front() <= 0)
        return;
    Plan().Prohod(vybrane.front(), vybrane.front() - 1);
    LVPruchoziMistaSelectItem();
}

void TForm1::BPruchoziZaClick()
{
    const std::vector<int> vybrane = Plan().VybranaPruchozi();
    if (vybrane.size() != 1 || vybrane.front() >= Plan().PocetPruchozich() - 1)
        return;
    Plan().Prohod(vybrane.front(), vybrane.front() + 1);
    LVPruchoziMistaSelectItem();
}

void TForm1::BPruchoziSmazClick() { OdstranOznacenaMista(); }

void TForm1::BNajdiTrasuClick() { NajdiTrasu(true, true); }

void TForm1::MStartOkruhuClick()
{
    const std::vector<int> vybrane = Plan().VybranaPruchozi();
    if (vybrane.size() != 1 || vybrane.front() <= 0)
        return;
    Plan().ZacniOkruh();
    LVPruchoziMistaSelectItem();
}

void TForm1::MUzavritTrasuClick()
{
    if (Plan().UzavriOkruh())
        poVlozeni();
}

void TForm1::MStejnouCestouZpetClick()
{
    if (Trasa() && Trasa()->PocetUzlu() > 0)
        Plan().StejnouCestouZpet(*Trasa());
}

void TForm1::MNovaTrasaClick()
{
    if (NabidniUlozeniTrasy())
        ZrusTrasu(true);
}

void TForm1::LVPruchoziMistaDblClick()
{
    const std::vector<int> vybrane = Plan().VybranaPruchozi();
    if (vybrane.size() == 1)
        informaceOMiste(Plan().Pruchozi()[size_t(vybrane.front())].Misto);
}

void TForm1::LVItinerarDblClick()
{
    const auto vybrane = ui.LVItinerar->selectedItems();
    if (!vybrane.isEmpty())
        informaceOMiste(MistoRadku(vybrane.front()));
}

void TForm1::informaceOMiste(TUzel* misto)
{
    if (!misto || !stav_.Vstupy.ZobrazMisto)
        return;
    SkryjBubliny();
    if (upravy()) {
        if (stav_.Vstupy.ZobrazMisto(misto, 1))
            PoUpraveUzlu(misto);
    } else {
        stav_.Vstupy.ZobrazMisto(misto, 2);
    }
}

void TForm1::informaceOCeste(THrana* cesta)
{
    if (!cesta || !stav_.Vstupy.ZobrazCestu)
        return;
    SkryjBubliny();
    if (upravy()) {
        if (stav_.Vstupy.ZobrazCestu(cesta, 1))
            PoUpraveHrany();
    } else {
        stav_.Vstupy.ZobrazCestu(cesta, 2);
    }
}

void TForm1::informaceOObjektu(TEntita* objekt)
{
    if (!objekt || !stav_.Vstupy.ZobrazObjekt)
        return;
    SkryjBubliny();
    if (upravy()) {
        if (stav_.Vstupy.ZobrazObjekt(objekt, 1))
            PoUpraveEntity();
    } else {
        stav_.Vstupy.ZobrazObjekt(objekt, 2);
    }
}

void TForm1::LVPruchoziMistaDragDrop(QTreeWidget* zdroj, QTreeWidgetItem* cil)
{
    QTreeWidget* s = ui.LVPruchoziMista;
    const int radek = cil ? s->indexOfTopLevelItem(cil) : -1;
    const int n = Plan().PocetPruchozich();
    if (zdroj == ui.LVMista) {
        const auto vybrane = ui.LVMista->selectedItems();
        if (vybrane.isEmpty())
            return;
        VlozPruchoziMisto(n == 0 || radek < 0 ? 0 : radek + 1, MistoRadku(vybrane.front()));
    } else if (zdroj == s) {
        const std::vector<int> vybrane = Plan().VybranaPruchozi();
        if (vybrane.empty())
            return;
        PresunPruchoziMisto(vybrane.front(), radek < 0 ? n - 1 : radek);
    }
}

// --- avoided places -----------------------------------------------------------------

void TForm1::PridejZakazanaMista(const std::vector<TUzel*>& mista)
{
    const size_t pred = Plan().Zakazana().size();
    Plan().PridejZakazana(mista, Trasa());
    if (Plan().Zakazana().size() == pred)
        return;
    poVlozeni();
}

void TForm1::SmazZakazanaMista()
{
    if (Plan().VybranaZakazana().empty())
        return;
    Plan().OdstranVybranaZakazana(Trasa() != nullptr);
    poVyprazdneniSeznamu();
}

void TForm1::LVZakazanaMistaSelectItem()
{
    if (ZamekVyberu)
        return;
    const std::vector<int> vybrane = Plan().VybranaZakazana();
    Polozka("MInformace3")->setEnabled(vybrane.size() == 1 && bool(stav_.Vstupy.ZobrazMisto));
    Polozka("MOznacitZakazane")->setEnabled(vybrane.size() == 1);
    if (vybrane.size() == 1)
        OznacUzelVMape(Plan().Zakazana()[size_t(vybrane.front())].Misto);
}

void TForm1::LVZakazanaMistaDblClick()
{
    const std::vector<int> vybrane = Plan().VybranaZakazana();
    if (!vybrane.empty())
        informaceOMiste(Plan().Zakazana()[size_t(vybrane.front())].Misto);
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
    if (vyberProgramem_ || !FNast->OznacovatNazvy || !Mapa() || !misto)
        return;
    ZrusPravitko();
    if (Mapa()->JeUzelZobrazen(misto)) {
        Prekresli(misto, true);
        ZvyraznenoMisto = true;
    } else if (ZvyraznenoMisto) {
        Prekresli(nullptr, true);
        ZvyraznenoMisto = false;
    }
}

void TForm1::zobrazMistoVMape(TUzel* misto)
{
    if (!Mapa() || !misto)
        return;
    ZrusPravitko();
    Mapa()->ZobrazUzel(misto);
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
    ui.BZobrazInfo->setEnabled(je && bool(stav_.Vstupy.ZobrazMisto));
    if (je)
        OznacUzelVMape(MistoRadku(vybrane.front()));
}

void TForm1::BPridejMistoClick()
{
    const auto vybrane = ui.LVMista->selectedItems();
    if (!vybrane.isEmpty())
        VlozPruchoziMisto(Plan().IndexVlozeni(), MistoRadku(vybrane.front()));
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

void TForm1::rozlisStejneNazvy(const QList<QTreeWidgetItem*>& radky) const
{
    std::map<QString, std::vector<QTreeWidgetItem*>> podleNazvu;
    for (QTreeWidgetItem* r : radky)
        podleNazvu[r->text(0)].push_back(r);
    for (const auto& [nazev, stejne] : podleNazvu) {
        if (stejne.size() < 2)
            continue;
        // The map of each place when they lie in different joined maps,
        // else the kind of place. The row names the map by its number, which
        // the narrow panel shows whole; the tool tip names it in full.
        std::vector<std::string> cisla, mapy, druhy;
        for (const QTreeWidgetItem* r : stejne) {
            const TUzel* u = MistoRadku(r);
            const THlavickaOblasti* h =
                u && stav_.SpojeneMapy ? Stat().VsechnyOblasti.NajdiOblast(u->ID / spojeni::NasobekId) : nullptr;
            cisla.push_back(h ? std::to_string(u->ID / spojeni::NasobekId) : std::string());
            mapy.push_back(h ? h->Nazev : std::string());
            druhy.push_back(u ? stav_.Nazvy.TypMista(u->TypMista) : std::string());
        }
        const bool ruzneMapy = std::set<std::string>(cisla.begin(), cisla.end()).size() > 1;
        std::vector<std::string> kde = ruzneMapy ? cisla : druhy, cele = ruzneMapy ? mapy : druhy;
        // Two of one map: the kind too.
        if (ruzneMapy)
            for (size_t i = 0; i < kde.size(); ++i)
                if (std::count(cisla.begin(), cisla.end(), cisla[i]) > 1 && !druhy[i].empty()) {
                    kde[i] = (cisla[i].empty() ? "" : cisla[i] + ", ") + druhy[i];
                    cele[i] = (mapy[i].empty() ? "" : mapy[i] + ", ") + druhy[i];
                }
        const auto seZavorkou = [&nazev = nazev](const std::string& text) {
            return nazev + QStringLiteral(" (") + QString::fromStdString(text) + QLatin1Char(')');
        };
        for (size_t i = 0; i < stejne.size(); ++i)
            if (!kde[i].empty()) {
                stejne[i]->setText(0, seZavorkou(kde[i]));
                // A narrow list may still cut the text: the whole of it on hover.
                stejne[i]->setToolTip(0, ProstyTip(seZavorkou(cele[i].empty() ? kde[i] : cele[i])));
            }
    }
}

void TForm1::EMistoChange()
{
    if (!Oblast() || !Mapa() || ZamekVyberu)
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
    const auto radky = Oblast()->NajdiMista(klic, !upravy(), stav_.Nazvy);
    QList<QTreeWidgetItem*> polozky;
    polozky.reserve(qsizetype(radky.size()));
    QTreeWidgetItem* doplneni = nullptr;
    QString doplneno;
    for (const auto& r : radky) {
        auto* p = new QTreeWidgetItem;
        p->setText(0, QString::fromStdString(r.Sloupce.empty() ? std::string() : r.Sloupce[0]));
        p->setIcon(0, ikonaSeznamu(r.Ikona));
        NastavMistoRadku(p, r.Data);
        if (!doplneni && klicHledani(p->text(0)).starts_with(klic)) {
            doplneni = p;
            doplneno = p->text(0);
        }
        polozky << p;
    }
    rozlisStejneNazvy(polozky);
    l->addTopLevelItems(polozky);
    SloupceDoSirky(l);
    QTreeWidgetItem* vybrana = doplneni ? doplneni : l->topLevelItem(0);
    if (vybrana) {
        vybrana->setSelected(true);
        l->setCurrentItem(vybrana, 0, QItemSelectionModel::NoUpdate);
        l->scrollToItem(vybrana);
    }
    if (doplneni) {
        // Typing on replaces what was completed.
        const QString& cele = doplneno;
        const int napsano = int(text.size());
        ui.EMisto->setText(cele);
        ui.EMisto->setSelection(napsano, int(cele.size()) - napsano);
        // Still the user's typing: undo keys stay with the box.
        ui.EMisto->setModified(true);
    }
    // The highlighted row is the selected one: its commands are offered.
    if (vybrana) {
        ui.BPridejMisto->setEnabled(true);
        ui.BMapa->setEnabled(true);
        ui.BZobrazInfo->setEnabled(bool(stav_.Vstupy.ZobrazMisto));
    } else {
        odznacit();
    }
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
        VlozPruchoziMisto(Plan().IndexVlozeni(), MistoRadku(vybrane.front()));
        e->selectAll();
        return true;
    }
    return false;
}

// --- itinerary switches --------------------------------------------------------------------

void TForm1::MNepojmenovaneClick()
{
    FNast->Nepojmenovane = Polozka("MNepojmenovane")->isChecked();
    if (Trasa())
        vyplnItinerar(FNast->AutoNazev, 100);
    ui.Progress->setValue(0);
}

void TForm1::MAutoNazevClick()
{
    FNast->AutoNazev = Polozka("MAutoNazev")->isChecked();
    if (Trasa())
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
        const std::vector<int> v = Plan().VybranaPruchozi();
        if (v.size() == 1)
            zobrazMistoVMape(Plan().Pruchozi()[size_t(v.front())].Misto);
    });
    na("MStartOkruhu", [this] { MStartOkruhuClick(); });
    na("MZakazanyUzel3", [this] {
        // The selected via-points in row order, each place once.
        std::vector<TUzel*> mista;
        std::set<TUzel*> uz;
        for (const TMistoPlanu& r : Plan().Pruchozi())
            if (r.Vybrane && r.Misto && uz.insert(r.Misto).second)
                mista.push_back(r.Misto);
        PridejZakazanaMista(mista);
    });
    na("MOdstraitPruchozi", [this] { OdstranOznacenaMista(); });
    na("MInformace3", [this] { LVZakazanaMistaDblClick(); });
    na("MOznacitZakazane", [this] {
        const std::vector<int> v = Plan().VybranaZakazana();
        if (v.size() == 1)
            zobrazMistoVMape(Plan().Zakazana()[size_t(v.front())].Misto);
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
    // The user's selection is the plan's; what the program changes comes
    // back from the plan.
    connect(ui.LVPruchoziMista, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (ZamekVyberu)
            return;
        Plan().NastavVyber(vybraneRadky(ui.LVPruchoziMista));
        obnovTlacitkaPruchozich();
        LVPruchoziMistaSelectItem();
    });
    connect(ui.LVPruchoziMista, &QTreeWidget::itemDoubleClicked, this, [this] { LVPruchoziMistaDblClick(); });
    connect(ui.LVZakazanaMista, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (ZamekVyberu)
            return;
        Plan().NastavVyberZakazanych(vybraneRadky(ui.LVZakazanaMista));
        LVZakazanaMistaSelectItem();
    });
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
    } const menu[] = {{ui.LVMista, ui.PopUpMista},
                      {ui.LVPruchoziMista, ui.PopUpPruchozi},
                      {ui.LVZakazanaMista, ui.PopUpZakazana},
                      {ui.LVItinerar, ui.PopUpItinerar}};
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
                Polozka("MInformace1")->setEnabled(bool(stav_.Vstupy.ZobrazMisto));
                for (const char* j : {"MPridatDoTrasy1", "MZakazanyUzel2", "MOznacitVMape1"})
                    Polozka(j)->setEnabled(true);
            } else if (seznam == ui.LVItinerar) {
                const bool je = !seznam->selectedItems().isEmpty();
                Polozka("MInformace2")->setEnabled(je && bool(stav_.Vstupy.ZobrazMisto));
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
    // The plan's changes: the lists show them, the route follows.
    connect(&Plan(), &TPlanTrasy::Zmena, this, [this] { zrcadliPlan(); });
    connect(&Plan(), &TPlanTrasy::Preplanovat, this, [this] { NajdiTrasu(false, false); });
    connect(&Plan(), &TPlanTrasy::ZrusitTrasu, this, [this] { ZrusTrasu(false); });
    Plan().VyberZViceCest = [this](const TUkazateleNaHrany& cesty) { return vyberZViceCest(cesty); };
    zrcadliPlan();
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
