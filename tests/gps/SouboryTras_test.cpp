// The main window's route-file commands: saving into ".t", opening a
// route file with its maps, and the itinerary as CSV.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include "GpsOkna.h"
#include "gps/ui/SouboryTras.h"
#include "model/TNazvyKonstant.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "routing/ModelJizdy.h"
#include "routing/Tabulka.h"
#include "support/FileFailures.h"
#include "support/MaleGrafy.h"
#include "support/TestSupport.h"

using namespace gpstest;

namespace {

// Answers the save dialog with a typed name.
void napis(const QString& jmeno)
{
    // This only registers the answer, which runs once the dialog is open, so call it before the
    // command that opens the dialog. The name is captured by value because napis has returned by
    // then.
    naDialogu("SD", [jmeno](QWidget* d) {
        auto* sd = qobject_cast<QFileDialog*>(d);
        ASSERT_TRUE(sd);
        sd->findChild<QLineEdit*>("fileNameEdit")->setText(jmeno);
        // QFileDialog::accept() is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(sd, "accept");
    });
}

}  // namespace

TEST(SouboryTras, SavingARouteFileAndReadingItBack)
{
    Vzorova& v = Mapa901();
    const std::unique_ptr<TTrasa> t = TrasaPoCestach(*v.oblast, Krizovatka(*v.oblast), 4);
    const QString slozka = bltest::freshDir("soubory_tras");
    // From here on messages are collected for checking, and questions are answered from its queue.
    bl::ScopedMessageRecorder zpravy;
    QString sd = slozka;
    std::string soubor;

    napis(slozka + "/okruh");
    // The name was typed without an extension, and the command adds ".t" and hands the full path
    // back in soubor.
    ASSERT_EQ(UlozTrasuDoSouboru(nullptr, *v.oblast, *t, "", sd, soubor), TVysledekUlozeni::Ulozeno);
    EXPECT_EQ(soubor, (slozka + "/okruh.t").toStdString());
    EXPECT_TRUE(QFileInfo::exists(slozka + "/okruh.t"));
    // A successful save is silent, unlike the CSV export below, which confirms itself.
    EXPECT_TRUE(zpravy.texts().empty());

    // The route reads back over the map.
    std::unique_ptr<TTrasa> zpet;
    ASSERT_EQ(v.stav.OtevriTrasu(v.slozka, soubor, zpet), TVysledekOtevreni::Otevreno);
    ASSERT_TRUE(zpet);
    EXPECT_EQ(bltest::idMist(*zpet), bltest::idMist(*t));

    // Replacing the file is asked first; one that cannot be written is
    // reported, and the caller keeps its flag.
    std::string jiny;
    // The answer has to be queued before the command runs, since the question comes up inside it.
    zpravy.queueAnswer(bl::AnswerYes);
    {
        // Makes the rename onto okruh.t fail while this block lasts, so the save breaks at its
        // last step, after the user has agreed to replace the file.
        const bltest::ScopedRenameFailure selhani("okruh.t");
        napis(slozka + "/okruh.t");
        EXPECT_EQ(UlozTrasuDoSouboru(nullptr, *v.oblast, *t, soubor, sd, jiny), TVysledekUlozeni::Chyba);
    }
    // After a failure the output path stays empty, so the caller cannot take the file for saved.
    // The messages come in order: the question, then the error.
    EXPECT_EQ(jiny, "");
    EXPECT_EQ(zpravy.texts(), (std::vector<std::string>{"Soubor okruh.t již existuje. Přejete si jej nahradit?",
                                                        "Chyba zápisu na disk, soubor se nepodařilo uložit."}));
}

TEST(SouboryTras, ARouteFileOfTwoMapsJoinsThemWhileOneIsOpen)
{
    // A route planned on 901 joined with 902.
    const std::string slozka = BL_SOURCE_DIR "/data/Mapy/";
    TStat spojene;
    // The headers come first: the maps are looked up by number in the list they fill.
    spojene.NactiHlavicky(slozka);
    for (int c : {901, 902})
        spojene.VybraneOblasti.Pridej(spojene.VsechnyOblasti.NajdiOblast(c));
    std::unique_ptr<TOblast> obe;
    ASSERT_EQ(spojene.NactiOblasti(slozka, obe), TVysledekOtevreni::Otevreno);
    // A region joined from several maps carries their numbers separated by ";", here in the order
    // they were selected.
    ASSERT_EQ(obe->Soubor, "901;902");
    const std::unique_ptr<TTrasa> t = TrasaPoCestach(*obe, Krizovatka(*obe), 6);
    const std::string soubor = bltest::freshDir("dve_mapy").toStdString() + "/dve.t";
    ASSERT_TRUE(ZapisTrasuDoSouboru(*obe, *t, soubor));

    // 901 alone is open: opening the file joins 901 and 902.
    TStat stat;
    // A second, separate state with 901 alone selected, so nothing of the joined region above
    // helps in opening the file.
    stat.NactiHlavicky(slozka);
    stat.VybraneOblasti.Pridej(stat.VsechnyOblasti.NajdiOblast(901));
    std::unique_ptr<TOblast> oblast;
    ASSERT_EQ(stat.NactiOblasti(slozka, oblast), TVysledekOtevreni::Otevreno);
    ASSERT_EQ(oblast->Soubor, "901");
    std::unique_ptr<TTrasa> otevrena;
    // This overload also takes the open region by reference, because it may have to replace it:
    // "901" before the call, "901;902" after it.
    ASSERT_EQ(stat.OtevriTrasu(slozka, soubor, oblast, otevrena), TVysledekOtevreni::Otevreno);
    EXPECT_EQ(oblast->Soubor, "901;902");
    ASSERT_TRUE(otevrena);
    EXPECT_EQ(bltest::idMist(*otevrena), bltest::idMist(*t));
}

TEST(SouboryTras, TheItineraryAsCsvThroughItsDialog)
{
    bltest::MalyGraf g;
    const std::unique_ptr<TTrasa> trasa = g.TrasaAbc();
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TTabulka it, st;
    // Fills two tables, of which the itinerary in it is the one exported below.
    VytvorItinerar(*trasa, &it, nazvy, nullptr, st, true, false, 0);
    // Each entry pairs a column of the table with its heading in the file.
    const std::vector<TSloupecCsv> sloupce{{0, "Název"}, {1, "Vzdálenost"}};
    const QString slozka = bltest::freshDir("csv_dialog");
    QString sd;
    bl::ScopedMessageRecorder zpravy;

    napis(slozka + "/trasa");
    EXPECT_EQ(ExportujItinerarDoCsv(nullptr, it, sloupce, nazvy, "Ústí -> Bor", sd), TVysledekUlozeni::Ulozeno);
    // The directory started empty and now holds the one the user chose, ready for the next dialog.
    EXPECT_EQ(sd, slozka);
    // The headings are written in capitals and in windows-1250, where "Á" is the single byte C1.
    // So the first line is 6 + 11 characters with the semicolons and 2 for the line end, 19 bytes
    // in all.
    EXPECT_EQ(bltest::readFileBytes(slozka + "/trasa.csv").substr(0, 19), "N\xC1ZEV;VZD\xC1LENOST;\r\n");
    ASSERT_EQ(zpravy.texts().size(), 1u);
    EXPECT_EQ(zpravy.texts()[0], "Export trasy proběhl úspěšně.");

    zpravy.clear();
    zpravy.queueAnswer(bl::AnswerYes);
    {
        // The file exists from the first export, so the queued "yes" is used up by the replace
        // question before the rename fails.
        const bltest::ScopedRenameFailure selhani("trasa.csv");
        napis(slozka + "/trasa.csv");
        EXPECT_EQ(ExportujItinerarDoCsv(nullptr, it, sloupce, nazvy, "x", sd), TVysledekUlozeni::Chyba);
    }
    // Exactly two messages: the question and the error. A third would mean that success was
    // announced as well.
    ASSERT_EQ(zpravy.messages().size(), 2u);
    EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Question);
    EXPECT_EQ(zpravy.messages()[1].kind, bl::MessageKind::Error);
}
