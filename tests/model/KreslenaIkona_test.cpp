// Icons drawn by code: the picture of any size is the engine's drawing over
// the whole of it, on transparent ground, in the mode asked for.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>

#include "model/ui/KreslenaIkona.h"

namespace {

// A bar over the left half of what it is given, red, or grey when disabled.
class TPolovina : public TKreslenaIkona {
public:
    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State) override
    {
        p->fillRect(QRect(r.topLeft(), QSize(r.width() / 2, r.height())),
                    mode == QIcon::Disabled ? Qt::gray : Qt::red);
    }
    QIconEngine* clone() const override { return new TPolovina; }
};

}  // namespace

TEST(KreslenaIkona, ThePictureIsTheDrawingOverTheSizeAskedFor)
{
    const QIcon ikona(new TPolovina);
    for (const QSize velikost : {QSize(16, 16), QSize(37, 21)})
        for (const auto& [mode, barva] : {std::pair{QIcon::Normal, QColor(Qt::red)}, {QIcon::Disabled, QColor(Qt::gray)}}) {
            const QImage o = ikona.pixmap(velikost, mode).toImage();
            ASSERT_EQ(o.size(), velikost);
            const int w = velikost.width(), h = velikost.height();
            EXPECT_EQ(o.pixelColor(0, 0), barva);
            EXPECT_EQ(o.pixelColor(w / 2 - 1, h - 1), barva);
            EXPECT_EQ(o.pixelColor(w / 2, 0).alpha(), 0);
            EXPECT_EQ(o.pixelColor(w - 1, h - 1).alpha(), 0);
        }
}
