#pragma once
// The editors' map preview: a view of its own over the open region, drawn
// into a picture that painting only blits. The left button drags the map
// (when a scroll bar has room) or, pressed on the marker, the marker, whose
// 10 × 10 square follows the mouse as an overlay of the paint; the wheel
// zooms about the cursor, a step per 120 units or part of them. The host's
// scroll bars follow the view and move it when a scroll ends.
//
//     nahled->Priprav(oblast, stat, sbHoriz, sbVert, prubeh);
//     nahled->Mapa()->ZobrazUzel(misto);
//     nahled->NastavZnacku(misto->X, misto->Y, true);
//     nahled->Vykresli(misto);
//     connect(nahled, &TNahledMapy::ZnackaPresunuta, ...);
//
// The view keeps its own default display options.
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>

class QPainter;
class QScrollBar;
class TMapa;
class TOblast;
class TPiktogramy;
class TPlatno;
class TPosuvnikQt;
class TStat;
class TZakladniInfo;
namespace bl {
class ProgressSink;
}

class TNahledMapy : public QWidget {
    Q_OBJECT
public:
    explicit TNahledMapy(QWidget* rodic = nullptr);
    ~TNahledMapy() override;

    // A new view over the region replaces the previous one; the scroll bars
    // and the progress may be null. The view shows the whole region.
    void Priprav(TOblast* oblast, TStat* stat, QScrollBar* vodorovny, QScrollBar* svisly,
                 bl::ProgressSink* prubeh);
    // Lets the view, the region and the catalogue go.
    void Uvolni();
    TMapa* Mapa() const { return mapa_.get(); }

    // The marker at the point; `zobrazit`: drawn as the preview's own mark
    // (for places the map marks with no pictogram).
    void NastavZnacku(double delka, double sirka, bool zobrazit);
    // Whether the marker may be dragged (not in view mode).
    void PovolPresun(bool povolit) { presunPovolen_ = povolit; }
    // Draws the map with the record highlighted (rebuilding the caches) and
    // shows it.
    void Vykresli(const TZakladniInfo* zvyraznene);
    // The picture as last drawn.
    const QImage& Obraz() const { return obraz_; }
    // Asked at a press away from the marker (picture pixels): true when the
    // host took the press (it picked a point), so the map is not dragged.
    std::function<bool(QPoint)> VyberBodu;

signals:
    // The marker was dropped at this point (rounded to 6 decimals).
    void ZnackaPresunuta(double delka, double sirka);
    // A left click that did not move.
    void Kliknuti();
    // A left double click (picture pixels).
    void DvojKlik(QPoint obraz);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void navaz();
    QPoint naObraz(const QPointF& bod) const;
    void zPosuvniku();

    std::unique_ptr<TMapa> mapa_;
    TOblast* oblast_ = nullptr;
    TStat* stat_ = nullptr;
    bl::ProgressSink* prubeh_ = nullptr;
    QScrollBar* listy_[2] = {nullptr, nullptr};
    std::unique_ptr<TPosuvnikQt> posuvniky_[2];
    std::unique_ptr<TPiktogramy> piktogramy_;
    QImage obraz_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<TPlatno> platno_;
    const TZakladniInfo* zvyraznene_ = nullptr;
    bool zobrazitZnacku_ = false;
    bool presunPovolen_ = true;
    // The mouse: the press point, the last point (picture pixels).
    QPoint stisk_, posledni_;
    bool posouvani_ = false;
    bool presun_ = false;
};
