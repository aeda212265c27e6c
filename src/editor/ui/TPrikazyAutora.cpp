/*
 * Carries out the author's commands: exports of the open map, lists and pictures, and long runs
 * over the maps of the catalogue. A short command asks for a file or folder, writes at once and
 * speaks up only when something failed. A long run copies what it needs, works on a worker behind
 * a waiting window and ends with one message built on the UI thread. The output folder chosen last
 * is shared by the commands as the next starting folder.
 */
#include "editor/ui/TPrikazyAutora.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QDir>
#include <QMenu>

#include "editor/ImportZnamek.h"
#include "export/AutorskeExporty.h"
#include "export/ObrazkyOblasti.h"
#include "export/ui/TFExport.h"
#include "export/ui/TFExportHtml.h"
#include "gps/ExportTrasy.h"
#include "gps/HranyZGps.h"
#include "language/TZpravy.h"
#include "language/ui/StavFormularu.h"
#include "program/TStavProgramu.h"
#include "model/Formaty.h"
#include "model/TUkazateleNaEntity.h"
#include "model/ui/DialogySouboru.h"
#include "model/ui/TCekaniNaPraci.h"
#include "model/ui/VyberSlozku.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "platform/Worker.h"
#include "regions/BehPresMapy.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/Itinerar.h"
#include "routing/ModelJizdy.h"
#include "routing/StatistikaTrasy.h"
#include "routing/Tabulka.h"
#include "settings/TFNast.h"

namespace {

// One message listing what went wrong, nothing when all went well.
void ohlasSeznam(const std::string& nadpis, const std::vector<std::string>& polozky)
{
    // Callers can pass their list of failures without testing it first.
    if (polozky.empty())
        return;
    std::string text = nadpis;
    for (const std::string& p : polozky)
        text += "\n" + p;
    bl::showMessage(text, bl::MessageKind::Error);
}

// A list of the message that ends a run over the maps; `Chyba` when its
// items went wrong (the message is then a warning).
struct TOddilZpravy {
    // The texts and lists are only referred to, so they must live until the message is built.
    const std::string& Nadpis;
    const std::vector<std::string>& Polozky;
    // False for the map that is left out on purpose: it is listed but does not make the message a
    // warning.
    bool Chyba = true;
};

// The one message that ends a run: what it did, then every list that has
// items, so an author with an empty folder learns why.
void ohlasKonecBehu(std::string text, bool zruseno, std::initializer_list<TOddilZpravy> oddily)
{
    // A cancelled run is a warning even when no item failed.
    bool chyby = zruseno;
    if (zruseno)
        text += "\n" + Zpravy().Autor.Zruseno;
    for (const TOddilZpravy& o : oddily) {
        // An empty list loses its heading too. A run with just the left-out map ends as
        // information; one unread map more makes it a warning.
        if (o.Polozky.empty())
            continue;
        chyby = chyby || o.Chyba;
        text += "\n\n" + o.Nadpis;
        for (const std::string& p : o.Polozky)
            text += "\n" + p;
    }
    bl::showMessage(text, chyby ? bl::MessageKind::Warning : bl::MessageKind::Information);
}

std::string zapsanoDo(int zapsano, const std::string& slozka)
{
    return DoplnHodnoty(Zpravy().Autor.Zapsano, {std::to_string(zapsano), slozka});
}

// The catalogue's first map, which every run over the maps leaves out.
template <class Hlavicky>
std::vector<std::string> prvniMapa(const Hlavicky& hlavicky)
{
    // The loop returns in its first pass, so it yields one file name, or none for an empty
    // catalogue.
    for (const THlavickaOblasti* h : hlavicky)
        return {SouborOblasti(*h)};
    return {};
}

bool zapisText(const QString& soubor, const std::string& utf8)
{
    std::string chyba;
    // The text is UTF-8 in memory and Windows-1250 in the file.
    if (bl::saveFile(soubor, bl::cp1250::fromUtf8(utf8), {}, &chyba))
        return true;
    // The failure is reported here, so callers may ignore the result.
    ohlasSeznam(Zpravy().Autor.Nezapsano, {soubor.toStdString() + " (" + chyba + ")"});
    return false;
}

TCekaniNaPraci* cekaniBehu(QWidget* okno)
{
    // The caller starts the job on this window and then opens it; the job's callbacks must end it.
    auto* cekani = new TCekaniNaPraci(okno, Zpravy().Autor.Generovani, Zpravy().Cekani.Storno);
    cekani->setObjectName(QStringLiteral("CekaniAutora"));
    return cekani;
}

// A run's job failed: its wait goes and the reason is shown.
auto selhaniBehu(TCekaniNaPraci* cekani)
{
    return [cekani](const std::string& chyba) {
        // The wait ends before the message is shown, so the two do not stand over each other.
        cekani->Skonci();
        bl::showMessage(chyba, bl::MessageKind::Error);
    };
}

}  // namespace

TPrikazyAutora::TPrikazyAutora(TStavProgramu& stav, QWidget* okno, const QMenu& upravy, bl::ProgressSink* prubeh)
    : stav_(stav), okno_(okno), upravy_(upravy), prubeh_(prubeh)
{
    setObjectName(QStringLiteral("PrikazyAutora"));
}

std::string TPrikazyAutora::slozkaMap() const { return stav_.Nastaveni().SlozkaMap; }

bool TPrikazyAutora::lzeCistMapy()
{
    bool pokracovat = true;
    // The handler answers through the reference, so it must run within the emit; with no handler
    // the answer stays true.
    emit CteniMapZeSouboru(pokracovat);
    return pokracovat;
}

QString TPrikazyAutora::slozkaVystupu()
{
    const std::string slozka =
        VyberSlozku(Zpravy().Autor.SlozkaVystupu, PocatecniSlozka(slozkaVystupu_).toStdString(), false, okno_);
    // An empty result means that the user gave up, and the remembered folder stays.
    if (slozka.empty())
        return {};
    slozkaVystupu_ = QString::fromStdString(slozka);
    return slozkaVystupu_;
}

QString TPrikazyAutora::souborVystupu(const std::string& titulek, const std::string& filtr)
{
    TDialogUlozeni d;
    d.Titulek = QString::fromStdString(titulek);
    d.Filtr = QString::fromStdString(filtr);
    d.Slozka = slozkaVystupu_;
    const QString soubor = VyberSouborKUlozeni(okno_, d);
    // The dialog leaves the folder it ended in here; it is remembered only when a file was chosen.
    if (!soubor.isEmpty())
        slozkaVystupu_ = d.Slozka;
    return soubor;
}

void TPrikazyAutora::tabulkyTrasy(TTabulka& itinerar, TTabulka& statistika, const TTrasa& trasa) const
{
    const TFNast& nast = stav_.Nastaveni();
    // Both tables get their columns before they are filled, since the itinerary and the statistics
    // come out of one call.
    itinerar.Sloupce = SloupceItinerare(true);
    statistika.Sloupce = SloupceStatistiky();
    VytvorItinerar(trasa, &itinerar, stav_.Nazvy(), &nast.Rychlost, statistika, nast.Nepojmenovane,
                   nast.AutoNazev && !upravy_.isEnabled(), nast.ZapisPolohy);
}

// --- whole-map exports ------------------------------------------------------------

void TPrikazyAutora::NaplnVrstvyObjektu(QMenu& menu) const
{
    // The menu may be filled again, so the old entries go first.
    menu.clear();
    const auto pridej = [&](const std::string& text, int tag) {
        QAction* a = menu.addAction(QString::fromStdString(text));
        a->setProperty("Tag", tag);
    };
    // The tags run on through the groups: with 5 line names and 8 area names the lines get 0 to 4,
    // the areas 5 to 12 and the last entry 13.
    int tag = 0;
    for (const std::string& n : stav_.Nazvy().NazevLinioveEntity)
        pridej(n, tag++);
    for (const std::string& n : stav_.Nazvy().NazevPlosneEntity)
        pridej(n, tag++);
    pridej(stav_.Nazvy().NazevTypuEntity[2], tag);
}

void TPrikazyAutora::ExportujMistaDoWpt()
{
    TOblast* oblast = stav_.Oblast();
    if (!oblast)
        return;
    const QString soubor = souborVystupu(Zpravy().Autor.TitulekExportuMist, Zpravy().Autor.FiltrWpt);
    // A cancelled dialog gives an empty name and ends the command silently; only a failed write is
    // reported.
    if (!soubor.isEmpty() && !UlozMistaDoWpt(oblast->Uzly, soubor.toStdString()))
        ohlasSeznam(Zpravy().Autor.Nezapsano, {soubor.toStdString()});
}

void TPrikazyAutora::ExportujCestyDoGpx()
{
    TOblast* oblast = stav_.Oblast();
    if (!oblast)
        return;
    // The dialog adds ".gpx" unless the name ends in it, before it asks
    // about replacing the file.
    const QString soubor = souborVystupu(Zpravy().Autor.TitulekExportuCestGpx, Zpravy().Autor.FiltrGpx);
    if (soubor.isEmpty())
        return;
    std::string chyba;
    // The same name function serves the write and the message, so the message names the file that
    // was tried.
    if (!UlozCestyDoGpx(oblast->Hrany, SouborGpxCest(soubor), &chyba))
        ohlasSeznam(Zpravy().Autor.Nezapsano, {SouborGpxCest(soubor).toStdString() + " (" + chyba + ")"});
}

void TPrikazyAutora::ExportujCestyDoPlt()
{
    TOblast* oblast = stav_.Oblast();
    if (!oblast)
        return;
    const QString soubor = souborVystupu(Zpravy().Autor.TitulekExportuCestPlt, Zpravy().Autor.FiltrPlt);
    if (!soubor.isEmpty() && !UlozHranyDoPlt(oblast->Hrany, soubor.toStdString()))
        ohlasSeznam(Zpravy().Autor.Nezapsano, {soubor.toStdString()});
}

void TPrikazyAutora::ExportujVrstvuObjektuDoPlt(int vrstva)
{
    TOblast* oblast = stav_.Oblast();
    if (!oblast)
        return;
    const QString soubor = souborVystupu(Zpravy().Autor.TitulekExportuObjektu, Zpravy().Autor.FiltrPlt);
    // The layer number is passed on as it came, with no check of its range here.
    if (!soubor.isEmpty() && !oblast->Entity.ExportujVrstvuPlt(soubor.toStdString(), vrstva))
        ohlasSeznam(Zpravy().Autor.Nezapsano, {soubor.toStdString()});
}

// --- place and region lists ---------------------------------------------------------

void TPrikazyAutora::GenerujCsvMist()
{
    if (!stav_.Oblast())
        return;
    const QString slozka = slozkaVystupu();
    if (slozka.isEmpty())
        return;
    std::string chyba;
    // The message names the file within the chosen folder, since the call takes just the folder.
    if (!PripojCsvMist(stav_.Oblast()->Uzly, slozka, &chyba))
        ohlasSeznam(Zpravy().Autor.Nezapsano, {QDir(slozka).filePath("mista.csv").toStdString() + " (" + chyba + ")"});
}

void TPrikazyAutora::GenerujSeznamMist()
{
    if (!stav_.Oblast())
        return;
    const std::string jmeno = SouborSeznamuMist(stav_.Oblast()->Soubor);
    // Without a name for the list there is nothing to write, so the user is not asked for a
    // folder.
    if (jmeno.empty())
        return;
    const QString slozka = slozkaVystupu();
    if (slozka.isEmpty())
        return;
    const TSeznamMistSql s = SeznamMistSql(stav_.Oblast()->Uzly, stav_.Oblast()->Soubor);
    // The places left out are named before the file is written; the rest still goes into it.
    if (!s.Vynechane.empty()) {
        std::string t = Zpravy().Autor.Apostrof;
        for (const std::string& n : s.Vynechane)
            t += "\n" + n;
        bl::showMessage(t, bl::MessageKind::Information);
    }
    zapisText(QDir(slozka).filePath(QString::fromStdString(jmeno)), s.Text);
}

void TPrikazyAutora::GenerujInfoOOblastech()
{
    const QString slozka = slozkaVystupu();
    if (slozka.isEmpty())
        return;
    // This list comes from the catalogue, so it needs no open map.
    zapisText(QDir(slozka).filePath(QStringLiteral("data.txt")),
              TextDatOblasti(SeznamyOblasti(stav_.Stat().VsechnyOblasti), QString::fromStdString(slozkaMap())));
}

// --- pictures -------------------------------------------------------------------------

void TPrikazyAutora::GenerujObrazkyMapy()
{
    TOblast* oblast = stav_.Oblast();
    if (!oblast)
        return;
    const QString slozka = slozkaVystupu();
    if (slozka.isEmpty())
        return;
    const TObrazkyOblasti obrazky =
        VykresliObrazkyOblasti(oblast, &stav_.Stat(), stav_.Nastaveni(), PixeluNaPalec(okno_) / 96.0, prubeh_);
    // The drawing used the shared progress bar, which is emptied before the files are saved.
    if (prubeh_)
        prubeh_->setPosition(0);
    ohlasSeznam(Zpravy().Autor.Nezapsano, UlozObrazkyOblasti(obrazky, oblast->Soubor, slozka));
}

void TPrikazyAutora::GenerujPrehledoveMapy()
{
    const QString slozka = slozkaVystupu();
    if (slozka.isEmpty())
        return;
    std::vector<std::string> chyby;
    // Each country has its own file, and a failed one does not stop the other; both failures share
    // one message.
    for (const auto& [stat, jmeno] : {std::pair{1, "mapacr.bmp"}, std::pair{2, "mapasr.bmp"}}) {
        const QString soubor = QDir(slozka).filePath(QString::fromLatin1(jmeno));
        if (!UlozBmp8(PrehledStatu(stat, stav_.Stat().VsechnyOblasti, &stav_.Stat().Obrys), soubor))
            chyby.push_back(soubor.toStdString());
    }
    ohlasSeznam(Zpravy().Autor.Nezapsano, chyby);
}

// --- media of every map -----------------------------------------------------------------

void TPrikazyAutora::GenerujMediaVsechMap() { behPresMapy(TBeh::Media); }

void TPrikazyAutora::GenerujFotkyVsechMap() { behPresMapy(TBeh::Fotky); }

void TPrikazyAutora::GenerujObrazkyTras() { behPresMapy(TBeh::ObrazkyTras); }

void TPrikazyAutora::behPresMapy(TBeh beh)
{
    // The run reads the maps from their files: unsaved edits of the open
    // one are offered for saving first (a failed save was reported).
    if (!lzeCistMapy())
        return;
    QString slozka;
    if (beh == TBeh::ObrazkyTras) {
        // The route pictures use one folder for reading and writing, remembered apart from the
        // output folder.
        const std::string trasy = VyberSlozku(Zpravy().Autor.SlozkaTras, PocatecniSlozka(slozkaTras_).toStdString(),
                                              false, okno_);
        slozkaTras_ = slozka = QString::fromStdString(trasy);
    } else {
        slozka = slozkaVystupu();
    }
    if (slozka.isEmpty())
        return;
    TCekaniNaPraci* cekani = cekaniBehu(okno_);
    // The job works on copies of the map list, the folders and the settings, so the worker does
    // not read the window's state while the user may change it.
    cekani->Prace().start(
        [mapy = MapyBehu(stav_.Stat().VsechnyOblasti), slozkaMap = slozkaMap(), slozka, beh,
         nast = stav_.Nastaveni()](bl::WorkerContext& c) {
            bl::WorkerProgress prubeh(c);
            switch (beh) {
            case TBeh::Media: return VygenerujMediaMap(mapy, slozkaMap, slozka, c.cancelFlag(), &prubeh);
            case TBeh::Fotky: return VygenerujFotkyMap(mapy, slozkaMap, slozka, c.cancelFlag(), &prubeh);
            // Leaves the switch for the return below, so the lambda has a return on every path.
            case TBeh::ObrazkyTras: break;
            }
            return VygenerujObrazkyTras(slozka, slozkaMap, nast, c.cancelFlag(), &prubeh);
        },
        [cekani, beh,
         vynechane = beh == TBeh::ObrazkyTras ? std::vector<std::string>() : prvniMapa(stav_.Stat().VsechnyOblasti)](
            const TBehPresMapy& v) {
            cekani->Skonci();
            const auto& z = Zpravy().Autor;
            // The left-out map is taken before the run starts; for route pictures that list is
            // empty and its section disappears.
            ohlasKonecBehu(zapsanoDo(v.Zapsano, v.Slozka), v.Zruseno,
                           {{z.Vynechana, vynechane, false},
                            {beh == TBeh::ObrazkyTras ? z.TrasyNenacteny : z.Nenacteno, v.Nenactene},
                            {z.Nezapsano, v.Nezapsane}});
        },
        selhaniBehu(cekani));
    // Opening does not block: the method returns here and the callbacks finish the run later.
    cekani->open();
}

// --- tourist stamps into every map ---------------------------------------------------------

void TPrikazyAutora::NactiZnamkyDoVsechMap()
{
    // The maps are read from their files and saved back: unsaved edits of
    // the open one are offered for saving first.
    if (!lzeCistMapy())
        return;
    const auto& z = Zpravy().Autor;
    // The Czech maps' CSV table and the Slovak maps' XML; either may be left out.
    std::string obsah[2];
    // The first pass asks for the CSV, the second for the XML.
    for (int i = 0; i < 2; ++i) {
        const std::string& filtr = i == 0 ? z.FiltrZnamekCsv : z.FiltrZnamekXml;
        const QStringList soubor =
            VyberSouboryKOtevreni(okno_, QString::fromStdString(i == 0 ? z.TitulekZnamekCsv : z.TitulekZnamekXml),
                                  QString::fromStdString(filtr), slozkaVystupu_, false);
        // A cancelled dialog leaves this text empty and goes on to the next one.
        if (soubor.isEmpty())
            continue;
        const bl::FileContent c = bl::readFile(soubor.front());
        // An unreadable file ends the command before any map has been touched.
        if (!c) {
            bl::showMessage(NahradText(z.SouborNenacten, "#", soubor.front().toStdString()), bl::MessageKind::Error);
            return;
        }
        obsah[i] = c.bytes;
    }
    // With neither table there are no stamps to take in, so no run starts.
    if (obsah[0].empty() && obsah[1].empty())
        return;
    // The map open alone in the window takes the stamps there, journalled
    // and marked changed, so that the user saves it with the usual question
    // (saving its file under it would leave the window's copy older than
    // the file, and the copy's next save would take the stamps away again).
    // Joined maps are never saved from the window: their files take the
    // stamps like the rest, and the window opens them again.
    const auto samaVOkne = [this] { return stav_.Oblast() && stav_.Stat().VybraneOblasti.Pocet() == 1; };
    std::vector<std::string> mapy = MapyBehu(stav_.Stat().VsechnyOblasti);
    std::string vOkne;
    bool spojene = false;
    for (const THlavickaOblasti* h : stav_.Stat().VybraneOblasti) {
        const std::string soubor = SouborOblasti(*h);
        const auto i = std::find(mapy.begin(), mapy.end(), soubor);
        // A map that is open but not part of the run gets no stamps, in the window or in its file.
        if (i == mapy.end())
            continue;
        if (samaVOkne()) {
            // Taken from the worker's list so the stamps are not put in twice. From A, B and C
            // with B open alone, the worker gets A and C; with A and B joined it gets all three.
            mapy.erase(i);
            vOkne = soubor;
        } else {
            spojene = true;
        }
    }
    TCekaniNaPraci* cekani = cekaniBehu(okno_);
    cekani->Prace().start(
        [mapy = std::move(mapy), slozkaMap = slozkaMap(), csv = obsah[0], xml = obsah[1]](bl::WorkerContext& c) {
            bl::WorkerProgress prubeh(c);
            return NactiZnamkyDoMap(mapy, slozkaMap, csv, xml, c.cancelFlag(), &prubeh);
        },
        [this, cekani, vOkne, spojene, samaVOkne, csv = obsah[0], xml = obsah[1],
         vynechane = prvniMapa(stav_.Stat().VsechnyOblasti)](TZnamkyMap v) {
            cekani->Skonci();
            // The window is asked again after the run: the map must still be the same one, open
            // alone. A cancelled run leaves it untouched.
            if (!v.Zruseno && !vOkne.empty() && samaVOkne() && stav_.Oblast()->Soubor == vOkne) {
                const TVysledekZnamek o = ImportujZnamkyDoOblasti(*stav_.Oblast(), csv, xml);
                // The window's map is added to the totals, so one message covers it together with
                // the files.
                v.Celkem.Pridano += o.Pridano;
                v.Celkem.Upraveno += o.Upraveno;
                v.Celkem.Chybnych += o.Chybnych;
                // Bad records alone change nothing in the map, so they do not send the signal.
                if (o.Pridano + o.Upraveno > 0)
                    emit ZnamkyVOtevreneMape();
            }
            // Sent after a cancelled run too, because files done before the cancel may already be
            // changed.
            if (spojene && stav_.JeOtevrenaMapa())
                emit SouborySpojenychMapZmeneny();
            const auto& z = Zpravy().Autor;
            ohlasKonecBehu(ZpravaZnamek(v.Celkem), v.Zruseno,
                           {{z.Vynechana, vynechane, false}, {z.Nenacteno, v.Nenactene}, {z.Neulozeno, v.Neulozene}});
        },
        selhaniBehu(cekani));
    cekani->open();
}

// --- every saved route as a web page ------------------------------------------------

void TPrikazyAutora::GenerujStrankyTras()
{
    TOblast* oblast = stav_.Oblast();
    if (!oblast || !FExportHtml)
        return;
    // Saved routes are read only when the region does not hold them yet.
    if (!oblast->UlozeneTrasy) {
        oblast->NactiTrasy({}, nullptr, slozkaMap(), prubeh_, 100);
        if (prubeh_)
            prubeh_->setPosition(0);
    }
    // Still none after the reading means that there is nothing to show.
    if (!oblast->UlozeneTrasy)
        return;
    // Each route goes to the dialog as it is saved; the current route stays
    // the user's. Storno of one dialog goes on with the next route.
    const std::vector<TTrasa*> trasy(oblast->UlozeneTrasy->begin(), oblast->UlozeneTrasy->end());
    for (TTrasa* t : trasy) {
        // New tables for each route, so no rows of the previous one remain.
        TTabulka itinerar, statistika;
        tabulkyTrasy(itinerar, statistika, *t);
        FExportHtml->Zobraz(NazevTrasy(*t, {}), t, nullptr, oblast, &stav_.Stat(), &itinerar, &statistika,
                            &stav_.Nazvy(), &stav_.Nastaveni().Rychlost);
    }
}

// --- the XML of every saved route of every map ---------------------------------------

void TPrikazyAutora::GenerujXmlVsechMap()
{
    if (!FExport)
        return;
    // The chain starts at the first map with no routes counted and no failures.
    xmlMapy(MapyBehu(stav_.Stat().VsechnyOblasti), 0, 0, {});
}

void TPrikazyAutora::xmlMapy(std::vector<std::string> mapy, size_t i, int tras, std::vector<std::string> nenactene)
{
    // Tested at every map, because control goes back to the event loop between them.
    if (!FExport)
        return;
    // The end of the chain: three maps give calls with i from 0 to 3, and the last one shows the
    // message.
    if (i >= mapy.size()) {
        const auto& z = Zpravy().Autor;
        ohlasKonecBehu(DoplnHodnoty(z.TrasyXml, {std::to_string(tras)}), false,
                       {{z.Vynechana, prvniMapa(stav_.Stat().VsechnyOblasti), false}, {z.Nenacteno, nenactene}});
        return;
    }
    // Each map is read with its saved routes on the worker; its routes go
    // to the XML dialog one by one, then the next map is read. The open map
    // stays as it is.
    struct TMapaXml {
        // Shared, so the region passes from the worker to the UI thread and lives until its routes
        // have been shown.
        std::shared_ptr<TOblast> Oblast;
        std::string Duvod;
    };
    TCekaniNaPraci* cekani = cekaniBehu(okno_);
    cekani->Prace().start(
        [jmeno = mapy[i], slozkaMap = slozkaMap()](bl::WorkerContext&) {
            TMapaXml m{std::make_shared<TOblast>(), {}};
            if (!NactiMapuBehu(*m.Oblast, jmeno, slozkaMap, m.Duvod)) {
                // A map that failed to load goes on without a region, with just the reason.
                m.Oblast.reset();
                return m;
            }
            // The routes are read on the worker too, so the window does not wait for them.
            m.Oblast->NactiTrasy({}, nullptr, SlozkaBehu(slozkaMap));
            return m;
        },
        [this, cekani, mapy, i, tras, nenactene](const TMapaXml& m) mutable {
            cekani->Skonci();
            // A reason may come with a loaded region: such a map is listed as a failure and its
            // routes are still shown.
            if (!m.Oblast || !m.Duvod.empty())
                nenactene.push_back(m.Duvod.empty() ? mapy[i] : mapy[i] + " (" + m.Duvod + ")");
            // The dialog is tested again, since time has passed while the worker read the map.
            if (m.Oblast && m.Oblast->UlozeneTrasy && FExport) {
                const std::vector<TTrasa*> trasy(m.Oblast->UlozeneTrasy->begin(), m.Oblast->UlozeneTrasy->end());
                for (TTrasa* t : trasy) {
                    // Routes with no length or not complete are passed over and not counted.
                    if (!(t->Delka > 0) || !t->Kompletni)
                        continue;
                    TTabulka itinerar, statistika;
                    tabulkyTrasy(itinerar, statistika, *t);
                    FExport->Zobraz(NazevTrasy(*t, {}), t, m.Oblast.get(), &stav_.Stat(), &statistika, stav_.Nazvy(),
                                    0, nullptr);
                    // Counts each route handed to the dialog, whatever the user did there.
                    ++tras;
                }
            }
            // The next map starts only after this one's dialogs, carrying the count and the
            // failures along. A job that fails outright ends the chain in selhaniBehu instead.
            xmlMapy(std::move(mapy), i + 1, tras, std::move(nenactene));
        },
        selhaniBehu(cekani));
    cekani->open();
}
