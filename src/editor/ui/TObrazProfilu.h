#pragma once
// The path editor's profile picture: the profile drawn once into a picture
// that painting only blits, and the 10 × 10 square of a dragged point drawn
// inverted over it by the paint, so that it shows on any colour. The mouse
// goes to the host as signals (picture pixels).
#include <QImage>
#include <QPoint>
#include <QWidget>

class TObrazProfilu : public QWidget {
    Q_OBJECT
public:
    explicit TObrazProfilu(QWidget* rodic = nullptr);

    void NastavObraz(QImage obraz);
    const QImage& Obraz() const { return obraz_; }
    // The drag square at the point, or none.
    void NastavCtverec(bool zobrazit, QPoint bod = {});
    bool Ctverec() const { return ctverec_; }

signals:
    void Stisk(QPoint bod);
    void Pohyb(QPoint bod);
    void Pusteni(QPoint bod);
    void DvojKlik(QPoint bod);
    void ZmenaVelikosti();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QPoint naObraz(const QPointF& b) const;

    QImage obraz_;
    bool ctverec_ = false;
    QPoint bod_;
};
