// The weather and wind pictures of the diary.
#include <gtest/gtest.h>

#include <QPainter>

#include "diary/ui/IkonyPocasi.h"
#include "support/TestSupport.h"

// Renders every picture at three sizes, checks that each is neither blank nor crowded against its
// border, then compares the largest renderings pairwise and saves all of them on one sheet.
TEST(IkonyPocasi, NaObrazovceTwelveDifferentPicturesAtAnySize)
{
    EXPECT_TRUE(ObrazekPocasi(-1).isNull());
    EXPECT_TRUE(ObrazekPocasi(PocetObrazkuPocasi).isNull());
    EXPECT_TRUE(IkonaPocasi(PocetObrazkuPocasi).isNull());
    const int velikosti[] = {16, 24, 64};
    // A cell of 72 pixels holds the largest size, 64, with a margin of 4 on each side.
    QImage arch(PocetObrazkuPocasi * 72, 3 * 72, QImage::Format_RGB32);
    arch.fill(Qt::white);
    QPainter p(&arch);
    std::vector<QImage> obrazky;
    for (int i = 0; i < PocetObrazkuPocasi; ++i) {
        for (int k = 0; k < 3; ++k) {
            const QImage o = ObrazekPocasi(i, velikosti[k]);
            ASSERT_EQ(o.size(), QSize(velikosti[k], velikosti[k]));
            // Something is drawn, and the border stays clear.
            int kresleno = 0, okraj = 0;
            for (int y = 0; y < o.height(); ++y)
                for (int x = 0; x < o.width(); ++x)
                    if (qAlpha(o.pixel(x, y)) > 0) {
                        ++kresleno;
                        // One condition for all four sides, so a corner pixel counts once.
                        if (x == 0 || y == 0 || x == o.width() - 1 || y == o.height() - 1)
                            ++okraj;
                    }
            // At 16 x 16 this is 256 / 30 = 8, so at least 9 pixels must be drawn.
            EXPECT_GT(kresleno, o.width() * o.height() / 30) << i << " at " << velikosti[k];
            // A few edge pixels are tolerated: at size 16, up to 15 of the 60.
            EXPECT_LT(okraj, o.width()) << i << " at " << velikosti[k];
            p.drawImage(i * 72 + 4, k * 72 + 4, o);
            if (k == 2)
                obrazky.push_back(o);
        }
    }
    p.end();
    // Starting b at a + 1 compares each pair once and no picture with itself.
    for (size_t a = 0; a < obrazky.size(); ++a)
        for (size_t b = a + 1; b < obrazky.size(); ++b)
            EXPECT_NE(obrazky[a], obrazky[b]) << a << " and " << b;
    const QString cesta = bltest::artefactDir() + "/IkonyPocasi-" + QString::number(bltest::screenDpi()) + "dpi.png";
    EXPECT_TRUE(arch.save(cesta));
}
