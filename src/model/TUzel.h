#pragma once
// A place: a node of the routing graph and a named point of the map, with
// its media items and its seams to the same place in neighbouring regions.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/TSvy.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TypyMista.h"
#include "model/TZakladniInfo.h"

class THrana;
class TUkazateleNaData;
struct TNazvyKonstant;
struct TTextyKrokuItinerare;

class TUzel : public TRozsireneInfo {
public:
    TUzel();
    TUzel(const TUzel&) = delete;
    TUzel& operator=(const TUzel&) = delete;
    ~TUzel() override;

    TVektorHran HranyUzlu;                       // paths ending here, not owned
    std::unique_ptr<TUkazateleNaData> SeznamDat;  // list owned, items not
    std::string Text9;
    std::string Text13;
    int Dulezitost = 5;
    double Vyska = 0;
    int TypMista = 0;
    double X = 0;  // longitude
    double Y = 0;  // latitude
    bool Priznak10 = false;
    bool ZobrazovatVysku = false;
    std::string IdCertifikace;
    std::string Text15;
    std::unique_ptr<TSvy> Svy;

    // Working state of one route search; never stored or copied.
    std::uint8_t Navstiveny = 0;
    double Cena = 0;
    TUzel* PredchoziUzel = nullptr;
    THrana* PredchoziHrana = nullptr;

    int PocetHran() const { return HranyUzlu.Pocet(); }
    // Path i counted from 1.
    THrana* Hrana(int i) const { return HranyUzlu.Prvek(i - 1); }
    void PridejHranu(THrana* hrana) { HranyUzlu.Pridej(hrana); }
    void OdeberHranu(const THrana* hrana) { HranyUzlu.Odeber(hrana); }
    void OdeberVsechnyHrany() { HranyUzlu.Vyprazdni(); }

    // The name, or "(ID)".
    std::string NazevNeboId() const;
    // The name; a nameless crossing of more than two paths as "A x B"; else
    // "(ID)" with `sId`, an empty text without.
    std::string NazevKrizeni(bool sId) const;
    // The itinerary's text of this place between two paths: its crossing
    // name, else the change of path kind or of marking in the words of
    // `texty`, else "(ID)".
    std::string TextKrokuItinerare(const THrana* predchozi, const THrana* dalsi, const TNazvyKonstant& nazvy,
                                   const TTextyKrokuItinerare& texty) const;
    std::string PoznamkaSVelkymPismenem() const;
    // Y (sirka) or X in the coordinate notation 0..2.
    std::string TextSouradnice(bool sirka, int zapis) const;
    // One row of a place list view: the caption, then the sub-items.
    std::vector<std::string> SloupceSeznamu(const TNazvyKonstant& nazvy) const;
    // One column of that row alone (empty beyond the last), for lists that
    // make only the texts they show.
    static constexpr int PocetSloupcuSeznamu = 12;
    std::string SloupecSeznamu(const TNazvyKonstant& nazvy, int sloupec) const;
    int IkonaSeznamu() const { return TypMista; }
    // Tourist stamp, cross-country signpost or ski resort.
    bool JeZvlastniDruh() const;
    // Whether the height field holds the place's height: a tourist stamp's
    // holds the stamp's number.
    bool MaVysku() const { return TypMista != TypTuristickaZnamka; }

    // Copies the fields (not IdDat nor the search state); with `prohodit`
    // the first argument receives the second's fields. Seams are copied with
    // TSvy::Kopiruj(cisloOblasti).
    static void Kopiruj(TUzel* zdroj, TUzel* cil, bool prohodit, int cisloOblasti);
    std::unique_ptr<TUzel> VytvorKopii(int cisloOblasti) const;

    void NastavPolozku(int tag, std::string_view text);
    // Appends the region-file record; `konec` is the end byte of the last
    // field (1 another place follows, 0 last of the section).
    void UlozDoSouboru(std::string& soubor, int konec) const;
    std::string UlozDoTextu() const;
    // Reads a "UZEL|" record; media names are looked up in `mediaOblasti`.
    // A bad number raises bl::ConversionError.
    void NactiZTextu(std::string_view text, const TUkazateleNaData& mediaOblasti);

private:
    static void kopiruj(const TUzel& z, TUzel& c, int cisloOblasti);
};
