#pragma once
// The route being planned: the via-points in the order of travel, the places
// the route must avoid, which rows the user selected, and the leg-by-leg
// search that makes a route of them over the open region. The main window's
// two lists show the plan; every change of it goes through here, so the
// planning runs and is tested without a window.
//
// The plan tells its owner what to do next through signals: the lists
// changed (show them again), the route is to be planned again now, the
// route is to be dropped (one via-point is left). Whether a change plans
// again follows the setting "Okamzite" (plan after every change).
#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/TBody.h"
#include "regions/HledaniTrasy.h"
#include "routing/PodminkyHledani.h"

class TFNast;
class THrana;
class TOblast;
class TTrasa;
class TUkazateleNaHrany;
class TUzel;
namespace bl {
class ProgressSink;
}

// A row of the plan's lists.
struct TMistoPlanu {
    TUzel* Misto = nullptr;
    // The caption: the crossing name with the id fallback
    // (TUzel::NazevKrizeni), else the name or id (rows of "the same way
    // back", of an opened route, and all rows after an edit of the map).
    bool NazevKrizeni = true;
    bool Vybrane = false;
    std::string Popisek() const;
};

// What planning the via-points gave.
struct TNaplanovanaTrasa {
    // Null when there are fewer than two via-points or two neighbours are
    // the same place. A leg that was not found is a gap (a null path, the
    // route not complete).
    std::unique_ptr<TTrasa> Trasa;
    // A leg was chosen among parallel paths: a new search may differ.
    bool RucniUseky = false;
    // The first row whose next row is the same place; -1 for none.
    int StejnaMista = -1;
};

// Where the rows lay, kept across reopening the maps (other place objects).
struct TPolohyPlanu {
    TBody Pruchozi;
    TBody Zakazana;
};

class TPlanTrasy : public QObject {
    Q_OBJECT
public:
    explicit TPlanTrasy(const TFNast& nastaveni, QObject* rodic = nullptr);
    ~TPlanTrasy() override;

    // The region whose places the rows hold (null: no map is open; every
    // operation that needs a place then refuses). The lists are emptied.
    // `uzkeOkno`: every open map lies in 171..199.
    void NastavOblast(TOblast* oblast, bool uzkeOkno);
    TOblast* Oblast() const { return oblast_; }
    TPodminkyHledani Podminky() const;

    // The choice among two or more paths that join the ends of a leg
    // directly: the chosen path, or null (the leg stays a gap).
    std::function<THrana*(const TUkazateleNaHrany& cesty)> VyberZViceCest;

    // --- reading -----------------------------------------------------------------
    const std::vector<TMistoPlanu>& Pruchozi() const { return pruchozi_; }
    const std::vector<TMistoPlanu>& Zakazana() const { return zakazana_; }
    int PocetPruchozich() const { return int(pruchozi_.size()); }
    std::vector<TUzel*> PruchoziMista() const;
    std::vector<TUzel*> ZakazanaMista() const;
    // Indices of the selected rows, ascending.
    std::vector<int> VybranaPruchozi() const;
    std::vector<int> VybranaZakazana() const;
    // Where the commands that add a place insert it: after the first
    // selected via-point, else at the end.
    int IndexVlozeni() const;
    // The first and the last via-point are one place.
    bool JeOkruh() const;
    // "Start the loop here" changes the list: one row selected, not the
    // first, and not the last of a loop.
    bool LzeZacitOkruh() const;
    // The selected via-point, else the last one; null without via-points.
    TUzel* VybraneNeboPosledni() const;
    bool JePrazdny() const { return pruchozi_.empty() && zakazana_.empty(); }

    // --- selection, as the user sets it in the lists (no signal) ---------------
    void NastavVyber(const std::vector<int>& radky);
    void NastavVyberZakazanych(const std::vector<int>& radky);
    // The program selects one via-point (or none for -1).
    void Vyber(int radek);

    // --- via-points ---------------------------------------------------------------
    // Inserts the place before row `index` (held to the list) and selects
    // it alone. Refused (false) at a neighbour that is the same place (with
    // a message) and without a usable place: a place that the allowed paths
    // do not leave gives way to the nearest one they do (with a message when
    // the place had paths). An avoided place so taken is avoided no more.
    // With `planovat` the route is planned again when immediate planning is
    // on and two rows are there.
    bool Vloz(int index, TUzel* misto, bool planovat = true);
    // Swaps two rows with their selection; never plans.
    void Prohod(int a, int b);
    // Moves row `z` to row `na`, selected alone; plans as an insertion does.
    void Presun(int z, int na);
    // Removes the selected rows, then every row that repeats the place of
    // the row before it; selects the row where the first removed one was.
    void OdstranVybrane();
    // The loop starts at the selected row: the rows before it go to the end.
    void ZacniOkruh();
    // The first via-point again at the end, unless it is there; true when
    // it was added.
    bool UzavriOkruh();
    // Back the same way: the via-points that `trasa` has passed before its
    // end, in reverse order, appended; the route is planned again and the
    // last row selected. False (nothing changed) when none has been passed.
    bool StejnouCestouZpet(const TTrasa& trasa);
    // The rows in reverse order (the route reversed); never plans.
    void Otoc();
    // The rows of an opened route or a reopened map; never plans.
    void NastavPruchozi(const std::vector<TUzel*>& mista, bool nazevKrizeni);
    void VyprazdniPruchozi();
    // Both lists emptied.
    void Vyprazdni();
    // A place of the current route clicked on the map: it joins the
    // via-points between those that surround it on the route (each of its
    // passages), and the first so inserted is selected. False when none
    // was inserted.
    bool VlozMistoTrasy(TUzel* misto, const TTrasa& trasa);
    // A path clicked to be added to the route: from the selected (else the
    // last) via-point the route goes to the nearer end of the path and
    // along it to the other end; both ends become via-points and the route
    // cache learns the legs. When the path cannot be reached or passed, the
    // message says so and false is returned.
    bool PridejCestu(THrana* cesta, bl::ProgressSink* postup);

    // --- avoided places --------------------------------------------------------------
    // Adds the places that are not avoided yet; they leave the via-points.
    // The route cache is emptied; the route is planned again when immediate
    // planning is on and `trasa` passes one of them.
    void PridejZakazana(const std::vector<TUzel*>& mista, const TTrasa* trasa);
    // Removes the selected avoided places and selects the row before the
    // first of them; plans again when immediate planning is on and there is
    // a route (`jeTrasa`).
    void OdstranVybranaZakazana(bool jeTrasa);

    // --- after edits of the region ----------------------------------------------------
    // Rows of the place go (it was deleted; the pointer is only compared).
    void OdeberMisto(const TUzel* misto);
    // Rows whose place the region no longer holds go (an undo took it).
    void OdeberChybejici();
    // Every caption by the place's name or id, as edited.
    void ObnovPopisky();
    TPolohyPlanu Polohy() const;
    // The nearest place of the region for each position; a via-point that
    // repeats the row before it is skipped. Never plans.
    void NastavZPoloh(const TPolohyPlanu& polohy);

    // --- planning -----------------------------------------------------------------------
    // The route through the via-points, leg by leg over the region with the
    // route cache: a cached leg is taken as it is; two or more paths that
    // join a leg's ends directly go to VyberZViceCest, and the choice is
    // cached so that the next planning takes it without asking. `podil` is
    // the bar's share for all legs together.
    TNaplanovanaTrasa Naplanuj(bl::ProgressSink* postup = nullptr, int podil = 70) const;

signals:
    // The lists or their selection changed.
    void Zmena();
    // The route is to be planned again now.
    void Preplanovat();
    // One via-point is left: no route runs through it alone.
    void ZrusitTrasu();

private:
    bool planovatPoZmene() const;
    void poZmene(bool planovat);
    void smazCache() const;
    // After via-points were removed from `pred` rows: true when the route
    // was dropped (ZrusitTrasu).
    bool poOdebrani(int pred);

    const TFNast& nastaveni_;
    TOblast* oblast_ = nullptr;
    bool uzkeOkno_ = false;
    std::vector<TMistoPlanu> pruchozi_;
    std::vector<TMistoPlanu> zakazana_;
};
