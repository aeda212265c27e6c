/*
 * Edits the route options held in volby_ and carries them to and from a settings store. Zobraz
 * copies volby_ into the controls, waits in exec and copies them back only if the OK handler has
 * set potvrzeno_. NactiStav and UlozStav move the same seven values between volby_ and the store
 * without touching a control, so loaded values appear at the next Zobraz.
 */
#include "settings/ui/TFNastTras.h"

#include "ui_TFNastTras.h"

#include "language/ui/TRegistrFormularu.h"
#include "platform/IniStore.h"

TFNastTras* FNastTras = nullptr;

namespace {
// Part of the stored format: under another name NactiStav would miss the saved values and fall
// back to the defaults.
constexpr const char* Sekce = "FNastTras";
}

TFNastTras::TFNastTras(QWidget* rodic) : QDialog(rodic)
{
    ui_ = std::make_unique<Ui::TFNastTras>();
    ui_->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(ui_->BOk, &QPushButton::clicked, this, [this] {
        potvrzeno_ = true;
        accept();
    });
    connect(ui_->Button1, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujFormular(this, QStringLiteral("FNastTras_1"));
}

TFNastTras::~TFNastTras()
{
    if (FNastTras == this)
        FNastTras = nullptr;
}

bool TFNastTras::Zobraz()
{
    potvrzeno_ = false;
    // Filling the controls at every showing also drops edits left in them by an earlier Storno.
    ui_->CBDetaily->setChecked(volby_.Detaily);
    ui_->CBAutoNarocnost->setChecked(volby_.AutoNarocnost);
    ui_->CBAutoTyp->setChecked(volby_.AutoTyp);
    ui_->SEStredniVzdalenost->setValue(volby_.StredniVzdalenost);
    ui_->SELehkaVzdalenost->setValue(volby_.LehkaVzdalenost);
    ui_->SEStredniStoupani->setValue(volby_.StredniStoupani);
    ui_->SELehkeStoupani->setValue(volby_.LehkeStoupani);
    ui_->CBDetaily->setFocus();
    exec();
    if (potvrzeno_) {
        volby_.Detaily = ui_->CBDetaily->isChecked();
        volby_.AutoNarocnost = ui_->CBAutoNarocnost->isChecked();
        volby_.AutoTyp = ui_->CBAutoTyp->isChecked();
        volby_.StredniVzdalenost = ui_->SEStredniVzdalenost->value();
        volby_.LehkaVzdalenost = ui_->SELehkaVzdalenost->value();
        volby_.StredniStoupani = ui_->SEStredniStoupani->value();
        volby_.LehkeStoupani = ui_->SELehkeStoupani->value();
    }
    return potvrzeno_;
}

void TFNastTras::NactiStav(const bl::IniStore& stav)
{
    // The check boxes' designed states are the defaults.
    volby_.Detaily = stav.readBool(Sekce, "Detaily", true);
    // These defaults repeat the initial values in TVolbyTras; change both together.
    volby_.AutoNarocnost = stav.readBool(Sekce, "AutoNarocnost", true);
    volby_.AutoTyp = stav.readBool(Sekce, "AutoTyp", true);
    volby_.LehkaVzdalenost = stav.readInt(Sekce, "LehkaVzdalenost", 40);
    volby_.LehkeStoupani = stav.readInt(Sekce, "LehkeStoupani", 300);
    volby_.StredniVzdalenost = stav.readInt(Sekce, "StredniVzdalenost", 80);
    volby_.StredniStoupani = stav.readInt(Sekce, "StredniStoupani", 700);
}

// The keys must match those in NactiStav. This fills the store but does not save it.
void TFNastTras::UlozStav(bl::IniStore& stav) const
{
    stav.writeBool(Sekce, "Detaily", volby_.Detaily);
    stav.writeBool(Sekce, "AutoNarocnost", volby_.AutoNarocnost);
    stav.writeBool(Sekce, "AutoTyp", volby_.AutoTyp);
    stav.writeInt(Sekce, "LehkaVzdalenost", volby_.LehkaVzdalenost);
    stav.writeInt(Sekce, "LehkeStoupani", volby_.LehkeStoupani);
    stav.writeInt(Sekce, "StredniVzdalenost", volby_.StredniVzdalenost);
    stav.writeInt(Sekce, "StredniStoupani", volby_.StredniStoupani);
}
