// The resolution sizes are made for, with 96 where a device tells none.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/Dpi.h"

TEST(Dpi, TheDevicesResolutionOr96WhereItTellsNone)
{
    const auto obrazek = [](int dpiX, int dpiY) {
        QImage o(4, 4, QImage::Format_RGB32);
        o.setDotsPerMeterX(qRound(dpiX / 0.0254));
        o.setDotsPerMeterY(qRound(dpiY / 0.0254));
        return o;
    };
    const QImage a = obrazek(144, 120);
    EXPECT_EQ(bl::dpiX(&a), 144);
    EXPECT_EQ(bl::dpiY(&a), 120);
    // No device, and a resolution that a device or a store may give.
    EXPECT_EQ(bl::dpiX(nullptr), 96);
    EXPECT_EQ(bl::dpiY(nullptr), 96);
    for (const auto& [dpi, platne] : {std::pair{0, 96}, {-3, 96}, {1, 1}, {120, 120}})
        EXPECT_EQ(bl::validDpi(dpi), platne) << dpi;
    for (const auto& [dpi, strana] : {std::pair{96, 16}, {144, 24}, {120, 20}, {100, 16}})
        EXPECT_EQ(bl::smallIconPx(dpi), strana) << dpi;
}
