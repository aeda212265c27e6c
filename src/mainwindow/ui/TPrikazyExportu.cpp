/*
 * Runs the commands that export or print the current route, and serves the track window with the
 * same dialogs. A command returns quietly when its dialog or the route is missing. The picture,
 * web, e-mail, XML and diary exports build their tables as locals and lend them to the dialog for
 * the call. The profile, map and statistics printouts share one template that names the job, asks,
 * checks the printer, prints and reports the end; the itinerary has a dialog of its own. Settings
 * changed in a dialog are announced by NastaveniZmenena.
 */
#include "mainwindow/ui/TPrikazyExportu.h"

#include <QMenu>
#include <QPrinter>
#include <QTreeWidget>

#include "export/ui/TFEmail.h"
#include "export/ui/TFExport.h"
#include "export/ui/TFExportHtml.h"
#include "export/ui/TFExportObr.h"
#include "export/ui/TFHromadnyExport.h"
#include "export/ui/TFTisk.h"
#include "export/ui/TFTiskItinerare.h"
#include "export/ui/Tiskarna.h"
#include "gps/ui/TFExportGPX.h"
#include "gps/ui/TFStopa.h"
#include "mainwindow/ui/OknaProgramu.h"
#include "language/TZpravy.h"
#include "model/ui/DialogySouboru.h"
#include "program/TStavProgramu.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routing/Itinerar.h"
#include "routing/ModelJizdy.h"
#include "routing/StatistikaTrasy.h"
#include "routing/Tabulka.h"
#include "routing/VyskovaSluzba.h"
#include "routing/ui/TiskTrasy.h"
#include "settings/TFNast.h"
#include "settings/ui/TFNastaveni.h"

TPrikazyExportu::TPrikazyExportu(TStavProgramu& stav, QWidget* rodic, bl::ProgressSink* prubeh,
                                 const QTreeWidget& statistika, const QMenu& upravy, const TOknaProgramu& okna)
    : QObject(rodic), stav_(stav), okna_(okna), rodic_(rodic), prubeh_(prubeh), statistika_(statistika), upravy_(upravy)
{
    // The folder of the saved state is where the first export offers to save.
    connect(&stav_, &TStavProgramu::NacteniStavuOken, this,
            [this] { ulozeni_.Slozka = QString::fromStdString(stav_.AdresarUlozeni()); });
}

TPrikazyExportu::~TPrikazyExportu() = default;

void TPrikazyExportu::vynulujPrubeh()
{
    if (prubeh_)
        prubeh_->setPosition(0);
}

// Takes everything from its arguments, so it works without a TPrikazyExportu. The columns are set
// before VytvorItinerar receives the tables, and any columns the caller had put there are
// replaced.
void TabulkyTrasy(const TStavProgramu& stav, const TTrasa& trasa, bool upravy, TTabulka& itinerar,
                  TTabulka& statistika)
{
    itinerar.Sloupce = SloupceItinerare(true);
    statistika.Sloupce = SloupceStatistiky();
    const TFNast& n = stav.Nastaveni();
    // Automatic names need the setting on and editing off: AutoNazev true with upravy true passes
    // false.
    VytvorItinerar(trasa, &itinerar, stav.Nazvy(), &n.Rychlost, statistika, n.Nepojmenovane, n.AutoNazev && !upravy,
                   n.ZapisPolohy);
}

// Dereferences the route unchecked, so each caller tests stav_.Trasa() first. The enabled state of
// the edit menu serves as the edit-mode flag.
void TPrikazyExportu::tabulkyTrasy(TTabulka& itinerar, TTabulka& statistika) const
{
    TabulkyTrasy(stav_, *stav_.Trasa(), upravy_.isEnabled(), itinerar, statistika);
}

// --- exports ---------------------------------------------------------------------

void TPrikazyExportu::MExportOziClick()
{
    TTrasa* trasa = stav_.Trasa();
    TFExportGPX* gpx = okna_.ExportGPX.data();
    if (!gpx || !trasa)
        return;
    // Only an empty folder is filled from the state; one left by an earlier export is kept.
    if (ulozeni_.Slozka.isEmpty())
        ulozeni_.Slozka = QString::fromStdString(stav_.AdresarUlozeni());
    const TVyskovaSluzba sluzba = TVyskovaSluzba::ZNastaveni(stav_.Nastaveni());
    // An empty service address is passed as a null pointer. The service is a local, borrowed for
    // this call only.
    ExportujTrasuProNavigaci(rodic_, *trasa, stav_.SouborTrasy(), ulozeni_, *gpx, stav_.Nazvy(), {},
                             sluzba.Adresa.empty() ? nullptr : &sluzba);
    // The folder goes back to the state whatever came of the export, as the result is not examined
    // here.
    stav_.NastavAdresarUlozeni(ulozeni_.Slozka.toStdString());
}

void TPrikazyExportu::MExportObrazkuClick()
{
    TTrasa* trasa = stav_.Trasa();
    if (!FExportObr || !trasa)
        return;
    // tabulkyTrasy fills both tables, though this dialog takes only the statistics. They are
    // locals, so the dialog may use them only until Zobraz returns.
    TTabulka itinerar, statistika;
    tabulkyTrasy(itinerar, statistika);
    // True here means that settings were changed, not that a picture was written.
    if (FExportObr->Zobraz(NazevTrasy(*trasa, stav_.SouborTrasy()), trasa, stav_.Oblast(), &stav_.Stat(), nullptr,
                           &statistika, &stav_.Nazvy()))
        emit NastaveniZmenena();
}

void TPrikazyExportu::MExportHtmlClick()
{
    TTrasa* trasa = stav_.Trasa();
    if (!FExportHtml || !trasa)
        return;
    TTabulka itinerar, statistika;
    tabulkyTrasy(itinerar, statistika);
    // The null stands where exportStopyDoWebu passes its RychlostniTrasa; a plain route has none
    // to give.
    FExportHtml->Zobraz(NazevTrasy(*trasa, stav_.SouborTrasy()), trasa, nullptr, stav_.Oblast(), &stav_.Stat(),
                        &itinerar, &statistika, &stav_.Nazvy(), &stav_.Nastaveni().Rychlost);
}

void TPrikazyExportu::MOdeslatTrasuClick()
{
    TTrasa* trasa = stav_.Trasa();
    if (!FEmail || !trasa)
        return;
    TTabulka itinerar, statistika;
    tabulkyTrasy(itinerar, statistika);
    FEmail->Zobraz(NazevTrasy(*trasa, stav_.SouborTrasy()), trasa, stav_.Oblast(), &stav_.Stat(), &itinerar,
                   &statistika, &stav_.Nazvy(), &stav_.Nastaveni().Rychlost);
}

// Both public commands end here and differ only in rezim, which is handed to the dialog unchanged.
void TPrikazyExportu::exportDialogu(int rezim)
{
    TTrasa* trasa = stav_.Trasa();
    if (!FExport || !trasa)
        return;
    TTabulka itinerar, statistika;
    tabulkyTrasy(itinerar, statistika);
    FExport->Zobraz(NazevTrasy(*trasa, stav_.SouborTrasy()), trasa, stav_.Oblast(), &stav_.Stat(), &statistika,
                    stav_.Nazvy(), rezim, nullptr);
}

void TPrikazyExportu::MExportXmlClick() { exportDialogu(0); }

void TPrikazyExportu::MUlozitOnLineClick() { exportDialogu(1); }

// Needs no current route: the dialog fills the list of results itself, and any answer but 1 ends
// the command without a message.
void TPrikazyExportu::MHromadnyExportClick()
{
    std::vector<TPrevodSouboru> vysledky;
    if (!FHromadnyExport || FHromadnyExport->Zobraz(&vysledky) != 1)
        return;
    // What could not be converted was listed; success only when nothing was.
    for (const TPrevodSouboru& v : vysledky)
        if (v.Stav != TPrevodSouboru::TStav::Prevedeno)
            return;
    // An empty list also gets through the loop, so it is tested here. Three results all Prevedeno
    // give one message; with one of them in another state there is none.
    if (!vysledky.empty())
        bl::showMessage(Zpravy().FExportObr.ExportUspesny, bl::MessageKind::Information);
}

// --- printing ----------------------------------------------------------------------

QPrinter& TPrikazyExportu::Tiskarna() { return TiskarnaProgramu(); }

// The route must exist, as it is dereferenced here. A route named "Okruh" with co "Profil" gives
// the job name "Okruh - Profil".
void TPrikazyExportu::pojmenujTisk(const std::string& co)
{
    PojmenujTisk(Tiskarna(), QString::fromStdString(NazevTrasy(*stav_.Trasa(), stav_.SouborTrasy()) + " - " + co));
}

// `tisk` is called with the typed title, and its result goes to OhlasKonecTisku as the outcome.
// The job is named before the dialog opens, so the printer already carries the name while the user
// chooses.
template <class Tisk>
void TPrikazyExportu::tiskSDialogem(const std::string& co, std::optional<TZalozkaNastaveni> stranka, Tisk tisk)
{
    if (!FTisk || !stav_.Trasa())
        return;
    pojmenujTisk(co);
    // The catalogue serves the settings page only.
    TVolbaTisku volba;
    // The order of the conditions matters: SmimTisknout is asked only after the dialog answered 1,
    // and `tisk` runs only when both agree.
    if (FTisk->Zobraz(NazevTrasy(*stav_.Trasa(), stav_.SouborTrasy()), stranka, stranka ? &stav_.Stat() : nullptr,
                      &stav_.Nazvy(), &volba) == 1 &&
        SmimTisknout(Tiskarna()))
        OhlasKonecTisku(Tiskarna(), tisk(volba.Nadpis));
    // Stands outside the condition above, so changed settings are announced after a cancelled
    // dialog too.
    if (volba.NastaveniZmenena)
        emit NastaveniZmenena();
}

bool TPrikazyExportu::TiskniProfil(const std::string& nadpis)
{
    if (!stav_.Trasa())
        return false;
    // The leading :: reaches the free function; without it the name would find this method. An
    // empty result counts as not printed.
    const bool vytisteno =
        !::TiskniProfil(Tiskarna(), *stav_.Trasa(), stav_.Nastaveni(), nadpis, prubeh_).isEmpty();
    // The bar returns to zero after a failed printout as well, which is why the result is stored
    // first.
    vynulujPrubeh();
    return vytisteno;
}

bool TPrikazyExportu::TiskniMapu(const std::string& nadpis)
{
    // The map printout needs the region besides the route, since both are dereferenced below.
    if (!stav_.Trasa() || !stav_.Oblast())
        return false;
    const bool vytisteno = ::TiskniMapu(Tiskarna(), *stav_.Oblast(), &stav_.Stat(), *stav_.Trasa(),
                                        stav_.Nastaveni(), nadpis, prubeh_);
    vynulujPrubeh();
    return vytisteno;
}

void TPrikazyExportu::MTiskProfiluClick()
{
    tiskSDialogem(Zpravy().Soubory.TiskProfilu, TZalozkaNastaveni::Profil,
                  [this](const std::string& nadpis) { return TiskniProfil(nadpis); });
}

void TPrikazyExportu::MTiskMapyClick()
{
    // Tested before the dialog opens, so that nobody fills it in for a printout TiskniMapu would
    // refuse.
    if (stav_.Oblast())
        tiskSDialogem(Zpravy().Soubory.TiskMapy, TZalozkaNastaveni::Mapa,
                      [this](const std::string& nadpis) { return TiskniMapu(nadpis); });
}

// Does not use tiskSDialogem, because this dialog also supplies the naming choices and the
// columns. The sequence is the same: name the job, ask, check the printer, print, report.
void TPrikazyExportu::MTiskItinerareClick()
{
    TTrasa* trasa = stav_.Trasa();
    TFTiskItinerare* dialog = okna_.TiskItinerare.data();
    if (!trasa || !dialog)
        return;
    pojmenujTisk(Zpravy().Soubory.TiskItinerare);
    if (dialog->Zobraz(NazevTrasy(*trasa, stav_.SouborTrasy())) != 1 || !SmimTisknout(Tiskarna()))
        return;
    // The dialog's columns: a portrait page switches the note columns off
    // there too.
    TFTiskItinerare& d = *dialog;
    QPrinter& tiskarna = Tiskarna();
    TVolbySloupcu sloupce = d.Sloupce();
    const bool vytisteno = TiskniItinerar(tiskarna, *trasa, d.Nadpis(), stav_.Nazvy(), d.Nepojmenovane(),
                                          d.AutoNazev(), stav_.Nastaveni().ZapisPolohy, sloupce);
    d.NastavSloupce(sloupce);
    OhlasKonecTisku(tiskarna, vytisteno);
}

void TPrikazyExportu::MTiskStatistikyClick()
{
    // Without a settings page, tiskSDialogem passes the dialog no catalogue either.
    tiskSDialogem(Zpravy().Soubory.TiskStatistiky, std::nullopt, [this](const std::string& nadpis) {
        // The statistics as the list shows them.
        const QTreeWidget& s = statistika_;
        TTabulka statistika;
        const QTreeWidgetItem* hlavicka = s.headerItem();
        // Each column keeps its index in the list as its number, so the table has the same order
        // as the screen.
        for (int j = 0; j < s.columnCount(); ++j)
            statistika.Sloupce.push_back({hlavicka->text(j).toStdString(), j});
        for (int i = 0; i < s.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* r = s.topLevelItem(i);
            // Column 0 starts the row and the others are appended: "Délka", "12", "km" becomes a
            // row "Délka" with the cells "12" and "km". The reference is used up before the next
            // row is added.
            TRadek& radek = statistika.PridejRadek(r->text(0).toStdString());
            for (int j = 1; j < s.columnCount(); ++j)
                radek.Pridej(r->text(j).toStdString());
        }
        return TiskniStatistiku(Tiskarna(), nadpis, statistika);
    });
}

// --- the track window ------------------------------------------------------------

void TPrikazyExportu::PripojOknoStopy()
{
    // Qt::UniqueConnection keeps a repeated call from connecting a signal twice, which would open
    // its dialog twice. A dialog missing at this moment leaves its signal unconnected.
    TFStopa* stopa = okna_.Stopa.data();
    if (!stopa)
        return;
    // The track window borrows the state's region, catalogue and vocabulary
    // for each export, as they are when it runs.
    if (FExportHtml)
        connect(stopa, &TFStopa::ExportHtmlStopy, this, &TPrikazyExportu::exportStopyDoWebu, Qt::UniqueConnection);
    if (FExportObr)
        connect(stopa, &TFStopa::ExportObrStopy, this, &TPrikazyExportu::exportStopyDoObrazku,
                Qt::UniqueConnection);
    if (FTisk)
        connect(stopa, &TFStopa::DialogTiskuStopy, this, &TPrikazyExportu::dialogTiskuStopy, Qt::UniqueConnection);
}

void TPrikazyExportu::exportStopyDoWebu(const TStopaKExportu& e)
{
    if (FExportHtml)
        FExportHtml->Zobraz(e.Titulek, e.Trasa, e.RychlostniTrasa, stav_.Oblast(), &stav_.Stat(), nullptr,
                            e.Statistika, &stav_.Nazvy(), &stav_.Nastaveni().Rychlost);
}

// Answers through zmenenoNastaveni, so the signal has to be delivered directly, while the sender's
// variable still exists. Without the dialog the variable keeps the sender's value.
void TPrikazyExportu::exportStopyDoObrazku(const TStopaKExportu& e, bool& zmenenoNastaveni)
{
    if (!FExportObr)
        return;
    zmenenoNastaveni =
        FExportObr->Zobraz(e.Titulek, e.Trasa, stav_.Oblast(), &stav_.Stat(), e.Stopa, e.Statistika, &stav_.Nazvy());
    if (zmenenoNastaveni)
        emit NastaveniZmenena();
}

// Only asks and prepares the printer; the printing is left to the sender, which reads the answer
// from the reference arguments.
void TPrikazyExportu::dialogTiskuStopy(std::string& titulek, std::optional<TZalozkaNastaveni> stranka,
                                       QPrinter*& tiskarna, bool& zmenenoNastaveni)
{
    // Null tells the sender not to print. It is set first so that every early or refused end
    // leaves it so.
    tiskarna = nullptr;
    if (!FTisk)
        return;
    PojmenujTisk(Tiskarna(), QString::fromStdString(titulek));
    TVolbaTisku volba;
    const int vysledek = FTisk->Zobraz(titulek, stranka, stranka ? &stav_.Stat() : nullptr, &stav_.Nazvy(), &volba);
    // The title and the settings flag are handed back whatever the dialog's answer was.
    titulek = volba.Nadpis;
    zmenenoNastaveni = volba.NastaveniZmenena;
    if (zmenenoNastaveni)
        emit NastaveniZmenena();
    if (vysledek == 1 && SmimTisknout(Tiskarna()))
        tiskarna = &Tiskarna();
}
