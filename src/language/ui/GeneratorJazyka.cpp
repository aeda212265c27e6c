/*
 * Collects the texts of the running user interface into a language file object and saves it. The
 * forms come first, read through the component list that the form registry keeps, then the sample
 * text, the route tabs, the vocabulary and the messages. The order matters: the captions written
 * for the forms are remembered, and the message step leaves those keys alone. The two functions at
 * the end wrap this in loading, saving and choosing the file.
 */
#include "language/ui/GeneratorJazyka.h"

#include "language/TJazykovySoubor.h"
#include "language/TZpravy.h"
#include "language/TextyJazyka.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Slozky.h"
#include "model/ui/DialogySouboru.h"
#include "platform/MessageService.h"

#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <set>
#include <string>

namespace {

std::string u8(const QString& s)
{
    return s.toStdString();
}

void zapisFormular(TJazykovySoubor& soubor, const TRegistrFormularu::TFormular& f, const std::string& sekce,
                   std::set<std::string>& tituly)
{
    // The caption's key is the section name itself. Each section captioned here goes into
    // `tituly`, which later keeps the message table from replacing it.
    if (!f.JeHlavniOkno()) {
        soubor.Zapis(sekce, sekce, u8(f.Formular->windowTitle()));
        tituly.insert(sekce);
    }
    for (const TKomponenta& k : f.Komponenty) {
        // The pointer is null once the object has been destroyed, which can happen after the
        // components were found.
        if (!k.Objekt)
            continue;
        const std::string jmeno = u8(k.Jmeno);
        const QString text = k.MaText() && k.Tag != -1 ? k.Text() : QString();
        // A text of one character or none is written nowhere: the other branch takes only the
        // kinds without a single text.
        if (text.size() > 1 && !jmeno.empty()) {
            if (!soubor.Obsahuje(sekce, jmeno))
                soubor.Zapis(sekce, jmeno, u8(text));
        } else if (!k.MaText()) {
            const int n = k.PocetPolozek();
            for (int i = 0; i < n; ++i)
                soubor.Zapis(sekce, jmeno + std::to_string(i), u8(k.TextPolozky(i)));
        }
    }
}

}  // namespace

void GenerujTexty(TJazykovySoubor& soubor, const TNazvyKonstant& nazvy)
{
    const auto& registr = TRegistrFormularu::Registr();
    const auto& formulare = registr.Formulare();

    // Instance by instance, the order language files list them in: every
    // form's "<global>" section, then the "<global>_1" ones, and so on.
    std::set<std::string> tituly;
    // Poradi is the instance number within a global, and a form is written for each n up to its
    // own. One with Poradi 1 fills both the section of instance 0 and that of instance 1, so the
    // lower section is complete even if that instance is gone.
    int nejvyssi = 0;
    for (const auto& f : formulare)
        nejvyssi = std::max(nejvyssi, f.Poradi);
    for (int n = 0; n <= nejvyssi; ++n)
        for (const auto& f : formulare)
            if (f.Formular && f.Poradi >= n)
                zapisFormular(soubor, f, u8(f.InstanceCislo(n)), tituly);

    if (const auto* nast = registr.NajdiGlobalni(QStringLiteral("FNast")))
        if (const auto* ukazka = nast->Formular->findChild<QWidget*>(QStringLiteral("EMUkazkovyText")))
            if (!soubor.Obsahuje("FNast", "UkazkovyText"))
                soubor.Zapis("FNast", "UkazkovyText", u8(TextPole(ukazka)));

    if (const auto* hlavni = registr.Najdi(QStringLiteral("Form1")))
        if (const auto* zalozky = hlavni->Formular->findChild<QTabBar*>(QStringLiteral("TSTrasa")))
            for (int i = 0; i < zalozky->count(); ++i) {
                const std::string klic = "TSTrasa" + std::to_string(i);
                if (!soubor.Obsahuje("Form1", klic))
                    soubor.Zapis("Form1", klic, u8(zalozky->tabText(i)));
            }

    ZapisNazvy(soubor, nazvy);
    // Called with the section and key of a message; FDenik/FDenik is skipped if that form's
    // caption was written above. The main window never enters `tituly`, so its section is not
    // affected.
    ZapisZpravy(soubor, Zpravy(), [&tituly](std::string_view sekce, std::string_view klic) {
        return sekce == klic && tituly.count(std::string(sekce)) != 0;
    });
}

bool VygenerujJazykovySoubor(const QString& cesta, const TNazvyKonstant& nazvy)
{
    TJazykovySoubor soubor;
    // What an existing file holds is kept, so one that cannot be read is not
    // replaced.
    bool ok = soubor.Nacti(cesta);
    if (ok) {
        GenerujTexty(soubor, nazvy);
        ok = soubor.Uloz(cesta);
    }
    if (!ok)
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
    return ok;
}

bool VygenerujJazykovySouborSDialogem(QWidget* okno, const TNazvyKonstant& nazvy)
{
    TDialogUlozeni d;
    d.Jmeno = QStringLiteral("SDJazyk");
    d.Filtr = QString::fromStdString(Zpravy().Form1.FiltrJazyka);
    d.Slozka = QString::fromStdString(SlozkaJazyku());
    d.Nabidnuty = d.Slozka + QString::fromStdString(Zpravy().Form1.NovyJazyk);
    const QString soubor = VyberSouborKUlozeni(okno, d);
    // An empty name means that no file was chosen; the generator is then not called and no message
    // is shown.
    return !soubor.isEmpty() && VygenerujJazykovySoubor(soubor, nazvy);
}
