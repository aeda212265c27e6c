/*
 * Turns the waypoints of WPT, KML and GPX text into new map places. Each reader makes one
 * TNovaMista, takes a node filled with defaults from nove(), overwrites what the file gives and
 * hands it to pridej(), which numbers, journals and appends it. The WPT reader goes byte by byte
 * and makes a place at a line end; the KML and GPX readers walk the tags and make one when a
 * coordinates or wpt element ends. A failure inside the loop stores its byte offset in chyba and
 * stops the loop, while places already appended stay.
 */
#include "gps/MistaZGps.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "gps/CteniBodu.h"
#include "gps/SkenerZnacek.h"
#include "gps/Soubory.h"
#include "model/TNazvyKonstant.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "model/TypyMista.h"
#include "platform/Numbers.h"
#include "regions/MalaPismena.h"
#include "regions/Upravy.h"

namespace {

double naMetry(double v) { return double(bl::roundHalfAway(v)); }

// Appends the new places to the list, with their journal lines.
class TNovaMista {
public:
    // Keeps references to the list and the defaults, so both must outlive it. The first free id is
    // taken once, here, so nothing else may append nodes while a reader runs, or ids could repeat.
    TNovaMista(TUkazateleNaUzly& mista, const TVychoziMisto& vychozi, std::vector<std::string>* zurnal)
        : mista_(mista), vychozi_(vychozi), zurnal_(zurnal), dalsiId_(mista.MaxId() + 1)
    {
    }

    // The default height, when one is given and is a number.
    bool vychoziVyska(std::optional<double>& v) const
    {
        // Blank text is no error: v stays empty, meaning no default. Text that is not a number or
        // is out of range returns false, and the readers then stop at offset 0 without making a
        // place.
        if (BezOkraju(vychozi_.Vyska).empty())
            return true;
        double h = 0;
        if (!ctenibodu::Cislo(vychozi_.Vyska, h) || !ctenibodu::PlatnaVyska(h))
            return false;
        v = naMetry(h);
        return true;
    }

    std::unique_ptr<TUzel> nove() const
    {
        // Only the name and note start from the defaults here. The readers apply the default kind
        // and height themselves, because their precedence differs between WPT and the other
        // formats.
        auto u = std::make_unique<TUzel>();
        u->Nazev = vychozi_.Nazev;
        u->Poznamka = vychozi_.Poznamka;
        return u;
    }

    void pridej(std::unique_ptr<TUzel> u)
    {
        // The id has to be in the node before UlozDoTextu makes its journal text. After release()
        // the list holds the node, so u must not be used again.
        u->ID = dalsiId_++;
        if (zurnal_)
            zurnal_->push_back(upravy::Vytvoreni(u->UlozDoTextu()));
        mista_.Pridej(u.release());
        ++pocet_;
    }
    int pocet() const { return pocet_; }
    const TVychoziMisto& vychozi() const { return vychozi_; }

private:
    TUkazateleNaUzly& mista_;
    const TVychoziMisto& vychozi_;
    std::vector<std::string>* zurnal_;
    int dalsiId_;
    int pocet_ = 0;
};

// The first place kind whose name in lower case begins with the item.
std::optional<int> druhPodleNazvu(const std::string& polozka, const TNazvyKonstant& nazvy)
{
    // The item must already be in lower case and not empty, since an empty one would match the
    // first kind. The lowest index wins when several names begin with the item.
    for (int i = 0; i < PocetTypuMista; ++i) {
        const std::string nazev = MalaPismena(nazvy.NazevTypuMista[size_t(i)]);
        if (nazev.compare(0, polozka.size(), polozka) == 0)
            return i;
    }
    return std::nullopt;
}

template <class F>
TVysledekNacteni zeSouboru(const std::string& soubor, F&& cti)
{
    // The file's bytes are a temporary that lives only for this call, so cti must not keep its
    // view of them after returning.
    return ctenibodu::CtiObsah(CtiCelySoubor(soubor), std::forward<F>(cti));
}

}  // namespace

// --- OziExplorer waypoints ------------------------------------------------------------

TVysledekNacteni CtiMistaZWpt(TUkazateleNaUzly& mista, std::string_view obsah, const TVychoziMisto& vychozi,
                              std::vector<std::string>* zurnal, const TNazvyKonstant& nazvy)
{
    TNovaMista nova(mista, vychozi, zurnal);
    std::optional<double> vychoziVyska;
    if (!nova.vychoziVyska(vychoziVyska))
        return ctenibodu::Zastaveno(obsah, 0, false);

    // What one line gives.
    struct TRadek {
        // Fields stay as text until the line ends, when misto() reads the numbers. The values 5
        // and 21 hold when the notation names no importance or kind.
        int poli = 0;
        std::string nazev;
        std::string sirka, delka, vyska;
        bool maVysku = false;
        int dulezitost = 5;
        int druh = 21;
        std::optional<std::string> n, p, v;
    } r;
    const auto polozka = [&](std::string text) {
        // Tested on its lower case; a name and a note keep their own.
        const std::string male = MalaPismena(ctenibodu::TextSouboru(text));
        // The order of the tests matters: a lone digit 1 to 5 is taken before the search among
        // kind names, while "6" goes on to that search. An item of the same sort later in the list
        // replaces an earlier one.
        if (male.size() == 1 && male[0] >= '1' && male[0] <= '5')
            r.dulezitost = male[0] - '0';
        else if (male.rfind("n=", 0) == 0)
            r.n = ctenibodu::TextSouboru(text.substr(2));
        else if (male.rfind("v=", 0) == 0)
            r.v = text.substr(2);
        else if (male.rfind("p=", 0) == 0)
            r.p = ctenibodu::TextSouboru(text.substr(2));
        else if (!male.empty())
            if (const std::optional<int> d = druhPodleNazvu(male, nazvy))
                r.druh = *d;
    };

    int radek = 1;
    size_t zacatekRadku = 0;
    std::string pole;
    std::vector<std::string> polozky;
    bool naZacatkuPole = true;
    std::optional<size_t> chyba;
    const auto vezmiPole = [&] {
        // Raised first, so fields are numbered from 1 as in the cases below. Fields without a case
        // are still counted, which keeps the later numbers right, and their text is dropped.
        ++r.poli;
        switch (r.poli) {
        case 2: {
            std::string n = pole;
            while (!n.empty() && n.back() == ' ')
                n.pop_back();
            r.nazev = ctenibodu::TextSouboru(n);
            break;
        }
        case 3: r.sirka = pole; break;
        case 4: r.delka = pole; break;
        case 11: {
            r.dulezitost = 5;
            r.druh = 21;
            r.n.reset();
            r.p.reset();
            r.v.reset();
            // The main loop stores an item at each ';', so the last one is still in pole. For
            // "3;n=Lom;rozc" the list already holds "3" and "n=Lom", and "rozc" is added here.
            polozky.push_back(pole);
            // Ten items at most: the rest are not read.
            for (size_t i = 0; i < polozky.size() && i < 10; ++i)
                polozka(polozky[i]);
            break;
        }
        case 15:
            r.vyska = pole;
            r.maVysku = true;
            break;
        default: break;
        }
        pole.clear();
        polozky.clear();
        naZacatkuPole = true;
    };
    const auto misto = [&]() -> bool {
        double y = 0, x = 0;
        // A false return makes the main loop stop at the start of this line. All checks come
        // before pridej(), so a rejected line leaves neither a node nor a journal line.
        if (!ctenibodu::Cislo(r.sirka, y) || !ctenibodu::Cislo(r.delka, x) || !ctenibodu::PlatnaPoloha(x, y))
            return false;
        std::unique_ptr<TUzel> u = nova.nove();
        u->X = x;
        u->Y = y;
        // An "n=" item wins even when its text is empty, so it can blank the default name. The
        // name field of the line replaces the default only when it has text. "p=" works like "n=".
        if (r.n)
            u->Nazev = *r.n;
        else if (!r.nazev.empty())
            u->Nazev = r.nazev;
        if (r.p)
            u->Poznamka = *r.p;
        // Kind 21 doubles as "none named", so a default kind also replaces a 21 that the notation
        // named itself.
        u->TypMista = r.druh == 21 && vychozi.Druh >= 0 ? vychozi.Druh : r.druh;
        u->Dulezitost = r.dulezitost;
        double vyska = 0;
        // Heights are tried in order: the "v=" item, field 15, then the default, each only while
        // the height is still 0. A decimal comma is accepted here, so "350,5" becomes 350.5 and is
        // stored as whole metres.
        if (r.v) {
            std::string t = *r.v;
            std::replace(t.begin(), t.end(), ',', '.');
            if (!ctenibodu::Cislo(t, vyska) || !ctenibodu::PlatnaVyska(vyska))
                return false;
            vyska = naMetry(vyska);
        }
        if (vyska == 0 && r.maVysku) {
            double stopy = 0;
            // Field 15 is in feet: 1000 gives 304.8 and is stored as 305 m. The value -777 passes
            // without a range check and leaves the height at 0, so the default can still fill it.
            if (!ctenibodu::Cislo(r.vyska, stopy) || (stopy != -777 && !ctenibodu::PlatnaVyska(stopy * 0.3048)))
                return false;
            if (stopy != -777)
                vyska = naMetry(stopy * 0.3048);
        }
        if (vyska == 0 && vychoziVyska)
            vyska = *vychoziVyska;
        u->Vyska = vyska;
        // These four kinds get both flags and other kinds have them cleared. The KML and GPX
        // readers leave the flags as TUzel sets them.
        const bool zobrazit = u->TypMista == 2 || u->TypMista == 30 || u->TypMista == 39 || u->TypMista == 43;
        u->Priznak10 = zobrazit;
        u->ZobrazovatVysku = zobrazit;
        nova.pridej(std::move(u));
        return true;
    };
    for (size_t i = 0; i < obsah.size() && !chyba; ++i) {
        const unsigned char c = static_cast<unsigned char>(obsah[i]);
        if (c == '\n') {
            if (radek >= 5 && r.poli > 0 && !misto())
                chyba = zacatekRadku;
            ++radek;
            zacatekRadku = i + 1;
            r = TRadek();
            pole.clear();
            polozky.clear();
            naZacatkuPole = true;
        } else if (c == '\r') {
            // CR LF reads as one line end.
        } else if (radek < 5) {
            // the header
        } else if (c == '\t' || c == ',') {
            vezmiPole();
        } else if (c == ';') {
            // Ten closed fields mean the text belongs to the eleventh, the description. In other
            // fields a ';' is dropped and the text around it joins up.
            if (r.poli == 10) {
                polozky.push_back(pole);
                pole.clear();
            }
        } else if (c == ' ' && naZacatkuPole) {
            // blanks before a field are dropped
        } else {
            // Byte 209 stands for a comma inside a text. It is turned into one only here, after
            // the separator test, so it does not split the field.
            pole.push_back(c == 209 ? ',' : char(c));
            naZacatkuPole = false;
        }
    }
    if (chyba)
        return ctenibodu::Zastaveno(obsah, *chyba, nova.pocet() > 0);
    return TVysledekNacteni::Konec(obsah, nova.pocet() > 0, false);
}

TVysledekNacteni NactiMistaZWpt(TUkazateleNaUzly& mista, const std::string& soubor, const TVychoziMisto& vychozi,
                                std::vector<std::string>* zurnal, const TNazvyKonstant& nazvy)
{
    return zeSouboru(soubor, [&](std::string_view o) { return CtiMistaZWpt(mista, o, vychozi, zurnal, nazvy); });
}

// --- KML and KMZ -------------------------------------------------------------------------

TVysledekNacteni CtiMistaZKml(TUkazateleNaUzly& mista, std::string_view obsah, const TVychoziMisto& vychozi,
                              std::vector<std::string>* zurnal, const TNazvyKonstant&)
{
    TNovaMista nova(mista, vychozi, zurnal);
    std::optional<double> vychoziVyska;
    if (!nova.vychoziVyska(vychoziVyska))
        return ctenibodu::Zastaveno(obsah, 0, false);
    TSkenerZnacek z(obsah);
    // These flags follow the open elements. Coordinates count only inside a document, a placemark
    // and a point together, which leaves out those of lines and polygons.
    bool vDokumentu = false, vPlacemarku = false, vBode = false;
    std::optional<std::string> nazev, popis;
    size_t zacatekNazvu = 0, zacatekPopisu = 0, zacatekSouradnic = 0;
    bool vNazvu = false, vPopisu = false, vSouradnicich = false;
    std::optional<size_t> chyba;
    while (!chyba && z.Dalsi()) {
        const bool konec = z.Koncova();
        const bool otevira = !konec && !z.Prazdna();
        if (z.Je("document")) {
            vDokumentu = otevira;
        } else if (z.Je("placemark")) {
            vPlacemarku = otevira;
            if (otevira) {
                // Cleared at each opening so that a placemark without a name or description does
                // not take over the previous one's.
                nazev.reset();
                popis.reset();
            }
        } else if (z.Je("point")) {
            vBode = otevira;
        } else if (z.Je("name") && vPlacemarku) {
            if (otevira) {
                // The content runs from the end of the opening tag to the start of the closing
                // one. A self-closing tag neither opens nor ends anything, so the default stays.
                zacatekNazvu = z.Konec();
                vNazvu = true;
            } else if (konec && vNazvu) {
                std::string t;
                ctenibodu::Text(z.Usek(zacatekNazvu, z.Zacatek()), t);
                nazev = t;
                vNazvu = false;
            }
        } else if (z.Je("description") && vPlacemarku) {
            if (otevira) {
                zacatekPopisu = z.Konec();
                vPopisu = true;
            } else if (konec && vPopisu) {
                std::string t;
                ctenibodu::Text(z.Usek(zacatekPopisu, z.Zacatek()), t);
                popis = t;
                vPopisu = false;
            }
        } else if (z.Je("coordinates") && vDokumentu && vPlacemarku && vBode) {
            // The place is made at the closing tag from the name and description read so far; ones
            // that follow the coordinates in the placemark are not used. Several points in one
            // placemark each give a place with the same name.
            if (otevira) {
                zacatekSouradnic = z.Konec();
                vSouradnicich = true;
            } else if (konec && vSouradnicich) {
                vSouradnicich = false;
                bool bod = false;
                ctenibodu::ProjdiNtice(
                    z.Usek(zacatekSouradnic, z.Zacatek()),
                    [&](const ctenibodu::TNtice& n) {
                        if (bod)
                            return;  // one tuple is one point
                        // Set before the height check, so that after a bad height no later tuple
                        // of the same element can become a place.
                        bod = true;
                        if (n.maVysku && !ctenibodu::PlatnaVyska(n.vyska)) {
                            chyba = zacatekSouradnic;
                            return;
                        }
                        std::unique_ptr<TUzel> u = nova.nove();
                        u->X = ctenibodu::Na6(n.x);
                        u->Y = ctenibodu::Na6(n.y);
                        if (nazev && !nazev->empty())
                            u->Nazev = *nazev;
                        if (popis && !popis->empty())
                            u->Poznamka = *popis;
                        if (vychozi.Druh >= 0)
                            u->TypMista = vychozi.Druh;
                        // Unlike in WPT, a default height wins over the file's own. The file's
                        // height is still range-checked above, so a bad one stops the reading even
                        // when it would not be used.
                        if (vychoziVyska)
                            u->Vyska = *vychoziVyska;
                        else if (n.maVysku && n.vyska != 0)
                            u->Vyska = naMetry(n.vyska);
                        nova.pridej(std::move(u));
                    },
                    [&](std::string_view) {
                        chyba = zacatekSouradnic;
                        return false;
                    });
            }
        }
    }
    if (chyba)
        return ctenibodu::Zastaveno(obsah, *chyba, nova.pocet() > 0);
    // The last argument is true when the text ended inside an open coordinates element.
    return TVysledekNacteni::Konec(obsah, nova.pocet() > 0, vSouradnicich);
}

TVysledekNacteni NactiMistaZKml(TUkazateleNaUzly& mista, const std::string& soubor, const TVychoziMisto& vychozi,
                                std::vector<std::string>* zurnal, const TNazvyKonstant& nazvy)
{
    return zeSouboru(soubor, [&](std::string_view o) { return CtiMistaZKml(mista, o, vychozi, zurnal, nazvy); });
}

TVysledekNacteni NactiMistaZKmz(TUkazateleNaUzly& mista, const std::string& soubor, const TVychoziMisto& vychozi,
                                std::vector<std::string>* zurnal, const TNazvyKonstant& nazvy)
{
    // Text taken from the archive goes through the same KML reader, so both formats follow the
    // same rules.
    return ctenibodu::CtiKmz(soubor,
                             [&](std::string_view o) { return CtiMistaZKml(mista, o, vychozi, zurnal, nazvy); });
}

// --- GPX waypoints --------------------------------------------------------------------------

TVysledekNacteni CtiMistaZGpx(TUkazateleNaUzly& mista, std::string_view obsah, const TVychoziMisto& vychozi,
                              std::vector<std::string>* zurnal, const TNazvyKonstant&)
{
    TNovaMista nova(mista, vychozi, zurnal);
    std::optional<double> vychoziVyska;
    if (!nova.vychoziVyska(vychoziVyska))
        return ctenibodu::Zastaveno(obsah, 0, false);
    TSkenerZnacek z(obsah);
    bool vBode = false;
    size_t zacatekBodu = 0, zacatekPrvku = 0;
    std::string_view lat, lon;
    bool maPolohu = false;
    std::optional<std::string> nazev, komentar;
    std::optional<std::string_view> ele;
    bool vPrvku = false;
    std::optional<size_t> chyba;
    const auto misto = [&]() -> bool {
        // Cleared on every path, so after the loop vBode is true only if the text ended inside an
        // open waypoint. A waypoint lacking lat or lon is skipped without an error.
        vBode = false;
        if (!maPolohu)
            return true;
        double x = 0, y = 0;
        if (!ctenibodu::Cislo(lat, y) || !ctenibodu::Cislo(lon, x) || !ctenibodu::PlatnaPoloha(x, y))
            return false;
        std::unique_ptr<TUzel> u = nova.nove();
        u->X = ctenibodu::Na6(x);
        u->Y = ctenibodu::Na6(y);
        if (nazev && !nazev->empty())
            u->Nazev = *nazev;
        if (komentar && !komentar->empty())
            u->Poznamka = *komentar;
        if (vychozi.Druh >= 0)
            u->TypMista = vychozi.Druh;
        // With a default height the ele text is not even parsed, so a malformed one stops the
        // reading only when there is no default. A blank ele counts as absent.
        if (vychoziVyska) {
            u->Vyska = *vychoziVyska;
        } else if (ele && !BezOkraju(*ele).empty()) {
            double h = 0;
            if (!ctenibodu::Cislo(*ele, h) || !ctenibodu::PlatnaVyska(h))
                return false;
            u->Vyska = naMetry(h);
        }
        nova.pridej(std::move(u));
        return true;
    };
    while (!chyba && z.Dalsi()) {
        const bool konec = z.Koncova();
        const bool otevira = !konec && !z.Prazdna();
        if (z.Je("wpt")) {
            if (!konec) {
                vBode = true;
                zacatekBodu = z.Zacatek();
                // If lat is missing, lon keeps the value of an earlier waypoint; maPolohu is then
                // false and misto() uses neither.
                maPolohu = z.Atribut("lat", lat) && z.Atribut("lon", lon);
                nazev.reset();
                komentar.reset();
                ele.reset();
                // A self-closing wpt has no end tag to wait for, so its place is made at once,
                // from the position and the defaults.
                if (z.Prazdna() && !misto())
                    chyba = zacatekBodu;
            } else if (vBode && !misto()) {
                chyba = zacatekBodu;
            }
        } else if (vBode && (z.Je("name") || z.Je("cmt") || z.Je("ele"))) {
            if (otevira) {
                // One start offset and one flag serve name, cmt and ele, which works as long as
                // these elements do not nest. The vBode test keeps out those of tracks and routes.
                zacatekPrvku = z.Konec();
                vPrvku = true;
            } else if (konec && vPrvku) {
                const std::string_view surovy = z.Usek(zacatekPrvku, z.Zacatek());
                if (z.Je("ele")) {
                    ele = surovy;
                } else {
                    std::string t;
                    ctenibodu::Text(surovy, t);
                    (z.Je("name") ? nazev : komentar) = t;
                }
                vPrvku = false;
            }
        }
    }
    if (chyba)
        return ctenibodu::Zastaveno(obsah, *chyba, nova.pocet() > 0);
    return TVysledekNacteni::Konec(obsah, nova.pocet() > 0, vBode);
}

TVysledekNacteni NactiMistaZGpx(TUkazateleNaUzly& mista, const std::string& soubor, const TVychoziMisto& vychozi,
                                std::vector<std::string>* zurnal, const TNazvyKonstant& nazvy)
{
    return zeSouboru(soubor, [&](std::string_view o) { return CtiMistaZGpx(mista, o, vychozi, zurnal, nazvy); });
}
