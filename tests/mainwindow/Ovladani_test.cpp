// The route commands of the main window and its exceptions.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <stdexcept>

#include "mainwindow/ui/TPrikazyOblasti.h"
#include "language/TZpravy.h"
#include "mainwindow/HlavniOkno.h"
#include "mainwindow/ui/Program.h"
#include "mainwindow/ui/TPanelMapy.h"
#include "map/TMapa.h"
#include "model/Formaty.h"
#include "platform/MessageService.h"
#include "routes/TTrasa.h"
#include "support/OriznuteTexty.h"
#include "support/TestSupport.h"

using namespace bltest;

// A reversal replaces the route object, so whoever holds the old pointer must get the new one. The
// test compares the pointer in the signal, in the program state and in the ruler window.
TEST(PrikazyTrasy, ReversalGivesTheWindowsTheOneNewRoute)
{
    HlavniOkno h;
    const std::string soubor = TrasaVzoroveMapy(h.slozka, "vylet.t");
    h.Zobraz(QString::fromStdString(soubor));
    ASSERT_TRUE(h->Stav().Trasa());
    TTrasa* dana = nullptr;
    // Connected after the route file was opened, so the pointer can only come from the reversal.
    QObject::connect(&h->Stav(), &TStavProgramu::NovaTrasa, [&](TTrasa* t) { dana = t; });
    // The ruler is opened while the old route is still current, so it has to take over the new
    // one.
    h->Polozka("MPravitko")->trigger();
    // The end places are read before the reversal. They belong to the map and not to the route, so
    // the pointers can still be compared with the ends of the new route.
    const TUzel* prvni = h->Stav().Trasa()->PrvniUzel();
    const TUzel* posledni = h->Stav().Trasa()->PosledniUzel();
    h->Polozka("MOtocitTrasu")->trigger();
    ASSERT_TRUE(h->Stav().Trasa());
    EXPECT_EQ(dana, h->Stav().Trasa());
    EXPECT_EQ(h.pravitko->Trasa(), h->Stav().Trasa());
    EXPECT_EQ(h->Stav().Trasa()->PrvniUzel(), posledni);
    EXPECT_EQ(h->Stav().Trasa()->PosledniUzel(), prvni);
    EXPECT_EQ(MistoRadku(prvek<QTreeWidget>(*h, "LVPruchoziMista")->topLevelItem(0)), posledni);
    EXPECT_TRUE(h->Stav().TrasaZmenena());
    EXPECT_TRUE(h->Polozka("MUlozitTrasu")->isEnabled());
}

TEST(PrikazyTrasy, SavingChecksTheWriteAndKeepsTheRouteChangedOnFailure)
{
    HlavniOkno h;
    const std::string soubor = TrasaVzoroveMapy(h.slozka, "vylet.t");
    h.Zobraz(QString::fromStdString(soubor));
    ASSERT_TRUE(h->Stav().Trasa());
    // The reversal marks the route as changed, which gives the save something to do.
    h->Polozka("MOtocitTrasu")->trigger();
    // A folder that cannot exist: its parent is a file.
    writeFileBytes(testRoot() + "/soubor", "x");
    // Only the target name is switched; the route in memory stays as it was, and the second save
    // below can succeed with it.
    h->Stav().NastavSouborTrasy(testRoot().toStdString() + "/soubor/vylet.t");
    {
        // The block ends this recorder before the next one is made, so the messages of the failed
        // save do not mix with those of the good one.
        bl::ScopedMessageRecorder zpravy;
        h->Polozka("MUlozitTrasu")->trigger();
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().Form1.SouborNeulozen});
        EXPECT_TRUE(h->Stav().TrasaZmenena());
        EXPECT_TRUE(h->Polozka("MUlozitTrasu")->isEnabled());
    }
    h->Stav().NastavSouborTrasy(soubor);
    bl::ScopedMessageRecorder zpravy;
    h->Polozka("MUlozitTrasu")->trigger();
    EXPECT_TRUE(zpravy.texts().empty());
    // A successful save shows no message, clears the changed mark and disables the command; the
    // failed one above did none of this.
    EXPECT_FALSE(h->Stav().TrasaZmenena());
    EXPECT_FALSE(h->Polozka("MUlozitTrasu")->isEnabled());

    // The map's own save too: asked first, "no" writes nothing.
    h.nastaveni->SlozkaMap = testRoot().toStdString() + "/soubor/";
    zpravy.clear();
    zpravy.queueAnswer(bl::AnswerNo);
    EXPECT_FALSE(h->PrikazyOblasti().UlozOtevrenouOblast());
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().Form1.PrepsatOblast});
    zpravy.clear();
    // The call returns false after "no" as well as after a failed write, so the messages tell the
    // two apart: the question alone, or the question followed by the error.
    zpravy.queueAnswer(bl::AnswerYes);
    EXPECT_FALSE(h->PrikazyOblasti().UlozOtevrenouOblast());
    EXPECT_EQ(zpravy.texts(), (std::vector<std::string>{Zpravy().Form1.PrepsatOblast, Zpravy().Form1.SouborNeulozen}));
}

TEST(Vyjimky, AnExceptionInAHandlerIsShownAndTheProgramGoesOn)
{
    bl::ScopedMessageRecorder zpravy;
    // The result is the handler's own, or false when it throws. The lambda states its return type
    // because its body only throws, and bool could not be deduced from it.
    EXPECT_FALSE(DoruciBezVyjimky([]() -> bool { throw std::runtime_error("Soubor je poškozen."); }));
    // A thrown number carries no text, so the general message is shown in its place; an exception
    // with a text shows that text.
    EXPECT_FALSE(DoruciBezVyjimky([]() -> bool { throw 42; }));
    EXPECT_TRUE(DoruciBezVyjimky([] { return true; }));
    const auto m = zpravy.messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].text, "Soubor je poškozen.");
    EXPECT_EQ(m[1].text, Zpravy().Form1.NeocekavanaChyba);
    EXPECT_EQ(m[0].kind, bl::MessageKind::Error);
}
