#pragma once
// The profile panel of the main window: the scale along the distance (the
// tool bar's zoom and scale box, the wheel through the window), dragging the
// picture with the scroll bars, a click that shows the place or path on the
// map, a double click back to automatic scale, the dot of the selected
// via-point and the colour themes of the profile's menu. The profile itself
// is drawn with the route (the window's `ZobrazTrasu`); this group reads it.
// UI thread only.
#include <QObject>
#include <QPoint>
#include <QTimer>

#include <memory>

class TUzel;
class THrana;
class TZakladniInfo;

// Complete for the signals' meta-types.

class QComboBox;
class QScrollBar;
class QString;
class QWidget;
class TKolecko;
class TObrazek;
class TProfil;
class TStavProgramu;
namespace bl {
class ProgressSink;
}  // namespace bl

// The window's controls of the panel.
struct TOvladaceProfilu {
    QWidget* PProfil = nullptr;  // the panel: the profile follows its size
    TObrazek* IProfil = nullptr;
    TObrazek* IMeritkoY = nullptr;
    TKolecko* PuntikProfil = nullptr;
    QScrollBar* SBProfilHoriz = nullptr;
    QScrollBar* SBProfilVert = nullptr;
};

class TPrikazyProfilu : public QObject {
    Q_OBJECT
public:
    // `profil` is the profile of the route as drawn (null: none), `vyplnuje`
    // whether a short route fills the panel at the fixed scale. `rodic`
    // holds the click timer "TProfilClick".
    TPrikazyProfilu(TStavProgramu& stav, const TOvladaceProfilu& ovladace, const std::unique_ptr<TProfil>& profil,
                    const bool& vyplnuje, bl::ProgressSink* prubeh, QWidget* rodic);
    ~TPrikazyProfilu() override;

    void PriblizProfil();
    void OddalProfil();
    void CMeritkoProfiluSelect(int index);
    void BZoomProfiluClick();
    // A colour theme of the profile's menu by its caption.
    void PopUpMotivProfiluClick(const QString& popisek);
    // Shows the profile again (no itinerary, no map redraw).
    void ZobrazProfil();
    void NastavPosuvnikyProfilu();
    // The dot on the profile at the one selected via-point.
    void UmistiPuntikProfilu();

    // Mouse on the profile's picture, in its widget pixels.
    void IProfilMouseDown(Qt::MouseButton tlacitko, Qt::KeyboardModifiers klavesy, int x, int y);
    void IProfilMouseMove(int x, int y);
    void IProfilMouseUp(Qt::MouseButton tlacitko, Qt::KeyboardModifiers klavesy, int x, int y);
    void IProfilDblClick();

signals:
    // Draw the profile of the route again for the panel as it is now.
    void PrekreslitProfil();
    // A theme changed the profile's colours: the route is shown again.
    void MotivZmenen();
    // The map shows a place or path of the profile: the ruler goes first,
    // then the map, moved to it, is drawn with it marked.
    void ZrusitPravitko();
    void Prekreslit(const TZakladniInfo* zvyraznene);
    void InformaceOMiste(TUzel* misto);
    void InformaceOCeste(THrana* cesta);
    // The profile's popup menu at x of the picture, shown at `kde` (screen).
    void MenuProfilu(int x, const QPoint& kde);
    // The pointer over the picture (the hover bubbles follow it), and where
    // it was pressed or dragged to.
    void PohybMysi(int x, int y);
    void PolohaMysi(int x, int y);
    // The wheel over the panel, at (x, y) of the panel.
    void Kolecko(int delta, int x, int y);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void profilClickTimer();
    qreal dpr() const;

    TStavProgramu& stav_;
    TOvladaceProfilu o_;
    const std::unique_ptr<TProfil>& profil_;
    const bool& vyplnuje_;
    bl::ProgressSink* prubeh_;
    QTimer TProfilClick;
    int stiskX_ = 0, stiskY_ = 0;
    bool posouvani_ = false;
    bool dvojklik_ = false;
    bool profilCeka_ = false;  // a profile redraw for the panel's size is queued
};
