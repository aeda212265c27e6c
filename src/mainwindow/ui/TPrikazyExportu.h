#pragma once
// The commands that take the current route out of the program: the
// picture, web page, XML, navigation-file and e-mail exports, the trip of
// the on-line diary, the batch conversion of route files to pictures, and
// the printouts of the profile, map, itinerary and statistics on the
// program's one printer. Each runs its dialog (found through its entry
// function) modally with the route's objects, which the dialog borrows for
// the run. The track window's exports and printouts come here too.
// UI thread only.
#include <QObject>

#include <optional>
#include <string>

#include "gps/ui/ExportProNavigaci.h"

class QMenu;
class QPrinter;
class QTreeWidget;
class QWidget;
class TStavProgramu;
struct TOknaProgramu;
class TTrasa;
struct TStopaKExportu;
struct TTabulka;
enum class TZalozkaNastaveni;
namespace bl {
class ProgressSink;
}

// The itinerary and statistics of `trasa` as the main window's lists show
// them, with their places and paths; in edit mode (`upravy`) the places keep
// their own names.
void TabulkyTrasy(const TStavProgramu& stav, const TTrasa& trasa, bool upravy, TTabulka& itinerar,
                  TTabulka& statistika);

class TPrikazyExportu : public QObject {
    Q_OBJECT
public:
    // `rodic` is the parent of the messages; `prubeh` the bar the printouts
    // show their progress on (may be null); `statistika` the list whose rows
    // the statistics printout prints; `upravy` the edit menu, enabled while
    // the map is edited (the itinerary then keeps the places' own names);
    // `okna` the program's windows, looked up when a command runs.
    TPrikazyExportu(TStavProgramu& stav, QWidget* rodic, bl::ProgressSink* prubeh, const QTreeWidget& statistika,
                    const QMenu& upravy, const TOknaProgramu& okna);
    ~TPrikazyExportu() override;

    // The track window's exports and printouts go to the program's dialogs
    // that exist; once, after every form exists.
    void PripojOknoStopy();

    void MExportOziClick();
    void MExportObrazkuClick();
    void MExportHtmlClick();
    void MExportXmlClick();
    void MUlozitOnLineClick();
    void MOdeslatTrasuClick();
    void MHromadnyExportClick();

    void MTiskProfiluClick();
    void MTiskItinerareClick();
    void MTiskMapyClick();
    void MTiskStatistikyClick();
    // Onto the program's printer, already chosen; false when the printout
    // did not start.
    bool TiskniProfil(const std::string& nadpis);
    bool TiskniMapu(const std::string& nadpis);
    // The program's printer, which every print command prints on; what its
    // dialog chose lasts for the run.
    static QPrinter& Tiskarna();

signals:
    // Settings were changed through a dialog's "Vzhled..." (whatever the
    // dialog's answer): the main window applies them.
    void NastaveniZmenena();

private:
    // The itinerary and statistics of the current route as the lists show them.
    void tabulkyTrasy(TTabulka& itinerar, TTabulka& statistika) const;
    // The export dialog for the current route: 0 XML, 1 the on-line diary.
    void exportDialogu(int rezim);
    // The print dialog for the current route, with the settings page its
    // page-look button opens; on "Tisk" `tisk` prints with the title typed
    // and the end is told. `co` names the printout ("<route> - <co>") for a
    // printer that writes files.
    template <class Tisk>
    void tiskSDialogem(const std::string& co, std::optional<TZalozkaNastaveni> stranka, Tisk tisk);
    void pojmenujTisk(const std::string& co);
    void exportStopyDoWebu(const TStopaKExportu& e);
    void exportStopyDoObrazku(const TStopaKExportu& e, bool& zmenenoNastaveni);
    void dialogTiskuStopy(std::string& titulek, std::optional<TZalozkaNastaveni> stranka, QPrinter*& tiskarna,
                          bool& zmenenoNastaveni);
    void vynulujPrubeh();

    TStavProgramu& stav_;
    const TOknaProgramu& okna_;
    QWidget* rodic_;
    bl::ProgressSink* prubeh_;
    const QTreeWidget& statistika_;
    const QMenu& upravy_;
    // The navigation-file export's folder and choices for the run.
    TStavUlozeni ulozeni_;
};
