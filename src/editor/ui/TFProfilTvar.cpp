/*
 * Asks for one point as two numbers and lets a map point be typed as decimals, as degrees and
 * minutes, or as degrees, minutes and seconds. E1 and E2 are the master copy: typing in another
 * notation goes through zVterin or zMinut into them, and naplnVteriny and naplnMinuty bring their
 * values back into the other boxes. The flag plneni_ separates the two directions, so that a
 * refill isn't taken for typing. Zobraz prepares the boxes, runs the dialog modally and hands the
 * two texts back after OK.
 */
#include "editor/ui/TFProfilTvar.h"

#include "ui_TFProfilTvar.h"

#include <QSignalBlocker>

#include "editor/PravidlaMista.h"
#include "editor/ui/FiltrKlaves.h"
#include "editor/ui/PolePolohy.h"
#include "editor/ui/SirkaPoli.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "platform/IniStore.h"

TFProfilTvar* FProfilTvar = nullptr;

namespace pm = pravidlamista;

namespace {

constexpr std::string_view Sekce = "FProfilTvar";

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TFProfilTvar::TFProfilTvar(QWidget* rodic) : QDialog(rodic)
{
    ui_ = std::make_unique<Ui::TFProfilTvar>();
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    for (QLineEdit* e : {ui_->E1, ui_->E2, ui_->ESirka3, ui_->EDelka3, ui_->ESirka6, ui_->EDelka6})
        DesetinnyFiltr(e);
    for (QLineEdit* e : {ui_->ESirka1, ui_->ESirka2, ui_->EDelka1, ui_->EDelka2, ui_->ESirka5, ui_->EDelka5})
        CiselnyFiltr(e);
    SirkaZnaku({ui_->ESirka1, ui_->ESirka2, ui_->EDelka1, ui_->EDelka2, ui_->ESirka5, ui_->EDelka5}, 3);
    SirkaZnaku({ui_->ESirka3, ui_->EDelka3}, 6);
    SirkaZnaku({ui_->ESirka6, ui_->EDelka6}, 8);
    SirkaZnaku({ui_->E1, ui_->E2}, 12);
    // The lambda captures e by value, so each connection keeps its own box after the loop has
    // moved on.
    for (QLineEdit* e : {ui_->E1, ui_->E2})
        connect(e, &QLineEdit::textChanged, this, [this, e] { e1Zmena(e); });
    for (QLineEdit* e : {ui_->ESirka1, ui_->ESirka2, ui_->ESirka3})
        connect(e, &QLineEdit::textChanged, this, [this] { zVterin(true); });
    for (QLineEdit* e : {ui_->EDelka1, ui_->EDelka2, ui_->EDelka3})
        connect(e, &QLineEdit::textChanged, this, [this] { zVterin(false); });
    connect(ui_->CSirka4, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { zVterin(true); });
    connect(ui_->CDelka4, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { zVterin(false); });
    for (QLineEdit* e : {ui_->ESirka5, ui_->ESirka6})
        connect(e, &QLineEdit::textChanged, this, [this] { zMinut(true); });
    for (QLineEdit* e : {ui_->EDelka5, ui_->EDelka6})
        connect(e, &QLineEdit::textChanged, this, [this] { zMinut(false); });
    connect(ui_->CSirka7, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { zMinut(true); });
    connect(ui_->CDelka7, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { zMinut(false); });
    // The panel about to appear is refilled from E1 and E2, since they may have changed while it
    // was hidden. Entry 0 needs no refill because it shows E1 and E2 themselves.
    connect(ui_->CZapis, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        if (i == 1)
            naplnMinuty();
        else if (i == 2)
            naplnVteriny();
        zobrazPanel();
    });
    connect(ui_->BOK, &QPushButton::clicked, this, [this] {
        vysledek_ = true;
        accept();
    });
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
    ui_->PMinuty->hide();
    ui_->PVteriny->hide();
    RegistrujFormular(this, QStringLiteral("FProfilTvar_1"));
}

// Defined here, where Ui::TFProfilTvar is complete, as the unique_ptr needs for deleting it. The
// global pointer is cleared only when it points to this instance.
TFProfilTvar::~TFProfilTvar()
{
    if (FProfilTvar == this)
        FProfilTvar = nullptr;
}

bool TFProfilTvar::Zobraz(int rezim, int uprava, QString& e1, QString& e2)
{
    // Must be set before zobrazPanel, which reads it.
    rezim_ = rezim == 1 ? 1 : 0;
    // The instance is reused, so without this reset a Storno after an earlier OK would still
    // report success.
    vysledek_ = false;
    ui_->LZapis->setVisible(rezim_ == 1);
    ui_->CZapis->setVisible(rezim_ == 1);
    zobrazPanel();
    ui_->E1->setText(uprava == 1 ? e1 : QStringLiteral("0.0"));
    ui_->E2->setText(uprava == 1 ? e2 : QStringLiteral("0.0"));
    // Both notations are filled from the texts just set, so this has to come after E1 and E2 have
    // their values.
    naplnVteriny();
    naplnMinuty();
    // The dialog isn't shown yet, so isVisible would be false for each panel; isVisibleTo tells
    // which one will appear with it.
    if (ui_->PDesetiny->isVisibleTo(this))
        ui_->E1->setFocus();
    else if (ui_->PVteriny->isVisibleTo(this))
        ui_->ESirka1->setFocus();
    else
        ui_->ESirka5->setFocus();
    const auto& z = Zpravy().FProfilTvar;
    const bool nova = uprava != 1;
    if (rezim_ == 1) {
        setWindowTitle(q(nova ? z.NovyBodTvaru : z.UpravaBoduTvaru));
        ui_->L1->setText(q(z.Sirka));
        ui_->L2->setText(q(z.Delka));
    } else {
        setWindowTitle(q(nova ? z.NovyBodProfilu : z.UpravaBoduProfilu));
        ui_->L1->setText(q(z.Vzdalenost));
        ui_->L2->setText(q(z.Vyska));
    }
    exec();
    if (vysledek_) {
        e1 = ui_->E1->text();
        e2 = ui_->E2->text();
    }
    return vysledek_;
}

void TFProfilTvar::zobrazPanel()
{
    // A profile point takes the decimal panel whatever CZapis holds, and CZapis itself isn't
    // touched. With entry 2 chosen, mode 0 shows PDesetiny and the next mode 1 call shows PVteriny
    // again. An index of -1 (nothing selected) also falls to the decimal panel.
    const int i = rezim_ == 1 ? ui_->CZapis->currentIndex() : 0;
    ui_->PDesetiny->setVisible(i <= 0);
    ui_->PMinuty->setVisible(i == 1);
    ui_->PVteriny->setVisible(i == 2);
}

void TFProfilTvar::e1Zmena(QLineEdit* pole)
{
    // What the key filter let through is always a number again.
    const QSignalBlocker b(pole);
    // Clearing the box leaves a selected "0.0", which the next key replaces. Typing "." then gives
    // "0." with the cursor behind the point, so a following 5 makes "0.5".
    if (pole->text() == QLatin1String(".")) {
        pole->setText(QStringLiteral("0."));
        pole->setCursorPosition(2);
    } else if (pole->text().isEmpty()) {
        pole->setText(QStringLiteral("0.0"));
        pole->selectAll();
    }
}

void TFProfilTvar::naplnVteriny()
{
    // The boxes are written one after another and each change emits textChanged. Without the flag,
    // zVterin would convert a mix of new and old parts and overwrite E1 or E2 in the middle of the
    // refill.
    plneni_ = true;
    UkazVteriny(ui_->E1, ui_->ESirka1, ui_->ESirka2, ui_->ESirka3, ui_->CSirka4);
    UkazVteriny(ui_->E2, ui_->EDelka1, ui_->EDelka2, ui_->EDelka3, ui_->CDelka4);
    plneni_ = false;
}

void TFProfilTvar::naplnMinuty()
{
    plneni_ = true;
    UkazMinuty(ui_->E1, ui_->ESirka5, ui_->ESirka6, ui_->CSirka7);
    UkazMinuty(ui_->E2, ui_->EDelka5, ui_->EDelka6, ui_->CDelka7);
    plneni_ = false;
}

// Carries one coordinate from the degree, minute and second boxes to its master box: E1 when sirka
// is true, E2 otherwise.
void TFProfilTvar::zVterin(bool sirka)
{
    if (plneni_)
        return;
    const std::optional<double> v =
        sirka ? pm::ZVterin(ui_->ESirka1->text().toStdString(), ui_->ESirka2->text().toStdString(),
                            ui_->ESirka3->text().toStdString(), ui_->CSirka4->currentIndex() == 1)
              : pm::ZVterin(ui_->EDelka1->text().toStdString(), ui_->EDelka2->text().toStdString(),
                            ui_->EDelka3->text().toStdString(), ui_->CDelka4->currentIndex() == 1);
    // A box that holds no number (pasted text) leaves the point as it was.
    if (v)
        (sirka ? ui_->E1 : ui_->E2)->setText(q(pm::TextDesetin(*v)));
}

// The same path for degrees and minutes; 49 degrees 30 minutes, for instance, equal 49.5 decimal
// degrees.
void TFProfilTvar::zMinut(bool sirka)
{
    if (plneni_)
        return;
    const std::optional<double> v =
        sirka ? pm::ZMinut(ui_->ESirka5->text().toStdString(), ui_->ESirka6->text().toStdString(),
                           ui_->CSirka7->currentIndex() == 1)
              : pm::ZMinut(ui_->EDelka5->text().toStdString(), ui_->EDelka6->text().toStdString(),
                           ui_->CDelka7->currentIndex() == 1);
    if (v)
        (sirka ? ui_->E1 : ui_->E2)->setText(q(pm::TextDesetin(*v)));
}

void TFProfilTvar::NactiStav(const bl::IniStore& stav)
{
    const int zapis = stav.readInt(Sekce, "Zapis", ui_->CZapis->currentIndex());
    // An index outside the list counts as missing.
    if (zapis >= 0 && zapis < ui_->CZapis->count())
        ui_->CZapis->setCurrentIndex(zapis);
    // Needed even after setCurrentIndex, which emits nothing when the index stays the same.
    zobrazPanel();
}

// Mode 0 leaves CZapis alone, so the notation chosen for map points is what gets stored, even
// after a profile point was the last one edited.
void TFProfilTvar::UlozStav(bl::IniStore& stav) const { stav.writeInt(Sekce, "Zapis", ui_->CZapis->currentIndex()); }
