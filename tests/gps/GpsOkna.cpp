/*
 * Supplies the GPS window tests with a sample region, rides made from it and pictures of the
 * windows. The region is opened on first use and then shared by the whole test program. A test
 * picks a crossing, walks a route from it and turns that route into GPX text, so recorded tracks
 * lie along real paths of the map. HostMapy places its map view in the shared program state and
 * takes it out when destroyed, so hosts must not overlap.
 */
#include "GpsOkna.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <unordered_set>

#include <gtest/gtest.h>

#include "gps/TrasaProExport.h"
#include "map/ZobrazeniMapy.h"
#include "model/TBody.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/DateTime.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"
#include "support/Formulare.h"
#include "support/TestSupport.h"

namespace gpstest {

Vzorova& Mapa901()
{
    static Vzorova* m = [] {
        auto* v = new Vzorova;
        v->slozka = BL_SOURCE_DIR "/data/Mapy/";
        // stat is the state's own catalogue, so the region chosen here is the one that
        // NactiOblasti opens.
        v->stat.NactiHlavicky(v->slozka);
        if (THlavickaOblasti* h = v->stat.VsechnyOblasti.NajdiOblast(901))
            v->stat.VybraneOblasti.Pridej(h);
        // Only records the failure, since the lambda must return an object; the caller gets it
        // even then.
        if (v->stav.NactiOblasti(v->slozka) != TVysledekOtevreni::Otevreno)
            ADD_FAILURE() << "the sample map did not open";
        v->oblast = v->stav.Oblast();
        return v;
    }();
    return *m;
}

int Krizovatka(const TOblast& oblast)
{
    for (const TUzel* u : oblast.Uzly)
        if (u->PocetHran() >= 3 && !u->Nazev.empty())
            return u->ID;
    // 0 means that no place qualifies.
    return 0;
}

std::unique_ptr<TTrasa> TrasaPoCestach(TOblast& oblast, int start, int useku)
{
    auto t = std::make_unique<TTrasa>();
    TUzel* u = oblast.Uzly.NajdiPodleId(start);
    t->Zacni(u);
    std::unordered_set<const THrana*> prosle;
    std::unordered_set<const TUzel*> navstivene{u};
    for (int k = 0; u && k < useku; ++k) {
        THrana* dalsi = nullptr;
        // The longest path to a place not seen yet: a ride goes somewhere.
        for (int i = 1; i <= u->PocetHran(); ++i) {
            THrana* h = u->Hrana(i);
            // The far end of the path, whichever way it is stored; null for a missing path.
            const TUzel* cil = h && h->Uzel1 == u ? h->Uzel2 : h ? h->Uzel1 : nullptr;
            if (h && cil && !prosle.count(h) && !navstivene.count(cil) && (!dalsi || h->Delka > dalsi->Delka))
                dalsi = h;
        }
        // At a dead end the route stays shorter than useku, so callers must not count on the full
        // number of legs.
        if (!dalsi)
            break;
        TUzel* cil = dalsi->Uzel1 == u ? dalsi->Uzel2 : dalsi->Uzel1;
        prosle.insert(dalsi);
        navstivene.insert(cil);
        t->PridejUsek(dalsi, cil);
        u = cil;
    }
    return t;
}

namespace {

// Shape points have an empty nazev, which keeps them out of the waypoints.
struct Bod {
    double x, y, vyska;
    std::string nazev;
};

std::string cislo(double v, int mist) { return bl::formatFixed(v, mist); }

}  // namespace

std::string GpxJizdy(const TTrasa& trasa, int stop, bool sTrasou, int bodu)
{
    const TTrasaProExport t(trasa);
    std::vector<Bod> body;
    for (size_t i = 0; i < t.pocetMist(); ++i) {
        const TUzel* m = t.misto(i);
        body.push_back({m->X, m->Y, m->Vyska, m->Nazev});
        // A gap adds no shape points, but the place behind it still joins the ride with the next
        // round.
        if (i < t.pocetCest() && t.usekExistuje(i)) {
            const TUzel* c = t.misto(i + 1);
            std::vector<Bod> tvar;
            t.projdiTvar(i, [&](const TBod& b) { tvar.push_back({b.X, b.Y, 0, {}}); });
            for (size_t k = 0; k < tvar.size(); ++k) {
                // Heights are spread by count, not distance: three shape points between 400 and
                // 500 m get 425, 450 and 475.
                const double f = double(k + 1) / double(tvar.size() + 1);
                tvar[k].vyska = m->Vyska + (c->Vyska - m->Vyska) * f;
                body.push_back(tvar[k]);
            }
        }
    }
    std::string o = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"test\">\n";
    int w = 0;
    for (const Bod& b : body)
        if (w < bodu && !b.nazev.empty()) {
            o += "<wpt lat=\"" + cislo(b.y, 6) + "\" lon=\"" + cislo(b.x, 6) + "\"><ele>" + cislo(b.vyska, 0)
                 + "</ele><name>" + b.nazev + "</name></wpt>\n";
            ++w;
        }
    const bl::UtcMs zacatek = bl::UtcMs(bl::daysFromCivil(2014, 7, 5)) * bl::MsPerDay + 6 * 3600000LL + 1800000LL;
    double km = 0;
    size_t i = 0;
    for (int s = 0; s < stop; ++s) {
        o += "<trk><name>Jízda " + std::to_string(s + 1) + "</name><trkseg>\n";
        // Ten points in three tracks end at 3, 6 and 10. The index i runs on between tracks, so
        // each point is written once.
        const size_t do_ = body.size() * size_t(s + 1) / size_t(stop);
        for (; i < do_; ++i) {
            const Bod& b = body[i];
            if (i > 0) {
                // Degrees turned into kilometres on a flat plane: 0.01 degree north is 1.112 km,
                // about 222 s at 18 km/h. The sum carries over between tracks, so times never go
                // back.
                const double dx = (b.x - body[i - 1].x) * 72.5, dy = (b.y - body[i - 1].y) * 111.2;
                km += std::sqrt(dx * dx + dy * dy);
            }
            // A receiver a few metres off, not on the drawn line.
            const double sum = 0.00003 * std::sin(double(i) * 1.7);
            const bl::UtcMs cas = zacatek + bl::UtcMs(km / 18.0 * 3600000.0);
            // The shift of at most 0.00003 degree, some 3 m north or south, comes from a sine of
            // the index, so each run gives the same file.
            o += "<trkpt lat=\"" + cislo(b.y + sum, 6) + "\" lon=\"" + cislo(b.x - sum, 6) + "\"><ele>"
                 + cislo(b.vyska + 2 * std::sin(double(i)), 1) + "</ele><time>" + bl::formatIsoUtc(cas)
                 + "</time></trkpt>\n";
        }
        o += "</trkseg></trk>\n";
    }
    if (sTrasou) {
        o += "<rte><name>Plán</name>\n";
        for (size_t k = 0; k < t.pocetMist(); ++k)
            o += "<rtept lat=\"" + cislo(t.misto(k)->Y, 6) + "\" lon=\"" + cislo(t.misto(k)->X, 6) + "\"/>\n";
        o += "</rte>\n";
    }
    return o + "</gpx>\n";
}

namespace {

// The state takes ownership; the host keeps only a reference.
TMapa& novaMapa(TStavProgramu& stav)
{
    stav.NastavMapu(std::make_unique<TMapa>());
    return *stav.Mapa();
}

}  // namespace

HostMapy::HostMapy(int w, int h)
    : obraz(w, h, QImage::Format_RGB32), painter(&obraz), platno(painter, TDruhPlatna::Obrazek),
      mapa(novaMapa(Mapa901().stav))
{
    Vzorova& v = Mapa901();
    mapa.Inicializuj(v.oblast, &v.stat, &platno, &ikony, 0, 0, w, h, 10, 1, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr);
    mapa.ZobrazCelouOblast();
    mapa.Vykresli(nullptr, nullptr, true, rezimprekryvu::Vse);
}

HostMapy::~HostMapy()
{
    // The view draws on this host's canvas, so it leaves the shared state before painter and
    // picture go.
    Mapa901().stav.UvolniMapu();
    painter.end();
}

void naDialogu(const QString& jmeno, std::function<void(QWidget*)> akce)
{
    if (jmeno.isEmpty())
        bltest::naDialogu(std::move(akce));
    else
        bltest::naOkne(jmeno, std::move(akce));
}

void naDialogu(std::function<void(QWidget*)> akce) { bltest::naDialogu(std::move(akce)); }

void snimekSMapou(const QImage& mapa, QWidget* okno, const QString& jmeno)
{
    // Lets pending layout and painting finish before the window is grabbed.
    QApplication::processEvents();
    QImage o = mapa.copy();
    QPainter p(&o);
    const QPixmap s = okno->grab();
    p.drawPixmap(8, 8, s);
    p.setPen(Qt::darkGray);
    // drawRect reaches one pixel beyond the given size, hence the -1.
    p.drawRect(8, 8, s.width() - 1, s.height() - 1);
    p.end();
    EXPECT_TRUE(o.save(bltest::souborSnimku(okno, jmeno)));
}

}  // namespace gpstest
