/*
 * Builds a main window for tests and plays the user's part in it. The constructor copies sample
 * maps to a fresh folder, refills the shared settings store, then creates the settings, program
 * state, window and dialogs, in that order because each is handed an earlier one. The timer hlidac
 * polls for a modal dialog and answers it from vybery, logging to vstupy; Otevri queues such an
 * answer and triggers the command. The free functions prepare map and route files without a
 * window.
 */
#include "mainwindow/HlavniOkno.h"

#include "regions/ui/TFAktualizace.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "mainwindow/ui/OknaProgramu.h"
#include "platform/IniStore.h"
#include "regions/ui/TFOblast.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "support/TestSupport.h"

namespace bltest {

QTimer* casovac(TForm1& okno, const char* jmeno)
{
    auto* t = okno.findChild<QTimer*>(QString::fromLatin1(jmeno));
    EXPECT_TRUE(t) << jmeno;
    return t;
}

QString spustProgram(const QString& program, const QStringList& argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

std::string SlozkaSMapami(const QString& jmeno, const QStringList& mapy)
{
    const QString cil = freshDir(jmeno);
    const QDir zdroj(QStringLiteral(BL_SOURCE_DIR "/data/Mapy"));
    // Only the last suffix is dropped before comparing: "901.a" matches "901", while "901.a.b"
    // gives "901.a" and is left out.
    for (const QString& soubor : zdroj.entryList(QDir::Files))
        if (mapy.contains(QFileInfo(soubor).completeBaseName()))
            QFile::copy(zdroj.filePath(soubor), cil + "/" + soubor);
    return cil.toStdString() + "/";
}

std::unique_ptr<TOblast> VzorovaMapa(const std::string& slozka)
{
    TStat stat;
    // The headers come first, as the lookup of 901 searches the list they fill.
    stat.NactiHlavicky(slozka);
    stat.VybraneOblasti.Pridej(stat.VsechnyOblasti.NajdiOblast(901));
    std::unique_ptr<TOblast> oblast;
    stat.NactiOblasti(slozka, oblast);
    oblast->NactiTrasy({}, nullptr, slozka);
    return oblast;
}

std::string TrasaVzoroveMapy(const std::string& slozka, const QString& soubor)
{
    const std::unique_ptr<TOblast> oblast = VzorovaMapa(slozka);
    const std::string cesta = testRoot().toStdString() + "/" + soubor.toStdString();
    oblast->UlozTrasu(cesta, *oblast->UlozeneTrasy->Prvni());
    return cesta;
}

HlavniOkno::HlavniOkno(const QStringList& mapy, const std::function<void(bl::IniStore&)>& priprav)
{
    slozka = SlozkaSMapami(QStringLiteral("mapy"), mapy);
    bl::settingsStore().clear();
    if (priprav)
        priprav(bl::settingsStore());
    nastaveni = std::make_unique<TFNast>();
    nastaveni->Nacti();
    // Set after Nacti, so the copied folder wins over a stored one.
    nastaveni->SlozkaMap = slozka;
    FNast = nastaveni.get();
    stav = std::make_unique<TStavProgramu>(*nastaveni);
    okno = std::make_unique<TForm1>(*stav);
    pravitko = new TFPravitko(okno.get());
    FOblast = new TFOblast(okno.get());
    // As the program entry does once its forms exist; a test that makes
    // more of them hands them over again.
    okno->PripojDialogy(OknaProgramu());
    // The open-map dialog is answered as the user would: the maps checked
    // on their country's tab, then "Otevřít".
    hlidac.setInterval(5);
    // Polling works because timers still fire in the event loop of a modal dialog, while the code
    // that opened it waits.
    QObject::connect(&hlidac, &QTimer::timeout, [this] {
        if (!FOblast || QApplication::activeModalWidget() != FOblast || !FOblast->isVisible())
            return;
        ++dotazuNaMapy;
        vstupy.push_back("mapy");
        std::vector<int> cisla;
        if (!vybery.empty()) {
            cisla = vybery.front();
            vybery.pop_front();
        }
        // The first number decides: with none queued, or one that no header matches, the dialog is
        // cancelled.
        const THlavickaOblasti* prvni = cisla.empty() ? nullptr : stav->Stat().VsechnyOblasti.NajdiOblast(cisla[0]);
        if (!prvni) {
            FOblast->findChild<QPushButton*>("BStorno")->click();
            return;
        }
        // The tab index is zero-based and the list names start at 1: KodStatu 2 gives tab 1 and
        // "LVOblasti2". Only this list is searched, so all the numbers of one answer must belong
        // to the first map's tab.
        const int zalozka = prvni->KodStatu == 1 ? 0 : prvni->KodStatu == 2 ? 1 : 2;
        FOblast->findChild<QTabWidget*>("PCOblasti")->setCurrentIndex(zalozka);
        QTreeWidget* lv = FOblast->findChild<QTreeWidget*>(QStringLiteral("LVOblasti%1").arg(zalozka + 1));
        for (int c : cisla)
            for (int i = 0; i < lv->topLevelItemCount(); ++i)
                if (lv->topLevelItem(i)->text(0).toStdString() == stav->Stat().VsechnyOblasti.NajdiOblast(c)->Nazev)
                    lv->topLevelItem(i)->setCheckState(0, Qt::Checked);
        FOblast->findChild<QPushButton*>("BOtevrit")->click();
    });
    hlidac.start();
    QObject::connect(stav.get(), &TStavProgramu::OtevreniSouboruGps, [this] { vstupy.push_back("gps"); });
}

void HlavniOkno::SDialogemAktualizaci()
{
    FAktualizace = new TFAktualizace(okno.get());
    aktualizace = FAktualizace;
    // Shown, it is recorded and closed at once.
    QObject::connect(&hlidac, &QTimer::timeout, aktualizace, [this] {
        if (QApplication::activeModalWidget() != aktualizace || !aktualizace->isVisible())
            return;
        vstupy.push_back("aktualizace");
        aktualizace->reject();
    });
}

HlavniOkno::~HlavniOkno()
{
    // The timer stops first so that no tick meets half-destroyed windows. The window goes before
    // the state it was built on, and FNast is cleared before the member nastaveni is freed.
    hlidac.stop();
    okno.reset();
    stav.reset();
    FNast = nullptr;
}

void HlavniOkno::Zobraz(const QString& parametr)
{
    // The parameter must be set before show(), whose first call runs the start-up.
    okno->NastavParametr(parametr);
    okno->show();
    QCoreApplication::processEvents();
}

void HlavniOkno::DokonciUvod()
{
    // Calls the timer's handler directly instead of waiting for real ticks; the limit of 100 keeps
    // a timer that never stops from hanging the test.
    for (int i = 0; i < 100 && casovac(*okno, "TUvod")->isActive(); ++i)
        okno->TUvodTimer();
}

void HlavniOkno::Otevri(const std::vector<int>& cisla)
{
    // Queued before the trigger, since the dialog may be answered before trigger() returns.
    // Answers left from earlier are used first.
    vybery.push_back(cisla);
    okno->Polozka("MOtevritOblast")->trigger();
    QCoreApplication::processEvents();
}

}  // namespace bltest
