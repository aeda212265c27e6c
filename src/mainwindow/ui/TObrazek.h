#pragma once
// Two small widgets of the main window: a picture that shows a QImage as it
// is (the profile and its height axis), and the round position dot over the
// map and the profile.
#include <QImage>
#include <QWidget>
#include <cstdint>

class TObrazek : public QWidget {
    Q_OBJECT
public:
    explicit TObrazek(QWidget* rodic = nullptr);

    // The widget takes the picture's size (in device-independent pixels).
    void NastavObrazek(QImage obrazek);
    const QImage& Obrazek() const { return obrazek_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage obrazek_;
};

class TKolecko : public QWidget {
    Q_OBJECT
public:
    explicit TKolecko(QWidget* rodic = nullptr);

    // Colours 0x00BBGGRR.
    void NastavBarvy(uint32_t stetec, uint32_t pero);
    void NastavSirkuPera(int sirka);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    uint32_t stetec_ = 0x0000FF;
    uint32_t pero_ = 0x0000FF;
    int sirkaPera_ = 1;
};
