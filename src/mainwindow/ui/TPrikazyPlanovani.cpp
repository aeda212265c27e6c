/*
 * Keeps the plan of via-points and avoided places in step with its two lists and turns it into a
 * route. The plan is the master: the user's selections and commands go into it, its Zmena signal
 * refills the lists through zrcadliPlan, and Preplanovat runs NajdiTrasu quietly. While the
 * program rewrites a list, zamekVyberu_ silences the selection handlers and vyberProgramem_
 * prevents highlighting on the map. The place search fills a third list, from which places go into
 * either of the other two.
 */
#include "mainwindow/ui/TPrikazyPlanovani.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTreeWidget>

#include <algorithm>
#include <map>
#include <set>

#include "language/TZpravy.h"
#include "editor/ui/TFMisto.h"
#include "map/TMapa.h"
#include "program/TStavProgramu.h"
#include "mainwindow/ui/OvladaceHlavnihoOkna.h"
#include "model/Formaty.h"
#include "model/ui/ProstyText.h"
#include "model/ui/SirkaSloupcu.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "regions/SpojeniOblasti.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/TPlanTrasy.h"
#include "routing/ui/TFViceCest.h"
#include "settings/TFNast.h"
#include "mainwindow/ui/TBublinyMapy.h"
#include "mainwindow/ui/TPrikazyMapy.h"
#include "mainwindow/ui/TPrikazyProfilu.h"
#include "model/TUzel.h"

namespace {

// The search key of a text: lower case without diacritics.
std::string klicHledani(const QString& text) { return OdstranDiakritiku(text.toLower().toStdString()); }

// Sets a flag for the length of a scope.
struct TZamek {
    bool& priznak;
    // The former value is put back rather than false, so locks can nest: an inner one leaves the
    // flag set and only the outermost clears it.
    bool puvodni;
    explicit TZamek(bool& p) : priznak(p), puvodni(p) { priznak = true; }
    ~TZamek() { priznak = puvodni; }
};

// The rows are kept where they are, so the list keeps its scroll position;
// their captions, icons, places and selection follow the plan.
void naplnSeznamPlanu(QTreeWidget* s, const std::vector<TMistoPlanu>& radky, TIkonySeznamu& ikony)
{
    // Rows are added or removed only at the end. With five rows and a plan of three, rows 4 and 3
    // go and rows 0 to 2 are rewritten. A row taken out of the tree belongs to the caller, hence
    // the delete.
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
        r->setIcon(0, m.Misto ? ikony.Ikona(m.Misto->TypMista) : QIcon());
        NastavMistoRadku(r, m.Misto);
        // This fires itemSelectionChanged, so the caller must hold zamekVyberu_; otherwise a
        // half-filled selection would be written back into the plan.
        r->setSelected(m.Vybrane);
        if (m.Vybrane && !prvni)
            prvni = r;
    }
    if (prvni) {
        // NoUpdate moves the current row without touching the selection, which would otherwise
        // shrink to this one row.
        s->setCurrentItem(prvni, 0, QItemSelectionModel::NoUpdate);
        s->scrollToItem(prvni);
    }
}

std::vector<int> vybraneRadky(const QTreeWidget* s)
{
    // Walked from the top, so the indices come out ascending, unlike selectedItems(), which
    // promises no order.
    std::vector<int> v;
    for (int i = 0; i < s->topLevelItemCount(); ++i)
        if (s->topLevelItem(i)->isSelected())
            v.push_back(i);
    return v;
}

}  // namespace

TPrikazyPlanovani::TPrikazyPlanovani(TStavProgramu& stav, const TOvladacePlanovani& ovladace, TIkonySeznamu& ikony,
                                     bl::ProgressSink* prubeh, QWidget* rodic)
    : stav_(stav), o_(ovladace), ikony_(ikony), prubeh_(prubeh)
{
    // The timer is a member that also has a parent, so this object must be destroyed before
    // `rodic`: a QObject deletes the children it still has.
    TPuntik.setParent(rodic);
    TPuntik.setObjectName(QStringLiteral("TPuntik"));
    TPuntik.setInterval(300);
    TPuntik.setSingleShot(true);
    connect(&TPuntik, &QTimer::timeout, this, [this] { puntikTimer(); });

    connect(o_.EMisto, &QLineEdit::textChanged, this, [this] { EMistoChange(); });
    connect(o_.LVMista, &QTreeWidget::itemSelectionChanged, this, [this] { LVMistaSelectItem(); });
    // The user's selection is the plan's; what the program changes comes
    // back from the plan.
    connect(o_.LVPruchoziMista, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Without this test, refilling the list from the plan would send each intermediate
        // selection back to the plan.
        if (zamekVyberu_)
            return;
        plan().NastavVyber(vybraneRadky(o_.LVPruchoziMista));
        obnovTlacitkaPruchozich();
        LVPruchoziMistaSelectItem();
    });
    connect(o_.LVZakazanaMista, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (zamekVyberu_)
            return;
        plan().NastavVyberZakazanych(vybraneRadky(o_.LVZakazanaMista));
        LVZakazanaMistaSelectItem();
    });
    // The plan's changes: the lists show them, the route follows.
    connect(&plan(), &TPlanTrasy::Zmena, this, [this] { zrcadliPlan(); });
    // Planning started by a change of the plan shows no messages and leaves the view where it is;
    // the button asks for both.
    connect(&plan(), &TPlanTrasy::Preplanovat, this, [this] { NajdiTrasu(false, false); });
    // Lets the planner ask the user which of several edges to take. Without the dialog or an open
    // region it answers null, meaning nothing was chosen.
    plan().VyberZViceCest = [this](const TUkazateleNaHrany& cesty) -> THrana* {
        if (FViceCest && stav_.Oblast())
            return FViceCest->Vyber(*stav_.Oblast(), &stav_.Stat(), cesty);
        return nullptr;
    };
    // The plan may already hold places, and no signal will come for those.
    zrcadliPlan();
}

// The plan belongs to the state, not to this object, and the callback holds `this`. The signal
// connections need no such care: Qt drops them with their receiver.
TPrikazyPlanovani::~TPrikazyPlanovani() { plan().VyberZViceCest = nullptr; }

TPlanTrasy& TPrikazyPlanovani::plan() const { return stav_.Plan(); }

// The menu's enabled state serves as the editing flag; without a menu the map counts as not
// edited.
bool TPrikazyPlanovani::upravy() const { return o_.MenuUprav && o_.MenuUprav->isEnabled(); }

TUzel* TPrikazyPlanovani::vybraneMisto() const
{
    const auto vybrane = o_.LVMista->selectedItems();
    return vybrane.isEmpty() ? nullptr : MistoRadku(vybrane.front());
}

// --- the lists show the plan ---------------------------------------------------------

void TPrikazyPlanovani::zrcadliPlan()
{
    // Two locks for two routes: the first stops the selection handlers, the second stops
    // oznacUzelVMape, so a change in the plan does not move the highlight on the map.
    TZamek zamek(zamekVyberu_);
    TZamek program(vyberProgramem_);
    naplnSeznamPlanu(o_.LVPruchoziMista, plan().Pruchozi(), ikony_);
    naplnSeznamPlanu(o_.LVZakazanaMista, plan().Zakazana(), ikony_);
    o_.PZakazanaMista->setVisible(!plan().Zakazana().empty());
    obnovTlacitkaPruchozich();
}

void TPrikazyPlanovani::obnovTlacitkaPruchozich()
{
    // Moving needs exactly one selected point with a neighbour on that side. Of three points, row
    // 0 can only go down, row 2 only up and row 1 both ways; deleting takes any number.
    const int n = plan().PocetPruchozich();
    const std::vector<int> vybrane = plan().VybranaPruchozi();
    const int k = vybrane.empty() ? -1 : vybrane.front();
    o_.BNajdiTrasu->setEnabled(n >= 2);
    o_.BPruchoziPred->setEnabled(vybrane.size() == 1 && k > 0);
    o_.BPruchoziZa->setEnabled(vybrane.size() == 1 && k >= 0 && k < n - 1);
    o_.BPruchoziSmaz->setEnabled(!vybrane.empty());
}

// --- via-points ------------------------------------------------------------------

bool TPrikazyPlanovani::VlozPruchoziMisto(int index, TUzel* misto)
{
    // A refused place changes nothing and sends no signal, and the caller learns of it from the
    // result.
    if (!plan().Vloz(index, misto))
        return false;
    emit MistoVlozeno();
    return true;
}

void TPrikazyPlanovani::PresunPruchoziMisto(int z, int na)
{
    const int n = plan().PocetPruchozich();
    // Both are row numbers from 0 to n - 1. Moving a point onto itself is dropped here too, so it
    // causes no change of the plan.
    if (z < 0 || z >= n || na < 0 || na >= n || z == na)
        return;
    plan().Presun(z, na);
    LVPruchoziMistaSelectItem();
}

void TPrikazyPlanovani::OdstranOznacenaMista()
{
    plan().OdstranVybrane();
    poVyprazdneni();
    LVPruchoziMistaSelectItem();
}

void TPrikazyPlanovani::poVyprazdneni()
{
    // An empty plan is announced only when no route is left either, as a route can exist without
    // via-points in the plan.
    if (plan().JePrazdny() && !stav_.Trasa())
        emit PlanVyprazdnen();
}

// Runs on the user's selection, and is also called directly by the commands that move or remove
// points: the refill they cause happens under zamekVyberu_, so no selection signal reaches this
// method.
void TPrikazyPlanovani::LVPruchoziMistaSelectItem()
{
    if (zamekVyberu_)
        return;
    const std::vector<int> vybrane = plan().VybranaPruchozi();
    const int n = int(vybrane.size());
    const int pocet = plan().PocetPruchozich();
    const int k = n > 0 ? vybrane.front() : -1;
    emit VyberPruchozichZmenen();
    o_.BPruchoziPred->setEnabled(n == 1 && k > 0);
    // With n == 1, k is a real row; the -1 of an empty selection never gets past the first
    // condition.
    o_.BPruchoziZa->setEnabled(n == 1 && k < pocet - 1);
    o_.BPruchoziSmaz->setEnabled(n > 0);
    if (n == 1)
        oznacUzelVMape(plan().Pruchozi()[size_t(k)].Misto);
    if (stav_.Mapa())
        stav_.Mapa()->UmistiPuntik();
    emit PresunoutPuntik();
    // The dot is placed at once and, for a single selected point, once more when the timer ends.
    // start() restarts a running timer, so quick moves through the list give one late placement,
    // 300 ms after the last; an empty or multiple selection cancels it.
    if (n == 1)
        TPuntik.start();
    else
        TPuntik.stop();
}

void TPrikazyPlanovani::puntikTimer()
{
    TPuntik.stop();
    // The map may have been closed while the timer ran, so it is tested again.
    if (stav_.Mapa())
        stav_.Mapa()->UmistiPuntik();
    emit PresunoutPuntik();
}

void TPrikazyPlanovani::BPruchoziPredClick()
{
    const std::vector<int> vybrane = plan().VybranaPruchozi();
    // The same condition as the button's, so the index above can never be -1 even if the command
    // is called while the button is off.
    if (vybrane.size() != 1 || vybrane.front() <= 0)
        return;
    plan().Prohod(vybrane.front(), vybrane.front() - 1);
    LVPruchoziMistaSelectItem();
}

void TPrikazyPlanovani::BPruchoziZaClick()
{
    const std::vector<int> vybrane = plan().VybranaPruchozi();
    // Mirrors the test for moving up: of three points, row 2 is the last and has nothing to swap
    // with.
    if (vybrane.size() != 1 || vybrane.front() >= plan().PocetPruchozich() - 1)
        return;
    plan().Prohod(vybrane.front(), vybrane.front() + 1);
    LVPruchoziMistaSelectItem();
}

void TPrikazyPlanovani::BPruchoziSmazClick() { OdstranOznacenaMista(); }

void TPrikazyPlanovani::BNajdiTrasuClick() { NajdiTrasu(true, true); }

void TPrikazyPlanovani::NajdiTrasu(bool zpravy, bool zoom)
{
    if (!stav_.Oblast() || !stav_.Mapa())
        return;
    if (plan().PocetPruchozich() >= 2 && prubeh_)
        prubeh_->setPosition(0);
    TNaplanovanaTrasa n = plan().Naplanuj(prubeh_, 70);
    // A non-negative value is the row of the via-point named in the message. The current route
    // stays as it was, and a quiet call just ends.
    if (n.StejnaMista >= 0) {
        if (zpravy)
            bl::showMessage(NahradText(Zpravy().Form1.MistaVTrase, "#",
                                       plan().Pruchozi()[size_t(n.StejnaMista)].Popisek()),
                            bl::MessageKind::Error);
        return;
    }
    if (!n.Trasa)
        return;
    std::unique_ptr<TTrasa>& r = n.Trasa;
    // An incomplete route is only reported, not rejected: if it has any length it is still taken
    // over below.
    if (!r->Kompletni && zpravy)
        bl::showMessage(Zpravy().Form1.SpojeniNenalezeno, bl::MessageKind::Information);
    // A result of zero length does not replace the current route.
    if (r->Delka != 0) {
        if (TTrasa* t = stav_.Trasa()) {
            // The route keeps its identity (id, name, note) across planning.
            t->Vymaz();
            // The route object is refilled in place, so pointers to it stay valid. Kompletni is
            // then copied separately, so that it speaks of the new planning and not the old.
            t->PripojTrasu(*r);
            t->Kompletni = r->Kompletni;
        } else {
            // `r` refers to n.Trasa, which is empty after the move, so nothing below may use it;
            // n.RucniUseky is a separate member and can still be read.
            stav_.NahradTrasu(std::move(r));
        }
        // Set before the signal, so receivers already see whether this route has legs picked by
        // hand.
        stav_.NastavRucniUseky(n.RucniUseky);
        emit TrasaNaplanovana(zoom);
        // Set after the signal, so the route ends up marked as changed whatever a direct receiver
        // did to the mark.
        stav_.NastavTrasaZmenena(true);
        stav_.OznamZmenuTrasy();
    }
    if (prubeh_)
        prubeh_->setPosition(0);
}

void TPrikazyPlanovani::MStartOkruhuClick()
{
    const std::vector<int> vybrane = plan().VybranaPruchozi();
    // The first point already is the start, so only a later one qualifies. ZacniOkruh gets no
    // index and works from the plan's own selection, which this test has checked.
    if (vybrane.size() != 1 || vybrane.front() <= 0)
        return;
    plan().ZacniOkruh();
    LVPruchoziMistaSelectItem();
}

void TPrikazyPlanovani::MUzavritTrasuClick()
{
    // The signal goes out only if the plan reports that it closed the circuit.
    if (plan().UzavriOkruh())
        emit MistoVlozeno();
}

void TPrikazyPlanovani::MStejnouCestouZpetClick()
{
    if (stav_.Trasa() && stav_.Trasa()->PocetUzlu() > 0)
        plan().StejnouCestouZpet(*stav_.Trasa());
}

void TPrikazyPlanovani::LVPruchoziMistaDblClick()
{
    const std::vector<int> vybrane = plan().VybranaPruchozi();
    if (vybrane.size() == 1)
        emit InformaceOMiste(plan().Pruchozi()[size_t(vybrane.front())].Misto);
}

void TPrikazyPlanovani::LVPruchoziMistaDragDrop(QTreeWidget* zdroj, QTreeWidgetItem* cil)
{
    QTreeWidget* s = o_.LVPruchoziMista;
    // A drop on the empty area below the rows has no target and gives -1, which the two sources
    // treat differently.
    const int radek = cil ? s->indexOfTopLevelItem(cil) : -1;
    const int n = plan().PocetPruchozich();
    if (zdroj == o_.LVMista) {
        if (o_.LVMista->selectedItems().isEmpty())
            return;
        // A place from the search goes below the row it was dropped on: row 2 gives index 3. An
        // empty plan, or a drop beside the rows, gives index 0.
        VlozPruchoziMisto(n == 0 || radek < 0 ? 0 : radek + 1, vybraneMisto());
    } else if (zdroj == s) {
        const std::vector<int> vybrane = plan().VybranaPruchozi();
        if (vybrane.empty())
            return;
        // Within the list, only the first selected point moves, and it takes the number of the
        // target row; dropped beside the rows, it goes to the end.
        PresunPruchoziMisto(vybrane.front(), radek < 0 ? n - 1 : radek);
    }
}

void TPrikazyPlanovani::OznacPruchoziVMape()
{
    const std::vector<int> v = plan().VybranaPruchozi();
    if (v.size() == 1 && plan().Pruchozi()[size_t(v.front())].Misto)
        emit UkazatMisto(plan().Pruchozi()[size_t(v.front())].Misto);
}

void TPrikazyPlanovani::ZakazVybranaPruchozi()
{
    // The selected via-points in row order, each place once.
    std::vector<TUzel*> mista;
    std::set<TUzel*> uz;
    // insert().second is false for a place already seen. A selection of A, B, A, as in a circuit,
    // gives A, B; a row without a place is skipped.
    for (const TMistoPlanu& r : plan().Pruchozi())
        if (r.Vybrane && r.Misto && uz.insert(r.Misto).second)
            mista.push_back(r.Misto);
    PridejZakazanaMista(mista);
}

// --- avoided places -----------------------------------------------------------------

void TPrikazyPlanovani::PridejZakazanaMista(const std::vector<TUzel*>& mista)
{
    // The size before and after tells whether anything was added, so a request that adds nothing
    // sends no signal.
    const size_t pred = plan().Zakazana().size();
    plan().PridejZakazana(mista, stav_.Trasa());
    if (plan().Zakazana().size() == pred)
        return;
    emit MistoVlozeno();
}

void TPrikazyPlanovani::SmazZakazanaMista()
{
    if (plan().VybranaZakazana().empty())
        return;
    plan().OdstranVybranaZakazana(stav_.Trasa() != nullptr);
    poVyprazdneni();
}

void TPrikazyPlanovani::LVZakazanaMistaSelectItem()
{
    if (zamekVyberu_)
        return;
    const std::vector<int> vybrane = plan().VybranaZakazana();
    emit VyberZakazanychZmenen();
    if (vybrane.size() == 1)
        oznacUzelVMape(plan().Zakazana()[size_t(vybrane.front())].Misto);
}

void TPrikazyPlanovani::LVZakazanaMistaDblClick()
{
    const std::vector<int> vybrane = plan().VybranaZakazana();
    // With several rows selected the first one is shown, whereas the via-point list answers a
    // double click only for a single selected row.
    if (!vybrane.empty())
        emit InformaceOMiste(plan().Zakazana()[size_t(vybrane.front())].Misto);
}

void TPrikazyPlanovani::LVZakazanaMistaDragDrop(QTreeWidget* zdroj)
{
    // Drags from the search and from the via-points are accepted; a drag within this list does
    // nothing. Of several selected rows only the first is taken.
    if (zdroj != o_.LVMista && zdroj != o_.LVPruchoziMista)
        return;
    const auto vybrane = zdroj->selectedItems();
    if (!vybrane.isEmpty())
        PridejZakazanaMista({MistoRadku(vybrane.front())});
}

void TPrikazyPlanovani::OznacZakazaneVMape()
{
    const std::vector<int> v = plan().VybranaZakazana();
    if (v.size() == 1 && plan().Zakazana()[size_t(v.front())].Misto)
        emit UkazatMisto(plan().Zakazana()[size_t(v.front())].Misto);
}

// --- showing places on the map ------------------------------------------------------

void TPrikazyPlanovani::oznacUzelVMape(TUzel* misto)
{
    // Highlighting is for the user's own selection, and only if the settings want it.
    if (vyberProgramem_ || !FNast->OznacovatNazvy || !stav_.Mapa() || !misto)
        return;
    emit ZrusitPravitko();
    // A place that is not displayed cannot be highlighted, so an earlier highlight is taken away
    // instead of pointing to the wrong place. The flag makes sure this is sent once and not for
    // every further selection.
    if (stav_.Mapa()->JeUzelZobrazen(misto)) {
        emit ZvyraznitMisto(misto);
        zvyraznenoMisto_ = true;
    } else if (zvyraznenoMisto_) {
        emit ZvyraznitMisto(nullptr);
        zvyraznenoMisto_ = false;
    }
}

// --- the place search ------------------------------------------------------------------

void TPrikazyPlanovani::LVMistaSelectItem()
{
    if (zamekVyberu_)
        return;
    const bool je = !o_.LVMista->selectedItems().isEmpty();
    o_.BPridejMisto->setEnabled(je);
    o_.BMapa->setEnabled(je);
    // The information command also needs its form; the other two need just a selected place.
    o_.BZobrazInfo->setEnabled(je && FMisto != nullptr);
    if (je)
        oznacUzelVMape(vybraneMisto());
}

void TPrikazyPlanovani::BPridejMistoClick()
{
    if (!o_.LVMista->selectedItems().isEmpty())
        VlozPruchoziMisto(plan().IndexVlozeni(), vybraneMisto());
}

void TPrikazyPlanovani::BMapaClick()
{
    if (TUzel* misto = vybraneMisto())
        emit UkazatMisto(misto);
}

void TPrikazyPlanovani::BZobrazInfoClick()
{
    if (TUzel* misto = vybraneMisto())
        emit InformaceOMiste(misto);
}

void TPrikazyPlanovani::ZakazVybraneMisto()
{
    if (!o_.LVMista->selectedItems().isEmpty())
        PridejZakazanaMista({vybraneMisto()});
}

void TPrikazyPlanovani::rozlisStejneNazvy(const QList<QTreeWidgetItem*>& radky) const
{
    // Grouped by the caption as it stands, so this must run after all captions are set and before
    // anything is added to them. A name that occurs once keeps its plain caption.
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
            // In joined maps a place's ID carries the number of its map as the quotient by
            // NasobekId. In a single map, or if the catalogue does not know the number, the map
            // texts stay empty.
            const THlavickaOblasti* h = u && stav_.SpojeneMapy()
                                            ? stav_.Stat().VsechnyOblasti.NajdiOblast(u->ID / spojeni::NasobekId)
                                            : nullptr;
            cisla.push_back(h ? std::to_string(u->ID / spojeni::NasobekId) : std::string());
            mapy.push_back(h ? h->Nazev : std::string());
            druhy.push_back(u ? stav_.Nazvy().TypMista(u->TypMista) : std::string());
        }
        // Take three rows of one name, a village and a hill from map 12 and a village from map 15.
        // The numbers differ, so the third gets "(15)"; 12 occurs twice, so the first two get
        // "(12, village)" and "(12, hill)". If all came from one map, the kinds alone would be
        // added.
        const bool ruzneMapy = std::set<std::string>(cisla.begin(), cisla.end()).size() > 1;
        std::vector<std::string> kde = ruzneMapy ? cisla : druhy, cele = ruzneMapy ? mapy : druhy;
        // Two of one map: the kind too.
        if (ruzneMapy)
            for (size_t i = 0; i < kde.size(); ++i)
                if (std::count(cisla.begin(), cisla.end(), cisla[i]) > 1 && !druhy[i].empty()) {
                    kde[i] = (cisla[i].empty() ? "" : cisla[i] + ", ") + druhy[i];
                    cele[i] = (mapy[i].empty() ? "" : mapy[i] + ", ") + druhy[i];
                }
        // A structured binding such as `nazev` is captured under an explicit name, as a plain
        // capture of one is not accepted before C++20.
        const auto seZavorkou = [&nazev = nazev](const std::string& text) {
            return nazev + QStringLiteral(" (") + QString::fromStdString(text) + QLatin1Char(')');
        };
        // A row about which nothing is known keeps its bare name.
        for (size_t i = 0; i < stejne.size(); ++i)
            if (!kde[i].empty()) {
                stejne[i]->setText(0, seZavorkou(kde[i]));
                // A narrow list may still cut the text: the whole of it on hover.
                stejne[i]->setToolTip(0, ProstyTip(seZavorkou(cele[i].empty() ? kde[i] : cele[i])));
            }
    }
}

void TPrikazyPlanovani::EMistoChange()
{
    if (!stav_.Oblast() || !stav_.Mapa() || zamekVyberu_)
        return;
    QTreeWidget* l = o_.LVMista;
    const QString text = o_.EMisto->text();
    const auto odznacit = [this] {
        for (QAbstractButton* b : {o_.BPridejMisto, o_.BMapa, o_.BZobrazInfo})
            b->setEnabled(false);
    };
    // Held to the end of the method: clearing and selecting rows must not start the selection
    // handler, and setText below must not start this search again.
    TZamek zamek(zamekVyberu_);
    l->clear();
    if (text.isEmpty()) {
        odznacit();
        return;
    }
    const std::string klic = klicHledani(text);
    const auto radky = stav_.Oblast()->NajdiMista(klic, !upravy(), stav_.Nazvy());
    QList<QTreeWidgetItem*> polozky;
    polozky.reserve(qsizetype(radky.size()));
    QTreeWidgetItem* doplneni = nullptr;
    QString doplneno;
    for (const auto& r : radky) {
        auto* p = new QTreeWidgetItem;
        p->setText(0, QString::fromStdString(r.Sloupce.empty() ? std::string() : r.Sloupce[0]));
        p->setIcon(0, ikony_.Ikona(r.Ikona));
        NastavMistoRadku(p, r.Data);
        // The first row that begins with the typed text completes it. Both sides go through
        // klicHledani, so "pri" finds "Příbor".
        if (!doplneni && klicHledani(p->text(0)).starts_with(klic)) {
            doplneni = p;
            // Saved before rozlisStejneNazvy adds its bracket, so the box is completed with the
            // bare name.
            doplneno = p->text(0);
        }
        polozky << p;
    }
    rozlisStejneNazvy(polozky);
    l->addTopLevelItems(polozky);
    SloupceDoSirky(l);
    // If no name begins with the text, the first row found is selected and the typed text is left
    // alone. With no rows at all this is null.
    QTreeWidgetItem* vybrana = doplneni ? doplneni : l->topLevelItem(0);
    if (vybrana) {
        vybrana->setSelected(true);
        l->setCurrentItem(vybrana, 0, QItemSelectionModel::NoUpdate);
        l->scrollToItem(vybrana);
    }
    if (doplneni) {
        // Typing on replaces what was completed.
        const QString& cele = doplneno;
        // After typing "Pra" with "Praha" found, the box shows "Praha" with two characters
        // selected from position 3.
        const int napsano = int(text.size());
        o_.EMisto->setText(cele);
        o_.EMisto->setSelection(napsano, int(cele.size()) - napsano);
        // Still the user's typing: undo keys stay with the box.
        o_.EMisto->setModified(true);
    }
    // The highlighted row is the selected one: its commands are offered.
    if (vybrana) {
        // Set by hand, because the lock keeps LVMistaSelectItem from running. For the same reason
        // typing does not highlight the place on the map.
        o_.BPridejMisto->setEnabled(true);
        o_.BMapa->setEnabled(true);
        o_.BZobrazInfo->setEnabled(FMisto != nullptr);
    } else {
        odznacit();
    }
}

bool TPrikazyPlanovani::EMistoKeyPress(int klavesa)
{
    QLineEdit* e = o_.EMisto;
    if (klavesa == Qt::Key_Backspace) {
        // A selection reaching the end of the text is taken for a completion. In "Praha" with "ha"
        // selected, the text is cut to "Pra" and the key then leaves "Pr". Without the cut, the
        // key would remove just the selection, the search would complete "Pra" again, and
        // Backspace would seem to do nothing.
        if (e->hasSelectedText() && e->selectionStart() + e->selectedText().size() == e->text().size()) {
            // The cut alone must not start a search; the key's own deletion does that afterwards.
            TZamek zamek(zamekVyberu_);
            const int zacatek = e->selectionStart();
            e->setText(e->text().left(zacatek));
            e->setCursorPosition(zacatek);
        }
        // The key itself then deletes the last typed character.
        return false;
    }
    if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
        // With nothing to insert, Enter is left to its usual handling.
        if (o_.LVMista->selectedItems().isEmpty())
            return false;
        VlozPruchoziMisto(plan().IndexVlozeni(), vybraneMisto());
        // The whole text is selected, so the next name can be typed straight over it. The result
        // is true even if the plan refused the place.
        e->selectAll();
        return true;
    }
    return false;
}

// --- itinerary switches --------------------------------------------------------------------

void TPrikazyPlanovani::MNepojmenovaneClick(bool zapnuto)
{
    // The setting is kept even without a route and then applies when an itinerary is next filled
    // in.
    FNast->Nepojmenovane = zapnuto;
    if (stav_.Trasa())
        emit VyplnitItinerar();
    if (prubeh_)
        prubeh_->setPosition(0);
}

void TPrikazyPlanovani::MAutoNazevClick(bool zapnuto)
{
    FNast->AutoNazev = zapnuto;
    // Only the itinerary is filled in again; the route itself is not planned anew.
    if (stav_.Trasa())
        emit VyplnitItinerar();
    if (prubeh_)
        prubeh_->setPosition(0);
}
