#pragma once
// Bulk imports of the map editor: GPS files into new paths, places and map
// objects of the region. Reading the files is the long part and touches no
// region: it runs on a worker (Nacti...), and the records read are then
// taken into the region on the UI thread (Pridej...), as one group of the
// journal that is closed on every way out. A file that cannot be read, or
// stops part-way, is named in the result with the reader's reason; what it
// gave before the fault is taken like any other file's records.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "gps/MistaZGps.h"
#include "gps/VysledekNacteni.h"

class TBody;
class TEntita;
class THrana;
class TOblast;
class TUkazateleNaHrany;
class TUkazateleNaUzly;
class TUzel;
struct TNazvyKonstant;
namespace bl {
class ProgressSink;
}

// What one file gave: its paths (owned here until taken), or for a ".gps"
// file its points, and how the reading went. `Pouzit` is false for a file
// of a kind the import does not take.
struct TSouborImportu {
    TSouborImportu();
    ~TSouborImportu();
    TSouborImportu(TSouborImportu&&) noexcept;
    TSouborImportu& operator=(TSouborImportu&&) noexcept;

    std::string Soubor;
    bool Pouzit = false;
    TVysledekNacteni Vysledek;
    std::unique_ptr<TUkazateleNaHrany> Cesty;  // owns its paths
    std::unique_ptr<TBody> Body;               // ".gps"
    std::unique_ptr<TUkazateleNaUzly> Mista;   // owns its places
};

// What an import did: the records it added (the region owns them), a
// message line per file that could not be read to its end, and for paths
// the shape points taken and a line per path left out.
struct TVysledekImportu {
    std::vector<THrana*> Cesty;
    std::vector<TUzel*> Mista;
    std::vector<TEntita*> Objekty;
    std::vector<std::string> Chyby;
    int Bodu = 0;
    std::vector<std::string> Vynechano;
    bool Importovano() const { return !Cesty.empty() || !Mista.empty() || !Objekty.empty(); }
};

// --- paths -----------------------------------------------------------------------------
struct TVolbyImportuCest {
    int Typ = 0;
    int Koeficient = 0;  // percent, 0..10
    bool ImportProfilu = true;
    std::vector<int> Pesi;   // foot codes checked, in list order
    std::vector<int> Cyklo;  // cycle codes
    std::string Poznamka, CislaTras, Nazev;
    int Specialni = 0;
};

// The files' paths by extension (".plt", ".txt", ".gpx", ".kml", ".kmz",
// ".gps"); the others are left out.
std::vector<TSouborImportu> NactiCestyProImport(const std::vector<std::string>& soubory, int koeficient,
                                                const std::atomic<bool>* zruseno = nullptr,
                                                bl::ProgressSink* prubeh = nullptr);
// Each path runs between the places nearest its first and its last point
// (tourist stamps skipped); ids count on from the region's largest (the
// smallest free one past the largest int). A path whose ends fall on one
// place is cut at its shape point farthest from that place, where a new
// nameless place goes (its height from the profile), into two paths; one
// that cannot be cut, one without end places and one whose length is not
// above 0 are left out and named in `Vynechano`.
TVysledekImportu PridejCesty(TOblast& oblast, std::vector<TSouborImportu>& soubory, const TVolbyImportuCest& volby);
// The path import's result: paths, new places and shape points taken, then
// the paths left out.
std::string ZpravaImportuCest(const TVysledekImportu& v);
TVysledekImportu ImportujCesty(TOblast& oblast, const std::vector<std::string>& soubory,
                               const TVolbyImportuCest& volby);

// --- places ----------------------------------------------------------------------------
// ".wpt", ".gpx", ".kml", ".kmz".
std::vector<TSouborImportu> NactiMistaProImport(const std::vector<std::string>& soubory,
                                                const TVychoziMisto& vychozi, const TNazvyKonstant& nazvy,
                                                const std::atomic<bool>* zruseno = nullptr,
                                                bl::ProgressSink* prubeh = nullptr);
// The places in name order with ids after the largest; one journal line
// alone, several as one group.
TVysledekImportu PridejMista(TOblast& oblast, std::vector<TSouborImportu>& soubory);

// --- map objects -------------------------------------------------------------------------
struct TVolbyImportuObjektu {
    int Typ = 0;   // area, line, label
    int Druh = 0;  // subtype
    std::string Nazev, Poznamka;
    bool NazevZeSouboru = false, PoznamkaZeSouboru = false;
};
// The name display mode a new object gets.
int ZobrazeniNazvuImportu(int typ, int druh);
std::vector<TSouborImportu> NactiObjektyProImport(const std::vector<std::string>& soubory,
                                                  const std::atomic<bool>* zruseno = nullptr,
                                                  bl::ProgressSink* prubeh = nullptr);
TVysledekImportu PridejObjekty(TOblast& oblast, std::vector<TSouborImportu>& soubory,
                               const TVolbyImportuObjektu& volby);
