#include "settings/ui/TFNastTras.h"

#include "language/ui/TRegistrFormularu.h"
#include "platform/IniStore.h"

TFNastTras* FNastTras = nullptr;

namespace {
constexpr const char* Sekce = "FNastTras";
}

TFNastTras::TFNastTras(QWidget* rodic) : QDialog(rodic)
{
    ui.setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(ui.BOk, &QPushButton::clicked, this, [this] {
        Potvrzeno = true;
        accept();
    });
    connect(ui.Button1, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujFormular(this, QStringLiteral("FNastTras_1"));
}

TFNastTras::~TFNastTras()
{
    if (FNastTras == this)
        FNastTras = nullptr;
}

bool TFNastTras::Zobraz()
{
    Potvrzeno = false;
    ui.CBDetaily->setChecked(Detaily);
    ui.CBAutoNarocnost->setChecked(AutoNarocnost);
    ui.CBAutoTyp->setChecked(AutoTyp);
    ui.SEStredniVzdalenost->setValue(StredniVzdalenost);
    ui.SELehkaVzdalenost->setValue(LehkaVzdalenost);
    ui.SEStredniStoupani->setValue(StredniStoupani);
    ui.SELehkeStoupani->setValue(LehkeStoupani);
    ui.CBDetaily->setFocus();
    exec();
    if (Potvrzeno) {
        Detaily = ui.CBDetaily->isChecked();
        AutoNarocnost = ui.CBAutoNarocnost->isChecked();
        AutoTyp = ui.CBAutoTyp->isChecked();
        StredniVzdalenost = ui.SEStredniVzdalenost->value();
        LehkaVzdalenost = ui.SELehkaVzdalenost->value();
        StredniStoupani = ui.SEStredniStoupani->value();
        LehkeStoupani = ui.SELehkeStoupani->value();
    }
    return Potvrzeno;
}

void TFNastTras::NactiStav(const bl::IniStore& stav)
{
    // The check boxes' designed states are the defaults.
    Detaily = stav.readBool(Sekce, "Detaily", true);
    AutoNarocnost = stav.readBool(Sekce, "AutoNarocnost", true);
    AutoTyp = stav.readBool(Sekce, "AutoTyp", true);
    LehkaVzdalenost = stav.readInt(Sekce, "LehkaVzdalenost", 40);
    LehkeStoupani = stav.readInt(Sekce, "LehkeStoupani", 300);
    StredniVzdalenost = stav.readInt(Sekce, "StredniVzdalenost", 80);
    StredniStoupani = stav.readInt(Sekce, "StredniStoupani", 700);
}

void TFNastTras::UlozStav(bl::IniStore& stav) const
{
    stav.writeBool(Sekce, "Detaily", Detaily);
    stav.writeBool(Sekce, "AutoNarocnost", AutoNarocnost);
    stav.writeBool(Sekce, "AutoTyp", AutoTyp);
    stav.writeInt(Sekce, "LehkaVzdalenost", LehkaVzdalenost);
    stav.writeInt(Sekce, "LehkeStoupani", LehkeStoupani);
    stav.writeInt(Sekce, "StredniVzdalenost", StredniVzdalenost);
    stav.writeInt(Sekce, "StredniStoupani", StredniStoupani);
}
