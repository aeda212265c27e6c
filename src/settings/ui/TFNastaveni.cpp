/*
 * Runs the tabbed settings dialog over one TFNast object. Zobraz fills the lists, lets
 * NastavOvladace copy settings into the controls, waits in exec, and on OK has PrevezmiOvladace
 * copy them back before the store is written. Fonts being edited live in pismoProfilu_ and
 * pismoMapy_, colours in their panels, so they reach nast_ only on OK; Potvrzeno, ZmenaVyhledavani
 * and the reset to defaults change it at once. List rows, sliders and speed fields are tied to
 * settings by position, so their order must match the tables they index.
 */
#include "settings/ui/TFNastaveni.h"

#include "ui_TFNastaveni.h"

#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "model/Geometrie.h"
#include "language/Jazyky.h"
#include "model/Piktogramy.h"
#include "model/Slozky.h"
#include "model/TNazvyKonstant.h"
#include "model/ui/DialogySouboru.h"
#include "model/ui/VyberSlozku.h"
#include "platform/Colors.h"
#include "platform/FileFilter.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "regions/TStat.h"
#include "routing/Itinerar.h"
#include "routing/TProfil.h"
#include "settings/StupniceRychlosti.h"
#include "settings/ui/TPanelBarvy.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QKeyEvent>
#include <QTreeWidget>

#include <algorithm>

TFNastaveni* FNastaveni = nullptr;

namespace {


// Cycle markings offered, in list order: 8 (the cycling ban) and 11 (the
// cycle one-way rule) are rules of a path, not markings to ride along.
constexpr std::array<int, 10> KodyZnaceni = {1, 2, 3, 4, 5, 6, 7, 9, 10, 12};
// Row i of the path list is kind i, so kinds 0 to 11 are offered. Entries 12 to 29 of Typ have no
// row and keep their values when the dialog is confirmed.
constexpr int PocetTypuCest = 12;
// Itinerary columns 9..14 describe the path to the next place, which an
// unnamed junction's row carries.
constexpr int PrvniSloupecCesty = 9;
constexpr int PosledniSloupecCesty = 14;

// Scales of the two lists, km (X) or m (Y) per pixel for 1:N.
constexpr std::array<double, 8> PomeryX = {28 * 0.0005, 28 * 0.00075, 28 * 0.001, 28 * 0.002,
                                           28 * 0.005,  28 * 0.0075,  28 * 0.01,  28 * 0.02};
// The row chosen in the combo box is the index, so both tables must follow the order of its items.
// One pixel counts as 0.28 mm: 28 * 0.01 is 0.28 m per pixel, hence 1:1000, and the first X entry,
// 28 * 0.0005 = 0.014 km, is 14 m per pixel, hence 1:50000.
constexpr std::array<double, 9> PomeryY = {28 * 0.01, 28 * 0.02, 28 * 0.05, 28 * 0.075, 28 * 0.1,
                                           28 * 0.2,  28 * 0.5,  28 * 0.75, 28 * 1.0};

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// "1:7.100" for 2 m per pixel.
QString TextMeritkaY(double mNaPixel)
{
    // v is the N of 1:N in hundreds: 0.14 m per pixel gives 5 and prints 1:500, 28 m gives 1000
    // and prints 1:100.000. A value that is infinite or not a number counts as 0, and the bounds
    // hold negative and huge ones before the rounding.
    const double v = std::isfinite(mNaPixel) ? std::clamp(mNaPixel * 1000 / 28, 0.0, 1e15) : 0;
    const std::string t = std::to_string(bl::roundHalfAway(v));
    if (t.size() <= 1)
        return q("1:" + t + "00");
    return q("1:" + t.substr(0, t.size() - 1) + "." + t.substr(t.size() - 1) + "00");
}

void zaskrtni(QListWidgetItem* p, bool ano)
{
    p->setCheckState(ano ? Qt::Checked : Qt::Unchecked);
}

// A row that does not exist reads as unticked, so PrevezmiOvladace can ask for all 23 itinerary
// columns even if the list is shorter.
bool zaskrtnuta(const QListWidget* s, int i)
{
    const QListWidgetItem* p = s->item(i);
    return p && p->checkState() == Qt::Checked;
}

// The list owns the new item. The check state is set explicitly because Qt draws no box for an
// item that has none, even when its flags make it checkable.
QListWidgetItem* pridejPolozku(QListWidget* s, const QString& text, const QIcon& ikona = {})
{
    auto* p = new QListWidgetItem(ikona, text, s);
    p->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    p->setCheckState(Qt::Unchecked);
    return p;
}

// Texts of the list items, keeping their ticks and icons.
void nastavTexty(QListWidget* s, const std::vector<QString>& texty)
{
    // Only missing rows are added and existing ones are reused, which is what preserves their
    // ticks and icons when the names change.
    while (s->count() < int(texty.size()))
        pridejPolozku(s, {});
    for (int i = 0; i < int(texty.size()); ++i)
        s->item(i)->setText(texty[size_t(i)]);
}

}  // namespace

TFNastaveni::TFNastaveni(TFNast& nast, QWidget* rodic) : TFNastaveni(nast, bl::settingsStore(), rodic) {}

// Zobraz saves to the store given here and prednastavene erases sections of it; the shorter
// constructor passes the program's settings store.
TFNastaveni::TFNastaveni(TFNast& nast, bl::IniStore& soubor, QWidget* rodic)
    : QDialog(rodic), nast_(nast), soubor_(soubor)
{
    ui_ = std::make_unique<Ui::TFNastaveni>();
    ui_->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Slider i, field i and StupniceRychlosti[i] must describe the same parameter. Loading,
    // sliding and saving pair them by index alone, so a swap here would store one speed value in
    // another's field.
    posuvniky_ = {ui_->TBRPoRovine, ui_->TBRZpomaleni, ui_->TBRMinRychlost, ui_->TBRZrychleni,
                  ui_->TBRMaxRychlost, ui_->TBRVlivUnavy, ui_->TBRVlivTerenu};
    poleRychlosti_ = {ui_->ERPoRovine, ui_->ERZpomaleni, ui_->ERMinRychlost, ui_->ERZrychleni,
                      ui_->ERMaxRychlost, ui_->ERVlivUnavy, ui_->ERVlivTerenu};

    // The speed fields hold a few digits; the sliders take the rest.
    for (QLineEdit* e : poleRychlosti_)
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00.00")) + 16);
    // The scale lists show texts that need not be items, and take no typing.
    ui_->CPPomerX->lineEdit()->setReadOnly(true);
    ui_->CPPomerY->lineEdit()->setReadOnly(true);
    ui_->LTZnaceni->setVisible(true);
    ui_->CBMTuristickeZnamky->setVisible(false);
    // Always ticked: confirming the dialog keeps the route search on the
    // marked paths of the list, as recommended.
    ui_->CBTZimniZnaceniCest->setVisible(false);
    ui_->CBTZimniZnaceniCest->setChecked(true);

    const TPiktogramy piktogramy(16);
    // Kind 0 has no pictogram; a blank one keeps its name in line.
    QPixmap prazdna(piktogramy.Sirka(), piktogramy.Vyska());
    prazdna.fill(Qt::transparent);
    // The rows get their icons here and their names from naplnSeznamy below. In the opposite order
    // nastavTexty would first add rows without icons, and these would come after them as
    // duplicates.
    for (int typ = 0; typ < PocetTypuCest; ++typ)
        pridejPolozku(ui_->CLBTrasaTyp, {},
                      typ == 0 ? QIcon(prazdna) : QIcon(QPixmap::fromImage(piktogramy.Obrazek(piktogram::TypCesty + typ))));
    for (int kod : KodyZnaceni)
        pridejPolozku(ui_->CLBTrasaZnaceniSport, {},
                      QIcon(QPixmap::fromImage(piktogramy.Obrazek(piktogram::ZnaceniCyklo + kod))));
    for (int i = 0; i < TFNast::PocetSloupcu; ++i)
        pridejPolozku(ui_->CLBItinerar, {});
    naplnSeznamy(VychoziNazvyKonstant());

    OD = new QFileDialog(this);
    OD->setAcceptMode(QFileDialog::AcceptOpen);
    OD->setFileMode(QFileDialog::ExistingFile);
    OD->setNameFilter(bl::qtFileFilter(q(Zpravy().FNast.FiltrMotivu)));

    // Connected after the lists are built, so that adding their rows does not count as a change of
    // the search options.
    pripojUdalosti();
    nastavUkazku(ui_->EPUkazkovyText, pismoProfilu_);
    nastavUkazku(ui_->EMUkazkovyText, pismoMapy_);
    RegistrujFormular(this, QStringLiteral("FNast_1"));
    // The language file gives one sample text for both previews.
    connect(&TRegistrFormularu::Registr(), &TRegistrFormularu::JazykNacten, this,
            [this] { ui_->EPUkazkovyText->setText(ui_->EMUkazkovyText->text()); });
}

TFNastaveni::~TFNastaveni()
{
    if (FNastaveni == this)
        FNastaveni = nullptr;
}

// Tags 1 to 3 stand for the profile, map and itinerary tabs; every other number gives the route
// tab. The speed and environment tabs have no tag and are opened by their enum value.
TZalozkaNastaveni TFNastaveni::ZalozkaPodleTagu(int tag)
{
    switch (tag) {
    case 1: return TZalozkaNastaveni::Profil;
    case 2: return TZalozkaNastaveni::Mapa;
    case 3: return TZalozkaNastaveni::Itinerar;
    default: return TZalozkaNastaveni::Trasa;
    }
}

// The kind of signal matters here. clicked and activated answer the user's action, so code can set
// those controls without side effects. toggled, valueChanged and itemChanged also fire for changes
// made in code, which is why zmenaVyhledavani looks at nastavuji_.
void TFNastaveni::pripojUdalosti()
{
    // Zobraz ignores the result of exec and reads Potvrzeno, so it must be set here. Closing the
    // dialog by reject leaves the false that Zobraz wrote.
    connect(ui_->BOK, &QPushButton::clicked, this, [this] {
        nast_.Potvrzeno = true;
        accept();
    });
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->BitBtn1, &QPushButton::clicked, this, &TFNastaveni::prednastavene);

    for (TPanelBarvy* p : findChildren<TPanelBarvy*>())
        connect(p, &TPanelBarvy::Klik, this, [this, p] { zvolBarvu(p); });
    connect(ui_->BPFont, &QPushButton::clicked, this, [this] { zvolPismo(ui_->EPUkazkovyText, pismoProfilu_); });
    connect(ui_->BMFont, &QPushButton::clicked, this, [this] { zvolPismo(ui_->EMUkazkovyText, pismoMapy_); });

    for (QRadioButton* r : {ui_->RBPJednaBarvaNebe, ui_->RBPBarevnyPrechodNebe, ui_->RBPJednaBarvaZeme,
                            ui_->RBPBarevnyPrechodZeme})
        connect(r, &QRadioButton::toggled, this, &TFNastaveni::zobrazPrechody);
    // With clicked, pravidloKrivky cannot call itself: the setChecked calls it makes emit toggled,
    // not clicked.
    for (QCheckBox* c : {ui_->CBPZeme, ui_->CBPKrivka, ui_->CBPTypCesty})
        connect(c, &QCheckBox::clicked, this, [this, c] { pravidloKrivky(c); });

    // Picking a scale also switches automatic scaling off. The flag tells PrevezmiOvladace that
    // the list entry was really picked; without it the pick would be ignored.
    connect(ui_->CPPomerX, &QComboBox::activated, this, [this] {
        zvolenPomerX_ = true;
        ui_->RBPNeAutoX->setChecked(true);
    });
    connect(ui_->CPPomerY, &QComboBox::activated, this, [this] {
        zvolenPomerY_ = true;
        ui_->RBPNeAutoY->setChecked(true);
    });

    for (QRadioButton* r : {ui_->RBTVzdalenost, ui_->RBTMinNastoupani, ui_->RBTMaxNastoupani, ui_->RBTSilnice, ui_->RBTMTB,
                            ui_->RBTZnaceneBralinovka, ui_->RBTTuristickeZnaceni})
        connect(r, &QRadioButton::toggled, this, &TFNastaveni::zmenaPreference);
    connect(ui_->CBTZakaz, &QCheckBox::toggled, this, &TFNastaveni::zmenaPreference);
    connect(ui_->TBTSilaPreference, &QSlider::valueChanged, this, &TFNastaveni::zmenaVyhledavani);
    connect(ui_->CBTZimniZnaceniCest, &QCheckBox::clicked, this, &TFNastaveni::zmenaVyhledavani);
    for (QListWidget* s : {ui_->CLBTrasaTyp, ui_->CLBTrasaZnaceniSport})
        connect(s, &QListWidget::itemChanged, this, &TFNastaveni::zmenaVyhledavani);
    connect(ui_->BVybratVsechnyPovrchy, &QPushButton::clicked, this, [this] { zaskrtniVse(ui_->CLBTrasaTyp, true); });
    connect(ui_->BZrusitVsechnyPovrchy, &QPushButton::clicked, this, [this] { zaskrtniVse(ui_->CLBTrasaTyp, false); });
    connect(ui_->BVybratVsechnaZnaceni, &QPushButton::clicked, this,
            [this] { zaskrtniVse(ui_->CLBTrasaZnaceniSport, true); });
    connect(ui_->BZrusitVsechnaZnaceni, &QPushButton::clicked, this,
            [this] { zaskrtniVse(ui_->CLBTrasaZnaceniSport, false); });

    connect(ui_->CBINepojmenovane, &QCheckBox::clicked, this, &TFNastaveni::pravidloKrizovatek);
    connect(ui_->CBIAutoNazev, &QCheckBox::clicked, this, &TFNastaveni::pravidloKrizovatek);

    for (int i = 0; i < int(posuvniky_.size()); ++i)
        connect(posuvniky_[size_t(i)], &QSlider::valueChanged, this, [this, i] { posunRychlosti(i); });
    for (QLineEdit* e : poleRychlosti_)
        connect(e, &QLineEdit::textChanged, this, &TFNastaveni::aktualizujPriklady);

    connect(ui_->BCProchazet, &QPushButton::clicked, this, [this] {
        const std::string s =
            VyberSlozku(ui_->LCSlozkaMap->text().toStdString(), ui_->ECSlozkaMap->text().toStdString(), false, this);
        // An empty result leaves the folder in the box as it stands.
        if (!s.empty())
            ui_->ECSlozkaMap->setText(q(TFNast::SlozkaSLomitkem(s)));
    });
    connect(ui_->PBUlozit, &QPushButton::clicked, this, &TFNastaveni::ulozMotiv);
    connect(ui_->PBOtevrit, &QPushButton::clicked, this, &TFNastaveni::otevriMotiv);
}

void TFNastaveni::naplnSeznamy(const TNazvyKonstant& nazvy)
{
    std::vector<QString> typy, znaceni;
    for (int typ = 0; typ < PocetTypuCest; ++typ)
        typy.push_back(q(nazvy.TypCesty(typ)));
    for (int kod : KodyZnaceni)
        znaceni.push_back(q(nazvy.ZnaceniCyklo(kod)));
    nastavTexty(ui_->CLBTrasaTyp, typy);
    nastavTexty(ui_->CLBTrasaZnaceniSport, znaceni);

    nastavTexty(ui_->CLBItinerar, PopiskySloupcuItinerare());
}

// Takes the captions from the LVItinerar header of the registered Form1 if that list exists and
// has exactly 23 columns, otherwise from SloupceItinerare. The count is checked because row i is
// later read as Sloupec[i]; a header with fewer columns would leave rows without a caption.
std::vector<QString> PopiskySloupcuItinerare()
{
    std::vector<QString> sloupce;
    const QTreeWidget* itinerar = nullptr;
    if (const auto* hlavni = TRegistrFormularu::Registr().Najdi(QStringLiteral("Form1")))
        if (hlavni->Formular)
            itinerar = hlavni->Formular->findChild<QTreeWidget*>(QStringLiteral("LVItinerar"));
    if (itinerar && itinerar->columnCount() == TFNast::PocetSloupcu) {
        for (int i = 0; i < TFNast::PocetSloupcu; ++i)
            sloupce.push_back(itinerar->headerItem()->text(i));
    } else {
        for (const TSloupec& s : SloupceItinerare(true))
            sloupce.push_back(q(s.Nadpis));
    }
    return sloupce;
}

// Clearing the box loses its selection, so NastavOvladace has to run afterwards to select the
// language in use.
void TFNastaveni::naplnJazyky()
{
    // The loader's own list: only what it can load is offered.
    ui_->CCJazyk->clear();
    for (const std::string& jazyk : SeznamJazyku())
        ui_->CCJazyk->addItem(q(jazyk));
}

bool TFNastaveni::Zobraz(TZalozkaNastaveni zalozka, TStat* katalog, TNazvyKonstant* nazvy, TObsahNastaveni obsah)
{
    // Without scales the X group and the Y scale controls are hidden, but they are still filled
    // and read back, so confirming the dialog leaves those settings as they were.
    const bool meritka = obsah != TObsahNastaveni::BezMeritek;
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->GBPMeritkoX, ui_->RBPAutoY, ui_->RBPNeAutoY, ui_->CPPomerY})
        w->setVisible(meritka);
    nast_.Katalog = katalog;
    nast_.Nazvy = nazvy;
    nast_.Potvrzeno = false;
    // n refers either to the caller's names or to this local object, which must therefore live as
    // long as n is used. The built-in names are fetched only when nazvy is null.
    const TNazvyKonstant vychozi = nazvy ? TNazvyKonstant() : VychoziNazvyKonstant();
    const TNazvyKonstant& n = nazvy ? *nazvy : vychozi;
    naplnSeznamy(n);
    naplnJazyky();
    ui_->CCZapisPolohy->clear();
    for (int i = 0; i < 3; ++i)
        ui_->CCZapisPolohy->addItem(q(n.ZapisPolohy(i)));
    // Must follow the filling of the languages and notations: it selects their entries by text and
    // index and would find nothing in empty boxes.
    NastavOvladace();

    QWidget* stranka = nullptr;
    QWidget* prvni = nullptr;
    switch (zalozka) {
    case TZalozkaNastaveni::Trasa: stranka = ui_->TSTrasa; prvni = ui_->CLBTrasaTyp; break;
    case TZalozkaNastaveni::Profil:
        stranka = ui_->TSProfil;
        prvni = meritka ? static_cast<QWidget*>(ui_->RBPAutoX) : ui_->CBPMinY;
        break;
    case TZalozkaNastaveni::Mapa: stranka = ui_->TSMapa; prvni = ui_->CBMPesiZnaceni; break;
    case TZalozkaNastaveni::Itinerar: stranka = ui_->TSItinerar; prvni = ui_->CLBItinerar; break;
    case TZalozkaNastaveni::Rychlost: stranka = ui_->TSRychlost; prvni = ui_->TBRPoRovine; break;
    case TZalozkaNastaveni::Prostredi: stranka = ui_->TSProstredi; prvni = ui_->CCJazyk; break;
    }
    ui_->PC->setCurrentWidget(stranka);
    prvni->setFocus();
    // An earlier showing may have ended with Storno disabled by prednastavene.
    ui_->BStorno->setEnabled(true);
    // naplnSeznamy changes list items while nastavuji_ is false, so new texts can raise this flag
    // through itemChanged. Clearing it last, just before exec, leaves it to report what happens
    // while the dialog is open.
    nast_.ZmenaVyhledavani = false;

    exec();

    // The settings are taken over before saving, and a failed write is only reported. The result
    // is still true, because the new values are in effect for the rest of the run.
    if (nast_.Potvrzeno) {
        PrevezmiOvladace();
        if (!nast_.Uloz(soubor_))
            bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
    }
    return nast_.Potvrzeno;
}

void TFNastaveni::NastavOvladace()
{
    const TFNast& n = nast_;
    // Setting sliders, ticks and radio buttons fires their change signals; while this is true
    // zmenaVyhledavani does not take them for edits. It must be false again at the end, or the
    // user's own changes would go unrecorded.
    nastavuji_ = true;

    // Profile.
    const std::pair<QCheckBox*, bool> profil[] = {
        {ui_->CBPPesiZnaceni, n.PesiZnaceniProfil}, {ui_->CBPSportZnaceni, n.CykloZnaceniProfil},
        {ui_->CBPTypCesty, n.TypCesty},             {ui_->CBPTypMista, n.TypMista},
        {ui_->CBPNazev, n.Nazev},                   {ui_->CBPMrizkaX, n.MrizkaX},
        {ui_->CBPMrizkaY, n.MrizkaY},               {ui_->CBPPoznMist, n.PoznMist},
        {ui_->CBPPoznCest, n.PoznCest},             {ui_->CBPCyklisteVitani, n.CyklisteVitaniProfil},
        {ui_->CBPBublina, n.BublinaProfil},         {ui_->CBPMedia, n.MediaProfil},
        {ui_->CBPMinY, n.MinY},                     {ui_->CBPMaxY, n.MaxY},
    };
    for (const auto& [c, v] : profil)
        c->setChecked(v);
    ui_->RBPAutoX->setChecked(n.AutoX);
    ui_->RBPNeAutoX->setChecked(!n.AutoX);
    ui_->RBPAutoY->setChecked(n.AutoY);
    ui_->RBPNeAutoY->setChecked(!n.AutoY);
    // Index -1 empties the edit line, so the text must be set after it. This shows stored scales
    // that are not in the list: 2.0 m per pixel reads 1:7.100, between the entries for 1:5000 and
    // 1:7500. Since the two flags are then cleared, OK keeps the 2.0 unless the user picks an
    // entry.
    ui_->CPPomerX->setCurrentIndex(-1);
    ui_->CPPomerX->setEditText(q(TProfil::TextMeritka(n.PomerX)));
    ui_->CPPomerY->setCurrentIndex(-1);
    ui_->CPPomerY->setEditText(TextMeritkaY(n.PomerY));
    zvolenPomerX_ = zvolenPomerY_ = false;
    ui_->CSPHodnotaMinY->setValue(int(n.HodnotaMinY));
    ui_->CSPHodnotaMaxY->setValue(int(n.HodnotaMaxY));
    NastavMotivOvladacu(MotivZNastaveni(n));

    // Map.
    const std::pair<QCheckBox*, bool> mapa[] = {
        {ui_->CBMPesiZnaceni, n.PesiZnaceniMapa}, {ui_->CBMSportZnaceni, n.CykloZnaceniMapa},
        {ui_->CBMBublina, n.BublinaMapa},         {ui_->CBMMeritko, n.Meritko},
        {ui_->CBMCislaTras, n.CislaTras},         {ui_->CBMCyklisteVitani, n.CyklisteVitaniMapa},
        {ui_->CBMTuristickeZnamky, n.TuristickeZnamky}, {ui_->CBMStoupaniCest, n.StoupaniCest > 0},
        {ui_->CBMMedia, n.MediaMapa},             {ui_->CBMPosuvneListy, n.PosuvneListy},
        {ui_->CBMAntialiasing, n.Antialiasing},   {ui_->CBMStartTrasy, n.StartTrasy},
        {ui_->CBMPodkladNazvu, n.PodkladNazvuMapa}, {ui_->CBMOznacovatNazvy, n.OznacovatNazvy},
        {ui_->CBMStartStopy, n.StartStopy},
    };
    for (const auto& [c, v] : mapa)
        c->setChecked(v);
    // 0 means off, which the check box shows. The spin box then offers 15 as a start for when the
    // box is ticked; while it stays unticked, PrevezmiOvladace writes 0 again.
    ui_->SEMStoupaniCest->setValue(n.StoupaniCest < 1 ? 15 : n.StoupaniCest);
    ui_->TBMDetail->setValue(n.Detail);
    ui_->PMBarvaTrasy->NastavBarvu(n.BarvaTrasy);
    ui_->PMBarvaMista->NastavBarvu(n.BarvaMista);
    ui_->PMBarvaPodkladuNazvu->NastavBarvu(n.BarvaPodkladuNazvuMapa);
    ui_->PMBarvaStopy->NastavBarvu(n.BarvaStopy);
    ui_->PMBarvaBodu->NastavBarvu(n.BarvaBodu);
    ui_->SEMSirkaTrasy->setValue(n.SirkaTrasy);
    ui_->SEMSirkaStopy->setValue(n.SirkaStopy);
    ui_->SEMSirkaBodu->setValue(n.SirkaBodu);
    pismoMapy_ = n.FontMapy;
    nastavUkazku(ui_->EMUkazkovyText, pismoMapy_);

    // Itinerary.
    for (int i = 0; i < TFNast::PocetSloupcu && i < ui_->CLBItinerar->count(); ++i)
        zaskrtni(ui_->CLBItinerar->item(i), n.Sloupec[size_t(i)]);
    ui_->CBINepojmenovane->setChecked(n.Nepojmenovane);
    ui_->CBIAutoNazev->setChecked(n.AutoNazev);
    // Has to come after the ticks are set: with unnamed junctions off it unticks and disables the
    // path columns, whatever Sloupec holds for them.
    pravidloKrizovatek();

    // Route search: what is in effect, a preference forced by the open map
    // included.
    for (int i = 0; i < ui_->CLBTrasaTyp->count(); ++i)
        zaskrtni(ui_->CLBTrasaTyp->item(i), n.Typ[size_t(i)]);
    for (int i = 0; i < ui_->CLBTrasaZnaceniSport->count(); ++i)
        zaskrtni(ui_->CLBTrasaZnaceniSport->item(i), n.Znaceni[size_t(KodyZnaceni[size_t(i)])]);
    QRadioButton* const preference[] = {ui_->RBTVzdalenost, ui_->RBTMinNastoupani, ui_->RBTMaxNastoupani, ui_->RBTSilnice,
                                        ui_->RBTMTB, ui_->RBTZnaceneBralinovka, ui_->RBTTuristickeZnaceni};
    // The preference number is the index, so the order is fixed: 5 is RBTZnaceneBralinovka and 6
    // is RBTTuristickeZnaceni. The clamp keeps a number outside 0 to 6 from reading past the
    // array.
    preference[std::clamp(n.PouzitaPreference(), 0, 6)]->setChecked(true);
    ui_->TBTSilaPreference->setValue(n.PouzitaSilaPreference());
    // Set here too, because toggled is not emitted when the right button was already checked.
    ui_->PTSilaPreference->setVisible(!ui_->RBTVzdalenost->isChecked());
    ui_->CBTZakaz->setChecked(n.Zakaz);
    ui_->CBTrasaOkamzite->setChecked(n.Okamzite);

    // Speeds: the field always shows the value of its position.
    for (size_t i = 0; i < StupniceRychlosti.size(); ++i) {
        const TStupnice& s = StupniceRychlosti[i];
        // setValue emits nothing if the slider already stands there, so posunRychlosti is called
        // directly to write the field. A stored value that lies between two positions is shown as
        // the value of its position, and OK then stores that one.
        posuvniky_[i]->setValue(PoziceHodnoty(s, n.Rychlost.*s.Pole));
        posunRychlosti(int(i));
    }

    // Environment.
    ui_->CCJazyk->setCurrentIndex(ui_->CCJazyk->findText(q(n.Jazyk), Qt::MatchExactly));
    // The notations are filled when the dialog is shown, in its language.
    if (const int zapisu = ui_->CCZapisPolohy->count(); zapisu > 0)
        ui_->CCZapisPolohy->setCurrentIndex(std::clamp(n.ZapisPolohy, 0, zapisu - 1));
    ui_->ECSlozkaMap->setText(q(n.SlozkaMap));
    ui_->CBCZalohovatOblast->setChecked(n.ZalohovatOblast);
    ui_->CBCZalohovatTrasy->setChecked(n.ZalohovatTrasy);
    ui_->CBCUplneSeznamy->setChecked(n.UplneSeznamy);
    ui_->CBCOtevreniOblasti->setChecked(n.OtevreniOblasti);
    ui_->CBCOtevreniDeniku->setChecked(n.OtevreniDeniku);
    ui_->CBCUkladatReport->setChecked(n.UkladatReport);

    nastavuji_ = false;
}

// The reverse of NastavOvladace, run only after OK. It changes nast_ in memory and leaves the
// saving to Zobraz. Settings without a control here, such as the column widths and the service
// addresses, keep their values.
void TFNastaveni::PrevezmiOvladace()
{
    TFNast& n = nast_;

    // Profile.
    n.PesiZnaceniProfil = ui_->CBPPesiZnaceni->isChecked();
    n.CykloZnaceniProfil = ui_->CBPSportZnaceni->isChecked();
    n.TypCesty = ui_->CBPTypCesty->isChecked();
    n.TypMista = ui_->CBPTypMista->isChecked();
    n.Nazev = ui_->CBPNazev->isChecked();
    n.MrizkaX = ui_->CBPMrizkaX->isChecked();
    n.MrizkaY = ui_->CBPMrizkaY->isChecked();
    n.PoznMist = ui_->CBPPoznMist->isChecked();
    n.PoznCest = ui_->CBPPoznCest->isChecked();
    n.CyklisteVitaniProfil = ui_->CBPCyklisteVitani->isChecked();
    n.BublinaProfil = ui_->CBPBublina->isChecked();
    n.MediaProfil = ui_->CBPMedia->isChecked();
    n.MinY = ui_->CBPMinY->isChecked();
    n.MaxY = ui_->CBPMaxY->isChecked();
    n.AutoX = ui_->RBPAutoX->isChecked();
    n.AutoY = ui_->RBPAutoY->isChecked();
    // The ratio changes only if an entry was picked during this showing. The displayed text is
    // never parsed back, so an unlisted ratio survives exactly. The min keeps the index inside the
    // table if the box has more items than the table.
    if (zvolenPomerX_ && ui_->CPPomerX->currentIndex() >= 0)
        n.PomerX = PomeryX[size_t(std::min(ui_->CPPomerX->currentIndex(), int(PomeryX.size()) - 1))];
    if (zvolenPomerY_ && ui_->CPPomerY->currentIndex() >= 0)
        n.PomerY = PomeryY[size_t(std::min(ui_->CPPomerY->currentIndex(), int(PomeryY.size()) - 1))];
    n.HodnotaMinY = ui_->CSPHodnotaMinY->value();
    n.HodnotaMaxY = ui_->CSPHodnotaMaxY->value();
    ZapisMotiv(n, MotivOvladacu());

    // Map.
    n.PesiZnaceniMapa = ui_->CBMPesiZnaceni->isChecked();
    n.CykloZnaceniMapa = ui_->CBMSportZnaceni->isChecked();
    n.BublinaMapa = ui_->CBMBublina->isChecked();
    n.Meritko = ui_->CBMMeritko->isChecked();
    n.CislaTras = ui_->CBMCislaTras->isChecked();
    n.CyklisteVitaniMapa = ui_->CBMCyklisteVitani->isChecked();
    n.TuristickeZnamky = ui_->CBMTuristickeZnamky->isChecked();
    n.StoupaniCest = ui_->CBMStoupaniCest->isChecked() ? ui_->SEMStoupaniCest->value() : 0;
    n.MediaMapa = ui_->CBMMedia->isChecked();
    n.PosuvneListy = ui_->CBMPosuvneListy->isChecked();
    n.Antialiasing = ui_->CBMAntialiasing->isChecked();
    n.Detail = ui_->TBMDetail->value();
    n.BarvaTrasy = ui_->PMBarvaTrasy->Barva();
    n.SirkaTrasy = ui_->SEMSirkaTrasy->value();
    n.StartTrasy = ui_->CBMStartTrasy->isChecked();
    n.FontMapy = pismoMapy_;
    n.BarvaMista = ui_->PMBarvaMista->Barva();
    n.PodkladNazvuMapa = ui_->CBMPodkladNazvu->isChecked();
    n.BarvaPodkladuNazvuMapa = ui_->PMBarvaPodkladuNazvu->Barva();
    n.OznacovatNazvy = ui_->CBMOznacovatNazvy->isChecked();
    n.BarvaStopy = ui_->PMBarvaStopy->Barva();
    n.SirkaStopy = ui_->SEMSirkaStopy->value();
    n.BarvaBodu = ui_->PMBarvaBodu->Barva();
    n.SirkaBodu = ui_->SEMSirkaBodu->value();
    n.StartStopy = ui_->CBMStartStopy->isChecked();

    // Itinerary.
    for (int i = 0; i < TFNast::PocetSloupcu; ++i)
        n.Sloupec[size_t(i)] = zaskrtnuta(ui_->CLBItinerar, i);
    n.Nepojmenovane = ui_->CBINepojmenovane->isChecked();
    n.AutoNazev = ui_->CBIAutoNazev->isChecked();

    // Route search.
    for (int i = 0; i < ui_->CLBTrasaTyp->count(); ++i)
        n.Typ[size_t(i)] = zaskrtnuta(ui_->CLBTrasaTyp, i);
    // Ticks are stored under the codes in KodyZnaceni, not under the row number: row 7 sets code
    // 9. Code 0 is cleared on every OK, while codes 8 and 11, which have no row, keep their
    // values.
    n.Znaceni[0] = false;
    for (int i = 0; i < ui_->CLBTrasaZnaceniSport->count(); ++i)
        n.Znaceni[size_t(KodyZnaceni[size_t(i)])] = zaskrtnuta(ui_->CLBTrasaZnaceniSport, i);
    n.PouzeZnaceneCesty = ui_->CBTZimniZnaceniCest->isChecked();
    const std::pair<QRadioButton*, int> preference[] = {
        {ui_->RBTVzdalenost, 0}, {ui_->RBTMinNastoupani, 1}, {ui_->RBTMaxNastoupani, 2}, {ui_->RBTSilnice, 3},
        {ui_->RBTMTB, 4},        {ui_->RBTTuristickeZnaceni, 6}, {ui_->RBTZnaceneBralinovka, 5}};
    // Starting from the preference in effect keeps it if no button is checked.
    int zvolena = n.PouzitaPreference();
    for (const auto& [r, p] : preference)
        if (r->isChecked()) {
            zvolena = p;
            break;
        }
    // Preference must not be written directly, because the buttons may be showing the forced 5.
    // With 2 stored and 5 forced, confirming 5 at an unchanged strength leaves 2 as the user's
    // own; choosing 3 stores 3 and ends the forcing.
    n.NastavPreferenci(zvolena, ui_->TBTSilaPreference->value());
    n.Zakaz = ui_->CBTZakaz->isChecked();
    n.Okamzite = ui_->CBTrasaOkamzite->isChecked();

    // Speeds: the value shown, which lies on the slider's grid.
    for (size_t i = 0; i < StupniceRychlosti.size(); ++i) {
        const TStupnice& s = StupniceRychlosti[i];
        double v = 0;
        // The field's text is used if it is a number, otherwise the slider's position supplies the
        // value, so an emptied field cannot put a 0 into the speed model.
        n.Rychlost.*s.Pole = bl::tryParseFloat(poleRychlosti_[i]->text().toStdString(), v)
                                 ? v
                                 : HodnotaNaPozici(s, posuvniky_[i]->value());
    }

    // Environment.
    if (ui_->CCJazyk->currentIndex() >= 0) {
        // The comparison must come before Jazyk is overwritten, or no change would be noticed. If
        // the stored language is not offered, nothing is selected and the else branch leaves Jazyk
        // alone.
        const std::string jazyk = ui_->CCJazyk->currentText().toStdString();
        n.ZmenaJazyka = jazyk != n.Jazyk;
        n.Jazyk = jazyk;
    } else {
        n.ZmenaJazyka = false;
    }
    if (ui_->CCZapisPolohy->currentIndex() >= 0)
        n.ZapisPolohy = ui_->CCZapisPolohy->currentIndex();
    // File names are the folder and the name joined: the folder needs its
    // trailing "/". An emptied box keeps the folder in use.
    const std::string slozka = ui_->ECSlozkaMap->text().toStdString();
    if (!slozka.empty())
        n.SlozkaMap = TFNast::SlozkaSLomitkem(slozka);
    n.ZalohovatOblast = ui_->CBCZalohovatOblast->isChecked();
    n.ZalohovatTrasy = ui_->CBCZalohovatTrasy->isChecked();
    n.UplneSeznamy = ui_->CBCUplneSeznamy->isChecked();
    n.OtevreniOblasti = ui_->CBCOtevreniOblasti->isChecked();
    n.OtevreniDeniku = ui_->CBCOtevreniDeniku->isChecked();
    n.UkladatReport = ui_->CBCUkladatReport->isChecked();
}

// A snapshot of the controls, not of nast_, so ulozMotiv can write a theme that has not been
// confirmed with OK. PrevezmiOvladace uses the same snapshot to store the theme part of the
// settings.
TMotiv TFNastaveni::MotivOvladacu() const
{
    TMotiv m;
    m.Nebe = ui_->CBPNebe->isChecked();
    m.Zeme = ui_->CBPZeme->isChecked();
    m.Krivka = ui_->CBPKrivka->isChecked();
    m.PodkladNazvu = ui_->CBPPodkladNazvu->isChecked();
    m.BarevnyPrechodNebe = ui_->RBPBarevnyPrechodNebe->isChecked();
    m.BarevnyPrechodZeme = ui_->RBPBarevnyPrechodZeme->isChecked();
    m.BarvaZeme1 = ui_->PPBarvaZeme1->Barva();
    m.BarvaZeme2 = ui_->PPBarvaZeme2->Barva();
    m.BarvaNebe1 = ui_->PPBarvaNebe1->Barva();
    m.BarvaNebe2 = ui_->PPBarvaNebe2->Barva();
    m.BarvaPodkladu = ui_->PPBarvaPodkladu->Barva();
    m.BarvaMrizek = ui_->PPBarvaMrizek->Barva();
    m.BarvaOs = ui_->PPBarvaOs->Barva();
    m.BarvaKrivky = ui_->PPBarvaKrivky->Barva();
    m.BarvaPodkladuNazvu = ui_->PPBarvaPodkladuNazvu->Barva();
    m.Pismo = pismoProfilu_;
    return m;
}

// Changes the controls and the working font, not nast_. It serves both the stored settings and a
// theme read from a file, so an opened theme can still be dropped with Storno.
void TFNastaveni::NastavMotivOvladacu(const TMotiv& m)
{
    ui_->CBPNebe->setChecked(m.Nebe);
    ui_->CBPZeme->setChecked(m.Zeme);
    ui_->CBPKrivka->setChecked(m.Krivka);
    ui_->CBPPodkladNazvu->setChecked(m.PodkladNazvu);
    // Both buttons of a pair are set because Qt does not let the checked button of an exclusive
    // group be unchecked on its own; the gradient is turned off by checking the other one.
    ui_->RBPBarevnyPrechodNebe->setChecked(m.BarevnyPrechodNebe);
    ui_->RBPJednaBarvaNebe->setChecked(!m.BarevnyPrechodNebe);
    ui_->RBPBarevnyPrechodZeme->setChecked(m.BarevnyPrechodZeme);
    ui_->RBPJednaBarvaZeme->setChecked(!m.BarevnyPrechodZeme);
    ui_->PPBarvaZeme1->NastavBarvu(m.BarvaZeme1);
    ui_->PPBarvaZeme2->NastavBarvu(m.BarvaZeme2);
    ui_->PPBarvaNebe1->NastavBarvu(m.BarvaNebe1);
    ui_->PPBarvaNebe2->NastavBarvu(m.BarvaNebe2);
    ui_->PPBarvaPodkladu->NastavBarvu(m.BarvaPodkladu);
    ui_->PPBarvaMrizek->NastavBarvu(m.BarvaMrizek);
    ui_->PPBarvaOs->NastavBarvu(m.BarvaOs);
    ui_->PPBarvaKrivky->NastavBarvu(m.BarvaKrivky);
    ui_->PPBarvaPodkladuNazvu->NastavBarvu(m.BarvaPodkladuNazvu);
    const int styl = pismoProfilu_.Styl;
    pismoProfilu_ = m.Pismo;
    pismoProfilu_.Styl = styl;
    nastavUkazku(ui_->EPUkazkovyText, pismoProfilu_);
    // Called directly because the buttons emit no toggled when they already stood as the theme
    // wants them.
    zobrazPrechody();
}

void TFNastaveni::NactiMotiv(const std::string& soubor)
{
    // Read before the theme replaces the tick, as the test below needs the old state. The leading
    // :: on the next line selects the free function that reads the file instead of this method.
    const bool krivka = ui_->CBPKrivka->isChecked();
    NastavMotivOvladacu(::NactiMotiv(soubor, nast_.BarvaNebe1));
    // The curve keeps a colouring: without its own colour, the path kinds.
    if (krivka && !ui_->CBPKrivka->isChecked())
        ui_->CBPTypCesty->setChecked(true);
}

void TFNastaveni::nastavUkazku(QLineEdit* ukazka, const TPismo& pismo)
{
    // The size stays in points: Qt draws a point size right on any screen,
    // so nothing is scaled by the screen's dpi (and nothing shrinks when the
    // dialog is confirmed again and again).
    QFont f(q(pismo.Nazev));
    // QFont does not accept a point size of 0 or less, so the size is held to at least 1.
    f.setPointSize(std::max(1, pismo.Velikost));
    // Styl is a set of bits: 1 is bold, 2 is italic, 3 is both.
    f.setBold(pismo.Styl & 1);
    f.setItalic(pismo.Styl & 2);
    ukazka->setFont(f);
    QPalette pal = ukazka->palette();
    const QColor barva = bl::toQColor(uint32_t(pismo.Barva));
    pal.setColor(QPalette::Text, barva);
    // The background is chosen against the text colour, white behind a dark one and black behind a
    // light one, to keep the sample readable.
    pal.setColor(QPalette::Base, JeTmavaBarva(uint32_t(pismo.Barva)) ? Qt::white : Qt::black);
    ukazka->setPalette(pal);
}

// Edits the working font it is given, which PrevezmiOvladace stores on OK. Cancelling the font
// dialog changes nothing; cancelling the colour dialog after it keeps the new font with its old
// colour.
void TFNastaveni::zvolPismo(QLineEdit* ukazka, TPismo& pismo)
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, ukazka->font(), this);
    if (!ok)
        return;
    pismo.Nazev = f.family().toStdString();
    // Qt returns -1 for a font sized in pixels; the previous size then stays.
    if (f.pointSize() > 0)
        pismo.Velikost = f.pointSize();
    // The whole value is rebuilt, so no style bit other than bold and italic survives a choice.
    pismo.Styl = (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0);
    // Qt's font dialog has no colour: the colour dialog follows it.
    const QColor c = QColorDialog::getColor(bl::toQColor(uint32_t(pismo.Barva)), this);
    if (c.isValid())
        pismo.Barva = int(bl::fromQColor(c));
    nastavUkazku(ukazka, pismo);
}

// The panel itself holds the new colour until PrevezmiOvladace or a theme save reads it. A
// cancelled colour dialog returns an invalid colour, and the panel stays as it was.
void TFNastaveni::zvolBarvu(TPanelBarvy* panel)
{
    const QColor c = QColorDialog::getColor(bl::toQColor(uint32_t(panel->Barva())), this);
    if (c.isValid())
        panel->NastavBarvu(int(bl::fromQColor(c)));
}

// With unnamed junctions off, rows 9 to 14 are unticked as well as disabled, because
// PrevezmiOvladace reads the tick without asking whether the row is enabled. Turning junctions on
// again only enables the rows; their earlier ticks do not come back.
void TFNastaveni::pravidloKrizovatek()
{
    const bool zobrazovat = ui_->CBINepojmenovane->isChecked();
    for (int i = PrvniSloupecCesty; i <= PosledniSloupecCesty && i < ui_->CLBItinerar->count(); ++i) {
        QListWidgetItem* p = ui_->CLBItinerar->item(i);
        if (!zobrazovat) {
            zaskrtni(p, false);
            p->setFlags(p->flags() & ~Qt::ItemIsEnabled);
        } else {
            p->setFlags(p->flags() | Qt::ItemIsEnabled);
        }
    }
}

// The box just clicked decides which other one gives way. When the last colouring is unticked,
// ground or path kinds bring back the curve's own colour, and the own colour brings back the path
// kinds. Ticking the own colour or the path kinds unticks the other; the ground may stand beside
// either.
void TFNastaveni::pravidloKrivky(QCheckBox* kliknuty)
{
    // The curve is coloured by the ground, its own colour or the path kinds,
    // never by no colouring; its own colour and the path kinds exclude each
    // other.
    const bool zadna = !ui_->CBPZeme->isChecked() && !ui_->CBPTypCesty->isChecked() && !ui_->CBPKrivka->isChecked();
    if (kliknuty == ui_->CBPZeme) {
        if (zadna)
            ui_->CBPKrivka->setChecked(true);
    } else if (kliknuty == ui_->CBPKrivka) {
        if (zadna)
            ui_->CBPTypCesty->setChecked(true);
        if (ui_->CBPKrivka->isChecked() && ui_->CBPTypCesty->isChecked())
            ui_->CBPTypCesty->setChecked(false);
    } else if (kliknuty == ui_->CBPTypCesty) {
        if (zadna)
            ui_->CBPKrivka->setChecked(true);
        if (ui_->CBPKrivka->isChecked() && ui_->CBPTypCesty->isChecked())
            ui_->CBPKrivka->setChecked(false);
    }
}

// A hidden panel keeps its colour and MotivOvladacu still reads it, so the second colour is there
// again when the gradient is turned back on.
void TFNastaveni::zobrazPrechody()
{
    ui_->PPBarvaNebe2->setVisible(ui_->RBPBarevnyPrechodNebe->isChecked());
    // Without the gradient the one ground colour stands where the pair began.
    ui_->PPBarvaZeme2->setVisible(ui_->RBPBarevnyPrechodZeme->isChecked());
}

// Marks the change in nast_ at once, without waiting for OK. The old value is not compared, so
// setting an option back does not lower the flag.
void TFNastaveni::zmenaVyhledavani()
{
    if (!nastavuji_)
        nast_.ZmenaVyhledavani = true;
}

// toggled fires for the button released and for the one checked, so a single choice runs this
// twice; the last call sees the final state. The strength panel is hidden while distance,
// preference 0, is chosen.
void TFNastaveni::zmenaPreference()
{
    zmenaVyhledavani();
    ui_->PTSilaPreference->setVisible(!ui_->RBTVzdalenost->isChecked());
}

void TFNastaveni::zaskrtniVse(QListWidget* seznam, bool zaskrtnout)
{
    for (int i = 0; i < seznam->count(); ++i)
        zaskrtni(seznam->item(i), zaskrtnout);
    // itemChanged fires only for rows whose tick really changes. This call raises the flag even if
    // all rows already stood as asked.
    zmenaVyhledavani();
}

// Writing the field fires its textChanged, and that refreshes the riding examples through
// aktualizujPriklady. The link runs one way: a change of the field does not move the slider.
void TFNastaveni::posunRychlosti(int parametr)
{
    const TStupnice& s = StupniceRychlosti[size_t(parametr)];
    const double v = HodnotaNaPozici(s, posuvniky_[size_t(parametr)]->value());
    poleRychlosti_[size_t(parametr)]->setText(q(TextHodnoty(s, v)));
}

void TFNastaveni::aktualizujPriklady()
{
    TParametryRychlosti p;
    for (size_t i = 0; i < StupniceRychlosti.size(); ++i) {
        double v = 0;
        // One field that is not a number ends the update, so the labels keep the last complete set
        // of examples instead of mixing in a default.
        if (!bl::tryParseFloat(poleRychlosti_[i]->text().toStdString(), v))
            return;
        p.*StupniceRychlosti[i].Pole = v;
    }
    const auto priklady = PrikladyJizdy(p);
    // There are five pairs of labels and the loop runs over the examples, so PrikladyJizdy must
    // not return more than five.
    QLabel* const rychlosti[] = {ui_->LR1, ui_->LR2, ui_->LR3, ui_->LR4, ui_->LR5};
    QLabel* const casy[] = {ui_->LC1, ui_->LC2, ui_->LC3, ui_->LC4, ui_->LC5};
    for (size_t i = 0; i < priklady.size(); ++i) {
        rychlosti[i]->setText(q(priklady[i].Rychlost));
        casy[i]->setText(q(priklady[i].Cas));
    }
}

void TFNastaveni::prednastavene()
{
    if (bl::showMessage(Zpravy().FNast.Prednastavene, bl::MessageKind::Question, bl::ButtonsYesNo) !=
        bl::AnswerYes)
        return;
    // The reset empties the sections and loads from the same store, so the defaults come from
    // Nacti and are not repeated here. The erased state is saved straight away, before OK; if that
    // fails, the user is told and the dialog still goes on with the defaults.
    for (const char* sekce : {"Profil", "Mapa", "Prostredi", "Itinerar", "Rychlost", "Trasa"})
        soubor_.eraseSection(sekce);
    if (!soubor_.save())
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
    nast_.Nacti(soubor_);
    // Without a catalogue there is nothing to check, and null entries in the selection are
    // skipped. An open map numbered 171 to 199, both ends included, forces its preference again:
    // 171 does, 170 does not. This must precede NastavOvladace, which shows the preference in
    // effect.
    if (nast_.Katalog) {
        const auto& vybrane = nast_.Katalog->VybraneOblasti;
        if (std::any_of(vybrane.begin(), vybrane.end(),
                        [](const THlavickaOblasti* h) { return h && h->ID >= 171 && h->ID <= 199; }))
            nast_.VynutPreferenci();
    }
    NastavOvladace();
    // The erased settings cannot come back: only OK closes the dialog now.
    ui_->BStorno->setEnabled(false);
}

// QDialog rejects on Escape whatever the state of the Storno button, so the key has to be caught
// here before it is passed on.
void TFNastaveni::keyPressEvent(QKeyEvent* e)
{
    // Escape is Storno's key, and does nothing while Storno is disabled.
    if (e->key() == Qt::Key_Escape && !ui_->BStorno->isEnabled()) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

namespace {

// The themes folder, made when missing: the theme dialogs open there.
QString slozkaMotivu()
{
    const QString slozka = q(SlozkaMotivu());
    // mkpath also succeeds when the folder exists, so no test is needed before it.
    QDir().mkpath(slozka);
    return slozka;
}

}  // namespace

// The dialogs' titles and filter are fixed texts: the language file has no
// key for them.
void TFNastaveni::ulozMotiv()
{
    TDialogUlozeni d;
    d.Titulek = q(Zpravy().FNast.TitulekUlozeniMotivu);
    d.Filtr = q(Zpravy().FNast.FiltrMotivu);
    d.Slozka = slozkaMotivu();
    const QString zvoleny = VyberSouborKUlozeni(this, d);
    // An empty name means that no file was chosen: nothing is written and no message appears. The
    // theme is written inside the condition, so the error is shown only after a real attempt has
    // failed.
    if (!zvoleny.isEmpty() && !UlozMotiv(SouborMotivu(zvoleny.toStdString()), MotivOvladacu()))
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
}

void TFNastaveni::otevriMotiv()
{
    OD->setWindowTitle(q(Zpravy().FNast.TitulekOtevreniMotivu));
    OD->setNameFilter(bl::qtFileFilter(q(Zpravy().FNast.FiltrMotivu)));
    OD->setDirectory(slozkaMotivu());
    // The same dialog object serves every opening, so the file picked last time is cleared first.
    OD->selectFile({});
    // NactiMotiv is the method here, so the theme goes into the controls only and becomes a
    // setting on OK.
    if (OD->exec() == QDialog::Accepted && !OD->selectedFiles().isEmpty())
        NactiMotiv(OD->selectedFiles().constFirst().toStdString());
}
