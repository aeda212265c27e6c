// The GPX reader: tracks (trk), routes (rte) and waypoints (wpt) of GPX 1.0
// and 1.1. Only the elements below are read; everything else (metadata,
// desc, links, extensions, elements with a namespace prefix) is passed over.
#include <cmath>
#include <vector>

#include "gps/CteniBodu.h"
#include "gps/SkenerZnacek.h"
#include "gps/Soubory.h"
#include "gps/TGpx.h"
#include "platform/Numbers.h"
#include "platform/DateTime.h"

namespace {

enum class Prvek { Zadny, Nazev, Komentar, Vyska, Cas };

// The elements the reader knows; one look at each tag's name.
enum class Znacka { Jina, Gpx, Trk, Rte, Trkpt, Rtept, Wpt, Name, Cmt, Ele, Time };

Znacka druhZnacky(std::string_view j)
{
    // Without regard to ASCII case: every letter below is lower-case, so
    // c | 0x20 matches it in either case and nothing else.
    const auto je = [&j](std::string_view jmeno) {
        for (size_t i = 0; i < jmeno.size(); ++i)
            if ((j[i] | 0x20) != jmeno[i])
                return false;
        return true;
    };
    if (j.empty())
        return Znacka::Jina;
    const char c = char(j[0] | 0x20);
    switch (j.size()) {
    case 3:
        switch (c) {
        case 'g': return je("gpx") ? Znacka::Gpx : Znacka::Jina;
        case 't': return je("trk") ? Znacka::Trk : Znacka::Jina;
        case 'r': return je("rte") ? Znacka::Rte : Znacka::Jina;
        case 'w': return je("wpt") ? Znacka::Wpt : Znacka::Jina;
        case 'e': return je("ele") ? Znacka::Ele : Znacka::Jina;
        case 'c': return je("cmt") ? Znacka::Cmt : Znacka::Jina;
        default: return Znacka::Jina;
        }
    case 4:
        if (c == 'n')
            return je("name") ? Znacka::Name : Znacka::Jina;
        return je("time") ? Znacka::Time : Znacka::Jina;
    case 5:
        if (c == 't')
            return je("trkpt") ? Znacka::Trkpt : Znacka::Jina;
        return je("rtept") ? Znacka::Rtept : Znacka::Jina;
    default:
        return Znacka::Jina;
    }
}

Prvek prvekZnacky(Znacka z)
{
    switch (z) {
    case Znacka::Name: return Prvek::Nazev;
    case Znacka::Cmt: return Prvek::Komentar;
    case Znacka::Ele: return Prvek::Vyska;
    case Znacka::Time: return Prvek::Cas;
    default: return Prvek::Zadny;
    }
}

// What the reader gathers for the point or waypoint being read.
struct TRozpracovanyBod {
    bool poloha = false;  // both lat and lon were read and valid
    double x = 0, y = 0;
    std::string_view nazev, komentar, vyska, cas;
    bool maNazev = false, maKomentar = false, maVysku = false, maCas = false;

    void zacni(const TSkenerZnacek& s)
    {
        *this = {};
        std::string_view lat, lon;
        bool maLat = false, maLon = false;
        s.ProjdiAtributy([&](std::string_view nazev, std::string_view h) {
            if (nazev.size() == 3 && (nazev[0] | 0x20) == 'l') {
                if (StejneBezVelikosti(nazev, "lat") && !maLat) {
                    lat = h;
                    maLat = true;
                } else if (StejneBezVelikosti(nazev, "lon") && !maLon) {
                    lon = h;
                    maLon = true;
                }
            }
            return !(maLat && maLon);
        });
        poloha = maLat && maLon && ctenibodu::Cislo(lat, y) && ctenibodu::Cislo(lon, x)
            && ctenibodu::PlatnaPoloha(x, y);
    }
};

class TCtenar {
public:
    TCtenar(TGpx& gpx, std::string_view obsah, const std::string& jmeno, const TVyskovaSluzba* vysky)
        : gpx_(gpx), s_(obsah), jmeno_(jmeno), fronta_(vysky)
    {
    }

    // Whether the file ended inside its gpx element.
    bool cti()
    {
        while (s_.Dalsi()) {
            z_ = druhZnacky(s_.Jmeno());
            if (s_.Koncova())
                konec();
            else
                zacatek();
        }
        // A file cut off inside a track (a logger that lost power) keeps the
        // points read so far.
        uzavriStopu();
        fronta_.Dopln();
        return vGpx_;
    }

private:
    void zacatek()
    {
        if (z_ == Znacka::Gpx) {
            vGpx_ = true;
            return;
        }
        if (!vGpx_ || z_ == Znacka::Jina)
            return;
        if (z_ == Znacka::Trkpt || z_ == Znacka::Rtept) {
            if (!stopa_)
                return;
            bod_.zacni(s_);
            vBode_ = true;
            vWaypointu_ = false;
            if (s_.Prazdna())
                dokonciBod();
        } else if (z_ == Znacka::Wpt) {
            bod_.zacni(s_);
            vWaypointu_ = true;
            vBode_ = false;
            if (s_.Prazdna())
                dokonciWaypoint();
        } else if (z_ == Znacka::Trk || z_ == Znacka::Rte) {
            // A track left open by the next one was cut short: it is dropped,
            // after the look-up, which may still hold its points.
            if (stopa_)
                zahozene_.push_back(std::move(stopa_));
            stopa_ = std::make_unique<TTrack>();
            stopa_->Soubor = jmeno_;
            jeTrasa_ = z_ == Znacka::Rte;
            vBode_ = vWaypointu_ = false;
            if (s_.Prazdna())
                uzavriStopu();
        } else {
            const Prvek p = prvekZnacky(z_);
            if (s_.Prazdna()) {
                ulozText(p, {});
            } else {
                prvek_ = p;
                zacatekTextu_ = s_.Konec();
            }
        }
    }

    void konec()
    {
        if (!vGpx_ || z_ == Znacka::Jina)
            return;
        const Prvek p = prvekZnacky(z_);
        if (p != Prvek::Zadny) {
            if (p == prvek_)
                ulozText(p, s_.Usek(zacatekTextu_, s_.Zacatek()));
            prvek_ = Prvek::Zadny;
        } else if (z_ == Znacka::Trkpt || z_ == Znacka::Rtept) {
            if (vBode_)
                dokonciBod();
        } else if (z_ == Znacka::Wpt) {
            if (vWaypointu_)
                dokonciWaypoint();
        } else if (z_ == Znacka::Trk || z_ == Znacka::Rte) {
            uzavriStopu();
        } else if (z_ == Znacka::Gpx) {
            vGpx_ = false;
        }
    }

    void ulozText(Prvek p, std::string_view text)
    {
        if (vBode_ || vWaypointu_) {
            switch (p) {
            case Prvek::Nazev: bod_.nazev = text; bod_.maNazev = true; break;
            case Prvek::Komentar: bod_.komentar = text; bod_.maKomentar = true; break;
            case Prvek::Vyska: bod_.vyska = text; bod_.maVysku = true; break;
            case Prvek::Cas: bod_.cas = text; bod_.maCas = true; break;
            case Prvek::Zadny: break;
            }
        } else if (stopa_ && p == Prvek::Nazev) {
            ctenibodu::Text(text, stopa_->Nazev);
        }
    }

    // Height, date and time of the point from the texts gathered.
    void vyplnBod(TPlt& b)
    {
        if (bod_.maNazev)
            ctenibodu::Text(bod_.nazev, b.Nazev);
        const std::string_view vyska = BezOkraju(bod_.vyska);
        double v;
        if (vyska.empty())
            fronta_.Pridej(b);
        else if (ctenibodu::Cislo(vyska, v) && std::fabs(v) < 100000)
            b.Vyska = double(bl::roundHalfAway(v));
        // else: a height that is no number stays unknown and is not looked up
        bl::UtcMs t;
        if (bod_.maCas && bl::parseIsoUtc(bod_.cas, t)) {
            const double d = zona_.localDayNumber(t);
            b.Datum = std::floor(d);
            b.Cas = d - b.Datum;
        }
    }

    void dokonciBod()
    {
        vBode_ = false;
        if (!bod_.poloha || !stopa_)
            return;  // a point without a readable position is skipped
        auto b = std::make_unique<TPlt>();
        b->X = bod_.x;
        b->Y = bod_.y;
        if (bod_.maKomentar)
            ctenibodu::Text(bod_.komentar, b->Komentar);
        TPlt* p = stopa_->Body.Pridej(std::move(b));
        vyplnBod(*p);
    }

    void dokonciWaypoint()
    {
        vWaypointu_ = false;
        if (!bod_.poloha)
            return;
        auto w = std::make_unique<TWpt>();
        w->X = ctenibodu::Na6(bod_.x);
        w->Y = ctenibodu::Na6(bod_.y);
        if (bod_.maKomentar)
            ctenibodu::Text(bod_.komentar, w->Popis);
        TWpt* p = gpx_.Waypointy->Pridej(std::move(w));
        vyplnBod(*p);
    }

    void uzavriStopu()
    {
        vBode_ = false;
        if (!stopa_)
            return;
        std::unique_ptr<TTrack> t = std::move(stopa_);
        if (t->Body.Pocet() > 0)
            (jeTrasa_ ? gpx_.Trasy : gpx_.Stopy)->Pridej(std::move(t));
    }

    TGpx& gpx_;
    TSkenerZnacek s_;
    const std::string& jmeno_;
    ctenibodu::TFrontaVysek fronta_;
    bl::LocalZone zona_;
    Znacka z_ = Znacka::Jina;
    bool vGpx_ = false;
    bool vBode_ = false;
    bool vWaypointu_ = false;
    bool jeTrasa_ = false;
    std::unique_ptr<TTrack> stopa_;
    std::vector<std::unique_ptr<TTrack>> zahozene_;
    TRozpracovanyBod bod_;
    Prvek prvek_ = Prvek::Zadny;
    size_t zacatekTextu_ = 0;
};

}  // namespace

TVysledekNacteni TGpx::CtiGpx(std::string_view obsah, const std::string& jmenoSouboru, const TVyskovaSluzba* vysky)
{
    VymenSeznamy();
    const bool useknuto = TCtenar(*this, obsah, jmenoSouboru, vysky).cti();
    return TVysledekNacteni::Konec(obsah, MaZaznamy(), useknuto);
}

TVysledekNacteni TGpx::NactiGpx(const std::string& soubor, const TVyskovaSluzba* vysky)
{
    return ctenibodu::CtiObsah(CtiCelySoubor(soubor),
                               [&](std::string_view obsah) { return CtiGpx(obsah, JmenoSouboru(soubor), vysky); });
}
