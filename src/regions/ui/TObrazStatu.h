#pragma once
// The country pictures of the open-map dialog. Each is drawn from the
// catalogue's data, not from a bitmap: the state borders of the world
// outline and the country's regions as rectangles, into a cached picture
// that paint only blits. The selected region and its neighbours are
// TObdelnikOblasti children placed over it.
#include <QPixmap>
#include <QRectF>
#include <QWidget>

#include <vector>

class TBody;

// A box in degrees.
struct TRozsahOblasti {
    double Zapad = 0;
    double Vychod = 0;
    double Jih = 0;
    double Sever = 0;
};

class TObrazStatu : public QWidget {
    Q_OBJECT
public:
    explicit TObrazStatu(QWidget* rodic = nullptr);

    // The country's box and the picture's size at 96 dpi.
    void NastavRozsah(const TRozsahOblasti& rozsah, QSize velikost96);
    // The outline (one open chain of longitude, latitude; may be null) and
    // the boxes of the country's regions. The picture is drawn again.
    void NastavObsah(const TBody* obrys, std::vector<TRozsahOblasti> oblasti);

    // The projection: pixels per degree and the picture's west and north edge.
    double MeritkoX() const;
    double MeritkoY() const;
    double PocatekDelky() const { return rozsah_.Zapad; }
    double PocatekSirky() const { return rozsah_.Sever; }
    // A box in picture pixels: each value rounded on its own.
    QRect Obdelnik(const TRozsahOblasti& r) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void Stisk(QPoint bod);  // left button down, picture pixels
    void Pohyb(QPoint bod);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void vykresli();

    TRozsahOblasti rozsah_;
    QSize velikost96_{413, 236};
    const TBody* obrys_ = nullptr;
    std::vector<TRozsahOblasti> oblasti_;
    QPixmap obraz_;  // the drawn picture, at device pixels
};

// A region's rectangle over the picture: hatched in its colour (diagonal
// cross) with a thin black frame.
class TObdelnikOblasti : public QWidget {
    Q_OBJECT
public:
    TObdelnikOblasti(const QColor& barva, QWidget* rodic);

    // The hatch and frame colour; null frame colour: black.
    void NastavBarvu(const QColor& srafovani, const QColor& ramecek = QColor());
    QColor Barva() const { return barva_; }

    // The map number of the neighbour it stands for.
    int Tag() const { return tag_; }
    void NastavTag(int cislo) { tag_ = cislo; }

signals:
    void Stisk();
    void Uvolneni();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QColor barva_;
    QColor ramecek_{Qt::black};
    int tag_ = 0;
};
