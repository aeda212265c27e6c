#include "editor/ui/TFSpojenaOblast.h"

#include <QLayout>

#include "editor/ui/PoleMapy.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/TNazvyKonstant.h"
#include "regions/THlavickaOblasti.h"
#include "platform/MessageService.h"

TFSpojenaOblast* FSpojenaOblast = nullptr;

TFSpojenaOblast::TFSpojenaOblast(QWidget* rodic) : QDialog(rodic)
{
    ui.setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ui.CBOdstranitHranicniObj->hide();
    connect(ui.BOblasti, &QPushButton::clicked, this, [this] { VyberMapu(stat_, ui.EIDOblasti); });
    connect(ui.BOK, &QPushButton::clicked, this, [this] {
        int oblast = 0;
        if (!CisloMapy(ui.EIDOblasti, spoj_->CisloOblasti, oblast)) {
            bl::showMessage(Zpravy().FSpojenaOblast.ChybneId, bl::MessageKind::Error);
            return;
        }
        // A side outside the list stays as it was.
        if (ui.CPoloha->currentIndex() >= 0)
            spoj_->Strana = ui.CPoloha->currentIndex();
        spoj_->CisloOblasti = oblast;
        vysledek_ = true;
        accept();
    });
    connect(ui.BStorno, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujFormular(this, QStringLiteral("FSpojenaOblast_1"));
}

TFSpojenaOblast::~TFSpojenaOblast()
{
    if (FSpojenaOblast == this)
        FSpojenaOblast = nullptr;
}

bool TFSpojenaOblast::Zobraz(TSpojOblast& spoj, TStat* stat, const TNazvyKonstant& nazvy)
{
    stat_ = stat;
    spoj_ = &spoj;
    ui.CPoloha->clear();
    for (const std::string& s : nazvy.NazevPolohySvu)
        ui.CPoloha->addItem(QString::fromStdString(s));
    ui.CPoloha->setCurrentIndex(spoj.Strana >= 0 && spoj.Strana < ui.CPoloha->count() ? spoj.Strana : -1);
    ui.EIDOblasti->setText(spoj.CisloOblasti < 0 ? QString() : QString::number(spoj.CisloOblasti));
    vysledek_ = false;
    ui.EIDOblasti->setFocus();
    exec();
    spoj_ = nullptr;
    stat_ = nullptr;
    return vysledek_;
}
