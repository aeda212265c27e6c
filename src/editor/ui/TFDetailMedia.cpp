/*
 * Edits the file name and note of one media item in a modal dialog, writing to the item and to the
 * region's journal only after OK.
 */
#include "editor/ui/TFDetailMedia.h"

#include "ui_TFDetailMedia.h"

#include <QLayout>

#include "language/ui/TRegistrFormularu.h"
#include "model/TData.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"

TFDetailMedia* FDetailMedia = nullptr;

TFDetailMedia::TFDetailMedia(QWidget* rodic) : QDialog(rodic)
{
    ui_ = std::make_unique<Ui::TFDetailMedia>();
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ui_->ENazev->setMinimumWidth(ui_->ENazev->fontMetrics().averageCharWidth() * 36);
    connect(ui_->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujFormular(this, QStringLiteral("FDetailMedia_1"));
}

TFDetailMedia::~TFDetailMedia()
{
    if (FDetailMedia == this)
        FDetailMedia = nullptr;
}

bool TFDetailMedia::Zobraz(TData* data, TOblast* oblast)
{
    // Without an item or a region there is nothing to edit or to journal, so the dialog does not
    // open and the result is false.
    if (!data || !oblast)
        return false;
    ui_->EID->setText(QString::number(data->ID));
    ui_->ENazev->setText(QString::fromStdString(data->NazevSouboru));
    ui_->EPoznamka->setText(QString::fromStdString(data->Poznamka));
    // The kind of an item is not changed here.
    ui_->LDruh->hide();
    ui_->CDruh->hide();
    ui_->ENazev->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    // The journal line needs both states, so the old record must be serialized before the two
    // assignments below overwrite the fields.
    const std::string pred = data->UlozDoTextu();
    data->NazevSouboru = ui_->ENazev->text().toStdString();
    data->Poznamka = ui_->EPoznamka->text().toStdString();
    oblast->ZapisUpravu(upravy::Uprava(pred, data->UlozDoTextu()));
    oblast->ZmenaGrafu();
    return true;
}
