/*
 * Runs the dialog that manages one region: lists of places, paths, objects and joinable maps, with
 * buttons to create, edit, delete, copy, paste, import and check. Zobraz binds the region through
 * Priprav, runs the window modally and returns zmeneno_, which the operations set when they alter
 * the region. Rows are bare pointers to records held elsewhere, so the lists are refreshed after a
 * change and emptied before the region is let go. Editors are reached through global pointers, and
 * zmenaVyberu disables buttons whose editor is absent.
 */
#include "editor/ui/TFAdmin.h"

#include "ui_TFAdmin.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>
#include <optional>

#include "editor/NastrojeVyvojare.h"
#include "editor/Rozdeleni.h"
#include "editor/Schranka.h"
#include "editor/SvyOblasti.h"
#include "editor/TNastrojeMapy.h"
#include "editor/ui/TFCesta.h"
#include "editor/ui/TFImportCest.h"
#include "editor/ui/TFKontrolor.h"
#include "editor/ui/TFMedia.h"
#include "editor/ui/TFMisto.h"
#include "editor/ui/TFObjekt.h"
#include "editor/ui/TFRozdeleni.h"
#include "editor/ui/TFSev.h"
#include "editor/ui/TFSrtm.h"
#include "editor/ui/TModelSeznamu.h"
#include "editor/ui/VyskyOblasti.h"
#include "editor/ui/TFSpojenaOblast.h"
#include "editor/ui/TFImportMist.h"
#include "editor/ui/TFImportObj.h"
#include "editor/ui/TFSrtmHran.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "model/Piktogramy.h"
#include "model/ui/DialogySouboru.h"
#include "model/ui/SirkaSloupcu.h"
#include "model/ui/TCekaniNaPraci.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUkazateleNaData.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "model/ui/PrubehListy.h"
#include "model/ui/RazeniSloupcu.h"
#include "platform/Dpi.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Worker.h"
#include "regions/MalaPismena.h"
#include "regions/TOblast.h"
#include "regions/THlavickaOblasti.h"
#include "regions/TStat.h"
#include "regions/Upravy.h"
#include "regions/ZmenyOblasti.h"
#include "regions/ui/TFOblast.h"
#include "routing/VyskovaSluzba.h"
#include "settings/TFNast.h"

TFAdmin* FAdmin = nullptr;

namespace {

constexpr std::string_view Sekce = "FAdmin";

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

// Built from the settings at the time of the call, so a change of the settings counts from the
// next request on; without settings a default service is used.
TVyskovaSluzba sluzba() { return FNast ? TVyskovaSluzba::ZNastaveni(*FNast) : TVyskovaSluzba{}; }
std::string slozkaMap() { return FNast ? FNast->SlozkaMap : std::string(); }

// The number keys of the lists' columns; the other columns sort by text.
bool klicMista(const void* z, int sloupec, double& k)
{
    const auto* u = static_cast<const TUzel*>(z);
    switch (sloupec) {
    case 1: k = u->ID; return true;
    case 3: k = u->Dulezitost; return true;
    case 4: k = u->Vyska; return true;
    case 5: k = u->Y; return true;
    case 6: k = u->X; return true;
    case 8: k = u->SeznamDat->PocetFotek(); return true;
    case 9: k = u->SeznamDat->PocetTextu(); return true;
    default: return false;
    }
}

bool klicCesty(const void* z, int sloupec, double& k)
{
    const auto* h = static_cast<const THrana*>(z);
    switch (sloupec) {
    case 0: k = h->ID; return true;
    case 3: k = h->Delka; return true;
    case 4: k = h->TypCesty; return true;
    case 5: k = h->ZnaceniPesi; return true;
    case 6: k = h->ZnaceniCyklo; return true;
    case 10: k = h->BodyProfilu->Pocet(); return true;
    case 11: k = h->BodyTvaru->Pocet(); return true;
    default: return false;
    }
}

bool klicObjektu(const void* z, int sloupec, double& k)
{
    const auto* e = static_cast<const TEntita*>(z);
    switch (sloupec) {
    case 1: k = e->ID; return true;
    case 2: k = e->TypObjektu; return true;
    case 4: k = e->BodyTvaru->Pocet(); return true;
    default: return false;
    }
}

// The developer tools' one-line question; nothing when it was cancelled.
std::optional<std::string> zeptejSe(QWidget* okno, const std::string& titulek, const std::string& vyzva,
                                    const std::string& vychozi = {})
{
    QInputDialog d(okno);
    d.setObjectName(QStringLiteral("InputBox"));
    d.setWindowTitle(q(titulek));
    d.setLabelText(q(vyzva));
    d.setTextValue(q(vychozi));
    // Room for a name or an address as typed.
    d.resize(std::max(d.sizeHint().width(), d.fontMetrics().averageCharWidth() * 40), d.sizeHint().height());
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    // A confirmed but empty box gives an empty string, which is not the same as the nullopt of a
    // cancel. Callers that need a value must test for both.
    return s(d.textValue().trimmed());
}

void nastavSeznam(QTreeView* v, TModelSeznamu* m)
{
    v->setModel(m);
    // Qt's own sorting is not switched on here. A click on the header goes to KlikNaHlavicku, and
    // serad then sorts the model and sets the indicator.
    v->header()->setSectionsClickable(true);
    v->header()->setSortIndicatorShown(true);
}

}  // namespace

TFAdmin::TFAdmin(QWidget* rodic, const int* koeficientDelky) : QDialog(rodic), koeficientDelky_(koeficientDelky)
{
    ui_ = std::make_unique<Ui::TFAdmin>();
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    const int ppi = bl::dpiX(this);
    // The sizes are meant for 96 dpi. At 144 dpi the minimum of 652 by 260 becomes 978 by 390.
    setMinimumSize(QSize(652, 260) * ppi / 96);
    // The tabs' bars hold every caption at full length.
    resize(QSize(1020, 380) * ppi / 96);
    for (QLineEdit* e : {ui_->EUzel, ui_->EUzel1, ui_->EUzel2, ui_->EObjekt})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 8);
    prubeh_ = std::make_unique<TPrubehListy>(ui_->Progress);
    // A hidden work box: kopiruj and vloz pass the record's text through it on its way to and from
    // the clipboard.
    ui_->ESchranka->hide();

    // The columns' captions are the form's, a property of each list.
    const auto sloupce = [](const QTreeView* v) { return v->property("Sloupce").toStringList(); };
    mista_ = new TModelSeznamu(sloupce(ui_->LVUzly), klicMista, this);
    cesty_ = new TModelSeznamu(sloupce(ui_->LVHrany), klicCesty, this);
    objekty_ = new TModelSeznamu(sloupce(ui_->LVEntity), klicObjektu, this);
    // Without a key function this list has no numeric columns.
    oblasti_ = new TModelSeznamu(sloupce(ui_->LVOblasti), {}, this);
    // The rows' texts are made when shown or sorted by.
    mista_->NastavTexty([this](const void* z, int sloupec) {
        return static_cast<const TUzel*>(z)->SloupecSeznamu(nazvy_, sloupec);
    });
    cesty_->NastavTexty(
        [](const void* z, int sloupec) { return static_cast<const THrana*>(z)->SloupecSeznamu(sloupec); });
    objekty_->NastavTexty([this](const void* z, int sloupec) {
        return static_cast<const TEntita*>(z)->SloupecSeznamu(nazvy_, sloupec);
    });
    const auto klice = std::make_shared<TKliceRazeni>();
    for (TModelSeznamu* m : {mista_, cesty_, objekty_, oblasti_})
        m->NastavKlice(klice);
    piktogramy_ = std::make_unique<TPiktogramy>(bl::smallIconPx(ppi), TSeznamPiktogramu::Itinerar);
    // Sized once and not resized later, because ikona hands out pointers to the elements, and a
    // reallocation would leave those dangling.
    ikony_.resize(piktogram::PocetItinerare);
    mista_->NastavIkony([this](const void* z, int sloupec) {
        return sloupec == 0 ? ikona(static_cast<const TUzel*>(z)->TypMista) : nullptr;
    });
    cesty_->NastavIkony([this](const void* z, int sloupec) -> const QIcon* {
        const auto* h = static_cast<const THrana*>(z);
        switch (sloupec) {
        case 4: return ikona(piktogram::TypCesty + h->TypCesty);
        // A marking of 0 means none and shows no picture. A marking of 3 shows the picture three
        // places after the base index.
        case 5: return h->ZnaceniPesi > 0 ? ikona(piktogram::ZnaceniPesi + h->ZnaceniPesi) : nullptr;
        case 6: return h->ZnaceniCyklo > 0 ? ikona(piktogram::ZnaceniCyklo + h->ZnaceniCyklo) : nullptr;
        default: return nullptr;
        }
    });
    nastavSeznam(ui_->LVUzly, mista_);
    nastavSeznam(ui_->LVHrany, cesty_);
    nastavSeznam(ui_->LVEntity, objekty_);
    nastavSeznam(ui_->LVOblasti, oblasti_);
    ui_->LVOblasti->setColumnWidth(0, 220 * ppi / 96);
    for (int i : {4, 5, 6})
        ui_->LVHrany->setColumnWidth(i, 40 * ppi / 96);
    // The joinable maps start sorted by their first column in descending order. This entry is not
    // part of the saved state, so a new window begins with it again.
    razeni_[3] = {0, false};
    ui_->BCVTZ->setText(QStringLiteral("Import CV"));

    // This must come after nastavSeznam: a view gets its selection model together with its model,
    // and a later setModel would replace the one connected here.
    for (QTreeView* v : {ui_->LVUzly, ui_->LVHrany, ui_->LVEntity, ui_->LVOblasti}) {
        connect(v->header(), &QHeaderView::sectionClicked, this, [this, v](int i) { KlikNaHlavicku(v, i); });
        connect(v->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TFAdmin::zmenaVyberu);
        v->installEventFilter(this);
    }
    // Lists follow the filter boxes at every keystroke. The two boxes for the ends of a path lead
    // to the same fill, which reads both texts.
    connect(ui_->EUzel, &QLineEdit::textChanged, this, [this] { NaplnMista(); });
    connect(ui_->EUzel1, &QLineEdit::textChanged, this, [this] { NaplnCesty(); });
    connect(ui_->EUzel2, &QLineEdit::textChanged, this, [this] { NaplnCesty(); });
    connect(ui_->EObjekt, &QLineEdit::textChanged, this, [this] { NaplnObjekty(); });

    connect(ui_->BNovyUzel, &QPushButton::clicked, this, &TFAdmin::novyUzel);
    connect(ui_->BUpravUzel, &QPushButton::clicked, this, &TFAdmin::upravUzel);
    connect(ui_->LVUzly, &QTreeView::doubleClicked, this, &TFAdmin::upravUzel);
    connect(ui_->BSmazUzel, &QPushButton::clicked, this, &TFAdmin::smazUzel);
    connect(ui_->BKopirujUzel, &QPushButton::clicked, this, [this] {
        // A null from vybrany covers both no selection and several rows, so a copy is made of
        // exactly one record.
        if (const auto* u = static_cast<const TUzel*>(vybrany(ui_->LVUzly)))
            kopiruj(u->UlozDoTextu());
    });
    connect(ui_->BVlozUzel, &QPushButton::clicked, this, [this] { vloz(0); });
    connect(ui_->BImportSvu, &QPushButton::clicked, this, &TFAdmin::importSvu);
    connect(ui_->BNovaHrana, &QPushButton::clicked, this, &TFAdmin::novaHrana);
    connect(ui_->BUpravHranu, &QPushButton::clicked, this, &TFAdmin::upravHranu);
    connect(ui_->LVHrany, &QTreeView::doubleClicked, this, &TFAdmin::upravHranu);
    connect(ui_->BSmazHranu, &QPushButton::clicked, this, &TFAdmin::smazHranu);
    connect(ui_->BKopirujHranu, &QPushButton::clicked, this, [this] {
        if (const auto* h = static_cast<const THrana*>(vybrany(ui_->LVHrany)))
            kopiruj(h->UlozDoTextu());
    });
    connect(ui_->BVlozHranu, &QPushButton::clicked, this, [this] { vloz(1); });
    connect(ui_->BRozdelit, &QPushButton::clicked, this, &TFAdmin::rozdel);
    connect(ui_->BSmazEntitu, &QPushButton::clicked, this, &TFAdmin::smazEntity);
    connect(ui_->BKopirujEntitu, &QPushButton::clicked, this, [this] {
        if (const auto* e = static_cast<const TEntita*>(vybrany(ui_->LVEntity)))
            kopiruj(e->UlozDoTextu());
    });
    connect(ui_->BNovaOblast, &QPushButton::clicked, this, &TFAdmin::novaOblast);
    connect(ui_->BUpravOblast, &QPushButton::clicked, this, &TFAdmin::upravOblast);
    connect(ui_->LVOblasti, &QTreeView::doubleClicked, this, &TFAdmin::upravOblast);
    connect(ui_->BSmazOblast, &QPushButton::clicked, this, &TFAdmin::smazOblasti);
    connect(ui_->BZavrit, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->BitBtn2, &QPushButton::clicked, this, &TFAdmin::kontrola);
    connect(ui_->BAdminMedii, &QPushButton::clicked, this, &TFAdmin::media);
    connect(ui_->BImportUzlu, &QPushButton::clicked, this, [this] { importuj(0); });
    connect(ui_->BImportHran, &QPushButton::clicked, this, [this] { importuj(1); });
    connect(ui_->BImportEntit, &QPushButton::clicked, this, [this] { importuj(2); });
    connect(ui_->BCVTZ, &QPushButton::clicked, this, &TFAdmin::importCv);
    connect(ui_->Button11, &QPushButton::clicked, this, &TFAdmin::vyskyMist);
    connect(ui_->Button12, &QPushButton::clicked, this, &TFAdmin::profilyCest);
    connect(ui_->BNovaEntita, &QPushButton::clicked, this, &TFAdmin::novyObjekt);
    connect(ui_->BUpravEntitu, &QPushButton::clicked, this, &TFAdmin::upravObjekt);
    connect(ui_->LVEntity, &QTreeView::doubleClicked, this, &TFAdmin::upravObjekt);
    connect(ui_->BVlozEntitu, &QPushButton::clicked, this, [this] { vloz(2); });
    pripojNastroje();
    // No selection signal has come yet, so the buttons get their first state here.
    zmenaVyberu();
    RegistrujFormular(this, QStringLiteral("FAdmin_1"));
}

TFAdmin::~TFAdmin()
{
    // The global pointer is cleared only when it names this window, so destroying another instance
    // does not take it away from the one in use.
    if (FAdmin == this)
        FAdmin = nullptr;
}

const QIcon* TFAdmin::ikona(int index)
{
    // Null tells the model that the cell has no picture. Otherwise the icon is made on first
    // request and kept in ikony_, so painting many rows converts a picture once.
    if (index < 0 || index >= int(ikony_.size()) || !piktogramy_->MaObrazek(index))
        return nullptr;
    QIcon& ik = ikony_[size_t(index)];
    if (ik.isNull())
        ik = QIcon(QPixmap::fromImage(piktogramy_->Obrazek(index)));
    return &ik;
}

// The cast relies on nastavSeznam having given the view a TModelSeznamu; a view with another model
// must not be passed here.
TModelSeznamu* TFAdmin::Model(QTreeView* seznam) const { return static_cast<TModelSeznamu*>(seznam->model()); }

TFAdmin::TRazeni& TFAdmin::razeni(QTreeView* seznam)
{
    if (seznam == ui_->LVUzly)
        return razeni_[0];
    if (seznam == ui_->LVHrany)
        return razeni_[1];
    if (seznam == ui_->LVEntity)
        return razeni_[2];
    // Any other view counts as the list of joinable maps, so a fifth list would need its own
    // branch above.
    return razeni_[3];
}

bool TFAdmin::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    const int k = static_cast<QKeyEvent*>(e)->key();
    // Keys act through the buttons and so obey the enabled states that zmenaVyberu sets. True is
    // returned for a disabled button as well, so that Enter in a list does not travel on to the
    // dialog's default button.
    const auto stisk = [](QPushButton* b) {
        if (b->isEnabled())
            b->click();
        return true;
    };
    struct {
        QObject* seznam;
        QPushButton *upravit, *vytvorit, *odstranit;
    } const tlacitka[] = {{ui_->LVUzly, ui_->BUpravUzel, ui_->BNovyUzel, ui_->BSmazUzel},
                          {ui_->LVHrany, ui_->BUpravHranu, ui_->BNovaHrana, ui_->BSmazHranu},
                          {ui_->LVEntity, ui_->BUpravEntitu, ui_->BNovaEntita, ui_->BSmazEntitu},
                          {ui_->LVOblasti, ui_->BUpravOblast, ui_->BNovaOblast, ui_->BSmazOblast}};
    for (const auto& t : tlacitka) {
        if (o != t.seznam)
            continue;
        if (k == Qt::Key_Return || k == Qt::Key_Enter)
            return stisk(t.upravit);
        if (k == Qt::Key_Insert)
            return stisk(t.vytvorit);
        if (k == Qt::Key_Delete)
            return stisk(t.odstranit);
    }
    return QDialog::eventFilter(o, e);
}

// --- a run ------------------------------------------------------------------------------

bool TFAdmin::Zobraz(TOblast* oblast, TStat* stat, const TTrasa* trasa, const TNazvyKonstant& nazvy)
{
    if (!oblast)
        return false;
    Priprav(oblast, stat, trasa, nazvy);
    ui_->PC->setCurrentWidget(ui_->TSMista);
    ui_->EUzel->setFocus();
    // Kept so that the region's name can be taken off again; without that the caption would grow
    // with each run.
    const QString titulek = windowTitle();
    setWindowTitle(titulek + QStringLiteral(" : ") + q(oblast->Nazev));
    exec();
    setWindowTitle(titulek);
    const bool vysledek = zmeneno_;
    // The rows point at records of the region, which the caller may free after the return. They
    // are dropped before the window forgets the region.
    for (TModelSeznamu* m : {mista_, cesty_, objekty_, oblasti_})
        m->Napln({});
    oblast_ = nullptr;
    stat_ = nullptr;
    trasa_ = nullptr;
    return vysledek;
}

void TFAdmin::Priprav(TOblast* oblast, TStat* stat, const TTrasa* trasa, const TNazvyKonstant& nazvy)
{
    oblast_ = oblast;
    stat_ = stat;
    trasa_ = trasa;
    nazvy_ = nazvy;
    zmeneno_ = false;
    // The last filters belong to the region shown before. Its rows must not be narrowed for the
    // new one, even if the revision numbers happen to agree.
    filtrMist_ = filtrCest_ = filtrObjektu_ = {};
    for (QLineEdit* e : {ui_->EUzel, ui_->EUzel1, ui_->EUzel2, ui_->EObjekt}) {
        // Clearing a box would start a fill through textChanged. With the signals blocked, the
        // lists are filled once each below, when the boxes are empty.
        const QSignalBlocker b(e);
        e->clear();
    }
    NaplnMista();
    NaplnCesty();
    NaplnObjekty();
    NaplnPripojitelneMapy();
}

void TFAdmin::NaplnMista()
{
    if (!oblast_)
        return;
    // Without settings the lists count as full.
    const bool vse = !FNast || FNast->UplneSeznamy;
    // The search and the narrowing both expect a text in small letters, so it is converted once
    // for the two.
    const std::string text = MalaPismena(s(ui_->EUzel->text()));
    if (zuzeni(filtrMist_, text, vse)) {
        // Narrowing takes rows out in place and leaves the rest in their order, so no sort
        // follows. A fresh search brings rows in the region's order and has to be sorted.
        mista_->Ponech(
            [&text](const void* z) { return ZacinaMalymi(static_cast<const TUzel*>(z)->NazevNeboId(), text); });
    } else {
        mista_->NaplnZaznamy(oblast_->VyhledejZaznamyUzlu(text, vse, prubeh_.get(), 100));
        serad(ui_->LVUzly);
    }
    // The revision is kept with the text, so that a later change of the region rules out narrowing
    // and leads to a new search.
    filtrMist_ = {text, oblast_->Revize()};
    SloupceDoSirky(ui_->LVUzly);
    zmenaVyberu();
    ui_->Progress->setValue(0);
}

// Tells whether the present rows suffice for the new text. With an unchanged revision, "prah"
// after "pra" narrows, while "pr" after "pra" or "kra" after "pra" needs a new search. An
// unchanged text does not count as narrowing either, so calling a fill again rereads the region.
// After an empty text the rows are used only when full lists are on.
bool TFAdmin::zuzeni(const TFiltr& minule, const std::string& text, bool vse) const
{
    // The rows of the last text hold every row of a longer one, sorted.
    return minule.Revize == oblast_->Revize() && text.size() > minule.Text.size() && text.starts_with(minule.Text) &&
           (vse || !minule.Text.empty());
}

void TFAdmin::NaplnCesty()
{
    if (!oblast_)
        return;
    const bool vse = !FNast || FNast->UplneSeznamy;
    const std::string t1 = MalaPismena(s(ui_->EUzel1->text())), t2 = MalaPismena(s(ui_->EUzel2->text()));
    // Both texts typed on from the last ones: the rows only narrow.
    const bool zuzit = filtrCest_.Revize == oblast_->Revize() && t1.starts_with(filtrCest_.Text) &&
                       t2.starts_with(filtrCest2_) &&
                       t1.size() + t2.size() > filtrCest_.Text.size() + filtrCest2_.size() &&
                       (vse || !filtrCest_.Text.empty() || !filtrCest2_.empty());
    if (zuzit) {
        const auto zacina = [](const TUzel* u, const std::string& t) {
            // An empty text accepts any end, even a missing one, while a typed text needs a place
            // to compare with.
            return t.empty() || (u && ZacinaMalymi(u->NazevNeboId(), t));
        };
        cesty_->Ponech([&](const void* z) {
            const auto* h = static_cast<const THrana*>(z);
            // A path has no preferred direction here: the two texts may match its ends either way
            // round.
            return (zacina(h->Uzel1, t1) && zacina(h->Uzel2, t2)) || (zacina(h->Uzel2, t1) && zacina(h->Uzel1, t2));
        });
    } else {
        cesty_->NaplnZaznamy(oblast_->VyhledejZaznamyHran(t1, t2, vse, prubeh_.get(), 100));
        serad(ui_->LVHrany);
    }
    filtrCest_ = {t1, oblast_->Revize()};
    filtrCest2_ = t2;
    SloupceDoSirky(ui_->LVHrany);
    zmenaVyberu();
    ui_->Progress->setValue(0);
}

void TFAdmin::NaplnObjekty()
{
    if (!oblast_)
        return;
    const bool vse = !FNast || FNast->UplneSeznamy;
    const std::string text = MalaPismena(s(ui_->EObjekt->text()));
    if (zuzeni(filtrObjektu_, text, vse)) {
        objekty_->Ponech(
            [&text](const void* z) { return ZacinaMalymi(static_cast<const TEntita*>(z)->NazevNeboId(), text); });
    } else {
        objekty_->NaplnZaznamy(oblast_->VyhledejZaznamyEntit(text, vse, prubeh_.get(), 100));
        serad(ui_->LVEntity);
    }
    filtrObjektu_ = {text, oblast_->Revize()};
    SloupceDoSirky(ui_->LVEntity);
    zmenaVyberu();
    ui_->Progress->setValue(0);
}

void TFAdmin::NaplnPripojitelneMapy()
{
    std::vector<TModelSeznamu::TRadek> r;
    if (oblast_ && oblast_->Spoje) {
        // Stands in when there is no state to take the headers from. It only has to last while the
        // texts are made, as the rows keep the finished texts.
        THlavicky prazdne;
        const THlavicky& hlavicky = stat_ ? stat_->VsechnyOblasti : prazdne;
        // Unlike in the other lists, the texts are made now and stored with the rows, so a changed
        // entry shows only after this fill has run again.
        for (const auto& spoj : *oblast_->Spoje)
            r.push_back({spoj.get(), spoj->SloupceSeznamu(nazvy_, hlavicky)});
    }
    oblasti_->Napln(std::move(r));
    serad(ui_->LVOblasti);
    SloupceDoSirky(ui_->LVOblasti);
}

void TFAdmin::serad(QTreeView* seznam)
{
    const TRazeni& r = razeni(seznam);
    Model(seznam)->Serad(r.Sloupec, r.Vzestupne);
    seznam->header()->setSortIndicator(r.Sloupec, r.Vzestupne ? Qt::AscendingOrder : Qt::DescendingOrder);
    // The buttons are worked out anew, since the selection may not be what it was before the sort.
    zmenaVyberu();
}

void TFAdmin::KlikNaHlavicku(QTreeView* seznam, int sloupec)
{
    TRazeni& r = razeni(seznam);
    PrepniRazeni(sloupec, r.Sloupec, r.Vzestupne);
    // Remembered as a record and not as a row number, because the sort moves the rows. With
    // several rows selected this is null, and none is selected again afterwards.
    const void* vybrany = this->vybrany(seznam);
    serad(seznam);
    if (vybrany)
        vyber(seznam, vybrany);
}

// Gives the record of the selected row, or null unless exactly one row is selected. Single-record
// actions rest on this, so a null result is their signal to do nothing.
const void* TFAdmin::vybrany(QTreeView* seznam) const
{
    const QModelIndexList v = seznam->selectionModel()->selectedRows();
    return v.size() == 1 ? Model(seznam)->Zaznam(v.front().row()) : nullptr;
}

// Finds the record's row and selects it, makes it current and scrolls to it. A record that is not
// listed, for example because the filter dropped it, leaves the selection alone.
void TFAdmin::vyber(QTreeView* seznam, const void* zaznam)
{
    const int i = Model(seznam)->Radek(zaznam);
    if (i < 0)
        return;
    const QModelIndex index = Model(seznam)->index(i, 0);
    seznam->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    seznam->setCurrentIndex(index);
    seznam->scrollTo(index);
}

// Sets the buttons from two conditions: how many rows are selected and whether the dialog behind
// the button exists. It runs after selection changes, fills and sorts, and has to be called by
// hand where rows are removed without one of these.
void TFAdmin::zmenaVyberu()
{
    const auto pocet = [](QTreeView* v) { return int(v->selectionModel()->selectedRows().size()); };
    const bool misto = pocet(ui_->LVUzly) == 1, cesta = pocet(ui_->LVHrany) == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->BUpravUzel, ui_->BSmazUzel, ui_->BKopirujUzel})
        w->setEnabled(misto && (w != ui_->BUpravUzel || FMisto));
    // Splitting a path opens two dialogs, one for the point and one for the new place, so it needs
    // both.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->BUpravHranu, ui_->BSmazHranu, ui_->BKopirujHranu, ui_->BRozdelit})
        w->setEnabled(cesta && (w != ui_->BUpravHranu || FCesta) && (w != ui_->BRozdelit || (FRozdeleni && FMisto)));
    // Objects, like the joinable maps further down, can be deleted several at a time, while
    // copying and editing take exactly one.
    ui_->BSmazEntitu->setEnabled(pocet(ui_->LVEntity) >= 1);
    ui_->BKopirujEntitu->setEnabled(pocet(ui_->LVEntity) == 1);
    ui_->BUpravEntitu->setEnabled(pocet(ui_->LVEntity) == 1 && FObjekt);
    ui_->BNovaEntita->setEnabled(FObjekt);
    ui_->BVlozEntitu->setEnabled(FObjekt);
    ui_->BitBtn2->setEnabled(FKontrolor);
    ui_->BAdminMedii->setEnabled(FMedia);
    ui_->BImportUzlu->setEnabled(FImportMist);
    ui_->BImportHran->setEnabled(FImportCest);
    ui_->BImportEntit->setEnabled(FImportObj);
    ui_->Button11->setEnabled(FSrtm);
    ui_->Button12->setEnabled(FSrtmHran);
    ui_->BUpravOblast->setEnabled(pocet(ui_->LVOblasti) == 1 && FSpojenaOblast);
    ui_->BSmazOblast->setEnabled(pocet(ui_->LVOblasti) >= 1);
    ui_->BNovyUzel->setEnabled(FMisto);
    ui_->BVlozUzel->setEnabled(FMisto);
    ui_->BNovaHrana->setEnabled(FCesta);
    ui_->BVlozHranu->setEnabled(FCesta);
    ui_->BNovaOblast->setEnabled(FSpojenaOblast);
    ui_->BImportSvu->setEnabled(FOblast);
}

// Brings one record's row up to date, adding the row if there is none. A new or edited record
// therefore stays visible even when the filter text does not match it. The selection comes last,
// since sorting may move the row.
void TFAdmin::obnovRadek(QTreeView* seznam, const void* zaznam)
{
    // The row's texts come from the record as it is now.
    TModelSeznamu* m = Model(seznam);
    const int i = m->Radek(zaznam);
    if (i >= 0)
        m->Nahrad(i, {zaznam, {}});
    else
        m->Pridej({zaznam, {}});
    serad(seznam);
    SloupceDoSirky(seznam);
    vyber(seznam, zaznam);
}

// --- places --------------------------------------------------------------------------------

void TFAdmin::novyUzel()
{
    if (!oblast_ || !FMisto)
        return;
    auto misto = std::make_unique<TUzel>();
    const TDialogMista dialog = [this](TUzel* m, int rezim) {
        return FMisto && FMisto->Zobraz(rezim, oblast_, m, stat_, nazvy_);
    };
    // Ownership goes into the call. The pointer that comes back is the finished place; null means
    // that the editor refused it and the lists stay as they were.
    if (TUzel* m = TNastrojeMapy::DokonciMisto(*oblast_, std::move(misto), dialog)) {
        obnovRadek(ui_->LVUzly, m);
        zmeneno_ = true;
    }
}

void TFAdmin::upravUzel()
{
    // Models hand out const records. The region holds them as changeable objects, so the const can
    // be cast away for the editor.
    auto* m = const_cast<TUzel*>(static_cast<const TUzel*>(vybrany(ui_->LVUzly)));
    if (!m || !FMisto || !FMisto->Zobraz(1, oblast_, m, stat_, nazvy_))
        return;
    // The name may have changed: the place keeps its entry while the name
    // order allows, and the edit is told to the region, so the search's copy
    // of the graph follows it instead of being made again.
    {
        // The block limits the life of zmena, so the change is closed before the list reads the
        // place again.
        TZmenaOblasti zmena(*oblast_);
        oblast_->Uzly.ZaradPodleNazvu(m);
        zmena.Misto(m);
    }
    obnovRadek(ui_->LVUzly, m);
    zmeneno_ = true;
}

void TFAdmin::smazUzel()
{
    auto* m = const_cast<TUzel*>(static_cast<const TUzel*>(vybrany(ui_->LVUzly)));
    if (!m)
        return;
    const auto& z = Zpravy().FAdmin;
    // A false result means that the place stays, so neither the row nor the change flag is
    // touched.
    if (!oblast_->OdstranUzel(m, trasa_, FNast ? FNast->SlozkaMap : std::string(), prubeh_.get(),
                              z.OdstranMistoVNoveTrase, z.OdstranMistoVarovani))
        return;
    mista_->Odeber(mista_->Radek(m));
    // Its paths went with it, or were joined into one.
    NaplnCesty();
    zmeneno_ = true;
}

// --- paths -----------------------------------------------------------------------------------

void TFAdmin::novaHrana()
{
    if (!oblast_ || !FCesta)
        return;
    // The path joins the region before its editor opens, so the editor works on a path the region
    // already holds. If the edit is refused, OdeberPosledni takes out the last path, which must
    // still be this one, and it is deleted here.
    auto* h = new THrana();
    oblast_->Hrany.Pridej(h);
    if (!FCesta->Zobraz(0, oblast_, stat_, h, nazvy_)) {
        oblast_->Hrany.OdeberPosledni();
        delete h;
        return;
    }
    obnovRadek(ui_->LVHrany, h);
    zmeneno_ = true;
}

void TFAdmin::upravHranu()
{
    auto* h = const_cast<THrana*>(static_cast<const THrana*>(vybrany(ui_->LVHrany)));
    if (!h || !FCesta || !FCesta->Zobraz(1, oblast_, stat_, h, nazvy_))
        return;
    obnovRadek(ui_->LVHrany, h);
    zmeneno_ = true;
}

void TFAdmin::smazHranu()
{
    auto* h = const_cast<THrana*>(static_cast<const THrana*>(vybrany(ui_->LVHrany)));
    if (!h)
        return;
    const auto& z = Zpravy().FAdmin;
    // As with places, the region decides whether the removal goes ahead, and the row is taken out
    // only after it has.
    if (!oblast_->OdstranHranu(h, trasa_, FNast ? FNast->SlozkaMap : std::string(), prubeh_.get(),
                               z.OdstranCestuVNoveTrase, z.OdstranCestuVarovani))
        return;
    cesty_->Odeber(cesty_->Radek(h));
    zmeneno_ = true;
}

void TFAdmin::rozdel()
{
    auto* h = const_cast<THrana*>(static_cast<const THrana*>(vybrany(ui_->LVHrany)));
    if (!h || !FRozdeleni || !FMisto)
        return;
    TNastrojeMapy nastroje;
    nastroje.NastavDelenouCestu(h);
    // The new place has no position yet: the dialog proposes the middle, and
    // the place editor the point there on the path, at its profile's height.
    const TDialogRozdeleni dialog = [](THrana* cesta, TUzel* misto, double& km, int& tam, int& zpet) {
        if (!FRozdeleni || !FRozdeleni->Zobraz(cesta, nullptr, km, tam, zpet))
            return false;
        const rozdeleni::TBodDeleni b = rozdeleni::BodDeleni(*cesta, km);
        misto->X = b.X;
        misto->Y = b.Y;
        misto->Vyska = b.Vyska;
        return true;
    };
    const TDialogMista dialogMista = [this](TUzel* m, int rezim) {
        return FMisto && FMisto->Zobraz(rezim, oblast_, m, stat_, nazvy_);
    };
    auto misto = std::make_unique<TUzel>();
    // The address is kept because the pointer is moved away below. It is used again only after the
    // split has succeeded.
    TUzel* m = misto.get();
    if (!nastroje.RozdelCestuNovymMistem(*oblast_, std::move(misto), dialog, dialogMista))
        return;
    // Both halves and the place show whatever the filters hold.
    obnovRadek(ui_->LVUzly, m);
    // The original path remains as one of the halves, and the other is found among the paths of
    // the new place. The original comes last, so it is the path left selected: obnovRadek selects
    // the row it refreshes.
    for (const THrana* c : m->HranyUzlu)
        if (c != h)
            obnovRadek(ui_->LVHrany, c);
    obnovRadek(ui_->LVHrany, h);
    zmeneno_ = true;
}

// --- objects ----------------------------------------------------------------------------------

void TFAdmin::smazEntity()
{
    const QModelIndexList v = ui_->LVEntity->selectionModel()->selectedRows();
    if (v.isEmpty() ||
        bl::showMessage(Zpravy().FAdmin.OdstranitObjekt, bl::MessageKind::Question, bl::ButtonsYesNo) != bl::AnswerYes)
        return;
    // The records are collected first because removing a row shifts those below it: with rows 2
    // and 5 selected, removing row 2 turns row 5 into row 4.
    std::vector<TEntita*> smazat;
    for (const QModelIndex& i : v)
        smazat.push_back(const_cast<TEntita*>(static_cast<const TEntita*>(objekty_->Zaznam(i.row()))));
    for (TEntita* e : smazat) {
        // The row goes before the object, so the list does not hold a pointer to an object already
        // removed from the region.
        objekty_->Odeber(objekty_->Radek(e));
        oblast_->OdstranEntitu(e);
    }
    zmeneno_ = true;
    zmenaVyberu();
}

void TFAdmin::novyObjekt()
{
    if (!oblast_ || !FObjekt)
        return;
    TNastrojeMapy nastroje;
    nastroje.ZacniObjekt();
    TEntita* e = nullptr;
    const TDialogObjektu dialog = [this, &e](TEntita* objekt, int rezim) {
        // DokonciObjekt reports only success or failure, so the callback notes which object was
        // edited; its row is needed afterwards.
        e = objekt;
        return FObjekt && FObjekt->Zobraz(rezim, oblast_, stat_, objekt, nazvy_);
    };
    if (!nastroje.DokonciObjekt(*oblast_, dialog))
        return;
    obnovRadek(ui_->LVEntity, e);
    zmeneno_ = true;
}

void TFAdmin::upravObjekt()
{
    auto* e = const_cast<TEntita*>(static_cast<const TEntita*>(vybrany(ui_->LVEntity)));
    // The editor tells the region what it changed.
    if (!e || !FObjekt || !FObjekt->Zobraz(1, oblast_, stat_, e, nazvy_))
        return;
    obnovRadek(ui_->LVEntity, e);
    zmeneno_ = true;
}

// --- the windows of the whole region ------------------------------------------------------------

void TFAdmin::kontrola()
{
    if (!oblast_ || !FKontrolor)
        return;
    if (FKontrolor->Zobraz(oblast_, stat_, nazvy_)) {
        // The check can reach records of several kinds, so the three lists are read again
        // together.
        obnovSeznamy(true, true, true);
        zmeneno_ = true;
    }
}

void TFAdmin::media()
{
    if (!oblast_ || !FMedia)
        return;
    // The manager journals its own changes: the region's revision tells.
    const auto revize = oblast_->Revize();
    FMedia->Zobraz(oblast_, true, false, nazvy_);
    if (oblast_->Revize() != revize) {
        // Only the places are refilled: their columns 8 and 9 sort by the numbers of photos and
        // texts, which a media change can alter.
        obnovSeznamy(true, false, false);
        zmeneno_ = true;
    }
}

// The number picks the dialog and the list to refill: 0 for places, 1 for paths, 2 for objects. A
// kind whose dialog does not exist ends without a change.
void TFAdmin::importuj(int druh)
{
    if (!oblast_)
        return;
    // The dialogs add rows to item lists; ours are models, refilled here.
    bool importovano = false;
    if (druh == 0 && FImportMist)
        importovano = FImportMist->Zobraz(oblast_, nullptr, nazvy_);
    else if (druh == 1 && FImportCest)
        importovano = FImportCest->Zobraz(oblast_, nullptr, nazvy_);
    else if (druh == 2 && FImportObj)
        importovano = FImportObj->Zobraz(oblast_, nullptr, nazvy_);
    if (!importovano)
        return;
    obnovSeznamy(druh == 0, druh == 1, druh == 2);
    zmeneno_ = true;
}

void TFAdmin::importCv()
{
    if (!oblast_)
        return;
    // A working copy of the folder: the file dialog may move it, and the member takes it over only
    // after a file has been chosen.
    QString slozka = q(adresarOtevreni_);
    const QStringList soubory = VyberSouboryKOtevreni(this, q(Zpravy().FAdmin.TitulekImportuCv),
                                                      q(Zpravy().FAdmin.FiltrImportuCv), slozka, false);
    if (soubory.isEmpty())
        return;
    adresarOtevreni_ = s(slozka);
    ImportujCvZeSouboru(this, oblast_, s(soubory.front()), sluzba(), [this](bool zmena) {
        // The callback can come after the run has ended, when Zobraz has already cleared oblast_;
        // there is then nothing to refresh.
        if (!oblast_)
            return;
        obnovSeznamy(true, false, false);
        // The flag is joined with the old value, so an import without changes does not wipe out an
        // earlier edit.
        zmeneno_ = zmeneno_ || zmena;
    });
}

void TFAdmin::vyskyMist()
{
    if (!oblast_ || !FSrtm)
        return;
    NavrhniVyskyMist(this, oblast_, stat_, nazvy_, sluzba(), [this](bool zmena) {
        // Nothing is reread when no height was taken over, or when the window has let go of its
        // region in the meantime.
        if (!zmena || !oblast_)
            return;
        obnovSeznamy(true, false, false);
        zmeneno_ = true;
    });
}

void TFAdmin::profilyCest()
{
    if (!oblast_ || !FSrtmHran)
        return;
    // Read through the pointer at this moment, so the value current at the click applies; without
    // a pointer it is 0.
    const int koeficient = koeficientDelky_ ? *koeficientDelky_ : 0;
    NavrhniProfilyCest(this, oblast_, stat_, nazvy_, sluzba(), koeficient, [this](bool zmena) {
        if (!zmena || !oblast_)
            return;
        obnovSeznamy(false, true, false);
        zmeneno_ = true;
    });
}

void TFAdmin::obnovSeznamy(bool mista, bool cesty, bool objekty)
{
    if (mista) {
        // The remembered text and revision are dropped before the fill, because rows listed before
        // the change are no basis for narrowing. The same holds for paths and objects.
        filtrMist_ = {};
        NaplnMista();
    }
    if (cesty) {
        filtrCest_ = {};
        NaplnCesty();
    }
    if (objekty) {
        filtrObjektu_ = {};
        NaplnObjekty();
    }
    ui_->Progress->setValue(0);
}

// --- the developer tools ------------------------------------------------------------------------------

void TFAdmin::pripojNastroje()
{
    // Every tool that changes the region reports it, so that the map is
    // offered for saving.
    const auto nastroj = [this](QPushButton* b, auto prace) {
        connect(b, &QPushButton::clicked, this, [this, prace] {
            if (oblast_)
                prace(*oblast_);
        });
    };
    nastroj(ui_->Button1, [this](TOblast& o) {
        OdstranObjektyAMedia(o);
        // The places are reread along with the objects, because they show counts of their media.
        obnovSeznamy(true, false, true);
        zmeneno_ = true;
    });
    nastroj(ui_->Button2, [this](TOblast& o) {
        const auto& z = Zpravy().FAdmin;
        NastavUzivatelskouMapu(o, z.NazevUzivatelskeMapy, z.SpravceUzivatelskeMapy, z.PoznamkaUzivatelskeMapy);
        zmeneno_ = true;
    });
    nastroj(ui_->Button4, [this](TOblast& o) {
        Orizni(o, PolednikOrezu, prubeh_.get());
        obnovSeznamy(true, true, true);
        zmeneno_ = true;
    });
    connect(ui_->Button3, &QPushButton::clicked, this, &TFAdmin::nastavSpravce);
    connect(ui_->Button5, &QPushButton::clicked, this, &TFAdmin::prihrej);
    nastroj(ui_->Button6, [this](TOblast& o) {
        PoznamkyNaCisla(o, s(ui_->EMaska->text()));
        // The filter texts are the same as at the last fill, which rules out narrowing, so the
        // paths are searched again and show their new notes.
        NaplnCesty();
        zmeneno_ = true;
    });
    nastroj(ui_->Button7, [this](TOblast& o) {
        PosunSouradnice(o);
        obnovSeznamy(true, true, false);
        zmeneno_ = true;
    });
    nastroj(ui_->Button8, [this](TOblast& o) {
        RozsirProfily(o);
        obnovSeznamy(false, true, false);
        zmeneno_ = true;
    });
    connect(ui_->Button9, &QPushButton::clicked, this, &TFAdmin::zapisMedia);
    connect(ui_->Button13, &QPushButton::clicked, this, &TFAdmin::testSluzby);
    // Nothing to shake.
    ui_->Button10->setEnabled(false);
}

// Writes the administrator from the settings into the map, asking for the name and e-mail first
// when the settings do not hold them. A cancel or an empty answer to either question ends the
// action before anything is stored.
void TFAdmin::nastavSpravce()
{
    if (!oblast_ || !FNast)
        return;
    TFNast& n = *FNast;
    if (!SpravceVNastaveni(n)) {
        // Asked once, then kept in the settings for every map.
        const auto& z = Zpravy().FAdmin;
        const std::optional<std::string> jmeno = zeptejSe(this, z.SpravceTitulek, z.SpravceJmeno, n.JmenoSpravce);
        if (!jmeno || jmeno->empty())
            return;
        std::string email = n.EmailSpravce;
        for (;;) {
            const std::optional<std::string> e = zeptejSe(this, z.SpravceTitulek, z.SpravceEmail, email);
            if (!e || e->empty())
                return;
            // The rejected address becomes the proposal of the next question, so it can be
            // corrected and need not be typed again.
            email = *e;
            if (PlatnyEmail(email))
                break;
            bl::showMessage(NahradText(z.ChybnyEmailSpravce, "#", email), bl::MessageKind::Error);
        }
        // Name and address are stored together, after both have been given, so a cancel at the
        // second question leaves the settings as they were.
        n.JmenoSpravce = *jmeno;
        n.EmailSpravce = email;
        // A failed save is reported but does not stop the work: the values are in memory and still
        // go into the map.
        if (!n.Uloz())
            bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
    }
    NastavSpravce(*oblast_, n);
    zmeneno_ = true;
}

void TFAdmin::prihrej()
{
    if (!oblast_)
        return;
    const auto& z = Zpravy().FAdmin;
    // A cancel and an empty answer are treated alike here, so value_or folds them into one test.
    const std::string text = zeptejSe(this, z.PrihratTitulek, z.PrihratVyzva).value_or(std::string());
    if (text.empty())
        return;
    if (!CisloMapyPrihrani(text)) {
        bl::showMessage(z.ChybneCisloMapy, bl::MessageKind::Error);
        return;
    }
    // The flag is set before the merge and the lists are refilled after it, whatever its result.
    // Anything a failed merge has left in the region is thus shown and offered for saving.
    zmeneno_ = true;
    if (!PrihrejMapu(*oblast_, slozkaMap(), text, prubeh_.get()))
        bl::showMessage(NahradText(z.PrihraniSelhalo, "#", text), bl::MessageKind::Error);
    obnovSeznamy(true, true, true);
}

void TFAdmin::zapisMedia()
{
    if (!oblast_)
        return;
    const auto& z = Zpravy().FAdmin;
    QFileDialog d(this, q(z.SlozkaMedii), q(adresarOtevreni_));
    d.setObjectName(QStringLiteral("SD"));
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    d.setOption(QFileDialog::DontUseNativeDialog);
    // The result list is tested too, so that front below has an element. The change flag stays as
    // it is, as this tool writes media out to a folder.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    const std::string slozka = s(d.selectedFiles().front());
    const int zapsano = ZapisMedia(*oblast_, slozka);
    bl::showMessage(DoplnHodnoty(z.ZapsanaMedia, {slozka, std::to_string(zapsano)}),
                    bl::MessageKind::Information);
}

void TFAdmin::testSluzby()
{
    // One request, still off the UI thread and behind a wait with Storno.
    auto* c = new TCekaniNaPraci(this, {}, Zpravy().Cekani.Storno);
    // The service is captured by value, so the worker does not touch the settings. Captured values
    // are const in this lambda, hence the copy t, which takes the worker's cancel flag so that
    // Storno can reach the request.
    c->Prace().start(
        [s = sluzba()](bl::WorkerContext& k) {
            TVyskovaSluzba t = s;
            t.Zruseno = k.cancelFlag();
            return TestVyskoveSluzby(t);
        },
        [c](std::string odpoved) {
            // The wait is ended before the message appears; otherwise it would stay open until the
            // message is confirmed. The failure branch keeps the same order.
            c->Skonci();
            bl::showMessage(odpoved, bl::MessageKind::Information);
        },
        [c](const std::string& chyba) {
            c->Skonci();
            OhlasChybuPrace(chyba);
        });
    // open returns at once, unlike exec, so the result arrives later through the callbacks above.
    c->open();
}

// --- the clipboard ------------------------------------------------------------------------------

void TFAdmin::kopiruj(const std::string& zaznam)
{
    ui_->ESchranka->setText(q(zaznam));
    // The box copies its selection, so without this step nothing would reach the clipboard.
    ui_->ESchranka->selectAll();
    ui_->ESchranka->copy();
}

void TFAdmin::vloz(int druh)
{
    if (!oblast_)
        return;
    ui_->ESchranka->clear();
    ui_->ESchranka->setText(QGuiApplication::clipboard()->text());
    const std::string text = s(ui_->ESchranka->text());
    static const char* const znacky[] = {"UZEL|", "HRANA|", "ENTITA|"};
    // Only the tab's own record.
    if (text.rfind(znacky[druh], 0) != 0)
        return;
    TZaznamSchranky z = CtiZaznamSchranky(text, *oblast_);
    using TDruh = TZaznamSchranky::TDruh;
    // The prefix was right but the rest could not be read, so here the user is told what was
    // wrong.
    if (z.Druh == TDruh::Chybny) {
        bl::showMessage(NahradText(Zpravy().Schranka.ChybnyZaznam, "#", z.Chyba), bl::MessageKind::Error);
        return;
    }
    if (druh == 0 && z.Druh == TDruh::Misto && FMisto) {
        const TDialogMista dialog = [this](TUzel* m, int rezim) {
            return FMisto && FMisto->Zobraz(rezim, oblast_, m, stat_, nazvy_);
        };
        if (TUzel* m = TNastrojeMapy::DokonciMisto(*oblast_, std::move(z.Misto), dialog)) {
            obnovRadek(ui_->LVUzly, m);
            zmeneno_ = true;
        }
    } else if (druh == 1 && z.Druh == TDruh::Cesta && FCesta) {
        // The region takes the pasted record as an added one, or drops it
        // again when its editor refuses it.
        THrana* h = z.Cesta.get();
        const TDialogCesty dialog = [this](THrana* c, int rezim) {
            return FCesta->Zobraz(rezim, oblast_, stat_, c, nazvy_);
        };
        if (TNastrojeMapy::PrijmiCestu(*oblast_, z.Cesta, dialog))
            prevzato(ui_->LVHrany, h);
    } else if (druh == 2 && z.Druh == TDruh::Objekt && FObjekt) {
        TEntita* e = z.Objekt.get();
        const TDialogObjektu dialog = [this](TEntita* o, int rezim) {
            return FObjekt->Zobraz(rezim, oblast_, stat_, o, nazvy_);
        };
        if (TNastrojeMapy::PrijmiObjekt(*oblast_, z.Objekt, dialog))
            prevzato(ui_->LVEntity, e);
    }
}

void TFAdmin::prevzato(QTreeView* radky, const void* zaznam)
{
    obnovRadek(radky, zaznam);
    zmeneno_ = true;
}

// --- joinable maps ----------------------------------------------------------------------------------

void TFAdmin::novaOblast()
{
    if (!oblast_ || !FSpojenaOblast)
        return;
    // A region without joinable maps has no container yet, and both the text before the change and
    // the insertion need one.
    if (!oblast_->Spoje)
        oblast_->Spoje = std::make_unique<TSpojOblasti>();
    auto spoj = std::make_unique<TSpojOblast>();
    // The journal entry is made from the whole list as text before and after, so this copy has to
    // be taken before the new entry goes in.
    const std::string pred = oblast_->Spoje->NaText();
    if (!FSpojenaOblast->Zobraz(*spoj, stat_, nazvy_))
        return;
    oblast_->Spoje->Pridej(std::move(spoj));
    oblast_->ZapisUpravu(upravy::UpravaSpoju(pred, oblast_->Spoje->NaText()));
    NaplnPripojitelneMapy();
    zmeneno_ = true;
}

void TFAdmin::upravOblast()
{
    auto* spoj = const_cast<TSpojOblast*>(static_cast<const TSpojOblast*>(vybrany(ui_->LVOblasti)));
    if (!spoj || !FSpojenaOblast)
        return;
    // The dialog edits the entry in place, so the old text must be taken before it opens.
    const std::string pred = oblast_->Spoje->NaText();
    if (!FSpojenaOblast->Zobraz(*spoj, stat_, nazvy_))
        return;
    oblast_->ZapisUpravu(upravy::UpravaSpoju(pred, oblast_->Spoje->NaText()));
    NaplnPripojitelneMapy();
    // The refill makes new rows, but the entry is still the same object and can be found by its
    // address.
    vyber(ui_->LVOblasti, spoj);
    zmeneno_ = true;
}

void TFAdmin::smazOblasti()
{
    const QModelIndexList v = ui_->LVOblasti->selectionModel()->selectedRows();
    if (v.isEmpty() ||
        bl::showMessage(Zpravy().FAdmin.OdstranitOblast, bl::MessageKind::Question, bl::ButtonsYesNo) != bl::AnswerYes)
        return;
    std::vector<const TSpojOblast*> smazat;
    for (const QModelIndex& i : v)
        smazat.push_back(static_cast<const TSpojOblast*>(oblasti_->Zaznam(i.row())));
    // The list is emptied before the entries are removed, so no row points at an entry that is
    // gone. The pointers needed for the removal were collected above, while the rows still
    // existed.
    oblasti_->Napln({});
    svyoblasti::OdstranSpoje(*oblast_, smazat);
    NaplnPripojitelneMapy();
    zmeneno_ = true;
}

// --- seams -------------------------------------------------------------------------------------------

void TFAdmin::importSvu()
{
    if (!oblast_ || !FOblast || !stat_)
        return;
    // A cancelled choice comes back as an empty name, which ImportujSvy ignores.
    ImportujSvy(FOblast->VyberSoubor(stat_->VsechnyOblasti, &stat_->Obrys));
}

void TFAdmin::ImportujSvy(const std::string& soubor)
{
    if (!oblast_ || soubor.empty())
        return;
    // The neighbour is loaded into a region of its own that ends with this method, so nothing may
    // keep pointers into it. The edited region is the first argument of the import below, the
    // neighbour the second.
    TOblast soused;
    soused.NastavSoubor(soubor);
    if (!soused.NactiOblast(FNast ? FNast->SlozkaMap : std::string(), false, true, {}, prubeh_.get(), 70)) {
        ui_->Progress->setValue(0);
        return;
    }
    const svyoblasti::TVysledekSvu v = svyoblasti::ImportujSvy(*oblast_, soused);
    bl::showMessage(svyoblasti::ZpravaImportuSvu(soubor, oblast_->ID, v.Vytvoreno), bl::MessageKind::Information);
    // The filter text has not changed, so this is a new search and not a narrowing of the old
    // rows.
    NaplnMista();
    ui_->Progress->setValue(0);
    zmeneno_ = true;
}

// --- saved state ------------------------------------------------------------------------------------

void TFAdmin::NactiStav(const bl::IniStore& stav)
{
    const char* klice[3][2] = {{"MistaRaditSloupec", "MistaRaditVzestupne"},
                               {"CestyRaditSloupec", "CestyRaditVzestupne"},
                               {"ObjektyRaditSloupec", "ObjektyRaditVzestupne"}};
    TModelSeznamu* modely[3] = {mista_, cesty_, objekty_};
    for (int i = 0; i < 3; ++i) {
        const int sloupec = stav.readInt(Sekce, klice[i][0], 0);
        // A saved column may not exist in this list. With 7 columns, 0 to 6 are accepted, while -1
        // or 9 falls back to 0. The lists are not sorted here; the order takes effect at the next
        // fill.
        razeni_[i].Sloupec = sloupec >= 0 && sloupec < modely[i]->columnCount() ? sloupec : 0;
        razeni_[i].Vzestupne = stav.readBool(Sekce, klice[i][1], true);
    }
    adresarOtevreni_ = stav.readString(Sekce, "AdresarOtevreni", adresarOtevreni_);
}

void TFAdmin::UlozStav(bl::IniStore& stav) const
{
    // The names and their order must agree with NactiStav, or a list would come back with the
    // default order or with that of another list.
    const char* klice[3][2] = {{"MistaRaditSloupec", "MistaRaditVzestupne"},
                               {"CestyRaditSloupec", "CestyRaditVzestupne"},
                               {"ObjektyRaditSloupec", "ObjektyRaditVzestupne"}};
    for (int i = 0; i < 3; ++i) {
        stav.writeInt(Sekce, klice[i][0], razeni_[i].Sloupec);
        stav.writeBool(Sekce, klice[i][1], razeni_[i].Vzestupne);
    }
    stav.writeString(Sekce, "AdresarOtevreni", adresarOtevreni_);
}
