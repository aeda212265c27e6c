#pragma once
// The reference of the route search, for tests and benchmarks only: the
// labelling over the model objects that chooses the next place by a scan of
// all places (quadratic). The region's heap over its copy of the graph must
// choose exactly what it chooses.
#include <unordered_map>
#include <vector>

#include "regions/HledaniTrasy.h"

// How the next place is chosen: by the region's own search, or by the scan.
enum class TVyberUzlu { Halda, Pruchod };

class THledaniPruchodem : public THledac {
public:
    explicit THledaniPruchodem(TOblast& oblast);
    bool Zacni(const TZadaniHledani& z) override;
    bool Pruchod(const TOknoHledani* okno, int& usazeno) override;
    void Zapis() const override {}
    std::unique_ptr<TTrasa> Trasa() const override;

private:
    void rozsir(TUzel* u);
    TUzel* dalsi() const;
    bool cestaZeStartu() const;

    const TZadaniHledani* z_ = nullptr;
    std::vector<TUzel*> mista_;
    std::unordered_map<const TUzel*, int> poradi_;
};

// TOblast::NajdiTrasuMeziUzly with a choice of the selection.
TNalezenaTrasa NajdiTrasuMeziUzly(TOblast& oblast, TVyberUzlu vyber, TUzel* start, TUzel* cil,
                                  const TUkazateleNaUzly& zakazana, const TPodminkyHledani& podminky,
                                  TUkazateleNaHrany& primeCesty, bl::ProgressSink* postup = nullptr,
                                  int podil = 0);
