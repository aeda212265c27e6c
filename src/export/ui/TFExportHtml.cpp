/*
 * Lets the user choose what the web page of a route or of a whole diary contains, and writes it.
 * Zobraz and ZobrazDenik store borrowed objects and call spust, which fits the controls to them
 * and blocks in exec; denik_ tells the two cases apart. BExportClick takes the choices as
 * TVolbyStranky and starts a job on prace_ that works from copies. behemZapisu locks the controls
 * before a job and frees them after it, and ZapisSkoncil is emitted at each end of a job. For
 * e-mail, PripravEmail only stores the objects, and the sender calls Podklady and Volby itself.
 */
#include "export/ui/TFExportHtml.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QTreeWidget>

#include "diary/CasDeniku.h"
#include "export/TextHtml.h"
#include "export/WebDeniku.h"
#include "export/ui/TFHtml.h"
#include "gps/ui/SeznamyGps.h"
#include "model/ui/DialogySouboru.h"
#include "gps/ui/TFExportGPX.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "model/Konstanty.h"
#include "model/Slozky.h"
#include "model/TNazvyKonstant.h"
#include "model/ui/PrubehListy.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "routes/TTrasa.h"
#include "routing/Itinerar.h"
#include "settings/TFNast.h"
#include "settings/ui/TFNastaveni.h"
#include "ui_TFExportHtml.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>

#include <optional>

#include "diary/TDenik.h"
#include "platform/Worker.h"
#include "regions/TStat.h"
#include "routing/ModelJizdy.h"
#include "routing/Tabulka.h"

TFExportHtml* FExportHtml = nullptr;

namespace {

// Each entry of LVPoradi carries its section number under this role, because the caption changes
// with the vocabulary and cannot identify it.
constexpr int RoleOddilu = Qt::UserRole;
// Itinerary columns of the path, which only unnamed crossings' rows fill.
constexpr int PrvniSloupecCesty = 9;
constexpr int PosledniSloupecCesty = 14;

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TFExportHtml::TFExportHtml(QWidget* rodic)
    : QDialog(rodic), ui_(std::make_unique<Ui::TFExportHtml>()), prace_(new bl::Worker(this))
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // This drives the bar directly for pages written on the UI thread through Podklady(). Jobs
    // report through the worker's progress signal below.
    prubeh_ = std::make_unique<TPrubehListy>(ui_->Progress);
    prace_->setObjectName(QStringLiteral("WZapis"));
    connect(prace_, &bl::Worker::progress, ui_->Progress, &QProgressBar::setValue);
    ui_->CBT->setText(ui_->CBT->text() + " (" + q(std::string(NazevProgramu)) + ")");
    ui_->LPocitadlo->hide();
    // Qt delivers drops on an item view to its viewport, so that is the object to watch.
    ui_->LVPoradi->viewport()->installEventFilter(this);
    connect(ui_->BExport, &QPushButton::clicked, this, &TFExportHtml::BExportClick);
    connect(ui_->BGpx, &QPushButton::clicked, this, &TFExportHtml::BGpxClick);
    connect(ui_->BVzhled, &QPushButton::clicked, this, [this] {
        if (FHtml)
            FHtml->Zobraz(false, true, denik_ != nullptr);
    });
    // reject is virtual, so this connection still runs the override below, which waits for a
    // running job.
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
    // The columns must exist before NastavVolby can tick them.
    naplnSloupce();
    NastavVolby(TVolbyStranky());
    RegistrujFormular(this, "FExportHtml_1");
    connect(&TRegistrFormularu::Registr(), &TRegistrFormularu::JazykNacten, this, [this] {
        // Rebuilding the list loses its ticks, so the choices are read first and put back
        // afterwards. NastavVolby also renews the captions of the section order.
        const TVolbyStranky v = Volby();
        naplnSloupce();
        NastavVolby(v);
    });
}

TFExportHtml::~TFExportHtml()
{
    // Does nothing to the global when another instance holds it.
    if (FExportHtml == this)
        FExportHtml = nullptr;
}

// A column is known by its position alone: Volby and NastavVolby use the row as the index into
// SloupceItinerare, so the captions must come in that order.
void TFExportHtml::naplnSloupce()
{
    ui_->CLBItinerar->clear();
    for (const QString& p : PopiskySloupcuItinerare()) {
        auto* polozka = new QListWidgetItem(p, ui_->CLBItinerar);
        polozka->setFlags(polozka->flags() | Qt::ItemIsUserCheckable);
        polozka->setCheckState(Qt::Unchecked);
    }
}

void TFExportHtml::naplnPoradi(const std::string& poradi)
{
    const TNazvyKonstant vychozi = VychoziNazvyKonstant();
    // Before a caller has given a vocabulary, as in the constructor, the captions come from the
    // default names.
    const TNazvyKonstant& n = nazvy_ ? *nazvy_ : vychozi;
    ui_->LVPoradi->clear();
    // The order is a string with one digit per section: '3' - '0' gives section 3 and its caption.
    // A string that fails JePlatnePoradi is replaced as a whole by the default order.
    for (char c : TVolbyStranky::JePlatnePoradi(poradi) ? poradi : std::string(VychoziPoradiOddilu)) {
        auto* polozka = new QTreeWidgetItem(ui_->LVPoradi, {q(n.OddilHtml(c - '0'))});
        polozka->setData(0, RoleOddilu, c - '0');
        // An entry that accepts no drops cannot get another as its child, so the list stays flat.
        polozka->setFlags(polozka->flags() & ~Qt::ItemIsDropEnabled);
    }
}

// The widgets are the store of the choices; the save folder alone is kept in a member. NastavVolby
// is the inverse, and a new choice must be added to both, or it is lost at a change of language
// and when the state is loaded.
TVolbyStranky TFExportHtml::Volby() const
{
    const Ui::TFExportHtml& u = *ui_;
    TVolbyStranky v;
    v.Trasa = u.CBTrasa->isChecked();
    v.Itinerar = u.CBItinerar->isChecked();
    v.Gpx = u.CBGpx->isChecked();
    v.Kml = u.CBKml->isChecked();
    v.T = u.CBT->isChecked();
    v.Plt = u.CBPlt->isChecked();
    v.Statistika = u.CBStatistika->isChecked();
    v.Profil = u.CBProfil->isChecked();
    v.RychlostniProfil = u.CBRychlostniProfil->isChecked();
    v.Mapa = u.CBMapa->isChecked();
    v.SirkaProfilu = u.SESirkaProfilu->value();
    v.VyskaProfilu = u.SEVyskaProfilu->value();
    v.SirkaMapy = u.SESirkaMapy->value();
    v.VyskaMapy = u.SEVyskaMapy->value();
    v.OkrajMapy = u.SEOkrajMapy->value();
    v.RocniVzdalenost = u.CBRocniVzdalenost->isChecked();
    v.RocniNahoru = u.CBRocniNahoru->isChecked();
    v.RocniDolu = u.CBRocniDolu->isChecked();
    v.RocniCas = u.CBRocniCas->isChecked();
    // Both bounds are needed, as the list and the fixed array need not be equally long.
    for (int i = 0; i < u.CLBItinerar->count() && i < PocetSloupcuItinerare; ++i)
        v.SloupceItinerare[size_t(i)] = u.CLBItinerar->item(i)->checkState() == Qt::Checked;
    // Emptied first because the digits are appended. Entries carrying 2, 0 and 1 from top to
    // bottom give "201", so section numbers must stay below 10.
    v.PoradiOddilu.clear();
    for (int i = 0; i < u.LVPoradi->topLevelItemCount(); ++i)
        v.PoradiOddilu += char('0' + u.LVPoradi->topLevelItem(i)->data(0, RoleOddilu).toInt());
    v.AdresarUlozeni = adresarUlozeni_;
    return v;
}

void TFExportHtml::NastavVolby(const TVolbyStranky& v)
{
    Ui::TFExportHtml& u = *ui_;
    u.CBTrasa->setChecked(v.Trasa);
    u.CBItinerar->setChecked(v.Itinerar);
    u.CBGpx->setChecked(v.Gpx);
    u.CBKml->setChecked(v.Kml);
    u.CBT->setChecked(v.T);
    u.CBPlt->setChecked(v.Plt);
    u.CBStatistika->setChecked(v.Statistika);
    u.CBProfil->setChecked(v.Profil);
    u.CBRychlostniProfil->setChecked(v.RychlostniProfil);
    u.CBMapa->setChecked(v.Mapa);
    // A spin box clamps what it is given, so a value outside its range comes back from Volby() as
    // the nearest limit.
    u.SESirkaProfilu->setValue(v.SirkaProfilu);
    u.SEVyskaProfilu->setValue(v.VyskaProfilu);
    u.SESirkaMapy->setValue(v.SirkaMapy);
    u.SEVyskaMapy->setValue(v.VyskaMapy);
    u.SEOkrajMapy->setValue(v.OkrajMapy);
    u.CBRocniVzdalenost->setChecked(v.RocniVzdalenost);
    u.CBRocniNahoru->setChecked(v.RocniNahoru);
    u.CBRocniDolu->setChecked(v.RocniDolu);
    u.CBRocniCas->setChecked(v.RocniCas);
    for (int i = 0; i < u.CLBItinerar->count() && i < PocetSloupcuItinerare; ++i)
        u.CLBItinerar->item(i)->setCheckState(v.SloupceItinerare[size_t(i)] ? Qt::Checked : Qt::Unchecked);
    naplnPoradi(v.PoradiOddilu);
    adresarUlozeni_ = v.AdresarUlozeni;
}

// Moves the entry at s so that it ends up at position t.
void TFExportHtml::PresunOddil(int s, int t)
{
    QTreeWidget* seznam = ui_->LVPoradi;
    const int n = seznam->topLevelItemCount();
    // Also stops the -1 that indexOfTopLevelItem returns for an entry it does not find.
    if (s < 0 || t < 0 || s >= n || t >= n || s == t)
        return;
    // The copy is inserted before the original is removed, so one index must allow for the extra
    // row. In A B C D, moving 1 to 3 makes t 4: A B C D B, then row 1 goes, leaving A C D B.
    // Moving 3 to 1 makes s 4: A D B C D, then row 4 goes, leaving A D B C.
    if (t < s)
        ++s;
    else
        ++t;
    // When s was raised above, the original still stands one row higher at this point, hence s -
    // 1.
    QTreeWidgetItem* kopie = seznam->topLevelItem(s < t ? s : s - 1)->clone();
    seznam->insertTopLevelItem(t, kopie);
    delete seznam->takeTopLevelItem(s);
    seznam->setCurrentItem(kopie);
}

bool TFExportHtml::eventFilter(QObject* o, QEvent* e)
{
    if (o == ui_->LVPoradi->viewport() && e->type() == QEvent::Drop) {
        auto* d = static_cast<QDropEvent*>(e);
        QTreeWidget* seznam = ui_->LVPoradi;
        // Only entries of this list move, and only onto an entry.
        if (d->source() == seznam) {
            // A drop on the empty area below the entries gives null, and nothing moves.
            QTreeWidgetItem* cil = seznam->itemAt(d->position().toPoint());
            QTreeWidgetItem* tazeny = seznam->currentItem();
            if (cil && tazeny)
                PresunOddil(seznam->indexOfTopLevelItem(tazeny), seznam->indexOfTopLevelItem(cil));
        }
        // The move is already done. The ignore action keeps Qt from removing the dragged row as it
        // does after a move, and returning true keeps the view from inserting a row of its own.
        d->setDropAction(Qt::IgnoreAction);
        d->accept();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// With spustit false the objects are stored, no dialog is shown and the result is false. The
// pointers are not cleared after a run, so they must stay valid as long as Podklady or
// ZobrazVzhled may be called.
bool TFExportHtml::Zobraz(const std::string& titulek, const TTrasa* trasa, const TTrasa* rychlostniTrasa,
                          TOblast* oblast, TStat* katalog, const TTabulka* itinerar, const TTabulka* statistika,
                          const TNazvyKonstant* nazvy, const TParametryRychlosti* rychlost, bool spustit)
{
    trasa_ = trasa;
    rychlostniTrasa_ = rychlostniTrasa;
    oblast_ = oblast;
    katalog_ = katalog;
    itinerar_ = itinerar;
    statistika_ = statistika;
    nazvy_ = nazvy;
    rychlost_ = rychlost;
    // Makes this a route run; spust and BExportClick decide by this pointer.
    denik_ = nullptr;
    return spustit && spust(titulek);
}

void TFExportHtml::PripravEmail(const std::string& titulek, const TTrasa* trasa, TOblast* oblast, TStat* katalog,
                                const TTabulka* itinerar, const TTabulka* statistika, const TNazvyKonstant* nazvy,
                                const TParametryRychlosti* rychlost)
{
    // The route's objects as a run of the dialog for the route takes them.
    Zobraz(titulek, trasa, nullptr, oblast, katalog, itinerar, statistika, nazvy, rychlost, false);
    ui_->ETitulek->setText(q(titulek));
    // No route for the speed profile was passed just above, so its box must not stay ticked from
    // an earlier run.
    ui_->CBRychlostniProfil->setChecked(false);
}

std::string TFExportHtml::Titulek() const
{
    return ui_->ETitulek->text().toStdString();
}

// Runs the dialog for its choices alone: with BExport hidden no file can be written from it. The
// title is handed back to spust, which would otherwise overwrite what the user typed.
void TFExportHtml::ZobrazVzhled()
{
    ui_->BExport->hide();
    spust(Titulek());
    ui_->BExport->show();
}

// The route pointers are cleared so that nothing from an earlier route run gets into the diary's
// pages.
bool TFExportHtml::ZobrazDenik(TDenik& denik, const std::string& titulek, TStat* katalog,
                               const TNazvyKonstant* nazvy, const TParametryRychlosti* rychlost,
                               std::function<QImage(int)> ikona)
{
    trasa_ = rychlostniTrasa_ = nullptr;
    oblast_ = nullptr;
    katalog_ = katalog;
    itinerar_ = statistika_ = nullptr;
    nazvy_ = nazvy;
    rychlost_ = rychlost;
    denik_ = &denik;
    ikona_ = std::move(ikona);
    const bool ok = spust(titulek);
    // exec ends only after the job has, so the diary and the picture function can be let go here.
    denik_ = nullptr;
    ikona_ = {};
    return ok;
}

// Needs the borrowed objects set beforehand, since they decide which controls are shown. It
// returns true only if a job succeeded during this run.
bool TFExportHtml::spust(const std::string& titulek)
{
    Ui::TFExportHtml& u = *ui_;
    exportovano_ = false;
    u.ETitulek->setText(q(titulek));
    // The order chosen by the user is kept; only the texts are built again.
    naplnPoradi(Volby().PoradiOddilu);  // the captions in the vocabulary given
    const bool denik = denik_ != nullptr;
    // A diary counts as having itineraries although itinerar_ is null.
    const bool sItinerarem = itinerar_ || denik;
    if (sItinerarem) {
        u.CBRychlostniProfil->setChecked(false);
        u.CBRychlostniProfil->hide();
    } else {
        // Both boxes are cleared for this run, because Volby reads hidden boxes too. The user's
        // ticks are kept aside and put back after exec, so a run without an itinerary does not
        // change the saved choices.
        pametItinerar_ = u.CBItinerar->isChecked();
        pametTrasa_ = u.CBTrasa->isChecked();
        u.CBItinerar->setChecked(false);
        u.CBTrasa->setChecked(false);
        u.CBItinerar->hide();
        u.CBTrasa->hide();
        u.CBRychlostniProfil->show();
    }
    // The path columns make sense only while unnamed crossings are listed. Otherwise they are
    // unticked and greyed; without settings they stay available.
    const bool nepojmenovane = !FNast || FNast->Nepojmenovane;
    for (int i = PrvniSloupecCesty; i <= PosledniSloupecCesty && i < u.CLBItinerar->count(); ++i) {
        QListWidgetItem* p = u.CLBItinerar->item(i);
        if (!nepojmenovane)
            p->setCheckState(Qt::Unchecked);
        p->setFlags(nepojmenovane ? p->flags() | Qt::ItemIsEnabled : p->flags() & ~Qt::ItemIsEnabled);
    }
    // vzhled() returns a reference, so the default folder is stored in the shared look and not
    // just used for this run.
    if (vzhled().Adresar.empty())
        vzhled().Adresar = "Obrazky";
    // A single route needs its region for a map. A diary job loads a map catalogue of its own, so
    // the box is available there too.
    const bool mapa = oblast_ || denik;
    u.CBMapa->setEnabled(mapa);
    // Disabling is not enough: Volby looks at the tick, not at whether the box can be used.
    if (!mapa)
        u.CBMapa->setChecked(false);
    u.GBDenik->setVisible(denik);
    (u.CBTrasa->isHidden() ? u.CBGpx : u.CBTrasa)->setFocus();
    u.LPocitadlo->hide();
    u.Progress->setValue(0);
    // Comes after all the hiding and showing, so the window shrinks or grows to what is left
    // visible.
    adjustSize();
    // Returns only when no job is running, because reject postpones closing until the job has
    // ended.
    exec();

    // Applies to cancelled runs as well as finished ones.
    if (!sItinerarem) {
        u.CBItinerar->show();
        u.CBTrasa->show();
        u.CBItinerar->setChecked(pametItinerar_);
        u.CBTrasa->setChecked(pametTrasa_);
    }
    if (exportovano_)
        bl::showMessage(Zpravy().FExportHtml.ExportUspesny, bl::MessageKind::Information);
    return exportovano_;
}

// Passes the borrowed pointers and the bar itself, so it is meant for writing on the UI thread.
// Jobs fill a structure of their own from copies.
TPodkladyStranky TFExportHtml::Podklady()
{
    TPodkladyStranky p;
    p.Trasa = trasa_;
    p.RychlostniTrasa = rychlostniTrasa_;
    p.Oblast = oblast_;
    p.Stat = katalog_;
    p.Itinerar = itinerar_;
    p.Statistika = statistika_;
    p.Nazvy = nazvy_;
    p.Nastaveni = FNast;
    p.Gpx = moznostiGpx();
    p.Prubeh = prubeh_.get();
    return p;
}

void TFExportHtml::BGpxClick()
{
    if (!FExportGPX)
        return;
    // FExportGPX is shared with other uses, so the start controls are switched for a diary and
    // switched back afterwards.
    FExportGPX->ZobrazStart(!denik_);
    FExportGPX->Zobraz();
    FExportGPX->ZobrazStart(true);
}

// A cancelled dialog returns false and leaves both soubor and the remembered folder as they were.
bool TFExportHtml::zeptejSeNaSoubor(std::string& soubor)
{
    TDialogUlozeni d;
    d.Titulek = q(Zpravy().FExportHtml.TitulekUlozeni);
    d.Filtr = q(Zpravy().FExportHtml.FiltrUlozeni);
    d.Pripona = QStringLiteral(".htm");  // what the page writer adds
    // The title is the suggested name, passed through UpravNazevSouboru because a title may hold
    // characters that a file name cannot.
    d.Nabidnuty = q(UpravNazevSouboru(ui_->ETitulek->text().toStdString()));
    d.Slozka = q(adresarUlozeni_);
    const QString s = VyberSouborKUlozeni(this, d);
    if (s.isEmpty())
        return false;
    adresarUlozeni_ = d.Slozka.toStdString();
    soubor = s.toStdString();
    return true;
}

// Builds one message: the heading, then each file on its own line, then the reason if there is
// one.
void TFExportHtml::ohlasChyby(const std::vector<std::string>& soubory, const std::string& chyba)
{
    std::string text = Zpravy().FExportHtml.Nezapsano;
    for (const std::string& s : soubory)
        text += "\n" + s;
    if (!chyba.empty())
        text += "\n" + chyba;
    bl::showMessage(text, bl::MessageKind::Error);
}

void TFExportHtml::BExportClick()
{
    Ui::TFExportHtml& u = *ui_;
    if (!FNast)
        return;
    // A copy, so the job is not affected by later changes of the look. With SirkaPlochy 600 a
    // picture 590 wide is cut to 580, because 600 < 590 + 20, while one of 580 stays. The cut
    // changes the spin boxes, so it must come before Volby() reads them.
    TVzhledStranky vzhled = this->vzhled();
    // The pictures fit the page's area; none ever goes below the smallest size.
    for (QSpinBox* sirka : {u.SESirkaMapy, u.SESirkaProfilu})
        if (vzhled.SirkaPlochy < sirka->value() + 20)
            sirka->setValue(std::max(sirka->minimum(), vzhled.SirkaPlochy - 20));
    if (vzhled.Adresar.empty()) {
        vzhled.Adresar = "Obrazky";
        // The local copy and the shared look both get the default, so the next export starts with
        // it too.
        this->vzhled().Adresar = vzhled.Adresar;
    }
    std::string soubor;
    if (!zeptejSeNaSoubor(soubor))
        return;
    // Taken after the file question, once all values are final. From here on the job works with
    // these values, not with the widgets.
    const TVolbyStranky volby = Volby();
    const std::string titulek = u.ETitulek->text().toStdString();
    const TMoznostiGpx gpx = moznostiGpx();
    if (denik_)
        zapisWebDeniku(volby, vzhled, soubor, titulek, gpx);
    else
        zapisStranku(volby, vzhled, soubor, titulek, gpx);
}

namespace {

// What a job writes with: copies made on the UI thread, which the job owns.
struct TKopieStranky {
    // An empty pointer or optional means that the caller gave no such object, and the job passes
    // null on.
    std::unique_ptr<TTrasa> Trasa;
    std::unique_ptr<TTrasa> RychlostniTrasa;
    std::optional<TTabulka> Itinerar;
    std::optional<TTabulka> Statistika;
    // Cannot show by itself whether a vocabulary was given, so the job carries the flag sNazvy
    // beside it.
    TNazvyKonstant Nazvy;
    std::unique_ptr<TFNast> Nastaveni;
};

// Held by shared_ptr in the job's function and in its picture callback, so the clean-up in the
// destructor runs when the last of them is gone.
struct TKopieDeniku {
    std::unique_ptr<TDenik> Denik;
    TNazvyKonstant Nazvy;
    std::unique_ptr<TFNast> Nastaveni;
    std::optional<TParametryRychlosti> Rychlost;
    std::vector<QImage> Ikony;
    ~TKopieDeniku()
    {
        // The copy's archive and the tracks it extracted go with it.
        if (!Denik)
            return;
        QFile::remove(QString::fromStdString(Denik->PracovniSoubor()));
        // Files are found by the prefix NahledWebu, which was also given to KopieProPraci. Any
        // other file named "temp_web.*" in that folder would be deleted too.
        const QDir slozka(QString::fromStdString(DocasnaSlozka()));
        for (const QString& f : slozka.entryList({QString::fromLatin1(NahledWebu) + ".*"}, QDir::Files))
            QFile::remove(slozka.filePath(f));
    }
    static constexpr const char* NahledWebu = "temp_web";
};

}  // namespace

void TFExportHtml::zapisStranku(const TVolbyStranky& volby, const TVzhledStranky& vzhled, const std::string& soubor,
                                const std::string& titulek, const TMoznostiGpx& gpx)
{
    // The region and the catalogue stay borrowed: the dialog is modal and
    // waits for its job, so nothing changes them while it runs.
    auto k = std::make_shared<TKopieStranky>();
    if (trasa_)
        k->Trasa = trasa_->Kopiruj(true);
    if (rychlostniTrasa_)
        k->RychlostniTrasa = rychlostniTrasa_->Kopiruj(true);
    if (itinerar_)
        k->Itinerar = *itinerar_;
    if (statistika_)
        k->Statistika = *statistika_;
    if (nazvy_)
        k->Nazvy = *nazvy_;
    // The job reads its own settings, so a change in the program's cannot reach it halfway.
    // BExportClick has made sure that FNast exists.
    k->Nastaveni = std::make_unique<TFNast>(*FNast);
    TZadaniStranky z;
    z.Cesta = soubor;
    z.Titulek = titulek;
    // An empty title field falls back to the name of the route.
    if (z.Titulek.empty() && trasa_)
        z.Titulek = trasa_->Nazev;
    z.Start = gpx.Start;
    z.Rychlost = gpx.Rychlost;
    // Options never confirmed start the track now, as their dialog shows.
    if (z.Start <= 0)
        z.Start = denik::Ted();
    const TRezimStranky rezim = email_ ? TRezimStranky::Email : TRezimStranky::Normalni;
    // Locks the controls before the job starts; each callback has to undo it first.
    behemZapisu(true);
    prace_->start(
        [k, volby, vzhled, z, rezim, gpx, oblast = oblast_, katalog = katalog_,
         sNazvy = nazvy_ != nullptr](bl::WorkerContext& c) {
            // Lives on the job's stack, and p keeps a pointer to it, which is enough because the
            // writing finishes inside this function.
            bl::WorkerProgress prubeh(c);
            TPodkladyStranky p;
            p.Trasa = k->Trasa.get();
            p.RychlostniTrasa = k->RychlostniTrasa.get();
            p.Oblast = oblast;
            p.Stat = katalog;
            p.Itinerar = k->Itinerar ? &*k->Itinerar : nullptr;
            p.Statistika = k->Statistika ? &*k->Statistika : nullptr;
            // Null tells the writer that no vocabulary was given, which a default-made copy would
            // hide.
            p.Nazvy = sNazvy ? &k->Nazvy : nullptr;
            p.Nastaveni = k->Nastaveni.get();
            p.Gpx = gpx;
            p.Prubeh = &prubeh;
            p.Zruseno = c.cancelFlag();
            return ZapisStrankuTrasy(p, volby, vzhled, rezim, z);
        },
        [this](TVysledekStranky v) {
            behemZapisu(false);
            if (v.Zruseno) {
                // Calls the base version directly: this is the closing that the override postponed
                // when Storno was pressed.
                QDialog::reject();
                emit ZapisSkoncil();
                return;
            }
            std::vector<std::string> soubory = v.Nezapsane;
            // The page itself heads the list when it was not written. If it was written and only
            // its companions failed, just those are listed.
            if (!v.Uspech() && !v.Zapsano)
                soubory.insert(soubory.begin(), v.Cesta);
            dokonciZapis(v.Uspech(), soubory, v.Chyba);
        },
        [this](const std::string& chyba) { chybaZapisu(chyba); });
}

void TFExportHtml::zapisWebDeniku(const TVolbyStranky& volby, const TVzhledStranky& vzhled, const std::string& soubor,
                                  const std::string& titulek, const TMoznostiGpx& gpx)
{
    // The job writes from a copy of the diary with an archive of its own
    // and reads the trips' maps into a catalogue of its own, so the diary
    // window's files and the program's catalogue are never touched.
    auto k = std::make_shared<TKopieDeniku>();
    k->Denik = denik_->KopieProPraci("temp_web.dnz", TKopieDeniku::NahledWebu);
    // Fails before behemZapisu, so the controls were never locked and the dialog can be used again
    // at once.
    if (!k->Denik) {
        ohlasChyby({soubor}, {});
        return;
    }
    if (nazvy_)
        k->Nazvy = *nazvy_;
    k->Nastaveni = std::make_unique<TFNast>(*FNast);
    if (rychlost_)
        k->Rychlost = *rychlost_;
    // The weather (0..6) and wind (7..11) pictures, drawn here.
    if (ikona_)
        for (int i = 0; i < 12; ++i)
            k->Ikony.push_back(ikona_(i));
    // Needed only for the message about an interrupted job, which names the folder and not the
    // file.
    const std::string slozka = QFileInfo(QString::fromStdString(soubor)).absolutePath().toStdString();
    behemZapisu(true);
    prace_->start(
        [k, volby, vzhled, soubor, titulek, gpx, sNazvy = nazvy_ != nullptr,
         pocitadlo = QPointer<QLabel>(ui_->LPocitadlo)](bl::WorkerContext& c) {
            bl::WorkerProgress prubeh(c);
            // Loaded inside the job, from the folder in the copied settings, and destroyed with
            // it; d only borrows it.
            TStat katalog;
            katalog.NactiHlavicky(k->Nastaveni->SlozkaMap);
            katalog.NactiObrys();
            TPodkladyDeniku d;
            d.Denik = k->Denik.get();
            d.Stat = &katalog;
            d.SlozkaMap = k->Nastaveni->SlozkaMap;
            d.Nazvy = sNazvy ? &k->Nazvy : nullptr;
            d.Nastaveni = k->Nastaveni.get();
            d.Rychlost = k->Rychlost ? &*k->Rychlost : nullptr;
            d.Gpx = gpx;
            // Hands out the pictures drawn beforehand, as ikona_ belongs to the UI thread. An
            // index outside the list gives an empty image.
            if (!k->Ikony.empty())
                d.Ikona = [k](int i) { return i >= 0 && size_t(i) < k->Ikony.size() ? k->Ikony[size_t(i)] : QImage(); };
            d.Prubeh = &prubeh;
            d.Zruseno = c.cancelFlag();
            d.Pocitadlo = [&c, pocitadlo](int j, int n) {
                // The writer calls this on the job's thread, while labels belong to the UI thread,
                // so the update is posted there. The QPointer covers a label destroyed before it
                // arrives. Trip 3 of 12 shows as "3/12", and n = 0 hides the label.
                c.post([pocitadlo, j, n] {
                    if (!pocitadlo)
                        return;
                    pocitadlo->setVisible(n > 0);
                    pocitadlo->setText(
                        q(NahradText(Zpravy().FExportHtml.Vylet, "#", std::to_string(j) + "/" + std::to_string(n))));
                });
            };
            return ZapisWebDeniku(d, volby, vzhled, soubor, titulek);
        },
        [this, slozka](TVysledekWebu v) {
            behemZapisu(false);
            if (v.Zruseno) {
                // The user is told which folder the interrupted site was going to before the
                // dialog closes.
                bl::showMessage(NahradText(Zpravy().FExportHtml.WebPrerusen, "#", slozka), bl::MessageKind::Warning);
                QDialog::reject();
                emit ZapisSkoncil();
                return;
            }
            dokonciZapis(v.Uspech(), v.Nezapsane, v.Chyba);
        },
        [this](const std::string& chyba) { chybaZapisu(chyba); });
}

// Expects the controls to be freed already. Success closes the dialog, while a failure keeps it
// open for another try unless Storno was pressed meanwhile.
void TFExportHtml::dokonciZapis(bool uspech, const std::vector<std::string>& nezapsane, const std::string& chyba)
{
    if (uspech) {
        exportovano_ = true;
        accept();
    } else {
        ohlasChyby(nezapsane, chyba);
        zavriPoStornu();
    }
    // Emitted last, when the dialog has already been closed or kept open.
    emit ZapisSkoncil();
}

void TFExportHtml::chybaZapisu(const std::string& chyba)
{
    // Done here because the worker's error callbacks call this method directly, unlike
    // dokonciZapis, whose callers have done it.
    behemZapisu(false);
    OhlasChybuPrace(chyba);
    zavriPoStornu();
    emit ZapisSkoncil();
}

bool TFExportHtml::Zapisuje() const { return prace_->isRunning(); }

// Covers a Storno that came too late to stop the job: the job ended with an error, and the wish to
// close is still carried out.
void TFExportHtml::zavriPoStornu()
{
    if (zavritPoZapisu_)
        QDialog::reject();
}

void TFExportHtml::reject()
{
    // Storno while the job runs stops it; the dialog closes once it has
    // ended, so no job outlives the run that borrowed the objects.
    if (Zapisuje()) {
        prace_->cancel();
        // Read by zavriPoStornu when the job ends; until then the dialog stays on the screen.
        zavritPoZapisu_ = true;
        // One request is enough. behemZapisu(false) turns the button on again.
        ui_->BStorno->setEnabled(false);
        return;
    }
    QDialog::reject();
}

// The two calls form a pair: the first records the state and the second restores it, so they must
// alternate.
void TFExportHtml::behemZapisu(bool zapisuje)
{
    // Only the bar and "BStorno" answer while writing; afterwards every
    // control is as it was.
    Ui::TFExportHtml& u = *ui_;
    if (zapisuje) {
        // Forgets a Storno from an earlier job, which would otherwise close the dialog after this
        // one's failure.
        zavritPoZapisu_ = false;
        zapnute_.clear();
        for (QWidget* w : findChildren<QWidget*>()) {
            // Disabling a direct child disables all it contains, so deeper widgets are passed
            // over. For the same reason the three exceptions must themselves be direct children,
            // or they would go dark with their container.
            if (w == u.BStorno || w == u.Progress || w == u.LPocitadlo || w->parentWidget() != this)
                continue;
            // The state is recorded before the change, so a control that was off before the job
            // stays off after it.
            zapnute_.emplace_back(w, w->isEnabled());
            w->setEnabled(false);
        }
        textStorna_ = u.BStorno->text();
        u.BStorno->setText(q(Zpravy().Cekani.Storno));
    } else {
        // A widget deleted meanwhile is passed over.
        for (const auto& [w, zapnuty] : zapnute_)
            if (w)
                w->setEnabled(zapnuty);
        zapnute_.clear();
        u.BStorno->setText(textStorna_);
        u.BStorno->setEnabled(true);
        u.LPocitadlo->hide();
        u.Progress->setValue(0);
    }
}

void TFExportHtml::NactiStav(const bl::IniStore& ini)
{
    // Loading starts from the present choices, not from defaults, and the result goes back through
    // NastavVolby, which also validates the section order.
    TVolbyStranky v = Volby();
    v.Nacti(ini);
    NastavVolby(v);
}

// Saves what the widgets show, which is why spust must restore the boxes it cleared for a run.
void TFExportHtml::UlozStav(bl::IniStore& ini) const { Volby().Uloz(ini); }
