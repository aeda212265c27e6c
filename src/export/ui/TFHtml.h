#pragma once
// "Vzhled webové stránky": the look of every page we write. The look is a
// plain value that the dialog edits and the page writers' windows are given
// (Vzhled()); a run's changes stay in force even when the dialog is left
// with "&Storno". One instance for the run (FHtml, "FHtml_1"); section
// "FHtml" of the saved window state.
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
    // pictures' group, `denik` the diary site's run (RezimDeniku). The
    // look as the run left it is in Vzhled() and, when given, in `vzhled`.
    int Zobraz(bool storno, bool obrazky, bool denik = false, TVzhledStranky* vzhled = nullptr);

    // The look the dialog edits; the page writers' windows are given it
    // when they are made and read it as they write.
    const TVzhledStranky& Vzhled() const { return vzhled_; }
    TVzhledStranky& Vzhled() { return vzhled_; }
    void NastavVzhled(const TVzhledStranky& v);

    // The diary site: the trip names' style shown, and every page sharing
    // one pictures' folder (the page's choice is kept in the look).
    void RezimDeniku(bool denik);

    void NactiStav(const bl::IniStore& ini) override;
    void UlozStav(bl::IniStore& ini) const override;

private:
    void zvolBarvu(TPanelBarvy* panel);
    // The controls from the look, and the look from the controls.
    void ukazVzhled();
    TVzhledStranky vzhledOvladacu() const;

    std::unique_ptr<Ui::TFHtml> ui_;
    int vysledek_ = 0;
    bool denik_ = false;
    TVzhledStranky vzhled_;
};

extern TFHtml* FHtml;
