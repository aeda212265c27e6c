#pragma once
// "GPS záznamy": GPX, KML, KMZ and PLT files loaded on a worker and
// shown as tracks, routes and waypoints, in three lists and over the main
// window's map. The form is created once (instance FGps, object name
// "FGps_1") and hidden, not destroyed, when closed.
//
// Zobraz binds it to the program's state: the window draws into the state's
// map view and follows it (a map opened, a map about to be released closes
// the window, a new route). The tracks and waypoints live in the
// catalogue's GPS lists; the window removes only what it added.
#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gps/NacteniGps.h"
#include "gps/ui/SeznamyGps.h"
#include "routing/VyskovaSluzba.h"
#include "language/ui/TStavOkna.h"

namespace Ui {
class TFGps;
}
namespace bl {
class IniStore;
class ProgressSink;
class Worker;
}  // namespace bl
class QAction;
class QTreeWidget;
class QTreeWidgetItem;
class TMapa;
class TOblast;
class TStat;
class TStavProgramu;
class TTrasa;
class TTrack;
struct TWpt;
class TPiktogramy;
struct TNazvyKonstant;

class TFGps : public QDialog, private seznamygps::TOknoNadMapou, public TStavOkna {
    Q_OBJECT
public:
    explicit TFGps(QWidget* rodic = nullptr);
    ~TFGps() override;

    // Binds the window to the state (its map view, region, catalogue,
    // route, vocabulary and progress bar), checks the menu item, disables
    // the tool button and shows the window without waiting. Loads nothing.
    void Zobraz(TStavProgramu& stav, QAction* polozka, QAction* tlacitko, QAction* ulozitOblast,
                QAction* tlacitkoUlozit, const TPiktogramy* ikony);
    // Loads files on the loading thread: with an empty name those chosen in
    // the open dialog (false when it was cancelled), else that file (false
    // when it does not exist). While a load runs nothing happens (true).
    bool OtevriSoubory(const std::string& soubor);
    bool Nacita() const;
    // Rows of the three lists together.
    int PocetRadku() const;
    // A track, route or waypoint clicked on the map: its tab and row are
    // selected. False when no row holds it.
    bool VyberZMapy(const void* objekt);

    // The map view is about to be released: the window lets it go and
    // closes.
    void UvolniMapu();

    // Sort state and the open dialog's folder (section "FGps"): read at
    // start-up, written when the main window closes.
    void NactiStav(const bl::IniStore& ini) override;
    void UlozStav(bl::IniStore& ini) const override;

signals:
    // A load has been listed (or dropped because the window was closed).
    void NacteniSkonceno();
    // The window drew into the map view: the host shows the picture.
    void NakreslenaMapa();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void closeEvent(QCloseEvent* udalost) override;
    void showEvent(QShowEvent* udalost) override;
    void hideEvent(QHideEvent* udalost) override;

private:
    void ThreadTerminated(std::vector<TNactenySoubor> vysledek, bool zruseno);
    void ObnovZalozky();
    void LVTracksSelectItem(QTreeWidget* seznam);
    void PCGpxChange();
    void BOdstranitClick();
    void BNovyClick();
    void BDetailClick();
    void SeradSeznam(QTreeWidget* seznam, int sloupec);
    int Porovnej(QTreeWidget* seznam, const QTreeWidgetItem& a, const QTreeWidgetItem& b) const;
    QTreeWidget* AktivniSeznam() const;
    QTreeWidget* SeznamZalozky(int zalozka) const;
    void Vykresli();
    void NastavPrubeh(int pozice);
    void ZrusNacitani(bool cekat);
    void PridejStopy(TTracks& zdroj, QTreeWidget* seznam, const std::string& bezNazvu, const std::string& soubor);

    const TNazvyKonstant* Nazvy = nullptr;  // the state's
    // What the main window lends (all may be null).
    QAction* PolozkaGps = nullptr;      // MGps: checked while the window is shown
    QAction* TlacitkoGps = nullptr;     // BGps: disabled while the window is shown
    QAction* UlozitOblast = nullptr;    // MUlozitOblast
    QAction* TlacitkoUlozit = nullptr;  // BUlozitOblast
    const TPiktogramy* Ikony = nullptr;
    int TracksRaditSloupec = 0, RoutesRaditSloupec = 0, WptsRaditSloupec = 0;
    bool TracksRaditVzestupne = true, RoutesRaditVzestupne = true, WptsRaditVzestupne = true;
    QString AdresarOtevreni;

    std::unique_ptr<Ui::TFGps> ui_;
    bool niceni_ = false;
    // Reads the chosen files (NactiSouboryGps) and touches no window object.
    bl::Worker* nacitani_;
    int pocetSouboru_ = 0;
};

// The one instance of the run (created by the program entry; null before).
extern TFGps* FGps;
