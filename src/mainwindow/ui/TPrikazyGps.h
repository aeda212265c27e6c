#pragma once
// The route-file commands of the main window: "Otevřít" / "Soubory..." of
// route files (with the maps a file names), a route file given to the
// program, "Tabulka..." (the itinerary as CSV) and the on-line routes. They
// work on the program's state and on the route and region commands.
// UI thread only.
#include <QObject>

#include <string>
#include <vector>

class QWidget;
class TPrikazyOblasti;
class TPrikazyTrasy;
class TStavProgramu;
struct TSloupecCsv;

class TPrikazyGps : public QObject {
    Q_OBJECT
public:
    // `rodic` is the parent of the dialogs and messages.
    TPrikazyGps(TStavProgramu& stav, TPrikazyTrasy& trasy, TPrikazyOblasti& oblasti, QWidget* rodic);

    // Opens a route file with its maps and takes its route; false when it
    // could not be opened (the message was shown).
    bool OtevriSouborTrasy(const std::string& soubor);
    // "Otevřít" / "Soubory...": the question about the route, then the open
    // dialog.
    void OtevritSouborTrasy();
    // "Tabulka...": the itinerary with the columns the window shows
    // (`sloupce`, with their captions); `upravy`: the map is being edited.
    void ExportovatItinerarDoCsv(bool upravy, const std::vector<TSloupecCsv>& sloupce);
    // "On-line trasy": a route of the diary's server, bound to no file.
    void OtevritOnLineTrasu(bool upravy);

signals:
    // A route file was taken: the window shows its route whole.
    void NactenaTrasa();

private:
    TStavProgramu& stav_;
    TPrikazyTrasy& trasy_;
    TPrikazyOblasti& oblasti_;
    QWidget* rodic_;
};
