/*
 * Edits one trip of a diary in a modal window. Zobraz copies the trip into the controls, runs the
 * window and returns whether it was accepted; the trip stays untouched until BOKClick has passed
 * its checks. A new track comes from a route of a map area or from a file, and zvolZdroj empties
 * the controls of a source that is not selected. Routes and files fill in boxes such as name,
 * length and climb, and leaving the distance, speed or time box computes the missing one of the
 * three. BOKClick changes the track first and writes the fields afterwards.
 */
#include "diary/ui/TFVylet.h"

#include <QDate>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "diary/CasDeniku.h"
#include "diary/SeznamyVyberu.h"
#include "diary/StopaVyletu.h"
#include "diary/TDenik.h"
#include "diary/TVylet.h"
#include "diary/ui/IkonyPocasi.h"
#include "diary/ui/OvladaceDeniku.h"
#include "diary/ui/VyberovySeznam.h"
#include "gps/ui/SeznamyGps.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "model/TNazvyKonstant.h"
#include "model/ui/PrubehListy.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "regions/THlavickaOblasti.h"
#include "regions/TStat.h"
#include "routes/THlavickaTrasy.h"
#include "settings/TFNast.h"
#include "ui_TFVylet.h"

TFVylet* FVylet = nullptr;

namespace {

constexpr std::string_view Sekce = "FVylet";
// The description holds at most this many characters.
constexpr int DelkaPopisu = 256;

// Gives the settings in use, or a default set when the settings window does not exist, so callers
// need no null test.
const TFNast& Nastaveni()
{
    static const TFNast vychozi;
    return FNast ? *FNast : vychozi;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

// An empty box counts as 0; so does what is not a number.
double cislo(const QLineEdit* pole)
{
    double v = 0;
    const std::string t = pole->text().trimmed().toStdString();
    return !t.empty() && bl::tryParseFloat(t, v) ? v : 0;
}

QString cisloNaText(double v) { return q(bl::formatFloat(v)); }
// Computed values and those taken from a route or file are rounded through this before display;
// the numbers stored in the trip are shown by cisloNaText as they are.
QString desetiny(double v) { return cisloNaText(denik::ZaokrouhliNaDesetiny(v)); }

// A masked time box as a fraction of a day; a part left blank counts as 0.
// False for what is not a time (minutes or seconds above 59; with `casDne`
// hours above 23).
bool cas(const QLineEdit* pole, bool casDne, double& v)
{
    // Blanks and underscores are the unfilled places of the mask. "1_:3_:__" shrinks to "1:3:",
    // splits into "1", "3" and an empty part, and is read as "1:3:0".
    QStringList casti = pole->text().remove(QLatin1Char(' ')).remove(QLatin1Char('_')).split(QLatin1Char(':'));
    for (QString& c : casti)
        if (c.isEmpty())
            c = QStringLiteral("0");
    try {
        v = denik::TextNaCas(casti.join(QLatin1Char(':')).toStdString());
    } catch (const bl::ConversionError&) {
        return false;
    }
    // The value is a fraction of a day, so 24:00:00 is exactly 1: refused as a time of day,
    // accepted as a duration.
    return !casDne || v < 1;
}

// The completion reads a time that is not one as no time.
double casNeboNula(const QLineEdit* pole)
{
    double v = 0;
    return cas(pole, false, v) ? v : 0;
}

QDate datum(double d)
{
    const bl::Date x = denik::DatumDne(d);
    return QDate(x.year, x.month, x.day);
}

}  // namespace

TFVylet::TFVylet(QWidget* rodic) : QDialog(rodic), ui_(std::make_unique<Ui::TFVylet>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    seznamygps::NastavVelikost(this, {620, 0}, {560, 0});
    prubeh_ = std::make_unique<TPrubehListy>(ui_->Progress);
    trasy_ = std::make_unique<THlavickyTras>();
    for (QLineEdit* e : {ui_->EDelka, ui_->EAVS, ui_->EMAX, ui_->ENastVyska, ui_->ESjetaVyska, ui_->EKadence,
                         ui_->EEnergie, ui_->EPrumTep, ui_->EMaxTep})
        NastavFiltrCisla(e);
    NastavPoznamku(ui_->MPoznamka, DelkaPopisu, ui_->BOK);
    kola_ = new TVyberovySeznam(ui_->CKolo, ui_->BPridat, ui_->BOdstranit, SeznamKol, this);
    ui_->DTDatum->setMinimumDate(QDate(1900, 1, 1));
    ui_->CPocasi->setIconSize(QSize(16, 16) * seznamygps::Ppi(this) / 96);
    ui_->CVitr->setIconSize(ui_->CPocasi->iconSize());

    for (QRadioButton* r : {ui_->RBTrasaNe, ui_->RBTrasaZip, ui_->RBTrasaReg, ui_->RBTrasaSoubor})
        connect(r, &QRadioButton::toggled, this, [this](bool zapnuto) {
            // The button being released emits toggled as well; reacting to the newly selected one
            // is enough.
            if (zapnuto)
                zvolZdroj();
        });
    connect(ui_->COblast, &QComboBox::currentIndexChanged, this, &TFVylet::NaplnTrasy);
    // Takes over the picked route. The item's data is its position in trasy_, because the list is
    // sorted by name and its row numbers no longer match. The name is replaced in any case, while
    // length, ascent and descent are replaced only by positive values, so a route that lacks them
    // leaves what the boxes hold.
    connect(ui_->CTrasa, &QComboBox::currentIndexChanged, this, [this](int i) {
        const auto* h = ui_->COblast->currentIndex() >= 0
                            ? static_cast<const THlavickaOblasti*>(ui_->COblast->currentData().value<void*>())
                            : nullptr;
        const THlavickaTrasy* t = i >= 0 ? trasy_->Polozka(ui_->CTrasa->itemData(i).toInt()) : nullptr;
        // Clearing the lists also arrives here, with index -1, and must not touch the boxes.
        if (!h || !t)
            return;
        ui_->ENazev->setText(q(h->Nazev + ": " + t->Nazev));
        if (t->Delka > 0)
            ui_->EDelka->setText(desetiny(t->Delka));
        if (t->Stoupani() > 0)
            ui_->ENastVyska->setText(desetiny(t->Stoupani()));
        if (t->Klesani() > 0)
            ui_->ESjetaVyska->setText(desetiny(t->Klesani()));
    });
    // textEdited comes from the user's typing and not from setText, so a path written by the code
    // does not reset the area and route through this connection.
    connect(ui_->ESoubor, &QLineEdit::textEdited, this, [this] {
        ui_->COblast->setCurrentIndex(-1);
        ui_->CTrasa->setCurrentIndex(-1);
    });
    connect(ui_->BProchazet, &QPushButton::clicked, this, &TFVylet::BProchazetClick);
    connect(ui_->BOK, &QPushButton::clicked, this, &TFVylet::BOKClick);
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* e : {ui_->EDelka, ui_->EAVS, ui_->ECas, ui_->ECasNizkehoTepu, ui_->ECasStrednihoTepu,
                         ui_->ECasVysokehoTepu})
        e->installEventFilter(this);
    ui_->ESoubor->installEventFilter(this);
    RegistrujFormular(this, "FVylet_1");
}

TFVylet::~TFVylet()
{
    if (FVylet == this)
        FVylet = nullptr;
}

bool TFVylet::Zobraz(TDenik* denik, int rezim, TStat* stat, TVylet* vylet, const std::string& soubor,
                     const TNazvyKonstant* nazvy, bool* zmenaTrasy)
{
    // The same window can be run again for another trip, so the results of the run before are
    // reset first.
    zmenaTrasy_ = false;
    prijato_ = false;
    denik_ = denik;
    rezim_ = rezim;
    stat_ = stat;
    vylet_ = vylet;
    nazvy_ = nazvy;
    // Without a diary or a trip the window does not open, and the caller's zmenaTrasy keeps its
    // value.
    if (!denik_ || !vylet_)
        return false;
    kola_->Nacti();
    NaplnPocasiAVitr(ui_->CPocasi, ui_->CVitr, nazvy_);

    const TVylet& v = *vylet_;
    ui_->DTDatum->setDate(datum(v.Datum));
    ui_->ENazev->setText(q(v.Nazev));
    const std::pair<QLineEdit*, double> cisla[] = {
        {ui_->EDelka, v.Delka},       {ui_->EAVS, v.PrumernaRychlost}, {ui_->EMAX, v.MaxRychlost},
        {ui_->ENastVyska, v.NastVyska}, {ui_->ESjetaVyska, v.SjetaVyska}, {ui_->EKadence, v.Kadence},
        {ui_->EEnergie, v.Energie},   {ui_->EPrumTep, v.PrumTep},      {ui_->EMaxTep, v.MaxTep}};
    for (const auto& [pole, hodnota] : cisla)
        pole->setText(cisloNaText(hodnota));
    // A stored number outside the list is shown as item 0; confirmed unchanged, it is then stored
    // as 0.
    ui_->CPocasi->setCurrentIndex(v.Pocasi >= 0 && v.Pocasi < PocetPocasi ? v.Pocasi : 0);
    ui_->CVitr->setCurrentIndex(v.Vitr >= 0 && v.Vitr < PocetVetru ? v.Vitr : 0);
    ui_->MPoznamka->setPlainText(q(v.Poznamka));
    ui_->EOd->setText(q(denik::CasDneNaText(v.Od)));
    ui_->EDo->setText(q(denik::CasDneNaText(v.Do)));
    const std::pair<QLineEdit*, double> doby[] = {{ui_->ECas, v.Cas},
                                                  {ui_->ECasNizkehoTepu, v.CasNizkehoTepu},
                                                  {ui_->ECasStrednihoTepu, v.CasStrednihoTepu},
                                                  {ui_->ECasVysokehoTepu, v.CasVysokehoTepu}};
    for (const auto& [pole, hodnota] : doby)
        pole->setText(q(denik::DobaNaText(hodnota)));
    kola_->NastavText(q(v.Kolo), true);

    {
        // The first item added to the empty box becomes current and would make NaplnTrasy read a
        // route file for an area nobody chose. The blocker also covers the sorting and the final
        // deselection.
        const QSignalBlocker ticho(ui_->COblast);
        ui_->COblast->clear();
        if (stat_)
            for (THlavickaOblasti* h : stat_->VsechnyOblasti)
                ui_->COblast->addItem(q(h->Nazev), QVariant::fromValue(static_cast<void*>(h)));
        ui_->COblast->model()->sort(0);
        ui_->COblast->setCurrentIndex(-1);
    }
    ui_->CTrasa->clear();
    ui_->ESoubor->clear();
    // Forgetting the last file lets the same path be read again for this trip; PrevezmiSoubor
    // would otherwise take it as already loaded.
    nactenySoubor_.clear();
    // The archive is offered as a source only when the trip names a file in it; otherwise the
    // window starts with no track selected.
    const bool vArchivu = !v.SouborVArchivu.empty();
    ui_->RBTrasaZip->setVisible(vArchivu);
    (vArchivu ? ui_->RBTrasaZip : ui_->RBTrasaNe)->setChecked(true);
    // If the button was already checked from the last run, setChecked emits nothing, so the
    // controls are set by a direct call.
    zvolZdroj();
    ui_->DTDatum->setFocus();
    // A file passed by the caller is read after the trip's values are in place, so that its data
    // override them and the empty name box can be recognised.
    if (!soubor.empty())
        NactiTrasu(soubor);
    // The lists now hold the language's names: room for the longest.
    resize(size().expandedTo(layout()->sizeHint()));
    exec();
    ui_->Progress->setValue(0);
    // A changed track is reported only together with an accepted window.
    if (zmenaTrasy)
        *zmenaTrasy = prijato_ && zmenaTrasy_;
    return prijato_;
}

void TFVylet::zvolZdroj()
{
    const bool mapa = ui_->RBTrasaReg->isChecked();
    const bool soubor = ui_->RBTrasaSoubor->isChecked();
    ui_->PTrasa->setEnabled(mapa);
    // Resetting the area makes NaplnTrasy empty the route list through the signal. What is left of
    // another source is removed here, so it is not offered when that source is selected again.
    if (!mapa) {
        ui_->COblast->setCurrentIndex(-1);
        ui_->CTrasa->setCurrentIndex(-1);
    }
    ui_->ESoubor->setEnabled(soubor);
    ui_->LSoubor->setEnabled(soubor);
    ui_->BProchazet->setEnabled(soubor);
    if (!soubor)
        ui_->ESoubor->clear();
}

void TFVylet::NaplnTrasy()
{
    // The items refer to positions in trasy_, so they go before trasy_ is replaced below;
    // otherwise a position could be looked up in the wrong set of routes.
    ui_->CTrasa->clear();
    const int i = ui_->COblast->currentIndex();
    if (i < 0)
        return;
    const auto* h = static_cast<const THlavickaOblasti*>(ui_->COblast->itemData(i).value<void*>());
    trasy_ = std::make_unique<THlavickyTras>();
    if (!h)
        return;
    // The path is joined without a separator, so SlozkaMap has to end with one: "maps/" and
    // "north" give "maps/north.trs".
    trasy_->NactiZeSouboru(Nastaveni().SlozkaMap + h->Soubor + ".trs");
    // Without the blocker, the first route added would be selected and would overwrite the trip's
    // name and length. The position k is stored with the item before the sort, which keeps the
    // link to trasy_.
    const QSignalBlocker ticho(ui_->CTrasa);
    for (int k = 0; k < trasy_->Pocet(); ++k)
        ui_->CTrasa->addItem(q(trasy_->Polozka(k)->Nazev), k);
    ui_->CTrasa->model()->sort(0);
    ui_->CTrasa->setCurrentIndex(-1);
}

void TFVylet::BProchazetClick()
{
    const QStringList soubory = seznamygps::VyberSoubory(this, Zpravy().FVylet.TitulekOtevreni.c_str(),
                                                         Zpravy().FVylet.FiltrOtevreni.c_str(), adresarOtevreni_,
                                                         false);
    if (!soubory.isEmpty())
        NactiTrasu(soubory.first().toStdString());
}

// An explicitly chosen or passed file is read with messages on; the quiet variant is left to the
// loss of focus.
void TFVylet::NactiTrasu(const std::string& soubor) { nactiTrasu(soubor, true); }

void TFVylet::nactiTrasu(const std::string& soubor, bool ohlasit)
{
    // Remembered before reading and whatever its outcome, so that leaving the box does not read
    // the same file a second time.
    nactenySoubor_ = q(soubor);
    ui_->ESoubor->setText(q(soubor));
    const TStopaSouboru s = PrectiStopu(soubor, Nastaveni().SlozkaMap, prubeh_.get(), 90);
    // Times, date and top speed are taken only from a GPS source and only when present, so that a
    // missing one does not wipe what the box holds.
    if (s.ZGps) {
        if (s.MaxRychlost != 0)
            ui_->EMAX->setText(desetiny(s.MaxRychlost));
        if (s.PrvniCas != 0)
            ui_->EOd->setText(q(denik::CasDneNaText(s.PrvniCas)));
        if (s.PrvniDatum != 0)
            ui_->DTDatum->setDate(datum(s.PrvniDatum));
        if (s.PosledniCas != 0)
            ui_->EDo->setText(q(denik::CasDneNaText(s.PosledniCas)));
        if (s.Doba() > 0)
            ui_->ECas->setText(q(denik::DobaNaText(s.Doba())));
    }
    // Unlike the values above, length and climb are replaced even by 0, as they must describe the
    // new track.
    ui_->EDelka->setText(desetiny(s.Delka));
    ui_->ENastVyska->setText(desetiny(s.Stoupani));
    ui_->ESjetaVyska->setText(desetiny(s.Klesani));
    // Setting the text does not take the focus from a box, so the completion is called by hand:
    // with the new length and a time, an empty speed is computed.
    EDelkaExit();
    // A name already entered wins. Otherwise the track's name is used or, when no route was read,
    // the file name without its last extension: "tour.2.gpx" gives "tour.2".
    if (ui_->ENazev->text().isEmpty())
        ui_->ENazev->setText(s.Trasa ? q(s.Nazev) : QFileInfo(q(soubor)).completeBaseName());
    ui_->Progress->setValue(0);
    ui_->RBTrasaSoubor->setChecked(true);
    // Repeated for the case that the file was already the selected source, when setChecked emits
    // no signal.
    zvolZdroj();
    ui_->ESoubor->setText(q(soubor));
    // A file that gives no route still is the trip's file; the user hears why
    // it shows nothing.
    if (!s.Trasa && ohlasit)
        bl::showMessage(s.Chyba, bl::MessageKind::Warning);
}

// --- completion of distance, speed and time --------------------------------------

void TFVylet::EDelkaExit()
{
    // Completes speed or time from the distance. Time is a fraction of a day, hence the 24: a
    // distance of 60 at a speed of 20 gives 60 / (20 * 24) = 0.125, which is 3 hours. A box is
    // filled only while it counts as 0; when both hold values they stay, even if they do not agree
    // with the new distance.
    const double d = cislo(ui_->EDelka), v = cislo(ui_->EAVS), t = casNeboNula(ui_->ECas);
    if (!(d > 0))
        return;
    if (v > 0 && t == 0)
        ui_->ECas->setText(q(denik::DobaNaText(d / (v * 24))));
    else if (v == 0 && t != 0)
        ui_->EAVS->setText(desetiny(d / (t * 24)));
}

// The same completion started from the speed: a distance gives the missing time, and a time gives
// the missing distance, so 20 for 0.125 of a day makes 20 * 0.125 * 24 = 60.
void TFVylet::EAVSExit()
{
    const double d = cislo(ui_->EDelka), v = cislo(ui_->EAVS), t = casNeboNula(ui_->ECas);
    if (!(v > 0))
        return;
    if (d > 0 && t == 0)
        ui_->ECas->setText(q(denik::DobaNaText(d / (v * 24))));
    else if (d == 0 && t != 0)
        ui_->EDelka->setText(desetiny(v * t * 24));
}

// The same completion started from the time. The filter also calls it when one of the three pulse
// time boxes is left; it reads ECas, not the box left, so it then merely repeats the check. A time
// that cannot be read counts as 0 and ends it here.
void TFVylet::ECasExit()
{
    const double d = cislo(ui_->EDelka), v = cislo(ui_->EAVS), t = casNeboNula(ui_->ECas);
    if (t == 0)
        return;
    if (d > 0 && v == 0)
        ui_->EAVS->setText(desetiny(d / (t * 24)));
    else if (d == 0 && v > 0)
        ui_->EDelka->setText(desetiny(v * t * 24));
}

// Takes the typed path, on Enter with messages and on loss of focus without them. A path equal to
// the last one read is skipped, since reading it again would overwrite what the user has corrected
// in the boxes meanwhile.
void TFVylet::PrevezmiSoubor(bool naEnter)
{
    const QString soubor = ui_->ESoubor->text().trimmed();
    if (soubor.isEmpty() || soubor == nactenySoubor_)
        return;
    // Left for another box (OK among them), the file is taken quietly: OK
    // says what it lacks.
    if (QFileInfo(soubor).isFile())
        nactiTrasu(soubor.toStdString(), naEnter);
    else if (naEnter)
        bl::showMessage(Zpravy().FVylet.ZvolteSoubor, bl::MessageKind::Information);
}

bool TFVylet::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == ui_->ESoubor) {
        if (udalost->type() == QEvent::KeyPress) {
            const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
            // Enter takes the path and leaves the dialog open.
            if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
                PrevezmiSoubor(true);
                // The key is consumed here; passed on, it would reach the dialog and press its
                // default button.
                return true;
            }
        } else if (udalost->type() == QEvent::FocusOut) {
            // The event is not consumed but goes on to the base class, so the box still handles
            // its loss of focus.
            PrevezmiSoubor(false);
        }
        return QDialog::eventFilter(objekt, udalost);
    }
    if (udalost->type() == QEvent::FocusOut) {
        if (objekt == ui_->EDelka)
            EDelkaExit();
        else if (objekt == ui_->EAVS)
            EAVSExit();
        else
            ECasExit();
    }
    return QDialog::eventFilter(objekt, udalost);
}

// --- OK ------------------------------------------------------------------------

bool TFVylet::zkontrolujCasy(double casy[6])
{
    // The order here is the order of the results in casy, which BOKClick reads by position. The
    // first two are times of day and must stay below 24 hours; the other four are durations.
    const std::pair<QLineEdit*, QLabel*> pole[6] = {
        {ui_->EOd, ui_->LOd},
        {ui_->EDo, ui_->LDo},
        {ui_->ECas, ui_->LCas},
        {ui_->ECasNizkehoTepu, ui_->LCasNizkehoTepu},
        {ui_->ECasStrednihoTepu, ui_->LCasStrednihoTepu},
        {ui_->ECasVysokehoTepu, ui_->LCasVysokehoTepu}};
    for (int i = 0; i < 6; ++i) {
        if (cas(pole[i].first, i < 2, casy[i]))
            continue;
        // The label names the faulty box in the message; its & marks the shortcut key and is taken
        // out. The first faulty box ends the check, so one message appears at a time.
        bl::showMessage(NahradText(Zpravy().FVylet.ChybnyCas, "#", pole[i].second->text().remove('&').toStdString()),
                        bl::MessageKind::Information);
        pole[i].first->setFocus();
        pole[i].first->selectAll();
        return false;
    }
    return true;
}

void TFVylet::BOKClick()
{
    const auto& z = Zpravy().FVylet;
    // Reports a problem and moves to the control concerned. The window stays open, since its
    // callers return without accept().
    const auto chyba = [](const std::string& text, QWidget* kam) {
        bl::showMessage(text, bl::MessageKind::Information);
        kam->setFocus();
    };
    const bool mapa = ui_->RBTrasaReg->isChecked();
    const bool soubor = ui_->RBTrasaSoubor->isChecked();
    // The area and the route stay null unless the map is the source, so the checks below and the
    // IDs passed on depend on the selected button alone.
    const auto* oblast = mapa && ui_->COblast->currentIndex() >= 0
                             ? static_cast<const THlavickaOblasti*>(ui_->COblast->currentData().value<void*>())
                             : nullptr;
    const THlavickaTrasy* trasa =
        mapa && ui_->CTrasa->currentIndex() >= 0 ? trasy_->Polozka(ui_->CTrasa->currentData().toInt()) : nullptr;
    const std::string cesta = ui_->ESoubor->text().toStdString();
    if (mapa && !oblast)
        return chyba(z.ZvolteOblast, ui_->COblast);
    if (mapa && !trasa)
        return chyba(z.ZvolteTrasu, ui_->CTrasa);
    if (soubor && (cesta.empty() || !QFileInfo(q(cesta)).isFile()))
        return chyba(z.ZvolteSoubor, ui_->ESoubor);
    if (ui_->ENazev->text().isEmpty())
        return chyba(z.VyplnNazevVyletu, ui_->ENazev);
    // Every time box is read before anything is taken over.
    double casy[6] = {};
    // Reading the times can still fail, so it comes before the track is changed; a mistyped time
    // must not leave the trip with a new track and old fields.
    if (!zkontrolujCasy(casy))
        return;

    // The new track first: the trip keeps its own when the source gives none.
    const TZdrojStopy zdroj = mapa      ? TZdrojStopy::Mapa
                              : soubor ? TZdrojStopy::Soubor
                              : ui_->RBTrasaZip->isChecked() ? TZdrojStopy::Nactena
                                                             : TZdrojStopy::Zadna;
    // An ID of -1 stands for no area or no route when the source is not the map.
    const TZmenaStopy zmena = ZmenStopuVyletu(*denik_, *vylet_, zdroj, oblast ? oblast->ID : -1,
                                              trasa ? trasa->ID : -1, cesta, Nastaveni().SlozkaMap, stat_,
                                              prubeh_.get());
    ui_->Progress->setValue(0);
    // The source gave no track: the user is sent back to the route list or the file box, and the
    // fields of the trip are not yet written.
    if (zmena == TZmenaStopy::BezStopy)
        return chyba(z.BezStopy, mapa ? static_cast<QWidget*>(ui_->CTrasa) : ui_->ESoubor);
    if (zmena == TZmenaStopy::Chyba)
        return;
    // Noted for Zobraz, which hands it to the caller once the window has closed.
    zmenaTrasy_ = zmena == TZmenaStopy::Zmenena;

    // From here on no check can stop the takeover, so the trip does not end up with only part of
    // its fields written.
    TVylet& v = *vylet_;
    const QDate d = ui_->DTDatum->date();
    v.Datum = denik::DenData({d.day(), d.month(), d.year()});
    v.Nazev = ui_->ENazev->text().toStdString();
    v.Delka = cislo(ui_->EDelka);
    v.PrumernaRychlost = cislo(ui_->EAVS);
    // An empty list has the index -1, which is stored as 0, the same item that Zobraz shows for an
    // unknown number. The wind below follows the same rule.
    v.Pocasi = std::max(0, ui_->CPocasi->currentIndex());
    v.Poznamka = ui_->MPoznamka->toPlainText().toStdString();
    v.Od = casy[0];
    v.Do = casy[1];
    v.Cas = casy[2];
    v.CasNizkehoTepu = casy[3];
    v.CasStrednihoTepu = casy[4];
    v.CasVysokehoTepu = casy[5];
    v.Vitr = std::max(0, ui_->CVitr->currentIndex());
    v.MaxRychlost = cislo(ui_->EMAX);
    v.NastVyska = cislo(ui_->ENastVyska);
    v.SjetaVyska = cislo(ui_->ESjetaVyska);
    v.Kadence = cislo(ui_->EKadence);
    v.Energie = cislo(ui_->EEnergie);
    v.Kolo = kola_->Text().toStdString();
    v.PrumTep = cislo(ui_->EPrumTep);
    v.MaxTep = cislo(ui_->EMaxTep);
    // Set before the window closes, because Zobraz reads it as soon as exec() returns; cancelling
    // leaves it false.
    prijato_ = true;
    accept();
}

// --- saved state -------------------------------------------------------------------

void TFVylet::NactiStav(const bl::IniStore& ini)
{
    // The present folder serves as the default, so a missing key changes nothing.
    adresarOtevreni_ = q(ini.readString(Sekce, "AdresarOtevreni", adresarOtevreni_.toStdString()));
}

void TFVylet::UlozStav(bl::IniStore& ini) const
{
    ini.writeString(Sekce, "AdresarOtevreni", adresarOtevreni_.toStdString());
}
