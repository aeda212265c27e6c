#include "export/ui/TFTiskItinerare.h"

#include "export/ui/Tiskarna.h"
#include "language/ui/TRegistrFormularu.h"
#include "platform/IniStore.h"
#include "ui_TFTiskItinerare.h"

TFTiskItinerare* FTiskItinerare = nullptr;

namespace {
constexpr std::string_view Sekce = "FTiskItinerare";
constexpr int PrvniSloupecCesty = 5;
}  // namespace

TFTiskItinerare::TFTiskItinerare(QWidget* rodic) : QDialog(rodic), ui_(std::make_unique<Ui::TFTiskItinerare>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Sloupce.fill(true);
    boxy_ = {ui_->CBNazev,      ui_->CBVyska,     ui_->CBSirka,        ui_->CBDelka,        ui_->CBPoznamkaMista,
             ui_->CBDelkaUseku, ui_->CBDruhCesty, ui_->CBPesiZnaceni, ui_->CBSportZnaceni, ui_->CBPoznamkaCesty};
    connect(ui_->CBNepojmenovane, &QCheckBox::clicked, this, &TFTiskItinerare::nepojmenovaneClick);
    for (size_t i = PrvniSloupecCesty; i < boxy_.size(); ++i)
        connect(boxy_[i], &QCheckBox::clicked, this, &TFTiskItinerare::sloupecCestyClick);
    connect(ui_->BTiskarna, &QPushButton::clicked, this, [this] {
        NastavTiskarnu(this);
        UkazCilTisku(ui_->LTiskarna);
    });
    connect(ui_->BOK, &QPushButton::clicked, this, [this] {
        Vysledek = 1;
        accept();
    });
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujFormular(this, "FTiskItinerare_1");
}

TFTiskItinerare::~TFTiskItinerare()
{
    if (FTiskItinerare == this)
        FTiskItinerare = nullptr;
}

void TFTiskItinerare::nepojmenovaneClick(bool zapnuto)
{
    if (!zapnuto)
        for (size_t i = PrvniSloupecCesty; i < boxy_.size(); ++i)
            boxy_[i]->setChecked(false);
}

void TFTiskItinerare::sloupecCestyClick(bool zapnuto)
{
    if (zapnuto)
        ui_->CBNepojmenovane->setChecked(true);
}

int TFTiskItinerare::Zobraz(const std::string& titulek)
{
    Vysledek = 0;
    for (size_t i = 0; i < boxy_.size(); ++i)
        boxy_[i]->setChecked(Sloupce[i]);
    ui_->CBNepojmenovane->setChecked(Nepojmenovane);
    ui_->CBAutoNazev->setChecked(AutoNazev);
    ui_->ENadpis->setText(QString::fromStdString(titulek));
    ui_->ENadpis->setFocus();
    UkazCilTisku(ui_->LTiskarna);
    exec();
    for (size_t i = 0; i < boxy_.size(); ++i)
        Sloupce[i] = boxy_[i]->isChecked();
    Nepojmenovane = ui_->CBNepojmenovane->isChecked();
    AutoNazev = ui_->CBAutoNazev->isChecked();
    return Vysledek;
}

std::string TFTiskItinerare::Nadpis() const { return ui_->ENadpis->text().toStdString(); }

void TFTiskItinerare::NactiStav(const bl::IniStore& ini)
{
    const std::string s = ini.readString(Sekce, "Sloupce", "1111111111");
    for (size_t i = 0; i < s.size() && i < Sloupce.size(); ++i)
        Sloupce[i] = s[i] == '1';
    Nepojmenovane = ini.readBool(Sekce, "Nepojmenovane", Nepojmenovane);
    AutoNazev = ini.readBool(Sekce, "AutoNazev", AutoNazev);
}

void TFTiskItinerare::UlozStav(bl::IniStore& ini) const
{
    std::string s;
    for (bool b : Sloupce)
        s += b ? '1' : '0';
    ini.writeString(Sekce, "Sloupce", s);
    ini.writeBool(Sekce, "Nepojmenovane", Nepojmenovane);
    ini.writeBool(Sekce, "AutoNazev", AutoNazev);
}
