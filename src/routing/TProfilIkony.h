#pragma once
// The place-kind pictograms of the profile: the program's one set of
// pictograms (model/Piktogramy.h), at any size, so printed profiles get
// sharp icons too.
#include "model/Piktogramy.h"
#include "routing/TProfil.h"

class TIkonyMistProfilu : public TIkonyMist {
public:
    explicit TIkonyMistProfilu(int velikost = 16);
    int Sirka() const override { return piktogramy_.Sirka(); }
    int Vyska() const override { return piktogramy_.Vyska(); }
    // Every kind 1..96 has an icon.
    bool MaIkonu(int druh) const override;
    void Vykresli(TPlatno& platno, int x, int y, int druh) const override;

private:
    TPiktogramy piktogramy_;
};
