#pragma once
// The map view: the open region (one or several joined) drawn onto any
// canvas (the main window's map picture, an exported picture, a printer
// page, the small maps of the editors and GPS windows) as a plate carree
// with its own horizontal and vertical scale. Each host owns one, binds it
// to its canvas and controls (Inicializuj), copies the display options into
// it (NastavZobrazeni), positions it with a fit, a zoom or the scroll bars
// and draws it (Vykresli). While drawing it records in screen coordinates
// what it put where; the hit tests read those caches, never the model.
#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QRegion>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "map/ZaznamyMapy.h"
#include "model/TBody.h"
#include "model/TPlatno.h"

class TOblast;
class TMrizkaOblasti;
class TStat;
class TUzel;
class THrana;
class TEntita;
class TTrasa;
class TTrack;
struct TWpt;
class TPlatno;
class TPiktogramy;
class TTextyMapy;
class THlavickaOblasti;
class TZakladniInfo;
class TUkazateleNaUzly;
class TVektorUzlu;
class TVektorHran;
class TVektorEntit;
class TPosuvnikMapy;
class TVolbaMeritka;
class TSeznamPruchozichMist;
class TPuntikMapy;
class QImage;
struct TPismo;
namespace bl {
class ProgressSink;
}
struct TZobrazeniMapy;

class TMapa {
public:
    TMapa();
    TMapa(const TMapa&) = delete;
    TMapa& operator=(const TMapa&) = delete;
    ~TMapa();

    // --- fields (hosts read them; some they set directly) ------------------
    TStat* Stat = nullptr;      // borrowed; with it the extent is the catalogue's box
    TOblast* Oblast = nullptr;  // borrowed
    const TPiktogramy* Piktogramy = nullptr;
    int UrovenDetailu = 0;  // level of detail L, 0 and 2..12
    int VystupLevy = 0;
    int VystupHorni = 0;
    int Okraj = 10;
    double FaktorZobrazeni = 1;
    int HustotaCest = 3;
    double BoduNaStupenX = 1;  // pixels per degree of longitude
    double BoduNaStupenY = 1.5;
    double LevaDelka = 0;   // longitude of the top-left corner
    double HorniSirka = 0;  // latitude of the top-left corner
    bl::ProgressSink* Prubeh = nullptr;
    TPosuvnikMapy* PosuvnikVodorovny = nullptr;
    TPosuvnikMapy* PosuvnikSvisly = nullptr;
    TVolbaMeritka* VolbaMeritka = nullptr;
    TSeznamPruchozichMist* PruchoziMista = nullptr;
    TPuntikMapy* Puntik = nullptr;
    TPlatno* Platno = nullptr;
    int RezimPopisu = 1;
    TUzlyMapy UzlyMapy;
    TWptsMapy WptsMapy;
    THranyMapy HranyMapy;
    TEntityMapy EntityMapy;
    TTracksMapy TracksMapy;
    TOblastiMapy OblastiMapy;
    // Seam chains: per neighbour link the seamed places along the border.
    std::vector<std::unique_ptr<TUkazateleNaUzly>> Svy;
    double Sever = 0;
    double Jih = 0;
    double Vychod = 0;
    double Zapad = 0;
    int VystupPravy = 0;
    int VystupDolni = 0;
    bool PesiZnaceni = true;
    bool CykloZnaceni = true;
    bool PrehledOblasti = false;
    bool ZobrazitMeritko = false;
    bool ZobrazitZnacku = false;
    bool CislaTras = true;
    bool CyklisteVitani = true;
    bool Media = false;
    bool TuristickeZnamky = true;
    bool StartTrasy = false;
    bool StartStopy = false;
    bool AdresaWebu = false;
    int StoupaniCest = 15;
    const TPismo* Pismo = nullptr;  // borrowed from the settings
    uint32_t BarvaPozadi = 14348271;
    uint32_t BarvaMista = 0xFF00FF;
    uint32_t BarvaTrasy = 33023;
    int SirkaTrasy = 20;
    uint32_t BarvaStopy = 7445239;
    int SirkaStopy = 15;
    uint32_t BarvaBodu = 0x00FFFF;
    int SirkaBodu = 15;
    uint32_t BarvaPodkladuNazvu = 0xFFFFFF;
    bool PodkladNazvu = true;
    bool RezimUprav = false;
    bool ZobrazovatOznaceni = false;
    TBod Znacka;                      // the marker point (longitude, latitude)
    std::unique_ptr<TBody> Pravitko;  // ruler points (longitude, latitude)
    int ZnackaX = 0;
    int ZnackaY = 0;
    int MezPiktogramu = 0;
    TWpt* VybranyWaypoint = nullptr;
    TTrack* VybranaStopa = nullptr;
    THrana* UpravovanaHrana = nullptr;
    TEntita* UpravovanaEntita = nullptr;
    bool Antialiasing = false;

    // --- binding ------------------------------------------------------------
    // Binds the region, the catalogue (may be null), the canvas and the
    // host's controls (each may be null), reloads the extent, chooses the
    // label mode and the background and rebuilds the seam chains. It
    // neither fits nor draws.
    void Inicializuj(TOblast* oblast, TStat* stat, TPlatno* platno, const TPiktogramy* piktogramy, int levy,
                     int horni, int pravy, int dolni, int okraj, double faktorZobrazeni,
                     TPosuvnikMapy* vodorovny, TPosuvnikMapy* svisly, TVolbaMeritka* volbaMeritka,
                     TSeznamPruchozichMist* pruchoziMista, TPuntikMapy* puntik, bl::ProgressSink* prubeh);
    void NastavZobrazeni(const TZobrazeniMapy& z);
    void NactiRozsah();
    // True when the output rectangle is larger than twice the margin in both
    // directions; a smaller one (a minimised window, a picture not laid out
    // yet) is neither fitted nor drawn.
    bool MaPlochu() const;

    // --- transforms -----------------------------------------------------------
    void SouradniceNaBod(double delka, double sirka, int& x, int& y) const;
    void BodNaSouradnice(int x, int y, double& delka, double& sirka) const;
    // The pixel the layers draw a point at (PixelKresby): as SouradniceNaBod
    // inside the picture, rounded down outside it.
    void BodKresby(double delka, double sirka, int& x, int& y) const
    {
        x = PixelKresby(ObrazX(delka));
        y = PixelKresby(ObrazY(sirka));
    }
    // The unrounded screen position of a longitude and of a latitude, as
    // every layer draws them.
    double ObrazX(double delka) const
    {
        const TUkotveni& u = Ukotveni();
        return (delka * u.px - u.zlomekX) - u.celaX;
    }
    double ObrazY(double sirka) const
    {
        const TUkotveni& u = Ukotveni();
        return (u.zlomekY - sirka * u.py) + u.celaY;
    }

    // --- fits, zoom, scrolling -----------------------------------------------
    void PrizpusobVyrez(double vychod, double sever, double zapad, double jih, bool sOkrajem);
    void OmezVyrez(double vychod, double sever, double zapad, double jih);
    void ZobrazCelouOblast();
    void ZobrazObdelnik(int x1, int y1, int x2, int y2);
    void VycentrujNaBod(const TBod& bod);
    void ZobrazTrasu(const TTrasa* trasa);
    void ZobrazEntitu(const TEntita* entita);
    void ZobrazHranu(const THrana* hrana);
    void ZobrazStopu(const TTrack* stopa);
    void ZobrazUzel(const TUzel* uzel);
    void NastavMeritko(double jmenovatel);
    // Zoom by 1.2 about (x, y); (-1, -1) or a point outside the picture
    // zooms about the centre.
    void Priblizit(int x, int y);
    void Oddalit(int x, int y);
    void NastavPosuvniky();
    void PosunPodlePosuvniku();
    void PosunNaUzel(const TUzel* uzel);
    void PosunNaHranu(const THrana* hrana);
    TBod NastavZnacku(int x, int y);
    void PrepoctiZnacku();
    bool JeNaZnacce(int x, int y) const;
    bool JeVOblasti(int x, int y) const;
    double VzdalenostNaMape(int x1, int y1, int x2, int y2) const;

    // --- screen caches and hit tests ------------------------------------------
    void SestavHranyMapy(int L, const TTrasa* trasa);
    void SestavUzlyMapy();
    void SestavSvy();
    void SmazUzlyMapy() { UzlyMapy.clear(); }
    void SmazWptsMapy() { WptsMapy.clear(); }
    void SmazHranyMapy() { HranyMapy.clear(); }
    void SmazTracksMapy() { TracksMapy.clear(); }
    void SmazEntityMapy() { EntityMapy.clear(); }
    void SmazOblastiMapy() { OblastiMapy.clear(); }

    TUzel* NajdiUzel(int x, int y, int r, bool sNepojmenovanymi, bool sMistyBezCest, bool vsechnyDulezitosti) const;
    THrana* NajdiHranu(int x, int y, int r) const;
    TEntita* NajdiEntitu(int x, int y, int r) const;
    TTrack* NajdiStopu(int x, int y, int r) const;
    TWpt* NajdiWaypoint(int x, int y, int r) const;
    TBod* NajdiBodTvaru(int x, int y, TBody* body, int r) const;
    // At most `maximum` results (0 or less: all), in cache order.
    std::unique_ptr<TVektorUzlu> UzlyVObdelniku(int x, int y, int r, int maximum, bool vsechnyDulezitosti) const;
    std::unique_ptr<TVektorHran> HranyVObdelniku(int x, int y, int r, int maximum) const;
    std::unique_ptr<TVektorEntit> EntityVObdelniku(int x, int y, int r, int maximum) const;
    // The headers of the region rectangles under the point; the vector does
    // not own them.
    std::vector<THlavickaOblasti*> OblastiVObdelniku(int x, int y) const;
    THlavickaOblasti* NajdiOblast(int x, int y) const;
    int NajdiUsekHrany(int x, int y, const THrana* hrana) const;
    int NajdiUsekObrysu(int x, int y, const TEntita* entita) const;
    bool JeUzelZobrazen(const TUzel* uzel) const;
    // Records the rectangle unless it overlaps one already recorded.
    static bool ZaregistrujObdelnikPopisku(TEntityMapy& registr, int levy, int horni, int pravy, int dolni);
    // Records a visible object in the object cache and returns its record
    // (valid until the next one is added), or null when the object is not
    // visible: an area or line that lies wholly beyond one side of the
    // output, a label that is not wholly inside it.
    TEntitaMapy* PridejEntituMapy(TEntita* entita);
    // The rectangles that the pictograms, place labels and height labels of
    // the last draw claimed, in the order they claimed them; no two overlap.
    TEntityMapy PopiskyMist;

    // Font sizes of the place labels for a label mode and the scale measure
    // s': the highlighted places (also the route's fallback), importance 1
    // to 5 (0: no label; the last also sizes the height labels).
    static std::array<int, 6> RadekPopisu(int rezimPopisu, double s);
    // The pictograms' scale: the paint device's pixels per inch / 96. A host
    // that draws into a picture for a screen of other than 96 dpi gives the
    // picture that screen's dots per metre (QImage::setDotsPerMeterX/Y), as
    // it gives the view that screen's display factor; texts keep their
    // sizes from the display factor alone.
    double FaktorPiktogramu() const;
    // The side of a pictogram on this canvas in pixels.
    int VelikostPiktogramu() const;

    // --- drawing --------------------------------------------------------------
    // One complete picture of the view. `zvyraznene` is a place or a path
    // (its end places) whose labels are emphasised, or null. `prestavet`
    // forces the path and place caches to be rebuilt; they are rebuilt
    // anyway when the view, the level of detail, the route or the region
    // differ from those they were built for.
    void Vykresli(const TTrasa* trasa, const TZakladniInfo* zvyraznene, bool prestavet, int rezimPrekryvu);
    // Moves the view by (dx, dy) pixels (the map moves with the pointer) on a
    // picture canvas: the picture is shifted and only what came into view
    // (and the fixed marks that moved) is drawn. On another canvas, or for
    // a move as large as the picture, the whole view is drawn.
    void Posun(int dx, int dy, const TTrasa* trasa, const TZakladniInfo* zvyraznene, int rezimPrekryvu);
    void SpoctiUrovenDetailu();
    void VyplnPozadi();
    void UmistiPuntik();
    // The text of the scale box for the present view ("1:25.000").
    std::string TextMeritka() const;

private:
    // The view in the form the transforms use: x = (longitude * px - zlomekX)
    // - celaX and y = (zlomekY - latitude * py) + celaY, celaX and celaY
    // whole numbers. A move by whole pixels changes only them, so a position
    // after it is the position before it plus the move to the last bit, and
    // a moved picture matches a picture drawn anew. Made again whenever a
    // host changed the view fields it was made from.
    struct TUkotveni {
        double levo = 0, nahore = 0, px = 0, py = 0;
        int l = 0, t = 0;
        bool platne = false;
        double zlomekX = 0, zlomekY = 0, celaX = 0, celaY = 0;
    };
    const TUkotveni& Ukotveni() const
    {
        const TUkotveni& u = ukotveni_;
        if (!u.platne || u.levo != LevaDelka || u.nahore != HorniSirka || u.px != BoduNaStupenX ||
            u.py != BoduNaStupenY || u.l != VystupLevy || u.t != VystupHorni)
            Ukotvi();
        return ukotveni_;
    }
    void Ukotvi() const;
    // Moves the view by whole pixels, keeping its anchor.
    void PosunUkotveni(int dx, int dy);
    mutable TUkotveni ukotveni_;
    struct TKlicPohledu {
        double px = 0, py = 0, levo = 0, nahore = 0;
        int l = 0, t = 0, r = 0, b = 0, uroven = -1;
        const TTrasa* trasa = nullptr;
        int useku = 0;
        const TOblast* oblast = nullptr;
        std::uint64_t revize = 0;  // of the region: any edit of places, paths, objects
        bool operator==(const TKlicPohledu&) const = default;
    };

    TKlicPohledu KlicPohledu(const TTrasa* trasa) const;
    // A draw in two steps: the caches and the layout of the labels for the
    // view (`nove`: what came into view by a move, null for a draw of the
    // view), then the layers painted where okno_ says.
    void PripravVrstvy(const TTrasa* trasa, bool prestavet, int rezimPrekryvu, const std::vector<QRect>* nove);
    void KresliVrstvy(const TTrasa* trasa, int rezimPrekryvu);
    bool JeTiskarna() const;
    // Pixel rectangles being drawn; empty: the whole output.
    bool VOkne(double x1, double y1, double x2, double y2, double okraj) const;

    // The object cache with the unrounded outlines its layers draw.
    void SestavEntityMapy();
    void SestavWptsMapy();
    QRect ObdelnikWaypointu(int x, int y) const;
    // The layout of the label layers (RozvrhMapy.h), each before the next
    // as they are painted.
    struct TRozvrh;
    void RozmistiPiktogramy(int mez);
    void RozmistiCislaTras(int velikost);
    void RozmistiNazvyEntit(int velikost);
    void RozmistiNapisy();
    void RozmistiNazvyCest(int velikost);
    void RozmistiNazvyMist(const TZakladniInfo* zvyraznene, const std::array<int, 6>& radek, const TTrasa* trasa);
    // Whether what lies in the rectangle, or along the segment, is to be
    // laid out: everything in a new layout, only what came into view in a
    // moved one.
    bool JeNove(const QRect& r) const;
    bool JeNove(double x1, double y1, double x2, double y2) const;

    // Layers.
    void VykresliPrehledOblasti();
    void VykresliObrysSveta();
    // Without `kreslit` only the box it would take.
    QRect VykresliMeritko(bool kreslit = true);
    void VykresliSvy();
    void VykresliStopy(int rezim);
    void VykresliStopu(const TTrack& stopa, int sirka, uint32_t barva);
    void VykresliPodkladTrasy(const TTrasa* trasa);
    void VykresliZnaceniCest(int trida, bool pesi, bool cyklo);
    void VykresliTunely();
    void VykresliCesty();
    void VykresliMosty();
    void VykresliWaypointy();
    void VykresliPravitko();
    QRect VykresliAdresuWebu(bool kreslit = true);
    // `kreslit` false: the phase moves on, nothing is drawn.
    void VykresliUsekCesty(const THranaMapy& u, int pruchod, int& faze, bool kreslit = true);
    // Piece k of the path's shape (from its first end) on the screen.
    void UsekNaObrazovce(const THrana& h, int k, double& x1, double& y1, double& x2, double& y2) const;
    // f(piece, in view) for the pieces of the record's path from `dalsi` up to
    // the record's piece (those out of view built from the shape), then for
    // the record itself; `dalsi` becomes the piece after it.
    template <class F>
    void ProUsekyCesty(const THranaMapy& u, int& dalsi, F&& f) const;
    void VykresliPlochy();
    void VykresliLinie();
    void OznacBodyObrysu();
    const QBrush* Vzor(int druh);
    void VykresliStoupani();
    void VykresliPiktogramy();
    void VykresliCislaTras();
    void VykresliNazvyEntit();
    void VykresliNapisy();
    void VykresliNazvyCest();
    void VykresliStartStop(int rezim);
    void VykresliStartTrasy(const TTrasa* trasa);
    void VykresliSipku(double x, double y, double uhel, int g, uint32_t barva);
    void VykresliNazvyMist();

    // The label font (or Calibri 10) at a size in points; on a picture or
    // the screen the size is taken at 96 pixels per inch, the display
    // factor having scaled it already.
    QFont PismoMapy(int velikost) const;
    // The font of a text layer of size a (VelikostTextu) in the text cache.
    int PismoVrstvy(int a);
    uint32_t BarvaPisma() const;
    // Size of map texts in points: trunc(a * 0.4 + 1) on the printer,
    // trunc(a * display factor) elsewhere.
    int VelikostTextu(int a) const;
    // Marks, labels and names that the last draw put down, for moving the
    // picture: what changed between two draws is drawn again.
    struct TPolozkaKresby {
        QRect Obdelnik;
        size_t Klic = 0;
    };
    void ZaznamenejPolozku(const QRect& r, size_t klic);
    // Whether a mark in this rectangle reaches what is being drawn.
    bool VOkne(const QRect& r) const;
    // Whether a name in this outline lies wholly inside the output and off
    // the pictograms, scale bar and credit line claimed so far.
    bool MaMistoNazev(const QPolygonF& obrys) const;
    // PopiskyMist by cells of the output, so that a rectangle is compared
    // with its neighbours only: a rectangle stands in every cell it meets
    // (those beyond the output in the cells of its edge).
    struct TMrizkaPopisku {
        int bunka = 64, sloupcu = 0, radku = 0;
        std::vector<std::vector<int>> bunky;
    };
    TMrizkaPopisku mrizkaPopisku_;
    void SmazPopiskyMist();
    // As ZaregistrujObdelnikPopisku on PopiskyMist; without `overit` the
    // rectangle is claimed whatever it overlaps.
    bool ZaberMistoPopisku(int levy, int horni, int pravy, int dolni, bool overit = true);
    // f(index into PopiskyMist) for the rectangles in the cells the box
    // meets, some more than once; stops when f returns true.
    template <class F>
    bool ProPopiskyUObdelniku(double levy, double horni, double pravy, double dolni, F&& f) const;

    std::shared_ptr<const TMrizkaOblasti> index_;  // the region's
    TKlicPohledu klicHran_;
    TKlicPohledu klicUzlu_;
    const TZakladniInfo* zvyraznene_ = nullptr;
    // The world outline in runs of points with their boxes, and the dash
    // phase at each run's start for the scale it was worked out for.
    struct TBehObrysu {
        double zapad, jih, vychod, sever;
        int od, po;  // points [od, po]
    };
    struct TBehyObrysu {
        const TBody* obrys = nullptr;
        int pocet = 0;
        std::vector<TBehObrysu> behy;
        double px = 0, py = 0, z = 0;
        bool tisk = false;
        std::vector<int> faze;
    };
    TBehyObrysu behyObrysu_;
    std::vector<QRect> okno_;
    // While a moved picture is drawn: the union of okno_ where the
    // background is still to be filled.
    QRegion oblastKresby_;
    // The canvas is a picture of 32-bit pixels that a fill can go straight
    // into, as nothing of the painter's state would change it.
    bool PrimoDoObrazku() const;
    // Which cells of the output okno_ meets, as sums over the rectangles
    // from the top-left corner: most of what a layer tests lies far from
    // every rectangle, and this says so at once.
    struct TPlochaOkna {
        static constexpr int Strana = 16;
        int sloupcu = 0, radku = 0;
        std::vector<int> soucty;
        template <class T>
        static int Bunka(T v, int pocet)
        {
            // Beyond the output: its edge cells.
            if (!(v >= 0))
                return 0;
            if (v >= T(pocet - 1) * Strana)
                return pocet - 1;
            return int(v) / Strana;
        }
    };
    TPlochaOkna plochaOkna_;
    void OznacOkno();
    // False when nothing of okno_ lies in the box; true when something may.
    bool MoznaVOkne(double levo, double nahore, double pravo, double dole) const;
    bool klipHostitele_ = false;  // the host's painter clips of its own
    // Screen-fixed marks of the last draw (scale bar, credit line) that a
    // shifted picture must draw again.
    std::vector<QRect> pevneZnacky_;
    std::vector<TPolozkaKresby> polozky_;
    std::unique_ptr<TRozvrh> rozvrh_;
    // What came into view by the move being drawn; null: a new layout lays
    // out everything.
    const std::vector<QRect>* nove_ = nullptr;
    // What the layers of paths, areas and lines draw: what reaches the
    // picture or lies within OkrajKresby pixels of it (a wide line, a
    // marking slot or a pen reaches in from there), in the caches' order.
    static constexpr int OkrajKresby = 128;
    THranyMapy hranyKresby_;
    // Beside each of them its ends in degrees and its path's place in the
    // region's grid, and the view and margin (degrees) they were found
    // for: a move by whole pixels carries the cache on (PosunHranyMapy),
    // dropping what left the margin and taking in, in order, what entered.
    struct TStupneUseku {
        double x0, y0, x1, y1;
        int index;
        // How far from the piece any path layer draws (dosahKresby_), worked
        // out once while it stays in the cache; below 0: not yet.
        double dosah = -1;
    };
    std::vector<TStupneUseku> stupneKresby_;
    // Beside each of them while a part of the picture is drawn: whether it
    // can reach that part at all (bit 1), and whether it or a later piece of
    // its path can (bit 2: past the last, a path's pattern need not be run
    // on); empty: everything is drawn.
    std::vector<char> dosahKresby_;
    // The display factor and scale the reaches in stupneKresby_ are for.
    std::pair<double, double> dosahPro_{0, 0};
    bool Blizko(const THranaMapy& u, char bit = 1) const
    {
        const THranaMapy* z = hranyKresby_.data();
        return dosahKresby_.size() != hranyKresby_.size() || &u < z || &u >= z + hranyKresby_.size() ||
               (dosahKresby_[size_t(&u - z)] & bit);
    }
    bool JesteBlizko(const THranaMapy& u) const { return Blizko(u, 2); }
    struct TOkrajHran {
        double zapad = 0, jih = 0, vychod = 0, sever = 0;
        double zapadM = 0, jihM = 0, vychodM = 0, severM = 0;
    };
    TOkrajHran OkrajHran() const;
    TOkrajHran okrajHran_;
    // After PosunUkotveni: the path cache moved by (dx, dy) as a new build
    // for the moved view would make it; left as it is (to be built anew)
    // when anything else changed.
    void PosunHranyMapy(int dx, int dy, const TTrasa* trasa);
    struct TEntitaKresby {
        TEntita* Entita;
        QRect Obalka;
        QPolygonF Body;  // unrounded
    };
    std::vector<TEntitaKresby> entityKresby_;
    // The screen points of the object PridejEntituMapy took last, as the
    // cache records them and unrounded for drawing (so that a moved view
    // draws the same pixels), and the box of all of them.
    QPolygon body_;
    QPolygonF bodyF_;
    QRect obalka_;
    std::unique_ptr<TTextyMapy> texty_;
    // Pictograms drawn once per index and size, for pictures and the screen.
    std::vector<std::pair<int, QImage>> obrazkyPiktogramu_;
    const TPiktogramy* piktogramyObrazku_ = nullptr;
    std::array<QBrush, 5> vzory_;
    const TPiktogramy* vzoryZ_ = nullptr;
    int vzoryVelikost_ = 0;
};
