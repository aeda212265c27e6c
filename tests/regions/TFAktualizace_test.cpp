// The update dialog offscreen, against a local map server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

#include <atomic>
#include <functional>
#include <mutex>

#include "Generator.h"
#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "model/TData.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "regions/ui/TFAktualizace.h"
#include "regions/Upravy.h"
#include "support/ArchivyMap.h"
#include "support/FormTest.h"
#include "support/TestServers.h"
#include "support/TestSupport.h"

using namespace bltest;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

bool cekej(const std::function<bool()>& podminka, int ms = 15000) { return waitFor(podminka, ms); }

std::vector<QStringList> radky(QWidget* d)
{
    std::vector<QStringList> v;
    const auto* lv = child<QTreeWidget>(d, "LVOblasti");
    for (int i = 0; i < lv->topLevelItemCount(); ++i) {
        QStringList r;
        for (int s = 0; s < lv->columnCount(); ++s)
            r << lv->topLevelItem(i)->text(s);
        v.push_back(r);
    }
    return v;
}

void klikNaSloupec(QWidget* d, int sloupec)
{
    QHeaderView* h = child<QTreeWidget>(d, "LVOblasti")->header();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(sloupec) + h->sectionSize(sloupec) / 2, h->height() / 2));
}

// The map server: its list, and 901's archive. The list can change after
// the archive was served, as the server's does once a map is installed.
struct MapovyServer {
    std::mutex mutex;
    std::string seznam;
    std::string seznamPoStazeni;
    std::string archiv;
    int chybPredArchivem = 0;  // archive requests answered with 500 first
    int zastaveniMs = 0;       // the archive stalls half way for so long
    std::atomic<int> stazeniArchivu{0};
    TestServer server{[this](const TestRequest& r) {
        std::lock_guard lock(mutex);
        if (r.path == "/aktualizace.php")
            return TestResponse(200, stazeniArchivu > 0 && !seznamPoStazeni.empty() ? seznamPoStazeni : seznam);
        if (r.path == "/aktualizace/901.zip") {
            if (chybPredArchivem > 0) {
                --chybPredArchivem;
                return TestResponse(500, "chyba");
            }
            TestResponse a(200, archiv);
            a.stallMs = zastaveniMs;
            ++stazeniArchivu;
            return a;
        }
        return TestResponse(404, "");
    }};
};

class TFAktualizaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        slozka_ = freshDir("aktualizace").toStdString() + "/";
        auto stara = malaOblast(901, 1);
        ASSERT_TRUE(UlozVygenerovanouOblast(*stara, slozka_));
        writeFileBytes(q(slozka_ + "901.trs"), "moje trasy");
        {
            QFile f(q(slozka_ + "901.obl"));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.setFileTime(QDateTime(QDate(2020, 5, 2), QTime(8, 0)), QFileDevice::FileModificationTime);
        }
        nova_ = malaOblast(901, 2);
        const std::string archiv = archivZip({{"901.obl", nova_->ObsahSouboru()},
                                              {"901.dat", nova_->ProudMedii->Bajty()},
                                              {"901.trs", "trasy ze serveru"}});
        server_.archiv = archiv;
        velikost_ = std::to_string(archiv.size());
        server_.seznam = bl::cp1250::fromUtf8("901=Vzorová oblast;1.5.2030;" + velikost_ + "|");
        TNastaveniAktualizace n;
        n.SlozkaMap = slozka_;
        n.Adresa = server_.server.baseUrl();
        n.PripojeniMs = 2000;
        n.ZastaveniS = 1;
        f_.NastavNastaveni(n);
    }
    void nastav(const std::function<void(TNastaveniAktualizace&)>& zmena)
    {
        TNastaveniAktualizace n = f_.Nastaveni();
        zmena(n);
        f_.NastavNastaveni(n);
    }
    QString soubor(const std::string& jmeno) const { return q(slozka_ + jmeno); }
    // Asks for the list and waits for it: whether a map is offered.
    bool nacti(bool interaktivni)
    {
        QSignalSpy nacteno(&f_, &TFAktualizace::SeznamNacten);
        f_.NactiSeznam(&katalog_, interaktivni);
        EXPECT_TRUE(nacteno.count() > 0 || nacteno.wait(15000));
        return !nacteno.isEmpty() && nacteno.takeFirst().at(0).toBool();
    }

    std::string slozka_;
    std::string velikost_;
    std::unique_ptr<TOblast> nova_;
    MapovyServer server_;
    TStat katalog_;
    TFAktualizace f_;
};

}  // namespace

// The list: a newer version of an installed map and a map not installed;
// the buttons follow the check marks; a column clicked twice sorts
// descending.
TEST_F(TFAktualizaceTest, ListButtonsAndSorting)
{
    bl::ScopedMessageRecorder zpravy;
    server_.seznam = bl::cp1250::fromUtf8("901=Vzorová oblast;1.5.2030;2097152|902=Druhá oblast;2.6.2029;1572864|"
                                          "950=;1.1.2030;5|");
    EXPECT_EQ(f_.objectName(), "FAktualizace_1");
    ASSERT_TRUE(nacti(true));
    f_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f_));
    EXPECT_EQ(f_.windowTitle(), "Aktualizace map");
    EXPECT_EQ(radky(&f_), (std::vector<QStringList>{{"Druhá oblast", "902", "Nenainstalována", "2.6.2029", "1.5"},
                                                     {"Vzorová oblast", "901", "2.5.2020", "1.5.2030", "2"}}));
    EXPECT_TRUE(child<QPushButton>(&f_, "BOK")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(&f_, "BOznacVse")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(&f_, "BZrusOznaceni")->isEnabled());
    EXPECT_TRUE(child<QCheckBox>(&f_, "CBNacistUpravy")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(&f_, "CBUpozorneniNaAktualizace")->isChecked());
    saveScreenshot(&f_, "TFAktualizace");

    klikNaSloupec(&f_, 1);
    EXPECT_EQ(radky(&f_)[0][1], "901");
    klikNaSloupec(&f_, 1);
    EXPECT_EQ(radky(&f_)[0][1], "902");
    EXPECT_EQ(f_.RaditSloupec(), 1);
    EXPECT_FALSE(f_.RaditVzestupne());

    QTest::mouseClick(child<QPushButton>(&f_, "BZrusOznaceni"), Qt::LeftButton);
    EXPECT_FALSE(child<QPushButton>(&f_, "BOK")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(&f_, "BOznacVse")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(&f_, "BZrusOznaceni")->isEnabled());
    EXPECT_TRUE(zpravy.texts().empty());

    // The saved state keeps the sort and the check boxes.
    bl::IniStore ini(freshDir("ini_aktualizace") + "/a.ini");
    f_.UlozStav(ini);
    TFAktualizace g;
    g.NactiStav(ini);
    EXPECT_EQ(g.RaditSloupec(), 1);
    EXPECT_FALSE(g.RaditVzestupne());
    EXPECT_TRUE(g.UpozornovatNaAktualizace() == false);
}

// Nothing new: the list says so when asked from the dialog, not at
// start-up; an unreachable server is reported in both.
TEST_F(TFAktualizaceTest, CurrentMapsAndAnUnreachableServer)
{
    bl::ScopedMessageRecorder zpravy;
    server_.seznam = "901=Vzorová oblast;1.5.2019;10|";
    EXPECT_FALSE(nacti(true));
    EXPECT_FALSE(nacti(false));
    EXPECT_EQ(zpravy.texts(), (std::vector<std::string>{Zpravy().FAktualizace.MapyAktualni}));
    zpravy.clear();
    server_.server.stop();
    for (const bool interaktivni : {true, false}) {
        SCOPED_TRACE(interaktivni);
        zpravy.clear();
        EXPECT_FALSE(nacti(interaktivni));
        ASSERT_EQ(zpravy.messages().size(), 1u);
        // What to do, then the details.
        const std::string uvod = NahradText(Zpravy().FAktualizace.ChybaSpojeni, "#", Zpravy().Sit.NelzeSpojit);
        EXPECT_EQ(zpravy.messages()[0].text.rfind(uvod + " ", 0), 0u) << zpravy.messages()[0].text;
        EXPECT_GT(zpravy.messages()[0].text.size(), uvod.size() + 1);
        EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Error);
    }
}

// A server that never sends its list: the dialog shows that it waits,
// answers, and Storno ends the wait at once; so does the program's end. The
// request is dropped when the server sees the client hang up; one that missed
// the cancel would hold on until the stall timeout.
TEST_F(TFAktualizaceTest, AServerThatNeverSendsItsListHoldsNobody)
{
    constexpr int predZaseknutim = 10000;
    nastav([&](TNastaveniAktualizace& n) { n.ZastaveniS = 60; });
    TestServer mlcici([](const TestRequest&) { return TestResponse::never(); });
    ASSERT_TRUE(mlcici.ok()) << mlcici.error();
    whenModal([&](QWidget* d) {
        ASSERT_TRUE(cekej([&] { return mlcici.requestCount() == 1; }));
        EXPECT_TRUE(f_.NacitaSeznam());
        EXPECT_EQ(child<QProgressBar>(d, "Progress")->maximum(), 0);  // busy
        EXPECT_FALSE(child<QPushButton>(d, "BOK")->isEnabled());
        saveScreenshot(d, "TFAktualizace-cekani");
        QTest::mouseClick(child<QPushButton>(d, "BStorno"), Qt::LeftButton);
    });
    bl::ScopedMessageRecorder zpravy;
    nastav([&](TNastaveniAktualizace& n) { n.Adresa = mlcici.baseUrl(); });
    EXPECT_FALSE(f_.Zobraz(&katalog_));
    EXPECT_TRUE(cekej([&] { return mlcici.hangUps() == 1; }, predZaseknutim));
    EXPECT_FALSE(f_.NacitaSeznam());
    EXPECT_TRUE(zpravy.texts().empty());

    auto g = std::make_unique<TFAktualizace>();
    g->NastavNastaveni(f_.Nastaveni());
    g->NactiSeznam(nullptr, false);
    ASSERT_TRUE(cekej([&] { return mlcici.requestCount() == 2; }));
    QElapsedTimer t;
    t.start();
    g.reset();  // waits for the request's thread
    EXPECT_LT(t.elapsed(), predZaseknutim);
    EXPECT_TRUE(cekej([&] { return mlcici.hangUps() == 2; }, predZaseknutim));
    EXPECT_TRUE(zpravy.texts().empty());
}

// The whole update: the first download fails and the retry succeeds
// without a word; the new map is installed, the user's saved routes kept,
// the user's rename replayed, and the list then has nothing to offer.
TEST_F(TFAktualizaceTest, AnUpdateWithARetriedDownload)
{
    bl::ScopedMessageRecorder zpravy;
    server_.chybPredArchivem = 1;
    server_.seznamPoStazeni = bl::cp1250::fromUtf8("901=Vzorová oblast;1.1.2000;" + velikost_ + "|");
    const TUzel* misto = *nova_->Uzly.begin();
    auto prejmenovane = misto->VytvorKopii(-1);
    prejmenovane->Nazev = "Moje místo";
    writeFileBytes(soubor("901.txt"),
                   bl::cp1250::fromUtf8(upravy::Uprava(misto->UlozDoTextu(), prejmenovane->UlozDoTextu())) + "\r\n");
    katalog_.NactiHlavicky(slozka_);
    katalog_.VybraneOblasti.Pridej(katalog_.VsechnyOblasti.NajdiOblast(901));

    ASSERT_TRUE(nacti(true));
    f_.show();
    QTest::mouseClick(child<QPushButton>(&f_, "BOK"), Qt::LeftButton);
    EXPECT_TRUE(f_.Bezi());
    EXPECT_FALSE(child<QPushButton>(&f_, "BOK")->isEnabled());
    ASSERT_TRUE(cekej([&] { return !f_.Bezi() && !f_.NacitaSeznam(); }));

    EXPECT_EQ(zpravy.texts(),
              (std::vector<std::string>{"Tyto mapy byly aktualizovány:\nVzorová oblast (mapa 901, 1.5.2030)"}));
    EXPECT_TRUE(radky(&f_).empty());
    EXPECT_TRUE(f_.AktualizovanaOtevrena());
    EXPECT_EQ(child<QProgressBar>(&f_, "Progress")->value(), 0);
    EXPECT_EQ(readFileBytes(soubor("901.dat")), nova_->ProudMedii->Bajty());
    EXPECT_EQ(readFileBytes(soubor("901.trs")), "moje trasy");
    TOblast o;
    o.NastavSoubor("901");
    ASSERT_TRUE(o.NactiOblast(slozka_, true, true));
    EXPECT_EQ(o.Uzly.Pocet(), nova_->Uzly.Pocet());
    ASSERT_NE(o.Uzly.NajdiPodleId(misto->ID), nullptr);
    EXPECT_EQ(o.Uzly.NajdiPodleId(misto->ID)->Nazev, "Moje místo");
}

// The run ends with one message naming what it installed, also when the
// list still offers maps left unchecked.
TEST_F(TFAktualizaceTest, AnUpdateSaysWhatItInstalled)
{
    bl::ScopedMessageRecorder zpravy;
    const std::string jina = "902=Jiná oblast;3.4.2031;1000|";
    server_.seznam = bl::cp1250::fromUtf8("901=Vzorová oblast;1.5.2030;" + velikost_ + "|" + jina);
    server_.seznamPoStazeni = bl::cp1250::fromUtf8("901=Vzorová oblast;1.1.2000;" + velikost_ + "|" + jina);
    ASSERT_TRUE(nacti(false));
    f_.show();
    auto* lv = child<QTreeWidget>(&f_, "LVOblasti");
    ASSERT_EQ(lv->topLevelItemCount(), 2);
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        if (lv->topLevelItem(i)->text(1) == "902")
            lv->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    QTest::mouseClick(child<QPushButton>(&f_, "BOK"), Qt::LeftButton);
    ASSERT_TRUE(cekej([&] { return !f_.Bezi() && !f_.NacitaSeznam(); }));
    EXPECT_EQ(zpravy.texts(),
              (std::vector<std::string>{"Tyto mapy byly aktualizovány:\nVzorová oblast (mapa 901, 1.5.2030)"}));
    ASSERT_EQ(radky(&f_).size(), 1u);
    EXPECT_EQ(radky(&f_)[0][1], "902");
}

// A server that stops sending times out: the run ends with the error after
// the retry, and the dialog can be closed; closing during a run stops it.
// The server never goes on, so only the client's stall timeout (1 s) or its
// cancel end a download; a long stall timeout for the second run tells the
// cancel from the timeout.
TEST_F(TFAktualizaceTest, AStalledServerAndClosing)
{
    bl::ScopedMessageRecorder zpravy;
    server_.zastaveniMs = 24 * 3600 * 1000;
    ASSERT_TRUE(nacti(true));
    f_.show();
    QTest::mouseClick(child<QPushButton>(&f_, "BOK"), Qt::LeftButton);
    ASSERT_TRUE(cekej([&] { return !f_.Bezi() && !f_.NacitaSeznam(); }));
    EXPECT_EQ(server_.stazeniArchivu, 2);
    EXPECT_TRUE(cekej([&] { return server_.server.hangUps() == 2; }));
    ASSERT_EQ(zpravy.messages().size(), 1u);
    EXPECT_EQ(zpravy.messages()[0].text.rfind(
                  NahradText(Zpravy().FAktualizace.ChybaSpojeni, "#", Zpravy().Sit.VyprselCas), 0),
              0u)
        << zpravy.messages()[0].text;
    EXPECT_EQ(radky(&f_).size(), 1u);  // nothing was installed
    EXPECT_EQ(readFileBytes(soubor("901.trs")), "moje trasy");

    zpravy.clear();
    nastav([&](TNastaveniAktualizace& n) { n.ZastaveniS = 60; });
    QTest::mouseClick(child<QPushButton>(&f_, "BOK"), Qt::LeftButton);
    ASSERT_TRUE(f_.Bezi());
    ASSERT_TRUE(cekej([&] { return server_.stazeniArchivu >= 3; }));
    QTest::mouseClick(child<QPushButton>(&f_, "BStorno"), Qt::LeftButton);
    EXPECT_TRUE(f_.isVisible());  // until the worker has stopped
    ASSERT_TRUE(cekej([&] { return !f_.isVisible(); }, 10000));  // well within the stall timeout
    EXPECT_TRUE(cekej([&] { return server_.server.hangUps() == 3; }));
    EXPECT_FALSE(f_.Bezi());
    EXPECT_TRUE(zpravy.texts().empty());
}
