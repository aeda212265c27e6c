#pragma once
// The main window with the GPS windows joined, over map 901 opened through
// its menu: the fixture of the GPS windows' and the route files' tests.
#include <gtest/gtest.h>

#include "mainwindow/HlavniOkno.h"
#include "mainwindow/ui/OknaGps.h"

namespace bltest {

struct SOkny : ::testing::Test {
    HlavniOkno h;
    void SetUp() override
    {
        PripojOknaGps(*h);
        h.Zobraz();
        h.Otevri({901});
        ASSERT_TRUE(h->JeOtevrenaMapa());
    }
};

}  // namespace bltest
