#pragma once
// The open-map dialog "Otevřít mapu": the installed regions by country on
// tabs, an information panel about the selected one, the country picture
// with the region and its neighbours, and the on-line search for the
// regions that hold a place.
//
//     for (THlavickaOblasti* h : FOblast->VyberOblasti(katalog.VsechnyOblasti, &katalog.Obrys))
//         ...   // up to three, list order; none when cancelled
//
// One-region mode (no check boxes): VyberSoubor gives the chosen map.
//
// The on-line search asks the map server (setting AdresaMapovehoServeru)
// "misto_v_mapach.php?misto=<place>" 300 ms after the last keystroke (timer
// "TPauzaHledani"), on the dialog's worker "WHledani" with timeouts; its
// reply is map numbers separated by ';'. A new keystroke and the end of the
// run drop a search still on its way. A failed request shows nothing.
#include "regions/THlavickaOblasti.h"

#include <QDialog>
#include <QTimer>

#include <memory>
#include <set>
#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
namespace bl {
class Worker;
}
class TBody;
class TObdelnikOblasti;
class TObrazStatu;

namespace Ui {
class TFOblast;
}

class TFOblast : public QDialog {
    Q_OBJECT
public:
    explicit TFOblast(QWidget* rodic = nullptr);
    ~TFOblast() override;

    // Runs the dialog over the headers (borrowed for the run) and returns
    // whether the user accepted. `vice`: check boxes, at most three regions.
    // `obrys`: the world outline for the country pictures (may be null).
    bool Vyber(bool vice, THlavicky& hlavicky, const TBody* obrys = nullptr);
    // A run with check boxes: the regions to open (up to three, list order,
    // not owned); none when the user cancelled.
    std::vector<THlavickaOblasti*> VyberOblasti(THlavicky& hlavicky, const TBody* obrys = nullptr);
    // A run for one region: its file base name (map number); empty when the
    // user cancelled or chose none.
    std::string VyberSoubor(THlavicky& hlavicky, const TBody* obrys = nullptr);

    // After an accepted run: the file base name (map number) of the selected
    // region, and the checked regions in list order (not owned); with none
    // checked, the selected region alone.
    const std::string& VybranySoubor() const { return vybranySoubor_; }
    const THlavicky& VybraneHlavicky() const { return vybraneHlavicky_; }

    // The reply of the place search: the map numbers it names, in order.
    static std::vector<int> CislaOblasti(const std::string& odpoved);

    // The region under a point of the visible picture (picture pixels), or
    // null: of the regions whose rectangle holds the point strictly inside,
    // the one whose centre is nearest.
    QTreeWidgetItem* NajdiOblastVBode(QPoint bod) const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::string vybranySoubor_;
    THlavicky vybraneHlavicky_;
    std::unique_ptr<Ui::TFOblast> ui_;
    QTreeWidget* seznam(int i) const;  // 0..3
    QTreeWidget* aktivniSeznam() const;
    static THlavickaOblasti* hlavicka(const QTreeWidgetItem* polozka);
    static bool zaskrtnuta(const QTreeWidgetItem* polozka);

    void naplnSeznamy();
    void pridejPolozku(QTreeWidget* lv, THlavickaOblasti* h);
    void zobrazMapuStatu(int stat);
    void zobrazInformace();
    void umistiObdelnik(TObdelnikOblasti* o, const TObrazStatu* obraz, const THlavickaOblasti& h);
    void povolOtevrit();
    void vyberPolozku(QTreeWidgetItem* polozka);
    void prijmi();

    void zmenaZalozky();
    void zmenaVyberu(QTreeWidget* lv);
    void zmenaPolozky(QTreeWidget* lv, QTreeWidgetItem* polozka);
    void klikSouseda(TObdelnikOblasti* o);
    void otevriWeb();
    void napisSpravci();

    void psaniMista();
    void hledejOnline();
    void vysledekHledani(const std::vector<int>& cisla);

    bool prijato_ = false;
    bool vice_ = false;
    bool plneni_ = false;
    THlavicky* hlavicky_ = nullptr;  // borrowed for one run
    const TBody* obrys_ = nullptr;
    std::string vybrane_[4];  // file base name of each list's selection, between runs

    TObdelnikOblasti* oblast_ = nullptr;  // SOblast
    std::vector<TObdelnikOblasti*> sousede_;  // SSoused1 .. SSoused10, in placing order

    // The place search: the pause after typing, and the request.
    QTimer* pauza_;
    bl::Worker* hledani_;
    bool chybiServer_ = false;  // the unset server was named in this run
};

// The instance of the run.
extern TFOblast* FOblast;
