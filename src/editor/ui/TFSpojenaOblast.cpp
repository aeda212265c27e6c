/*
 * Runs a modal dialog that edits a link's map number and side in place. Zobraz fills the boxes and
 * keeps pointers to the caller's link and state while exec() runs; the OK handler writes through
 * them and sets the result, and the pointers are dropped afterwards.
 */
#include "editor/ui/TFSpojenaOblast.h"

#include "ui_TFSpojenaOblast.h"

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
    ui_ = std::make_unique<Ui::TFSpojenaOblast>();
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ui_->CBOdstranitHranicniObj->hide();
    connect(ui_->BOblasti, &QPushButton::clicked, this, [this] { VyberMapu(stat_, ui_->EIDOblasti); });
    connect(ui_->BOK, &QPushButton::clicked, this, [this] {
        int oblast = 0;
        // Comes before either field is written, so a refused number leaves the side unchanged too,
        // and the dialog stays open.
        if (!CisloMapy(ui_->EIDOblasti, spoj_->CisloOblasti, oblast)) {
            bl::showMessage(Zpravy().FSpojenaOblast.ChybneId, bl::MessageKind::Error);
            return;
        }
        // A side outside the list stays as it was.
        if (ui_->CPoloha->currentIndex() >= 0)
            spoj_->Strana = ui_->CPoloha->currentIndex();
        spoj_->CisloOblasti = oblast;
        vysledek_ = true;
        accept();
    });
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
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
    // Refilled on each run, and before the side is selected, because the range check below uses
    // count().
    ui_->CPoloha->clear();
    for (const std::string& s : nazvy.NazevPolohySvu)
        ui_->CPoloha->addItem(QString::fromStdString(s));
    // With four names a side of 4 selects nothing, and OK then keeps the 4.
    ui_->CPoloha->setCurrentIndex(spoj.Strana >= 0 && spoj.Strana < ui_->CPoloha->count() ? spoj.Strana : -1);
    // Only a negative number shows as empty; 0 is shown as "0".
    ui_->EIDOblasti->setText(spoj.CisloOblasti < 0 ? QString() : QString::number(spoj.CisloOblasti));
    vysledek_ = false;
    ui_->EIDOblasti->setFocus();
    exec();
    spoj_ = nullptr;
    stat_ = nullptr;
    return vysledek_;
}
