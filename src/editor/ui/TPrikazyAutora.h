#pragma once
// The map author's commands (shown with the setting "Administrator"): the
// whole-map exports of the edit menu and the generators of files for the
// download pages in the "Funkce" menu, over the headless writers of
// export/AutorskeExporty.h and export/ObrazkyOblasti.h. Runs over every map
// read the maps from their files on a worker behind a wait over the window
// and leave the open map as it is; each ends with one message.
//
// The main window keeps the menu and connects its items here; what it must
// do in reply comes through the signals. UI thread only.
#include <QObject>
#include <QString>

#include <string>
#include <vector>

class QMenu;
class QWidget;
class TStavProgramu;
class TTrasa;
struct TTabulka;
namespace bl {
class ProgressSink;
}

class TPrikazyAutora : public QObject {
    Q_OBJECT
public:
    // `okno` is the parent of the dialogs, the messages and the waits;
    // `upravy` the edit menu, enabled while the map is edited (a route's
    // automatic name is then off, as in the window's itinerary); `prubeh`
    // the window's progress bar (may be null).
    TPrikazyAutora(TStavProgramu& stav, QWidget* okno, const QMenu& upravy, bl::ProgressSink* prubeh);

    // --- the open map into one file ----------------------------------------------
    void ExportujMistaDoWpt();
    void ExportujCestyDoGpx();
    void ExportujCestyDoPlt();
    // The layer is the item's Tag: 0..14 lines, 15..36 areas, 37 labels.
    void ExportujVrstvuObjektuDoPlt(int vrstva);
    // The layers' items of that submenu with their Tags, in the vocabulary's
    // names.
    void NaplnVrstvyObjektu(QMenu& menu) const;

    // --- the download pages' files into a chosen folder ---------------------------
    void GenerujCsvMist();
    void GenerujSeznamMist();
    void GenerujInfoOOblastech();
    void GenerujObrazkyMapy();
    void GenerujPrehledoveMapy();
    // Every map after the catalogue's first, read from its file.
    void GenerujMediaVsechMap();
    void GenerujFotkyVsechMap();
    // The map and profile pictures of the route files of a chosen folder.
    void GenerujObrazkyTras();
    // The tourist stamps of a CSV table (Czech maps) and an XML list
    // (Slovak maps) into every map after the first.
    void NactiZnamkyDoVsechMap();
    // The web-page export dialog once per saved route of the open map.
    void GenerujStrankyTras();
    // The XML export dialog once per complete saved route of every map
    // after the first.
    void GenerujXmlVsechMap();

signals:
    // A run is about to read the maps from their files: the window offers
    // to save the open map's edits; false in `pokracovat` stops the run.
    // Direct connections only.
    void CteniMapZeSouboru(bool& pokracovat);
    // The open map took stamps in the window (journalled, marked changed).
    void ZnamkyVOtevreneMape();
    // The joined maps' files took stamps: the window opens them again.
    void SouborySpojenychMapZmeneny();

private:
    enum class TBeh { Media, Fotky, ObrazkyTras };
    void behPresMapy(TBeh beh);
    // Map i of the XML run; `tras` routes offered and the maps not read so
    // far, for the message at its end.
    void xmlMapy(std::vector<std::string> mapy, size_t i, int tras, std::vector<std::string> nenactene);
    bool lzeCistMapy();
    // The output folder, chosen when a generator starts (empty: cancelled);
    // the folder of the last choice is offered next time.
    QString slozkaVystupu();
    QString souborVystupu(const std::string& titulek, const std::string& filtr);
    // The itinerary and statistics of `trasa` as the window's lists show them.
    void tabulkyTrasy(TTabulka& itinerar, TTabulka& statistika, const TTrasa& trasa) const;
    std::string slozkaMap() const;

    TStavProgramu& stav_;
    QWidget* okno_;
    const QMenu& upravy_;
    bl::ProgressSink* prubeh_;
    QString slozkaVystupu_;
    QString slozkaTras_;
};
