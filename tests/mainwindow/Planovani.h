#pragma once
// What the route-planning tests of the main window share: the window over
// sample map 901, places by name and the via-point list as names.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "mainwindow/HlavniOkno.h"
#include "mainwindow/ui/OvladaceHlavnihoOkna.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "routing/TPlanTrasy.h"
#include "support/MistaOblasti.h"

namespace bltest {

struct SMapou901 : ::testing::Test {
    HlavniOkno h{{"901"}};

    void SetUp() override
    {
        h.Zobraz();
        h.Otevri({901});
        ASSERT_TRUE(h->JeOtevrenaMapa());
        QCoreApplication::processEvents();
    }

    TStavProgramu& stav() { return *h.stav; }
    TPlanTrasy& plan() { return h.stav->Plan(); }

    TUzel* misto(const std::string& nazev)
    {
        return bltest::mistoOblasti(*h->Stav().Oblast(), nazev);
    }

    static std::vector<std::string> nazvy(QTreeWidget* s)
    {
        std::vector<std::string> v;
        for (int i = 0; i < s->topLevelItemCount(); ++i)
            v.push_back(MistoRadku(s->topLevelItem(i))->Nazev);
        return v;
    }
    // The via-point list as it shows the plan.
    std::vector<std::string> pruchozi() { return nazvy(prvek<QTreeWidget>(*h, "LVPruchoziMista")); }

    // Via-points put straight into the plan, without planning.
    void naplnPruchozi(const std::vector<TUzel*>& mista) { plan().NastavPruchozi(mista, true); }

    // A row selected as the user selects it.
    void vyber(int radek)
    {
        QTreeWidget* s = prvek<QTreeWidget>(*h, "LVPruchoziMista");
        s->clearSelection();
        s->topLevelItem(radek)->setSelected(true);
    }
};

}  // namespace bltest
