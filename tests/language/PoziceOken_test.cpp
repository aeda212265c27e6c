// Window positions: what is saved is the frame's position, and restoring it
// through the same pair of calls puts the frame back there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <vector>

#include "language/ui/StavFormularu.h"
#include "language/ui/TRegistrFormularu.h"
#include "support/TestSupport.h"

namespace {

// However far the window has got (not made, made but never shown, shown,
// hidden again), the frame ends where UmistiOkno put it.
TEST(PoziceOken, TheSavedFramePositionIsTheRestoredOne)
{
    struct Pripad {
        const char* nazev;
        std::function<void(QWidget&)> pred;
    };
    const std::vector<Pripad> pripady{
        {"not made", [](QWidget&) {}},
        {"made", [](QWidget& w) { w.winId(); }},
        {"shown", [](QWidget& w) {
             w.show();
             QCoreApplication::processEvents();
         }},
        {"hidden again", [](QWidget& w) {
             w.show();
             QCoreApplication::processEvents();
             w.hide();
         }},
    };
    for (const Pripad& p : pripady) {
        QDialog d;
        d.resize(300, 200);
        p.pred(d);
        UmistiOkno(&d, QPoint(140, 260));
        d.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(PoziceOkna(&d), QPoint(140, 260)) << p.nazev;
        // The client area keeps its place inside the frame.
        EXPECT_TRUE(d.frameGeometry().contains(d.geometry())) << p.nazev;
        // Saved and restored again: it stays.
        const QPoint ulozeno = PoziceOkna(&d);
        UmistiOkno(&d, ulozeno);
        QCoreApplication::processEvents();
        EXPECT_EQ(PoziceOkna(&d), ulozeno) << p.nazev;
    }
}

// A registered dialog opened ten times stands where it stood: where Qt put
// it first, then where it was moved to; a dialog its code places itself
// goes there.
TEST(PoziceOken, ADialogOpenedTenTimesStandsWhereItStood)
{
    QWidget hlavni;
    hlavni.resize(900, 700);
    hlavni.show();
    auto* d = new QDialog(&hlavni);
    // Children before the registration, as every form has.
    (new QVBoxLayout(d))->addWidget(new QPushButton(QStringLiteral("OK"), d));
    d->resize(320, 240);
    RegistrujFormular(d, QStringLiteral("FPozice_1"));
    std::vector<QPoint> polohy;
    const auto otevri = [&](const std::function<void(QDialog&)>& behem) {
        bltest::whenModal([&](QWidget* w) {
            polohy.push_back(PoziceOkna(w));
            if (behem)
                behem(*static_cast<QDialog*>(w));
            static_cast<QDialog*>(w)->accept();
        });
        d->exec();
    };
    for (int i = 0; i < 10; ++i)
        otevri({});
    EXPECT_EQ(polohy, std::vector<QPoint>(10, polohy.front()));

    otevri([](QDialog& w) { UmistiOkno(&w, QPoint(60, 80)); });
    polohy.clear();
    for (int i = 0; i < 10; ++i)
        otevri({});
    EXPECT_EQ(polohy, std::vector<QPoint>(10, QPoint(60, 80)));

    d->move(200, 210);
    polohy.clear();
    otevri({});
    EXPECT_EQ(polohy.front(), d->frameGeometry().topLeft());
    EXPECT_EQ(d->pos(), QPoint(200, 210));
    bltest::saveScreenshot(d, "PoziceOken_dialog");
}

}  // namespace
