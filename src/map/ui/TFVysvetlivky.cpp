#include "map/ui/TFVysvetlivky.h"

#include <QPainter>
#include <QPixmap>
#include <QShowEvent>

#include <algorithm>
#include <array>
#include <cmath>

#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "map/KresbaMapy.h"
#include "model/Geometrie.h"
#include "model/Konstanty.h"
#include "model/Piktogramy.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TPlatno.h"
#include "model/TextPlatna.h"
#include "model/TypyCest.h"
#include "model/TypyMista.h"
#include "platform/Colors.h"
#include "platform/Dpi.h"
#include "ui_TFVysvetlivky.h"

TFVysvetlivky* FVysvetlivky = nullptr;

namespace {

constexpr uint32_t Bila = 0x00FFFFFF;
constexpr uint32_t ZelenaCertifikace = 0x0000BC00;

// Overlay widths and periods of the line samples (the map's depend on its
// scale; the legend shows them bold enough to tell apart).
struct TPrekryvVzorku {
    int druh, sirka, perioda;
};
constexpr std::array<TPrekryvVzorku, 6> PrekryvyVzorku = {
    {{4, 2, 5}, {8, 5, 9}, {11, 5, 9}, {12, 3, 7}, {13, 4, 5}, {14, 5, 9}}};

constexpr std::array<int, 15> PoradiLinii = {7, 3, 2, 1, 0, 5, 6, 11, 12, 13, 9, 10, 4, 8, 14};

// One picture of a tab: 605 x 455 at 96 pixels per inch, every layout number
// scaled by the resolution, filled with the window colour and written in
// Calibri 10.
struct TObraz {
    int dpi;
    QImage obrazek;
    QPainter p;
    TPlatno platno;
    QColor text;

    TObraz(int dpi_, const QColor& pozadi, const QColor& text_)
        : dpi(dpi_), obrazek(Nove(dpi_, pozadi)), p(&obrazek), platno(p, TDruhPlatna::Obrazek), text(text_)
    {
        p.setFont(PismoPodleNazvu("Calibri", 10 * dpi / 96));
    }
    static QImage Nove(int dpi, const QColor& pozadi)
    {
        QImage o(605 * dpi / 96, 455 * dpi / 96, QImage::Format_RGB32);
        // Points taken at 96 pixels per inch: the sizes are scaled already
        // (a new picture would take the screen's resolution).
        o.setDotsPerMeterX(3780);
        o.setDotsPerMeterY(3780);
        o.fill(pozadi);
        return o;
    }
    int S(int v) const { return v * dpi / 96; }
    double F() const { return dpi / 96.0; }
    // A text with its vertical middle on the row's middle line.
    void Text(int x, int y, const std::string& t)
    {
        const QString s = QString::fromStdString(t);
        VykresliTextVlevoNahore(p, x, y - p.fontMetrics().height() / 2, s, bl::fromQColor(text));
    }
};

}  // namespace

TFVysvetlivky::TFVysvetlivky(QWidget* rodic) : QDialog(rodic), ui_(std::make_unique<Ui::TFVysvetlivky>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    nazvy_.NaplnVychozi();
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
    ui_->BStorno->setFocus();
    RegistrujFormular(this, "FVysvetlivky_1");
}

TFVysvetlivky::~TFVysvetlivky()
{
    if (FVysvetlivky == this)
        FVysvetlivky = nullptr;
}

bool TFVysvetlivky::Zobraz(const TPiktogramy* piktogramy, const TNazvyKonstant& nazvy)
{
    piktogramy_ = piktogramy;
    nazvy_ = nazvy;
    Vykresli();
    ui_->PageControl1->setCurrentIndex(0);
    ui_->BStorno->setFocus();
    return exec() == QDialog::Accepted;
}

void TFVysvetlivky::showEvent(QShowEvent* udalost)
{
    Vykresli();
    QDialog::showEvent(udalost);
}

void TFVysvetlivky::resizeEvent(QResizeEvent* udalost)
{
    QDialog::resizeEvent(udalost);
    Vykresli();
}

void TFVysvetlivky::Vykresli()
{
    // The pictures are drawn at the screen's own pixels and shown at the
    // window's logical size.
    const double pomer = devicePixelRatioF();
    const int dpi = int(std::lround(bl::dpiX(this) * pomer));
    const auto nastav = [pomer](QLabel* l, QImage o) {
        o.setDevicePixelRatio(pomer);
        l->setPixmap(QPixmap::fromImage(o));
    };
    nastav(ui_->IMista, ObrazekMist(dpi));
    nastav(ui_->ICesty, ObrazekCest(dpi));
    nastav(ui_->IObjekty, ObrazekObjektu(dpi));
}

QImage TFVysvetlivky::ObrazekMist(int dpi) const
{
    TObraz o(dpi, palette().color(QPalette::Base), palette().color(QPalette::Text));
    const QString cyklisteVitani = QString::fromStdString(Zpravy().FVysvetlivky.CyklisteVitani);
    const int a = o.S(5), b = o.S(20), c = o.S(150), d = o.S(17);
    const int s = o.S(16);
    constexpr int Radku = 25;
    // A language with longer names, or a screen whose font comes out wider
    // than the column, gets letters a little smaller rather than overlapping
    // the next column.
    {
        QFont f = o.p.font();
        const auto nejsirsi = [&] {
            const QFontMetrics fm(f, &o.obrazek);
            int w = fm.horizontalAdvance(cyklisteVitani);
            for (int druh = 1; druh < PocetTypuMista; ++druh)
                w = std::max(w, fm.horizontalAdvance(QString::fromStdString(nazvy_.TypMista(druh))));
            return w;
        };
        while (nejsirsi() > c - o.S(28) && f.pointSizeF() > 6)
            f.setPointSizeF(f.pointSizeF() - 0.25);
        o.p.setFont(f);
    }
    int x = a, y = b;
    for (int druh = 1; druh < PocetTypuMista; ++druh) {
        const int sloupec = (druh - 1) / Radku, radek = (druh - 1) % Radku;
        x = a + sloupec * c;
        y = b + d * radek;
        if (piktogramy_)
            piktogramy_->Vykresli(o.p, QRectF(x, y - s / 2, s, s), druh);
        o.Text(x + o.S(20), y, nazvy_.TypMista(druh));
    }
    // The mark of certified places, in the last row of the last column.
    y = b + d * (Radku - 1);
    o.p.setRenderHint(QPainter::Antialiasing, true);
    o.p.setPen(QPen(bl::toQColor(ZelenaCertifikace), 1));
    o.p.setBrush(bl::toQColor(ZelenaCertifikace));
    o.p.drawEllipse(QRect(x, y - o.S(7), s - 1, s - 1));
    o.Text(x + o.S(20), y, cyklisteVitani.toStdString());
    o.p.end();
    return o.obrazek;
}

QImage TFVysvetlivky::ObrazekCest(int dpi) const
{
    TObraz o(dpi, palette().color(QPalette::Base), palette().color(QPalette::Text));
    const int s = o.S(16);
    // Markings: foot 1..12, then cycle 1..12, each drawn as the map draws a
    // marking line.
    {
        const int a = o.S(20), b = o.S(20), c = o.S(61), d = o.S(18);
        for (int radek = 0; radek < 24; ++radek) {
            const bool pesi = radek < 12;
            const int kod = pesi ? radek + 1 : radek - 11;
            const int druh = pesi ? 2 : 1;
            const int y = b + d * radek;
            THrana h;
            h.NastavZnaceni(druh, kod);
            (pesi ? h.SeznamPesi : h.SeznamCyklo)->Pridej(kod);
            int faze = 0;
            if (h.JeJednosmerna()) {
                // One way has no marking line: the map shows it by the mark
                // its path's name carries.
                const QString znak = QString::fromStdString(h.Popisek(false)).trimmed();
                o.Text(a + o.S(26) + (c - o.p.fontMetrics().horizontalAdvance(znak)) / 2, y, znak.toStdString());
            } else {
                h.VykresliZnaceni(o.platno, druh, a + o.S(26), y, a + c + o.S(26), y, o.S(5), faze, false, true);
            }
            if (piktogramy_)
                piktogramy_->Vykresli(o.p, QRectF(a, y - s / 2, s, s),
                                      (pesi ? piktogram::ZnaceniPesi : piktogram::ZnaceniCyklo) + kod);
            o.Text(a + c + o.S(42), y, pesi ? nazvy_.ZnaceniPesi(kod) : nazvy_.ZnaceniCyklo(kod));
        }
    }
    // Path kinds 1..11 in their three passes, as the map draws a segment.
    {
        const int a = o.S(300), b = o.S(20), c = o.S(60), d = o.S(18);
        for (int typ = 1; typ < PocetTypuCesty; ++typ) {
            const int y = b + d * (typ - 1);
            THrana h;
            h.TypCesty = typ;
            for (int pruchod = 1; pruchod <= 3; ++pruchod) {
                int faze = 0;
                VykresliUsekCesty(o.platno, h, pruchod, o.F(), 0, a + o.S(26), y, a + c + o.S(26), y, faze, false);
            }
            if (piktogramy_)
                piktogramy_->Vykresli(o.p, QRectF(a, y - s / 2, s, s), piktogram::TypCesty + typ);
            o.Text(a + c + o.S(42), y, nazvy_.TypCesty(typ));
        }
    }
    o.p.end();
    return o.obrazek;
}

QImage TFVysvetlivky::ObrazekObjektu(int dpi) const
{
    TObraz o(dpi, palette().color(QPalette::Base), palette().color(QPalette::Text));
    const int a = o.S(20), b = o.S(20), c = o.S(61), d = o.S(21);
    const int vyska = o.p.fontMetrics().boundingRect(QStringLiteral("W")).height();
    // Areas in the map's drawing order; those the map never draws stay out.
    {
        TEntita e;
        e.TypObjektu = typentity::Plocha;
        int radek = 0;
        for (int druh : PoradiKresleniPloch) {
            if (druh == 18 || druh == 12 || druh == 13 || druh == 14 || druh == 19)
                continue;
            const int y = b + d * radek++;
            e.Druh = druh;
            const QRect r(a, y - vyska / 2, c, vyska);
            QBrush vzor;
            const int index = VzorPlochy(druh);
            if (piktogramy_ && index >= 0)
                vzor = StetecVzoru(*piktogramy_, index, o.S(piktogramy_->Vyska()));
            o.p.save();
            o.p.setBrushOrigin(r.topLeft());
            VykresliPlochu(o.p, e, Bila, 0, o.F(), index >= 0 && piktogramy_ ? &vzor : nullptr, QPolygonF(QRectF(r)));
            o.p.restore();
            // A frame of the legend's own, so that areas filled in the
            // background colour (fields, islands) show where they lie.
            o.p.setPen(QColor(192, 192, 192));
            o.p.setBrush(Qt::NoBrush);
            o.p.drawRect(r.adjusted(-1, -1, 1, 1));
            o.Text(a + c + o.S(10), y, e.NazevDruhu(nazvy_));
        }
    }
    // Lines in the second column, with the overlays of six subtypes.
    {
        const int posun = o.S(275);
        TEntita e;
        e.TypObjektu = typentity::Linie;
        for (size_t radek = 0; radek < PoradiLinii.size(); ++radek) {
            const int druh = PoradiLinii[radek];
            const int y = b + d * int(radek);
            e.Druh = druh;
            e.NastavStyl(o.p, Bila, 0, o.F());
            const QPointF body[2] = {QPointF(a + posun, y), QPointF(a + posun + c, y)};
            if (o.p.pen().style() != Qt::NoPen)
                o.p.drawLine(body[0], body[1]);
            for (const TPrekryvVzorku& v : PrekryvyVzorku)
                if (v.druh == druh)
                    if (const TPrekryvLinie* prekryv = PrekryvLinie(druh))
                        VykresliPrekryvLinie(o.platno, *prekryv, body, 2, o.S(v.sirka), o.S(v.perioda), true);
            o.Text(a + posun + c + o.S(10), y, e.NazevDruhu(nazvy_));
        }
    }
    o.p.end();
    return o.obrazek;
}
