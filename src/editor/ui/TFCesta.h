#pragma once
// "Informace o cestě": one path of the open region, shown (mode 2), edited
// (mode 1), or a new path (mode 0) that the caller has made and appended to
// the region's paths. The boxes write into the path at once, so that the
// previews show it as it is; a run of mode 1 that is not accepted gives the
// path its former values and places back, and a caller of mode 0 deletes
// its path then. An accepted run of modes 0 and 1 appends one journal line:
// "VYTVORENI <record>" or "UPRAVA <before>@@@<after>".
//
// The shape and profile lists are the master copies while the dialog runs:
// every change edits their rows and applies them to the path. The tab
// "Tvar" previews the path on the map (a shape point is picked by a click,
// dragged as the marker, inserted by a double click); the tab "Profil"
// shows its profile (the same with profile points). The shape and profile
// come from GPS files too, and the profile from the elevation service (on
// a worker, behind a wait with Storno).
// One instance for the run (FCesta, registered as "FCesta_1").
#include <QTimer>

#include <memory>
#include <string>

#include "editor/ui/TEditorZaznamu.h"
#include "model/TNazvyKonstant.h"
#include "language/ui/TStavOkna.h"

class QEvent;
class QObject;
class QShowEvent;
class QTreeWidget;
class QWidget;
namespace Ui {
class TFCesta;
}

class TOblast;
class THrana;
class TProfil;
class TPrubehListy;
class TStat;
class TTrasa;
class TModelMist;
namespace bl {
class IniStore;
}

class TFCesta : public TEditorZaznamu, public TStavOkna {
    Q_OBJECT
public:
    explicit TFCesta(QWidget* rodic = nullptr);
    ~TFCesta() override;

    // Modes: 0 new, 1 edit, 2 view. True when accepted (in view mode: when
    // closed with OK).
    bool Zobraz(int rezim, TOblast* oblast, TStat* stat, THrana* cesta, const TNazvyKonstant& nazvy);
    // The length coefficient in percent (0 to 10), which the panel's
    // profile proposals also stretch straight distances by: the panel is
    // given this value when it is made and reads it as it proposes.
    const int& KoeficientDelky() const { return koeficientDelky_; }

    // The imports as their buttons run them after the file dialog.
    void ImportujTvar(const std::string& soubor);
    void ImportujVse(const std::string& soubor);

    // A drop onto row `cil` of the shape or profile list: the first
    // selected row moves there.
    void PretahniRadek(bool profil, int cil);

    // Saved state (section "FCesta"): the length coefficient and the folder
    // of the import dialog.
    void NactiStav(const bl::IniStore& stav) override;
    void UlozStav(bl::IniStore& stav) const override;

    // The previews as last built (tests look at them).
    const TProfil* Profil() const { return profil_.get(); }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void KresliNahled() override { prekresli(); }

private slots:
    void prekresli();
    void zmenaVyberuTvaru();
    void zmenaVyberuProfilu();
    void pridejBodTvaru();
    void upravBodTvaru();
    void pridejBodProfilu();
    void upravBodProfilu();
    void otocTvar();
    void otocMista();
    void otocVse();
    void dvojklikMapy(QPoint bod);
    void stiskProfilu(QPoint bod);
    void pusteniProfilu(QPoint bod);
    void BImportSrtmClick();
    void BOKClick();

private:
    std::unique_ptr<Ui::TFCesta> ui_;

    void pripravPole();
    void pripojHledani();
    void pripojUdaje();
    void pripojSeznamy();
    void pripojNahledy();
    bool kresli() const;
    void nastavRezim();
    void naplnSeznamy();
    void naplnMista(int n);
    TModelMist* modelMist(int n) const;
    void naplnZnaceni(QTreeWidget* seznam, bool pesi);
    void zobrazHodnoty();
    void naplnTvar();
    void naplnProfil();
    void prevezmiTvar(bool prekreslit);
    void prevezmiProfil();
    void obnovNahled();
    void vytvorTrasu();
    void vytvorProfil();
    void vykresliProfil();
    void zmenaZnaceni(bool pesi);
    void vyberMista(int n, int index);
    void odstranBody(QTreeWidget* seznam);
    void posun(QTreeWidget* seznam, int smer);
    void vlozRadekProfilu(const QString& km, const QString& m);
    bool vyberBoduMapy(QPoint bod);
    void importuj(bool vse);
    void importujSoubor(const std::string& soubor, bool vse);
    double koeficient() const;
    int koeficientDelky_ = 0;  // follows SEKoeficientDelky

    TOblast* oblast_ = nullptr;
    TStat* stat_ = nullptr;
    THrana* cesta_ = nullptr;
    TNazvyKonstant nazvy_;
    bool plneni_ = true;
    bool presunProfilu_ = false;
    std::unique_ptr<THrana> kopie_;
    std::unique_ptr<TTrasa> trasa_;
    std::unique_ptr<TProfil> profil_;
    std::unique_ptr<TPrubehListy> prubeh_;
    QTimer* hledani_ = nullptr;  // THledani
};

// The path editor of the run; null until the program entry creates it.
extern TFCesta* FCesta;
