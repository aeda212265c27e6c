/*
 * Starts the program, keeps its long-lived objects and takes them down in a fixed order.
 * SpustProgram loads the settings, builds the state and then the main window with its forms,
 * passes a snapshot of the form globals to the main window and runs the event loop. Objects handed
 * on by reference or raw pointer are created before their users and freed after them. Exceptions
 * from event handlers are caught per event, those from start-up by SpustProgram itself; both end
 * in the same message box.
 */
#include "mainwindow/ui/Program.h"

#include <QApplication>

#include <exception>
#include <memory>
#include <string>

#include "diary/ui/TFServis.h"
#include "diary/ui/TFSouhrnDeniku.h"
#include "diary/ui/TFStatistika.h"
#include "diary/ui/TFZaznam.h"
#include "diary/ui/TFDenik.h"
#include "diary/ui/TFImportVyletu.h"
#include "diary/ui/TFVylet.h"
#include "editor/ui/TFSpojenaOblast.h"
#include "editor/ui/TFDetailMedia.h"
#include "editor/ui/TFImportObj.h"
#include "editor/ui/TFImportMist.h"
#include "editor/ui/TFSrtmHran.h"
#include "editor/ui/TFAdmin.h"
#include "editor/ui/TFCesta.h"
#include "editor/ui/TFMedia.h"
#include "editor/ui/TFMisto.h"
#include "editor/ui/TFObjekt.h"
#include "editor/ui/TFProfilTvar.h"
#include "editor/ui/TFRozdeleni.h"
#include "editor/ui/TFSev.h"
#include "editor/ui/TFKontrolor.h"
#include "editor/ui/TFImportCest.h"
#include "editor/ui/TFCesty.h"
#include "editor/ui/TFSrtm.h"
#include "export/ui/TFTiskItinerare.h"
#include "gps/ui/TFExportGPX.h"
#include "gps/ui/TFGeocaching.h"
#include "gps/ui/TFGps.h"
#include "gps/ui/TFStopa.h"
#include "language/TZpravy.h"
#include "program/TStavProgramu.h"
#include "mainwindow/ui/OknaExportu.h"
#include "mainwindow/ui/OknaGps.h"
#include "mainwindow/ui/OknaProgramu.h"
#include "mainwindow/ui/TFAbout.h"
#include "mainwindow/ui/TFPravitko.h"
#include "mainwindow/ui/TFZprava.h"
#include "mainwindow/ui/TForm1.h"
#include "map/ui/TFVysvetlivky.h"
#include "model/Konstanty.h"
#include "platform/CredentialStore.h"
#include "platform/MessageService.h"
#include "regions/ui/TFAktualizace.h"
#include "regions/ui/TFOblast.h"
#include "routing/ui/TFViceCest.h"
#include "routing/ui/TFDetailTrasy.h"
#include "routing/ui/TFTrasa.h"
#include "language/ui/NacteniJazyka.h"
#include "settings/TFNast.h"
#include "settings/ui/TFNastDeniku.h"
#include "settings/ui/TFNastTras.h"
#include "settings/ui/TFNastaveni.h"

namespace {

void zobrazChybu(const char* text)
{
    // A null or empty text, as for an exception of unknown type, is replaced by the general
    // message in the program's language.
    const std::string t = text && *text ? std::string(text) : Zpravy().Form1.NeocekavanaChyba;
    bl::showMessage(t, bl::MessageKind::Error);
}

// No exception leaves an event handler: it is shown and the program goes on.
class TAplikace : public QApplication {
public:
    using QApplication::QApplication;

    // Qt delivers events through this function, so one guard here covers the handlers of all the
    // forms.
    bool notify(QObject* prijemce, QEvent* udalost) override
    {
        return DoruciBezVyjimky([&] { return QApplication::notify(prijemce, udalost); });
    }
};

}  // namespace

bool DoruciBezVyjimky(const std::function<bool()>& doruceni)
{
    try {
        return doruceni();
    } catch (const std::exception& e) {
        zobrazChybu(e.what());
    } catch (...) {
        zobrazChybu(nullptr);
    }
    // Reached only after a caught exception; to Qt the event then counts as not handled.
    return false;
}

TOknaProgramu OknaProgramu()
{
    // The members are guarded pointers filled with the globals' values at this moment. A form
    // destroyed later reads as null in the copy, but one created later does not appear in it.
    TOknaProgramu o;
    o.About = FAbout;
    o.Aktualizace = FAktualizace;
    o.Oblast = FOblast;
    o.Trasa = FTrasa;
    o.Kontrolor = FKontrolor;
    o.SrtmHran = FSrtmHran;
    o.Pravitko = FPravitko;
    o.Gps = FGps;
    o.Geocaching = FGeocaching;
    o.Stopa = FStopa;
    o.Denik = FDenik;
    o.Servis = FServis;
    o.ExportGPX = FExportGPX;
    o.TiskItinerare = FTiskItinerare;
    return o;
}

int SpustProgram(int argc, char** argv, const std::function<void(TForm1&)>& poVytvoreni)
{
    // Stands outside the try block, so the application object still exists when a catch branch
    // shows its message box and when the forms are destroyed.
    TAplikace aplikace(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(NazevProgramu.data(), int(NazevProgramu.size())));
    QApplication::setDesktopFileName(QStringLiteral("bralinovka"));
    // The owners are declared before the try block so that they survive an exception and are
    // released in the order given at the end.
    std::unique_ptr<TFNast> nastaveni;
    // The accounts of the e-mail and the on-line diary; outlives the dialogs
    // that use it.
    std::unique_ptr<bl::CredentialStore> klicenka;
    std::unique_ptr<TStavProgramu> stav;
    std::unique_ptr<TForm1> hlavni;
    try {
        nastaveni = std::make_unique<TFNast>();
        // The values must be loaded before the language is read from them below.
        nastaveni->Nacti();
        FNast = nastaveni.get();
        // Before anything sorts names (the map list, the editor's lists).
        NastavRazeniJazyka(nastaveni->Jazyk);
        PripojTFZpravu();
        klicenka = std::make_unique<bl::CredentialStore>();
        // The open state lives below every window and outlives them.
        stav = std::make_unique<TStavProgramu>(*nastaveni);
        // The forms in the program's creation order; the main window owns
        // them.
        hlavni = std::make_unique<TForm1>(*stav);
        // Only the first argument is taken, decoded from the system's local encoding.
        if (argc > 1)
            hlavni->NastavParametr(QString::fromLocal8Bit(argv[1]));
        FAbout = new TFAbout(hlavni.get());
        FOblast = new TFOblast(hlavni.get());
        FNastaveni = new TFNastaveni(*FNast, hlavni.get());
        FNastTras = new TFNastTras(hlavni.get());
        FDetailTrasy = new TFDetailTrasy(hlavni.get());
        // Binds references to the settings and to the two dialogs above, so these pointers must
        // already be set.
        FTrasa = new TFTrasa(*FNast, *FNastTras, *FDetailTrasy, hlavni.get());
        FNastDeniku = new TFNastDeniku(hlavni.get());
        new TFPravitko(hlavni.get());
        // Made before PripojOknaGps, which creates a GPX dialog of its own only while the global
        // is null. The local pointer also gives the export windows the same options below.
        auto* gpx = new TFExportGPX(hlavni.get());
        FExportGPX = gpx;
        FZprava = new TFZprava(hlavni.get());
        FVysvetlivky = new TFVysvetlivky(hlavni.get());
        FAktualizace = new TFAktualizace(hlavni.get());
        FVylet = new TFVylet(hlavni.get());
        FImportVyletu = new TFImportVyletu(hlavni.get());
        FDenik = new TFDenik(hlavni.get());
        FViceCest = new TFViceCest(hlavni.get());
        FMisto = new TFMisto(hlavni.get());
        FProfilTvar = new TFProfilTvar(hlavni.get());
        FRozdeleni = new TFRozdeleni(hlavni.get());
        FSev = new TFSev(hlavni.get());
        FSpojenaOblast = new TFSpojenaOblast(hlavni.get());
        auto* cesta = new TFCesta(hlavni.get());
        FCesta = cesta;
        // Borrows a coefficient held by the path dialog, which therefore has to be created first.
        FAdmin = new TFAdmin(hlavni.get(), &cesta->KoeficientDelky());
        FMedia = new TFMedia(hlavni.get());
        FDetailMedia = new TFDetailMedia(hlavni.get());
        FObjekt = new TFObjekt(hlavni.get());
        FKontrolor = new TFKontrolor(hlavni.get());
        FImportCest = new TFImportCest(hlavni.get());
        FImportMist = new TFImportMist(hlavni.get());
        FImportObj = new TFImportObj(hlavni.get());
        FCesty = new TFCesty(hlavni.get());
        FSrtm = new TFSrtm(hlavni.get());
        FSrtmHran = new TFSrtmHran(hlavni.get());
        // The GPS windows, then the export windows, whose dialogs the track
        // window and the diary use too.
        PripojOknaGps(*hlavni);
        VytvorOknaExportu(*hlavni, klicenka.get(), &gpx->Moznosti());
        FStatistika = new TFStatistika(hlavni.get());
        FSouhrnDeniku = new TFSouhrnDeniku(hlavni.get());
        FZaznam = new TFZaznam(hlavni.get());
        FServis = new TFServis(hlavni.get());
        // Has to follow the last form: the main window gets a copy of the pointers, and a form
        // made after this would stay null in it.
        hlavni->PripojDialogy(OknaProgramu());
        // The hook is optional; an empty function is skipped.
        if (poVytvoreni)
            poVytvoreni(*hlavni);
        hlavni->show();
        // An account typed just before the end still reaches the keyring:
        // its unanswered jobs keep this loop running.
        aplikace.exec();
    } catch (const std::exception& e) {
        // A failure during start-up skips the remaining forms and the event loop. The resets below
        // work for whatever was built so far, since resetting an empty pointer does nothing.
        zobrazChybu(e.what());
    } catch (...) {
        zobrazChybu(nullptr);
    }
    // Every form clears its own global as it goes.
    hlavni.reset();
    // The state goes after the window that refers to it, and the keyring after the dialogs that
    // hold its raw pointer. The settings go last, on return, because the state was built on them.
    stav.reset();
    klicenka.reset();
    // The global only borrowed the settings; it is cleared before their owner frees them.
    FNast = nullptr;
    return 0;
}
