// The program's file dialogs: its filters list the files they name in Qt's
// dialogs, and the save dialog asks before the file that will really be
// written is replaced.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPrinter>

#include "model/ui/DialogySouboru.h"
#include "model/ui/FiltrSouboru.h"
#include "platform/MessageService.h"
#include "support/Formulare.h"
#include "support/TestSupport.h"

namespace {

// What Qt's own dialog lists of `jmena` under filter `index` of `filtr`:
// the dialog takes the patterns out of the name filter, its file model
// holds them, and Qt's wildcard matching decides.
QStringList vypsane(const char* filtr, int index, const QStringList& jmena)
{
    // Qt's own dialog is forced because the lookup below needs its file model as a child object; a
    // native system dialog would have none to find.
    QFileDialog d;
    d.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList filtry = FiltrySouboru(filtr);
    d.setNameFilters(filtry);
    // The index counts label and pattern pairs, not the pieces between the bars. An index past the
    // end would select an empty filter, since value() then returns a default string.
    d.selectNameFilter(filtry.value(index));
    const auto* model = d.findChild<QFileSystemModel*>();
    EXPECT_TRUE(model);
    QStringList v;
    for (const QString& j : jmena)
        if (model && QDir::match(model->nameFilters(), j))
            v << j;
    return v;
}

TEST(DialogySouboru, TheProgramsFiltersListTheFilesTheyName)
{
    const QStringList vzorky{"vylet.t", "vylet.t901", "stopa.gpx", "STOPA.KML", "b.kmz", "c.plt", "d.wpt", "e.loc",
                             "f.html", "g.htm", "h.csv", "vylet.txt", "trasy.trs"};
    // Each filter string alternates a label and its patterns. Index 2 of the long filter must list
    // b.kmz though its label spells that pattern with a comma, so the part after the bar decides.
    // The space in "*.html; *.htm" must not keep g.htm out.
    const struct {
        const char* filtr;
        int index;
        QStringList vypsane;
    } pripady[] = {
        {"Samostatné trasy (*.t???;*.t)|*.t???;*.t", 0, {"vylet.t", "vylet.t901"}},
        {"Vše podporované (*.gpx;*.kml;*.kmz;*.plt)|*.gpx;*.kml;*.kmz;*.plt|GPS eXchange (*.gpx)|*.gpx|"
         "GoogleEarth (*.kml;*,kmz)|*.kml;*.kmz|OziExplorer (*.plt)|*.plt",
         0,
         {"stopa.gpx", "STOPA.KML", "b.kmz", "c.plt"}},
        {"Vše podporované (*.gpx;*.kml;*.kmz;*.plt)|*.gpx;*.kml;*.kmz;*.plt|GPS eXchange (*.gpx)|*.gpx|"
         "GoogleEarth (*.kml;*,kmz)|*.kml;*.kmz|OziExplorer (*.plt)|*.plt",
         2,
         {"STOPA.KML", "b.kmz"}},
        {"Soubory geocachingu (*.loc;*.gpx)|*.loc;*.gpx|Geocaching (*.loc)|*.loc|GPS eXchange (*.gpx)|*.gpx", 0,
         {"stopa.gpx", "e.loc"}},
        {"Webová stránka (*.html, *.htm)|*.html; *.htm", 0, {"f.html", "g.htm"}},
        {"GPS eXchange (*.gpx)|*.gpx|GoogleEarth (*.kml)|*.kml|GoogleEarth komprimovaný (*.kmz)|*.kmz|"
         "Trasa OziExploreru (*.plt)|*.plt|Body OziExploreru (*.wpt)|*.wpt",
         4,
         {"d.wpt"}},
        {"CSV soubor (*.csv)|*.csv", 0, {"h.csv"}},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(vypsane(p.filtr, p.index, vzorky), p.vypsane) << p.filtr << " #" << p.index;
}

// An extension is added only when the name fits none of the filter's patterns, whatever its case.
// The ".0" of v1.0 therefore does not count as an extension, and *.* fits anything and adds
// nothing.
TEST(DialogySouboru, TheNameGetsTheChosenFiltersExtension)
{
    const struct {
        const char* zvoleny;
        const char* filtr;
        const char* zapsany;
    } pripady[] = {
        {"/d/trasa", "GPS eXchange (*.gpx)", "/d/trasa.gpx"},
        {"/d/trasa.GPX", "GPS eXchange (*.gpx)", "/d/trasa.GPX"},
        // The writer adds its own extension to another one.
        {"/d/trasa.kml", "GPS eXchange (*.gpx)", "/d/trasa.kml.gpx"},
        {"/d/v1.0", "Samostatné trasy (*.t)", "/d/v1.0.t"},
        {"/d/stranka.htm", "Webová stránka (*.html *.htm)", "/d/stranka.htm"},
        {"/d/stranka", "Webová stránka (*.html *.htm)", "/d/stranka.html"},
        {"/d/cokoli", "Vše (*.*)", "/d/cokoli"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(SPriponouFiltru(QString::fromUtf8(p.zvoleny), QString::fromUtf8(p.filtr)),
                  QString::fromUtf8(p.zapsany))
            << p.zvoleny;
    // The page writer's own extension instead of the first pattern's.
    EXPECT_EQ(SPriponouFiltru("/d/stranka", "Webová stránka (*.html *.htm)", ".htm"), "/d/stranka.htm");
    // A preferred extension matters only for a name that has yet to get one: .html already fits
    // the filter, so it is not changed to .htm.
    EXPECT_EQ(SPriponouFiltru("/d/stranka.html", "Webová stránka (*.html *.htm)", ".htm"), "/d/stranka.html");
}

// The name offered has no extension; the file it will be written as exists.
TEST(DialogySouboru, TheSaveDialogAsksAboutTheFileWithItsExtension)
{
    const QString slozka = bltest::freshDir("dialog_ulozeni");
    bltest::writeFileBytes(slozka + "/okruh.gpx", "puvodni");
    // Runs one whole save: the answer to the replace question is queued first, then the handlers
    // are set up, and the chosen path is returned. With zrusitZnovu a second dialog is expected
    // after the question, and it is cancelled.
    const auto spust = [&](int odpoved, bool zrusitZnovu) {
        bl::ScopedMessageRecorder zpravy;
        zpravy.queueAnswer(odpoved);
        int dialogu = 0;
        bltest::naDialogu([&](QWidget* d) {
            ++dialogu;
            EXPECT_EQ(d->objectName(), "SD");
            EXPECT_EQ(qobject_cast<QFileDialog*>(d)->directory().absolutePath(), slozka);
            EXPECT_EQ(d->findChild<QLineEdit*>("fileNameEdit")->text(), "okruh");
            // The handler for the second dialog has to be in place before the first is accepted,
            // because accepting leads on to the question and to the reopened dialog.
            if (zrusitZnovu)
                bltest::naDialogu([&](QWidget* znovu) {
                    ++dialogu;
                    // Back for another name, the one asked about in its box.
                    EXPECT_EQ(znovu->findChild<QLineEdit*>("fileNameEdit")->text(), "okruh.gpx");
                    QMetaObject::invokeMethod(znovu, "reject");
                });
            // Called by name because the handler holds a plain QWidget and accept() is protected
            // in QFileDialog.
            QMetaObject::invokeMethod(d, "accept");
        });
        TDialogUlozeni u;
        u.Filtr = QStringLiteral("GPS eXchange (*.gpx)|*.gpx|GoogleEarth (*.kml)|*.kml");
        u.Nabidnuty = QStringLiteral("okruh");
        u.Slozka = slozka;
        const QString soubor = VyberSouborKUlozeni(nullptr, u);
        // Exactly one question may be asked, and it must name okruh.gpx, although the name offered
        // was okruh.
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>{"Soubor okruh.gpx již existuje. Přejete si jej nahradit?"});
        EXPECT_EQ(dialogu, zrusitZnovu ? 2 : 1);
        return soubor;
    };
    // Refusing and then cancelling gives an empty path, and the old contents must survive. The
    // same file then serves the second run, where agreeing returns the full path with its
    // extension.
    EXPECT_EQ(spust(bl::AnswerNo, true), QString());
    EXPECT_EQ(bltest::readFileBytes(slozka + "/okruh.gpx"), "puvodni");
    EXPECT_EQ(spust(bl::AnswerYes, false), slozka + "/okruh.gpx");
}

TEST(DialogySouboru, DialogsOpenInTheirFolderElseInTheDocuments)
{
    const QString slozka = bltest::freshDir("pocatecni");
    EXPECT_EQ(PocatecniSlozka(slozka), slozka);
    // An empty folder name and a folder that does not exist must both fall back to a real
    // directory, and that must not be the process's current one.
    for (const QString& jina : {QString(), slozka + "/neni"}) {
        const QString p = PocatecniSlozka(jina);
        EXPECT_NE(p, QDir::currentPath()) << jina.toStdString();
        EXPECT_TRUE(QFileInfo(p).isDir()) << p.toStdString();
    }
}

TEST(DialogySouboru, APrintoutToAFileTakesTheNameOfWhatIsPrinted)
{
    QPrinter tiskarna;
    // The colon has to go from the document name, since the same text becomes a file name below
    // and Windows allows no colon there.
    PojmenujTisk(tiskarna, QStringLiteral("Okruh: Drahany - profil"));
    EXPECT_EQ(tiskarna.docName(), "Okruh Drahany - profil");
    // Printed to the printer: no file is named.
    EXPECT_EQ(tiskarna.outputFileName(), "");
    const QString slozka = bltest::freshDir("tisk_pdf");
    // A file name left from an earlier printout supplies only the folder: minule.pdf gives way to
    // the new document name with .pdf.
    tiskarna.setOutputFileName(slozka + "/minule.pdf");
    PojmenujTisk(tiskarna, QStringLiteral("Okruh - mapa"));
    EXPECT_EQ(tiskarna.outputFileName(), slozka + "/Okruh - mapa.pdf");
}

}  // namespace
