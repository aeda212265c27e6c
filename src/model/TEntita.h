#pragma once
// A map object of a region: an area, a line or a label with its outline.
// Objects are drawn under the routing graph, stored in the region file and
// carried by the journal and the clipboard as "ENTITA|" text records.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/TBody.h"
#include "model/TZakladniInfo.h"

class QPainter;
class TPlatno;
struct TNazvyKonstant;

// Object kinds (TypObjektu).
namespace typentity {
constexpr int Plocha = 0;
constexpr int Linie = 1;
constexpr int Napis = 2;
constexpr int Pocet = 3;
constexpr int PocetPloch = 22;  // area subtypes 0..21
constexpr int PocetLinii = 15;  // line subtypes 0..14
}  // namespace typentity

// How the name is shown (ZobrazeniNazvu).
namespace zobrazeninazvu {
constexpr int Nenastaveno = 0;
constexpr int Nezobrazovat = 1;
constexpr int VodorovneDoprostred = 2;
constexpr int RotovanyPodel = 3;
}  // namespace zobrazeninazvu

// Pen and brush styles as the map draws objects; hatch names as the
// Windows canvas knows them.
enum class TStylStetce { Plny, Zadny, ZpetnaUhlopricka, Vodorovne, Krizove, DopreduUhlopricka, UhlopricnyKriz };

// The pen and brush an object is drawn with. What is not marked as set stays
// as the caller left it on the canvas.
struct TStylEntity {
    bool Pero = false;           // false: labels and unknown subtypes set nothing
    int SirkaPera = 1;
    bool PeroViditelne = true;   // false: the pen is cleared
    uint32_t BarvaPera = 0;      // 0x00BBGGRR
    bool Stetec = false;         // false: the brush stays unchanged
    TStylStetce StylStetce = TStylStetce::Plny;
    uint32_t BarvaStetce = 0;    // 0x00BBGGRR

    bool operator==(const TStylEntity&) const = default;
};

class TEntita : public TZakladniInfo {
public:
    TEntita();
    TEntita(const TEntita&) = delete;
    TEntita& operator=(const TEntita&) = delete;
    ~TEntita() override;

    int TypObjektu = typentity::Plocha;
    int Druh = 0;
    int ZobrazeniNazvu = zobrazeninazvu::Nenastaveno;
    // Outline: x = longitude, y = latitude; an area closes back to its first point.
    std::unique_ptr<TBody> BodyTvaru;

    // Nazev, or "(ID)" when the object has no name.
    std::string NazevNeboId() const;
    // The subtype's name; empty for a label or a subtype outside its table.
    std::string NazevDruhu(const TNazvyKonstant& nazvy) const;

    // Copies every field and a deep copy of the outline from `zdroj` to
    // `cil`; with `prohodit` from `cil` to `zdroj`.
    static void Kopiruj(TEntita* zdroj, TEntita* cil, bool prohodit = false);
    // A new copy; the caller owns it.
    TEntita* VytvorKopii() const;

    // One field of either serialised form. Numbers are converted strictly
    // (bl::ConversionError). Kind, subtype and name display outside their
    // tables are not taken: they fall back to 0.
    void NastavPolozku(int pole, std::string_view text);

    // "ENTITA|id|name|kind|subtype|lon;lat;lon;lat|note|display|"; name and
    // note escaped.
    std::string UlozDoTextu() const;
    // Reads an "ENTITA|" record (the keyword is not checked); the outline is
    // replaced, other fields keep their values until their field is read. An
    // outline point whose latitude is missing is dropped.
    void NactiZTextu(std::string_view text);

    // Appends the object's record of the region file; `konec` is the end
    // byte of its last field (1 another record follows, 0 last of the section).
    void UlozDoSouboru(std::string& soubor, int konec) const;
    // After a region-file record: a name display left at 0 gets the default
    // of the subtype, and an outline point whose latitude never arrived is
    // dropped.
    void DokonciNacteni();
    // The name display that the reader gives an object of this kind and
    // subtype stored with none (0): the subtype's table entry, 0 outside it.
    static int VychoziZobrazeniNazvu(int typ, int druh);

    // The pen and brush of this object. z: the map's scale measure, w: its
    // line-width factor, pozadi: the map's background colour (0x00BBGGRR).
    TStylEntity Styl(uint32_t pozadi, double z, double w) const;
    // Sets the painter's pen (and for areas the brush) to Styl().
    void NastavStyl(QPainter& platno, uint32_t pozadi, double z, double w) const;
    // The same on the map's canvas, whose own pen then draws with it too.
    void NastavStyl(TPlatno& platno, uint32_t pozadi, double z, double w) const;

    // The row of an object list: caption, ID, kind name, subtype name,
    // number of outline points, note.
    std::vector<std::string> SloupceSeznamu(const TNazvyKonstant& nazvy) const;
    // One column of that row alone (empty beyond the last).
    static constexpr int PocetSloupcuSeznamu = 6;
    std::string SloupecSeznamu(const TNazvyKonstant& nazvy, int sloupec) const;

private:
    void OdeberNedokoncenyBod();
};

// Applies a style to a painter (used by NastavStyl and by code that keeps styles).
void PouzijStyl(QPainter& platno, const TStylEntity& styl);
