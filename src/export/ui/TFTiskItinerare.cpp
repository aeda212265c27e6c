/*
 * Lets the user choose the title, columns and options of an itinerary printout. The choices live
 * in plain members: Zobraz copies them to the check boxes, runs the dialog and copies the boxes
 * back, while NactiStav and UlozStav move the same members from and to the saved state. While the
 * dialog is open, click handlers keep the path columns consistent with the unnamed crossings
 * option.
 */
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
    sloupce_.fill(true);
    // The position here is the column number shared with sloupce_ and with the characters of the
    // saved "Sloupce", so reordering the boxes would change the meaning of stored states.
    boxy_ = {ui_->CBNazev,      ui_->CBVyska,     ui_->CBSirka,        ui_->CBDelka,        ui_->CBPoznamkaMista,
             ui_->CBDelkaUseku, ui_->CBDruhCesty, ui_->CBPesiZnaceni, ui_->CBSportZnaceni, ui_->CBPoznamkaCesty};
    // Qt emits clicked for the user's action but not for setChecked, so the two handlers do not
    // set each other off, nor does Zobraz when it fills the boxes.
    connect(ui_->CBNepojmenovane, &QCheckBox::clicked, this, &TFTiskItinerare::nepojmenovaneClick);
    for (size_t i = PrvniSloupecCesty; i < boxy_.size(); ++i)
        connect(boxy_[i], &QCheckBox::clicked, this, &TFTiskItinerare::sloupecCestyClick);
    connect(ui_->BTiskarna, &QPushButton::clicked, this, [this] {
        NastavTiskarnu(this);
        UkazCilTisku(ui_->LTiskarna);
    });
    connect(ui_->BOK, &QPushButton::clicked, this, [this] {
        vysledek_ = 1;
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
    vysledek_ = 0;
    for (size_t i = 0; i < boxy_.size(); ++i)
        boxy_[i]->setChecked(sloupce_[i]);
    ui_->CBNepojmenovane->setChecked(nepojmenovane_);
    ui_->CBAutoNazev->setChecked(autoNazev_);
    ui_->ENadpis->setText(QString::fromStdString(titulek));
    ui_->ENadpis->setFocus();
    UkazCilTisku(ui_->LTiskarna);
    exec();
    for (size_t i = 0; i < boxy_.size(); ++i)
        sloupce_[i] = boxy_[i]->isChecked();
    nepojmenovane_ = ui_->CBNepojmenovane->isChecked();
    autoNazev_ = ui_->CBAutoNazev->isChecked();
    return vysledek_;
}

std::string TFTiskItinerare::Nadpis() const { return ui_->ENadpis->text().toStdString(); }

void TFTiskItinerare::NactiStav(const bl::IniStore& ini)
{
    // With "010" column 1 goes on, 0 and 2 go off and the rest keep their state; a character other
    // than "1" means off.
    const std::string s = ini.readString(Sekce, "Sloupce", "1111111111");
    for (size_t i = 0; i < s.size() && i < sloupce_.size(); ++i)
        sloupce_[i] = s[i] == '1';
    nepojmenovane_ = ini.readBool(Sekce, "Nepojmenovane", nepojmenovane_);
    autoNazev_ = ini.readBool(Sekce, "AutoNazev", autoNazev_);
}

void TFTiskItinerare::UlozStav(bl::IniStore& ini) const
{
    // Built from the members, not the boxes, so changes in a dialog still open are not included
    // until Zobraz has read them back.
    std::string s;
    for (bool b : sloupce_)
        s += b ? '1' : '0';
    ini.writeString(Sekce, "Sloupce", s);
    ini.writeBool(Sekce, "Nepojmenovane", nepojmenovane_);
    ini.writeBool(Sekce, "AutoNazev", autoNazev_);
}
