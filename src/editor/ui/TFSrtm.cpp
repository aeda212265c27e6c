/*
 * Lists places with their own height beside a proposed one and writes the checked proposals into
 * the places. Napln builds the rows and must run before the modal Zobraz; each row keeps a raw
 * pointer to its place, so the places must outlive the rows' use. The proposal itself is held only
 * as text in column 3: the difference in column 4, the filter and the takeover all start from
 * those cells. Accepting and editing a place both set zmeneno_, which is the result of the run.
 */
#include "editor/ui/TFSrtm.h"

#include "ui_TFSrtm.h"

#include <QHeaderView>
#include <QInputDialog>

#include <cmath>

#include "editor/ui/RadkyNavrhu.h"
#include "editor/ui/RadkySeznamu.h"
#include "editor/ui/TFMisto.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "model/TUzel.h"
#include "platform/Dpi.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"

TFSrtm* FSrtm = nullptr;

TFSrtm::TFSrtm(QWidget* rodic) : QDialog(rodic)
{
    ui_ = std::make_unique<Ui::TFSrtm>();
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The designed size, or what the texts need at this screen's dpi.
    resize(size().expandedTo(minimumSizeHint()));
    navrhy::PripravSeznam(ui_->LVUzly, {100, 100, 100, 100, 100});
    connect(ui_->LVUzly->header(), &QHeaderView::sectionClicked, this,
            [this](int s) { KlikNaSloupec(ui_->LVUzly, s, radit_, vzestupne_); });
    connect(ui_->LVUzly, &QTreeWidget::itemDoubleClicked, this, [this] { LVUzlyDblClick(); });
    connect(ui_->Button1, &QPushButton::clicked, this, &TFSrtm::Button1Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &TFSrtm::Button2Click);
    connect(ui_->Button3, &QPushButton::clicked, this, &TFSrtm::Button3Click);
    connect(ui_->Button5, &QPushButton::clicked, this, &TFSrtm::Button5Click);
    connect(ui_->Button4, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujFormular(this, QStringLiteral("FSrtm_1"));
}

TFSrtm::~TFSrtm()
{
    if (FSrtm == this)
        FSrtm = nullptr;
}

// Columns 1 and 2 compare the place's own fields. Columns 3 and 4 have no field behind them, so
// the numbers are read from the cells; as plain text 262 would come before 95.
int TFSrtm::porovnej(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int sloupec) const
{
    const TUzel* x = navrhy::Objekt<TUzel>(a);
    const TUzel* y = navrhy::Objekt<TUzel>(b);
    switch (sloupec) {
    case 0:
        return PorovnejTextySloupce(a, b, 0);
    case 1:
        return navrhy::Tri(x->ID, y->ID);
    case 2:
        return navrhy::Tri(x->Vyska, y->Vyska);
    default:
        return navrhy::Tri(navrhy::Cislo(a, sloupec), navrhy::Cislo(b, sloupec));
    }
}

void TFSrtm::Napln(const std::vector<TNavrhMista>& navrhy)
{
    ui_->LVUzly->clear();
    for (const TNavrhMista& n : navrhy) {
        auto* p = new TRadekRazeni(ui_->LVUzly, [this](const QTreeWidgetItem& a, const QTreeWidgetItem& b, int s) {
            return porovnej(a, b, s);
        });
        p->setData(0, navrhy::RoleObjektu, QVariant::fromValue<void*>(n.Misto));
        // Must be set before obnovRadek, which works out the difference from this cell.
        p->setText(3, n.Nova ? navrhy::TextCisla(*n.Nova) : QString());
        obnovRadek(p);
        navrhy::NastavZaskrtnuti(p, n.Nova.has_value(), false);
    }
    Serad(ui_->LVUzly, radit_, vzestupne_);
}

void TFSrtm::obnovRadek(QTreeWidgetItem* p)
{
    const TUzel* u = navrhy::Objekt<TUzel>(*p);
    p->setText(0, QString::fromStdString(u->NazevNeboId()));
    p->setIcon(0, IkonaItinerare(u->TypMista));
    p->setText(1, QString::number(u->ID));
    p->setText(2, navrhy::TextCisla(u->Vyska));
    double nova = 0;
    // The difference has no sign: a height of 250 and a proposal of 262.5 give 12.5, and so does a
    // proposal of 237.5. Without a proposal the cell stays empty.
    const bool navrh = bl::tryParseFloat(p->text(3).toStdString(), nova);
    p->setText(4, navrh ? navrhy::TextCisla(std::fabs(nova - u->Vyska)) : QString());
}

// The return value is zmeneno_, not the code of exec(), because a place edited by double-click is
// already changed when the user then cancels.
bool TFSrtm::Zobraz(TStat* stat, TOblast* oblast, const TNazvyKonstant& nazvy)
{
    stat_ = stat;
    oblast_ = oblast;
    nazvy_ = &nazvy;
    zmeneno_ = false;
    exec();
    stat_ = nullptr;
    oblast_ = nullptr;
    nazvy_ = nullptr;
    return zmeneno_;
}

void TFSrtm::Button1Click()
{
    navrhy::OznacVse(ui_->LVUzly, true);
}

void TFSrtm::Button2Click()
{
    navrhy::OznacVse(ui_->LVUzly, false);
}

void TFSrtm::Button3Click()
{
    if (bl::showMessage(Zpravy().FSrtm.Nahradit, bl::MessageKind::Question, bl::ButtonsYesNo) != bl::AnswerYes)
        return;
    navrhy::KazdyRadek(ui_->LVUzly, [](QTreeWidgetItem* p) {
        double v = 0;
        // A row must be both checked and readable; the height written is the number as shown in
        // the cell.
        if (navrhy::Zaskrtnuty(p) && bl::tryParseFloat(p->text(3).toStdString(), v))
            navrhy::Objekt<TUzel>(*p)->Vyska = v;
    });
    if (oblast_)
        oblast_->ZmenaGrafu();
    zmeneno_ = true;
    accept();
}

void TFSrtm::Button5Click()
{
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("InputBox"));
    d.setWindowTitle(QString::fromStdString(Zpravy().FSrtm.FiltrTitulek));
    d.setLabelText(QString::fromStdString(Zpravy().FSrtm.FiltrVyzva));
    d.setTextValue(QStringLiteral("100"));
    // A cancelled box changes no check.
    if (d.exec() != QDialog::Accepted || d.textValue().trimmed().isEmpty())
        return;
    double t = 0;
    if (!bl::tryParseFloat(d.textValue().trimmed().toStdString(), t)) {
        bl::showMessage(Zpravy().FSrtm.ChybnyRozdil, bl::MessageKind::Error);
        return;
    }
    navrhy::KazdyRadek(ui_->LVUzly, [t](QTreeWidgetItem* p) {
        double r = 0;
        // Sets the check both ways, replacing earlier choices: with a limit of 100 a difference of
        // 12.5 is checked and 130 is unchecked. Rows that cannot be checked are left alone.
        if ((p->flags() & Qt::ItemIsUserCheckable) && bl::tryParseFloat(p->text(4).toStdString(), r))
            p->setCheckState(0, r <= t ? Qt::Checked : Qt::Unchecked);
    });
}

void TFSrtm::LVUzlyDblClick()
{
    QTreeWidgetItem* p = ui_->LVUzly->currentItem();
    // The place dialog is a separate global that may be null, and the region and names are set
    // only during Zobraz.
    if (!p || !FMisto || !oblast_ || !nazvy_)
        return;
    TUzel* u = navrhy::Objekt<TUzel>(*p);
    if (!FMisto->Zobraz(1, oblast_, u, stat_, *nazvy_))
        return;
    // A renamed place keeps the list in name order.
    oblast_->Uzly.Odeber(u);
    oblast_->Uzly.VlozPodleNazvu(u);
    // The proposal stays as the service gave it (asking again here would
    // hold up the window); the difference follows the edited height.
    obnovRadek(p);
    Serad(ui_->LVUzly, radit_, vzestupne_);
    zmeneno_ = true;
}
