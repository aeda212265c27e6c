/*
 * Edits the options of a GPX export in a modal dialog that is reused from run to run. Zobraz fills
 * the widgets from `moznosti_` and runs the dialog; BOKClick checks the speed, writes the widgets
 * back and sets `ok_`, which Zobraz then returns. The modes for points and route are signed
 * numbers: the sign follows the check box and the size the radio button, so a section switched off
 * remembers its choice. NactiStav and UlozStav carry the options, without the start time, from and
 * to the settings.
 */
#include "gps/ui/TFExportGPX.h"

#include <QDate>
#include <QKeyEvent>
#include <QTime>

#include <cmath>
#include <cstdlib>

#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "platform/DateTime.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "ui_TFExportGPX.h"

TFExportGPX* FExportGPX = nullptr;

namespace {

constexpr std::string_view Sekce = "FExportGPX";

// Checks the radio button of the choice 1, 2 or 3; none for another one.
void nastavVolbu(std::initializer_list<QRadioButton*> tlacitka, int volba)
{
    // Buttons are numbered from 1 in list order: with two buttons, 2 checks the second, while 0 or
    // 3 leaves both unchecked.
    int i = 1;
    for (QRadioButton* t : tlacitka) {
        // An exclusive button cannot be unchecked while it is the checked one.
        t->setAutoExclusive(false);
        t->setChecked(i++ == volba);
        t->setAutoExclusive(true);
    }
}

// 1, 2, 3 by the checked button; `jinak` when none is.
int volba(std::initializer_list<const QRadioButton*> tlacitka, int jinak)
{
    int i = 1;
    for (const QRadioButton* t : tlacitka) {
        if (t->isChecked())
            return i;
        ++i;
    }
    // Returning the caller's number keeps a stored choice that has no button, for example 5 among
    // three buttons, from being lost on OK.
    return jinak;
}

}  // namespace

bool RychlostZTextu(const QString& text, double& rychlost)
{
    double v;
    // `rychlost` is written after both tests pass, so a failed call leaves it alone. Zero and
    // negative numbers are accepted here; BOKClick adds the test for a speed above zero.
    if (!bl::tryParseFloat(text.trimmed().toStdString(), v) || !std::isfinite(v))
        return false;
    rychlost = v;
    return true;
}

TFExportGPX::TFExportGPX(QWidget* rodic) : QDialog(rodic), ui_(std::make_unique<Ui::TFExportGPX>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui_->ERychlost->installEventFilter(this);
    connect(ui_->CBBody, &QCheckBox::toggled, this, &TFExportGPX::PovolBody);
    connect(ui_->CBStopa, &QCheckBox::toggled, this, &TFExportGPX::PovolStopu);
    connect(ui_->CBTrasa, &QCheckBox::toggled, this, &TFExportGPX::PovolTrasu);
    connect(ui_->ERychlost, &QLineEdit::textChanged, this, &TFExportGPX::ERychlostChange);
    connect(ui_->BOK, &QPushButton::clicked, this, &TFExportGPX::BOKClick);
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujFormular(this, "FExportGPX_1");
}

TFExportGPX::~TFExportGPX()
{
    // The global pointer is cleared if it points to this form, so a second instance can be
    // destroyed without losing the registered one.
    if (FExportGPX == this)
        FExportGPX = nullptr;
}

void TFExportGPX::PovolBody(bool ano)
{
    ui_->RBBodyKrizovatky->setEnabled(ano);
    ui_->RBBodyPojmenovanaMista->setEnabled(ano);
}

void TFExportGPX::PovolStopu(bool ano)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->LRychlost, ui_->ERychlost, ui_->LKmh, ui_->LStart,
                                                      ui_->DatePicker, ui_->TimePicker})
        w->setEnabled(ano);
}

void TFExportGPX::PovolTrasu(bool ano)
{
    ui_->RBTrasaVse->setEnabled(ano);
    ui_->RBTrasaKrizovatky->setEnabled(ano);
    ui_->RBTrasaPojmenovanaMista->setEnabled(ano);
}

bool TFExportGPX::Zobraz()
{
    // The form outlives its runs, so the flag of the previous OK must be dropped before the dialog
    // is shown again.
    ok_ = false;
    const TMoznostiGpx& m = moznosti_;
    ui_->CBBody->setChecked(m.Waypointy > 0);
    ui_->CBStopa->setChecked(m.Stopa != 0);
    ui_->CBTrasa->setChecked(m.Trasa > 0);
    // The absolute value restores the radio choice of a section that is off: -2 leaves the check
    // box empty and checks the second button.
    nastavVolbu({ui_->RBBodyKrizovatky, ui_->RBBodyPojmenovanaMista}, std::abs(m.Waypointy));
    nastavVolbu({ui_->RBTrasaVse, ui_->RBTrasaKrizovatky, ui_->RBTrasaPojmenovanaMista}, std::abs(m.Trasa));
    // Called directly because `toggled` is not emitted when setChecked leaves a box as it was, and
    // the radio buttons would then keep an outdated enabled state.
    PovolBody(m.Waypointy > 0);
    PovolStopu(m.Stopa > 0);
    PovolTrasu(m.Trasa > 0);
    ui_->CBExportNazvu->setChecked(m.ExportNazvu);
    ui_->CBDiakritika->setChecked(m.Diakritika);
    ui_->CBAutoNazev->setChecked(m.AutoNazev);
    ui_->ERychlost->setText(QString::fromStdString(bl::formatFloat(m.Rychlost)));
    const QTime ted = QTime::currentTime();
    ui_->TimePicker->setTime(QTime(ted.hour(), ted.minute(), 0));
    ui_->DatePicker->setDate(QDate::currentDate());
    ui_->CBBody->setFocus();
    exec();
    return ok_;
}

void TFExportGPX::ZobrazStart(bool ano) { ui_->PStart->setVisible(ano); }

void TFExportGPX::BOKClick()
{
    // Everything is checked before anything is taken over.
    const QString text = ui_->ERychlost->text();
    double rychlost = 0;
    // The text is judged even when the track is off, but a bad speed stops the OK just when the
    // track is to be written.
    const bool platna = RychlostZTextu(text, rychlost) && rychlost > 0;
    if (ui_->CBStopa->isChecked() && !platna) {
        bl::showMessage(TextChyby(bl::ConversionError(text.toStdString())), bl::MessageKind::Error);
        ui_->ERychlost->setFocus();
        ui_->ERychlost->selectAll();
        return;
    }
    TMoznostiGpx& m = moznosti_;
    const int body = volba({ui_->RBBodyKrizovatky, ui_->RBBodyPojmenovanaMista}, std::abs(m.Waypointy));
    // The reverse of what Zobraz does: the second button gives 2 with the box checked and -2
    // without it.
    m.Waypointy = ui_->CBBody->isChecked() ? body : -body;
    m.Stopa = ui_->CBStopa->isChecked() ? 1 : 0;
    const int trasa = volba({ui_->RBTrasaVse, ui_->RBTrasaKrizovatky, ui_->RBTrasaPojmenovanaMista}, std::abs(m.Trasa));
    m.Trasa = ui_->CBTrasa->isChecked() ? trasa : -trasa;
    m.ExportNazvu = ui_->CBExportNazvu->isChecked();
    m.Diakritika = ui_->CBDiakritika->isChecked();
    m.AutoNazev = ui_->CBAutoNazev->isChecked();
    const QDate d = ui_->DatePicker->date();
    const QTime t = ui_->TimePicker->time();
    // Date and time are joined into one start value with zero seconds, as Zobraz also sets the
    // time picker to a whole minute.
    m.Start = bl::dayNumberOf({d.day(), d.month(), d.year()}, {t.hour(), t.minute(), 0});
    // Without the track a speed that is no speed keeps the last good one.
    if (platna)
        m.Rychlost = rychlost;
    ok_ = true;
    accept();
}

bool TFExportGPX::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == ui_->ERychlost && udalost->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(udalost)->text();
        if (text.isEmpty() || text[0].unicode() < 32)
            return false;  // editing keys pass
        // A comma counts as a decimal point. It cannot simply pass, since the field would receive
        // the comma itself, so a point is inserted and the key press is swallowed: "12" and a
        // comma give "12.". A second separator and other characters are swallowed without effect.
        // Pasted text is not checked here, which is why BOKClick parses the field again.
        const QChar c = text[0] == ',' ? QChar('.') : text[0];
        // isDigit also accepts digits of other scripts; the limit of 128 leaves just 0 to 9.
        if (c.isDigit() && c.unicode() < 128)
            return false;
        if (c == '.' && !ui_->ERychlost->text().contains('.')) {
            if (text[0] == '.')
                return false;
            ui_->ERychlost->insert(".");
        }
        return true;
    }
    return QDialog::eventFilter(objekt, udalost);
}

void TFExportGPX::ERychlostChange(const QString& text)
{
    // A lone point becomes "0." with the cursor behind it, ready for the decimals. The setText
    // call brings this handler back once with "0.", which no longer matches, so it ends there.
    if (text == ".") {
        ui_->ERychlost->setText("0.");
        ui_->ERychlost->setCursorPosition(2);
    }
}

void TFExportGPX::NactiStav(const bl::IniStore& ini)
{
    TMoznostiGpx& m = moznosti_;
    m.Waypointy = ini.readInt(Sekce, "CoExportovat0", m.Waypointy);
    m.Stopa = ini.readInt(Sekce, "CoExportovat1", m.Stopa);
    m.Trasa = ini.readInt(Sekce, "CoExportovat2", m.Trasa);
    m.ExportNazvu = ini.readBool(Sekce, "ExportNazvu", m.ExportNazvu);
    m.Diakritika = ini.readBool(Sekce, "Diakritika", m.Diakritika);
    m.AutoNazev = ini.readBool(Sekce, "AutoNazev", m.AutoNazev);
    double v;
    // A missing key gives 20; a saved text that is not a finite number above zero leaves the
    // current speed unchanged.
    if (bl::tryParseFloat(ini.readString(Sekce, "Rychlost", "20.0"), v) && std::isfinite(v) && v > 0)
        m.Rychlost = v;
}

void TFExportGPX::UlozStav(bl::IniStore& ini) const
{
    const TMoznostiGpx& m = moznosti_;
    ini.writeInt(Sekce, "CoExportovat0", m.Waypointy);
    ini.writeInt(Sekce, "CoExportovat1", m.Stopa);
    ini.writeInt(Sekce, "CoExportovat2", m.Trasa);
    ini.writeBool(Sekce, "ExportNazvu", m.ExportNazvu);
    ini.writeBool(Sekce, "Diakritika", m.Diakritika);
    ini.writeBool(Sekce, "AutoNazev", m.AutoNazev);
    ini.writeString(Sekce, "Rychlost", bl::formatFloat(m.Rychlost));
}
