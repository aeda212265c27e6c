/*
 * Shows the regions as rows in three country lists and a search list, with country pictures beside
 * them, and gives back the chosen ones. Vyber stores the caller's list and runs the dialog;
 * showEvent rebuilds the rows, and changes of tab or row go through povolOtevrit and
 * zobrazInformace, which update the button, details and rectangles. Rows hold bare pointers into
 * the caller's THlavicky, so it must outlive the showing. While plneni_ is on, the row handlers
 * return at once, so code that fills a list refreshes the form itself. Typing in EMisto starts an
 * online search whose numbers fill the fourth list.
 */
#include "regions/ui/TFOblast.h"

#include "model/ui/ProstyText.h"
#include "ui_TFOblast.h"

#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "model/Konstanty.h"
#include "platform/Dpi.h"
#include "platform/HttpClient.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "platform/Worker.h"
#include "regions/ui/TObrazStatu.h"
#include "settings/Adresy.h"
#include "settings/TFNast.h"

#include <QCollator>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTabBar>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <optional>

TFOblast* FOblast = nullptr;

namespace {

constexpr int MaxPocetMap = 3;
constexpr int PocetSousedu = 10;
// The neighbour rectangles in the order they are placed (SSoused1, 7, 6, ...).
constexpr int PoradiSousedu[PocetSousedu] = {1, 7, 6, 5, 4, 3, 2, 8, 9, 10};
constexpr int ZalozkaHledani = 3;
constexpr int PauzaHledaniMs = 300;

const QColor BarvaSouseda(Qt::yellow);

// Items sorted by the region's name as the user's language orders names.
class TPolozkaOblasti : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // The collator is built once, at the first comparison, because sorting calls this many times.
    // Case counts, so names that differ only in case are not equal.
    bool operator<(const QTreeWidgetItem& jina) const override
    {
        static const QCollator razeni = [] {
            QCollator c;
            c.setCaseSensitivity(Qt::CaseSensitive);
            return c;
        }();
        return razeni.compare(text(0), jina.text(0)) < 0;
    }
};

TRozsahOblasti rozsah(const THlavickaOblasti& h)
{
    return {.Zapad = h.Zapad, .Vychod = h.Vychod, .Jih = h.Jih, .Sever = h.Sever};
}

TRozsahOblasti rozsahStatu(int stat)
{
    const THraniceStatu* z = HraniceZeme(stat);
    return {.Zapad = z->Zapad, .Vychod = z->Vychod, .Jih = z->Jih, .Sever = z->Sever};
}

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

}  // namespace

TFOblast::TFOblast(QWidget* rodic) : QDialog(rodic), ui_(std::make_unique<Ui::TFOblast>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const int ppi = bl::dpiY(this);
    const auto s = [ppi](int v) { return ppi * v / 96; };

    // The lists share one set of handlers. Each connection remembers its list, so a handler can
    // tell a change in the visible tab from one behind it.
    for (int i = 0; i < 4; ++i) {
        QTreeWidget* lv = seznam(i);
        lv->setColumnWidth(0, s(165));
        lv->sortByColumn(0, Qt::AscendingOrder);
        lv->setMinimumWidth(s(190));
        // A click makes the row current before it selects it: both count.
        connect(lv, &QTreeWidget::currentItemChanged, this, [this, lv] { zmenaVyberu(lv); });
        connect(lv, &QTreeWidget::itemSelectionChanged, this, [this, lv] { zmenaVyberu(lv); });
        connect(lv, &QTreeWidget::itemChanged, this,
                [this, lv](QTreeWidgetItem* polozka) { zmenaPolozky(lv, polozka); });
        connect(lv, &QTreeWidget::itemDoubleClicked, this, [this] { prijmi(); });
    }
    // All four tabs in sight: the column is as wide as they need.
    ui_->PCOblasti->tabBar()->setUsesScrollButtons(false);
    ui_->PCOblasti->tabBar()->setElideMode(Qt::ElideNone);
    connect(ui_->PCOblasti, &QTabWidget::currentChanged, this, &TFOblast::zmenaZalozky);
    connect(ui_->BOtevrit, &QPushButton::clicked, this, &TFOblast::prijmi);
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->EMisto, &QLineEdit::textEdited, this, &TFOblast::psaniMista);
    connect(ui_->LWeb, &TOdkaz::Klik, this, &TFOblast::otevriWeb);
    connect(ui_->LEmailSpravce, &TOdkaz::Klik, this, &TFOblast::napisSpravci);

    // The two pictures lie on each other; the rectangles lie over them.
    ui_->IMapaCR->NastavRozsah(rozsahStatu(1), {413, 236});
    ui_->IMapaSR->NastavRozsah(rozsahStatu(2), {413, 197});
    ui_->PObrazy->setFixedSize(ui_->IMapaCR->sizeHint());
    for (TObrazStatu* obraz : {ui_->IMapaCR, ui_->IMapaSR}) {
        obraz->setGeometry(QRect(QPoint(0, 0), obraz->sizeHint()));
        connect(obraz, &TObrazStatu::Stisk, this, [this](QPoint bod) {
            if (QTreeWidgetItem* polozka = NajdiOblastVBode(bod))
                vyberPolozku(polozka);
        });
        connect(obraz, &TObrazStatu::Pohyb, this, [this, obraz](QPoint bod) {
            const QTreeWidgetItem* polozka = NajdiOblastVBode(bod);
            obraz->setToolTip(polozka ? ProstyTip(polozka->text(0)) : QString());
        });
    }
    oblast_ = new TObdelnikOblasti(Qt::black, ui_->PObrazy);
    oblast_->setObjectName(QStringLiteral("SOblast"));
    connect(oblast_, &TObdelnikOblasti::Uvolneni, this, [this] {
        QTreeWidgetItem* polozka = aktivniSeznam()->currentItem();
        // Without vice_ the rows have no tick to turn. With it the new tick passes through
        // zmenaPolozky, so the limit of maps holds here too.
        if (vice_ && polozka)
            polozka->setCheckState(0, zaskrtnuta(polozka) ? Qt::Unchecked : Qt::Checked);
    });
    // One slot more than there are rectangles, so the number in a rectangle's name is its index;
    // slot 0 stays unused.
    std::vector<TObdelnikOblasti*> podleJmena(PocetSousedu + 1);
    for (int i = 1; i <= PocetSousedu; ++i) {
        auto* soused = new TObdelnikOblasti(BarvaSouseda, ui_->PObrazy);
        soused->setObjectName(QStringLiteral("SSoused%1").arg(i));
        soused->setCursor(Qt::PointingHandCursor);
        connect(soused, &TObdelnikOblasti::Stisk, this, [soused] { soused->NastavBarvu(Qt::white, Qt::white); });
        connect(soused, &TObdelnikOblasti::Uvolneni, this, [this, soused] {
            soused->NastavBarvu(BarvaSouseda);
            klikSouseda(soused);
        });
        podleJmena[size_t(i)] = soused;
    }
    // sousede_ is in order of use: the first neighbour drawn gets SSoused1, the second SSoused7.
    for (int i : PoradiSousedu)
        sousede_.push_back(podleJmena[size_t(i)]);

    ui_->LStat->hide();
    // zobrazInformace hides this box when no region is selected; keeping its place stops the form
    // from jumping. A size policy is a plain value, so it is copied, changed and set back.
    ui_->GBOblast->setSizePolicy([this] {
        QSizePolicy p = ui_->GBOblast->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        return p;
    }());
    pauza_ = new QTimer(this);
    pauza_->setObjectName(QStringLiteral("TPauzaHledani"));
    // Single shot with a restart at every key: hledejOnline runs once, 300 ms after the last one.
    pauza_->setSingleShot(true);
    pauza_->setInterval(PauzaHledaniMs);
    connect(pauza_, &QTimer::timeout, this, &TFOblast::hledejOnline);
    hledani_ = new bl::Worker(this);
    hledani_->setObjectName(QStringLiteral("WHledani"));
    zobrazMapuStatu(1);
    RegistrujFormular(this, QStringLiteral("FOblast_1"));
}

TFOblast::~TFOblast()
{
    // The search stops at once; its thread is waited for, briefly.
    delete hledani_;
    vybraneHlavicky_.Vyprazdni();
    if (FOblast == this)
        FOblast = nullptr;
}

QTreeWidget* TFOblast::seznam(int i) const
{
    QTreeWidget* const seznamy[] = {ui_->LVOblasti1, ui_->LVOblasti2, ui_->LVOblasti3, ui_->LVOblasti4};
    return seznamy[std::clamp(i, 0, 3)];
}

QTreeWidget* TFOblast::aktivniSeznam() const
{
    return seznam(ui_->PCOblasti->currentIndex());
}

// Reads back the pointer pridejPolozku stored as an integer; a null row gives null. The pointer is
// good only while the caller's list keeps that header.
THlavickaOblasti* TFOblast::hlavicka(const QTreeWidgetItem* polozka)
{
    return polozka ? reinterpret_cast<THlavickaOblasti*>(polozka->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

bool TFOblast::zaskrtnuta(const QTreeWidgetItem* polozka)
{
    return polozka->data(0, Qt::CheckStateRole).isValid() && polozka->checkState(0) == Qt::Checked;
}

bool TFOblast::Vyber(bool vice, THlavicky& hlavicky, const TBody* obrys)
{
    prijato_ = false;
    // These have to be set before exec, because showEvent fills the lists from hlavicky_, obrys_
    // and vice_.
    vice_ = vice;
    hlavicky_ = &hlavicky;
    obrys_ = obrys;
    chybiServer_ = false;
    vybranySoubor_.clear();
    vybraneHlavicky_.Vyprazdni();
    ui_->EMisto->clear();

    exec();

    // A reply still on its way belongs to this run only.
    hledani_->abandon();
    // A search still waiting for its pause would otherwise start after the dialog has closed.
    pauza_->stop();
    // Each tab's row is remembered by file name, even after a cancel, since the headers may be
    // different objects next time. naplnSeznamy selects it again in the country lists.
    for (int i = 0; i < 4; ++i) {
        const THlavickaOblasti* h = hlavicka(seznam(i)->currentItem());
        vybrane_[i] = h ? h->Soubor : std::string();
    }
    if (!prijato_)
        return false;
    QTreeWidget* lv = aktivniSeznam();
    QTreeWidgetItem* vybrana = lv->currentItem();
    // Only ticks on the visible tab count. With two rows ticked both are returned, whether or not
    // the current row is one of them; with none ticked the current row is the choice.
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        if (zaskrtnuta(lv->topLevelItem(i)))
            vybraneHlavicky_.Pridej(hlavicka(lv->topLevelItem(i)));
    if (vybraneHlavicky_.Pocet() == 0 && vybrana)
        vybraneHlavicky_.Pridej(hlavicka(vybrana));
    if (vybrana)
        vybranySoubor_ = hlavicka(vybrana)->Soubor;
    return true;
}

std::vector<THlavickaOblasti*> TFOblast::VyberOblasti(THlavicky& hlavicky, const TBody* obrys)
{
    if (!Vyber(true, hlavicky, obrys))
        return {};
    return {vybraneHlavicky_.begin(), vybraneHlavicky_.end()};
}

std::string TFOblast::VyberSoubor(THlavicky& hlavicky, const TBody* obrys)
{
    return Vyber(false, hlavicky, obrys) ? vybranySoubor_ : std::string();
}

void TFOblast::showEvent(QShowEvent* e)
{
    naplnSeznamy();
    QDialog::showEvent(e);
    aktivniSeznam()->setFocus(Qt::OtherFocusReason);
}

void TFOblast::pridejPolozku(QTreeWidget* lv, THlavickaOblasti* h)
{
    auto* polozka = new TPolozkaOblasti(QStringList{q(h->Nazev)});
    polozka->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(h)));
    polozka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | (vice_ ? Qt::ItemIsUserCheckable : Qt::NoItemFlags));
    // Qt draws a box only when a row has a check state, so in a single choice it is left unset.
    if (vice_)
        polozka->setCheckState(0, Qt::Unchecked);
    lv->addTopLevelItem(polozka);
}

void TFOblast::naplnSeznamy()
{
    // Clearing and selecting below fire the change handlers, which would read half-filled lists.
    plneni_ = true;
    for (int i = 0; i < 4; ++i)
        seznam(i)->clear();
    std::vector<TRozsahOblasti> oblastiCR;
    std::vector<TRozsahOblasti> oblastiSR;
    if (hlavicky_) {
        for (THlavickaOblasti* h : *hlavicky_) {
            // Country 1 goes to the first list, 2 to the second and every other number to the
            // third, which has no picture.
            const int i = h->KodStatu == 1 ? 0 : h->KodStatu == 2 ? 1 : 2;
            pridejPolozku(seznam(i), h);
            if (h->KodStatu == 1)
                oblastiCR.push_back(rozsah(*h));
            else if (h->KodStatu == 2)
                oblastiSR.push_back(rozsah(*h));
        }
    }
    // The fourth list stays empty until a search fills it. In the others the row remembered by
    // Vyber is selected again, or the first one if its file is gone; an empty list gets none.
    for (int i = 0; i < 3; ++i) {
        QTreeWidget* lv = seznam(i);
        QTreeWidgetItem* vybrana = nullptr;
        for (int j = 0; j < lv->topLevelItemCount() && !vybrana; ++j)
            if (!vybrane_[i].empty() && hlavicka(lv->topLevelItem(j))->Soubor == vybrane_[i])
                vybrana = lv->topLevelItem(j);
        if (!vybrana)
            vybrana = lv->topLevelItem(0);
        if (vybrana) {
            lv->setCurrentItem(vybrana);
            lv->scrollToItem(vybrana);
        }
    }
    plneni_ = false;
    ui_->IMapaCR->NastavObsah(obrys_, std::move(oblastiCR));
    ui_->IMapaSR->NastavObsah(obrys_, std::move(oblastiSR));
    zmenaZalozky();
}

void TFOblast::zobrazMapuStatu(int stat)
{
    ui_->IMapaCR->setVisible(stat == 1);
    ui_->IMapaSR->setVisible(stat == 2);
    ui_->LMapa->setVisible(stat == 1);
    ui_->LMapa2->setVisible(stat == 1);
    ui_->LStat->setVisible(stat != 1 && stat != 2);
}

void TFOblast::umistiObdelnik(TObdelnikOblasti* o, const TObrazStatu* obraz, const THlavickaOblasti& h)
{
    // Obdelnik answers in the picture's coordinates, while the rectangle is a child of the panel,
    // so the picture's position is added.
    o->setGeometry(obraz->Obdelnik(rozsah(h)).translated(obraz->pos()));
    o->raise();
    o->show();
}

void TFOblast::zobrazInformace()
{
    // Everything is hidden first, so the early return below leaves no rectangle of the previous
    // region.
    oblast_->hide();
    for (TObdelnikOblasti* s : sousede_)
        s->hide();
    QTreeWidgetItem* polozka = aktivniSeznam()->currentItem();
    const THlavickaOblasti* h = polozka && polozka->isSelected() ? hlavicka(polozka) : nullptr;
    ui_->GBOblast->setVisible(h != nullptr);
    if (!h)
        return;
    const bool naObrazku = h->KodStatu == 1 || h->KodStatu == 2;
    const TObrazStatu* obraz = h->KodStatu == 2 ? ui_->IMapaSR : ui_->IMapaCR;

    ui_->LNazev->setText(q(h->Nazev));
    ui_->LJmenoSpravce->setText(q(h->JmenoSpravce));
    ui_->LEmailSpravce->setText(q(h->EmailSpravce));

    std::string cisla;
    size_t umisteno = 0;
    if (h->Spoje) {
        for (const auto& spoj : *h->Spoje) {
            if (!cisla.empty())
                cisla += ", ";
            cisla += std::to_string(spoj->CisloOblasti);
            // A link to a map the catalogue lacks still shows its number. With links to 105 and
            // 106 and only 105 known, the text is "105, 106" and one rectangle is placed.
            const THlavickaOblasti* soused = hlavicky_ ? hlavicky_->NajdiOblast(spoj->CisloOblasti) : nullptr;
            if (naObrazku && soused && umisteno < sousede_.size()) {
                TObdelnikOblasti* o = sousede_[umisteno++];
                o->NastavTag(spoj->CisloOblasti);
                o->setToolTip(ProstyTip(q(soused->Nazev)));
                umistiObdelnik(o, obraz, *soused);
            }
        }
    }
    ui_->LSpojeni->setText(cisla.empty() ? q(Zpravy().FOblast.NelzeSpojit) : q(cisla));

    const bool pevrant = h->ID >= 101 && h->ID <= 170;
    const bool mapa = pevrant || h->KodStatu > 2;
    // The number goes in by "#": a language file cannot keep a trailing blank.
    ui_->LMapa->setText(pevrant ? q(NahradText(Zpravy().FOblast.Doporuceni, "#", h->Soubor)) : q(h->NazevStatu()));
    // zobrazMapuStatu must have chosen the picture before this, because the captions follow which
    // of the two is visible within the dialog.
    ui_->LMapa->setVisible(mapa);
    // A caption shows only beside its value.
    ui_->LMapa2->setVisible(mapa && ui_->IMapaCR->isVisibleTo(this));
    ui_->LStat->setVisible(mapa && !ui_->IMapaCR->isVisibleTo(this) && !ui_->IMapaSR->isVisibleTo(this));

    ui_->LWeb->setVisible(h->ID > 0);
    ui_->LEmailSpravce->setVisible(h->ID > 0);
    ui_->LID->setText(q(h->Soubor));

    QString datum;
    // The file's own date on disk; it stays blank without the settings store or when there is no
    // such file.
    if (FNast) {
        const QFileInfo soubor(q(FNast->SlozkaMap + h->Soubor + ".obl"));
        if (soubor.exists())
            datum = soubor.lastModified().date().toString(QStringLiteral("d.M.yyyy"));
    }
    ui_->LAktualizace->setText(datum);

    ui_->LPocetMist->setText(QString::number(h->PocetMist));
    ui_->LPocetCest->setText(QString::number(h->PocetCest));
    ui_->LPocetObjektu->setText(QString::number(h->PocetObjektu));
    ui_->LPocetFotek->setText(QString::number(h->PocetFotografii()));
    ui_->LPocetTextu->setText(QString::number(h->PocetTextu));

    if (naObrazku) {
        oblast_->setToolTip(ProstyTip(q(h->Nazev)));
        umistiObdelnik(oblast_, obraz, *h);
        // The neighbours stay clickable where they overlap the region.
        for (TObdelnikOblasti* s : sousede_)
            if (!s->isHidden())
                s->raise();
    }
}

QTreeWidgetItem* TFOblast::NajdiOblastVBode(QPoint bod) const
{
    const TObrazStatu* obraz = nullptr;
    const QTreeWidget* lv = nullptr;
    if (!ui_->IMapaCR->isHidden()) {
        obraz = ui_->IMapaCR;
        lv = ui_->LVOblasti1;
    } else if (!ui_->IMapaSR->isHidden()) {
        obraz = ui_->IMapaSR;
        lv = ui_->LVOblasti2;
    } else {
        return nullptr;
    }
    QTreeWidgetItem* nejblizsi = nullptr;
    long long nejmensi = std::numeric_limits<long long>::max();
    for (int i = 0; i < lv->topLevelItemCount(); ++i) {
        QTreeWidgetItem* polozka = lv->topLevelItem(i);
        const QRect r = obraz->Obdelnik(rozsah(*hlavicka(polozka)));
        // The edges do not count: a rectangle from x = 10 with width 20 is hit from 11 to 29.
        if (bod.x() <= r.x() || bod.x() >= r.x() + r.width() || bod.y() <= r.y() || bod.y() >= r.y() + r.height())
            continue;
        // Rectangles can overlap, so among those hit the one with the nearest centre wins. The
        // squared distance is enough to compare: 3 and 4 off give 25. On a tie the earlier row
        // stays.
        const long long dx = r.x() + r.width() / 2 - bod.x();
        const long long dy = r.y() + r.height() / 2 - bod.y();
        if (dx * dx + dy * dy < nejmensi) {
            nejmensi = dx * dx + dy * dy;
            nejblizsi = polozka;
        }
    }
    return nejblizsi;
}

void TFOblast::povolOtevrit()
{
    const QTreeWidget* lv = aktivniSeznam();
    // One selected row is enough; when several may be chosen, a tick will do as well, and the loop
    // stops at the first.
    bool povolit = lv->currentItem() && lv->currentItem()->isSelected();
    for (int i = 0; i < lv->topLevelItemCount() && vice_ && !povolit; ++i)
        povolit = zaskrtnuta(lv->topLevelItem(i));
    ui_->BOtevrit->setEnabled(povolit);
}

void TFOblast::vyberPolozku(QTreeWidgetItem* polozka)
{
    QTreeWidget* lv = polozka->treeWidget();
    lv->setCurrentItem(polozka);
    lv->setFocus(Qt::MouseFocusReason);
    lv->scrollToItem(polozka);
}

// Vyber reads prijato_, not the result of exec, so each way of accepting has to come through here.
void TFOblast::prijmi()
{
    prijato_ = true;
    accept();
}

void TFOblast::zmenaZalozky()
{
    povolOtevrit();
    // The first three tabs fix the country. The search tab takes it from the found row, and with
    // no row it leaves the picture as it was.
    switch (ui_->PCOblasti->currentIndex()) {
    case 0: zobrazMapuStatu(1); break;
    case 1: zobrazMapuStatu(2); break;
    case 2: zobrazMapuStatu(3); break;
    default:
        if (const THlavickaOblasti* h = hlavicka(ui_->LVOblasti4->currentItem()))
            zobrazMapuStatu(h->KodStatu);
        break;
    }
    zobrazInformace();
}

void TFOblast::zmenaVyberu(QTreeWidget* lv)
{
    // Changes made by code and in hidden tabs are ignored; zmenaZalozky catches up when a tab is
    // opened.
    if (plneni_ || lv != aktivniSeznam())
        return;
    if (lv == ui_->LVOblasti4)
        if (const THlavickaOblasti* h = hlavicka(lv->currentItem()))
            zobrazMapuStatu(h->KodStatu);
    povolOtevrit();
    zobrazInformace();
}

void TFOblast::zmenaPolozky(QTreeWidget* lv, QTreeWidgetItem* polozka)
{
    if (plneni_)
        return;
    if (vice_ && zaskrtnuta(polozka)) {
        int pocet = 0;
        // The new tick is already counted: with three rows ticked a fourth gives 4, and it is
        // taken back. Other tabs are not counted, as Vyber ignores them.
        for (int i = 0; i < lv->topLevelItemCount(); ++i)
            pocet += zaskrtnuta(lv->topLevelItem(i));
        if (pocet > MaxPocetMap) {
            bl::showMessage(Zpravy().FOblast.MaxPocetMap, bl::MessageKind::Information, bl::ButtonsOk);
            // Keeps the untick from calling this handler again.
            plneni_ = true;
            polozka->setCheckState(0, Qt::Unchecked);
            plneni_ = false;
        }
    }
    if (lv == aktivniSeznam())
        povolOtevrit();
}

// Looks in the country lists only, because the search list need not hold the neighbour.
void TFOblast::klikSouseda(TObdelnikOblasti* o)
{
    for (int i = 0; i < 3; ++i) {
        QTreeWidget* lv = seznam(i);
        for (int j = 0; j < lv->topLevelItemCount(); ++j) {
            QTreeWidgetItem* polozka = lv->topLevelItem(j);
            if (hlavicka(polozka)->ID != o->Tag())
                continue;
            // The tab changes first: zmenaVyberu ignores a selection in a list that is not active.
            ui_->PCOblasti->setCurrentIndex(i);
            vyberPolozku(polozka);
            return;
        }
    }
}

void TFOblast::otevriWeb()
{
    const THlavickaOblasti* h = hlavicka(aktivniSeznam()->currentItem());
    if (!h)
        return;
    const std::string adresa = FNast ? FNast->StrankaOblasti(h->Soubor) : std::string();
    if (AdresaNastavena(adresa, "StrankaWebu"))
        QDesktopServices::openUrl(QUrl(q(adresa), QUrl::StrictMode));
}

void TFOblast::napisSpravci()
{
    const THlavickaOblasti* h = hlavicka(aktivniSeznam()->currentItem());
    if (!h || h->EmailSpravce.empty())
        return;
    // The texts come from a region file: each is encoded whole, so nothing in
    // them can add a header, a recipient or another scheme.
    const QByteArray prijemce =
        QUrl::toPercentEncoding(q(h->JmenoSpravce + " <" + h->EmailSpravce + ">"), QByteArrayLiteral("@"));
    // fromEncoded reads the percent signs as encoding already done, so a blank sent as %20 is not
    // encoded twice.
    QDesktopServices::openUrl(QUrl::fromEncoded("mailto:" + prijemce, QUrl::StrictMode));
}

void TFOblast::psaniMista()
{
    // textEdited comes only from the user, so clearing the field in Vyber neither starts a search
    // nor switches the tab.
    if (ui_->PCOblasti->currentIndex() != ZalozkaHledani)
        ui_->PCOblasti->setCurrentIndex(ZalozkaHledani);
    // A reply to the earlier text must not fill the list for the new one.
    hledani_->abandon();
    plneni_ = true;
    ui_->LVOblasti4->clear();
    plneni_ = false;
    povolOtevrit();
    zobrazInformace();
    // Too short a text also has to stop a pause begun by a longer one, as when "abc" is cut to
    // "ab".
    if (ui_->EMisto->text().size() < 3) {
        pauza_->stop();
        return;
    }
    pauza_->start();
}

// Splits at semicolons, trims each piece and skips what is no number: "105; 106;x;" gives 105 and
// 106. Empty pieces are passed over.
std::vector<int> TFOblast::CislaOblasti(const std::string& odpoved)
{
    std::vector<int> cisla;
    size_t od = 0;
    // The last piece has no semicolon; its end is the text's length, od then becomes length + 1
    // and the loop ends.
    while (od <= odpoved.size()) {
        size_t konec = odpoved.find(';', od);
        if (konec == std::string::npos)
            konec = odpoved.size();
        const std::string kus = odpoved.substr(od, konec - od);
        const size_t zacatek = kus.find_first_not_of(" \t\r\n");
        if (zacatek != std::string::npos) {
            try {
                cisla.push_back(bl::parseInt(kus.substr(zacatek, kus.find_last_not_of(" \t\r\n") + 1 - zacatek)));
            } catch (const std::exception&) {
                // Not a map number: skipped.
            }
        }
        od = konec + 1;
    }
    return cisla;
}

void TFOblast::hledejOnline()
{
    const QString text = ui_->EMisto->text();
    if (text.size() < 3)
        return;
    const std::string zaklad = FNast ? FNast->NaMapovemServeru("misto_v_mapach.php?misto=") : std::string();
    if (zaklad.empty()) {
        // Said once per run, not at every pause in typing.
        if (!chybiServer_)
            AdresaNastavena(zaklad, "AdresaMapovehoServeru");
        chybiServer_ = true;
        return;
    }
    const std::string adresa = zaklad + bl::HttpClient::escape(OdstranDiakritiku(text.toStdString()));
    // Both strings are copied on the UI thread, so the job does not read FNast. FNast cannot be
    // null here: zaklad would have been empty.
    const std::string ca = FNast->CASoubor;
    // The job touches no widget: its numbers come back to the UI thread.
    hledani_->start(
        [adresa, ca](bl::WorkerContext& c) -> std::optional<std::vector<int>> {
            bl::HttpClient http;
            http.setTimeouts(bl::httptimeouts::Query);
            http.setMaxBodyBytes(1 << 20);
            http.setCaFile(ca);
            http.setCancelFlag(c.cancelFlag());
            const bl::HttpResult r = http.get(adresa);
            // A failed request gives no value at all, unlike a reply without numbers, which gives
            // an empty vector. After a failure the list, emptied by psaniMista, stays as it is.
            if (!r.ok)
                return std::nullopt;
            return CislaOblasti(r.body);
        },
        [this](std::optional<std::vector<int>> cisla) {
            if (cisla)
                vysledekHledani(*cisla);
        },
        OhlasChybuPrace);
}

void TFOblast::vysledekHledani(const std::vector<int>& cisla)
{
    if (!hlavicky_)
        return;
    // The rows come from the catalogue, not from the reply: "105;105;999" with only 105 known
    // gives one row.
    const std::set<int> nalezena(cisla.begin(), cisla.end());
    plneni_ = true;
    ui_->LVOblasti4->clear();
    for (THlavickaOblasti* h : *hlavicky_)
        if (nalezena.count(h->ID))
            pridejPolozku(ui_->LVOblasti4, h);
    plneni_ = false;
    if (aktivniSeznam() == ui_->LVOblasti4) {
        povolOtevrit();
        zobrazInformace();
    }
}
