#pragma once
// "Legenda": the map's symbols on three tabs, each one picture: the
// pictograms of the place kinds, the marking lines and path kinds, and the
// fills and lines of the map objects. Everything is drawn by the pieces the
// map itself draws with and named from the vocabulary, so the legend shows
// what the map shows in the current language. The form is created once
// (instance FVysvetlivky, object name "FVysvetlivky_1").
#include <QDialog>
#include <QImage>

#include <memory>

#include "model/TNazvyKonstant.h"

namespace Ui {
class TFVysvetlivky;
}
class TPiktogramy;

class TFVysvetlivky : public QDialog {
    Q_OBJECT

public:
    explicit TFVysvetlivky(QWidget* rodic = nullptr);
    ~TFVysvetlivky() override;

    // Takes the image list (borrowed; the main window's) and a copy of the
    // vocabulary, paints the three pictures and runs the dialog.
    bool Zobraz(const TPiktogramy* piktogramy, const TNazvyKonstant& nazvy);

    // Paints the three tabs anew for the window's present resolution.
    void Vykresli();

    // The three pictures at `dpi` pixels per inch (96 is the layout's own
    // size): place kinds, paths and markings, map objects.
    QImage ObrazekMist(int dpi) const;
    QImage ObrazekCest(int dpi) const;
    QImage ObrazekObjektu(int dpi) const;

protected:
    void showEvent(QShowEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;

private:
    const TPiktogramy* piktogramy_ = nullptr;
    TNazvyKonstant nazvy_;
    std::unique_ptr<Ui::TFVysvetlivky> ui_;
};

// The legend of the run; null until the program entry creates it.
extern TFVysvetlivky* FVysvetlivky;
