#pragma once
// The export windows of the program: created here in the program's order;
// the diary window's commands have their entry here. The main window's
// commands that run them, and the track window's, are TPrikazyExportu.
#include <QImage>

#include <functional>
#include <string>

class TDenik;
class TForm1;
struct TMoznostiGpx;
namespace bl {
class CredentialStore;
}
class TOblast;
class TStavProgramu;
class TTrasa;
class TVylet;

// Creates the export, picture, print, XML, e-mail and login dialogs as the
// main window's children, in the program's order; the upload and the login
// keep their accounts in `klicenka` (null: for the run only). `gpx`: the
// GPX file's options of the program, which the route page's GPX file takes
// (null: the defaults); it outlives the dialogs.
void VytvorOknaExportu(TForm1& f, bl::CredentialStore* klicenka, const TMoznostiGpx* gpx = nullptr);

// The diary window's "Deníku do webové stránky...": the web export dialog
// for the whole diary; `ikona` gives the trip list's weather and wind
// pictures. True when the site was written (and told).
bool ExportovatDenikDoWebu(TStavProgramu& stav, TDenik& denik, const std::string& titulek,
                           std::function<QImage(int)> ikona = {});
// The diary window's "Výletu do on-line deníku...": the export dialog in
// its on-line diary mode for the trip with its route over its region. True
// when the trip was uploaded.
bool ExportovatVyletOnLine(TStavProgramu& stav, const TVylet& vylet, TTrasa* trasa, TOblast* oblast);
