/*
 * Reads geocaches out of LOC or GPX text into TWpt records and writes such records back as either
 * format. Reading runs from NactiKese, which loads the bytes, through CtiKese to TCtenar, whose
 * cti() walks the tags once and gathers one waypoint at a time; its closing tag turns the gathered
 * texts and position into a record or drops them. Writing builds the whole document in a string,
 * with TextLoc or TextGpxKesi, before UlozKese hands it to the file layer.
 */
#include "gps/Kese.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <array>

#include "gps/CteniBodu.h"
#include "gps/ExportTrasy.h"
#include "gps/SkenerZnacek.h"
#include "gps/Soubory.h"
#include "gps/ZapisXml.h"

namespace {

// The order sets the kind: DruhKese returns the index + 2, so "geocache|earthcache" at index 8 is
// kind 10. A new type belongs at the end, and the upper bound 14 in IkonaKese must grow with it.
constexpr std::array<std::string_view, 13> TypyKesi{
    "geocache|traditional cache", "geocache|multi-cache",      "geocache|unknown cache",
    "geocache|letterbox hybrid",  "geocache|wherigo cache",    "geocache|event cache",
    "geocache|mega-event cache",  "geocache|cache in trash out event", "geocache|earthcache",
    "geocache|GPS adventures exhibit", "geocache|virtual cache", "geocache|webcam cache",
    "geocache|locationless (reverse) cache"};

constexpr std::string_view Konec = "\r\n";

bool zacinaBezVelikosti(std::string_view text, std::string_view zacatek)
{
    return text.size() >= zacatek.size() && StejneBezVelikosti(text.substr(0, zacatek.size()), zacatek);
}

// The element texts a waypoint collects.
enum Pole { Nazev, Popis, Komentar, Symbol, Typ, Odkaz, PocetPoli };

// Holds views into the caller's bytes, so these must outlive it. The state of the current waypoint
// is shared by poloha(), pole() and konecBodu(); cti() moves the result out, so one reader serves
// one call.
class TCtenar {
public:
    TCtenar(std::string_view obsah, bool loc) : obsah_(obsah), s_(obsah), loc_(loc) {}

    TKeseSouboru cti()
    {
        while (s_.Dalsi()) {
            // An empty root element has no closing tag, so it must not switch vKoreni_ on. With
            // the wrong `loc` for a document its root is never matched, and every waypoint is
            // passed over.
            if (s_.Je(loc_ ? "loc" : "gpx")) {
                if (!s_.Prazdna())
                    vKoreni_ = !s_.Koncova();
                continue;
            }
            if (!vKoreni_)
                continue;
            if (s_.Je(loc_ ? "waypoint" : "wpt")) {
                if (s_.Koncova()) {
                    if (vBodu_)
                        konecBodu();
                    vBodu_ = false;
                    continue;
                }
                zacatekBodu();
                poloha(true);
                // A self-closed waypoint gets no closing tag, so it is finished here.
                if (s_.Prazdna()) {
                    konecBodu();
                    vBodu_ = false;
                }
                continue;
            }
            if (!vBodu_)
                continue;
            // The cache's own position: a LOC file gives it in "coord"; the
            // coordinates of a log entry or an extra point never move it.
            if (!s_.Koncova())
                poloha(loc_ && s_.Je("coord"));
            const int p = pole();
            if (p < 0)
                continue;
            if (s_.Koncova()) {
                // Text runs from the end of the opening tag to the start of the closing one. A
                // closing tag whose opening was not seen in this waypoint finds npos and adds
                // nothing.
                if (otevreno_[p] != std::string_view::npos)
                    ctenibodu::Text(s_.Usek(otevreno_[p], s_.Zacatek()), texty_[p]);
                otevreno_[p] = std::string_view::npos;
            } else if (!s_.Prazdna()) {
                otevreno_[p] = s_.Konec();
            }
        }
        // vKoreni_ still true here means the root's closing tag never came, so the data stopped
        // short.
        v_.Vysledek = TVysledekNacteni::Konec(obsah_, !v_.Kese.empty(), vKoreni_);
        return std::move(v_);
    }

private:
    int pole() const
    {
        // In LOC the element "name" carries the description; the cache code comes from an "id"
        // attribute, which poloha() stores in Nazev.
        if (loc_)
            return s_.Je("name") ? Popis : s_.Je("link") ? Odkaz : -1;
        // Same order as the enum Pole, since the index found is used as the slot in texty_.
        static constexpr std::array<std::string_view, PocetPoli> jmena{"name", "desc", "cmt", "sym", "type", "url"};
        for (int i = 0; i < PocetPoli; ++i)
            if (s_.Je(jmena[size_t(i)]))
                return i;
        return -1;
    }

    // Forgets everything of the waypoint before, so a missing element cannot inherit its text. x_
    // and y_ may keep old values because maX_ and maY_ guard them. A waypoint never closed is
    // dropped when the next one opens.
    void zacatekBodu()
    {
        vBodu_ = true;
        for (auto& t : texty_)
            t.clear();
        otevreno_.fill(std::string_view::npos);
        maX_ = maY_ = false;
        chybne_.clear();
    }

    // lat and lon of the tag when `sPolohou`; in LOC the cache code in id.
    void poloha(bool sPolohou)
    {
        s_.ProjdiAtributy([this, sPolohou](std::string_view jmeno, std::string_view hodnota) {
            const bool sirka = StejneBezVelikosti(jmeno, "lat");
            if (sirka || StejneBezVelikosti(jmeno, "lon")) {
                if (!sPolohou)
                    return true;
                std::string text;
                ctenibodu::Text(hodnota, text);
                double v;
                if (ctenibodu::Cislo(text, v)) {
                    (sirka ? y_ : x_) = v;
                    (sirka ? maY_ : maX_) = true;
                } else {
                    chybne_ = text;
                }
            } else if (loc_ && StejneBezVelikosti(jmeno, "id")) {
                ctenibodu::Text(hodnota, texty_[Nazev]);
            }
            return true;
        });
    }

    void konecBodu()
    {
        // Tested before the bad numbers, so those of ordinary GPX waypoints are not reported. Only
        // the beginning counts: "Geocache Found" passes too.
        if (!loc_ && !zacinaBezVelikosti(BezOkraju(texty_[Symbol]), "geocache"))
            return;
        if (!chybne_.empty()) {
            v_.ChybnaCisla.push_back(chybne_);
            return;
        }
        if (!maX_ || !maY_ || !ctenibodu::PlatnaPoloha(x_, y_))
            return;
        auto k = std::make_unique<TWpt>();
        const std::string& popis = texty_[Popis];
        const std::string& komentar = texty_[Komentar];
        // With name "GC1", desc "Old Mill" and cmt "By the river" the record is named "Old Mill"
        // and described "By the river"; without the cmt it is "GC1" and "Old Mill". LOC fills no
        // comment, so it takes the second way.
        const bool bezKomentare = komentar.empty() || komentar == popis;
        k->Nazev = bezKomentare ? texty_[Nazev] : popis;
        k->Popis = bezKomentare ? popis : komentar;
        k->Komentar = komentar;
        k->Typ = texty_[Typ];
        // LOC collects no type text, so its caches get kind 1.
        k->Druh = DruhKese(k->Typ);
        k->X = ctenibodu::Na6(x_);
        k->Y = ctenibodu::Na6(y_);
        k->Odkaz = texty_[Odkaz];
        // Built from the collected code, not from k->Nazev, which may by now hold the description.
        if (k->Odkaz.empty() && !loc_)
            k->Odkaz = StrankaKese(texty_[Nazev]);
        v_.Kese.push_back(std::move(k));
    }

    std::string_view obsah_;
    TSkenerZnacek s_;
    bool loc_;
    bool vKoreni_ = false;
    bool vBodu_ = false;
    std::array<std::string, PocetPoli> texty_;
    std::array<size_t, PocetPoli> otevreno_{};
    double x_ = 0, y_ = 0;
    bool maX_ = false, maY_ = false;
    std::string chybne_;
    TKeseSouboru v_;
};

// One element on a line of its own.
void radekPrvku(std::string& o, std::string_view znacka, std::string_view text)
{
    PridejPrvekXml(o, znacka, text);
    o += Konec;
}

// CDATA cannot hold "]]>": it is closed after "]]" and opened again.
void pridejCData(std::string& out, std::string_view text)
{
    const std::string t = TextXml(text);  // control characters dropped, UTF-8 made valid
    std::string cisty;
    // TextXml escaped the markup characters; inside CDATA they stand as they are.
    DekodujText(t, cisty);
    out += "<![CDATA[";
    size_t od = 0;
    // "a]]>b" becomes "a]]" in one section and ">b" in the next. The search resumes at the ">",
    // which is still to be written.
    for (size_t k; (k = cisty.find("]]>", od)) != std::string::npos; od = k + 2)
        out.append(cisty, od, k + 2 - od).append("]]><![CDATA[");
    out.append(cisty, od, std::string::npos);
    out += "]]>";
}

}  // namespace

int DruhKese(std::string_view typ)
{
    for (size_t i = 0; i < TypyKesi.size(); ++i)
        if (StejneBezVelikosti(typ, TypyKesi[i]))
            return int(i) + 2;
    return 1;
}

// Kind 10 gives 155; the kinds 2 to 14 take pictures 147 to 159.
int IkonaKese(int druh) { return druh >= 2 && druh <= 14 ? 145 + druh : 83; }

std::string StrankaKese(std::string_view kod)
{
    const QByteArray k = QUrl::toPercentEncoding(QString::fromUtf8(kod.data(), qsizetype(kod.size())));
    return "https://www.geocaching.com/seek/cache_details.aspx?wp=" + k.toStdString();
}

TKeseSouboru CtiKese(std::string_view obsah, bool loc)
{
    TKeseSouboru k;
    const TVysledekNacteni v = ctenibodu::Chranene([&] {
        k = TCtenar(obsah, loc).cti();
        return k.Vysledek;
    });
    if (!v.Precteno())
        k = {};  // what a broken-off reading left is not offered
    // Must follow the clearing above, which would wipe the outcome.
    k.Vysledek = v;
    return k;
}

TKeseSouboru NactiKese(const std::string& soubor, bool loc)
{
    const bl::FileContent obsah = CtiCelySoubor(soubor);
    if (!obsah) {
        TKeseSouboru k;
        k.Vysledek = TVysledekNacteni::ChybaSouboru(obsah.error);
        return k;
    }
    // `obsah` has to live until the reading is over, as the reader works on its bytes in place.
    return CtiKese(obsah.bytes, loc);
}

std::string TextLoc(const std::vector<const TWpt*>& kese)
{
    std::string o;
    o += "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    o += Konec;
    o += "<loc version=\"1.0\" src=\"Groundspeak\">";
    o += Konec;
    for (const TWpt* k : kese) {
        o += "<waypoint>";
        o += Konec;
        o += "<name id=\"";
        PridejTextXml(o, k->Nazev);
        o += "\">";
        pridejCData(o, k->Popis);
        o += "</name>";
        o += Konec;
        o += "<coord lat=\"";
        PridejCislo(o, k->Y);
        o += "\" lon=\"";
        PridejCislo(o, k->X);
        o += "\"/>";
        o += Konec;
        radekPrvku(o, "type", "Geocache");
        o += "<link text=\"Cache Details\">";
        PridejTextXml(o, k->Odkaz);
        o += "</link>";
        o += Konec;
        o += "</waypoint>";
        o += Konec;
    }
    o += "</loc>";
    o += Konec;
    return o;
}

std::string TextGpxKesi(const std::vector<const TWpt*>& kese)
{
    std::string o;
    o += "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>";
    o += Konec;
    PridejZnackuGpx(o);
    o += Konec;
    o += "<metadata/>";
    o += Konec;
    for (const TWpt* k : kese) {
        o += "<wpt";
        PridejPolohuGpx(o, k->X, k->Y);
        o += '>';
        o += Konec;
        // A record whose comment became its description is written with equal cmt and desc.
        // konecBodu() treats that as no comment, so name and description come back unchanged on
        // the next reading.
        radekPrvku(o, "name", k->Nazev);
        radekPrvku(o, "cmt", k->Komentar);
        radekPrvku(o, "desc", k->Popis);
        // Without this symbol konecBodu() would skip the waypoint when the file is read again.
        radekPrvku(o, "sym", "Geocache");
        radekPrvku(o, "type", "Geocache");
        o += "</wpt>";
        o += Konec;
    }
    o += "</gpx>";
    o += Konec;
    return o;
}

bool UlozKese(const std::string& soubor, bool loc, const std::vector<const TWpt*>& kese)
{
    return UlozCelySoubor(soubor, loc ? TextLoc(kese) : TextGpxKesi(kese));
}
