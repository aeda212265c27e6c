/*
 * Runs one modal dialog for picking a saved, marked or on-line route, or for naming a route to be
 * saved. The public entry points set the mode members and then share zobrazModalne, which fills
 * the place filter and the list and runs the event loop. A change of the selected row goes through
 * vyberZmenen, which keeps vybrana_, the buttons and the preview in step and starts the download
 * of an on-line route. Two workers bring the on-line list and the single route; their results
 * count only for the run that started them. The rows hold plain pointers to routes owned by the
 * list in trasy_, so replacing or deleting a route must also settle its row and vybrana_.
 */
#include "routing/ui/TFTrasa.h"

#include "ui_TFTrasa.h"

#include "ui_TFDetailTrasy.h"

#include "gps/OnLineTrasy.h"
#include "language/ChybySite.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "model/Geometrie.h"
#include "model/Piktogramy.h"
#include "model/Slozky.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TPlatno.h"
#include "model/ui/RazeniSloupcu.h"
#include "model/TUzel.h"
#include "model/ui/SirkaSloupcu.h"
#include "platform/Dpi.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "platform/Worker.h"
#include "regions/MalaPismena.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/TProfil.h"
#include "routing/TProfilIkony.h"
#include "routing/ui/IkonyTras.h"
#include "routing/ui/TFDetailTrasy.h"
#include "settings/TFNast.h"
#include "settings/ui/TFNastTras.h"

#include <QCollator>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

TFTrasa* FTrasa = nullptr;

namespace {

constexpr const char* SekceStavu = "FTrasa";
// Column 0 of a list row holds its route under RoleTrasy, and the other sortable columns hold a
// number under RoleKlice. RoleUzlu has the same value as RoleTrasy, but it is used in the items of
// the place combo, so the two do not meet.
constexpr int RoleTrasy = Qt::UserRole;
constexpr int RoleKlice = Qt::UserRole + 1;
constexpr int RoleUzlu = Qt::UserRole;
constexpr int TuristickaZnamka = 81;
// Bounds both the stored sort column (0 to 5) and the loop that hides the detail columns, so it
// has to grow with any new column.
constexpr int PocetSloupcu = 6;
constexpr int SloupecNarocnosti = 3;
constexpr int SloupecTypu = 4;
constexpr int SloupecPoznamky = 5;
constexpr int VychoziTolerance = 0;

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Both sides of the name search pass through this, so the typed "rip" finds "Říp".
std::string pripraveny(const QString& s)
{
    return MalaPismena(OdstranDiakritiku(s.toStdString()));
}

// Built once, on first use, with the default locale of that moment; a later change of the default
// locale does not reach it.
const QCollator& razeni()
{
    static const QCollator c = [] {
        QCollator k{QLocale()};
        k.setCaseSensitivity(Qt::CaseSensitive);
        return k;
    }();
    return c;
}

// A row of the route list, sorted as the column asks: names and notes by
// the locale, numbers and icons by value.
class TRadekTrasy : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Comparing the shown texts would put "10.0 km" before "9.5 km", so the numeric columns
    // compare the values stored under RoleKlice. A row that is not in a tree yet compares by name.
    bool operator<(const QTreeWidgetItem& jiny) const override
    {
        const int s = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (s == 0 || s == SloupecPoznamky)
            return razeni().compare(text(s), jiny.text(s)) < 0;
        return data(s, RoleKlice).toDouble() < jiny.data(s, RoleKlice).toDouble();
    }
};

// The difficulty and bike-type icons stand in the middle of their columns.
class TStredIkony : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        // The base call fills the option from the model, so it has to come first or it could
        // overwrite the alignment set below. With the icon placed on top it has the whole cell
        // width to be centred in.
        QStyledItemDelegate::initStyleOption(o, i);
        o->decorationAlignment = Qt::AlignCenter;
        o->decorationPosition = QStyleOptionViewItem::Top;
        o->displayAlignment = Qt::AlignCenter;
    }
};

// Lets the profile drawing and the route writing report to the dialog's progress bar. The bar is
// not owned, and its current range is what maximum() returns, so it is 0 while cekani(true) shows
// the busy state.
class TPrubehLisy : public bl::ProgressSink {
public:
    explicit TPrubehLisy(QProgressBar* lista) : lista_(lista) { lista_->setRange(0, 100); }
    int position() const override { return lista_->value(); }
    void setPosition(int p) override { lista_->setValue(p); }
    int maximum() const override { return lista_->maximum(); }

private:
    QProgressBar* lista_;
};

// Whether the route passes within `tolerance` km of the place (0: through it).
bool prochazi(const TTrasa& t, const TUzel& misto, int tolerance)
{
    // At tolerance 0 only the ids of the route's nodes count, not their coordinates. Above 0 the
    // nodes are tried first and then the shape points of the edges, with the limit itself
    // included; distance is measured to these points, not to the lines between them. Null nodes
    // and edges without a shape are skipped.
    if (tolerance <= 0)
        return std::any_of(t.Uzly->begin(), t.Uzly->end(), [&](const TUzel* u) { return u && u->ID == misto.ID; });
    for (const TUzel* u : *t.Uzly)
        if (u && Vzdalenost(misto.X, misto.Y, u->X, u->Y) <= tolerance)
            return true;
    for (const THrana* h : *t.Hrany) {
        if (!h || !h->BodyTvaru)
            continue;
        for (int i = 0; i < h->BodyTvaru->Pocet(); ++i) {
            const TBod* b = h->BodyTvaru->Bod(i);
            if (Vzdalenost(misto.X, misto.Y, b->X, b->Y) <= tolerance)
                return true;
        }
    }
    return false;
}

// Gives null for no row and for a row without a stored route. The pointer stays owned by the route
// list.
TTrasa* trasaRadku(const QTreeWidgetItem* r)
{
    return r ? static_cast<TTrasa*>(r->data(0, RoleTrasy).value<void*>()) : nullptr;
}

// Takes the route out of the list, keeping the order of the others; the
// list's former order is returned for putting it back.
std::vector<TTrasa*> vyjmi(TUkazateleNaTrasy& seznam, const TTrasa* trasa)
{
    // The list can only be emptied from its end, and release() keeps each route alive while it is
    // outside. From A, B, C without B the list becomes A, C and the returned order is A, B, C; the
    // caller then answers for B, which is in no list.
    std::vector<TTrasa*> poradi(seznam.begin(), seznam.end());
    while (auto t = seznam.SmazPosledni())
        t.release();
    for (TTrasa* t : poradi)
        if (t != trasa)
            seznam.Pridej(t);
    return poradi;
}

// Empties the list again before refilling it, so the removed route returns to its old place and
// not to the end.
void vratPoradi(TUkazateleNaTrasy& seznam, const std::vector<TTrasa*>& poradi)
{
    while (auto t = seznam.SmazPosledni())
        t.release();
    for (TTrasa* t : poradi)
        seznam.Pridej(t);
}

}  // namespace

// The settings and detail dialogs are held by reference and must outlive this one. Signals are
// connected here once; the handlers tell the modes apart by ukladani_, rezimSeznamu_ and the other
// state members.
TFTrasa::TFTrasa(TFNast& nast, TFNastTras& nastTras, TFDetailTrasy& detail, QWidget* rodic)
    : QDialog(rodic), nast_(nast), nastTras_(nastTras), detail_(detail), nazvy_(std::make_unique<TNazvyKonstant>())
{
    ui_ = std::make_unique<Ui::TFTrasa>();
    ui_->setupUi(this);
    *nazvy_ = VychoziNazvyKonstant();
    prubeh_ = std::make_unique<TPrubehLisy>(ui_->PBPrubeh);
    QPalette bila = ui_->PProfil->palette();
    bila.setColor(QPalette::Window, Qt::white);
    ui_->PProfil->setPalette(bila);

    QHeaderView* hlavicka = ui_->LVTrasy->header();
    hlavicka->setSectionsClickable(true);
    hlavicka->setSortIndicatorShown(true);
    ui_->LVTrasy->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    ui_->LVTrasy->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    ui_->LVTrasy->headerItem()->setTextAlignment(SloupecNarocnosti, Qt::AlignCenter);
    ui_->LVTrasy->headerItem()->setTextAlignment(SloupecTypu, Qt::AlignCenter);
    auto* stred = new TStredIkony(ui_->LVTrasy);
    ui_->LVTrasy->setItemDelegateForColumn(SloupecNarocnosti, stred);
    ui_->LVTrasy->setItemDelegateForColumn(SloupecTypu, stred);
    // The designed size at this screen's dpi.
    const int ppi = bl::dpiX(this);
    // A design of 800 x 600 becomes 1200 x 900 at 144 dpi and stays as it is at 96, but never goes
    // below what the contents need.
    resize((size() * ppi / 96).expandedTo(minimumSizeHint()));
    // Column widths follow the font: if the sample text measures 60 pixels, the number columns get
    // 72 and the name column 108. The name width is kept because rozsirNazev starts from it again
    // after each fill.
    const int sirka = fontMetrics().horizontalAdvance(QStringLiteral("0000.0 km")) + 12;
    sirkaNazvu_ = 3 * sirka / 2;
    ui_->LVTrasy->setColumnWidth(0, sirkaNazvu_);
    ui_->LVTrasy->setColumnWidth(1, sirka);
    ui_->LVTrasy->setColumnWidth(2, sirka);
    ui_->LVTrasy->setColumnWidth(SloupecNarocnosti, fontMetrics().horizontalAdvance(QStringLiteral("Nár.")) + 20);
    ui_->LVTrasy->setColumnWidth(SloupecTypu, fontMetrics().horizontalAdvance(QStringLiteral("Typ")) + 24);

    // The sort column and direction live in members and not just in the header, so they survive a
    // refill of the list and can be stored by UlozStav.
    connect(hlavicka, &QHeaderView::sectionClicked, this, [this](int sloupec) {
        PrepniRazeni(sloupec, sloupecRazeni_, vzestupne_);
        seradit();
    });
    connect(ui_->LVTrasy, &QTreeWidget::itemSelectionChanged, this, &TFTrasa::vyberZmenen);
    connect(ui_->LVTrasy, &QTreeWidget::itemActivated, this, &TFTrasa::Potvrd);
    // textEdited comes only from typing. With textChanged the setText calls in vyberZmenen and in
    // the completion would start nazevUpraven again.
    connect(ui_->ENazev, &QLineEdit::textEdited, this, &TFTrasa::nazevUpraven);
    connect(ui_->CUzel, &QComboBox::currentIndexChanged, this, &TFTrasa::uzelZvolen);
    // The tolerance matters only with a place chosen; without one the list stays and keeps its
    // selection.
    connect(ui_->SETolerance, &QSpinBox::valueChanged, this, [this] {
        if (TUzel* u = zvolenyUzel())
            NaplnSeznam(u);
    });
    connect(ui_->BOK, &QPushButton::clicked, this, &TFTrasa::Potvrd);
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->BOdstranit, &QPushButton::clicked, this, &TFTrasa::OdstranTrasu);
    // The detail columns and the estimated icons depend on these settings, so the list is built
    // again once they are confirmed.
    connect(ui_->BNastaveni, &QPushButton::clicked, this, [this] {
        if (nastTras_.Zobraz())
            NaplnSeznam(zvolenyUzel());
    });
    // When saving, the name typed so far goes into the route first, so the detail dialog shows it,
    // and comes back to the edit only after OK. When opening, the selected route is shown
    // read-only.
    connect(ui_->BDetaily, &QPushButton::clicked, this, [this] {
        if (ukladani_ && ukladana_) {
            ukladana_->Nazev = ui_->ENazev->text().toStdString();
            if (detail_.Zobraz(*ukladana_, TFDetailTrasy::Uprava, *nazvy_))
                ui_->ENazev->setText(q(ukladana_->Nazev));
        } else if (vybrana_) {
            detail_.Zobraz(*vybrana_, TFDetailTrasy::JenCteni, *nazvy_);
        }
    });
    THledani.setInterval(2000);
    THledani.setSingleShot(true);
    connect(&THledani, &QTimer::timeout, this, &TFTrasa::hledaniVyprselo);
    ui_->CUzel->installEventFilter(this);
    ui_->ENazev->installEventFilter(this);
    ui_->LVTrasy->installEventFilter(this);
    // The preview follows its panel's size: the panel has none until shown.
    ui_->IProfil->installEventFilter(this);
    // Separate workers for the list and for one route: a change of row abandons the route's
    // download without touching the list's.
    seznam_ = new bl::Worker(this);
    seznam_->setObjectName(QStringLiteral("WSeznam"));
    stahovani_ = new bl::Worker(this);
    stahovani_->setObjectName(QStringLiteral("WTrasa"));
    for (bl::Worker* w : {seznam_, stahovani_})
        connect(w, &bl::Worker::progress, this, [this](int p) {
            // Progress with a known percentage ends the busy state, in which cekani had set the
            // range to 0 to 0.
            ui_->PBPrubeh->setRange(0, 100);
            ui_->PBPrubeh->setValue(p);
        });

    RegistrujFormular(this, QStringLiteral("FTrasa"));
}

// The workers are children of the dialog, but Qt would delete them only in the base destructor,
// after ui_ and the other members are gone. Their callbacks use those members, so they are deleted
// here first.
TFTrasa::~TFTrasa()
{
    // Downloads stop at once; their threads are waited for, briefly.
    delete seznam_;
    delete stahovani_;
    if (FTrasa == this)
        FTrasa = nullptr;
}

// One above the highest id in use: 3 and 7 give 8, and an empty list gives 0. Gaps left by deleted
// routes are not filled.
int TFTrasa::NoveId(const TUkazateleNaTrasy& trasy)
{
    int id = -1;
    for (const TTrasa* t : trasy)
        id = std::max(id, t->ID);
    return id + 1;
}

void TFTrasa::NactiStav(const bl::IniStore& stav)
{
    // Stored values are clamped to what the controls accept: a tolerance of 12 becomes 9 and a
    // sort column of 8 becomes 5, the last one. The order is applied when the list is next filled.
    ui_->SETolerance->setValue(std::clamp(stav.readInt(SekceStavu, "Tolerance", VychoziTolerance), 0, 9));
    sloupecRazeni_ = std::clamp(stav.readInt(SekceStavu, "TrasyRaditSloupec", 0), 0, PocetSloupcu - 1);
    vzestupne_ = stav.readBool(SekceStavu, "TrasyRaditVzestupne", true);
}

void TFTrasa::UlozStav(bl::IniStore& stav) const
{
    stav.writeInt(SekceStavu, "Tolerance", ui_->SETolerance->value());
    stav.writeInt(SekceStavu, "TrasyRaditSloupec", sloupecRazeni_);
    stav.writeBool(SekceStavu, "TrasyRaditVzestupne", vzestupne_);
}

// Returns the chosen route, still owned by trasy, or null when the dialog was cancelled. The mode
// members are set before zobrazModalne because the filling of the filter and the list reads them.
TTrasa* TFTrasa::Otevri(TOblast* oblast, TUkazateleNaTrasy* trasy, const TNazvyKonstant& nazvy,
                        bool nepojmenovanaMista, int rezimSeznamu)
{
    *nazvy_ = nazvy;
    oblast_ = oblast;
    trasy_ = trasy;
    ukladani_ = false;
    ukladana_ = nullptr;
    nepojmenovana_ = nepojmenovanaMista;
    rezimSeznamu_ = std::clamp(rezimSeznamu, UlozeneTrasy, ZnaceneTrasy);
    ui_->LVTrasy->setFocus();
    ui_->BDetaily->setEnabled(false);
    // Removing and details are offered only when the list shown is the region's own list of saved
    // routes, told by comparing pointers. Hiding the remove button also turns off the Delete key,
    // since eventFilter asks whether the button is visible.
    const bool ulozene = oblast && trasy && trasy == oblast->UlozeneTrasy.get();
    ui_->BOdstranit->setVisible(ulozene);
    ui_->BDetaily->setVisible(ulozene);
    ui_->ENazev->clear();
    const std::string& titulek = rezimSeznamu_ == UlozeneTrasy  ? Zpravy().FTrasa.FormOtevritTrasu
                                 : rezimSeznamu_ == ZnaceneTrasy ? Zpravy().FTrasa.FormZnaceneTrasy
                                                                 : Zpravy().FTrasa.FormOnLineTrasy;
    setWindowTitle(q(titulek + " " + (oblast ? oblast->Nazev : std::string())));
    const bool filtr = rezimSeznamu_ != OnLineTrasy;
    for (QWidget* w : {static_cast<QWidget*>(ui_->LUzel), static_cast<QWidget*>(ui_->CUzel),
                       static_cast<QWidget*>(ui_->LTolerance), static_cast<QWidget*>(ui_->SETolerance),
                       static_cast<QWidget*>(ui_->LKm)})
        w->setVisible(filtr);

    zobrazModalne();

    // The dialog object is used again, and ZobrazUlozeni does not set the visibility of these
    // buttons itself.
    ui_->BOdstranit->setVisible(true);
    ui_->BDetaily->setVisible(true);
    return potvrzeno_ ? vybrana_ : nullptr;
}

TTrasa* TFTrasa::OtevriOnLine(TOblast* oblast, TUkazateleNaTrasy* trasy, const std::string& adresaSeznamu,
                              const TNazvyKonstant& nazvy, bool nepojmenovanaMista)
{
    // The address is set only around this call. zobrazModalne starts the list download when it
    // finds one, so a direct call of Otevri in the on-line mode just shows the routes already in
    // trasy.
    adresaSeznamu_ = adresaSeznamu;
    TTrasa* prijata = Otevri(oblast, trasy, nazvy, nepojmenovanaMista, OnLineTrasy);
    adresaSeznamu_.clear();
    return prijata;
}

// Three outcomes: nullopt when cancelled, null inside the optional when the route is saved under a
// new name, and an existing route when the user picked a row and agreed to overwrite it. The name
// in the edit is copied to trasa whichever way the dialog ends.
std::optional<TTrasa*> TFTrasa::ZobrazUlozeni(const std::string& nazev, TOblast* oblast, TUkazateleNaTrasy* trasy,
                                              TTrasa* trasa, const TNazvyKonstant& nazvy)
{
    *nazvy_ = nazvy;
    oblast_ = oblast;
    trasy_ = trasy;
    ukladani_ = true;
    ukladana_ = trasa;
    nepojmenovana_ = false;
    rezimSeznamu_ = UlozeneTrasy;
    setWindowTitle(q(Zpravy().FTrasa.FormUlozitTrasu + " " + (oblast ? oblast->Nazev : std::string())));
    ui_->ENazev->setText(q(nazev));
    ui_->ENazev->setFocus();
    ui_->BDetaily->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(ui_->LUzel), static_cast<QWidget*>(ui_->CUzel),
                       static_cast<QWidget*>(ui_->LTolerance), static_cast<QWidget*>(ui_->SETolerance),
                       static_cast<QWidget*>(ui_->LKm)})
        w->setVisible(true);
    // The route gets an id unused in the list before the dialog opens; with ids 0 to 4 present it
    // becomes 5.
    if (trasa && trasy)
        trasa->ID = NoveId(*trasy);

    zobrazModalne();

    if (trasa)
        trasa->Nazev = ui_->ENazev->text().toStdString();
    ukladana_ = nullptr;
    if (!potvrzeno_)
        return std::nullopt;
    return vybrana_;
}

void TFTrasa::zobrazModalne()
{
    // The places to filter by: in open mode every named place (with the
    // unnamed ones when asked), but no tourist stamps.
    {
        // Without the blocker, the new model and index would call uzelZvolen and fill the list
        // while this run is still being set up.
        const QSignalBlocker zamek(ui_->CUzel);
        QList<QStandardItem*> polozky;
        // The first item carries no place, so zvolenyUzel gives null for it, which NaplnSeznam
        // takes as no filter.
        polozky.append(new QStandardItem(q(Zpravy().FTrasa.FiltrNeniAktivni)));
        if (!ukladani_ && oblast_) {
            const TPiktogramy piktogramy(16);
            // Icons are kept by place type, so a pictogram is drawn once, when its first place
            // comes, and then shared. Types of 0 and below, or past the end of the vector, get no
            // icon.
            std::vector<QIcon> ikony(piktogram::ZnaceniCyklo);
            for (TUzel* u : oblast_->Uzly) {
                if (!u || u->TypMista == TuristickaZnamka || (u->Nazev.empty() && !nepojmenovana_))
                    continue;
                auto* p = new QStandardItem(q(u->NazevNeboId()));
                if (u->TypMista > 0 && u->TypMista < int(ikony.size())) {
                    QIcon& ikona = ikony[size_t(u->TypMista)];
                    if (ikona.isNull())
                        ikona = QIcon(QPixmap::fromImage(piktogramy.Obrazek(u->TypMista)));
                    p->setIcon(ikona);
                }
                p->setData(QVariant::fromValue(static_cast<void*>(u)), RoleUzlu);
                polozky.append(p);
            }
        }
        // One model filled at once: a region has tens of thousands of places.
        auto* model = new QStandardItemModel(ui_->CUzel);
        model->appendColumn(polozky);
        // The combo deletes the model it owned before.
        ui_->CUzel->setModel(model);
        ui_->CUzel->setCurrentIndex(0);
    }
    hledany_.clear();
    hledani_ = false;
    NaplnSeznam(nullptr);
    VymazNahled();
    vybrana_ = nullptr;
    ui_->BOK->setEnabled(!ui_->ENazev->text().isEmpty());
    ui_->BOdstranit->setEnabled(false);
    ui_->CUzel->setEnabled(!ukladani_);
    ui_->LUzel->setEnabled(!ukladani_);
    // The first row is selected through the signal, so its preview or download starts at once.
    // When saving nothing is selected, because a selected row there means overwriting that route.
    if (!ukladani_ && ui_->LVTrasy->topLevelItemCount() > 0)
        ui_->LVTrasy->setCurrentItem(ui_->LVTrasy->topLevelItem(0));
    potvrzeno_ = false;
    if (!adresaSeznamu_.empty() && rezimSeznamu_ == OnLineTrasy && !ukladani_)
        nactiSeznamOnLine();
    exec();
    THledani.stop();
    // Whatever is still on its way belongs to this run only.
    seznam_->abandon();
    stahovani_->abandon();
    stahovana_ = nullptr;
    potvrditPoStazeni_ = false;
    cekani(false);
}

void TFTrasa::cekani(bool ano)
{
    // A range of 0 to 0 makes Qt show a moving bar without a percentage.
    ui_->PBPrubeh->setRange(0, ano ? 0 : 100);
    ui_->PBPrubeh->setValue(0);
    if (ano)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void TFTrasa::nactiSeznamOnLine()
{
    // The work runs in another thread, so it gets its own copies of the address and the
    // certificate path; OtevriOnLine clears the member once the dialog closes. The message texts
    // are passed by reference and must stay alive for the whole download.
    const std::string adresa = adresaSeznamu_;
    const std::string ca = nast_.CASoubor;
    const TZpravy& zpravy = Zpravy();
    cekani(true);
    seznam_->start(
        [adresa, ca, &zpravy](bl::WorkerContext& c) { return StahniSeznamOnLineTras(adresa, ca, zpravy, &c); },
        [this](TSeznamOnLineTras seznam) {
            cekani(false);
            if (!seznam.Chyba.empty()) {
                bl::showMessage(seznam.Chyba, bl::MessageKind::Error);
                reject();
                return;
            }
            if (!trasy_)
                return;
            for (std::unique_ptr<TTrasa>& t : seznam.Trasy)
                trasy_->Pridej(t.release());
            NaplnSeznam(nullptr);
            if (ui_->LVTrasy->topLevelItemCount() > 0)
                ui_->LVTrasy->setCurrentItem(ui_->LVTrasy->topLevelItem(0));
        },
        [this](const std::string& chyba) {
            cekani(false);
            OhlasChybuPrace(chyba);
            reject();
        });
}

TUzel* TFTrasa::zvolenyUzel() const
{
    return static_cast<TUzel*>(ui_->CUzel->currentData(RoleUzlu).value<void*>());
}

// Searches by pointer, so the result holds whatever the sort order. Null means that the route has
// no row, for instance because the place filter left it out.
QTreeWidgetItem* TFTrasa::radekTrasy(const TTrasa* trasa) const
{
    for (int i = 0; i < ui_->LVTrasy->topLevelItemCount(); ++i)
        if (trasaRadku(ui_->LVTrasy->topLevelItem(i)) == trasa)
            return ui_->LVTrasy->topLevelItem(i);
    return nullptr;
}

void TFTrasa::NaplnSeznam(TUzel* misto)
{
    {
        const QSignalBlocker zamek(ui_->LVTrasy);
        ui_->LVTrasy->clear();
    }
    // The list was cleared with its signals blocked, so this call does the follow-up once: it sets
    // vybrana_ to null, empties the preview and abandons a route still being downloaded.
    vyberZmenen();
    // Names only, unless the details are asked for.
    const bool detaily = nastTras_.Volby().Detaily;
    for (int s = 1; s < PocetSloupcu; ++s)
        ui_->LVTrasy->setColumnHidden(s, !detaily);
    ui_->LVTrasy->setHeaderHidden(!detaily);
    if (!trasy_)
        return;
    const int tolerance = ui_->SETolerance->value();
    QList<QTreeWidgetItem*> radky;
    for (TTrasa* t : *trasy_) {
        if (misto && !prochazi(*t, *misto, tolerance))
            continue;
        // Rows are made outside the tree and handed over together below, where the tree takes
        // ownership and sorting is done once.
        auto* r = new TRadekTrasy();
        r->setText(0, q(t->Nazev));
        r->setIcon(0, IkonaTrasy(ikonatrasy::Trasa));
        r->setData(0, RoleTrasy, QVariant::fromValue(static_cast<void*>(t)));
        r->setText(1, q(bl::formatRounded(t->Delka, 1) + " km"));
        // The key keeps the unrounded length, so two routes showing the same text still sort by
        // their true lengths.
        r->setData(1, RoleKlice, t->Delka);
        r->setText(2, t->Stoupani() > 0 ? q(bl::formatRounded(t->Stoupani(), 1) + " m") : QStringLiteral("0 m"));
        r->setData(2, RoleKlice, t->Stoupani());
        r->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        r->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // A value stored in the route goes first. At 0 or below it is estimated if the settings
        // ask for it, and the estimate is only shown, not written to the route.
        int narocnost = t->Narocnost;
        if (narocnost <= 0 && nastTras_.Volby().AutoNarocnost)
            narocnost = UrciNarocnost(*t, nastTras_.Volby().LehkaVzdalenost, nastTras_.Volby().StredniVzdalenost,
                                      nastTras_.Volby().LehkeStoupani, nastTras_.Volby().StredniStoupani);
        // Grades 1 to 3 select the icon at that offset from the base. Anything else gives -1,
        // which means no icon and, as a sort key, puts such rows first in ascending order. The
        // bike type below works alike.
        const int ikonaNarocnosti = narocnost >= 1 && narocnost <= 3 ? ikonatrasy::Narocnost + narocnost : -1;
        if (ikonaNarocnosti >= 0)
            r->setIcon(SloupecNarocnosti, IkonaTrasy(ikonaNarocnosti));
        r->setData(SloupecNarocnosti, RoleKlice, ikonaNarocnosti);
        int typ = t->TypKola;
        if (typ <= 0 && nastTras_.Volby().AutoTyp)
            typ = UrciTypKola(*t);
        const int ikonaTypu = typ >= 1 && typ <= 3 ? ikonatrasy::TypKola + typ : -1;
        if (ikonaTypu >= 0)
            r->setIcon(SloupecTypu, IkonaTrasy(ikonaTypu));
        r->setData(SloupecTypu, RoleKlice, ikonaTypu);
        r->setText(SloupecPoznamky, q(t->Poznamka));
        radky.append(r);
    }
    const QSignalBlocker zamek(ui_->LVTrasy);
    ui_->LVTrasy->addTopLevelItems(radky);
    seradit();
    // Before the dialog is shown the widths cannot be judged against its real size; showEvent does
    // it for the first fill.
    if (isVisible())
        rozsirNazev();
}

void TFTrasa::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    rozsirNazev();
}

void TFTrasa::rozsirNazev()
{
    // Headings whole, the longest name within reason, and a window wide
    // enough for them: the list takes three fifths of what the window
    // gains (the grid's column stretch 3 : 2 beside the preview).
    QTreeWidget* s = ui_->LVTrasy;
    SirkaNadpisu(s);
    // Going back to the starting width lets the column shrink after a list with longer names. The
    // cap on the name is 350 pixels at 96 dpi, so 525 at 144.
    s->setColumnWidth(0, sirkaNazvu_);
    SirkaObsahu(s, 0, 350 * bl::dpiX(this) / 96);
    const int chybi = SirkaSloupcu(s) - s->width();
    // If 30 pixels are lacking, the window grows by 30 * 5 / 3 + 1 = 51, and three fifths of that
    // give the list its 30. The window is only widened here, not narrowed.
    if (chybi > 0)
        resize(width() + chybi * 5 / 3 + 1, height());
}

void TFTrasa::seradit()
{
    const Qt::SortOrder smer = vzestupne_ ? Qt::AscendingOrder : Qt::DescendingOrder;
    ui_->LVTrasy->sortItems(sloupecRazeni_, smer);
    ui_->LVTrasy->header()->setSortIndicator(sloupecRazeni_, smer);
}

void TFTrasa::VymazNahled()
{
    ui_->IProfil->clear();
}

// Draws in device pixels. At 96 dpi and a pixel ratio of 2, a panel of 300 x 200 gives an image of
// 600 x 400 and a scale of 2, so the margins take 80 and the profile gets 520 x 320. The ratio set
// on the pixmap at the end brings it back to 300 x 200 on screen.
void TFTrasa::vykresliNahled()
{
    if (!vybrana_)
        return;
    const double dpr = devicePixelRatioF();
    const double meritko = bl::dpiY(this) / 96.0 * dpr;
    const QSize velikost = ui_->IProfil->size() * dpr;
    if (velikost.width() < 2 || velikost.height() < 2)
        return;
    QImage obraz(velikost, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    // The profile scales its fonts itself: the picture is a 96 dpi canvas
    // (a new picture would take the screen's dpi and scale them twice).
    obraz.setDotsPerMeterX(3780);
    obraz.setDotsPerMeterY(3780);
    {
        // The inner block ends the painter before the image is turned into a pixmap.
        QPainter painter(&obraz);
        TPlatno platno(painter, TDruhPlatna::Obrazek);
        TProfil profil;
        profil.NastavPlatno(&platno, nullptr, true, true, false, false, false, false, {}, meritko, meritko,
                            prubeh_.get());
        profil.Spocitej(vybrana_, velikost.width() - 40 * meritko, velikost.height() - 40 * meritko, 0, 0);
        const TIkonyMistProfilu ikony(std::max(16, int(16 * meritko)));
        profil.Vykresli(&ikony, velikost.width(), velikost.height(), 0, 90);
    }
    prubeh_->setPosition(0);
    QPixmap obrazek = QPixmap::fromImage(obraz);
    obrazek.setDevicePixelRatio(dpr);
    ui_->IProfil->setPixmap(obrazek);
}

void TFTrasa::vyberZmenen()
{
    const QList<QTreeWidgetItem*> vybrane = ui_->LVTrasy->selectedItems();
    QTreeWidgetItem* r = vybrane.isEmpty() ? nullptr : vybrane.front();
    // The download of another row is not wanted any more.
    if (stahovana_ && (!r || trasaRadku(r) != stahovana_)) {
        stahovani_->abandon();
        stahovana_ = nullptr;
        potvrditPoStazeni_ = false;
        cekani(false);
    }
    // OK needs a row or, when saving, at least some name. The details button is also usable
    // without a row when saving, because it then opens the route being saved.
    ui_->BOK->setEnabled(r || (ukladani_ && !ui_->ENazev->text().isEmpty()));
    ui_->BDetaily->setEnabled(r || ukladani_);
    ui_->BOdstranit->setEnabled(r);
    VymazNahled();
    if (!r) {
        vybrana_ = nullptr;
        return;
    }
    // Picking a row when saving means reusing its name, so both the saved route and the edit take
    // it.
    if (ukladani_ && ukladana_)
        ukladana_->Nazev = r->text(0).toStdString();
    ui_->ENazev->setText(r->text(0));
    vybrana_ = trasaRadku(r);
    if (!vybrana_)
        return;
    // Routes without an on-line address have their content here and are drawn at once. An on-line
    // one is fetched again each time its row is selected anew, since stazeno empties it after
    // drawing and all downloads share one local file.
    if (vybrana_->AdresaOnline.empty()) {
        vykresliNahled();
        return;
    }
    if (stahovana_ != vybrana_)
        stahniOnLine(false);
}

void TFTrasa::stahniOnLine(bool potvrdit)
{
    // Needs a selected route. Its pointer goes into the callback, which relies on vyberZmenen and
    // zobrazModalne abandoning the download when the row changes or the dialog closes.
    TTrasa* zastupce = vybrana_;
    const std::string adresa = AdresaOnLineTrasy(nast_.AdresaDeniku, zastupce->AdresaOnline);
    if (adresa.empty()) {
        potvrditPoStazeni_ = potvrdit;
        nestazeno(Zpravy().OnLineTrasy.JenWebovaAdresa);
        return;
    }
    const std::string ca = nast_.CASoubor;
    stahovana_ = zastupce;
    potvrditPoStazeni_ = potvrdit;
    cekani(true);
    stahovani_->start([adresa, ca](bl::WorkerContext& c) { return StahniOnLine(adresa, ca, {}, &c); },
                      [this, zastupce](bl::HttpResult r) {
                          cekani(false);
                          stahovana_ = nullptr;
                          if (r.ok)
                              stazeno(zastupce, r.body);
                          else
                              nestazeno(TextChybySite(r));
                      },
                      [this](const std::string& chyba) {
                          cekani(false);
                          stahovana_ = nullptr;
                          // nestazeno is not called on this path, so the waiting OK is dropped
                          // here by hand.
                          potvrditPoStazeni_ = false;
                          OhlasChybuPrace(chyba);
                      });
}

void TFTrasa::nestazeno(const std::string& duvod)
{
    // A row's own download fails silently; OK that waited for it says why.
    if (std::exchange(potvrditPoStazeni_, false))
        bl::showMessage(NahradText(Zpravy().OnLineTrasy.TrasaNestazena, "#", duvod), bl::MessageKind::Error);
}

void TFTrasa::stazeno(TTrasa* zastupce, const std::string& telo)
{
    QTreeWidgetItem* r = radekTrasy(zastupce);
    const std::string slozka = DocasnaSlozka();
    if (!r || slozka.empty() || !trasy_)
        return;
    // The name is the same for every download, so the file always holds the route written last.
    const std::string soubor = slozka + "trasa.t";
    std::string chyba;
    if (!bl::saveFile(q(soubor), telo, {}, &chyba)) {
        nestazeno(chyba);
        return;
    }

    // A file that holds no route is as silent as a failed download.
    std::unique_ptr<TTrasa> nova;
    std::unique_ptr<TOblast> docasna;
    {
        bl::ScopedMessageRecorder ticho;
        std::string sekce;
        TOblast ctecka;
        ctecka.NastavSoubor(soubor + "/");
        // The first attempt ties the route to places of the open region. Only when that gives no
        // route, or an incomplete one, is the file read as a small region of its own, which then
        // has to live as long as the route points into it.
        if (oblast_ && ctecka.NactiOblast({}, false, false, soubor, nullptr, 0, &sekce) && !sekce.empty())
            nova = oblast_->NactiTrasy({}, &sekce, nast_.SlozkaMap);
        if (!nova || !nova->Kompletni) {
            // Not all on the open map: the route's own places and paths.
            nova.reset();
            docasna = std::make_unique<TOblast>();
            docasna->NastavSoubor(soubor + "/");
            sekce.clear();
            if (docasna->NactiOblast({}, true, true, soubor, nullptr, 0, &sekce) && !sekce.empty())
                nova = docasna->NactiTrasy({}, &sekce, nast_.SlozkaMap);
        }
    }
    if (!nova) {
        nestazeno(zastupce->Nazev);
        return;
    }

    nova->AdresaOnline = zastupce->AdresaOnline;
    nova->LokalniKopie = soubor;
    TTrasa* stazena = nova.release();
    const bool vybrana = vybrana_ == zastupce;
    trasy_->OdeberASmaz(zastupce);
    // The file holds this route now, no longer the one of another row.
    for (TTrasa* t : *trasy_)
        if (t->LokalniKopie == soubor)
            t->LokalniKopie.clear();
    trasy_->Pridej(stazena);
    r->setData(0, RoleTrasy, QVariant::fromValue(static_cast<void*>(stazena)));
    // The bike type, like the preview below, is worked out while the route still has its content.
    // Without a result the row keeps the icon it had.
    if (const int typ = UrciTypKola(*stazena); typ > 0) {
        r->setIcon(SloupecTypu, IkonaTrasy(ikonatrasy::TypKola + typ));
        r->setData(SloupecTypu, RoleKlice, ikonatrasy::TypKola + typ);
    }
    if (vybrana) {
        vybrana_ = stazena;
        vykresliNahled();
    }
    // The caller reads the route again from its local copy: nothing may
    // point into the temporary region once it is gone.
    stazena->Vymaz();
    docasna.reset();
    // The dialog closes only if OK was waiting and the downloaded row is still the selected one.
    if (std::exchange(potvrditPoStazeni_, false) && vybrana) {
        potvrzeno_ = true;
        accept();
    }
}

void TFTrasa::nazevUpraven(const QString& text)
{
    // When saving, the text is a free name and is not completed; only the OK button follows it.
    if (ukladani_) {
        ui_->BOK->setEnabled(!ui_->LVTrasy->selectedItems().isEmpty() || !text.isEmpty());
        return;
    }
    const QList<QTreeWidgetItem*> vybrane = ui_->LVTrasy->selectedItems();
    if (!vybrane.isEmpty() && vybrane.front()->text(0) == text)
        return;
    // The first row whose name begins with the text, in lower case and
    // without diacritics.
    const std::string hledany = pripraveny(text);
    QTreeWidgetItem* shoda = nullptr;
    for (int i = 0; !hledany.empty() && i < ui_->LVTrasy->topLevelItemCount(); ++i) {
        QTreeWidgetItem* r = ui_->LVTrasy->topLevelItem(i);
        if (pripraveny(r->text(0)).rfind(hledany, 0) == 0) {
            shoda = r;
            break;
        }
    }
    ui_->BOK->setEnabled(shoda);
    if (!shoda) {
        ui_->LVTrasy->clearSelection();
        VymazNahled();
        return;
    }
    // Selecting the row below puts its full name into the edit, so the typed length is taken
    // first. After "rip" the match "Říp - okruh" has 11 characters, and the 8 from position 3 are
    // selected, so the next key typed replaces them.
    const int delka = int(text.size());
    ui_->LVTrasy->setCurrentItem(shoda);
    ui_->LVTrasy->scrollToItem(shoda);
    // The whole name with what completion added selected.
    ui_->ENazev->setText(shoda->text(0));
    ui_->ENazev->setSelection(delka, int(shoda->text(0).size()) - delka);
}

void TFTrasa::uzelZvolen()
{
    NaplnSeznam(zvolenyUzel());
    if (!ukladani_ && ui_->LVTrasy->topLevelItemCount() > 0)
        ui_->LVTrasy->setCurrentItem(ui_->LVTrasy->topLevelItem(0));
}

// Called by the timer and also when the combo gets focus, so each visit starts a new search word.
// The flag avoids refilling the list when nothing was searched for.
void TFTrasa::hledaniVyprselo()
{
    THledani.stop();
    hledany_.clear();
    if (hledani_) {
        hledani_ = false;
        NaplnSeznam(zvolenyUzel());
    }
}

void TFTrasa::Potvrd()
{
    // An on-line route is taken once it has come down.
    if (!ukladani_ && vybrana_ && stahovana_ == vybrana_) {
        potvrditPoStazeni_ = true;
        return;
    }
    // Reached when no download is running for the row, for example after one that failed silently.
    // This attempt is made for OK, so its failure is reported.
    if (!ukladani_ && vybrana_ && !vybrana_->AdresaOnline.empty() && vybrana_->LokalniKopie.empty()) {
        stahniOnLine(true);
        return;
    }
    const bool radek = !ui_->LVTrasy->selectedItems().isEmpty();
    // Opening needs a selected row; saving needs a name that is not empty, with or without a row.
    // A row selected with the name erased therefore does not save.
    if ((!radek || ukladani_) && !(ukladani_ && !ui_->ENazev->text().isEmpty()))
        return;
    if (ukladani_ && radek &&
        bl::showMessage(Zpravy().FTrasa.PrepsatTrasu, bl::MessageKind::Question, bl::ButtonsYesNo) != bl::AnswerYes)
        return;
    potvrzeno_ = true;
    accept();
}

// UlozTrasy runs while the route is already out of the list, so what is written lacks it. On
// failure the former order is put back and nothing is deleted.
void TFTrasa::OdstranTrasu()
{
    if (!vybrana_ || !trasy_ || !oblast_)
        return;
    if (bl::showMessage(Zpravy().FTrasa.OdstranitTrasu, bl::MessageKind::Question, bl::ButtonsYesNo) !=
        bl::AnswerYes)
        return;
    // The route with the selected route's id leaves the list; it is deleted
    // only once the routes without it are written, so a failed write keeps it.
    TTrasa* odstranena = nullptr;
    for (TTrasa* t : *trasy_)
        if (t->ID == vybrana_->ID) {
            odstranena = t;
            break;
        }
    if (!odstranena)
        return;
    const std::vector<TTrasa*> poradi = vyjmi(*trasy_, odstranena);
    const bool zapsano = oblast_->UlozTrasy(nast_.SlozkaMap, prubeh_.get(), 100);
    prubeh_->setPosition(0);
    if (!zapsano) {
        vratPoradi(*trasy_, poradi);
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return;
    }
    QTreeWidgetItem* r = radekTrasy(odstranena);
    // The row goes before the route, so no row is left pointing to deleted memory. Removing the
    // row can move the selection to another one, and the closing vyberZmenen sets vybrana_, the
    // buttons and the preview by what is selected then.
    vybrana_ = nullptr;
    delete r;
    delete odstranena;
    vyberZmenen();
}

bool TFTrasa::eventFilter(QObject* o, QEvent* e)
{
    if (o == ui_->IProfil && e->type() == QEvent::Resize) {
        // An on-line route is emptied once its preview is drawn: its picture stays.
        if (vybrana_ && vybrana_->PocetUzlu() > 0)
            vykresliNahled();
    } else if (o == ui_->CUzel && e->type() == QEvent::KeyPress) {
        const QString znak = static_cast<QKeyEvent*>(e)->text();
        // Only a single printable character joins the search; arrows and the like go on to the
        // combo. A letter with no match stays in the word, so after "prx" finds nothing the user
        // waits two seconds for a fresh start. Returning true keeps the combo's own key search
        // out.
        if (znak.size() == 1 && znak.at(0).isPrint()) {
            // Places are found by the first letters typed in a row.
            THledani.stop();
            hledany_ += znak.toLower();
            for (int i = 0; i < ui_->CUzel->count(); ++i)
                if (ui_->CUzel->itemText(i).toLower().startsWith(hledany_)) {
                    ui_->CUzel->setCurrentIndex(i);
                    break;
                }
            hledani_ = true;
            THledani.start();
            return true;
        }
    } else if (o == ui_->CUzel && e->type() == QEvent::FocusIn) {
        hledaniVyprselo();
    } else if (o == ui_->ENazev && e->type() == QEvent::KeyPress && !ukladani_) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Backspace over a completed tail takes the tail and one more
        // character, so the completion does not bring the same tail back.
        if (k->key() == Qt::Key_Backspace && ui_->ENazev->hasSelectedText() &&
            ui_->ENazev->selectionEnd() == ui_->ENazev->text().size()) {
            // The event is not consumed: with "Říp - okruh" completed from "rip", the tail is cut
            // to leave "Říp", and the edit's own Backspace then makes it "Ří" and reports the edit
            // to nazevUpraven.
            ui_->ENazev->setText(ui_->ENazev->text().left(ui_->ENazev->selectionStart()));
        }
    } else if (o == ui_->LVTrasy && e->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete && ui_->BOdstranit->isVisible()) {
            OdstranTrasu();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
