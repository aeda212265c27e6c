#pragma once
// Media items: the photos and texts that places carry. The bytes of all media
// of a region live in one media stream (TProudMedii, the whole "<name>.dat"
// held in memory and owned by the region); an item (TData) only describes
// one file inside it: its byte range [Pozice, Pozice + Velikost), its file
// name, a note and its kind.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class QPainter;
struct TNazvyKonstant;

// Kinds of media items (TData::Druh). Anything else read from a file or a
// record is stored as 0, so no table is ever indexed by a stray value.
namespace druhDat {
constexpr int Zadny = 0;
constexpr int LetniFotka = 1;       // JPEG
constexpr int ProstyText = 2;       // TXT
constexpr int FormatovanyText = 3;  // RTF
constexpr int ZimniFotka = 4;       // JPEG
}  // namespace druhDat

// A file that cannot be opened, read or written. what() names the failure
// and the file for diagnostics; what the user is told comes from the message
// table (a read error, or the failed write), with cesta().
class ChybaSouboru : public std::runtime_error {
public:
    ChybaSouboru(const std::string& zprava, const std::string& cesta);
    const std::string& cesta() const { return cesta_; }

private:
    std::string cesta_;
};

// The region's media stream: the bytes of every media item back to back, no
// header. The region owns one (std::unique_ptr<TProudMedii>, null when the
// region has no "<name>.dat") and hands it to the item operations below.
// Offsets and sizes are 64-bit throughout.
class TProudMedii {
public:
    TProudMedii() = default;
    explicit TProudMedii(std::string bajty) : bajty_(std::move(bajty)) {}

    std::int64_t Velikost() const { return std::int64_t(bajty_.size()); }
    const std::string& Bajty() const { return bajty_; }

    // Whether [pozice, pozice + velikost) lies wholly inside the stream
    // (negative values never do).
    bool ObsahujeUsek(std::int64_t pozice, std::int64_t velikost) const;
    // The bytes of that range; nullopt when it is not inside the stream, so a
    // damaged offset is never taken for data.
    std::optional<std::string_view> Usek(std::int64_t pozice, std::int64_t velikost) const;

    void Pripoj(std::string_view bajty) { bajty_.append(bajty); }
    // Removes the range; false (and nothing removed) when it is not inside.
    bool Vyjmi(std::int64_t pozice, std::int64_t velikost);
    void Vyprazdni() { bajty_.clear(); }

    // Replaces the content with the whole file; false (content unchanged)
    // when it is not a regular file or cannot be read.
    bool NactiZeSouboru(const std::string& cesta);
    // Writes the whole stream through a temporary file renamed over the
    // target; false when that failed (the old file is then left as it was).
    bool UlozDoSouboru(const std::string& cesta) const;

private:
    std::string bajty_;
};

// Where a photo goes in its box: the rectangle (x, y, w, h) and whether the
// image is stretched into it (otherwise drawn at its own size at (x, y)).
struct TUmisteniFotky {
    int x = 0, y = 0, w = 0, h = 0;
    bool roztazeno = false;
    bool operator==(const TUmisteniFotky&) const = default;
};

// Where ZobrazText puts a text. The media and place dialogs implement it
// over their memo (QPlainTextEdit) and rich edit (QTextEdit).
class TZobrazeniTextu {
public:
    virtual ~TZobrazeniTextu() = default;
    // Hide both controls and clear what they showed.
    virtual void Skryj() = 0;
    // Show the memo with this plain text (UTF-8, lines ended by '\n').
    virtual void ZobrazProstyText(const std::string& text) = 0;
    // Show the rich edit with this HTML (for QTextEdit::setHtml).
    virtual void ZobrazFormatovanyText(const std::string& html) = 0;
};

class TData {
public:
    TData() = default;

    int ID = 0;
    std::int64_t Pozice = 0;    // byte offset in the media stream
    std::int64_t Velikost = 0;  // number of bytes
    std::string NazevSouboru;
    std::string Poznamka;
    int Druh = druhDat::Zadny;
    // Full path of the file the item was added from. Carried only by the
    // "DATA|" record: a journal replay adds the file again from there.
    std::string ZdrojovySoubor;

    // A copy of everything but ZdrojovySoubor (the caller owns it).
    std::unique_ptr<TData> VytvorKopii() const;

    // One field by its number, for the region file and the "DATA|" record:
    // 0 ID, 1 Pozice, 2 Velikost, 3 Druh, 4 NazevSouboru, 5 Poznamka,
    // 6 ZdrojovySoubor; other numbers are ignored. A number that is not an
    // integer raises bl::ConversionError; a kind outside 0..4 is stored as 0.
    void NastavPolozku(int pole, const std::string& hodnota);

    // "DATA|ID|Pozice|Velikost|Druh|NazevSouboru|Poznamka|ZdrojovySoubor|",
    // the three texts escaped.
    std::string UlozDoTextu() const;
    // Reads a "DATA|" record. The offset and size in it are skipped: a record
    // never moves an item within the stream.
    void NactiZTextu(std::string_view zaznam);

    // The item's record of the region file's media section: tags 0 ID,
    // 1 Pozice, 2 Velikost, 3 Druh, 5 Poznamka (left out when empty) and
    // last 4 NazevSouboru with the end byte `konec` (1 when another item
    // follows, 0 after the last). ZdrojovySoubor is not stored.
    void ZapisDoOblasti(std::string& soubor, int konec) const;

    // Appends the whole file to the end of the stream and describes it here:
    // Pozice = the stream's size before, Velikost = the file's size, the
    // given id, ZdrojovySoubor and NazevSouboru (file-name part) when they
    // were empty, and the kind from the lower-cased extension (".jpg" and
    // ".jpeg" 1, ".txt" 2, ".rtf" 3; other extensions keep Druh). A path
    // that is not a regular file (a folder, a device, a FIFO) or cannot be
    // read raises ChybaSouboru, and then nothing changes.
    void PridejSoubor(TProudMedii& proud, const std::string& cesta, int id);
    // The same for bytes already read from the file `cesta` (the media
    // manager reads every file before it changes anything). Never throws.
    void PridejBajty(TProudMedii& proud, std::string_view bajty, const std::string& cesta, int id);

    // Cuts this item's bytes out of the stream. The offsets of other items
    // are not changed here: on true the region moves the later ones down by
    // Velikost. False when the item's range is not inside the stream: then
    // nothing is cut and no offset must move.
    bool VyjmiZProudu(TProudMedii& proud) const;

    // The rectangle of an image of sirka x vyska in a box of W x H: an image
    // larger than the box is scaled down to fit it with its proportions
    // kept (sizes truncated to whole pixels), a smaller one keeps its size;
    // centred.
    static TUmisteniFotky UmisteniFotky(int sirka, int vyska, int W, int H);
    // Decodes the item's bytes as a picture and draws it into the box
    // (0, 0, W, H) by UmisteniFotky, clipped to the box. Nothing without a
    // stream. Bytes that are out of the stream or do not decode draw a
    // placeholder (light grey box with a cross). True when the photo itself
    // was drawn.
    bool VykresliJpeg(QPainter& platno, int W, int H, const TProudMedii* proud) const;
    // Draws the placeholder of a photo that cannot be shown.
    static void VykresliNahradu(QPainter& platno, int W, int H);

    // Hides both controls; with a stream shows a plain text (kind 2) in the
    // memo or a rich text (kind 3, RTF converted to HTML) in the rich edit.
    // Other kinds, and bytes out of the stream, leave both hidden (false).
    bool ZobrazText(TZobrazeniTextu& cil, const TProudMedii* proud) const;
    // The text of a TXT item: UTF-8 with or without a byte-order mark, UTF-16
    // with its mark, otherwise Windows-1250; CR LF and lone CR become LF.
    static std::string DekodujProstyText(std::string_view bajty);

    // Writes the item's bytes into the file (created or replaced, through a
    // temporary file). False when there is no stream or the item's range is
    // not inside it (then no file is written). A target that cannot be
    // written raises ChybaSouboru.
    bool UlozDoSouboru(const std::string& cesta, const TProudMedii* proud) const;

    // The vocabulary's name of the kind (1 "jpg letní", 2 "txt", 3 "rtf",
    // 4 "jpg zimní"), otherwise "".
    std::string NazevDruhu(const TNazvyKonstant& nazvy) const;

    // The texts of the item's row in the media window, in column order
    // ("Název souboru", "ID", "Pozice", "Velikost", "Typ", note): the list
    // view puts the first in the caption, the rest in sub-items, and keeps
    // the item as the row's data.
    std::vector<std::string> SloupceSeznamu(const TNazvyKonstant& nazvy) const;
};
