/*
 * Makes paths with shape points, a length and a height profile from PLT, text, KML, KMZ and GPX
 * tracks, and writes a list of paths as one PLT track. A Nacti function loads the file and passes
 * its text to the matching Cti reader. The PLT, KML and GPX readers feed points to a TStavba and
 * finish with dokonci, which writes the profiles; the text reader builds its paths itself, because
 * their lengths come from recorded steps. At an invalid value a reader stops, keeps the paths made
 * so far and reports the position.
 */
#include "gps/HranyZGps.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "gps/CteniBodu.h"
#include "gps/SkenerZnacek.h"
#include "gps/Soubory.h"
#include "model/Formaty.h"
#include "model/Geometrie.h"
#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUzel.h"
#include "platform/Numbers.h"
#include "routing/VyskovaSluzba.h"

namespace {

// A text track's step (m) beyond the globe's circumference is no step.
constexpr double NejdelsiKrok = 40075000;

// Rounds kilometres to whole metres: 1.23456 becomes 1235 / 1000, which is 1.235.
double na3(double v) { return double(bl::roundHalfAway(v * 1000)) / 1000; }
double naMetry(double v) { return double(bl::roundHalfAway(v)); }

// One profile point as read: a height that is still to be looked up is
// marked, so that it can leave the profile when none comes.
struct TBodProfilu {
    // The distance from the start of the path, already multiplied by the coefficient.
    double km = 0;
    double vyska = 0;
    bool dotaz = false;
    // The position as stored in the shape, kept for the question to the elevation service.
    double x = 0, y = 0;
};

// The path being read, with the rules every reader but the text track's
// shares for its length and profile.
class TStavba {
public:
    // The coefficient multiplies every measured distance. With vnitrniProfil the first and last
    // points of each path stay out of its profile.
    TStavba(TUkazateleNaHrany& cil, double koeficient, int prvniId, bool vnitrniProfil)
        : cil_(cil), koeficient_(koeficient), dalsiId_(prvniId), vnitrni_(vnitrniProfil)
    {
    }
    // A path still open when the reader leaves early goes to the list as well.
    ~TStavba() { konec(); }

    bool otevrena() const { return hrana_ != nullptr; }
    int cest() const { return cest_; }

    // Closes the open path first, so a reader may call it at every segment start. IDs rise by one
    // in the order in which the paths are opened.
    void zacni()
    {
        konec();
        hrana_ = std::make_unique<THrana>();
        hrana_->ID = dalsiId_++;
        celkem_ = 0;
        profil_.clear();
        maPredchozi_ = false;
        bodu_ = 0;
        posledniDalProfil_ = false;
    }

    // A point: `vyska` null for a point without height; `dotaz` for one whose
    // height the elevation service is to give (it gets a profile point of
    // height 0 meanwhile).
    void bod(double x, double y, std::optional<double> vyska, bool dotaz = false)
    {
        if (!hrana_)
            zacni();
        const double h = vyska.value_or(0);
        // The first point of a path adds no length, and neither does a step from a point at
        // exactly 0, 0.
        if (maPredchozi_ && !(px_ == 0 && py_ == 0)) {
            const double d = Vzdalenost(px_, py_, x, y);
            // Heights are in metres and distances in kilometres, hence the division. The step is
            // the slope length: 0.3 km across and 400 m up make the root of 0.09 + 0.16, that is
            // 0.5 km, and a coefficient of 1.1 makes it 0.55.
            const double dh = (ph_ - h) / 1000;
            celkem_ += std::sqrt(d * d + dh * dh) * koeficient_;
        }
        px_ = x;
        py_ = y;
        ph_ = h;
        maPredchozi_ = true;
        // The distance was measured from the position as read; only the stored shape and the
        // question to the service use the rounded one.
        const double rx = ctenibodu::Na6(x), ry = ctenibodu::Na6(y);
        hrana_->BodyTvaru->Pridej(rx, ry);
        const bool prvni = bodu_++ == 0;
        // Tells konec whether the last profile entry belongs to the last point. If that point had
        // no height, the entry is an inner point's and must stay.
        posledniDalProfil_ = false;
        if ((vyska || dotaz) && !(prvni && vnitrni_)) {
            profil_.push_back({na3(celkem_), naMetry(h), dotaz, rx, ry});
            posledniDalProfil_ = true;
        }
    }

    // The path ends: its length and profile, and the list takes it.
    void konec()
    {
        if (!hrana_)
            return;
        // With an inner profile the first point was never entered, and the last one can be
        // recognised only now. Of five points with heights, the second to fourth remain.
        if (vnitrni_ && posledniDalProfil_ && !profil_.empty())
            profil_.pop_back();
        // The sum is rounded once at the end, so the rounding of single steps does not add up.
        hrana_->Delka = na3(celkem_);
        // The list receives the path without its profile, and hotove_ keeps a plain pointer to it.
        // The paths must therefore stay alive in the list until dokonci has run.
        THrana* h = hrana_.release();
        cil_.Pridej(h);
        hotove_.push_back({h, std::move(profil_)});
        // A vector that was moved from has no promised content, so it is emptied explicitly.
        profil_.clear();
        ++cest_;
    }

    // The heights still wanted are looked up (with a service) and every
    // profile is written; a looked-up height that did not come is left out.
    void dokonci(const TVyskovaSluzba* sluzba)
    {
        konec();
        std::vector<TBod> dotazy;
        // The wanted points of all paths go into one request. The loop below has to visit them in
        // the same order, because an answer is matched to its point only by its index.
        for (const auto& [h, profil] : hotove_)
            for (const TBodProfilu& b : profil)
                if (b.dotaz)
                    dotazy.push_back({b.x, b.y, 0});
        // Without a service or its address the answers stay 0, and every point that waits for a
        // height drops out of its profile.
        std::vector<double> odpovedi(dotazy.size(), 0.0);
        if (!dotazy.empty() && sluzba && !sluzba->Adresa.empty())
            odpovedi = VyskyBodu(dotazy, *sluzba, nullptr).Vysky;
        size_t i = 0;
        for (const auto& [h, profil] : hotove_) {
            for (const TBodProfilu& b : profil) {
                double vyska = b.vyska;
                if (b.dotaz) {
                    // An answer list shorter than the request leaves the remaining heights
                    // unknown. The index moves on for every wanted point, also for one that is
                    // left out.
                    vyska = i < odpovedi.size() ? odpovedi[i] : 0;
                    ++i;
                    if (vyska == 0)
                        continue;
                }
                h->BodyProfilu->Pridej(b.km, vyska);
            }
        }
        hotove_.clear();
    }

private:
    TUkazateleNaHrany& cil_;
    double koeficient_;
    int dalsiId_;
    bool vnitrni_;
    std::unique_ptr<THrana> hrana_;
    double celkem_ = 0;
    std::vector<TBodProfilu> profil_;
    bool maPredchozi_ = false;
    double px_ = 0, py_ = 0, ph_ = 0;
    int bodu_ = 0;
    bool posledniDalProfil_ = false;
    std::vector<std::pair<THrana*, std::vector<TBodProfilu>>> hotove_;
    int cest_ = 0;
};

// Fields of one line, separated by TAB or ','; spaces dropped. Only a field
// followed by its separator counts.
std::vector<std::string> poleRadku(std::string_view radek)
{
    std::vector<std::string> pole;
    std::string sber;
    for (char c : radek) {
        if (c == '\t' || c == ',') {
            pole.push_back(std::move(sber));
            sber.clear();
        } else if (c != ' ' && c != '\r') {
            sber.push_back(c);
        }
    }
    // What is still in sber here had no separator behind it and is dropped: "50.1, 14.4,1" gives
    // just "50.1" and "14.4".
    return pole;
}

// Calls `radek(text, first byte)` for every complete line (ended by LF).
template <class F>
void projdiRadky(std::string_view obsah, F&& radek)
{
    size_t od = 0;
    int cislo = 0;
    while (od < obsah.size()) {
        const size_t lf = obsah.find('\n', od);
        if (lf == std::string_view::npos)
            return;  // a last line without its end is no line
        // Lines count from 1 and blank ones count too, so the readers can tell header lines by
        // number. The third argument is the byte offset of the line, which the readers report as
        // the place of a fault; a callback that returns false ends the walk.
        ++cislo;
        if (!radek(cislo, obsah.substr(od, lf - od), od))
            return;
        od = lf + 1;
    }
}

bool cislo(const std::string& t, double& v) { return ctenibodu::Cislo(t, v); }

// Readers that want an exception-free run and the file layer's reason.
template <class F>
TVysledekNacteni zeSouboru(const std::string& soubor, F&& cti)
{
    return ctenibodu::CtiObsah(CtiCelySoubor(soubor), std::forward<F>(cti));
}

}  // namespace

// --- OziExplorer track ---------------------------------------------------------------

TVysledekNacteni CtiHranyZPlt(TUkazateleNaHrany& cil, std::string_view obsah, double koeficient, int prvniId,
                              bool vnitrniProfil)
{
    TStavba s(cil, koeficient, prvniId, vnitrniProfil);
    std::optional<size_t> chyba;
    projdiRadky(obsah, [&](int cislo_, std::string_view radek, size_t od) {
        if (cislo_ <= 6)
            return true;
        const std::vector<std::string> p = poleRadku(radek);
        // A line with fewer than four terminated fields is passed over and is not a fault.
        if (p.size() < 4)
            return true;
        double y = 0, x = 0, stopy = 0;
        // Latitude comes before longitude. The altitude is in feet: 1000 becomes 304.8 m before
        // its range is checked, and -777 means no altitude and skips that check.
        if (!cislo(p[0], y) || !cislo(p[1], x) || !cislo(p[3], stopy) || !ctenibodu::PlatnaPoloha(x, y)
            || (stopy != -777 && !ctenibodu::PlatnaVyska(stopy * 0.3048))) {
            chyba = od;
            return false;
        }
        if (p[2] == "1" || cislo_ == 7 || !s.otevrena())
            s.zacni();
        s.bod(x, y, stopy == -777 ? std::nullopt : std::optional<double>(stopy * 0.3048));
        return true;
    });
    // A point without altitude is never marked for a lookup here, so no service is needed and it
    // just has no profile entry.
    s.dokonci(nullptr);
    if (chyba)
        return ctenibodu::Zastaveno(obsah, *chyba, s.cest() > 0);
    return TVysledekNacteni::Konec(obsah, s.cest() > 0, false);
}

TVysledekNacteni NactiHranyZPlt(TUkazateleNaHrany& cil, const std::string& soubor, double koeficient, int prvniId,
                                bool vnitrniProfil)
{
    return zeSouboru(soubor, [&](std::string_view o) { return CtiHranyZPlt(cil, o, koeficient, prvniId, vnitrniProfil); });
}

// --- text track ------------------------------------------------------------------------

TVysledekNacteni CtiHranyZTxt(TUkazateleNaHrany& cil, std::string_view obsah, double koeficient, int prvniId,
                              bool vnitrniProfil)
{
    // The columns of each notation (from 1): latitude parts, longitude
    // parts, segment flag, height, step.
    struct TSloupce {
        int sirka[3], delka[3], priznak, vyska, krok;
    };
    // A 0 means that the notation lacks this part: D has degrees only, Dmx adds minutes and Dmsx
    // minutes and seconds, which moves all later columns.
    constexpr TSloupce D{{3, 0, 0}, {4, 0, 0}, 7, 8, 10};
    constexpr TSloupce Dmx{{3, 4, 0}, {5, 6, 0}, 9, 10, 12};
    constexpr TSloupce Dmsx{{3, 4, 5}, {6, 7, 8}, 11, 12, 14};

    int dalsiId = prvniId;
    int cest = 0;
    THrana* hrana = nullptr;
    double celkem = 0;
    int bodu = 0;
    bool posledniDalProfil = false;
    // The flag and the coordinate parts live outside the line callback: a column that a short line
    // lacks keeps the value of the line before.
    bool priznak = false;
    double sirka[3] = {0, 0, 0}, delka[3] = {0, 0, 0};
    // The list owns the path from the moment it was opened, so closing only sets the length, takes
    // the last point out of an inner profile and forgets the pointer.
    const auto uzavri = [&] {
        if (!hrana)
            return;
        hrana->Delka = na3(celkem);
        if (vnitrniProfil && posledniDalProfil && hrana->BodyProfilu->Pocet() > 0)
            hrana->BodyProfilu->OdeberPosledni();
        hrana = nullptr;
    };
    std::optional<size_t> chyba;
    projdiRadky(obsah, [&](int radekCislo, std::string_view radek, size_t od) {
        if (radekCislo == 1)
            return true;
        const std::vector<std::string> p = poleRadku(radek);
        // A line of nothing (the blank lines at a file's end) is no point.
        if (p.empty() && radek.find_first_not_of(" \t\r") == std::string_view::npos)
            return true;
        // Takes the column number counted from 1 and returns null for a column that the line does
        // not have.
        const auto sloupec = [&p](int i) -> const std::string* {
            return i >= 1 && size_t(i) <= p.size() ? &p[size_t(i - 1)] : nullptr;
        };
        const std::string* zapis = sloupec(2);
        // The second column names the notation, line by line; anything but DMSX and DMX is read as
        // plain degrees.
        const TSloupce& s = zapis && *zapis == "DMSX" ? Dmsx : zapis && *zapis == "DMX" ? Dmx : D;
        std::optional<double> vyska;
        bool dobre = true;
        // A column that is absent is no fault, one that can't be read is.
        const auto cti = [&](int i, double& v) {
            if (const std::string* t = sloupec(i); t && !cislo(*t, v))
                dobre = false;
        };
        for (int k = 0; k < 3; ++k) {
            if (s.sirka[k])
                cti(s.sirka[k], sirka[k]);
            if (s.delka[k])
                cti(s.delka[k], delka[k]);
        }
        if (const std::string* t = sloupec(s.priznak))
            priznak = *t == "1";
        // Here -9999 marks a missing height; it is skipped before the range check.
        if (const std::string* t = sloupec(s.vyska); t && *t != "-9999") {
            double v = 0;
            if (!cislo(*t, v) || !ctenibodu::PlatnaVyska(v))
                dobre = false;
            else
                vyska = naMetry(v);
        }
        // The step counts when it is read: before this line's flag acts.
        if (const std::string* t = sloupec(s.krok); t && !t->empty()) {
            // The step is in metres and is rounded to whole metres after the coefficient: 250 with
            // 1.1 adds 0.275 km.
            double krok = 0;
            if (!cislo(*t, krok) || krok < 0 || krok > NejdelsiKrok)
                dobre = false;
            else
                celkem += na3(krok * koeficient / 1000);
        }
        // Minutes and seconds are fractions of a degree: 50, 30 and 36 give 50 + 0.5 + 0.01 =
        // 50.51. Parts that the notation lacks are not added, even if an earlier line left a value
        // in them.
        const double y = sirka[0] + (s.sirka[1] ? sirka[1] / 60 : 0) + (s.sirka[2] ? sirka[2] / 3600 : 0);
        const double x = delka[0] + (s.delka[1] ? delka[1] / 60 : 0) + (s.delka[2] ? delka[2] / 3600 : 0);
        if (!dobre || !ctenibodu::PlatnaPoloha(x, y)) {
            chyba = od;
            return false;
        }
        if (priznak || radekCislo == 2 || !hrana) {
            // The step of this line is already in the sum and so lengthens the path that closes
            // here; the new one starts from 0.
            uzavri();
            celkem = 0;
            auto nova = std::make_unique<THrana>();
            nova->ID = dalsiId++;
            hrana = nova.release();
            cil.Pridej(hrana);
            ++cest;
            bodu = 0;
        }
        const bool prvni = bodu++ == 0;
        posledniDalProfil = false;
        // A height of 0 counts as unknown and gives no profile entry. No service is asked in this
        // reader.
        if (vyska && *vyska != 0 && !(prvni && vnitrniProfil)) {
            hrana->BodyProfilu->Pridej(na3(celkem), *vyska);
            posledniDalProfil = true;
        }
        hrana->BodyTvaru->Pridej(ctenibodu::Na6(x), ctenibodu::Na6(y));
        return true;
    });
    // Runs after a fault too, so the path read up to there gets its length.
    uzavri();
    if (chyba)
        return ctenibodu::Zastaveno(obsah, *chyba, cest > 0);
    return TVysledekNacteni::Konec(obsah, cest > 0, false);
}

TVysledekNacteni NactiHranyZTxt(TUkazateleNaHrany& cil, const std::string& soubor, double koeficient, int prvniId,
                                bool vnitrniProfil)
{
    return zeSouboru(soubor, [&](std::string_view o) { return CtiHranyZTxt(cil, o, koeficient, prvniId, vnitrniProfil); });
}

// --- KML and KMZ -----------------------------------------------------------------------

TVysledekNacteni CtiHranyZKml(TUkazateleNaHrany& cil, std::string_view obsah, double koeficient, int prvniId,
                              bool vnitrniProfil)
{
    TStavba s(cil, koeficient, prvniId, vnitrniProfil);
    TSkenerZnacek z(obsah);
    bool vDokumentu = false, vPlacemarku = false, vLinii = false;
    size_t zacatek = 0;
    bool vSouradnicich = false;
    bool useknuto = false;
    std::optional<size_t> chyba;
    while (!chyba && z.Dalsi()) {
        const bool konec = z.Koncova();
        const bool prazdna = z.Prazdna();
        if (z.Je("document")) {
            vDokumentu = !konec && !prazdna;
        } else if (z.Je("placemark")) {
            vPlacemarku = !konec && !prazdna;
        } else if (z.Je("linestring")) {
            vLinii = !konec && !prazdna;
        } else if (z.Je("coordinates") && vDokumentu && vPlacemarku && vLinii) {
            if (!konec && !prazdna) {
                // Every coordinates element of a line string becomes a path of its own. Its points
                // are read only at the end tag, when the whole text is known.
                s.zacni();
                zacatek = z.Konec();
                vSouradnicich = true;
            } else if (konec && vSouradnicich) {
                ctenibodu::ProjdiNtice(
                    z.Usek(zacatek, z.Zacatek()),
                    [&](const ctenibodu::TNtice& n) {
                        // Once a fault is found, further tuples add no points to the path.
                        if (chyba)
                            return;
                        if (n.maVysku && !ctenibodu::PlatnaVyska(n.vyska)) {
                            // The reported place is the beginning of the coordinates text, not the
                            // faulty tuple itself.
                            chyba = zacatek;
                            return;
                        }
                        // A height of 0 counts as none, so a file that writes every point with
                        // ",0" gives a path without a profile.
                        const bool maVysku = n.maVysku && n.vyska != 0;
                        s.bod(n.x, n.y, maVysku ? std::optional<double>(n.vyska) : std::nullopt);
                    },
                    [&](std::string_view) {
                        chyba = zacatek;
                        return false;
                    });
                s.konec();
                vSouradnicich = false;
            }
        }
    }
    // If coordinates were still open when the tags ran out, the text ended in the middle of a
    // line.
    useknuto = vSouradnicich;
    s.dokonci(nullptr);
    if (chyba)
        return ctenibodu::Zastaveno(obsah, *chyba, s.cest() > 0);
    return TVysledekNacteni::Konec(obsah, s.cest() > 0, useknuto);
}

TVysledekNacteni NactiHranyZKml(TUkazateleNaHrany& cil, const std::string& soubor, double koeficient, int prvniId,
                                bool vnitrniProfil)
{
    return zeSouboru(soubor, [&](std::string_view o) { return CtiHranyZKml(cil, o, koeficient, prvniId, vnitrniProfil); });
}

TVysledekNacteni NactiHranyZKmz(TUkazateleNaHrany& cil, const std::string& soubor, double koeficient, int prvniId,
                                bool vnitrniProfil)
{
    // CtiKmz takes the document out of the archive and reports archive errors; its text is then
    // read just like a KML file.
    return ctenibodu::CtiKmz(soubor, [&](std::string_view o) {
        return CtiHranyZKml(cil, o, koeficient, prvniId, vnitrniProfil);
    });
}

// --- GPX -------------------------------------------------------------------------------

TVysledekNacteni CtiHranyZGpx(TUkazateleNaHrany& cil, std::string_view obsah, double koeficient, int prvniId,
                              bool vnitrniProfil, const TVyskovaSluzba* vysky)
{
    TStavba s(cil, koeficient, prvniId, vnitrniProfil);
    TSkenerZnacek z(obsah);
    bool vCeste = false, vBode = false;
    bool maPolohu = false;
    double x = 0, y = 0;
    size_t zacatekVysky = 0;  // where the point's ele text begins
    bool vVysce = false;
    std::string_view textVysky;
    bool maVysku = false;
    std::optional<size_t> chyba;
    size_t zacatekBodu = 0;
    // Finishes a point, whether it ended with an end tag or was an empty element. A point that
    // lacks lat or lon is passed over without a fault.
    const auto bod = [&] {
        vBode = false;
        if (!maPolohu)
            return;
        std::optional<double> h;
        // An empty ele element counts as no height, while one that can't be read or is out of
        // range is a fault at the start of the point.
        if (maVysku && !BezOkraju(textVysky).empty()) {
            double v = 0;
            if (!ctenibodu::Cislo(textVysky, v) || !ctenibodu::PlatnaVyska(v)) {
                chyba = zacatekBodu;
                return;
            }
            h = v;
        }
        // A point without a height is marked for the elevation service. A height of 0 written in
        // the file is a height here and stays in the profile.
        s.bod(x, y, h, !h);
    };
    while (!chyba && z.Dalsi()) {
        const bool konec = z.Koncova();
        // Track segments are not looked at, so all segments of one track join into a single path.
        if (z.Je("trk") || z.Je("rte")) {
            if (!konec && !z.Prazdna()) {
                s.zacni();
                vCeste = true;
            } else if (konec && vCeste) {
                s.konec();
                vCeste = false;
            }
        } else if ((z.Je("trkpt") || z.Je("rtept")) && vCeste) {
            if (!konec) {
                vBode = true;
                zacatekBodu = z.Zacatek();
                // The height of the point before must not carry over to a point without an ele of
                // its own.
                maVysku = false;
                textVysky = {};
                std::string_view lat, lon;
                maPolohu = z.Atribut("lat", lat) && z.Atribut("lon", lon);
                if (maPolohu
                    && (!ctenibodu::Cislo(lat, y) || !ctenibodu::Cislo(lon, x) || !ctenibodu::PlatnaPoloha(x, y))) {
                    chyba = zacatekBodu;
                    break;
                }
                // An empty element has no end tag, so the point is finished at once.
                if (z.Prazdna())
                    bod();
            } else if (vBode) {
                bod();
            }
        } else if (z.Je("ele") && vBode) {
            if (!konec && !z.Prazdna()) {
                // The height may stand among other child elements; just its text is remembered,
                // and bod reads it when the point ends.
                zacatekVysky = z.Konec();
                vVysce = true;
            } else if (konec && vVysce) {
                textVysky = z.Usek(zacatekVysky, z.Zacatek());
                maVysku = true;
                vVysce = false;
            }
        }
    }
    // A track or route still open when the tags ran out means that the text was cut off.
    const bool useknuto = vCeste && !chyba;
    s.dokonci(vysky);
    if (chyba)
        return ctenibodu::Zastaveno(obsah, *chyba, s.cest() > 0);
    return TVysledekNacteni::Konec(obsah, s.cest() > 0, useknuto);
}

TVysledekNacteni NactiHranyZGpx(TUkazateleNaHrany& cil, const std::string& soubor, double koeficient, int prvniId,
                                bool vnitrniProfil, const TVyskovaSluzba* vysky)
{
    return zeSouboru(soubor, [&](std::string_view o) {
        return CtiHranyZGpx(cil, o, koeficient, prvniId, vnitrniProfil, vysky);
    });
}

// --- all paths as one track ----------------------------------------------------------------

std::string TextHranDoPlt(const TUkazateleNaHrany& hrany, int* vynechano)
{
    // The body is made first because the header needs the number of points.
    std::string body;
    int pocet = 0, bez = 0;
    for (const THrana* h : hrany) {
        // A path without both end places can't be drawn; it is left out and counted for the
        // caller.
        if (!h || !h->Uzel1 || !h->Uzel2) {
            ++bez;
            continue;
        }
        // The third argument marks the start of a segment, so the paths stay separate lines within
        // the one track. Shape points go out with height 0.
        body += BodPlt(h->Uzel1->X, h->Uzel1->Y, true, h->Uzel1->Vyska);
        for (int i = 0; i < h->BodyTvaru->Pocet(); ++i)
            body += BodPlt(h->BodyTvaru->Bod(i)->X, h->BodyTvaru->Bod(i)->Y, false, 0);
        body += BodPlt(h->Uzel2->X, h->Uzel2->Y, false, h->Uzel2->Vyska);
        // The 2 stands for the end places: a path with three shape points adds five points.
        pocet += h->BodyTvaru->Pocet() + 2;
    }
    if (vynechano)
        *vynechano = bez;
    return HlavickaPlt(pocet) + body;
}

bool UlozHranyDoPlt(const TUkazateleNaHrany& hrany, const std::string& soubor, int* vynechano)
{
    try {
        return UlozCelySoubor(SPriponou(soubor, ".plt"), TextHranDoPlt(hrany, vynechano));
    } catch (const std::exception&) {
        return false;
    }
}
