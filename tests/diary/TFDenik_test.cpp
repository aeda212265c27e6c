// The diary window offscreen: trips added through the editor, saved and
// read again, old diaries, the list's order, the CSV table, deleting, a
// damaged file, the column choice over a restart, adding several trips and
// a planned route put into the diary.
#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <QHeaderView>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

#include "diary/CasDeniku.h"
#include "diary/OknaDeniku.h"
#include "diary/PodporaDeniku.h"
#include "diary/TDenik.h"
#include "diary/ui/TFStatistika.h"
#include "export/ui/TFExportHtml.h"
#include "language/TZpravy.h"
#include "language/ui/StavFormularu.h"
#include "model/Formaty.h"
#include "model/Slozky.h"
#include "platform/Cp1250.h"
#include "platform/IniStore.h"
#include "platform/ZipArchive.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "support/FileFailures.h"

using namespace bltest;

namespace {

// Returns the entry names sorted, so a comparison does not depend on the order in which they were
// stored. An archive that cannot be opened gives an empty list, which then fails against the
// expected names instead of stopping the test.
std::vector<std::string> vstupy(const std::string& cesta)
{
    bl::ZipArchive a;
    std::vector<std::string> v = a.open(cesta, bl::ZipArchive::Mode::Read) ? a.entries() : std::vector<std::string>{};
    std::sort(v.begin(), v.end());
    return v;
}

QTreeWidget* seznam(const QWidget* okno) { return prvek<QTreeWidget>(okno, "LVVylety"); }

// Fills the editor's name, distance and speed, and confirms it.
std::function<void(QWidget*)> vyplnit(const QString& nazev, const QString& delka, const QString& avs)
{
    // Captured by value: the editor opens later, when the arguments of this call may be gone.
    return [=](QWidget* e) {
        pole(e, "ENazev")->setText(nazev);
        pole(e, "EDelka")->setText(delka);
        pole(e, "EAVS")->setText(avs);
        // As a click on OK does, the focus leaves the speed.
        pole(e, "EAVS")->setFocus();
        // The speed has to hold the focus first, or there would be nothing to leave. Leaving it
        // makes the editor work out the time from distance and speed, which the first test
        // compares.
        pole(e, "ENazev")->setFocus();
        klik(e, "BOK");
    };
}

// Clicks the header of the list's column.
void klikNaHlavicku(QTreeWidget* s, int sloupec)
{
    // The click goes to the middle of the section, away from its edges, where a press would start
    // resizing the column. The header's viewport receives the mouse, so the position is taken in
    // viewport coordinates.
    QHeaderView* h = s->header();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(sloupec) + h->sectionSize(sloupec) / 2, h->height() / 2));
}

class TFDenikTest : public OknaDeniku {
protected:
    // Shows the diary window; `akce` acts on it and closes it.
    bool zobraz(std::function<void(QWidget*)> akce, const std::string& soubor = {})
    {
        // The action is registered before the window opens, because Zobraz returns after the
        // action has closed it.
        naOkne("FDenik_1", std::move(akce));
        return okno_->Zobraz(&stat_, soubor, &nazvy_);
    }

    // A diary file of the trips (in a fresh diary of its own).
    std::string ulozDenik(const std::string& jmeno, std::vector<std::unique_ptr<TVylet>> vylety)
    {
        // The trips are moved out of the vector into this diary, so callers hand the vector over
        // with std::move and cannot use its trips afterwards.
        TDenik d("test-" + jmeno);
        for (auto& v : vylety)
            d.PridejVylet(std::move(v));
        const std::string cesta = slozka_ + jmeno;
        // The extension picks the format: "stary.dnk" is written as the bare old text,
        // "sezona.dnz" and the like as an archive.
        if (PriponaMalymi(jmeno) == ".dnk")
            EXPECT_TRUE(d.UlozDnk(cesta));
        else
            EXPECT_TRUE(d.UlozJako(cesta));
        // The path is returned even when saving failed. The checks above are EXPECT because ASSERT
        // cannot be used in a function that returns a value.
        return cesta;
    }
};

// Fields not given here keep the defaults of TVylet. The date is a number of days, so a time of
// day can be added to it, as the sorting test does with hodin.
std::unique_ptr<TVylet> vylet(int id, const std::string& nazev, double datum, double delka)
{
    auto v = std::make_unique<TVylet>(datum);
    v->ID = id;
    v->Nazev = nazev;
    v->Delka = delka;
    return v;
}

}  // namespace

TEST_F(TFDenikTest, ThreeTripsSavedAndReadAgainGiveTheSameList)
{
    const std::string cesta = slozka_ + "sezona.dnz";
    QStringList puvodni;
    zobraz([&](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Deník");
        // A new empty diary has no change to save.
        EXPECT_FALSE(akce(d, "BUlozit")->isEnabled());
        for (const auto& [n, km, avs] : {std::tuple{"Pálava", "62.5", "21"}, {"Blansko", "38", "17.5"},
                                         {"Čertovka", "12", "14"}}) {
            // The editor opens inside trigger(), so its script must be registered beforehand, and
            // again for each trip.
            naOkne("FVylet_1", vyplnit(n, km, avs));
            akce(d, "BPridat")->trigger();
        }
        QTreeWidget* s = seznam(d);
        ASSERT_EQ(s->topLevelItemCount(), 3);
        // The new trip is the selected one, and its figures show below.
        EXPECT_EQ(s->selectedItems().first()->text(1), "Čertovka");
        EXPECT_EQ(prvek<QLabel>(d, "LNazev")->text(), "Čertovka");
        EXPECT_TRUE(akce(d, "BUlozit")->isEnabled());
        // The diary has unsaved trips but no file yet, so plain MUlozit has nowhere to write,
        // while BUlozit is already offered.
        EXPECT_FALSE(akce(d, "MUlozit")->isEnabled());
        // Name, distance and time of each row are kept as one string, to be compared with the same
        // columns after the diary is read again.
        for (int i = 0; i < 3; ++i)
            puvodni << s->topLevelItem(i)->text(1) + "|" + s->topLevelItem(i)->text(3) + "|" + s->topLevelItem(i)->text(11);

        QString nabidnuty;
        // The answer has no extension. The title and the path checked below show that ".dnz" is
        // added to it.
        odpovezSouborem("SD", QString::fromStdString(slozka_ + "sezona"), &nabidnuty);
        akce(d, "MUlozitJako")->trigger();
        EXPECT_EQ(nabidnuty, "denik.dnz");
        EXPECT_EQ(d->windowTitle(), "Deník : sezona.dnz");
        EXPECT_FALSE(akce(d, "BUlozit")->isEnabled());
        // Nothing is unsaved at this point, so closing asks no question. The empty message list at
        // the end of the test confirms it.
        QMetaObject::invokeMethod(d, "reject");
    });
    EXPECT_EQ(okno_->NazevDeniku(), cesta);
    // The trips were typed in without track files, so the archive holds just the diary text.
    EXPECT_EQ(vstupy(cesta), (std::vector<std::string>{"denik.dnk"}));
    // The times come from distance over speed: 62.5 / 21 is 2.976 hours, that is 2:58:34. Seconds
    // are cut, not rounded: 12 / 14 hours is 51 minutes 25.7 seconds and shows as 0:51:25.
    EXPECT_EQ(puvodni, (QStringList{"Pálava|62.5 km|2:58:34", "Blansko|38 km|2:10:17", "Čertovka|12 km|0:51:25"}));

    // A window of the next run reads it as it was.
    okno_ = std::make_unique<TFDenik>();
    // The new window must get the file's name before it is shown, since showing it reads the
    // diary.
    pojmenujDenik(cesta);
    zobraz([&](QWidget* d) {
        QStringList znovu;
        QTreeWidget* s = seznam(d);
        for (int i = 0; i < s->topLevelItemCount(); ++i)
            znovu << s->topLevelItem(i)->text(1) + "|" + s->topLevelItem(i)->text(3) + "|" + s->topLevelItem(i)->text(11);
        EXPECT_EQ(znovu, puvodni);
        EXPECT_EQ(d->windowTitle(), "Deník : sezona.dnz");
        // Reading a diary does not count as a change.
        EXPECT_FALSE(akce(d, "BUlozit")->isEnabled());
        // Saving the first row.
        EXPECT_EQ(s->selectedItems().size(), 1);
        QMetaObject::invokeMethod(d, "reject");
    });
    EXPECT_TRUE(zpravy_.texts().empty());
}

TEST_F(TFDenikTest, AnOldDiaryOpensUnnamedAndSavesAsANewArchive)
{
    std::vector<std::unique_ptr<TVylet>> v;
    v.push_back(vylet(0, "Stará jízda", den(5, 7, 2009), 44));
    pojmenujDenik(ulozDenik("stary.dnk", std::move(v)));
    zobraz([&](QWidget* d) {
        // The title carries no file name and MUlozit stays disabled, so the old file cannot be
        // overwritten in the new format by a plain save.
        EXPECT_EQ(d->windowTitle(), "Deník");
        EXPECT_EQ(seznam(d)->topLevelItemCount(), 1);
        EXPECT_FALSE(akce(d, "MUlozit")->isEnabled());
        EXPECT_FALSE(akce(d, "BUlozit")->isEnabled());
        EXPECT_TRUE(prvek<QMenu>(d, "MExport")->isEnabled());
        QString nabidnuty;
        // An empty answer stands for a cancelled file dialog. The name offered is the general one,
        // not one made from "stary".
        odpovezSouborem("SD", {}, &nabidnuty);
        akce(d, "MUlozitJako")->trigger();
        EXPECT_EQ(nabidnuty, "denik.dnz");
        // Saved as "jaro.DNZ" it keeps its own extension.
        odpovezSouborem("SD", QString::fromStdString(slozka_ + "jaro.DNZ"));
        akce(d, "MUlozitJako")->trigger();
        QMetaObject::invokeMethod(d, "reject");
    });
    // The extension is recognised whatever its case, so the name does not become "jaro.DNZ.dnz".
    EXPECT_EQ(okno_->NazevDeniku(), slozka_ + "jaro.DNZ");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(slozka_ + "jaro.DNZ")));
}

TEST_F(TFDenikTest, EachColumnSortsByItsField)
{
    const double d = den(9, 7, 2019);
    std::vector<std::unique_ptr<TVylet>> v;
    // The three trips are chosen so that a plain text sort would give a wrong order. The distances
    // 9.5, 10 and 100 would sort as 10, 100, 9.5, and "1.8.2019" would come before "9.7.2019". In
    // Czech "Ch" follows "H" and "Č" comes before both, giving Čebín, Hradec, Chrudim.
    v.push_back(vylet(0, "Hradec", den(10, 7, 2019) + hodin(7), 100));
    v.push_back(vylet(1, "Chrudim", d + hodin(19), 9.5));
    v.push_back(vylet(2, "Čebín", den(1, 8, 2019), 10));
    // Fields that differ in every column, in the order 1, 2, 0 (ascending).
    const double cisla[3] = {30, 5, 12.5};
    // Eighteen fields are filled, one for each column from 2 to 20 except the distance. As text,
    // 12.5, 30 and 5 would sort in just that order, so a numeric column compared as text fails
    // here.
    for (int i = 0; i < 3; ++i) {
        TVylet& t = *v[size_t(i)];
        const double x = cisla[i];
        t.Poznamka = i == 0 ? "c" : i == 1 ? "a" : "b";
        // Gives 3, 1, 2 for trips 0, 1, 2, which again rises in the order 1, 2, 0.
        t.Pocasi = (i + 2) % 3 + 1;
        t.Vitr = (i + 2) % 3 + 1;
        // Dividing by 4 here and by 3 below keeps both times within one day and the start before
        // the end: 30 gives 7:30 and 10:00.
        t.Od = hodin(x / 4);
        t.Do = hodin(x / 3);
        t.Kolo = i == 1 ? "Gravel" : i == 2 ? "Horské" : "Silnička";
        t.PrumernaRychlost = x;
        t.MaxRychlost = x;
        t.Cas = hodin(x / 10);
        t.NastVyska = x * 10;
        t.SjetaVyska = x * 10;
        t.Kadence = x;
        t.Energie = x * 100;
        t.PrumTep = x;
        t.MaxTep = x;
        t.CasNizkehoTepu = hodin(x / 10);
        t.CasStrednihoTepu = hodin(x / 10);
        t.CasVysokehoTepu = hodin(x / 10);
    }
    pojmenujDenik(ulozDenik("razeni.dnz", std::move(v)));
    zobraz([&](QWidget* o) {
        QTreeWidget* s = seznam(o);
        // The date column identifies a row, because the three dates differ.
        const auto poradi = [s] {
            QStringList n;
            for (int i = 0; i < s->topLevelItemCount(); ++i)
                n << s->topLevelItem(i)->text(0);
            return n;
        };
        const QString c0 = "10.7.2019", c1 = "9.7.2019", c2 = "1.8.2019";
        // Dates as dates, distances as numbers, names by the Czech collation.
        const std::pair<int, QStringList> sloupce[] = {
            {0, {c1, c0, c2}}, {1, {c2, c0, c1}}, {3, {c1, c2, c0}},
        };
        for (const auto& [i, ocekavano] : sloupce) {
            klikNaHlavicku(s, i);
            // A click on the column already sorted by just turns the direction, so the first click
            // may end up descending. The second one then turns it to ascending.
            if (okno_->RaditSloupec() != i || !okno_->RaditVzestupne())
                klikNaHlavicku(s, i);
            EXPECT_EQ(poradi(), ocekavano) << "column " << i;
        }
        // Every other column by its field: the trips' values rise 1, 2, 0.
        for (int i = 2; i < 21; ++i) {
            // The distance was checked above.
            if (i == 3)
                continue;
            // Every column reached here differs from the one sorted by before, so its first click
            // must sort ascending and the second one descending. No correcting click is needed,
            // unlike above.
            klikNaHlavicku(s, i);
            ASSERT_EQ(okno_->RaditSloupec(), i);
            ASSERT_TRUE(okno_->RaditVzestupne());
            EXPECT_EQ(poradi(), (QStringList{c1, c2, c0})) << "column " << i;
            klikNaHlavicku(s, i);
            EXPECT_FALSE(okno_->RaditVzestupne());
            EXPECT_EQ(poradi(), (QStringList{c0, c2, c1})) << "column " << i << " descending";
        }
        QMetaObject::invokeMethod(o, "reject");
    });
}

TEST_F(TFDenikTest, CsvExportTakesTheShownColumnsInTheListsOrder)
{
    std::vector<std::unique_ptr<TVylet>> v;
    // The semicolon in the name is also the separator of the table, so this field has to come out
    // in quotes.
    v.push_back(vylet(0, "Vranov; okruh", den(6, 7, 2019), 80));
    v.push_back(vylet(1, "Pálava", den(5, 7, 2019), 42.5));
    v[1]->Pocasi = 2;
    // Zero means that no wind was given and leaves an empty field, while the weather 2 gets its
    // word.
    v[1]->Vitr = 0;
    pojmenujDenik(ulozDenik("tabulka.dnz", std::move(v)));
    const std::string csv = slozka_ + "tabulka.csv";
    const std::string jina = soubor("jina.csv", "stará");
    zobraz([&](QWidget* d) {
        QTreeWidget* s = seznam(d);
        // With column 2 hidden as well, columns 0, 1, 3, 4 and 5 remain, the five headings of the
        // expected table.
        for (int i = 6; i < 21; ++i)
            s->setColumnHidden(i, true);
        s->setColumnHidden(2, true);
        QString nabidnuty;
        // The name offered comes from the diary's own file, without an extension. The answer has
        // none either, and the table is still found under "tabulka.csv".
        odpovezSouborem("SD", QString::fromStdString(slozka_ + "tabulka"), &nabidnuty);
        akce(d, "MExportCSV")->trigger();
        EXPECT_EQ(nabidnuty, "tabulka");
        // A write that fails says so, and the file there stays as it was.
        {
            // The failure holds until the end of this block. The old content can survive because
            // the table reaches its final name by a rename, after it has been written elsewhere.
            ScopedRenameFailure selhani("jina.csv");
            // The file exists, so the question about replacing it comes before the write. Its
            // answer must be waiting by then.
            zpravy_.queueAnswer(bl::AnswerYes);
            odpovezSouborem("SD", QString::fromStdString(jina));
            akce(d, "MExportCSV")->trigger();
        }
        QMetaObject::invokeMethod(d, "reject");
    });
    // The table is written in the Windows-1250 encoding and converted here for the comparison.
    // Every field, the last one too, is followed by a semicolon, and the rows go by date although
    // the trip of 6 July was stored first.
    EXPECT_EQ(bl::cp1250::toUtf8(readFileBytes(QString::fromStdString(csv))),
              "DATUM;NÁZEV;DÉLKA;POČASÍ;VÍTR;\r\n"
              "5.7.2019;Pálava;42.5 km;Polojasno;;\r\n"
              "6.7.2019;\"Vranov; okruh\";80 km;;;\r\n");
    EXPECT_EQ(readFileBytes(QString::fromStdString(jina)), "stará");
    EXPECT_EQ(zpravy_.texts(), (std::vector<std::string>{Zpravy().FDenik.ExportUspesny,
                                                         "Soubor jina.csv již existuje. Přejete si jej nahradit?",
                                                         Zpravy().Form1.SouborNeulozen}));
}

TEST_F(TFDenikTest, DeletingTheSelectedTripRemovesItsArchiveEntry)
{
    std::vector<std::unique_ptr<TVylet>> v;
    v.push_back(vylet(0, "Bez stopy", den(5, 7, 2019), 10));
    pojmenujDenik(ulozDenik("mazani.dnz", std::move(v)));
    const std::string gpx = soubor("stopa.gpx", gpxJizda(20, {300, 340, 310}));
    zobraz([&](QWidget* d) {
        QTreeWidget* s = seznam(d);
        // A second trip with its track, through the editor.
        naOkne("FVylet_1", vyplnit("Se stopou", "20", "18"));
        // The file is given to the window directly, and the editor opened for it is filled by the
        // script registered above.
        okno_->PridejVylet(gpx);
        ASSERT_EQ(s->topLevelItemCount(), 2);
        // The track goes into the working file as soon as the trip is added, before any saving.
        // Its entry is named by the trip's ID, here 1 because the diary already has trip 0.
        EXPECT_EQ(vstupy(okno_->Denik().PracovniSoubor()), (std::vector<std::string>{"1.gpx", "denik.dnk"}));
        EXPECT_EQ(s->selectedItems().first()->text(1), "Se stopou");
        // No is no.
        zpravy_.queueAnswer(bl::AnswerNo);
        QTest::keyClick(s, Qt::Key_Delete);
        EXPECT_EQ(s->topLevelItemCount(), 2);
        zpravy_.queueAnswer(bl::AnswerYes);
        QTest::keyClick(s, Qt::Key_Delete);
        ASSERT_EQ(s->topLevelItemCount(), 1);
        EXPECT_EQ(s->topLevelItem(0)->text(1), "Bez stopy");
        EXPECT_EQ(okno_->Denik().PocetVyletu(), 1);
        // The entry disappears together with the trip, without waiting for a save.
        EXPECT_EQ(vstupy(okno_->Denik().PracovniSoubor()), (std::vector<std::string>{"denik.dnk"}));
        // No trip is selected after the deletion, so the details below the list are hidden and
        // there is nothing to delete.
        EXPECT_FALSE(prvek<QLabel>(d, "LNazev")->isVisible());
        EXPECT_FALSE(akce(d, "MSmazat")->isEnabled());
        EXPECT_TRUE(akce(d, "BUlozit")->isEnabled());
        // Saved, then closed without a question.
        akce(d, "BUlozit")->trigger();
        QMetaObject::invokeMethod(d, "reject");
    });
    // Both messages belong to the two presses of Delete. A third would mean that closing asked
    // about saving.
    EXPECT_EQ(zpravy_.texts(), std::vector<std::string>(2, Zpravy().FDenik.OdstranitVylet));
    EXPECT_EQ(vstupy(slozka_ + "mazani.dnz"), (std::vector<std::string>{"denik.dnk"}));
}

TEST_F(TFDenikTest, ADamagedDiaryLeavesTheOpenOneBoundToItsFile)
{
    std::vector<std::unique_ptr<TVylet>> v;
    v.push_back(vylet(0, "Otevřený", den(5, 7, 2019), 10));
    v.push_back(vylet(1, "Druhý", den(6, 7, 2019), 20));
    const std::string dobry = ulozDenik("dobry.dnz", std::move(v));
    pojmenujDenik(dobry);
    // An archive cut in half, and one whose text ends inside a record.
    const std::string bajty = readFileBytes(QString::fromStdString(dobry));
    // A ZIP archive keeps its directory at the end, so the first half of the bytes cannot be read
    // as an archive.
    const std::string pulka = soubor("pulka.dnz", bajty.substr(0, bajty.size() / 2));
    std::string spatny;
    {
        TDenik d("poskozeny-text.dnz");
        d.PridejVylet(vylet(0, "X", den(1, 1, 2020), 1));
        // This archive is itself sound and opens. Just the diary text inside it breaks off, so
        // reading fails at a later stage than with the halved file.
        bl::ZipArchive a;
        ASSERT_TRUE(a.open(slozka_ + "uriznuty.dnz", bl::ZipArchive::Mode::Create));
        const std::string dnk = d.ObsahDnk();
        ASSERT_TRUE(a.add(NazevDnkVArchivu, dnk.substr(0, dnk.size() / 2)));
        ASSERT_TRUE(a.commit());
        spatny = slozka_ + "uriznuty.dnz";
    }
    zobraz([&](QWidget* d) {
        QTreeWidget* s = seznam(d);
        for (const std::string& f : {pulka, spatny}) {
            // The messages are cleared so that the count below belongs to this one file.
            zpravy_.clear();
            odpovezSouborem("OD", QString::fromStdString(f));
            akce(d, "MOtevrit")->trigger();
            EXPECT_EQ(zpravy_.texts().size(), 1u) << f;
            // A failed reading must replace neither the name, the title nor the trips. Otherwise
            // the next save would write to the damaged file, or write the wrong trips into the
            // good one.
            EXPECT_EQ(okno_->NazevDeniku(), dobry);
            EXPECT_EQ(d->windowTitle(), "Deník : dobry.dnz");
            EXPECT_EQ(sloupec(s, 1), (QStringList{"Otevřený", "Druhý"}));
        }
        // What is saved goes to the diary's own file.
        naOkne("FVylet_1", vyplnit("Třetí", "30", "20"));
        akce(d, "BPridat")->trigger();
        akce(d, "MUlozit")->trigger();
        QMetaObject::invokeMethod(d, "reject");
    });
    // The file is read by a separate diary, independent of the window. The two original trips and
    // the added one make three.
    TDenik zpet("poskozeny-zpet.dnz");
    ASSERT_EQ(zpet.Otevri(dobry), TVysledekCteni::Nacteno);
    EXPECT_EQ(zpet.PocetVyletu(), 3);
    // The attempt to open the damaged file must not have changed it.
    EXPECT_EQ(readFileBytes(QString::fromStdString(pulka)), bajty.substr(0, bajty.size() / 2));
}

TEST_F(TFDenikTest, HiddenColumnsStayHiddenAfterARestart)
{
    const QString ini = freshDir("skryte-sloupce") + "/stav.ini";
    {
        naOkne("FNastDeniku_1", [](QWidget* n) {
            auto* seznamSloupcu = prvek<QListWidget>(n, "CLBSloupce");
            ASSERT_EQ(seznamSloupcu->count(), 21);
            // The rows of the dialog's list follow the column numbers, so row 2 stands for column
            // 2.
            seznamSloupcu->item(2)->setCheckState(Qt::Unchecked);
            klik(n, "BOK");
        });
        okno_->UpravSloupce();
        ASSERT_TRUE(seznam(okno_.get())->isColumnHidden(2));
        // The sorting column is changed too, as a second setting that has to survive the restart.
        okno_->KlikNaSloupec(3);
        bl::IniStore stav(ini);
        okno_->UlozStav(stav);
        // Wraps the same store, so the window's own settings and its dimensions go into the file
        // with one save.
        TUlozenyStav ulozeny(stav);
        UlozRozmeryFormulare(ulozeny, okno_.get(), 96);
        ASSERT_TRUE(stav.save());
    }
    // The new window replaces the old one and knows nothing but what it loads from the file.
    okno_ = std::make_unique<TFDenik>();
    bl::IniStore stav(ini);
    ASSERT_TRUE(stav.load());
    okno_->NactiStav(stav);
    NactiRozmeryFormulare(TUlozenyStav(stav), okno_.get(), 96);
    EXPECT_TRUE(seznam(okno_.get())->isColumnHidden(2));
    EXPECT_FALSE(seznam(okno_.get())->isColumnHidden(1));
    EXPECT_EQ(okno_->RaditSloupec(), 3);
    // Ticked again it comes back 50 pixels wide.
    naOkne("FNastDeniku_1", [](QWidget* n) {
        prvek<QListWidget>(n, "CLBSloupce")->item(2)->setCheckState(Qt::Checked);
        klik(n, "BOK");
    });
    okno_->UpravSloupce();
    EXPECT_FALSE(seznam(okno_.get())->isColumnHidden(2));
    EXPECT_EQ(seznam(okno_.get())->columnWidth(2), 50);
}

TEST_F(TFDenikTest, TheDiarysNameFromTheSavedStateIsLookedForInTheDiaryFolder)
{
    QDir().mkpath(QString::fromStdString(SlozkaDeniku()));
    // An empty file is enough, because loading the state checks that the diary is there but does
    // not read it yet.
    writeFileBytes(QString::fromStdString(SlozkaDeniku() + "Novy.dnz"), "");
    const std::string jinde = soubor("jinde.dnz", "");
    struct Pripad {
        std::string ulozeno;
        std::string nazev;
    };
    // A full path is taken as it is, a bare name is looked for in the diary folder, and a file
    // that is gone or an empty value gives no name.
    const Pripad pripady[] = {
        {jinde, jinde},
        {"Novy.dnz", SlozkaDeniku() + "Novy.dnz"},
        {slozka_ + "smazany.dnz", ""},
        {"", ""},
    };
    for (const Pripad& p : pripady) {
        // A new store for each case keeps the earlier value out. The window is the same
        // throughout, so each state must also replace the name left by the one before it.
        bl::IniStore stav(freshDir("nazev-deniku") + "/stav.ini");
        stav.writeString("FDenik", "NazevDeniku", p.ulozeno);
        okno_->NactiStav(stav);
        EXPECT_EQ(okno_->NazevDeniku(), p.nazev) << p.ulozeno;
    }
    // Without the key the diary folder's "Novy.dnz".
    bl::IniStore prazdny(freshDir("nazev-deniku") + "/stav.ini");
    // A missing key is not the same as an empty one: the empty value above gave no name, here the
    // default applies.
    okno_->NactiStav(prazdny);
    EXPECT_EQ(okno_->NazevDeniku(), SlozkaDeniku() + "Novy.dnz");
}

TEST_F(TFDenikTest, ATrackFileGivenToTheWindowIsOfferedAsANewTrip)
{
    const std::string gpx = soubor("Odpoledne.gpx", gpxJizda(25, {300, 340, 310}, sekund(14, 0, 0), sekund(15, 30, 0)));
    // Cancelled: the window never shows.
    naOkne("FVylet_1", [](QWidget* e) { klik(e, "BStorno"); });
    // Zobraz is called directly, because the fixture's helper would register an action for a diary
    // window that does not open here.
    EXPECT_FALSE(okno_->Zobraz(&stat_, gpx, &nazvy_));
    EXPECT_EQ(okno_->Denik().PocetVyletu(), 0);

    naOkne("FVylet_1", [](QWidget* e) { klik(e, "BOK"); });
    // The result is false because the window closed without a route to open. The editor comes up
    // first and the diary window after it, so both scripts are registered beforehand.
    EXPECT_FALSE(zobraz(
        [&](QWidget* d) {
            QTreeWidget* s = seznam(d);
            ASSERT_EQ(s->topLevelItemCount(), 1);
            EXPECT_TRUE(s->topLevelItem(0)->isSelected());
            // The editor was confirmed unchanged, so the trip is named after the track file.
            EXPECT_EQ(s->topLevelItem(0)->text(1), "Odpoledne");
            EXPECT_TRUE(akce(d, "BUlozit")->isEnabled());
            // Unsaved: the question, and No closes.
            zpravy_.queueAnswer(bl::AnswerCancel);
            // Cancel keeps the window open, and the second question, raised by Escape, then closes
            // it with No.
            QMetaObject::invokeMethod(d, "reject");
            EXPECT_TRUE(d->isVisible());
            zpravy_.queueAnswer(bl::AnswerNo);
            QTest::keyClick(s, Qt::Key_Escape);
        },
        gpx));
    EXPECT_EQ(zpravy_.texts(), std::vector<std::string>(2, Zpravy().FDenik.UlozitDenik));
    // The track is stored when the trip is added, the text "denik.dnk" when the diary is saved.
    // This diary was never saved, so it has just the track.
    EXPECT_EQ(vstupy(okno_->Denik().PracovniSoubor()), (std::vector<std::string>{"0.gpx"}));
}

TEST_F(TFDenikTest, SeveralFilesBecomeTripsAndTheFailuresAreNamedOnce)
{
    // 50.04 km in two and a half hours is 20.016 km/h. Rounded to tenths they show below as "50
    // km" and "20 km/h".
    const std::string a = soubor("a.gpx", gpxJizda(50.04, std::vector<double>(6, 300), sekund(8, 0, 0), sekund(10, 30, 0)));
    const std::string b = slozka_ + "b.t";
    ASSERT_TRUE(ulozTrasu901(mapy_, b));
    // The file has a waypoint but no track, so no trip can be made from it. The next one is empty
    // and fails too.
    const std::string zadna = soubor("body.gpx", "<gpx><wpt lat=\"49.2\" lon=\"16.6\"/></gpx>");
    const std::string nic = soubor("nic.kml", "");
    zobraz([&](QWidget* d) {
        naOkne("FImportVyletu_1", [&](QWidget* i) {
            EXPECT_FALSE(prvek<QPushButton>(i, "BOK")->isEnabled());
            FImportVyletu->PridejSoubory({QString::fromStdString(a), QString::fromStdString(zadna),
                                          QString::fromStdString(b), QString::fromStdString(nic)});
            auto* soubory = prvek<QTreeWidget>(i, "LVSoubory");
            soubory->topLevelItem(0)->setSelected(true);
            EXPECT_TRUE(prvek<QPushButton>(i, "BOdstranit")->isEnabled());
            soubory->clearSelection();
            // The note and the weather are entered once and go to every trip made from the list.
            prvek<QPlainTextEdit>(i, "MPoznamka")->setPlainText("Jaro");
            prvek<QComboBox>(i, "CPocasi")->setCurrentIndex(1);
            klik(i, "BOK");
        });
        akce(d, "BPridatVice")->trigger();
        QTreeWidget* s = seznam(d);
        ASSERT_EQ(s->topLevelItemCount(), 2);
        EXPECT_EQ(sloupec(s, 1), (QStringList{"a", "b"}));
        EXPECT_EQ(sloupec(s, 2), (QStringList{"Jaro", "Jaro"}));
        EXPECT_EQ(s->topLevelItem(0)->text(3), "50 km");
        EXPECT_EQ(s->topLevelItem(0)->text(9), "20 km/h");
        EXPECT_TRUE(akce(d, "BUlozit")->isEnabled());
        zpravy_.queueAnswer(bl::AnswerNo);
        QMetaObject::invokeMethod(d, "reject");
    });
    const std::vector<std::string> z = zpravy_.texts();
    ASSERT_EQ(z.size(), 2u);
    // rfind with position 0 finds the text only at the very start, so this checks how the message
    // begins. One message names both failed files, and the second message is the question about
    // saving.
    EXPECT_EQ(z[0].rfind(Zpravy().FImportVyletu.Nepridano, 0), 0u) << z[0];
    EXPECT_NE(z[0].find(zadna), std::string::npos);
    EXPECT_NE(z[0].find(nic), std::string::npos);
    EXPECT_EQ(z[0].find(a), std::string::npos);
    // The numbers follow the four files in their order: "body.gpx" used up 1 although it failed,
    // so "b.t" became 2.
    EXPECT_EQ(vstupy(okno_->Denik().PracovniSoubor()), (std::vector<std::string>{"0.gpx", "2.t"}));
}

TEST_F(TFDenikTest, APlannedRouteGoesIntoTheDiaryAndItsRouteOpensWithItsRegions)
{
    // The route as the main window holds it: over the open map 901.
    std::unique_ptr<TOblast> oblast;
    stat_.VybraneOblasti.Pridej(stat_.VsechnyOblasti.NajdiOblast(901));
    ASSERT_EQ(stat_.NactiOblasti(mapy_, oblast), TVysledekOtevreni::Otevreno);
    oblast->NactiTrasy({}, nullptr, mapy_);
    ASSERT_TRUE(oblast->UlozeneTrasy && oblast->UlozeneTrasy->Pocet() > 0);
    // A reference into the routes of `oblast`, which therefore has to stay alive until the last
    // comparison.
    const TTrasa& trasa = *oblast->UlozeneTrasy->Prvni();
    // The editor shows the length rounded to tenths, so the expected text is rounded the same way.
    const QString km = QString::fromStdString(bl::formatFloat(denik::ZaokrouhliNaDesetiny(trasa.Delka)));

    naOkne("FVylet_1", [&](QWidget* e) {
        EXPECT_EQ(pole(e, "ENazev")->text().toStdString(), NazevTrasy(trasa, DocasnaSlozka() + "trasa.t"));
        EXPECT_EQ(pole(e, "EDelka")->text(), km);
        klik(e, "BOK");
    });
    // The lambda is called at once, to get the result of VlozTrasu with the diary window's script
    // registered just before it. The editor's script above runs first.
    const bool otevrit = [&] {
        naOkne("FDenik_1", [&](QWidget* d) {
            QTreeWidget* s = seznam(d);
            ASSERT_EQ(s->topLevelItemCount(), 1);
            EXPECT_EQ(okno_->Denik().DejVylet(0)->SouborVArchivu, "0.t");
            EXPECT_TRUE(akce(d, "BOtevritTrasu")->isEnabled());
            // Opening the route closes the window, and the trip is still unsaved. The answer to
            // the question about saving has to be ready.
            zpravy_.queueAnswer(bl::AnswerNo);
            akce(d, "BOtevritTrasu")->trigger();
        });
        return okno_->VlozTrasu(*oblast, trasa, &stat_, &nazvy_);
    }();
    ASSERT_TRUE(otevrit);
    // The route is taken out of the diary into a temporary file, so it can be opened although the
    // diary was not saved.
    ASSERT_EQ(okno_->SouborVyletu(), DocasnaSlozka() + "temp_prohlizet.t");
    // The main window opens the file over the regions it names.
    std::unique_ptr<TOblast> otevrena;
    std::unique_ptr<TTrasa> otevrenaTrasa;
    // Only the file's path is passed on. The region 901 must therefore be found from the route
    // file itself.
    ASSERT_EQ(stat_.OtevriTrasu(mapy_, okno_->SouborVyletu(), otevrena, otevrenaTrasa), TVysledekOtevreni::Otevreno);
    ASSERT_TRUE(otevrena && otevrenaTrasa);
    EXPECT_EQ(otevrena->Soubor, "901");
    EXPECT_EQ(otevrenaTrasa->PocetUzlu(), trasa.PocetUzlu());
}

TEST_F(TFDenikTest, NaObrazovceTheAddTripsDialogsListAndItsButtons)
{
    // This test creates neither file: the dialog lists the paths, and reading them comes with its
    // confirmation.
    const QStringList soubory{QString::fromStdString(slozka_ + "jaro/Ranní okruh po Drahanské vrchovině.gpx"),
                              QString::fromStdString(slozka_ + "b.t")};
    naOkne("FImportVyletu_1", [&](QWidget* i) {
        const auto tlacitko = [i](const char* j) { return prvek<QPushButton>(i, j)->isEnabled(); };
        EXPECT_FALSE(tlacitko("BOK"));
        EXPECT_FALSE(tlacitko("BOdstranitVse"));
        FImportVyletu->PridejSoubory(soubory);
        auto* s = prvek<QTreeWidget>(i, "LVSoubory");
        EXPECT_TRUE(tlacitko("BOK"));
        // Removing one file needs a selected row, while confirming and removing everything need a
        // list that is not empty.
        EXPECT_FALSE(tlacitko("BOdstranit"));
        popiskyCele(i);
        saveScreenshot(i, "FImportVyletu");
        s->topLevelItem(1)->setSelected(true);
        // The Delete key does the same as the button. The row left over is not selected, so the
        // button goes off again.
        QTest::keyClick(s, Qt::Key_Delete);
        EXPECT_EQ(s->topLevelItemCount(), 1);
        EXPECT_TRUE(tlacitko("BOK"));
        EXPECT_FALSE(tlacitko("BOdstranit"));
        klik(i, "BOdstranitVse");
        EXPECT_FALSE(tlacitko("BOK"));
        EXPECT_FALSE(tlacitko("BOdstranitVse"));
        // The list is filled again before cancelling, so that the next opening has something to
        // clear.
        FImportVyletu->PridejSoubory(soubory);
        klik(i, "BStorno");
    });
    EXPECT_FALSE(FImportVyletu->Zobraz(&nazvy_));
    // Each opening starts with an empty list.
    naOkne("FImportVyletu_1", [&](QWidget* i) {
        EXPECT_EQ(prvek<QTreeWidget>(i, "LVSoubory")->topLevelItemCount(), 0);
        klik(i, "BStorno");
    });
    EXPECT_FALSE(FImportVyletu->Zobraz(&nazvy_));
}

TEST_F(TFDenikTest, CommandsOfOtherWindowsAreOfferedOnlyWhenTheyExist)
{
    nastaveni_->AdresaDeniku = "https://denik.example.org/";
    // Collects the addresses that the program asks to have opened, so the test can compare them.
    OpenedUrls otevrene;
    bool statistika = false;
    zobraz([&](QWidget* d) {
        EXPECT_TRUE(akce(d, "MNastaveni")->isEnabled());
        // The commands of other windows depend on global pointers to those windows, which are not
        // set yet.
        EXPECT_FALSE(akce(d, "MExportHtml")->isEnabled());
        for (const char* j : {"MStatistika", "BStatistika", "MSouhrn", "MExportOnLine", "BExportOnLine"})
            EXPECT_FALSE(akce(d, j)->isEnabled()) << j;
        EXPECT_FALSE(prvek<QMenu>(d, "MImport")->menuAction()->isVisible());
        akce(d, "MOnLineDenik")->trigger();
        QMetaObject::invokeMethod(d, "reject");
    });
    ASSERT_EQ(otevrene.urls.size(), 1);
    EXPECT_EQ(otevrene.urls.first(), QUrl("https://denik.example.org/"));

    // The charts' window, once it exists, shows this diary.
    TFStatistika grafy;
    // The pointer leads to a local object, so it must be cleared again before the test ends.
    // Otherwise later tests would find a destroyed window.
    FStatistika = &grafy;
    nastaveni_->AdresaDeniku.clear();
    zobraz([&](QWidget* d) {
        EXPECT_FALSE(akce(d, "MOnLineDenik")->isEnabled());
        ASSERT_TRUE(akce(d, "BStatistika")->isEnabled());
        naOkne("FStatistika_1", [&](QWidget* g) {
            // Shows that the window really opened. If it did not, its script would not run and the
            // other checks would pass unnoticed.
            statistika = true;
            QMetaObject::invokeMethod(g, "reject");
        });
        akce(d, "BStatistika")->trigger();
        QMetaObject::invokeMethod(d, "reject");
    });
    FStatistika = nullptr;
    EXPECT_TRUE(statistika);

    // The web site of the whole diary, when its dialog exists.
    TFExportHtml web;
    // The same arrangement as with the charts: the pointer enables the command, the flag proves
    // the dialog opened, and the pointer is cleared before `web` is destroyed.
    FExportHtml = &web;
    bool otevreno = false;
    zobraz([&](QWidget* d) {
        ASSERT_TRUE(akce(d, "MExportHtml")->isEnabled());
        naOkne("FExportHtml_1", [&](QWidget* w) {
            otevreno = true;
            QMetaObject::invokeMethod(w, "reject");
        });
        akce(d, "MExportHtml")->trigger();
        QMetaObject::invokeMethod(d, "reject");
    });
    FExportHtml = nullptr;
    EXPECT_TRUE(otevreno);
}
