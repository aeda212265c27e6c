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
#include "routing/TPlanTrasy.h"
#include "support/MistaOblasti.h"

class TUzel;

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

    TUzel* misto(const std::string& nazev);

    static std::vector<std::string> nazvy(QTreeWidget* s);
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
