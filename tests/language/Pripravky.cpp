/*
 * Builds two sample forms, one from a .ui layout and one by hand, and prepares language files for
 * them. Each constructor creates and names its widgets first and registers the form last. Texty
 * then reads the texts back through the form registry, while ZapisJazyk, NahradHodnoty and Utf16
 * work on file bytes. Messages and form texts are shared by the whole process, so the fixture
 * calls VychoziStav on both sides of a test.
 */
#include "ui_TFUkazka.h"

#include "Pripravky.h"

#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "platform/Cp1250.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFUkazka::TFUkazka(const QString& instance)
{
    ui.setupUi(this);
    // Comes after setupUi, so the child widgets exist and carry their object names when the form
    // is handed over.
    RegistrujFormular(this, instance);
}

TFHlavni::TFHlavni(const QString& instance)
{
    setWindowTitle(QStringLiteral("Bralinovka"));
    auto* soubor = menuBar()->addMenu(QStringLiteral("&Soubor"));
    soubor->setObjectName(QStringLiteral("MSoubor"));
    MOtevritOblast = soubor->addAction(QStringLiteral("&Otevřít mapu..."));
    MOtevritOblast->setObjectName(QStringLiteral("MOtevritOblast"));
    soubor->addSeparator();
    MKonec = soubor->addAction(QStringLiteral("&Konec"));
    MKonec->setObjectName(QStringLiteral("MKonec"));
    auto* funkce = menuBar()->addMenu(QStringLiteral("&Funkce"));
    funkce->setObjectName(QStringLiteral("MFunkce"));
    MJazyk = funkce->addAction(QStringLiteral("Vygeneruj jazykový soubor"));
    MJazyk->setObjectName(QStringLiteral("MJazyk"));
    MJazyk->setProperty("Tag", -1);
    MJazyk->setVisible(false);

    // No title: it would show in the main window's menu of tool bars, and no
    // language file holds it.
    auto* lista = addToolBar(QString());
    lista->setObjectName(QStringLiteral("TBNastroje"));
    BOtevritOblast = lista->addAction(QStringLiteral("Otevřít"));
    BOtevritOblast->setObjectName(QStringLiteral("BOtevritOblast"));
    BOtevritOblast->setToolTip(QStringLiteral("Otevřít mapu"));
    BHledatMisto = new QToolButton(lista);
    BHledatMisto->setObjectName(QStringLiteral("BHledatMisto"));
    BHledatMisto->setToolTip(QStringLiteral("Hledat místo"));
    lista->addWidget(BHledatMisto);

    auto* plocha = new QWidget(this);
    auto* vlozeni = new QVBoxLayout(plocha);
    BNajdiTrasu = new QPushButton(QStringLiteral("&Hledat"), plocha);
    BNajdiTrasu->setObjectName(QStringLiteral("BNajdiTrasu"));
    TSTrasa = new QTabBar(plocha);
    TSTrasa->setObjectName(QStringLiteral("TSTrasa"));
    // The blanks around the titles are part of the texts. The narrow literals hold Czech letters,
    // hence the explicit UTF-8 decoding.
    for (const char* t : {" Profil ", " Itinerář ", " Statistika "})
        TSTrasa->addTab(QString::fromUtf8(t));
    LVItinerar = new QTreeWidget(plocha);
    LVItinerar->setObjectName(QStringLiteral("LVItinerar"));
    // The third column has an empty caption but still takes an index, so "Čas" is column 3 and
    // "Značení" column 4.
    LVItinerar->setHeaderLabels({QStringLiteral("Místo"), QStringLiteral("Vzdálenost"), QString(),
                                 QStringLiteral("Čas"), QStringLiteral("Značení")});
    LStav = new QLabel(QStringLiteral("Trasa nenalezena"), plocha);
    LStav->setObjectName(QStringLiteral("LStav"));
    LStav->setProperty("Tag", -1);
    // The pointers have different types, so the list has to name their common base. Its order is
    // the order from top to bottom in the layout.
    for (QWidget* w : std::initializer_list<QWidget*>{BNajdiTrasu, TSTrasa, LVItinerar, LStav})
        vlozeni->addWidget(w);
    setCentralWidget(plocha);
    resize(640, 420);
    RegistrujFormular(this, instance);
}

namespace pokus {

void TestJazyka::SetUp()
{
    VychoziStav();
    // The folder takes the test's name without its suite, so tests of the same name in two suites
    // would get the same one.
    slozka = bltest::freshDir(
                 QString::fromStdString(::testing::UnitTest::GetInstance()->current_test_info()->name())) +
             "/";
}

void TestJazyka::TearDown()
{
    // GoogleTest runs this even after a failed ASSERT has ended the test body, so a loaded
    // language does not reach the next test.
    VychoziStav();
}

// `radky` must have bare LF line ends: a CR is put before each LF, so text that already had CR LF
// would end up with CR CR LF. `jazyk` is the file name without its extension.
void ZapisJazyk(const QString& slozka, const std::string& jazyk, const std::string& radky)
{
    std::string s;
    for (char c : radky) {
        if (c == '\n')
            s += '\r';
        s += c;
    }
    bltest::writeFileBytes(slozka + "/" + QString::fromStdString(jazyk) + ".ini", bl::cp1250::fromUtf8(s));
}

// The form must be registered, as the result of Najdi is used directly. A component with a text of
// its own gives one entry. Another gives one per item with the index joined to its name, so an
// item list named L gives "L0=...", "L1=..." and nothing when it is empty.
QStringList Texty(const QWidget* formular)
{
    const auto* f = TRegistrFormularu::Registr().Najdi(formular);
    QStringList t{formular->windowTitle()};
    for (const TKomponenta& k : f->Komponenty) {
        if (k.MaText())
            t << k.Jmeno + '=' + k.Text();
        else
            for (int i = 0; i < k.PocetPolozek(); ++i)
                t << k.Jmeno + QString::number(i) + '=' + k.TextPolozky(i);
    }
    return t;
}

void NahradHodnoty(const QString& zdroj, const QString& cil, bool prazdne)
{
    QStringList radky = QString::fromStdString(bl::cp1250::toUtf8(bltest::readFileBytes(zdroj))).split("\r\n");
    // "Info=Informace" becomes "Info=XInfo"; "Info=" does too, unless `prazdne` is false. Section
    // lines, lines without "=" and lines starting with it stay as they are. A commented entry is
    // changed like any other: ";k=v" becomes ";k=X;k".
    for (QString& r : radky)
        if (const qsizetype i = r.indexOf('='); i > 0 && !r.startsWith('[') && (prazdne || i + 1 < r.size()))
            r = r.left(i) + "=X" + r.left(i);
    bltest::writeFileBytes(cil, bl::cp1250::fromUtf8(radky.join("\r\n").toStdString()));
}

std::string Utf16(const std::string& utf8)
{
    std::string b = "\xFF\xFE";
    // Goes by UTF-16 code units, low byte first: "ž" (U+017E) gives 7E 01. A character beyond
    // U+FFFF comes as two units and so as four bytes.
    for (const QChar c : QString::fromStdString(utf8)) {
        b += char(c.unicode() & 0xFF);
        b += char(c.unicode() >> 8);
    }
    return b;
}

void VychoziStav()
{
    NastavZpravy(TZpravy{});
    TRegistrFormularu::Registr().NastavJazyk(nullptr, false);
}

}  // namespace pokus
