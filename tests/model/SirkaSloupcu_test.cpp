// Columns as wide as their longest text, up to the list's width.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

#include "model/ui/SirkaSloupcu.h"

namespace {

// What the list's own delegate needs to show the cell whole.
int potreba(QTreeWidget& s, int radek, int sloupec)
{
    // Asking the delegate for its hint includes the margins it adds around the text, which
    // measuring the string alone would miss.
    QStyleOptionViewItem v;
    v.initFrom(&s);
    v.features = QStyleOptionViewItem::HasDisplay;
    const QModelIndex i = s.model()->index(radek, sloupec);
    return s.itemDelegateForIndex(i)->sizeHint(v, i).width();
}

}  // namespace

// The expected width is the larger of the longest cell and the caption, or the viewport's width
// where the column is capped.
TEST(SirkaSloupcu, ColumnsTakeTheirLongestTextUpToTheListsWidth)
{
    const QString dlouhy = QStringLiteral("Nové Město na Moravě, železniční zastávka");
    struct {
        const char* co;
        std::vector<QStringList> radky;
        int sirkaSeznamu;
        int navrzena;  // the columns' width before
        // Per column: 0 the longest cell, 1 the caption, 2 the list's width.
        std::vector<int> cekano;
    } const pripady[] = {
        {"a long name widens its column", {{"Ústí", "5"}, {dlouhy, "12"}}, 900, 60, {0, 1}},
        {"a narrow column shrinks to its caption", {{"Bor", "1"}}, 900, 300, {1, 1}},
        {"no wider than the list", {{dlouhy + dlouhy + dlouhy, "7"}}, 300, 60, {2, 1}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        QTreeWidget s;
        s.setHeaderLabels({QStringLiteral("Název"), QStringLiteral("Identifikační číslo")});
        // A stretched last section would fill the rest of the list and hide the width set for it.
        s.header()->setStretchLastSection(false);
        // Without the root decoration, top-level items have no indent, which the delegate's hint
        // would not include.
        s.setRootIsDecorated(false);
        s.resize(p.sirkaSeznamu, 200);
        s.show();
        // Both columns start at a wrong width: 60 px makes them grow, 300 px makes them shrink.
        for (int c = 0; c < 2; ++c)
            s.setColumnWidth(c, p.navrzena);
        for (const QStringList& r : p.radky)
            s.addTopLevelItem(new QTreeWidgetItem(r));
        SloupceDoSirky(&s);
        // The window grows: the capped column takes the new room.
        if (p.cekano[0] == 2) {
            EXPECT_EQ(s.columnWidth(0), s.viewport()->width());
            // SloupceDoSirky is not called again after this, so the column has to follow the wider
            // viewport by itself. The loop below then compares it with the new width.
            s.resize(p.sirkaSeznamu + 100, 200);
        }
        for (int c = 0; c < 2; ++c) {
            int nejdelsi = 0;
            for (int r = 0; r < int(p.radky.size()); ++r)
                nejdelsi = std::max(nejdelsi, potreba(s, r, c));
            const int hlavicka = s.header()->sectionSizeHint(c);
            const int k = p.cekano[size_t(c)];
            EXPECT_EQ(s.columnWidth(c), k == 2 ? s.viewport()->width() : std::max(nejdelsi, hlavicka)) << c;
            // The larger of two widths does not tell which one won. These checks make sure that
            // the texts really produce the case named in the table, whatever font is in use.
            if (k == 0) {
                EXPECT_GT(nejdelsi, hlavicka) << "a cell is the longest text of column " << c;
            } else if (k == 1) {
                EXPECT_GE(hlavicka, nejdelsi) << "the caption is the longest text of column " << c;
            }
        }
    }
}
