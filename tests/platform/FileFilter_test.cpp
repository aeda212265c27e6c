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
        {"GPS (*.gpx;*.kml)|*.gpx;*.kml|Vše (*.*)|*.*", "GPS (*.gpx *.kml);;Vše (*.*)"},
        // The pair's patterns count, not what the description claims.
        {"GoogleEarth (*.kml;*,kmz)|*.kml;*.kmz", "GoogleEarth (*.kml *.kmz)"},
        {"Vzor (*.t???;*.t)|*.t???;*.t|Bez|", "Vzor (*.t??? *.t)"},
        {"Obrázky (*.jpg *.png)|*.jpg;*.png", "Obrázky (*.jpg *.png)"},
        {"|*.txt", "*.txt"},
        {"", ""},
        {"Bez vzoru", ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(bl::qtFileFilter(QString::fromUtf8(p.windows)), QString::fromUtf8(p.qt)) << p.windows;
}

// Qt matches a file against the blank-separated patterns inside an entry's
// last parentheses: each entry must hold exactly its pair's patterns there.
TEST(FileFilter, QtReadsThePatternsOfEveryPair)
{
    const QString filtr = QStringLiteral(
        "Vše podporované (*.gpx;*.kml;*.kmz;*.plt)|*.gpx;*.kml;*.kmz;*.plt|GPS eXchange (*.gpx)|*.gpx|"
        "GoogleEarth (*.kml;*,kmz)|*.kml;*.kmz|OziExplorer (*.plt)|*.plt");
    const QStringList vzory = {"*.gpx *.kml *.kmz *.plt", "*.gpx", "*.kml *.kmz", "*.plt"};
    const QStringList zaznamy = bl::qtFileFilters(filtr);
    ASSERT_EQ(zaznamy.size(), vzory.size());
    for (qsizetype i = 0; i < zaznamy.size(); ++i) {
        const QString& z = zaznamy[i];
        ASSERT_TRUE(z.endsWith(')')) << z.toStdString();
        EXPECT_EQ(z.mid(z.lastIndexOf('(') + 1).chopped(1), vzory[i]) << z.toStdString();
    }
}

}  // namespace
