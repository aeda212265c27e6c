/*
 * Lets the user confirm or correct where a place splits a path. Zobraz fills the boxes from the
 * proposal of rozdeleni::Navrhni and runs the dialog modally; BOKClick has rozdeleni::Potvrd check
 * the entry and closes the dialog only when it reports no error. The result waits in the vysledek
 * fields until exec returns, and Zobraz then copies it to the caller's variables.
 */
#include "editor/ui/TFRozdeleni.h"

#include "ui_TFRozdeleni.h"

#include "editor/Rozdeleni.h"
#include "editor/ui/FiltrKlaves.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"

TFRozdeleni* FRozdeleni = nullptr;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TFRozdeleni::TFRozdeleni(QWidget* rodic) : QDialog(rodic)
{
    ui_ = std::make_unique<Ui::TFRozdeleni>();
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Ties the window to its layout's size hint, so it shrinks around the hidden PCas and can't be
    // resized by hand.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    DesetinnyFiltr(ui_->EDelka);
    // The times always follow the proposal: their boxes are never shown.
    ui_->PCas->hide();
    connect(ui_->BOK, &QPushButton::clicked, this, &TFRozdeleni::BOKClick);
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujFormular(this, QStringLiteral("FRozdeleni_1"));
}

TFRozdeleni::~TFRozdeleni()
{
    if (FRozdeleni == this)
        FRozdeleni = nullptr;
}

bool TFRozdeleni::Zobraz(THrana* cesta, const TUzel* misto, double& km, int& casTam, int& casZpet)
{
    if (!cesta)
        return false;
    // Set only while exec runs, because BOKClick dereferences it; the caller keeps ownership of
    // the path.
    cesta_ = cesta;
    const rozdeleni::TNavrh n = rozdeleni::Navrhni(*cesta, misto);
    casTam_ = n.CasTam;
    casZpet_ = n.CasZpet;
    const auto nazev = [](const TUzel* u) { return u ? q(u->NazevNeboId()) : QString(); };
    ui_->RBMisto1->setText(nazev(cesta->Uzel1));
    ui_->RBMisto2->setText(nazev(cesta->Uzel2));
    // The proposal counts from the first end. A second end left checked by an earlier call would
    // make the proposed number count from the wrong side.
    ui_->RBMisto1->setChecked(true);
    // BOKClick reads this text, not n.Km, so an untouched proposal is confirmed as rounded:
    // 1.23456 goes on as 1.235.
    ui_->EDelka->setText(q(bl::formatRounded(n.Km, 3)));
    ui_->LDelkaCesty->setText(q(bl::formatFloat(cesta->Delka)));
    ui_->ECasTam->setText(q(MinutyNaText(casTam_)));
    ui_->ECasZpet->setText(q(MinutyNaText(casZpet_)));
    ui_->LAktCasTam->setText(q(MinutyNaText(cesta->CasTam)));
    ui_->LAktCasZpet->setText(q(MinutyNaText(cesta->CasZpet)));
    vysledek_ = false;
    ui_->EDelka->setFocus();
    ui_->EDelka->selectAll();
    exec();
    cesta_ = nullptr;
    if (vysledek_) {
        km = vysledekKm_;
        casTam = vysledekTam_;
        casZpet = vysledekZpet_;
    }
    return vysledek_;
}

void TFRozdeleni::BOKClick()
{
    const rozdeleni::TVysledek v =
        rozdeleni::Potvrd(*cesta_, ui_->EDelka->text().toStdString(), casTam_, casZpet_, ui_->RBMisto2->isChecked());
    // After an error the dialog stays open with the entry kept, and casTam_ and casZpet_ still
    // hold the proposal's times for the next try.
    if (v.Chyba != rozdeleni::TChyba::Zadna) {
        bl::showMessage(rozdeleni::Zprava(v.Chyba), bl::MessageKind::Error);
        ui_->EDelka->setFocus();
        return;
    }
    vysledekKm_ = v.Km;
    vysledekTam_ = v.CasTam;
    vysledekZpet_ = v.CasZpet;
    vysledek_ = true;
    accept();
}
