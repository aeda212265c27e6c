// The GPX 1.1 writer of a planned route: waypoints (the places), a route
// (rte) and a timed track (trk), one element a line, CR LF line ends.
#include <cmath>
#include <vector>

#include "gps/ExportTrasy.h"
#include "gps/Soubory.h"
#include "gps/TrasaProExport.h"
#include "gps/ZapisXml.h"
#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "model/Geometrie.h"
#include "model/Konstanty.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "model/TextyKrokuItinerare.h"
#include "platform/DateTime.h"
#include "platform/Numbers.h"
#include "routes/TTrasa.h"

std::string TvurceSouboru() { return std::string(NazevProgramu) + " " + std::string(AdresaWebu); }

void PridejZnackuGpx(std::string& o)
{
    o += "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "creator=\"";
    PridejTextXml(o, TvurceSouboru());
    o += "\" version=\"1.1\" xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
         "http://www.topografix.com/GPX/1/1/gpx.xsd\">";
}

namespace {

constexpr std::string_view Konec = "\r\n";

// The shape points the track writes between its places, in order.
std::vector<TBod> tvarStopy(const TTrasaProExport& t)
{
    std::vector<TBod> body;
    // The legs are walked in the same order and with the same skipping as in stopa(), which reads
    // the heights by a running index over these points.
    for (size_t k = 0; k < t.pocetCest(); ++k)
        if (t.usekExistuje(k))
            t.projdiTvar(k, [&body](const TBod& b) { body.push_back(b); });
    return body;
}

// Collects the document in o_ and carries the clock and last position of the track from point to
// point. An object makes one document: text() moves o_ out and the elapsed time is not reset. The
// options, names and heights are held by reference or pointer and must outlive it.
class TZapisGpx {
public:
    // With `vystup` the text goes to the file a megabyte at a time.
    TZapisGpx(const TTrasa& trasa, const std::string& soubor, const TMoznostiGpx& m,
              const TNazvyKonstant& nazvy, const std::vector<double>* vysky, TPostupnyZapis* vystup = nullptr)
        : t_(trasa), m_(m), nazvy_(nazvy), vysky_(vysky), nazevTrasy_(trasa.Nazev), vystup_(vystup)
    {
        if (nazevTrasy_.empty())
            nazevTrasy_ = JmenoBezPripony(soubor);
    }

    // The sections come in the order wpt, rte, trk, which the GPX 1.1 schema prescribes. When an
    // output is set, the track may already have sent the beginning there, and the result is only
    // the rest.
    std::string text()
    {
        o_ += "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
        PridejZnackuGpx(o_);
        o_ += Konec;
        if (m_.Waypointy > 0)
            waypointy();
        if (m_.Trasa > 0)
            trasa();
        if (m_.Stopa > 0)
            stopa();
        o_ += "</gpx>";
        o_ += Konec;
        return std::move(o_);
    }

    // Writes the whole document to the output; false when it failed.
    bool zapis()
    {
        // Holds what bodStopy has not yet sent, with the closing tags at least, so it has to be
        // written before Dokonci.
        std::string zbytek = text();
        return vystup_->Zapis(zbytek) && vystup_->Dokonci();
    }

private:
    // The text of place i: its itinerary text or its name, diacritics
    // removed on request.
    std::string textMista(size_t i) const
    {
        const TUzel* u = t_.misto(i);
        std::string s = m_.AutoNazev ? u->TextKrokuItinerare(t_.cestaDo(i), t_.cestaZ(i), nazvy_, TextyKrokuItinerare())
                                     : u->NazevNeboId();
        return m_.Diakritika ? s : OdstranDiakritiku(s);
    }

    // The caller has written the element's name and left its start tag open; the position goes in
    // and the tag is closed here.
    void poloha(double x, double y, bool na6)
    {
        PridejPolohuGpx(o_, x, y, na6);
        o_ += '>';
    }

    void vyska(double v)
    {
        if (v == 0 || !std::isfinite(v))
            return;  // not known: no "ele" rather than a false 0
        o_ += "<ele>";
        PridejCislo(o_, v);
        o_ += "</ele>";
    }

    // A place as a "wpt" or "rtept" line, with its height, name and text.
    void misto(std::string_view prvek, size_t i, int& poradi)
    {
        const TUzel* u = t_.misto(i);
        o_ += '<';
        o_ += prvek;
        poloha(u->X, u->Y, false);
        vyska(u->Vyska);
        const std::string text = textMista(i);
        // The counter moves only when a numbered name is written, so the numbers have no gaps:
        // with named places only, the first and third of three become "WP 1" and "WP 2". Each
        // section counts from 1 again.
        PridejPrvekXml(o_, "name", m_.ExportNazvu ? text : "WP " + std::to_string(++poradi));
        PridejPrvekXml(o_, "cmt", text);
        o_ += "</";
        o_ += prvek;
        o_ += '>';
        o_ += Konec;
    }

    void waypointy()
    {
        int poradi = 0;
        for (size_t i = 0; i < t_.pocetMist(); ++i) {
            const TUzel* u = t_.misto(i);
            // Any mode above 0 other than 1 takes only the places with a name.
            if (u && (m_.Waypointy == 1 || !u->Nazev.empty()))
                misto("wpt", i, poradi);
        }
    }

    // Opens the section and writes its name and comment, which the schema wants before the points.
    // The caller writes the end tag.
    void hlavicka(std::string_view prvek)
    {
        o_ += '<';
        o_ += prvek;
        o_ += '>';
        o_ += Konec;
        PridejPrvekXml(o_, "name", nazevTrasy_);
        o_ += Konec;
        PridejPrvekXml(o_, "cmt", TvurceSouboru());
        o_ += Konec;
    }

    void trasa()
    {
        hlavicka("rte");
        int poradi = 0;
        // Each leg below writes only its end place, so the first place is written on its own.
        if (t_.pocetMist() > 0 && t_.misto(0))
            misto("rtept", 0, poradi);
        for (size_t k = 0; k < t_.pocetCest(); ++k) {
            if (!t_.usekExistuje(k))
                continue;
            if (m_.Trasa == 1)
                t_.projdiTvar(k, [this](const TBod& b) {
                    o_ += "<rtept";
                    poloha(b.X, b.Y, false);
                    o_ += "</rtept>";
                    o_ += Konec;
                });
            // Leg k ends at place k + 1: of four places the last has index 3 and is reached by leg
            // 2, and 2 + 2 is 4.
            const bool posledni = k + 2 == t_.pocetMist();
            if (m_.Trasa != 3 || !t_.misto(k + 1)->Nazev.empty() || posledni)
                misto("rtept", k + 1, poradi);
        }
        o_ += "</rte>";
        o_ += Konec;
    }

    // The time runs on by the distance from the last written point.
    void posun(double km)
    {
        // Kilometres over km/h give hours, and the 24 turns them into days: 10 km at 20 km/h add
        // 10 / 480 of a day, which is 30 minutes. Before the first point there is no position to
        // measure from.
        if (casy_ && zapsanBod_)
            ubehlo_ += km / (m_.Rychlost * 24);
    }

    void bodStopy(double x, double y, double v)
    {
        o_ += "<trkpt";
        poloha(x, y, true);
        vyska(v);
        // Each time is computed from the start and the whole elapsed time, so rounding to
        // milliseconds does not add up along the track.
        if (casy_)
            PridejPrvekXml(o_, "time", bl::formatIsoUtc(start_ + std::llround(ubehlo_ * double(bl::MsPerDay))));
        o_ += "</trkpt>";
        o_ += Konec;
        // A long track is sent on in pieces of at least 1 MiB, which bounds the memory it takes.
        // Without an output everything stays in o_.
        if (vystup_ && o_.size() >= (1u << 20)) {
            vystup_->Zapis(o_);
            o_.clear();
        }
        px_ = x;
        py_ = y;
        zapsanBod_ = true;
    }

    void stopa()
    {
        hlavicka("trk");
        o_ += "<trkseg>";
        o_ += Konec;

        // Heights of the shape points as looked up before; unknown (0)
        // without them, or when the route no longer has those points.
        const size_t bodu = tvarStopy(t_).size();
        std::vector<double> vysky(bodu, 0.0);
        // The heights are matched to the points by order alone, so a list of another length is not
        // used at all.
        if (vysky_ && vysky_->size() == bodu)
            vysky = *vysky_;

        // posun divides by the speed, so 0, a negative, infinite or NaN speed switches the times
        // off.
        casy_ = m_.Rychlost > 0 && std::isfinite(m_.Rychlost);
        if (casy_)
            start_ = bl::LocalZone().instantOfLocal(m_.Start);
        size_t dalsiVyska = 0;
        if (t_.pocetMist() > 0 && t_.misto(0)) {
            const TUzel* u = t_.misto(0);
            bodStopy(u->X, u->Y, u->Vyska);
        }
        for (size_t k = 0; k < t_.pocetCest(); ++k) {
            if (!t_.usekExistuje(k))
                continue;
            t_.projdiTvar(k, [&](const TBod& b) {
                // The clock has to move before the point is written, because bodStopy replaces the
                // last position that the distance is measured from.
                posun(Vzdalenost(px_, py_, b.X, b.Y));
                bodStopy(b.X, b.Y, double(bl::roundHalfAway(vysky[dalsiVyska++])));
            });
            const THrana* h = t_.cestaZ(k);
            const TUzel* cil = t_.misto(k + 1);
            // A leg without shape points takes the path's own length, which may be longer than the
            // straight line between its places. With shape points the clock has already followed
            // them and only the gap from the last one is left.
            posun(h->BodyTvaru->Pocet() == 0 ? h->Delka : Vzdalenost(px_, py_, cil->X, cil->Y));
            bodStopy(cil->X, cil->Y, cil->Vyska);
        }
        o_ += "</trkseg>";
        o_ += Konec;
        o_ += "</trk>";
        o_ += Konec;
    }

    TTrasaProExport t_;
    const TMoznostiGpx& m_;
    const TNazvyKonstant& nazvy_;
    const std::vector<double>* vysky_;
    std::string nazevTrasy_;
    TPostupnyZapis* vystup_;
    std::string o_;
    bool casy_ = false;
    bl::UtcMs start_ = 0;
    double ubehlo_ = 0;  // days since the start
    double px_ = 0, py_ = 0;
    bool zapsanBod_ = false;
};

}  // namespace

std::vector<TBod> BodyTvaruStopy(const TTrasa& trasa)
{
    return tvarStopy(TTrasaProExport(trasa));
}

// The name gets its extension first and loses it again in the constructor, so an unnamed route is
// called the same here as in ExportujGpx.
std::string TextGpx(const TTrasa& trasa, const std::string& soubor, const TMoznostiGpx& moznosti,
                    const TNazvyKonstant& nazvy, const std::vector<double>* vysky)
{
    return TZapisGpx(trasa, SPriponou(soubor, ".gpx"), moznosti, nazvy, vysky).text();
}

bool ExportujGpx(const TTrasa& trasa, const std::string& soubor, const TMoznostiGpx& moznosti,
                 const TNazvyKonstant& nazvy, const std::vector<double>* vysky)
{
    try {
        const std::string cesta = SPriponou(soubor, ".gpx");
        // The output is opened before any text is made, so a file that can't be opened costs no
        // work.
        TPostupnyZapis vystup(cesta);
        if (!vystup.Otevreno())
            return false;
        return TZapisGpx(trasa, cesta, moznosti, nazvy, vysky, &vystup).zapis();
    } catch (const std::exception&) {
        return false;
    }
}
