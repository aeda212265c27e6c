// The map editor's windows offscreen: the place editor's runs and what they
// journal, its notations, imports and heights; the point, split and seam
// dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <atomic>
#include <mutex>
#include <string>

#include "editor/PravidlaMista.h"
#include "editor/Rozdeleni.h"
#include "editor/ui/TFCesta.h"
#include "editor/ui/TFMisto.h"
#include "editor/ui/TFObjekt.h"
#include "editor/ui/TFProfilTvar.h"
#include "editor/ui/TFRozdeleni.h"
#include "editor/ui/TFSev.h"
#include "editor/ui/TFSpojenaOblast.h"
#include "editor/ui/TNahledMapy.h"
#include "language/TZpravy.h"
#include "map/TMapa.h"
#include "model/Formaty.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/THlavickaOblasti.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "regions/Upravy.h"
#include "settings/TFNast.h"
#include "support/Formulare.h"
#include "support/OblastUprav.h"
#include "support/TestServers.h"

using namespace bltest;

namespace {

QLineEdit* pole(QWidget* d, const char* jmeno) { return prvek<QLineEdit>(d, jmeno); }
void klikni(QWidget* d, const char* tlacitko) { QTest::mouseClick(prvek<QPushButton>(d, tlacitko), Qt::LeftButton); }

// A region of three places ({0, 1, 3}) and one path, the catalogue, the
// vocabulary and the place editor.
struct SMistem : ::testing::Test {
    TOblast o;
    TStat stat;
    TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TUzel* a = misto(o, 0, "Ústí", 16.50, 49.40, 300);
    TUzel* b = misto(o, 1, "Bor", 16.52, 49.40, 320);
    TUzel* c = misto(o, 3, "Lhota", 16.51, 49.42, 310);
    THrana* ab = cesta(o, 10, a, b, 1.5);
    TFMisto f;

    // A new place as the caller makes it: appended, then edited in mode 0.
    TUzel* novy()
    {
        auto* u = new TUzel();
        u->ID = -1;
        o.Uzly.Pridej(u);
        return u;
    }
};

// A new place: its id, "Min", the height's limit, what OK journals, the
// position in the four notations and every tab.
TEST_F(SMistem, NaObrazovceANewPlaceIsCheckedAndJournalledOnOk)
{
    // An empty region's first place gets 0.
    {
        TOblast prazdna;
        auto* u = new TUzel();
        prazdna.Uzly.Pridej(u);
        naDialogu([](QWidget* d) {
            EXPECT_EQ(pole(d, "EID")->text(), "0");
            klikni(d, "BStorno");
        });
        EXPECT_FALSE(f.Zobraz(0, &prazdna, u, &stat, nazvy));
        EXPECT_TRUE(prazdna.Upravy.empty());
    }

    TUzel* u = novy();
    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        EXPECT_EQ(pole(d, "EID")->text(), "4") << "the largest id + 1";
        klikni(d, "BMinID");
        EXPECT_EQ(pole(d, "EID")->text(), "2");
        pole(d, "ENazev")->setText("Pramen");
        pole(d, "ESirka")->setText("49.5");
        pole(d, "EDelka")->setText("16.25");
        EXPECT_DOUBLE_EQ(u->Y, 49.5) << "the boxes write into the place at once";

        auto* zapis = prvek<QComboBox>(d, "CZapis");
        auto* karty = prvek<QTabWidget>(d, "PCData");
        for (int i = 0; i < karty->count(); ++i) {
            karty->setCurrentIndex(i);
            snimek(d, "TFMisto_" + karty->widget(i)->objectName());
        }
        zapis->setCurrentIndex(1);
        EXPECT_EQ(pole(d, "ESirka5")->text(), "49");
        EXPECT_EQ(pole(d, "ESirka6")->text(), "30.0000");
        EXPECT_EQ(pole(d, "EDelka6")->text(), "15.0000");
        snimek(d, "TFMisto_Minuty");
        zapis->setCurrentIndex(2);
        EXPECT_EQ(pole(d, "ESirka1")->text(), "49");
        EXPECT_EQ(pole(d, "ESirka2")->text(), "30");
        EXPECT_EQ(pole(d, "ESirka3")->text(), "0.00");
        EXPECT_EQ(prvek<QComboBox>(d, "CSirka4")->currentIndex(), 0);
        snimek(d, "TFMisto_Vteriny");
        zapis->setCurrentIndex(3);
        EXPECT_FALSE(pole(d, "EVse")->text().isEmpty());
        pole(d, "EVse")->setText("49.5N, 16.25W");
        EXPECT_EQ(pole(d, "EDelka")->text(), "-16.25");
        snimek(d, "TFMisto_Vse");
        pole(d, "EVse")->setText("49.5N, 16.25E");
        zapis->setCurrentIndex(0);

        pole(d, "EVyska")->setText("10000.5");
        klikni(d, "BOK");
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>{pravidlamista::Zprava(pravidlamista::TChyba::ChybnaVyska)});
        EXPECT_TRUE(d->isVisible()) << "refused: the dialog stays";
        pole(d, "EVyska")->setText("10000");
        klikni(d, "BOK");
    });
    ASSERT_TRUE(f.Zobraz(0, &o, u, &stat, nazvy));
    EXPECT_EQ(u->ID, 2);
    EXPECT_DOUBLE_EQ(u->Vyska, 10000);
    EXPECT_DOUBLE_EQ(u->X, 16.25);
    ASSERT_FALSE(o.Upravy.empty());
    EXPECT_EQ(o.Upravy.back(), "VYTVORENI " + u->UlozDoTextu());
}

// Mode 1: OK with nothing changed still journals the place before and after;
// a kind the editor does not make is refused and Storno gives every value
// back.
TEST_F(SMistem, NaObrazovceAnEditIsJournalledOrUndoneByStorno)
{
    const std::string pred = b->UlozDoTextu();
    naDialogu([](QWidget* d) { klikni(d, "BOK"); });
    ASSERT_TRUE(f.Zobraz(1, &o, b, &stat, nazvy));
    ASSERT_EQ(o.Upravy.size(), 1u);
    EXPECT_EQ(o.Upravy.back(), "UPRAVA " + pred + "@@@" + pred);

    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        EXPECT_TRUE(pole(d, "EID")->isReadOnly());
        pole(d, "ENazev")->setText("Borek");
        auto* druh = prvek<QComboBox>(d, "CTyp");
        druh->setCurrentIndex(81);
        emit druh->activated(81);
        EXPECT_EQ(b->TypMista, 81);
        klikni(d, "BOK");
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>{pravidlamista::Zprava(pravidlamista::TChyba::ChybnyDruh)});
        klikni(d, "BStorno");
    });
    EXPECT_FALSE(f.Zobraz(1, &o, b, &stat, nazvy));
    EXPECT_EQ(b->UlozDoTextu(), pred);
    EXPECT_EQ(o.Upravy.size(), 1u);

    // View mode: nothing to type, Esc is OK, nothing journalled. The map
    // still zooms: a step per 120 of the wheel or part of it, as in the
    // path editor.
    naDialogu([](QWidget* d) {
        EXPECT_TRUE(pole(d, "ENazev")->isReadOnly());
        EXPECT_FALSE(prvek<QPushButton>(d, "BStorno")->isVisible());
        snimek(d, "TFMisto_Prohlizeni");
        auto* mapa = prvek<TNahledMapy>(d, "IMapa");
        ASSERT_TRUE(mapa->Mapa());
        const QPointF stred(mapa->width() / 2.0, mapa->height() / 2.0);
        struct Pripad {
            int delta;
            double krat;  // the zoom after it, from before the first
        };
        const double pred = mapa->Mapa()->BoduNaStupenX;
        for (const Pripad& p : {Pripad{-60, 1 / 1.2}, Pripad{-240, 1 / (1.2 * 1.2 * 1.2)}, Pripad{130, 1 / 1.2}}) {
            QWheelEvent kolo(stred, mapa->mapToGlobal(stred), {}, {0, p.delta}, Qt::NoButton, {}, Qt::NoScrollPhase,
                             false);
            QApplication::sendEvent(mapa, &kolo);
            EXPECT_NEAR(mapa->Mapa()->BoduNaStupenX / pred, p.krat, 1e-6) << p.delta;
        }
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_TRUE(f.Zobraz(2, &o, b, &stat, nazvy));
    EXPECT_EQ(o.Upravy.size(), 1u);
}

// The last point of a GPX track with heights gives the position and the
// height; a file that cannot be read says so and changes nothing.
TEST_F(SMistem, ImportsTakeTheFirstOrLastPointOfAFile)
{
    const QString slozka = freshDir("import-mista");
    const std::string gpx = (slozka + "/stopa.gpx").toStdString();
    {
        QFile s(QString::fromStdString(gpx));
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write("<?xml version=\"1.0\"?><gpx version=\"1.1\"><trk><trkseg>"
                "<trkpt lat=\"49.1\" lon=\"16.1\"><ele>300</ele></trkpt>"
                "<trkpt lat=\"49.2\" lon=\"16.2\"><ele>412</ele></trkpt>"
                "</trkseg></trk></gpx>");
    }
    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        f.Importuj(gpx, true);
        EXPECT_EQ(pole(d, "EVyska")->text(), "412");
        EXPECT_EQ(pole(d, "ESirka")->text(), "49.2");
        EXPECT_EQ(pole(d, "EDelka")->text(), "16.2");
        f.Importuj(gpx, false);
        EXPECT_EQ(pole(d, "EVyska")->text(), "300");
        EXPECT_TRUE(zpravy.texts().empty());
        f.Importuj((slozka + "/chybi.plt").toStdString(), true);
        EXPECT_EQ(zpravy.texts().size(), 1u);
        EXPECT_EQ(pole(d, "ESirka")->text(), "49.1");
        klikni(d, "BOK");
    });
    ASSERT_TRUE(f.Zobraz(1, &o, c, &stat, nazvy));
    EXPECT_DOUBLE_EQ(c->Vyska, 300);
    EXPECT_DOUBLE_EQ(c->Y, 49.1);
}

// The height from the elevation service: a failed look-up shows the
// connection error and keeps the height; one that never answers ends with
// Storno at once, the window answering meanwhile.
TEST_F(SMistem, TheHeightFromTheServiceOrTheOldOne)
{
    std::atomic<bool> mlci{false};
    TestServer server(
        [&](const TestRequest&) { return mlci ? TestResponse::never() : TestResponse(500, "chyba"); },
        TestServer::Tls::Matching);
    ASSERT_TRUE(server.ok()) << server.error();
    TFNast nast;
    nast.AdresaVyskoveSluzby = server.baseUrl();
    nast.KlicVyskoveSluzby = "k";
    nast.CASoubor = TestCertificates::get().caFile.toStdString();
    TFNast* puvodni = FNast;
    FNast = &nast;

    bl::ScopedMessageRecorder zpravy;
    const auto cekani = [] {
        QWidget* w = QApplication::activeModalWidget();
        return w && w->objectName() == "FCekani" ? w : nullptr;
    };
    naDialogu([&](QWidget* d) {
        ASSERT_TRUE(prvek<QPushButton>(d, "BImportSRTM")->isEnabled());
        klikni(d, "BImportSRTM");
        ASSERT_TRUE(waitFor([&] { return !zpravy.texts().empty(); }));
        const std::string text = zpravy.texts()[0];
        EXPECT_EQ(text.rfind(NahradText(Zpravy().VyskovaSluzba.ChybaSpojeni, "#",
                                        NahradText(Zpravy().Sit.ChybaServeru, "#", "500")),
                             0),
                  0u)
            << text;
        EXPECT_EQ(pole(d, "EVyska")->text(), "310") << "never 0 m";

        mlci = true;
        const int dotazu = server.requestCount();
        klikni(d, "BImportSRTM");
        ASSERT_TRUE(waitFor([&] { return cekani() && server.requestCount() > dotazu; }));
        QTest::mouseClick(prvek<QPushButton>(cekani(), "BStorno"), Qt::LeftButton);
        EXPECT_TRUE(waitFor([&] { return !cekani(); }));
        // The look-up is dropped, long before its stall timeout of 15 s would drop it.
        EXPECT_TRUE(waitFor([&] { return server.hangUps() == 1; }, 10000));
        EXPECT_EQ(pole(d, "EVyska")->text(), "310");
        EXPECT_EQ(zpravy.texts().size(), 1u);
        klikni(d, "BOK");
    });
    EXPECT_TRUE(f.Zobraz(1, &o, c, &stat, nazvy));
    EXPECT_DOUBLE_EQ(c->Vyska, 310);
    FNast = puvodni;
}

// The point dialog: a map point in the three notations and back.
TEST(TFProfilTvar, NaObrazovceAMapPointInItsNotations)
{
    TFProfilTvar f;
    QString sirka = QStringLiteral("50.123456"), delka = QStringLiteral("16.5");
    naDialogu([](QWidget* d) {
        auto* zapis = prvek<QComboBox>(d, "CZapis");
        EXPECT_TRUE(zapis->isVisible());
        zapis->setCurrentIndex(2);
        EXPECT_EQ(pole(d, "ESirka1")->text(), "50");
        EXPECT_EQ(pole(d, "ESirka2")->text(), "7");
        EXPECT_EQ(pole(d, "ESirka3")->text(), "24.44");
        snimek(d, "TFProfilTvar_Vteriny");
        zapis->setCurrentIndex(1);
        EXPECT_EQ(pole(d, "ESirka5")->text(), "50");
        EXPECT_EQ(pole(d, "ESirka6")->text(), "7.4074");
        snimek(d, "TFProfilTvar_Minuty");
        pole(d, "ESirka6")->setText("7.40740");
        EXPECT_EQ(pole(d, "E1")->text(), "50.123457");
        zapis->setCurrentIndex(0);
        klikni(d, "BOK");
    });
    ASSERT_TRUE(f.Zobraz(1, 1, sirka, delka));
    EXPECT_EQ(sirka, "50.123457");

    // A new profile point: km and m, no notation.
    naDialogu([](QWidget* d) {
        EXPECT_FALSE(prvek<QComboBox>(d, "CZapis")->isVisible());
        EXPECT_EQ(pole(d, "E1")->text(), "0.0");
        snimek(d, "TFProfilTvar_Profil");
        klikni(d, "BStorno");
    });
    QString km = QStringLiteral("1"), m = QStringLiteral("2");
    EXPECT_FALSE(f.Zobraz(0, 0, km, m));
    EXPECT_EQ(km + ";" + m, "1;2") << "Storno hands nothing back";
}

// Splitting: the proposal, the distance counted from either end, a
// distance beyond the path refused.
TEST(TFRozdeleni, NaObrazovceTheSplitPointFromEitherEnd)
{
    TOblast o;
    TUzel* a = misto(o, 1, "A", 16.0, 49.0);
    TUzel* b = misto(o, 2, "B", 16.0, 49.1);
    THrana* ab = cesta(o, 1, a, b, 2);
    ab->CasTam = 60;
    ab->CasZpet = 40;
    TUzel p;
    p.X = 16.0;
    p.Y = 49.0251;
    TFRozdeleni f;
    naDialogu([](QWidget* d) {
        // The proposal's times (15 and 10, cut) stay when the distance is
        // typed.
        EXPECT_EQ(pole(d, "EDelka")->text(), "0.502");
        pole(d, "EDelka")->setText("0.5");
        snimek(d, "TFRozdeleni");
        prvek<QRadioButton>(d, "RBMisto2")->setChecked(true);
        klikni(d, "BOK");
    });
    double km = 0;
    int tam = 0, zpet = 0;
    ASSERT_TRUE(f.Zobraz(ab, &p, km, tam, zpet));
    EXPECT_DOUBLE_EQ(km, 1.5);
    EXPECT_EQ(tam, 45);
    EXPECT_EQ(zpet, 30);

    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        EXPECT_EQ(pole(d, "EDelka")->text(), "1") << "no place yet: the middle";
        pole(d, "EDelka")->setText("2");
        klikni(d, "BOK");
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>{"Překročena délka cesty"});
        klikni(d, "BStorno");
    });
    EXPECT_FALSE(f.Zobraz(ab, nullptr, km, tam, zpet));
    EXPECT_DOUBLE_EQ(km, 1.5) << "Storno hands nothing back";
}

// The seam dialogs read every box before writing: a box that holds no
// whole number leaves the record as it was.
TEST(TFSev, NaObrazovceABoxThatIsNoNumberChangesNothing)
{
    TFSev f;
    TSev sev;
    sev.CisloOblasti = 901;
    sev.IdMista = 5;
    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        EXPECT_EQ(pole(d, "EIDOblasti")->text(), "901");
        pole(d, "EIDOblasti")->setText("902");
        pole(d, "EIDUzlu")->setText("abc");
        snimek(d, "TFSev");
        klikni(d, "BOK");
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().FSev.ChybneId});
        klikni(d, "BStorno");
    });
    EXPECT_FALSE(f.Zobraz(sev, nullptr));
    EXPECT_EQ(sev.CisloOblasti, 901);
    EXPECT_EQ(sev.IdMista, 5);
    naDialogu([](QWidget* d) {
        pole(d, "EIDUzlu")->setText("7");
        klikni(d, "BOK");
    });
    EXPECT_TRUE(f.Zobraz(sev, nullptr));
    EXPECT_EQ(sev.IdMista, 7);

    TFSpojenaOblast s;
    TSpojOblast spoj;
    spoj.CisloOblasti = 12;
    spoj.Strana = 1;
    zpravy.clear();
    naDialogu([&](QWidget* d) {
        EXPECT_EQ(prvek<QComboBox>(d, "CPoloha")->currentIndex(), 1);
        prvek<QComboBox>(d, "CPoloha")->setCurrentIndex(2);
        pole(d, "EIDOblasti")->setText("abc");
        snimek(d, "TFSpojenaOblast");
        klikni(d, "BOK");
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().FSpojenaOblast.ChybneId});
        klikni(d, "BStorno");
    });
    EXPECT_FALSE(s.Zobraz(spoj, nullptr, VychoziNazvyKonstant()));
    EXPECT_EQ(spoj.CisloOblasti, 12);
    EXPECT_EQ(spoj.Strana, 1);
}

}  // namespace

namespace {

// The notations chosen and the import folder last from run to run; an index
// outside the list counts as missing.
TEST(OknaEditoru, TheNotationsAndTheImportFolderAreKept)
{
    bl::IniStore ini(freshDir("stav-editoru") + "/a.ini");
    ini.writeInt("FMisto", "Zapis", 2);
    ini.writeString("FMisto", "AdresarOtevreni", "/data/gps");
    ini.writeInt("FProfilTvar", "Zapis", 7);
    TFMisto m;
    TFProfilTvar p;
    m.NactiStav(ini);
    p.NactiStav(ini);
    EXPECT_EQ(prvek<QComboBox>(&m, "CZapis")->currentIndex(), 2);
    EXPECT_TRUE(prvek<QWidget>(&m, "PVteriny")->isVisibleTo(&m));
    EXPECT_FALSE(prvek<QWidget>(&m, "PDesetiny")->isVisibleTo(&m));
    EXPECT_EQ(m.AdresarOtevreni(), "/data/gps");
    EXPECT_EQ(prvek<QComboBox>(&p, "CZapis")->currentIndex(), 0);

    prvek<QComboBox>(&m, "CZapis")->setCurrentIndex(3);
    prvek<QComboBox>(&p, "CZapis")->setCurrentIndex(1);
    bl::IniStore zapsane(ini.path() + "x");
    m.UlozStav(zapsane);
    p.UlozStav(zapsane);
    EXPECT_EQ(zapsane.readInt("FMisto", "Zapis", -1), 3);
    EXPECT_EQ(zapsane.readString("FMisto", "AdresarOtevreni", ""), "/data/gps");
    EXPECT_EQ(zapsane.readInt("FProfilTvar", "Zapis", -1), 1);
}

// The record editors wire their widgets to their slots in their forms, by
// name: a name that does not resolve is only a warning while the form is
// built, and the button would do nothing.
std::mutex zpravyQtZamek;
QStringList zpravyQt;
void zachytZpravu(QtMsgType, const QMessageLogContext&, const QString& zprava)
{
    const std::lock_guard z(zpravyQtZamek);
    zpravyQt << zprava;
}

TEST(OknaEditoru, TheRecordEditorsFormsReachTheirSlots)
{
    zpravyQt.clear();
    const QtMessageHandler predtim = qInstallMessageHandler(zachytZpravu);
    {
        TFMisto m;
        TFCesta c;
        TFObjekt o;
    }
    qInstallMessageHandler(predtim);
    EXPECT_TRUE(zpravyQt.filter(QStringLiteral("QObject::connect")).isEmpty()) << zpravyQt.join('\n').toStdString();
}

}  // namespace
