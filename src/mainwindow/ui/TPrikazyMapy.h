#pragma once
// The map view's commands of the main window: the whole map, zoom steps
// (drawn once the steps pause), the route fitted, the scale box, the path
// density and the author's labels, the picture's size following the panel,
// and the ruler as far as it drives the map (open, cancel, follow the view).
// The window binds the map to its picture and draws it; this group asks for
// that through its signals. UI thread only.
#include <QObject>
#include <QPoint>
#include <QTimer>

#include "map/ZobrazeniMapy.h"

class QAction;
class QMenu;
class QProgressBar;
class QWidget;
class TFPravitko;
class TPanelMapy;
class TStavProgramu;
struct TOknaProgramu;

// The window's controls of the map view.
struct TOvladaceMapy {
    TPanelMapy* PBMapa = nullptr;
    QWidget* PMapa = nullptr;  // the map area: tool windows stand at its corners
    QProgressBar* Progress = nullptr;
    QMenu* MUpravy = nullptr;  // enabled: the map is being edited
    QAction* MPravitko = nullptr;
    QAction* BPravitko = nullptr;
    QAction* MZobrazovatOznaceni = nullptr;
    // "MMaloCest" ... "MHodneCest", path density 1 to 5.
    QAction* Hustota[5] = {};
};

class TPrikazyMapy : public QObject {
    Q_OBJECT
public:
    // `rodic` holds the zoom timer "TZoomMapa"; the ruler is looked up in
    // `okna` (the main window's list, filled once every form exists).
    TPrikazyMapy(TStavProgramu& stav, const TOknaProgramu& okna, const TOvladaceMapy& ovladace, QWidget* rodic);
    ~TPrikazyMapy() override;

    // What the start-up fitted the map to, fitted again on every resize of
    // the map until the start-up ends or the user moves the view: the
    // window manager gives the window its real size (a maximised one) only
    // after the first show.
    enum class TVyrezStartu { Zadny, CelaOblast, Trasa };
    void NastavVyrezStartu(TVyrezStartu vyrez) { vyrezStartu_ = vyrez; }

    // The display options of the settings for the map view.
    TZobrazeniMapy ZobrazeniMapy() const;

    void BCelaMapaClick();
    void BPriblizitMapuClick();
    void BOddalitMapuClick();
    void BZoomTrasaClick();
    void CMeritkoMapySelect(int index);
    // The path density 1 to 5 of the map menu.
    void MHodneCestClick(int detail);
    void MZobrazovatOznaceniClick();
    // One zoom step at (x, y) of the picture (-1, -1: its centre).
    void KrokZoomu(bool priblizit, int x, int y);
    // The panel changed size: the picture takes it, the view keeps its
    // centre and scale.
    void ZmenaVelikostiMapy();

    // Where a tool window of width `sirkaOkna` stands: the top-right corner
    // of the map area, in screen coordinates.
    QPoint PravyHorniRohMapy(int sirkaOkna) const;

    // The ruler: opened (or closed when open), its measurement cancelled,
    // its last point moved with the view.
    void MPravitkoClick();
    // Shows the ruler in `rezim` (0 the ruler, 1 to 4 a map tool) at the
    // top-right corner of the map, over the map view and the route.
    void ZobrazPravitko(int rezim);
    void ZrusPravitko();
    void PrepoctiPravitko();

signals:
    // Draw the map with the current route (`prestavet`: build its picture
    // again).
    void Prekreslit(bool prestavet);
    // The picture has the panel's new size: bind the map to it.
    void NovaVelikostObrazu();
    // A zoom step changed the view: the bubbles tell of what was there.
    void ZmenaMeritka();
    // The pointer counts as standing at (x, y) of the picture.
    void PolohaMysi(int x, int y);

private:
    void zoomMapaTimer();

    TFPravitko* pravitko() const;

    TStavProgramu& stav_;
    const TOknaProgramu& okna_;
    TOvladaceMapy o_;
    QTimer TZoomMapa;
    TVyrezStartu vyrezStartu_ = TVyrezStartu::Zadny;
};
