/*
 * Checks the region against the user's limits on a worker and lists the findings, from which the
 * place, path or media editor can be opened. BKontrolaClick starts the check, and skonci takes its
 * rows, or none after an error, into radky_ and has zobrazRadky build the list. Each list item
 * carries an index into radky_, so the two must be replaced together. The region, state and
 * vocabulary pointers are valid only while Zobraz runs. Its result tells whether an editor opened
 * from the list added to the region's journal.
 */
#include "editor/ui/TFKontrolor.h"

#include "ui_TFKontrolor.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <utility>

#include "editor/ui/RadkySeznamu.h"
#include "editor/ui/TFMisto.h"
#include "language/TZpravy.h"
#include "model/ui/SirkaSloupcu.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/ui/PrubehListy.h"
#include "platform/Dpi.h"
#include "platform/IniStore.h"
#include "platform/Worker.h"
#include "regions/TOblast.h"
#include "settings/TFNast.h"

TFKontrolor* FKontrolor = nullptr;

namespace {

constexpr const char* Sekce = "FKontrolor";

// The limits take digits and backspace only: no minus sign.
class TJenCislice : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            const QString t = k->text();
            if (!t.isEmpty() && t.at(0).isPrint() && !t.at(0).isDigit())
                return true;
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

TFKontrolor::TFKontrolor(QWidget* rodic) : QDialog(rodic), prace_(new bl::Worker(this))
{
    ui_ = std::make_unique<Ui::TFKontrolor>();
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The designed size, or what the texts need at this screen's dpi.
    resize(size().expandedTo(minimumSizeHint()));
    prace_->setObjectName(QStringLiteral("PraceKontroly"));
    auto* filtr = new TJenCislice(this);
    for (QSpinBox* s : {ui_->SEMaxSklon, ui_->SEMinVyska, ui_->SEMaxVyska, ui_->SEMaxDelka, ui_->SEMinVzdalenost})
        s->installEventFilter(filtr);
    // Widths are designed for 96 dpi and scaled to the screen: at 144 dpi, 150 becomes 225.
    const int sirky[] = {100, 150, 150, 150};
    for (int i = 0; i < 4; ++i)
        ui_->LVChyby->setColumnWidth(i, sirky[i] * bl::dpiX(this) / 96);
    ui_->LVChyby->header()->setSectionsClickable(true);
    ui_->LVChyby->header()->setSortIndicatorShown(false);
    connect(ui_->LVChyby->header(), &QHeaderView::sectionClicked, this,
            [this](int s) { KlikNaSloupec(ui_->LVChyby, s, radit_, vzestupne_); });
    connect(ui_->LVChyby, &QTreeWidget::itemDoubleClicked, this, [this] { LVChybyDblClick(); });
    connect(ui_->BKontrola, &QPushButton::clicked, this, &TFKontrolor::BKontrolaClick);
    connect(ui_->BZavrit, &QPushButton::clicked, this, &TFKontrolor::reject);
    // Storno only asks the running check to stop and leaves the dialog open; closing goes through
    // reject, which abandons the work instead.
    connect(ui_->BStorno, &QPushButton::clicked, this, [this] { prace_->cancel(); });
    connect(prace_, &bl::Worker::progress, ui_->Progress, &QProgressBar::setValue);
    RegistrujFormular(this, QStringLiteral("FKontrolor_1"));
}

TFKontrolor::~TFKontrolor()
{
    if (FKontrolor == this)
        FKontrolor = nullptr;
}

bool TFKontrolor::Bezi() const { return prace_->isRunning(); }

TLimityKontroly TFKontrolor::Limity() const
{
    return {ui_->SEMaxSklon->value(), ui_->SEMinVyska->value(), ui_->SEMaxVyska->value(), ui_->SEMaxDelka->value(),
            ui_->SEMinVzdalenost->value()};
}

// Opens the dialog with an empty list, without starting a check, and blocks until it closes. The
// caller's objects must outlive the call, since only their addresses are kept.
bool TFKontrolor::Zobraz(TOblast* oblast, TStat* stat, const TNazvyKonstant& nazvy)
{
    oblast_ = oblast;
    stat_ = stat;
    nazvy_ = &nazvy;
    zmeneno_ = false;
    radky_.clear();
    ui_->LVChyby->clear();
    ui_->Progress->setValue(0);
    exec();
    // The worker is let go before the pointers are cleared, so no late result meets a dialog that
    // has no region.
    prace_->abandon();
    oblast_ = nullptr;
    stat_ = nullptr;
    nazvy_ = nullptr;
    return zmeneno_;
}

void TFKontrolor::BKontrolaClick()
{
    // One check at a time: a second click while the worker is busy is ignored, as is a call
    // outside Zobraz.
    if (!oblast_ || Bezi())
        return;
    ui_->LVChyby->clear();
    radky_.clear();
    ui_->Progress->setValue(0);
    ui_->BKontrola->setEnabled(false);
    ui_->BStorno->setEnabled(true);
    TPruchodKontroly p;
    p.Limity = Limity();
    p.Texty = &Zpravy().FKontrolor;
    // The task captures plain copies of the region pointer, the folder and the limits, so it reads
    // neither the dialog's members nor its widgets from the worker thread. The region itself is
    // shared, not copied, which is why LVChybyDblClick opens no editor during a check.
    TOblast* oblast = oblast_;
    const std::string slozka = FNast ? FNast->SlozkaMap : std::string();
    prace_->start(
        [oblast, slozka, p](bl::WorkerContext& c) mutable {
            // The progress bar object and the cancel flag belong to the worker's context, so they
            // can be put into p only here, inside the task; the lambda is mutable for that reason.
            bl::WorkerProgress bar(c);
            p.Prubeh = &bar;
            p.Zruseno = c.cancelFlag();
            return KontrolujOblast(*oblast, slozka, p);
        },
        [this](std::vector<TRadekKontroly> r) { skonci(std::move(r)); },
        [this](const std::string& chyba) {
            // The buttons and the list are brought back to rest before the error is reported.
            skonci({});
            OhlasChybuPrace(chyba);
        });
}

// The common end of a check, also used for a failure and for closing, both with no rows. It
// restores the buttons itself because Zobraz does not set them.
void TFKontrolor::skonci(std::vector<TRadekKontroly> radky)
{
    ui_->BKontrola->setEnabled(true);
    ui_->BStorno->setEnabled(false);
    ui_->Progress->setValue(0);
    radky_ = std::move(radky);
    zobrazRadky();
}

void TFKontrolor::zobrazRadky()
{
    ui_->LVChyby->setUpdatesEnabled(false);
    ui_->LVChyby->clear();
    QList<QTreeWidgetItem*> polozky;
    polozky.reserve(qsizetype(radky_.size()));
    for (size_t i = 0; i < radky_.size(); ++i) {
        const TRadekKontroly& r = radky_[i];
        // Items are made without a parent and handed to the tree in one call, which then owns
        // them; PorovnejTextySloupce is the comparison they sort by.
        auto* p = new TRadekRazeni(nullptr, PorovnejTextySloupce);
        p->setText(0, QString::fromStdString(r.Id));
        p->setText(1, QString::fromStdString(r.Nazev));
        p->setText(2, QString::fromStdString(r.Nalez));
        p->setText(3, QString::fromStdString(r.Detail));
        p->setIcon(0, IkonaItinerare(r.Ikona));
        // Sorting moves the items but not radky_, so the index stored here, not the row's
        // position, leads back to the finding.
        p->setData(0, Qt::UserRole, qulonglong(i));
        polozky.push_back(p);
    }
    ui_->LVChyby->addTopLevelItems(polozky);
    SloupceDoSirky(ui_->LVChyby);
    ui_->LVChyby->setUpdatesEnabled(true);
}

void TFKontrolor::PripojEditory(std::function<bool(THrana* cesta, int rezim)> zobrazCestu,
                                std::function<void(TOblast* oblast)> zobrazMedia)
{
    zobrazCestu_ = std::move(zobrazCestu);
    zobrazMedia_ = std::move(zobrazMedia);
}

// Gives false when no path editor has been connected.
bool TFKontrolor::ZobrazCestu(THrana* cesta, int rezim) { return zobrazCestu_ && zobrazCestu_(cesta, rezim); }

void TFKontrolor::ZobrazMedia(TOblast* oblast)
{
    if (zobrazMedia_)
        zobrazMedia_(oblast);
}

// Opens the editor that fits the current finding. The stored index is checked against radky_
// before use, and kinds of finding without an editor do nothing.
void TFKontrolor::LVChybyDblClick()
{
    QTreeWidgetItem* p = ui_->LVChyby->currentItem();
    if (!p || !oblast_ || Bezi())
        return;
    const size_t i = p->data(0, Qt::UserRole).toULongLong();
    if (i >= radky_.size())
        return;
    const TRadekKontroly& r = radky_[i];
    // The editors' own results are not used: a journal longer than before is the sign of a change.
    // If it grows from 5 to 6 lines, zmeneno_ is set, and it stays set for the rest of the run.
    const size_t pred = oblast_->Upravy.size();
    switch (r.Co) {
    case TRadekKontroly::Druh::Misto:
        if (FMisto && nazvy_)
            FMisto->Zobraz(1, oblast_, r.Misto, stat_, *nazvy_);
        break;
    case TRadekKontroly::Druh::Cesta:
        ZobrazCestu(r.Cesta, 1);
        break;
    case TRadekKontroly::Druh::Medium:
        ZobrazMedia(oblast_);
        break;
    default:
        break;
    }
    if (oblast_->Upravy.size() > pred)
        zmeneno_ = true;
}

// The worker is abandoned first, so that its result cannot refill the list emptied by the next
// call.
void TFKontrolor::reject()
{
    prace_->abandon();
    skonci({});
    QDialog::reject();
}

void TFKontrolor::NactiStav(const bl::IniStore& stav)
{
    // A column the findings list does not have counts as missing.
    const int sloupec = stav.readInt(Sekce, "ChybyRaditSloupec", 0);
    // With four columns, 0 to 3 are accepted; a stored 4 or -1 falls back to column 0.
    radit_ = sloupec >= 0 && sloupec < ui_->LVChyby->columnCount() ? sloupec : 0;
    vzestupne_ = stav.readBool(Sekce, "ChybyRaditVzestupne", true);
    // The current value serves as the default, so a limit missing from the store keeps what the
    // form already has.
    ui_->SEMaxSklon->setValue(stav.readInt(Sekce, "MaxSklon", ui_->SEMaxSklon->value()));
    ui_->SEMinVyska->setValue(stav.readInt(Sekce, "MinVyska", ui_->SEMinVyska->value()));
    ui_->SEMaxVyska->setValue(stav.readInt(Sekce, "MaxVyska", ui_->SEMaxVyska->value()));
    ui_->SEMaxDelka->setValue(stav.readInt(Sekce, "MaxDelka", ui_->SEMaxDelka->value()));
    ui_->SEMinVzdalenost->setValue(stav.readInt(Sekce, "MinVzdalenost", ui_->SEMinVzdalenost->value()));
}

void TFKontrolor::UlozStav(bl::IniStore& stav) const
{
    stav.writeInt(Sekce, "ChybyRaditSloupec", radit_);
    stav.writeBool(Sekce, "ChybyRaditVzestupne", vzestupne_);
    stav.writeInt(Sekce, "MaxSklon", ui_->SEMaxSklon->value());
    stav.writeInt(Sekce, "MinVyska", ui_->SEMinVyska->value());
    stav.writeInt(Sekce, "MaxVyska", ui_->SEMaxVyska->value());
    stav.writeInt(Sekce, "MaxDelka", ui_->SEMaxDelka->value());
    stav.writeInt(Sekce, "MinVzdalenost", ui_->SEMinVzdalenost->value());
}
