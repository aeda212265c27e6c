#pragma once
// The hover bubbles over the map and the profile. When the mouse rests, the
// bubble timer asks the map's (or the profile's) hit tests what lies under
// it and shows one bubble; for the current route it tells at which
// distances the route passes the point. The window tells where the pointer
// is and starts or stops the timer as it moves. UI thread only.
#include <QObject>
#include <QTimer>

#include <memory>
#include <string>

class QAction;
class QMenu;
class QTabBar;
class QWidget;
class TFBublinaEntity;
class TFBublinaHrany;
class TFBublinaOblasti;
class TFBublinaUzlu;
class THrana;
class TObrazek;
class TPanelMapy;
class TProfil;
class TStavProgramu;
struct TOknaProgramu;
class TUzel;

// The window's controls the bubbles look at.
struct TOvladaceBublin {
    TPanelMapy* PBMapa = nullptr;
    TObrazek* IProfil = nullptr;
    QTabBar* TSTrasa = nullptr;  // the profile's tab is the first
    QMenu* MUpravy = nullptr;    // enabled: the map is being edited
    QAction* MRezimUprav = nullptr;
};

// The window's pointer as it follows it: the position in the picture of the
// panel under it (0 the map, 1 the profile), and whether a menu is open.
struct TMysOkna {
    const int& X;
    const int& Y;
    const int& Panel;
    const bool& MenuOtevreno;
};

class TBublinyMapy : public QObject {
    Q_OBJECT
public:
    // `profil` is the route's profile as drawn (null: none); `okno` is the
    // window: the bubbles are its children, it holds the timer "TBublina";
    // `okna` the program's windows (no bubble over the ruler).
    TBublinyMapy(TStavProgramu& stav, const TOvladaceBublin& ovladace, const std::unique_ptr<TProfil>& profil,
                 const TMysOkna& mys, QWidget* okno, const TOknaProgramu& okna);
    ~TBublinyMapy() override;

    // The pointer rests from now on: a bubble comes after the pause.
    void Spust();
    // The pointer moved: no bubble comes.
    void Zastav();
    // The bubble shown goes.
    void Skryj();

    // The route's distances at the place ("3.25 km, 17.8 km"), and at the
    // point (delka, sirka) of the path; empty when the route does not pass.
    std::string VzdalenostiMista(const TUzel* misto) const;
    std::string VzdalenostiHrany(const THrana* hrana, double delka, double sirka) const;
    // The end of the path towards which the route, or the next via-point,
    // leads; null when neither tells.
    TUzel* SmerHrany(const THrana* hrana) const;

private:
    void bublinaTimer();

    TStavProgramu& stav_;
    TOvladaceBublin o_;
    const std::unique_ptr<TProfil>& profil_;
    TMysOkna mys_;
    QWidget* okno_;
    const TOknaProgramu& okna_;
    QTimer TBublina;
    // Forms of their own, children of the window.
    TFBublinaUzlu* FBublinaUzlu = nullptr;
    TFBublinaHrany* FBublinaHrany = nullptr;
    TFBublinaEntity* FBublinaEntity = nullptr;
    TFBublinaOblasti* FBublinaOblasti = nullptr;
};
