#pragma once
// "Nastavení deníku": which columns of the diary's trip list are shown. It
// stores nothing: a hidden column is one of width 0, and the widths live with
// the diary window's saved state. One instance for the run (FNastDeniku,
// registered as "FNastDeniku_1").

#include <memory>
#include <QDialog>

class QWidget;
namespace Ui {
class TFNastDeniku;
}

class QTreeWidget;

class TFNastDeniku : public QDialog {
    Q_OBJECT
public:
    explicit TFNastDeniku(QWidget* rodic = nullptr);
    ~TFNastDeniku() override;

    // Shows the dialog modally with the items the caller put into CLBSloupce;
    // true on OK.
    bool Zobraz();

    // The diary's column command: one item per column of the list with its
    // caption, ticked when the column is wider than 0; on OK an unticked
    // column is hidden (its width reads 0) and a ticked column of width 0 is
    // shown with width 50, the others keep theirs. True on OK.
    bool ZobrazSloupce(QTreeWidget& seznam);

private:
    std::unique_ptr<Ui::TFNastDeniku> ui_;
    bool potvrzeno_ = false;
};

// The diary's column dialog of the run; null until the program entry creates it.
extern TFNastDeniku* FNastDeniku;
