/*
 * Asks for a printout's title and gives access to the page look and the printer before the caller
 * prints. Zobraz clears what the previous run left, waits in exec() while the button handlers
 * record what happened, then returns the result.
 */
#include "export/ui/TFTisk.h"

#include "export/ui/Tiskarna.h"
#include "language/ui/TRegistrFormularu.h"
#include "ui_TFTisk.h"

TFTisk* FTisk = nullptr;

TFTisk::TFTisk(QWidget* rodic) : QDialog(rodic), ui_(std::make_unique<Ui::TFTisk>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // A confirmation sticks: cancelling a later opening of the settings in the same run does not
    // clear the flag.
    connect(ui_->BVzhled, &QPushButton::clicked, this, [this] {
        if (FNastaveni && stranka_ && FNastaveni->Zobraz(*stranka_, katalog_, nazvy_))
            nastaveniZmenena_ = true;
    });
    connect(ui_->BTiskarna, &QPushButton::clicked, this, [this] {
        NastavTiskarnu(this);
        UkazCilTisku(ui_->LTiskarna);
    });
    connect(ui_->BOK, &QPushButton::clicked, this, [this] {
        vysledek_ = 1;
        accept();
    });
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujFormular(this, "FTisk_1");
}

TFTisk::~TFTisk()
{
    if (FTisk == this)
        FTisk = nullptr;
}

int TFTisk::Zobraz(const std::string& titulek, std::optional<TZalozkaNastaveni> stranka, TStat* katalog,
                   TNazvyKonstant* nazvy, TVolbaTisku* volba)
{
    ui_->ENadpis->setText(QString::fromStdString(titulek));
    vysledek_ = 0;
    stranka_ = stranka;
    katalog_ = katalog;
    nazvy_ = nazvy;
    ui_->BVzhled->setVisible(stranka.has_value());
    ui_->BVzhled->setEnabled(FNastaveni != nullptr);
    ui_->ENadpis->setFocus();
    nastaveniZmenena_ = false;
    UkazCilTisku(ui_->LTiskarna);
    exec();
    // Filled after a cancel too, since the settings may have changed although nothing is to be
    // printed.
    if (volba)
        *volba = {Nadpis(), nastaveniZmenena_};
    return vysledek_;
}

std::string TFTisk::Nadpis() const { return ui_->ENadpis->text().toStdString(); }
