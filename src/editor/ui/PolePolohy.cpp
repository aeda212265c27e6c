/*
 * Both functions read the decimal box through the same helper, convert the value and spread the
 * parts over the other boxes. The sign is shown by the hemisphere box, where index 1 stands for a
 * negative value.
 */
#include "editor/ui/PolePolohy.h"

#include <QComboBox>
#include <QLineEdit>

#include <optional>

#include "editor/PravidlaMista.h"

namespace pm = pravidlamista;

namespace {

std::optional<double> hodnota(const QLineEdit* pole)
{
    // A blank box must be told apart from an unreadable one: blank yields 0 and refills the boxes,
    // unreadable yields nothing and the callers return early.
    if (pole->text().trimmed().isEmpty())
        return 0.0;
    return pm::CisloPole(pole->text().toStdString());
}

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void UkazMinuty(const QLineEdit* desetiny, QLineEdit* stupne, QLineEdit* minuty, QComboBox* polokoule)
{
    const std::optional<double> v = hodnota(desetiny);
    if (!v)
        return;
    const pm::TMinuty t = pm::NaMinuty(*v);
    stupne->setText(q(t.Stupne));
    minuty->setText(q(t.Minuty));
    polokoule->setCurrentIndex(t.Zaporne ? 1 : 0);
}

void UkazVteriny(const QLineEdit* desetiny, QLineEdit* stupne, QLineEdit* minuty, QLineEdit* vteriny,
                 QComboBox* polokoule)
{
    const std::optional<double> v = hodnota(desetiny);
    if (!v)
        return;
    const pm::TVteriny t = pm::NaVteriny(*v);
    stupne->setText(q(t.Stupne));
    minuty->setText(q(t.Minuty));
    vteriny->setText(q(t.Vteriny));
    polokoule->setCurrentIndex(t.Zaporne ? 1 : 0);
}
