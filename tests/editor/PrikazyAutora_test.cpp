// The map author's commands over the program's state: the whole-map exports
// and the generators of the download pages' files, each writing into the
// file or folder its dialog chose, and the runs over every map, each ending
// with one message.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

#include <memory>

#include "editor/ui/TPrikazyAutora.h"
#include "program/TStavProgramu.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/THlavickaOblasti.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "settings/TFNast.h"
#include "support/FileFailures.h"
#include "support/Formulare.h"
#include "support/TestSupport.h"

using namespace bltest;

namespace {

// The commands over a state with copies of the sample maps, map 901 open.
struct Autor {
    std::string slozka;  // the maps folder, ending with "/"
    TFNast nast;
    TFNast* puvodni = FNast;
    std::unique_ptr<TStavProgramu> stav;
    QWidget okno;
    QMenu upravy;
    std::unique_ptr<TPrikazyAutora> prikazy;

    explicit Autor(const QStringList& mapy = {"901"})
    {
        const QString cil = freshDir(QStringLiteral("autormapy"));
        const QDir zdroj(QStringLiteral(BL_SOURCE_DIR "/data/Mapy"));
        for (const QString& soubor : zdroj.entryList(QDir::Files))
            if (mapy.contains(QFileInfo(soubor).completeBaseName()))
                QFile::copy(zdroj.filePath(soubor), cil + "/" + soubor);
        slozka = cil.toStdString() + "/";
        bl::settingsStore().clear();
        nast.Nacti();
        nast.SlozkaMap = slozka;
        FNast = &nast;
        stav = std::make_unique<TStavProgramu>(nast);
        stav->Stat().NactiHlavicky(slozka);
        stav->Stat().NactiObrys(BL_SOURCE_DIR "/data/svet.map");
        stav->Stat().VybraneOblasti.Pridej(stav->Stat().VsechnyOblasti.NajdiOblast(901));
        EXPECT_EQ(stav->NactiOblasti(slozka), TVysledekOtevreni::Otevreno);
        okno.resize(800, 600);
        okno.show();
        prikazy = std::make_unique<TPrikazyAutora>(*stav, &okno, upravy, nullptr);
    }
    ~Autor()
    {
        prikazy.reset();
        stav.reset();
        FNast = puvodni;
    }
    TOblast& oblast() { return *stav->Oblast(); }
    // A run over the maps has ended: its wait is gone.
    bool dobehl() { return !okno.findChild<QWidget*>(QStringLiteral("CekaniAutora")); }
};

size_t pocet(const std::string& text, const std::string& co)
{
    size_t n = 0;
    for (size_t i = text.find(co); i != std::string::npos; i = text.find(co, i + 1))
        ++n;
    return n;
}

// The first saved route of map 901 written as a single-route file.
void trasaMapy901(const std::string& slozkaMap, const QString& soubor)
{
    TOblast o;
    o.NastavSoubor("901");
    ASSERT_TRUE(o.NactiOblast(slozkaMap, true, true));
    o.NactiTrasy({}, nullptr, slozkaMap);
    ASSERT_TRUE(o.UlozeneTrasy && o.UlozeneTrasy->Pocet() > 0);
    ASSERT_TRUE(o.UlozTrasu(soubor.toStdString(), *o.UlozeneTrasy->Prvni()));
}

}  // namespace

TEST(PrikazyAutora, WholeMapExportsWriteTheChosenFiles)
{
    Autor a;
    const QString slozka = freshDir("autorexporty");
    const int cest = a.oblast().Hrany.Pocet();

    // "trasy" becomes "trasy.gpx" before the question about replacing it.
    writeFileBytes(slozka + "/trasy.gpx", "puvodni");
    {
        bl::ScopedMessageRecorder zpravy;
        zpravy.queueAnswer(bl::AnswerYes);
        odpovezSouborem("SD", slozka + "/trasy");
        a.prikazy->ExportujCestyDoGpx();
        ASSERT_EQ(zpravy.texts().size(), 1u);
        EXPECT_EQ(zpravy.texts()[0], "Soubor trasy.gpx již existuje. Přejete si jej nahradit?");
    }
    const std::string gpx = readFileBytes(slozka + "/trasy.gpx");
    EXPECT_EQ(gpx.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?><gpx ", 0), 0u);
    EXPECT_EQ(pocet(gpx, "<rte>"), size_t(cest));
    EXPECT_FALSE(QFileInfo::exists(slozka + "/trasy"));

    odpovezSouborem("SD", slozka + "/a.gpx.gpx");
    a.prikazy->ExportujCestyDoGpx();
    EXPECT_TRUE(QFileInfo::exists(slozka + "/a.gpx.gpx"));
    EXPECT_FALSE(QFileInfo::exists(slozka + "/a.gpx.gpx.gpx"));

    odpovezSouborem("SD", slozka + "/mista");
    a.prikazy->ExportujMistaDoWpt();
    EXPECT_EQ(readFileBytes(slozka + "/mista.wpt").rfind("OziExplorer Waypoint File Version 1.1", 0), 0u);

    odpovezSouborem("SD", slozka + "/cesty");
    a.prikazy->ExportujCestyDoPlt();
    EXPECT_EQ(readFileBytes(slozka + "/cesty.plt").rfind("OziExplorer Track Point File", 0), 0u);

    // The layers' submenu: lines, areas, then the labels, each item's Tag
    // its layer.
    QMenu vrstvy;
    a.prikazy->NaplnVrstvyObjektu(vrstvy);
    a.prikazy->NaplnVrstvyObjektu(vrstvy);
    const QList<QAction*> polozky = vrstvy.actions();
    ASSERT_EQ(polozky.size(), 38) << "filled again, not added to";
    for (int i = 0; i < polozky.size(); ++i)
        EXPECT_EQ(polozky[i]->property("Tag").toInt(), i);
    EXPECT_EQ(polozky[37]->text().toStdString(), a.stav->Nazvy().NazevTypuEntity[2]);
    odpovezSouborem("SD", slozka + "/popisky");
    a.prikazy->ExportujVrstvuObjektuDoPlt(37);
    EXPECT_TRUE(QFileInfo::exists(slozka + "/popisky.plt"));

    // A file that cannot be written is reported, never passed over, and
    // the old one stays.
    writeFileBytes(slozka + "/nezapsane.gpx", "puvodni");
    {
        bl::ScopedMessageRecorder zpravy;
        zpravy.queueAnswer(bl::AnswerYes);
        ScopedRenameFailure selhani("/nezapsane.gpx");
        odpovezSouborem("SD", slozka + "/nezapsane");
        a.prikazy->ExportujCestyDoGpx();
        ASSERT_EQ(zpravy.texts().size(), 2u);
        EXPECT_EQ(zpravy.texts()[1].rfind("Tyto soubory se nepodařilo zapsat:\n" + slozka.toStdString() +
                                              "/nezapsane.gpx",
                                          0),
                  0u)
            << zpravy.texts()[1];
    }
    EXPECT_EQ(readFileBytes(slozka + "/nezapsane.gpx"), "puvodni");
}

TEST(PrikazyAutora, ListsAndPicturesGoIntoTheChosenFolder)
{
    Autor a;
    const QString slozka = freshDir("autorseznamy");
    int pojmenovanych = 0;
    for (const TUzel* u : a.oblast().Uzly)
        pojmenovanych += !u->Nazev.empty();
    // Twice: every place twice.
    for (int i = 0; i < 2; ++i) {
        odpovezSlozkou(slozka);
        a.prikazy->GenerujCsvMist();
    }
    EXPECT_EQ(pocet(readFileBytes(slozka + "/mista.csv"), "\r\n"), size_t(2 * pojmenovanych));

    // A name with an apostrophe is shown and left out of the statement.
    TUzel* jmenovany = nullptr;
    for (TUzel* u : a.oblast().Uzly)
        if (!u->Nazev.empty())
            jmenovany = u;
    ASSERT_TRUE(jmenovany);
    jmenovany->Nazev = "U Pepy's";
    {
        bl::ScopedMessageRecorder zpravy;
        odpovezSlozkou(slozka);
        a.prikazy->GenerujSeznamMist();
        ASSERT_EQ(zpravy.texts().size(), 1u);
        EXPECT_EQ(zpravy.texts()[0], "Tato místa mají v názvu apostrof, a proto v seznamu chybí:\nU Pepy's");
    }
    const std::string sql = bl::cp1250::toUtf8(readFileBytes(slozka + "/mista901.txt"));
    EXPECT_EQ(sql.rfind("INSERT INTO mista (nazev, oblast) VALUES\r\n(", 0), 0u);
    EXPECT_EQ(pocet(sql, ",901)"), size_t(pojmenovanych - 1));
    EXPECT_EQ(sql.find("Pepy"), std::string::npos);

    odpovezSlozkou(slozka);
    a.prikazy->GenerujInfoOOblastech();
    EXPECT_EQ(readFileBytes(slozka + "/data.txt").rfind("$pocet_oblasti = ", 0), 0u);

    odpovezSlozkou(slozka);
    a.prikazy->GenerujObrazkyMapy();
    EXPECT_EQ(QImageReader(slozka + "/map901.jpg").size(), QSize(630, 630));
    EXPECT_EQ(QImageReader(slozka + "/obl901.jpg").size().width(), 630);

    odpovezSlozkou(slozka);
    a.prikazy->GenerujPrehledoveMapy();
    EXPECT_EQ(QImage(slozka + "/mapacr.bmp").format(), QImage::Format_Indexed8);
    EXPECT_EQ(QImage(slozka + "/mapasr.bmp").size(), QSize(413, 197));
}

// A run over the maps reads them from their files only once the window let
// it (the save question about the open map's edits).
TEST(PrikazyAutora, ARunOverTheMapsWaitsForTheWindowsAnswer)
{
    Autor a({"901", "902"});
    const QString slozka = freshDir("autorsouhlas");
    for (const bool pokracovat : {false, true}) {
        SCOPED_TRACE(pokracovat);
        int dotazu = 0;
        const QMetaObject::Connection c =
            QObject::connect(a.prikazy.get(), &TPrikazyAutora::CteniMapZeSouboru, [&](bool& p) {
                ++dotazu;
                p = pokracovat;
            });
        bl::ScopedMessageRecorder zpravy;
        if (pokracovat)
            odpovezSlozkou(slozka);
        a.prikazy->GenerujMediaVsechMap();
        ASSERT_TRUE(waitFor([&] { return a.dobehl() && (!pokracovat || !zpravy.texts().empty()); }));
        EXPECT_EQ(dotazu, 1);
        EXPECT_EQ(QFileInfo::exists(slozka + "/Media/media.sql"), pokracovat);
        EXPECT_EQ(zpravy.texts().size(), pokracovat ? 1u : 0u);
        QObject::disconnect(c);
    }
    EXPECT_EQ(a.stav->Oblast(), &a.oblast()) << "the open map stays open";
}

// Every run ends with one message: what it wrote where, the catalogue's
// first map that runs over the maps leave out, and what it could not read.
TEST(PrikazyAutora, EveryRunEndsWithOneMessageOfWhatItDid)
{
    const std::string vynechana = "\n\nVynechaná mapa (první mapa katalogu se nezveřejňuje):\n901";
    using Prikaz = void (TPrikazyAutora::*)();
    struct Pripad {
        const char* co;
        Prikaz prikaz;
        bool vadna902;       // map 902's file broken after the catalogue read it
        const char* slozka;  // under the output folder ("" the folder itself)
        int zapsano;
        std::string dale;
    };
    const Pripad pripady[] = {
        // 902 has no media: media.sql alone
        {"media", &TPrikazyAutora::GenerujMediaVsechMap, false, "/Media", 1, vynechana},
        {"photos", &TPrikazyAutora::GenerujFotkyVsechMap, false, "/Fotky", 0, vynechana},
        // The reader's reason goes into the one message.
        {"media", &TPrikazyAutora::GenerujMediaVsechMap, true, "/Media", 1,
         vynechana + "\n\nTyto mapy se nepodařilo načíst:\n902 (Soubor "},
        {"route pictures", &TPrikazyAutora::GenerujObrazkyTras, false, "", 2, ""},  // a map and a profile
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.co) + (p.vadna902 ? " (902 broken)" : ""));
        Autor a({"901", "902"});
        const QString slozka = freshDir("autorzprava");
        if (p.vadna902)
            writeFileBytes(QString::fromStdString(a.slozka) + "/902.obl", "nic");
        if (p.prikaz == &TPrikazyAutora::GenerujObrazkyTras)
            trasaMapy901(a.slozka, slozka + "/okruh.t");
        bl::ScopedMessageRecorder zpravy;
        odpovezSlozkou(slozka);
        (a.prikazy.get()->*p.prikaz)();
        ASSERT_TRUE(waitFor([&] { return a.dobehl() && !zpravy.texts().empty(); }));
        ASSERT_EQ(zpravy.texts().size(), 1u) << zpravy.texts().back();
        const std::string zacatek = "Zapsáno souborů: " + std::to_string(p.zapsano) + " do složky " +
                                    (slozka + p.slozka).toStdString() + "." + p.dale;
        if (p.vadna902)
            EXPECT_EQ(zpravy.texts()[0].rfind(zacatek, 0), 0u) << zpravy.texts()[0];
        else
            EXPECT_EQ(zpravy.texts()[0], zacatek);
    }
}

TEST(PrikazyAutora, TheRouteFilesOfAFolderGetTheirPictures)
{
    Autor a;
    const QString trasy = freshDir("autortrasy");
    trasaMapy901(a.slozka, trasy + "/okruh.t");
    odpovezSlozkou(trasy);
    a.prikazy->GenerujObrazkyTras();
    ASSERT_TRUE(waitFor([&] { return a.dobehl(); }));
    EXPECT_EQ(QImageReader(trasy + "/okruh - mapa.jpg").size(), QSize(1382, 709));
    EXPECT_TRUE(QFileInfo::exists(trasy + "/okruh - profil.jpg"));
    EXPECT_TRUE(a.nast.PesiZnaceniMapa && a.nast.Meritko) << "the settings stay the user's";
}
