/*
 * Keeps a list of geocaches read from files, shows the selected one on the map, and saves, removes
 * or opens them on the web. Reading moves the waypoints into the catalogue `Stat`, and the rows
 * hold plain pointers to them, so a waypoint and its row must be removed together. Selection
 * changes lead to LVKeseSelectItem, which sets the buttons and redraws the map; code that changes
 * many rows blocks the list's signals and refreshes once at the end. `Zmeneno` records that the
 * list differs from its file and makes ZkontrolujUlozeni ask before the list is emptied. Zobraz
 * must bind the window to the program state before the map or the catalogue can be used.
 */
#include "gps/ui/TFGeocaching.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTreeWidget>
#include <QUrl>

#include "gps/Kese.h"
#include "gps/Soubory.h"
#include "gpsdata/TTrack.h"
#include "gps/ui/SeznamyGps.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "program/TStavProgramu.h"
#include "map/TMapa.h"
#include "map/ZobrazeniMapy.h"
#include "model/Piktogramy.h"
#include "model/ui/RazeniSloupcu.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "regions/TStat.h"
#include "ui_TFGeocaching.h"

TFGeocaching* FGeocaching = nullptr;

namespace {

constexpr std::string_view Sekce = "FGeocaching";

using namespace seznamygps;

}  // namespace

TFGeocaching::TFGeocaching(QWidget* rodic) : QDialog(rodic), ui_(std::make_unique<Ui::TFGeocaching>())
{
    ui_->setupUi(this);
    // Above the main window only: a modal dialog of the program stays above it.
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setModal(false);
    NastavVelikost(this, {402, 126}, {410, 150});
    NastavSloupce(ui_->LVKese, {100, 280}, {});
    // Key presses go to the widget with the focus, so the buttons are watched as well as the list;
    // otherwise the window's keys would stop working after a click on a button.
    ui_->LVKese->installEventFilter(this);
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui_->BNovy, ui_->BNacist, ui_->BUlozit, ui_->BOdstranit, ui_->BWeb})
        w->installEventFilter(this);
    connect(ui_->LVKese, &QTreeWidget::itemSelectionChanged, this, &TFGeocaching::LVKeseSelectItem);
    connect(ui_->LVKese, &QTreeWidget::itemDoubleClicked, this, &TFGeocaching::BWebClick);
    connect(ui_->LVKese->header(), &QHeaderView::sectionClicked, this, &TFGeocaching::Serad);
    connect(ui_->BNacist, &QPushButton::clicked, this, [this] { NactiSoubor({}); });
    connect(ui_->BUlozit, &QPushButton::clicked, this, [this] {
        // UlozSoubor leaves `Zmeneno` alone; its callers clear the flag, and here that happens
        // after a successful save.
        if (UlozSoubor())
            Zmeneno = false;
    });
    connect(ui_->BNovy, &QPushButton::clicked, this, &TFGeocaching::BNovyClick);
    connect(ui_->BOdstranit, &QPushButton::clicked, this, &TFGeocaching::BOdstranitClick);
    connect(ui_->BWeb, &QPushButton::clicked, this, &TFGeocaching::BWebClick);
    RegistrujFormular(this, "FGeocaching_1");
}

TFGeocaching::~TFGeocaching()
{
    // From here on LVKeseSelectItem returns at once, so a late selection signal reaches neither
    // the buttons nor the map.
    zavirani_ = true;
    if (FGeocaching == this)
        FGeocaching = nullptr;
}

void TFGeocaching::Zobraz(TStavProgramu& stav, QAction* polozka, QAction* tlacitko)
{
    Navaz(stav, this, [this] { UvolniMapu(); });
    Polozka = polozka;
    Tlacitko = tlacitko;
    // Undone in hideEvent, so the menu item and the tool button follow the window however it gets
    // closed.
    OznacOtevreni(Polozka, Tlacitko, true);
    show();
    raise();
}

void TFGeocaching::UvolniMapu()
{
    // The pointers are dropped before closing, so that nothing run by the close can still draw on
    // the map being released.
    Mapa = nullptr;
    Oblast = nullptr;
    close();
}

int TFGeocaching::PocetKesi() const { return ui_->LVKese->topLevelItemCount(); }

void TFGeocaching::NastavPrubeh(int pozice)
{
    if (Prubeh)
        Prubeh->setPosition(pozice);
}

bool TFGeocaching::NactiSoubor(const std::string& soubor)
{
    // A given name is loaded without a dialog, and one that is no existing file gives false
    // without a message. An empty name opens the dialog.
    if (!soubor.empty()) {
        if (!QFileInfo(QString::fromStdString(soubor)).isFile())
            return false;
        return NactiSoubory({QString::fromStdString(soubor)});
    }
    // The dialog works on a copy, so `AdresarOtevreni` changes when files are really read, in
    // NactiSoubory, and not on a cancel.
    QString slozka = AdresarOtevreni;
    const QStringList zvolene = VyberSoubory(this, Zpravy().FGeocaching.TitulekOtevreni.c_str(),
                                                 Zpravy().FGeocaching.FiltrOtevreni.c_str(), slozka, true);
    return !zvolene.isEmpty() && NactiSoubory(zvolene);
}

bool TFGeocaching::NactiSoubory(const QStringList& soubory)
{
    if (!Stat)
        return true;
    const TPiktogramy* ikony = Ikony;
    if (!ikony) {
        // The window's own icons are built at the first load that finds no shared ones, and are
        // kept for later loads.
        if (!vlastniIkony_)
            vlastniIkony_ = std::make_unique<TPiktogramy>(16);
        ikony = vlastniIkony_.get();
    }
    QTreeWidget* s = ui_->LVKese;
    // The row count before loading serves twice: it tells whether the list already had caches, and
    // it is the index of the first new row afterwards.
    const int pred = s->topLevelItemCount();
    int souborPrvni = -1;
    // One line for every file that gave nothing, stopped short or lost a
    // cache to a bad number; shown once, after the last file.
    std::string hlaseni;
    bool chyba = false;
    bool nejakyNacten = false;
    const auto pridejHlaseni = [&hlaseni](const std::string& radek) {
        hlaseni += (hlaseni.empty() ? "" : "\n") + radek;
    };
    for (int i = 0; i < soubory.size(); ++i) {
        const QString& soubor = soubory[i];
        AdresarOtevreni = QFileInfo(soubor).absolutePath();
        const bool loc = soubor.endsWith(".loc", Qt::CaseInsensitive);
        TKeseSouboru kese = NactiKese(soubor.toStdString(), loc);
        for (std::unique_ptr<TWpt>& k : kese.Kese) {
            // The list counts as changed once it no longer stands for a single file. One file read
            // into an empty list leaves `Zmeneno` as it was; a first cache added to 4 existing
            // rows sets it, and so does a cache from a second file. Files without caches do not
            // count, since `souborPrvni` is set by the first cache found.
            if (souborPrvni < 0) {
                souborPrvni = i;
                Zmeneno = Zmeneno || pred > 0;
            } else if (i != souborPrvni) {
                Zmeneno = true;
            }
            // Ownership passes to the catalogue, and the row keeps just the returned pointer. `k`
            // is empty after this line, so the name, text and icon are taken from `w`.
            TWpt* w = Stat->Waypointy.Pridej(std::move(k));
            QTreeWidgetItem* r =
                PridejRadek(s, {QString::fromStdString(w->Nazev), QString::fromStdString(w->Popis)}, w);
            r->setIcon(0, QIcon(QPixmap::fromImage(ikony->Obrazek(IkonaKese(w->Druh)))));
        }
        nejakyNacten = nejakyNacten || bool(kese.Vysledek);
        // One bad number costs its cache, not the rest of the files.
        if (!kese.ChybnaCisla.empty()) {
            // One bad number per file is reported, the first, to keep the joint message short.
            pridejHlaseni(TextChyby(bl::ConversionError(kese.ChybnaCisla.front())));
            chyba = true;
        }
        if (const std::string zprava = ZpravaCteni(soubor.toStdString(), kese.Vysledek, true); !zprava.empty()) {
            pridejHlaseni(zprava);
            // A message that comes with a successful result stays a warning; a failed read turns
            // the joint message into an error.
            chyba = chyba || !kese.Vysledek;
        }
        // The multiplication is done in 64 bits, since maximum times file number could overflow an
        // int. With a maximum of 100 and three files the bar goes to 33, 66 and 100.
        if (Prubeh)
            NastavPrubeh(int(static_cast<long long>(Prubeh->maximum()) * (i + 1) / soubory.size()));
    }
    PovolTlacitka();
    if (s->topLevelItemCount() > pred) {
        // Clearing and selecting would each call LVKeseSelectItem and redraw the map, so the
        // signals are held back and the method is called once below.
        const QSignalBlocker ticho(s);
        s->clearSelection();
        // NoUpdate moves the current row without touching the selection, which the next line sets.
        s->setCurrentItem(s->topLevelItem(pred), 0, QItemSelectionModel::NoUpdate);
        s->topLevelItem(pred)->setSelected(true);
    }
    LVKeseSelectItem();
    NastavPrubeh(0);
    if (!hlaseni.empty())
        bl::showMessage(hlaseni, chyba ? bl::MessageKind::Error : bl::MessageKind::Warning);
    return nejakyNacten;
}

bool TFGeocaching::UlozSoubor()
{
    int filtr = 1;
    const QString zvoleny = VyberSouborKUlozeni(this, Zpravy().FGeocaching.TitulekUlozeni.c_str(),
                                                 Zpravy().FGeocaching.FiltrUlozeni.c_str(), {}, AdresarUlozeni, &filtr);
    if (zvoleny.isEmpty())
        return false;
    // The second filter means GPX, and another value means LOC. The format follows the filter, not
    // an extension typed by the user.
    const bool loc = filtr != 2;
    const std::string soubor = SPriponou(zvoleny.toStdString(), loc ? ".loc" : ".gpx");
    std::vector<const TWpt*> kese;
    // The caches are written in the order of the rows, so a sorted list gives a sorted file.
    for (QTreeWidgetItem* r : Radky(ui_->LVKese))
        kese.push_back(Objekt<TWpt>(r));
    if (!UlozKese(soubor, loc, kese)) {
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return false;
    }
    return true;
}

// True means that the caller may discard the list. Cancel stops it, and so does Yes followed by a
// cancelled or failed save, so the caches are not lost. After No the flag is cleared as well,
// because the changes have been given up.
bool TFGeocaching::ZkontrolujUlozeni()
{
    if (!Zmeneno)
        return true;
    const int odpoved =
        bl::showMessage(Zpravy().FGeocaching.UlozitKese, bl::MessageKind::Question, bl::ButtonsYesNoCancel);
    if (odpoved == bl::AnswerCancel)
        return false;
    if (odpoved == bl::AnswerYes && !UlozSoubor())
        return false;
    Zmeneno = false;
    return true;
}

void TFGeocaching::PovolTlacitka()
{
    // These two buttons depend on there being rows; the ones for removing and for the web depend
    // on the selection and are set elsewhere.
    const bool radky = ui_->LVKese->topLevelItemCount() > 0;
    ui_->BNovy->setEnabled(radky);
    ui_->BUlozit->setEnabled(radky);
}

void TFGeocaching::Vykresli()
{
    if (Mapa && Mapa->MaPlochu()) {
        Mapa->Vykresli(Trasa, nullptr, true, rezimprekryvu::Vse);
        emit NakreslenaMapa();
    }
}

void TFGeocaching::LVKeseSelectItem()
{
    if (zavirani_)
        return;
    const std::vector<QTreeWidgetItem*> vybrane = VybraneRadky(ui_->LVKese);
    ui_->BOdstranit->setEnabled(!vybrane.empty());
    ui_->BWeb->setEnabled(vybrane.size() == 1);
    // Without exactly one selected row the map is left as it is, so callers that need a redraw in
    // that case must call Vykresli themselves.
    if (vybrane.size() != 1 || !Mapa)
        return;
    TWpt* k = Objekt<TWpt>(vybrane.front());
    Mapa->VycentrujNaBod(TBod{k->X, k->Y, 0});
    // The highlight is set for this one drawing and taken back right after it, so the map keeps no
    // pointer to a cache that may be deleted later.
    Mapa->VybranyWaypoint = k;
    Vykresli();
    Mapa->VybranyWaypoint = nullptr;
    NastavPrubeh(0);
}

void TFGeocaching::BNovyClick()
{
    if (!ZkontrolujUlozeni())
        return;
    QTreeWidget* s = ui_->LVKese;
    {
        // While the loop runs, the rows point to waypoints already deleted. A selection signal
        // from clear() must not reach LVKeseSelectItem in that state.
        const QSignalBlocker ticho(s);
        for (QTreeWidgetItem* r : Radky(s))
            if (Stat)
                Stat->Waypointy.Smaz(Objekt<TWpt>(r));
        s->clear();
    }
    // With the list empty this just disables the selection buttons and returns before drawing,
    // hence the separate Vykresli below.
    LVKeseSelectItem();
    PovolTlacitka();
    Vykresli();
    NastavPrubeh(0);
}

void TFGeocaching::BOdstranitClick()
{
    // The Delete key calls this method directly, without the button, so the button's state has to
    // be checked here.
    if (!ui_->BOdstranit->isEnabled())
        return;
    QTreeWidget* s = ui_->LVKese;
    int posledni = -1;
    {
        const QSignalBlocker ticho(s);
        // The index stays put after a removal, because the next row moves into its place. With
        // rows A, B, C, D and B, C selected, both go at index 1 and `posledni` ends as 1.
        for (int i = 0; i < s->topLevelItemCount();) {
            QTreeWidgetItem* r = s->topLevelItem(i);
            if (!r->isSelected()) {
                ++i;
                continue;
            }
            if (Stat)
                Stat->Waypointy.Smaz(Objekt<TWpt>(r));
            // takeTopLevelItem hands the row over to the caller, so it must be deleted here. The
            // waypoint goes first, since its pointer is read from the row.
            delete s->takeTopLevelItem(i);
            posledni = i;
        }
    }
    // The list no longer matches what was read or saved.
    if (posledni >= 0)
        Zmeneno = true;
    PovolTlacitka();
    const int n = s->topLevelItemCount();
    if (n > 0 && posledni >= 0) {
        const QSignalBlocker ticho(s);
        // Selects the row that moved into the gap, or the last one when the end was removed: after
        // C and D of four rows go, `posledni` is 2 and min(2, 1) picks B.
        QTreeWidgetItem* r = s->topLevelItem(std::min(posledni, n - 1));
        s->setCurrentItem(r, 0, QItemSelectionModel::NoUpdate);
        r->setSelected(true);
    }
    // The caches are drawn without highlight: the map must not keep the
    // deleted ones.
    const std::vector<QTreeWidgetItem*> vybrane = VybraneRadky(s);
    // The buttons are set by hand because the signals were blocked, and calling LVKeseSelectItem
    // would also centre the map on the newly selected cache.
    ui_->BOdstranit->setEnabled(!vybrane.empty());
    ui_->BWeb->setEnabled(vybrane.size() == 1);
    Vykresli();
    NastavPrubeh(0);
}

void TFGeocaching::BWebClick()
{
    const std::vector<QTreeWidgetItem*> vybrane = VybraneRadky(ui_->LVKese);
    // Double-clicks arrive here too, so the count is checked again and not left to the button's
    // state.
    if (vybrane.size() != 1)
        return;
    const std::string& odkaz = Objekt<TWpt>(vybrane.front())->Odkaz;
    // A link from a file opens only as a web page.
    if (odkaz.empty() || !JeWebovaAdresa(odkaz))
        return;
    QDesktopServices::openUrl(QUrl(QString::fromStdString(odkaz).trimmed()));
}

void TFGeocaching::VyberKes(const TWpt* kes)
{
    QTreeWidget* s = ui_->LVKese;
    // The row is found by the address of the waypoint, not by its name, so caches of the same name
    // are told apart. For a cache not in the list nothing changes.
    for (QTreeWidgetItem* r : Radky(s))
        if (Objekt<TWpt>(r) == kes) {
            {
                const QSignalBlocker ticho(s);
                s->clearSelection();
                s->setCurrentItem(r, 0, QItemSelectionModel::NoUpdate);
                r->setSelected(true);
            }
            s->scrollToItem(r);
            // Called directly because the signals were blocked; this also centres the map again
            // when the row was selected already.
            LVKeseSelectItem();
            return;
        }
}

void TFGeocaching::Serad(int sloupec)
{
    // Column and direction must be settled before the sort, because the compare function reads
    // `KeseRaditSloupec`.
    PrepniRazeni(sloupec, KeseRaditSloupec, KeseRaditVzestupne);
    // The namespace has to be written out, since inside the class the name Serad finds this method
    // first.
    seznamygps::Serad(
        ui_->LVKese,
        [this](const QTreeWidgetItem& a, const QTreeWidgetItem& b) {
            // A number other than 1, such as an odd one from the settings, sorts by the first
            // column.
            const int k = KeseRaditSloupec == 1 ? 1 : 0;
            return PorovnejTexty(a.text(k), b.text(k));
        },
        KeseRaditVzestupne);
}

bool TFGeocaching::eventFilter(QObject* objekt, QEvent* udalost)
{
    // The third argument is true for the list alone, so Insert and Delete pressed on a button do
    // not open files or remove rows.
    if (KlavesaOkna(this, udalost, objekt == ui_->LVKese, [this] { NactiSoubor({}); }, [this] { BOdstranitClick(); }))
        return true;
    return QDialog::eventFilter(objekt, udalost);
}

void TFGeocaching::hideEvent(QHideEvent* udalost)
{
    OznacOtevreni(Polozka, Tlacitko, false);
    QDialog::hideEvent(udalost);
}

void TFGeocaching::NactiStav(const bl::IniStore& ini)
{
    // The current values serve as defaults, so a missing key changes nothing.
    KeseRaditSloupec = ini.readInt(Sekce, "KeseRaditSloupec", KeseRaditSloupec);
    KeseRaditVzestupne = ini.readBool(Sekce, "KeseRaditVzestupne", KeseRaditVzestupne);
    AdresarOtevreni = QString::fromStdString(ini.readString(Sekce, "AdresarOtevreni", AdresarOtevreni.toStdString()));
    AdresarUlozeni = QString::fromStdString(ini.readString(Sekce, "AdresarUlozeni", AdresarUlozeni.toStdString()));
}

void TFGeocaching::UlozStav(bl::IniStore& ini) const
{
    ini.writeInt(Sekce, "KeseRaditSloupec", KeseRaditSloupec);
    ini.writeBool(Sekce, "KeseRaditVzestupne", KeseRaditVzestupne);
    ini.writeString(Sekce, "AdresarOtevreni", AdresarOtevreni.toStdString());
    ini.writeString(Sekce, "AdresarUlozeni", AdresarUlozeni.toStdString());
}
