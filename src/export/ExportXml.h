#pragma once
// The XML document of a route for other web sites: root element "data" in
// Windows-1250, with the route's places and paths in travel order, its
// statistics, and the names of the profile and map pictures written beside
// it. The summer photos and texts of its places are written beside it too.
//
// Every text is escaped ("&", "<", ">", '"', "'"), and a character that
// Windows-1250 cannot hold is written as a character reference, so the
// document is always well-formed. A media item's stored name may come from
// a region file of anyone: only its last component is used, so no file is
// ever written outside the output folder.
#include <string>

class TOblast;
class TTrasa;
struct TNazvyKonstant;
struct TTabulka;

// The files of an export to the chosen path P: P itself when its first
// ".xml" (any case) ends it, else P + ".xml"; the pictures "<base>-profil.jpg"
// and "<base>-mapa.jpg" in the same folder, base being the file name without
// that ".xml".
struct TSouboryXml {
    std::string Dokument;
    std::string Slozka;   // ends with "/"
    std::string Zaklad;   // the base name
    std::string Profil, Mapa;            // full paths of the pictures
    std::string NazevProfilu, NazevMapy;  // their names in the document
};
TSouboryXml SouboryXml(const std::string& zvolenaCesta);

// The name a media item's file gets in the output folder.
std::string BezpecnyNazevMedia(const std::string& ulozenyNazev, int id);

struct TVstupXml {
    const TTrasa* Trasa = nullptr;
    const TOblast* Oblast = nullptr;  // its media stream holds the items' bytes
    const TTabulka* Statistika = nullptr;
    const TNazvyKonstant* Nazvy = nullptr;
    bool AutoNazev = true;  // setting Itinerar/AutoNazev
    int ZapisPolohy = 2;    // setting Prostredi/ZapisPolohy
};

// The document's bytes (Windows-1250).
std::string DokumentXml(const TVstupXml& vstup, const std::string& nazevProfilu, const std::string& nazevMapy);

// Writes the two pictures (JPEG bytes; an empty one is not written), the
// media files and the document. False, with the reason, when the document
// could not be written; a media file that cannot be written is skipped.
bool ZapisXml(const std::string& zvolenaCesta, const TVstupXml& vstup, const std::string& profilJpg,
              const std::string& mapaJpg, std::string& chyba);
