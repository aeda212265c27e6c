/*
 * Runs one reusable modal dialog that gathers file paths and the details they share, and hands
 * both back by value. Zobraz resets the widgets, blocks in exec and then reads the result from
 * them through Soubory and Udaje, so the widgets are the only store of the choice. Whatever
 * changes the rows ends in povolTlacitka, which keeps the buttons in step with the list. Only the
 * opening folder outlives a run, through NactiStav and UlozStav.
 */
#include "diary/ui/TFImportVyletu.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>

#include "diary/SeznamyVyberu.h"
#include "diary/TVylet.h"
#include "diary/ui/IkonyPocasi.h"
#include "diary/ui/OvladaceDeniku.h"
#include "diary/ui/VyberovySeznam.h"
#include "gps/ui/SeznamyGps.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/ui/ProstyText.h"
#include "platform/IniStore.h"
#include "ui_TFImportVyletu.h"

TFImportVyletu* FImportVyletu = nullptr;

namespace {

constexpr std::string_view Sekce = "FImportVyletu";
constexpr int DelkaPopisu = 256;

}  // namespace

TFImportVyletu::TFImportVyletu(QWidget* rodic) : QDialog(rodic), ui_(std::make_unique<Ui::TFImportVyletu>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    seznamygps::NastavVelikost(this, {480, 400}, {400, 0});
    NastavPoznamku(ui_->MPoznamka, DelkaPopisu, ui_->BOK);
    kola_ = new TVyberovySeznam(ui_->CKolo, ui_->BPridatKolo, ui_->BOdstranitKolo, SeznamKol, this);
    // Scaled from 16 pixels at 96 per inch: at 144 the icons are 16 * 144 / 96 = 24 pixels.
    ui_->CPocasi->setIconSize(QSize(16, 16) * seznamygps::Ppi(this) / 96);
    ui_->CVitr->setIconSize(ui_->CPocasi->iconSize());
    connect(ui_->BProchazet, &QPushButton::clicked, this, &TFImportVyletu::BProchazetClick);
    connect(ui_->BOdstranit, &QPushButton::clicked, this, &TFImportVyletu::BOdstranitClick);
    connect(ui_->BOdstranitVse, &QPushButton::clicked, this, &TFImportVyletu::BOdstranitVseClick);
    connect(ui_->LVSoubory, &QTreeWidget::itemSelectionChanged, this, &TFImportVyletu::povolTlacitka);
    // The flag is set before accept(), because accept() ends the exec() in Zobraz, which decides
    // by prijato_ and ignores the value exec() returns.
    connect(ui_->BOK, &QPushButton::clicked, this, [this] {
        prijato_ = true;
        accept();
    });
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
    ui_->LVSoubory->installEventFilter(this);
    RegistrujFormular(this, "FImportVyletu_1");
}

TFImportVyletu::~TFImportVyletu()
{
    if (FImportVyletu == this)
        FImportVyletu = nullptr;
}

std::optional<TFImportVyletu::TVolba> TFImportVyletu::Zobraz(const TNazvyKonstant* nazvy)
{
    // The same dialog is shown again and again, so without this reset a cancelled run would return
    // a choice after an earlier accepted one.
    prijato_ = false;
    kola_->Nacti();
    NaplnPocasiAVitr(ui_->CPocasi, ui_->CVitr, nazvy);
    ui_->LVSoubory->clear();
    ui_->MPoznamka->clear();
    // Clearing a list with no selection need not report a selection change, so the buttons are set
    // here by hand; the empty list leaves BOK disabled.
    povolTlacitka();
    ui_->BProchazet->setFocus();
    exec();
    if (!prijato_)
        return std::nullopt;
    return TVolba{Soubory(), Udaje()};
}

std::vector<std::string> TFImportVyletu::Soubory() const
{
    std::vector<std::string> v;
    for (int i = 0; i < ui_->LVSoubory->topLevelItemCount(); ++i)
        v.push_back(ui_->LVSoubory->topLevelItem(i)->text(0).toStdString());
    return v;
}

TSpolecneUdaje TFImportVyletu::Udaje() const
{
    TSpolecneUdaje u;
    u.Poznamka = ui_->MPoznamka->toPlainText().toStdString();
    // A combo box with nothing chosen has index -1, which is stored as 0, the first entry.
    u.Pocasi = std::max(0, ui_->CPocasi->currentIndex());
    u.Vitr = std::max(0, ui_->CVitr->currentIndex());
    u.Kolo = kola_->Text().toStdString();
    return u;
}

void TFImportVyletu::PridejSoubory(const QStringList& soubory)
{
    for (const QString& s : soubory) {
        // A long path shows its file's name; the whole path is its tip.
        auto* r = new QTreeWidgetItem(QStringList{s});
        r->setToolTip(0, ProstyTip(s));
        ui_->LVSoubory->addTopLevelItem(r);
    }
    // New rows change no selection, so the signal connected in the constructor would not enable
    // BOK.
    povolTlacitka();
}

void TFImportVyletu::BProchazetClick()
{
    PridejSoubory(seznamygps::VyberSoubory(this, Zpravy().FImportVyletu.TitulekOtevreni.c_str(),
                                           Zpravy().FImportVyletu.FiltrOtevreni.c_str(), adresarOtevreni_, true));
}

void TFImportVyletu::BOdstranitClick()
{
    // selectedItems() returns a list of its own, so deleting rows inside the loop does not disturb
    // it. A deleted item takes itself out of the tree.
    for (QTreeWidgetItem* r : ui_->LVSoubory->selectedItems())
        delete r;
    povolTlacitka();
}

void TFImportVyletu::BOdstranitVseClick()
{
    ui_->LVSoubory->clear();
    povolTlacitka();
}

void TFImportVyletu::povolTlacitka()
{
    // With three rows and none selected, BOdstranit is off while BOdstranitVse and BOK are on.
    const bool radky = ui_->LVSoubory->topLevelItemCount() > 0;
    ui_->BOdstranit->setEnabled(!ui_->LVSoubory->selectedItems().isEmpty());
    ui_->BOdstranitVse->setEnabled(radky);
    ui_->BOK->setEnabled(radky);
}

bool TFImportVyletu::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == ui_->LVSoubory && udalost->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(udalost)->key();
        if (k == Qt::Key_Insert) {
            BProchazetClick();
            return true;
        }
        // Delete is consumed even when nothing is selected, so it goes no further than this
        // filter.
        if (k == Qt::Key_Delete) {
            if (ui_->BOdstranit->isEnabled())
                BOdstranitClick();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, udalost);
}

void TFImportVyletu::NactiStav(const bl::IniStore& ini)
{
    adresarOtevreni_ = QString::fromStdString(ini.readString(Sekce, "AdresarOtevreni", adresarOtevreni_.toStdString()));
}

void TFImportVyletu::UlozStav(bl::IniStore& ini) const
{
    ini.writeString(Sekce, "AdresarOtevreni", adresarOtevreni_.toStdString());
}
