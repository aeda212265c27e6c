#pragma once
// The route list dialog: the routes of the open region with a preview of the
// selected route's profile. It opens one of the region's saved routes (list
// mode 0), picks an on-line route (1) or a marked route (2), and saves a
// route among the saved routes under a name. In mode 0 the list can be
// filtered by a place the route passes within a tolerance, and routes can be
// deleted. It never plans: it lists, previews, deletes and hands the chosen
// route back. One instance for the run (FTrasa, registered as "FTrasa").
//
//     if (TTrasa* t = FTrasa->Otevri(oblast, oblast->UlozeneTrasy.get(), nazvy, editace, TFTrasa::UlozeneTrasy))
//         nova = t->Kopiruj(true);
//
// An on-line route is downloaded when its row is selected (only http and
// https addresses; a relative one is taken against the on-line diary's
// address) into "trasa.t" of the private temporary folder, and becomes the
// row's route with that file as its local copy; the caller opens the file.
// Downloads run on the dialog's workers ("WSeznam" for the list, "WTrasa"
// for a route) while PBPrubeh shows the progress; "Storno" ends the dialog
// and every download at once. A row's failed download draws nothing; "OK"
// on a route not downloaded yet waits for its download (or starts it again)
// and says why when it fails.

#include <QDialog>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>
#include "language/ui/TStavOkna.h"

class QEvent;
class QObject;
class QShowEvent;
class QTreeWidgetItem;
class QWidget;
namespace Ui {
class TFTrasa;
}

class TFDetailTrasy;
class TFNast;
class TFNastTras;
class TOblast;
class TTrasa;
class TUkazateleNaTrasy;
class TUzel;
struct TNazvyKonstant;
namespace bl {
class IniStore;
class ProgressSink;
class Worker;
}  // namespace bl

class TFTrasa : public QDialog, public TStavOkna {
    Q_OBJECT
public:
    // List modes of Otevri.
    static constexpr int UlozeneTrasy = 0;
    static constexpr int OnLineTrasy = 1;
    static constexpr int ZnaceneTrasy = 2;

    // The settings (maps folder, the on-line diary's address, the extra CA
    // file), the route-list options and the route properties dialog it opens.
    TFTrasa(TFNast& nast, TFNastTras& nastTras, TFDetailTrasy& detail, QWidget* rodic = nullptr);
    ~TFTrasa() override;

    // Runs the dialog over the region's route list `trasy` (borrowed). The
    // chosen route (one of `trasy`) when OK was pressed, null otherwise.
    // `nepojmenovanaMista`: the place filter offers unnamed places too.
    TTrasa* Otevri(TOblast* oblast, TUkazateleNaTrasy* trasy, const TNazvyKonstant& nazvy, bool nepojmenovanaMista,
                   int rezimSeznamu);
    // Runs the dialog over the on-line routes of the list at `adresaSeznamu`,
    // which the dialog fetches once it shows; the routes are appended to
    // `trasy` (borrowed: the caller deletes them). A list that cannot be
    // fetched is reported and ends the dialog. The chosen route, with its
    // LokalniKopie, when OK was pressed; null otherwise.
    TTrasa* OtevriOnLine(TOblast* oblast, TUkazateleNaTrasy* trasy, const std::string& adresaSeznamu,
                         const TNazvyKonstant& nazvy, bool nepojmenovanaMista);
    // Runs the dialog in save mode for `trasa` among the region's saved
    // routes, the name box filled with `nazev`. The route gets the id one
    // above the largest in the list (0 for an empty one) and, afterwards,
    // the name of the name box. Nothing when cancelled; on OK the saved
    // route the user chose to overwrite, or null for a new one.
    std::optional<TTrasa*> ZobrazUlozeni(const std::string& nazev, TOblast* oblast, TUkazateleNaTrasy* trasy,
                                         TTrasa* trasa, const TNazvyKonstant& nazvy);

    // The route of the last run's answer (its own tests look at it).
    TTrasa* VybranaTrasa() const { return vybrana_; }

    // The saved window state, section "FTrasa": tolerance, sort column and
    // direction.
    void NactiStav(const bl::IniStore& stav) override;
    void UlozStav(bl::IniStore& stav) const override;

    // The largest id of the list + 1; 0 for an empty list.
    static int NoveId(const TUkazateleNaTrasy& trasy);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    std::unique_ptr<Ui::TFTrasa> ui_;
    void zobrazModalne();
    void NaplnSeznam(TUzel* misto);
    void OdstranTrasu();
    void Potvrd();
    void VymazNahled();
    void vykresliNahled();
    void vyberZmenen();
    void nazevUpraven(const QString& text);
    void uzelZvolen();
    void seradit();
    void rozsirNazev();
    void hledaniVyprselo();
    void nactiSeznamOnLine();
    // `potvrdit`: OK waits for this download.
    void stahniOnLine(bool potvrdit);
    void stazeno(TTrasa* zastupce, const std::string& telo);
    void nestazeno(const std::string& duvod);
    void cekani(bool ano);
    TUzel* zvolenyUzel() const;
    class QTreeWidgetItem* radekTrasy(const TTrasa* trasa) const;

    TFNast& nast_;
    TFNastTras& nastTras_;
    TFDetailTrasy& detail_;
    std::unique_ptr<TNazvyKonstant> nazvy_;
    TUkazateleNaTrasy* trasy_ = nullptr;
    TOblast* oblast_ = nullptr;
    bool ukladani_ = false;
    int rezimSeznamu_ = UlozeneTrasy;
    bool nepojmenovana_ = false;
    bool potvrzeno_ = false;
    TTrasa* vybrana_ = nullptr;
    TTrasa* ukladana_ = nullptr;
    QString hledany_;
    bool hledani_ = false;
    int delkaPredpony_ = 0;
    int sloupecRazeni_ = 0;
    bool vzestupne_ = true;
    int sirkaNazvu_ = 0;  // the name column's designed width
    QTimer THledani;
    std::unique_ptr<bl::ProgressSink> prubeh_;
    // The on-line routes: the list to fetch, and the route being fetched.
    bl::Worker* seznam_;
    bl::Worker* stahovani_;
    std::string adresaSeznamu_;
    TTrasa* stahovana_ = nullptr;
    bool potvrditPoStazeni_ = false;
};

// The route list dialog of the run; null until the program entry creates it.
extern TFTrasa* FTrasa;
