#pragma once
// "Více možných cest": two via-points are joined directly by two or more
// passable paths (a road and a footpath side by side); the user picks the
// one the leg shall use, seeing it on a small map. There is no way to
// decline: however the dialog is closed, the selected path is the answer.
// One instance for the run (FViceCest, registered as "FViceCest_1"); each
// call binds it anew and replaces its preview map view.

#include <QDialog>

#include <memory>
#include <string>

class QWidget;
namespace Ui {
class TFViceCest;
}

class THrana;
class TMapa;
class TOblast;
class TPiktogramy;
class TPlatno;
class TPrubehListy;
class TStat;
class TUkazateleNaHrany;
class QPainter;

class TFViceCest : public QDialog {
    Q_OBJECT
public:
    explicit TFViceCest(QWidget* rodic = nullptr);
    ~TFViceCest() override;

    // The chosen path of `cesty` (at least two), the first one unless the
    // user picked another. The list stays the caller's.
    THrana* Vyber(TOblast& oblast, TStat* stat, const TUkazateleNaHrany& cesty);

    // "2. cesta (1.5km)": the item of the path numbered `poradi`.
    static std::string PopisCesty(int poradi, const THrana& cesta);

private:
    std::unique_ptr<Ui::TFViceCest> ui_;
    void zobrazVybranou();

    TOblast* oblast_ = nullptr;
    const TUkazateleNaHrany* cesty_ = nullptr;
    THrana* vybrana_ = nullptr;
    std::unique_ptr<TMapa> mapa_;
    std::unique_ptr<TPiktogramy> piktogramy_;
    std::unique_ptr<TPrubehListy> prubeh_;
    QImage obraz_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<TPlatno> platno_;
};

// The parallel paths dialog of the run; null until the program entry creates it.
extern TFViceCest* FViceCest;
