/*
 * Shows a service log as a sortable, filtered list, edits its records and exports what the list
 * shows. A log is read in NactiServis, its names fill the filters in NaplnFiltry, and ZmenaFiltru
 * selects and sorts the records, puts their rows in the tree and updates the totals. Rows are kept
 * in radky_, one for a record, and point at records of servis_, so they must be dropped before
 * that log is replaced. Whether there are unsaved changes is held in the enabled state of BUlozit.
 * A diary in denik_ is optional and switches the totals from a row count to kilometres.
 */
#include "diary/ui/TFServis.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidget>

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "diary/CasDeniku.h"
#include "diary/TDenik.h"
#include "diary/TServis.h"
#include "diary/ui/PolozkaSeznamuDeniku.h"
#include "diary/ui/TFZaznam.h"
#include "export/StrankaHtml.h"
#include "export/TextHtml.h"
#include "export/VzhledStranky.h"
#include "export/ui/TFHtml.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "model/Slozky.h"
#include "model/TUkazateleNaUzly.h"
#include "model/ui/DialogySouboru.h"
#include "model/ui/IkonyNastroju.h"
#include "model/ui/RazeniSloupcu.h"
#include "model/ui/SirkaSloupcu.h"
#include "platform/Csv.h"
#include "platform/Dpi.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "routing/Tabulka.h"
#include "ui_TFServis.h"

TFServis* FServis = nullptr;

namespace {

constexpr std::string_view Sekce = "FServis";
// The same index is case 5 in Porovnej and the last entry of the widths below, so moving the
// column means changing all of them.
constexpr int SloupecVzdalenosti = 5;
// The diary read for km keeps its archive apart from the diary window's.
constexpr const char* ArchivKm = "servis_km.dnz";
constexpr uint32_t BarvaIkon = 0x6B4F2B;

// The designed widths at 96 pixels per inch.
constexpr int SirkySloupcu[] = {75, 75, 75, 75, 120, 75};

QString q(const std::string& s) { return QString::fromStdString(s); }

// Turns a date of the filter into the day number that Vyber, SoucetCen and KmVObdobi take as a
// bound.
double den(const QDate& d) { return denik::DenData({d.day(), d.month(), d.year()}); }

// `pripona`: the extension a name of none of the filter's patterns gets,
// else the filter's first.
QString soubor(QWidget* rodic, bool ulozit, const QString& titulek, const std::string& filtr, const QString& slozka,
               const QString& nabidnuty, const QString& pripona = {})
{
    if (!ulozit) {
        // The open dialog works on a copy of the folder; the callers set their remembered folder
        // themselves from the path returned. A cancelled dialog gives an empty list, for which
        // value(0) is an empty string, and the callers test for that.
        QString kde = slozka;
        return VyberSouboryKOtevreni(rodic, titulek, QString::fromStdString(filtr), kde, false).value(0);
    }
    TDialogUlozeni d;
    d.Titulek = titulek;
    d.Filtr = QString::fromStdString(filtr);
    d.Slozka = slozka;
    d.Nabidnuty = nabidnuty;
    d.Pripona = pripona;
    return VyberSouborKUlozeni(rodic, d);
}

bool konci(const std::string& nazev, const char* pripona)
{
    // Only the name is lowered, so `pripona` has to be given in lower case: "LIST.CSV" ends with
    // ".csv".
    return QString::fromStdString(nazev).toLower().endsWith(QLatin1String(pripona));
}

}  // namespace

TFServis::TFServis(QWidget* rodic)
    : QDialog(rodic), servis_(std::make_unique<TServis>()), ui_(std::make_unique<Ui::TFServis>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    layout()->setMenuBar(ui_->MainMenu);
    const int ppi = bl::dpiY(this);
    ui_->ToolBar->setIconSize(QSize(16, 16) * ppi / 96);
    const std::pair<QAction*, char32_t> ikony[] = {
        {ui_->BNovy, 0xF224},    {ui_->BOtevrit, 0xF24B}, {ui_->BUlozit, 0xF193},   {ui_->BPridat, 0xF415},
        {ui_->BUpravit, 0xF3EB}, {ui_->BOdstranit, 0xF1C0}, {ui_->MNovy, 0xF224}, {ui_->MOtevrit, 0xF24B},
        {ui_->MUlozit, 0xF193},  {ui_->MPridat, 0xF415},  {ui_->MUpravit, 0xF3EB},  {ui_->MOdstranit, 0xF1C0},
    };
    for (const auto& [a, znak] : ikony)
        a->setIcon(IkonaNastroje(znak, BarvaIkon));
    QHeaderView* hlavicka = ui_->LVZaznamy->header();
    hlavicka->setStretchLastSection(false);
    hlavicka->setSectionsMovable(false);
    hlavicka->setSectionsClickable(true);
    // The widths are whole pixels rounded down: 75 at 144 pixels per inch gives 75 * 144 / 96 =
    // 112. The loop's limit must match the length of SirkySloupcu.
    for (int i = 0; i < 6; ++i)
        ui_->LVZaznamy->setColumnWidth(i, SirkySloupcu[i] * ppi / 96);
    for (int i : {3, SloupecVzdalenosti})
        ui_->LVZaznamy->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    // A date edit clamps its date to the minimum, so the minimum is set before the start date.
    ui_->DTOd->setMinimumDate(QDate(1752, 9, 14));
    // Until the first showing sets them, the filter lets every day through.
    ui_->DTOd->setDate(QDate(1900, 1, 1));
    ui_->DTDo->setDate(QDate::currentDate());
    const QSize nejmensi = QSize(530, 300) * ppi / 96;
    setMinimumSize(nejmensi.expandedTo(layout()->minimumSize()));
    resize((QSize(620, 420) * ppi / 96).expandedTo(minimumSize()));
    // AktualizujSoucty writes the distance heading over this label while a diary is held, so the
    // designed caption is kept to be put back later.
    popisekPoctu_ = ui_->LPocet1->text();
    // After a language is loaded the caption is taken from the label again, and the totals then
    // decide which of the two captions is shown.
    connect(&TRegistrFormularu::Registr(), &TRegistrFormularu::JazykNacten, this, [this] {
        popisekPoctu_ = ui_->LPocet1->text();
        AktualizujSoucty();
    });

    const auto na = [this](QAction* a, auto&& f) { connect(a, &QAction::triggered, this, std::forward<decltype(f)>(f)); };
    for (QAction* a : {ui_->BNovy, ui_->MNovy})
        na(a, [this] { NovyServis(); });
    for (QAction* a : {ui_->BOtevrit, ui_->MOtevrit})
        na(a, [this] { BOtevritClick(); });
    for (QAction* a : {ui_->BUlozit, ui_->MUlozit})
        na(a, [this] { Ulozit(); });
    na(ui_->MUlozitJako, [this] { BUlozitJakoClick(); });
    for (QAction* a : {ui_->BPridat, ui_->MPridat})
        na(a, [this] { PridejZaznam(); });
    for (QAction* a : {ui_->BUpravit, ui_->MUpravit, ui_->MUpravit2})
        na(a, [this] { UpravZaznam(); });
    for (QAction* a : {ui_->BOdstranit, ui_->MOdstranit, ui_->MSmazat2})
        na(a, [this] { OdstranZaznam(); });
    na(ui_->Exportdotabulky1, [this] { Exportdotabulky1Click(); });
    na(ui_->Webovstrnka1, [this] { Webovstrnka1Click(); });
    na(ui_->MNacistKm, [this] { MNacistKmClick(); });
    na(ui_->MZavrit, [this] { reject(); });
    // "Webová stránka..." while the program has the page style dialog.
    ui_->Webovstrnka1->setEnabled(FHtml != nullptr);
    // FHtml may be created after this window, so it is looked at again whenever the menu opens.
    connect(ui_->MExport, &QMenu::aboutToShow, this, [this] { ui_->Webovstrnka1->setEnabled(FHtml != nullptr); });

    // Connected after the dates were set above, so building the window does not run the filter.
    connect(ui_->DTOd, &QDateEdit::dateChanged, this, &TFServis::ZmenaFiltru);
    connect(ui_->DTDo, &QDateEdit::dateChanged, this, &TFServis::ZmenaFiltru);
    connect(ui_->CKolo, &QComboBox::currentIndexChanged, this, &TFServis::ZmenaFiltru);
    connect(ui_->CKomponenta, &QComboBox::currentIndexChanged, this, &TFServis::ZmenaFiltru);
    connect(ui_->LVZaznamy, &QTreeWidget::itemSelectionChanged, this, &TFServis::VyberRadku);
    // Serad compares by raditSloupec_ and raditVzestupne_, so PrepniRazeni has to come first. The
    // rows shown are only reordered; the filter is not run again.
    connect(hlavicka, &QHeaderView::sectionClicked, this, [this](int sloupec) {
        PrepniRazeni(sloupec, raditSloupec_, raditVzestupne_);
        Serad();
    });
    connect(ui_->LVZaznamy, &QWidget::customContextMenuRequested, this, [this](const QPoint& kde) {
        if (VybranyRadek())
            ui_->PopUpZaznam->popup(ui_->LVZaznamy->viewport()->mapToGlobal(kde));
    });
    // Key presses arrive at the tree itself but mouse events at its viewport, so both are watched.
    ui_->LVZaznamy->installEventFilter(this);
    ui_->LVZaznamy->viewport()->installEventFilter(this);
    RegistrujFormular(this, "FServis_1");
}

TFServis::~TFServis()
{
    // Rows outside the current filter are in no tree and Qt would not delete them. This runs while
    // ui_ still exists, because ZahodRadky needs the list.
    ZahodRadky();
    if (FServis == this)
        FServis = nullptr;
}

QTreeWidgetItem* TFServis::Radek(TZaznam* zaznam)
{
    // The map's operator[] inserts a null pointer for an unknown record, and the reference lets
    // the new row be stored in that same place. Later calls return the stored row without filling
    // it again, so whoever changes a record must call NaplnPolozku.
    QTreeWidgetItem*& r = radky_[zaznam];
    if (!r) {
        r = new QTreeWidgetItem();
        NaplnPolozku(*r, zaznam);
    }
    return r;
}

void TFServis::ZahodRadky()
{
    // The rows are detached first and then deleted through radky_, which also holds the ones the
    // filter has left out. After this no pointer from a row to a record remains, and the log may
    // be destroyed.
    ui_->LVZaznamy->invisibleRootItem()->takeChildren();
    for (const auto& [z, r] : radky_)
        delete r;
    radky_.clear();
    servisRadku_ = nullptr;
}

// --- showing ------------------------------------------------------------------------

void TFServis::Zobraz(const std::string& soubor)
{
    nazevServisu_ = soubor;
    Zobraz();
}

void TFServis::Zobraz()
{
    ui_->Webovstrnka1->setEnabled(FHtml != nullptr);
    // While the flag is set ZmenaFiltru returns at once, so the two setDate calls below do not
    // each run the filter.
    plneniFiltru_ = true;
    ui_->DTOd->setDate(QDate(1900, 1, 1));
    ui_->DTDo->setDate(QDate::currentDate());
    ui_->PAgregace->hide();
    ui_->LCena2->setText("0");
    ui_->LPocet2->setText("0");
    // The width is read before the column is hidden, since a hidden column reports 0. A width
    // under 11 is taken as unusable and replaced by the designed one: 10 becomes 75 at 96 pixels
    // per inch, while 11 is kept.
    const int sirka = ui_->LVZaznamy->columnWidth(SloupecVzdalenosti);
    sirkaSloupceVzdalenosti_ = sirka < 11 ? SirkySloupcu[SloupecVzdalenosti] * bl::dpiY(this) / 96 : sirka;
    ZobrazVzdalenost(false);
    plneniFiltru_ = false;
    // A log that already holds records stays as the previous showing left it; the file is read
    // only into an empty one.
    if (servis_->empty() && !nazevServisu_.empty() && !NactiServis(nazevServisu_)) {
        // What could not be read whole is no log of that file.
        nazevServisu_.clear();
        Titulek();
    }
    NaplnFiltry();
    ui_->LVZaznamy->setFocus();
    if (ui_->LVZaznamy->topLevelItemCount() > 0)
        ui_->LVZaznamy->setCurrentItem(ui_->LVZaznamy->topLevelItem(0));
    // Called directly because an empty list reports no selection change, and the edit and remove
    // actions must then be disabled.
    VyberRadku();
    exec();
    denik_.reset();
    // The column is shown again after closing so that the next showing can measure its width.
    ZobrazVzdalenost(true);
}

void TFServis::reject()
{
    // Escape, the window's close button and MZavrit all come through here. Returning without the
    // base call leaves the dialog visible, which also makes QDialog ignore the close event. A
    // dialog that is not visible asks nothing.
    if (isVisible() && !ZkontrolujUlozeni())
        return;
    QDialog::reject();
}

bool TFServis::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == ui_->LVZaznamy && udalost->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(udalost)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter is consumed even with no row selected; otherwise it would go on to QDialog,
            // which may press a default button.
            if (ui_->BUpravit->isEnabled())
                UpravZaznam();
            return true;
        case Qt::Key_Insert: PridejZaznam(); return true;
        case Qt::Key_Delete:
            if (ui_->BOdstranit->isEnabled())
                OdstranZaznam();
            return true;
        default: break;
        }
    }
    if (objekt == ui_->LVZaznamy->viewport() && udalost->type() == QEvent::MouseButtonDblClick) {
        const auto* m = static_cast<QMouseEvent*>(udalost);
        if (m->button() == Qt::LeftButton) {
            // A double click on a row edits the selected record, and one with nothing selected
            // adds a record. On empty space while a row is selected it does nothing, but is still
            // consumed.
            if (ui_->LVZaznamy->itemAt(m->position().toPoint()) && VybranyRadek())
                UpravZaznam();
            else if (!VybranyRadek())
                PridejZaznam();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, udalost);
}

// --- the list -----------------------------------------------------------------------

QTreeWidgetItem* TFServis::VybranyRadek() const
{
    const QList<QTreeWidgetItem*> vybrane = ui_->LVZaznamy->selectedItems();
    return vybrane.isEmpty() ? nullptr : vybrane.first();
}

void TFServis::VyberRadku()
{
    const bool vybrany = VybranyRadek() != nullptr;
    // MUpravit2 and MSmazat2 are left out: their menu opens only over a selection, and UpravZaznam
    // and OdstranZaznam test for a row themselves.
    for (QAction* a : {ui_->BUpravit, ui_->MUpravit, ui_->BOdstranit, ui_->MOdstranit})
        a->setEnabled(vybrany);
}

int TFServis::Porovnej(const TZaznam& a, const TZaznam& b) const
{
    int v = 0;
    switch (raditSloupec_) {
    case 0: v = PorovnejCisla(double(denik::Den(a.Datum)), double(denik::Den(b.Datum))); break;
    case 1: v = PorovnejNazvy(a.Kolo, b.Kolo); break;
    case 2: v = PorovnejNazvy(a.Komponenta, b.Komponenta); break;
    case 3: v = PorovnejCisla(a.Cena, b.Cena); break;
    case 4: v = PorovnejNazvy(a.Popis, b.Popis); break;
    case 5: v = PorovnejCisla(a.NajetoKm, b.NajetoKm); break;
    default: break;
    }
    // Reduced to -1, 0 or 1 so that the sign can be turned safely for descending order. Prices 100
    // and 250 give -1 ascending and 1 descending; equal values give 0 both ways, which leaves
    // their order to the stable sort.
    v = v < 0 ? -1 : v > 0 ? 1 : 0;
    return raditVzestupne_ ? v : -v;
}

void TFServis::Serad()
{
    QTreeWidget* s = ui_->LVZaznamy;
    // Taking the rows out of the tree loses the current row and the selection, so both are noted
    // first and restored at the end. Signals are blocked meanwhile, or VyberRadku would run
    // against a half-filled list.
    QTreeWidgetItem* aktualni = s->currentItem();
    const QList<QTreeWidgetItem*> vybrane = s->selectedItems();
    const QSignalBlocker ticho(s);
    // Each row's record read once, not at every comparison.
    std::vector<std::pair<const TZaznam*, QTreeWidgetItem*>> razene;
    for (QTreeWidgetItem* r : s->invisibleRootItem()->takeChildren())
        razene.emplace_back(ZaznamPolozky(*r), r);
    // Stable, so rows equal in the new column keep their previous order: sorting by price and then
    // by bike leaves each bike's records in price order. After a new filter, ties follow the order
    // in which Vyber returns them.
    std::stable_sort(razene.begin(), razene.end(),
                     [this](const auto& a, const auto& b) { return Porovnej(*a.first, *b.first) < 0; });
    QList<QTreeWidgetItem*> radky;
    radky.reserve(qsizetype(razene.size()));
    for (const auto& r : razene)
        radky.append(r.second);
    s->addTopLevelItems(radky);
    // NoUpdate moves only the current row; the default would also select it, even if it was not
    // selected before.
    if (aktualni)
        s->setCurrentItem(aktualni, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem* r : vybrane)
        r->setSelected(true);
    SloupceDoSirky(s);
}

int TFServis::SirkaSloupce(int sloupec) const
{
    // A hidden column counts as width 0, and TabulkaSeznamu leaves out columns of that width.
    return ui_->LVZaznamy->isColumnHidden(sloupec) ? 0 : ui_->LVZaznamy->columnWidth(sloupec);
}

void TFServis::ZobrazVzdalenost(bool zobrazit)
{
    QTreeWidget* s = ui_->LVZaznamy;
    if (!zobrazit) {
        s->setColumnHidden(SloupecVzdalenosti, true);
        return;
    }
    s->setColumnHidden(SloupecVzdalenosti, false);
    // Uses the width measured in Zobraz, so that measurement has to come before the first call
    // that shows the column.
    s->setColumnWidth(SloupecVzdalenosti, sirkaSloupceVzdalenosti_);
}

// --- filters and totals ---------------------------------------------------------------

void TFServis::NaplnFiltry()
{
    // Clearing and refilling the boxes changes their index and would run the filter on half-filled
    // boxes. The flag is cleared at the end, not restored, so this must not be called inside
    // another stretch that relies on it. A caller that needs the list refreshed calls ZmenaFiltru
    // afterwards, as NactiServis does.
    plneniFiltru_ = true;
    // The choice is remembered by its text, because positions can shift when the names change.
    // Index 0 is the line for no choice and is remembered as nothing.
    const auto zapamatuj = [](const QComboBox* c) {
        return c->currentIndex() >= 1 ? std::optional<QString>(c->currentText()) : std::nullopt;
    };
    const std::optional<QString> kolo = zapamatuj(ui_->CKolo), komponenta = zapamatuj(ui_->CKomponenta);
    QStringList kola, komponenty;
    std::unordered_set<std::string> byla, bylaKomponenta;
    // Each name is offered once, in the order of its first record: bikes A, B, A give A, B.
    for (const auto& z : *servis_) {
        if (byla.insert(z->Kolo).second)
            kola << q(z->Kolo);
        if (bylaKomponenta.insert(z->Komponenta).second)
            komponenty << q(z->Komponenta);
    }
    const auto napln = [](QComboBox* c, const std::string& prvni, const QStringList& polozky,
                          const std::optional<QString>& vybrana) {
        c->clear();
        c->addItem(q(prvni));
        c->addItems(polozky);
        // The entry for no choice shifts the names by one: with names A, B and B chosen before,
        // indexOf gives 1 and the box gets index 2. A name that has gone gives -1 and the box
        // falls back to 0.
        const int i = vybrana ? int(polozky.indexOf(*vybrana)) : -1;
        c->setCurrentIndex(i >= 0 ? i + 1 : 0);
    };
    napln(ui_->CKolo, Zpravy().FServis.KoloNevybrano, kola, kolo);
    napln(ui_->CKomponenta, Zpravy().FServis.KomponentaNevybrana, komponenty, komponenta);
    plneniFiltru_ = false;
}

void TFServis::ZmenaFiltru()
{
    if (plneniFiltru_)
        return;
    QTreeWidget* s = ui_->LVZaznamy;
    // The records sorted before their rows are made.
    std::vector<TZaznam*> zaznamy =
        servis_->Vyber(den(ui_->DTOd->date()), den(ui_->DTDo->date()),
                      ui_->CKolo->currentIndex() >= 1 ? ui_->CKolo->currentText().toStdString() : std::string(),
                      ui_->CKomponenta->currentIndex() >= 1 ? ui_->CKomponenta->currentText().toStdString()
                                                            : std::string());
    // Uses the same comparison as Serad, so a new filter keeps the order chosen in the header.
    std::stable_sort(zaznamy.begin(), zaznamy.end(),
                     [this](const TZaznam* a, const TZaznam* b) { return Porovnej(*a, *b) < 0; });
    {
        const QSignalBlocker ticho(s);
        // Rows of another log must not be shown. The address alone could miss a new log created
        // where the old one stood, which is why NactiServis and NovyServis drop the rows
        // themselves as well.
        if (servisRadku_ != servis_.get())
            ZahodRadky();
        servisRadku_ = servis_.get();
        // Only detaches the rows. They stay in radky_, and those that pass the filter are put back
        // without being made again.
        s->invisibleRootItem()->takeChildren();
        QList<QTreeWidgetItem*> radky;
        radky.reserve(qsizetype(zaznamy.size()));
        for (TZaznam* z : zaznamy)
            radky.append(Radek(z));
        s->addTopLevelItems(radky);
        SloupceDoSirky(s);
    }
    // The totals count the rows in the tree, so they come after the rows are in place. VyberRadku
    // follows because the blocked signals did not report the lost selection.
    AktualizujSoucty();
    VyberRadku();
}

// The price of the current filter, and the km of its trips while a diary is
// held, else the number of rows.
void TFServis::AktualizujSoucty()
{
    const double od = den(ui_->DTOd->date()), do_ = den(ui_->DTDo->date());
    const bool kolo = ui_->CKolo->currentIndex() >= 1;
    const std::string koloText = kolo ? ui_->CKolo->currentText().toStdString() : std::string();
    const std::string komponenta =
        ui_->CKomponenta->currentIndex() >= 1 ? ui_->CKomponenta->currentText().toStdString() : std::string();
    ui_->LCena2->setText(q(servis_->SoucetCen(od, do_, koloText, komponenta)));
    if (denik_) {
        // A null pointer stands for no bike chosen, which keeps it apart from a chosen bike whose
        // name is empty.
        const double km = KmVObdobi(*denik_, od, do_, kolo ? &koloText : nullptr);
        ui_->LPocet1->setText(ui_->LVZaznamy->headerItem()->text(SloupecVzdalenosti));
        // Halves are rounded away from zero, so 12.5 is shown as 13 km.
        ui_->LPocet2->setText(q(bl::formatInt(bl::roundHalfAway(km)) + " km"));
    } else {
        ui_->LPocet1->setText(popisekPoctu_);
        ui_->LPocet2->setText(QString::number(ui_->LVZaznamy->topLevelItemCount()));
    }
    PravidloPanelu();
}

void TFServis::PravidloPanelu()
{
    // The texts are compared, not the numbers. The panel hides only when both read exactly "0";
    // with a diary held the second one reads "0 km" at the least, so the panel stays.
    ui_->PAgregace->setVisible(!(ui_->LCena2->text() == QLatin1String("0") && ui_->LPocet2->text() == QLatin1String("0")));
}

// --- the log's file -------------------------------------------------------------------

bool TFServis::Zmeneno() const { return ui_->BUlozit->isEnabled(); }

void TFServis::NastavZmeneno(bool zmeneno)
{
    // This enabled state is what Zmeneno reads. The menu's item also needs a file name, while the
    // button works without one because Ulozit then goes to BUlozitJakoClick. Clearing neukladat_
    // makes ZkontrolujUlozeni ask again after an earlier "No".
    ui_->BUlozit->setEnabled(zmeneno);
    ui_->MUlozit->setEnabled(zmeneno && !nazevServisu_.empty());
    neukladat_ = false;
}

void TFServis::Titulek()
{
    const QString titulek = q(Zpravy().FServis.FServis);
    setWindowTitle(nazevServisu_.empty() ? titulek
                                        : titulek + QStringLiteral(" : ") + QFileInfo(q(nazevServisu_)).fileName());
}

bool TFServis::NactiServis(const std::string& soubor)
{
    // Read into a log of its own: a file that fails halfway leaves the open
    // log and its name as they were (the message was shown).
    auto novy = std::make_unique<TServis>();
    if (novy->Nacti(soubor) == TVysledekCteni::Chyba)
        return false;
    // The rows point at records of the old log, so they go before the assignment destroys it. The
    // filters are filled before ZmenaFiltru, which reads the chosen names from them.
    ZahodRadky();
    servis_ = std::move(novy);
    nazevServisu_ = soubor;
    NaplnFiltry();
    ZmenaFiltru();
    Titulek();
    NastavZmeneno(false);
    return true;
}

QString TFServis::SlozkaDialogu(const QString& slozka) const
{
    const QString nazev = QFileInfo(q(nazevServisu_)).absolutePath();
    // The dialogs start in the open log's folder if it still exists, otherwise in the folder
    // passed in.
    return !nazevServisu_.empty() && QDir(nazev).exists() ? nazev : slozka;
}

std::string TFServis::NabidnutyNazev() const
{
    // Only the last extension is removed: "bike.2020.svs" is offered as "bike.2020".
    return nazevServisu_.empty() ? std::string() : QFileInfo(q(nazevServisu_)).completeBaseName().toStdString();
}

void TFServis::NovyServis()
{
    if (!ZkontrolujUlozeni())
        return;
    // Rows first and then the log they point into, as in NactiServis. The list is empty after
    // this, so ZmenaFiltru is not needed.
    ZahodRadky();
    servis_ = std::make_unique<TServis>();
    nazevServisu_.clear();
    NastavZmeneno(false);
    Titulek();
    ui_->PAgregace->hide();
    NaplnFiltry();
    VyberRadku();
}

void TFServis::BOtevritClick()
{
    if (!ZkontrolujUlozeni())
        return;
    const QString zvoleny = soubor(this, false, q(Zpravy().FServis.TitulekOtevreni), Zpravy().FServis.FiltrServisu,
                                   SlozkaDialogu(adresarOtevreni_), {});
    if (zvoleny.isEmpty())
        return;
    adresarOtevreni_ = QFileInfo(zvoleny).absolutePath();
    OtevritServis(zvoleny.toStdString());
}

void TFServis::OtevritServis(const std::string& soubor)
{
    // The distances were worked out for the log being left, so the diary is released and the
    // column hidden before another log is read.
    denik_.reset();
    ZobrazVzdalenost(false);
    NactiServis(soubor);
}

void TFServis::Ulozit()
{
    if (nazevServisu_.empty()) {
        BUlozitJakoClick();
        return;
    }
    // After a failed save the log still counts as changed.
    if (servis_->Uloz(nazevServisu_))
        NastavZmeneno(false);
}

void TFServis::BUlozitJakoClick()
{
    const QString zvoleny = soubor(this, true, QString(), Zpravy().FServis.FiltrServisu, SlozkaDialogu(adresarUlozeni_),
                                   q(NabidnutyNazev()));
    if (zvoleny.isEmpty())
        return;
    adresarUlozeni_ = QFileInfo(zvoleny).absolutePath();
    UlozServisJako(zvoleny.toStdString());
}

bool TFServis::UlozServisJako(const std::string& soubor)
{
    // The extension is compared without regard to case: "log.SVS" stays, "log" becomes "log.svs"
    // and "log.txt" becomes "log.txt.svs".
    const std::string cil = QFileInfo(q(soubor)).suffix().toLower() == QLatin1String("svs") ? soubor : soubor + ".svs";
    // A log that did not reach the file is not bound to it.
    if (!servis_->Uloz(cil))
        return false;
    nazevServisu_ = cil;
    NastavZmeneno(false);
    Titulek();
    return true;
}

bool TFServis::ZkontrolujUlozeni()
{
    // True tells the caller it may go on and leave the current log; false means it must stop.
    // Nothing is asked when there are no changes or they were already declined.
    if (!Zmeneno() || neukladat_)
        return true;
    const int odpoved =
        bl::showMessage(Zpravy().FServis.UlozitServis, bl::MessageKind::Question, bl::ButtonsYesNoCancel);
    if (odpoved == bl::AnswerNo) {
        neukladat_ = true;
        return true;
    }
    // Anything other than yes or no, such as cancelling, stops the caller.
    if (odpoved != bl::AnswerYes)
        return false;
    if (!nazevServisu_.empty()) {
        // A failed save keeps the window, so nothing is lost unseen.
        if (!servis_->Uloz(nazevServisu_))
            return false;
        NastavZmeneno(false);
        return true;
    }
    BUlozitJakoClick();
    // BUlozitJakoClick returns no result, so success is read from the changed state: a cancelled
    // dialog or a failed write leaves it set and gives false.
    return !Zmeneno();
}

// --- records --------------------------------------------------------------------------

void TFServis::PridejZaznam()
{
    if (!FZaznam)
        return;
    auto z = std::make_unique<TZaznam>();
    // A new record starts with the currency and bike of the last one accepted; a cancelled dialog
    // leaves these defaults alone.
    z->Mena = vychoziMena_;
    z->Kolo = vychoziKolo_;
    if (FZaznam->Zobraz(*z)) {
        vychoziMena_ = z->Mena;
        vychoziKolo_ = z->Kolo;
        // The log takes over the record, and the pointer Pridej returns becomes the key of its
        // row.
        QTreeWidgetItem* radek = Radek(servis_->Pridej(std::move(z)));
        {
            // Clearing the selection and choosing the new row would each report a change;
            // VyberRadku is called once below instead.
            const QSignalBlocker ticho(ui_->LVZaznamy);
            ui_->LVZaznamy->addTopLevelItem(radek);
            ui_->LVZaznamy->clearSelection();
            ui_->LVZaznamy->setCurrentItem(radek);
        }
        Serad();
        NastavZmeneno(true);
        AktualizujSoucty();
        VyberRadku();
    }
    // The accepted record may bring a bike or component name that the filter boxes do not hold
    // yet.
    NaplnFiltry();
}

void TFServis::UpravZaznam()
{
    QTreeWidgetItem* radek = VybranyRadek();
    if (!radek || !FZaznam)
        return;
    // The dialog edits the record in place. The row holds texts made earlier, so it has to be
    // refilled, and then sorted because the value in the sorted column may have changed.
    if (FZaznam->Zobraz(*ZaznamPolozky(*radek))) {
        NaplnPolozku(*radek, ZaznamPolozky(*radek));
        Serad();
        NastavZmeneno(true);
        AktualizujSoucty();
    }
    NaplnFiltry();
}

void TFServis::OdstranZaznam()
{
    QTreeWidgetItem* radek = VybranyRadek();
    if (!radek)
        return;
    if (bl::showMessage(Zpravy().FServis.OdstranitZaznam, bl::MessageKind::Question, bl::ButtonsYesNo) !=
        bl::AnswerYes)
        return;
    // The record's pointer is read before its row is deleted. The row and its entry in radky_ go
    // before the log removes the record, so nothing is left pointing at it.
    TZaznam* z = ZaznamPolozky(*radek);
    delete radek;
    radky_.erase(z);
    servis_->Odeber(z);
    // An unnamed log emptied again holds nothing to save.
    const bool zmeneno = !nazevServisu_.empty() || !servis_->empty();
    // Set directly because NastavZmeneno takes no account of an empty log: removing the last
    // record of an unnamed log turns BUlozit off, while a named log can still be saved empty.
    ui_->BUlozit->setEnabled(zmeneno);
    ui_->MUlozit->setEnabled(!nazevServisu_.empty());
    neukladat_ = false;
    AktualizujSoucty();
    NaplnFiltry();
    VyberRadku();
}

// --- km from a diary ------------------------------------------------------------------

void TFServis::MNacistKmClick()
{
    const QString zvoleny = soubor(this, false, q(Zpravy().FServis.TitulekDeniku), Zpravy().FServis.FiltrDeniku, adresarOtevreni_, {});
    if (zvoleny.isEmpty())
        return;
    adresarOtevreni_ = QFileInfo(zvoleny).absolutePath();
    NacistKm(zvoleny.toStdString());
}

void TFServis::NacistKm(const std::string& soubor)
{
    const std::string pripona = PriponaMalymi(soubor);
    // The two extensions choose the reader below; a file with another one is ignored and the diary
    // already held is kept.
    if (pripona != ".dnz" && pripona != ".dnk")
        return;
    // Both diaries use the archive ArchivKm. Without the reset the new one would be built while
    // the old one still existed, since assignment destroys the old object last.
    denik_.reset();
    denik_ = std::make_unique<TDenik>(ArchivKm);
    const TVysledekCteni v = pripona == ".dnz" ? denik_->Otevri(soubor) : denik_->NactiDnk(soubor);
    if (v == TVysledekCteni::Chyba)
        return;  // the message was shown; the distances stay
    const bool prirazeno = NactiKmZDeniku(*servis_, *denik_);
    // All cached rows are refilled, including those the filter hides, because ZmenaFiltru later
    // puts them back as they are.
    for (const auto& [z, r] : radky_)
        NaplnPolozku(*r, z);
    ZobrazVzdalenost(prirazeno);
    // Runs the filter again so that a list sorted by distance follows the new values and the
    // totals change to kilometres.
    ZmenaFiltru();
}

// --- exports --------------------------------------------------------------------------

TTabulka TFServis::TabulkaSeznamu(bool velkaPismena) const
{
    TTabulka t;
    const QTreeWidget* s = ui_->LVZaznamy;
    std::vector<int> sloupce;
    for (int i = 0; i < s->columnCount(); ++i) {
        // Hidden columns are left out, so the distance is exported only while it is shown. Rows
        // are taken in the order of the tree, which carries the filter and the sorting into the
        // export.
        if (SirkaSloupce(i) <= 0)
            continue;
        const QString nadpis = s->headerItem()->text(i);
        t.Sloupce.push_back({(velkaPismena ? nadpis.toUpper() : nadpis).toStdString(), i});
        sloupce.push_back(i);
    }
    for (int r = 0; r < s->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* radek = s->topLevelItem(r);
        std::vector<std::string> bunky;
        // The date is written by DatumNaText from the record itself, not copied from the row's
        // text as the other columns are.
        for (int i : sloupce)
            bunky.push_back(i == 0 ? denik::DatumNaText(ZaznamPolozky(*radek)->Datum) : radek->text(i).toStdString());
        // The first cell is passed to PridejRadek and the rest are added to the row, so a row
        // without visible columns must be skipped before front() is used.
        if (bunky.empty())
            continue;
        TRadek& tr = t.PridejRadek(bunky.front());
        for (size_t i = 1; i < bunky.size(); ++i)
            tr.Pridej(bunky[i]);
    }
    return t;
}

void TFServis::Exportdotabulky1Click()
{
    const QString zvoleny = soubor(this, true, q(Zpravy().FServis.TitulekTabulky), Zpravy().FServis.FiltrTabulky,
                                   SlozkaDialogu(adresarUlozeni_), q(NabidnutyNazev()));
    if (zvoleny.isEmpty())
        return;
    adresarUlozeni_ = QFileInfo(zvoleny).absolutePath();
    ExportujTabulku(zvoleny.toStdString());
}

bool TFServis::ExportujTabulku(const std::string& soubor)
{
    // "list" becomes "list.csv", while "LIST.CSV" is kept as it is.
    const std::string cil = konci(soubor, ".csv") ? soubor : soubor + ".csv";
    const TTabulka t = TabulkaSeznamu(true);
    bl::CsvTable csv;
    for (const TSloupec& s : t.Sloupce)
        csv.addField(s.Nadpis);
    csv.endRow();
    for (const TRadek& r : t.Radky) {
        for (const std::string& b : r.Bunky)
            csv.addField(b);
        csv.endRow();
    }
    // The table is written in code page 1250, with the upper-case headings as its first row.
    if (!bl::saveFile(q(cil), csv.cp1250())) {
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return false;
    }
    bl::showMessage(Zpravy().FServis.ExportUspesny, bl::MessageKind::Information);
    return true;
}

void TFServis::Webovstrnka1Click()
{
    // The page takes its look from the page style dialog.
    TVzhledStranky vzhled;
    // FHtml is tested before it is used, and any result but 1 ends the export before a file name
    // is asked for.
    if (!FHtml || FHtml->Zobraz(true, false, false, &vzhled) != 1)
        return;
    const QString zvoleny = soubor(this, true, q(Zpravy().FServis.TitulekStranky), Zpravy().FServis.FiltrStranky,
                                   SlozkaDialogu(adresarUlozeni_), q(NabidnutyNazev()),
                                   QStringLiteral(".htm"));  // what the page writer adds
    if (zvoleny.isEmpty())
        return;
    adresarUlozeni_ = QFileInfo(zvoleny).absolutePath();
    ExportujStranku(zvoleny.toStdString(), vzhled);
}

bool TFServis::ExportujStranku(const std::string& soubor, const TVzhledStranky& vzhled)
{
    const std::string cil = NazevStranky(soubor).Cesta;
    const std::string titulek = Zpravy().FServis.FServis;
    const TTabulka t = TabulkaSeznamu(false);
    TStrankaHtml stranka;
    ZapisHlavicku(stranka, titulek, vzhled);
    stranka.Radek("<body>");
    stranka.Radek("<div>");
    stranka.Radek("  <h1>" + TextHtml(titulek) + "</h1>");
    TTabulkaStranky tabulka;
    // The page table refers to `t` by pointer, so `t` must live until ZapisTabulku has returned.
    tabulka.Tabulka = &t;
    tabulka.Jmeno = "LVZaznamy";
    tabulka.Ikony = false;
    // One entry for each of the six list columns; price and distance are set to the right, as in
    // the list's header.
    tabulka.Zarovnani = {'l', 'l', 'l', 'r', 'l', 'r'};
    ZapisTabulku(stranka, tabulka, {}, vzhled);
    stranka.Radek("</div>");
    stranka.Radek("</body>");
    stranka.Radek("</html>");
    std::string chyba;
    if (!stranka.Uloz(cil, &chyba)) {
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return false;
    }
    bl::showMessage(Zpravy().FServis.ExportUspesny, bl::MessageKind::Information);
    return true;
}

// --- saved state ----------------------------------------------------------------------

void TFServis::NactiStav(const bl::IniStore& ini)
{
    std::string nazev = ini.readString(Sekce, "NazevServisu", "Novy.svs");
    // The name is tried as it stands and then behind SlozkaDeniku(), joined without a separator.
    // If neither is a file the name is emptied and Zobraz starts with an unnamed log. Nothing is
    // read here; Zobraz does that.
    if (!nazev.empty() && !bl::isRegularFile(q(nazev))) {
        const std::string veSlozce = SlozkaDeniku() + nazev;
        nazev = bl::isRegularFile(q(veSlozce)) ? veSlozce : std::string();
    }
    nazevServisu_ = nazev;
    vychoziKolo_ = ini.readString(Sekce, "VychoziKolo", vychoziKolo_);
    vychoziMena_ = ini.readString(Sekce, "VychoziMena", vychoziMena_);
    const int sloupec = ini.readInt(Sekce, "ZaznamyRaditSloupec", raditSloupec_);
    // Keeps the column within the cases of Porovnej: a stored 7 becomes 0, the date.
    raditSloupec_ = sloupec >= 0 && sloupec <= 5 ? sloupec : 0;
    raditVzestupne_ = ini.readBool(Sekce, "ZaznamyRaditVzestupne", raditVzestupne_);
    adresarOtevreni_ = q(ini.readString(Sekce, "AdresarOtevreni", adresarOtevreni_.toStdString()));
    adresarUlozeni_ = q(ini.readString(Sekce, "AdresarUlozeni", adresarUlozeni_.toStdString()));
}

void TFServis::UlozStav(bl::IniStore& ini) const
{
    // The keys must stay the same as those in NactiStav, or the value would not be found at the
    // next start.
    ini.writeString(Sekce, "NazevServisu", nazevServisu_);
    ini.writeString(Sekce, "VychoziKolo", vychoziKolo_);
    ini.writeString(Sekce, "VychoziMena", vychoziMena_);
    ini.writeInt(Sekce, "ZaznamyRaditSloupec", raditSloupec_);
    ini.writeBool(Sekce, "ZaznamyRaditVzestupne", raditVzestupne_);
    ini.writeString(Sekce, "AdresarOtevreni", adresarOtevreni_.toStdString());
    ini.writeString(Sekce, "AdresarUlozeni", adresarUlozeni_.toStdString());
}
