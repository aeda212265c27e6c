// The map-editing commands over the program's state: the edit mode for one
// map, undo and redo of a journalled group, the tools' records through
// their dialogs, splitting a path, and deleting a place the plan holds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "editor/TNastrojeMapy.h"
#include "editor/ui/TFCesta.h"
#include "editor/ui/TFMisto.h"
#include "editor/ui/TFRozdeleni.h"
#include "editor/ui/TPrikazyUprav.h"
#include "program/TStavProgramu.h"
#include "map/TMapa.h"
#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routing/TPlanTrasy.h"
#include "settings/TFNast.h"
#include "support/Formulare.h"
#include "support/TestSupport.h"

using namespace bltest;

namespace {

// The program's state over copies of the sample maps, the maps given open
// with a map view, and the group over it.
struct Upravy {
    TFNast nastaveni;
    std::unique_ptr<TStavProgramu> stav;
    QWidget okno;
    std::unique_ptr<TPrikazyUprav> prikazy;

    explicit Upravy(const std::vector<int>& mapy = {901})
    {
        qRegisterMetaType<TUzel*>();
        qRegisterMetaType<const TUzel*>();
        const QString slozka = freshDir(QStringLiteral("mapy"));
        const QDir zdroj(QStringLiteral(BL_SOURCE_DIR "/data/Mapy"));
        for (const QString& soubor : zdroj.entryList(QDir::Files))
            if (QStringList{"901", "902"}.contains(QFileInfo(soubor).completeBaseName()))
                QFile::copy(zdroj.filePath(soubor), slozka + "/" + soubor);
        nastaveni.SlozkaMap = slozka.toStdString() + "/";
        stav = std::make_unique<TStavProgramu>(nastaveni);
        stav->Stat().NactiHlavicky(nastaveni.SlozkaMap);
        for (int c : mapy)
            stav->Stat().VybraneOblasti.Pridej(stav->Stat().VsechnyOblasti.NajdiOblast(c));
        stav->NactiOblasti(nastaveni.SlozkaMap);
        stav->NastavMapu(std::make_unique<TMapa>());
        prikazy = std::make_unique<TPrikazyUprav>(*stav, &okno);
    }
    ~Upravy()
    {
        prikazy.reset();
        stav.reset();
    }
    TOblast& o() { return *stav->Oblast(); }
    // The first path longer than 1 km and a place of neither of its ends.
    std::pair<THrana*, TUzel*> cestaAMisto()
    {
        THrana* cesta = nullptr;
        for (THrana* e : o().Hrany)
            if (e->Uzel1 && e->Uzel2 && e->Delka > 1) {
                cesta = e;
                break;
            }
        TUzel* misto = nullptr;
        for (TUzel* u : o().Uzly)
            if (cesta && u != cesta->Uzel1 && u != cesta->Uzel2 && u->PocetHran() > 0) {
                misto = u;
                break;
            }
        return {cesta, misto};
    }
};

// The split dialog's answer: the path in halves.
void rozdelNaPoloviny(THrana* cesta)
{
    naOkne(QStringLiteral("FRozdeleni_1"), [cesta](QWidget* d) {
        prvek<QLineEdit>(d, "EDelka")->setText(QString::fromStdString(bl::formatRounded(cesta->Delka / 2, 3)));
        QTest::mouseClick(prvek<QPushButton>(d, "BOK"), Qt::LeftButton);
    });
}

}  // namespace

// Two joined maps are never edited; one map is, and only then do the create
// commands start their tools, each while its record dialog exists.
TEST(PrikazyUprav, EditModeIsForOneMapAndTheCreateCommandsNeedTheirDialogs)
{
    for (const std::vector<int>& mapy : {std::vector<int>{901, 902}, std::vector<int>{901}}) {
        Upravy u(mapy);
        SCOPED_TRACE(mapy.size());
        const bool jedna = mapy.size() == 1;
        TFMisto dialog;
        FMisto = &dialog;
        QSignalSpy nastroj(u.prikazy.get(), &TPrikazyUprav::ZacatekNastroje);
        u.prikazy->NastavRezim(true);
        EXPECT_EQ(u.prikazy->JeMapaKUpravam(), jedna);
        EXPECT_EQ(u.prikazy->Upravy(), jedna);
        u.prikazy->VytvoritMisto();
        u.prikazy->VytvoritCestu();  // no path dialog: nothing starts
        ASSERT_EQ(nastroj.count(), jedna ? 1 : 0);
        if (jedna) {
            EXPECT_EQ(nastroj.front().front().toInt(), 1);
        }

        u.prikazy->NastavRezim(false);
        EXPECT_FALSE(u.prikazy->Upravy());
        u.prikazy->VytvoritMisto();
        EXPECT_EQ(nastroj.count(), jedna ? 1 : 0);
        FMisto = nullptr;
    }
}

// A split is one group of the journal: one undo takes all of it back (the
// position before the journal's start), one redo makes it again; the
// window hears that the whole map changed and that the journal moved.
TEST(PrikazyUprav, AGroupIsUndoneAndRedoneAsOneStep)
{
    Upravy u;
    TFRozdeleni dialog;
    FRozdeleni = &dialog;
    u.prikazy->NastavRezim(true);
    auto [cesta, misto] = u.cestaAMisto();
    ASSERT_TRUE(cesta && misto);
    const int cest = u.o().Hrany.Pocet();
    QSignalSpy cesty(u.prikazy.get(), &TPrikazyUprav::CestaUpravena);
    QSignalSpy mapa(u.prikazy.get(), &TPrikazyUprav::MapaObnovena);
    QSignalSpy zurnal(u.prikazy.get(), &TPrikazyUprav::UpravyZmeneny);
    rozdelNaPoloviny(cesta);
    u.prikazy->RozdelCestu(cesta, misto);
    ASSERT_EQ(u.o().Hrany.Pocet(), cest + 1);
    ASSERT_EQ(u.o().Upravy.size(), 4u);
    EXPECT_EQ(cesty.count(), 1);
    EXPECT_EQ(zurnal.count(), 1);
    EXPECT_TRUE(u.prikazy->LzeVratit());
    EXPECT_FALSE(u.prikazy->LzeOpakovat());

    u.prikazy->Zpet();
    EXPECT_EQ(u.o().PoziceUprav, -1);
    EXPECT_EQ(u.o().Hrany.Pocet(), cest);
    EXPECT_EQ(mapa.count(), 1);
    EXPECT_FALSE(u.prikazy->LzeVratit());
    EXPECT_TRUE(u.prikazy->LzeOpakovat());
    u.prikazy->Vpred();
    EXPECT_EQ(u.o().PoziceUprav, 3);
    EXPECT_EQ(u.o().Hrany.Pocet(), cest + 1);
    EXPECT_EQ(mapa.count(), 2);
    EXPECT_FALSE(u.prikazy->LzeOpakovat());
    EXPECT_GE(zurnal.count(), 3);

    // Nothing left to redo: the command does nothing.
    zurnal.clear();
    u.prikazy->Vpred();
    EXPECT_EQ(zurnal.count(), 0);
    FRozdeleni = nullptr;
}

// The tools' records: a new place goes into the region once its dialog
// accepts it, and its undo leaves only its id; a path begun without points
// and cancelled leaves nothing; each finish ends the tool.
TEST(PrikazyUprav, ToolRecordsGoThroughTheirDialogs)
{
    Upravy u;
    TFMisto mista;
    TFCesta cesty;
    FMisto = &mista;
    FCesta = &cesty;
    u.prikazy->NastavRezim(true);
    QSignalSpy konec(u.prikazy.get(), &TPrikazyUprav::KonecNastroje);
    QSignalSpy vytvoreno(u.prikazy.get(), &TPrikazyUprav::MistoVytvoreno);
    QSignalSpy odstraneno(u.prikazy.get(), &TPrikazyUprav::MistoOdstraneno);
    QSignalSpy zmizela(u.prikazy.get(), &TPrikazyUprav::MistaZmizela);
    QSignalSpy obraz(u.prikazy.get(), &TPrikazyUprav::ObrazMapyZmenen);
    const int mist = u.o().Uzly.Pocet();
    const int maxId = u.o().Uzly.MaxId();

    naOkne(QStringLiteral("FMisto_1"), [](QWidget* d) {
        prvek<QLineEdit>(d, "ENazev")->setText("Nové místo");
        QTest::mouseClick(prvek<QPushButton>(d, "BOK"), Qt::LeftButton);
    });
    u.prikazy->DokonciNoveMisto(TNastrojeMapy::NoveMisto(16.5, 49.4));
    ASSERT_EQ(u.o().Uzly.Pocet(), mist + 1);
    ASSERT_EQ(vytvoreno.count(), 1);
    const auto* nove = vytvoreno.front().front().value<TUzel*>();
    ASSERT_TRUE(nove);
    EXPECT_EQ(nove->ID, maxId + 1);
    EXPECT_EQ(nove->Nazev, "Nové místo");
    EXPECT_EQ(konec.count(), 1);

    u.prikazy->Zpet();
    EXPECT_EQ(u.o().Uzly.Pocet(), mist);
    EXPECT_EQ(zmizela.count(), 1);
    ASSERT_EQ(odstraneno.count(), 1);
    EXPECT_EQ(odstraneno.front().front().value<const TUzel*>(), nullptr) << "only its id is left";

    naOkne(QStringLiteral("FCesta_1"), [](QWidget* d) { QTest::mouseClick(prvek<QPushButton>(d, "BStorno"), Qt::LeftButton); });
    const int cest = u.o().Hrany.Pocet();
    u.prikazy->PrazdnaCesta();
    EXPECT_EQ(u.o().Hrany.Pocet(), cest);
    EXPECT_FALSE(u.prikazy->Nastroje().NovaCesta());
    EXPECT_EQ(obraz.count(), 1) << "the dropped path is drawn away";
    EXPECT_EQ(konec.count(), 2);
    FMisto = nullptr;
    FCesta = nullptr;
}

// "Rozdělit cestu místem" with a place at one of the path's ends under the
// cursor: no split at once, the split tool starts on the path; without the
// split dialog nothing is offered.
TEST(PrikazyUprav, ASplitByANeighbourStartsTheSplitTool)
{
    Upravy u;
    TFMisto mista;
    FMisto = &mista;
    u.prikazy->NastavRezim(true);
    auto [cesta, misto] = u.cestaAMisto();
    ASSERT_TRUE(cesta && misto);
    QSignalSpy nastroj(u.prikazy.get(), &TPrikazyUprav::ZacatekNastroje);
    u.prikazy->RozdelCestu(cesta, cesta->Uzel1);
    EXPECT_EQ(nastroj.count(), 0) << "no split dialog";
    EXPECT_FALSE(u.prikazy->LzeRozdelitCestu());

    TFRozdeleni dialog;
    FRozdeleni = &dialog;
    const size_t radku = u.o().Upravy.size();
    u.prikazy->RozdelCestu(cesta, cesta->Uzel1);
    ASSERT_EQ(nastroj.count(), 1);
    EXPECT_EQ(nastroj.front().front().toInt(), 4);
    EXPECT_EQ(u.prikazy->Nastroje().DelenaCesta(), cesta);
    EXPECT_EQ(u.o().Upravy.size(), radku) << "nothing split yet";
    FRozdeleni = nullptr;
    FMisto = nullptr;
}

// "Odstranit" of a place the plan holds as a via-point: the plan lets it go
// with the region; outside edit mode nothing is deleted.
TEST(PrikazyUprav, ADeletedPlaceLeavesThePlan)
{
    Upravy u;
    auto [cesta, misto] = u.cestaAMisto();
    ASSERT_TRUE(misto);
    ASSERT_TRUE(u.stav->Plan().Vloz(0, misto, false));
    const int mist = u.o().Uzly.Pocet();
    bl::ScopedMessageRecorder zpravy;
    EXPECT_FALSE(u.prikazy->OdstranMisto(misto)) << "not in edit mode";
    EXPECT_EQ(u.o().Uzly.Pocet(), mist);

    u.prikazy->NastavRezim(true);
    QSignalSpy odstraneno(u.prikazy.get(), &TPrikazyUprav::MistoOdstraneno);
    zpravy.queueAnswer(bl::AnswerYes);  // a saved route of the map passes there
    ASSERT_TRUE(u.prikazy->OdstranMisto(misto));
    EXPECT_EQ(u.o().Uzly.Pocet(), mist - 1);
    EXPECT_EQ(u.stav->Plan().PocetPruchozich(), 0);
    ASSERT_EQ(odstraneno.count(), 1);
    EXPECT_EQ(odstraneno.front().front().value<const TUzel*>(), misto);
    EXPECT_TRUE(u.prikazy->LzeVratit());
}
