#pragma once
// "Export do webové stránky": what a route page or the diary site holds,
// the order of its sections, the picture sizes and the title, then the
// export into a chosen file. One instance for the run (FExportHtml,
// "FExportHtml_1"); section "FExportHtml" of the saved window state. The
// page style is the look that the style dialog (FHtml) edits, as it is at
// the moment of writing.
#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "export/StrankaTrasy.h"
#include "export/VzhledStranky.h"
#include "language/ui/TStavOkna.h"

namespace Ui {
class TFExportHtml;
}
namespace bl {
class IniStore;
class Worker;
}  // namespace bl
class TDenik;
class TOblast;
class TStat;
class TTrasa;
struct TNazvyKonstant;
struct TParametryRychlosti;
struct TTabulka;

class TFExportHtml : public QDialog, public TStavOkna {
    Q_OBJECT
public:
    explicit TFExportHtml(QWidget* rodic = nullptr);
    ~TFExportHtml() override;

    // Given once where the dialogs are made: the page look of the program
    // (an empty folder name becomes "Obrazky" in it) and the GPX file's
    // options, both outliving the dialog; null: defaults of its own.
    void PouzijVzhled(TVzhledStranky* vzhled) { vzhled_ = vzhled; }
    void PouzijMoznostiGpx(const TMoznostiGpx* gpx) { gpx_ = gpx; }

    // A route's page: the main window gives its itinerary, the track window
    // none and the route of the speed profile instead. True when a page was
    // written (the success was told after the dialog closed). With
    // `spustit` false the objects are only bound, for the e-mail.
    bool Zobraz(const std::string& titulek, const TTrasa* trasa, const TTrasa* rychlostniTrasa, TOblast* oblast,
                TStat* katalog, const TTabulka* itinerar, const TTabulka* statistika, const TNazvyKonstant* nazvy,
                const TParametryRychlosti* rychlost, bool spustit = true);
    // The whole diary as a site; `ikona` gives the trip list's weather and
    // wind pictures.
    bool ZobrazDenik(TDenik& denik, const std::string& titulek, TStat* katalog, const TNazvyKonstant* nazvy,
                     const TParametryRychlosti* rychlost, std::function<QImage(int)> ikona = {});

    // The e-mail of a route binds the route's objects and the title without
    // a run of the dialog, so that Podklady() and Titulek() serve its page.
    void PripravEmail(const std::string& titulek, const TTrasa* trasa, TOblast* oblast, TStat* katalog,
                      const TTabulka* itinerar, const TTabulka* statistika, const TNazvyKonstant* nazvy,
                      const TParametryRychlosti* rychlost);
    // The title field as the user left it.
    std::string Titulek() const;
    // "Vzhled..." of the e-mail: the dialog run for its choices only,
    // without its export button.
    void ZobrazVzhled();

    TVolbyStranky Volby() const;
    void NastavVolby(const TVolbyStranky& v);
    // What the page would be made of now (the e-mail writes its page with it).
    TPodkladyStranky Podklady();

    // Dropping section entry `z` onto entry `na`: one dragged down lands
    // below its target, one dragged up above it.
    void PresunOddil(int z, int na);

    // The page or the site is being written: on a worker behind the
    // window's bar, which "BStorno" stops (the dialog then closes; a route
    // page leaves nothing behind, a diary site keeps the pages written so
    // far and says so).
    bool Zapisuje() const;

    void NactiStav(const bl::IniStore& ini) override;
    void UlozStav(bl::IniStore& ini) const override;

signals:
    // The writing's result has arrived (or it was stopped).
    void ZapisSkoncil();

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool spust(const std::string& titulek);
    void naplnSloupce();
    void naplnPoradi(const std::string& poradi);
    void BExportClick();
    void BGpxClick();
    bool zeptejSeNaSoubor(std::string& soubor);
    void ohlasChyby(const std::vector<std::string>& soubory, const std::string& chyba);
    void zapisStranku(const TVolbyStranky& volby, const TVzhledStranky& vzhled, const std::string& soubor,
                      const std::string& titulek, const TMoznostiGpx& gpx);
    void zapisWebDeniku(const TVolbyStranky& volby, const TVzhledStranky& vzhled, const std::string& soubor,
                        const std::string& titulek, const TMoznostiGpx& gpx);
    void behemZapisu(bool zapisuje);
    void zavriPoStornu();
    // The end of a write that ran to its end: success closes the dialog, a
    // failure names the files not written; and of a job that failed.
    void dokonciZapis(bool uspech, const std::vector<std::string>& nezapsane, const std::string& chyba);
    void chybaZapisu(const std::string& chyba);
    TVzhledStranky& vzhled() { return vzhled_ ? *vzhled_ : vlastniVzhled_; }
    TMoznostiGpx moznostiGpx() const { return gpx_ ? *gpx_ : TMoznostiGpx(); }

    std::unique_ptr<Ui::TFExportHtml> ui_;
    // Pictures and files become parts of an e-mail message.
    bool email_ = false;
    bool exportovano_ = false;
    std::unique_ptr<class TPrubehListy> prubeh_;
    bl::Worker* prace_;  // the writing, a named child
    QString textStorna_;
    bool zavritPoZapisu_ = false;  // Storno while writing: the dialog closes after it
    std::vector<std::pair<QPointer<QWidget>, bool>> zapnute_;  // the controls' states before the writing
    const TTrasa* trasa_ = nullptr;
    const TTrasa* rychlostniTrasa_ = nullptr;
    TOblast* oblast_ = nullptr;
    TStat* katalog_ = nullptr;
    const TTabulka* itinerar_ = nullptr;
    const TTabulka* statistika_ = nullptr;
    const TNazvyKonstant* nazvy_ = nullptr;
    const TParametryRychlosti* rychlost_ = nullptr;
    TDenik* denik_ = nullptr;
    std::function<QImage(int)> ikona_;
    std::string adresarUlozeni_;
    bool pametItinerar_ = true;
    bool pametTrasa_ = true;
    TVzhledStranky* vzhled_ = nullptr;
    TVzhledStranky vlastniVzhled_;
    const TMoznostiGpx* gpx_ = nullptr;
};

extern TFExportHtml* FExportHtml;
