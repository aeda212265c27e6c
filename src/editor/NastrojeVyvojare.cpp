/*
 * Bulk operations on a whole region in memory, with a few helpers for file names, e-mail addresses
 * and a trial request to the elevation service. The functions stand alone and need no common
 * order, apart from the two that both write the region's keeper. Those that change places, paths,
 * objects or media call ZmenaGrafu once after the last change, while those that set only the
 * region's own fields do not. Trimming, shifting and stretching overwrite the old values in place.
 */
#include "editor/NastrojeVyvojare.h"

#include <QUrl>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "model/Formaty.h"
#include "model/TBody.h"
#include "model/TData.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUkazateleNaData.h"
#include "model/TUzel.h"
#include "platform/HttpClient.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "language/TZpravy.h"
#include "regions/TOblast.h"
#include "routing/VyskovaSluzba.h"
#include "settings/TFNast.h"

namespace {
// Rounds to six decimals, halves away from zero: 18.35253762 becomes 18.352538.
double na6(double x) { return double(bl::roundHalfAway(x * 1e6)) / 1e6; }
double na3(double x) { return double(bl::roundHalfAway(x * 1e3)) / 1e3; }
}  // namespace

void OdstranObjektyAMedia(TOblast& oblast)
{
    oblast.Entity.SmazVse();
    // The places let go of their items before the items leave the region, so no list is left
    // pointing at a removed one. Both loops take item 0 each time because the rest moves up.
    for (TUzel* u : oblast.Uzly)
        if (u->SeznamDat)
            while (u->SeznamDat->Pocet())
                u->SeznamDat->Odeber(u->SeznamDat->Prvek(0));
    while (oblast.Media.Pocet())
        oblast.VyjmiData(oblast.Media.Prvek(0));
    oblast.ZmenaGrafu();
}

// Only the region's own fields change; its places, paths and media stay. The keeper's name is
// overwritten and the e-mail cleared, so NastavSpravce has an effect only when it is called after
// this.
void NastavUzivatelskouMapu(TOblast& o, const std::string& nazevMapy, const std::string& spravce,
                            const std::string& poznamka)
{
    o.Nazev = nazevMapy;
    o.Text14 = nazevMapy;
    o.Soubor = "000";
    o.EmailSpravce.clear();
    o.KodStatu = 0;
    o.ID = 0;
    o.JmenoSpravce = spravce;
    o.Poznamka = poznamka;
}

// Asks for exactly one "@" with something on both sides: "a@b" passes, while "@b", "a@" and
// "a@b@c" do not. It tests the form only, and a domain without a dot is accepted.
bool PlatnyEmail(std::string_view e)
{
    const size_t z = e.find('@');
    if (z == 0 || z == std::string_view::npos || z + 1 == e.size() || e.find('@', z + 1) != std::string_view::npos)
        return false;
    constexpr std::string_view oddelovace = "<>,;:\"()[]\\";
    return std::none_of(e.begin(), e.end(), [oddelovace](char c) {
        // Without the cast a byte above 127 could be negative where char is signed and would be
        // refused as a control character.
        return static_cast<unsigned char>(c) <= ' ' || c == 0x7F || oddelovace.find(c) != std::string_view::npos;
    });
}

bool SpravceVNastaveni(const TFNast& n) { return !n.JmenoSpravce.empty() && PlatnyEmail(n.EmailSpravce); }

// Name and e-mail are copied together or not at all; on false the region keeps its old keeper.
bool NastavSpravce(TOblast& o, const TFNast& n)
{
    if (!SpravceVNastaveni(n))
        return false;
    o.JmenoSpravce = n.JmenoSpravce;
    o.EmailSpravce = n.EmailSpravce;
    return true;
}

// Keeps the part of the region east of the meridian. Objects go first, then the saved routes, the
// paths and last the places, because routes and paths are judged by places that must still exist.
// A place exactly on the meridian stays, an object that only touches it goes, and an object with a
// single point to the east stays whole.
void Orizni(TOblast& o, double polednik, bl::ProgressSink* prubeh)
{
    // Objects with no point east of the meridian.
    std::vector<TEntita*> objekty(o.Entity.begin(), o.Entity.end());
    std::set<int> idObjektu;
    for (TEntita* e : objekty) {
        bool vychodne = false;
        for (int i = 0; i < e->BodyTvaru->Pocet() && !vychodne; ++i)
            vychodne = e->BodyTvaru->Bod(i)->X > polednik;
        if (!vychodne)
            o.Entity.OdeberASmaz(e);
        else if (e->ID < 100000)
            idObjektu.insert(e->ID);
    }
    // Gives the lowest free number and marks it as used. With 0, 1 and 3 taken it returns 2 and
    // then 4. The start only moves up, so one counter serves a whole list and is set back to 0 for
    // the next kind.
    const auto dalsi = [](std::set<int>& pouzita, int& od) {
        while (pouzita.count(od))
            ++od;
        // Only ids of 100000 and more are renumbered; the smaller ones were collected above and
        // stay as they are.
        pouzita.insert(od);
        return od;
    };
    int noveId = 0;
    for (TEntita* e : o.Entity)
        if (e->ID >= 100000)
            e->ID = dalsi(idObjektu, noveId);

    // A missing end does not count as west, so a path without ends is kept.
    const auto zapadne = [polednik](const TUzel* u) { return u && u->X < polednik; };
    // Both tests read the places and the paths' ends, so this has to come before any of them is
    // deleted.
    o.ZapomenTrasyPres(zapadne, [&](const THrana* h) { return zapadne(h->Uzel1) || zapadne(h->Uzel2); });
    // Paths with an end in the west leave their places' lists first.
    std::vector<THrana*> cesty(o.Hrany.begin(), o.Hrany.end());
    std::set<int> idCest;
    for (THrana* h : cesty) {
        if (zapadne(h->Uzel1) || zapadne(h->Uzel2)) {
            if (h->Uzel1)
                h->Uzel1->OdeberHranu(h);
            if (h->Uzel2)
                h->Uzel2->OdeberHranu(h);
            o.Hrany.OdeberASmaz(h);
        } else if (h->ID <= 99999) {
            idCest.insert(h->ID);
        }
    }
    noveId = 0;
    for (THrana* h : o.Hrany)
        if (h->ID > 99999)
            h->ID = dalsi(idCest, noveId);

    std::vector<TUzel*> mista(o.Uzly.begin(), o.Uzly.end());
    std::set<int> idMist;
    for (TUzel* u : mista) {
        // Every path with an end here is already gone, so no path is left pointing at the place
        // being deleted.
        if (zapadne(u)) {
            std::vector<TData*> media;
            for (int i = 0; i < u->SeznamDat->Pocet(); ++i)
                media.push_back(u->SeznamDat->Prvek(i));
            for (TData* d : media) {
                // The item may already have left the region with an earlier place. The search
                // compares pointers only and does not look into the item.
                bool vOblasti = false;
                for (int i = 0; i < o.Media.Pocet() && !vOblasti; ++i)
                    vOblasti = o.Media.Prvek(i) == d;
                if (vOblasti)
                    o.VyjmiData(d);
            }
            o.Uzly.OdeberASmaz(u);
        } else if (u->ID <= 99999) {
            idMist.insert(u->ID);
        }
    }
    noveId = 0;
    for (TUzel* u : o.Uzly) {
        if (u->ID <= 99999)
            continue;
        const int stare = u->ID;
        u->ID = dalsi(idMist, noveId);
        // Paths also keep their ends as ids, so the end that held the old number must follow, or
        // the path would name a place that no longer has it.
        for (THrana* h : u->HranyUzlu) {
            if (h->IdUzlu1 == stare)
                h->IdUzlu1 = u->ID;
            else
                h->IdUzlu2 = u->ID;
        }
    }
    // The links are dropped and made again only now, when all ids are final.
    o.ZrusPropojeni();
    o.Propoj(prubeh, 100);
    if (prubeh)
        prubeh->setPosition(0);
    o.ZmenaGrafu();
}

std::optional<int> CisloMapyPrihrani(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // At most nine digits, so the largest value, 999999999, still fits an int. Signs, inner spaces
    // and empty text give nothing.
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return bl::parseInt(text);
}

bool PrihrejMapu(TOblast& oblast, const std::string& slozka, std::string_view text, bl::ProgressSink* prubeh)
{
    const std::optional<int> cislo = CisloMapyPrihrani(text);
    if (!cislo)
        return false;
    // The number goes in without spaces or leading zeros, so " 007 " asks for map "7".
    const bool ok = oblast.PrihrejOblast(prubeh, 30, slozka, std::to_string(*cislo));
    if (ok)
        oblast.ZmenaGrafu();
    return ok;
}

// Moves the route numbers that follow the mask from a path's note to its CislaTras. With the mask
// "tr. #", the note "tr. 12, 34 les" and the numbers "5", the path ends with "5 12 34" and the
// note "les". Only the first occurrence in a note is handled, and text before it stays.
void PoznamkyNaCisla(TOblast& oblast, std::string maska)
{
    if (const size_t m = maska.find('#'); m != std::string::npos)
        maska.erase(m, 1);
    // An empty mask would be found at the start of every note.
    if (maska.empty())
        return;
    for (THrana* h : oblast.Hrany) {
        const size_t p = h->Poznamka.find(maska);
        if (p == std::string::npos)
            continue;
        std::string& cisla = h->CislaTras;
        if (!cisla.empty())
            cisla += ' ';
        h->Poznamka.erase(p, maska.size());
        // The position stays put: each character taken is erased, so the next one moves into its
        // place. The first character that is neither digit nor separator ends the run.
        while (p < h->Poznamka.size()) {
            const char c = h->Poznamka[p];
            if (c >= '0' && c <= '9') {
                cisla += c;
            } else if (c == ' ' || c == ',' || c == ';') {
                if (!cisla.empty() && cisla.back() != ' ')
                    cisla += ' ';
            } else {
                break;
            }
            h->Poznamka.erase(p, 1);
        }
        // Takes off the last separator, including the one added above when no number followed the
        // mask.
        if (!cisla.empty() && cisla.back() == ' ')
            cisla.pop_back();
    }
    oblast.ZmenaGrafu();
}

// Both results are computed from the old x and y and rounded to six decimals. The point 18, 49
// becomes 18.002167, 49.000228.
TBodPosunu PosunBod(double x, double y)
{
    return {na6(x - 0.000716824132 * x - 0.000313106215 * y + 0.03041201053),
            na6(y + 0.000255031769 * x + 0.001029460609 * y - 0.054806460428)};
}

// Each run shifts the points again, so it belongs on a region once. Path lengths and profiles are
// not recomputed.
void PosunSouradnice(TOblast& oblast)
{
    const auto posun = [](TBody& body) {
        for (int i = 0; i < body.Pocet(); ++i) {
            TBod& b = *body.Bod(i);
            const TBodPosunu n = PosunBod(b.X, b.Y);
            b.X = n.X;
            b.Y = n.Y;
        }
    };
    for (TUzel* u : oblast.Uzly) {
        const TBodPosunu n = PosunBod(u->X, u->Y);
        u->X = n.X;
        u->Y = n.Y;
    }
    for (THrana* h : oblast.Hrany)
        posun(*h->BodyTvaru);
    for (TEntita* e : oblast.Entity)
        posun(*e->BodyTvaru);
    oblast.ZmenaGrafu();
}

// Turns flat distances into distances along the slope, leg by leg, with heights converted to km.
// From 300 m to a point at 0.4 km and 600 m the leg is the root of 0.3² + 0.4² = 0.5 km; if the
// path ends at 0.8 km and 600 m, its length becomes 0.9. A second run would lengthen the paths
// again.
void RozsirProfily(TOblast& oblast)
{
    for (THrana* h : oblast.Hrany) {
        if (h->ID > 400 || !h->Uzel1 || !h->Uzel2)
            continue;
        double b = h->Uzel1->Vyska / 1000, c = 0, s = 0;
        for (int i = 0; i < h->BodyProfilu->Pocet(); ++i) {
            TBod& p = *h->BodyProfilu->Bod(i);
            // The old distance is kept because the next leg is measured from it, after X has been
            // overwritten. The sum itself stays unrounded, so rounding errors do not add up.
            const double d = p.X;
            s += std::sqrt((p.Y / 1000 - b) * (p.Y / 1000 - b) + (d - c) * (d - c));
            p.X = na3(s);
            b = p.Y / 1000;
            c = d;
        }
        const double L = h->Delka, e2 = h->Uzel2->Vyska / 1000;
        h->Delka = na3(s + std::sqrt((L - c) * (L - c) + (e2 - b) * (e2 - b)));
    }
    oblast.ZmenaGrafu();
}

std::string BezpecneJmenoSouboru(const std::string& jmeno)
{
    // Only the last part of a path, without control characters.
    std::string s = jmeno.substr(jmeno.find_last_of("/\\") == std::string::npos ? 0 : jmeno.find_last_of("/\\") + 1);
    // Control characters and colons go before the leading dots and spaces, so a dot hidden behind
    // one of them is stripped too. "C:\foto\..a:b.jpg" gives "ab.jpg", and ".." gives an empty
    // name, which ZapisMedia skips.
    s.erase(std::remove_if(s.begin(), s.end(), [](unsigned char c) { return c < 32 || c == ':'; }), s.end());
    while (!s.empty() && (s.front() == '.' || s.front() == ' '))
        s.erase(0, 1);
    return s;
}

// Walks the places, not the media list, so an item that no place shows is not written. The result
// counts successful writes: an item shown by two places counts twice.
int ZapisMedia(const TOblast& oblast, const std::string& slozka)
{
    int zapsano = 0;
    std::string zaklad = slozka;
    if (!zaklad.empty() && zaklad.back() != '/')
        zaklad += '/';
    for (const TUzel* u : oblast.Uzly)
        for (int i = 0; i < u->SeznamDat->Pocet(); ++i) {
            const TData* d = u->SeznamDat->Prvek(i);
            const std::string jmeno = BezpecneJmenoSouboru(d->NazevSouboru);
            if (!jmeno.empty() && d->UlozDoSouboru(zaklad + jmeno, oblast.ProudMedii.get()))
                ++zapsano;
        }
    return zapsano;
}

std::string TestVyskoveSluzby(const TVyskovaSluzba& s)
{
    std::string zaklad = s.Adresa;
    while (!zaklad.empty() && zaklad.back() == '/')
        zaklad.pop_back();
    // Encoded so that a character such as "&" or "#" in the key cannot break up the query.
    const std::string klic = QUrl::toPercentEncoding(QString::fromStdString(s.Klic)).toStdString();
    bl::HttpClient klient;
    klient.setTimeouts(s.Casy());
    klient.setCaFile(s.CASoubor);
    klient.setMaxBodyBytes(1024 * 1024);
    klient.setCancelFlag(s.Zruseno);
    std::string text;
    // The key travels only over HTTPS.
    if (zaklad.rfind("https://", 0) != 0) {
        text = Zpravy().VyskovaSluzba.VyskyNezjisteny;
    } else {
        const bl::HttpResult r =
            klient.get(zaklad + "/maps/api/elevation/xml?locations=49.6686925,18.3525375&sensor=false&key=" + klic);
        text = r.ok ? r.body : r.error;
    }
    // Neither the key nor the address is shown, whatever the reply repeats.
    const QUrl url(QString::fromStdString(zaklad));
    const std::string hostitel = url.host().toStdString();
    const std::string port = url.port() > 0 ? " port " + std::to_string(url.port()) : std::string();
    // The key is sought both as entered and as encoded, and the full address comes before the bare
    // host so that it goes as a whole. Empty strings are passed over, because they would be found
    // at the start again and again and the loop would not end.
    for (const std::string& tajne : {s.Klic, klic, zaklad, s.Adresa, hostitel, port})
        if (!tajne.empty())
            for (size_t p; (p = text.find(tajne)) != std::string::npos;)
                text.replace(p, tajne.size(), "…");
    return text;
}
