#include "routing/TProfilIkony.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "model/TPlatno.h"
#include "model/TUzel.h"

namespace {

enum class Skupina {
    Obec, Jidlo, Ubytovani, Hrad, Voda, Vrchol, Vyhlidka, Kostel, Doprava, Informace, Rozcestnik,
    Krizovatka, Servis, Nebezpeci, Zajimavost
};

Skupina SkupinaDruhu(int druh)
{
    switch (druh) {
    case 3: case 33: case 49: case 31: case 32: return Skupina::Obec;
    case 4: case 5: case 6: return Skupina::Jidlo;
    case 7: case 8: case 9: case 10: case 11: case 55: return Skupina::Ubytovani;
    case 12: case 13: case 14: case 53: case 64: case 70: case 71: case 72: case 43: return Skupina::Hrad;
    case 15: case 24: case 25: case 26: case 56: case 57: case 84: case 89: case 90: case 68:
        return Skupina::Voda;
    case 39: case 41: case 76: case 40: case 29: case 94: return Skupina::Vrchol;
    case 2: case 30: case 77: case 78: case 79: case 80: return Skupina::Vyhlidka;
    case 34: case 35: case 36: case 37: case 46: case 52: case 73: case 74: return Skupina::Kostel;
    case 16: case 17: case 18: case 58: case 63: case 20: case 28: return Skupina::Doprava;
    case 27: case 50: case 51: return Skupina::Informace;
    case 1: case 59: case 82: return Skupina::Rozcestnik;
    case 19: case 21: case 96: return Skupina::Krizovatka;
    case 60: case 61: return Skupina::Servis;
    case 62: case 69: return Skupina::Nebezpeci;
    default: return Skupina::Zajimavost;
    }
}

QColor Rgb(int r, int g, int b) { return QColor(r, g, b); }

// A white letter on a rounded square.
void Pismeno(QPainter& p, const QRectF& r, const QColor& pozadi, const QString& znak)
{
    p.setPen(QPen(Rgb(255, 255, 255), r.width() / 16));
    p.setBrush(pozadi);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.width() / 5, r.width() / 5);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(std::max(1, int(r.height() * 0.7)));
    p.setFont(f);
    p.setPen(Rgb(255, 255, 255));
    p.drawText(r, Qt::AlignCenter, znak);
}

}  // namespace

TIkonyMistProfilu::TIkonyMistProfilu(int velikost) : velikost_(std::clamp(velikost, 4, 512)) {}

bool TIkonyMistProfilu::MaIkonu(int druh) const
{
    return druh > 0 && druh < PocetTypuMista;
}

void TIkonyMistProfilu::Vykresli(TPlatno& platno, int x, int y, int druh) const
{
    if (!MaIkonu(druh))
        return;
    QPainter& p = platno.Painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double s = velikost_;
    const QRectF r(x, y, s, s);
    const auto bod = [&](double fx, double fy) { return QPointF(x + fx * s, y + fy * s); };
    const QPen obrys(Rgb(40, 40, 40), std::max(1.0, s / 16));
    switch (SkupinaDruhu(druh)) {
    case Skupina::Obec: {
        p.setPen(obrys);
        p.setBrush(Rgb(250, 240, 215));
        p.drawRect(QRectF(bod(0.2, 0.5), bod(0.8, 0.92)));
        p.setBrush(Rgb(200, 45, 35));
        const QPointF strecha[] = {bod(0.08, 0.52), bod(0.5, 0.1), bod(0.92, 0.52)};
        p.drawPolygon(strecha, 3);
        p.setBrush(Rgb(90, 60, 30));
        p.drawRect(QRectF(bod(0.43, 0.68), bod(0.57, 0.92)));
        break;
    }
    case Skupina::Jidlo: {
        p.setPen(obrys);
        p.setBrush(Rgb(230, 120, 20));
        p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(QPen(Rgb(255, 255, 255), std::max(1.0, s / 10), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(bod(0.36, 0.22), bod(0.36, 0.78));
        p.drawLine(bod(0.26, 0.22), bod(0.26, 0.42));
        p.drawLine(bod(0.46, 0.22), bod(0.46, 0.42));
        p.drawLine(bod(0.26, 0.42), bod(0.46, 0.42));
        p.drawLine(bod(0.66, 0.22), bod(0.66, 0.78));
        p.drawLine(bod(0.66, 0.22), bod(0.76, 0.48));
        break;
    }
    case Skupina::Ubytovani: {
        p.setPen(obrys);
        p.setBrush(Rgb(40, 90, 190));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), s / 5, s / 5);
        p.setPen(Qt::NoPen);
        p.setBrush(Rgb(255, 255, 255));
        p.drawRect(QRectF(bod(0.15, 0.55), bod(0.85, 0.68)));
        p.drawRect(QRectF(bod(0.15, 0.3), bod(0.24, 0.8)));
        p.drawRect(QRectF(bod(0.76, 0.55), bod(0.85, 0.8)));
        p.drawEllipse(QRectF(bod(0.28, 0.36), bod(0.44, 0.52)));
        p.drawRect(QRectF(bod(0.48, 0.42), bod(0.85, 0.55)));
        break;
    }
    case Skupina::Hrad: {
        p.setPen(obrys);
        p.setBrush(druh == 14 || druh == 72 || druh == 53 ? Rgb(170, 150, 120) : Rgb(150, 150, 160));
        QPainterPath h;
        h.moveTo(bod(0.15, 0.92));
        h.lineTo(bod(0.15, 0.2));
        for (double fx : {0.15, 0.43, 0.71}) {
            h.lineTo(bod(fx, 0.1));
            h.lineTo(bod(fx + 0.14, 0.1));
            h.lineTo(bod(fx + 0.14, 0.22));
            h.lineTo(bod(fx + 0.28, 0.22));
        }
        h.lineTo(bod(0.85, 0.1));
        h.lineTo(bod(0.85, 0.92));
        h.closeSubpath();
        p.drawPath(h);
        p.setBrush(Rgb(60, 50, 40));
        p.drawRect(QRectF(bod(0.4, 0.6), bod(0.6, 0.92)));
        break;
    }
    case Skupina::Voda: {
        p.setPen(obrys);
        p.setBrush(Rgb(30, 140, 220));
        p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(QPen(Rgb(255, 255, 255), std::max(1.0, s / 12)));
        p.setBrush(Qt::NoBrush);
        for (double fy : {0.4, 0.62}) {
            QPainterPath v;
            v.moveTo(bod(0.18, fy));
            v.cubicTo(bod(0.32, fy - 0.12), bod(0.42, fy + 0.12), bod(0.5, fy));
            v.cubicTo(bod(0.58, fy - 0.12), bod(0.68, fy + 0.12), bod(0.82, fy));
            p.drawPath(v);
        }
        break;
    }
    case Skupina::Vrchol: {
        p.setPen(obrys);
        p.setBrush(Rgb(140, 95, 55));
        const QPointF hora[] = {bod(0.04, 0.9), bod(0.5, 0.1), bod(0.96, 0.9)};
        p.drawPolygon(hora, 3);
        p.setBrush(Rgb(255, 255, 255));
        const QPointF snih[] = {bod(0.36, 0.35), bod(0.5, 0.1), bod(0.64, 0.35)};
        p.drawPolygon(snih, 3);
        break;
    }
    case Skupina::Vyhlidka: {
        p.setPen(obrys);
        p.setBrush(Rgb(250, 250, 250));
        p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setBrush(Rgb(20, 120, 60));
        p.drawEllipse(QRectF(bod(0.3, 0.3), bod(0.7, 0.7)));
        p.setBrush(Rgb(0, 0, 0));
        p.drawEllipse(QRectF(bod(0.42, 0.42), bod(0.58, 0.58)));
        break;
    }
    case Skupina::Kostel: {
        p.setPen(QPen(Rgb(255, 255, 255), std::max(1.0, s / 16)));
        p.setBrush(Rgb(120, 60, 150));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), s / 5, s / 5);
        p.setPen(Qt::NoPen);
        p.setBrush(Rgb(255, 255, 255));
        p.drawRect(QRectF(bod(0.44, 0.14), bod(0.56, 0.86)));
        p.drawRect(QRectF(bod(0.24, 0.32), bod(0.76, 0.44)));
        break;
    }
    case Skupina::Doprava: {
        const QString znak = druh == 16 ? QStringLiteral("P")
                             : druh == 17 ? QStringLiteral("V")
                             : druh == 63 ? QStringLiteral("M")
                             : druh == 58 ? QStringLiteral("L")
                             : druh == 28 ? QStringLiteral("Č")
                             : druh == 20 ? QStringLiteral("H")
                                          : QStringLiteral("B");
        Pismeno(p, r, Rgb(20, 80, 170), znak);
        break;
    }
    case Skupina::Informace:
        Pismeno(p, r, druh == 27 ? Rgb(0, 130, 90) : Rgb(200, 30, 30), druh == 27 ? QStringLiteral("i")
                                                                                 : QStringLiteral("+"));
        break;
    case Skupina::Rozcestnik: {
        p.setPen(obrys);
        p.setBrush(Rgb(120, 80, 40));
        p.drawRect(QRectF(bod(0.44, 0.2), bod(0.56, 0.95)));
        p.setBrush(druh == 59 ? Rgb(250, 210, 30) : Rgb(255, 255, 255));
        const QPointF cedule[] = {bod(0.1, 0.12), bod(0.78, 0.12), bod(0.95, 0.26), bod(0.78, 0.4),
                                  bod(0.1, 0.4)};
        p.drawPolygon(cedule, 5);
        break;
    }
    case Skupina::Krizovatka:
        p.setPen(obrys);
        p.setBrush(Rgb(255, 255, 255));
        p.drawEllipse(QRectF(bod(0.3, 0.3), bod(0.7, 0.7)));
        break;
    case Skupina::Servis: {
        p.setPen(obrys);
        p.setBrush(Rgb(255, 255, 255));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), s / 5, s / 5);
        p.setPen(QPen(Rgb(30, 30, 30), std::max(1.0, s / 14)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(bod(0.08, 0.45), bod(0.42, 0.79)));
        p.drawEllipse(QRectF(bod(0.58, 0.45), bod(0.92, 0.79)));
        const QPointF ram[] = {bod(0.25, 0.62), bod(0.42, 0.34), bod(0.68, 0.34), bod(0.75, 0.62),
                               bod(0.5, 0.62), bod(0.38, 0.26)};
        p.drawPolyline(ram, 6);
        break;
    }
    case Skupina::Nebezpeci: {
        p.setPen(QPen(Rgb(200, 20, 20), std::max(1.0, s / 10)));
        p.setBrush(Rgb(255, 220, 40));
        const QPointF t[] = {bod(0.5, 0.08), bod(0.95, 0.9), bod(0.05, 0.9)};
        p.drawPolygon(t, 3);
        p.setPen(QPen(Rgb(0, 0, 0), std::max(1.0, s / 9), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(bod(0.5, 0.38), bod(0.5, 0.63));
        p.drawPoint(bod(0.5, 0.77));
        break;
    }
    case Skupina::Zajimavost: {
        p.setPen(obrys);
        p.setBrush(Rgb(210, 40, 120));
        QPainterPath h;
        for (int k = 0; k < 10; ++k) {
            const double a = -1.5707963267948966 + k * 0.6283185307179586;
            const double rr = k % 2 ? 0.2 : 0.47;
            const QPointF q = bod(0.5 + rr * std::cos(a), 0.52 + rr * std::sin(a));
            if (k == 0)
                h.moveTo(q);
            else
                h.lineTo(q);
        }
        h.closeSubpath();
        p.drawPath(h);
        break;
    }
    }
    p.restore();
}
