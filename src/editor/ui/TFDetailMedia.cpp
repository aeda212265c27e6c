#include "editor/ui/TFDetailMedia.h"

#include <QLayout>

#include "language/ui/TRegistrFormularu.h"
#include "model/TData.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"

TFDetailMedia* FDetailMedia = nullptr;

TFDetailMedia::TFDetailMedia(QWidget* rodic) : QDialog(rodic)
{
    ui.setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ui.ENazev->setMinimumWidth(ui.ENazev->fontMetrics().averageCharWidth() * 36);
    connect(ui.BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.BStorno, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujFormular(this, QStringLiteral("FDetailMedia_1"));
}

TFDetailMedia::~TFDetailMedia()
{
    if (FDetailMedia == this)
        FDetailMedia = nullptr;
}

bool TFDetailMedia::Zobraz(TData* data, TOblast* oblast)
{
    if (!data || !oblast)
        return false;
    ui.EID->setText(QString::number(data->ID));
    ui.ENazev->setText(QString::fromStdString(data->NazevSouboru));
    ui.EPoznamka->setText(QString::fromStdString(data->Poznamka));
    // The kind of an item is not changed here.
    ui.LDruh->hide();
    ui.CDruh->hide();
    ui.ENazev->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    const std::string pred = data->UlozDoTextu();
    data->NazevSouboru = ui.ENazev->text().toStdString();
    data->Poznamka = ui.EPoznamka->text().toStdString();
    oblast->ZapisUpravu(upravy::Uprava(pred, data->UlozDoTextu()));
    oblast->ZmenaGrafu();
    return true;
}
