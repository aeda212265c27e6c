// The main window after edits of the open map.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "editor/ui/TPrikazyUprav.h"
#include "mainwindow/ui/TPrikazyOblasti.h"
#include "mainwindow/HlavniOkno.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "support/TestSupport.h"

using namespace bltest;

// "Save" of the map follows the region's revision: every edit after the
// last save offers saving, a refresh without an edit does not.
TEST(PoUpravach, SavingTheMapIsOfferedExactlyWhileItDiffersFromTheSavedOne)
{
    HlavniOkno h({"901"});
    const std::string soubor = TrasaVzoroveMapy(h.slozka, "vylet.t");
    h.Zobraz(QString::fromStdString(soubor));
    ASSERT_TRUE(h->Stav().Trasa());
    QAction* ulozit = h->Polozka("MUlozitOblast");
    // Shown as in the edit mode: a hidden action reads as disabled.
    for (const char* j : {"MUlozitOblast", "MZpet", "MVpred"})
        h->Polozka(j)->setVisible(true);
    EXPECT_FALSE(ulozit->isEnabled());
    EXPECT_FALSE(h->MapaZmenena());

    // A via-point renamed: its caption follows, the places list gets its row.
    TUzel* misto = MistoRadku(prvek<QTreeWidget>(*h, "LVPruchoziMista")->topLevelItem(1));
    misto->Nazev = "Aaa přejmenované";
    h->Stav().Oblast()->ZmenaGrafu();
    h->PrikazyUprav().PoUpraveUzlu(misto);
    EXPECT_TRUE(ulozit->isEnabled());
    // Undo follows the journal, which a rename made here directly does not
    // reach.
    EXPECT_FALSE(h->Polozka("MZpet")->isEnabled());
    EXPECT_FALSE(h->Polozka("MVpred")->isEnabled());
    EXPECT_EQ(prvek<QTreeWidget>(*h, "LVPruchoziMista")->topLevelItem(1)->text(0), "Aaa přejmenované");
    ASSERT_EQ(prvek<QTreeWidget>(*h, "LVMista")->topLevelItemCount(), 1);
    EXPECT_EQ(MistoRadku(prvek<QTreeWidget>(*h, "LVMista")->topLevelItem(0)), misto);

    {
        bl::ScopedMessageRecorder zpravy;
        zpravy.queueAnswer(bl::AnswerYes);  // overwrite the map file
        ASSERT_TRUE(h->PrikazyOblasti().UlozOtevrenouOblast());
    }
    EXPECT_FALSE(ulozit->isEnabled());
    h->PrikazyUprav().PoUpraveHrany();
    EXPECT_FALSE(ulozit->isEnabled()) << "nothing changed since the save";

    // An edit after the save (an undo is one too) is never lost.
    h->Stav().Oblast()->Hrany.Prvni()->Delka += 0.1;
    h->Stav().Oblast()->ZmenaGrafu();
    h->PrikazyUprav().PoUpraveHrany();
    EXPECT_TRUE(ulozit->isEnabled());
    EXPECT_TRUE(h->MapaZmenena());
}
