#include "editor/ui/TFSrtm.h"

#include <QHeaderView>
#include <QInputDialog>

#include <cmath>
#include <utility>

#include "editor/ui/RadkySeznamu.h"
#include "editor/ui/TFMisto.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/Dpi.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"

TFSrtm* FSrtm = nullptr;
TFSrtmHran* FSrtmHran = nullptr;

namespace {

constexpr int RoleObjektu = Qt::UserRole;

QString f(double x) { return QString::fromStdString(bl::formatFloat(x)); }

template <class T>
T* objekt(const QTreeWidgetItem& p)
{
    return static_cast<T*>(p.data(0, RoleObjektu).value<void*>());
}

// A cell's number; a cell without one sorts first.
double cislo(const QTreeWidgetItem& p, int sloupec)
{
    double v = 0;
    return bl::tryParseFloat(p.text(sloupec).toStdString(), v) ? v : -HUGE_VAL;
}

int tri(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

// Only rows with a proposal can be checked.
void nastavZaskrtnuti(QTreeWidgetItem* p, bool navrh, bool zaskrtnout)
{
    if (navrh) {
        p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
        p->setCheckState(0, zaskrtnout ? Qt::Checked : Qt::Unchecked);
    } else {
        p->setFlags(p->flags() & ~Qt::ItemIsUserCheckable);
        p->setData(0, Qt::CheckStateRole, QVariant());
    }
}

template <class F>
void kazdyRadek(QTreeWidget* s, F&& f)
{
    for (int i = 0; i < s->topLevelItemCount(); ++i)
        f(s->topLevelItem(i));
}

// "Označit vše" / "Neoznačit nic": the rows that can be checked.
void oznacVse(QTreeWidget* s, bool zaskrtnout)
{
    kazdyRadek(s, [zaskrtnout](QTreeWidgetItem* p) {
        if (p->flags() & Qt::ItemIsUserCheckable)
            p->setCheckState(0, zaskrtnout ? Qt::Checked : Qt::Unchecked);
    });
}

bool zaskrtnuty(const QTreeWidgetItem* p) { return (p->flags() & Qt::ItemIsUserCheckable) && p->checkState(0) == Qt::Checked; }

void pripravSeznam(QTreeWidget* s, const std::vector<int>& sirky)
{
    for (size_t i = 0; i < sirky.size(); ++i)
        s->setColumnWidth(int(i), sirky[i] * bl::dpiX(s) / 96);
    s->header()->setSectionsClickable(true);
}

}  // namespace

// --- places -------------------------------------------------------------------------------

TFSrtm::TFSrtm(QWidget* rodic) : QDialog(rodic)
{
    ui.setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The designed size, or what the texts need at this screen's dpi.
    resize(size().expandedTo(minimumSizeHint()));
    pripravSeznam(ui.LVUzly, {100, 100, 100, 100, 100});
    connect(ui.LVUzly->header(), &QHeaderView::sectionClicked, this,
            [this](int s) { KlikNaSloupec(ui.LVUzly, s, radit_, vzestupne_); });
    connect(ui.LVUzly, &QTreeWidget::itemDoubleClicked, this, [this] { LVUzlyDblClick(); });
    connect(ui.Button1, &QPushButton::clicked, this, &TFSrtm::Button1Click);
    connect(ui.Button2, &QPushButton::clicked, this, &TFSrtm::Button2Click);
    connect(ui.Button3, &QPushButton::clicked, this, &TFSrtm::Button3Click);
    connect(ui.Button5, &QPushButton::clicked, this, &TFSrtm::Button5Click);
    connect(ui.Button4, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujFormular(this, QStringLiteral("FSrtm_1"));
}

TFSrtm::~TFSrtm()
{
    if (FSrtm == this)
        FSrtm = nullptr;
}

int TFSrtm::porovnej(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int sloupec) const
{
    const TUzel* x = objekt<TUzel>(a);
    const TUzel* y = objekt<TUzel>(b);
    switch (sloupec) {
    case 0:
        return PorovnejTextySloupce(a, b, 0);
    case 1:
        return tri(x->ID, y->ID);
    case 2:
        return tri(x->Vyska, y->Vyska);
    default:
        return tri(cislo(a, sloupec), cislo(b, sloupec));
    }
}

void TFSrtm::Napln(const std::vector<TNavrhMista>& navrhy)
{
    ui.LVUzly->clear();
    for (const TNavrhMista& n : navrhy) {
        auto* p = new TRadekRazeni(ui.LVUzly, [this](const QTreeWidgetItem& a, const QTreeWidgetItem& b, int s) {
            return porovnej(a, b, s);
        });
        p->setData(0, RoleObjektu, QVariant::fromValue<void*>(n.Misto));
        p->setText(3, n.Nova ? f(*n.Nova) : QString());
        obnovRadek(p);
        nastavZaskrtnuti(p, n.Nova.has_value(), false);
    }
    Serad(ui.LVUzly, radit_, vzestupne_);
}

void TFSrtm::obnovRadek(QTreeWidgetItem* p)
{
    const TUzel* u = objekt<TUzel>(*p);
    p->setText(0, QString::fromStdString(u->NazevNeboId()));
    p->setIcon(0, IkonaItinerare(u->TypMista));
    p->setText(1, QString::number(u->ID));
    p->setText(2, f(u->Vyska));
    double nova = 0;
    const bool navrh = bl::tryParseFloat(p->text(3).toStdString(), nova);
    p->setText(4, navrh ? f(std::fabs(nova - u->Vyska)) : QString());
}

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
    oznacVse(ui.LVUzly, true);
}

void TFSrtm::Button2Click()
{
    oznacVse(ui.LVUzly, false);
}

void TFSrtm::Button3Click()
{
    if (bl::showMessage(Zpravy().FSrtm.Nahradit, bl::MessageKind::Question, bl::ButtonsYesNo) != bl::AnswerYes)
        return;
    kazdyRadek(ui.LVUzly, [](QTreeWidgetItem* p) {
        double v = 0;
        if (zaskrtnuty(p) && bl::tryParseFloat(p->text(3).toStdString(), v))
            objekt<TUzel>(*p)->Vyska = v;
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
    kazdyRadek(ui.LVUzly, [t](QTreeWidgetItem* p) {
        double r = 0;
        if ((p->flags() & Qt::ItemIsUserCheckable) && bl::tryParseFloat(p->text(4).toStdString(), r))
            p->setCheckState(0, r <= t ? Qt::Checked : Qt::Unchecked);
    });
}

void TFSrtm::LVUzlyDblClick()
{
    QTreeWidgetItem* p = ui.LVUzly->currentItem();
    if (!p || !FMisto || !oblast_ || !nazvy_)
        return;
    TUzel* u = objekt<TUzel>(*p);
    if (!FMisto->Zobraz(1, oblast_, u, stat_, *nazvy_))
        return;
    // A renamed place keeps the list in name order.
    oblast_->Uzly.Odeber(u);
    oblast_->Uzly.VlozPodleNazvu(u);
    // The proposal stays as the service gave it (asking again here would
    // hold up the window); the difference follows the edited height.
    obnovRadek(p);
    Serad(ui.LVUzly, radit_, vzestupne_);
    zmeneno_ = true;
}

// --- paths --------------------------------------------------------------------------------

TFSrtmHran::TFSrtmHran(QWidget* rodic) : QDialog(rodic)
{
    ui.setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The designed size, or what the texts need at this screen's dpi.
    resize(size().expandedTo(minimumSizeHint()));
    pripravSeznam(ui.LVHrany, {100, 100, 100, 80, 80, 200, 200});
    connect(ui.LVHrany->header(), &QHeaderView::sectionClicked, this,
            [this](int s) { KlikNaSloupec(ui.LVHrany, s, radit_, vzestupne_); });
    connect(ui.LVHrany, &QTreeWidget::itemDoubleClicked, this, [this] { LVHranyDblClick(); });
    connect(ui.Button1, &QPushButton::clicked, this, &TFSrtmHran::Button1Click);
    connect(ui.Button2, &QPushButton::clicked, this, &TFSrtmHran::Button2Click);
    connect(ui.Button3, &QPushButton::clicked, this, &TFSrtmHran::Button3Click);
    connect(ui.Button5, &QPushButton::clicked, this, &TFSrtmHran::Button5Click);
    connect(ui.Button4, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujFormular(this, QStringLiteral("FSrtmHran_1"));
}

TFSrtmHran::~TFSrtmHran()
{
    if (FSrtmHran == this)
        FSrtmHran = nullptr;
}

int TFSrtmHran::porovnej(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int sloupec) const
{
    const THrana* x = objekt<THrana>(a);
    const THrana* y = objekt<THrana>(b);
    switch (sloupec) {
    case 0:
        return tri(x->ID, y->ID);
    case 3:
        return tri(x->Delka, y->Delka);
    case 4:
        return tri(cislo(a, 4), cislo(b, 4));
    default:
        return PorovnejTextySloupce(a, b, sloupec);
    }
}

void TFSrtmHran::Napln(const std::vector<TNavrhCesty>& navrhy)
{
    ui.LVHrany->clear();
    for (const TNavrhCesty& n : navrhy) {
        auto* p = new TRadekRazeni(ui.LVHrany, [this](const QTreeWidgetItem& a, const QTreeWidgetItem& b, int s) {
            return porovnej(a, b, s);
        });
        p->setData(0, RoleObjektu, QVariant::fromValue<void*>(n.Cesta));
        p->setText(4, f(n.NovaDelka));
        p->setText(6, n.NovyProfil ? QString::fromStdString(*n.NovyProfil) : QString());
        obnovRadek(p);
        nastavZaskrtnuti(p, n.NovyProfil.has_value(), false);
    }
    Serad(ui.LVHrany, radit_, vzestupne_);
}

void TFSrtmHran::obnovRadek(QTreeWidgetItem* p)
{
    const THrana* h = objekt<THrana>(*p);
    p->setText(0, QString::number(h->ID));
    p->setText(1, h->Uzel1 ? QString::fromStdString(h->Uzel1->NazevNeboId()) : QString());
    p->setText(2, h->Uzel2 ? QString::fromStdString(h->Uzel2->NazevNeboId()) : QString());
    p->setText(3, f(h->Delka));
    p->setText(5, QString::fromStdString(h->BodyProfilu->UlozDoTextu()));
}

bool TFSrtmHran::Zobraz(TStat*, TOblast* oblast, const TNazvyKonstant&)
{
    oblast_ = oblast;
    zmeneno_ = false;
    exec();
    oblast_ = nullptr;
    return zmeneno_;
}

void TFSrtmHran::Button1Click()
{
    oznacVse(ui.LVHrany, true);
}

void TFSrtmHran::Button2Click()
{
    oznacVse(ui.LVHrany, false);
}

void TFSrtmHran::Button3Click()
{
    if (bl::showMessage(Zpravy().FSrtmHran.Nahradit, bl::MessageKind::Question, bl::ButtonsYesNo) != bl::AnswerYes)
        return;
    kazdyRadek(ui.LVHrany, [](QTreeWidgetItem* p) {
        double delka = 0;
        if (!zaskrtnuty(p) || !bl::tryParseFloat(p->text(4).toStdString(), delka))
            return;
        THrana* h = objekt<THrana>(*p);
        TBody profil;
        profil.NactiZTextu(p->text(6).toStdString());
        *h->BodyProfilu = std::move(profil);
        h->Delka = delka;
    });
    if (oblast_)
        oblast_->ZmenaGrafu();
    zmeneno_ = true;
    accept();
}

void TFSrtmHran::Button5Click()
{
    kazdyRadek(ui.LVHrany, [](QTreeWidgetItem* p) {
        if (p->flags() & Qt::ItemIsUserCheckable)
            p->setCheckState(0, p->text(3) != p->text(4) || p->text(5) != p->text(6) ? Qt::Checked : Qt::Unchecked);
    });
}

void TFSrtmHran::PripojEditorCest(std::function<bool(THrana* cesta, int rezim)> zobrazCestu)
{
    zobrazCestu_ = std::move(zobrazCestu);
}

bool TFSrtmHran::ZobrazCestu(THrana* cesta, int rezim) { return zobrazCestu_ && zobrazCestu_(cesta, rezim); }

void TFSrtmHran::LVHranyDblClick()
{
    QTreeWidgetItem* p = ui.LVHrany->currentItem();
    if (!p || !zobrazCestu_)
        return;
    if (!ZobrazCestu(objekt<THrana>(*p), 1))
        return;
    obnovRadek(p);
    Serad(ui.LVHrany, radit_, vzestupne_);
    zmeneno_ = true;
}
