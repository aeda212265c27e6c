// The map objects under the paths: areas in their fills and patterns, lines
// with their overlays, and the object cache that names, map texts and the
// object hit tests read.
#include <QPainter>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "map/KresbaMapy.h"
#include "regions/MrizkaOblasti.h"
#include "map/TMapa.h"
#include "model/Geometrie.h"
#include "model/Konstanty.h"
#include "model/Piktogramy.h"
#include "model/TEntita.h"
#include "model/TPlatno.h"
#include "model/TUkazateleNaEntity.h"
#include "platform/Colors.h"
#include "regions/TOblast.h"

namespace {

// Screen points far off the picture are held where the painter still
// draws them exactly; nothing that is visible moves.
constexpr int MezBodu = 1 << 26;

int Bod(double v)
{
    return std::clamp(TPlatno::NaPixel(v), -MezBodu, MezBodu);
}

double Drz(double v)
{
    return std::isnan(v) ? 0 : std::clamp(v, -1.0 * MezBodu, 1.0 * MezBodu);
}

// Overlay widths and periods of the line subtypes, from the width factor w
// and the display factor z, and whether the subtype draws one at this scale.
bool RozmeryPrekryvu(int druh, double w, double z, double boduNaStupen, int& sirka, int& perioda)
{
    const auto t = [](double v) { return TPlatno::NaPixel(v); };
    switch (druh) {
    case 0:
        if (!(boduNaStupen / 2000 > 2))
            return false;
        sirka = t(3 * z);
        perioda = t(20 * z);
        return true;
    case 4:
        sirka = t((w / 4 + 2) * z);
        perioda = t((w / 1.3 + 5) * z);
        return true;
    case 10:
        if (!(boduNaStupen / 1000 > 10))
            return false;
        sirka = t((w / 6 + 1) * z);
        perioda = t((w / 2 + 3) * z);
        return true;
    case 11:
    case 14:
        sirka = t((w / 1.7 + 2) * z);
        perioda = t((w / 1.3 + 5) * z);
        return true;
    case 12:
        sirka = t((w / 3 + 1) * z);
        perioda = t((w / 1.5 + 5) * z);
        return true;
    case 13:
        sirka = t((w / 3 + 1) * z);
        perioda = t((w / 2.5 + 3) * z);
        return true;
    default: return false;
    }
}

}  // namespace

TEntitaMapy* TMapa::PridejEntituMapy(TEntita* entita)
{
    body_.clear();
    bodyF_.clear();
    obalka_ = QRect();
    if (!entita || !entita->BodyTvaru || entita->BodyTvaru->Pocet() == 0)
        return nullptr;
    const TBody& obrys = *entita->BodyTvaru;
    const int n = obrys.Pocet();
    body_.reserve(n);
    bodyF_.reserve(n);
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    int vMinX = INT_MAX, vMinY = INT_MAX, vMaxX = INT_MIN, vMaxY = INT_MIN;
    bool uvnitr = false;
    for (int i = 0; i < n; ++i) {
        const TBod* b = obrys.Bod(i);
        const QPointF f(Drz(ObrazX(b->X)), Drz(ObrazY(b->Y)));
        const QPoint q(Bod(f.x()), Bod(f.y()));
        body_.push_back(q);
        bodyF_.push_back(f);
        minX = std::min(minX, q.x());
        maxX = std::max(maxX, q.x());
        minY = std::min(minY, q.y());
        maxY = std::max(maxY, q.y());
        if (0 < q.x() && q.x() < VystupPravy && 0 < q.y() && q.y() < VystupDolni) {
            uvnitr = true;
            vMinX = std::min(vMinX, q.x());
            vMaxX = std::max(vMaxX, q.x());
            vMinY = std::min(vMinY, q.y());
            vMaxY = std::max(vMaxY, q.y());
        }
    }
    obalka_ = QRect(QPoint(minX, minY), QPoint(maxX, maxY));
    const bool napis = entita->TypObjektu == typentity::Napis;
    const bool prijat = napis ? minX >= 0 && minY >= 0 && maxX <= VystupPravy && maxY <= VystupDolni
                              : UsekZasahujeDoOkna(minX, minY, maxX, maxY, 0, 0, VystupPravy, VystupDolni);
    if (!prijat)
        return nullptr;

    TEntitaMapy z;
    z.Entita = entita;
    z.Obalka = obalka_;
    z.Levy = uvnitr ? vMinX : minX;
    z.Pravy = uvnitr ? vMaxX : maxX;
    z.Horni = uvnitr ? vMinY : minY;
    z.Dolni = uvnitr ? vMaxY : maxY;
    if (entita->TypObjektu != typentity::Plocha || entita->ZobrazeniNazvu == zobrazeninazvu::RotovanyPodel) {
        const auto vnitrni = [&](QPoint q) {
            return 0 < q.x() && q.x() < VystupPravy && 0 < q.y() && q.y() < VystupDolni;
        };
        for (int i = 1; i < n; ++i) {
            const QPoint a = body_[size_t(i - 1)], b = body_[size_t(i)];
            if (UsekZasahujeDoOkna(a.x(), a.y(), b.x(), b.y(), 0, 0, VystupPravy, VystupDolni))
                z.Obrys.push_back({a.y(), b.y(), a.x(), b.x(), vnitrni(a) && vnitrni(b)});
        }
    }
    EntityMapy.push_back(std::move(z));
    return &EntityMapy.back();
}

void TMapa::OznacBodyObrysu()
{
    if (!UpravovanaEntita || !UpravovanaEntita->BodyTvaru)
        return;
    QPainter& p = Platno->Painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const TBody& body = *UpravovanaEntita->BodyTvaru;
    QPolygon obrys;
    obrys.reserve(body.Pocet());
    for (int i = 0; i < body.Pocet(); ++i) {
        int x, y;
        BodKresby(body.Bod(i)->X, body.Bod(i)->Y, x, y);
        obrys << QPoint(std::clamp(x, -MezBodu, MezBodu), std::clamp(y, -MezBodu, MezBodu));
    }
    // The outline as it is now, joining the dots: the map's own drawing of
    // the object may hide its edges (areas without a pen) or show it as it
    // was before the edit.
    p.setPen(QPen(bl::toQColor(255), std::max(1, int(std::lround(FaktorPiktogramu())))));
    p.setBrush(Qt::NoBrush);
    if (UpravovanaEntita->TypObjektu == typentity::Plocha && obrys.size() >= 3)
        p.drawPolygon(obrys);
    else if (obrys.size() >= 2)
        p.drawPolyline(obrys);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(bl::toQColor(255));
    for (const QPoint& b : obrys)
        VykresliElipsu(p, QRect(b.x() - 3, b.y() - 3, 5, 5));
    p.restore();
}

const QBrush* TMapa::Vzor(int druh)
{
    const int index = VzorPlochy(druh);
    if (index < 0 || !Piktogramy)
        return nullptr;
    const int velikost = VelikostPiktogramu();
    if (vzoryZ_ != Piktogramy || vzoryVelikost_ != velikost) {
        for (QBrush& b : vzory_)
            b = QBrush();
        vzoryZ_ = Piktogramy;
        vzoryVelikost_ = velikost;
    }
    QBrush& b = vzory_[size_t(index - piktogram::VzorPlochy)];
    if (b.style() == Qt::NoBrush)
        b = StetecVzoru(*Piktogramy, index, velikost);
    return &b;
}

void TMapa::SestavEntityMapy()
{
    EntityMapy.clear();
    entityKresby_.clear();
    if (!Oblast || !index_)
        return;
    const int m = OkrajKresby;
    // The objects whose box meets the view or its margin, in list order,
    // each kind apart: areas of at least three points, lines of two.
    std::array<std::vector<TEntita*>, typentity::PocetPloch> plochy;
    std::array<std::vector<TEntita*>, typentity::PocetLinii> linie;
    std::vector<TEntita*> napisy;
    {
        static thread_local std::vector<int> kandidati;
        const double mx = m / BoduNaStupenX, my = m / BoduNaStupenY;
        index_->NajdiEntity(LevaDelka - mx, HorniSirka - VystupDolni / BoduNaStupenY - my,
                            LevaDelka + VystupPravy / BoduNaStupenX + mx, HorniSirka + my, kandidati);
        for (int i : kandidati) {
            TEntita* e = index_->Entity[size_t(i)];
            const int body = e && e->BodyTvaru ? e->BodyTvaru->Pocet() : 0;
            if (!e || e->Druh < 0)
                continue;
            if (e->TypObjektu == typentity::Plocha && e->Druh < typentity::PocetPloch && body >= 3)
                plochy[size_t(e->Druh)].push_back(e);
            else if (e->TypObjektu == typentity::Linie && e->Druh < typentity::PocetLinii && body >= 2)
                linie[size_t(e->Druh)].push_back(e);
        }
        for (int i : kandidati)
            if (TEntita* e = index_->Entity[size_t(i)]; e && e->TypObjektu == typentity::Napis)
                napisy.push_back(e);
    }
    const auto pridej = [&](TEntita* e) {
        PridejEntituMapy(e);
        if (!obalka_.isNull() && UsekZasahujeDoOkna(obalka_.left(), obalka_.top(), obalka_.right(),
                                                    obalka_.bottom(), -m, -m, VystupPravy + m, VystupDolni + m))
            entityKresby_.push_back({e, obalka_, bodyF_});
    };
    // Areas and lines in the order their layers draw them.
    for (int druh : PoradiKresleniPloch) {
        // Avalanche slopes and ski slopes are not drawn; marked areas only
        // while editing with the markings shown.
        if (druh == 12 || druh == 13 || druh == 14 || druh == 18)
            continue;
        if (druh == 19 && !(RezimUprav && ZobrazovatOznaceni))
            continue;
        for (TEntita* e : plochy[size_t(druh)])
            pridej(e);
    }
    if (BoduNaStupenX / FaktorZobrazeni > 800) {
        for (int druh : PoradiKresleniLinii)
            if (druh != 8)  // ski lifts are left to the legend
                for (TEntita* e : linie[size_t(druh)])
                    pridej(e);
    }
    // Map texts are recorded only when they lie wholly inside the output.
    for (TEntita* e : napisy)
        PridejEntituMapy(e);
}

void TMapa::VykresliPlochy()
{
    if (!Oblast)
        return;
    const double w = JeTiskarna() ? BoduNaStupenX / 10000 : BoduNaStupenX / 2000;
    const double z = FaktorZobrazeni;
    QPainter& p = Platno->Painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Hatches and pattern tiles stay with the map when the view moves.
    int x0, y0;
    BodKresby(Oblast->Zapad, Oblast->Sever, x0, y0);
    p.setBrushOrigin(PocatekVzoru(QPoint(x0, y0), VelikostPiktogramu()));
    for (const TEntitaKresby& k : entityKresby_) {
        const TEntita* e = k.Entita;
        if (e->TypObjektu != typentity::Plocha || !VOkne(k.Obalka.adjusted(-2, -2, 2, 2)))
            continue;
        // The whole outline, however many points it has.
        VykresliPlochu(p, *e, BarvaPozadi, w, z, Vzor(e->Druh), k.Body, Platno);
    }
    p.restore();
    OznacBodyObrysu();
}

void TMapa::VykresliLinie()
{
    if (!Oblast)
        return;
    const double w = std::min(JeTiskarna() ? BoduNaStupenX / 10000 : BoduNaStupenX / 2000, 15.0);
    const double z = FaktorZobrazeni;
    QPainter& p = Platno->Painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const TEntitaKresby& k : entityKresby_) {
        TEntita* e = k.Entita;
        if (e->TypObjektu != typentity::Linie)
            continue;
        const TPrekryvLinie* prekryv = PrekryvLinie(e->Druh);
        int sirka = 0, perioda = 0;
        if (prekryv && !RozmeryPrekryvu(e->Druh, w, z, BoduNaStupenX, sirka, perioda))
            prekryv = nullptr;
        e->NastavStyl(*Platno, BarvaPozadi, w, z);
        const int okraj = p.pen().width() + sirka + 2;
        if (!VOkne(k.Obalka.adjusted(-okraj, -okraj, okraj, okraj)))
            continue;
        const QPolygonF& body = k.Body;
        const int n = int(body.size());
        // Where only part of the picture is drawn, a solid line is drawn in
        // the runs of its segments that reach that part (a segment's joins
        // lie within twice its pen of it); a dashed pen needs the line from
        // its start.
        const int dosah = 2 * std::max(p.pen().width(), 1) + 4;
        const auto blizko = [&](int i) {
            return VOkne(body[i - 1].x(), body[i - 1].y(), body[i].x(), body[i].y(), dosah);
        };
        // A one-pixel line in our own steps; a wide one from the whole pixel
        // of the line's first point, where Qt outlines the same pen the same
        // way wherever the view stands.
        const QPointF pocatek(std::floor(body[0].x()), std::floor(body[0].y()));
        const auto cara = [&](const QPointF* b, int m) {
            const QPen& pero = p.pen();
            if (pero.style() == Qt::SolidLine && pero.width() <= 1 &&
                Platno->TenkaLomena(b, m, false, bl::fromQColor(pero.color())))
                return;
            static thread_local QPolygonF mistni;
            mistni.resize(m);
            for (int i = 0; i < m; ++i)
                mistni[i] = b[i] - pocatek;
            const QTransform puvodni = p.worldTransform();
            p.translate(pocatek);
            p.drawPolyline(mistni);
            p.setWorldTransform(puvodni);
        };
        if (p.pen().style() == Qt::SolidLine && !okno_.empty()) {
            for (int i = 1; i < n;) {
                if (!blizko(i)) {
                    ++i;
                    continue;
                }
                int konec = i + 1;
                while (konec < n && blizko(konec))
                    ++konec;
                cara(body.data() + i - 1, konec - i + 1);
                i = konec;
            }
        } else if (p.pen().style() != Qt::NoPen) {
            cara(body.data(), n);
        }
        if (prekryv)
            VykresliPrekryvLinie(*Platno, *prekryv, body.data(), n, sirka, perioda, Antialiasing,
                                 [&](const QPointF& a, const QPointF& b) {
                                     return VOkne(a.x(), a.y(), b.x(), b.y(), sirka + 4);
                                 });
    }
    p.restore();
    OznacBodyObrysu();
}
