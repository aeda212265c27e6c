// Tool tips of users' texts: shown as typed, markup or not.
#include <gtest/gtest.h>

#include <QTextDocument>

#include "model/ui/ProstyText.h"

TEST(ProstyTip, ShowsTheTextAsTyped)
{
    for (const QString& text : {QStringLiteral("Okruh (901, cesta)"), QStringLiteral("<b>Okruh</b> & spol."),
                               QStringLiteral("<i>Mlýn</i>"), QStringLiteral("a < b, c > d"),
                               QStringLiteral("/tmp/<b>/jízda.gpx")}) {
        const QString tip = ProstyTip(text);
        // What Qt's tool tip shows for it.
        QString ukazano = tip;
        if (Qt::mightBeRichText(tip)) {
            QTextDocument d;
            d.setHtml(tip);
            ukazano = d.toPlainText();
        }
        EXPECT_EQ(ukazano, text) << tip.toStdString();
        if (!Qt::mightBeRichText(text)) {
            EXPECT_EQ(tip, text) << "a plain text stays plain";
        }
    }
}
