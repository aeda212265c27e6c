// The check the forms' screenshot tests make: which texts are cut.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

#include "support/Formulare.h"
#include "support/OriznuteTexty.h"

namespace {

// Each widget is squeezed and then given room on a form of its own. When squeezed, the hidden
// label and the rich text lack space just as the others do, yet they must go unreported.
TEST(OriznuteTexty, ReportsEachKindOfCutTextAndNothingThatFits)
{
    const QString dlouhy = QStringLiteral("Popisek, který potřebuje místo");
    const struct {
        const char* pripad;
        std::function<QWidget*(QWidget*)> vytvor;
        bool oriznuty;
    } pripady[] = {
        {"label", [&](QWidget* f) { return new QLabel(dlouhy, f); }, true},
        {"wrapped label",
         [&](QWidget* f) {
             auto* l = new QLabel(dlouhy + " " + dlouhy, f);
             l->setWordWrap(true);
             return l;
         },
         true},
        {"push button", [&](QWidget* f) { return new QPushButton("&" + dlouhy, f); }, true},
        {"check box", [&](QWidget* f) { return new QCheckBox(dlouhy, f); }, true},
        {"radio button", [&](QWidget* f) { return new QRadioButton(dlouhy, f); }, true},
        {"group box", [&](QWidget* f) { return new QGroupBox(dlouhy, f); }, true},
        {"hidden label",
         [&](QWidget* f) {
             auto* l = new QLabel(dlouhy, f);
             l->hide();
             return l;
         },
         false},
        {"rich text", [&](QWidget* f) { return new QLabel("<b>" + dlouhy + "</b>", f); }, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        QWidget formular;
        // The form is the widget's parent and deletes it at the end of each pass.
        QWidget* w = p.vytvor(&formular);
        w->setObjectName(QStringLiteral("Prvek"));
        formular.resize(600, 300);
        // Showing the form shows its children too, except one that was hidden explicitly, so the
        // hidden label stays hidden.
        formular.show();
        // A third of what it asks for, then all of it.
        const QSize potreba = w->sizeHint().expandedTo(w->minimumSizeHint());
        // A wrapped label answers a narrow width with more lines, so what cuts it is too little
        // height. It gets 120 px of width and half its height; the others keep their height and
        // get a third of their width.
        const bool zalomeny = qobject_cast<QLabel*>(w) && static_cast<QLabel*>(w)->wordWrap();
        w->setGeometry(0, 0, zalomeny ? 120 : potreba.width() / 3, zalomeny ? potreba.height() / 2 : potreba.height());
        const QStringList oriznute = bltest::oriznuteTexty(&formular);
        if (p.oriznuty) {
            // This stops the test on a wrong count, so that the next line can index the first
            // entry.
            ASSERT_EQ(oriznute.size(), 1) << oriznute.join('\n').toStdString();
            EXPECT_TRUE(oriznute[0].startsWith(QStringLiteral("Prvek \""))) << oriznute[0].toStdString();
        } else {
            EXPECT_EQ(oriznute, QStringList());
        }
        // The height in the size hint belongs to another width, so a wrapped label is asked again
        // for the height it needs at 600 px.
        w->setGeometry(0, 0, 600, zalomeny ? w->heightForWidth(600) : potreba.height());
        EXPECT_EQ(bltest::oriznuteTexty(&formular), QStringList());
    }
}

}  // namespace
