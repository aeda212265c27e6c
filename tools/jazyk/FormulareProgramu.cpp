/*
 * Constructs the program's forms one after another and hands them to the caller as owning QWidget
 * pointers. Two static objects, the settings store and a program state built on it, are passed to
 * the forms that need them. Position in the returned vector follows the order of construction,
 * except around the route form: it takes two other forms by reference, so it is built after them
 * yet stored before them.
 */
#include "FormulareProgramu.h"

#include "editor/ui/TFAdmin.h"
#include "editor/ui/TFCesta.h"
#include "editor/ui/TFCesty.h"
#include "editor/ui/TFDetailMedia.h"
#include "editor/ui/TFImportCest.h"
#include "editor/ui/TFImportMist.h"
#include "editor/ui/TFImportObj.h"
#include "editor/ui/TFKontrolor.h"
#include "editor/ui/TFMedia.h"
#include "editor/ui/TFMisto.h"
#include "editor/ui/TFObjekt.h"
#include "editor/ui/TFProfilTvar.h"
#include "editor/ui/TFRozdeleni.h"
#include "editor/ui/TFSev.h"
#include "editor/ui/TFSpojenaOblast.h"
#include "editor/ui/TFSrtm.h"
#include "editor/ui/TFSrtmHran.h"
#include "export/ui/TFEmail.h"
#include "export/ui/TFExport.h"
#include "diary/ui/TFServis.h"
#include "diary/ui/TFSouhrnDeniku.h"
#include "diary/ui/TFStatistika.h"
#include "diary/ui/TFZaznam.h"
#include "diary/ui/TFDenik.h"
#include "diary/ui/TFImportVyletu.h"
#include "diary/ui/TFVylet.h"
#include "export/ui/TFExportHtml.h"
#include "export/ui/TFExportObr.h"
#include "export/ui/TFHromadnyExport.h"
#include "export/ui/TFHtml.h"
#include "export/ui/TFLogin.h"
#include "export/ui/TFTisk.h"
#include "export/ui/TFTiskItinerare.h"
#include "gps/ui/TFExportGPX.h"
#include "gps/ui/TFGeocaching.h"
#include "gps/ui/TFGps.h"
#include "gps/ui/TFStopa.h"
#include "program/TStavProgramu.h"
#include "mainwindow/ui/TFAbout.h"
#include "mainwindow/ui/TFPravitko.h"
#include "mainwindow/ui/TFZprava.h"
#include "mainwindow/ui/TForm1.h"
#include "map/ui/TFVysvetlivky.h"
#include "regions/ui/TFAktualizace.h"
#include "regions/ui/TFOblast.h"
#include "routing/ui/TFDetailTrasy.h"
#include "routing/ui/TFTrasa.h"
#include "routing/ui/TFViceCest.h"
#include "settings/TFNast.h"
#include "settings/ui/TFNastDeniku.h"
#include "settings/ui/TFNastTras.h"
#include "settings/ui/TFNastaveni.h"

// Qt allows widgets only once a QApplication exists, so the caller has to create that first and
// destroy the returned forms before it goes. The vector is the sole owner of the forms. A second
// call builds a second set of forms but passes them the same two static objects.
std::vector<std::unique_ptr<QWidget>> VytvorFormulareProgramu()
{
    // The store the settings dialog edits lives as long as the forms may.
    static TFNast nastaveni;
    // Built on nastaveni and therefore declared after it. Statics of one function are destroyed in
    // reverse order of construction, so stav goes before the store it was given.
    static TStavProgramu stav(nastaveni);
    // The element type is the base class; deleting through it is sound because QWidget has a
    // virtual destructor.
    std::vector<std::unique_ptr<QWidget>> formulare;
    // In the program's creation order: the main window first.
    formulare.push_back(std::make_unique<TForm1>(stav));
    formulare.push_back(std::make_unique<TFAbout>());
    formulare.push_back(std::make_unique<TFOblast>());
    formulare.push_back(std::make_unique<TFNastaveni>(nastaveni));
    // These two stay in locals at first because the route form needs them as constructor
    // arguments. A QWidget cannot be copied, so the route form works with these very objects, not
    // with copies.
    auto nastTras = std::make_unique<TFNastTras>();
    auto detail = std::make_unique<TFDetailTrasy>();
    auto trasa = std::make_unique<TFTrasa>(nastaveni, *nastTras, *detail);
    // Moving a unique_ptr passes on ownership and leaves the form at its address, so what trasa
    // was given stays valid. The order of construction was nastTras, detail, trasa; the order in
    // the vector is trasa, detail, nastTras. The locals are null after these moves and must not be
    // used below.
    formulare.push_back(std::move(trasa));
    formulare.push_back(std::move(detail));
    formulare.push_back(std::move(nastTras));
    formulare.push_back(std::make_unique<TFNastDeniku>());
    formulare.push_back(std::make_unique<TFPravitko>());
    formulare.push_back(std::make_unique<TFExportGPX>());
    formulare.push_back(std::make_unique<TFZprava>());
    formulare.push_back(std::make_unique<TFVysvetlivky>());
    formulare.push_back(std::make_unique<TFAktualizace>());
    formulare.push_back(std::make_unique<TFVylet>());
    formulare.push_back(std::make_unique<TFImportVyletu>());
    formulare.push_back(std::make_unique<TFDenik>());
    formulare.push_back(std::make_unique<TFViceCest>());
    formulare.push_back(std::make_unique<TFMisto>());
    formulare.push_back(std::make_unique<TFProfilTvar>());
    formulare.push_back(std::make_unique<TFRozdeleni>());
    formulare.push_back(std::make_unique<TFSev>());
    formulare.push_back(std::make_unique<TFSpojenaOblast>());
    formulare.push_back(std::make_unique<TFCesta>());
    formulare.push_back(std::make_unique<TFAdmin>());
    formulare.push_back(std::make_unique<TFMedia>());
    formulare.push_back(std::make_unique<TFDetailMedia>());
    formulare.push_back(std::make_unique<TFObjekt>());
    formulare.push_back(std::make_unique<TFKontrolor>());
    formulare.push_back(std::make_unique<TFImportCest>());
    formulare.push_back(std::make_unique<TFImportMist>());
    formulare.push_back(std::make_unique<TFImportObj>());
    formulare.push_back(std::make_unique<TFCesty>());
    formulare.push_back(std::make_unique<TFSrtm>());
    formulare.push_back(std::make_unique<TFSrtmHran>());
    formulare.push_back(std::make_unique<TFGeocaching>());
    formulare.push_back(std::make_unique<TFGps>());
    formulare.push_back(std::make_unique<TFStopa>());
    formulare.push_back(std::make_unique<TFHtml>());
    formulare.push_back(std::make_unique<TFExportHtml>());
    formulare.push_back(std::make_unique<TFExportObr>());
    formulare.push_back(std::make_unique<TFHromadnyExport>());
    formulare.push_back(std::make_unique<TFTisk>());
    formulare.push_back(std::make_unique<TFTiskItinerare>());
    formulare.push_back(std::make_unique<TFExport>());
    formulare.push_back(std::make_unique<TFEmail>());
    formulare.push_back(std::make_unique<TFLogin>());
    formulare.push_back(std::make_unique<TFStatistika>());
    formulare.push_back(std::make_unique<TFSouhrnDeniku>());
    formulare.push_back(std::make_unique<TFZaznam>());
    formulare.push_back(std::make_unique<TFServis>());
    return formulare;
}
