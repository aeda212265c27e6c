#pragma once
// The settings dialog "Nastavení": the view of the settings store TFNast.
// Its controls show copies of the store's fields; the fields change only when
// the user confirms with OK, and the store is then saved. One instance lives
// for the whole run (FNastaveni), created by the program entry after the
// store; it registers as "FNast_1".
//
//     if (FNastaveni->Zobraz(TFNastaveni::ZalozkaPodleTagu(tag), katalog, &nazvy))
//         PouzijNastaveni();
//
// The picture export keeps its own scales and opens the dialog without the
// profile tab's X scale and fixed Y scale (TObsahNastaveni::BezMeritek).
//
// The profile's colour themes are saved and opened from the profile tab
// (settings/Motivy.h); the main window's theme menu applies a theme to the
// store directly with PouzijMotivZeSouboru.
#include "settings/Motivy.h"
#include "settings/TFNast.h"

#include <memory>
#include <QDialog>

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QSlider;
class QWidget;
namespace Ui {
class TFNastaveni;
}

class QFileDialog;
class TStat;
struct TNazvyKonstant;
namespace bl {
class IniStore;
}

enum class TZalozkaNastaveni { Trasa, Profil, Mapa, Itinerar, Rychlost, Prostredi };

// Everything, or the profile tab without the scales a picture sets itself.
enum class TObsahNastaveni { Vse, BezMeritek };

class TFNastaveni : public QDialog {
    Q_OBJECT
public:
    // The store and the settings file it is loaded from and saved to.
    TFNastaveni(TFNast& nast, bl::IniStore& soubor, QWidget* rodic = nullptr);
    // With the program's settings file.
    explicit TFNastaveni(TFNast& nast, QWidget* rodic = nullptr);
    ~TFNastaveni() override;

    // The main window's settings command passes its tag: 1 profile, 2 map,
    // 3 itinerary, anything else route search.
    static TZalozkaNastaveni ZalozkaPodleTagu(int tag);

    // Shows the dialog modally on the tab with the catalogue (may be null)
    // and the caller's vocabulary (null: the built-in texts). True when the
    // user confirmed: the fields were taken over and the store saved (a
    // failed save was reported). BezMeritek leaves the scales out for this
    // run only.
    bool Zobraz(TZalozkaNastaveni zalozka, TStat* katalog, TNazvyKonstant* nazvy,
                TObsahNastaveni obsah = TObsahNastaveni::Vse);

    // Fields -> controls, controls -> fields.
    void NastavOvladace();
    void PrevezmiOvladace();

    // The look of the profile tab's controls, and a theme file read into
    // them (the store is not touched).
    TMotiv MotivOvladacu() const;
    void NastavMotivOvladacu(const TMotiv& motiv);
    void NactiMotiv(const std::string& soubor);

    TFNast& Nastaveni() const { return nast_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::unique_ptr<Ui::TFNastaveni> ui_;
    void pripojUdalosti();
    void naplnSeznamy(const TNazvyKonstant& nazvy);
    void naplnJazyky();
    void nastavUkazku(QLineEdit* ukazka, const TPismo& pismo);
    void zvolPismo(QLineEdit* ukazka, TPismo& pismo);
    void zvolBarvu(class TPanelBarvy* panel);
    void pravidloKrizovatek();
    void pravidloKrivky(QCheckBox* kliknuty);
    void zobrazPrechody();
    void zmenaVyhledavani();
    void zmenaPreference();
    void posunRychlosti(int parametr);
    void aktualizujPriklady();
    void prednastavene();
    void ulozMotiv();
    void otevriMotiv();
    void zaskrtniVse(QListWidget* seznam, bool zaskrtnout);

    TFNast& nast_;
    bl::IniStore& soubor_;
    TPismo pismoProfilu_;
    TPismo pismoMapy_;
    bool zvolenPomerX_ = false;
    bool zvolenPomerY_ = false;
    bool nastavuji_ = false;  // controls are being set by code, not by the user
    std::array<QSlider*, 7> posuvniky_{};
    std::array<QLineEdit*, 7> poleRychlosti_{};
    QFileDialog* OD = nullptr;
};

// The settings dialog of the run; null until the program entry creates it.
extern TFNastaveni* FNastaveni;

// The captions of the main window's itinerary columns in the language in
// force (the built-in headings while there is no main window), for the
// lists of columns to show.
std::vector<QString> PopiskySloupcuItinerare();
