// The KML reader: the line strings of placemarks become routes, their
// points waypoints. Elements are recognised with attributes and in any case;
// everything else (styles, folders, descriptions, polygons) is passed over.
#include <cmath>

#include "gps/CteniBodu.h"
#include "gps/SkenerZnacek.h"
#include "gps/Soubory.h"
#include "gps/TGpx.h"
#include "platform/Numbers.h"

namespace {

// A state machine over the tags: container tags set the v… flags, and the text of a name or
// coordinates element is cut out between the end of its start tag and the beginning of its end
// tag. It writes straight into the lists of gpx_, so one reader serves one run of cti.
class TCtenar {
public:
    TCtenar(TGpx& gpx, std::string_view obsah, const TVyskovaSluzba* vysky)
        : gpx_(gpx), s_(obsah), fronta_(vysky)
    {
    }

    // Whether the file ended inside its kml or Document element.
    bool cti()
    {
        while (s_.Dalsi()) {
            const bool konec = s_.Koncova();
            if (s_.Je("kml")) {
                vKml_ = !konec && !s_.Prazdna();
            } else if (s_.Je("document")) {
                vDokumentu_ = !konec;
            } else if (s_.Je("placemark")) {
                vPlacemarku_ = !konec && !s_.Prazdna();
                nazev_.clear();  // an unnamed placemark has no name
            } else if (s_.Je("point")) {
                vBode_ = !konec && !s_.Prazdna();
            } else if (s_.Je("linestring")) {
                linie(konec);
            } else if (s_.Je("name")) {
                // Only a name inside a placemark is taken, so the names of folders and of the
                // document don't reach a route. The start is forgotten at the end tag in any case;
                // 0 stands for no open name.
                if (!konec && !s_.Prazdna())
                    zacatekNazvu_ = s_.Konec();
                else if (konec && zacatekNazvu_ && vPlacemarku_)
                    ctenibodu::Text(s_.Usek(zacatekNazvu_, s_.Zacatek()), nazev_);
                if (konec)
                    zacatekNazvu_ = 0;
            } else if (s_.Je("coordinates")) {
                if (!konec && !s_.Prazdna())
                    zacatekSouradnic_ = s_.Konec();
                else if (konec && zacatekSouradnic_)
                    souradnice(s_.Usek(zacatekSouradnic_, s_.Zacatek()));
                if (konec)
                    zacatekSouradnic_ = 0;
            }
        }
        // A line string cut off by the end of the file keeps its points.
        if (trasa_)
            gpx_.Trasy->Pridej(std::move(trasa_));
        // Heights are filled in last, when every point already stands in its list.
        fronta_.Dopln();
        return vKml_ || vDokumentu_;
    }

private:
    // Geometry counts only in a placemark that lies inside a Document element.
    bool vGeometrii() const { return vDokumentu_ && vPlacemarku_; }

    // A start tag opens a route in trasa_, the coordinates then fill it, and the end tag hands it
    // to the list. The name is copied at the start tag, so it has to stand before the line string
    // in its placemark.
    void linie(bool konec)
    {
        if (!konec && !s_.Prazdna()) {
            vLinii_ = true;
            if (vGeometrii()) {
                // A start tag that comes while a route is still open first hands that route over,
                // so its points are kept.
                if (trasa_)
                    gpx_.Trasy->Pridej(std::move(trasa_));
                trasa_ = std::make_unique<TTrack>();
                trasa_->Nazev = nazev_;
            }
            return;
        }
        vLinii_ = false;
        if (trasa_)
            gpx_.Trasy->Pridej(std::move(trasa_));
        else if (s_.Prazdna() && vGeometrii()) {
            // An empty line string element has no end tag to come, so its route without points is
            // added here.
            auto t = std::make_unique<TTrack>();
            t->Nazev = nazev_;
            gpx_.Trasy->Pridej(std::move(t));
        }
    }

    // A height of 0, or one of 100000 m and more either way, counts as unknown and the point joins
    // the queue for the elevation service; others are rounded to whole metres, 312.4 to 312.
    void vyska(TPlt& b, double v)
    {
        if (v == 0 || std::fabs(v) >= 100000)
            fronta_.Pridej(b);
        else
            b.Vyska = double(bl::roundHalfAway(v));
    }

    // The enclosing element decides what the tuples become: one route point each in a line string,
    // one waypoint each in a point. Inside neither of them the text is dropped.
    void souradnice(std::string_view text)
    {
        if (!vGeometrii())
            return;
        if (vLinii_ && trasa_) {
            ctenibodu::ProjdiNtice(text, [this](const ctenibodu::TNtice& n) {
                auto b = std::make_unique<TPlt>();
                b->X = ctenibodu::Na6(n.x);
                b->Y = ctenibodu::Na6(n.y);
                // The list takes the point over and returns it; b is empty after the move, so the
                // height goes through that result.
                vyska(*trasa_->Body.Pridej(std::move(b)), n.vyska);
            });
        } else if (vBode_ && !vLinii_) {
            ctenibodu::ProjdiNtice(text, [this](const ctenibodu::TNtice& n) {
                auto w = std::make_unique<TWpt>();
                w->X = ctenibodu::Na6(n.x);
                w->Y = ctenibodu::Na6(n.y);
                w->Nazev = nazev_;
                // Several tuples in one point element give several waypoints of the same name.
                vyska(*gpx_.Waypointy->Pridej(std::move(w)), n.vyska);
            });
        }
    }

    TGpx& gpx_;
    TSkenerZnacek s_;
    ctenibodu::TFrontaVysek fronta_;
    bool vKml_ = false;
    bool vDokumentu_ = false;
    bool vPlacemarku_ = false;
    bool vBode_ = false;
    bool vLinii_ = false;
    std::string nazev_;
    size_t zacatekNazvu_ = 0;
    size_t zacatekSouradnic_ = 0;
    std::unique_ptr<TTrack> trasa_;
};

}  // namespace

TVysledekNacteni TGpx::CtiKml(std::string_view obsah, const TVyskovaSluzba* vysky)
{
    VymenSeznamy();
    // The whole text is read before MaZaznamy is asked, because the result depends on what reached
    // the lists.
    const bool useknuto = TCtenar(*this, obsah, vysky).cti();
    return TVysledekNacteni::Konec(obsah, MaZaznamy(), useknuto);
}

TVysledekNacteni TGpx::NactiKml(const std::string& soubor, const TVyskovaSluzba* vysky)
{
    return ctenibodu::CtiObsah(CtiCelySoubor(soubor),
                               [&](std::string_view obsah) { return CtiKml(obsah, vysky); });
}
