// Closing the main window and the saved window state.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTreeWidget>

#include "mainwindow/ui/TPrikazyOblasti.h"
#include "language/TZpravy.h"
#include "language/ui/StavFormularu.h"
#include "mainwindow/HlavniOkno.h"
#include "platform/Folders.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "support/TestSupport.h"

using namespace bltest;

// One window is closed twice. Cancel must leave the route, the map and the places list as they
// were; No then lets the same window close, so the refused attempt left nothing half released.
TEST(UkonceniProgramu, CancelKeepsTheProgramRunningUnchanged)
{
    HlavniOkno h;
    const std::string soubor = TrasaVzoroveMapy(h.slozka, "vylet.t");
    h.Zobraz(QString::fromStdString(soubor));
    ASSERT_TRUE(h->Stav().Trasa());
    h->Stav().NastavTrasaZmenena(true);
    // Kept to compare addresses: the route after Cancel must be the same object, not an equal one
    // read again.
    const TTrasa* trasa = h->Stav().Trasa();
    const int radku = prvek<QTreeWidget>(*h, "LVPruchoziMista")->topLevelItemCount();
    {
        // This recorder lives only in the block, so the question answered with Cancel does not mix
        // with the one the second close asks.
        bl::ScopedMessageRecorder zpravy;
        zpravy.queueAnswer(bl::AnswerCancel);
        EXPECT_FALSE(h->close());
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().Form1.UlozitTrasu});
    }
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(h->Stav().Trasa(), trasa);
    EXPECT_TRUE(h->JeOtevrenaMapa());
    EXPECT_EQ(prvek<QTreeWidget>(*h, "LVPruchoziMista")->topLevelItemCount(), radku);
    EXPECT_FALSE(bl::settingsStore().hasSection("Form1")) << "nothing is written before the close is granted";

    bl::ScopedMessageRecorder zpravy;
    zpravy.queueAnswer(bl::AnswerNo);
    EXPECT_TRUE(h->close());
    EXPECT_FALSE(h->JeOtevrenaMapa());
    EXPECT_FALSE(h->Stav().Oblast());
    EXPECT_FALSE(h->Stav().Trasa());
    // The region is already gone here, so its number must have been taken while the map was still
    // open.
    EXPECT_EQ(bl::IniStore().readString("Form1", "OtevrenaOblast"), "901");
}

// The sanitizer build runs this too: every window lets the map go before
// the region is deleted, and the private temporary folder goes.
TEST(UkonceniProgramu, ClosingWithARouteOnAJoinedMapReleasesEverything)
{
    HlavniOkno h;
    const std::string soubor = TrasaVzoroveMapy(h.slozka, "vylet.t");
    int uvolneni = 0;
    // Connected before the map opens, so the count also takes in releases caused by opening and
    // joining; it is set back to zero just before the close.
    QObject::connect(&h->Stav(), &TStavProgramu::UvolneniMapy, [&] { ++uvolneni; });
    h.Zobraz(QString::fromStdString(soubor));
    h->PrikazyOblasti().PripojOblast(902);
    ASSERT_EQ(h->Stav().Oblast()->Soubor, "901;902");
    ASSERT_TRUE(h->Stav().Trasa());
    h->Polozka("MPravitko")->trigger();
    ASSERT_TRUE(h.pravitko->isVisible());
    const QString docasna = bl::Folders::tempFolder();
    // One file lies in a subfolder and one beside it, so the folder can only go if its contents
    // are removed recursively.
    QDir().mkpath(docasna + "trasa");
    writeFileBytes(docasna + "trasa/obrazek.png", "x");
    writeFileBytes(docasna + "trasa.html", "x");
    uvolneni = 0;
    bl::ScopedMessageRecorder zpravy;
    zpravy.queueAnswer(bl::AnswerNo);  // the route searched again over the joined map
    EXPECT_TRUE(h->close());
    EXPECT_GE(uvolneni, 1);
    EXPECT_FALSE(h.pravitko->isVisible());
    EXPECT_EQ(h.pravitko->Mapa(), nullptr);
    EXPECT_FALSE(QDir(docasna).exists());
    EXPECT_FALSE(h->Stav().Mapa());
    EXPECT_FALSE(h->Stav().Oblast());
    EXPECT_EQ(bl::IniStore().readString("Form1", "OtevrenaOblast"), "901;902");
    // The window is destroyed while the rest of the fixture still lives and after the region is
    // gone, so a pointer it had kept would be used here, where the sanitizer sees it.
    h.okno.reset();
}

TEST(UlozenyStavOken, ReopensTheInstalledMapsOfTheLastRun)
{
    struct Pripad {
        const char* ulozeno;
        bool otevirat;
        const char* otevreno;  // null: nothing opened
    };
    // Only 901 and 902 are installed. From "901;999;902" the unknown 999 is dropped and the others
    // keep their order, and the empty item in "901;;902" is passed over. "999" alone leaves
    // nothing to open, and the last case has a good map but the switch off.
    for (const Pripad& p : {Pripad{"901;999;902", true, "901;902"}, Pripad{"901;;902", true, "901;902"},
                            Pripad{"902", true, "902"}, Pripad{"", true, nullptr}, Pripad{"999", true, nullptr},
                            Pripad{"901", false, nullptr}}) {
        HlavniOkno h({"901", "902"}, [&](bl::IniStore& s) {
            s.writeString("Form1", "OtevrenaOblast", p.ulozeno);
            s.writeBool("Prostredi", "OtevreniOblasti", p.otevirat);
        });
        // The switch is set in the live settings as well, because this test does not call Nacti()
        // to read it from the store.
        h.nastaveni->OtevreniOblasti = p.otevirat;
        h.Zobraz();
        EXPECT_EQ(h->JeOtevrenaMapa(), p.otevreno != nullptr) << p.ulozeno;
        if (p.otevreno) {
            EXPECT_EQ(h->Stav().Oblast()->Soubor, p.otevreno);
            EXPECT_EQ(casovac(*h, "TUvod")->interval(), 100);
        } else {
            EXPECT_EQ(casovac(*h, "TUvod")->interval(), 1000);
        }
        h.DokonciUvod();
        EXPECT_EQ(h.dotazuNaMapy, p.otevreno ? 0 : 1) << "the open-map dialog only without a map";
    }
}

TEST(UlozenyStavOken, AMaximisedWindowKeepsItsNormalPlaceAndSize)
{
    HlavniOkno h({"901"}, [](bl::IniStore& s) {
        s.writeInt("Form1", "X", 30);
        s.writeInt("Form1", "Y", 40);
        s.writeInt("Form1", "Sirka", 700);
        s.writeInt("Form1", "Vyska", 500);
    });
    h.Zobraz();
    EXPECT_EQ(h->size(), QSize(700, 500));
    h->showMaximized();
    // The window system may apply the maximised state later, through events, so they are handled
    // before the state is checked.
    QCoreApplication::processEvents();
    ASSERT_TRUE(h->isMaximized());
    // Saved while still maximised: writing the current geometry would store the screen's size
    // instead of 700 x 500.
    h->UlozNastaveni();
    const bl::IniStore ulozene;
    EXPECT_EQ(ulozene.readString("Form1", "Maximalizovano"), "1");
    EXPECT_EQ(ulozene.readString("Form1", "X"), "30");
    EXPECT_EQ(ulozene.readString("Form1", "Y"), "40");
    EXPECT_EQ(ulozene.readString("Form1", "Sirka"), "700");
    EXPECT_EQ(ulozene.readString("Form1", "Vyska"), "500");

    HlavniOkno znovu({"901"}, [](bl::IniStore& s) { s.load(); });
    znovu.Zobraz();
    EXPECT_TRUE(znovu->isMaximized());
}

// On a monitor of 144 pixels per inch that Qt does not scale, sizes are
// stored at 96 and restored at 144.
TEST(Dpi144UlozenyStav, SizesAreStoredAt96PixelsPerInch)
{
    ASSERT_EQ(PixeluNaPalec(nullptr), 144);
    {
        HlavniOkno h({"901"});
        h.Zobraz();
        // At 144 pixels per inch a stored size is the real one times 96/144: 1200 x 900 becomes
        // 800 x 600, and the column of 150 becomes 100.
        h->resize(1200, 900);
        prvek<QTreeWidget>(*h, "LVItinerar")->setColumnWidth(0, 150);
        prvek<QTreeWidget>(*h, "LVItinerar")->setColumnWidth(1, 0);
        h.nastaveni->Sloupec[1] = false;
        // Column 1 is hidden and 0 wide on screen. Its remembered 33 is already a stored width, so
        // it must be written unscaled and not replaced by the 0.
        h.nastaveni->SirkaSloupce[1] = 33;
        EXPECT_TRUE(h->close());
        const bl::IniStore ulozene;
        EXPECT_EQ(ulozene.readString("Form1", "Sirka"), "800");
        EXPECT_EQ(ulozene.readString("Form1", "Vyska"), "600");
        EXPECT_EQ(h.nastaveni->SirkaSloupce[0], 100);
        EXPECT_EQ(ulozene.readString("Itinerar", "SirkaSloupce0"), "100");
        EXPECT_EQ(ulozene.readString("Itinerar", "SirkaSloupce1"), "33") << "a hidden column keeps its width";
    }
    HlavniOkno h({"901"}, [](bl::IniStore& s) { s.load(); });
    h.nastaveni->Nacti();
    // Set after Nacti(), which could otherwise put a stored map folder in place of this fixture's.
    h.nastaveni->SlozkaMap = h.slozka;
    h.Zobraz();
    EXPECT_EQ(h->width(), 1200);
    EXPECT_EQ(h->height(), 900);
    EXPECT_EQ(prvek<QTreeWidget>(*h, "LVItinerar")->columnWidth(0), 150);
}

// Four starts give one position: the saved position is the frame's, and it is
// restored as the frame's, whether or not the window system adds a frame.
TEST(UlozenyStavOken, FourStartsGiveOnePosition)
{
    std::vector<QPoint> ramce;
    for (int start = 0; start < 4; ++start) {
        HlavniOkno h({"901"}, [&](bl::IniStore& s) {
            // Only the first start is given a position; each later one loads what the start before
            // it saved, so an error would add up. If the client area's corner were saved but
            // restored as the frame's, a title bar of 20 pixels would give Y 155, 175, 195, 215.
            if (start == 0) {
                s.writeInt("Form1", "X", 130);
                s.writeInt("Form1", "Y", 155);
            } else {
                s.load();
            }
        });
        h.Zobraz();
        QCoreApplication::processEvents();
        ramce.push_back(PoziceOkna(h.okno.get()));
        EXPECT_TRUE(h->close());
        const bl::IniStore ulozene;
        // The default of -1 makes a missing key fail here.
        EXPECT_EQ(QPoint(ulozene.readInt("Form1", "X", -1), ulozene.readInt("Form1", "Y", -1)), QPoint(130, 155))
            << "start " << start;
    }
    EXPECT_EQ(ramce, std::vector<QPoint>(4, QPoint(130, 155)));
}
