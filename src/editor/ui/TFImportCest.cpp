#include "editor/ui/TFImportCest.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QTreeWidget>

#include <memory>

#include "editor/HromadnyImport.h"
#include "editor/ui/FiltrKlaves.h"
#include "editor/ui/HledaniVSeznamu.h"
#include "editor/ui/RadkySeznamu.h"
#include "editor/ui/SouboryImportu.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TUzel.h"
#include "model/ui/PolozkaSeznamuHrany.h"
#include "platform/IniStore.h"
#include "platform/Worker.h"
#include "regions/TOblast.h"

TFImportCest* FImportCest = nullptr;
TFImportMist* FImportMist = nullptr;
TFImportObj* FImportObj = nullptr;

namespace {

template <class U>
TSouboryImportu* souboryImportu(QDialog* d, U& ui, const std::string& titulek, const std::string& filtr,
                                QWidget* klavesy)
{
    return new TSouboryImportu(d, {ui.LVSoubory, ui.BProchazet, ui.BOdstranit, ui.BOdstranitVse, ui.BOK, ui.BStorno,
                                   ui.Progress, klavesy},
                               titulek, filtr);
}

void radek(QTreeWidget* seznam, const std::vector<std::string>& sloupce, int ikona)
{
    if (!seznam)
        return;
    auto* p = new QTreeWidgetItem(seznam);
    for (size_t i = 0; i < sloupce.size(); ++i)
        p->setText(int(i), QString::fromStdString(sloupce[i]));
    p->setIcon(0, IkonaItinerare(ikona));
}

// Only digits and backspace reach the coefficient.
class TJenCislice : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const QString t = static_cast<QKeyEvent*>(e)->text();
            if (!t.isEmpty() && t.at(0).isPrint() && !t.at(0).isDigit())
                return true;
        }
        return QObject::eventFilter(o, e);
    }
};

void naplnZnaceni(QListWidget* s, const std::array<std::string, 13>& nazvy, int prvniIkona)
{
    s->clear();
    for (int kod = 1; kod <= 12; ++kod) {
        auto* p = new QListWidgetItem(IkonaItinerare(prvniIkona + kod), QString::fromStdString(nazvy[size_t(kod)]), s);
        p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
        p->setCheckState(Qt::Unchecked);
    }
}

std::vector<int> zaskrtnute(const QListWidget* s)
{
    std::vector<int> v;
    for (int i = 0; i < s->count(); ++i)
        if (s->item(i)->checkState() == Qt::Checked)
            v.push_back(i + 1);
    return v;
}


// Reads the listed files on the dialog's worker with `cti`, then takes them
// into the region on the UI thread with `pridej`, names the files that
// could not be read and closes the dialog.
template <class Cti, class Pridej>
void spustImport(QDialog* d, TSouboryImportu* s, bool& importovano, Cti cti, Pridej pridej)
{
    s->Zacatek();
    const std::vector<std::string> soubory = s->Soubory();
    s->Prace().start(
        [soubory, cti](bl::WorkerContext& c) {
            bl::WorkerProgress bar(c);
            return std::make_shared<std::vector<TSouborImportu>>(cti(soubory, c.cancelFlag(), &bar));
        },
        [d, s, &importovano, pridej](std::shared_ptr<std::vector<TSouborImportu>> n) {
            s->Konec();
            const TVysledekImportu r = pridej(*n);
            importovano = r.Importovano();
            OhlasChybyImportu(r.Chyby);
            d->accept();
        },
        [s](const std::string& chyba) {
            s->Konec();
            OhlasChybuPrace(chyba);
        });
}

}  // namespace

// --- paths --------------------------------------------------------------------------------

TFImportCest::TFImportCest(QWidget* rodic) : QDialog(rodic)
{
    ui.setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The designed size, or what the texts need at this screen's dpi.
    resize(size().expandedTo(minimumSizeHint()));
    soubory_ = souboryImportu(this, ui, Zpravy().FImportCest.Titulek, Zpravy().FImportCest.Filtr, ui.LVSoubory);
    ui.SEKoeficientDelky->installEventFilter(new TJenCislice(this));
    connect(ui.BOK, &QPushButton::clicked, this, &TFImportCest::BOKClick);
    RegistrujFormular(this, QStringLiteral("FImportCest_1"));
}

TFImportCest::~TFImportCest()
{
    if (FImportCest == this)
        FImportCest = nullptr;
}

bool TFImportCest::Zobraz(TOblast* oblast, QTreeWidget* seznam, const TNazvyKonstant& nazvy)
{
    oblast_ = oblast;
    seznam_ = seznam;
    nazvy_ = &nazvy;
    importovano_ = false;
    soubory_->Vymaz();
    ui.CTyp->clear();
    for (int k = 0; k < int(nazvy.NazevTypuCesty.size()); ++k)
        ui.CTyp->addItem(IkonaItinerare(k == 0 ? -1 : 133 + k), QString::fromStdString(nazvy.NazevTypuCesty[size_t(k)]));
    ui.CTyp->setCurrentIndex(0);
    naplnZnaceni(ui.LVZnaceniSport, nazvy.NazevZnaceniCyklo, 97);
    naplnZnaceni(ui.LVZnaceniPesi, nazvy.NazevZnaceniPesi, 110);
    ui.CSpecialniCesta->clear();
    for (const std::string& s : nazvy.NazevSpecialniCesty)
        ui.CSpecialniCesta->addItem(QString::fromStdString(s));
    ui.CSpecialniCesta->setCurrentIndex(0);
    ui.MPoznamka->clear();
    ui.ECislaTras->clear();
    ui.ENazev->clear();
    ui.CTyp->setFocus();
    exec();
    soubory_->Prace().abandon();
    oblast_ = nullptr;
    seznam_ = nullptr;
    nazvy_ = nullptr;
    return importovano_;
}

void TFImportCest::BOKClick()
{
    if (!oblast_ || soubory_->Bezi() || soubory_->Soubory().empty())
        return;
    TVolbyImportuCest v;
    v.Typ = std::max(0, ui.CTyp->currentIndex());
    v.Koeficient = ui.SEKoeficientDelky->value();
    v.ImportProfilu = ui.CBImportProfilu->isChecked();
    v.Pesi = zaskrtnute(ui.LVZnaceniPesi);
    v.Cyklo = zaskrtnute(ui.LVZnaceniSport);
    v.Poznamka = ui.MPoznamka->text().toStdString();
    v.CislaTras = ui.ECislaTras->text().toStdString();
    v.Nazev = ui.ENazev->text().toStdString();
    v.Specialni = std::max(0, ui.CSpecialniCesta->currentIndex());
    spustImport(
        this, soubory_, importovano_,
        [k = v.Koeficient](const std::vector<std::string>& soubory, const std::atomic<bool>* z, bl::ProgressSink* p) {
            return NactiCestyProImport(soubory, k, z, p);
        },
        [this, v](std::vector<TSouborImportu>& n) {
            TVysledekImportu r = PridejCesty(*oblast_, n, v);
            for (THrana* h : r.Cesty)
                if (seznam_)
                    VyplnPolozkuSeznamu(*new QTreeWidgetItem(seznam_), h, *nazvy_, IkonaItinerare);
            return r;
        });
}

void TFImportCest::NactiStav(const bl::IniStore& stav)
{
    ui.SEKoeficientDelky->setValue(std::clamp(stav.readInt("FImportCest", "KoeficientDelky", 0), 0, 10));
    ui.CBImportProfilu->setChecked(stav.readBool("FImportCest", "ImportProfilu", ui.CBImportProfilu->isChecked()));
    soubory_->AdresarOtevreni = QString::fromStdString(stav.readString("FImportCest", "AdresarOtevreni", ""));
}

void TFImportCest::UlozStav(bl::IniStore& stav) const
{
    stav.writeInt("FImportCest", "KoeficientDelky", ui.SEKoeficientDelky->value());
    stav.writeBool("FImportCest", "ImportProfilu", ui.CBImportProfilu->isChecked());
    stav.writeString("FImportCest", "AdresarOtevreni", soubory_->AdresarOtevreni.toStdString());
}

// --- places -------------------------------------------------------------------------------

TFImportMist::TFImportMist(QWidget* rodic) : QDialog(rodic)
{
    ui.setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The designed size, or what the texts need at this screen's dpi.
    resize(size().expandedTo(minimumSizeHint()));
    soubory_ = souboryImportu(this, ui, Zpravy().FImportMist.Titulek, Zpravy().FImportMist.Filtr, ui.LVSoubory);
    hledani_ = new THledaniVSeznamu(ui.CTyp, 2000, QStringLiteral("THledani"));
    CiselnyFiltr(ui.EVyska);
    connect(ui.BOK, &QPushButton::clicked, this, &TFImportMist::BOKClick);
    RegistrujFormular(this, QStringLiteral("FImportMist_1"));
}

TFImportMist::~TFImportMist()
{
    if (FImportMist == this)
        FImportMist = nullptr;
}

bool TFImportMist::Zobraz(TOblast* oblast, QTreeWidget* seznam, const TNazvyKonstant& nazvy)
{
    oblast_ = oblast;
    seznam_ = seznam;
    nazvy_ = &nazvy;
    importovano_ = false;
    soubory_->Vymaz();
    ui.CTyp->clear();
    for (int k = 0; k < int(nazvy.NazevTypuMista.size()); ++k)
        ui.CTyp->addItem(IkonaItinerare(k), QString::fromStdString(nazvy.NazevTypuMista[size_t(k)]));
    ui.CTyp->setCurrentIndex(0);
    ui.MPoznamka->clear();
    ui.EVyska->clear();
    ui.ENazev->clear();
    ui.CTyp->setFocus();
    exec();
    soubory_->Prace().abandon();
    oblast_ = nullptr;
    seznam_ = nullptr;
    nazvy_ = nullptr;
    return importovano_;
}

void TFImportMist::BOKClick()
{
    if (!oblast_ || soubory_->Bezi() || soubory_->Soubory().empty())
        return;
    TVychoziMisto v;
    v.Druh = std::max(0, ui.CTyp->currentIndex());
    v.Nazev = ui.ENazev->text().toStdString();
    v.Poznamka = ui.MPoznamka->text().toStdString();
    v.Vyska = ui.EVyska->text().toStdString();
    spustImport(
        this, soubory_, importovano_,
        [v, nazvy = *nazvy_](const std::vector<std::string>& soubory, const std::atomic<bool>* z, bl::ProgressSink* p) {
            return NactiMistaProImport(soubory, v, nazvy, z, p);
        },
        [this](std::vector<TSouborImportu>& n) {
            TVysledekImportu r = PridejMista(*oblast_, n);
            for (TUzel* u : r.Mista)
                radek(seznam_, u->SloupceSeznamu(*nazvy_), u->IkonaSeznamu());
            return r;
        });
}

void TFImportMist::NactiStav(const bl::IniStore& stav)
{
    soubory_->AdresarOtevreni = QString::fromStdString(stav.readString("FImportMist", "AdresarOtevreni", ""));
}

void TFImportMist::UlozStav(bl::IniStore& stav) const
{
    stav.writeString("FImportMist", "AdresarOtevreni", soubory_->AdresarOtevreni.toStdString());
}

// --- map objects ----------------------------------------------------------------------------

TFImportObj::TFImportObj(QWidget* rodic) : QDialog(rodic)
{
    ui.setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The designed size, or what the texts need at this screen's dpi.
    resize(size().expandedTo(minimumSizeHint()));
    soubory_ = souboryImportu(this, ui, Zpravy().FImportObj.Titulek, Zpravy().FImportObj.Filtr, ui.BProchazet);
    connect(ui.CTyp, &QComboBox::activated, this, &TFImportObj::CTypSelect);
    connect(ui.BOK, &QPushButton::clicked, this, &TFImportObj::BOKClick);
    RegistrujFormular(this, QStringLiteral("FImportObj_1"));
}

TFImportObj::~TFImportObj()
{
    if (FImportObj == this)
        FImportObj = nullptr;
}

void TFImportObj::CTypSelect()
{
    ui.CDruh->clear();
    if (!nazvy_)
        return;
    if (ui.CTyp->currentIndex() == typentity::Plocha)
        for (const std::string& s : nazvy_->NazevPlosneEntity)
            ui.CDruh->addItem(QString::fromStdString(s));
    else if (ui.CTyp->currentIndex() == typentity::Linie)
        for (const std::string& s : nazvy_->NazevLinioveEntity)
            ui.CDruh->addItem(QString::fromStdString(s));
    if (ui.CDruh->count())
        ui.CDruh->setCurrentIndex(0);
}

bool TFImportObj::Zobraz(TOblast* oblast, QTreeWidget* seznam, const TNazvyKonstant& nazvy)
{
    oblast_ = oblast;
    seznam_ = seznam;
    nazvy_ = &nazvy;
    importovano_ = false;
    soubory_->Vymaz();
    ui.CTyp->clear();
    for (const std::string& s : nazvy.NazevTypuEntity)
        ui.CTyp->addItem(QString::fromStdString(s));
    ui.CTyp->setCurrentIndex(typentity::Plocha);
    CTypSelect();
    ui.CBNazev->setChecked(false);
    ui.ENazev->clear();
    ui.EPoznamka->clear();
    exec();
    soubory_->Prace().abandon();
    oblast_ = nullptr;
    seznam_ = nullptr;
    nazvy_ = nullptr;
    return importovano_;
}

void TFImportObj::BOKClick()
{
    if (!oblast_ || soubory_->Bezi() || soubory_->Soubory().empty())
        return;
    TVolbyImportuObjektu v;
    v.Typ = std::max(0, ui.CTyp->currentIndex());
    v.Druh = std::max(0, ui.CDruh->currentIndex());
    v.Nazev = ui.ENazev->text().toStdString();
    v.Poznamka = ui.EPoznamka->text().toStdString();
    v.NazevZeSouboru = ui.CBNazev->isChecked();
    v.PoznamkaZeSouboru = ui.CBPoznamka->isChecked();
    spustImport(
        this, soubory_, importovano_,
        [](const std::vector<std::string>& soubory, const std::atomic<bool>* z, bl::ProgressSink* p) {
            return NactiObjektyProImport(soubory, z, p);
        },
        [this, v](std::vector<TSouborImportu>& n) {
            TVysledekImportu r = PridejObjekty(*oblast_, n, v);
            for (TEntita* e : r.Objekty)
                radek(seznam_, e->SloupceSeznamu(*nazvy_), -1);
            return r;
        });
}

void TFImportObj::NactiStav(const bl::IniStore& stav)
{
    soubory_->AdresarOtevreni = QString::fromStdString(stav.readString("FImportObj", "AdresarOtevreni", ""));
}

void TFImportObj::UlozStav(bl::IniStore& stav) const
{
    stav.writeString("FImportObj", "AdresarOtevreni", soubory_->AdresarOtevreni.toStdString());
}
