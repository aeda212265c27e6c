/*
 * Converts a list of route files to pictures on a worker while the window stays open. start()
 * copies what the job needs out of the controls, disables them through behemPrevodu() and hands
 * prevod_ to the worker; its callbacks put prevod_ back and restore the controls. Zobraz() blocks
 * in exec() and returns vysledek_, which becomes 1 only when a run neither fails nor is stopped.
 * While a job runs prevod_ is null, so each way out of a run has to refill it before the next
 * start().
 */
#include "export/ui/TFHromadnyExport.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "export/ui/TFExportObr.h"
#include "gps/ui/SeznamyGps.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "model/ui/PrubehListy.h"
#include "model/ui/VyberSlozku.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Worker.h"
#include "settings/TFNast.h"
#include "ui_TFHromadnyExport.h"

TFHromadnyExport* FHromadnyExport = nullptr;

namespace {
constexpr std::string_view Sekce = "FHromadnyExport";
}  // namespace

TFHromadnyExport::TFHromadnyExport(QWidget* rodic)
    : QDialog(rodic), ui_(std::make_unique<Ui::TFHromadnyExport>()), prace_(new bl::Worker(this))
{
    ui_->setupUi(this);
    prace_->setObjectName(QStringLiteral("WPrevod"));
    // The form's own caption, kept before behemPrevodu() first replaces it, so that it can be put
    // back after a run.
    textStorna_ = ui_->BStorno->text();
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    prubeh_ = std::make_unique<TPrubehListy>(ui_->Progress);
    connect(prace_, &bl::Worker::progress, ui_->Progress, &QProgressBar::setValue);
    ui_->BOdstranit->setEnabled(false);
    ui_->BOdstranitVse->setEnabled(false);
    ui_->BOK->setEnabled(false);
    ui_->CBMapaAProfil->setChecked(true);
    ui_->LVSoubory->installEventFilter(this);
    // The formats' names are their extensions.
    ui_->CPripona->lineEdit()->setReadOnly(true);
    connect(ui_->BProchazet, &QPushButton::clicked, this, &TFHromadnyExport::prochazet);
    connect(ui_->BOdstranit, &QPushButton::clicked, this, &TFHromadnyExport::odstranVybrane);
    connect(ui_->BOdstranitVse, &QPushButton::clicked, this, &TFHromadnyExport::odstranVse);
    connect(ui_->LVSoubory, &QTreeWidget::itemSelectionChanged, this,
            [this] { ui_->BOdstranit->setEnabled(!ui_->LVSoubory->selectedItems().isEmpty()); });
    connect(ui_->BitBtn1, &QPushButton::clicked, this, &TFHromadnyExport::vystupniSlozka);
    // clicked comes from the user alone: setChecked() in NactiStav() does not run the rule.
    for (QCheckBox* c : {ui_->CBProfil, ui_->CBMapa, ui_->CBMapaAProfil})
        connect(c, &QCheckBox::clicked, this, [this] { pravidloStartu(); });
    connect(ui_->BNastaveni, &QPushButton::clicked, this, [this] {
        if (obrazky_)
            obrazky_->ZobrazNastaveni();
    });
    connect(ui_->BOK, &QPushButton::clicked, this, &TFHromadnyExport::start);
    // While converting it stops the run and the window stays.
    connect(ui_->BStorno, &QPushButton::clicked, this, [this] {
        if (Prevadi())
            prace_->cancel();
        else
            reject();
    });
    RegistrujFormular(this, "FHromadnyExport_1");
}

TFHromadnyExport::~TFHromadnyExport()
{
    // The callbacks of start() use this and the controls, and the worker, a child object, outlives
    // ui_; the job is therefore given up before the members go.
    prace_->abandon();
    if (FHromadnyExport == this)
        FHromadnyExport = nullptr;
}

void TFHromadnyExport::PouzijExportObrazku(TFExportObr* obrazky) { obrazky_ = obrazky; }

int TFHromadnyExport::Zobraz(std::vector<TPrevodSouboru>* vysledky)
{
    // Cleared before exec(), or a window closed without a run would return the 1 of an earlier
    // opening.
    vysledek_ = 0;
    ui_->Progress->setValue(0);
    exec();
    if (vysledky)
        *vysledky = vysledky_;
    return vysledek_;
}

// Start needs at least one kind of picture, an output folder text and a file in the list. With
// podleSeznamu false the list is not counted, for a caller that has just added to it. Example:
// CBMapa checked, "out/" as the folder and no files gives a disabled BOK; the first file added
// enables it.
void TFHromadnyExport::pravidloStartu(bool podleSeznamu)
{
    const bool nejakyObrazek =
        ui_->CBProfil->isChecked() || ui_->CBMapa->isChecked() || ui_->CBMapaAProfil->isChecked();
    const bool seznam = !podleSeznamu || ui_->LVSoubory->topLevelItemCount() > 0;
    ui_->BOK->setEnabled(nejakyObrazek && !ui_->EVystup->text().isEmpty() && seznam);
}

void TFHromadnyExport::PridejSoubory(const QStringList& soubory)
{
    for (const QString& s : soubory) {
        // The tree given as parent owns the item; clear() or deleting the item takes it out of the
        // list.
        new QTreeWidgetItem(ui_->LVSoubory, {s});
        ui_->BOdstranitVse->setEnabled(true);
        pravidloStartu(false);
    }
}

void TFHromadnyExport::prochazet()
{
    const QStringList s = seznamygps::VyberSoubory(this, Zpravy().Form1.TitulekOtevreniTrasy.c_str(),
                                                   Zpravy().Form1.FiltrOtevreniTrasy.c_str(), adresarOtevreni_, true);
    PridejSoubory(s);
}

void TFHromadnyExport::odstranVybrane()
{
    // selectedItems() returns its own list, so deleting items, which also removes them from the
    // tree, does not disturb the loop.
    for (QTreeWidgetItem* r : ui_->LVSoubory->selectedItems())
        delete r;
    ui_->BOdstranit->setEnabled(false);
    ui_->BOdstranitVse->setEnabled(ui_->LVSoubory->topLevelItemCount() > 1);
    pravidloStartu();
}

void TFHromadnyExport::odstranVse()
{
    ui_->LVSoubory->clear();
    ui_->BOdstranit->setEnabled(false);
    ui_->BOdstranitVse->setEnabled(false);
    // With no files left the start is ruled out whatever the other controls hold, so
    // pravidloStartu() is not asked.
    ui_->BOK->setEnabled(false);
}

void TFHromadnyExport::vystupniSlozka()
{
    std::string s = VyberSlozku(Zpravy().FHromadnyExport.ZvolteSlozku, ui_->EVystup->text().toStdString(), false, this);
    if (s.empty())
        return;
    // An output folder is kept with its closing "/": "/home/a" becomes "/home/a/", while "/" stays
    // as it is. The test of back() needs the empty answer to have been turned away above.
    if (s.back() != '/')
        s += '/';
    ui_->EVystup->setText(QString::fromStdString(s));
    pravidloStartu();
}

// Insert and Delete in the list do the work of the two buttons. Delete follows the state of
// BOdstranit, so it does nothing without a selection. The event still goes on to the base class,
// so the list gets its keys as usual.
bool TFHromadnyExport::eventFilter(QObject* o, QEvent* e)
{
    if (o == ui_->LVSoubory && e->type() == QEvent::KeyRelease) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Insert)
            prochazet();
        else if (k == Qt::Key_Delete && ui_->BOdstranit->isEnabled())
            odstranVybrane();
    }
    return QDialog::eventFilter(o, e);
}

// Runs on the window's thread up to prace_->start(); a return before that leaves the controls and
// prevod_ untouched.
void TFHromadnyExport::start()
{
    if (!FNast)
        return;
    TZadaniPrevodu z;
    for (int i = 0; i < ui_->LVSoubory->topLevelItemCount(); ++i)
        z.Soubory.push_back(ui_->LVSoubory->topLevelItem(i)->text(0).toStdString());
    // A folder typed without its "/" gets it; a text that names no folder
    // would put the pictures beside it under other names.
    const std::string vystup = ui_->EVystup->text().toStdString();
    const std::optional<std::string> slozka = THromadnyPrevod::VystupniSlozka(vystup);
    if (!slozka) {
        bl::showMessage(NahradText(Zpravy().FHromadnyExport.SlozkaNeexistuje, "#", vystup), bl::MessageKind::Warning);
        return;
    }
    ui_->EVystup->setText(QString::fromStdString(*slozka));
    z.Vystup = *slozka;
    z.Profil = ui_->CBProfil->isChecked();
    z.Mapa = ui_->CBMapa->isChecked();
    z.MapaAProfil = ui_->CBMapaAProfil->isChecked();
    // The second item of CPripona is BMP; NactiStav() keeps to the same two indexes.
    z.Bmp = ui_->CPripona->currentIndex() == 1;
    const TVolbyObrazku volby = obrazky_ ? obrazky_->Volby() : TVolbyObrazku();
    // Carries the job's results back in one value, with prevod among them so that the next run can
    // use it again.
    struct TVysledek {
        std::vector<TPrevodSouboru> Soubory;
        std::shared_ptr<THromadnyPrevod> Prevod;
        bool Zastaveno = false;
    };
    behemPrevodu(true);
    // The job works on copies of the task, the options and the settings, so changes made to them
    // meanwhile do not reach it. prevod is moved in, leaving prevod_ null, and moved out again
    // with the result; that second move is why the lambda is mutable.
    prace_->start(
        [z, volby, nast = *FNast, prevod = std::exchange(prevod_, nullptr)](bl::WorkerContext& c) mutable {
            bl::WorkerProgress prubeh(c);
            TVysledek v;
            v.Soubory = prevod->Preved(z, volby, nast, &prubeh, c.cancelFlag());
            v.Prevod = std::move(prevod);
            v.Zastaveno = c.cancelled();
            return v;
        },
        [this](TVysledek v) {
            // prevod_ comes back first, as a stopped run leaves the window open and ready for
            // another start().
            prevod_ = std::move(v.Prevod);
            behemPrevodu(false);
            if (!v.Zastaveno) {
                // Stored before ohlasPreskocene(), which reads vysledky_. Its message is shown
                // while the window is still open; accept() then ends exec().
                vysledky_ = std::move(v.Soubory);
                ohlasPreskocene();
                vysledek_ = 1;
                accept();
            }
            emit PrevodSkoncil();
        },
        [this](const std::string& chyba) {
            // A failed job returns no TVysledek and its prevod is lost with it, so the next run
            // begins with an empty one.
            prevod_ = std::make_shared<THromadnyPrevod>();
            behemPrevodu(false);
            OhlasChybuPrace(chyba);
            emit PrevodSkoncil();
        });
}

bool TFHromadnyExport::Prevadi() const { return prace_->isRunning(); }

void TFHromadnyExport::reject()
{
    // The job ends on its own; its regions are not waited for.
    if (Prevadi()) {
        // Esc and the window's close button come here even during a run, whereas BStorno then only
        // cancels. The abandoned job keeps its prevod, hence the new one; the controls are
        // restored now because the window may be opened again.
        prace_->abandon();
        prevod_ = std::make_shared<THromadnyPrevod>();
        behemPrevodu(false);
    }
    QDialog::reject();
}

// Calls come in pairs, true before the job and false after it. The states are remembered rather
// than all set to enabled: BOdstranit, disabled for want of a selection, is still disabled after
// the run.
void TFHromadnyExport::behemPrevodu(bool prevadi)
{
    // Only the bar and "BStorno" answer while converting; afterwards every
    // control is as it was.
    if (prevadi) {
        zapnute_.clear();
        for (QWidget* w : {static_cast<QWidget*>(ui_->LVSoubory), static_cast<QWidget*>(ui_->BProchazet),
                           static_cast<QWidget*>(ui_->BOdstranit), static_cast<QWidget*>(ui_->BOdstranitVse),
                           static_cast<QWidget*>(ui_->EVystup), static_cast<QWidget*>(ui_->BitBtn1),
                           static_cast<QWidget*>(ui_->CPripona), static_cast<QWidget*>(ui_->BNastaveni),
                           static_cast<QWidget*>(ui_->GBPrevest), static_cast<QWidget*>(ui_->BOK)}) {
            zapnute_.emplace_back(w, w->isEnabled());
            w->setEnabled(false);
        }
    } else {
        for (const auto& [w, zapnuty] : zapnute_)
            w->setEnabled(zapnuty);
        // Emptied so that a further call with false changes no control's state.
        zapnute_.clear();
        ui_->Progress->setValue(0);
    }
    ui_->BStorno->setText(prevadi ? QString::fromStdString(Zpravy().Cekani.Storno) : textStorna_);
}

// Gathers one line for each file that was not fully converted and shows them in a single message;
// when every file succeeded nothing is shown.
void TFHromadnyExport::ohlasPreskocene() const
{
    const auto& t = Zpravy().FHromadnyExport;
    std::string text;
    for (const TPrevodSouboru& v : vysledky_) {
        std::string duvod;
        switch (v.Stav) {
        // continue belongs to the for loop, not the switch, so a converted file adds no line.
        case TPrevodSouboru::TStav::Prevedeno: continue;
        case TPrevodSouboru::TStav::Chybi: duvod = t.SouborChybi; break;
        case TPrevodSouboru::TStav::ChybiOblast: duvod = NahradText(t.MapaChybi, "#", v.Oblast); break;
        case TPrevodSouboru::TStav::BezTrasy: duvod = t.BezTrasy; break;
        // One file can fail in several pictures; their reasons are joined with ", ". A picture
        // that is too large gets the general text, any other is named by its file.
        case TPrevodSouboru::TStav::Nezapsano:
            for (const auto& n : v.Nezapsane)
                duvod += (duvod.empty() ? "" : ", ") +
                         (n.Stav == TStavObrazku::PrilisVelky ? Zpravy().FExportObr.PrilisVelky
                                                               : NahradText(t.ObrazekNeulozen, "#", n.Soubor));
            break;
        }
        text += "\n" + v.Soubor + ": " + duvod;
    }
    if (!text.empty())
        bl::showMessage(t.Neprevedeno + text, bl::MessageKind::Warning);
}

// Each control's present value is passed as the default, so a key that is not saved leaves the
// control as it was.
void TFHromadnyExport::NactiStav(const bl::IniStore& ini)
{
    ui_->EVystup->setText(QString::fromStdString(ini.readString(Sekce, "Vystup", ui_->EVystup->text().toStdString())));
    ui_->CBProfil->setChecked(ini.readBool(Sekce, "Profil", ui_->CBProfil->isChecked()));
    ui_->CBMapa->setChecked(ini.readBool(Sekce, "Mapa", ui_->CBMapa->isChecked()));
    ui_->CBMapaAProfil->setChecked(ini.readBool(Sekce, "MapaAProfil", ui_->CBMapaAProfil->isChecked()));
    const int p = ini.readInt(Sekce, "Pripona", ui_->CPripona->currentIndex());
    // Any index but 1 falls back to the first format: a saved 7 or -1 selects item 0.
    ui_->CPripona->setCurrentIndex(p == 1 ? 1 : 0);
    adresarOtevreni_ = QString::fromStdString(ini.readString(Sekce, "AdresarOtevreni", adresarOtevreni_.toStdString()));
}

// Keys and types must match those in NactiStav(). The list of files is not saved.
void TFHromadnyExport::UlozStav(bl::IniStore& ini) const
{
    ini.writeString(Sekce, "Vystup", ui_->EVystup->text().toStdString());
    ini.writeBool(Sekce, "Profil", ui_->CBProfil->isChecked());
    ini.writeBool(Sekce, "Mapa", ui_->CBMapa->isChecked());
    ini.writeBool(Sekce, "MapaAProfil", ui_->CBMapaAProfil->isChecked());
    ini.writeInt(Sekce, "Pripona", ui_->CPripona->currentIndex());
    ini.writeString(Sekce, "AdresarOtevreni", adresarOtevreni_.toStdString());
}
