#pragma once
// One change of the user as one group of the region's journal, opened by
// the guard and closed or dropped on every way out:
//
//     TSkupinaUprav skupina(oblast);          // "ZACATEK"
//     oblast.ZapisUpravu(upravy::Uprava(pred, po));
//     ...
//     skupina.Uzavri();                       // "KONEC"
//
// A guard that goes out of scope unclosed (a cancelled dialog, a return, an
// exception) takes its "ZACATEK" back when nothing was recorded after it,
// and closes the group otherwise: what was recorded did change the map, so
// one undo must still take all of it back.
class TOblast;

class TSkupinaUprav {
public:
    explicit TSkupinaUprav(TOblast& oblast);
    ~TSkupinaUprav();
    TSkupinaUprav(const TSkupinaUprav&) = delete;
    TSkupinaUprav& operator=(const TSkupinaUprav&) = delete;

    // Records "KONEC" (or takes back an empty group); later calls do nothing.
    void Uzavri();
    // Whether a line was recorded since the "ZACATEK".
    bool Zapsano() const;

private:
    TOblast& oblast_;
    int zacatek_;  // the journal index of the "ZACATEK"
    bool uzavreno_ = false;
};
