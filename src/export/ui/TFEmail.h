#pragma once
// "Odeslání e-mailu": the current route sent by e-mail, one message per line
// of recipients, with the route's page as the body or a short greeting, and
// its pictures and files inline. Created once (instance FEmail, object name
// "FEmail_2"); the account of a server that needs a login is asked by the
// login dialog and kept in the keyring.
#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

#include "export/EmailTrasy.h"
#include "language/ui/TStavOkna.h"

namespace Ui {
class TFEmail;
}
namespace bl {
class IniStore;
class Worker;
}  // namespace bl
class TFLogin;
class TFNast;
class TOblast;
class TStat;
class TTrasa;
struct TMoznostiGpx;
struct TNazvyKonstant;
struct TParametryRychlosti;
struct TTabulka;
struct TVzhledStranky;

// The route page that a sending writes, from the web export's writer.
struct TStrankaEmailu {
    // Writes "trasa.html" and its folder "trasa/" into `slozka` (ending in
    // "/") under the title, and marks in `volby` the pictures and files it
    // made and their format. False: nothing is sent.
    std::function<bool(const std::string& slozka, const std::string& titulek, TVolbyEmailu& volby)> Zapis;
    // The web export dialog's title field; empty when there is none.
    std::function<std::string()> Titulek;
    // Runs the web export dialog for the page's look; none: "Vzhled..." is disabled.
    std::function<void()> Vzhled;
};

class TFExportHtml;

class TFEmail : public QDialog, public TStavOkna {
    Q_OBJECT

public:
    explicit TFEmail(QWidget* rodic = nullptr);
    ~TFEmail() override;

    // The login dialog of the run (borrowed); null: a server that needs a
    // login is not offered one.
    void PouzijLogin(TFLogin* login) { login_ = login; }
    // Given once where the dialogs are made, each outliving the dialog (null:
    // none). The settings name the CA trusted beside the system's store
    // (CASoubor, read as each sending starts); the page look and the GPX
    // options are the program's, read as the page is written.
    void PouzijNastaveni(const TFNast* nastaveni) { nastaveni_ = nastaveni; }
    void PouzijVzhled(const TVzhledStranky* vzhled) { vzhled_ = vzhled; }
    void PouzijMoznostiGpx(const TMoznostiGpx* gpx) { gpx_ = gpx; }
    // The web export dialog whose choices and title the route's page takes
    // (null or gone: its defaults).
    void PouzijExportHtml(TFExportHtml* web);

    // The main window's command: the route's page is written by the route
    // page writer with the web export dialog's choices and title
    // (PouzijExportHtml; its defaults without one) in the program's look.
    void Zobraz(const std::string& titulek, const TTrasa* trasa, TOblast* oblast, TStat* katalog,
                const TTabulka* itinerar, const TTabulka* statistika, const TNazvyKonstant* nazvy,
                const TParametryRychlosti* rychlost);
    // Runs the dialog for the route of that title with its page.
    void Zobraz(const std::string& titulek, TStrankaEmailu stranka);

    void NactiStav(const bl::IniStore& ini) override;
    void UlozStav(bl::IniStore& ini) const override;

    bool Odesila() const;

protected:
    void reject() override;

private:
    TFLogin* login_ = nullptr;
    const TFNast* nastaveni_ = nullptr;
    const TVzhledStranky* vzhled_ = nullptr;
    const TMoznostiGpx* gpx_ = nullptr;
    QPointer<TFExportHtml> web_;

    void BOdeslatClick();
    void MKomuHromChange();
    void Nastaveni(QWidget* pole);

    std::unique_ptr<Ui::TFEmail> ui_;
    bl::Worker* prace_;  // the sending, a named child
    TStrankaEmailu stranka_;
};

extern TFEmail* FEmail;
