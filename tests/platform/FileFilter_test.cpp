#include "platform/FileFilter.h"

#include <gtest/gtest.h>

namespace {

TEST(FileFilter, WindowsFilterBecomesQtFilter)
{
    const struct {
        const char* windows;
        const char* qt;
    } pripady[] = {
        {"Jazykové soubory (*.ini)|*.ini", "Jazykové soubory (*.ini)"},
        {"Trasy|*.t", "Trasy (*.t)"},
        // Qt splits patterns at blanks only: the description's own ";" list
        // is replaced by the pair's patterns, a mistyped one too.
        {"GPS (*.gpx;*.kml)|*.gpx;*.kml|Vše (*.*)|*.*", "GPS (*.gpx *.kml);;Vše (*.*)"},
        {"GoogleEarth (*.kml;*,kmz)|*.kml;*.kmz", "GoogleEarth (*.kml *.kmz)"},
        {"Webová stránka (*.html, *.htm)|*.html; *.htm", "Webová stránka (*.html *.htm)"},
        {"Mapy (staré)|*.obl", "Mapy (staré) (*.obl)"},
        {"Obrázky (*.jpg *.png)|*.jpg;*.png", "Obrázky (*.jpg *.png)"},
        {"|*.txt", "*.txt"},
        {"", ""},
        {"Bez vzoru", ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(bl::qtFileFilter(QString::fromUtf8(p.windows)), QString::fromUtf8(p.qt)) << p.windows;
}

}  // namespace
