#pragma once
// "Tisk": the title of a map, profile or statistics printout, the page look
// (a tab of the settings dialog) and the printer, before the caller prints.
// One instance for the run (FTisk, "FTisk_1").
#include <QDialog>

#include <memory>
#include <optional>
#include <string>

#include "settings/ui/TFNastaveni.h"

namespace Ui {
class TFTisk;
}
class TStat;
struct TNazvyKonstant;

// What a run of the print dialog leaves: the title as the user left it, and
// whether the settings dialog was confirmed meanwhile (the caller applies
// the settings then, whatever the result).
struct TVolbaTisku {
    std::string Nadpis;
    bool NastaveniZmenena = false;
};

class TFTisk : public QDialog {
    Q_OBJECT
public:
    explicit TFTisk(QWidget* rodic = nullptr);
    ~TFTisk() override;

    // 1 after "&Tisk", 0 otherwise. "&Vzhled stránky..." opens the tab
    // given (hidden without one); the catalogue and vocabulary go to the
    // settings dialog. `volba` (when given) receives the title and whether
    // the settings changed.
    int Zobraz(const std::string& titulek, std::optional<TZalozkaNastaveni> stranka, TStat* katalog,
               TNazvyKonstant* nazvy, TVolbaTisku* volba = nullptr);
    // The title as the user left it.
    std::string Nadpis() const;
    // The settings dialog was confirmed during the last run: the caller
    // applies the settings, whatever the result.
    bool NastaveniZmenena() const { return nastaveniZmenena_; }

private:
    bool nastaveniZmenena_ = false;
    int vysledek_ = 0;
    std::unique_ptr<Ui::TFTisk> ui_;
    std::optional<TZalozkaNastaveni> stranka_;
    TStat* katalog_ = nullptr;
    TNazvyKonstant* nazvy_ = nullptr;
};

extern TFTisk* FTisk;
