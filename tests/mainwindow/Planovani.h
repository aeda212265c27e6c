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
#include "regions/TOblast.h"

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

    TUzel* misto(const std::string& nazev)
    {
        for (TUzel* u : h->Oblast->Uzly)
            if (u->Nazev == nazev)
                return u;
        ADD_FAILURE() << "no place " << nazev;
        return nullptr;
    }

    static std::vector<std::string> nazvy(QTreeWidget* s)
    {
        std::vector<std::string> v;
        for (int i = 0; i < s->topLevelItemCount(); ++i)
            v.push_back(MistoRadku(s->topLevelItem(i))->Nazev);
        return v;
    }
    std::vector<std::string> pruchozi() { return nazvy(h->ui.LVPruchoziMista); }

    // Rows put straight into the list, without planning.
    void naplnPruchozi(const std::vector<TUzel*>& mista)
    {
        h->ui.LVPruchoziMista->clear();
        for (TUzel* u : mista) {
            auto* r = new QTreeWidgetItem(h->ui.LVPruchoziMista);
            r->setText(0, QString::fromStdString(u->Nazev));
            NastavMistoRadku(r, u);
        }
    }

    void vyber(int radek)
    {
        QTreeWidget* s = h->ui.LVPruchoziMista;
        s->clearSelection();
        s->topLevelItem(radek)->setSelected(true);
    }
};

}  // namespace bltest
