// The route properties dialog offscreen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "model/TNazvyKonstant.h"
#include "routes/TTrasa.h"
#include "routing/ui/TFDetailTrasy.h"
#include "support/Formulare.h"

using bltest::naDialogu;
using bltest::prvek;

namespace {


// Drives the route properties dialog through its widgets and checks what it leaves in the route.
// Each test queues an action with naDialogu and then calls Zobraz, which returns once that action
// has closed the dialog. Name, note, difficulty and bike type are copied out of the route into one
// comparable value, so a single comparison shows whether the dialog changed it.
struct Vlastnosti {
    std::string nazev, poznamka;
    int narocnost, typ;
    bool operator==(const Vlastnosti&) const = default;
};
Vlastnosti vlastnosti(const TTrasa& t)
{
    return {t.Nazev, t.Poznamka, t.Narocnost, t.TypKola};
}

class DetailTrasy : public ::testing::Test {
protected:
    TFDetailTrasy f;
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
};

TEST_F(DetailTrasy, EditedAndConfirmed)
{
    TTrasa t;
    t.Nazev = "Okruh";
    EXPECT_EQ(f.objectName(), "FDetailTrasy_1");
    naDialogu([](QWidget* d) {
        auto* narocnost = prvek<QComboBox>(d, "CNarocnost");
        EXPECT_EQ(narocnost->currentText(), "(Neznámá)");
        // The entry for an unknown difficulty, at index 0, has no icon; index 3 stands for a real
        // difficulty and has one.
        EXPECT_TRUE(narocnost->itemIcon(0).isNull());
        EXPECT_FALSE(narocnost->itemIcon(3).isNull());
        EXPECT_EQ(QApplication::focusWidget(), prvek<QWidget>(d, "ENazev"));
        narocnost->setCurrentIndex(narocnost->findText("Obtížná"));
        // Typing selects by the lower-case texts: "h" finds "Horské", "H" nothing.
        auto* typ = prvek<QComboBox>(d, "CTyp");
        typ->setFocus();
        QTest::keyClick(typ, 'H');
        EXPECT_EQ(typ->currentText(), "(Neznámé)");
        QTest::keyClick(typ, 'h');
        EXPECT_EQ(typ->currentText(), "Horské");
        prvek<QPlainTextEdit>(d, "MPoznamka")->setPlainText("Po hřebeni\na zpět");
        prvek<QPushButton>(d, "BOK")->click();
    });
    EXPECT_TRUE(f.Zobraz(t, TFDetailTrasy::Uprava, nazvy));
    // Both chosen texts stand for the value 3. The name was not touched and must come back as it
    // went in.
    EXPECT_EQ(vlastnosti(t), (Vlastnosti{"Okruh", "Po hřebeni\na zpět", 3, 3}));
}

TEST_F(DetailTrasy, StornoAndReadOnlyChangeNothing)
{
    TTrasa t;
    t.Nazev = "Okruh";
    t.Narocnost = 2;
    t.TypKola = 1;
    t.Poznamka = "krátká";
    // Taken before the dialog opens, as Zobraz works on t itself.
    const Vlastnosti pred = vlastnosti(t);
    naDialogu([](QWidget* d) {
        prvek<QLineEdit>(d, "ENazev")->setText("Jiná");
        prvek<QComboBox>(d, "CTyp")->setCurrentIndex(3);
        prvek<QPushButton>(d, "BStorno")->click();
    });
    EXPECT_FALSE(f.Zobraz(t, TFDetailTrasy::Uprava, nazvy));
    EXPECT_EQ(vlastnosti(t), pred);

    naDialogu([](QWidget* d) {
        EXPECT_TRUE(prvek<QLineEdit>(d, "ENazev")->isReadOnly());
        EXPECT_TRUE(prvek<QPlainTextEdit>(d, "MPoznamka")->isReadOnly());
        EXPECT_FALSE(prvek<QComboBox>(d, "CNarocnost")->isEnabled());
        EXPECT_TRUE(prvek<QPushButton>(d, "BStorno")->isHidden());
        EXPECT_EQ(QApplication::focusWidget(), prvek<QWidget>(d, "BOK"));
        // Read-only stops the user, not setText, so the changed text does reach the field. The
        // route staying the same then shows that closing with OK copies nothing back in this mode.
        prvek<QLineEdit>(d, "ENazev")->setText("Jiná");
        // Escape is OK's key here.
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_TRUE(f.Zobraz(t, TFDetailTrasy::JenCteni, nazvy));
    EXPECT_EQ(vlastnosti(t), pred);
}

}  // namespace
