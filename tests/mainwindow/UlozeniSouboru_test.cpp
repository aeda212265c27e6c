// Every save command of the program asks before it replaces the file that
// will really be written: the name the dialog offers (or the one typed) has
// no extension, the file with the extension exists, the question names it,
// and No brings the dialog back and keeps the file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include "mainwindow/ui/OknaProgramu.h"
#include "export/ui/TFExport.h"
#include "export/ui/TFExportHtml.h"
#include "export/ui/TFExportObr.h"
#include "export/ui/TFHtml.h"
#include "gps/Soubory.h"
#include "gps/ui/TFExportGPX.h"
#include "mainwindow/HlavniOkno.h"
#include "mainwindow/ui/OknaGps.h"
#include "model/Slozky.h"
#include "platform/MessageService.h"
#include "routing/Itinerar.h"
#include "routing/ModelJizdy.h"
#include "routing/StatistikaTrasy.h"
#include "routing/Tabulka.h"
#include "routing/ui/TFDetailTrasy.h"
#include "routing/ui/TFTrasa.h"
#include "settings/ui/TFNastTras.h"
#include "settings/ui/TFNastaveni.h"
#include "support/TestSupport.h"

using namespace bltest;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The main window over map 901 with a route from a file, the dialogs the
// program makes at start-up and the GPS commands.
struct OknoSTrasou {
    HlavniOkno h{{"901"}};
    OknoSTrasou()
    {
        TForm1* o = h.okno.get();
        FNastaveni = new TFNastaveni(*FNast, o);
        FNastTras = new TFNastTras(o);
        FDetailTrasy = new TFDetailTrasy(o);
        FTrasa = new TFTrasa(*FNast, *FNastTras, *FDetailTrasy, o);
        FExportGPX = new TFExportGPX(o);
        PripojOknaGps(*o);
        o->PripojDialogy(OknaProgramu());
        h.Zobraz(q(TrasaVzoroveMapy(h.slozka, "vylet.t")));
        QCoreApplication::processEvents();
    }
    TStavProgramu& stav() { return h->Stav(); }
    // The name the route's commands offer.
    QString nabidnuty() { return q(UpravNazevSouboru(NazevTrasy(*stav().Trasa(), stav().SouborTrasy()))); }
};

struct Prikaz {
    const char* nazev;
    const char* dialog;  // the save dialog's object name
    // Runs the command with its dialogs opening in `slozka`; gives the
    // name of the file the dialog offers or has typed (no extension) and
    // the extension it will be written with.
    std::function<void(OknoSTrasou&, const QString& slozka, QString& jmeno)> spust;
    const char* pripona;
};

// Runs `akce` on the next file dialog once it is the modal window.
void naSouborovemDialogu(std::function<void(QFileDialog*)> akce)
{
    bltest::whenModalMatching([](const QWidget* d) { return qobject_cast<const QFileDialog*>(d) != nullptr; },
                              [akce](QWidget* d) { akce(static_cast<QFileDialog*>(d)); });
}

// The export dialog's own button, which runs its save dialog; the export
// dialog is closed afterwards.
void tlacitkoDialogu(const char* tlacitko)
{
    naDialogu([tlacitko](QWidget* w) {
        prvek<QPushButton>(w, tlacitko)->click();
        QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
    });
}

TEST(UlozeniSouboru, EverySaveCommandAsksAboutTheFileItWillWrite)
{
    OknoSTrasou o;
    ASSERT_TRUE(o.stav().Trasa());
    TFHtml html(o.h.okno.get());
    FHtml = &html;
    TTabulka itinerar, statistika;
    itinerar.Sloupce = SloupceItinerare(true);
    statistika.Sloupce = SloupceStatistiky();
    VytvorItinerar(*o.stav().Trasa(), &itinerar, o.stav().Nazvy(), &FNast->Rychlost, statistika, true, true, 0);

    const Prikaz prikazy[] = {
        {"Uložit jako / Do souboru", "SD",
         [](OknoSTrasou& o, const QString& slozka, QString& jmeno) {
             o.stav().NastavAdresarUlozeni(slozka.toStdString());
             jmeno = o.nabidnuty();
             o.h->Polozka("MUlozitSoub")->trigger();
         },
         ".t"},
        {"Soubor pro navigaci", "SD",
         [](OknoSTrasou& o, const QString& slozka, QString& jmeno) {
             o.stav().NastavAdresarUlozeni(slozka.toStdString());
             jmeno = o.nabidnuty();
             o.h->Polozka("MExportOzi")->trigger();
         },
         ".gpx"},
        {"Tabulka", "SD",
         [](OknoSTrasou& o, const QString& slozka, QString& jmeno) {
             o.stav().NastavAdresarUlozeni(slozka.toStdString());
             jmeno = o.nabidnuty();
             o.h->Polozka("MExportCSV")->trigger();
         },
         ".csv"},
        {"Uložit motiv", "SD",
         [](OknoSTrasou& o, const QString& slozka, QString& jmeno) {
             jmeno = slozka + "/motiv";
             tlacitkoDialogu("PBUlozit");
             o.h->Polozka("MNastaveni")->trigger();
         },
         ".ini"},
        {"Jazykový soubor", "SDJazyk",
         [](OknoSTrasou& o, const QString& slozka, QString& jmeno) {
             jmeno = slozka + "/jazyk";
             o.h->Polozka("MJazyk")->trigger();
         },
         ".ini"},
        {"Webová stránka", "SD",
         [&](OknoSTrasou& o, const QString& slozka, QString& jmeno) {
             TFExportHtml f(o.h.okno.get());
             f.PouzijVzhled(&html.Vzhled());
             jmeno = slozka + "/Výlet";
             tlacitkoDialogu("BExport");
             f.Zobraz("Výlet", o.stav().Trasa(), nullptr, o.stav().Oblast(), &o.stav().Stat(), &itinerar,
                      &statistika, &o.stav().Nazvy(), &FNast->Rychlost);
         },
         ".htm"},
        {"Obrázek", "SPD",
         [&](OknoSTrasou& o, const QString& slozka, QString& jmeno) {
             TFExportObr f(o.h.okno.get());
             jmeno = slozka + "/Výlet";
             tlacitkoDialogu("BExport");
             f.Zobraz("Výlet", o.stav().Trasa(), o.stav().Oblast(), &o.stav().Stat(), nullptr, &statistika,
                      &o.stav().Nazvy());
         },
         ".jpg"},
        {"Export do XML", "SDXml",
         [&](OknoSTrasou& o, const QString& slozka, QString& jmeno) {
             TFExport f(o.h.okno.get());
             jmeno = slozka + "/trasa";
             tlacitkoDialogu("BExport");
             f.Zobraz("Výlet", o.stav().Trasa(), o.stav().Oblast(), &o.stav().Stat(), &statistika, o.stav().Nazvy(),
                      0, nullptr);
         },
         ".xml"},
    };
    for (const Prikaz& p : prikazy) {
        SCOPED_TRACE(p.nazev);
        const QString slozka = freshDir("ulozeni");
        QString jmeno;
        bl::ScopedMessageRecorder zpravy;
        zpravy.queueAnswer(bl::AnswerNo);
        int dialogu = 0;
        QString existujici;
        naSouborovemDialogu([&](QFileDialog* sd) {
            ++dialogu;
            EXPECT_EQ(sd->objectName(), p.dialog);
            auto* pole = sd->findChild<QLineEdit*>("fileNameEdit");
            // The name as offered, or typed where nothing is offered.
            const QString bez = jmeno.contains('/') ? jmeno : slozka + "/" + jmeno;
            if (jmeno.contains('/'))
                pole->setText(jmeno);
            else
                EXPECT_EQ(pole->text(), jmeno);
            existujici = bez + p.pripona;
            writeFileBytes(existujici, "puvodni");
            naSouborovemDialogu([&, sd](QFileDialog* znovu) {
                ++dialogu;
                EXPECT_EQ(znovu, sd) << "back for another name";
                QMetaObject::invokeMethod(znovu, "reject");
            });
            QMetaObject::invokeMethod(sd, "accept");
        });
        p.spust(o, slozka, jmeno);
        EXPECT_EQ(dialogu, 2);
        ASSERT_FALSE(zpravy.texts().empty());
        EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Question);
        EXPECT_EQ(zpravy.texts()[0],
                  "Soubor " + QFileInfo(existujici).fileName().toStdString() + " již existuje. Přejete si jej nahradit?");
        EXPECT_EQ(readFileBytes(existujici), "puvodni");
    }
    FHtml = nullptr;
}

}  // namespace
