// The pick lists beside the diaries, and the trip list rows.
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QTreeWidget>

#include "diary/PodporaDeniku.h"
#include "diary/SeznamyVyberu.h"
#include "diary/TDenik.h"
#include "diary/ui/PolozkaSeznamuDeniku.h"
#include "model/Slozky.h"
#include "platform/MessageService.h"
#include "support/TestSupport.h"

TEST(SeznamyVyberu, WindowsTextWithCrLfInTheDiaryFolder)
{
    // The folder is removed first, so that the first read meets a missing list, which must read as
    // empty, and the save starts without an older file.
    QDir(QString::fromStdString(SlozkaDeniku())).removeRecursively();
    EXPECT_TRUE(NactiSeznamVyberu(SeznamKol).empty());

    // The third item has a line break inside. Written as it is, it would read back as two items,
    // so the break is dropped and "Dvěřádky" remains.
    ASSERT_TRUE(UlozSeznamVyberu(SeznamKol, {"Horské kolo", "Silnička", "Dvě\r\nřádky"}));
    const QString kola = QString::fromStdString(SlozkaDeniku()) + "kola.txt";
    // Czech letters take one byte each here. The literal is split after \xe1 because a hex escape
    // takes in all the hex digits that follow, and the d of "dky" is one.
    EXPECT_EQ(bltest::readFileBytes(kola), "Horsk\xe9 kolo\r\nSilni\xe8ka\r\nDv\xec\xf8\xe1" "dky\r\n");
    EXPECT_EQ(NactiSeznamVyberu(SeznamKol), (std::vector<std::string>{"Horské kolo", "Silnička", "Dvěřádky"}));

    // Lines ended by LF alone, and a last line without an end, read too.
    bltest::writeFileBytes(QString::fromStdString(SlozkaDeniku()) + "meny.txt", "K\xe8\nEur\r\n\nUSD");
    EXPECT_EQ(NactiSeznamVyberu(SeznamMen), (std::vector<std::string>{"Kč", "Eur", "", "USD"}));

    // A list that cannot be written: the message, and the old file stays.
    const std::string slozka = bltest::freshDir("vybery").toStdString() + "/";
    // A folder is put where the list file should be, so opening it for writing fails.
    QDir().mkpath(QString::fromStdString(slozka) + SeznamKomponent);
    bl::ScopedMessageRecorder zpravy;
    EXPECT_FALSE(UlozSeznamVyberu(SeznamKomponent, {"Řetěz"}, slozka));
    EXPECT_EQ(zpravy.texts(), (std::vector<std::string>{"Chyba zápisu na disk, soubor se nepodařilo uložit."}));
    EXPECT_TRUE(NactiSeznamVyberu(SeznamKomponent, slozka).empty());
}

TEST(SeznamVyletu, RowsPointAtTheirTripsWithPictures)
{
    TDenik d("seznam.dnz");
    for (int i = 0; i < 3; ++i) {
        auto v = std::make_unique<TVylet>(bltest::den(1 + i, 6, 2022));
        v->ID = i;
        v->Nazev = "Výlet " + std::to_string(i);
        v->Pocasi = i;
        v->Vitr = 2 * i;
        d.PridejVylet(std::move(v));
    }
    QTreeWidget seznam;
    seznam.setColumnCount(21);
    // A row left from before, which the filling has to remove: three rows are expected, not four.
    seznam.addTopLevelItem(new QTreeWidgetItem(QStringList{"staré"}));
    std::vector<int> ikony;
    // The callback records which pictures are asked for, in order.
    NaplnSeznam(seznam, d, [&](int i) {
        ikony.push_back(i);
        QPixmap p(16, 16);
        p.fill(Qt::blue);
        return QIcon(p);
    });
    ASSERT_EQ(seznam.topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const QTreeWidgetItem& r = *seznam.topLevelItem(i);
        EXPECT_EQ(VyletPolozky(r), d.DejVylet(i));
        EXPECT_EQ(r.text(1).toStdString(), "Výlet " + std::to_string(i));
        EXPECT_EQ(r.icon(4).isNull(), i == 0);
        EXPECT_EQ(r.icon(5).isNull(), i == 0 || 2 * i >= PocetVetru);
    }
    EXPECT_EQ(seznam.topLevelItem(0)->text(0), "1.6.2022");
    // Trip 0 has neither weather nor wind and asks for nothing. Weather 1 and 2 ask for pictures 0
    // and 1, wind 2 and 4 for 8 and 10, the weather of a trip before its wind.
    EXPECT_EQ(ikony, (std::vector<int>{0, 8, 1, 10}));
    EXPECT_EQ(seznam.topLevelItem(1)->data(4, RoleIkonyDeniku).toInt(), 0);

    // A row filled again forgets the pictures of its former trip.
    d.DejVylet(1)->Pocasi = 0;
    // Both the icon and the picture number stored under RoleIkonyDeniku have to go.
    NaplnPolozku(*seznam.topLevelItem(1), d.DejVylet(1));
    EXPECT_TRUE(seznam.topLevelItem(1)->icon(4).isNull());
    EXPECT_FALSE(seznam.topLevelItem(1)->data(4, RoleIkonyDeniku).isValid());
}
