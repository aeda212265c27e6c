// The mouse and the keyboard on the main window's map: single and double
// clicks that add to the route, the zoom rectangle, the wheel, the keys,
// and the path tool of the edit mode.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QProgressBar>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "mainwindow/Planovani.h"
#include "mainwindow/ui/TFPravitko.h"
#include "editor/TNastrojeMapy.h"
#include "editor/ui/TFCesta.h"
#include "editor/ui/TFMisto.h"
#include "editor/ui/TPrikazyUprav.h"
#include "language/TZpravy.h"
#include "mainwindow/ui/TPanelMapy.h"
#include "map/TMapa.h"
#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUzel.h"
#include "regions/HledaniTrasy.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routing/PodminkyHledani.h"
#include "routing/VyskovaSluzba.h"
#include "platform/MessageService.h"
#include "settings/TFNast.h"
#include "support/TestServers.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"

using namespace bltest;

namespace {

struct SMapouNaObrazovce : SMapou901 {
    TMapa& mapa() { return *h->Stav().Mapa(); }
    TPanelMapy* panel() { return prvek<TPanelMapy>(*h, "PBMapa"); }
    // The ruler window opened as a map tool of the given mode.
    void nastroj(int rezim)
    {
        h->Polozka("MPravitko")->trigger();
        h.pravitko->Zobraz(rezim, h->Polozka("MPravitko"), h->Polozka("BPravitko"), h->Stav().Mapa(), h->Stav().Trasa(),
                           prvek<QProgressBar>(*h, "Progress"), [this] { h->Prekresli(nullptr, false); });
    }

    QPoint bod(const TUzel* u)
    {
        int x = 0, y = 0;
        mapa().SouradniceNaBod(u->X, u->Y, x, y);
        return panel()->ZObrazu(QPoint(x, y)).toPoint();
    }
    // A place on the screen with no other place within `r` pixels.
    TUzel* samotneMisto(int r, const std::vector<TUzel*>& krome = {})
    {
        for (const TUzelMapy& z : mapa().UzlyMapy) {
            if (std::find(krome.begin(), krome.end(), z.Uzel) != krome.end() || z.Uzel->PocetHran() == 0)
                continue;
            if (z.x < 40 || z.y < 40 || z.x > panel()->SirkaObrazu() - 40 || z.y > panel()->VyskaObrazu() - 40)
                continue;
            if (mapa().NajdiUzel(z.x, z.y, r, true, true, true) != z.Uzel)
                continue;
            bool sam = true;
            for (const TUzelMapy& j : mapa().UzlyMapy)
                if (j.Uzel != z.Uzel && std::abs(j.x - z.x) <= r && std::abs(j.y - z.y) <= r)
                    sam = false;
            if (sam)
                return z.Uzel;
        }
        return nullptr;
    }
    // A point where nothing but the map lies within `r` pixels.
    QPoint prazdneMisto(int r)
    {
        for (int y = 60; y < panel()->VyskaObrazu() - 60; y += 7)
            for (int x = 60; x < panel()->SirkaObrazu() - 60; x += 7)
                if (!mapa().NajdiUzel(x, y, r, true, true, true) && !mapa().NajdiHranu(x, y, r))
                    return panel()->ZObrazu(QPoint(x, y)).toPoint();
        ADD_FAILURE() << "no empty point";
        return {};
    }
    void dvojklik(const QPoint& p)
    {
        QTest::mouseClick(panel(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(panel(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(panel(), Qt::LeftButton, {}, p);
    }
    void kolecko(int delta)
    {
        QWheelEvent e(QPointF(100, 100), panel()->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(panel(), &e);
    }
    void priblizNa(const TUzel* u)
    {
        h->Stav().Mapa()->ZobrazUzel(u);
        h->Prekresli();
    }
};

}  // namespace

TEST_F(SMapouNaObrazovce, AClickWaitsForTheDoubleClickAndPutsARoutePlaceBetweenItsNeighbours)
{
    naplnPruchozi({misto("Horní Zálesí"), misto("Horní Zálesí, vysílač")});
    h->Planovani().NajdiTrasu(false, true);
    ASSERT_TRUE(h->Stav().Trasa());
    // An inner place of the route that stands alone on the screen.
    TUzel* p = nullptr;
    const std::vector<TUzel*> trasa(h->Stav().Trasa()->Uzly->begin(), h->Stav().Trasa()->Uzly->end());
    for (size_t i = 1; i + 1 < trasa.size() && !p; ++i)
        if (mapa().NajdiUzel(bod(trasa[i]).x(), bod(trasa[i]).y(), 10, true, true, false) == trasa[i])
            p = trasa[i];
    ASSERT_TRUE(p);
    QTest::mouseClick(panel(), Qt::LeftButton, {}, bod(p));
    EXPECT_TRUE(casovac(*h, "TMapaClick")->isActive());
    EXPECT_EQ(pruchozi().size(), 2u);
    // The double-click interval has passed: the timer fires.
    h->TMapaClickTimer();
    EXPECT_EQ(pruchozi(), (std::vector<std::string>{"Horní Zálesí", p->Nazev, "Horní Zálesí, vysílač"}));
    ASSERT_EQ(prvek<QTreeWidget>(*h, "LVPruchoziMista")->selectedItems().size(), 1);
    EXPECT_EQ(MistoRadku(prvek<QTreeWidget>(*h, "LVPruchoziMista")->selectedItems().front()), p);
    // Planned again through it.
    EXPECT_NE(std::find(h->Stav().Trasa()->Uzly->begin(), h->Stav().Trasa()->Uzly->end(), p), h->Stav().Trasa()->Uzly->end());

    // A double click adds a place at once; the single click never comes.
    prvek<QTreeWidget>(*h, "LVPruchoziMista")->clearSelection();
    TUzel* q = samotneMisto(20, trasa);
    ASSERT_TRUE(q);
    dvojklik(bod(q));
    // The timer of the single click is stopped: no click follows.
    EXPECT_FALSE(casovac(*h, "TMapaClick")->isActive());
    EXPECT_EQ(pruchozi().back(), q->Nazev);
    EXPECT_EQ(pruchozi().size(), 4u);
}

TEST_F(SMapouNaObrazovce, DoubleClickOnADistantPathAddsBothEndsNearerFirstAndTheLegTakesThatPath)
{
    TUzel* a = misto("Horní Zálesí");
    naplnPruchozi({a});
    priblizNa(a);
    // A long piece of a passable path far from places, away from A.
    THrana* e = nullptr;
    QPoint kde;
    for (const THranaMapy& z : mapa().HranyMapy) {
        const int x = int((z.x1 + z.x2) / 2), y = int((z.y1 + z.y2) / 2);
        if (std::hypot(z.x2 - z.x1, z.y2 - z.y1) < 40 || x < 40 || y < 40 || z.Hrana->Uzel1 == a ||
            z.Hrana->Uzel2 == a || z.Hrana->TypCesty < 3)
            continue;
        if (mapa().NajdiUzel(x, y, 20, true, true, true) || mapa().NajdiHranu(x, y, 20) != z.Hrana)
            continue;
        e = z.Hrana;
        kde = panel()->ZObrazu(QPoint(x, y)).toPoint();
        break;
    }
    ASSERT_TRUE(e);
    dvojklik(kde);
    const auto mista = plan().PruchoziMista();
    ASSERT_EQ(mista.size(), 3u);
    EXPECT_TRUE((mista[1] == e->Uzel1 && mista[2] == e->Uzel2) || (mista[1] == e->Uzel2 && mista[2] == e->Uzel1));
    // The leg between the two ends is the path itself.
    ASSERT_TRUE(h->Stav().Trasa());
    const std::vector<TUzel*> u(h->Stav().Trasa()->Uzly->begin(), h->Stav().Trasa()->Uzly->end());
    const std::vector<THrana*> c(h->Stav().Trasa()->Hrany->begin(), h->Stav().Trasa()->Hrany->end());
    const auto i = std::find(u.begin(), u.end(), mista[1]) - u.begin();
    ASSERT_LT(size_t(i + 1), u.size());
    EXPECT_EQ(c[size_t(i)], e);
    EXPECT_EQ(u[size_t(i + 1)], mista[2]);
    // The nearer end is reached first: the way to the other is no shorter.
    double kPrvnimu = 0;
    for (long k = 0; k < i; ++k)
        kPrvnimu += c[size_t(k)]->Delka;
    TUkazateleNaHrany prime;
    TUkazateleNaUzly zadna;
    const TNalezenaTrasa kDruhemu =
        h->Stav().Oblast()->NajdiTrasuMeziUzly(a, mista[2], zadna, PodminkyZNastaveni(*h.nastaveni, false), prime);
    ASSERT_TRUE(kDruhemu);
    EXPECT_LE(kPrvnimu, kDruhemu.Trasa->Delka + 1e-9);
}

TEST_F(SMapouNaObrazovce, TheZoomRectangleKeepsThePanelsShapeAndZoomsToWhatWasDragged)
{
    const int w = panel()->SirkaObrazu(), v = panel()->VyskaObrazu();
    struct Pripad {
        QPoint od, k, ocekavany;
    };
    const double e = double(w) / v;
    const Pripad pripady[] = {
        // Too flat: the height follows; too narrow: the width follows; both
        // in the direction of the drag.
        {{10, 10}, {210, 20}, {210, int(std::lround(10 + 200 / e))}},
        {{300, 300}, {280, 100}, {int(std::lround(300 - 200 * e)), 100}},
        {{50, 50}, {50, 150}, {50, 150}},
        {{50, 50}, {150, 50}, {150, 50}},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(TForm1::UpravPomerObdelniku(w, v, p.od.x(), p.od.y(), p.k.x(), p.k.y()), p.ocekavany)
            << p.od.x() << "," << p.od.y() << " " << p.k.x() << "," << p.k.y();

    // The dragged piece fills the view from its top-left corner.
    double zapad = 0, sever = 0, vychod = 0, jih = 0;
    mapa().BodNaSouradnice(230, 200, zapad, sever);
    mapa().BodNaSouradnice(330, 260, vychod, jih);
    const double pred = mapa().BoduNaStupenX;
    QTest::mousePress(panel(), Qt::LeftButton, Qt::ControlModifier, QPoint(230, 200));
    QTest::mouseMove(panel(), QPoint(330, 260));
    EXPECT_EQ(panel()->Obdelnik().size(), 5);
    QTest::mouseRelease(panel(), Qt::LeftButton, Qt::ControlModifier, QPoint(330, 260));
    EXPECT_TRUE(panel()->Obdelnik().isEmpty());
    EXPECT_GT(mapa().BoduNaStupenX, pred * 2);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    mapa().SouradniceNaBod(zapad, sever, x1, y1);
    mapa().SouradniceNaBod(vychod, jih, x2, y2);
    EXPECT_NEAR(x1, 0, 2);
    EXPECT_NEAR(y1, 0, 2);
    // Wider than the panel: the width fits, the height is within.
    EXPECT_NEAR(x2, w, 2);
    EXPECT_LT(y2, v);

    // A drag without height zooms nothing.
    const double po = mapa().BoduNaStupenX;
    QTest::mousePress(panel(), Qt::MiddleButton, {}, QPoint(100, 100));
    QTest::mouseMove(panel(), QPoint(250, 100));
    QTest::mouseRelease(panel(), Qt::MiddleButton, {}, QPoint(250, 100));
    EXPECT_EQ(mapa().BoduNaStupenX, po);
}

TEST_F(SMapouNaObrazovce, TheWheelZoomsByWholeStepsAndTouchpadPartsAddUp)
{
    struct Pripad {
        std::vector<int> delty;
        int kroku;  // net steps in
    };
    const Pripad pripady[] = {{{120}, 1}, {{-120}, -1}, {{60, 60}, 1}, {{40, 40}, 0}, {{40}, 1}, {{240}, 2},
                              {{-50, -50, -50}, -1}, {{30}, 0}, {{-120}, -1}};
    for (const Pripad& p : pripady) {
        const double pred = mapa().BoduNaStupenX;
        for (int d : p.delty)
            kolecko(d);
        EXPECT_NEAR(mapa().BoduNaStupenX / pred, std::pow(1.2, p.kroku), 1e-9) << p.delty.front();
    }
    // The steps draw once, after they pause.
    EXPECT_TRUE(casovac(*h, "TZoomMapa")->isActive());
}

TEST_F(SMapouNaObrazovce, CtrlArrowsAndThePageKeysScrollTheMap)
{
    const double celaMapa = mapa().BoduNaStupenX;
    priblizNa(misto("Horní Senetářov"));
    ASSERT_TRUE(prvek<QScrollBar>(*h, "SBMapaHoriz")->isEnabled() && prvek<QScrollBar>(*h, "SBMapaVert")->isEnabled());
    struct Pripad {
        QWidget* kam;
        Qt::Key klavesa;
        Qt::KeyboardModifiers klavesy;
        int dx, dy;  // sign of the move of the view's corner (east, south)
    };
    const Pripad pripady[] = {
        {prvek<QLineEdit>(*h, "EMisto"), Qt::Key_Right, Qt::ControlModifier, 1, 0},
        {prvek<QLineEdit>(*h, "EMisto"), Qt::Key_Left, Qt::ControlModifier, -1, 0},
        {prvek<QTreeWidget>(*h, "LVPruchoziMista"), Qt::Key_Down, Qt::ControlModifier, 0, 1},
        {prvek<QTreeWidget>(*h, "LVPruchoziMista"), Qt::Key_Up, Qt::ControlModifier, 0, -1},
        {panel(), Qt::Key_PageDown, Qt::NoModifier, 0, 1},
        {panel(), Qt::Key_PageUp, Qt::NoModifier, 0, -1},
        {panel(), Qt::Key_Right, Qt::NoModifier, 1, 0},
    };
    for (const Pripad& p : pripady) {
        const double x = mapa().LevaDelka, y = mapa().HorniSirka;
        QTest::keyClick(p.kam, p.klavesa, p.klavesy);
        // More than a pixel counts as a move.
        const auto znamenko = [](double d, double pixel) { return d > pixel ? 1 : d < -pixel ? -1 : 0; };
        EXPECT_EQ(znamenko(mapa().LevaDelka - x, 1 / mapa().BoduNaStupenX), p.dx) << p.klavesa;
        EXPECT_EQ(znamenko(y - mapa().HorniSirka, 1 / mapa().BoduNaStupenY), p.dy) << p.klavesa;
    }
    // Ctrl + numpad "*" shows the whole map again.
    QTest::keyClick(prvek<QLineEdit>(*h, "EMisto"), Qt::Key_Asterisk, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(mapa().BoduNaStupenX, celaMapa);
}

TEST_F(SMapouNaObrazovce, ThePathToolKeepsItsHeightQueueOnItsPointsAndNeverEndsAtItsStart)
{
    priblizNa(misto("Horní Senetářov"));
    TUzel* start = samotneMisto(8);
    ASSERT_TRUE(start);
    TUzel* cil = samotneMisto(8, {start});
    ASSERT_TRUE(cil);
    FCesta = new TFCesta(h.okno.get());
    int dialogu = 0;
    // The path dialog answered: OK or Storno.
    const auto odpovez = [&dialogu](const char* tlacitko) {
        naOkne(QStringLiteral("FCesta_1"), [&dialogu, tlacitko](QWidget* d) {
            ++dialogu;
            QTest::mouseClick(prvek<QPushButton>(d, tlacitko), Qt::LeftButton);
        });
    };
    TOblast& o = *h->Stav().Oblast();
    const int cest = o.Hrany.Pocet();
    const TNastrojeMapy& nastroje = h->PrikazyUprav().Nastroje();
    nastroj(2);

    const auto klik = [this](const QPoint& p) {
        QTest::mouseClick(panel(), Qt::LeftButton, {}, p);
        QTest::qWait(1);
    };
    // The queue points at the new path's points as they are after every
    // point, though each new point moves them.
    klik(bod(start));
    ASSERT_TRUE(nastroje.NovaCesta());
    EXPECT_EQ(nastroje.NovaCesta()->Uzel1, start);
    const QPoint prazdne = prazdneMisto(10);
    for (int i = 1; i <= 3; ++i) {
        klik(prazdne + QPoint(i * 3, 0));
        ASSERT_TRUE(nastroje.VyskyNoveCesty());
        ASSERT_EQ(nastroje.VyskyNoveCesty()->Pocet(), i);
        for (int k = 0; k < i; ++k) {
            EXPECT_EQ((*nastroje.VyskyNoveCesty())[k].height, &nastroje.NovaCesta()->BodyProfilu->Bod(k)->Y);
            EXPECT_EQ((*nastroje.VyskyNoveCesty())[k].x, &nastroje.NovaCesta()->BodyTvaru->Bod(k)->X);
        }
    }
    // Back at its own start: not an end (no dialog opens).
    klik(bod(start));
    EXPECT_EQ(dialogu, 0);
    ASSERT_TRUE(nastroje.NovaCesta());
    EXPECT_EQ(nastroje.NovaCesta()->Uzel2, nullptr);

    // Esc drops the path: the queue goes with it.
    odpovez("BStorno");
    QTest::keyClick(prvek<QLineEdit>(*h, "EMisto"), Qt::Key_Escape);
    EXPECT_EQ(dialogu, 1);
    EXPECT_FALSE(nastroje.NovaCesta());
    EXPECT_FALSE(nastroje.VyskyNoveCesty());
    EXPECT_EQ(o.Hrany.Pocet(), cest);

    // A path from one place to another is finished at the second.
    const int maxId = o.Hrany.MaxId();
    odpovez("BOK");
    nastroj(2);
    klik(bod(start));
    klik(prazdne);
    klik(bod(cil));
    EXPECT_EQ(dialogu, 2);
    ASSERT_EQ(o.Hrany.Pocet(), cest + 1);
    const THrana* dana = o.Hrany.Posledni();
    EXPECT_EQ(dana->ID, maxId + 1) << "a new path";
    EXPECT_EQ(dana->Uzel1, start);
    EXPECT_EQ(dana->Uzel2, cil);
    EXPECT_GT(dana->Delka, 0);
    // No height came (no service): the profile keeps none of its zeros.
    EXPECT_EQ(dana->BodyProfilu->Pocet(), 0);
    EXPECT_EQ(dana->BodyTvaru->Pocet(), 1);
    EXPECT_FALSE(nastroje.NovaCesta());
}

// The heights of a new place and of a new path's points come from the
// elevation service on a worker behind a wait: the window keeps answering,
// Storno goes on without them, a failed look-up says so and leaves the
// heights unknown, and closing the program ends a look-up that never does.
TEST_F(SMapouNaObrazovce, ToolHeightsComeFromTheServiceBehindAWait)
{
    constexpr int predZaseknutim = 10000;  // well below the look-up's stall timeout of 15 s
    enum class Sluzba { Vysky, Chyba, Nesmysl, Mlci };
    std::atomic<Sluzba> rezim{Sluzba::Vysky};
    TestServer server(
        [&](const TestRequest& r) {
            if (rezim == Sluzba::Mlci)
                return TestResponse::never();
            if (rezim == Sluzba::Chyba)
                return TestResponse(500, "chyba");
            if (rezim == Sluzba::Nesmysl)
                return TestResponse(200, "<html>Bad gateway<");
            // One height per point asked ("lat,lon|lat,lon").
            const std::string mista = r.query.substr(r.query.find("locations=") + 10);
            std::string xml = "<ElevationResponse><status>OK</status>";
            for (size_t i = 0, n = std::count(mista.begin(), mista.begin() + mista.find('&'), '|') + 1; i < n; ++i)
                xml += "<result><elevation>" + std::to_string(411 + i) + ".6</elevation></result>";
            return TestResponse(200, xml + "</ElevationResponse>");
        },
        TestServer::Tls::Matching);
    ASSERT_TRUE(server.ok()) << server.error();
    h.nastaveni->AdresaVyskoveSluzby = server.baseUrl();
    h.nastaveni->KlicVyskoveSluzby = "klic";
    h.nastaveni->CASoubor = TestCertificates::get().caFile.toStdString();

    // The place editor shows the height it was given, and is cancelled.
    FMisto = new TFMisto(h.okno.get());
    std::vector<double> vysky;
    const auto odpovezMisto = [&vysky] {
        naOkne(QStringLiteral("FMisto_1"), [&vysky](QWidget* d) {
            vysky.push_back(prvek<QLineEdit>(d, "EVyska")->text().replace(',', '.').toDouble());
            QTest::mouseClick(prvek<QPushButton>(d, "BStorno"), Qt::LeftButton);
        });
    };
    const QPoint prazdne = prazdneMisto(10);
    const auto noveMisto = [&](bool dialog = true) {
        if (dialog)
            odpovezMisto();
        nastroj(1);
        QTest::mouseClick(panel(), Qt::LeftButton, {}, prazdne);
    };
    const auto cekani = [] {
        QWidget* w = QApplication::activeModalWidget();
        return w && w->objectName() == "FCekani" ? w : nullptr;
    };
    bl::ScopedMessageRecorder zpravy;

    noveMisto();
    ASSERT_TRUE(waitFor([&] { return vysky.size() == 1; }));
    EXPECT_EQ(vysky.back(), 412) << "rounded to whole metres";
    EXPECT_TRUE(zpravy.texts().empty());

    rezim = Sluzba::Chyba;
    noveMisto();
    ASSERT_TRUE(waitFor([&] { return vysky.size() == 2; }));
    EXPECT_EQ(vysky.back(), 0) << "unknown, not a height of 0 m";
    ASSERT_EQ(zpravy.texts().size(), 1u);
    EXPECT_EQ(zpravy.texts()[0].rfind(Zpravy().VyskovaSluzba.VyskyNezjisteny, 0), 0u) << zpravy.texts()[0];
    EXPECT_NE(zpravy.texts()[0].find("500"), std::string::npos) << "with the reason";
    zpravy.clear();
    // A reply that is no answer of the service: the message says so.
    rezim = Sluzba::Nesmysl;
    noveMisto();
    ASSERT_TRUE(waitFor([&] { return vysky.size() == 3; }));
    ASSERT_EQ(zpravy.texts().size(), 1u);
    EXPECT_NE(zpravy.texts()[0].find(Zpravy().VyskovaSluzba.OdpovedBezVysek), std::string::npos)
        << zpravy.texts()[0];
    zpravy.clear();

    // A service that never answers: the wait shows while the window goes on
    // taking events, and Storno goes on at once without the height.
    rezim = Sluzba::Mlci;
    int dotazu = server.requestCount();
    noveMisto();
    ASSERT_TRUE(waitFor([&] { return cekani() && server.requestCount() > dotazu; }));
    EXPECT_TRUE(vysky.size() == 3);
    saveScreenshot(cekani(), "FCekani_VyskyMista");
    QTest::mouseClick(prvek<QPushButton>(cekani(), "BStorno"), Qt::LeftButton);
    ASSERT_EQ(vysky.size(), 4u);
    EXPECT_EQ(vysky.back(), 0);
    // The look-up is dropped, long before its stall timeout would drop it.
    EXPECT_TRUE(waitFor([&] { return server.hangUps() == 1; }, predZaseknutim));
    EXPECT_TRUE(zpravy.texts().empty());

    // A new path: its points' heights in one request, those that came kept.
    TUzel* start = samotneMisto(8);
    ASSERT_TRUE(start);
    TUzel* cil = samotneMisto(8, {start});
    ASSERT_TRUE(cil);
    // The path editor shows the profile it was given, and is cancelled.
    FCesta = new TFCesta(h.okno.get());
    std::vector<std::vector<double>> profily;
    const auto novaCesta = [&] {
        naOkne(QStringLiteral("FCesta_1"), [&profily](QWidget* d) {
            std::vector<double> p;
            const QTreeWidget* profil = prvek<QTreeWidget>(d, "LVProfil");
            for (int i = 0; i < profil->topLevelItemCount(); ++i)
                p.push_back(profil->topLevelItem(i)->text(2).replace(',', '.').toDouble());
            profily.push_back(p);
            QTest::mouseClick(prvek<QPushButton>(d, "BStorno"), Qt::LeftButton);
        });
        nastroj(2);
        for (const QPoint& p : {bod(start), prazdne, prazdne + QPoint(4, 0), bod(cil)}) {
            QTest::mouseClick(panel(), Qt::LeftButton, {}, p);
            QTest::qWait(1);
        }
    };
    rezim = Sluzba::Vysky;
    dotazu = server.requestCount();
    const int cestStartu = start->PocetHran();
    novaCesta();
    ASSERT_TRUE(waitFor([&] { return profily.size() == 1; }));
    EXPECT_EQ(profily.back(), (std::vector<double>{412, 413}));
    EXPECT_EQ(server.requestCount(), dotazu + 1);
    EXPECT_EQ(start->PocetHran(), cestStartu) << "the cancelled path left its places";

    // Closing the program during a look-up that never ends takes no time.
    rezim = Sluzba::Mlci;
    dotazu = server.requestCount();
    noveMisto(false);
    ASSERT_TRUE(waitFor([&] { return cekani() && server.requestCount() > dotazu; }));
    QElapsedTimer t;
    t.start();
    h.okno.reset();  // waits for the look-up's thread
    EXPECT_LT(t.elapsed(), predZaseknutim);
    EXPECT_TRUE(waitFor([&] { return server.hangUps() == 2; }, predZaseknutim));
    EXPECT_EQ(vysky.size(), 4u);
}
