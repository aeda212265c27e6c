// The parallel paths dialog offscreen: its items, its preview and its one
// answer.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "routing/ui/TFViceCest.h"
#include "support/Formulare.h"

using bltest::naDialogu;

namespace {

// Two places joined by three paths side by side, in a region of their own.
struct TriCesty {
    // The region and the list of paths hold the same three path objects, so a path returned by the
    // dialog can be compared by its address.
    TOblast oblast;
    TUkazateleNaHrany cesty;
    TriCesty()
    {
        TUzel* a = new TUzel();
        a->ID = 1;
        a->Nazev = "Chata Skalka";
        a->X = 16.50;
        a->Y = 49.40;
        a->TypMista = 21;
        TUzel* b = new TUzel();
        b->ID = 2;
        b->Nazev = "Kamenec";
        b->X = 16.52;
        b->Y = 49.41;
        b->TypMista = 21;
        oblast.Uzly.Pridej(a);
        oblast.Uzly.Pridej(b);
        int id = 1;
        // The lengths lie on either side of a rounding step: 1.46 gives 1.5 and 1.44 gives 1.4,
        // while 3.0 is shown without decimals.
        for (auto [delka, typ] : {std::pair{1.46, 5}, {1.44, 3}, {3.0, 1}}) {
            auto* h = new THrana();
            h->ID = id++;
            h->Delka = delka;
            h->TypCesty = typ;
            h->NastavUzel(1, a);
            h->NastavUzel(2, b);
            // The footpath bends off to the north.
            if (typ == 1)
                h->BodyTvaru->Pridej(16.51, 49.42);
            // The link goes both ways: the path knows its two ends, and each end has to be told
            // about the path.
            a->PridejHranu(h);
            b->PridejHranu(h);
            oblast.Hrany.Pridej(h);
            cesty.Pridej(h);
        }
        // Comes last, when all points are in; the bend at 49.42 lies north of both places.
        oblast.SpoctiHranice();
    }
    // Counts from zero and does not check the range: 0 to 2 here.
    THrana* cesta(int i) { return *std::next(cesty.begin(), i); }
};

}  // namespace

TEST(TFViceCest, ListsEveryPathWithItsLengthToATenthAndClosingKeepsTheFirst)
{
    TriCesty t;
    TFViceCest f;
    EXPECT_EQ(f.objectName(), "FViceCest_1");
    EXPECT_EQ(f.windowTitle(), "Více možných cest");
    QStringList polozky;
    naDialogu([&](QWidget* d) {
        auto* c = bltest::child<QComboBox>(d, "CCesta");
        for (int i = 0; i < c->count(); ++i)
            polozky << c->itemText(i);
        EXPECT_FALSE(bltest::child<QLabel>(d, "IMapa")->pixmap().isNull());
        // Esc closes it with the path selected then: there is no "no".
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Delivered before the call returns, so the dialog handles the key within this action.
        QApplication::sendEvent(d, &esc);
    });
    // The first path was never clicked; it is simply the one selected on opening.
    EXPECT_EQ(f.Vyber(t.oblast, nullptr, t.cesty), t.cesta(0));
    EXPECT_EQ(polozky, (QStringList{"1. cesta (1.5km)", "2. cesta (1.4km)", "3. cesta (3km)"}));
}

TEST(TFViceCest, NaObrazovceTheChosenPathIsShownAndAnswered)
{
    TriCesty t;
    TFViceCest f;
    naDialogu([&](QWidget* d) {
        auto* c = bltest::child<QComboBox>(d, "CCesta");
        // A copy of the picture, taken before the choice changes, as the label is redrawn in
        // place.
        const QImage pred = bltest::child<QLabel>(d, "IMapa")->pixmap().toImage();
        // Index 2 is the path with the bend, whose shape differs from the two straight ones.
        c->setCurrentIndex(2);
        // The preview follows the choice.
        EXPECT_NE(bltest::child<QLabel>(d, "IMapa")->pixmap().toImage(), pred);
        bltest::saveScreenshot(d, "TFViceCest");
        bltest::child<QPushButton>(d, "BOK")->click();
    });
    EXPECT_EQ(f.Vyber(t.oblast, nullptr, t.cesty), t.cesta(2));
}
