#pragma once
// What the main-window tests share: a main window over its own maps folder
// (copies of the shipped sample maps), its own settings and program state,
// the ruler, and recorders in place of the windows that later parts of the
// program bring.
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QDialog>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "program/TStavProgramu.h"
#include "mainwindow/ui/TFPravitko.h"
#include "support/Formulare.h"
#include "mainwindow/ui/TForm1.h"
#include "settings/TFNast.h"

class TOblast;
namespace bl {
class IniStore;
}

namespace bltest {

// A fresh maps folder (ending with "/") holding copies of the sample maps'
// files whose base names are given.
std::string SlozkaSMapami(const QString& jmeno, const QStringList& mapy = {"901", "902"});

// Map 901 of the folder with its saved routes read.
std::unique_ptr<TOblast> VzorovaMapa(const std::string& slozka);

// The first saved route of map 901 written as a single-route file.
std::string TrasaVzoroveMapy(const std::string& slozka, const QString& soubor);

// A control of the main window by its object name.
template <class T>
T* prvek(TForm1& okno, const char* jmeno)
{
    return prvek<T>(static_cast<const QWidget*>(&okno), jmeno);
}

// A timer of the main window by its object name ("TMapaClick").
QTimer* casovac(TForm1& okno, const char* jmeno);

// Runs a program (pdftotext, pdftoppm) to its end; its standard output.
QString spustProgram(const QString& program, const QStringList& argumenty);

struct HlavniOkno {
    std::string slozka;
    std::unique_ptr<TFNast> nastaveni;
    std::unique_ptr<TStavProgramu> stav;
    std::unique_ptr<TForm1> okno;
    TFPravitko* pravitko = nullptr;
    // The open-map dialog: each run takes the next answer (the map numbers
    // checked; empty or none left: cancelled) and is recorded.
    std::deque<std::vector<int>> vybery;
    QTimer hlidac;
    int dotazuNaMapy = 0;
    // Order of the entries of later windows that were reached.
    std::vector<std::string> vstupy;
    // The update dialog of SDialogemAktualizaci.
    QPointer<QDialog> aktualizace;

    // `priprav` fills the settings store before the window is made.
    explicit HlavniOkno(const QStringList& mapy = {"901", "902"},
                        const std::function<void(bl::IniStore&)>& priprav = {});
    ~HlavniOkno();

    // The update dialog joins the window; each time it is shown, "aktualizace"
    // is recorded and the dialog closed.
    void SDialogemAktualizaci();
    // Shows the window: its first show runs the start-up.
    void Zobraz(const QString& parametr = {});
    // Runs the splash timer to its end and the dispatch after it.
    void DokonciUvod();
    // Opens the maps through the open-map command.
    void Otevri(const std::vector<int>& cisla);
    TForm1& operator*() { return *okno; }
    TForm1* operator->() { return okno.get(); }
};

}  // namespace bltest
