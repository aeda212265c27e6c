#pragma once
// The region commands of the main window: choosing and opening maps,
// joining a neighbour and detaching one of joined maps, closing the map,
// and the question about and the save of an edited map. They work on the
// program's state and ask the route commands about the route before the
// map goes; what the window must show in reply comes out as signals.
// UI thread only.
#include <QObject>

#include <cstdint>
#include <string>

class TPrikazyTrasy;
class TStavProgramu;

class TPrikazyOblasti : public QObject {
    Q_OBJECT
public:
    TPrikazyOblasti(TStavProgramu& stav, TPrikazyTrasy& trasy);

    // The open map has edits not saved (its revision differs from the one
    // last loaded or saved).
    bool MapaZmenena() const;
    // The open map's revision as it is now counts as saved.
    void OznacUlozenouMapu();

    // Asks about unsaved edits of the map and saves them; false when the
    // user cancelled or the save failed.
    bool NabidniUlozeniMapy();
    // "Uložit oblast": after the user confirmed overwriting it.
    bool UlozOtevrenouOblast();
    // The open-map dialog is running.
    bool VyberBezi() const { return vyberBezi_; }
    // "Otevřít oblast": the open-map dialog, then the maps chosen in it.
    void VyberAOtevriOblast();
    // Opens the maps the catalogue has selected; false when they could not
    // be loaded: the window is then without a map (the message was shown).
    bool OtevriOblasti(bool kreslit);
    // The map view, the route and the map's commands go; the region stays
    // (the state's ZavriOblast lets it go).
    void ZavriOblast();
    // After a failed load: no map is open and none is selected.
    void BezMapy();
    // The map view over the region just loaded.
    void ZobrazOtevrenouOblast(bool kreslit);
    // "Připojit oblast" and "Odpojit oblast" with the map's number.
    void PripojOblast(int cislo);
    void OdpojOblast(int cislo);
    // Opens the selected maps again, with `cislo` (-1: none) joined, and
    // plans the route of the kept via-points again.
    void ZnovuPripojOblasti(int cislo);

signals:
    // The map view is ready over the open region (`kreslit`: draw it now,
    // else at the next paint).
    void OtevrenaOblast(bool kreslit);
    // The map was closed: the window drops its view of it.
    void ZavrenaOblast();
    // The open map was saved (its journal is empty now).
    void UlozenaOblast();
    // Opening the maps begins: the window drops its measurement.
    void OteviraniOblasti();
    // The maps were opened again and the plan holds the kept via-points:
    // the window offers them and plans the route again.
    void ObnovenPlan();
    // The route planned again over them kept its file and name.
    void ObnovenaTrasa();

private:
    std::string slozkaMap() const;
    void nulujPrubeh();

    TStavProgramu& stav_;
    TPrikazyTrasy& trasy_;
    bool vyberBezi_ = false;
    std::uint64_t ulozenaRevize_ = 0;
};
