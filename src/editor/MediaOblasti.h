#pragma once
// The media manager's changes of a region without its window: adding files
// to the media stream and removing an item, each as one group of the
// journal, so one undo takes the whole command back.
#include <atomic>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class TData;
class TOblast;

namespace mediaoblasti {

// The answer to "replace the item of this name?"; a question closed by Esc
// or the close box is Ne.
enum class TOdpoved { Ano, Ne, Vse };

struct TVysledekPripojeni {
    int Pridano = 0;     // new items
    int Nahrazeno = 0;   // items whose bytes were replaced
    int Preskoceno = 0;  // duplicates answered No
    // Files that could not be read, and empty ones: reported and skipped,
    // before anything changed. Each with the file layer's reason, or the
    // empty file's message.
    std::vector<std::pair<std::string, std::string>> Necitelne;
};

// Files read whole, before anything of the region changes.
struct TPrecteneSoubory {
    struct TSoubor {
        std::string Cesta, Nazev, Bajty;
    };
    std::vector<TSoubor> Soubory;
    // Files that could not be read, each with the file layer's reason, and
    // empty files with FMedia.PrazdnySoubor (an item without bytes is no
    // medium).
    std::vector<std::pair<std::string, std::string>> Necitelne;
};
// Reads the files (on any thread: it touches no region); a raised
// `zruseno` stops it between two files. `postup` gets 0..100.
TPrecteneSoubory PrectiSoubory(const std::vector<std::string>& soubory, const std::atomic<bool>* zruseno = nullptr,
                               const std::function<void(int)>& postup = nullptr);
// The second half of PripojSoubory, over files read before.
TVysledekPripojeni PripojPrectene(TOblast& oblast, TPrecteneSoubory prectene,
                                  const std::function<TOdpoved(const std::string& nazev)>& nahradit);

// Appends the files, in this order, to the region's media stream (which it
// must have). Every file is read whole first, so a file that cannot be read
// changes nothing. An item of the same name (or a photo named so without
// ".jpg") is replaced when `nahradit` answers Ano or Vse (after Vse no more
// questions); it keeps its id, name, source path and places. The journal
// gets "ZACATEK", a "VYTVORENI DATA|" line per new item ("ODSTRANENI" then
// "VYTVORENI" per replaced one) and "KONEC"; nothing when nothing changed.
TVysledekPripojeni PripojSoubory(TOblast& oblast, const std::vector<std::string>& soubory,
                                 const std::function<TOdpoved(const std::string& nazev)>& nahradit);

// Removes the item from the stream (later offsets move down by its size),
// from every place (each journalled) and from the region, then deletes it:
// "ZACATEK", the places' "UPRAVA" lines, "ODSTRANENI DATA|" with its offset
// and size as they were, "KONEC". False (nothing changed) without a stream
// or when the item is not the region's.
bool OdstranMedium(TOblast& oblast, TData* data);

}  // namespace mediaoblasti
