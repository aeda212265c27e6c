#pragma once
// What the tests of the GPS windows share: the sample map, a ride recorded
// along its paths, a map host like the main window's, and driving dialogs.
#include <QImage>
#include <QPainter>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "program/TStavProgramu.h"
#include "map/TMapa.h"
#include "model/Piktogramy.h"
#include "model/TPlatno.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "settings/TFNast.h"

class QWidget;
class TOblast;

namespace gpstest {

// The sample region 901 opened in a program state of its own (with the
// catalogue), read once per test program. Tests may add and remove GPS
// records; they leave its places and paths.
struct Vzorova {
    TFNast nastaveni;
    TStavProgramu stav{nastaveni};
    TStat& stat = stav.Stat();
    TOblast* oblast = nullptr;  // the state's
    std::string slozka;  // the maps folder
};
Vzorova& Mapa901();

// The id of the first named place of the region where three paths meet.
int Krizovatka(const TOblast& oblast);

// A route of `useku` legs along the paths of the region from its place
// `start` (id), never taking a path twice; the caller owns the route (not
// its places and paths).
std::unique_ptr<TTrasa> TrasaPoCestach(TOblast& oblast, int start, int useku);

// A ride recorded along the route: every place and shape point of it, a
// few metres off as a GPS receiver is, with heights from the places and
// times at 18 km/h from 5.7.2014 06:30:00Z. Split into `stop` tracks; with
// a route of its places and `bodu` waypoints at its named places.
std::string GpxJizdy(const TTrasa& trasa, int stop, bool sTrasou, int bodu);

// A picture with the sample map drawn into it, as the main window holds it:
// the map view is the sample state's while the host lives.
struct HostMapy {
    QImage obraz;
    QPainter painter;
    TPlatno platno;
    TMapa& mapa;
    TPiktogramy ikony{16};
    int kresleni = 0;  // how often the window showed it
    HostMapy(int w, int h);
    ~HostMapy();
};

// Runs `akce` on the next modal dialog once it is shown; with a name, on
// the modal dialog of that object name.
void naDialogu(std::function<void(QWidget*)> akce);
void naDialogu(const QString& jmeno, std::function<void(QWidget*)> akce);
// The picture of the map with the tool window over its top-left corner,
// named as bltest::snimek names it ("-144dpi" on the second screen).
void snimekSMapou(const QImage& mapa, QWidget* okno, const QString& jmeno);

}  // namespace gpstest
