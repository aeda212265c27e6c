#include "settings/ui/TFNastaveni.h"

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
constexpr int PocetTypuCest = 12;
// Itinerary columns 9..14 describe the path to the next place, which an
// unnamed junction's row carries.
constexpr int PrvniSloupecCesty = 9;
constexpr int PosledniSloupecCesty = 14;

// Scales of the two lists, km (X) or m (Y) per pixel for 1:N.
constexpr std::array<double, 8> PomeryX = {28 * 0.0005, 28 * 0.00075, 28 * 0.001, 28 * 0.002,
                                           28 * 0.005,  28 * 0.0075,  28 * 0.01,  28 * 0.02};
constexpr std::array<double, 9> PomeryY = {28 * 0.01, 28 * 0.02, 28 * 0.05, 28 * 0.075, 28 * 0.1,
                                           28 * 0.2,  28 * 0.5,  28 * 0.75, 28 * 1.0};

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// "1:7.100" for 2 m per pixel.
QString TextMeritkaY(double mNaPixel)
{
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

bool zaskrtnuta(const QListWidget* s, int i)
{
    const QListWidgetItem* p = s->item(i);
    return p && p->checkState() == Qt::Checked;
}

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
    while (s->count() < int(texty.size()))
        pridejPolozku(s, {});
    for (int i = 0; i < int(texty.size()); ++i)
        s->item(i)->setText(texty[size_t(i)]);
}

}  // namespace

TFNastaveni::TFNastaveni(TFNast& nast, QWidget* rodic) : TFNastaveni(nast, bl::settingsStore(), rodic) {}

TFNastaveni::TFNastaveni(TFNast& nast, bl::IniStore& soubor, QWidget* rodic)
    : QDialog(rodic), nast_(nast), soubor_(soubor)
{
    ui.setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    posuvniky_ = {ui.TBRPoRovine, ui.TBRZpomaleni, ui.TBRMinRychlost, ui.TBRZrychleni,
                  ui.TBRMaxRychlost, ui.TBRVlivUnavy, ui.TBRVlivTerenu};
    poleRychlosti_ = {ui.ERPoRovine, ui.ERZpomaleni, ui.ERMinRychlost, ui.ERZrychleni,
                      ui.ERMaxRychlost, ui.ERVlivUnavy, ui.ERVlivTerenu};

    // The speed fields hold a few digits; the sliders take the rest.
    for (QLineEdit* e : poleRychlosti_)
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00.00")) + 16);
    // The scale lists show texts that need not be items, and take no typing.
    ui.CPPomerX->lineEdit()->setReadOnly(true);
    ui.CPPomerY->lineEdit()->setReadOnly(true);
    ui.LTZnaceni->setVisible(true);
    ui.CBMTuristickeZnamky->setVisible(false);
    // Always ticked: confirming the dialog keeps the route search on the
    // marked paths of the list, as recommended.
    ui.CBTZimniZnaceniCest->setVisible(false);
    ui.CBTZimniZnaceniCest->setChecked(true);

    const TPiktogramy piktogramy(16);
    // Kind 0 has no pictogram; a blank one keeps its name in line.
    QPixmap prazdna(piktogramy.Sirka(), piktogramy.Vyska());
    prazdna.fill(Qt::transparent);
    for (int typ = 0; typ < PocetTypuCest; ++typ)
        pridejPolozku(ui.CLBTrasaTyp, {},
                      typ == 0 ? QIcon(prazdna) : QIcon(QPixmap::fromImage(piktogramy.Obrazek(piktogram::TypCesty + typ))));
    for (int kod : KodyZnaceni)
        pridejPolozku(ui.CLBTrasaZnaceniSport, {},
                      QIcon(QPixmap::fromImage(piktogramy.Obrazek(piktogram::ZnaceniCyklo + kod))));
    for (int i = 0; i < TFNast::PocetSloupcu; ++i)
        pridejPolozku(ui.CLBItinerar, {});
    naplnSeznamy(VychoziNazvyKonstant());

    OD = new QFileDialog(this);
    OD->setAcceptMode(QFileDialog::AcceptOpen);
    OD->setFileMode(QFileDialog::ExistingFile);
    OD->setNameFilter(bl::qtFileFilter(q(Zpravy().FNast.FiltrMotivu)));

    pripojUdalosti();
    nastavUkazku(ui.EPUkazkovyText, pismoProfilu_);
    nastavUkazku(ui.EMUkazkovyText, pismoMapy_);
    RegistrujFormular(this, QStringLiteral("FNast_1"));
    // The language file gives one sample text for both previews.
    connect(&TRegistrFormularu::Registr(), &TRegistrFormularu::JazykNacten, this,
            [this] { ui.EPUkazkovyText->setText(ui.EMUkazkovyText->text()); });
}

TFNastaveni::~TFNastaveni()
{
    if (FNastaveni == this)
        FNastaveni = nullptr;
}

TZalozkaNastaveni TFNastaveni::ZalozkaPodleTagu(int tag)
{
    switch (tag) {
    case 1: return TZalozkaNastaveni::Profil;
    case 2: return TZalozkaNastaveni::Mapa;
    case 3: return TZalozkaNastaveni::Itinerar;
    default: return TZalozkaNastaveni::Trasa;
    }
}

void TFNastaveni::pripojUdalosti()
{
    connect(ui.BOK, &QPushButton::clicked, this, [this] {
        nast_.Potvrzeno = true;
        accept();
    });
    connect(ui.BStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui.BitBtn1, &QPushButton::clicked, this, &TFNastaveni::prednastavene);

    for (TPanelBarvy* p : findChildren<TPanelBarvy*>())
        connect(p, &TPanelBarvy::Klik, this, [this, p] { zvolBarvu(p); });
    connect(ui.BPFont, &QPushButton::clicked, this, [this] { zvolPismo(ui.EPUkazkovyText, pismoProfilu_); });
    connect(ui.BMFont, &QPushButton::clicked, this, [this] { zvolPismo(ui.EMUkazkovyText, pismoMapy_); });

    for (QRadioButton* r : {ui.RBPJednaBarvaNebe, ui.RBPBarevnyPrechodNebe, ui.RBPJednaBarvaZeme,
                            ui.RBPBarevnyPrechodZeme})
        connect(r, &QRadioButton::toggled, this, &TFNastaveni::zobrazPrechody);
    for (QCheckBox* c : {ui.CBPZeme, ui.CBPKrivka, ui.CBPTypCesty})
        connect(c, &QCheckBox::clicked, this, [this, c] { pravidloKrivky(c); });

    connect(ui.CPPomerX, &QComboBox::activated, this, [this] {
        zvolenPomerX_ = true;
        ui.RBPNeAutoX->setChecked(true);
    });
    connect(ui.CPPomerY, &QComboBox::activated, this, [this] {
        zvolenPomerY_ = true;
        ui.RBPNeAutoY->setChecked(true);
    });

    for (QRadioButton* r : {ui.RBTVzdalenost, ui.RBTMinNastoupani, ui.RBTMaxNastoupani, ui.RBTSilnice, ui.RBTMTB,
                            ui.RBTZnaceneBralinovka, ui.RBTTuristickeZnaceni})
        connect(r, &QRadioButton::toggled, this, &TFNastaveni::zmenaPreference);
    connect(ui.CBTZakaz, &QCheckBox::toggled, this, &TFNastaveni::zmenaPreference);
    connect(ui.TBTSilaPreference, &QSlider::valueChanged, this, &TFNastaveni::zmenaVyhledavani);
    connect(ui.CBTZimniZnaceniCest, &QCheckBox::clicked, this, &TFNastaveni::zmenaVyhledavani);
    for (QListWidget* s : {ui.CLBTrasaTyp, ui.CLBTrasaZnaceniSport})
        connect(s, &QListWidget::itemChanged, this, &TFNastaveni::zmenaVyhledavani);
    connect(ui.BVybratVsechnyPovrchy, &QPushButton::clicked, this, [this] { zaskrtniVse(ui.CLBTrasaTyp, true); });
    connect(ui.BZrusitVsechnyPovrchy, &QPushButton::clicked, this, [this] { zaskrtniVse(ui.CLBTrasaTyp, false); });
    connect(ui.BVybratVsechnaZnaceni, &QPushButton::clicked, this,
            [this] { zaskrtniVse(ui.CLBTrasaZnaceniSport, true); });
    connect(ui.BZrusitVsechnaZnaceni, &QPushButton::clicked, this,
            [this] { zaskrtniVse(ui.CLBTrasaZnaceniSport, false); });

    connect(ui.CBINepojmenovane, &QCheckBox::clicked, this, &TFNastaveni::pravidloKrizovatek);
    connect(ui.CBIAutoNazev, &QCheckBox::clicked, this, &TFNastaveni::pravidloKrizovatek);

    for (int i = 0; i < int(posuvniky_.size()); ++i)
        connect(posuvniky_[size_t(i)], &QSlider::valueChanged, this, [this, i] { posunRychlosti(i); });
    for (QLineEdit* e : poleRychlosti_)
        connect(e, &QLineEdit::textChanged, this, &TFNastaveni::aktualizujPriklady);

    connect(ui.BCProchazet, &QPushButton::clicked, this, [this] {
        const std::string s =
            VyberSlozku(ui.LCSlozkaMap->text().toStdString(), ui.ECSlozkaMap->text().toStdString(), false, this);
        if (!s.empty())
            ui.ECSlozkaMap->setText(q(TFNast::SlozkaSLomitkem(s)));
    });
    connect(ui.PBUlozit, &QPushButton::clicked, this, &TFNastaveni::ulozMotiv);
    connect(ui.PBOtevrit, &QPushButton::clicked, this, &TFNastaveni::otevriMotiv);
}

void TFNastaveni::naplnSeznamy(const TNazvyKonstant& nazvy)
{
    std::vector<QString> typy, znaceni;
    for (int typ = 0; typ < PocetTypuCest; ++typ)
        typy.push_back(q(nazvy.TypCesty(typ)));
    for (int kod : KodyZnaceni)
        znaceni.push_back(q(nazvy.ZnaceniCyklo(kod)));
    nastavTexty(ui.CLBTrasaTyp, typy);
    nastavTexty(ui.CLBTrasaZnaceniSport, znaceni);

    nastavTexty(ui.CLBItinerar, PopiskySloupcuItinerare());
}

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

void TFNastaveni::naplnJazyky()
{
    // The loader's own list: only what it can load is offered.
    ui.CCJazyk->clear();
    for (const std::string& jazyk : SeznamJazyku())
        ui.CCJazyk->addItem(q(jazyk));
}

bool TFNastaveni::Zobraz(TZalozkaNastaveni zalozka, TStat* katalog, TNazvyKonstant* nazvy, TObsahNastaveni obsah)
{
    const bool meritka = obsah != TObsahNastaveni::BezMeritek;
    for (QWidget* w : std::initializer_list<QWidget*>{ui.GBPMeritkoX, ui.RBPAutoY, ui.RBPNeAutoY, ui.CPPomerY})
        w->setVisible(meritka);
    nast_.Katalog = katalog;
    nast_.Nazvy = nazvy;
    nast_.Potvrzeno = false;
    const TNazvyKonstant vychozi = nazvy ? TNazvyKonstant() : VychoziNazvyKonstant();
    const TNazvyKonstant& n = nazvy ? *nazvy : vychozi;
    naplnSeznamy(n);
    naplnJazyky();
    ui.CCZapisPolohy->clear();
    for (int i = 0; i < 3; ++i)
        ui.CCZapisPolohy->addItem(q(n.ZapisPolohy(i)));
    NastavOvladace();

    QWidget* stranka = nullptr;
    QWidget* prvni = nullptr;
    switch (zalozka) {
    case TZalozkaNastaveni::Trasa: stranka = ui.TSTrasa; prvni = ui.CLBTrasaTyp; break;
    case TZalozkaNastaveni::Profil:
        stranka = ui.TSProfil;
        prvni = meritka ? static_cast<QWidget*>(ui.RBPAutoX) : ui.CBPMinY;
        break;
    case TZalozkaNastaveni::Mapa: stranka = ui.TSMapa; prvni = ui.CBMPesiZnaceni; break;
    case TZalozkaNastaveni::Itinerar: stranka = ui.TSItinerar; prvni = ui.CLBItinerar; break;
    case TZalozkaNastaveni::Rychlost: stranka = ui.TSRychlost; prvni = ui.TBRPoRovine; break;
    case TZalozkaNastaveni::Prostredi: stranka = ui.TSProstredi; prvni = ui.CCJazyk; break;
    }
    ui.PC->setCurrentWidget(stranka);
    prvni->setFocus();
    ui.BStorno->setEnabled(true);
    nast_.ZmenaVyhledavani = false;

    exec();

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
    nastavuji_ = true;

    // Profile.
    const std::pair<QCheckBox*, bool> profil[] = {
        {ui.CBPPesiZnaceni, n.PesiZnaceniProfil}, {ui.CBPSportZnaceni, n.CykloZnaceniProfil},
        {ui.CBPTypCesty, n.TypCesty},             {ui.CBPTypMista, n.TypMista},
        {ui.CBPNazev, n.Nazev},                   {ui.CBPMrizkaX, n.MrizkaX},
        {ui.CBPMrizkaY, n.MrizkaY},               {ui.CBPPoznMist, n.PoznMist},
        {ui.CBPPoznCest, n.PoznCest},             {ui.CBPCyklisteVitani, n.CyklisteVitaniProfil},
        {ui.CBPBublina, n.BublinaProfil},         {ui.CBPMedia, n.MediaProfil},
        {ui.CBPMinY, n.MinY},                     {ui.CBPMaxY, n.MaxY},
    };
    for (const auto& [c, v] : profil)
        c->setChecked(v);
    ui.RBPAutoX->setChecked(n.AutoX);
    ui.RBPNeAutoX->setChecked(!n.AutoX);
    ui.RBPAutoY->setChecked(n.AutoY);
    ui.RBPNeAutoY->setChecked(!n.AutoY);
    ui.CPPomerX->setCurrentIndex(-1);
    ui.CPPomerX->setEditText(q(TProfil::TextMeritka(n.PomerX)));
    ui.CPPomerY->setCurrentIndex(-1);
    ui.CPPomerY->setEditText(TextMeritkaY(n.PomerY));
    zvolenPomerX_ = zvolenPomerY_ = false;
    ui.CSPHodnotaMinY->setValue(int(n.HodnotaMinY));
    ui.CSPHodnotaMaxY->setValue(int(n.HodnotaMaxY));
    NastavMotivOvladacu(MotivZNastaveni(n));

    // Map.
    const std::pair<QCheckBox*, bool> mapa[] = {
        {ui.CBMPesiZnaceni, n.PesiZnaceniMapa}, {ui.CBMSportZnaceni, n.CykloZnaceniMapa},
        {ui.CBMBublina, n.BublinaMapa},         {ui.CBMMeritko, n.Meritko},
        {ui.CBMCislaTras, n.CislaTras},         {ui.CBMCyklisteVitani, n.CyklisteVitaniMapa},
        {ui.CBMTuristickeZnamky, n.TuristickeZnamky}, {ui.CBMStoupaniCest, n.StoupaniCest > 0},
        {ui.CBMMedia, n.MediaMapa},             {ui.CBMPosuvneListy, n.PosuvneListy},
        {ui.CBMAntialiasing, n.Antialiasing},   {ui.CBMStartTrasy, n.StartTrasy},
        {ui.CBMPodkladNazvu, n.PodkladNazvuMapa}, {ui.CBMOznacovatNazvy, n.OznacovatNazvy},
        {ui.CBMStartStopy, n.StartStopy},
    };
    for (const auto& [c, v] : mapa)
        c->setChecked(v);
    ui.SEMStoupaniCest->setValue(n.StoupaniCest < 1 ? 15 : n.StoupaniCest);
    ui.TBMDetail->setValue(n.Detail);
    ui.PMBarvaTrasy->NastavBarvu(n.BarvaTrasy);
    ui.PMBarvaMista->NastavBarvu(n.BarvaMista);
    ui.PMBarvaPodkladuNazvu->NastavBarvu(n.BarvaPodkladuNazvuMapa);
    ui.PMBarvaStopy->NastavBarvu(n.BarvaStopy);
    ui.PMBarvaBodu->NastavBarvu(n.BarvaBodu);
    ui.SEMSirkaTrasy->setValue(n.SirkaTrasy);
    ui.SEMSirkaStopy->setValue(n.SirkaStopy);
    ui.SEMSirkaBodu->setValue(n.SirkaBodu);
    pismoMapy_ = n.FontMapy;
    nastavUkazku(ui.EMUkazkovyText, pismoMapy_);

    // Itinerary.
    for (int i = 0; i < TFNast::PocetSloupcu && i < ui.CLBItinerar->count(); ++i)
        zaskrtni(ui.CLBItinerar->item(i), n.Sloupec[size_t(i)]);
    ui.CBINepojmenovane->setChecked(n.Nepojmenovane);
    ui.CBIAutoNazev->setChecked(n.AutoNazev);
    pravidloKrizovatek();

    // Route search: what is in effect, a preference forced by the open map
    // included.
    for (int i = 0; i < ui.CLBTrasaTyp->count(); ++i)
        zaskrtni(ui.CLBTrasaTyp->item(i), n.Typ[size_t(i)]);
    for (int i = 0; i < ui.CLBTrasaZnaceniSport->count(); ++i)
        zaskrtni(ui.CLBTrasaZnaceniSport->item(i), n.Znaceni[size_t(KodyZnaceni[size_t(i)])]);
    QRadioButton* const preference[] = {ui.RBTVzdalenost, ui.RBTMinNastoupani, ui.RBTMaxNastoupani, ui.RBTSilnice,
                                        ui.RBTMTB, ui.RBTZnaceneBralinovka, ui.RBTTuristickeZnaceni};
    preference[std::clamp(n.PouzitaPreference(), 0, 6)]->setChecked(true);
    ui.TBTSilaPreference->setValue(n.PouzitaSilaPreference());
    ui.PTSilaPreference->setVisible(!ui.RBTVzdalenost->isChecked());
    ui.CBTZakaz->setChecked(n.Zakaz);
    ui.CBTrasaOkamzite->setChecked(n.Okamzite);

    // Speeds: the field always shows the value of its position.
    for (size_t i = 0; i < StupniceRychlosti.size(); ++i) {
        const TStupnice& s = StupniceRychlosti[i];
        posuvniky_[i]->setValue(PoziceHodnoty(s, n.Rychlost.*s.Pole));
        posunRychlosti(int(i));
    }

    // Environment.
    ui.CCJazyk->setCurrentIndex(ui.CCJazyk->findText(q(n.Jazyk), Qt::MatchExactly));
    ui.CCZapisPolohy->setCurrentIndex(std::clamp(n.ZapisPolohy, 0, ui.CCZapisPolohy->count() - 1));
    ui.ECSlozkaMap->setText(q(n.SlozkaMap));
    ui.CBCZalohovatOblast->setChecked(n.ZalohovatOblast);
    ui.CBCZalohovatTrasy->setChecked(n.ZalohovatTrasy);
    ui.CBCUplneSeznamy->setChecked(n.UplneSeznamy);
    ui.CBCOtevreniOblasti->setChecked(n.OtevreniOblasti);
    ui.CBCOtevreniDeniku->setChecked(n.OtevreniDeniku);
    ui.CBCUkladatReport->setChecked(n.UkladatReport);

    nastavuji_ = false;
}

void TFNastaveni::PrevezmiOvladace()
{
    TFNast& n = nast_;

    // Profile.
    n.PesiZnaceniProfil = ui.CBPPesiZnaceni->isChecked();
    n.CykloZnaceniProfil = ui.CBPSportZnaceni->isChecked();
    n.TypCesty = ui.CBPTypCesty->isChecked();
    n.TypMista = ui.CBPTypMista->isChecked();
    n.Nazev = ui.CBPNazev->isChecked();
    n.MrizkaX = ui.CBPMrizkaX->isChecked();
    n.MrizkaY = ui.CBPMrizkaY->isChecked();
    n.PoznMist = ui.CBPPoznMist->isChecked();
    n.PoznCest = ui.CBPPoznCest->isChecked();
    n.CyklisteVitaniProfil = ui.CBPCyklisteVitani->isChecked();
    n.BublinaProfil = ui.CBPBublina->isChecked();
    n.MediaProfil = ui.CBPMedia->isChecked();
    n.MinY = ui.CBPMinY->isChecked();
    n.MaxY = ui.CBPMaxY->isChecked();
    n.AutoX = ui.RBPAutoX->isChecked();
    n.AutoY = ui.RBPAutoY->isChecked();
    if (zvolenPomerX_ && ui.CPPomerX->currentIndex() >= 0)
        n.PomerX = PomeryX[size_t(std::min(ui.CPPomerX->currentIndex(), int(PomeryX.size()) - 1))];
    if (zvolenPomerY_ && ui.CPPomerY->currentIndex() >= 0)
        n.PomerY = PomeryY[size_t(std::min(ui.CPPomerY->currentIndex(), int(PomeryY.size()) - 1))];
    n.HodnotaMinY = ui.CSPHodnotaMinY->value();
    n.HodnotaMaxY = ui.CSPHodnotaMaxY->value();
    ZapisMotiv(n, MotivOvladacu());

    // Map.
    n.PesiZnaceniMapa = ui.CBMPesiZnaceni->isChecked();
    n.CykloZnaceniMapa = ui.CBMSportZnaceni->isChecked();
    n.BublinaMapa = ui.CBMBublina->isChecked();
    n.Meritko = ui.CBMMeritko->isChecked();
    n.CislaTras = ui.CBMCislaTras->isChecked();
    n.CyklisteVitaniMapa = ui.CBMCyklisteVitani->isChecked();
    n.TuristickeZnamky = ui.CBMTuristickeZnamky->isChecked();
    n.StoupaniCest = ui.CBMStoupaniCest->isChecked() ? ui.SEMStoupaniCest->value() : 0;
    n.MediaMapa = ui.CBMMedia->isChecked();
    n.PosuvneListy = ui.CBMPosuvneListy->isChecked();
    n.Antialiasing = ui.CBMAntialiasing->isChecked();
    n.Detail = ui.TBMDetail->value();
    n.BarvaTrasy = ui.PMBarvaTrasy->Barva();
    n.SirkaTrasy = ui.SEMSirkaTrasy->value();
    n.StartTrasy = ui.CBMStartTrasy->isChecked();
    n.FontMapy = pismoMapy_;
    n.BarvaMista = ui.PMBarvaMista->Barva();
    n.PodkladNazvuMapa = ui.CBMPodkladNazvu->isChecked();
    n.BarvaPodkladuNazvuMapa = ui.PMBarvaPodkladuNazvu->Barva();
    n.OznacovatNazvy = ui.CBMOznacovatNazvy->isChecked();
    n.BarvaStopy = ui.PMBarvaStopy->Barva();
    n.SirkaStopy = ui.SEMSirkaStopy->value();
    n.BarvaBodu = ui.PMBarvaBodu->Barva();
    n.SirkaBodu = ui.SEMSirkaBodu->value();
    n.StartStopy = ui.CBMStartStopy->isChecked();

    // Itinerary.
    for (int i = 0; i < TFNast::PocetSloupcu; ++i)
        n.Sloupec[size_t(i)] = zaskrtnuta(ui.CLBItinerar, i);
    n.Nepojmenovane = ui.CBINepojmenovane->isChecked();
    n.AutoNazev = ui.CBIAutoNazev->isChecked();

    // Route search.
    for (int i = 0; i < ui.CLBTrasaTyp->count(); ++i)
        n.Typ[size_t(i)] = zaskrtnuta(ui.CLBTrasaTyp, i);
    n.Znaceni[0] = false;
    for (int i = 0; i < ui.CLBTrasaZnaceniSport->count(); ++i)
        n.Znaceni[size_t(KodyZnaceni[size_t(i)])] = zaskrtnuta(ui.CLBTrasaZnaceniSport, i);
    n.PouzeZnaceneCesty = ui.CBTZimniZnaceniCest->isChecked();
    const std::pair<QRadioButton*, int> preference[] = {
        {ui.RBTVzdalenost, 0}, {ui.RBTMinNastoupani, 1}, {ui.RBTMaxNastoupani, 2}, {ui.RBTSilnice, 3},
        {ui.RBTMTB, 4},        {ui.RBTTuristickeZnaceni, 6}, {ui.RBTZnaceneBralinovka, 5}};
    int zvolena = n.PouzitaPreference();
    for (const auto& [r, p] : preference)
        if (r->isChecked()) {
            zvolena = p;
            break;
        }
    n.NastavPreferenci(zvolena, ui.TBTSilaPreference->value());
    n.Zakaz = ui.CBTZakaz->isChecked();
    n.Okamzite = ui.CBTrasaOkamzite->isChecked();

    // Speeds: the value shown, which lies on the slider's grid.
    for (size_t i = 0; i < StupniceRychlosti.size(); ++i) {
        const TStupnice& s = StupniceRychlosti[i];
        double v = 0;
        n.Rychlost.*s.Pole = bl::tryParseFloat(poleRychlosti_[i]->text().toStdString(), v)
                                 ? v
                                 : HodnotaNaPozici(s, posuvniky_[i]->value());
    }

    // Environment.
    if (ui.CCJazyk->currentIndex() >= 0) {
        const std::string jazyk = ui.CCJazyk->currentText().toStdString();
        n.ZmenaJazyka = jazyk != n.Jazyk;
        n.Jazyk = jazyk;
    } else {
        n.ZmenaJazyka = false;
    }
    if (ui.CCZapisPolohy->currentIndex() >= 0)
        n.ZapisPolohy = ui.CCZapisPolohy->currentIndex();
    // File names are the folder and the name joined: the folder needs its
    // trailing "/". An emptied box keeps the folder in use.
    const std::string slozka = ui.ECSlozkaMap->text().toStdString();
    if (!slozka.empty())
        n.SlozkaMap = TFNast::SlozkaSLomitkem(slozka);
    n.ZalohovatOblast = ui.CBCZalohovatOblast->isChecked();
    n.ZalohovatTrasy = ui.CBCZalohovatTrasy->isChecked();
    n.UplneSeznamy = ui.CBCUplneSeznamy->isChecked();
    n.OtevreniOblasti = ui.CBCOtevreniOblasti->isChecked();
    n.OtevreniDeniku = ui.CBCOtevreniDeniku->isChecked();
    n.UkladatReport = ui.CBCUkladatReport->isChecked();
}

TMotiv TFNastaveni::MotivOvladacu() const
{
    TMotiv m;
    m.Nebe = ui.CBPNebe->isChecked();
    m.Zeme = ui.CBPZeme->isChecked();
    m.Krivka = ui.CBPKrivka->isChecked();
    m.PodkladNazvu = ui.CBPPodkladNazvu->isChecked();
    m.BarevnyPrechodNebe = ui.RBPBarevnyPrechodNebe->isChecked();
    m.BarevnyPrechodZeme = ui.RBPBarevnyPrechodZeme->isChecked();
    m.BarvaZeme1 = ui.PPBarvaZeme1->Barva();
    m.BarvaZeme2 = ui.PPBarvaZeme2->Barva();
    m.BarvaNebe1 = ui.PPBarvaNebe1->Barva();
    m.BarvaNebe2 = ui.PPBarvaNebe2->Barva();
    m.BarvaPodkladu = ui.PPBarvaPodkladu->Barva();
    m.BarvaMrizek = ui.PPBarvaMrizek->Barva();
    m.BarvaOs = ui.PPBarvaOs->Barva();
    m.BarvaKrivky = ui.PPBarvaKrivky->Barva();
    m.BarvaPodkladuNazvu = ui.PPBarvaPodkladuNazvu->Barva();
    m.Pismo = pismoProfilu_;
    return m;
}

void TFNastaveni::NastavMotivOvladacu(const TMotiv& m)
{
    ui.CBPNebe->setChecked(m.Nebe);
    ui.CBPZeme->setChecked(m.Zeme);
    ui.CBPKrivka->setChecked(m.Krivka);
    ui.CBPPodkladNazvu->setChecked(m.PodkladNazvu);
    ui.RBPBarevnyPrechodNebe->setChecked(m.BarevnyPrechodNebe);
    ui.RBPJednaBarvaNebe->setChecked(!m.BarevnyPrechodNebe);
    ui.RBPBarevnyPrechodZeme->setChecked(m.BarevnyPrechodZeme);
    ui.RBPJednaBarvaZeme->setChecked(!m.BarevnyPrechodZeme);
    ui.PPBarvaZeme1->NastavBarvu(m.BarvaZeme1);
    ui.PPBarvaZeme2->NastavBarvu(m.BarvaZeme2);
    ui.PPBarvaNebe1->NastavBarvu(m.BarvaNebe1);
    ui.PPBarvaNebe2->NastavBarvu(m.BarvaNebe2);
    ui.PPBarvaPodkladu->NastavBarvu(m.BarvaPodkladu);
    ui.PPBarvaMrizek->NastavBarvu(m.BarvaMrizek);
    ui.PPBarvaOs->NastavBarvu(m.BarvaOs);
    ui.PPBarvaKrivky->NastavBarvu(m.BarvaKrivky);
    ui.PPBarvaPodkladuNazvu->NastavBarvu(m.BarvaPodkladuNazvu);
    const int styl = pismoProfilu_.Styl;
    pismoProfilu_ = m.Pismo;
    pismoProfilu_.Styl = styl;
    nastavUkazku(ui.EPUkazkovyText, pismoProfilu_);
    zobrazPrechody();
}

void TFNastaveni::NactiMotiv(const std::string& soubor)
{
    const bool krivka = ui.CBPKrivka->isChecked();
    NastavMotivOvladacu(::NactiMotiv(soubor, nast_.BarvaNebe1));
    // The curve keeps a colouring: without its own colour, the path kinds.
    if (krivka && !ui.CBPKrivka->isChecked())
        ui.CBPTypCesty->setChecked(true);
}

void TFNastaveni::nastavUkazku(QLineEdit* ukazka, const TPismo& pismo)
{
    // The size stays in points: Qt draws a point size right on any screen,
    // so nothing is scaled by the screen's dpi (and nothing shrinks when the
    // dialog is confirmed again and again).
    QFont f(q(pismo.Nazev));
    f.setPointSize(std::max(1, pismo.Velikost));
    f.setBold(pismo.Styl & 1);
    f.setItalic(pismo.Styl & 2);
    ukazka->setFont(f);
    QPalette pal = ukazka->palette();
    const QColor barva = bl::toQColor(uint32_t(pismo.Barva));
    pal.setColor(QPalette::Text, barva);
    pal.setColor(QPalette::Base, JeTmavaBarva(uint32_t(pismo.Barva)) ? Qt::white : Qt::black);
    ukazka->setPalette(pal);
}

void TFNastaveni::zvolPismo(QLineEdit* ukazka, TPismo& pismo)
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, ukazka->font(), this);
    if (!ok)
        return;
    pismo.Nazev = f.family().toStdString();
    if (f.pointSize() > 0)
        pismo.Velikost = f.pointSize();
    pismo.Styl = (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0);
    // Qt's font dialog has no colour: the colour dialog follows it.
    const QColor c = QColorDialog::getColor(bl::toQColor(uint32_t(pismo.Barva)), this);
    if (c.isValid())
        pismo.Barva = int(bl::fromQColor(c));
    nastavUkazku(ukazka, pismo);
}

void TFNastaveni::zvolBarvu(TPanelBarvy* panel)
{
    const QColor c = QColorDialog::getColor(bl::toQColor(uint32_t(panel->Barva())), this);
    if (c.isValid())
        panel->NastavBarvu(int(bl::fromQColor(c)));
}

void TFNastaveni::pravidloKrizovatek()
{
    const bool zobrazovat = ui.CBINepojmenovane->isChecked();
    for (int i = PrvniSloupecCesty; i <= PosledniSloupecCesty && i < ui.CLBItinerar->count(); ++i) {
        QListWidgetItem* p = ui.CLBItinerar->item(i);
        if (!zobrazovat) {
            zaskrtni(p, false);
            p->setFlags(p->flags() & ~Qt::ItemIsEnabled);
        } else {
            p->setFlags(p->flags() | Qt::ItemIsEnabled);
        }
    }
}

void TFNastaveni::pravidloKrivky(QCheckBox* kliknuty)
{
    // The curve is coloured by the ground, its own colour or the path kinds,
    // never by no colouring; its own colour and the path kinds exclude each
    // other.
    const bool zadna = !ui.CBPZeme->isChecked() && !ui.CBPTypCesty->isChecked() && !ui.CBPKrivka->isChecked();
    if (kliknuty == ui.CBPZeme) {
        if (zadna)
            ui.CBPKrivka->setChecked(true);
    } else if (kliknuty == ui.CBPKrivka) {
        if (zadna)
            ui.CBPTypCesty->setChecked(true);
        if (ui.CBPKrivka->isChecked() && ui.CBPTypCesty->isChecked())
            ui.CBPTypCesty->setChecked(false);
    } else if (kliknuty == ui.CBPTypCesty) {
        if (zadna)
            ui.CBPKrivka->setChecked(true);
        if (ui.CBPKrivka->isChecked() && ui.CBPTypCesty->isChecked())
            ui.CBPKrivka->setChecked(false);
    }
}

void TFNastaveni::zobrazPrechody()
{
    ui.PPBarvaNebe2->setVisible(ui.RBPBarevnyPrechodNebe->isChecked());
    // Without the gradient the one ground colour stands where the pair began.
    ui.PPBarvaZeme2->setVisible(ui.RBPBarevnyPrechodZeme->isChecked());
}

void TFNastaveni::zmenaVyhledavani()
{
    if (!nastavuji_)
        nast_.ZmenaVyhledavani = true;
}

void TFNastaveni::zmenaPreference()
{
    zmenaVyhledavani();
    ui.PTSilaPreference->setVisible(!ui.RBTVzdalenost->isChecked());
}

void TFNastaveni::zaskrtniVse(QListWidget* seznam, bool zaskrtnout)
{
    for (int i = 0; i < seznam->count(); ++i)
        zaskrtni(seznam->item(i), zaskrtnout);
    zmenaVyhledavani();
}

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
        if (!bl::tryParseFloat(poleRychlosti_[i]->text().toStdString(), v))
            return;
        p.*StupniceRychlosti[i].Pole = v;
    }
    const auto priklady = PrikladyJizdy(p);
    QLabel* const rychlosti[] = {ui.LR1, ui.LR2, ui.LR3, ui.LR4, ui.LR5};
    QLabel* const casy[] = {ui.LC1, ui.LC2, ui.LC3, ui.LC4, ui.LC5};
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
    for (const char* sekce : {"Profil", "Mapa", "Prostredi", "Itinerar", "Rychlost", "Trasa"})
        soubor_.eraseSection(sekce);
    if (!soubor_.save())
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
    nast_.Nacti(soubor_);
    if (nast_.Katalog) {
        const auto& vybrane = nast_.Katalog->VybraneOblasti;
        if (std::any_of(vybrane.begin(), vybrane.end(),
                        [](const THlavickaOblasti* h) { return h && h->ID >= 171 && h->ID <= 199; }))
            nast_.VynutPreferenci();
    }
    NastavOvladace();
    // The erased settings cannot come back: only OK closes the dialog now.
    ui.BStorno->setEnabled(false);
}

void TFNastaveni::keyPressEvent(QKeyEvent* e)
{
    // Escape is Storno's key, and does nothing while Storno is disabled.
    if (e->key() == Qt::Key_Escape && !ui.BStorno->isEnabled()) {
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
    if (!zvoleny.isEmpty() && !UlozMotiv(SouborMotivu(zvoleny.toStdString()), MotivOvladacu()))
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
}

void TFNastaveni::otevriMotiv()
{
    OD->setWindowTitle(q(Zpravy().FNast.TitulekOtevreniMotivu));
    OD->setNameFilter(bl::qtFileFilter(q(Zpravy().FNast.FiltrMotivu)));
    OD->setDirectory(slozkaMotivu());
    OD->selectFile({});
    if (OD->exec() == QDialog::Accepted && !OD->selectedFiles().isEmpty())
        NactiMotiv(OD->selectedFiles().constFirst().toStdString());
}
