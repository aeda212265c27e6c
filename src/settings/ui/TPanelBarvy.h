#pragma once
// A colour field of the settings dialog: a framed panel filled with its
// colour (a Windows colour 0x00BBGGRR). A click, or Space or Enter while it
// has the focus, asks for another colour.
#include <QFrame>

class TPanelBarvy : public QFrame {
    Q_OBJECT
public:
    explicit TPanelBarvy(QWidget* rodic = nullptr);

    int Barva() const { return barva_; }
    void NastavBarvu(int barva);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void Klik();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int barva_ = 0xFFFFFF;
};
