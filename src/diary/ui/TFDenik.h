#pragma once
// "Deník": the ride diary the user works on. It owns the one open diary
// (whose working archive is "temp.dnz" in the private temporary folder),
// lists its trips in a sortable table, opens, saves and starts diary
// files, adds, edits and deletes trips through the trip editor, adds
// several trips at once, exports the diary as a CSV table and as a web site
// and chooses the list's columns. The lower part shows the selected trip:
// a strip of its figures and its track as an elevation profile, an
// itinerary and a statistics table (TFDenikDetail.cpp).
//
// The window exists for the whole run (FDenik, "FDenik_1") and is run
// modally by Zobraz; the diary stays loaded between runs. Section "FDenik"
// of the saved window state. The enabled state of "Uložit deník" marks
// changes that are not in the diary's file.
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "diary/TDenik.h"
#include "language/ui/TStavOkna.h"

namespace Ui {
class TFDenik;
}
namespace bl {
class IniStore;
class ProgressSink;
}  // namespace bl
class QTreeWidgetItem;
class TOblast;
class TPiktogramy;
class TStat;
class TTrasa;
class TVylet;
struct TNazvyKonstant;
struct TRazeniVyletu;

class TFDenik : public QDialog, public TStavOkna {
    Q_OBJECT
public:
    explicit TFDenik(QWidget* rodic = nullptr);
    ~TFDenik() override;

    // Shows the diary over the catalogue. With a track file (a route file
    // or a GPS file) a new trip of it is offered first: cancelling its
    // editor returns false without showing the window. While the diary is
    // empty and NazevDeniku() names a file, that file is read first. True
    // when the user closed the window with "Otevřít trasu": SouborVyletu()
    // then names the selected trip's track.
    bool Zobraz(TStat* stat, const std::string& soubor, const TNazvyKonstant* nazvy);
    // "Vložit trasu do deníku...": the route is written as "trasa.t" into
    // the temporary folder and offered as a new trip (Zobraz).
    bool VlozTrasu(TOblast& oblast, const TTrasa& trasa, TStat* stat, const TNazvyKonstant* nazvy);

    TDenik& Denik() const { return *denik_; }
    // The diary's file; empty for a diary not saved yet.
    const std::string& NazevDeniku() const { return nazevDeniku_; }
    // The shown trip's extracted track ("temp_prohlizet" + extension in the
    // temporary folder); empty when it has none.
    const std::string& SouborVyletu() const { return souborVyletu_; }

    // --- the commands ----------------------------------------------------------
    // Reads `soubor` into the diary and lists it: the window is bound to it
    // once it was read. A file that cannot be read leaves the open diary as
    // it was, bound to its file.
    bool NactiDenik(const std::string& soubor);
    void NovyDenik();
    void OtevriDenik();
    void Uloz();
    bool UlozDenikJako();
    // Asks about unsaved changes; true when the caller may go on.
    bool NabidniUlozeniDeniku();
    // A new trip, starting from the track file when one is given.
    bool PridejVylet(const std::string& soubor);
    void UpravVylet();
    void SmazVylet();
    void PridejViceVyletu();
    void ExportujCsv();
    void ExportujWeb();
    void UpravSloupce();

    // --- the trip detail view ---------------------------------------------------
    // Opens the trip's track into the detail view: its profile, itinerary
    // (none for a GPS track) and statistics. With `spojitOblasti` a route file
    // is read over its regions joined from the catalogue.
    void ZobrazTrasuVyletu(const TVylet& vylet, bool spojitOblasti, bl::ProgressSink* postup);
    const TTrasa* TrasaVyletu() const { return trasaVyletu_.get(); }
    TOblast* OblastVyletu() const { return oblastVyletu_.get(); }
    TVylet* ZobrazenyVylet() const { return zobrazenyVylet_; }
    void PriblizProfil();
    void OddalProfil();

    // --- the list's order and the saved state ------------------------------------
    int RaditSloupec() const { return raditSloupec_; }
    bool RaditVzestupne() const { return raditVzestupne_; }
    // Makes the column the sort column (a second click reverses it) and sorts.
    void KlikNaSloupec(int sloupec);
    void Serad();
    void NactiStav(const bl::IniStore& ini) override;
    void UlozStav(bl::IniStore& ini) const override;

protected:
    void done(int vysledek) override;
    void showEvent(QShowEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    // Reads the file NazevDeniku() names into the diary and lists it.
    bool NactiDenik();
    void propojPrikazy();
    void povolPrikazy();
    void naplnSeznam();
    QTreeWidgetItem* pridejRadek(TVylet* vylet);
    TVylet* vybranyVylet() const;
    void zmenaDeniku();
    void nastavTitulek();
    QString slozkaDeniku(const QString& nahradni) const;

    // TFDenikDetail.cpp
    void pripravDetail();
    // After the trip editor accepted (`odEditoru`) the route is read again
    // only when its archive entry changed (`zmenaTrasy`) or another trip shows.
    void LVVyletySelectItem(bool odEditoru, bool zmenaTrasy = false);
    void zobrazPopisky(const TVylet& v);
    void skryjPopisky();
    void VymazDetail();
    // The detail view lets the shown trip and its route go (before the
    // trip or the diary does).
    void zapomenVylet();
    void VykresliProfil(int podil);
    void naplnItinerar(const struct TTabulka& itinerar, const struct TTabulka& statistika);
    void zmenaZalozky(int zalozka);
    bool kolecko(int delta);

    std::unique_ptr<Ui::TFDenik> ui_;
    std::unique_ptr<TDenik> denik_;
    std::string nazevDeniku_;
    int raditSloupec_ = 0;
    bool raditVzestupne_ = true;
    QString adresarOtevreni_;
    QString adresarUlozeni_;
    std::unique_ptr<bl::ProgressSink> prubeh_;
    std::unique_ptr<TRazeniVyletu> razeni_;
    std::unique_ptr<TPiktogramy> ikonyItinerare_;
    std::unique_ptr<TPiktogramy> ikonyStatistiky_;
    TStat* stat_ = nullptr;
    const TNazvyKonstant* nazvy_ = nullptr;
    std::string novySoubor_;
    bool otevritTrasu_ = false;
    TVylet* zobrazenyVylet_ = nullptr;
    std::unique_ptr<TOblast> oblastVyletu_;
    TTrasaVyletu trasaVyletu_;
    std::string souborVyletu_;
    bool nadProfilem_ = false;
    bool vykreslitPriZobrazeni_ = false;
    // The lower part's height as read, until the window is first shown.
    int vyskaProfilu_ = 0;
    bool zobrazeno_ = false;
    // The user answered No to the save question: not asked again until the
    // next change, though the changes stay unsaved.
    bool neukladat_ = false;
};

extern TFDenik* FDenik;
