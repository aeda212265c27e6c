// Loading a language into every form: a main window and 70 dialogs of the
// size of the program's (about 3 500 components, with the earlier instances'
// sections about 7 500 keys), two complete language files made from them by
// the generator, loaded in turn so that every text really changes. Each
// iteration reads the file, applies it to every registered form, fills the
// vocabulary and the message table, and lets Qt handle what the new texts
// posted.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdlib>
#include <memory>
#include <vector>

#include "language/TJazykovySoubor.h"
#include "language/TZpravy.h"
#include "language/ui/GeneratorJazyka.h"
#include "language/ui/NacteniJazyka.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/TNazvyKonstant.h"
#include "platform/Cp1250.h"
#include "settings/TFNast.h"

namespace {

// Joins a prefix and a number into an object name: MNabidka and 3 give MNabidka3.
QString jmeno(const char* predpona, int i)
{
    return QString::fromLatin1(predpona) + QString::number(i);
}

// Builds the window from the outside in and registers it last, when the widgets and their object
// names are complete. The numbers in the names run on across menus and groups, so no two
// components of a kind share a name.
std::unique_ptr<QWidget> hlavniOkno()
{
    auto okno = std::make_unique<QMainWindow>();
    for (int m = 0; m < 9; ++m) {
        QMenu* menu = okno->menuBar()->addMenu(QStringLiteral("&Nabídka %1").arg(m));
        menu->setObjectName(jmeno("MNabidka", m));
        for (int i = 0; i < 14; ++i) {
            if (i == 7)
                menu->addSeparator();
            // Fourteen numbers belong to each menu: item 3 of menu 2 is MPolozka31, and the last
            // of the 126 is MPolozka125.
            menu->addAction(QStringLiteral("Položka nabídky %1...").arg(i))->setObjectName(jmeno("MPolozka", m * 14 + i));
        }
    }
    QToolBar* lista = okno->addToolBar(QString());
    for (int i = 0; i < 30; ++i) {
        QAction* a = lista->addAction(QStringLiteral("Nástroj %1").arg(i));
        a->setObjectName(jmeno("BNastroj", i));
        a->setToolTip(QStringLiteral("Nápověda nástroje %1").arg(i));
    }
    auto* plocha = new QWidget(okno.get());
    auto* vlozeni = new QVBoxLayout(plocha);
    auto* zalozky = new QTabBar(plocha);
    zalozky->setObjectName(QStringLiteral("TSTrasa"));
    for (const char* t : {" Profil ", " Itinerář ", " Statistika "})
        zalozky->addTab(QString::fromUtf8(t));
    vlozeni->addWidget(zalozky);
    auto* itinerar = new QTreeWidget(plocha);
    itinerar->setObjectName(QStringLiteral("LVItinerar"));
    QStringList sloupce;
    for (int i = 0; i < 23; ++i)
        sloupce << QStringLiteral("Sloupec %1").arg(i);
    itinerar->setHeaderLabels(sloupce);
    vlozeni->addWidget(itinerar);
    auto* statistika = new QTreeWidget(plocha);
    statistika->setObjectName(QStringLiteral("LVStatistika"));
    statistika->setHeaderLabels({QStringLiteral("Údaj"), QStringLiteral("Hodnota")});
    vlozeni->addWidget(statistika);
    for (int g = 0; g < 4; ++g) {
        auto* skupina = new QGroupBox(QStringLiteral("Skupina %1").arg(g), plocha);
        skupina->setObjectName(jmeno("GBSkupina", g));
        auto* v = new QVBoxLayout(skupina);
        for (int i = 0; i < 5; ++i) {
            auto* l = new QLabel(QStringLiteral("Popisek %1:").arg(i), skupina);
            // Five labels and three buttons per group: the last group gets LPopisek15 to
            // LPopisek19 and, below, BTlacitko9 to BTlacitko11.
            l->setObjectName(jmeno("LPopisek", g * 5 + i));
            v->addWidget(l);
        }
        for (int i = 0; i < 3; ++i) {
            auto* b = new QPushButton(QStringLiteral("&Tlačítko %1").arg(i), skupina);
            b->setObjectName(jmeno("BTlacitko", g * 3 + i));
            v->addWidget(b);
        }
        vlozeni->addWidget(skupina);
    }
    okno->setCentralWidget(plocha);
    RegistrujFormular(okno.get(), QStringLiteral("Form1"));
    return okno;
}

// Each call repeats the same object names, CBVolba0 for one, so the dialogs differ only by the
// number n in the title and in the registered name.
std::unique_ptr<QWidget> dialog(int n)
{
    auto d = std::make_unique<QDialog>();
    d->setWindowTitle(QStringLiteral("Dialog číslo %1").arg(n));
    auto* vlozeni = new QVBoxLayout(d.get());
    auto* pc = new QTabWidget(d.get());
    pc->setObjectName(QStringLiteral("PC"));
    // One counter serves the check boxes, radio buttons and labels of all pages. A page uses 4 + 2
    // + 5 = 11 numbers: the second starts with CBVolba11, RBVolba15 and LPole17, and the third
    // ends with LPole32.
    int k = 0;
    for (int s = 0; s < 3; ++s) {
        // Made without a parent; addTab below hands the page to the tab widget, which then owns
        // it.
        auto* stranka = new QWidget;
        stranka->setObjectName(jmeno("TSStranka", s));
        auto* v = new QVBoxLayout(stranka);
        auto* skupina = new QGroupBox(QStringLiteral("Volby %1").arg(s), stranka);
        skupina->setObjectName(jmeno("GBVolby", s));
        auto* vs = new QVBoxLayout(skupina);
        for (int i = 0; i < 4; ++i) {
            auto* c = new QCheckBox(QStringLiteral("&Zaškrtávací volba %1").arg(i), skupina);
            c->setObjectName(jmeno("CBVolba", k++));
            vs->addWidget(c);
        }
        for (int i = 0; i < 2; ++i) {
            auto* r = new QRadioButton(QStringLiteral("Přepínač %1").arg(i), skupina);
            r->setObjectName(jmeno("RBVolba", k++));
            vs->addWidget(r);
        }
        v->addWidget(skupina);
        for (int i = 0; i < 5; ++i) {
            auto* l = new QLabel(QStringLiteral("Popisek pole %1:").arg(i), stranka);
            l->setObjectName(jmeno("LPole", k++));
            v->addWidget(l);
        }
        auto* seznam = new QTreeWidget(stranka);
        seznam->setObjectName(jmeno("LVSeznam", s));
        seznam->setHeaderLabels({QStringLiteral("Název"), QStringLiteral("Druh"), QStringLiteral("Výška"),
                                 QStringLiteral("Šířka"), QStringLiteral("Délka"), QStringLiteral("Poznámka")});
        v->addWidget(seznam);
        pc->addTab(stranka, QStringLiteral("Stránka %1").arg(s));
    }
    vlozeni->addWidget(pc);
    for (const char* b : {"BOK", "BStorno", "BNapoveda"}) {
        auto* t = new QPushButton(QString::fromLatin1(b).mid(1), d.get());
        t->setObjectName(QString::fromLatin1(b));
        vlozeni->addWidget(t);
    }
    RegistrujFormular(d.get(), QStringLiteral("FDialog%1_1").arg(n));
    return d;
}

// Every value of the file prefixed, so that each load changes every text.
void prelozeny(const QString& zdroj, const QString& cil, const QString& predpona)
{
    QFile f(zdroj);
    f.open(QIODevice::ReadOnly);
    const QByteArray b = f.readAll();
    // The text is decoded from CP1250 before the split and encoded again after the join below,
    // with the same CRLF line ends, so that only the values differ from the source.
    QStringList radky = QString::fromStdString(bl::cp1250::toUtf8(std::string_view(b.constData(), size_t(b.size()))))
                            .split(QStringLiteral("\r\n"));
    // The prefix goes behind the first equals sign: Klic=Text becomes Klic=A Text. Lines without
    // one (indexOf gives -1), lines that begin with one (0) and section headings in brackets stay
    // as they are.
    for (QString& r : radky)
        if (const qsizetype i = r.indexOf('='); i > 0 && !r.startsWith('['))
            r.insert(i + 1, predpona);
    const std::string ven = bl::cp1250::fromUtf8(radky.join(QStringLiteral("\r\n")).toStdString());
    QFile g(cil);
    g.open(QIODevice::WriteOnly);
    g.write(ven.data(), qint64(ven.size()));
}

// The forms, with the built-in texts in force and no language loaded, as
// the program's start; and the built-in language file made from them.
std::vector<std::unique_ptr<QWidget>> formulare(const QString& slozka)
{
    // An earlier call in the same process may have left a language loaded, so the messages and the
    // register are reset before any form is made.
    NastavZpravy(TZpravy{});
    TRegistrFormularu::Registr().NastavJazyk(nullptr, false);
    std::vector<std::unique_ptr<QWidget>> f;
    f.push_back(hlavniOkno());
    for (int i = 0; i < 70; ++i)
        f.push_back(dialog(i));
    // Comes after the forms because the file is made from them. slozka must end with a slash, as
    // the file name is simply appended.
    VygenerujJazykovySoubor(slozka + "Česky.ini", VychoziNazvyKonstant());
    return f;
}

void BM_NactiJazykDoVsechFormularu(benchmark::State& state)
{
    QTemporaryDir slozka;
    const QString s = slozka.path() + '/';
    // Kept until the function ends: the vector owns the forms, and the loop needs them alive.
    const auto vsechny = formulare(s);
    TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TFNast nastaveni;
    // Both files come from the same source and so have the same keys; their prefixes are equally
    // long, which lets the size of A.ini stand for both.
    prelozeny(s + "Česky.ini", s + "A.ini", QStringLiteral("A "));
    prelozeny(s + "Česky.ini", s + "B.ini", QStringLiteral("B "));

    size_t komponent = 0;
    for (const auto& f : TRegistrFormularu::Registr().Formulare())
        komponent += f.Komponenty.size();

    bool a = false;
    for (auto _ : state) {
        // A is loaded first, then B, and so on; loading the same file twice running would hand the
        // widgets texts they already have.
        a = !a;
        NactiJazyk(s, a ? "A" : "B", false, nazvy, &nastaveni);
        // The loop never goes back to an event loop, so the events posted by the new texts are
        // delivered by hand and count in the time; otherwise they would pile up from one iteration
        // to the next.
        QCoreApplication::sendPostedEvents();
    }
    state.counters["forms"] = double(vsechny.size());
    state.counters["components"] = double(komponent);
    state.counters["file_kB"] = double(QFileInfo(s + "A.ini").size()) / 1024.0;
}
BENCHMARK(BM_NactiJazykDoVsechFormularu)->Unit(benchmark::kMillisecond);

// The share of reading and parsing the file alone.
void BM_CteniSouboru(benchmark::State& state)
{
    QTemporaryDir slozka;
    const QString s = slozka.path() + '/';
    // Only the file is needed; the returned forms are destroyed at the end of this statement.
    formulare(s);
    for (auto _ : state) {
        TJazykovySoubor soubor;
        soubor.Nacti(s + "Česky.ini");
        benchmark::DoNotOptimize(soubor);
    }
}
BENCHMARK(BM_CteniSouboru)->Unit(benchmark::kMillisecond);

}  // namespace
