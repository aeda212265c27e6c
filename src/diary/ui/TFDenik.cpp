/*
 * Runs the trip diary window: it opens, lists, sorts, edits, saves and exports a diary of trips.
 * Zobraz loads the named diary if no trips are in memory, may add one trip from a file, and then
 * runs the window modally. Rows point at trips owned by denik_, so a row must not be used after
 * its trip is gone. The enabled state of BUlozit doubles as the mark of unsaved changes:
 * zmenaDeniku sets it and NabidniUlozeniDeniku reads it before closing, opening or starting anew.
 * An empty nazevDeniku_ means the diary has no file of its own yet.
 */
#include "diary/ui/TFDenik.h"

#include <QCollator>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <optional>

#include "diary/PridaniVyletu.h"
#include "diary/TabulkaDeniku.h"
#include "diary/TVylet.h"
#include "diary/ui/IkonyPocasi.h"
#include "diary/ui/PolozkaSeznamuDeniku.h"
#include "diary/ui/TFImportVyletu.h"
#include "diary/ui/TFVylet.h"
#include "diary/ui/TFSouhrnDeniku.h"
#include "diary/ui/TFStatistika.h"
#include "export/ui/TFExport.h"
#include "export/ui/TFExportHtml.h"
#include "gps/ui/SeznamyGps.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "model/Piktogramy.h"
#include "model/Slozky.h"
#include "model/TNazvyKonstant.h"
#include "model/ui/DialogySouboru.h"
#include "model/ui/IkonyNastroju.h"
#include "model/ui/RazeniSloupcu.h"
#include "platform/Dpi.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "settings/TFNast.h"
#include "settings/ui/TFNastDeniku.h"
#include "ui_TFDenik.h"

TFDenik* FDenik = nullptr;

// What the rows compare by: the column, and for a text column the
// collation keys the window made for this sort.
struct TRazeniVyletu {
    // All rows share the window's one object, so Serad changes the order of the whole list by
    // writing this field once.
    int Sloupec = 0;
};

namespace {

constexpr std::string_view Sekce = "FDenik";
constexpr uint32_t BarvaIkon = 0x6B4F2B;
// The designed widths at 96 pixels per inch and the right-aligned columns.
constexpr int SirkySloupcu[PocetSloupcuDeniku] = {80, 130, 130, 50, 50, 40, 40, 40, 50, 40, 40,
                                                  40, 50, 50, 50, 50, 50, 50, 50, 50, 50};
constexpr bool Vpravo[PocetSloupcuDeniku] = {false, false, false, true,  false, false, true,
                                             true,  false, true,  true,  true,  true,  true,
                                             true,  true,  true,  true,  false, false, false};
// Texts a column must show whole whatever its designed width.
const char* const VzoryBunek[PocetSloupcuDeniku] = {
    "28.12.2019", "", "", "142.5 km", "", "", "23:59:59", "23:59:59", "Trekingové", "28.5 km/h", "65.5 km/h", "10:59:59",
    "1250 m",     "1250 m", "95", "3500 kJ", "180 t/min", "180 t/min", "1:59:59", "1:59:59", "1:59:59"};

QString q(const std::string& s) { return QString::fromStdString(s); }

// Callers need no null check: without the settings object they read a default-built one that lives
// for the whole run.
const TFNast& Nastaveni()
{
    static const TFNast vychozi;
    return FNast ? *FNast : vychozi;
}

const QCollator& razeniTextu()
{
    // Built once with the default locale at the first call; sort keys can be compared only when
    // they come from the same collator.
    static const QCollator c = [] {
        QCollator k{QLocale()};
        k.setCaseSensitivity(Qt::CaseSensitive);
        return k;
    }();
    return c;
}

// A row of the trip list: its texts come from the trip when the view asks
// for them, so a diary of thousands of trips lists at once; its order is
// the trips' fields (TabulkaDeniku.h).
class TRadekVyletu : public QTreeWidgetItem {
public:
    // The row owns neither the trip nor the sort state, and both must outlive it.
    TRadekVyletu(TVylet* vylet, const TRazeniVyletu* razeni) : vylet_(vylet), razeni_(razeni) {}

    TVylet* Vylet() const { return vylet_; }
    // The trip changed: texts and icons are made again.
    void Obnov()
    {
        // Emptying the cache makes the next request for a text read the trip again, and
        // emitDataChanged has the view ask.
        texty_.clear();
        emitDataChanged();
    }
    void NastavKlic(std::optional<QCollatorSortKey> klic) { klic_ = std::move(klic); }

    QVariant data(int sloupec, int role) const override
    {
        if (sloupec < 0 || sloupec >= PocetSloupcuDeniku)
            return QTreeWidgetItem::data(sloupec, role);
        switch (role) {
        case Qt::DisplayRole:
            // The first text asked for fills the cache for the whole row, and later ones are
            // served from it until Obnov; the member is mutable because data is const.
            if (texty_.empty())
                for (const std::string& t : vylet_->SloupceSeznamu())
                    texty_.push_back(q(t));
            return size_t(sloupec) < texty_.size() ? texty_[size_t(sloupec)] : QString();
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Vpravo[sloupec] ? Qt::AlignRight | Qt::AlignVCenter
                                                                     : Qt::AlignLeft | Qt::AlignVCenter));
        case Qt::DecorationRole: {
            const int i = sloupec == sloupecdeniku::Pocasi ? vylet_->IkonaPocasi()
                          : sloupec == sloupecdeniku::Vitr ? vylet_->IkonaVetru()
                                                           : -1;
            // Rows without a picture keep its height: the rows are all as high.
            if (sloupec == sloupecdeniku::Pocasi || sloupec == sloupecdeniku::Vitr)
                return i >= 0 ? ikona(i) : prazdna();
            return QVariant();
        }
        case RoleZaznamuDeniku:
            // The same role and column as in the plain rows, so VyletPolozky works on this row
            // too.
            return sloupec == 0 ? QVariant::fromValue(static_cast<void*>(vylet_)) : QVariant();
        case RoleIkonyDeniku: {
            const int i = sloupec == sloupecdeniku::Pocasi ? vylet_->IkonaPocasi()
                          : sloupec == sloupecdeniku::Vitr ? vylet_->IkonaVetru()
                                                           : -1;
            return i >= 0 ? QVariant(i) : QVariant();
        }
        default: return QTreeWidgetItem::data(sloupec, role);
        }
    }

    bool operator<(const QTreeWidgetItem& jiny) const override
    {
        // The cast is unchecked, so the list may hold rows of this type alone.
        const auto& b = static_cast<const TRadekVyletu&>(jiny);
        // Both keys are present only for a text column; otherwise the trips' own fields decide.
        if (klic_ && b.klic_)
            return klic_->compare(*b.klic_) < 0;
        return PorovnejVylety(*vylet_, *b.vylet_, razeni_->Sloupec) < 0;
    }

private:
    static const QIcon& prazdna()
    {
        static const QIcon ikona = [] {
            QPixmap p(16, 16);
            p.fill(Qt::transparent);
            return QIcon(p);
        }();
        return ikona;
    }
    static const QIcon& ikona(int i)
    {
        // The pictures are drawn once at the first use and shared by the rows; an index is passed
        // in only after the test for a negative one.
        static const std::vector<QIcon> ikony = [] {
            std::vector<QIcon> v;
            for (int k = 0; k < PocetObrazkuPocasi; ++k)
                v.push_back(IkonaPocasi(k));
            return v;
        }();
        return ikony[size_t(i)];
    }

    TVylet* vylet_;
    const TRazeniVyletu* razeni_;
    mutable std::vector<QString> texty_;
    std::optional<QCollatorSortKey> klic_;
};

// Valid because pridejRadek and naplnSeznam, which fill the list, create rows of this type.
TRadekVyletu* radek(QTreeWidgetItem* r) { return static_cast<TRadekVyletu*>(r); }

// The save dialog; a name without the dialog's extension gets it, and the
// user is asked before that file is replaced.
QString souborKUlozeni(QWidget* rodic, const std::string& titulek, const std::string& filtr, const QString& slozka,
                       const QString& nabidnuty)
{
    TDialogUlozeni d;
    d.Titulek = q(titulek);
    d.Filtr = q(filtr);
    d.Slozka = slozka;
    d.Nabidnuty = nabidnuty;
    return VyberSouborKUlozeni(rodic, d);
}

}  // namespace

TFDenik::TFDenik(QWidget* rodic)
    : QDialog(rodic),
      ui_(std::make_unique<Ui::TFDenik>()),
      denik_(std::make_unique<TDenik>(PracovniArchivDeniku)),
      razeni_(std::make_unique<TRazeniVyletu>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    layout()->setMenuBar(ui_->Menu);
    ui_->MImport->menuAction()->setVisible(false);
    const int ppi = seznamygps::Ppi(this);
    // Sizes are designed for 96 pixels per inch: at 144 the 16 pixel icons become 24.
    ui_->ToolBar1->setIconSize(QSize(16, 16) * ppi / 96);
    const std::pair<QAction*, char32_t> ikony[] = {
        {ui_->BNovy, 0xF224},       {ui_->BOtevrit, 0xF24B},      {ui_->BUlozit, 0xF193},
        {ui_->BPridat, 0xF415},     {ui_->BPridatVice, 0xF412},   {ui_->BUpravit, 0xF3EB},
        {ui_->BSmazat, 0xF1C0},     {ui_->BOtevritTrasu, 0xF34D}, {ui_->BExportOnLine, 0xF59F},
        {ui_->BStatistika, 0xF128}, {ui_->BNastaveni, 0xF4EF},    {ui_->MNovy, 0xF224},
        {ui_->MOtevrit, 0xF24B},    {ui_->MUlozit, 0xF193},       {ui_->MPridat, 0xF415},
        {ui_->MUpravit, 0xF3EB},    {ui_->MSmazat, 0xF1C0},       {ui_->MOtevritTrasu, 0xF34D}};
    for (const auto& [a, znak] : ikony)
        a->setIcon(IkonaNastroje(znak, BarvaIkon));

    QTreeWidget* s = ui_->LVVylety;
    s->setIconSize(QSize(16, 16) * ppi / 96);
    seznamygps::NastavSloupce(s, {}, {});
    const QFontMetrics m(s->font());
    for (int i = 0; i < PocetSloupcuDeniku; ++i) {
        if (Vpravo[i])
            s->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
        const int okraj = 12 * ppi / 96;
        const int obsah = std::max(m.horizontalAdvance(QString::fromUtf8(VzoryBunek[i])),
                                   m.horizontalAdvance(s->headerItem()->text(i)));
        // The wider of the design and the contents wins: at 144 pixels per inch a design of 80
        // gives 120, while a text of 110 plus the margin of 18 gives 128, so the column gets 128.
        s->setColumnWidth(i, std::max(SirkySloupcu[i] * ppi / 96, obsah + okraj));
    }
    pripravDetail();
    propojPrikazy();
    nastavTitulek();
    seznamygps::NastavVelikost(this, {1025, 604}, {650, 370});
    RegistrujFormular(this, "FDenik_1");
}

TFDenik::~TFDenik()
{
    if (FDenik == this)
        FDenik = nullptr;
    // The rows point at the trips.
    ui_->LVVylety->clear();
}

void TFDenik::propojPrikazy()
{
    // Connects the menu item, the button and the row menu entry of one command to the same
    // handler; connect takes a copy of f for each action.
    const auto na = [this](std::initializer_list<QAction*> akce, auto&& f) {
        for (QAction* a : akce)
            connect(a, &QAction::triggered, this, f);
    };
    na({ui_->MNovy, ui_->BNovy}, [this] { NovyDenik(); });
    na({ui_->MOtevrit, ui_->BOtevrit}, [this] { OtevriDenik(); });
    na({ui_->MUlozit, ui_->BUlozit}, [this] { Uloz(); });
    na({ui_->MUlozitJako}, [this] { UlozDenikJako(); });
    na({ui_->MExportCSV}, [this] { ExportujCsv(); });
    na({ui_->MExportHtml}, [this] { ExportujWeb(); });
    na({ui_->MZavrit}, [this] { reject(); });
    na({ui_->MNastaveni, ui_->BNastaveni}, [this] { UpravSloupce(); });
    na({ui_->MOnLineDenik}, [] {
        QDesktopServices::openUrl(QUrl::fromUserInput(q(Nastaveni().AdresaDeniku)));
    });
    na({ui_->MStatistika, ui_->BStatistika}, [this] {
        if (FStatistika)
            FStatistika->Zobraz(*denik_, *nazvy_);
    });
    na({ui_->MSouhrn}, [this] {
        if (FSouhrnDeniku)
            FSouhrnDeniku->Zobraz(*denik_);
    });
    na({ui_->MExportOnLine, ui_->BExportOnLine}, [this] {
        TVylet* v = vybranyVylet();
        // The route is tested here and again before the upload, because ZobrazTrasuVyletu runs in
        // between.
        if (!FExport || !v || !trasaVyletu_)
            return;
        // The route goes over its regions joined from the catalogue.
        if (!oblastVyletu_ || oblastVyletu_->ID == -1)
            ZobrazTrasuVyletu(*v, true, prubeh_.get());
        // The upload sends no statistics table.
        if (trasaVyletu_)
            FExport->Zobraz(v->Nazev, trasaVyletu_.get(), oblastVyletu_.get(), stat_, nullptr, *nazvy_, 1, v);
    });
    na({ui_->MPridat, ui_->BPridat}, [this] { PridejVylet({}); });
    na({ui_->MPridatVice, ui_->BPridatVice}, [this] { PridejViceVyletu(); });
    na({ui_->MUpravit, ui_->BUpravit, ui_->Upravit1}, [this] {
        if (vybranyVylet())
            UpravVylet();
        else
            PridejVylet({});
    });
    na({ui_->MSmazat, ui_->BSmazat, ui_->Odstranit1}, [this] { SmazVylet(); });
    na({ui_->MOtevritTrasu, ui_->BOtevritTrasu, ui_->Otevrittrasu1}, [this] {
        // Zobraz returns this flag once exec ends, so it must be set before done closes the
        // window.
        otevritTrasu_ = true;
        if (!isVisible())
            return;
        done(QDialog::Accepted);
        // Still visible means the closing was refused, by Cancel or by a failed save; the flag is
        // taken back, or a later plain close would report a route to open.
        if (isVisible())
            otevritTrasu_ = false;
    });

    QTreeWidget* s = ui_->LVVylety;
    connect(s->header(), &QHeaderView::sectionClicked, this, &TFDenik::KlikNaSloupec);
    connect(s, &QTreeWidget::itemSelectionChanged, this, [this] { LVVyletySelectItem(false); });
    // PridejVylet returns a bool and UpravVylet nothing, so the cast gives both branches the type
    // void.
    connect(s, &QTreeWidget::itemDoubleClicked, this, [this] { ui_->MUpravit->isEnabled() ? UpravVylet() : void(PridejVylet({})); });
    connect(s, &QWidget::customContextMenuRequested, this, [this, s](const QPoint& p) {
        // The row menu opens only over a selected row.
        if (vybranyVylet())
            ui_->PopUpVylet->popup(s->viewport()->mapToGlobal(p));
    });
    s->installEventFilter(this);
}

// Run at each Zobraz rather than in the constructor, since the commands depend on which dialog
// objects and settings exist at that moment.
void TFDenik::povolPrikazy()
{
    ui_->MNastaveni->setEnabled(FNastDeniku != nullptr);
    ui_->BNastaveni->setEnabled(FNastDeniku != nullptr);
    ui_->MExportHtml->setEnabled(FExportHtml != nullptr);
    ui_->MOnLineDenik->setEnabled(!Nastaveni().AdresaDeniku.empty());
    for (QAction* a : {ui_->MStatistika, ui_->BStatistika})
        a->setEnabled(FStatistika != nullptr);
    ui_->MSouhrn->setEnabled(FSouhrnDeniku != nullptr);
    for (QAction* a : {ui_->MPridat, ui_->BPridat})
        a->setEnabled(FVylet != nullptr);
    for (QAction* a : {ui_->MPridatVice, ui_->BPridatVice})
        a->setEnabled(FImportVyletu != nullptr);
}

// --- showing ----------------------------------------------------------------------

bool TFDenik::Zobraz(TStat* stat, const std::string& soubor, const TNazvyKonstant* nazvy)
{
    // Static because nazvy_ keeps the address after this call; a table passed in must likewise
    // outlive its use by the window.
    static const TNazvyKonstant vychozi = VychoziNazvyKonstant();
    otevritTrasu_ = false;
    stat_ = stat;
    novySoubor_ = soubor;
    nazvy_ = nazvy ? nazvy : &vychozi;
    povolPrikazy();
    ui_->LVVylety->setFocus();
    // A diary already holding trips is not read again, so changes kept in memory survive closing
    // and reopening the window.
    if (denik_->PocetVyletu() == 0 && !nazevDeniku_.empty())
        NactiDenik();
    // The trip is added before the window opens; if its dialog is cancelled, the window is not
    // shown at all.
    if (!novySoubor_.empty() && !PridejVylet(novySoubor_))
        return false;
    // exec returns after done has hidden the window; the result tells the caller whether the
    // command for opening the route ended it.
    exec();
    return otevritTrasu_;
}

bool TFDenik::VlozTrasu(TOblast& oblast, const TTrasa& trasa, TStat* stat, const TNazvyKonstant* nazvy)
{
    const std::string slozka = DocasnaSlozka();
    if (slozka.empty())
        return false;
    // The folder must end with a separator, as the name is simply appended; the name is fixed, so
    // each call writes to the same path.
    const std::string soubor = slozka + "trasa.t";
    if (!oblast.UlozTrasu(soubor, trasa))
        return false;
    return Zobraz(stat, soubor, nazvy);
}

void TFDenik::showEvent(QShowEvent* udalost)
{
    QDialog::showEvent(udalost);
    // UlozStav trusts the height of the lower part only after this.
    zobrazeno_ = true;
    QTreeWidget* s = ui_->LVVylety;
    // Selecting the first row emits itemSelectionChanged, which leads to LVVyletySelectItem; that
    // is why the profile is drawn directly only in the other branch.
    if (s->topLevelItemCount() > 0 && s->selectedItems().isEmpty()) {
        s->setCurrentItem(s->topLevelItem(0));
        s->topLevelItem(0)->setSelected(true);
    } else if (vykreslitPriZobrazeni_ && trasaVyletu_) {
        // The profile needs the laid-out size of its box.
        VykresliProfil(100);
    }
    // Cleared after the drawing, since eventFilter ignores resizing of the profile box while it is
    // set.
    vykreslitPriZobrazeni_ = false;
    s->setFocus();
}

// Accepting, rejecting and closing by the title bar all end here; returning early keeps the window
// open and exec running.
void TFDenik::done(int vysledek)
{
    // A visible window closes only when the diary's changes are settled.
    if (isVisible() && !NabidniUlozeniDeniku())
        return;
    QDialog::done(vysledek);
}

// A return of true stops the event here; a key whose command is disabled falls through to the
// widget.
bool TFDenik::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == ui_->LVVylety && udalost->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(udalost);
        if (k->key() == Qt::Key_Insert && ui_->MPridat->isEnabled()) {
            PridejVylet({});
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && ui_->MUpravit->isEnabled()) {
            UpravVylet();
            return true;
        }
        if (k->key() == Qt::Key_Delete && ui_->MSmazat->isEnabled()) {
            SmazVylet();
            return true;
        }
    }
    if (udalost->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(udalost)->key() == Qt::Key_Escape &&
        (objekt == ui_->LVVylety || objekt == ui_->LVItinerar || objekt == ui_->LVStatistika)) {
        // Escape is handled here for the three lists and goes through reject and so through done,
        // which may still keep the window open.
        reject();
        return true;
    }
    if (udalost->type() == QEvent::MouseMove || udalost->type() == QEvent::Enter) {
        if (objekt == ui_->IProfil || objekt == ui_->SBProfil->viewport())
            nadProfilem_ = true;
        else if (objekt == ui_->LVVylety->viewport() || objekt == ui_->LVItinerar->viewport() ||
                 objekt == ui_->LVStatistika->viewport())
            nadProfilem_ = false;
    }
    if (udalost->type() == QEvent::Wheel && (objekt == ui_->IProfil || objekt == ui_->SBProfil->viewport())) {
        nadProfilem_ = true;
        // kolecko decides whether the turn is used up; otherwise the box handles the wheel itself.
        if (kolecko(static_cast<QWheelEvent*>(udalost)->angleDelta().y()))
            return true;
    }
    // A pending drawing is left to showEvent, so the profile is not drawn twice while the window
    // is being laid out.
    if (objekt == ui_->SBProfil->viewport() && udalost->type() == QEvent::Resize && trasaVyletu_ && isVisible() &&
        !vykreslitPriZobrazeni_)
        VykresliProfil(100);
    return QDialog::eventFilter(objekt, udalost);
}

void TFDenik::nastavTitulek()
{
    const std::string& t = Zpravy().FDenik.FDenik;
    // With "/data/Novy.dnz" the caption is followed by " : Novy.dnz"; the folder is left out.
    setWindowTitle(nazevDeniku_.empty() ? q(t) : q(t) + " : " + QFileInfo(q(nazevDeniku_)).fileName());
}

QString TFDenik::slozkaDeniku(const QString& nahradni) const
{
    const QString slozka = nazevDeniku_.empty() ? QString() : QFileInfo(q(nazevDeniku_)).absolutePath();
    // A folder that was deleted or disconnected since gives way to nahradni.
    return !slozka.isEmpty() && QFileInfo(slozka).isDir() ? slozka : nahradni;
}

// --- the list -------------------------------------------------------------------------

QTreeWidgetItem* TFDenik::pridejRadek(TVylet* vylet)
{
    auto* r = new TRadekVyletu(vylet, razeni_.get());
    ui_->LVVylety->addTopLevelItem(r);
    return r;
}

void TFDenik::naplnSeznam()
{
    QTreeWidget* s = ui_->LVVylety;
    s->clear();
    QList<QTreeWidgetItem*> radky;
    radky.reserve(denik_->PocetVyletu());
    for (int i = 0; i < denik_->PocetVyletu(); ++i)
        radky.append(new TRadekVyletu(denik_->DejVylet(i), razeni_.get()));
    // One insertion of the finished rows spares the view an update for each trip.
    s->addTopLevelItems(radky);
    Serad();
}

TVylet* TFDenik::vybranyVylet() const
{
    const QList<QTreeWidgetItem*> v = ui_->LVVylety->selectedItems();
    // Null when nothing is selected; callers test for it before touching the trip.
    return v.isEmpty() ? nullptr : radek(v.first())->Vylet();
}

void TFDenik::KlikNaSloupec(int sloupec)
{
    if (sloupec < 0 || sloupec >= PocetSloupcuDeniku)
        return;
    PrepniRazeni(sloupec, raditSloupec_, raditVzestupne_);
    Serad();
}

void TFDenik::Serad()
{
    QTreeWidget* s = ui_->LVVylety;
    // Must be set before sortItems, because the rows compare through this shared object.
    razeni_->Sloupec = std::clamp(raditSloupec_, 0, PocetSloupcuDeniku - 1);
    const bool text = JeTextovySloupec(razeni_->Sloupec);
    // A text column compares by keys made once for the sort.
    for (int i = 0; i < s->topLevelItemCount(); ++i) {
        TRadekVyletu* r = radek(s->topLevelItem(i));
        std::optional<QCollatorSortKey> klic;
        if (text) {
            const TVylet& v = *r->Vylet();
            // A text column that is neither the name nor the description takes Kolo.
            const std::string& t = razeni_->Sloupec == sloupecdeniku::Nazev   ? v.Nazev
                                   : razeni_->Sloupec == sloupecdeniku::Popis ? v.Poznamka
                                                                              : v.Kolo;
            klic = razeniTextu().sortKey(q(t));
        }
        // For other columns the key is emptied; a key left from an earlier text sort would win in
        // operator< and give the old order.
        r->NastavKlic(std::move(klic));
    }
    s->sortItems(razeni_->Sloupec, raditVzestupne_ ? Qt::AscendingOrder : Qt::DescendingOrder);
    if (QTreeWidgetItem* r = s->currentItem())
        s->scrollToItem(r);
}

void TFDenik::zmenaDeniku()
{
    // A new change cancels an earlier No to the question about saving, so it is asked again.
    neukladat_ = false;
    ui_->BUlozit->setEnabled(true);
    // The menu item needs a file name; the button works without one, because Uloz then turns to
    // UlozDenikJako.
    ui_->MUlozit->setEnabled(!nazevDeniku_.empty());
}

// --- diary files -----------------------------------------------------------------------

bool TFDenik::NactiDenik(const std::string& soubor)
{
    const std::string predtim = nazevDeniku_;
    // The other overload reads its path from this member, so it is set first and put back on
    // failure.
    nazevDeniku_ = soubor;
    if (NactiDenik())
        return true;
    nazevDeniku_ = predtim;
    return false;
}

bool TFDenik::NactiDenik()
{
    // An unknown extension is refused before the current diary is touched.
    const std::string pripona = PriponaMalymi(nazevDeniku_);
    if (pripona != ".dnz" && pripona != ".dnk")
        return false;
    const TVysledekCteni v = pripona == ".dnz"
                                 ? denik_->Otevri(nazevDeniku_)
                                 : denik_->OtevriDnk(nazevDeniku_, Nastaveni().SlozkaMap, stat_, prubeh_.get());
    ui_->Progress->setValue(0);
    if (v != TVysledekCteni::Nacteno)
        return false;
    // An old diary has no archive of its own: it can only be saved anew.
    if (pripona == ".dnk")
        nazevDeniku_.clear();
    zapomenVylet();
    naplnSeznam();
    nastavTitulek();
    ui_->BUlozit->setEnabled(false);
    ui_->MUlozit->setEnabled(false);
    ui_->MExport->setEnabled(denik_->PocetVyletu() > 0);
    return true;
}

// True lets the caller go on: nothing to save, an answer of No, or a successful save. Cancel or a
// failed save gives false, and the caller must then leave the diary alone.
bool TFDenik::NabidniUlozeniDeniku()
{
    if (!ui_->BUlozit->isEnabled() || neukladat_)
        return true;
    const int odpoved =
        bl::showMessage(Zpravy().FDenik.UlozitDenik, bl::MessageKind::Question, bl::ButtonsYesNoCancel);
    if (odpoved == bl::AnswerCancel)
        return false;
    if (odpoved != bl::AnswerYes) {
        // No is remembered and the button stays enabled, so the user can still save but is not
        // asked again until the next change.
        neukladat_ = true;
        return true;
    }
    // Cancelling the file dialog counts as a refusal and also stops the caller.
    if (nazevDeniku_.empty())
        return UlozDenikJako();
    if (!denik_->UlozJako(nazevDeniku_))
        return false;
    ui_->BUlozit->setEnabled(false);
    ui_->MUlozit->setEnabled(false);
    return true;
}

void TFDenik::NovyDenik()
{
    if (!NabidniUlozeniDeniku())
        return;
    zapomenVylet();
    // Rows go before the diary, as they point at its trips.
    ui_->LVVylety->clear();
    // The old diary goes first: the new one takes its working archive's path.
    denik_.reset();
    denik_ = std::make_unique<TDenik>(PracovniArchivDeniku);
    nazevDeniku_.clear();
    QPixmap bila(ui_->IProfil->size());
    bila.fill(Qt::white);
    ui_->IProfil->setPixmap(bila);
    ui_->BUlozit->setEnabled(false);
    ui_->MUlozit->setEnabled(false);
    nastavTitulek();
}

void TFDenik::OtevriDenik()
{
    if (!NabidniUlozeniDeniku())
        return;
    QString slozka = slozkaDeniku(adresarOtevreni_);
    const QStringList soubory = seznamygps::VyberSoubory(this, Zpravy().FDenik.TitulekOtevreni.c_str(),
                                                         Zpravy().FDenik.FiltrOtevreni.c_str(), slozka, false);
    if (soubory.isEmpty())
        return;
    adresarOtevreni_ = slozka;
    const std::string soubor = soubory.first().toStdString();
    const std::string pripona = PriponaMalymi(soubor);
    if (pripona != ".dnk" && pripona != ".dnz")
        return;
    // A file that cannot be read leaves the diary bound to its own file.
    const std::string predtim = nazevDeniku_;
    nazevDeniku_ = soubor;
    if (!NactiDenik())
        nazevDeniku_ = predtim;
}

void TFDenik::Uloz()
{
    if (nazevDeniku_.empty()) {
        UlozDenikJako();
        return;
    }
    // A failed save leaves the buttons enabled, so the change still counts as unsaved.
    if (!denik_->UlozJako(nazevDeniku_))
        return;
    ui_->BUlozit->setEnabled(false);
    ui_->MUlozit->setEnabled(false);
}

bool TFDenik::UlozDenikJako()
{
    const QString nabidnuty = nazevDeniku_.empty() ? q(Zpravy().FDenik.NovyDenik)
                                                  : QFileInfo(q(nazevDeniku_)).completeBaseName();
    const QString soubor = souborKUlozeni(this, Zpravy().FDenik.TitulekUlozeni, Zpravy().FDenik.FiltrUlozeni,
                                          slozkaDeniku(adresarUlozeni_), nabidnuty);
    if (soubor.isEmpty())
        return false;
    adresarUlozeni_ = QFileInfo(soubor).absolutePath();
    std::string cesta = soubor.toStdString();
    // "vylety.txt" becomes "vylety.txt.dnz"; the added ending does not replace the typed one.
    if (PriponaMalymi(cesta) != ".dnz")
        cesta += ".dnz";
    if (!denik_->UlozJako(cesta))
        return false;
    // The diary is bound to the new path only after the write succeeded.
    nazevDeniku_ = cesta;
    ui_->BUlozit->setEnabled(false);
    ui_->MUlozit->setEnabled(false);
    nastavTitulek();
    return true;
}

// --- trips --------------------------------------------------------------------------------

bool TFDenik::PridejVylet(const std::string& soubor)
{
    if (!FVylet)
        return false;
    // The trip is built outside the diary, so cancelling its dialog just destroys it and leaves
    // the list as it was.
    auto vylet = std::make_unique<TVylet>();
    vylet->ID = denik_->NoveId();
    // The second argument is 0 for a new trip and 1 in UpravVylet for an existing one.
    if (!FVylet->Zobraz(denik_.get(), 0, stat_, vylet.get(), soubor, nazvy_))
        return false;
    // The plain pointer is taken before the move, which empties vylet; the new row needs it.
    TVylet* v = vylet.get();
    denik_->PridejVylet(std::move(vylet));
    QTreeWidgetItem* r = pridejRadek(v);
    Serad();
    QTreeWidget* s = ui_->LVVylety;
    s->clearSelection();
    s->setCurrentItem(r);
    r->setSelected(true);
    zmenaDeniku();
    ui_->MExport->setEnabled(true);
    return true;
}

void TFDenik::UpravVylet()
{
    TVylet* v = vybranyVylet();
    if (!v || !FVylet)
        return;
    bool zmenaTrasy = false;
    if (!FVylet->Zobraz(denik_.get(), 1, stat_, v, {}, nazvy_, &zmenaTrasy))
        return;
    radek(ui_->LVVylety->selectedItems().first())->Obnov();
    Serad();
    zmenaDeniku();
    // The selection has not changed and so sends no signal; the detail is refreshed by hand, with
    // word of whether the route changed.
    LVVyletySelectItem(true, zmenaTrasy);
}

void TFDenik::SmazVylet()
{
    TVylet* v = vybranyVylet();
    if (!v)
        return;
    if (bl::showMessage(Zpravy().FDenik.OdstranitVylet, bl::MessageKind::Question, bl::ButtonsYesNo) !=
        bl::AnswerYes)
        return;
    QTreeWidgetItem* r = ui_->LVVylety->selectedItems().first();
    zapomenVylet();
    {
        // With signals on, deleting the row could run the selection handler in the middle of the
        // removal.
        const QSignalBlocker ticho(ui_->LVVylety);
        delete r;
        ui_->LVVylety->clearSelection();
    }
    // The trip goes after its row, so no row points at a destroyed trip.
    denik_->SmazVylet(v);
    // The blocked signal is made up for here.
    LVVyletySelectItem(false);
    const bool radky = ui_->LVVylety->topLevelItemCount() > 0;
    // An unnamed diary whose last trip was deleted has nothing to save; a named one has, since its
    // file may still hold the trip.
    ui_->BUlozit->setEnabled(!nazevDeniku_.empty() || radky);
    neukladat_ = false;
    ui_->MUlozit->setEnabled(!nazevDeniku_.empty());
    ui_->MExport->setEnabled(radky);
}

void TFDenik::PridejViceVyletu()
{
    if (!FImportVyletu)
        return;
    const std::optional<TFImportVyletu::TVolba> volba = FImportVyletu->Zobraz(nazvy_);
    if (!volba)
        return;
    // PridejVylety adds to the diary itself and may succeed in part: the errors are listed first,
    // then rows are made for the trips that were added.
    const TVysledekPridani v =
        PridejVylety(*denik_, volba->Soubory, volba->Udaje, Nastaveni().SlozkaMap, prubeh_.get());
    ui_->Progress->setValue(0);
    if (!v.Chyby.empty()) {
        std::string text = Zpravy().FImportVyletu.Nepridano;
        for (const std::string& c : v.Chyby)
            text += "\n • " + c;
        bl::showMessage(text, bl::MessageKind::Warning);
    }
    if (v.Pridane.empty())
        return;
    for (TVylet* p : v.Pridane)
        pridejRadek(p);
    Serad();
    zmenaDeniku();
    ui_->MExport->setEnabled(true);
}

// --- exports and the columns -----------------------------------------------------------

void TFDenik::ExportujCsv()
{
    const auto& z = Zpravy().FDenik;
    const QString nabidnuty = nazevDeniku_.empty() ? q(z.NovaTabulka) : QFileInfo(q(nazevDeniku_)).completeBaseName();
    const QString soubor = souborKUlozeni(this, z.TitulekExportu, z.FiltrExportu,
                                          slozkaDeniku(adresarUlozeni_), nabidnuty);
    if (soubor.isEmpty())
        return;
    adresarUlozeni_ = QFileInfo(soubor).absolutePath();
    QString cesta = soubor;
    // The comparison ignores case, so "Tabulka.CSV" keeps its name.
    if (!cesta.toLower().endsWith(QLatin1String(".csv")))
        cesta += QLatin1String(".csv");
    QTreeWidget* s = ui_->LVVylety;
    std::vector<TSloupecTabulky> sloupce;
    // The table follows the window: hidden columns are left out and, below, the trips come in the
    // order shown.
    for (int i = 0; i < PocetSloupcuDeniku; ++i)
        if (!s->isColumnHidden(i) && s->columnWidth(i) > 0)
            sloupce.push_back({i, s->headerItem()->text(i).toStdString()});
    std::vector<const TVylet*> vylety;
    for (int i = 0; i < s->topLevelItemCount(); ++i)
        vylety.push_back(radek(s->topLevelItem(i))->Vylet());
    if (!bl::saveFile(cesta, TabulkaDeniku(vylety, sloupce, *nazvy_))) {
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return;
    }
    bl::showMessage(z.ExportUspesny, bl::MessageKind::Information);
}

void TFDenik::ExportujWeb()
{
    if (!FExportHtml)
        return;
    const std::string titulek = nazevDeniku_.empty() ? std::string()
                                                    : QFileInfo(q(nazevDeniku_)).completeBaseName().toStdString();
    // The weather and wind pictures are handed over as a function, so the export gets each one at
    // 16 pixels when it asks.
    FExportHtml->ZobrazDenik(*denik_, titulek, stat_, nazvy_, &Nastaveni().Rychlost,
                             [](int i) { return ObrazekPocasi(i, 16); });
}

void TFDenik::UpravSloupce()
{
    if (FNastDeniku)
        FNastDeniku->ZobrazSloupce(*ui_->LVVylety);
}

// --- saved state ----------------------------------------------------------------------------

void TFDenik::NactiStav(const bl::IniStore& ini)
{
    // A name that is not a file is looked for in the diary folder, and
    // forgotten when it is not there either.
    std::string nazev = ini.readString(Sekce, "NazevDeniku", "Novy.dnz");
    // A bare "Novy.dnz" is tried as given and then behind SlozkaDeniku(); only the name is set
    // here, the file is read by Zobraz.
    if (!nazev.empty() && !QFileInfo(q(nazev)).isFile())
        nazev = QFileInfo(q(SlozkaDeniku() + nazev)).isFile() ? SlozkaDeniku() + nazev : std::string();
    nazevDeniku_ = nazev;
    nastavTitulek();
    // A stored column out of range is pulled in: -3 becomes 0 and 500 the last column.
    raditSloupec_ = std::clamp(ini.readInt(Sekce, "VyletyRaditSloupec", raditSloupec_), 0, PocetSloupcuDeniku - 1);
    raditVzestupne_ = ini.readBool(Sekce, "VyletyRaditVzestupne", raditVzestupne_);
    // Without a stored height the lower part keeps its designed share, and
    // its designed height on this monitor is what a close stores.
    if (!ini.hasKey(Sekce, "VyskaProfilu"))
        vyskaProfilu_ = 180 * bl::dpiY(this) / 96;
    // Zero stands for no stored height and leaves the splitter alone.
    const int vyska = ini.readInt(Sekce, "VyskaProfilu", 0);
    if (vyska > 0) {
        vyskaProfilu_ = vyska;
        // The upper part keeps at least 100: a splitter still 30 high with a stored 270 gives a
        // total of 370 and the sizes 100 and 270.
        const int celkem = std::max(ui_->SOddelovac->height(), vyska + 100);
        ui_->SOddelovac->setSizes({celkem - vyska, vyska});
    }
    adresarOtevreni_ = q(ini.readString(Sekce, "AdresarOtevreni", adresarOtevreni_.toStdString()));
    adresarUlozeni_ = q(ini.readString(Sekce, "AdresarUlozeni", adresarUlozeni_.toStdString()));
    // A column the user hid is stored with width 0 and stays hidden.
    for (int i = 0; i < PocetSloupcuDeniku; ++i) {
        const std::string klic = "LVVylety" + std::to_string(i);
        if (ini.hasKey(Sekce, klic))
            ui_->LVVylety->setColumnHidden(i, ini.readInt(Sekce, klic, 1) == 0);
    }
}

// Writes under the keys NactiStav reads, so both must change together.
void TFDenik::UlozStav(bl::IniStore& ini) const
{
    ini.writeString(Sekce, "NazevDeniku", nazevDeniku_);
    ini.writeInt(Sekce, "VyletyRaditSloupec", raditSloupec_);
    ini.writeBool(Sekce, "VyletyRaditVzestupne", raditVzestupne_);
    // A window never shown has no laid-out height: the one read is kept.
    const int vyska = zobrazeno_ ? ui_->PDolni->height() : vyskaProfilu_;
    // NactiStav takes only a positive height, so nothing else is stored.
    if (vyska > 0)
        ini.writeInt(Sekce, "VyskaProfilu", vyska);
    ini.writeString(Sekce, "AdresarOtevreni", adresarOtevreni_.toStdString());
    ini.writeString(Sekce, "AdresarUlozeni", adresarUlozeni_.toStdString());
    for (int i = 0; i < PocetSloupcuDeniku; ++i)
        if (ui_->LVVylety->isColumnHidden(i))
            ini.writeInt(Sekce, "LVVylety" + std::to_string(i), 0);
}
