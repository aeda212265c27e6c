// The route-list options and the diary's column dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QHeaderView>
#include <QTreeWidget>

#include "platform/IniStore.h"
#include "settings/ui/TFNastDeniku.h"
#include "settings/ui/TFNastTras.h"
#include "support/Formulare.h"
#include "support/OriznuteTexty.h"
#include "support/TestSupport.h"

using bltest::naDialogu;
using bltest::prvek;

namespace {

// Packs the four limits in a fixed order, the Lehka pair before the Stredni pair and distance
// before ascent, so one comparison covers them. The expected arrays, such as {40, 300, 80, 700},
// rely on that order.
std::array<int, 4> meze(const TFNastTras& f)
{
    return {f.Volby().LehkaVzdalenost, f.Volby().LehkeStoupani, f.Volby().StredniVzdalenost, f.Volby().StredniStoupani};
}

TEST(TFNastTras, FirstStartStornoAndOk)
{
    const bl::IniStore prazdny(bltest::freshDir("nasttras") + "/a.ini");
    TFNastTras f;
    // The three options are off beforehand, so finding them on after NactiStav shows that an empty
    // store resets them instead of leaving them alone.
    TVolbyTras bez;
    bez.Detaily = bez.AutoNarocnost = bez.AutoTyp = false;
    f.NastavVolby(bez);
    f.NactiStav(prazdny);
    EXPECT_EQ(f.objectName(), "FNastTras_1");
    EXPECT_TRUE(f.Volby().Detaily && f.Volby().AutoNarocnost && f.Volby().AutoTyp);
    EXPECT_EQ(meze(f), (std::array<int, 4>{40, 300, 80, 700}));

    // Storno after edits keeps all seven values.
    naDialogu([](QWidget* d) {
        EXPECT_EQ(QApplication::focusWidget(), prvek<QWidget>(d, "CBDetaily"));
        EXPECT_EQ(prvek<QSpinBox>(d, "SELehkaVzdalenost")->value(), 40);
        EXPECT_EQ(prvek<QSpinBox>(d, "SEStredniStoupani")->value(), 700);
        prvek<QCheckBox>(d, "CBDetaily")->click();
        prvek<QCheckBox>(d, "CBAutoTyp")->click();
        prvek<QSpinBox>(d, "SELehkeStoupani")->setValue(50);
        // Button1 cancels this dialog: Zobraz returns false and the edits are dropped.
        prvek<QPushButton>(d, "Button1")->click();
    });
    EXPECT_FALSE(f.Zobraz());
    EXPECT_TRUE(f.Volby().Detaily && f.Volby().AutoNarocnost && f.Volby().AutoTyp);
    EXPECT_EQ(meze(f), (std::array<int, 4>{40, 300, 80, 700}));

    // OK takes them, limits unchecked against each other; the state keeps them.
    naDialogu([](QWidget* d) {
        prvek<QCheckBox>(d, "CBAutoNarocnost")->click();
        // 10 is below the LehkaVzdalenost of 40, and the dialog accepts it as entered.
        prvek<QSpinBox>(d, "SEStredniVzdalenost")->setValue(10);
        prvek<QPushButton>(d, "BOk")->click();
    });
    EXPECT_TRUE(f.Zobraz());
    EXPECT_FALSE(f.Volby().AutoNarocnost);
    EXPECT_EQ(meze(f), (std::array<int, 4>{40, 300, 10, 700}));
    bl::IniStore stav(bltest::freshDir("nasttras2") + "/a.ini");
    f.UlozStav(stav);
    // A second object, so the values compared below come from the store and not from f.
    TFNastTras g;
    g.NactiStav(stav);
    EXPECT_FALSE(g.Volby().AutoNarocnost);
    EXPECT_EQ(meze(g), meze(f));
}

TEST(TFNastDeniku, TickedColumnsShowAndUntickedHide)
{
    QTreeWidget seznam;
    seznam.setColumnCount(3);
    seznam.setHeaderLabels({"Datum", "Název", "Km"});
    // Otherwise the last column would stretch to fill the view, and its width would not be the 120
    // set here.
    seznam.header()->setStretchLastSection(false);
    seznam.setColumnWidth(0, 80);
    // The dialog shows a hidden column as unticked. Qt reports the width of a hidden column as 0,
    // which the checks below use as the sign of hiding.
    seznam.setColumnHidden(1, true);
    seznam.setColumnWidth(2, 120);
    TFNastDeniku f;
    EXPECT_EQ(f.objectName(), "FNastDeniku_1");
    naDialogu([](QWidget* d) {
        auto* s = prvek<QListWidget>(d, "CLBSloupce");
        ASSERT_EQ(s->count(), 3);
        EXPECT_EQ(s->item(1)->text(), "Název");
        EXPECT_EQ(s->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(s->item(1)->checkState(), Qt::Unchecked);
        s->item(1)->setCheckState(Qt::Checked);
        s->item(2)->setCheckState(Qt::Unchecked);
        prvek<QPushButton>(d, "BOK")->click();
    });
    ASSERT_EQ(seznam.columnWidth(1), 0);
    EXPECT_TRUE(f.ZobrazSloupce(seznam));
    EXPECT_EQ(seznam.columnWidth(0), 80);
    // Ticking a column whose width reads 0 gives it 50, while one that was already showing keeps
    // its 80.
    EXPECT_EQ(seznam.columnWidth(1), 50);
    EXPECT_EQ(seznam.columnWidth(2), 0);

    // Cancelling must leave the header alone although the list was changed: column 0 stays at 80
    // instead of dropping to 0.
    naDialogu([](QWidget* d) {
        prvek<QListWidget>(d, "CLBSloupce")->item(0)->setCheckState(Qt::Unchecked);
        prvek<QPushButton>(d, "BStorno")->click();
    });
    EXPECT_FALSE(f.ZobrazSloupce(seznam));
    EXPECT_EQ(seznam.columnWidth(0), 80);
}

// The layout is what counts here, so the results of the dialogs are ignored. Both are captured,
// checked for cut-off texts, where an empty list is the pass, and then cancelled.
TEST(SloupceNaObrazovce, Screenshots)
{
    TFNastTras tras;
    naDialogu([](QWidget* d) {
        bltest::snimek(d, "TFNastTras");
        EXPECT_EQ(bltest::oriznuteTexty(d), QStringList());
        prvek<QPushButton>(d, "Button1")->click();
    });
    tras.Zobraz();

    QTreeWidget seznam;
    seznam.setHeaderLabels({"Datum", "Název výletu", "Vzdálenost", "Převýšení"});
    TFNastDeniku deniku;
    naDialogu([](QWidget* d) {
        bltest::snimek(d, "TFNastDeniku");
        EXPECT_EQ(bltest::oriznuteTexty(d), QStringList());
        prvek<QPushButton>(d, "BStorno")->click();
    });
    deniku.ZobrazSloupce(seznam);
}

}  // namespace
