#pragma once
// The windows that the main window and its command groups work with beyond
// opening them through their entry functions: a tool window that follows
// the map (the ruler, the GPS windows), the diary and service log that take
// a route or ask to save, the splash that fades. The program entry creates
// them and hands them to the main window once every form exists
// (TForm1::PripojDialogy); a group keeps a reference to the main window's
// copy and looks a window up when a command runs. A null member: that window
// was not made (tests make only what they need) or is gone.
#include <QPointer>

class TFAbout;
class TFAktualizace;
class TFDenik;
class TFExportGPX;
class TFGeocaching;
class TFGps;
class TFKontrolor;
class TFOblast;
class TFPravitko;
class TFServis;
class TFSrtmHran;
class TFStopa;
class TFTiskItinerare;
class TFTrasa;

struct TOknaProgramu {
    QPointer<TFAbout> About;
    QPointer<TFAktualizace> Aktualizace;
    QPointer<TFOblast> Oblast;
    QPointer<TFTrasa> Trasa;
    QPointer<TFKontrolor> Kontrolor;
    QPointer<TFSrtmHran> SrtmHran;
    QPointer<TFPravitko> Pravitko;
    QPointer<TFGps> Gps;
    QPointer<TFGeocaching> Geocaching;
    QPointer<TFStopa> Stopa;
    QPointer<TFDenik> Denik;
    QPointer<TFServis> Servis;
    // The GPX dialog the navigation export runs; the itinerary printout's
    // dialog, which keeps the columns a printout switched off.
    QPointer<TFExportGPX> ExportGPX;
    QPointer<TFTiskItinerare> TiskItinerare;
};

// The forms of that list that the program entry has made so far.
TOknaProgramu OknaProgramu();
