/*
 * Offers one combined list of path properties together with route numbers, a name and a note, and
 * hands the choice back without touching any path. Zobraz resets the widgets while plneni_ is set,
 * runs the dialog modally and reads the widgets through Volby only if the OK handler has set
 * prijato_.
 */
#include "editor/ui/TFCesty.h"

#include "ui_TFCesty.h"

#include "editor/ui/RadkySeznamu.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/TNazvyKonstant.h"

TFCesty* FCesty = nullptr;

TFCesty::TFCesty(QWidget* rodic) : QDialog(rodic)
{
    ui_ = std::make_unique<Ui::TFCesty>();
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // OK stays disabled until the user changes something; the resets in Zobraz fire the same
    // signals, and plneni_ keeps them from counting as a change.
    const auto zmena = [this] {
        if (!plneni_)
            ui_->BOK->setEnabled(true);
    };
    connect(ui_->CVlastnosti, &QComboBox::currentIndexChanged, this, zmena);
    for (QLineEdit* e : {ui_->ECislaTras, ui_->ENazev, ui_->EPoznamka})
        connect(e, &QLineEdit::textChanged, this, zmena);
    connect(ui_->CBSmer, &QCheckBox::clicked, this, zmena);
    connect(ui_->BOK, &QPushButton::clicked, this, [this] {
        prijato_ = true;
        accept();
    });
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujFormular(this, QStringLiteral("FCesty_1"));
}

TFCesty::~TFCesty()
{
    if (FCesty == this)
        FCesty = nullptr;
}

std::optional<TVolbyVlastnostiCest> TFCesty::Zobraz(const TNazvyKonstant& nazvy)
{
    prijato_ = false;
    plneni_ = true;
    ui_->BOK->setEnabled(false);
    ui_->CVlastnosti->clear();
    // Three groups share one index, which Volby returns raw, so their order and sizes are part of
    // the result: 0 to 11 are path types, 12 to 23 the ZnaceniPesi codes 1 to 12, 24 to 36 the
    // ZnaceniCyklo codes 0 to 12. Index 14 is thus ZnaceniPesi(3) with icon 113.
    for (int k = 0; k < 12; ++k)
        ui_->CVlastnosti->addItem(IkonaItinerare(k == 0 ? -1 : 133 + k), QString::fromStdString(nazvy.TypCesty(k)));
    for (int c = 1; c <= 12; ++c)
        ui_->CVlastnosti->addItem(IkonaItinerare(110 + c), QString::fromStdString(nazvy.ZnaceniPesi(c)));
    for (int c = 0; c <= 12; ++c)
        ui_->CVlastnosti->addItem(IkonaItinerare(97 + c), QString::fromStdString(nazvy.ZnaceniCyklo(c)));
    // With nothing selected, Vlastnost comes back as -1 when only the texts or the check box were
    // changed.
    ui_->CVlastnosti->setCurrentIndex(-1);
    ui_->ECislaTras->clear();
    ui_->EPoznamka->clear();
    ui_->ENazev->clear();
    ui_->RBPridat->setChecked(true);
    ui_->CBSmer->setChecked(false);
    plneni_ = false;
    ui_->CVlastnosti->setFocus();
    exec();
    if (!prijato_)
        return std::nullopt;
    return Volby();
}

TVolbyVlastnostiCest TFCesty::Volby() const
{
    TVolbyVlastnostiCest v;
    v.Vlastnost = ui_->CVlastnosti->currentIndex();
    v.Pridat = ui_->RBPridat->isChecked();
    v.Smer = ui_->CBSmer->isChecked();
    v.Poznamka = ui_->EPoznamka->text().toStdString();
    v.CislaTras = ui_->ECislaTras->text().toStdString();
    v.Nazev = ui_->ENazev->text().toStdString();
    return v;
}
