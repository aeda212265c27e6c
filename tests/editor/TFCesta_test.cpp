// The path editor offscreen: what its runs journal or give back, its ids,
// the shape and profile lists with their previews and mouse, GPS imports
// and the profile from a local elevation server.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

#include <string>
#include <vector>

#include "editor/PravidlaCesty.h"
#include "editor/ui/TFCesta.h"
#include "editor/ui/TFProfilTvar.h"
#include "editor/ui/TNahledMapy.h"
#include "editor/ui/TObrazProfilu.h"
#include "language/TZpravy.h"
#include "map/TMapa.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TUzel.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "regions/Upravy.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/TProfil.h"
#include "settings/TFNast.h"
#include "support/Formulare.h"
#include "support/OblastUprav.h"
#include "support/TestServers.h"

using namespace bltest;

namespace {

QLineEdit* pole(QWidget* d, const char* jmeno) { return prvek<QLineEdit>(d, jmeno); }
void klikni(QWidget* d, const char* tlacitko) { QTest::mouseClick(prvek<QPushButton>(d, tlacitko), Qt::LeftButton); }
QTreeWidget* seznam(QWidget* d, const char* jmeno) { return prvek<QTreeWidget>(d, jmeno); }

// Typed letters, each as the key's text (QTest types ASCII only).
void pis(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &k);
    }
}

std::vector<std::string> sloupec(QTreeWidget* t, int c)
{
    std::vector<std::string> r;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        r.push_back(t->topLevelItem(i)->text(c).toStdString());
    return r;
}

// Chooses the entry of the place in an end-place box as the user does.
void vyberMisto(QWidget* d, const char* box, const TUzel* u)
{
    auto* c = prvek<QComboBox>(d, box);
    for (int i = 0; i < c->count(); ++i)
        if (c->itemData(i).value<quintptr>() == quintptr(u)) {
            c->setCurrentIndex(i);
            emit c->activated(i);
            return;
        }
    ADD_FAILURE() << "no entry for " << u->Nazev;
}

// Three places in a row from south to north, a stamp among them, and one
// path of 2.5 km with a shape and a profile.
struct SCestou : ::testing::Test {
    TOblast o;
    TStat stat;
    TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TUzel* a = misto(o, 1, "Ústí", 16.50, 49.40, 300);
    TUzel* b = misto(o, 2, "Bor", 16.50, 49.42, 320);
    TUzel* c = misto(o, 3, "Lhota", 16.52, 49.41, 310);
    TUzel* znamka = [this] {
        TUzel* z = misto(o, 4, "Známka", 16.51, 49.41);
        z->TypMista = TypTuristickaZnamka;
        return z;
    }();
    THrana* ab = cesta(o, 10, a, b, 2.5, {{0.4, 300}, {1.0, 350}},
                       {{16.505, 49.405}, {16.51, 49.41}, {16.505, 49.415}});
    TFProfilTvar bod;
    TFCesta f;

    SCestou()
    {
        FProfilTvar = &bod;
    }
    ~SCestou() override { FProfilTvar = nullptr; }

    THrana* nova()
    {
        auto* h = new THrana();
        h->ID = -1;
        o.Hrany.Pridej(h);
        return h;
    }
};

}  // namespace

// Mode 1: Storno after choosing another end place gives the path its
// place back; OK writes exactly one line; view mode writes none; a pasted
// id that is no whole number keeps the old id and OK refuses it. The end
// places show their kinds' pictures (kind 0 has none).
TEST_F(SCestou, NaObrazovceAnEditIsJournalledOnceOrGivenBack)
{
    c->TypMista = 2;
    const std::string pred = ab->UlozDoTextu();
    naDialogu([&](QWidget* d) {
        auto* mista = prvek<QComboBox>(d, "CUzel1");
        for (int i = 0; i < mista->count(); ++i) {
            EXPECT_NE(mista->itemText(i), "Známka") << "no tourist stamp is offered";
            const auto* u = reinterpret_cast<const TUzel*>(mista->itemData(i).value<quintptr>());
            ASSERT_TRUE(u);
            EXPECT_EQ(mista->itemIcon(i).isNull(), u->TypMista == 0) << u->Nazev;
        }
        vyberMisto(d, "CUzel1", c);
        EXPECT_EQ(ab->Uzel1, c);
        EXPECT_EQ(c->HranyUzlu.Pocet(), 1);
        klikni(d, "BStorno");
    });
    EXPECT_FALSE(f.Zobraz(1, &o, &stat, ab, nazvy));
    EXPECT_EQ(ab->UlozDoTextu(), pred);
    EXPECT_EQ(ab->Uzel1, a);
    EXPECT_EQ(a->HranyUzlu.Pocet(), 1);
    EXPECT_EQ(c->HranyUzlu.Pocet(), 0);
    EXPECT_TRUE(o.Upravy.empty());

    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        EXPECT_TRUE(pole(d, "EID")->isReadOnly());
        pole(d, "EID")->setText("12.5");
        EXPECT_EQ(ab->ID, 10) << "the old id stays";
        klikni(d, "BOK");
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().FCesta.IDNevyplneno});
        pole(d, "EID")->setText("10");
        pole(d, "ENazev")->setText("Lesní");
        // Letters toggle markings: "Modrá pěší" and "Červená pěší" give 1, 2.
        QTreeWidget* pesi = seznam(d, "LVZnaceniPesi");
        pesi->setFocus();
        pis(pesi, QStringLiteral("mč"));
        EXPECT_EQ(ab->SeznamPesi->Kody(), (std::vector<int>{1, 2}));
        EXPECT_EQ(ab->ZnaceniPesi, 1);
        pis(pesi, QStringLiteral("čm"));
        EXPECT_TRUE(ab->SeznamPesi->Kody().empty());
        EXPECT_EQ(ab->ZnaceniPesi, 0);
        pis(pesi, QStringLiteral("n"));
        klikni(d, "BOK");
    });
    ASSERT_TRUE(f.Zobraz(1, &o, &stat, ab, nazvy));
    ASSERT_EQ(o.Upravy.size(), 1u);
    EXPECT_EQ(o.Upravy[0], upravy::Uprava(pred, ab->UlozDoTextu()));

    naDialogu([](QWidget* d) {
        EXPECT_FALSE(prvek<QPushButton>(d, "BStorno")->isVisible());
        EXPECT_FALSE(prvek<QComboBox>(d, "CUzel1")->isEnabled());
        EXPECT_EQ(prvek<QComboBox>(d, "CUzel1")->count(), 1);
        snimek(d, "TFCesta_Prohlizeni");
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_TRUE(f.Zobraz(2, &o, &stat, ab, nazvy));
    EXPECT_EQ(o.Upravy.size(), 1u);
}

// A new path: its id, its checks, the previews built once it is drawable,
// and "VYTVORENI" on OK; Storno leaves it in no place's paths.
TEST_F(SCestou, NaObrazovceANewPathIsCheckedAndCreated)
{
    THrana* h = nova();
    naDialogu([&](QWidget* d) {
        EXPECT_EQ(pole(d, "EID")->text(), "11");
        vyberMisto(d, "CUzel1", a);
        klikni(d, "BStorno");
    });
    EXPECT_FALSE(f.Zobraz(0, &o, &stat, h, nazvy));
    EXPECT_EQ(a->HranyUzlu.Pocet(), 1) << "only the old path";

    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        klikni(d, "BMinID");
        EXPECT_EQ(pole(d, "EID")->text(), "0");
        klikni(d, "BOK");
        vyberMisto(d, "CUzel1", a);
        vyberMisto(d, "CUzel2", a);
        klikni(d, "BOK");
        EXPECT_FALSE(f.Profil()) << "no preview of a path that is not drawable";
        vyberMisto(d, "CUzel2", c);
        pole(d, "EDelka")->clear();
        QTest::keyClicks(pole(d, "EDelka"), ".");
        EXPECT_EQ(pole(d, "EDelka")->text(), "0.");
        QTest::keyClicks(pole(d, "EDelka"), "8,5");
        EXPECT_EQ(pole(d, "EDelka")->text(), "0.85");
        EXPECT_TRUE(f.Profil());
        klikni(d, "BOK");
    });
    ASSERT_TRUE(f.Zobraz(0, &o, &stat, h, nazvy));
    EXPECT_EQ(zpravy.texts(), (std::vector<std::string>{Zpravy().FCesta.NezvolenaMista, Zpravy().FCesta.StejnaMista}));
    EXPECT_EQ(h->ID, 0);
    EXPECT_DOUBLE_EQ(h->Delka, 0.85);
    ASSERT_EQ(o.Upravy.size(), 1u);
    EXPECT_EQ(o.Upravy[0], upravy::Vytvoreni(h->UlozDoTextu()));
}

// The lists and the previews: a profile point added in order, the profile
// and shape reversed, the ends exchanged and back, a row dragged, the wheel
// and the markers of a selected row; a screenshot of each tab.
TEST_F(SCestou, NaObrazovceShapeAndProfileEditing)
{
    naDialogu([&](QWidget* d) {
        auto* karty = prvek<QTabWidget>(d, "PCData");
        QTreeWidget* tvar = seznam(d, "LVTvar");
        QTreeWidget* profil = seznam(d, "LVProfil");
        auto* mapa = prvek<TNahledMapy>(d, "IMapa");
        ASSERT_TRUE(mapa->Mapa());

        // The wheel: -240 zooms out twice.
        const double pred = mapa->Mapa()->BoduNaStupenX;
        const QPointF stred(mapa->width() / 2.0, mapa->height() / 2.0);
        QWheelEvent kolo(stred, mapa->mapToGlobal(stred), {}, {0, -240}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(mapa, &kolo);
        EXPECT_NEAR(pred / mapa->Mapa()->BoduNaStupenX, 1.2 * 1.2, 1e-6);
        QWheelEvent malo(stred, mapa->mapToGlobal(stred), {}, {0, -60}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(mapa, &malo);
        EXPECT_NEAR(pred / mapa->Mapa()->BoduNaStupenX, 1.2 * 1.2 * 1.2, 1e-6) << "a part of 120 zooms once";

        // A click on a shape point selects its row; a double click between
        // points 2 and 3 inserts the third row there.
        int px = 0, py = 0;
        mapa->Mapa()->SouradniceNaBod(16.505, 49.405, px, py);
        QTest::mouseClick(mapa, Qt::LeftButton, {}, QPoint(px, py));
        ASSERT_EQ(tvar->selectedItems().size(), 1);
        EXPECT_EQ(tvar->indexOfTopLevelItem(tvar->selectedItems().front()), 0);
        mapa->Mapa()->SouradniceNaBod(16.5075, 49.4125, px, py);
        QTest::mouseDClick(mapa, Qt::LeftButton, {}, QPoint(px, py));
        ASSERT_EQ(tvar->topLevelItemCount(), 4);
        EXPECT_NEAR(tvar->topLevelItem(2)->text(1).toDouble(), 49.4125, 1e-3);
        EXPECT_EQ(ab->BodyTvaru->Pocet(), 4);
        EXPECT_EQ(tvar->indexOfTopLevelItem(tvar->selectedItems().front()), 2);
        delete tvar->takeTopLevelItem(2);

        // A shape row selected shows the marker where it lies.
        tvar->clearSelection();
        tvar->topLevelItem(1)->setSelected(true);
        EXPECT_TRUE(mapa->Mapa()->ZobrazitZnacku);
        EXPECT_DOUBLE_EQ(mapa->Mapa()->Znacka.X, 16.51);
        snimek(d, "TFCesta_Tvar");

        // The profile: 0.7 goes into 0.4 / 1 at index 1 and is selected.
        karty->setCurrentWidget(prvek<QWidget>(d, "TSProfil"));
        naDialogu(
            [](QWidget* p) {
                pole(p, "E1")->setText("0.7");
                pole(p, "E2")->setText("330");
                klikni(p, "BOK");
            },
            d);
        klikni(d, "BProfilPridej");
        EXPECT_EQ(sloupec(profil, 1), (std::vector<std::string>{"0.4", "0.7", "1"}));
        ASSERT_EQ(profil->selectedItems().size(), 1);
        EXPECT_EQ(profil->indexOfTopLevelItem(profil->selectedItems().front()), 1);
        EXPECT_TRUE(f.Profil()->ZobrazitZnacku);
        EXPECT_DOUBLE_EQ(f.Profil()->AktualniBod.X, 0.7);
        EXPECT_EQ(ab->BodyProfilu->Pocet(), 3) << "applied to the path";
        snimek(d, "TFCesta_Profil");

        // Reversing shape and profile, then exchanging the ends twice.
        klikni(d, "BOtocVse");
        EXPECT_EQ(sloupec(profil, 1), (std::vector<std::string>{"1.5", "1.8", "2.1"}));
        EXPECT_EQ(sloupec(profil, 2), (std::vector<std::string>{"350", "330", "300"}));
        EXPECT_EQ(sloupec(tvar, 1).front(), "49.415");
        const std::string otoceno = ab->UlozDoTextu();
        klikni(d, "BOtocMista");
        EXPECT_EQ(ab->Uzel1, b);
        EXPECT_EQ(prvek<QComboBox>(d, "CUzel1")->currentText(), "Bor");
        klikni(d, "BOtocMista");
        EXPECT_EQ(ab->UlozDoTextu(), otoceno);

        // Dragging the third row onto the last: it ends last.
        tvar->clear();
        for (int i = 1; i <= 5; ++i) {
            auto* r = new QTreeWidgetItem(tvar);
            r->setText(1, QString::number(49.40 + i / 1000.0, 'f', 3));
            r->setText(2, QStringLiteral("16.5"));
        }
        tvar->clearSelection();
        tvar->topLevelItem(2)->setSelected(true);
        karty->setCurrentWidget(prvek<QWidget>(d, "TSTvar"));
        f.PretahniRadek(false, 4);
        EXPECT_EQ(sloupec(tvar, 1), (std::vector<std::string>{"49.401", "49.402", "49.404", "49.405", "49.403"}));
        ASSERT_EQ(ab->BodyTvaru->Pocet(), 5);
        EXPECT_DOUBLE_EQ(ab->BodyTvaru->Bod(4)->Y, 49.403);
        klikni(d, "BStorno");
    });
    EXPECT_FALSE(f.Zobraz(1, &o, &stat, ab, nazvy));
    EXPECT_EQ(ab->BodyProfilu->Pocet(), 2) << "Storno gives the profile back";
}

// The shape and profile of a GPS track with the length coefficient; a
// file that cannot be read changes nothing.
TEST_F(SCestou, ImportOfShapeAndProfile)
{
    const QString slozka = freshDir("import-tvaru");
    const std::string gpx = (slozka + "/stopa.gpx").toStdString();
    {
        QFile s(QString::fromStdString(gpx));
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write("<?xml version=\"1.0\"?><gpx version=\"1.1\"><trk><trkseg>"
                "<trkpt lat=\"49.4001\" lon=\"16.5001\"><ele>300</ele></trkpt>"
                "<trkpt lat=\"49.41\" lon=\"16.51\"><ele>330</ele></trkpt>"
                "<trkpt lat=\"49.4101\" lon=\"16.5199\"><ele>310</ele></trkpt>"
                "</trkseg></trk></gpx>");
    }
    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        prvek<QSpinBox>(d, "SEKoeficientDelky")->setValue(5);
        f.ImportujVse((slozka + "/chybi.gpx").toStdString());
        EXPECT_EQ(zpravy.texts().size(), 1u);
        EXPECT_EQ(ab->BodyTvaru->Pocet(), 3) << "a file not read changes nothing";
        f.ImportujVse(gpx);
        EXPECT_EQ(ab->Uzel2, c);
        EXPECT_EQ(prvek<QComboBox>(d, "CUzel2")->currentText(), "Lhota");
        EXPECT_EQ(seznam(d, "LVTvar")->topLevelItemCount(), 1);
        EXPECT_EQ(seznam(d, "LVProfil")->topLevelItemCount(), 1);
        EXPECT_EQ(pole(d, "EDelka")->text().toStdString(), bl::formatFloat(ab->Delka));
        klikni(d, "BOK");
    });
    ASSERT_TRUE(f.Zobraz(1, &o, &stat, ab, nazvy));
    EXPECT_EQ(ab->Uzel1, a);
    EXPECT_EQ(ab->Uzel2, c);
    EXPECT_EQ(b->HranyUzlu.Pocet(), 0);
}

// The profile from the shape over a local elevation server: the distances
// and the length with the coefficient; a server that fails keeps the old
// profile and length and says so.
TEST_F(SCestou, NaObrazovceHeightsFromTheService)
{
    std::atomic<bool> chyba{false};
    std::atomic<int> dotazu{0};
    TestServer server(
        [&](const TestRequest&) {
            ++dotazu;
            if (chyba)
                return TestResponse(500, "chyba");
            return TestResponse(200, "<?xml version=\"1.0\"?><ElevationResponse><status>OK</status>"
                                     "<result><elevation>401.4</elevation></result></ElevationResponse>");
        },
        TestServer::Tls::Matching);
    ASSERT_TRUE(server.ok()) << server.error();
    TFNast nast;
    nast.AdresaVyskoveSluzby = server.baseUrl();
    nast.KlicVyskoveSluzby = "k";
    nast.CASoubor = TestCertificates::get().caFile.toStdString();
    TFNast* puvodni = FNast;
    FNast = &nast;

    TOblast v;
    TUzel* p1 = misto(v, 1, "Dolní", 18.0, 49.5);
    TUzel* p2 = misto(v, 2, "Horní", 18.0, 49.52);
    THrana* h = cesta(v, 1, p1, p2, 3, {{1, 380}}, {{18.0, 49.51}});
    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        prvek<QTabWidget>(d, "PCData")->setCurrentIndex(1);
        klikni(d, "BImportSrtm");
        ASSERT_TRUE(waitFor([&] { return pole(d, "EDelka")->text() == "2.226"; }));
        EXPECT_EQ(sloupec(seznam(d, "LVProfil"), 1), std::vector<std::string>{"1.113"});
        EXPECT_EQ(sloupec(seznam(d, "LVProfil"), 2), std::vector<std::string>{"401"});
        prvek<QSpinBox>(d, "SEKoeficientDelky")->setValue(10);
        klikni(d, "BImportSrtm");
        ASSERT_TRUE(waitFor([&] { return pole(d, "EDelka")->text() == "2.449"; }));
        EXPECT_EQ(sloupec(seznam(d, "LVProfil"), 1), std::vector<std::string>{"1.224"});
        snimek(d, "TFCesta_ProfilSrtm");

        chyba = true;
        klikni(d, "BImportSrtm");
        ASSERT_TRUE(waitFor([&] { return !zpravy.texts().empty(); }));
        EXPECT_NE(zpravy.texts()[0].find("500"), std::string::npos) << zpravy.texts()[0];
        EXPECT_EQ(pole(d, "EDelka")->text(), "2.449");
        EXPECT_EQ(sloupec(seznam(d, "LVProfil"), 1), std::vector<std::string>{"1.224"});

        // No shape points: no request, the ends' distance.
        const int pred = dotazu;
        seznam(d, "LVTvar")->clear();
        klikni(d, "BImportSrtm");
        EXPECT_EQ(dotazu, pred);
        EXPECT_EQ(pole(d, "EDelka")->text(), "2.449");
        EXPECT_EQ(seznam(d, "LVProfil")->topLevelItemCount(), 0);
        klikni(d, "BOK");
    });
    EXPECT_TRUE(f.Zobraz(1, &v, &stat, h, nazvy));
    EXPECT_DOUBLE_EQ(h->Delka, 2.449);
    FNast = puvodni;
}

// Changed end places of a path that saved routes use: the question names
// both routes; No keeps the dialog open, Yes accepts and lets the saved
// routes be read again.
TEST_F(SCestou, ChangedEndsAskAboutSavedRoutes)
{
    o.UlozeneTrasy.reset(new TUkazateleNaTrasy);
    for (const char* nazev : {"Okruh", "Výlet"}) {
        auto* t = new TTrasa();
        t->Nazev = nazev;
        t->Hrany->Pridej(ab);
        o.UlozeneTrasy->Pridej(t);
    }
    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        vyberMisto(d, "CUzel1", c);
        zpravy.queueAnswer(bl::AnswerNo);
        klikni(d, "BOK");
        ASSERT_EQ(zpravy.texts().size(), 1u);
        EXPECT_NE(zpravy.texts()[0].find("\n \u2022 Okruh\n \u2022 Výlet"), std::string::npos) << zpravy.texts()[0];
        EXPECT_TRUE(d->isVisible());
        zpravy.queueAnswer(bl::AnswerYes);
        klikni(d, "BOK");
    });
    EXPECT_TRUE(f.Zobraz(1, &o, &stat, ab, nazvy));
    EXPECT_FALSE(o.UlozeneTrasy);
    EXPECT_EQ(ab->Uzel1, c);
}

// The profile marker dragged: between its neighbours the row takes the new
// distance and height; below 0 the row stays.
TEST_F(SCestou, NaObrazovceTheProfileMarkerIsDragged)
{
    naDialogu([&](QWidget* d) {
        prvek<QTabWidget>(d, "PCData")->setCurrentIndex(1);
        QTreeWidget* profil = seznam(d, "LVProfil");
        auto* obraz = prvek<TObrazProfilu>(d, "IProfil");
        ASSERT_TRUE(f.Profil());
        profil->topLevelItem(0)->setSelected(true);
        ASSERT_TRUE(f.Profil()->ZobrazitZnacku);
        const QPoint znacka = f.Profil()->BodNaPixel(0.4, 300);
        const QPoint cil = f.Profil()->BodNaPixel(0.7, 320);
        QTest::mousePress(obraz, Qt::LeftButton, {}, znacka);
        QTest::mouseMove(obraz, cil);
        snimek(d, "TFCesta_ProfilPresun");
        QTest::mouseRelease(obraz, Qt::LeftButton, {}, cil);
        EXPECT_NEAR(profil->topLevelItem(0)->text(1).toDouble(), 0.7, 0.02);
        EXPECT_NEAR(profil->topLevelItem(0)->text(2).toDouble(), 320, 2);
        EXPECT_NEAR(ab->BodyProfilu->Bod(0)->X, 0.7, 0.02);

        const QString pred = profil->topLevelItem(0)->text(1);
        const QPoint nyni = f.Profil()->BodNaPixel(profil->topLevelItem(0)->text(1).toDouble(), 320);
        const QPoint vlevo = f.Profil()->BodNaPixel(0, 320) - QPoint(15, 0);
        QTest::mousePress(obraz, Qt::LeftButton, {}, nyni);
        QTest::mouseRelease(obraz, Qt::LeftButton, {}, vlevo);
        EXPECT_EQ(profil->topLevelItem(0)->text(1), pred);
        klikni(d, "BStorno");
    });
    EXPECT_FALSE(f.Zobraz(1, &o, &stat, ab, nazvy));
}
