/*
 * Runs a modal dialog that shows or edits a route's name, difficulty, bike type and note. Zobraz
 * fills the controls from the TTrasa, blocks in exec and copies the values back only after OK in
 * an editable dialog, so a cancelled edit leaves the route untouched. The OK handler and reject
 * settle potvrzeno_ before the dialog closes, and Zobraz returns it.
 */
#include "routing/ui/TFDetailTrasy.h"

#include "ui_TFDetailTrasy.h"

#include "language/ui/TRegistrFormularu.h"
#include "model/TNazvyKonstant.h"
#include "routes/TTrasa.h"
#include "routing/ui/IkonyTras.h"

#include <QKeyEvent>

TFDetailTrasy* FDetailTrasy = nullptr;

namespace {

void naplnSeznam(QComboBox* c, const std::array<std::string, 4>& texty, int prvniIkona)
{
    // Zobraz fills the lists at each call, so the old items go first. An item's position is the
    // value stored in the route.
    c->clear();
    for (int i = 0; i < int(texty.size()); ++i)
        c->addItem(i == 0 ? QIcon() : IkonaTrasy(prvniIkona + i), QString::fromStdString(texty[size_t(i)]));
}

}  // namespace

TFDetailTrasy::TFDetailTrasy(QWidget* rodic) : QDialog(rodic)
{
    ui_ = std::make_unique<Ui::TFDetailTrasy>();
    ui_->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(ui_->BOK, &QPushButton::clicked, this, [this] {
        potvrzeno_ = true;
        accept();
    });
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
    // The filter sees the combo boxes' key presses before they do, which lets eventFilter replace
    // their own search by typing.
    ui_->CNarocnost->installEventFilter(this);
    ui_->CTyp->installEventFilter(this);
    RegistrujFormular(this, QStringLiteral("FDetailTrasy_1"));
}

TFDetailTrasy::~TFDetailTrasy()
{
    if (FDetailTrasy == this)
        FDetailTrasy = nullptr;
}

bool TFDetailTrasy::Zobraz(TTrasa& trasa, int rezim, const TNazvyKonstant& nazvy)
{
    // Cleared at each call, or an earlier OK would count for a dialog that is now cancelled.
    potvrzeno_ = false;
    jenCteni_ = rezim == JenCteni;
    ui_->ENazev->setReadOnly(jenCteni_);
    ui_->MPoznamka->setReadOnly(jenCteni_);
    ui_->CNarocnost->setEnabled(!jenCteni_);
    ui_->CTyp->setEnabled(!jenCteni_);
    ui_->BStorno->setVisible(!jenCteni_);
    // Difficulty i has the icon of difficulty i; "unknown" none.
    naplnSeznam(ui_->CNarocnost, nazvy.NazevNarocnostiTrasy, ikonatrasy::Narocnost);
    naplnSeznam(ui_->CTyp, nazvy.NazevTypuTrasy, ikonatrasy::TypKola);
    ui_->ENazev->setText(QString::fromStdString(trasa.Nazev));
    // A value outside 0..3 shows as item 0, and confirming the dialog then stores that 0 in the
    // route.
    ui_->CNarocnost->setCurrentIndex(trasa.Narocnost >= 0 && trasa.Narocnost <= 3 ? trasa.Narocnost : 0);
    ui_->CTyp->setCurrentIndex(trasa.TypKola >= 0 && trasa.TypKola <= 3 ? trasa.TypKola : 0);
    ui_->MPoznamka->setPlainText(QString::fromStdString(trasa.Poznamka));
    if (jenCteni_)
        ui_->BOK->setFocus();
    else
        ui_->ENazev->setFocus();

    exec();

    if (potvrzeno_ && !jenCteni_) {
        trasa.Nazev = ui_->ENazev->text().toStdString();
        trasa.Narocnost = ui_->CNarocnost->currentIndex();
        trasa.TypKola = ui_->CTyp->currentIndex();
        trasa.Poznamka = ui_->MPoznamka->toPlainText().toStdString();
    }
    // For a read-only dialog this is true after Escape too, since reject sets it.
    return potvrzeno_;
}

void TFDetailTrasy::reject()
{
    // Read-only, Escape is OK's key as well.
    if (jenCteni_)
        potvrzeno_ = true;
    QDialog::reject();
}

bool TFDetailTrasy::eventFilter(QObject* o, QEvent* e)
{
    auto* c = qobject_cast<QComboBox*>(o);
    if (c && e->type() == QEvent::KeyPress) {
        const QString znak = static_cast<QKeyEvent*>(e)->text();
        if (znak.size() == 1 && znak.at(0).isPrint()) {
            // The typed character as it is against the item texts in lower
            // case: "h" finds "Horské", "H" finds nothing.
            for (int i = 0; i < c->count(); ++i)
                if (c->itemText(i).toLower().startsWith(znak)) {
                    // The search starts at the first item each time, so typing the same letter
                    // again stays on the first match.
                    c->setCurrentIndex(i);
                    break;
                }
            // A printable key is consumed even without a match; otherwise the combo box would run
            // its own search. Arrows and other keys without printable text go on to the default
            // handling.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
