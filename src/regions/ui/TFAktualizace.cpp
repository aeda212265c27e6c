/*
 * Fetches the server's list of maps, shows the offers as ticked rows and installs the ticked ones,
 * all without blocking the window. One worker serves both jobs, so nacitani_ (a list on its way)
 * and bezi_ (a run) decide which buttons work. NactiSeznam starts the request, seznamPrisel turns
 * the reply into nabidka_ and rows, BOKClick hands the ticked rows to the run, and
 * ThreadTerminated reports its result and asks for the list again. Each row stores its index into
 * nabidka_, so sorting moves the rows and leaves nabidka_ alone.
 */
#include "regions/ui/TFAktualizace.h"

#include <QCloseEvent>
#include <QHeaderView>

#include <algorithm>

#include "language/ChybySite.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "model/TUkazateleNaUzly.h"
#include "model/ui/RazeniSloupcu.h"
#include "platform/Dpi.h"
#include "platform/HttpClient.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "platform/Worker.h"
#include "regions/TStat.h"
#include "settings/Adresy.h"
#include "settings/TFNast.h"
#include "ui_TFAktualizace.h"

TFAktualizace* FAktualizace = nullptr;

namespace {

constexpr std::string_view Sekce = "FAktualizace";
constexpr int PocetSloupcu = 5;

QString datum(const QDate& d)
{
    return QString::fromStdString(bl::formatDate({d.day(), d.month(), d.year()}));
}

// Three-way comparison that needs only <: 105 against 106 gives -1, equal values give 0.
// LVOblastiCompare reverses an order by swapping the arguments or negating the result.
template <class T>
int porovnej(const T& a, const T& b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

}  // namespace

TFAktualizace::TFAktualizace(QWidget* rodic) : QDialog(rodic), ui_(std::make_unique<Ui::TFAktualizace>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The design's sizes are for 96 dpi.
    const int ppi = bl::dpiY(this);
    // Integer scaling: at 120 dpi a design width of 400 becomes 120 * 400 / 96 = 500.
    const auto s = [ppi](int v) { return ppi * v / 96; };
    setMinimumSize(s(minimumWidth()), s(minimumHeight()));
    resize(s(width()), s(height()));
    QHeaderView* hlavicka = ui_->LVOblasti->header();
    hlavicka->setSectionsClickable(true);
    hlavicka->setStretchLastSection(false);
    hlavicka->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int i = 1; i < PocetSloupcu; ++i)
        hlavicka->setSectionResizeMode(i, QHeaderView::ResizeToContents);
    connect(hlavicka, &QHeaderView::sectionClicked, this, &TFAktualizace::LVOblastiColumnClick);
    connect(ui_->LVOblasti, &QTreeWidget::itemChanged, this, &TFAktualizace::LVOblastiChange);
    connect(ui_->BOK, &QPushButton::clicked, this, &TFAktualizace::BOKClick);
    connect(ui_->BOznacVse, &QPushButton::clicked, this, &TFAktualizace::BOznacVseClick);
    connect(ui_->BZrusOznaceni, &QPushButton::clicked, this, &TFAktualizace::BZrusOznaceniClick);
    connect(ui_->BStorno, &QPushButton::clicked, this, &TFAktualizace::reject);
    prace_ = new bl::Worker(this);
    prace_->setObjectName(QStringLiteral("WAktualizace"));
    connect(prace_, &bl::Worker::progress, this, [this](int pozice) {
        ui_->Progress->setRange(0, 100);
        ui_->Progress->setValue(pozice);
    });
    RegistrujFormular(this, "FAktualizace_1");
}

// As a child of the dialog the worker would go only in the QObject destructor, after ui_ and
// nabidka_, which its callbacks use; it is deleted here while they still exist.
TFAktualizace::~TFAktualizace()
{
    // The list or the run stops; its thread is waited for, briefly.
    delete prace_;
    if (FAktualizace == this)
        FAktualizace = nullptr;
}

void TFAktualizace::cekani(bool ano)
{
    // A range of 0 to 0 makes Qt's bar show plain activity, which suits a list of unknown length;
    // a run gets 0 to 100. So nacitani_ has to be set before cekani(true).
    ui_->Progress->setRange(0, ano && nacitani_ ? 0 : 100);
    ui_->Progress->setValue(0);
    if (ano)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void TFAktualizace::prevezmiNastaveni()
{
    if (!FNast)
        return;
    nastaveni_.SlozkaMap = FNast->SlozkaMap;
    // A folder "maps" becomes "maps/"; an empty one stays empty, since a lone slash would mean the
    // root.
    if (!nastaveni_.SlozkaMap.empty() && nastaveni_.SlozkaMap.back() != '/')
        nastaveni_.SlozkaMap += '/';
    nastaveni_.Adresa = FNast->AdresaMapovehoServeru;
    nastaveni_.CaSoubor = FNast->CASoubor;
}

bool TFAktualizace::Zobraz(TStat* katalog, const std::string& mapy)
{
    katalog_ = katalog;
    aktualizovanaOtevrena_ = false;
    mapy_ = mapy;
    NactiSeznam(katalog, true, mapy);
    ui_->LVOblasti->setFocus();
    exec();
    return aktualizovanaOtevrena_;
}

bool TFAktualizace::ZobrazNacteny()
{
    aktualizovanaOtevrena_ = false;
    exec();
    return aktualizovanaOtevrena_;
}

void TFAktualizace::NactiSeznam(TStat* katalog, bool interaktivni, const std::string& mapy)
{
    katalog_ = katalog;
    prevezmiNastaveni();
    ui_->LVOblasti->clear();
    nabidka_.clear();
    // The catalogue is read from the folder again, since seznamPrisel compares the reply with it
    // and a run may have changed the maps there.
    if (katalog_)
        katalog_->NactiHlavicky(nastaveni_.SlozkaMap);
    // Here SeznamNacten comes before NactiSeznam returns, so a listener must be connected before
    // the call.
    if (!AdresaNastavena(nastaveni_.Adresa, "AdresaMapovehoServeru")) {
        LVOblastiChange();
        emit SeznamNacten(false);
        return;
    }
    nacitani_ = true;
    LVOblastiChange();
    cekani(true);
    prace_->start(
        [n = nastaveni_](bl::WorkerContext& c) {
            bl::HttpClient klient;
            NastavKlienta(klient, n);
            // A list may take at most 60 s even when a run is allowed longer: 600000 ms becomes
            // 60000, 30000 stays.
            klient.setTotalTimeoutMs(std::min<long>(n.CelkemMs, 60000));
            klient.setMaxBodyBytes(16 * 1024 * 1024);
            klient.setCancelFlag(c.cancelFlag());
            return klient.get(AdresaNaServeru(n.Adresa, "aktualizace.php"));
        },
        [this, interaktivni, mapy](bl::HttpResult odpoved) { seznamPrisel(odpoved, interaktivni, mapy); },
        [this](const std::string& chyba) {
            // The job itself broke down, unlike a reply with ok off, which goes to seznamPrisel.
            // The waiting state ends before the message, so the form is usable again when that
            // closes.
            nacitani_ = false;
            cekani(false);
            LVOblastiChange();
            OhlasChybuPrace(chyba);
            emit SeznamNacten(false);
        });
}

void TFAktualizace::seznamPrisel(const bl::HttpResult& odpoved, bool interaktivni, const std::string& mapy)
{
    nacitani_ = false;
    cekani(false);
    if (!odpoved.ok) {
        LVOblastiChange();
        bl::showMessage(SDuvodem(Zpravy().FAktualizace.ChybaSpojeni, TextChybySite(odpoved)), bl::MessageKind::Error);
        emit SeznamNacten(false);
        return;
    }
    const THlavicky zadne;
    nabidka_ = NabizeneMapy(CtiSeznamAktualizaci(odpoved.body), katalog_ ? katalog_->VsechnyOblasti : zadne,
                            nastaveni_.SlozkaMap, CislaMap(mapy));

    // Every text and tick set below would otherwise send itemChanged and count the ticks again;
    // one LVOblastiChange at the end does it.
    ui_->LVOblasti->blockSignals(true);
    for (size_t i = 0; i < nabidka_.size(); ++i) {
        const TNabizenaMapa& n = nabidka_[i];
        auto* r = new QTreeWidgetItem(ui_->LVOblasti);
        r->setText(0, QString::fromStdString(n.Mapa.Nazev));
        r->setText(1, QString::number(n.Mapa.Cislo));
        r->setText(2, n.Stavajici.isValid() ? datum(n.Stavajici)
                                            : QString::fromStdString(Zpravy().FAktualizace.Nenainstalovana));
        r->setText(3, QString::fromStdString(n.Mapa.Datum));
        r->setText(4, QString::fromStdString(VelikostMB(n.Mapa.Velikost)));
        for (int s = 1; s < PocetSloupcu; ++s)
            r->setTextAlignment(s, s == 2 || s == 3 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        // The link from the row to its map. It stays right after sorting, when the row's position
        // no longer matches nabidka_.
        r->setData(0, Qt::UserRole, int(i));
        r->setCheckState(0, Qt::Checked);
    }
    ui_->LVOblasti->blockSignals(false);
    serad();
    LVOblastiChange();
    if (interaktivni && nabidka_.empty())
        bl::showMessage(Zpravy().FAktualizace.MapyAktualni, bl::MessageKind::Information);
    // Sent last, with the list filled and sorted, because a listener may run the dialog at once
    // through ZobrazNacteny.
    emit SeznamNacten(!nabidka_.empty());
}

int TFAktualizace::LVOblastiCompare(const QTreeWidgetItem* r1, const QTreeWidgetItem* r2) const
{
    const TNabizenaMapa& a = nabidka_[size_t(r1->data(0, Qt::UserRole).toInt())];
    const TNabizenaMapa& b = nabidka_[size_t(r2->data(0, Qt::UserRole).toInt())];
    int v = 0;
    switch (raditSloupec_) {
    case 0: v = PorovnejNazvy(a.Mapa.Nazev, b.Mapa.Nazev); break;
    case 1: v = porovnej(a.Mapa.Cislo, b.Mapa.Cislo); break;
    // Dates newest first; a map not installed counts as the oldest.
    case 2: v = porovnej(b.Stavajici, a.Stavajici); break;
    case 3: v = porovnej(b.Mapa.Den, a.Mapa.Den); break;
    // Compares the figure as displayed, so sizes that show the same text are equal and keep their
    // order.
    case 4: v = porovnej(bl::parseFloat(VelikostMB(a.Mapa.Velikost)), bl::parseFloat(VelikostMB(b.Mapa.Velikost))); break;
    default: break;
    }
    // Negating turns the whole order round, so in descending order the maps not installed come
    // first in their date column; equal rows stay at 0.
    return raditVzestupne_ ? v : -v;
}

// Takes the rows out, sorts them and puts the same items back, so ticks and row data survive.
// Between the two loops only radky holds them: takeTopLevelItem gives up the widget's ownership.
void TFAktualizace::serad()
{
    QTreeWidget* lv = ui_->LVOblasti;
    const QTreeWidgetItem* aktualni = lv->currentItem();
    std::vector<QTreeWidgetItem*> radky;
    while (lv->topLevelItemCount() > 0)
        radky.push_back(lv->takeTopLevelItem(0));
    // A stable sort keeps equal rows in their earlier order: sorting by name and then by date
    // leaves maps of one date in name order.
    std::stable_sort(radky.begin(), radky.end(),
                     [this](const QTreeWidgetItem* a, const QTreeWidgetItem* b) { return LVOblastiCompare(a, b) < 0; });
    lv->blockSignals(true);
    for (QTreeWidgetItem* r : radky)
        lv->addTopLevelItem(r);
    lv->blockSignals(false);
    if (aktualni)
        lv->setCurrentItem(const_cast<QTreeWidgetItem*>(aktualni));
}

void TFAktualizace::LVOblastiColumnClick(int sloupec)
{
    // Rows keep their positions while the run refers to them.
    if (bezi_ || sloupec < 0 || sloupec >= PocetSloupcu)
        return;
    PrepniRazeni(sloupec, raditSloupec_, raditVzestupne_);
    serad();
}

void TFAktualizace::LVOblastiChange()
{
    const QTreeWidget* lv = ui_->LVOblasti;
    int oznaceno = 0;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        if (lv->topLevelItem(i)->checkState(0) == Qt::Checked)
            ++oznaceno;
    // With three rows, one of them ticked, all three buttons work; with all three ticked,
    // BOznacVse is off; an empty list, a request or a run turns every one off.
    const bool volno = !bezi_ && !nacitani_;
    ui_->BOK->setEnabled(volno && oznaceno > 0);
    ui_->BOznacVse->setEnabled(volno && oznaceno < lv->topLevelItemCount());
    ui_->BZrusOznaceni->setEnabled(volno && oznaceno > 0);
}

void TFAktualizace::oznac(bool ano)
{
    QTreeWidget* lv = ui_->LVOblasti;
    lv->blockSignals(true);
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        lv->topLevelItem(i)->setCheckState(0, ano ? Qt::Checked : Qt::Unchecked);
    lv->blockSignals(false);
    LVOblastiChange();
}

void TFAktualizace::BOznacVseClick() { oznac(true); }

void TFAktualizace::BZrusOznaceniClick() { oznac(false); }

void TFAktualizace::BOKClick()
{
    if (bezi_ || nacitani_)
        return;
    std::vector<TBehAktualizace::TMapa> mapy;
    const QTreeWidget* lv = ui_->LVOblasti;
    for (int i = 0; i < lv->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = lv->topLevelItem(i);
        // The position i comes back in ZacatekRadku and KonecRadku to find the row, which holds
        // only while the order of rows stays fixed.
        if (r->checkState(0) == Qt::Checked)
            mapy.push_back({nabidka_[size_t(r->data(0, Qt::UserRole).toInt())].Mapa, i});
    }
    if (mapy.empty())
        return;
    prevezmiNastaveni();
    nastaveni_.NacistUpravy = ui_->CBNacistUpravy->isChecked();
    std::vector<int> otevrene;
    if (katalog_)
        for (const THlavickaOblasti* h : katalog_->VybraneOblasti)
            otevrene.push_back(h->ID);

    bezi_ = true;
    cekani(true);
    LVOblastiChange();
    TBehAktualizace beh(std::move(mapy), nastaveni_, std::move(otevrene));
    beh.ZacatekRadku = [this](int radek) {
        if (QTreeWidgetItem* r = ui_->LVOblasti->topLevelItem(radek)) {
            ui_->LVOblasti->setCurrentItem(r);
            ui_->LVOblasti->scrollToItem(r);
        }
    };
    beh.KonecRadku = [this](int radek) {
        if (QTreeWidgetItem* r = ui_->LVOblasti->topLevelItem(radek))
            r->setCheckState(0, Qt::Unchecked);
    };
    prace_->start(
        std::move(beh), [this](TBehAktualizace::TVysledek v) { ThreadTerminated(v); },
        [this](const std::string& chyba) {
            // A job that broke down is dressed as a result with only an error, so ThreadTerminated
            // is the single place that ends a run and honours a pending close.
            TBehAktualizace::TVysledek v;
            v.Chyba = chyba.empty() ? Zpravy().Form1.NeocekavanaChyba : SDuvodem(Zpravy().FAktualizace.ChybaSpojeni, chyba);
            ThreadTerminated(v);
        });
}

void TFAktualizace::ThreadTerminated(const TBehAktualizace::TVysledek& vysledek)
{
    if (vysledek.AktualizovanaOtevrena)
        aktualizovanaOtevrena_ = true;
    bezi_ = false;
    cekani(false);
    // The close that reject put off happens now, with no message and no new list. The flag is
    // cleared because the same form is shown again later.
    if (zavrit_) {
        zavrit_ = false;
        QDialog::reject();
        return;
    }
    // One message: what was installed, then why the run stopped early.
    std::string text;
    if (!vysledek.Aktualizovane.empty()) {
        const auto& z = Zpravy().FAktualizace;
        text = z.Aktualizovano;
        for (const TNabidkaMapy& m : vysledek.Aktualizovane)
            text += "\n" + DoplnHodnoty(z.AktualizovanaMapa, {m.Nazev, std::to_string(m.Cislo), m.Datum});
    }
    if (!vysledek.Chyba.empty())
        text = vysledek.Chyba + (text.empty() ? "" : "\n\n" + text);
    if (!text.empty())
        bl::showMessage(text, vysledek.Chyba.empty() ? bl::MessageKind::Information : bl::MessageKind::Error);
    // Maps installed now drop out of the list; the message above said what
    // the run did, so the list adds none of its own.
    NactiSeznam(katalog_, false, mapy_);
}

void TFAktualizace::reject()
{
    // Closing while the run goes on stops it; the dialog closes as soon as
    // it has ended. A list still on its way is not waited for.
    if (bezi_) {
        zavrit_ = true;
        prace_->cancel();
        return;
    }
    if (nacitani_) {
        // Nothing more is expected from an abandoned request, so the steps its reply would have
        // brought, SeznamNacten included, are done by hand.
        prace_->abandon();
        nacitani_ = false;
        cekani(false);
        LVOblastiChange();
        emit SeznamNacten(false);
    }
    QDialog::reject();
}

void TFAktualizace::closeEvent(QCloseEvent* udalost)
{
    if (bezi_) {
        // Ignoring the event keeps the window open until the run has ended. In the other case
        // QDialog::closeEvent calls reject itself, which drops a list on its way.
        udalost->ignore();
        reject();
        return;
    }
    QDialog::closeEvent(udalost);
}

bool TFAktualizace::UpozornovatNaAktualizace() const { return ui_->CBUpozorneniNaAktualizace->isChecked(); }

void TFAktualizace::NactiStav(const bl::IniStore& ini)
{
    ui_->CBNacistUpravy->setChecked(ini.readBool(Sekce, "NacistUpravy", ui_->CBNacistUpravy->isChecked()));
    ui_->CBUpozorneniNaAktualizace->setChecked(
        ini.readBool(Sekce, "UpozorneniNaAktualizace", ui_->CBUpozorneniNaAktualizace->isChecked()));
    const int sloupec = ini.readInt(Sekce, "OblastiRaditSloupec", 0);
    // A number outside 0 to 4, such as 7, falls back to the name column. The order takes effect
    // when the next list is sorted.
    raditSloupec_ = sloupec >= 0 && sloupec < PocetSloupcu ? sloupec : 0;
    raditVzestupne_ = ini.readBool(Sekce, "OblastiRaditVzestupne", true);
}

void TFAktualizace::UlozStav(bl::IniStore& ini) const
{
    ini.writeBool(Sekce, "NacistUpravy", ui_->CBNacistUpravy->isChecked());
    ini.writeBool(Sekce, "UpozorneniNaAktualizace", ui_->CBUpozorneniNaAktualizace->isChecked());
    ini.writeInt(Sekce, "OblastiRaditSloupec", raditSloupec_);
    ini.writeBool(Sekce, "OblastiRaditVzestupne", raditVzestupne_);
}
