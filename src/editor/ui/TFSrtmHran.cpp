/*
 * Lists paths with their own length and profile beside proposed ones and writes the checked
 * proposals into the paths. Napln fills the rows and must run before the modal Zobraz; columns 4
 * and 6 hold the proposals as text, and columns 0 to 3 and 5 are redrawn from the path by
 * obnovRadek. The takeover reads the proposals back from the cells. The path editor is a callback
 * given through PripojEditorCest, and a double-click does nothing until it is set.
 */
#include "editor/ui/TFSrtmHran.h"

#include "ui_TFSrtmHran.h"

#include <QHeaderView>

#include <utility>

#include "editor/ui/RadkyNavrhu.h"
#include "editor/ui/RadkySeznamu.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"

TFSrtmHran* FSrtmHran = nullptr;

TFSrtmHran::TFSrtmHran(QWidget* rodic) : QDialog(rodic)
{
    ui_ = std::make_unique<Ui::TFSrtmHran>();
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The designed size, or what the texts need at this screen's dpi.
    resize(size().expandedTo(minimumSizeHint()));
    navrhy::PripravSeznam(ui_->LVHrany, {100, 100, 100, 80, 80, 200, 200});
    connect(ui_->LVHrany->header(), &QHeaderView::sectionClicked, this,
            [this](int s) { KlikNaSloupec(ui_->LVHrany, s, radit_, vzestupne_); });
    connect(ui_->LVHrany, &QTreeWidget::itemDoubleClicked, this, [this] { LVHranyDblClick(); });
    connect(ui_->Button1, &QPushButton::clicked, this, &TFSrtmHran::Button1Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &TFSrtmHran::Button2Click);
    connect(ui_->Button3, &QPushButton::clicked, this, &TFSrtmHran::Button3Click);
    connect(ui_->Button5, &QPushButton::clicked, this, &TFSrtmHran::Button5Click);
    connect(ui_->Button4, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujFormular(this, QStringLiteral("FSrtmHran_1"));
}

TFSrtmHran::~TFSrtmHran()
{
    if (FSrtmHran == this)
        FSrtmHran = nullptr;
}

// The path number and both lengths compare as numbers; the end names and profiles go by text.
int TFSrtmHran::porovnej(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int sloupec) const
{
    const THrana* x = navrhy::Objekt<THrana>(a);
    const THrana* y = navrhy::Objekt<THrana>(b);
    switch (sloupec) {
    case 0:
        return navrhy::Tri(x->ID, y->ID);
    case 3:
        return navrhy::Tri(x->Delka, y->Delka);
    case 4:
        return navrhy::Tri(navrhy::Cislo(a, 4), navrhy::Cislo(b, 4));
    default:
        return PorovnejTextySloupce(a, b, sloupec);
    }
}

void TFSrtmHran::Napln(const std::vector<TNavrhCesty>& navrhy)
{
    ui_->LVHrany->clear();
    for (const TNavrhCesty& n : navrhy) {
        auto* p = new TRadekRazeni(ui_->LVHrany, [this](const QTreeWidgetItem& a, const QTreeWidgetItem& b, int s) {
            return porovnej(a, b, s);
        });
        p->setData(0, navrhy::RoleObjektu, QVariant::fromValue<void*>(n.Cesta));
        p->setText(4, navrhy::TextCisla(n.NovaDelka));
        p->setText(6, n.NovyProfil ? QString::fromStdString(*n.NovyProfil) : QString());
        obnovRadek(p);
        // The profile decides whether the row can be checked, not the length, which is put into
        // its cell either way.
        navrhy::NastavZaskrtnuti(p, n.NovyProfil.has_value(), false);
    }
    Serad(ui_->LVHrany, radit_, vzestupne_);
}

// Leaves the proposal cells alone, so it can be called again after an edit. A missing end gives an
// empty name, but the profile object must exist.
void TFSrtmHran::obnovRadek(QTreeWidgetItem* p)
{
    const THrana* h = navrhy::Objekt<THrana>(*p);
    p->setText(0, QString::number(h->ID));
    p->setText(1, h->Uzel1 ? QString::fromStdString(h->Uzel1->NazevNeboId()) : QString());
    p->setText(2, h->Uzel2 ? QString::fromStdString(h->Uzel2->NazevNeboId()) : QString());
    p->setText(3, navrhy::TextCisla(h->Delka));
    p->setText(5, QString::fromStdString(h->BodyProfilu->UlozDoTextu()));
}

// Returns zmeneno_ rather than the code of exec(), since an edit by double-click stands even when
// the dialog is then cancelled.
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
    navrhy::OznacVse(ui_->LVHrany, true);
}

void TFSrtmHran::Button2Click()
{
    navrhy::OznacVse(ui_->LVHrany, false);
}

void TFSrtmHran::Button3Click()
{
    if (bl::showMessage(Zpravy().FSrtmHran.Nahradit, bl::MessageKind::Question, bl::ButtonsYesNo) != bl::AnswerYes)
        return;
    navrhy::KazdyRadek(ui_->LVHrany, [](QTreeWidgetItem* p) {
        double delka = 0;
        // An unchecked row or an unreadable length skips the whole path, so length and profile are
        // taken over together or not at all.
        if (!navrhy::Zaskrtnuty(p) || !bl::tryParseFloat(p->text(4).toStdString(), delka))
            return;
        THrana* h = navrhy::Objekt<THrana>(*p);
        TBody profil;
        // Parsed into a local first, then moved over the contents of the path's own profile
        // object, which itself stays in place.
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
    navrhy::KazdyRadek(ui_->LVHrany, [](QTreeWidgetItem* p) {
        // Compares the cells as text, so a change too small to show does not count. A length of
        // 1.2 against 1.2 is unchecked unless the profiles differ. Earlier choices are
        // overwritten.
        if (p->flags() & Qt::ItemIsUserCheckable)
            p->setCheckState(0, p->text(3) != p->text(4) || p->text(5) != p->text(6) ? Qt::Checked : Qt::Unchecked);
    });
}

void TFSrtmHran::PripojEditorCest(std::function<bool(THrana* cesta, int rezim)> zobrazCestu)
{
    zobrazCestu_ = std::move(zobrazCestu);
}

// The test comes first because calling an empty std::function throws.
bool TFSrtmHran::ZobrazCestu(THrana* cesta, int rezim) { return zobrazCestu_ && zobrazCestu_(cesta, rezim); }

void TFSrtmHran::LVHranyDblClick()
{
    QTreeWidgetItem* p = ui_->LVHrany->currentItem();
    if (!p || !zobrazCestu_)
        return;
    if (!ZobrazCestu(navrhy::Objekt<THrana>(*p), 1))
        return;
    // Redrawn before sorting, because the edited texts may feed the comparison.
    obnovRadek(p);
    Serad(ui_->LVHrany, radit_, vzestupne_);
    zmeneno_ = true;
}
