// The service record editor and the service log window, offscreen: the
// pick lists and the price box, records through the window, filters, km from
// a diary, the CSV table and the web page, damaged and unwritable files.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>

#include "diary/PodporaDeniku.h"
#include "diary/SeznamyVyberu.h"
#include "diary/TDenik.h"
#include "diary/TServis.h"
#include "diary/ui/TFServis.h"
#include "diary/ui/TFZaznam.h"
#include "export/VzhledStranky.h"
#include "export/ui/TFHtml.h"
#include "model/Slozky.h"
#include "platform/Cp1250.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "support/FileFailures.h"
#include "support/KontrolaStranek.h"
#include "support/Formulare.h"
#include "support/TestSupport.h"

using namespace std::string_literals;
using bltest::den;
using bltest::prvek;

namespace {

QDate datum(int d, int m, int r) { return QDate(r, m, d); }

// Answers the record editor: the fields given (null: as they are), then OK.
struct Vyplneni {
    QDate datum;
    const char* kolo = nullptr;
    const char* komponenta = nullptr;
    const char* cena = nullptr;
    const char* mena = nullptr;
    const char* popis = nullptr;
};

void vyplnZaznam(const Vyplneni& v, bool potvrdit = true)
{
    bltest::whenModal([v, potvrdit](QWidget* d) {
        ASSERT_EQ(d->objectName(), "FZaznam_1");
        if (v.datum.isValid())
            prvek<QDateEdit>(d, "DTDatum")->setDate(v.datum);
        if (v.kolo)
            prvek<QComboBox>(d, "CKolo")->setEditText(QString::fromUtf8(v.kolo));
        if (v.komponenta)
            prvek<QComboBox>(d, "CKomponenta")->setEditText(QString::fromUtf8(v.komponenta));
        if (v.cena)
            prvek<QLineEdit>(d, "ECena")->setText(QString::fromUtf8(v.cena));
        if (v.mena)
            prvek<QComboBox>(d, "CMena")->setEditText(QString::fromUtf8(v.mena));
        if (v.popis)
            prvek<QPlainTextEdit>(d, "MPoznamka")->setPlainText(QString::fromUtf8(v.popis));
        QTest::mouseClick(prvek<QPushButton>(d, potvrdit ? "BOK" : "BStorno"), Qt::LeftButton);
    });
}

QStringList sloupec(const QTreeWidget* s, int i)
{
    QStringList v;
    for (int r = 0; r < s->topLevelItemCount(); ++r)
        v << s->topLevelItem(r)->text(i);
    return v;
}

QStringList polozky(const QComboBox* c)
{
    QStringList v;
    for (int i = 0; i < c->count(); ++i)
        v << c->itemText(i);
    return v;
}

void smazSeznamy()
{
    for (const char* s : {SeznamKol, SeznamKomponent, SeznamMen})
        QFile::remove(QString::fromStdString(SlozkaDeniku()) + s);
}

// The program's record editor and the service log window.
struct SServisem : ::testing::Test {
    TFZaznam editor;
    TFServis okno;
    QTreeWidget* lv = nullptr;
    QString slozka;
    void SetUp() override
    {
        FZaznam = &editor;
        lv = prvek<QTreeWidget>(&okno, "LVZaznamy");
        slozka = bltest::freshDir("servis-okno");
        smazSeznamy();
    }
    void TearDown() override { FZaznam = nullptr; }

    // The window bound to the log file its saved state names, with a
    // default currency, as at the start of a run.
    static void zeStavu(TFServis& o, const std::string& nazev, const std::string& mena = {})
    {
        bl::IniStore ini(bltest::freshDir("servis-stav-okna") + "/stav.ini");
        ini.writeString("FServis", "NazevServisu", nazev);
        ini.writeString("FServis", "VychoziMena", mena);
        o.NactiStav(ini);
    }

    TZaznam* pridej(const Vyplneni& v)
    {
        vyplnZaznam(v);
        okno.PridejZaznam();
        return okno.Servis().empty() ? nullptr : okno.Servis().back().get();
    }
    // The totals panel's two values.
    QStringList soucty() const
    {
        return {prvek<QLabel>(&okno, "LCena2")->text(), prvek<QLabel>(&okno, "LPocet2")->text()};
    }
};

// The tests whose screenshots are taken again at 144 dpi.
struct SServisemNaObrazovce : SServisem {};

std::string svs(const QString& cesta, const std::string& bajty)
{
    bltest::writeFileBytes(cesta, bajty);
    return cesta.toStdString();
}

}  // namespace

// --- the record editor -----------------------------------------------------------------

TEST(TFZaznamNaObrazovce, PriceBoxPickListsAndWhatIsTakenOver)
{
    smazSeznamy();
    ASSERT_TRUE(UlozSeznamVyberu(SeznamKol, {"Kolo", "Silnička"}));
    TFZaznam f;
    TZaznam z;
    z.Datum = den(5, 3, 2020);
    z.Kolo = "Kolo";
    z.Cena = 12.346;
    z.NajetoKm = 420;
    bltest::whenModal([](QWidget* d) {
        auto* cena = prvek<QLineEdit>(d, "ECena");
        // Rounded to two decimals when shown.
        EXPECT_EQ(cena->text(), "12.35");
        cena->clear();
        QTest::keyClicks(cena, "1,5,3-a.");
        EXPECT_EQ(cena->text(), "1.53");
        cena->clear();
        QTest::keyClicks(cena, ".");
        EXPECT_EQ(cena->text(), "0.");
        cena->setText("12.35");

        // Typing a listed bike in other letters picks the item.
        auto* kolo = prvek<QComboBox>(d, "CKolo");
        EXPECT_EQ(polozky(kolo), (QStringList{"Kolo", "Silnička"}));
        auto* pridat = prvek<QPushButton>(d, "BPridatKolo");
        auto* odstranit = prvek<QPushButton>(d, "BOdstranitKolo");
        kolo->lineEdit()->clear();
        EXPECT_FALSE(pridat->isEnabled());
        EXPECT_FALSE(odstranit->isEnabled());
        kolo->lineEdit()->insert(QStringLiteral("silnič"));
        EXPECT_TRUE(pridat->isEnabled());
        QTest::keyClicks(kolo->lineEdit(), "ka");
        EXPECT_EQ(kolo->currentText(), "Silnička");
        EXPECT_FALSE(pridat->isEnabled());
        EXPECT_TRUE(odstranit->isEnabled());
        kolo->setEditText("Kolo");
        prvek<QPlainTextEdit>(d, "MPoznamka")->setPlainText(QString(300, QChar(u'ř')));
        EXPECT_EQ(prvek<QPlainTextEdit>(d, "MPoznamka")->toPlainText().size(), 256);
        prvek<QPlainTextEdit>(d, "MPoznamka")->setPlainText("Nový řetěz");
        bltest::saveScreenshot(d, "TFZaznam");
        // Enter in the description is the OK button.
        QTest::keyClick(prvek<QPlainTextEdit>(d, "MPoznamka"), Qt::Key_Return);
    });
    ASSERT_TRUE(f.Zobraz(z));
    EXPECT_EQ(z.Cena, 12.35);
    EXPECT_EQ(z.Popis, "Nový řetěz");
    // Only the description and the price changed: the km stay.
    EXPECT_EQ(z.NajetoKm, 420);

    struct Pripad {
        Vyplneni v;
        double km;
    };
    const Pripad pripady[] = {
        {{datum(6, 3, 2020)}, 0},                       // another day
        {{QDate(), "kolo"}, 420},                      // the same bike picked by other letters
        {{QDate(), "Silnička"}, 0},                    // another bike
        {{datum(5, 3, 2020), nullptr, "Řetěz"}, 420},  // the same day
    };
    for (const Pripad& p : pripady) {
        z.Datum = den(5, 3, 2020) + 0.4;
        z.Kolo = "Kolo";
        z.NajetoKm = 420;
        vyplnZaznam(p.v);
        ASSERT_TRUE(f.Zobraz(z));
        EXPECT_EQ(z.NajetoKm, p.km) << (p.v.kolo ? p.v.kolo : "") << p.v.datum.toString().toStdString();
    }
    // A record's bike written in other letters than the list's item stays
    // as it is when nobody touches it.
    z.Kolo = "kolo";
    z.NajetoKm = 420;
    bltest::whenModal([](QWidget* d) {
        EXPECT_EQ(prvek<QComboBox>(d, "CKolo")->currentText(), "kolo");
        EXPECT_TRUE(prvek<QPushButton>(d, "BOdstranitKolo")->isEnabled());
        QTest::mouseClick(prvek<QPushButton>(d, "BOK"), Qt::LeftButton);
    });
    ASSERT_TRUE(f.Zobraz(z));
    EXPECT_EQ(z.Kolo, "kolo");
    EXPECT_EQ(z.NajetoKm, 420);
}


// A button of the record editor clicked while a pick list's drop-down is
// open takes that click: the list closes and the button acts at once.
TEST(TFZaznam, OneClickAddsWhileTheDropDownIsOpen)
{
    struct Pripad {
        const char* seznam;
        const char* soubor;
        const char* pridat;
    };
    for (const Pripad& p : {Pripad{"CKomponenta", SeznamKomponent, "BPridatKomp"},
                            Pripad{"CMena", SeznamMen, "BPridatMenu"}}) {
        SCOPED_TRACE(p.seznam);
        smazSeznamy();
        ASSERT_TRUE(UlozSeznamVyberu(p.soubor, {"Řetěz", "Kč"}));
        TFZaznam f;
        TZaznam z;
        z.Datum = den(5, 3, 2020);
        bltest::whenModal([&p](QWidget* d) {
            auto* seznam = prvek<QComboBox>(d, p.seznam);
            seznam->setFocus();
            seznam->lineEdit()->setText(QStringLiteral("Nové"));
            seznam->showPopup();
            ASSERT_TRUE(QApplication::activePopupWidget());
            // Through the window, as the mouse comes: the open list sees it first.
            auto* pridat = prvek<QPushButton>(d, p.pridat);
            QTest::mouseClick(d->windowHandle(), Qt::LeftButton, {}, pridat->mapTo(d, pridat->rect().center()));
            EXPECT_FALSE(QApplication::activePopupWidget());
            EXPECT_EQ(polozky(seznam), (QStringList{"Řetěz", "Kč", "Nové"}));
            QTest::keyClick(d, Qt::Key_Escape);
        });
        f.Zobraz(z);
        EXPECT_EQ(NactiSeznamVyberu(p.soubor), (std::vector<std::string>{"Řetěz", "Kč", "Nové"}));
    }
}

TEST(TFZaznam, ACurrencyAddedStaysAndABadPriceTakesNothingOver)
{
    smazSeznamy();
    TFZaznam f;
    TZaznam z;
    z.Kolo = "Kolo";
    z.Popis = "původní";
    z.Mena = "Kč";
    const TZaznam puvodni = z;
    // A currency added, then "Storno": the list keeps it, the record not.
    bltest::whenModal([](QWidget* d) {
        auto* mena = prvek<QComboBox>(d, "CMena");
        EXPECT_EQ(mena->count(), 0);  // no list yet
        mena->setEditText("Eur");
        QTest::mouseClick(prvek<QPushButton>(d, "BPridatMenu"), Qt::LeftButton);
        EXPECT_FALSE(prvek<QPushButton>(d, "BPridatMenu")->isEnabled());
        EXPECT_TRUE(prvek<QPushButton>(d, "BOdstranitMenu")->isEnabled());
        prvek<QPlainTextEdit>(d, "MPoznamka")->setPlainText("jiný");
        QTest::mouseClick(prvek<QPushButton>(d, "BStorno"), Qt::LeftButton);
    });
    EXPECT_FALSE(f.Zobraz(z));
    EXPECT_EQ(NactiSeznamVyberu(SeznamMen), std::vector<std::string>{"Eur"});
    EXPECT_EQ(z.Popis, "původní");
    EXPECT_EQ(z.Mena, "Kč");

    // A price that does not convert is refused at OK with the message; the
    // dialog stays, and nothing of the record was taken.
    bl::ScopedMessageRecorder zpravy;
    bltest::whenModal([&zpravy](QWidget* d) {
        prvek<QDateEdit>(d, "DTDatum")->setDate(QDate(2001, 1, 1));
        prvek<QComboBox>(d, "CKolo")->setEditText("Jiné");
        prvek<QPlainTextEdit>(d, "MPoznamka")->setPlainText("změna");
        prvek<QLineEdit>(d, "ECena")->clear();
        QTest::mouseClick(prvek<QPushButton>(d, "BOK"), Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>{"'' není platná hodnota."});
        // The currency removed again, then Esc.
        prvek<QComboBox>(d, "CMena")->setEditText("eur");
        QTest::mouseClick(prvek<QPushButton>(d, "BOdstranitMenu"), Qt::LeftButton);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_FALSE(f.Zobraz(z));
    EXPECT_EQ(z.Datum, puvodni.Datum);
    EXPECT_EQ(z.Kolo, "Kolo");
    EXPECT_EQ(z.Popis, "původní");
    EXPECT_TRUE(NactiSeznamVyberu(SeznamMen).empty());
}

// --- the service log window ------------------------------------------------------------

TEST_F(SServisem, RecordsAddedEditedRemovedSavedAndReopened)
{
    bl::ScopedMessageRecorder zpravy;
    zeStavu(okno, "", "Kč");
    TZaznam* a = pridej({datum(5, 3, 2020), "Trek", "Řetěz", "450", nullptr, "Výměna řetězu"});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Mena, "Kč");  // the default currency
    EXPECT_EQ(okno.VychoziKolo(), "Trek");
    pridej({datum(1, 2, 2020), nullptr, "Brzdy", "120.5", "Eur", "Destičky"});  // the last bike again
    pridej({datum(20, 4, 2020), "Author", "Řetěz", "99", "", "Kontrola"});
    EXPECT_EQ(okno.Servis().size(), 3u);
    EXPECT_EQ(sloupec(lv, 0), (QStringList{"1.2.2020", "5.3.2020", "20.4.2020"}));  // by day
    EXPECT_EQ(sloupec(lv, 1), (QStringList{"Trek", "Trek", "Author"}));
    EXPECT_EQ(sloupec(lv, 3), (QStringList{"120.5 Eur", "450 Kč", "99 "}));
    EXPECT_EQ(soucty(), (QStringList{"99  + 450 Kč + 120.5 Eur", "3"}));
    EXPECT_TRUE(okno.Zmeneno());
    EXPECT_FALSE(prvek<QAction>(&okno, "MUlozit")->isEnabled());  // no name yet
    // The filter lists hold the log's bikes and components.
    EXPECT_EQ(polozky(prvek<QComboBox>(&okno, "CKolo")), (QStringList{"(kolo nevybráno)", "Trek", "Author"}));

    // A cancelled edit changes nothing; a confirmed one refreshes its row.
    lv->setCurrentItem(lv->topLevelItem(1));
    vyplnZaznam({QDate(), nullptr, nullptr, "999"}, false);
    okno.UpravZaznam();
    EXPECT_EQ(lv->topLevelItem(1)->text(3), "450 Kč");
    vyplnZaznam({datum(1, 1, 2020), nullptr, nullptr, "460"});
    okno.UpravZaznam();
    EXPECT_EQ(sloupec(lv, 3), (QStringList{"460 Kč", "120.5 Eur", "99 "}));

    // Removing asks first; No keeps the record.
    lv->setCurrentItem(lv->topLevelItem(2));
    zpravy.queueAnswer(bl::AnswerNo);
    okno.OdstranZaznam();
    EXPECT_EQ(okno.Servis().size(), 3u);
    zpravy.queueAnswer(bl::AnswerYes);
    okno.OdstranZaznam();
    EXPECT_EQ(okno.Servis().size(), 2u);
    EXPECT_EQ(zpravy.texts().back(), "Opravdu si přejete záznam ze servisu odstranit?");
    EXPECT_EQ(polozky(prvek<QComboBox>(&okno, "CKolo")), (QStringList{"(kolo nevybráno)", "Trek"}));

    // Saved through "save as": ".svs" appended, the caption names the file.
    bltest::odpovezSouborem("SD", slozka + "/kola");
    QMetaObject::invokeMethod(prvek<QAction>(&okno, "BUlozit"), "trigger");
    EXPECT_EQ(okno.NazevServisu(), (slozka + "/kola.svs").toStdString());
    EXPECT_FALSE(okno.Zmeneno());
    EXPECT_EQ(okno.windowTitle(), "Servisní záznamy : kola.svs");

    // Opened in another window: the same records.
    TFServis druhe;
    zeStavu(druhe, okno.NazevServisu());
    bltest::whenModal([&](QWidget* d) {
        EXPECT_EQ(sloupec(prvek<QTreeWidget>(d, "LVZaznamy"), 3), (QStringList{"460 Kč", "120.5 Eur"}));
        EXPECT_EQ(polozky(prvek<QComboBox>(d, "CKomponenta")),
                  (QStringList{"(komponenta nevybrána)", "Řetěz", "Brzdy"}));
        EXPECT_FALSE(prvek<QAction>(d, "BUlozit")->isEnabled());
        d->close();
    });
    druhe.Zobraz();

    // Removing the last records of an unnamed log leaves nothing to save.
    okno.NovyServis();
    EXPECT_TRUE(okno.NazevServisu().empty());
    pridej({datum(2, 2, 2021), "Trek", "Zvonek", "10"});
    lv->setCurrentItem(lv->topLevelItem(0));
    zpravy.queueAnswer(bl::AnswerYes);
    okno.OdstranZaznam();
    EXPECT_FALSE(okno.Zmeneno());
}

TEST_F(SServisemNaObrazovce, FiltersFollowTheLogOpenedOrNew)
{
    TServis s;
    const auto z = [&s](double d, const char* kolo, const char* komponenta, double cena) {
        auto r = std::make_unique<TZaznam>();
        r->Datum = d;
        r->Kolo = kolo;
        r->Komponenta = komponenta;
        r->Cena = cena;
        r->Mena = "Kč";
        s.Pridej(std::move(r));
    };
    z(den(1, 3, 2020), "Kolo", "Brzdy", 10);
    z(den(2, 3, 2020), "kolo", "Řetěz", 20);
    z(den(3, 3, 2020), "", "Brzdy", 30);
    z(den(4, 3, 2020), "Silnička", "Brzdy", 40);
    const std::string prvni = (slozka + "/prvni.svs").toStdString();
    ASSERT_TRUE(s.Uloz(prvni));
    s.clear();
    z(den(1, 1, 2021), "Gravel", "Plášť", 5);
    const std::string druhy = (slozka + "/druhy.svs").toStdString();
    ASSERT_TRUE(s.Uloz(druhy));

    auto* kolo = prvek<QComboBox>(&okno, "CKolo");
    auto* komponenta = prvek<QComboBox>(&okno, "CKomponenta");
    zeStavu(okno, prvni);
    bltest::whenModal([&](QWidget* d) {
        // Kolo and kolo are two items, a record without a bike an empty one;
        // choosing either lists both (the filter ignores letter case).
        EXPECT_EQ(polozky(kolo), (QStringList{"(kolo nevybráno)", "Kolo", "kolo", "", "Silnička"}));
        kolo->setCurrentIndex(2);
        EXPECT_EQ(sloupec(lv, 3), (QStringList{"10 Kč", "20 Kč"}));
        komponenta->setCurrentIndex(komponenta->findText("Brzdy"));
        EXPECT_EQ(sloupec(lv, 3), (QStringList{"10 Kč"}));
        EXPECT_EQ(soucty(), (QStringList{"10 Kč", "1"}));
        // The empty item and item 0 list every bike.
        kolo->setCurrentIndex(3);
        EXPECT_EQ(lv->topLevelItemCount(), 3);
        // Both bounds' days count.
        prvek<QDateEdit>(d, "DTOd")->setDate(datum(3, 3, 2020));
        prvek<QDateEdit>(d, "DTDo")->setDate(datum(4, 3, 2020));
        EXPECT_EQ(sloupec(lv, 3), (QStringList{"30 Kč", "40 Kč"}));
        prvek<QDateEdit>(d, "DTOd")->setDate(datum(1, 1, 1900));
        prvek<QDateEdit>(d, "DTDo")->setDate(QDate::currentDate());
        kolo->setCurrentIndex(1);
        komponenta->setCurrentIndex(0);
        bltest::saveScreenshot(d, "TFServis");

        // Another log: its own bikes in the lists at once, the filter that
        // no longer exists let go.
        okno.OtevritServis(druhy);
        EXPECT_EQ(polozky(kolo), (QStringList{"(kolo nevybráno)", "Gravel"}));
        EXPECT_EQ(kolo->currentIndex(), 0);
        EXPECT_EQ(sloupec(lv, 1), QStringList{"Gravel"});
        EXPECT_EQ(okno.windowTitle(), "Servisní záznamy : druhy.svs");
        okno.OtevritServis(prvni);
        kolo->setCurrentIndex(4);
        EXPECT_EQ(sloupec(lv, 1), QStringList{"Silnička"});
        // A new log: empty lists.
        okno.NovyServis();
        EXPECT_EQ(polozky(kolo), QStringList{"(kolo nevybráno)"});
        EXPECT_EQ(polozky(komponenta), QStringList{"(komponenta nevybrána)"});
        EXPECT_EQ(lv->topLevelItemCount(), 0);
        EXPECT_FALSE(prvek<QWidget>(d, "PAgregace")->isVisible());
        d->close();
    });
    okno.Zobraz();
}

TEST_F(SServisemNaObrazovce, KilometresFromADiaryAndTheTableAfterThem)
{
    bl::ScopedMessageRecorder zpravy;
    pridej({datum(10, 4, 2021), "Trek", "Řetěz", "300", "Kč", "Výměna; nový \"KMC\""});
    pridej({datum(12, 4, 2021), "Author", "Brzdy", "50", "Kč", "Seřízení"});
    TDenik d("servis-test.dnz");
    const auto vylet = [&d](double datum, const char* kolo, double km) {
        auto v = std::make_unique<TVylet>(datum);
        v->ID = d.NoveId();
        v->Kolo = kolo;
        v->Delka = km;
        d.PridejVylet(std::move(v));
    };
    vylet(den(1, 4, 2021), "Trek", 60);
    vylet(den(10, 4, 2021) + 0.8, "Trek", 40);  // the service's day
    vylet(den(11, 4, 2021), "Trek", 25);        // the next day
    vylet(den(11, 4, 2021), "Author", 15);
    const std::string dnk = (slozka + "/jizdy.dnk").toStdString();
    ASSERT_TRUE(d.UlozDnk(dnk));

    bltest::whenModal([&](QWidget* w) {
        EXPECT_TRUE(lv->isColumnHidden(5));
        // A diary of other bikes: nothing received, the column stays hidden.
        TDenik jiny("servis-jiny.dnz");
        auto v = std::make_unique<TVylet>(den(1, 4, 2021));
        v->Kolo = "Kellys";
        v->Delka = 5;
        jiny.PridejVylet(std::move(v));
        const std::string jinyDnk = (slozka + "/jiny.dnk").toStdString();
        ASSERT_TRUE(jiny.UlozDnk(jinyDnk));
        okno.NacistKm(jinyDnk);
        EXPECT_TRUE(lv->isColumnHidden(5));

        bltest::odpovezSouborem("OD", QString::fromStdString(dnk));
        QMetaObject::invokeMethod(prvek<QAction>(w, "MNacistKm"), "trigger");
        EXPECT_FALSE(lv->isColumnHidden(5));
        EXPECT_EQ(sloupec(lv, 5), (QStringList{"100 km", "15 km"}));
        // The second total: the km of the filtered trips.
        EXPECT_EQ(prvek<QLabel>(w, "LPocet1")->text(), "Vzdálenost");
        EXPECT_EQ(soucty(), (QStringList{"350 Kč", "140 km"}));
        prvek<QComboBox>(w, "CKolo")->setCurrentIndex(1);
        EXPECT_EQ(soucty(), (QStringList{"300 Kč", "125 km"}));
        prvek<QComboBox>(w, "CKolo")->setCurrentIndex(0);
        bltest::saveScreenshot(w, "TFServis-km");

        // Sorted by the distance, descending on the second click.
        lv->header()->sectionClicked(5);
        lv->header()->sectionClicked(5);
        EXPECT_EQ(sloupec(lv, 1), (QStringList{"Trek", "Author"}));

        const QString csv = slozka + "/servis";
        bltest::odpovezSouborem("SD", csv);
        QMetaObject::invokeMethod(prvek<QAction>(w, "Exportdotabulky1"), "trigger");
        EXPECT_EQ(zpravy.texts().back(), "Export servisu proběhl úspěšně.");
        zpravy.queueAnswer(bl::AnswerNo);  // not saved
        w->close();
    });
    okno.Zobraz();
    // The column gets its width back when the window closes.
    EXPECT_FALSE(lv->isColumnHidden(5));

    const std::string bajty = bltest::readFileBytes(slozka + "/servis.csv");
    EXPECT_EQ(bajty.substr(0, bajty.find("\r\n")),
              bl::cp1250::fromUtf8("DATUM;KOLO;KOMPONENTA;CENA;POPIS;VZDÁLENOST;"));
    // Read back as a spreadsheet would: quotes keep the ';' inside the text.
    const QString python = QStandardPaths::findExecutable("python3");
    ASSERT_FALSE(python.isEmpty());
    QProcess p;
    p.start(python, {"-c",
                     "import csv,sys\n"
                     "for r in csv.reader(open(sys.argv[1], encoding='cp1250', newline=''), delimiter=';'):\n"
                     "    print('|'.join(r))\n",
                     slozka + "/servis.csv"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
              (QStringList{"DATUM|KOLO|KOMPONENTA|CENA|POPIS|VZDÁLENOST|",
                           "10.4.2021|Trek|Řetěz|300 Kč|Výměna; nový \"KMC\"|100 km|",
                           "12.4.2021|Author|Brzdy|50 Kč|Seřízení|15 km|"}));

    // The closed window let the diary go: the table has five columns.
    lv->setColumnHidden(5, true);
    ASSERT_TRUE(okno.ExportujTabulku((slozka + "/bez.CSV").toStdString()));
    const std::string bez = bltest::readFileBytes(slozka + "/bez.CSV");
    EXPECT_EQ(bez.substr(0, bez.find("\r\n")), "DATUM;KOLO;KOMPONENTA;CENA;POPIS;");
    // A table that cannot be written says so.
    QDir().mkpath(slozka + "/slozka.csv");
    zpravy.clear();
    EXPECT_FALSE(okno.ExportujTabulku((slozka + "/slozka").toStdString()));
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{"Chyba zápisu na disk, soubor se nepodařilo uložit."});
}

TEST_F(SServisem, AHalfReadLogIsNeverBoundToItsFile)
{
    bl::ScopedMessageRecorder zpravy;
    const std::string dobry = svs(slozka + "/dobry.svs", "\x00" "1.2.2020" "\x02\x01" "Trek" "\x01"s);
    const std::string spatny =
        svs(slozka + "/spatny.svs", "\x00" "1.2.2020" "\x02\x03" "A" "\x01\x00" "31.2.2020" "\x02\x03" "B" "\x01"s);
    okno.OtevritServis(dobry);
    ASSERT_EQ(okno.Servis().size(), 1u);
    // The damaged file: its message, and the open log stays with its name.
    okno.OtevritServis(spatny);
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{"'31.2.2020' není platná hodnota."});
    EXPECT_EQ(okno.NazevServisu(), dobry);
    ASSERT_EQ(okno.Servis().size(), 1u);
    EXPECT_EQ(okno.Servis().front()->Kolo, "Trek");
    EXPECT_EQ(sloupec(lv, 1), QStringList{"Trek"});

    // At the first showing: an empty, unnamed log, so that saving asks.
    TFServis nove;
    zeStavu(nove, spatny);
    bltest::whenModal([](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Servisní záznamy");
        d->close();
    });
    nove.Zobraz();
    EXPECT_TRUE(nove.NazevServisu().empty());
    EXPECT_TRUE(nove.Servis().empty());
}

TEST_F(SServisem, SaveQuestionAndAFailedSave)
{
    bl::ScopedMessageRecorder zpravy;
    const std::string soubor = svs(slozka + "/servis.svs", "");
    okno.OtevritServis(soubor);
    pridej({datum(1, 5, 2021), "Trek", "Řetěz", "10"});
    EXPECT_TRUE(prvek<QAction>(&okno, "MUlozit")->isEnabled());

    // "No" closes the window and keeps the changes; the answer holds until
    // the next change: opening and closing again and quitting do not ask.
    const auto otazek = [&zpravy] {
        const std::vector<std::string> texty = zpravy.texts();
        return std::count(texty.begin(), texty.end(), "Servis byl upraven, mají se změny uložit?");
    };
    zpravy.queueAnswer(bl::AnswerNo);
    bltest::whenModal([](QWidget* d) { QTest::keyClick(prvek<QTreeWidget>(d, "LVZaznamy"), Qt::Key_Escape); });
    okno.Zobraz();
    EXPECT_EQ(okno.Servis().size(), 1u);
    EXPECT_TRUE(okno.Zmeneno());
    bltest::whenModal([](QWidget* d) { d->close(); });
    okno.Zobraz();
    EXPECT_TRUE(okno.ZkontrolujUlozeni());
    EXPECT_EQ(otazek(), 1);
    EXPECT_TRUE(okno.Zmeneno());
    pridej({datum(2, 5, 2021), "Trek", "Brzdy", "20"});  // a new change asks again
    // "Cancel" keeps it open; a save that fails keeps it open and changed.
    bltest::whenModal([&](QWidget* d) {
        zpravy.queueAnswer(bl::AnswerCancel);
        d->close();
        EXPECT_TRUE(d->isVisible());
        {
            bltest::ScopedRenameFailure selhani("servis.svs");
            zpravy.queueAnswer(bl::AnswerYes);
            d->close();
        }
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(okno.Zmeneno());
        zpravy.queueAnswer(bl::AnswerYes);
        d->close();
        EXPECT_FALSE(d->isVisible());
    });
    okno.Zobraz();
    EXPECT_FALSE(okno.Zmeneno());
    EXPECT_EQ(otazek(), 4);
    TServis zpet;
    ASSERT_EQ(zpet.Nacti(soubor), TVysledekCteni::Nacteno);
    EXPECT_EQ(zpet.size(), 2u);
}

TEST_F(SServisem, KeysAndSorting)
{
    bl::ScopedMessageRecorder zpravy;
    pridej({datum(3, 1, 2020), "b", "x", "5"});
    pridej({datum(1, 1, 2020), "Č", "y", "40"});
    pridej({datum(2, 1, 2020), "a", "z", "100"});
    // Texts by the user's locale, prices as numbers, dates as dates.
    const std::pair<int, QStringList> pripady[] = {
        {1, {"a", "b", "Č"}}, {3, {"b", "Č", "a"}}, {0, {"Č", "a", "b"}}};
    for (const auto& [s, kola] : pripady) {
        lv->header()->sectionClicked(s);
        EXPECT_EQ(sloupec(lv, 1), kola) << s;
    }
    lv->header()->sectionClicked(0);
    EXPECT_EQ(sloupec(lv, 1), (QStringList{"b", "a", "Č"}));
    EXPECT_FALSE(okno.RaditVzestupne());

    // Insert adds, Enter edits the selected row, Delete removes it.
    vyplnZaznam({datum(4, 1, 2020), "d", "w", "1"});
    QTest::keyClick(lv, Qt::Key_Insert);
    EXPECT_EQ(okno.Servis().size(), 4u);
    lv->setCurrentItem(lv->topLevelItem(0));
    vyplnZaznam({QDate(), "e"});
    QTest::keyClick(lv, Qt::Key_Return);
    EXPECT_EQ(lv->topLevelItem(0)->text(1), "e");
    zpravy.queueAnswer(bl::AnswerYes);
    QTest::keyClick(lv, Qt::Key_Delete);
    EXPECT_EQ(okno.Servis().size(), 3u);

    // The saved state keeps the sort and the defaults; a name that is no
    // file is looked up in the diary folder.
    bl::IniStore ini(slozka + "/stav.ini");
    okno.UlozStav(ini);
    ini.writeString("FServis", "NazevServisu", "Novy.svs");
    EXPECT_EQ(ini.readString("FServis", "ZaznamyRaditSloupec"), "0");
    EXPECT_EQ(ini.readString("FServis", "ZaznamyRaditVzestupne"), "0");
    EXPECT_EQ(ini.readString("FServis", "VychoziKolo"), "d");
    QDir().mkpath(QString::fromStdString(SlozkaDeniku()));
    bltest::writeFileBytes(QString::fromStdString(SlozkaDeniku()) + "Novy.svs", "");
    TFServis jine;
    jine.NactiStav(ini);
    EXPECT_EQ(jine.NazevServisu(), SlozkaDeniku() + "Novy.svs");
    EXPECT_FALSE(jine.RaditVzestupne());
    QFile::remove(QString::fromStdString(SlozkaDeniku()) + "Novy.svs");
    jine.NactiStav(ini);
    EXPECT_EQ(jine.NazevServisu(), "");
}

TEST_F(SServisem, TheWebPageEscapesItsTexts)
{
    bl::ScopedMessageRecorder zpravy;
    // Without the page style dialog the command is not offered.
    EXPECT_FALSE(prvek<QAction>(&okno, "Webovstrnka1")->isEnabled());
    struct Styl {
        TFHtml html;
        Styl() { FHtml = &html; }
        ~Styl() { FHtml = nullptr; }
    } styl;
    QMetaObject::invokeMethod(prvek<QMenu>(&okno, "MExport"), "aboutToShow");
    EXPECT_TRUE(prvek<QAction>(&okno, "Webovstrnka1")->isEnabled());
    // The style dialog's first run is cancelled: nothing is asked further.
    int dotazu = 0;
    const auto vzhled = [&dotazu](bool potvrdit, std::function<void()> potom) {
        bltest::naOkne("FHtml_1", [&dotazu, potvrdit, potom](QWidget* d) {
            ++dotazu;
            prvek<QPushButton>(d, potvrdit ? "BOK" : "BStorno")->click();
            if (potom)
                potom();
        });
    };
    pridej({datum(5, 3, 2020), "<b>Trek</b>", "Řetěz & pastorek", "450", "Kč", "Výměna \"A\" <script>"});
    pridej({datum(6, 3, 2020), "Author", "Brzdy", "12.5", "€", "Destičky"});
    // Control characters and noncharacters are left out of the page.
    pridej({datum(7, 3, 2020), "Author", "Lanko\x01\x7F\xC2\x81", "1", "Kč", "Nové\x1F\xC2\x9F\xEF\xBF\xBE"});
    vzhled(false, {});
    QMetaObject::invokeMethod(prvek<QAction>(&okno, "Webovstrnka1"), "trigger");
    EXPECT_EQ(dotazu, 1);
    vzhled(true, [this] { bltest::odpovezSouborem("SD", slozka + "/servis"); });
    QMetaObject::invokeMethod(prvek<QAction>(&okno, "Webovstrnka1"), "trigger");
    EXPECT_EQ(zpravy.texts().back(), "Export servisu proběhl úspěšně.");
    const std::string stranka = bl::cp1250::toUtf8(bltest::readFileBytes(slozka + "/servis.htm"));
    EXPECT_NE(stranka.find("<h1>Servisní záznamy</h1>"), std::string::npos);
    EXPECT_NE(stranka.find("&lt;b&gt;Trek&lt;/b&gt;"), std::string::npos);
    EXPECT_NE(stranka.find("Řetěz &amp; pastorek"), std::string::npos);
    EXPECT_NE(stranka.find("Výměna &quot;A&quot; &lt;script&gt;"), std::string::npos);
    EXPECT_EQ(stranka.find("<script>"), std::string::npos);
    EXPECT_NE(stranka.find("12.5 €"), std::string::npos);
    EXPECT_NE(stranka.find("\r\n</html>"), std::string::npos);
    EXPECT_NE(stranka.find(">Lanko</td>"), std::string::npos);
    EXPECT_NE(stranka.find(">Nové</td>"), std::string::npos);
    EXPECT_EQ(bltest::chybyHtml5(slozka + "/servis.htm"), "");
    // A page that cannot be written says so.
    QDir().mkpath(slozka + "/jina.html");
    zpravy.clear();
    EXPECT_FALSE(okno.ExportujStranku((slozka + "/jina.html").toStdString(), TVzhledStranky()));
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{"Chyba zápisu na disk, soubor se nepodařilo uložit."});

    // The page as a browser shows it, for a person to look at.
    if (bltest::chromium().isEmpty())
        GTEST_SKIP() << "chromium is not installed";
    EXPECT_EQ(bltest::screenshotInBrowser(slozka + "/servis.htm", "TFServis-stranka", "800,400"), "");
}
