#pragma once
// The map panel of the main window: one widget over the picture that the
// map view draws into. Painting blits the picture (and the ruler's rubber
// band over it); every size change gives the picture the panel's size in
// device pixels, so the map is drawn sharp on any monitor. A redraw that
// was asked for runs right before the next paint, so that several changes
// in one pass of the event loop draw once.
#include <QImage>
#include <QLine>
#include <QWidget>

#include <functional>
#include <memory>

class QPainter;
class TPlatno;

class TPanelMapy : public QWidget {
    Q_OBJECT
public:
    explicit TPanelMapy(QWidget* rodic = nullptr);
    ~TPanelMapy() override;

    // The picture and its canvas (valid until the next size change).
    const QImage& Obraz() const { return obraz_; }
    TPlatno* Platno() const { return platno_.get(); }
    int SirkaObrazu() const { return obraz_.width(); }
    int VyskaObrazu() const { return obraz_.height(); }
    // Device pixels per widget pixel.
    qreal Skala() const { return skala_; }
    // A point of the widget in picture pixels (truncated), and back.
    QPoint NaObraz(const QPointF& bod) const;
    QPointF ZObrazu(const QPoint& bod) const;

    // Draws the map into the picture; the main window sets it.
    std::function<void()> Prekresli;
    // Asks for a redraw before the next paint.
    void PozadujPrekresleni();
    bool CekaNaPrekresleni() const { return ceka_; }
    // Paints the picture as it is now.
    void ZobrazObraz() { update(); }

    // The ruler's rubber band in picture pixels; a null line hides it.
    void NastavGumu(const QLine& cara);

    // Makes the picture the panel's size now (the size-change path calls it
    // too). True when the size changed.
    bool PrizpusobObraz();

signals:
    // The picture has a new size and a new canvas: whoever draws into it
    // binds again before drawing.
    void ZmenaVelikosti();
    // A paint showed the picture.
    void Vykresleno();

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    QImage obraz_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<TPlatno> platno_;
    qreal skala_ = 1;
    bool ceka_ = false;
    QLine guma_;
};
