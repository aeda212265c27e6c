#pragma once
// "Úpravy mapy": the open region's places, paths, objects and joinable
// neighbour maps in sortable lists filtered by name, where records are
// created, edited, deleted, copied and pasted as text records through the
// editors, a path is split by a new place, and the seams towards a
// neighbour region are taken from that region. The lists are models over
// the region's records (no widget item per row), so the lists of a large
// region fill, sort and filter quickly. The run reports whether anything
// changed.
// One instance for the run (FAdmin, registered as "FAdmin_1").
#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/TNazvyKonstant.h"
#include "language/ui/TStavOkna.h"

class QEvent;
class QObject;
class QWidget;
namespace Ui {
class TFAdmin;
}

class QTreeView;
class TModelSeznamu;
class QIcon;
class TOblast;
class TPiktogramy;
class TPrubehListy;
class TStat;
class TTrasa;
namespace bl {
class IniStore;
}

class TFAdmin : public QDialog, public TStavOkna {
    Q_OBJECT
public:
    // `koeficientDelky`: the path editor's length coefficient in percent,
    // which the profile proposals stretch straight distances by (null: 0).
    explicit TFAdmin(QWidget* rodic = nullptr, const int* koeficientDelky = nullptr);
    ~TFAdmin() override;

    // The region, the catalogue and the current route (may be null) borrowed
    // for the run; true when anything changed.
    bool Zobraz(TOblast* oblast, TStat* stat, const TTrasa* trasa, const TNazvyKonstant& nazvy);

    // The objects of a run taken and the four lists filled with empty
    // filters (Zobraz begins with it).
    void Priprav(TOblast* oblast, TStat* stat, const TTrasa* trasa, const TNazvyKonstant& nazvy);
    // The lists refilled with their filter boxes' texts.
    void NaplnMista();
    void NaplnCesty();
    void NaplnObjekty();
    void NaplnPripojitelneMapy();
    // A click on a list's column header.
    void KlikNaHlavicku(QTreeView* seznam, int sloupec);
    TModelSeznamu* Model(QTreeView* seznam) const;

    // The seams of the open region towards the map of that file base name
    // (as the open-map dialog chose it).
    void ImportujSvy(const std::string& soubor);

    // Saved state (section "FAdmin"): the sort of the three model lists and
    // the folder of the import dialog.
    const std::string& AdresarOtevreni() const { return adresarOtevreni_; }
    void NactiStav(const bl::IniStore& stav) override;
    void UlozStav(bl::IniStore& stav) const override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::unique_ptr<Ui::TFAdmin> ui_;
    std::string adresarOtevreni_;

    struct TRazeni {
        int Sloupec = 0;
        bool Vzestupne = true;
    };
    TRazeni& razeni(QTreeView* seznam);
    void serad(QTreeView* seznam);
    const void* vybrany(QTreeView* seznam) const;
    void vyber(QTreeView* seznam, const void* zaznam);
    void zmenaVyberu();
    void novyUzel();
    void upravUzel();
    void smazUzel();
    void novaHrana();
    void upravHranu();
    void smazHranu();
    void smazEntity();
    void kopiruj(const std::string& zaznam);
    void vloz(int druh);
    void prevzato(QTreeView* radky, const void* zaznam);
    void rozdel();
    void novaOblast();
    void upravOblast();
    void smazOblasti();
    void importSvu();
    void kontrola();
    void media();
    void importuj(int druh);
    void importCv();
    void vyskyMist();
    void profilyCest();
    void novyObjekt();
    void upravObjekt();
    void pripojNastroje();
    void nastavSpravce();
    void prihrej();
    void zapisMedia();
    void testSluzby();
    // The lists refilled with empty filters after a change the region made
    // by itself (a review, an import, a developer tool).
    void obnovSeznamy(bool mista, bool cesty, bool objekty);
    void obnovRadek(QTreeView* seznam, const void* zaznam);

    TOblast* oblast_ = nullptr;
    TStat* stat_ = nullptr;
    const TTrasa* trasa_ = nullptr;
    TNazvyKonstant nazvy_;
    bool zmeneno_ = false;
    const int* koeficientDelky_;
    TRazeni razeni_[4];
    std::unique_ptr<TPrubehListy> prubeh_;
    std::unique_ptr<TPiktogramy> piktogramy_;
    std::vector<QIcon> ikony_;  // the itinerary pictures, made when first shown
    const QIcon* ikona(int index);
    TModelSeznamu* mista_ = nullptr;
    TModelSeznamu* cesty_ = nullptr;
    TModelSeznamu* objekty_ = nullptr;
    TModelSeznamu* oblasti_ = nullptr;
    // What the places and objects lists were last filled for: a text
    // typed on from it only narrows the rows (the same test as the
    // region's search), while the region stays as it was.
    struct TFiltr {
        std::string Text;  // lower case
        std::uint64_t Revize = UINT64_MAX;
    };
    TFiltr filtrMist_, filtrCest_, filtrObjektu_;
    std::string filtrCest2_;  // the paths' second text
    bool zuzeni(const TFiltr& minule, const std::string& text, bool vse) const;
};

// The map editor panel of the run; null until the program entry creates it.
extern TFAdmin* FAdmin;
