/*
 * Builds the display texts of a place, copies its fields, and converts it to and from its two
 * stored forms. Both forms number the fields alike: UlozDoSouboru writes the numbers as tags,
 * while UlozDoTextu relies on the order of its calls, and NastavPolozku assigns a field by that
 * number. The exception is field 8, the media, stored as IDs in the region file and as names in
 * the text record. A new field therefore has to be added to both writers, to NastavPolozku and to
 * kopiruj.
 */
#include "model/TUzel.h"

#include <algorithm>

#include "model/Formaty.h"
#include "model/Kodovani.h"
#include "model/TData.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TUkazateleNaData.h"
#include "model/TextyKrokuItinerare.h"
#include "platform/Numbers.h"

namespace {

// ID 12 gives "(12)".
std::string vZavorkach(int id)
{
    std::string s = "(";  // appended: see TEntita::NazevNeboId
    s += std::to_string(id);
    s += ')';
    return s;
}


// The first code of `dalsi` missing from `predchozi`.
int prvniChybejici(const TZnaceni& dalsi, const TZnaceni& predchozi)
{
    for (int kod : dalsi.Kody())
        if (!predchozi.Obsahuje(kod))
            return kod;
    // Zero stands for "nothing missing", and the caller tests the result as a condition, so a code
    // 0 could not be reported.
    return 0;
}

}  // namespace

// --- TUzel --------------------------------------------------------------

TUzel::TUzel() : SeznamDat(std::make_unique<TUkazateleNaData>()), Svy(std::make_unique<TSvy>()) {}

// Defined here, where TUkazateleNaData is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete the list.
TUzel::~TUzel() = default;

std::string TUzel::NazevNeboId() const
{
    return Nazev.empty() ? vZavorkach(ID) : Nazev;
}

std::string TUzel::NazevKrizeni(bool sId) const
{
    if (!Nazev.empty())
        return Nazev;
    // Nameless and null paths are skipped, and the first name differing from the first one found
    // ends the search. Paths named A, (none), A, B give "A x B"; if all the names are the same,
    // the ID rule below applies.
    if (PocetHran() > 2) {
        const std::string* prvni = nullptr;
        for (const THrana* h : HranyUzlu) {
            if (!h || h->Nazev.empty())
                continue;
            if (!prvni)
                prvni = &h->Nazev;
            else if (h->Nazev != *prvni)
                return *prvni + " x " + h->Nazev;
        }
    }
    return sId ? vZavorkach(ID) : std::string();
}

std::string TUzel::TextKrokuItinerare(const THrana* predchozi, const THrana* dalsi, const TNazvyKonstant& nazvy,
                                      const TTextyKrokuItinerare& texty) const
{
    // Asked without the ID, so an empty text means the place has no name of its own and the
    // comparison of the two paths decides.
    if (std::string t = NazevKrizeni(false); !t.empty())
        return t;
    if (!predchozi || !dalsi)
        return vZavorkach(ID);
    // Kind 0 on either side makes no change to report, and the markings are compared instead.
    if (predchozi->TypCesty != 0 && dalsi->TypCesty != 0 && predchozi->TypCesty != dalsi->TypCesty)
        return DoplnHodnoty(texty.ZmenaTypuCesty,
                            {nazvy.TypCesty(predchozi->TypCesty), nazvy.TypCesty(dalsi->TypCesty)});
    // A marking that starts takes precedence over one that ends, and one change is reported. From
    // codes 1, 2 to codes 2, 3 the text announces the start of 3 and leaves out the end of 1.
    const auto zmena = [&texty](const TZnaceni& p, const TZnaceni& d, const auto& nazev) -> std::string {
        if (int kod = prvniChybejici(d, p))
            return DoplnHodnoty(texty.ZacatekZnaceni, {nazev(kod)});
        if (int kod = prvniChybejici(p, d))
            return DoplnHodnoty(texty.KonecZnaceni, {nazev(kod)});
        return {};
    };
    // Foot markings come first; cycle markings are looked at only when the foot markings are the
    // same set.
    if (std::string t = zmena(*predchozi->SeznamPesi, *dalsi->SeznamPesi,
                              [&](int k) { return nazvy.ZnaceniPesi(k); });
        !t.empty())
        return t;
    if (std::string t = zmena(*predchozi->SeznamCyklo, *dalsi->SeznamCyklo,
                              [&](int k) { return nazvy.ZnaceniCyklo(k); });
        !t.empty())
        return t;
    return vZavorkach(ID);
}

std::string TUzel::PoznamkaSVelkymPismenem() const
{
    return SVelkymPismenem(Poznamka);
}

std::string TUzel::TextSouradnice(bool sirka, int zapis) const
{
    return FormatujSouradnici(sirka ? Y : X, sirka, zapis);
}

std::vector<std::string> TUzel::SloupceSeznamu(const TNazvyKonstant& nazvy) const
{
    std::vector<std::string> v;
    v.reserve(PocetSloupcuSeznamu);
    // Each text comes from SloupecSeznamu, so a whole row and a column asked for alone cannot
    // differ.
    for (int i = 0; i < PocetSloupcuSeznamu; ++i)
        v.push_back(SloupecSeznamu(nazvy, i));
    return v;
}

std::string TUzel::SloupecSeznamu(const TNazvyKonstant& nazvy, int sloupec) const
{
    // The cases must cover 0 to PocetSloupcuSeznamu - 1, so a new column changes that constant as
    // well. Latitude comes before longitude here, the reverse of the stored records.
    switch (sloupec) {
    case 0: return NazevNeboId();
    case 1: return std::to_string(ID);
    case 2: return nazvy.TypMista(TypMista);
    case 3: return std::to_string(Dulezitost);
    case 4: return bl::formatFloat(Vyska);
    case 5: return bl::formatFloat(Y);
    case 6: return bl::formatFloat(X);
    case 7: return PoznamkaSVelkymPismenem();
    case 8: return std::to_string(SeznamDat->PocetFotek());
    case 9: return std::to_string(SeznamDat->PocetTextu());
    case 10: return Svy->UlozDoTextu();
    case 11: return IdCertifikace;
    default: return {};
    }
}

bool TUzel::JeZvlastniDruh() const
{
    return TypMista == TypTuristickaZnamka || TypMista == TypBezeckyRozcestnik || TypMista == TypSkiareal;
}

void TUzel::kopiruj(const TUzel& z, TUzel& c, int cisloOblasti)
{
    if (&z == &c)
        return;
    // The path pointers are copied as they are, so both places then list the same paths. The media
    // list is a separate one made by its own Kopiruj.
    c.HranyUzlu = z.HranyUzlu;
    c.SeznamDat = z.SeznamDat->Kopiruj();
    c.Vyska = z.Vyska;
    c.TypMista = z.TypMista;
    c.Dulezitost = z.Dulezitost;
    c.X = z.X;
    c.Y = z.Y;
    c.Nazev = z.Nazev;
    c.Poznamka = z.Poznamka;
    c.ID = z.ID;
    c.Text9 = z.Text9;
    c.Text13 = z.Text13;
    c.Priznak10 = z.Priznak10;
    c.ZobrazovatVysku = z.ZobrazovatVysku;
    c.IdCertifikace = z.IdCertifikace;
    c.Text15 = z.Text15;
    c.Svy = z.Svy->Kopiruj(cisloOblasti);
}

void TUzel::Kopiruj(TUzel* zdroj, TUzel* cil, bool prohodit, int cisloOblasti)
{
    // Swaps just the local pointers, so the caller's stay as they were. Neither may be null, as
    // both are dereferenced next.
    if (prohodit)
        std::swap(zdroj, cil);
    kopiruj(*zdroj, *cil, cisloOblasti);
}

std::unique_ptr<TUzel> TUzel::VytvorKopii(int cisloOblasti) const
{
    auto kopie = std::make_unique<TUzel>();
    kopiruj(*this, *kopie, cisloOblasti);
    return kopie;
}

// Sets one field and leaves the rest alone; an unknown tag is ignored. A number that fails to
// convert leaves the fields set by earlier calls in place.
void TUzel::NastavPolozku(int tag, std::string_view text)
{
    switch (tag) {
    case 0: ID = bl::parseInt(text); break;
    case 1: Nazev = text; break;
    case 2: Vyska = bl::parseDecimal(text); break;
    case 3: {
        const int typ = bl::parseInt(text);
        // A kind outside 0 to PocetTypuMista - 1 becomes 0; -1, for example, is stored as 0.
        TypMista = typ >= 0 && typ < PocetTypuMista ? typ : 0;
        break;
    }
    case 4: X = bl::parseDecimal(text); break;
    case 5: Y = bl::parseDecimal(text); break;
    case 6: Poznamka = text; break;
    case 7: Dulezitost = bl::parseInt(text); break;
    // Collects the IDs alone, one per call, and does not fill SeznamDat. NactiZTextu handles its
    // field 8 itself, since that one holds names.
    case 8: IdDat.push_back(bl::parseInt(text)); break;
    case 9: Text9 = text; break;
    case 10: Priznak10 = text == "1"; break;
    case 11: ZobrazovatVysku = text == "1"; break;
    case 12: Svy->NactiZTextu(text); break;
    case 13: Text13 = text; break;
    case 14:
        // The text "0" leaves IdCertifikace unchanged, which in a new place means empty.
        if (text != "0")
            IdCertifikace = text;
        break;
    case 15: Text15 = text; break;
    default: break;
    }
}

void TUzel::UlozDoSouboru(std::string& soubor, int konec) const
{
    const int dalsi = kodovani::DalsiPolozka;
    const auto text = [&](int tag, std::string_view t) { ZapisPolozku(tag, t, dalsi, soubor); };
    text(0, std::to_string(ID));
    text(1, Nazev);
    text(2, bl::formatFloat(Vyska));
    text(3, std::to_string(TypMista));
    text(4, bl::formatFloat(X));
    text(5, bl::formatFloat(Y));
    text(6, Poznamka);
    text(9, Text9);
    // The flags are written only when set; a reader starting from a new place keeps their default,
    // false.
    if (Priznak10)
        text(10, "1");
    if (ZobrazovatVysku)
        text(11, "1");
    text(12, Svy->UlozDoTextu());
    text(13, Text13);
    text(14, IdCertifikace);
    text(15, Text15);
    std::vector<std::string> idDat;
    for (const TData* d : SeznamDat->Prvky())
        if (d)
            idDat.push_back(std::to_string(d->ID));
    ZapisSeznam(8, idDat, dalsi, soubor);
    // Written last, out of tag order, because this field carries the end byte `konec`. Importance
    // has a value in every place, so the record is closed even when there are no media.
    ZapisPolozku(7, std::to_string(Dulezitost), konec, soubor);
}

std::string TUzel::UlozDoTextu() const
{
    // Media names are escaped one by one, so a ';' in a name cannot split it.
    std::string media;
    for (const TData* d : SeznamDat->Prvky())
        if (d)
            media += EscapujText(d->NazevSouboru) + ";";
    TTextovyZaznam z("UZEL");
    // The order of the calls is the field number seen by NactiZTextu: Dulezitost is the eighth
    // call and so field 7, the media the ninth and so field 8.
    z.Cele(ID)
        .Text(Nazev)
        .Cislo(Vyska)
        .Cele(TypMista)
        .Cislo(X)
        .Cislo(Y)
        .Text(Poznamka)
        .Cele(Dulezitost)
        .Surovy(media)
        .Text(Text9)
        .Logicka(Priznak10)
        .Logicka(ZobrazovatVysku)
        .Surovy(Svy->UlozDoTextu())
        .Text(Text13)
        .Text(IdCertifikace)
        .Text(Text15);
    return z.Text();
}

void TUzel::NactiZTextu(std::string_view text, const TUkazateleNaData& mediaOblasti)
{
    // Emptied first, so reading into a place already in use replaces its media instead of adding
    // to them.
    SeznamDat->Vyprazdni();
    constexpr int PoleMedii = 8;
    CtiTextovyZaznam(
        text,
        [&](int pole, const std::string& hodnota) {
            // Every field but the media goes to NastavPolozku under its position in the record.
            if (pole != PoleMedii) {
                NastavPolozku(pole, hodnota);
                return;
            }
            // Each name is unescaped before the lookup, undoing what UlozDoTextu did. A name not
            // found in `mediaOblasti` is left out, and the list receives pointers to the region's
            // own items.
            CtiSeznamSeStredniky(hodnota, TNeukoncenyPrvek::Nic, [&](std::string_view nazev) {
                if (TData* d = mediaOblasti.NajdiPodleNazvu(OdescapujText(nazev)))
                    SeznamDat->Pridej(d);
            });
        },
        0, {PoleMedii});
}
