#pragma once
// The program's open state, below all of its windows: the catalogue of
// installed regions with the GPS records it keeps, the open region (one map
// or several joined into one) and its map view, the current route with its
// file and flags, the route plan, and the vocabulary. Every window that
// shows or changes these is given this object, reads them from it and hears
// through its signals what changed; no window reaches into another for them.
// UI thread only.
#include <QObject>

#include <memory>
#include <string>

#include "model/TNazvyKonstant.h"

class TEntita;
class TFNast;
class THrana;
class TMapa;
class TOblast;
class TPlanTrasy;
class TStat;
class TTrack;
class TTrasa;
class TUzel;
struct TWpt;
enum class TVysledekOtevreni;
namespace bl {
class IniStore;
class ProgressSink;
}  // namespace bl

// The signals carry these by pointer only.
Q_DECLARE_OPAQUE_POINTER(TTrasa*)
Q_DECLARE_OPAQUE_POINTER(TWpt*)
Q_DECLARE_OPAQUE_POINTER(TTrack*)

// The main window's caption: the program and its version, then " : " and
// each part that is not empty (the open map's name, the route's name or
// file).
std::string TitulekOkna(const std::string& oblast, const std::string& trasa);

class TStavProgramu : public QObject {
    Q_OBJECT
public:
    // `nastaveni` is the settings store of the run; it outlives the state.
    explicit TStavProgramu(TFNast& nastaveni, QObject* rodic = nullptr);
    ~TStavProgramu() override;

    TFNast& Nastaveni() const { return nastaveni_; }
    TStat& Stat() const { return *stat_; }
    // Null until a map is opened.
    TOblast* Oblast() const { return oblast_.get(); }
    // The map view over the open region; null while no map is shown.
    TMapa* Mapa() const { return mapa_.get(); }
    bool JeOtevrenaMapa() const { return mapa_ != nullptr; }
    // The current route; null for none.
    TTrasa* Trasa() const { return trasa_.get(); }
    TPlanTrasy& Plan() const { return *plan_; }

    // The vocabulary of the whole program (the language's texts), filled
    // in place when a language is read.
    TNazvyKonstant& Nazvy() { return nazvy_; }
    const TNazvyKonstant& Nazvy() const { return nazvy_; }
    // The progress bar as the long operations see it; may be null.
    bl::ProgressSink* Prubeh() const { return prubeh_; }
    void NastavPrubeh(bl::ProgressSink* prubeh) { prubeh_ = prubeh; }

    // --- the current route's bookkeeping --------------------------------------
    // Each setter that changes a value tells the windows (ZmenaTrasy).
    // The route's file; empty for none.
    const std::string& SouborTrasy() const { return souborTrasy_; }
    void NastavSouborTrasy(const std::string& soubor);
    // The route differs from what was last saved.
    bool TrasaZmenena() const { return trasaZmenena_; }
    void NastavTrasaZmenena(bool zmenena);
    // Opened from, or saved among, the region's routes.
    bool TrasaZOblasti() const { return trasaZOblasti_; }
    void NastavTrasaZOblasti(bool zOblasti);
    // The route holds legs that a new search would not give back (a loaded
    // route, or legs picked among parallel paths).
    bool RucniUseky() const { return rucniUseky_; }
    void NastavRucniUseky(bool rucni) { rucniUseky_ = rucni; }
    // More than one map is open.
    bool SpojeneMapy() const { return spojeneMapy_; }
    void NastavSpojeneMapy(bool spojene) { spojeneMapy_ = spojene; }
    // Initial folders of the open and save dialogs (kept with the window state).
    const std::string& AdresarOtevreni() const { return adresarOtevreni_; }
    void NastavAdresarOtevreni(const std::string& slozka) { adresarOtevreni_ = slozka; }
    const std::string& AdresarUlozeni() const { return adresarUlozeni_; }
    void NastavAdresarUlozeni(const std::string& slozka) { adresarUlozeni_ = slozka; }

    // --- the maps ------------------------------------------------------------------
    // Reads the regions the catalogue has selected into the open region;
    // everything that held the map view or the region lets them go first
    // (UvolneniMapy), and the plan is emptied. On failure no region is open.
    TVysledekOtevreni NactiOblasti(const std::string& slozka);
    // Opens a route file with its regions (the open region when it is the
    // file's): the route read into `trasa`. As TStat::OtevriTrasu.
    TVysledekOtevreni OtevriTrasu(const std::string& slozka, const std::string& soubor,
                                  std::unique_ptr<TTrasa>& trasa);
    // Makes `oblast` the open region (one built or read elsewhere); the
    // plan is emptied and set over it.
    void NastavOblast(std::unique_ptr<TOblast> oblast);
    // The map view over the open region; windows hear of it once it is
    // ready (OznamOtevrenouMapu).
    void NastavMapu(std::unique_ptr<TMapa> mapa);
    void OznamOtevrenouMapu();
    // The map view goes (UvolneniMapy first); the region stays.
    void UvolniMapu();
    // The map view, the route and the region go, in that order.
    void ZavriOblast();

    // --- the route -------------------------------------------------------------------
    // Makes `nova` the current route; windows hear of it (NovaTrasa) before
    // the previous route is released.
    void NahradTrasu(std::unique_ptr<TTrasa> nova);
    // The current route was planned again in place.
    void OznamZmenuTrasy();

    // --- what the windows tell each other -----------------------------------------
    // A waypoint (or cache) or a track clicked on the map.
    void VyberBod(TWpt* bod);
    void VyberStopu(TTrack* stopa);
    // A GPS file (".gpx", ".kml", ".kmz", ".plt") or a geocache file
    // (".loc") given to the program.
    void OtevriSouborGps(const std::string& soubor);
    void OtevriKese(const std::string& soubor);
    // The windows' own keys of the saved window state.
    void NactiStavOken(const bl::IniStore& stav);
    void UlozStavOken(bl::IniStore& stav);

signals:
    // A map view is ready over the open region.
    void OtevrenaMapa();
    // The map view, the region or the catalogue's headers are about to be
    // replaced or deleted: whoever holds them lets them go and stops its
    // workers.
    void UvolneniMapy();
    // The current route is another object, or was planned again (null: none).
    void NovaTrasa(TTrasa* trasa);
    // The route, its file, its changed flag or where it came from changed:
    // the window's title and the save command follow this.
    void ZmenaTrasy();
    void VybranBod(TWpt* bod);
    void VybranaStopa(TTrack* stopa);
    void OtevreniSouboruGps(const std::string& soubor);
    void OtevreniKesi(const std::string& soubor);
    void NacteniStavuOken(const bl::IniStore& stav);
    void UlozeniStavuOken(bl::IniStore& stav);

private:
    TFNast& nastaveni_;
    std::unique_ptr<TStat> stat_;
    std::unique_ptr<TOblast> oblast_;
    std::unique_ptr<TMapa> mapa_;
    std::unique_ptr<TTrasa> trasa_;
    std::unique_ptr<TPlanTrasy> plan_;
    TNazvyKonstant nazvy_;
    bl::ProgressSink* prubeh_ = nullptr;
    std::string souborTrasy_;
    bool trasaZmenena_ = false;
    bool trasaZOblasti_ = false;
    bool rucniUseky_ = false;
    bool spojeneMapy_ = false;
    std::string adresarOtevreni_;
    std::string adresarUlozeni_;
};
