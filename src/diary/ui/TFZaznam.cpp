/*
 * Runs one modal dialog over a service record that the caller owns. Zobraz reloads the pick lists,
 * copies the record into the controls and blocks in exec. BOKClick checks the price and sets
 * potvrzeno_, and only then does Zobraz copy the controls back, so a cancelled run leaves the
 * record as it was.
 */
#include "diary/ui/TFZaznam.h"

#include <QDate>

#include <cmath>

#include "diary/CasDeniku.h"
#include "diary/SeznamyVyberu.h"
#include "diary/TServis.h"
#include "diary/ui/OvladaceDeniku.h"
#include "diary/ui/VyberovySeznam.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "platform/Dpi.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "ui_TFZaznam.h"

TFZaznam* FZaznam = nullptr;

namespace {

constexpr int DelkaPopisu = 256;

QDate naQDate(double datum)
{
    const bl::Date d = denik::DatumDne(datum);
    return QDate(d.year, d.month, d.day);
}

}  // namespace

TFZaznam::TFZaznam(QWidget* rodic) : QDialog(rodic), ui_(std::make_unique<Ui::TFZaznam>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Day and price need no more room than their texts.
    const int ppi = bl::dpiY(this);
    // The sizes are meant for 96 dpi and scaled with the multiplication first: at 144 dpi, 110
    // becomes 165. The date box may grow past that when its own hint is wider, so the date is not
    // cut off.
    ui_->DTDatum->setMaximumWidth(std::max(110 * ppi / 96, ui_->DTDatum->sizeHint().width()));
    ui_->ECena->setMaximumWidth(110 * ppi / 96);
    ui_->MPoznamka->setMaximumHeight(90 * ppi / 96);
    kola_ = std::make_unique<TVyberovySeznam>(ui_->CKolo, ui_->BPridatKolo, ui_->BOdstranitKolo, SeznamKol);
    komponenty_ = std::make_unique<TVyberovySeznam>(ui_->CKomponenta, ui_->BPridatKomp, ui_->BOdstranitKomp,
                                                    SeznamKomponent);
    meny_ = std::make_unique<TVyberovySeznam>(ui_->CMena, ui_->BPridatMenu, ui_->BOdstranitMenu, SeznamMen);
    NastavFiltrCisla(ui_->ECena);
    NastavPoznamku(ui_->MPoznamka, DelkaPopisu, ui_->BOK);
    connect(ui_->BOK, &QPushButton::clicked, this, &TFZaznam::BOKClick);
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujFormular(this, "FZaznam_1");
}

TFZaznam::~TFZaznam()
{
    // Only the registered instance clears the global pointer; destroying another one leaves it
    // alone.
    if (FZaznam == this)
        FZaznam = nullptr;
}

bool TFZaznam::Zobraz(TZaznam& zaznam)
{
    for (TVyberovySeznam* s : {kola_.get(), komponenty_.get(), meny_.get()})
        s->Nacti();
    ui_->DTDatum->setDate(naQDate(zaznam.Datum));
    // The record's texts as they are: only the user's typing picks an item.
    kola_->NastavText(QString::fromStdString(zaznam.Kolo), false);
    komponenty_->NastavText(QString::fromStdString(zaznam.Komponenta), false);
    ui_->MPoznamka->setPlainText(QString::fromStdString(zaznam.Popis));
    ui_->ECena->setText(QString::fromStdString(bl::formatRounded(zaznam.Cena, 2)));
    meny_->NastavText(QString::fromStdString(zaznam.Mena), false);
    ui_->DTDatum->setFocus();
    // The dialog is reused, so an earlier OK would still count here and a cancelled run would
    // overwrite the record.
    potvrzeno_ = false;
    exec();
    if (!potvrzeno_)
        return false;

    const double den = denik::DenData({ui_->DTDatum->date().day(), ui_->DTDatum->date().month(),
                                       ui_->DTDatum->date().year()});
    const std::string kolo = kola_->Text().toStdString();
    // Compared before the assignments below replace the old values. The days are compared through
    // denik::Den on both sides, and the bike name is compared letter for letter, so a change of
    // case alone also counts as another bike.
    const bool jinyDenNeboKolo = denik::Den(den) != denik::Den(zaznam.Datum) || kolo != zaznam.Kolo;
    zaznam.Datum = den;
    zaznam.Kolo = kolo;
    zaznam.Komponenta = komponenty_->Text().toStdString();
    zaznam.Popis = ui_->MPoznamka->toPlainText().toStdString();
    // BOKClick has already converted this same text, so the conversion is known to succeed here.
    zaznam.Cena = bl::parseFloat(ui_->ECena->text().toStdString());
    zaznam.Mena = meny_->Text().toStdString();
    if (jinyDenNeboKolo)
        zaznam.NajetoKm = 0;
    return true;
}

void TFZaznam::BOKClick()
{
    // The price first: a record is taken over whole or not at all.
    const std::string cena = ui_->ECena->text().toStdString();
    double c = 0;
    // A text that converts to infinity or NaN is refused too. Returning without accept keeps exec
    // running, with the price selected for retyping.
    if (!bl::tryParseFloat(cena, c) || !std::isfinite(c)) {
        bl::showMessage(TextChyby(bl::ConversionError(cena)), bl::MessageKind::Error);
        ui_->ECena->setFocus();
        ui_->ECena->selectAll();
        return;
    }
    potvrzeno_ = true;
    accept();
}
