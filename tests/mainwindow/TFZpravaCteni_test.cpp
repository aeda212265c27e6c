// What the GPS and geocache windows say about files that gave nothing, as
// the message box shows it: no line wider than the box, nothing cut.
#include "mainwindow/ui/TFZprava.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTextLayout>

#include "gps/VysledekNacteni.h"
#include "support/FormTest.h"
#include "support/TestSupport.h"

TEST(TFZprava, AReadersReasonsFitTheBoxFileByFile)
{
    TVysledekNacteni useknuty;
    useknuty.Nacteno = true;
    useknuty.Duvod = TDuvodCteni::Useknuty;
    useknuty.Radek = 1284;
    TVysledekNacteni prazdny;
    prazdny.Duvod = TDuvodCteni::BezZaznamu;
    const std::string text =
        ZpravaCteni("/home/jana/Dokumenty/GPS záznamy/2014/Ranní vyjížďka na Vysočinu #2.gpx", useknuty) + "\n"
        + ZpravaCteni("/home/jana/Dokumenty/GPS_zaznamy/2014/kese_z_Brna_a_okoli_od_Kacera_a_Zuzky.loc", prazdny, true);

    TFZprava box;
    box.Nastav(text, bl::MessageKind::Error, bl::ButtonsOk);
    box.show();
    const auto* popis = bltest::child<QLabel>(&box, "LText");
    // The label's lines as Qt wraps them: none wider than the label.
    QString radky = popis->text();
    radky.replace('\n', QChar::LineSeparator);
    QTextLayout sazba(radky, popis->font());
    QTextOption moznosti;
    moznosti.setWrapMode(QTextOption::WordWrap);
    sazba.setTextOption(moznosti);
    sazba.beginLayout();
    int vyska = 0;
    for (QTextLine r = sazba.createLine(); r.isValid(); r = sazba.createLine()) {
        r.setLineWidth(popis->width());
        EXPECT_LE(r.naturalTextWidth(), popis->width()) << radky.mid(r.textStart(), r.textLength()).toStdString();
        vyska += int(r.height());
    }
    sazba.endLayout();
    EXPECT_GE(popis->height(), vyska);
    bltest::saveScreenshot(&box, "TFZprava-cteni");
}
