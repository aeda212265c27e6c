#pragma once
// The ride diary: the trips of one diary file and the working archive, the
// ZIP copy of the open diary in which the trips' tracks live while the user
// works.
//
// Files:
// - ".dnk": the trips as tagged records (the older form, still read);
// - ".dnz": a ZIP archive holding the ".dnk" text as "denik.dnk" and one
//   entry "<trip id><extension>" per trip with a track (".t", ".gpx",
//   ".kml", ".kmz", ".plt").
// The working archive lies in the private temporary folder; the user's
// ".dnz" changes only when the diary is saved.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "diary/TVylet.h"
#include "model/TZakladniInfo.h"
#include "platform/ZipArchive.h"

class TOblast;
class TStat;
class TTrasa;
namespace bl {
class ProgressSink;
}  // namespace bl

// What reading a diary or a service log did.
enum class TVysledekCteni {
    Nacteno,  // read
    Chybi,    // no file at the path: nothing changed, no message
    Chyba,    // the message was shown: the file cannot be read, is damaged or
              // holds a value that does not convert
};

// The route of a trip's track: over the places and paths of a region, or
// made of a recorded GPS track (a TTrasaSVlastnimiMisty, which owns its
// places and paths).
using TTrasaVyletu = std::unique_ptr<TTrasa>;

inline constexpr const char* NazevDnkVArchivu = "denik.dnk";
// The diary window's working archive; other live diaries use names of their own.
inline constexpr const char* PracovniArchivDeniku = "temp.dnz";

class TDenik : public TZakladniInfo {
public:
    // The working archive is the file of that name (only its last part
    // counts) in the private temporary folder; a file left there by an
    // earlier diary is deleted.
    explicit TDenik(const std::string& pracovniSoubor = PracovniArchivDeniku);
    TDenik(const TDenik&) = delete;
    TDenik& operator=(const TDenik&) = delete;
    ~TDenik() override;

    // The working archive's full path (empty when no temporary folder exists).
    const std::string& PracovniSoubor() const { return pracovniSoubor_; }
    // A copy for a job on another thread: the trips copied, the working
    // archive copied to `pracovniSoubor` (in the temporary folder, as the
    // constructor takes it), and the tracks it opens extracted as `nahled`
    // plus the extension, so that it never touches this diary's files.
    // Null when the archive could not be copied.
    std::unique_ptr<TDenik> KopieProPraci(const std::string& pracovniSoubor, const std::string& nahled) const;

    // --- trips (file order, added trips at the end) ----------------------
    int PocetVyletu() const { return int(vylety_.size()); }
    // 0 <= index < PocetVyletu().
    TVylet* DejVylet(int index) const { return vylety_[size_t(index)].get(); }
    // The caller has given the trip its id (NoveId()).
    void PridejVylet(std::unique_ptr<TVylet> vylet);
    // Removes the trip's track entry from the working archive, then the
    // trip; the others keep their order.
    void SmazVylet(TVylet* vylet);
    // The largest id, -1 for an empty diary.
    int MaxId() const;
    // MaxId() + 1; past the largest int, the smallest id not taken.
    int NoveId() const;

    // --- ".dnk" -------------------------------------------------------------
    // The bytes of the ".dnk" file of all trips.
    std::string ObsahDnk() const;
    // Writes the ".dnk" file; on failure shows the disk-write message.
    bool UlozDnk(const std::string& cesta) const;
    // Appends the trips of a ".dnk" file. A damaged file or a value that
    // does not convert shows its message and appends nothing.
    TVysledekCteni NactiDnk(const std::string& cesta);
    // Opening an old ".dnk": the file's trips replace the diary's and the
    // working archive is rebuilt from their track sources (Uloz). Nothing
    // changes when either fails.
    TVysledekCteni OtevriDnk(const std::string& cesta, const std::string& slozkaMap, TStat* stat,
                             bl::ProgressSink* postup = nullptr);

    // --- ".dnz" -------------------------------------------------------------
    // The archive's trips replace the diary's, and the archive becomes the
    // working archive (an archive without "denik.dnk" gives no trips). A
    // file that is no archive or a damaged "denik.dnk" shows its message and
    // changes nothing.
    TVysledekCteni Otevri(const std::string& cesta);
    // Saves the diary into the ".dnz": the working archive with a fresh
    // "denik.dnk"; without a working archive the target's other entries
    // stay. The new archive is written beside the target and renamed over
    // it, so a failed save (disk-write message) leaves the old one whole.
    bool UlozJako(const std::string& cesta);
    // Builds a fresh archive at the target from the trips' own track
    // sources (saved routes of installed maps, outside files): each trip
    // then names its entry, or none, and forgets its source. A failed save
    // leaves the trips and the target as they were.
    bool Uloz(const std::string& slozkaMap, const std::string& cil, TStat* stat,
              bl::ProgressSink* postup = nullptr);

    // Extracts the trip's track from the working archive into the temporary
    // folder as "temp_prohlizet<extension>" and opens it: a ".t" route file
    // with its own places and paths, or, with `spojitOblasti`, over its
    // regions loaded and joined from the catalogue; a GPS file as its first
    // track, else its first route, else an empty route. The slots receive
    // the route and the region (none for a GPS file); the region that was
    // in the slot is deleted. Returns the extracted file's path, or "" when
    // the trip has no track or no route came of it.
    std::string OtevriSouborVyletu(const TVylet& vylet, TStat* stat, std::unique_ptr<TOblast>& oblast,
                                   TTrasaVyletu& trasa, bool spojitOblasti, const std::string& slozkaMap,
                                   bl::ProgressSink* postup = nullptr);

private:
    static void DejId(std::vector<std::unique_ptr<TVylet>>& vylety);

    std::vector<std::unique_ptr<TVylet>> vylety_;
    std::string pracovniSoubor_;
    std::string nahled_ = "temp_prohlizet";  // OtevriSouborVyletu's file, without extension
};

// Changes of the working archive: track entries added and removed, written
// together by Zavri. Without Zavri nothing is written and the trips keep
// their entries as before.
class TUpravaArchivu {
public:
    explicit TUpravaArchivu(const TDenik& denik);
    TUpravaArchivu(const TUpravaArchivu&) = delete;
    TUpravaArchivu& operator=(const TUpravaArchivu&) = delete;
    ~TUpravaArchivu();

    // Takes the file into the archive as the trip's entry "<ID><extension>"
    // (an entry of that name is replaced, the trip's entry of another
    // extension deleted) and names it in SouborVArchivu.
    // The file must be a regular file with a track's extension; it is read
    // when the archive is written.
    bool Vloz(TVylet& vylet, const std::string& soubor);
    // Deletes the trip's entry and empties SouborVArchivu.
    void Odeber(TVylet& vylet);
    // Writes the archive. On failure shows the disk-write message and gives
    // the trips their entries back.
    bool Zavri();

private:
    void Vrat();

    bl::ZipArchive archiv_;
    bool otevreno_ = false;
    std::vector<std::pair<TVylet*, std::string>> puvodni_;
};

// Puts the trip's track from its source where an archive can take it: a
// saved route of an installed map is written as the route file "<zaklad>.t"
// in the temporary folder, an outside file (a regular file with a path from
// the root and a track's extension) is used as it lies. Returns that file,
// or "" when the trip has no usable source. `cache` keeps the last loaded
// region across calls (the caller deletes it); the progress moves by `krok`
// for an outside file and by the region loader's shares.
std::string UlozSouborVyletu(const TVylet& vylet, const std::string& slozkaMap, TStat* stat,
                             std::unique_ptr<TOblast>& cache, const std::string& zaklad,
                             bl::ProgressSink* postup = nullptr, int krok = 0);

// Reads the trips of ".dnk" bytes, each completed from its distance, speed
// and time; their ids are as the file gives them (-1 where it gives none). A
// value that does not convert raises bl::ConversionError, a record cut off
// by the end of the bytes raises TPoskozenyDenik; a lone last byte is no trip.
class TPoskozenyDenik : public std::runtime_error {
public:
    TPoskozenyDenik() : std::runtime_error("the file ends inside a record") {}
};
std::vector<std::unique_ptr<TVylet>> CtiVylety(std::string_view bajty);
