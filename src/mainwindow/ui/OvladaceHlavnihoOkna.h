#pragma once
// The main window's controls as the map view and the long operations see
// them: scroll bars, the scale box, the via-points, the position dot and
// the progress bar.
#include "map/OvladaceMapy.h"
#include "map/ui/PosuvnikMapyQt.h"
#include "model/ui/PrubehListy.h"

#include <QIcon>
#include <QtGlobal>

#include <map>
#include <memory>

class QComboBox;
class QProgressBar;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;
class TKolecko;
class TPiktogramy;
class TPlanTrasy;
class TUzel;

class TVolbaMeritkaQt : public TVolbaMeritka {
public:
    explicit TVolbaMeritkaQt(QComboBox* box) : box_(box) {}
    void NastavText(const std::string& text) override;

private:
    QComboBox* box_;
};

// The via-points as the map view sees them: those of the route plan.
class TSeznamPruchozichMistPlanu : public TSeznamPruchozichMist {
public:
    explicit TSeznamPruchozichMistPlanu(const TPlanTrasy& plan) : plan_(plan) {}
    int PocetVybranych() const override;
    TUzel* VybraneMisto() const override;

private:
    const TPlanTrasy& plan_;
};

class TPuntikQt : public TPuntikMapy {
public:
    // `skala`: picture pixels per widget pixel of the panel under the dot.
    TPuntikQt(TKolecko* puntik, const qreal* skala) : puntik_(puntik), skala_(skala) {}
    int Sirka() const override;
    int Vyska() const override;
    void Umisti(int levy, int horni) override;
    void NastavBarvy(uint32_t stetec, uint32_t pero) override;
    void Zobraz(bool zobrazit) override;
    void Povol(bool povolit) override;

private:
    TKolecko* puntik_;
    const qreal* skala_;
};

using TPrubehQt = TPrubehListy;

// The place a row of a place list shows (null for none), and setting it.
TUzel* MistoRadku(const QTreeWidgetItem* radek);
void NastavMistoRadku(QTreeWidgetItem* radek, TUzel* misto);

// The pictures of the place lists, the itinerary and the statistics as
// icons of `velikost` device pixels, made once per index.
class TIkonySeznamu {
public:
    TIkonySeznamu(int velikost, qreal dpr);
    ~TIkonySeznamu();
    // A row without a picture keeps the place of one, so captions align.
    QIcon Ikona(int index, bool statistika = false);

private:
    std::unique_ptr<TPiktogramy> seznam_;
    std::unique_ptr<TPiktogramy> statistika_;
    std::map<int, QIcon> ikony_[2];
    qreal dpr_;
};
