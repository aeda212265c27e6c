#pragma once
// "Vzhled webové stránky": the look of every page we write. Its controls
// are the page style itself: the writers read Vzhled() when they write, so
// a change stays in force even when the dialog is left with "&Storno". One
// instance for the run (FHtml, "FHtml_1"); section "FHtml" of the saved
// window state.
#include <QDialog>

#include <memory>

#include "export/VzhledStranky.h"
#include "language/ui/TStavOkna.h"

namespace Ui {
class TFHtml;
}
namespace bl {
class IniStore;
}
class TPanelBarvy;

class TFHtml : public QDialog, public TStavOkna {
    Q_OBJECT
public:
    explicit TFHtml(QWidget* rodic = nullptr);
    ~TFHtml() override;

    // 1 after "&OK", else 0; `storno` shows "&Storno", `obrazky` the
    // pictures' group.
    int Zobraz(bool storno, bool obrazky);

    TVzhledStranky Vzhled() const;
    void NastavVzhled(const TVzhledStranky& v);

    // The diary site: the trip names' style shown, and every page sharing
    // one pictures' folder (the choice is kept and given back afterwards).
    void RezimDeniku(bool denik);

    void NactiStav(const bl::IniStore& ini) override;
    void UlozStav(bl::IniStore& ini) const override;

    Ui::TFHtml& Ui() { return *ui_; }

private:
    void zvolBarvu(TPanelBarvy* panel);

    std::unique_ptr<Ui::TFHtml> ui_;
    int vysledek_ = 0;
    bool denik_ = false;
    bool stejnyNazev_ = false;
};

extern TFHtml* FHtml;
