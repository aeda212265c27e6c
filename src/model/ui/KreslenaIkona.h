#pragma once
// An icon that code draws at any size: an engine says how in paint(), and a
// picture of the icon is that drawing on a transparent pixmap of the size
// asked for.
#include <QIconEngine>

class TKreslenaIkona : public QIconEngine {
public:
    QPixmap pixmap(const QSize& velikost, QIcon::Mode mode, QIcon::State state) override;
};
