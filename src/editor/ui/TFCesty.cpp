#include "editor/ui/TFCesty.h"

#include "editor/ui/RadkySeznamu.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/TNazvyKonstant.h"

TFCesty* FCesty = nullptr;

TFCesty::TFCesty(QWidget* rodic) : QDialog(rodic)
{
    ui.setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    const auto zmena = [this] {
        if (!plneni_)
            ui.BOK->setEnabled(true);
    };
    connect(ui.CVlastnosti, &QComboBox::currentIndexChanged, this, zmena);
    for (QLineEdit* e : {ui.ECislaTras, ui.ENazev, ui.EPoznamka})
        connect(e, &QLineEdit::textChanged, this, zmena);
    connect(ui.CBSmer, &QCheckBox::clicked, this, zmena);
    connect(ui.BOK, &QPushButton::clicked, this, [this] {
        prijato_ = true;
        accept();
    });
    connect(ui.BStorno, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujFormular(this, QStringLiteral("FCesty_1"));
}

TFCesty::~TFCesty()
{
    if (FCesty == this)
        FCesty = nullptr;
}

bool TFCesty::Zobraz(const TNazvyKonstant& nazvy)
{
    prijato_ = false;
    plneni_ = true;
    ui.BOK->setEnabled(false);
    ui.CVlastnosti->clear();
    for (int k = 0; k < 12; ++k)
        ui.CVlastnosti->addItem(IkonaItinerare(k == 0 ? -1 : 133 + k), QString::fromStdString(nazvy.TypCesty(k)));
    for (int c = 1; c <= 12; ++c)
        ui.CVlastnosti->addItem(IkonaItinerare(110 + c), QString::fromStdString(nazvy.ZnaceniPesi(c)));
    for (int c = 0; c <= 12; ++c)
        ui.CVlastnosti->addItem(IkonaItinerare(97 + c), QString::fromStdString(nazvy.ZnaceniCyklo(c)));
    ui.CVlastnosti->setCurrentIndex(-1);
    ui.ECislaTras->clear();
    ui.EPoznamka->clear();
    ui.ENazev->clear();
    ui.RBPridat->setChecked(true);
    ui.CBSmer->setChecked(false);
    plneni_ = false;
    ui.CVlastnosti->setFocus();
    exec();
    return prijato_;
}

TVolbyVlastnostiCest TFCesty::Volby() const
{
    TVolbyVlastnostiCest v;
    v.Vlastnost = ui.CVlastnosti->currentIndex();
    v.Pridat = ui.RBPridat->isChecked();
    v.Smer = ui.CBSmer->isChecked();
    v.Poznamka = ui.EPoznamka->text().toStdString();
    v.CislaTras = ui.ECislaTras->text().toStdString();
    v.Nazev = ui.ENazev->text().toStdString();
    return v;
}
