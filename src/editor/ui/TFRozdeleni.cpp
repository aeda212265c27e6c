#include "editor/ui/TFRozdeleni.h"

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
    ui.setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    DesetinnyFiltr(ui.EDelka);
    // The times always follow the proposal: their boxes are never shown.
    ui.PCas->hide();
    connect(ui.BOK, &QPushButton::clicked, this, &TFRozdeleni::BOKClick);
    connect(ui.BStorno, &QPushButton::clicked, this, &QDialog::reject);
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
    cesta_ = cesta;
    const rozdeleni::TNavrh n = rozdeleni::Navrhni(*cesta, misto);
    casTam_ = n.CasTam;
    casZpet_ = n.CasZpet;
    const auto nazev = [](const TUzel* u) { return u ? q(u->NazevNeboId()) : QString(); };
    ui.RBMisto1->setText(nazev(cesta->Uzel1));
    ui.RBMisto2->setText(nazev(cesta->Uzel2));
    ui.RBMisto1->setChecked(true);
    ui.EDelka->setText(q(bl::formatRounded(n.Km, 3)));
    ui.LDelkaCesty->setText(q(bl::formatFloat(cesta->Delka)));
    ui.ECasTam->setText(q(MinutyNaText(casTam_)));
    ui.ECasZpet->setText(q(MinutyNaText(casZpet_)));
    ui.LAktCasTam->setText(q(MinutyNaText(cesta->CasTam)));
    ui.LAktCasZpet->setText(q(MinutyNaText(cesta->CasZpet)));
    vysledek_ = false;
    ui.EDelka->setFocus();
    ui.EDelka->selectAll();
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
        rozdeleni::Potvrd(*cesta_, ui.EDelka->text().toStdString(), casTam_, casZpet_, ui.RBMisto2->isChecked());
    if (v.Chyba != rozdeleni::TChyba::Zadna) {
        bl::showMessage(rozdeleni::Zprava(v.Chyba), bl::MessageKind::Error);
        ui.EDelka->setFocus();
        return;
    }
    vysledekKm_ = v.Km;
    vysledekTam_ = v.CasTam;
    vysledekZpet_ = v.CasZpet;
    vysledek_ = true;
    accept();
}
