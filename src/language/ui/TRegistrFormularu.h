#pragma once
// The one list of every form of the program: its instance name, the form, and
// its components in design order with their kinds. The language loader and
// generator and the saved window state walk it.
//
// A form registers itself in its constructor, once its controls exist:
//
//     TFNast::TFNast(QWidget* rodic) : QDialog(rodic)
//     {
//         ui.setupUi(this);
//         ...                                   // columns, tabs, actions
//         RegistrujFormular(this, "FNast_1");
//     }
//
// Registering names the form's object after its instance, finds its
// components, and, when a language was loaded before, gives the form that
// language's texts at once. A destroyed form leaves the list by itself.
//
// Instance names are the language file's section names: "Form1" for the
// main window, "FTrasa", "FUlozit", "FRozcestnik", "FFotogalerie", "FFilm",
// "FBublinaUzlu_2", "FEmail_2", and "<global>_1" for every other form
// ("FNast_1", "FMisto_1"). The global name is the instance name less its
// "_<n>" suffix; message keys live in the global's section ([FNast]).
// Language files also hold sections for a form's earlier instance names
// ("<global>" before "<global>_1", both before "<global>_2"); the generator
// writes them too (same keys), so that its files match the ones translators
// have.
//
// Forms whose lists are made of translated texts (the settings dialog's path
// kinds and markings, the itinerary column lists) connect to JazykNacten and
// refill them: it is emitted after every load, once all texts are in force.
//
// UI thread only.
#include "language/ui/KomponentyFormulare.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QWidget;
class TJazykovySoubor;

class TRegistrFormularu : public QObject {
    Q_OBJECT
public:
    struct TFormular {
        QPointer<QWidget> Formular;
        QString Instance;  // "FNast_1"
        QString Globalni;  // "FNast"
        int Poradi = 0;    // 0 for "FNast", 1 for "FNast_1", 2 for "FNast_2"
        std::vector<TKomponenta> Komponenty;

        bool JeHlavniOkno() const { return Instance == QLatin1String("Form1"); }
        // The instance name of number n (0 .. Poradi).
        QString InstanceCislo(int n) const;
        // The named component, null when the form has none of that name.
        const TKomponenta* Komponenta(const QString& jmeno) const;
    };

    static TRegistrFormularu& Registr();

    void Registruj(QWidget* formular, const QString& instance);
    // Finds the components again, for a form that added controls later.
    void ObnovKomponenty(QWidget* formular);

    // The live forms in the order they registered.
    const std::vector<TFormular>& Formulare() const { return formulare_; }
    const TFormular* Najdi(const QString& instance) const;
    const TFormular* Najdi(const QWidget* formular) const;
    // The instance in use of a global: of those registered, the highest number.
    const TFormular* NajdiGlobalni(const QString& globalni) const;
    bool JeRegistrovany(const QWidget* formular) const { return Najdi(formular) != nullptr; }

    // The language in force, for forms registered later (the loader sets it).
    // `textyFormularu` false: the forms keep their built-in captions and
    // component texts (the built-in language at start-up).
    void NastavJazyk(std::shared_ptr<const TJazykovySoubor> soubor, bool textyFormularu);
    const TJazykovySoubor* Jazyk() const { return jazyk_.get(); }

    void OznamNacteni() { emit JazykNacten(); }

signals:
    void JazykNacten();

private:
    TRegistrFormularu() = default;
    void odeber(const QObject* formular);

    std::vector<TFormular> formulare_;
    std::shared_ptr<const TJazykovySoubor> jazyk_;
    bool textyFormularu_ = false;
};

// Registers the form under its instance name (see above).
void RegistrujFormular(QWidget* formular, const QString& instance);
