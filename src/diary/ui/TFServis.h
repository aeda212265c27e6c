#pragma once
// "Servisní záznamy": the bike service log of one ".svs" file
// (diary/TServis.h). Records are added, edited and removed in the record
// editor (TFZaznam), the list is narrowed by days, bike and component, the
// totals show the price per currency and the number of records, or, once a
// ride diary was read, the km of the filtered trips; every record then shows
// the mileage of its bike on the day of the service. The listed records go
// to a CSV table or a web page. One instance for the run (FServis,
// "FServis_1"); its log stays in memory with its unsaved changes between
// openings. Saved state: section "FServis".
//
// The enabled state of BUlozit is the log's mark of unsaved changes.
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include "language/ui/TStavOkna.h"

namespace Ui {
class TFServis;
}
namespace bl {
class IniStore;
}
class QTreeWidgetItem;
class TDenik;
class TServis;
class TZaznam;
struct TTabulka;
struct TVzhledStranky;

class TFServis : public QDialog, public TStavOkna {
    Q_OBJECT
public:
    explicit TFServis(QWidget* rodic = nullptr);
    ~TFServis() override;

    // Runs the window; with an empty log the file NazevServisu() is read
    // first.
    void Zobraz();
    // Runs the window over the log of that file.
    void Zobraz(const std::string& soubor);

    const TServis& Servis() const { return *servis_; }
    const std::string& NazevServisu() const { return nazevServisu_; }  // empty for a log never saved
    // The bike of the last record added, offered for the next one.
    const std::string& VychoziKolo() const { return vychoziKolo_; }
    bool RaditVzestupne() const { return raditVzestupne_; }

    // The commands, for the menus and for tests; the file ones take the file
    // the dialog would give.
    void NovyServis();
    void OtevritServis(const std::string& soubor);
    void Ulozit();
    bool UlozServisJako(const std::string& soubor);
    void PridejZaznam();
    void UpravZaznam();
    void OdstranZaznam();
    void NacistKm(const std::string& soubor);
    bool ExportujTabulku(const std::string& soubor);
    bool ExportujStranku(const std::string& soubor, const TVzhledStranky& vzhled);
    // True when the caller may go on: nothing to save, saved, or not wanted.
    bool ZkontrolujUlozeni();
    bool Zmeneno() const;

    // Reads NazevServisu() (with its folder fallback), the default bike and
    // currency, the sort column and the dialogs' folders.
    void NactiStav(const bl::IniStore& ini) override;
    void UlozStav(bl::IniStore& ini) const override;

    void reject() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    bool NactiServis(const std::string& soubor);
    void NaplnFiltry();
    void ZmenaFiltru();
    void AktualizujSoucty();
    void PravidloPanelu();
    void Serad();
    void NastavZmeneno(bool zmeneno);
    void VyberRadku();
    void Titulek();
    QTreeWidgetItem* VybranyRadek() const;
    TTabulka TabulkaSeznamu(bool velkaPismena) const;
    int SirkaSloupce(int sloupec) const;
    void ZobrazVzdalenost(bool zobrazit);
    std::string NabidnutyNazev() const;
    QString SlozkaDialogu(const QString& slozka) const;
    int Porovnej(const TZaznam& a, const TZaznam& b) const;

    // The dialog commands.
    void BOtevritClick();
    void BUlozitJakoClick();
    void MNacistKmClick();
    void Exportdotabulky1Click();
    void Webovstrnka1Click();

    // The rows of the records, made once and reused by every filter: the
    // list shows some of them, the window keeps the others.
    QTreeWidgetItem* Radek(TZaznam* zaznam);
    void ZahodRadky();

    std::unique_ptr<TServis> servis_;
    // The diary read by "Načíst km z deníku...", held until another is read,
    // another log is opened or the window closes.
    std::unique_ptr<TDenik> denik_;
    std::unique_ptr<Ui::TFServis> ui_;
    int sirkaSloupceVzdalenosti_ = 75;
    int raditSloupec_ = 0;
    bool raditVzestupne_ = true;
    std::string nazevServisu_;
    std::string vychoziMena_;  // of the last record added
    std::string vychoziKolo_;
    QString adresarOtevreni_;  // start folders of the open and save dialogs
    QString adresarUlozeni_;
    std::unordered_map<TZaznam*, QTreeWidgetItem*> radky_;
    const TServis* servisRadku_ = nullptr;
    bool plneniFiltru_ = false;
    // The user answered No to the save question: not asked again until the
    // next change, though the changes stay unsaved.
    bool neukladat_ = false;
    QString popisekPoctu_;
};

extern TFServis* FServis;
