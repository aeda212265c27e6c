/*
 * Lists a tree's columns with check boxes, runs the dialog modally and turns the ticks into hidden
 * or shown columns. ZobrazSloupce builds the items before it calls Zobraz, and potvrzeno_ carries
 * the OK button's answer back once exec returns.
 */
#include "settings/ui/TFNastDeniku.h"

#include "ui_TFNastDeniku.h"

#include "language/ui/TRegistrFormularu.h"

#include <QTreeWidget>

TFNastDeniku* FNastDeniku = nullptr;

namespace {
// The width a column shown again gets.
constexpr int SirkaZobrazeneho = 50;
}

TFNastDeniku::TFNastDeniku(QWidget* rodic) : QDialog(rodic)
{
    ui_ = std::make_unique<Ui::TFNastDeniku>();
    ui_->setupUi(this);
    connect(ui_->BOK, &QPushButton::clicked, this, [this] {
        potvrzeno_ = true;
        accept();
    });
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujFormular(this, QStringLiteral("FNastDeniku_1"));
}

TFNastDeniku::~TFNastDeniku()
{
    if (FNastDeniku == this)
        FNastDeniku = nullptr;
}

bool TFNastDeniku::Zobraz()
{
    // The flag outlives a showing: without this reset, Storno after an earlier OK would count as
    // confirmed.
    potvrzeno_ = false;
    ui_->CLBSloupce->setFocus();
    exec();
    return potvrzeno_;
}

bool TFNastDeniku::ZobrazSloupce(QTreeWidget& seznam)
{
    // clear() deletes the items of the last showing; the list owns each item built into it.
    ui_->CLBSloupce->clear();
    const int n = seznam.columnCount();
    for (int i = 0; i < n; ++i) {
        auto* p = new QListWidgetItem(seznam.headerItem()->text(i), ui_->CLBSloupce);
        p->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        p->setCheckState(!seznam.isColumnHidden(i) && seznam.columnWidth(i) > 0 ? Qt::Checked : Qt::Unchecked);
    }
    if (!Zobraz())
        return false;
    // Item i stands for column i, so the list's order must stay as filled.
    for (int i = 0; i < n && i < ui_->CLBSloupce->count(); ++i) {
        // A hidden header section has width 0 (a plain width of 0 would be
        // held to the header's least section size).
        if (ui_->CLBSloupce->item(i)->checkState() != Qt::Checked) {
            seznam.setColumnHidden(i, true);
        } else if (seznam.isColumnHidden(i) || seznam.columnWidth(i) == 0) {
            seznam.setColumnHidden(i, false);
            seznam.setColumnWidth(i, SirkaZobrazeneho);
        }
    }
    return true;
}
