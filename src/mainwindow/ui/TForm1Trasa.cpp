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

void TForm1::pridejMisto(QTreeWidget* seznam, TUzel* misto, bool krizeni)
{
    auto* r = new QTreeWidgetItem(seznam);
    r->setText(0, QString::fromStdString(krizeni ? misto->NazevKrizeni(true) : misto->NazevNeboId()));
    r->setIcon(0, ikonaSeznamu(misto->TypMista));
    NastavMistoRadku(r, misto);
}

void TForm1::PovolPrikazyTrasy(bool povolit)
{
    for (const char* j : PrikazyTrasy)
        Polozka(j)->setEnabled(povolit);
    ui.CMeritkoProfilu->setEnabled(povolit);
    povolPrikazyTrasyDialogu(povolit);
}

void TForm1::NahradTrasu(std::unique_ptr<TTrasa> nova)
{
    std::unique_ptr<TTrasa> stara = std::move(Trasa);
    Trasa = std::move(nova);
    if (FPravitko)
        FPravitko->Trasa = Trasa.get();
    if (Vstupy.NovaTrasa)
        Vstupy.NovaTrasa(Trasa.get());
    // Released only once nobody refers to it.
    stara.reset();
}

// --- saving -----------------------------------------------------------------

bool TForm1::NabidniUlozeniTrasy()
{
    if (!Trasa || !TrasaZmenena)
        return true;
    const int odpoved =
        bl::showMessage(Zpravy().Form1.UlozitTrasu, bl::MessageKind::Question, bl::ButtonsYesNoCancel);
    if (odpoved == bl::AnswerCancel)
        return false;
    if (odpoved == bl::AnswerNo)
        return true;
    if (!SouborTrasy.empty()) {
        if (!ulozTrasuDoSouboru(SouborTrasy))
            return false;
        TrasaZmenena = false;
        return true;
    }
    if (TrasaZOblasti)
        return UlozTrasuDoOblasti(Trasa.get(), Trasa->Kopiruj(true));
    return UlozTrasuDoSouboru();
}

bool TForm1::ulozTrasuDoSouboru(const std::string& soubor)
{
    if (!Oblast || !Trasa)
        return false;
    // A route without a path is refused with the region's own message.
    const bool sCestou = Trasa->MaCestu();
    if (Oblast->UlozTrasu(soubor, *Trasa))
        return true;
    if (sCestou)
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
    return false;
}

bool TForm1::UlozTrasuDoOblasti(TTrasa* nahradit, std::unique_ptr<TTrasa> trasa)
{
    if (!Oblast || !trasa)
        return false;
    if (!Oblast->UlozeneTrasy)
        Oblast->NactiTrasy({}, nullptr, SlozkaMap());
    if (!Oblast->UlozeneTrasy) {
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return false;
    }
    if (nahradit)
        Oblast->UlozeneTrasy->SmazPodleId(nahradit);
    const std::string nazev = trasa->Nazev;
    Oblast->UlozeneTrasy->Pridej(trasa.release());
    if (!Oblast->UlozTrasy(SlozkaMap(), Prubeh())) {
        ui.Progress->setValue(0);
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return false;
    }
    ui.Progress->setValue(0);
    TrasaZOblasti = true;
    TrasaZmenena = false;
    nastavTitulek(SpojeneMapy ? nazev : Oblast->Nazev + " : " + nazev);
    return true;
}

bool TForm1::UlozMeziTrasyMapy(const std::function<bool(TTrasa& kopie, TTrasa*& nahradit)>& dialog)
{
    if (!Trasa || !Oblast || !dialog)
        return false;
    std::unique_ptr<TTrasa> kopie = Trasa->Kopiruj(true);
    if (!Oblast->UlozeneTrasy) {
        Oblast->NactiTrasy({}, nullptr, SlozkaMap(), Prubeh(), 100);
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
    ui.LVPruchoziMista->clear();
    NahradTrasu(ulozena.Kopiruj(true));
    // One save target: the map's routes, never a route file opened before.
    SouborTrasy.clear();
    RucniUseky = true;
    ZobrazNactenouTrasu();
    TrasaZOblasti = true;
}

bool TForm1::UlozTrasuDoSouboru()
{
    // The save dialog comes with the route files of the main window.
    if (!Vstupy.UlozTrasuDoSouboru)
        return false;
    return Vstupy.UlozTrasuDoSouboru();
}

void TForm1::MUlozitTrasuClick()
{
    if (!Trasa)
        return;
    if (TrasaZmenena && !SouborTrasy.empty()) {
        if (ulozTrasuDoSouboru(SouborTrasy)) {
            TrasaZmenena = false;
            Polozka("BUlozitTrasu")->setEnabled(false);
            Polozka("MUlozitTrasu")->setEnabled(false);
        }
    } else if (TrasaZmenena && TrasaZOblasti) {
        if (UlozTrasuDoOblasti(Trasa.get(), Trasa->Kopiruj(true))) {
            Polozka("BUlozitTrasu")->setEnabled(false);
            Polozka("MUlozitTrasu")->setEnabled(false);
        }
    } else {
        UlozTrasuDoSouboru();
    }
}

void TForm1::MOtocitTrasuClick()
{
    if (!Trasa)
        return;
    QTreeWidget* s = ui.LVPruchoziMista;
    const int n = s->topLevelItemCount();
    std::vector<QTreeWidgetItem*> radky;
    for (int i = n - 1; i >= 0; --i)
        radky.push_back(s->takeTopLevelItem(i));
    for (QTreeWidgetItem* r : radky)
        s->addTopLevelItem(r);

    std::unique_ptr<TTrasa> otocena = Trasa->Otocena(FNast->Zakaz);
    if (otocena) {
        NahradTrasu(std::move(otocena));
        Polozka("MUlozitTrasu")->setEnabled(true);
        Polozka("BUlozitTrasu")->setEnabled(true);
        TrasaZmenena = true;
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
        Stat->OtevriTrasu(SlozkaMap(), soubor, zadna, zadnaTrasa);
        return false;
    }
    std::string chybi = TStat::ChybejiciOblast(SlozkaMap(), seznam);
    for (size_t i = 0; chybi.empty() && i < cisla.size(); ++i)
        if (!Stat->VsechnyOblasti.NajdiOblast(cisla[i]))
            chybi = std::to_string(cisla[i]);
    if (!chybi.empty()) {
        bl::showMessage(chybi + ": " + Zpravy().Form1.OblastNenainstalovana, bl::MessageKind::Information);
        return false;
    }
    const bool jinaMapa = !JeOtevrenaMapa() || !Oblast || Oblast->Soubor != seznam;
    if (jinaMapa) {
        if (!NabidniUlozeniMapy())
            return false;
        // The route, the map view and every window let the region go before
        // it is replaced.
        ZavriOblast();
    }
    std::unique_ptr<TTrasa> trasa;
    const TVysledekOtevreni v = Stat->OtevriTrasu(SlozkaMap(), soubor, Oblast, trasa, Prubeh(), true);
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
    ui.LVPruchoziMista->clear();
    ZrusTrasu(false);
    NahradTrasu(std::move(trasa));
    SouborTrasy = JeSamostatnaTrasa(soubor) ? soubor : std::string();
    // What the file holds are legs someone chose; a new search may differ.
    RucniUseky = true;
    ZobrazNactenouTrasu();
    TrasaZOblasti = false;
    return true;
}

void TForm1::ZobrazNactenouTrasu()
{
    if (!Trasa)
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
    TrasaZmenena = false;

    std::string titulek = SpojeneMapy ? std::string() : Oblast->Nazev;
    const std::string nazev = !SouborTrasy.empty()
                                  ? QFileInfo(QString::fromStdString(SouborTrasy)).fileName().toStdString()
                                  : Trasa->Nazev;
    if (!nazev.empty())
        titulek += (titulek.empty() ? "" : " : ") + nazev;
    nastavTitulek(titulek);

    ui.LVPruchoziMista->clear();
    for (TUzel* u : *Trasa->Uzly)
        if (u)
            pridejMisto(ui.LVPruchoziMista, u, false);
    ui.Progress->setValue(0);
    if (!Trasa->Kompletni)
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
    if (!Trasa)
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
    ui.SBProfilHoriz->setVisible(!FNast->AutoX);
    ui.SBProfilVert->setVisible(!FNast->AutoY);
    ui.Panel3->setFixedWidth(30 * Ppi() / 96);
    const int sirkaPanelu = naPixely(ui.PProfil->width() - ui.Panel3->width());
    const int vyskaPanelu = naPixely(ui.PProfil->height());
    // A panel smaller than the margins still gets a plot of one pixel.
    const double x =
        FNast->AutoX ? std::max(1, sirkaPanelu - (FNast->AutoY ? 0 : naPixely(ui.SBProfilVert->sizeHint().width())) -
                                       40 * ppi / 96)
                     : FNast->PomerX;
    const double y =
        FNast->AutoY ? std::max(1, vyskaPanelu - (FNast->AutoX ? 0 : naPixely(ui.SBProfilHoriz->sizeHint().height())) -
                                       40 * ppi / 96)
                     : FNast->PomerY;
    Profil->NastavPlatno(nullptr, nullptr, FNast->AutoX, FNast->AutoY, FNast->MinY, FNast->MaxY, FNast->MrizkaX,
                         FNast->MrizkaY, nullptr, ppi / 96.0, ppi / 96.0, Prubeh());
    Profil->Spocitej(Trasa.get(), x, y, FNast->HodnotaMinY, FNast->HodnotaMaxY);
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
        Profil->NastavPlatno(&platno, &platnoOsy, FNast->AutoX, FNast->AutoY, FNast->MinY, FNast->MaxY,
                             FNast->MrizkaX, FNast->MrizkaY,
                             [this](const std::string& t) { ui.CMeritkoProfilu->setEditText(QString::fromStdString(t)); },
                             ppi / 96.0, ppi / 96.0, Prubeh());
        const TIkonyMistProfilu ikony(16 * ppi / 96);
        Profil->Vykresli(&ikony, obraz.width(), obraz.height(), osa.width(), s);
        // The pictures outlive this drawing; the profile must not draw into
        // a canvas that is gone.
        Profil->NastavPlatno(nullptr, nullptr, FNast->AutoX, FNast->AutoY, FNast->MinY, FNast->MaxY,
                             FNast->MrizkaX, FNast->MrizkaY, nullptr, ppi / 96.0, ppi / 96.0, nullptr);
    }
    obraz.setDevicePixelRatio(dpr);
    osa.setDevicePixelRatio(dpr);
    ui.IProfil->NastavObrazek(std::move(obraz));
    ui.IMeritkoY->NastavObrazek(std::move(osa));
    ui.IProfil->move(0, 0);
    ui.IMeritkoY->move(0, 0);
    NastavPosuvnikyProfilu();

    if (mapa && Mapa) {
        if (zoom)
            Mapa->ZobrazTrasu(Trasa.get());
        Prekresli(nullptr, true);
    }
    UmistiPuntikProfilu();
}

void TForm1::vyplnItinerar(bool autoNazev, int podil)
{
    if (!Trasa)
        return;
    TTabulka tabItinerar, tabStatistika;
    tabItinerar.Sloupce = SloupceItinerare(true);
    tabStatistika.Sloupce = SloupceStatistiky();
    VytvorItinerar(*Trasa, &tabItinerar, Nazvy, &FNast->Rychlost, tabStatistika, FNast->Nepojmenovane, autoNazev,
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
        ui.LVPruchoziMista->clear();
        ui.LVZakazanaMista->clear();
        ui.PZakazanaMista->hide();
        for (const char* j : {"MNovaTrasa", "BNovaTrasa"})
            Polozka(j)->setVisible(false);
        obnovTlacitkaPruchozich();
    }
    Polozka("MVlastnostiTrasy")->setEnabled(false);
    if (!Trasa)
        return;
    if (Oblast && Oblast->NalezeneTrasy)
        Oblast->NalezeneTrasy->SmazVse();
    NahradTrasu(nullptr);
    Profil.reset();
    if (ui.PTrasa->isVisible())
        vyskaProfilu_ = ui.PTrasa->height();
    ui.PTrasa->hide();
    if (Mapa)
        ObnovObrazMapy();
    else
        nastavVyskuGBTrasa(ui.PLevy->height() * 2 / 5);
    ui.LVItinerar->clear();
    ui.LVStatistika->clear();
    PovolPrikazyTrasy(false);
    Polozka("MUlozitTrasu")->setEnabled(false);
    Polozka("BUlozitTrasu")->setEnabled(false);
    ui.CMeritkoProfilu->setEditText(QString());
    TrasaZmenena = false;
    TrasaZOblasti = false;
    RucniUseky = false;
    SouborTrasy.clear();
    nastavTitulek(Oblast && !SpojeneMapy && Mapa ? Oblast->Nazev : std::string());
    if (Mapa) {
        if (seznamy)
            Mapa->ZobrazCelouOblast();
        Prekresli();
    }
}

THrana* TForm1::vyberZViceCest(const TUkazateleNaHrany& cesty)
{
    if (Vstupy.VyberZViceCest)
        return Vstupy.VyberZViceCest(cesty);
    if (FViceCest && Oblast)
        return FViceCest->Vyber(*Oblast, Stat.get(), cesty);
    return nullptr;
}

void TForm1::NajdiTrasu(bool zpravy, bool zoom)
{
    if (!Oblast || !Mapa)
        return;
    QTreeWidget* s = ui.LVPruchoziMista;
    const std::vector<TUzel*> mista = PruchoziMista();
    const int n = int(mista.size());
    for (int i = 1; i < n; ++i)
        if (mista[size_t(i)] == mista[size_t(i - 1)]) {
            if (zpravy)
                bl::showMessage(NahradText(Zpravy().Form1.MistaVTrase, "#", s->topLevelItem(i - 1)->text(0).toStdString()),
                                bl::MessageKind::Error);
            return;
        }
    // One via-point is no route (and no share of the bar to divide).
    if (n < 2)
        return;
    auto r = std::make_unique<TTrasa>();
    TUkazateleNaUzly zakazana;
    for (TUzel* u : ZakazanaMista())
        zakazana.Pridej(u);
    ui.Progress->setValue(0);
    const int podil = 70 / (n - 1);
    bool rucne = false;
    for (int i = 1; i < n; ++i) {
        TUzel* a = mista[size_t(i - 1)];
        TUzel* b = mista[size_t(i)];
        TUkazateleNaHrany prime;
        TNalezenaTrasa nalezena = Oblast->NajdiTrasuMeziUzly(
            a, b, zakazana, FNast->Typ, FNast->Znaceni, FNast->PouzeZnaceneCesty, FNast->PouzitaPreference(),
            FNast->PouzitaSilaPreference(), FNast->Zakaz, prime, Stat->JenOblasti171Az199(), Prubeh(), podil);
        const TTrasa* usek = nalezena.Trasa;
        if (!usek && prime.Pocet() >= 2)
            if (THrana* h = vyberZViceCest(prime)) {
                // The cache keeps the choice: the next planning of this leg
                // takes it without asking.
                auto vybrana = std::make_unique<TTrasa>();
                vybrana->Zacni(a);
                vybrana->PridejUsek(h, b);
                usek = vybrana.get();
                Oblast->PlatneNalezeneTrasy().Pridej(vybrana.release());
                rucne = true;
            }
        if (usek) {
            r->PripojTrasu(*usek);
        } else {
            if (r->PocetUzlu() == 0)
                r->Zacni(a);
            r->PridejUsek(nullptr, b);
        }
    }
    if (!r->Kompletni && zpravy)
        bl::showMessage(Zpravy().Form1.SpojeniNenalezeno, bl::MessageKind::Information);
    if (r->Delka != 0) {
        if (Trasa) {
            // The route keeps its identity (id, name, note) across planning.
            Trasa->Vymaz();
            Trasa->PripojTrasu(*r);
            Trasa->Kompletni = r->Kompletni;
        } else {
            NahradTrasu(std::move(r));
        }
        RucniUseky = rucne;
        ZobrazTrasu(true, true, zoom, 30);
        if (ui.SBProfilHoriz->isVisible() && ui.SBProfilHoriz->isEnabled())
            ui.SBProfilHoriz->setValue(ui.SBProfilHoriz->maximum());
        PovolPrikazyTrasy(true);
        Polozka("MUlozitTrasu")->setEnabled(!SouborTrasy.empty() || TrasaZOblasti);
        Polozka("BUlozitTrasu")->setEnabled(!SouborTrasy.empty() || TrasaZOblasti);
        TrasaZmenena = true;
        if (FPravitko)
            FPravitko->Trasa = Trasa.get();
        if (Vstupy.NovaTrasa)
            Vstupy.NovaTrasa(Trasa.get());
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
    if (!FNast->AutoX) {
        const int rozsah = ui.IProfil->width() + (FNast->AutoY ? 0 : v->sizeHint().width()) - ui.PProfil->width() + 30;
        h->setEnabled(rozsah > 0);
        h->setRange(0, std::max(rozsah, 0));
    }
    if (!FNast->AutoY) {
        const int rozsah = ui.IProfil->height() + (FNast->AutoX ? 0 : h->sizeHint().height()) - ui.PProfil->height();
        v->setEnabled(rozsah > 0);
        v->setRange(0, std::max(rozsah, 0));
    }
}

void TForm1::UmistiPuntikProfilu()
{
    ui.PuntikProfil->hide();
    const auto vybrane = ui.LVPruchoziMista->selectedItems();
    if (vybrane.size() != 1 || !Trasa || !Profil)
        return;
    const int radek = ui.LVPruchoziMista->indexOfTopLevelItem(vybrane.front());
    double km = 0;
    int j = 0;
    const TUzel* nalezeny = nullptr;
    double vzdalenost = 0;
    const std::vector<const TUzel*> uzly(Trasa->Uzly->begin(), Trasa->Uzly->end());
    const std::vector<const THrana*> hrany(Trasa->Hrany->begin(), Trasa->Hrany->end());
    const int mist = int(uzly.size());
    for (int r = 0; r <= radek; ++r) {
        const TUzel* hledany = MistoRadku(ui.LVPruchoziMista->topLevelItem(r));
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
    const QPoint bod = Profil->BodNaPixel(vzdalenost, nalezeny->Vyska);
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
    if (!misto || !Mapa)
        return;
    ZrusPravitko();
    Mapa->PosunNaUzel(misto);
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
