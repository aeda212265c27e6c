#pragma once
// The main window's controls as the map view and the long operations see
// them: scroll bars, the scale box, the via-point list, the position dot and
// the progress bar.
#include "map/OvladaceMapy.h"
#include "platform/Progress.h"

#include <QtGlobal>

class QComboBox;
class QProgressBar;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;
class TKolecko;
class TUzel;

class TPosuvnikQt : public TPosuvnikMapy {
public:
    explicit TPosuvnikQt(QScrollBar* lista) : lista_(lista) {}
    int Min() const override;
    int Max() const override;
    int Pozice() const override;
    bool Povoleny() const override;
    // Set by the map view: no change handler runs for them.
    void NastavRozsah(int min, int max) override;
    void NastavPozici(int pozice) override;
    void Povol(bool povolit) override;

private:
    QScrollBar* lista_;
};

class TVolbaMeritkaQt : public TVolbaMeritka {
public:
    explicit TVolbaMeritkaQt(QComboBox* box) : box_(box) {}
    void NastavText(const std::string& text) override;

private:
    QComboBox* box_;
};

class TSeznamPruchozichMistQt : public TSeznamPruchozichMist {
public:
    explicit TSeznamPruchozichMistQt(QTreeWidget* seznam) : seznam_(seznam) {}
    int PocetVybranych() const override;
    TUzel* VybraneMisto() const override;

private:
    QTreeWidget* seznam_;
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

class TPrubehQt : public bl::ProgressSink {
public:
    explicit TPrubehQt(QProgressBar* bar) : bar_(bar) {}
    int position() const override;
    void setPosition(int position) override;
    int maximum() const override;

private:
    QProgressBar* bar_;
};

// The place a row of a place list shows (null for none), and setting it.
TUzel* MistoRadku(const QTreeWidgetItem* radek);
void NastavMistoRadku(QTreeWidgetItem* radek, TUzel* misto);
