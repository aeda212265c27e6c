#include "routing/ui/TFDetailTrasy.h"

#include "language/ui/TRegistrFormularu.h"
#include "model/TNazvyKonstant.h"
#include "routes/TTrasa.h"
#include "routing/ui/IkonyTras.h"

#include <QKeyEvent>

TFDetailTrasy* FDetailTrasy = nullptr;

namespace {

void naplnSeznam(QComboBox* c, const std::array<std::string, 4>& texty, int prvniIkona)
{
    c->clear();
    for (int i = 0; i < int(texty.size()); ++i)
        c->addItem(i == 0 ? QIcon() : IkonaTrasy(prvniIkona + i), QString::fromStdString(texty[size_t(i)]));
}

}  // namespace

TFDetailTrasy::TFDetailTrasy(QWidget* rodic) : QDialog(rodic)
{
    ui.setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(ui.BOK, &QPushButton::clicked, this, [this] {
        potvrzeno_ = true;
        accept();
    });
    connect(ui.BStorno, &QPushButton::clicked, this, &QDialog::reject);
    ui.CNarocnost->installEventFilter(this);
    ui.CTyp->installEventFilter(this);
    RegistrujFormular(this, QStringLiteral("FDetailTrasy_1"));
}

TFDetailTrasy::~TFDetailTrasy()
{
    if (FDetailTrasy == this)
        FDetailTrasy = nullptr;
}

bool TFDetailTrasy::Zobraz(TTrasa& trasa, int rezim, const TNazvyKonstant& nazvy)
{
    potvrzeno_ = false;
    jenCteni_ = rezim == JenCteni;
    ui.ENazev->setReadOnly(jenCteni_);
    ui.MPoznamka->setReadOnly(jenCteni_);
    ui.CNarocnost->setEnabled(!jenCteni_);
    ui.CTyp->setEnabled(!jenCteni_);
    ui.BStorno->setVisible(!jenCteni_);
    // Difficulty i has the icon of difficulty i; "unknown" none.
    naplnSeznam(ui.CNarocnost, nazvy.NazevNarocnostiTrasy, ikonatrasy::Narocnost);
    naplnSeznam(ui.CTyp, nazvy.NazevTypuTrasy, ikonatrasy::TypKola);
    ui.ENazev->setText(QString::fromStdString(trasa.Nazev));
    ui.CNarocnost->setCurrentIndex(trasa.Narocnost >= 0 && trasa.Narocnost <= 3 ? trasa.Narocnost : 0);
    ui.CTyp->setCurrentIndex(trasa.TypKola >= 0 && trasa.TypKola <= 3 ? trasa.TypKola : 0);
    ui.MPoznamka->setPlainText(QString::fromStdString(trasa.Poznamka));
    if (jenCteni_)
        ui.BOK->setFocus();
    else
        ui.ENazev->setFocus();

    exec();

    if (potvrzeno_ && !jenCteni_) {
        trasa.Nazev = ui.ENazev->text().toStdString();
        trasa.Narocnost = ui.CNarocnost->currentIndex();
        trasa.TypKola = ui.CTyp->currentIndex();
        trasa.Poznamka = ui.MPoznamka->toPlainText().toStdString();
    }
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
                    c->setCurrentIndex(i);
                    break;
                }
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
