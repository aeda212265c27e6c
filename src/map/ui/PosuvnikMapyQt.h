#pragma once
// A scroll bar of a window as the map view drives it (every window that
// shows a map view: the main window and the editors' previews).
#include "map/OvladaceMapy.h"

class QScrollBar;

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
