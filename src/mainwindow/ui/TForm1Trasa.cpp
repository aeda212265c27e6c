// The main window: the current route, its profile, itinerary and
// statistics, and the route commands of the shell (save, reverse).
#include "mainwindow/ui/TForm1.h"

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTreeWidget>

#include <map>

#include "language/TZpravy.h"
#include "language/UlozenyStav.h"
#include "mainwindow/ui/TFPravitko.h"
#include "mainwindow/ui/TObrazek.h"
#include "map/TMapa.h"
#include "model/Formaty.h"
#include "model/Piktogramy.h"
#include "model/TPlatno.h"
#include "model/TUzel.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/HledaniTrasy.h"
#include "regions/OtevreniTrasy.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/Itinerar.h"
#include "routing/ModelJizdy.h"
#include "gps/ExportCsv.h"
#include "mainwindow/ui/OknaGps.h"
#include "routing/TPlanTrasy.h"
#include "routing/StatistikaTrasy.h"
#include "routing/Tabulka.h"
#include "routing/TProfil.h"
#include "routing/TProfilIkony.h"
#include "routing/ui/TFViceCest.h"
#include "settings/TFNast.h"

namespace {

// The commands that a shown route enables, of those whose windows exist.
constexpr const char* PrikazyTrasy[] = {"MOtocitTrasu",       "BOtocitTrasu",       "BZoomTrasa",
                                        "MUzavritTrasu",      "BUzavritTrasu",      "MStejnouCestouZpet",
                                        "BStejnouCestouZpet", "BZoomProfilu",       "BPriblizitProfil",
                                        "BOddalitProfil"};

}  // namespace

void TForm1::PovolPrikazyTrasy(bool povolit)
{
    for (const char* j : PrikazyTrasy)
        Polozka(j)->setEnabled(povolit);
    ui.CMeritkoProfilu->setEnabled(povolit);
    povolPrikazyTrasyDialogu(povolit);
}

void TForm1::NahradTrasu(std::unique_ptr<TTrasa> nova) { stav_.NahradTrasu(std::move(nova)); }

// --- saving -----------------------------------------------------------------

bool TForm1::NabidniUlozeniTrasy()
{
    if (!Trasa() || !stav_.TrasaZmenena)
        return true;
    const int odpoved =
        bl::showMessage(Zpravy().Form1.UlozitTrasu, bl::MessageKind::Question, bl::ButtonsYesNoCancel);
    if (odpoved == bl::AnswerCancel)
        return false;
    if (odpoved == bl::AnswerNo)
        return true;
    if (!stav_.SouborTrasy.empty()) {
        if (!ulozTrasuDoSouboru(stav_.SouborTrasy))
            return false;
        stav_.TrasaZmenena = false;
        return true;
    }
    if (stav_.TrasaZOblasti)
        return UlozTrasuDoOblasti(Trasa(), Trasa()->Kopiruj(true));
    return UlozTrasuDoSouboru();
}

bool TForm1::ulozTrasuDoSouboru(const std::string& soubor)
{
    if (!Oblast() || !Trasa())
        return false;
    // A route without a path is refused with the region's own message.
    const bool sCestou = Trasa()->MaCestu();
    if (Oblast()->UlozTrasu(soubor, *Trasa()))
        return true;
    if (sCestou)
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
    return false;
}

bool TForm1::UlozTrasuDoOblasti(TTrasa* nahradit, std::unique_ptr<TTrasa> trasa)
{
    if (!Oblast() || !trasa)
        return false;
    if (!Oblast()->UlozeneTrasy)
        Oblast()->NactiTrasy({}, nullptr, SlozkaMap());
    if (!Oblast()->UlozeneTrasy) {
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return false;
    }
    if (nahradit)
        Oblast()->UlozeneTrasy->SmazPodleId(nahradit);
    const std::string nazev = trasa->Nazev;
    Oblast()->UlozeneTrasy->Pridej(trasa.release());
    if (!Oblast()->UlozTrasy(SlozkaMap(), Prubeh())) {
        ui.Progress->setValue(0);
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return false;
    }
    ui.Progress->setValue(0);
    stav_.TrasaZOblasti = true;
    stav_.TrasaZmenena = false;
    nastavTitulek(stav_.SpojeneMapy ? std::string() : Oblast()->Nazev, nazev);
    return true;
}

bool TForm1::UlozMeziTrasyMapy(const std::function<bool(TTrasa& kopie, TTrasa*& nahradit)>& dialog)
{
    if (!Trasa() || !Oblast() || !dialog)
        return false;
    std::unique_ptr<TTrasa> kopie = Trasa()->Kopiruj(true);
    if (!Oblast()->UlozeneTrasy) {
        Oblast()->NactiTrasy({}, nullptr, SlozkaMap(), Prubeh(), 100);
        ui.Progress->setValue(0);
    }
    TTrasa* nahradit = nullptr;
    if (!dialog(*kopie, nahradit))
        return false;
    std::unique_ptr<TTrasa> nova = kopie->Kopiruj(true);
    if (!UlozTrasuDoOblasti(nahradit, std::move(kopie)))
        return false;
    NahradTrasu(std::move(nova));
    return true;
}

void TForm1::OtevriTrasuMapy(const TTrasa& ulozena)
{
    Plan().VyprazdniPruchozi();
    NahradTrasu(ulozena.Kopiruj(true));
    // One save target: the map's routes, never a route file opened before.
    stav_.SouborTrasy.clear();
    stav_.RucniUseky = true;
    ZobrazNactenouTrasu();
    stav_.TrasaZOblasti = true;
}

bool TForm1::UlozTrasuDoSouboru()
{
    // The save dialog comes with the route files of the main window.
    if (!Polozka("MUlozitSoub")->isEnabled())
        return false;
    return UlozitTrasuDoSouboru(*this);
}

void TForm1::MUlozitTrasuClick()
{
    if (!Trasa())
        return;
    if (stav_.TrasaZmenena && !stav_.SouborTrasy.empty()) {
        if (ulozTrasuDoSouboru(stav_.SouborTrasy)) {
            stav_.TrasaZmenena = false;
            Polozka("BUlozitTrasu")->setEnabled(false);
            Polozka("MUlozitTrasu")->setEnabled(false);
        }
    } else if (stav_.TrasaZmenena && stav_.TrasaZOblasti) {
        if (UlozTrasuDoOblasti(Trasa(), Trasa()->Kopiruj(true))) {
            Polozka("BUlozitTrasu")->setEnabled(false);
            Polozka("MUlozitTrasu")->setEnabled(false);
        }
    } else {
        UlozTrasuDoSouboru();
    }
}

void TForm1::MOtocitTrasuClick()
{
    if (!Trasa())
        return;
    Plan().Otoc();

    std::unique_ptr<TTrasa> otocena = Trasa()->Otocena(FNast->Zakaz);
    if (otocena) {
        NahradTrasu(std::move(otocena));
        Polozka("MUlozitTrasu")->setEnabled(true);
        Polozka("BUlozitTrasu")->setEnabled(true);
        stav_.TrasaZmenena = true;
        ZobrazTrasu(true, FNast->StartTrasy, false, 100);
        if (ui.SBProfilHoriz->isVisible() && ui.SBProfilHoriz->isEnabled())
            ui.SBProfilHoriz->setValue(ui.SBProfilHoriz->maximum());
    } else {
        NahradTrasu(nullptr);
        NajdiTrasu(true, false);
    }
    ui.Progress->setValue(0);
}

// --- opening and showing -------------------------------------------------------

bool TForm1::OtevriSouborTrasy(const std::string& soubor)
{
    const std::string seznam = SeznamOblastiTrasy(soubor);
    std::vector<int> cisla;
    if (!QFile(QString::fromStdString(soubor)).open(QIODevice::ReadOnly) || !CislaOblasti(seznam, cisla)) {
        // Refused before any map is touched, with the reader's own message.
        std::unique_ptr<TOblast> zadna;
        std::unique_ptr<TTrasa> zadnaTrasa;
        Stat().OtevriTrasu(SlozkaMap(), soubor, zadna, zadnaTrasa);
        return false;
    }
    std::string chybi = TStat::ChybejiciOblast(SlozkaMap(), seznam);
    for (size_t i = 0; chybi.empty() && i < cisla.size(); ++i)
        if (!Stat().VsechnyOblasti.NajdiOblast(cisla[i]))
            chybi = std::to_string(cisla[i]);
    if (!chybi.empty()) {
        bl::showMessage(chybi + ": " + Zpravy().Form1.OblastNenainstalovana, bl::MessageKind::Information);
        return false;
    }
    const bool jinaMapa = !JeOtevrenaMapa() || !Oblast() || Oblast()->Soubor != seznam;
    if (jinaMapa) {
        if (!NabidniUlozeniMapy())
            return false;
        // The route, the map view and every window let the region go before
        // it is replaced.
        ZavriOblast();
    }
    std::unique_ptr<TTrasa> trasa;
    const TVysledekOtevreni v = stav_.OtevriTrasu(SlozkaMap(), soubor, trasa);
    ui.Progress->setValue(0);
    if (v != TVysledekOtevreni::Otevreno) {
        if (jinaMapa)
            bezMapy();
        return false;
    }
    if (!JeOtevrenaMapa())
        zobrazOtevrenouOblast(true);
    if (!trasa)
        return false;
    Plan().VyprazdniPruchozi();
    ZrusTrasu(false);
    NahradTrasu(std::move(trasa));
    stav_.SouborTrasy = JeSamostatnaTrasa(soubor) ? soubor : std::string();
    // What the file holds are legs someone chose; a new search may differ.
    stav_.RucniUseky = true;
    ZobrazNactenouTrasu();
    stav_.TrasaZOblasti = false;
    return true;
}

void TForm1::ZobrazNactenouTrasu()
{
    if (!Trasa())
        return;
    const bool autor = bl::settingsStore().readBool("", "Administrator", false);
    ui.Progress->setValue(0);
    ZobrazTrasu(true, true, !autor, 100);
    if (ui.SBProfilHoriz->isVisible() && ui.SBProfilHoriz->isEnabled())
        ui.SBProfilHoriz->setValue(0);
    PovolPrikazyTrasy(true);
    for (const char* j : {"MNovaTrasa", "BNovaTrasa"})
        Polozka(j)->setVisible(true);
    Polozka("MUlozitTrasu")->setEnabled(false);
    Polozka("BUlozitTrasu")->setEnabled(false);
    stav_.TrasaZmenena = false;

    const std::string nazev = !stav_.SouborTrasy.empty()
                                  ? QFileInfo(QString::fromStdString(stav_.SouborTrasy)).fileName().toStdString()
                                  : Trasa()->Nazev;
    nastavTitulek(stav_.SpojeneMapy ? std::string() : Oblast()->Nazev, nazev);

    Plan().NastavPruchozi(std::vector<TUzel*>(Trasa()->Uzly->begin(), Trasa()->Uzly->end()), false);
    ui.Progress->setValue(0);
    if (!Trasa()->Kompletni)
        bl::showMessage(Zpravy().Form1.ChybaTrasy, bl::MessageKind::Information);
}

void TForm1::ZobrazTrasu(bool itinerar, bool mapa, bool zoom, int podil)
{
    ZrusPravitko();
    Profil = std::make_unique<TProfil>();
    if (!ui.PTrasa->isVisible()) {
        ui.PTrasa->show();
        const int celkem = ui.SDolni->height();
        ui.SDolni->setSizes({std::max(1, celkem - vyskaProfilu_), vyskaProfilu_});
        ObnovObrazMapy();
    }
    if (!Trasa())
        return;
    const int s = podil / (1 + int(itinerar) + int(mapa));
    const bool upravy = ui.MUpravy->isEnabled();
    if (itinerar)
        vyplnItinerar(FNast->AutoNazev && !upravy, s);

    // The profile: computed for the panel's size, drawn into two pictures.
    const qreal dpr = ui.PProfil->devicePixelRatioF() > 0 ? ui.PProfil->devicePixelRatioF() : 1;
    const int ppi = int(Ppi() * dpr);
    const auto naPixely = [dpr](int v) { return int(v * dpr); };
    Profil->NastavZNastaveni(*FNast, upravy);
    ui.Panel3->setFixedWidth(30 * Ppi() / 96);
    const int sirkaPanelu = naPixely(ui.PProfil->width() - ui.Panel3->width());
    const int vyskaPanelu = naPixely(ui.PProfil->height());
    // A panel smaller than the margins still gets a plot of one pixel.
    const int mistoX =
        std::max(1, sirkaPanelu - (FNast->AutoY ? 0 : naPixely(ui.SBProfilVert->sizeHint().width())) - 40 * ppi / 96);
    // A route that the fixed scale leaves narrower than the panel (a few
    // hundred metres at 1:71 000) fills it instead; the settings keep their
    // scale for the longer routes.
    profilVyplnuje_ = !FNast->AutoX && Trasa()->Delka > 0 && Trasa()->Delka / FNast->PomerX < mistoX;
    const bool autoX = FNast->AutoX || profilVyplnuje_;
    ui.SBProfilHoriz->setVisible(!autoX);
    ui.SBProfilVert->setVisible(!FNast->AutoY);
    const double x = autoX ? mistoX : FNast->PomerX;
    const double y =
        FNast->AutoY ? std::max(1, vyskaPanelu - (autoX ? 0 : naPixely(ui.SBProfilHoriz->sizeHint().height())) -
                                       40 * ppi / 96)
                     : FNast->PomerY;
    Profil->NastavPlatno(nullptr, nullptr, autoX, FNast->AutoY, FNast->MinY, FNast->MaxY, FNast->MrizkaX,
                         FNast->MrizkaY, nullptr, ppi / 96.0, ppi / 96.0, Prubeh());
    Profil->Spocitej(Trasa(), x, y, FNast->HodnotaMinY, FNast->HodnotaMaxY);
    const int sirka = Profil->Sirka() + 10 * ppi / 96;
    const int vyska = Profil->Vyska() + 40 * ppi / 96;
    const int sirkaOsy = naPixely(ui.Panel3->width());
    QImage obraz(std::max(sirka, 1), std::max(vyska, 1), QImage::Format_RGB32);
    QImage osa(std::max(sirkaOsy, 1), std::max(vyska, 1), QImage::Format_RGB32);
    // The profile scales its fonts by the monitor itself.
    for (QImage* i : {&obraz, &osa}) {
        i->setDotsPerMeterX(3780);
        i->setDotsPerMeterY(3780);
    }
    {
        QPainter po(&obraz), pm(&osa);
        TPlatno platno(po, TDruhPlatna::Obrazovka), platnoOsy(pm, TDruhPlatna::Obrazovka);
        Profil->NastavPlatno(&platno, &platnoOsy, autoX, FNast->AutoY, FNast->MinY, FNast->MaxY,
                             FNast->MrizkaX, FNast->MrizkaY,
                             [this](const std::string& t) { ui.CMeritkoProfilu->setEditText(QString::fromStdString(t)); },
                             ppi / 96.0, ppi / 96.0, Prubeh());
        const TIkonyMistProfilu ikony(16 * ppi / 96);
        Profil->Vykresli(&ikony, obraz.width(), obraz.height(), osa.width(), s);
        // The pictures outlive this drawing; the profile must not draw into
        // a canvas that is gone.
        Profil->NastavPlatno(nullptr, nullptr, autoX, FNast->AutoY, FNast->MinY, FNast->MaxY,
                             FNast->MrizkaX, FNast->MrizkaY, nullptr, ppi / 96.0, ppi / 96.0, nullptr);
    }
    obraz.setDevicePixelRatio(dpr);
    osa.setDevicePixelRatio(dpr);
    ui.IProfil->NastavObrazek(std::move(obraz));
    ui.IMeritkoY->NastavObrazek(std::move(osa));
    ui.IProfil->move(0, 0);
    ui.IMeritkoY->move(0, 0);
    NastavPosuvnikyProfilu();

    if (mapa && Mapa()) {
        if (zoom)
            Mapa()->ZobrazTrasu(Trasa());
        Prekresli(nullptr, true);
    }
    UmistiPuntikProfilu();
}

void TForm1::vyplnItinerar(bool autoNazev, int podil)
{
    if (!Trasa())
        return;
    TTabulka tabItinerar, tabStatistika;
    tabItinerar.Sloupce = SloupceItinerare(true);
    tabStatistika.Sloupce = SloupceStatistiky();
    VytvorItinerar(*Trasa(), &tabItinerar, stav_.Nazvy, &FNast->Rychlost, tabStatistika, FNast->Nepojmenovane, autoNazev,
                   FNast->ZapisPolohy, Prubeh(), podil);
    naplnSeznam(ui.LVItinerar, tabItinerar, false);
    naplnSeznam(ui.LVStatistika, tabStatistika, true);
    // The statistics are read whole: their columns grow to their texts.
    {
        QTreeWidget* st = ui.LVStatistika;
        const QFontMetrics m(st->font());
        for (int i = 0; i < 2; ++i) {
            int sirka = 0;
            for (int r = 0; r < st->topLevelItemCount(); ++r)
                sirka = std::max(sirka, m.horizontalAdvance(st->topLevelItem(r)->text(i)));
            sirka += (i == 0 ? st->iconSize().width() : 0) + 16 * Ppi() / 96;
            if (sirka > st->columnWidth(i))
                st->setColumnWidth(i, sirka);
        }
    }
    NastavSloupceItinerare();
}

void TForm1::ZrusTrasu(bool seznamy)
{
    ZrusPravitko();
    if (seznamy) {
        Plan().Vyprazdni();
        for (const char* j : {"MNovaTrasa", "BNovaTrasa"})
            Polozka(j)->setVisible(false);
    }
    Polozka("MVlastnostiTrasy")->setEnabled(false);
    if (!Trasa())
        return;
    if (Oblast() && Oblast()->NalezeneTrasy)
        Oblast()->NalezeneTrasy->SmazVse();
    NahradTrasu(nullptr);
    Profil.reset();
    if (ui.PTrasa->isVisible())
        vyskaProfilu_ = ui.PTrasa->height();
    ui.PTrasa->hide();
    if (Mapa())
        ObnovObrazMapy();
    else
        nastavVyskuGBTrasa(ui.PLevy->height() * 2 / 5);
    ui.LVItinerar->clear();
    ui.LVStatistika->clear();
    PovolPrikazyTrasy(false);
    Polozka("MUlozitTrasu")->setEnabled(false);
    Polozka("BUlozitTrasu")->setEnabled(false);
    ui.CMeritkoProfilu->setEditText(QString());
    stav_.TrasaZmenena = false;
    stav_.TrasaZOblasti = false;
    stav_.RucniUseky = false;
    stav_.SouborTrasy.clear();
    nastavTitulek(Oblast() && !stav_.SpojeneMapy && Mapa() ? Oblast()->Nazev : std::string());
    if (Mapa()) {
        if (seznamy)
            Mapa()->ZobrazCelouOblast();
        Prekresli();
    }
}

THrana* TForm1::vyberZViceCest(const TUkazateleNaHrany& cesty)
{
    if (FViceCest && Oblast())
        return FViceCest->Vyber(*Oblast(), &Stat(), cesty);
    return nullptr;
}

void TForm1::NajdiTrasu(bool zpravy, bool zoom)
{
    if (!Oblast() || !Mapa())
        return;
    if (Plan().PocetPruchozich() >= 2)
        ui.Progress->setValue(0);
    TNaplanovanaTrasa n = Plan().Naplanuj(Prubeh(), 70);
    if (n.StejnaMista >= 0) {
        if (zpravy)
            bl::showMessage(NahradText(Zpravy().Form1.MistaVTrase, "#",
                                       Plan().Pruchozi()[size_t(n.StejnaMista)].Popisek()),
                            bl::MessageKind::Error);
        return;
    }
    if (!n.Trasa)
        return;
    std::unique_ptr<TTrasa>& r = n.Trasa;
    if (!r->Kompletni && zpravy)
        bl::showMessage(Zpravy().Form1.SpojeniNenalezeno, bl::MessageKind::Information);
    if (r->Delka != 0) {
        if (Trasa()) {
            // The route keeps its identity (id, name, note) across planning.
            Trasa()->Vymaz();
            Trasa()->PripojTrasu(*r);
            Trasa()->Kompletni = r->Kompletni;
        } else {
            NahradTrasu(std::move(r));
        }
        stav_.RucniUseky = n.RucniUseky;
        ZobrazTrasu(true, true, zoom, 30);
        if (ui.SBProfilHoriz->isVisible() && ui.SBProfilHoriz->isEnabled())
            ui.SBProfilHoriz->setValue(ui.SBProfilHoriz->maximum());
        PovolPrikazyTrasy(true);
        Polozka("MUlozitTrasu")->setEnabled(!stav_.SouborTrasy.empty() || stav_.TrasaZOblasti);
        Polozka("BUlozitTrasu")->setEnabled(!stav_.SouborTrasy.empty() || stav_.TrasaZOblasti);
        stav_.TrasaZmenena = true;
        stav_.OznamZmenuTrasy();
    }
    ui.Progress->setValue(0);
}

// --- lists and the profile panel ------------------------------------------

void TForm1::naplnSeznam(QTreeWidget* seznam, const TTabulka& tabulka, bool statistika)
{
    seznam->setUpdatesEnabled(false);
    seznam->clear();
    QList<QTreeWidgetItem*> radky;
    radky.reserve(tabulka.PocetRadku());
    for (const TRadek& r : tabulka.Radky) {
        auto* polozka = new QTreeWidgetItem;
        for (int j = 0; j < r.PocetBunek() && j < tabulka.PocetSloupcu(); ++j) {
            const int sloupec = statistika ? j : tabulka.Sloupce[size_t(j)].Cislo;
            polozka->setText(sloupec, QString::fromStdString(r.Bunka(j)));
            const int ik = j == 0 ? r.Ikona : r.IkonaBunky(j);
            if (ik >= 0 || j == 0)
                polozka->setIcon(sloupec, ikonaSeznamu(ik, statistika));
        }
        NastavMistoRadku(polozka, r.Misto);
        radky << polozka;
    }
    seznam->addTopLevelItems(radky);
    seznam->setUpdatesEnabled(true);
}

std::vector<TSloupecCsv> TForm1::SloupceItinerareCsv() const
{
    std::vector<TSloupecCsv> sloupce;
    const QTreeWidget* seznam = ui.LVItinerar;
    for (int i = 0; i < seznam->columnCount(); ++i)
        if (!seznam->isColumnHidden(i) && seznam->columnWidth(i) > 0)
            sloupce.push_back({i, seznam->headerItem()->text(i).toStdString()});
    return sloupce;
}

void TForm1::NastavSloupceItinerare()
{
    const int p = Ppi();
    QTreeWidget* s = ui.LVItinerar;
    for (int i = 0; i < s->columnCount() && i < TFNast::PocetSloupcu; ++i) {
        const size_t k = size_t(i);
        if (!FNast->Sloupec[k]) {
            s->setColumnHidden(i, true);
            continue;
        }
        s->setColumnHidden(i, false);
        if (FNast->SirkaSloupce[k] < 1)
            FNast->SirkaSloupce[k] = TUlozenyStav::NaUlozene(s->columnWidth(i), p);
        else
            s->setColumnWidth(i, FNast->SirkaSloupce[k] * p / 96);
    }
}

void TForm1::NastavPosuvnikyProfilu()
{
    QScrollBar* h = ui.SBProfilHoriz;
    QScrollBar* v = ui.SBProfilVert;
    const bool autoX = FNast->AutoX || profilVyplnuje_;
    if (!autoX) {
        const int rozsah = ui.IProfil->width() + (FNast->AutoY ? 0 : v->sizeHint().width()) - ui.PProfil->width() + 30;
        h->setEnabled(rozsah > 0);
        h->setRange(0, std::max(rozsah, 0));
    }
    if (!FNast->AutoY) {
        const int rozsah = ui.IProfil->height() + (autoX ? 0 : h->sizeHint().height()) - ui.PProfil->height();
        v->setEnabled(rozsah > 0);
        v->setRange(0, std::max(rozsah, 0));
    }
}

void TForm1::UmistiPuntikProfilu()
{
    ui.PuntikProfil->hide();
    const std::vector<int> vybrane = Plan().VybranaPruchozi();
    if (vybrane.size() != 1 || !Trasa() || !Profil)
        return;
    const int radek = vybrane.front();
    double km = 0;
    int j = 0;
    const TUzel* nalezeny = nullptr;
    double vzdalenost = 0;
    const std::vector<const TUzel*> uzly(Trasa()->Uzly->begin(), Trasa()->Uzly->end());
    const std::vector<const THrana*> hrany(Trasa()->Hrany->begin(), Trasa()->Hrany->end());
    const int mist = int(uzly.size());
    for (int r = 0; r <= radek; ++r) {
        const TUzel* hledany = Plan().Pruchozi()[size_t(r)].Misto;
        nalezeny = nullptr;
        for (; j < mist; ++j) {
            const TUzel* u = uzly[size_t(j)];
            if (j > 0 && size_t(j - 1) < hrany.size())
                if (const THrana* h = hrany[size_t(j - 1)])
                    km += h->Delka;
            if (u == hledany) {
                nalezeny = u;
                vzdalenost = km;
                ++j;
                break;
            }
        }
        if (!nalezeny)
            return;
    }
    const QPoint bod = Profil->BodNaPixel(vzdalenost, Trasa()->VyskaMistaNaProfilu(j - 1));
    const qreal dpr = ui.IProfil->Obrazek().devicePixelRatio() > 0 ? ui.IProfil->Obrazek().devicePixelRatio() : 1;
    TKolecko* puntik = ui.PuntikProfil;
    const int x = int(bod.x() / dpr) - puntik->width() / 2 + ui.IProfil->x();
    const int y = int(bod.y() / dpr) - puntik->height() / 2 + ui.IProfil->y() - 1;
    puntik->move(x, y);
    puntik->NastavBarvy(uint32_t(FNast->BarvaMista), uint32_t(FNast->FontProfilu.Barva));
    puntik->show();
    puntik->raise();
}

void TForm1::posunNaMistoRadku(TUzel* misto)
{
    if (!misto || !Mapa())
        return;
    ZrusPravitko();
    Mapa()->PosunNaUzel(misto);
    Prekresli(misto, true);
}

void TForm1::LVItinerarSelectItem()
{
    const auto vybrane = ui.LVItinerar->selectedItems();
    for (const char* j : {"MInformace2", "MOznacitVMape2", "MZakazanyUzel4"})
        Polozka(j)->setVisible(!vybrane.isEmpty());
    if (vybrane.size() == 1)
        posunNaMistoRadku(MistoRadku(vybrane.front()));
}

void TForm1::LVStatistikaSelectItem()
{
    const auto vybrane = ui.LVStatistika->selectedItems();
    if (vybrane.size() == 1)
        posunNaMistoRadku(MistoRadku(vybrane.front()));
}

void TForm1::TSTrasaChange(int index)
{
    if (index >= 0 && index < ui.STrasa->count())
        ui.STrasa->setCurrentIndex(index);
}
