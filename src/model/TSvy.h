#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One seam: the same place in a neighbouring region.
struct TSev {
    int CisloOblasti = 0;
    int IdMista = 0;
    int VlastniOblast = -1;  // filled by a copy; written to neither form
};

// An owning, ordered list of seams.
class TSvy {
public:
    TSvy() = default;
    TSvy(const TSvy&) = delete;
    TSvy& operator=(const TSvy&) = delete;
    ~TSvy() = default;

    // "105-17;106-3;"
    std::string UlozDoTextu() const;
    // Replaces the seams by those of such a text; a malformed item raises
    // bl::ConversionError and leaves the list as it was.
    void NactiZTextu(std::string_view text);
    void SmazVse() { svy_.clear(); }
    // A deep copy; a seam whose VlastniOblast is negative takes `cisloOblasti`.
    std::unique_ptr<TSvy> Kopiruj(int cisloOblasti) const;

    int Pocet() const { return int(svy_.size()); }
    TSev* Sev(int i) const { return svy_[size_t(i)].get(); }
    void Pridej(std::unique_ptr<TSev> sev) { svy_.push_back(std::move(sev)); }
    TSev* Pridej(int cisloOblasti, int idMista);
    // Deletes seam i.
    void Smaz(int i);

private:
    std::vector<std::unique_ptr<TSev>> svy_;
};
