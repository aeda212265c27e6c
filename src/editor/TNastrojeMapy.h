#pragma once
// The map tools of the edit mode: a new place, a new path drawn point by
// point from one place to another, a new map object drawn point by point,
// and a path split by a place. The tool holds what it is making until the
// record dialog accepts it; only then does the region take it. The main
// window's mouse handling feeds the tool the points clicked; the record
// dialogs are given to each finishing step.
#include <functional>
#include <memory>
#include <vector>

#include "model/TBody.h"

class TEntita;
class THrana;
class TOblast;
class TTrasa;
class TUzel;
class TVyskySrtm;

// A record dialog of map editing for a new record (mode 0): true when the
// user accepted it.
using TDialogMista = std::function<bool(TUzel* misto, int rezim)>;
using TDialogCesty = std::function<bool(THrana* cesta, int rezim)>;
using TDialogObjektu = std::function<bool(TEntita* objekt, int rezim)>;
// The split dialog: the distance of the place from the path's first end
// (km) and the times there and back (minutes); false when cancelled.
using TDialogRozdeleni = std::function<bool(THrana* cesta, TUzel* misto, double& km, int& tam, int& zpet)>;

class TNastrojeMapy {
public:
    TNastrojeMapy();
    TNastrojeMapy(const TNastrojeMapy&) = delete;
    TNastrojeMapy& operator=(const TNastrojeMapy&) = delete;
    ~TNastrojeMapy();

    // --- a new place ---------------------------------------------------------------
    // A place of kind 21 at the point (held to six decimals). Its height is
    // not known yet: the caller looks it up off the UI thread.
    static std::unique_ptr<TUzel> NoveMisto(double delka, double sirka);
    // The region takes the place when the dialog accepts it (in name order,
    // the graph changed); the place, or null when it was cancelled or there
    // is no dialog (the place is gone then).
    static TUzel* DokonciMisto(TOblast& oblast, std::unique_ptr<TUzel> misto, const TDialogMista& dialog);

    // --- a new path -----------------------------------------------------------------
    // A path from the place (null: none, the dialog gets an empty path); a
    // path begun before is dropped (its places forget it).
    void ZacniCestu(TUzel* start);
    // A shape point clicked `km` (the running length) from the start.
    void PridejBodCesty(double delka, double sirka, double km);
    // The path may end at the place: not at its own start.
    bool MuzeKoncitV(const TUzel* cil) const;
    // The path reaches `cil` after `km`: its length (to the metre), its
    // second end, and both places know it. Its points' heights are still to
    // come: BodyKVyskam, then PouzijVysky.
    void UkonciCestu(TUzel* cil, double km);
    // The shape points whose heights the finished path's profile waits for,
    // copied for a worker (the queue's order).
    std::vector<TBod> BodyKVyskam() const;
    // The heights found, one per point of BodyKVyskam (0: none came), or
    // null when none were looked up; points without a height leave the
    // profile, since 0 there would read as sea level.
    void PouzijVysky(const std::vector<double>* vysky);
    // The region takes the path when the dialog accepts it; false when it
    // was cancelled or there is no dialog (its places forget it and it is
    // dropped), or there is no path.
    bool DokonciCestu(TOblast& oblast, const TDialogCesty& dialog);
    void ZrusCestu();
    const THrana* NovaCesta() const { return novaCesta_.get(); }
    // The look-ups of the new path's heights: they point into its points as
    // they are now (every point added moves them).
    const TVyskySrtm* VyskyNoveCesty() const { return vyskyNoveCesty_.get(); }

    // --- a new map object -------------------------------------------------------------
    // An object without points (a point begun before is dropped).
    void ZacniObjekt();
    void PridejBodObjektu(double delka, double sirka);
    // The region takes the object when the dialog accepts it; false when
    // cancelled or there is no dialog (dropped), or there is no object.
    bool DokonciObjekt(TOblast& oblast, const TDialogObjektu& dialog);
    void ZrusObjekt();
    const TEntita* NovyObjekt() const { return novyObjekt_.get(); }

    // --- a record made elsewhere (pasted) ------------------------------------------
    // The region takes the path (joined to its places already) or the object
    // when the dialog accepts it, as a change it is told of, so that what
    // follows the region follows only this; true then, and the pointer is
    // empty. Otherwise it leaves the region's list again and stays with the
    // caller.
    static bool PrijmiCestu(TOblast& oblast, std::unique_ptr<THrana>& cesta, const TDialogCesty& dialog);
    static bool PrijmiObjekt(TOblast& oblast, std::unique_ptr<TEntita>& objekt, const TDialogObjektu& dialog);

    // --- splitting a path ---------------------------------------------------------------
    // The path of the region that the next click splits (null: none).
    void NastavDelenouCestu(THrana* cesta) { delenaCesta_ = cesta; }
    THrana* DelenaCesta() const { return delenaCesta_; }
    // The path given by NastavDelenouCestu split by a new place: the split
    // dialog, then the place's dialog decide; one change of the user, one
    // group of the journal. False (the place gone, the region as it was)
    // when either is cancelled or missing.
    bool RozdelCestuNovymMistem(TOblast& oblast, std::unique_ptr<TUzel> misto, const TDialogRozdeleni& rozdeleni,
                                const TDialogMista& dialogMista);
    // The path split by a place of the region; routes cached over it are
    // dropped when `trasa` runs along it. False when the dialog was
    // cancelled.
    static bool RozdelCestuMistem(TOblast& oblast, THrana* cesta, TUzel* misto, const TDialogRozdeleni& rozdeleni,
                                  const TTrasa* trasa);

private:
    void obnovVysky();

    std::unique_ptr<THrana> novaCesta_;
    std::unique_ptr<TVyskySrtm> vyskyNoveCesty_;
    std::unique_ptr<TEntita> novyObjekt_;
    THrana* delenaCesta_ = nullptr;  // the region's
};
