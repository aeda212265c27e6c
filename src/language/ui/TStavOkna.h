#pragma once
// A form with keys of its own in the saved window state (its section is its
// global name: [FTrasa], [FDenik]). The main window's load and save walk the
// form registry and reach every such form through this (StavFormularu.h:
// NactiStavFormularu, UlozStavFormularu); the sizes and list columns are
// saved apart from these keys.
namespace bl {
class IniStore;
}

class TStavOkna {
public:
    // Missing keys keep what the form has; values out of range count as missing.
    virtual void NactiStav(const bl::IniStore& stav) = 0;
    virtual void UlozStav(bl::IniStore& stav) const = 0;

protected:
    ~TStavOkna() = default;
};
