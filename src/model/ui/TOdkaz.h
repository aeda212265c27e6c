#pragma once
// A label that works as a link: a hand cursor, and a click signal instead of
// opening anything itself, so the form decides what the click opens.
#include <QLabel>

class TOdkaz : public QLabel {
    Q_OBJECT
public:
    explicit TOdkaz(QWidget* rodic = nullptr);

    // Blue and underlined with the hand cursor, or plain text that a click
    // does not reach (an address that is not there).
    void NastavOdkaz(bool odkaz);
    bool JeOdkaz() const { return odkaz_; }

signals:
    void Klik();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool odkaz_ = true;
    bool stisk_ = false;
};
