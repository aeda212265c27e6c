#pragma once
// Pictograms of the place kinds for the profile, drawn by our own code: one
// simple sign per group of kinds (village, food, lodging, castle, water,
// summit and view, church, transport, information, signpost, bike service,
// danger, sight), at any size, so printed profiles get sharp icons too.
#include "routing/TProfil.h"

class TIkonyMistProfilu : public TIkonyMist {
public:
    explicit TIkonyMistProfilu(int velikost = 16);
    int Sirka() const override { return velikost_; }
    int Vyska() const override { return velikost_; }
    // Every kind 1..96 has an icon.
    bool MaIkonu(int druh) const override;
    void Vykresli(TPlatno& platno, int x, int y, int druh) const override;

private:
    int velikost_;
};
