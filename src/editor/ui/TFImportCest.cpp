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
#include "model/TNazvyKonstant.h"
#include "model/TUzel.h"
#include "model/ui/PolozkaSeznamuHrany.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Worker.h"

TFImportCest* FImportCest = nullptr;
TFImportMist* FImportMist = nullptr;
TFImportObj* FImportObj = nullptr;

namespace {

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

}  // namespace

// --- what the three share ---------------------------------------------------------------

TOknoImportu::TOknoImportu(QWidget* rodic, const char* sekce) : QDialog(rodic), sekce_(sekce) {}

template <class Ui>
void TOknoImportu::pripravSoubory(Ui& ui, const std::string& titulek, const std::string& filtr, QWidget* klavesy)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The designed size at this screen's dpi, or what the texts need.
    const int ppi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    resize((size() * ppi / 96).expandedTo(minimumSizeHint()));
    soubory_ = new TSouboryImportu(this, {ui.LVSoubory, ui.BProchazet, ui.BOdstranit, ui.BOdstranitVse, ui.BOK,
                                          ui.BStorno, ui.Progress, klavesy},
                                   titulek, filtr);
}

bool TOknoImportu::spust(TOblast* oblast, QTreeWidget* seznam, const TNazvyKonstant& nazvy,
                         const std::function<void()>& priprav)
{
    oblast_ = oblast;
    seznam_ = seznam;
    nazvy_ = &nazvy;
    importovano_ = false;
    soubory_->Vymaz();
    priprav();
    exec();
    soubory_->Prace().abandon();
    oblast_ = nullptr;
    seznam_ = nullptr;
    nazvy_ = nullptr;
    return importovano_;
}

template <class Cti, class Pridej>
void TOknoImportu::importuj(Cti cti, Pridej pridej)
{
    if (!oblast_ || soubory_->Bezi() || soubory_->Soubory().empty())
        return;
    TSouboryImportu* s = soubory_;
    s->Zacatek();
    const std::vector<std::string> soubory = s->Soubory();
    s->Prace().start(
        [soubory, cti](bl::WorkerContext& c) {
            bl::WorkerProgress bar(c);
            return std::make_shared<std::vector<TSouborImportu>>(cti(soubory, c.cancelFlag(), &bar));
        },
        [this, s, pridej](std::shared_ptr<std::vector<TSouborImportu>> n) {
            s->Konec();
            const TVysledekImportu r = pridej(*n);
            importovano_ = r.Importovano();
            OhlasChybyImportu(r.Chyby);
            const std::string zprava = ZpravaVysledku(r);
            if (!zprava.empty())
                bl::showMessage(zprava, bl::MessageKind::Information);
            accept();
        },
        [s](const std::string& chyba) {
            s->Konec();
            OhlasChybuPrace(chyba);
        });
}

void TOknoImportu::NactiStav(const bl::IniStore& stav)
{
    soubory_->AdresarOtevreni = QString::fromStdString(stav.readString(sekce_, "AdresarOtevreni", ""));
}

void TOknoImportu::UlozStav(bl::IniStore& stav) const
{
    stav.writeString(sekce_, "AdresarOtevreni", soubory_->AdresarOtevreni.toStdString());
}

// --- paths --------------------------------------------------------------------------------

TFImportCest::TFImportCest(QWidget* rodic) : TOknoImportu(rodic, "FImportCest")
{
    ui.setupUi(this);
    pripravSoubory(ui, Zpravy().FImportCest.Titulek, Zpravy().FImportCest.Filtr, ui.LVSoubory);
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
    return spust(oblast, seznam, nazvy, [&] {
        ui.CTyp->clear();
        for (int k = 0; k < int(nazvy.NazevTypuCesty.size()); ++k)
            ui.CTyp->addItem(IkonaItinerare(k == 0 ? -1 : 133 + k),
                             QString::fromStdString(nazvy.NazevTypuCesty[size_t(k)]));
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
    });
}

void TFImportCest::BOKClick()
{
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
    importuj(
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

std::string TFImportCest::ZpravaVysledku(const TVysledekImportu& r) const { return ZpravaImportuCest(r); }

void TFImportCest::NactiStav(const bl::IniStore& stav)
{
    ui.SEKoeficientDelky->setValue(std::clamp(stav.readInt("FImportCest", "KoeficientDelky", 0), 0, 10));
    ui.CBImportProfilu->setChecked(stav.readBool("FImportCest", "ImportProfilu", ui.CBImportProfilu->isChecked()));
    TOknoImportu::NactiStav(stav);
}

void TFImportCest::UlozStav(bl::IniStore& stav) const
{
    stav.writeInt("FImportCest", "KoeficientDelky", ui.SEKoeficientDelky->value());
    stav.writeBool("FImportCest", "ImportProfilu", ui.CBImportProfilu->isChecked());
    TOknoImportu::UlozStav(stav);
}

// --- places -------------------------------------------------------------------------------

TFImportMist::TFImportMist(QWidget* rodic) : TOknoImportu(rodic, "FImportMist")
{
    ui.setupUi(this);
    pripravSoubory(ui, Zpravy().FImportMist.Titulek, Zpravy().FImportMist.Filtr, ui.LVSoubory);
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
    return spust(oblast, seznam, nazvy, [&] {
        ui.CTyp->clear();
        for (int k = 0; k < int(nazvy.NazevTypuMista.size()); ++k)
            ui.CTyp->addItem(IkonaItinerare(k), QString::fromStdString(nazvy.NazevTypuMista[size_t(k)]));
        ui.CTyp->setCurrentIndex(0);
        ui.MPoznamka->clear();
        ui.EVyska->clear();
        ui.ENazev->clear();
        ui.CTyp->setFocus();
    });
}

void TFImportMist::BOKClick()
{
    if (!nazvy_)  // outside a run: no vocabulary to read the files with
        return;
    TVychoziMisto v;
    v.Druh = std::max(0, ui.CTyp->currentIndex());
    v.Nazev = ui.ENazev->text().toStdString();
    v.Poznamka = ui.MPoznamka->text().toStdString();
    v.Vyska = ui.EVyska->text().toStdString();
    importuj(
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

// --- map objects ----------------------------------------------------------------------------

TFImportObj::TFImportObj(QWidget* rodic) : TOknoImportu(rodic, "FImportObj")
{
    ui.setupUi(this);
    pripravSoubory(ui, Zpravy().FImportObj.Titulek, Zpravy().FImportObj.Filtr, ui.BProchazet);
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
    return spust(oblast, seznam, nazvy, [&] {
        ui.CTyp->clear();
        for (const std::string& s : nazvy.NazevTypuEntity)
            ui.CTyp->addItem(QString::fromStdString(s));
        ui.CTyp->setCurrentIndex(typentity::Plocha);
        CTypSelect();
        ui.CBNazev->setChecked(false);
        ui.ENazev->clear();
        ui.EPoznamka->clear();
    });
}

void TFImportObj::BOKClick()
{
    TVolbyImportuObjektu v;
    v.Typ = std::max(0, ui.CTyp->currentIndex());
    v.Druh = std::max(0, ui.CDruh->currentIndex());
    v.Nazev = ui.ENazev->text().toStdString();
    v.Poznamka = ui.EPoznamka->text().toStdString();
    v.NazevZeSouboru = ui.CBNazev->isChecked();
    v.PoznamkaZeSouboru = ui.CBPoznamka->isChecked();
    importuj(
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
