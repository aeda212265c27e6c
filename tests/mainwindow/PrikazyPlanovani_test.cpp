// The route planning commands without the main window: a state over sample
// map 901 and plain lists, buttons and a search box. The lists show the
// plan, the user's selection goes into it, planning takes the route into
// the state, and what the window must do comes as signals.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeWidget>
#include <QMenu>

#include <memory>
#include <string>
#include <vector>

#include "language/TZpravy.h"
#include "mainwindow/HlavniOkno.h"
#include "program/TStavProgramu.h"
#include "mainwindow/ui/OvladaceHlavnihoOkna.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"
#include "map/TMapa.h"
#include "model/Formaty.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routing/TPlanTrasy.h"
#include "settings/TFNast.h"
#include "support/FormTest.h"
#include "model/TUzel.h"
#include "model/THrana.h"
#include "support/MistaOblasti.h"

// The groups' headers name places and paths by pointer only: the spies need
// their pointer types registered.
static const int registracePointeru = (qRegisterMetaType<TUzel*>(), qRegisterMetaType<THrana*>(), 0);

using namespace bltest;

namespace {

const char* const A = "Horní Krhov";
const char* const B = "Horní Senetářov";
const char* const C = "Horní Obůrka";

struct SPrikazyPlanovani : ::testing::Test {
    TFNast nastaveni;
    TFNast* drive = FNast;
    TStavProgramu stav{nastaveni};
    QWidget okno;
    QMenu* upravy = new QMenu(&okno);
    TOvladacePlanovani o{new QLineEdit(&okno),   new QTreeWidget(&okno), new QPushButton(&okno),
                         new QPushButton(&okno), new QPushButton(&okno), new QTreeWidget(&okno),
                         new QPushButton(&okno), new QToolButton(&okno), new QToolButton(&okno),
                         new QToolButton(&okno), new QWidget(&okno),     new QTreeWidget(&okno),
                         upravy};
    TIkonySeznamu ikony{16, 1};
    std::unique_ptr<TPrikazyPlanovani> p;

    void SetUp() override
    {
        FNast = &nastaveni;
        upravy->setEnabled(false);
        o.LVPruchoziMista->setSelectionMode(QAbstractItemView::ExtendedSelection);  // as the window's
        stav.NastavOblast(VzorovaMapa(SlozkaSMapami("prikazy_planovani", {"901"})));
        stav.NastavMapu(std::make_unique<TMapa>());
        p = std::make_unique<TPrikazyPlanovani>(stav, o, ikony, nullptr, &okno);
        okno.show();
    }
    void TearDown() override
    {
        p.reset();
        FNast = drive;
    }

    TUzel* misto(const std::string& nazev)
    {
        return bltest::mistoOblasti(*stav.Oblast(), nazev);
    }
    static std::vector<std::string> nazvy(const QTreeWidget* s)
    {
        std::vector<std::string> v;
        for (int i = 0; i < s->topLevelItemCount(); ++i)
            v.push_back(MistoRadku(s->topLevelItem(i))->Nazev);
        return v;
    }
    void vyber(QTreeWidget* s, int radek)
    {
        s->clearSelection();
        s->topLevelItem(radek)->setSelected(true);
    }
};

}  // namespace

TEST_F(SPrikazyPlanovani, TheListShowsThePlanAndTheUsersSelectionGoesIntoIt)
{
    QSignalSpy vlozeno(p.get(), &TPrikazyPlanovani::MistoVlozeno);
    EXPECT_FALSE(o.BNajdiTrasu->isEnabled());
    for (const char* m : {A, B, C})
        ASSERT_TRUE(p->VlozPruchoziMisto(stav.Plan().PocetPruchozich(), misto(m))) << m;
    {
        // A place beside itself is refused, with the reason.
        bl::ScopedMessageRecorder zpravy;
        EXPECT_FALSE(p->VlozPruchoziMisto(1, misto(A)));
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().Form1.DveStejnaMista});
    }
    EXPECT_EQ(vlozeno.count(), 3);
    EXPECT_EQ(nazvy(o.LVPruchoziMista), (std::vector<std::string>{A, B, C}));
    EXPECT_TRUE(o.BNajdiTrasu->isEnabled());

    // The user's selection: the plan holds it, the arrows follow it, the
    // window hears of it and the dots are placed once the timer runs out.
    QSignalSpy vyberZmenen(p.get(), &TPrikazyPlanovani::VyberPruchozichZmenen);
    QSignalSpy puntik(p.get(), &TPrikazyPlanovani::PresunoutPuntik);
    QSignalSpy pravitko(p.get(), &TPrikazyPlanovani::ZrusitPravitko);
    QSignalSpy zvyraznit(p.get(), &TPrikazyPlanovani::ZvyraznitMisto);
    nastaveni.OznacovatNazvy = true;
    vyber(o.LVPruchoziMista, 2);
    // The place is off the (empty) map view: the ruler goes, nothing is marked.
    EXPECT_GE(pravitko.count(), 1);
    EXPECT_EQ(zvyraznit.count(), 0);
    EXPECT_EQ(stav.Plan().VybranaPruchozi(), std::vector<int>{2});
    EXPECT_GE(vyberZmenen.count(), 1);
    EXPECT_TRUE(o.BPruchoziPred->isEnabled());
    EXPECT_FALSE(o.BPruchoziZa->isEnabled());
    EXPECT_TRUE(o.BPruchoziSmaz->isEnabled());
    const int pred = int(puntik.count());
    ASSERT_TRUE(fireTimer(&okno, QStringLiteral("TPuntik")));
    EXPECT_EQ(puntik.count(), pred + 1);

    // Commands change the plan; the list shows it with the moved row selected.
    p->BPruchoziPredClick();
    EXPECT_EQ(nazvy(o.LVPruchoziMista), (std::vector<std::string>{A, C, B}));
    EXPECT_EQ(o.LVPruchoziMista->selectedItems(), QList<QTreeWidgetItem*>{o.LVPruchoziMista->topLevelItem(1)});
    p->PresunPruchoziMisto(1, 0);
    EXPECT_EQ(nazvy(o.LVPruchoziMista), (std::vector<std::string>{C, A, B}));
    p->PresunPruchoziMisto(0, 3);  // past the end: nothing
    EXPECT_EQ(nazvy(o.LVPruchoziMista), (std::vector<std::string>{C, A, B}));

    // Emptied while a route is shown: the route stays, and so do the
    // commands on it; emptied without one, the window hides them.
    ASSERT_TRUE(stav.Trasa()) << "planned once the second place came";
    QSignalSpy prazdny(p.get(), &TPrikazyPlanovani::PlanVyprazdnen);
    vyber(o.LVPruchoziMista, 0);
    p->BPruchoziSmazClick();
    EXPECT_EQ(prazdny.count(), 0);
    stav.NahradTrasu(nullptr);
    o.LVPruchoziMista->selectAll();
    p->BPruchoziSmazClick();
    EXPECT_EQ(o.LVPruchoziMista->topLevelItemCount(), 0);
    EXPECT_EQ(prazdny.count(), 1);
    EXPECT_FALSE(o.BNajdiTrasu->isEnabled());
}

TEST_F(SPrikazyPlanovani, PlanningPutsTheRouteIntoTheStateAndKeepsItsIdentityAcrossPlanning)
{
    QSignalSpy naplanovano(p.get(), &TPrikazyPlanovani::TrasaNaplanovana);
    p->NajdiTrasu(true, true);  // one via-point short: nothing, no message
    EXPECT_EQ(naplanovano.count(), 0);
    // The second via-point plans at once, the map left as it is; the
    // button plans again and fits the map to the route.
    for (const char* m : {A, B})
        p->VlozPruchoziMisto(stav.Plan().PocetPruchozich(), misto(m));
    ASSERT_EQ(naplanovano.count(), 1);
    EXPECT_FALSE(naplanovano.back().front().toBool());
    p->BNajdiTrasuClick();
    ASSERT_EQ(naplanovano.count(), 2);
    EXPECT_TRUE(naplanovano.back().front().toBool());
    TTrasa* t = stav.Trasa();
    ASSERT_TRUE(t);
    EXPECT_TRUE(stav.TrasaZmenena());
    EXPECT_EQ(t->PrvniUzel(), misto(A));
    EXPECT_EQ(t->PosledniUzel(), misto(B));
    t->Nazev = "Okruh";

    // A place added to a shown route plans it again in place.
    p->VlozPruchoziMisto(2, misto(C));
    ASSERT_EQ(naplanovano.count(), 3);
    EXPECT_FALSE(naplanovano.back().front().toBool());
    EXPECT_EQ(stav.Trasa(), t);
    EXPECT_EQ(t->Nazev, "Okruh");
    EXPECT_EQ(t->PosledniUzel(), misto(C));

    // An avoided place on the route drops out of it.
    QSignalSpy vlozeno(p.get(), &TPrikazyPlanovani::MistoVlozeno);
    p->PridejZakazanaMista({misto(B)});
    EXPECT_EQ(vlozeno.count(), 1);
    EXPECT_TRUE(o.PZakazanaMista->isVisible());
    EXPECT_EQ(nazvy(o.LVZakazanaMista), std::vector<std::string>{B});
    EXPECT_EQ(std::count(t->Uzly->begin(), t->Uzly->end(), misto(B)), 0);
    p->PridejZakazanaMista({misto(B)});  // already avoided: nothing new
    EXPECT_EQ(vlozeno.count(), 1);
    vyber(o.LVZakazanaMista, 0);
    p->SmazZakazanaMista();
    EXPECT_FALSE(o.PZakazanaMista->isVisible());
}

TEST_F(SPrikazyPlanovani, TheSearchCompletesTheNameAndEnterTakesThePlace)
{
    o.EMisto->setText(QStringLiteral("Horní Sen"));
    ASSERT_GE(o.LVMista->topLevelItemCount(), 1);
    EXPECT_EQ(o.EMisto->text().toStdString(), B);
    EXPECT_EQ(o.EMisto->selectedText(), QStringLiteral("etářov"));
    EXPECT_TRUE(o.BPridejMisto->isEnabled());
    EXPECT_TRUE(o.BMapa->isEnabled());
    EXPECT_FALSE(o.BZobrazInfo->isEnabled()) << "no place window";
    QSignalSpy ukazat(p.get(), &TPrikazyPlanovani::UkazatMisto);
    p->BMapaClick();
    ASSERT_EQ(ukazat.count(), 1);
    EXPECT_EQ(ukazat.front().front().value<TUzel*>(), misto(B));

    // Backspace takes the completion away, the key then the last letter.
    EXPECT_FALSE(p->EMistoKeyPress(Qt::Key_Backspace));
    EXPECT_EQ(o.EMisto->text(), QStringLiteral("Horní Sen"));
    EXPECT_TRUE(p->EMistoKeyPress(Qt::Key_Return));
    EXPECT_EQ(nazvy(o.LVPruchoziMista), std::vector<std::string>{B});
    EXPECT_EQ(o.EMisto->selectedText(), o.EMisto->text());

    // Nothing found: the commands go.
    o.EMisto->setText(QStringLiteral("qqqq"));
    EXPECT_EQ(o.LVMista->topLevelItemCount(), 0);
    EXPECT_FALSE(o.BPridejMisto->isEnabled());
    EXPECT_FALSE(p->EMistoKeyPress(Qt::Key_Return));
}
