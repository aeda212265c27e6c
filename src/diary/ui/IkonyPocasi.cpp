/*
 * Draws the weather and wind pictures and fills the two combo boxes that offer them. All shapes
 * use coordinates and pen widths in a square of side 1, so whoever calls kresli first scales the
 * painter to the target. ObrazekPocasi paints one image of a fixed size, whereas IkonaPocasi wraps
 * the drawing in an icon engine that repaints it for the size asked. Pictures 0 to 6 are weather,
 * and wind follows from 7.
 */
#include "diary/ui/IkonyPocasi.h"

#include <QComboBox>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "diary/TVylet.h"
#include "model/TNazvyKonstant.h"
#include "model/ui/KreslenaIkona.h"

namespace {

const QColor Slunce(245, 180, 20);
const QColor Paprsky(230, 150, 0);
const QColor Mrak(150, 160, 175);
const QColor TmavyMrak(105, 112, 125);
const QColor Dest(40, 110, 220);
const QColor Blesk(250, 200, 0);
const QColor Snih(90, 160, 230);
const QColor Vitr(70, 95, 120);

// Drawing in a square of side 1.
void slunce(QPainter& p, double cx, double cy, double r)
{
    p.setPen(QPen(Paprsky, 0.07, Qt::SolidLine, Qt::RoundCap));
    // Eight rays 45 degrees apart, starting clear of the disc. With radius 0.22 they run from
    // 0.297 to 0.407 from the centre, which keeps a centred sun inside the square.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        p.drawLine(QPointF(cx + std::cos(a) * r * 1.35, cy + std::sin(a) * r * 1.35),
                   QPointF(cx + std::cos(a) * r * 1.85, cy + std::sin(a) * r * 1.85));
    }
    p.setPen(QPen(Paprsky, 0.04));
    p.setBrush(Slunce);
    p.drawEllipse(QPointF(cx, cy), r, r);
}

void mrak(QPainter& p, double y, const QColor& barva)
{
    // The parts overlap, so they are filled by winding and merged before drawing; otherwise the
    // outline of each part would show inside the cloud.
    QPainterPath tvar;
    tvar.setFillRule(Qt::WindingFill);
    tvar.addEllipse(QRectF(0.08, y + 0.12, 0.36, 0.30));
    tvar.addEllipse(QRectF(0.26, y, 0.42, 0.40));
    tvar.addEllipse(QRectF(0.54, y + 0.10, 0.38, 0.32));
    tvar.addRoundedRect(QRectF(0.14, y + 0.22, 0.72, 0.20), 0.08, 0.08);
    p.setPen(QPen(barva.darker(130), 0.04));
    p.setBrush(barva);
    p.drawPath(tvar.simplified());
}

void kapky(QPainter& p, int pocet, double y)
{
    p.setPen(QPen(Dest, 0.07, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < pocet; ++i) {
        // Spreads the drops evenly from 0.28 to 0.72: three stand at 0.28, 0.50 and 0.72. The
        // lower limit of 1 avoids a division by zero for a single drop.
        const double x = 0.28 + i * 0.44 / std::max(1, pocet - 1);
        p.drawLine(QPointF(x, y), QPointF(x - 0.07, y + 0.20));
    }
}

void vlocky(QPainter& p, double y)
{
    p.setPen(QPen(Snih, 0.05, Qt::SolidLine, Qt::RoundCap));
    for (const double x : {0.28, 0.5, 0.72}) {
        const double r = 0.08;
        // Each line passes through the centre, so three of them 60 degrees apart make six arms.
        for (int i = 0; i < 3; ++i) {
            const double a = i * M_PI / 3;
            p.drawLine(QPointF(x - std::cos(a) * r, y - std::sin(a) * r), QPointF(x + std::cos(a) * r, y + std::sin(a) * r));
        }
    }
}

void blesk(QPainter& p)
{
    const QPointF b[] = {{0.52, 0.56}, {0.38, 0.80}, {0.50, 0.80}, {0.42, 0.98}, {0.66, 0.72}, {0.54, 0.72}, {0.62, 0.56}};
    p.setPen(QPen(Paprsky.darker(120), 0.03));
    p.setBrush(Blesk);
    p.drawPolygon(b, 7);
}

// One gust: a line that curls up at its end.
void poryv(QPainter& p, double y, double delka)
{
    QPainterPath c;
    c.moveTo(0.08, y);
    c.lineTo(0.08 + delka, y);
    // The arc begins at the bottom of its circle, exactly where the line ended, and turns up over
    // the right side to the top. The caller must have switched the brush off, or the curl would be
    // filled.
    c.arcTo(QRectF(0.08 + delka - 0.06, y - 0.12, 0.12, 0.12), -90, 180);
    p.drawPath(c);
}

void vitr(QPainter& p, int sila)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Vitr, 0.07, Qt::SolidLine, Qt::RoundCap));
    if (sila == 1) {
        // Calm: a ring, nothing blows.
        p.drawEllipse(QPointF(0.5, 0.5), 0.26, 0.26);
        return;
    }
    const int gusts = sila - 1;
    for (int i = 0; i < gusts; ++i) {
        // A single gust has a fixed height, since the spacing formula would divide by zero.
        // Strength 5 gives four gusts at about 0.28, 0.47, 0.67 and 0.86, with lengths alternating
        // between 0.64 and 0.56.
        const double y = gusts == 1 ? 0.58 : 0.28 + i * 0.58 / (gusts - 1);
        poryv(p, y, 0.56 + 0.08 * ((i + 1) % 2));
    }
}

void kresli(QPainter& p, int index)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Later shapes cover earlier ones, so the sun and the darker cloud are drawn before the cloud
    // in front. The index is not checked here: anything outside 0 to 6 is taken for wind, 7
    // becoming strength 1.
    switch (index) {
    case 0: slunce(p, 0.5, 0.5, 0.22); break;                          // clear
    case 1: slunce(p, 0.36, 0.34, 0.16); mrak(p, 0.40, Mrak); break;   // partly cloudy
    case 2: mrak(p, 0.10, TmavyMrak); mrak(p, 0.30, Mrak); break;       // overcast
    case 3: mrak(p, 0.08, TmavyMrak); kapky(p, 3, 0.62); break;        // rain
    case 4: mrak(p, 0.06, TmavyMrak); blesk(p); break;                 // storm
    case 5: mrak(p, 0.08, Mrak); vlocky(p, 0.74); break;               // snow
    case 6: slunce(p, 0.30, 0.28, 0.14); mrak(p, 0.24, Mrak); kapky(p, 2, 0.72); break;  // showers
    default: vitr(p, index - 6); break;                                // wind 1..5
    }
}

class TKresbaPocasi : public TKreslenaIkona {
public:
    explicit TKresbaPocasi(int index) : index_(index) {}
    void paint(QPainter* p, const QRect& r, QIcon::Mode, QIcon::State) override
    {
        p->save();
        // Takes the largest square that fits and centres it: in 20 by 16 the side is 16 and the
        // drawing shifts right by 2. The painter belongs to the caller, so its state is saved and
        // restored around this.
        const double s = std::min(r.width(), r.height());
        p->translate(r.x() + (r.width() - s) / 2, r.y() + (r.height() - s) / 2);
        p->scale(s, s);
        kresli(*p, index_);
        p->restore();
    }
    QIconEngine* clone() const override { return new TKresbaPocasi(index_); }

private:
    int index_;
};

}  // namespace

QImage ObrazekPocasi(int index, int velikost)
{
    if (index < 0 || index >= PocetObrazkuPocasi || velikost < 1)
        return {};
    QImage obraz(velikost, velikost, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it has to be cleared before drawing.
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.scale(velikost, velikost);
    kresli(p, index);
    return obraz;
}

QIcon IkonaPocasi(int index)
{
    if (index < 0 || index >= PocetObrazkuPocasi)
        return {};
    // The icon takes ownership of the engine.
    return QIcon(new TKresbaPocasi(index));
}

void NaplnPocasiAVitr(QComboBox* pocasi, QComboBox* vitr, const TNazvyKonstant* nazvy)
{
    // Built once, on the first call, and used whenever no vocabulary is passed.
    static const TNazvyKonstant vychozi = VychoziNazvyKonstant();
    const TNazvyKonstant& n = nazvy ? *nazvy : vychozi;
    pocasi->clear();
    // The position of an item equals the value stored in the trip. Item 0, not recorded, asks for
    // picture -1 and so gets an empty icon.
    for (int i = 0; i < PocetPocasi; ++i)
        pocasi->addItem(IkonaPocasi(i - 1), QString::fromStdString(n.Pocasi(i)));
    vitr->clear();
    // Item 0 needs its own test here: 0 + 6 would be the picture of showers, not an invalid index.
    for (int i = 0; i < PocetVetru; ++i)
        vitr->addItem(i > 0 ? IkonaPocasi(i + 6) : QIcon(), QString::fromStdString(n.Vitr(i)));
    pocasi->setCurrentIndex(0);
    vitr->setCurrentIndex(0);
}
