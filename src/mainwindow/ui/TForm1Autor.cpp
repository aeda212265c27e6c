// The main window: the map author's commands (shown with the setting
// "Administrator"): the whole-map exports of the edit menu and the
// generators of files for the download pages in the "Funkce" menu.
#include "mainwindow/ui/TForm1.h"

#include <algorithm>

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
#include "model/Formaty.h"
#include "model/TUkazateleNaEntity.h"
#include "model/ui/DialogySouboru.h"
#include "model/ui/TCekaniNaPraci.h"
#include "model/ui/VyberSlozku.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Worker.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/Tabulka.h"
#include "settings/TFNast.h"
#include "mainwindow/ui/PrikazyOblasti.h"

namespace {

// The generators of the "Funkce" menu that work now; the batch exports of
// routes, the pictures of route files and the stamp import stay disabled.
constexpr const char* GeneratoryAutora[] = {"Vygenerujmapy1",        "Vygenerujinfoooblastech1", "Vygenerujcelkovoumapu1",
                                            "Vygenerujseznammst1",   "VygenerujCSV1",            "Vygenerujmdiavechmap1",
                                            "Vygenerujvechnyfotky1", "Vygenerujmapyaprofily1"};

// One message listing what went wrong, nothing when all went well.
void ohlasSeznam(const std::string& nadpis, const std::vector<std::string>& polozky)
{
    if (polozky.empty())
        return;
    std::string text = nadpis;
    for (const std::string& p : polozky)
        text += "\n" + p;
    bl::showMessage(text, bl::MessageKind::Error);
}

// A list of the message that ends a run over the maps; `chyba` when its
// items went wrong (the message is then a warning).
struct TOddilZpravy {
    const std::string& Nadpis;
    const std::vector<std::string>& Polozky;
    bool Chyba = true;
};

// The one message that ends a run: what it did, then every list that has
// items, so an author with an empty folder learns why.
void ohlasKonecBehu(std::string text, bool zruseno, std::initializer_list<TOddilZpravy> oddily)
{
    bool chyby = zruseno;
    if (zruseno)
        text += "\n" + Zpravy().Autor.Zruseno;
    for (const TOddilZpravy& o : oddily) {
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
    for (const THlavickaOblasti* h : hlavicky)
        return {SouborOblasti(*h)};
    return {};
}

bool zapisText(const QString& soubor, const std::string& utf8)
{
    std::string chyba;
    if (bl::saveFile(soubor, bl::cp1250::fromUtf8(utf8), {}, &chyba))
        return true;
    ohlasSeznam(Zpravy().Autor.Nezapsano, {soubor.toStdString() + " (" + chyba + ")"});
    return false;
}

}  // namespace

void TForm1::propojAutora()
{
    const auto na = [this](const char* jmeno, auto&& f) {
        connect(Polozka(jmeno), &QAction::triggered, this, std::forward<decltype(f)>(f));
    };
    na("MExportMistDoWPT", [this] { MExportMistDoWPTClick(); });
    na("MExportCestDoGPX", [this] { MExportCestDoGPXClick(); });
    na("MExportCestDoPLT", [this] { MExportCestDoPLTClick(); });
    na("Vygenerujmapy1", [this] { Vygenerujmapy1Click(); });
    na("Vygenerujinfoooblastech1", [this] { Vygenerujinfoooblastech1Click(); });
    na("Vygenerujcelkovoumapu1", [this] { Vygenerujcelkovoumapu1Click(); });
    na("Vygenerujseznammst1", [this] { Vygenerujseznammst1Click(); });
    na("VygenerujCSV1", [this] { VygenerujCSV1Click(); });
    na("Vygenerujmdiavechmap1", [this] { Vygenerujmdiavechmap1Click(); });
    na("Vygenerujvechnyfotky1", [this] { Vygenerujvechnyfotky1Click(); });
    na("Vygenerujmapyaprofily1", [this] { Vygenerujmapyaprofily1Click(); });
    na("Vygenerujvechnytrasy1", [this] { Vygenerujvechnytrasy1Click(); });
    na("VygenerujvechnaXML1", [this] { VygenerujvechnaXML1Click(); });
    na("NatidovechoblastTZ1", [this] { NatidovechoblastTZ1Click(); });
    connect(Polozka("MExportObjektuDoPLT")->menu(), &QMenu::triggered, this,
            [this](QAction* a) { MExportObjektuDoPLTClick(a->property("Tag").toInt()); });

    // The author reaches the generators through the same setting that
    // shows the edit menu's exports.
    const bool autor = bl::settingsStore().readBool("", "Administrator", false);
    // The author's group stands behind its own separator.
    QAction* n5 = ui.MFunkce->insertSeparator(Polozka("MJazyk"));
    n5->setObjectName(QStringLiteral("N5"));
    n5->setProperty("Tag", -1);
    n5->setVisible(autor);
    Polozka("MJazyk")->setVisible(autor);
    for (const char* jmeno : GeneratoryAutora)
        Polozka(jmeno)->setVisible(autor);
    // With the web-page export dialog (PripojDialogy).
    for (const char* jmeno : {"Vygenerujvechnytrasy1", "VygenerujvechnaXML1"}) {
        Polozka(jmeno)->setVisible(autor);
        Polozka(jmeno)->setEnabled(false);
    }
    Polozka("NatidovechoblastTZ1")->setVisible(autor);
}

QString TForm1::slozkaAutora()
{
    const std::string slozka =
        VyberSlozku(Zpravy().Autor.SlozkaVystupu, PocatecniSlozka(slozkaAutora_).toStdString(), false, this);
    if (slozka.empty())
        return {};
    slozkaAutora_ = QString::fromStdString(slozka);
    return slozkaAutora_;
}

QString TForm1::souborAutora(const std::string& titulek, const std::string& filtr)
{
    TDialogUlozeni d;
    d.Titulek = QString::fromStdString(titulek);
    d.Filtr = QString::fromStdString(filtr);
    d.Slozka = slozkaAutora_;
    const QString soubor = VyberSouborKUlozeni(this, d);
    if (!soubor.isEmpty())
        slozkaAutora_ = d.Slozka;
    return soubor;
}

// --- whole-map exports ------------------------------------------------------------

void TForm1::MExportMistDoWPTClick()
{
    if (!Oblast())
        return;
    const QString soubor = souborAutora(Zpravy().Autor.TitulekExportuMist, Zpravy().Autor.FiltrWpt);
    if (!soubor.isEmpty() && !UlozMistaDoWpt(Oblast()->Uzly, soubor.toStdString()))
        ohlasSeznam(Zpravy().Autor.Nezapsano, {soubor.toStdString()});
}

void TForm1::MExportCestDoGPXClick()
{
    if (!Oblast())
        return;
    // The dialog adds ".gpx" unless the name ends in it, before it asks
    // about replacing the file.
    const QString soubor = souborAutora(Zpravy().Autor.TitulekExportuCestGpx, Zpravy().Autor.FiltrGpx);
    if (soubor.isEmpty())
        return;
    std::string chyba;
    if (!UlozCestyDoGpx(Oblast()->Hrany, SouborGpxCest(soubor), &chyba))
        ohlasSeznam(Zpravy().Autor.Nezapsano, {SouborGpxCest(soubor).toStdString() + " (" + chyba + ")"});
}

void TForm1::MExportCestDoPLTClick()
{
    if (!Oblast())
        return;
    const QString soubor = souborAutora(Zpravy().Autor.TitulekExportuCestPlt, Zpravy().Autor.FiltrPlt);
    if (!soubor.isEmpty() && !UlozHranyDoPlt(Oblast()->Hrany, soubor.toStdString()))
        ohlasSeznam(Zpravy().Autor.Nezapsano, {soubor.toStdString()});
}

void TForm1::MExportObjektuDoPLTClick(int vrstva)
{
    if (!Oblast())
        return;
    const QString soubor = souborAutora(Zpravy().Autor.TitulekExportuObjektu, Zpravy().Autor.FiltrPlt);
    if (!soubor.isEmpty() && !Oblast()->Entity.ExportujVrstvuPlt(soubor.toStdString(), vrstva))
        ohlasSeznam(Zpravy().Autor.Nezapsano, {soubor.toStdString()});
}

// --- place and region lists ---------------------------------------------------------

void TForm1::VygenerujCSV1Click()
{
    if (!Oblast())
        return;
    const QString slozka = slozkaAutora();
    if (slozka.isEmpty())
        return;
    std::string chyba;
    if (!PripojCsvMist(Oblast()->Uzly, slozka, &chyba))
        ohlasSeznam(Zpravy().Autor.Nezapsano, {QDir(slozka).filePath("mista.csv").toStdString() + " (" + chyba + ")"});
}

void TForm1::Vygenerujseznammst1Click()
{
    if (!Oblast())
        return;
    const std::string jmeno = SouborSeznamuMist(Oblast()->Soubor);
    if (jmeno.empty())
        return;
    const QString slozka = slozkaAutora();
    if (slozka.isEmpty())
        return;
    const TSeznamMistSql s = SeznamMistSql(Oblast()->Uzly, Oblast()->Soubor);
    if (!s.Vynechane.empty())
        bl::showMessage(Zpravy().Autor.Apostrof + "\n" + [&s] {
            std::string t;
            for (const std::string& n : s.Vynechane)
                t += (t.empty() ? "" : "\n") + n;
            return t;
        }(),
                        bl::MessageKind::Information);
    zapisText(QDir(slozka).filePath(QString::fromStdString(jmeno)), s.Text);
}

void TForm1::Vygenerujinfoooblastech1Click()
{
    const QString slozka = slozkaAutora();
    if (slozka.isEmpty())
        return;
    zapisText(QDir(slozka).filePath(QStringLiteral("data.txt")),
              TextDatOblasti(SeznamyOblasti(Stat().VsechnyOblasti), QString::fromStdString(SlozkaMap())));
}

// --- pictures -------------------------------------------------------------------------

void TForm1::Vygenerujmapy1Click()
{
    if (!Oblast() || !FNast)
        return;
    const QString slozka = slozkaAutora();
    if (slozka.isEmpty())
        return;
    const TObrazkyOblasti obrazky = VykresliObrazkyOblasti(Oblast(), &Stat(), *FNast, Ppi() / 96.0, Prubeh());
    if (Prubeh())
        Prubeh()->setPosition(0);
    ohlasSeznam(Zpravy().Autor.Nezapsano, UlozObrazkyOblasti(obrazky, Oblast()->Soubor, slozka));
}

void TForm1::Vygenerujcelkovoumapu1Click()
{
    const QString slozka = slozkaAutora();
    if (slozka.isEmpty())
        return;
    std::vector<std::string> chyby;
    for (const auto& [stat, jmeno] : {std::pair{1, "mapacr.bmp"}, std::pair{2, "mapasr.bmp"}}) {
        const QString soubor = QDir(slozka).filePath(QString::fromLatin1(jmeno));
        if (!UlozBmp8(PrehledStatu(stat, Stat().VsechnyOblasti, &Stat().Obrys), soubor))
            chyby.push_back(soubor.toStdString());
    }
    ohlasSeznam(Zpravy().Autor.Nezapsano, chyby);
}

// --- media of every map -----------------------------------------------------------------

void TForm1::behPresMapy(TBehAutora beh)
{
    // The run reads the maps from their files: unsaved edits of the open
    // one are offered for saving first (a failed save was reported).
    if (!oblasti_->NabidniUlozeniMapy())
        return;
    QString slozka;
    if (beh == TBehAutora::ObrazkyTras) {
        const std::string trasy = VyberSlozku(Zpravy().Autor.SlozkaTras, PocatecniSlozka(slozkaTras_).toStdString(),
                                              false, this);
        slozkaTras_ = slozka = QString::fromStdString(trasy);
    } else {
        slozka = slozkaAutora();
    }
    if (slozka.isEmpty() || !FNast)
        return;
    auto* cekani = new TCekaniNaPraci(this, Zpravy().Autor.Generovani, Zpravy().Cekani.Storno);
    cekani->setObjectName(QStringLiteral("CekaniAutora"));
    cekani->Prace().start(
        [mapy = MapyBehu(Stat().VsechnyOblasti), slozkaMap = SlozkaMap(), slozka, beh,
         nast = *FNast](bl::WorkerContext& c) {
            bl::WorkerProgress prubeh(c);
            switch (beh) {
            case TBehAutora::Media: return VygenerujMediaMap(mapy, slozkaMap, slozka, c.cancelFlag(), &prubeh);
            case TBehAutora::Fotky: return VygenerujFotkyMap(mapy, slozkaMap, slozka, c.cancelFlag(), &prubeh);
            case TBehAutora::ObrazkyTras: break;
            }
            return VygenerujObrazkyTras(slozka, slozkaMap, nast, c.cancelFlag(), &prubeh);
        },
        [cekani, beh, vynechane = beh == TBehAutora::ObrazkyTras ? std::vector<std::string>()
                                                                 : prvniMapa(Stat().VsechnyOblasti)](
            const TBehPresMapy& v) {
            cekani->Skonci();
            const auto& z = Zpravy().Autor;
            ohlasKonecBehu(zapsanoDo(v.Zapsano, v.Slozka), v.Zruseno,
                           {{z.Vynechana, vynechane, false},
                            {beh == TBehAutora::ObrazkyTras ? z.TrasyNenacteny : z.Nenacteno, v.Nenactene},
                            {z.Nezapsano, v.Nezapsane}});
        },
        [cekani](const std::string& chyba) {
            cekani->Skonci();
            bl::showMessage(chyba, bl::MessageKind::Error);
        });
    cekani->open();
}

void TForm1::Vygenerujmdiavechmap1Click() { behPresMapy(TBehAutora::Media); }

// --- tourist stamps into every map ---------------------------------------------------------

void TForm1::NatidovechoblastTZ1Click()
{
    // The maps are read from their files and saved back: unsaved edits of
    // the open one are offered for saving first.
    if (!oblasti_->NabidniUlozeniMapy())
        return;
    const auto& z = Zpravy().Autor;
    // The Czech maps' CSV table and the Slovak maps' XML; either may be left out.
    std::string obsah[2];
    for (int i = 0; i < 2; ++i) {
        const std::string& filtr = i == 0 ? z.FiltrZnamekCsv : z.FiltrZnamekXml;
        const QStringList soubor =
            VyberSouboryKOtevreni(this, QString::fromStdString(i == 0 ? z.TitulekZnamekCsv : z.TitulekZnamekXml),
                                  QString::fromStdString(filtr), slozkaAutora_, false);
        if (soubor.isEmpty())
            continue;
        const bl::FileContent c = bl::readFile(soubor.front());
        if (!c) {
            bl::showMessage(NahradText(z.SouborNenacten, "#", soubor.front().toStdString()), bl::MessageKind::Error);
            return;
        }
        obsah[i] = c.bytes;
    }
    if ((obsah[0].empty() && obsah[1].empty()) || !FNast)
        return;
    // The map open alone in the window takes the stamps there, journalled
    // and marked changed, so that the user saves it with the usual question
    // (saving its file under it would leave the window's copy older than
    // the file, and the copy's next save would take the stamps away again).
    // Joined maps are never saved from the window: their files take the
    // stamps like the rest, and the window opens them again.
    std::vector<std::string> mapy = MapyBehu(Stat().VsechnyOblasti);
    std::string vOkne;
    bool spojene = false;
    for (const THlavickaOblasti* h : Stat().VybraneOblasti) {
        const std::string soubor = SouborOblasti(*h);
        const auto i = std::find(mapy.begin(), mapy.end(), soubor);
        if (i == mapy.end())
            continue;
        if (jeMapaKUpravam()) {
            mapy.erase(i);
            vOkne = soubor;
        } else {
            spojene = true;
        }
    }
    auto* cekani = new TCekaniNaPraci(this, z.Generovani, Zpravy().Cekani.Storno);
    cekani->setObjectName(QStringLiteral("CekaniAutora"));
    cekani->Prace().start(
        [mapy = std::move(mapy), slozkaMap = SlozkaMap(), csv = obsah[0],
         xml = obsah[1]](bl::WorkerContext& c) {
            bl::WorkerProgress prubeh(c);
            return NactiZnamkyDoMap(mapy, slozkaMap, csv, xml, c.cancelFlag(), &prubeh);
        },
        [this, cekani, vOkne, spojene, csv = obsah[0], xml = obsah[1],
         vynechane = prvniMapa(Stat().VsechnyOblasti)](TZnamkyMap v) {
            cekani->Skonci();
            if (!v.Zruseno && !vOkne.empty() && jeMapaKUpravam() && Oblast()->Soubor == vOkne) {
                const TVysledekZnamek o = ImportujZnamkyDoOblasti(*Oblast(), csv, xml);
                v.Celkem.Pridano += o.Pridano;
                v.Celkem.Upraveno += o.Upraveno;
                v.Celkem.Chybnych += o.Chybnych;
                if (o.Pridano + o.Upraveno > 0) {
                    prepniTlacitkaUprav();
                    obnovPoUpravach();
                }
            }
            if (spojene && JeOtevrenaMapa())
                oblasti_->ZnovuPripojOblasti(-1);
            const auto& z = Zpravy().Autor;
            ohlasKonecBehu(ZpravaZnamek(v.Celkem), v.Zruseno,
                           {{z.Vynechana, vynechane, false},
                            {z.Nenacteno, v.Nenactene},
                            {z.Neulozeno, v.Neulozene}});
        },
        [cekani](const std::string& chyba) {
            cekani->Skonci();
            bl::showMessage(chyba, bl::MessageKind::Error);
        });
    cekani->open();
}

void TForm1::Vygenerujvechnyfotky1Click() { behPresMapy(TBehAutora::Fotky); }

void TForm1::Vygenerujmapyaprofily1Click() { behPresMapy(TBehAutora::ObrazkyTras); }

// --- every saved route as a web page ------------------------------------------------

void TForm1::Vygenerujvechnytrasy1Click()
{
    if (!Oblast() || !FExportHtml || !FNast)
        return;
    if (!Oblast()->UlozeneTrasy) {
        Oblast()->NactiTrasy({}, nullptr, SlozkaMap(), Prubeh(), 100);
        if (Prubeh())
            Prubeh()->setPosition(0);
    }
    if (!Oblast()->UlozeneTrasy)
        return;
    // Each route goes to the dialog as it is saved; the current route stays
    // the user's. Storno of one dialog goes on with the next route.
    const std::vector<TTrasa*> trasy(Oblast()->UlozeneTrasy->begin(), Oblast()->UlozeneTrasy->end());
    for (TTrasa* t : trasy) {
        TTabulka itinerar, statistika;
        tabulkyTrasy(itinerar, statistika, t);
        FExportHtml->Zobraz(NazevTrasy(*t, {}), t, nullptr, Oblast(), &Stat(), &itinerar, &statistika, &stav_.Nazvy,
                            &FNast->Rychlost);
    }
}

// --- the XML of every saved route of every map ---------------------------------------

void TForm1::VygenerujvechnaXML1Click()
{
    if (!FExport)
        return;
    xmlMapy(MapyBehu(Stat().VsechnyOblasti), 0, 0, {});
}

void TForm1::xmlMapy(std::vector<std::string> mapy, size_t i, int tras, std::vector<std::string> nenactene)
{
    if (!FExport)
        return;
    if (i >= mapy.size()) {
        const auto& z = Zpravy().Autor;
        ohlasKonecBehu(DoplnHodnoty(z.TrasyXml, {std::to_string(tras)}), false,
                       {{z.Vynechana, prvniMapa(Stat().VsechnyOblasti), false}, {z.Nenacteno, nenactene}});
        return;
    }
    // Each map is read with its saved routes on the worker; its routes go
    // to the XML dialog one by one, then the next map is read. The open map
    // stays as it is.
    auto* cekani = new TCekaniNaPraci(this, Zpravy().Autor.Generovani, Zpravy().Cekani.Storno);
    cekani->setObjectName(QStringLiteral("CekaniAutora"));
    cekani->Prace().start(
        [jmeno = mapy[i], slozkaMap = SlozkaMap()](bl::WorkerContext&) {
            auto oblast = std::make_shared<TOblast>();
            oblast->NastavSoubor(jmeno);
            std::string slozka = slozkaMap;
            if (!slozka.empty() && slozka.back() != '/')
                slozka += '/';
            if (!oblast->NactiOblast(slozka, true, true))
                return std::shared_ptr<TOblast>();
            oblast->NactiTrasy({}, nullptr, slozka);
            return oblast;
        },
        [this, cekani, mapy, i, tras, nenactene](std::shared_ptr<TOblast> oblast) mutable {
            cekani->Skonci();
            if (!oblast)
                nenactene.push_back(mapy[i]);
            else if (oblast->UlozeneTrasy && FExport) {
                const std::vector<TTrasa*> trasy(oblast->UlozeneTrasy->begin(), oblast->UlozeneTrasy->end());
                for (TTrasa* t : trasy) {
                    if (!(t->Delka > 0) || !t->Kompletni)
                        continue;
                    TTabulka itinerar, statistika;
                    tabulkyTrasy(itinerar, statistika, t);
                    FExport->Zobraz(NazevTrasy(*t, {}), t, oblast.get(), &Stat(), &statistika, stav_.Nazvy, 0,
                                    nullptr);
                    ++tras;
                }
                // The map read for the run goes now: the dialog keeps nothing of it.
                FExport->UvolniTrasu();
            }
            xmlMapy(std::move(mapy), i + 1, tras, std::move(nenactene));
        },
        [cekani](const std::string& chyba) {
            cekani->Skonci();
            bl::showMessage(chyba, bl::MessageKind::Error);
        });
    cekani->open();
}
