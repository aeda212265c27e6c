// The diary's statistics charts and summary windows, offscreen, over a
// diary of three seasons.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>

#include <QRegularExpression>

#include <functional>
#include <memory>
#include <set>

#include "diary/PodporaDeniku.h"
#include "diary/TDenik.h"
#include "diary/ui/TFSouhrnDeniku.h"
#include "diary/ui/TFStatistika.h"
#include "model/TNazvyKonstant.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "support/Formulare.h"
#include "support/TestSupport.h"

using bltest::den;
using bltest::hodin;
using bltest::prvek;

namespace {

// Three seasons of rides on two bikes: spring to autumn, a few a month.
std::unique_ptr<TDenik> triSezony()
{
    auto d = std::make_unique<TDenik>("statistika.dnz");
    // Counts the rides kept, not the days tried: a skipped day uses up no number, so IDs run from
    // 0 without gaps.
    int i = 0;
    for (int rok : {2019, 2020, 2021})
        for (int mesic = 4; mesic <= 9; ++mesic)
            for (int den_ : {3, 12, 24}) {
                // Thins the rides unevenly but leaves at least one in each month. April 2020 keeps
                // only the 3rd, since 2020+4+12 and 2020+4+24 divide by 4, while June 2021 keeps
                // all three days. The widths expected below rest on this pattern, so changing the
                // years, days or divisor changes them.
                if ((rok + mesic + den_) % 4 == 0)
                    continue;
                auto v = std::make_unique<TVylet>(den(den_, mesic, rok));
                // The ID takes the old value and the lines below use the raised one: the first
                // ride has ID 0 but counts with 1, giving a length of 20 + 37 = 57 and a speed of
                // 16 + 7 = 23.
                v->ID = i++;
                v->Delka = 20 + (i * 37) % 90;
                v->PrumernaRychlost = 16 + (i * 7) % 12;
                v->Cas = hodin(v->Delka / v->PrumernaRychlost);
                v->NastVyska = 150 + (i * 53) % 900;
                v->SjetaVyska = v->NastVyska;
                v->Energie = v->Delka * 28;
                v->Kadence = 70 + i % 20;
                v->PrumTep = 120 + i % 30;
                // Every third ride goes to Author. The 24 April rides of 2019 and 2021 are numbers
                // 3 and 27, so both are Author's; the bike filter test depends on it.
                v->Kolo = i % 3 ? "Trek" : "Author";
                d->PridejVylet(std::move(v));
            }
    return d;
}

const TNazvyKonstant& nazvy()
{
    // Built on the first call and kept until the program ends, so the reference handed to the
    // windows stays valid.
    static const TNazvyKonstant n = VychoziNazvyKonstant();
    return n;
}

int sirkaGrafu(QWidget* d) { return prvek<QLabel>(d, "IGraf")->pixmap().width(); }

// How many periods the trips that pass fall into.
int obdobi(const TDenik& d, const std::function<int(const TVylet&, const bl::Date&)>& obdobiVyletu)
{
    // The set makes several rides in one period count once. The callback returns the period's
    // number, or 0 to leave the ride out, so 0 can't stand for a real period.
    std::set<int> v;
    for (int i = 0; i < d.PocetVyletu(); ++i)
        if (const int o = obdobiVyletu(*d.DejVylet(i), denik::DatumDne(d.DejVylet(i)->Datum)); o > 0)
            v.insert(o);
    return int(v.size());
}

}  // namespace

TEST(TFStatistikaNaObrazovce, ViewsChartsAndBike)
{
    const auto d = triSezony();
    TFStatistika f;
    EXPECT_EQ(f.objectName(), "FStatistika_1");
    // Days serve as periods here: June 2021 has rides on the 3rd, 12th and 24th, which gives 3.
    const int dnyCervna = obdobi(*d, [](const TVylet&, const bl::Date& x) {
        return x.year == 2021 && x.month == 6 ? x.day : 0;
    });
    // Counts years with an Author ride up to and including 24 April. That is 2, for 2019 and 2021,
    // and both rides fall on the last day itself, so a limit that left that day out would give 0.
    const int rokyAuthoraDoDubna = obdobi(*d, [](const TVylet& v, const bl::Date& x) {
        return v.Kolo == "Author" && (x.month < 4 || (x.month == 4 && x.day <= 24)) ? x.year : 0;
    });
    // The blank chart below is expected to keep this width, which proves something only if the
    // width isn't zero.
    ASSERT_GT(rokyAuthoraDoDubna, 0);
    // The callback has to be set before Zobraz, which holds the test until the window closes. What
    // it captures by reference lives in the test body and outlasts that call.
    bltest::whenModal([&](QWidget* w) {
        const double s = f.PixelyNaPalec() / 96.0;
        // Cut to whole pixels before it is multiplied by the number of columns. At 120 pixels per
        // inch, 70 * 1.25 = 87.5 becomes 87, and three columns are 261 wide, not 262.
        const int sloupec = int(70 * s);
        auto* graf = prvek<QComboBox>(w, "CGraf");
        // Item 0 turns the second chart off, and items 1 to 10 are the quantities.
        ASSERT_EQ(graf->count(), 11);
        EXPECT_EQ(graf->itemText(0), "(nezobrazovat)");
        EXPECT_EQ(graf->currentIndex(), 1);
        EXPECT_EQ(prvek<QLabel>(w, "LBarva2")->text(), "Průměrná rychlost [km/h]");
        EXPECT_TRUE(prvek<QLabel>(w, "LBarva2")->isVisible());
        // One column per year, as high as the chart area; the scales beside.
        EXPECT_EQ(sirkaGrafu(w), 3 * sloupec);
        auto* sb = prvek<QScrollArea>(w, "SB");
        EXPECT_EQ(prvek<QLabel>(w, "IGraf")->pixmap().height(), sb->viewport()->height());
        EXPECT_EQ(prvek<QLabel>(w, "IOsa")->pixmap().height(), sb->viewport()->height());
        EXPECT_EQ(prvek<QLabel>(w, "IOsa")->pixmap().width(), int(85 * s));
        bltest::saveScreenshot(w, "TFStatistika-celkova");

        // The year view: the months ridden.
        QTest::mouseClick(prvek<QRadioButton>(w, "RBRocni"), Qt::LeftButton);
        prvek<QSpinBox>(w, "CSRok1")->setValue(2020);
        // Each month from April to September 2020 has a ride left, hence six columns.
        EXPECT_EQ(sirkaGrafu(w), 6 * sloupec);
        graf->setCurrentIndex(3);
        EXPECT_EQ(prvek<QLabel>(w, "LBarva2")->text(), "Nastoupaná výška [m]");
        bltest::saveScreenshot(w, "TFStatistika-rok");

        // The month view: the days ridden, a sum in red.
        QTest::mouseClick(prvek<QRadioButton>(w, "RBMesicni"), Qt::LeftButton);
        prvek<QSpinBox>(w, "CSRok2")->setValue(2021);
        // Months count from 0 in the box, so 5 is June, the month counted in dnyCervna.
        prvek<QComboBox>(w, "CMesic")->setCurrentIndex(5);
        graf->setCurrentIndex(2);
        EXPECT_EQ(sirkaGrafu(w), dnyCervna * sloupec);
        bltest::saveScreenshot(w, "TFStatistika-mesic");

        // No second chart: its legend goes.
        graf->setCurrentIndex(0);
        EXPECT_FALSE(prvek<QLabel>(w, "LBarva2")->isVisible());
        EXPECT_FALSE(prvek<QWidget>(w, "PBarva2")->isVisible());
        // Leaves item 7 chosen when the window closes; the saved state is checked against it.
        graf->setCurrentIndex(7);

        // All years, each up to 24 April, of one bike typed in other letters.
        QTest::mouseClick(prvek<QRadioButton>(w, "RBCelkova"), Qt::LeftButton);
        // Only the day and month matter: the year 2000 lies before all the rides, yet three
        // columns are still expected.
        prvek<QDateEdit>(w, "DTDatum")->setDate(QDate(2000, 4, 24));
        prvek<QCheckBox>(w, "CBKDatu")->setChecked(true);
        EXPECT_EQ(sirkaGrafu(w), 3 * sloupec);
        prvek<QComboBox>(w, "CKolo")->setEditText("AUTHOR");
        // The filter ignores letter case, while the expected count compares with the diary's own
        // spelling, "Author".
        EXPECT_EQ(sirkaGrafu(w), rokyAuthoraDoDubna * sloupec);
        prvek<QComboBox>(w, "CKolo")->setEditText("Kellys");
        EXPECT_EQ(sirkaGrafu(w), rokyAuthoraDoDubna * sloupec);  // a blank chart keeps its width
        prvek<QComboBox>(w, "CKolo")->setEditText("");
        prvek<QCheckBox>(w, "CBKDatu")->setChecked(false);
        QTest::mouseClick(prvek<QPushButton>(w, "BZavrit"), Qt::LeftButton);
    });
    f.Zobraz(*d, nazvy());

    // The chart chosen is the next opening's and the saved state's.
    bl::IniStore ini(bltest::freshDir("statistika-stav") + "/stav.ini");
    f.UlozStav(ini);
    // The stored number is one less than the item's position, so item 7 is saved as 6 and "no
    // second chart" as -1.
    EXPECT_EQ(ini.readString("FStatistika", "Graf"), "6");
    // The order matters, as one form goes through all the cases. "9" selects the last item, 10;
    // "12" is past the end and "x" is no number, and both expect 10 to remain. "0" then shows that
    // a valid value still moves the choice.
    const std::pair<const char*, int> pripady[] = {{"-1", 0}, {"9", 10}, {"12", 10}, {"x", 10}, {"0", 1}};
    for (const auto& [ulozeno, polozka] : pripady) {
        ini.writeString("FStatistika", "Graf", ulozeno);
        f.NactiStav(ini);
        // The names bound by the loop are copied into captures of their own, because C++17 doesn't
        // let a lambda capture structured bindings directly.
        bltest::whenModal([polozka = polozka, ulozeno = ulozeno](QWidget* w) {
            EXPECT_EQ(prvek<QComboBox>(w, "CGraf")->currentIndex(), polozka) << ulozeno;
            QTest::keyClick(w, Qt::Key_Escape);
        });
        f.Zobraz(*d, nazvy());
    }
}

TEST(TFStatistika, PictureExportByTheNameRule)
{
    const auto d = triSezony();
    TFStatistika f;
    const QString slozka = bltest::freshDir("statistika-obrazky");
    bl::ScopedMessageRecorder zpravy;
    bltest::whenModal([&](QWidget* w) {
        // The exported picture holds the scale and the chart side by side, so the widths add up
        // and the height is the chart's.
        const QSize velikost(f.Osa().width() + f.Graf().width(), f.Graf().height());
        struct Pripad {
            const char* zvoleny;
            const char* zapsany;
            const char* format;
        };
        // Only the last extension decides, in either letter case. A name ending in neither bmp nor
        // jpg gets ".bmp" added after what was typed, so "graf.jpg.txt" turns into
        // "graf.jpg.txt.bmp".
        const Pripad pripady[] = {
            {"graf.png", "graf.png.bmp", "bmp"},
            {"graf.JPG", "graf.JPG", "jpeg"},
            {"graf.bmp", "graf.bmp", "bmp"},
            {"graf.jpg.txt", "graf.jpg.txt.bmp", "bmp"},
        };
        for (const Pripad& p : pripady) {
            ASSERT_TRUE(f.UlozObrazek((slozka + "/" + p.zvoleny).toStdString()));
            QImageReader r(slozka + "/" + p.zapsany);
            EXPECT_EQ(r.format(), p.format) << p.zvoleny;
            EXPECT_EQ(r.size(), velikost) << p.zvoleny;
        }
        EXPECT_EQ(bltest::readFileBytes(slozka + "/graf.JPG").substr(0, 2), "\xFF\xD8");
        EXPECT_EQ(bltest::readFileBytes(slozka + "/graf.bmp").substr(0, 2), "BM");

        // The chosen quality: the dialog, its default extension "jpg".
        auto* kvalita = prvek<QSpinBox>(w, "SEKomprese");
        EXPECT_EQ(kvalita->value(), 80);
        kvalita->setValue(10);
        // The answer has to be ready before the click that opens the dialog. The name has no
        // extension, so the file read back as "hruby.jpg" also proves that the default one was
        // added.
        bltest::odpovezSouborem("SPD", slozka + "/hruby");
        QTest::mouseClick(prvek<QPushButton>(w, "BExportDoObrazku"), Qt::LeftButton);
        kvalita->setValue(95);
        bltest::odpovezSouborem("SPD", slozka + "/jemny");
        QTest::mouseClick(prvek<QPushButton>(w, "BExportDoObrazku"), Qt::LeftButton);
        const std::string hruby = bltest::readFileBytes(slozka + "/hruby.jpg");
        const std::string jemny = bltest::readFileBytes(slozka + "/jemny.jpg");
        ASSERT_EQ(jemny.substr(0, 2), "\xFF\xD8");
        // Quality 10 against 95 must more than halve the file, which shows that the spin box's
        // value reaches the JPEG writer.
        EXPECT_LT(hruby.size() * 2, jemny.size());
        // The folder is kept under the picture export's own section.
        EXPECT_EQ(bl::settingsStore().readString("FStatisika", "AdresarUlozeni"), slozka.toStdString());
        EXPECT_TRUE(zpravy.texts().empty());  // no message on success

        // A picture that cannot be written says so.
        QDir().mkpath(slozka + "/slozka.bmp");
        EXPECT_FALSE(f.UlozObrazek((slozka + "/slozka.bmp").toStdString()));
        ASSERT_EQ(zpravy.texts().size(), 1u);
        // Compares only the first line of the message; whatever follows the line break is left
        // open.
        EXPECT_EQ(zpravy.texts()[0].substr(0, zpravy.texts()[0].find('\n')),
                  "Obrázek " + slozka.toStdString() + "/slozka.bmp se nepodařilo uložit.");
        w->close();
    });
    f.Zobraz(*d, nazvy());
}

TEST(TFSouhrnDenikuNaObrazovce, AllTripsOrARangeOfDays)
{
    const auto d = triSezony();
    TFSouhrnDeniku f;
    EXPECT_EQ(f.objectName(), "FSouhrnDeniku_1");
    bltest::whenModal([&](QWidget* w) {
        const auto text = [w](const char* jmeno) { return prvek<QLabel>(w, jmeno)->text(); };
        EXPECT_EQ(text("LPocet"), QString::number(d->PocetVyletu()));
        // Takes both Czech plurals, "dny" for 2 to 4 days and "dní" from 5 up, so the check
        // doesn't hang on the exact total.
        EXPECT_TRUE(text("LCas").contains(QRegularExpression("^\\d+ dn(y|í), \\d+ hodi"))) << text("LCas").toStdString();
        EXPECT_TRUE(text("LNastoupano").endsWith(" km"));
        EXPECT_TRUE(text("LEnergie").endsWith(" MJ"));
        EXPECT_TRUE(text("LKadence").endsWith(" šlápnutí/min"));
        bltest::saveScreenshot(w, "TFSouhrnDeniku");
        // The dates start at their designed day: nothing of 2017.
        QTest::mouseClick(prvek<QRadioButton>(w, "RBOdDo"), Qt::LeftButton);
        EXPECT_EQ(prvek<QDateEdit>(w, "DTPOd")->date(), QDate(2017, 5, 24));
        EXPECT_EQ(text("LPocet"), "0");
        // With no rides in the range the averages must read 0 instead of the result of a division
        // by zero.
        EXPECT_EQ(text("LRychlost"), "0 km/h");
        EXPECT_EQ(text("LTep"), "0 tepů/min");
        EXPECT_EQ(text("LVysoky"), "0 minut");
        // One season, its first and last ride's days included.
        prvek<QDateEdit>(w, "DTPOd")->setDate(QDate(2020, 4, 3));
        prvek<QDateEdit>(w, "DTPDo")->setDate(QDate(2020, 9, 24));
        // Counted from the diary itself: 12 rides in 2020. Both 3 April and 24 September have one,
        // so a range that left out either end day would come out short.
        int sezona = 0;
        for (int i = 0; i < d->PocetVyletu(); ++i)
            sezona += denik::DatumDne(d->DejVylet(i)->Datum).year == 2020;
        EXPECT_EQ(text("LPocet"), QString::number(sezona));
        bltest::saveScreenshot(w, "TFSouhrnDeniku-sezona");
        // A whole date typed over the selected text is taken whole, in
        // either box, and what the box shows is that day.
        for (const char* jmeno : {"DTPOd", "DTPDo"}) {
            // Hides the date helper den inside this loop; here it is the edit box.
            auto* den = prvek<QDateEdit>(w, jmeno);
            den->setFocus();
            QTest::keyClick(den, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(den, QStringLiteral("1.5.2026"));
            EXPECT_EQ(den->date(), QDate(2026, 5, 1)) << jmeno;
            EXPECT_EQ(den->text(), QStringLiteral("1.5.2026")) << jmeno;
        }
        // A date left unfinished gives way to the day again.
        auto* od = prvek<QDateEdit>(w, "DTPOd");
        od->setFocus();
        QTest::keyClick(od, Qt::Key_A, Qt::ControlModifier);
        // Without a year the text is no complete date, so the box still holds 1 May 2026. Moving
        // the focus to the other box is what brings that day's text back.
        QTest::keyClicks(od, QStringLiteral("7.7"));
        prvek<QDateEdit>(w, "DTPDo")->setFocus();
        EXPECT_EQ(od->date(), QDate(2026, 5, 1));
        EXPECT_EQ(od->text(), QStringLiteral("1.5.2026"));
        QTest::keyClick(w, Qt::Key_Escape);
    });
    f.Zobraz(*d);
}
