#pragma once
// A region: one vector map in memory with its header, places, paths, map
// objects, media items and their bytes, the routes found and saved in it and
// the journal of the user's edits. On disk it is "<name>.obl" (header and
// contents in the tagged encoding), "<name>.dat" (the media stream), the
// journal "<name>.txt" and the saved routes "<name>.trs" in the maps folder,
// with copies of the last saved files in its subfolder "Zaloha/".
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/TUkazateleNaData.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "regions/THlavickaOblasti.h"
#include "regions/Upravy.h"
#include "regions/ZmenyOblasti.h"

class TUzel;
class THrana;
class TEntita;
class TData;
class TProudMedii;
class TUkazateleNaTrasy;
class TTrasa;
struct TNalezenaTrasa;
struct TPodminkyHledani;
class TGrafHledani;
class TMrizkaOblasti;
struct TIndexyOblasti;
struct TNazvyKonstant;
namespace bl {
class ProgressSink;
class ProgressStep;
}  // namespace bl

// A route list the region owns: dropping it deletes its routes too.
struct TSmazaniTras {
    void operator()(TUkazateleNaTrasy* trasy) const;
};
using TVlastniTrasy = std::unique_ptr<TUkazateleNaTrasy, TSmazaniTras>;

// One row of a list that a search fills: its icon (-1 none), caption and
// sub-items, and the object it shows.
template <class T>
struct TRadekSeznamu {
    int Ikona = -1;
    std::vector<std::string> Sloupce;
    T* Data = nullptr;
};

class TOblast : public THlavickaOblasti {
public:
    TOblast();
    TOblast(const TOblast&) = delete;
    TOblast& operator=(const TOblast&) = delete;
    ~TOblast() override;

    std::unique_ptr<TProudMedii> ProudMedii;  // null: the region has no media file
    TVlastniTrasy NalezeneTrasy;              // route cache of the route search
    TVlastniTrasy UlozeneTrasy;               // null until first needed
    TUkazateleNaUzly Uzly;                    // owned; ordered by display name
    TUkazateleNaHrany Hrany;                  // owned; file order
    TUkazateleNaData Media;                   // owned; file order
    TUkazateleNaEntity Entity;                // owned; file order
    bool ZalohovatOblast = true;
    bool UkladatUpravy = true;
    bool ZalohovatTrasy = true;
    int PoziceUprav = -1;
    std::vector<std::string> Upravy;  // the edit journal
    // Bytes of media items that journal lines took out of the stream, by the
    // "DATA|" record of their line: undo and redo put the same bytes back,
    // whatever became of the file they came from. Emptied with the journal.
    std::unordered_map<std::string, std::string> BajtyUprav;

    void NastavSoubor(const std::string& jmeno) { Soubor = jmeno; }
    // "<slozka>Zaloha/"
    static std::string SlozkaZalohy(const std::string& slozka);

    // --- region file ------------------------------------------------------
    // The bytes of "<name>.obl" as UlozOblast writes them (recomputes the
    // bounds).
    std::string ObsahSouboru();
    // Writes "<slozka><Soubor>.obl" and, when the region has a media stream,
    // "<slozka><Soubor>.dat", replaced as one: afterwards the folder holds
    // either the old pair or the new pair. False when either could not be
    // written or replaced. The backups in "Zaloha/" are refreshed only after
    // a successful save.
    bool UlozOblast(const std::string& slozka);
    // The bounds from the places and path shapes, with the margins; the
    // country's default box for a region without places.
    void SpoctiHranice();
    void VychoziHranice();

    // --- reading and linking ---------------------------------------------
    // Reads "<slozka><Soubor>.obl" (or the file `soubor`, whose header is
    // then not taken) and the media stream "<slozka><Soubor>.dat". With
    // `graf` off the places and paths are skipped; with `propojit` the graph
    // is linked afterwards. A single-route file's route section: when
    // `sekceTras` is given it receives the bytes after the section byte 5
    // (the route reader rebuilds the route over this region from them); the
    // media stream is then not loaded. False when the file cannot be opened
    // (nothing changes, no message) or holds a value that is not a number
    // (nothing changes, the message is shown).
    bool NactiOblast(const std::string& slozka, bool propojit, bool graf, const std::string& soubor = {},
                     bl::ProgressSink* postup = nullptr, int rozsah = 0, std::string* sekceTras = nullptr);
    // Links every path to its end places (a path whose end is missing is
    // deleted) and every place to its media items.
    void Propoj(bl::ProgressSink* postup = nullptr, int rozsah = 0);
    void ZrusPropojeni();
    // Merges "<slozka><jmeno>.obl" with every id raised by 3000 (the places'
    // media ids too) and appends its media stream, moving the merged items'
    // offsets behind the present bytes. False, with nothing changed, when
    // the file cannot be opened or is malformed.
    bool PrihrejOblast(bl::ProgressSink* postup, int rozsah, const std::string& slozka,
                       const std::string& jmeno);
    static constexpr int PosunIdPriPrihrani = 3000;

    // --- searches and lists ----------------------------------------------
    // The main window's place search: places whose names match the prepared
    // text (lower case, no diacritics), and crossings "A x B" on paths whose
    // names match it. `zakazatZavorku`: the text "(" lists nothing. The
    // names are prepared once per revision, not at every keystroke (the UI
    // thread only).
    std::vector<TRadekSeznamu<TUzel>> NajdiMista(const std::string& text, bool zakazatZavorku,
                                                 const TNazvyKonstant& nazvy) const;
    // The editor's lists: display names beginning with the text; with an
    // empty text every place/object when `vse` is on, none otherwise.
    std::vector<TRadekSeznamu<TUzel>> VyhledejUzly(const std::string& text, const TNazvyKonstant& nazvy,
                                                   bool vse, bl::ProgressSink* postup, int rozsah) const;
    std::vector<TRadekSeznamu<TEntita>> VyhledejEntity(const std::string& text, const TNazvyKonstant& nazvy,
                                                       bool vse, bl::ProgressSink* postup, int rozsah);
    // Paths whose end places begin with the two texts, in either order.
    std::vector<TRadekSeznamu<THrana>> VyhledejHrany(const std::string& text1, const std::string& text2,
                                                     const TNazvyKonstant& nazvy, bool vse,
                                                     bl::ProgressSink* postup, int rozsah) const;
    // The same three searches giving the records alone, in the same order,
    // for lists that make a row's texts only when it is shown.
    std::vector<TUzel*> VyhledejZaznamyUzlu(const std::string& text, bool vse, bl::ProgressSink* postup,
                                            int rozsah) const;
    std::vector<TEntita*> VyhledejZaznamyEntit(const std::string& text, bool vse, bl::ProgressSink* postup,
                                               int rozsah);
    std::vector<THrana*> VyhledejZaznamyHran(const std::string& text1, const std::string& text2, bool vse,
                                             bl::ProgressSink* postup, int rozsah) const;
    // The media items split into photos (summer and winter) and texts.
    void VypisData(std::vector<TRadekSeznamu<TData>>& fotky, std::vector<TRadekSeznamu<TData>>& texty,
                   const TNazvyKonstant& nazvy) const;

    // --- saved routes and single-route files (TOblastTrasy.cpp) -----------
    // Writes UlozeneTrasy to "<slozka><Soubor>.trs" through a temporary file
    // and then refreshes "Zaloha/<Soubor>.trs" when ZalohovatTrasy. False,
    // with the old file left as it was, when the file cannot be written, the
    // list was never read, or its first read failed (the message says so):
    // the list would lose the routes the file holds.
    bool UlozTrasy(const std::string& slozka, bl::ProgressSink* postup = nullptr, int rozsah = 0);
    // Without `soubor` and `bajty`: reads "<slozka><Soubor>.trs" into
    // UlozeneTrasy (a missing file gives an empty list) and returns null. The
    // list is replaced only by a complete read; when the first read fails,
    // the list starts empty and UlozTrasy refuses to write it.
    // Otherwise rebuilds the first route of the file `soubor`, or of `bajty`
    // (a single-route file's route section that NactiOblast handed over),
    // over this region's places and paths; null when there is none. A value
    // that is not a number shows the conversion's message; nothing is taken
    // from such a file.
    std::unique_ptr<TTrasa> NactiTrasy(const std::string& soubor, const std::string* bajty,
                                       const std::string& slozka, bl::ProgressSink* postup = nullptr,
                                       int rozsah = 0);
    // Writes the single-route file: section 0 with Soubor, the route's places
    // and paths once each, section 5 with the route record. A route without
    // a path is refused with a message; false also when the file cannot be
    // written (the old file is left).
    bool UlozTrasu(const std::string& soubor, const TTrasa& trasa);
    // Every deletion of places or paths calls it before the records go: when
    // a saved route passes one that `misto` or `cesta` names, the saved
    // routes are dropped from memory and read again from "<name>.trs" when
    // next needed, so that none points at a deleted record.
    void ZapomenTrasyPres(const std::function<bool(const TUzel*)>& misto,
                          const std::function<bool(const THrana*)>& cesta);
    // --- end of saved routes ------------------------------------------------

    // --- route search (regions/HledaniTrasy.cpp) ----------------------------
    // The cheapest route from `start` to `cil` that avoids the places
    // `zakazana`, under the conditions; `primeCesty` receives the paths that
    // join the two directly when there are several. See
    // regions/HledaniTrasy.h for the result's ownership.
    TNalezenaTrasa NajdiTrasuMeziUzly(TUzel* start, TUzel* cil, const TUkazateleNaUzly& zakazana,
                                      const TPodminkyHledani& podminky, TUkazateleNaHrany& primeCesty,
                                      bl::ProgressSink* postup = nullptr, int podil = 0);
    // Empties the route cache, which points at places and paths, and moves
    // the revision on, by which the search's copy of the graph follows the
    // edit: every operation that adds, removes, relinks or edits places,
    // paths, objects or media calls it.
    void ZmenaGrafu();
    std::shared_ptr<TGrafHledani> GrafHledani;  // built by the first search
    // The route cache, emptied first when the region changed since it was
    // last used (ZmenaGrafu, or any change of the four lists).
    TUkazateleNaTrasy& PlatneNalezeneTrasy();
    // --- end of route search -----------------------------------------------

    // --- edit operations (TOblastUpravy.cpp) ---------------------------------
    // Each journals what it does (except RozdelHranu and the media
    // bookkeeping, whose callers do) and calls ZmenaGrafu.
    //
    // Deletes a place with its paths; a place with exactly two paths that
    // lead to different places is dissolved into one path instead. Refused
    // (false, `odmitnuti` shown as an error) when the place is on `trasa`;
    // when saved routes pass through it, `varovani` ("#" = the routes'
    // names) is asked first and No gives false. The journal gets one group:
    // the paths, then the place (a place without paths: one line).
    bool OdstranUzel(TUzel* uzel, const TTrasa* trasa, const std::string& slozka, bl::ProgressSink* postup,
                     const std::string& odmitnuti, const std::string& varovani);
    // Deletes a path; refusal and warning as above. One journal line.
    bool OdstranHranu(THrana* hrana, const TTrasa* trasa, const std::string& slozka, bl::ProgressSink* postup,
                      const std::string& odmitnuti, const std::string& varovani);
    // Deletes a map object; one journal line.
    bool OdstranEntitu(TEntita* entita);
    // Splits the path at the place (not in the path yet), `vzdalenost` km
    // from its first end, which the place reaches in `casTam` / `casZpet`
    // minutes; returns the new path (from the place to the old second end).
    // Not journalled: the split command records "ZACATEK", the new place's
    // "VYTVORENI", "UPRAVA" of the path, "VYTVORENI" of the new path, "KONEC".
    THrana* RozdelHranu(THrana* hrana, TUzel* misto, double vzdalenost, int casTam, int casZpet);
    // After the item's bytes were cut out of the stream: the later items'
    // offsets move down by its size.
    void PosunPoziceDat(const TData* data);
    // Takes the item out of every place's media list; with `zapisovat` each
    // place changed is journalled ("UPRAVA" of its record).
    void OdeberDataZUzlu(const TData* data, bool zapisovat);
    // The id for a new media item: 1 + the largest one; past the largest
    // int, the smallest free id from 1.
    int NoveIdDat() const;
    // Takes a media item out of the region: its bytes, the later offsets,
    // every place's list and Media; the item is deleted. Not journalled.
    void VyjmiData(TData* data);

    // --- edit journal (TOblastZurnal.cpp) -------------------------------------
    // Upravy and PoziceUprav above: lines 0..PoziceUprav are in force, the
    // lines after it were undone. See regions/Upravy.h for the lines.
    //
    // Records a line; the undone lines are dropped first.
    void ZapisUpravu(std::string radek);
    // Forgets the last line (an editor's "ZACATEK" of a cancelled dialog);
    // nothing on an empty journal.
    void ZrusPosledniUpravu();
    bool LzeVratit() const { return PoziceUprav >= 0 && PoziceUprav < int(Upravy.size()); }
    bool LzeOpakovat() const { return PoziceUprav + 1 < int(Upravy.size()); }
    // Undoes / redoes one line or one whole group. Places and paths on
    // `trasa` are never removed. Neither walks past the journal's ends; a
    // group whose other word is missing ends there.
    TKrokUprav Zpet(const TTrasa* trasa);
    TKrokUprav Vpred(const TTrasa* trasa);
    // "<slozka><Soubor>.txt" with the lines in force appended (no group
    // words, nothing inside "ZACATEK NEZAPISOVAT" blocks), as the file's
    // Windows-1250 bytes with CR LF. Null when the old file exists but
    // cannot be read. `pridano`: whether any line is appended.
    std::optional<std::string> ObsahZurnalu(const std::string& slozka, bool* pridano = nullptr) const;

    // --- replay of a saved journal (TOblastPrehrani.cpp) ----------------------
    // Replays "<slozka><Soubor>.txt" onto this (linked) region, a newer
    // version of the map the journal was made on: created records are
    // created again (a taken id gets the largest id + 1, past the largest
    // int the smallest free one), deleted ones
    // deleted where their counterpart is found, changed fields changed
    // where the region still holds the old value. Places are matched by
    // position: the place standing there, else the nearest within 50 m; a
    // changed path moves to the places at its new ends. Nothing on `trasa`
    // is deleted. What changed is
    // appended to the journal as applied, as one "ZACATEK NEZAPISOVAT" group
    // (one undo step, never saved to the file again). True when anything
    // changed. A torn last line (no line break) is skipped.
    bool NactiUpravy(const std::string& slozka, const TTrasa* trasa, bl::ProgressSink* postup = nullptr,
                     int rozsah = 0, TVysledekPrehrani* vysledek = nullptr);
    // The same for lines already read.
    TVysledekPrehrani PrehrajUpravy(const std::vector<std::string>& radky, const TTrasa* trasa,
                                    bl::ProgressSink* postup = nullptr, int rozsah = 0);
    static constexpr double MaxPosunMista = 0.05;  // km

    // --- the grid of the map's views (regions/MrizkaOblasti.cpp) ---------------
    // The grid over the region's paths, places and objects for its present
    // revision, made when first asked after a change and shared by every
    // view of the region.
    std::shared_ptr<const TMrizkaOblasti> Mrizka() const;

    // --- what changed (regions/ZmenyOblasti.h) -------------------------------
    // The places, paths and objects changed since the revision `revize`,
    // each once with its last change, in the order they first changed;
    // false when not every change since was said by a TZmenaOblasti (a
    // ZmenaGrafu, a list changed by other code, a revision too old).
    bool ZmenyOd(std::uint64_t revize, std::vector<TZmenaZaznamu<TUzel>>& mista,
                 std::vector<TZmenaZaznamu<THrana>>& cesty, std::vector<TZmenaZaznamu<TEntita>>& objekty) const;

    // --- the lookups of undo and redo (regions/IndexyOblasti.h) ------------------
    // Makes the tables of places and paths by id and position that undo,
    // redo and the replay look up, when they are not there yet: a region
    // opened for editing gets them then, so no undo waits for them. Every
    // edit that says what it changed moves them by that as it ends; after a
    // change that is not said they are made again, here or by the next batch.
    void PripravTabulkyUprav();
    // The largest id of the places / of the paths, -1 for none: from those
    // tables while they follow the region (also inside an edit, with what
    // the edit has said so far), otherwise by a walk over the list.
    int MaxIdMista();
    int MaxIdCesty();

    // --- revision ------------------------------------------------------------
    // Grows with every change of the region's places, paths, objects or
    // media: each ZmenaGrafu and each entry added to or removed from their
    // lists, so even an edit that forgets ZmenaGrafu changes it when it
    // changes a list. Copies of the region's contents (the search's graph,
    // the route cache, the prepared names of the place search) compare it;
    // the main window mirrors "save enabled" from it.
    std::uint64_t Revize() const
    {
        return revize_ + Uzly.Zmeny() + Hrany.Zmeny() + Media.Zmeny() + Entity.Zmeny();
    }

private:
    friend class TZmenaOblasti;
    friend class TPracovniOblast;
    // The lookups of undo, redo and the replay, brought up to the present
    // revision; and after a batch that moved them itself, their revision
    // (or, when the batch changed what it did not say, their end).
    TIndexyOblasti& indexyUprav();
    // Brings them up when the record of changes can; false otherwise.
    bool dohonIndexy();
    // Whether they stand for the region as it is, or, inside an edit, as it
    // was when the edit began (they move when it ends).
    bool tabulkyPlati();
    // Moves them by the records changed, each given once with its last change.
    void posunIndexy(const std::vector<TZmenaZaznamu<TUzel>>& mista, const std::vector<TZmenaZaznamu<THrana>>& cesty);
    void poUpravach(bool neznama);
    std::unique_ptr<TIndexyOblasti> indexy_;
    bool indexyVDavce_ = false;  // a batch moves them itself
    // The record of the changes said: complete from revision `od` up to
    // `po`, each entry stamped with the revision its edit ended at.
    struct TZaznamZmen {
        template <class T>
        struct TPolozka {
            std::uint64_t revize;
            TZmenaZaznamu<T> zmena;
        };
        std::uint64_t od = UINT64_MAX, po = UINT64_MAX;
        std::vector<TPolozka<TUzel>> mista;
        std::vector<TPolozka<THrana>> cesty;
        std::vector<TPolozka<TEntita>> objekty;
        // The edit being made.
        int hloubka = 0;
        std::uint64_t zacatek = 0;
        bool neznama = false;
        std::vector<TZmenaZaznamu<TUzel>> noveMista;
        std::vector<TZmenaZaznamu<THrana>> noveCesty;
        std::vector<TZmenaZaznamu<TEntita>> noveObjekty;
    };
    TZaznamZmen zmeny_;
    void dokonciZmenu();
    void posunRevizi();
    void smazObsah();
    // Joins the place's two paths into the first one (OdstranUzel).
    void rozpustUzel(TUzel* misto, THrana* a, THrana* b);
    bool trasyNeprecteny_ = false;  // the first read of the saved routes failed
    std::uint64_t revize_ = 0;      // the part of Revize that ZmenaGrafu moves
    std::uint64_t revizeNalezenych_ = 0;  // Revize when the route cache was last valid
    // The place search's names, prepared for the revision they were made at.
    struct TNazvyHledani {
        std::uint64_t revize = UINT64_MAX;
        std::vector<std::pair<TUzel*, std::string>> mista;          // not the special kinds
        std::vector<std::pair<const THrana*, std::string>> cesty;  // paths with a name
    };
    mutable TNazvyHledani nazvyHledani_;
    mutable std::shared_ptr<const TMrizkaOblasti> mrizka_;
    mutable std::mutex mrizkaZamek_;
    const TNazvyHledani& nazvyHledani() const;
    // Links the given paths and places; places and items are looked up in
    // the whole region.
    void propoj(const std::vector<THrana*>& hrany, const std::vector<TUzel*>& uzly, bl::ProgressStep& krok);
};
