/*
 * Switches the running program to a language. The language file is read once and applied to each
 * registered form, then to the vocabulary and the message table, and after that the name sorting
 * and Qt's own translations follow. The file object is finally handed to the form registry, whose
 * notification comes last, when everything else is in place. Without a file the same path runs on
 * an empty object, so the vocabulary and the messages get their built-in texts.
 */
#include "language/ui/NacteniJazyka.h"

#include "language/Jazyky.h"
#include "language/TJazykovySoubor.h"
#include "language/TZpravy.h"
#include "language/TextyJazyka.h"
#include "model/Slozky.h"
#include "model/TNazvyKonstant.h"
#include "model/TUkazateleNaUzly.h"
#include "settings/TFNast.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTabBar>
#include <QTranslator>
#include <QWidget>

#include <memory>

#include <vector>

namespace {

// The length is passed on because a string_view need not end with a zero.
QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Captions and component texts pass through the program's 8-bit text.
QString text8(const TJazykovySoubor& soubor, std::string_view hodnota)
{
    return soubor.JeUtf16() ? q(OsmibitovyText(hodnota)) : q(hodnota);
}

// Applies the section named after the form's instance. A missing section, a missing key or an
// empty value leaves the text the form has now, which may come from the language used before.
void pouzijTextyFormulare(const TJazykovySoubor& soubor, const TRegistrFormularu::TFormular& f)
{
    const std::string nazev = f.Instance.toStdString();
    const int sekce = soubor.Sekce(nazev);
    if (sekce < 0)
        return;
    if (!f.JeHlavniOkno()) {
        const auto titulek = soubor.Najdi(sekce, nazev);
        if (titulek && !titulek->empty())
            f.Formular->setWindowTitle(text8(soubor, *titulek));
    }
    for (const TKomponenta& k : f.Komponenty) {
        if (!k.Objekt)
            continue;
        const std::string jmeno = k.Jmeno.toStdString();
        if (k.MaText()) {
            // Only labels are exempt here; another component with Tag -1 still takes its text from
            // the file, although the generator does not write one for it.
            if (k.Druh == DruhKomponenty::Label && k.Tag == -1)
                continue;
            const auto h = soubor.Najdi(sekce, jmeno);
            if (h && !h->empty())
                k.NastavText(text8(soubor, *h));
            continue;
        }
        // The strings start out null, and a null one tells NastavTextyPolozek to keep the item.
        // With "<name>0" and "<name>2" in the file, the middle one of three columns stays as it
        // is.
        std::vector<QString> texty(size_t(k.PocetPolozek()));
        for (size_t i = 0; i < texty.size(); ++i) {
            const auto h = soubor.Najdi(sekce, jmeno + std::to_string(i));
            if (h && !h->empty())
                texty[i] = text8(soubor, *h);
        }
        k.NastavTextyPolozek(texty);
    }
}

// The sample text of the settings dialog in use and the main window's route
// tabs take the value as read, an empty one too.
void pouzijZvlastniTexty(const TJazykovySoubor& soubor, const TRegistrFormularu::TFormular& f)
{
    const auto& registr = TRegistrFormularu::Registr();
    // Several instances of the dialog may be registered; only the one the registry returns for the
    // global takes the sample text.
    if (f.Globalni == QLatin1String("FNast") && registr.NajdiGlobalni(f.Globalni) == &f) {
        if (auto* ukazka = f.Formular->findChild<QWidget*>(QStringLiteral("EMUkazkovyText"))) {
            const auto h = soubor.Najdi("FNast", "UkazkovyText");
            if (h)
                NastavTextPole(ukazka, q(*h));
        }
    }
    if (f.JeHlavniOkno()) {
        if (auto* zalozky = f.Formular->findChild<QTabBar*>(QStringLiteral("TSTrasa"))) {
            for (int i = 0; i < zalozky->count(); ++i)
                if (const auto h = soubor.Najdi("Form1", "TSTrasa" + std::to_string(i)))
                    zalozky->setTabText(i, q(*h));
        }
    }
}

}  // namespace

void PouzijJazykNaFormular(const TJazykovySoubor& soubor, const TRegistrFormularu::TFormular& formular,
                           bool textyFormularu)
{
    if (!formular.Formular)
        return;
    if (textyFormularu)
        pouzijTextyFormulare(soubor, formular);
    pouzijZvlastniTexty(soubor, formular);
}

void NactiJazyk(const QString& slozka, const std::string& jazyk, bool prvniZobrazeni, TNazvyKonstant& nazvy,
                TFNast* nastaveni)
{
    // Shared ownership lets the registry keep the file after this function returns.
    auto soubor = std::make_shared<TJazykovySoubor>();
    const QString cesta = SouborJazyka(jazyk, slozka);
    if (!cesta.isEmpty())
        soubor->Nacti(cesta);

    // Form texts are left out only when both hold: it is the first showing and the language is the
    // built-in one. A later return to the built-in language has to apply them, as the forms then
    // carry another language's texts.
    const bool textyFormularu = !(prvniZobrazeni && jazyk == VestavenyJazyk);
    auto& registr = TRegistrFormularu::Registr();
    // By index: a form that a new text makes create another one must not
    // invalidate the walk.
    for (size_t i = 0; i < registr.Formulare().size(); ++i)
        PouzijJazykNaFormular(*soubor, registr.Formulare()[i], textyFormularu);

    NactiNazvy(*soubor, nazvy);
    // The messages are read into a fresh table and put in force in one step, so no text of the
    // previous language is carried over.
    TZpravy zpravy;
    NactiZpravy(*soubor, zpravy);
    NastavZpravy(zpravy);

    if (nastaveni)
        nastaveni->Znaceni[0] = false;
    NastavRazeniJazyka(jazyk);
    NactiPrekladyQt(jazyk);
    // The move leaves `soubor` null, so all uses of the file have to come before this line.
    registr.NastavJazyk(std::move(soubor), textyFormularu);
    registr.OznamNacteni();
}

QString LokalitaJazyka(const std::string& jazyk)
{
    // The language files name their language in Czech.
    static const std::pair<const char*, const char*> jazyky[] = {
        {"Česky", "cs"},    {"Slovensky", "sk"}, {"Anglicky", "en"},    {"Německy", "de"},  {"Polsky", "pl"},
        {"Rusky", "ru"},    {"Maďarsky", "hu"},  {"Francouzsky", "fr"}, {"Italsky", "it"},  {"Španělsky", "es"},
        {"Ukrajinsky", "uk"}, {"Holandsky", "nl"}, {"Slovinsky", "sl"}, {"Chorvatsky", "hr"}, {"Dánsky", "da"},
        {"Finsky", "fi"},   {"Švédsky", "sv"},   {"Norsky", "nb"},      {"Portugalsky", "pt"}, {"Japonsky", "ja"},
        {"Korejsky", "ko"}, {"Čínsky", "zh_CN"}, {"Turecky", "tr"},     {"Bulharsky", "bg"}, {"Lotyšsky", "lv"},
        {"Hebrejsky", "he"}, {"Arabsky", "ar"},  {"Persky", "fa"},      {"Katalánsky", "ca"}, {"Gruzínsky", "ka"}};
    // The name must match exactly, including case and accents. An unknown name gives an empty
    // string, which each caller replaces in its own way: sorting uses the built-in language, Qt's
    // texts fall back to English.
    for (const auto& [nazev, lokalita] : jazyky)
        if (jazyk == nazev)
            return QString::fromLatin1(lokalita);
    return {};
}

void NastavRazeniJazyka(const std::string& jazyk)
{
    const QLocale system = QLocale::system();
    // A system with a real language keeps its own locale. The program's language decides only when
    // the system reports the C locale or none.
    if (system.language() != QLocale::C && system.language() != QLocale::AnyLanguage)
        return;
    QString lokalita = LokalitaJazyka(jazyk);
    if (lokalita.isEmpty())
        lokalita = LokalitaJazyka(VestavenyJazyk);
    const QLocale lokale(lokalita);
    QLocale::setDefault(lokale);
    NastavLokaliNazvu(lokale);
}

void NactiPrekladyQt(const std::string& jazyk)
{
    // Installed once and filled again: a removed translator empties Qt's
    // texts until the next one is in.
    static QPointer<QTranslator> preklad;
    // The translator is owned by the application object, so there is nothing to attach it to
    // before that exists. The guarded pointer becomes null when the application is destroyed, and
    // a later call makes a new one.
    if (!QCoreApplication::instance())
        return;
    if (!preklad) {
        preklad = new QTranslator(QCoreApplication::instance());
        QCoreApplication::installTranslator(preklad);
    }
    const QString lokalita = LokalitaJazyka(jazyk);
    const QString slozka = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qt_<locale>" brings qtbase's texts with it; English is Qt's own.
    if (lokalita.isEmpty() || lokalita == QLatin1String("en") ||
        !preklad->load(QStringLiteral("qt_") + lokalita, slozka))
        (void)preklad->load(QString());
    // Texts are read again by the dialogs made from now on.
    QCoreApplication::removeTranslator(preklad);
    // Installing again puts this translator first in Qt's search order, as the latest one
    // installed is asked first.
    QCoreApplication::installTranslator(preklad);
}

void NactiJazyk(const std::string& jazyk, bool prvniZobrazeni, TNazvyKonstant& nazvy, TFNast* nastaveni)
{
    NactiJazyk(QString::fromStdString(SlozkaJazyku()), jazyk, prvniZobrazeni, nazvy, nastaveni);
}
