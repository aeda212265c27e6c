/*
 * Collects the properties for a batch of new paths and runs their import from GPS files. Zobraz
 * fills the choices through spust, and BOKClick freezes them in a TVolbyImportuCest and passes
 * importuj two steps: one that reads the files and one that adds the paths to the region and the
 * caller's list. The coefficient and the profile switch persist between runs of the program
 * through NactiStav and UlozStav; the other choices start afresh with each Zobraz.
 */
#include "editor/ui/TFImportCest.h"

#include "ui_TFImportCest.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QTreeWidget>

#include "editor/ui/RadkySeznamu.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/TNazvyKonstant.h"
#include "model/ui/PolozkaSeznamuHrany.h"
#include "platform/Dpi.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Worker.h"

TFImportCest* FImportCest = nullptr;

namespace {

// Only digits and backspace reach the coefficient.
class TJenCislice : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const QString t = static_cast<QKeyEvent*>(e)->text();
            // Keys without text, such as arrows, and control characters, such as backspace, are
            // not printable and pass through; a typed minus sign or letter is swallowed.
            if (!t.isEmpty() && t.at(0).isPrint() && !t.at(0).isDigit())
                return true;
        }
        return QObject::eventFilter(o, e);
    }
};

// Entry 0 of the names is left out, so row i stands for code i + 1; zaskrtnute relies on this when
// it turns rows back into codes. The first row of the list with base icon 97 gets code 1 and icon
// 98.
void naplnZnaceni(QListWidget* s, const std::array<std::string, 13>& nazvy, int prvniIkona)
{
    s->clear();
    for (int kod = 1; kod <= 12; ++kod) {
        auto* p = new QListWidgetItem(IkonaItinerare(prvniIkona + kod), QString::fromStdString(nazvy[size_t(kod)]), s);
        p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
        p->setCheckState(Qt::Unchecked);
    }
}

// Returns the codes in rising order: ticks on rows 0 and 4 give 1 and 5, and no tick gives an
// empty vector.
std::vector<int> zaskrtnute(const QListWidget* s)
{
    std::vector<int> v;
    for (int i = 0; i < s->count(); ++i)
        if (s->item(i)->checkState() == Qt::Checked)
            v.push_back(i + 1);
    return v;
}

}  // namespace

TFImportCest::TFImportCest(QWidget* rodic) : TOknoImportu(rodic, "FImportCest")
{
    ui_ = std::make_unique<Ui::TFImportCest>();
    ui_->setupUi(this);
    pripravSoubory(*ui_, Zpravy().FImportCest.Titulek, Zpravy().FImportCest.Filtr, ui_->LVSoubory);
    ui_->SEKoeficientDelky->installEventFilter(new TJenCislice(this));
    connect(ui_->BOK, &QPushButton::clicked, this, &TFImportCest::BOKClick);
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
        ui_->CTyp->clear();
        for (int k = 0; k < int(nazvy.NazevTypuCesty.size()); ++k)
            ui_->CTyp->addItem(IkonaItinerare(k == 0 ? -1 : 133 + k),
                             QString::fromStdString(nazvy.NazevTypuCesty[size_t(k)]));
        ui_->CTyp->setCurrentIndex(0);
        naplnZnaceni(ui_->LVZnaceniSport, nazvy.NazevZnaceniCyklo, 97);
        naplnZnaceni(ui_->LVZnaceniPesi, nazvy.NazevZnaceniPesi, 110);
        ui_->CSpecialniCesta->clear();
        for (const std::string& s : nazvy.NazevSpecialniCesty)
            ui_->CSpecialniCesta->addItem(QString::fromStdString(s));
        ui_->CSpecialniCesta->setCurrentIndex(0);
        ui_->MPoznamka->clear();
        ui_->ECislaTras->clear();
        ui_->ENazev->clear();
        ui_->CTyp->setFocus();
    });
}

void TFImportCest::BOKClick()
{
    TVolbyImportuCest v;
    // A combo box without a selection reports -1, which becomes entry 0 here and for Specialni
    // below.
    v.Typ = std::max(0, ui_->CTyp->currentIndex());
    v.Koeficient = ui_->SEKoeficientDelky->value();
    v.ImportProfilu = ui_->CBImportProfilu->isChecked();
    v.Pesi = zaskrtnute(ui_->LVZnaceniPesi);
    v.Cyklo = zaskrtnute(ui_->LVZnaceniSport);
    v.Poznamka = ui_->MPoznamka->text().toStdString();
    v.CislaTras = ui_->ECislaTras->text().toStdString();
    v.Nazev = ui_->ENazev->text().toStdString();
    v.Specialni = std::max(0, ui_->CSpecialniCesta->currentIndex());
    // The reading step runs on the worker, so it captures just the coefficient by value and
    // touches no widget. The adding step works with the region and the list, and carries its own
    // copy of the choices.
    importuj(
        [k = v.Koeficient](const std::vector<std::string>& soubory, const std::atomic<bool>* z, bl::ProgressSink* p) {
            return NactiCestyProImport(soubory, k, z, p);
        },
        [this, v](std::vector<TSouborImportu>& n) {
            TVysledekImportu r = PridejCesty(*oblast_, n, v);
            // The paths are already in the region here; a null seznam_ only means that no rows are
            // shown for them.
            for (THrana* h : r.Cesty)
                if (seznam_)
                    VyplnPolozkuSeznamu(*new QTreeWidgetItem(seznam_), h, *nazvy_, IkonaItinerare);
            return r;
        });
}

std::string TFImportCest::ZpravaVysledku(const TVysledekImportu& r) const { return ZpravaImportuCest(r); }

void TFImportCest::NactiStav(const bl::IniStore& stav)
{
    // A stored value outside 0 to 10 is pulled to the nearer limit, so 25 becomes 10; a missing
    // one gives 0.
    ui_->SEKoeficientDelky->setValue(std::clamp(stav.readInt("FImportCest", "KoeficientDelky", 0), 0, 10));
    ui_->CBImportProfilu->setChecked(stav.readBool("FImportCest", "ImportProfilu", ui_->CBImportProfilu->isChecked()));
    TOknoImportu::NactiStav(stav);
}

void TFImportCest::UlozStav(bl::IniStore& stav) const
{
    stav.writeInt("FImportCest", "KoeficientDelky", ui_->SEKoeficientDelky->value());
    stav.writeBool("FImportCest", "ImportProfilu", ui_->CBImportProfilu->isChecked());
    TOknoImportu::UlozStav(stav);
}
