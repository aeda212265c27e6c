/*
 * Holds one record per live form and finds it by widget, by instance name or by global name.
 * Registruj makes or refreshes the record, then gives the form the language stored by NastavJazyk,
 * so forms made after a load get their texts too. The destroyed signal leads to odeber, which
 * drops the record. The lookups return pointers into the vector, so a pointer holds only until the
 * next registration or removal.
 */
#include "language/ui/TRegistrFormularu.h"

#include "language/TJazykovySoubor.h"
#include "language/ui/NacteniJazyka.h"
#include "language/ui/StavFormularu.h"
#include "model/ui/ProstyText.h"

#include <QWidget>

#include <algorithm>

namespace {

bool jeJinyFormular(const QWidget* w)
{
    return TRegistrFormularu::Registr().JeRegistrovany(w);
}

// "FEmail_2" -> "FEmail", 2; "Form1" -> "Form1", 0.
void rozdelInstanci(const QString& instance, QString& globalni, int& poradi)
{
    // The whole name stands as the global unless the suffix passes the tests below. It must be 1
    // to 9 written plainly: "FEmail_02" parses as 2 but differs from "2", so it stays the global
    // "FEmail_02" with number 0, as does "FEmail_10".
    globalni = instance;
    poradi = 0;
    const qsizetype podtrzitko = instance.lastIndexOf('_');
    if (podtrzitko <= 0 || podtrzitko + 1 >= instance.size())
        return;
    bool ok = false;
    const int n = instance.mid(podtrzitko + 1).toInt(&ok);
    if (!ok || n <= 0 || n > 9 || instance.mid(podtrzitko + 1) != QString::number(n))
        return;
    globalni = instance.left(podtrzitko);
    poradi = n;
}

}  // namespace

QString TRegistrFormularu::TFormular::InstanceCislo(int n) const
{
    return n == 0 ? Globalni : Globalni + '_' + QString::number(n);
}

const TKomponenta* TRegistrFormularu::TFormular::Komponenta(const QString& jmeno) const
{
    // A component whose object has been destroyed is passed over, so a result that is not null had
    // a live object when it was returned.
    for (const TKomponenta& k : Komponenty)
        if (k.Jmeno == jmeno && k.Objekt)
            return &k;
    return nullptr;
}

TRegistrFormularu& TRegistrFormularu::Registr()
{
    // Never deleted, so a form destroyed late in the program's exit can still reach odeber.
    static TRegistrFormularu* registr = new TRegistrFormularu;  // lives as long as the program
    return *registr;
}

void TRegistrFormularu::Registruj(QWidget* formular, const QString& instance)
{
    if (!formular || instance.isEmpty())
        return;
    formular->setObjectName(instance);
    // Labels show names, notes and paths of users and files: never as markup.
    ProsteTextyPopisku(formular);
    // A form registered again is updated in place: it keeps its position in the list, and its
    // destroyed signal is not connected twice.
    auto it = std::find_if(formulare_.begin(), formulare_.end(),
                           [formular](const TFormular& f) { return f.Formular == formular; });
    if (it == formulare_.end()) {
        formulare_.push_back({});
        it = formulare_.end() - 1;
        connect(formular, &QObject::destroyed, this, &TRegistrFormularu::odeber);
        // Dialogs and windows shown again stand where they stood; pop-ups
        // and tool windows place themselves.
        const Qt::WindowType druh = formular->windowType();
        if (druh == Qt::Dialog || druh == Qt::Window)
            DrzPoziciOkna(formular);
    }
    it->Formular = formular;
    it->Instance = instance;
    // The names and components must be in the record before the language is applied, since the
    // loader works from the record alone.
    rozdelInstanci(instance, it->Globalni, it->Poradi);
    it->Komponenty = NajdiKomponenty(formular, jeJinyFormular);
    if (jazyk_)
        PouzijJazykNaFormular(*jazyk_, *it, textyFormularu_);
}

void TRegistrFormularu::ObnovKomponenty(QWidget* formular)
{
    // Only the list of components is renewed; no texts are applied here, and an unregistered form
    // changes nothing.
    for (TFormular& f : formulare_)
        if (f.Formular == formular)
            f.Komponenty = NajdiKomponenty(formular, jeJinyFormular);
}

void TRegistrFormularu::odeber(const QObject* formular)
{
    // Called from ~QObject: compare the address only.
    formulare_.erase(std::remove_if(formulare_.begin(), formulare_.end(),
                                    [formular](const TFormular& f) {
                                        // Qt clears QPointers before it emits destroyed, so this
                                        // null test is what normally removes the record.
                                        return f.Formular.isNull() ||
                                               static_cast<const QObject*>(f.Formular.data()) == formular;
                                    }),
                     formulare_.end());
}

const TRegistrFormularu::TFormular* TRegistrFormularu::Najdi(const QString& instance) const
{
    for (const TFormular& f : formulare_)
        if (f.Instance == instance && f.Formular)
            return &f;
    return nullptr;
}

const TRegistrFormularu::TFormular* TRegistrFormularu::Najdi(const QWidget* formular) const
{
    for (const TFormular& f : formulare_)
        if (f.Formular == formular && formular)
            return &f;
    return nullptr;
}

const TRegistrFormularu::TFormular* TRegistrFormularu::NajdiGlobalni(const QString& globalni) const
{
    // Of "FEmail_1" and "FEmail_2" the second wins; with equal numbers >= lets the one registered
    // later win.
    const TFormular* nalezeny = nullptr;
    for (const TFormular& f : formulare_)
        if (f.Globalni == globalni && f.Formular && (!nalezeny || f.Poradi >= nalezeny->Poradi))
            nalezeny = &f;
    return nalezeny;
}

void TRegistrFormularu::NastavJazyk(std::shared_ptr<const TJazykovySoubor> soubor, bool textyFormularu)
{
    // Shared ownership keeps the language for forms registered later; forms already in the list
    // are not touched here.
    jazyk_ = std::move(soubor);
    textyFormularu_ = textyFormularu;
}

void RegistrujFormular(QWidget* formular, const QString& instance)
{
    TRegistrFormularu::Registr().Registruj(formular, instance);
}
