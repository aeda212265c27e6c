/*
 * Runs the dialog that creates, edits or shows one path between two places of a region. Zobraz()
 * lends the form a region and a path. The boxes write straight into that path, while the shape and
 * profile lists hold text rows that prevezmiTvar() and prevezmiProfil() turn back into its points.
 * A change then flows into a one-segment route, a height profile calculated from it, and a redraw
 * of whichever preview tab is in front. Handlers share plneni_, which silences them while the form
 * fills its own controls, and cesta_, which is null outside a run. Cancelling an edit restores the
 * path from a copy, and accepting records an undo entry.
 */
#include "editor/ui/TFCesta.h"

#include "ui_TFCesta.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include <algorithm>
#include <unordered_map>

#include "editor/PravidlaCesty.h"
#include "editor/ui/FiltrKlaves.h"
#include "editor/ui/HledaniVSeznamu.h"
#include "editor/ui/SirkaPoli.h"
#include "editor/ui/TFProfilTvar.h"
#include "editor/ui/TModelMist.h"
#include "editor/ui/ZjistovaniVysek.h"
#include "language/ChybySite.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "map/TMapa.h"
#include "model/Formaty.h"
#include "model/Piktogramy.h"
#include "model/TBody.h"
#include "model/THrana.h"
#include "model/TPlatno.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "model/TypyCest.h"
#include "model/TypyMista.h"
#include "model/ui/PrubehListy.h"
#include "platform/Dpi.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "platform/Worker.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/TProfil.h"
#include "routing/VyskovaSluzba.h"
#include "settings/TFNast.h"

// The destructor sets this back to null if it still points to the dying form.
TFCesta* FCesta = nullptr;

namespace pc = pravidlacesty;

namespace {

constexpr std::string_view Sekce = "FCesta";
constexpr int Mez = 5;  // pixels within which a point is picked

// Short conversions between Qt and standard strings, both ways through UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

// Reads a list back as text pairs from columns 1 and 2, because column 0 stays empty. The texts
// are not checked here, so whoever needs numbers has to parse them.
pc::TRadky radky(const QTreeWidget* seznam)
{
    pc::TRadky r;
    r.reserve(size_t(seznam->topLevelItemCount()));
    for (int i = 0; i < seznam->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* p = seznam->topLevelItem(i);
        r.push_back({s(p->text(1)), s(p->text(2))});
    }
    return r;
}

// The row belongs to the caller until it is put into a list, which then owns and deletes it.
QTreeWidgetItem* radek(const pc::TRadek& r)
{
    auto* p = new QTreeWidgetItem();
    p->setText(1, q(r.A));
    p->setText(2, q(r.B));
    p->setFlags(p->flags() | Qt::ItemIsDragEnabled);
    return p;
}

// Replaces all rows with the list's signals blocked, so no handler sees a half-filled list. The
// old items are deleted, so item pointers and the selection from before the call are gone; callers
// that want a row selected call vyberJen() afterwards.
void napln(QTreeWidget* seznam, const pc::TRadky& r)
{
    const QSignalBlocker b(seznam);
    seznam->clear();
    QList<QTreeWidgetItem*> polozky;
    polozky.reserve(qsizetype(r.size()));
    for (const pc::TRadek& x : r)
        polozky.push_back(radek(x));
    seznam->addTopLevelItems(polozky);
}

// Makes row i the sole selected one. The old selection is dropped silently and the new one is set
// with signals on, so listeners get no notice of an empty selection in between. An index outside
// the list leaves nothing selected.
void vyberJen(QTreeWidget* seznam, int i)
{
    {
        const QSignalBlocker b(seznam);
        seznam->clearSelection();
    }
    if (QTreeWidgetItem* p = seznam->topLevelItem(i)) {
        seznam->setCurrentItem(p);
        p->setSelected(true);
        seznam->scrollToItem(p);
        seznam->setFocus();
    }
}

// Gives the row's index only when exactly one row is selected. Both no selection and a multiple
// one return -1, which callers treat as having no current point.
int vybranyRadek(const QTreeWidget* seznam)
{
    const QList<QTreeWidgetItem*> v = seznam->selectedItems();
    return v.size() == 1 ? seznam->indexOfTopLevelItem(v.front()) : -1;
}

// Text that is no number gives an empty result instead of 0, so callers can tell a bad entry from
// a real zero.
std::optional<double> cislo(const QString& t)
{
    double v = 0;
    if (!bl::tryParseFloat(s(t), v))
        return std::nullopt;
    return v;
}

QString na(double x, int desetin) { return q(bl::formatRounded(x, desetin)); }

}  // namespace

// setupUi() has to come first, since every later step reaches into ui_. The progress wrapper is
// made before any preview can be drawn, because both previews report to it.
TFCesta::TFCesta(QWidget* rodic) : TEditorZaznamu(rodic)
{
    ui_ = std::make_unique<Ui::TFCesta>();
    ui_->setupUi(this);
    // Grown with the dpi, so the left column keeps its rows at any screen.
    PripravOkno(QSize(660, 515), QSize(980, 600));
    NastavOk(ui_->BOK);
    NastavPoznamku(ui_->MPoznamka, false);
    prubeh_ = std::make_unique<TPrubehListy>(ui_->Progress);
    pripravPole();
    pripojHledani();
    pripojUdaje();
    pripojSeznamy();
    pripojNahledy();
    RegistrujFormular(this, QStringLiteral("FCesta_1"));
}

// The boxes' filters and widths, the lists' columns and key handling.
void TFCesta::pripravPole()
{
    CiselnyFiltr(ui_->EID);
    DesetinnyFiltr(ui_->EDelka);
    SirkaZnaku({ui_->EID}, 8);
    SirkaZnaku({ui_->EDelka}, 10);
    // Accepts digits, unaccented letters, hyphens and spaces. The star also lets the box be empty.
    ui_->ECislaTras->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Za-z\\- ]*")), ui_->ECislaTras));
    // The times are kept, never shown.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->ECasTam, ui_->ECasZpet, ui_->LCasTam, ui_->LCasZpet})
        w->hide();
    // Pixel sizes are given for 96 dpi and scaled: the first column's 20 becomes 30 at 144 dpi.
    const int ppi = Ppi();
    for (QTreeWidget* t : {ui_->LVTvar, ui_->LVProfil}) {
        // Two numbers fit beside the empty first column at any dpi.
        t->setColumnWidth(0, 20 * ppi / 96);
        t->setColumnWidth(1, t->fontMetrics().horizontalAdvance(QStringLiteral("-00.0000000")));
        t->setMaximumWidth(t->columnWidth(0) + 2 * t->fontMetrics().horizontalAdvance(QStringLiteral("-000.0000000")));
        // Two filters are needed because a drop arrives at the list's viewport, while key presses
        // arrive at the list itself. eventFilter() tells them apart by the receiving object.
        t->viewport()->installEventFilter(this);
        t->installEventFilter(this);
    }
    for (QTreeWidget* t : {ui_->LVZnaceniPesi, ui_->LVZnaceniSport})
        t->installEventFilter(this);
    ui_->SEKoeficientDelky->installEventFilter(this);
    connect(ui_->SEKoeficientDelky, &QSpinBox::valueChanged, this, [this](int k) { koeficientDelky_ = k; });
    // The end places' lists are models over the region's places, with the
    // pictures of the place kinds.
    for (QComboBox* box : {ui_->CUzel1, ui_->CUzel2})
        box->setModel(new TModelMist([this](int druh) { return Obrazek(druh); }, box));
}

// A kind or end place typed into its list is chosen when the typing pauses.
void TFCesta::pripojHledani()
{
    auto* hledani = new THledaniVSeznamu(ui_->CUzel1, 2000, QStringLiteral("THledani"));
    // The timer of the first search is kept so that vyberMista() and BOKClick() can stop a choice
    // still waiting to happen, and Zobraz() hands it to the run.
    hledani_ = &hledani->Casovac();
    connect(hledani, &THledaniVSeznamu::Vybrano, this, [this](int i) { vyberMista(1, i); });
    auto* hledani2 = new THledaniVSeznamu(ui_->CUzel2, 2000, QStringLiteral("THledani2"));
    connect(hledani2, &THledaniVSeznamu::Vybrano, this, [this](int i) { vyberMista(2, i); });
    auto* hledaniSpecialni = new THledaniVSeznamu(ui_->CSpecialniCesta, 2000, QStringLiteral("THledani4"));
    connect(hledaniSpecialni, &THledaniVSeznamu::Vybrano, this, [this](int i) {
        // The same guard stands in the handlers below: a change made while the form is filling, or
        // outside a run, must not reach a path.
        if (!plneni_ && cesta_) {
            cesta_->SpecialniCesta = i;
            prekresli();
        }
    });
    auto* hledaniTypu = new THledaniVSeznamu(ui_->CTyp, 2000, QStringLiteral("THledani3"));
    connect(hledaniTypu, &THledaniVSeznamu::Vybrano, this, [this](int i) {
        if (!plneni_ && cesta_) {
            cesta_->TypCesty = i;
            prekresli();
        }
    });
}

// The boxes of the left column write into the path.
void TFCesta::pripojUdaje()
{
    // Text edits do not redraw at once. They start the preview timer, and prekresli() stops it
    // when it draws, so a redraw from elsewhere also covers the waiting one. Nothing is started
    // for a path that cannot be drawn.
    const auto pozdeji = [this] {
        if (kresli())
            Nahled()->start();
    };
    connect(ui_->EID, &QLineEdit::textChanged, this, [this](const QString& t) {
        // A pasted text that is no whole number keeps the old id (OK refuses it).
        if (!plneni_ && cesta_)
            if (const std::optional<int> id = pc::IdZTextu(s(t)))
                cesta_->ID = *id;
    });
    connect(ui_->EDelka, &QLineEdit::textChanged, this, [this](const QString& t) {
        // A lone point becomes "0." so that a decimal can be typed without its zero. setText()
        // calls this handler again with the new text, and that inner call stores the value, hence
        // the return.
        if (t == QStringLiteral(".")) {
            ui_->EDelka->setText(QStringLiteral("0."));
            return;
        }
        // An emptied box leaves the last length in the path, so clearing it before typing a new
        // number does not set the length to zero.
        if (plneni_ || !cesta_ || t.isEmpty())
            return;
        if (const std::optional<double> v = cislo(t)) {
            cesta_->Delka = *v;
            // The length bears on the whole profile, so the route and the profile are calculated
            // again, not just redrawn.
            prevezmiProfil();
        }
    });
    // activated comes from the user's choice and not from setCurrentIndex(), so filling the lists
    // does not come back here.
    connect(ui_->CUzel1, qOverload<int>(&QComboBox::activated), this, [this](int i) { vyberMista(1, i); });
    connect(ui_->CUzel2, qOverload<int>(&QComboBox::activated), this, [this](int i) { vyberMista(2, i); });
    connect(ui_->CTyp, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (!plneni_ && cesta_) {
            cesta_->TypCesty = i;
            prekresli();
        }
    });
    connect(ui_->CSpecialniCesta, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (!plneni_ && cesta_) {
            cesta_->SpecialniCesta = i;
            prekresli();
        }
    });
    connect(ui_->LVZnaceniPesi, &QTreeWidget::itemChanged, this, [this] { zmenaZnaceni(true); });
    connect(ui_->LVZnaceniSport, &QTreeWidget::itemChanged, this, [this] { zmenaZnaceni(false); });
    connect(ui_->ECislaTras, &QLineEdit::textChanged, this, [this, pozdeji](const QString& t) {
        if (!plneni_ && cesta_) {
            cesta_->CislaTras = s(t);
            pozdeji();
        }
    });
    connect(ui_->ENazev, &QLineEdit::textChanged, this, [this, pozdeji](const QString& t) {
        if (!plneni_ && cesta_) {
            cesta_->Nazev = s(t);
            pozdeji();
        }
    });
    connect(ui_->MPoznamka, &QPlainTextEdit::textChanged, this, [this] {
        if (!plneni_ && cesta_)
            cesta_->Poznamka = s(ui_->MPoznamka->toPlainText());
    });
    connect(ui_->BMinID, &QPushButton::clicked, this, [this] {
        // The id goes through the box: its textChanged handler then writes it into the path, just
        // as if it had been typed.
        if (oblast_)
            ui_->EID->setText(QString::number(pc::NejmensiVolneId(oblast_->Hrany)));
    });
    connect(ui_->BMaxID, &QPushButton::clicked, this, [this] {
        if (oblast_)
            ui_->EID->setText(QString::number(pc::NoveId(*oblast_, cesta_)));
    });
}

// The buttons of the shape and profile lists that act on a list of their
// own (the rest are the form's connections).
void TFCesta::pripojSeznamy()
{
    connect(ui_->BTvarOdstran, &QPushButton::clicked, this, [this] { odstranBody(ui_->LVTvar); });
    connect(ui_->BProfilOdstran, &QPushButton::clicked, this, [this] { odstranBody(ui_->LVProfil); });
    // -1 moves the row towards the start of the list and 1 towards its end.
    connect(ui_->BTvarPred, &QPushButton::clicked, this, [this] { posun(ui_->LVTvar, -1); });
    connect(ui_->BTvarZa, &QPushButton::clicked, this, [this] { posun(ui_->LVTvar, 1); });
    connect(ui_->BProfilPred, &QPushButton::clicked, this, [this] { posun(ui_->LVProfil, -1); });
    connect(ui_->BProfilZa, &QPushButton::clicked, this, [this] { posun(ui_->LVProfil, 1); });
    connect(ui_->BTvarImport, &QPushButton::clicked, this, [this] { importuj(false); });
    connect(ui_->BImportVseho, &QPushButton::clicked, this, [this] { importuj(true); });
}

// The mouse on the map and profile previews.
void TFCesta::pripojNahledy()
{
    // The map preview asks this callback whether a press hit a shape point. When it returns true,
    // that point's row has been selected.
    ui_->IMapa->VyberBodu = [this](QPoint b) { return vyberBoduMapy(b); };
    connect(ui_->IMapa, &TNahledMapy::ZnackaPresunuta, this, [this](double x, double y) {
        const int i = vybranyRadek(ui_->LVTvar);
        if (i < 0 || Prohlizeni())
            return;
        QTreeWidgetItem* r = ui_->LVTvar->topLevelItem(i);
        // The rows hold y in column 1 and x in column 2, the reverse of the signal's argument
        // order. Six decimals are kept.
        r->setText(1, na(y, 6));
        r->setText(2, na(x, 6));
        prevezmiTvar(true);
    });
    // While the marker is dragged just a square follows the mouse. The point itself changes in
    // pusteniProfilu().
    connect(ui_->IProfil, &TObrazProfilu::Pohyb, this, [this](QPoint b) {
        if (presunProfilu_)
            ui_->IProfil->NastavCtverec(true, b);
    });
    connect(ui_->IProfil, &TObrazProfilu::DvojKlik, this, [this](QPoint b) {
        if (!profil_ || Prohlizeni() || !cesta_)
            return;
        // A double click adds a point there, but only strictly between the start and the end of
        // the path. Distances are written with three decimals and heights as whole numbers.
        const TBod z = profil_->PixelNaBod(b.x(), b.y());
        if (z.X > 0 && z.X < cesta_->Delka)
            vlozRadekProfilu(na(z.X, 3), na(z.Y, 0));
    });
    connect(ui_->IProfil, &TObrazProfilu::ZmenaVelikosti, this, [this] {
        // The profile is calculated for a given pixel size, so a resize needs a new calculation
        // before drawing. During filling the old calculation is merely drawn again.
        if (!plneni_ && profil_)
            vytvorProfil();
        vykresliProfil();
    });
}

TFCesta::~TFCesta()
{
    if (FCesta == this)
        FCesta = nullptr;
}

// Tells whether the path can be previewed: two different, known ends and a positive length.
// vytvorTrasu() uses both ends without checking them, so its callers test this first.
bool TFCesta::kresli() const
{
    return cesta_ && cesta_->Uzel1 && cesta_->Uzel2 && cesta_->IdUzlu1 != -1 && cesta_->IdUzlu2 != -1 &&
           cesta_->IdUzlu1 != cesta_->IdUzlu2 && cesta_->Delka > 0;
}

// Turns the percentage in the box into a factor: 5 gives 1.05, and 0 leaves lengths unchanged.
double TFCesta::koeficient() const { return 1 + ui_->SEKoeficientDelky->value() / 100.0; }


// --- a run -------------------------------------------------------------------------------

bool TFCesta::Zobraz(int rezim, TOblast* oblast, TStat* stat, THrana* cesta, const TNazvyKonstant& nazvy)
{
    if (!oblast || !cesta)
        return false;
    // Set before any control is touched, so that filling does not write back into the path.
    // showEvent() clears it once the window appears, and it is set again after the run.
    plneni_ = true;
    presunProfilu_ = false;
    ZacniBeh(rezim);
    oblast_ = oblast;
    stat_ = stat;
    cesta_ = cesta;
    nazvy_ = nazvy;
    nastavRezim();
    // In mode 0 the path is new and gets its id here, before zobrazHodnoty() shows it. In mode 1
    // it is an existing one, and the copy serves both a cancel and the undo entry.
    if (Rezim() == 0)
        cesta->ID = pc::NoveId(*oblast, cesta);
    else if (Rezim() == 1)
        kopie_ = cesta->VytvorKopii();
    // The lists come before the values, because zobrazHodnoty() checks the path's kind against the
    // number of items in the list.
    naplnSeznamy();
    zobrazHodnoty();
    // Previews left from another path are dropped first. If this path cannot be drawn, the form
    // then shows empty pictures instead of the previous ones.
    ui_->IMapa->Uvolni();
    profil_.reset();
    ui_->IProfil->NastavObraz({});
    if (kresli()) {
        obnovNahled();
    }
    // Prijato(), read below, tells how this run ended.
    ProvedBeh({hledani_});
    plneni_ = true;

    // An edit is recorded as the path's text before and after, a creation as the new text alone.
    if (Prijato() && Rezim() == 1)
        oblast_->ZapisUpravu(upravy::Uprava(kopie_->UlozDoTextu(), cesta_->UlozDoTextu()));
    else if (Prijato() && Rezim() == 0)
        oblast_->ZapisUpravu(upravy::Vytvoreni(cesta_->UlozDoTextu()));
    // The boxes wrote into the live path, so a cancel has to undo that. The path leaves its
    // present ends first, because they may not be the original ones and restoring would lose track
    // of them. Only then is the copy put back and the path attached to the ends it names. A
    // cancelled new path is just detached.
    if (!Prijato() && !Prohlizeni()) {
        for (int n : {1, 2})
            if (TUzel* u = cesta_->Uzel(n))
                u->OdeberHranu(cesta_);
        if (Rezim() == 1 && kopie_) {
            THrana::Kopiruj(kopie_.get(), cesta_);
            for (int n : {1, 2})
                if (TUzel* u = cesta_->Uzel(n))
                    u->PridejHranu(cesta_);
        }
    }
    // The path is told to the region as what changed, so that what follows
    // the region (the search's copy of the graph, the undo tables) follows
    // only it: a new one as added (a cancelled one leaves with its caller),
    // an edited one with its ends, whose lists of paths a cancel reorders.
    if (Rezim() == 0 && Prijato())
        TZmenaOblasti(*oblast_).Cesta(cesta_, TDruhZmeny::Pridano);
    else if (Rezim() == 1)
        TZmenaOblasti(*oblast_).Cesta(cesta_);
    const bool vysledek = Prijato();
    // The region and the path are borrowed for one run. Clearing the pointers makes the guards in
    // the handlers refuse anything that comes later, such as heights that arrive after closing.
    kopie_.reset();
    ui_->IMapa->Uvolni();
    profil_.reset();
    trasa_.reset();
    oblast_ = nullptr;
    stat_ = nullptr;
    cesta_ = nullptr;
    return vysledek;
}

// Ends the quiet filling phase begun by Zobraz(). From here on, changes in the boxes reach the
// path.
void TFCesta::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (cesta_)
        plneni_ = false;
}

bool TFCesta::eventFilter(QObject* o, QEvent* e)
{
    if ((o == ui_->LVZnaceniPesi || o == ui_->LVZnaceniSport) && e->type() == QEvent::KeyPress && !Prohlizeni()) {
        // A letter toggles its marking: the colour's initial, and the
        // kinds of their own.
        const QString t = static_cast<QKeyEvent*>(e)->text();
        const bool pesi = o == ui_->LVZnaceniPesi;
        // 0 means that the letter has no marking. Row kod - 1 belongs to code kod, so "z" gives 3
        // and toggles the third row. This holds for the full list of an editable path, while a
        // viewed one lists just the codes it has, which is why viewing is excluded.
        int kod = 0;
        if (t.size() == 1) {
            const char16_t c = t.at(0).unicode();
            if (c == u'č')
                kod = 1;
            else if (c == u'm')
                kod = 2;
            else if (c == u'z')
                kod = 3;
            else if (pesi && c == u'ž')
                kod = 4;
            else if (pesi && c == u'n')
                kod = 9;
            else if (!pesi && c == u'b')
                kod = 4;
            else if (!pesi && c == u'd')
                kod = 5;
            else if (!pesi && c == u't')
                kod = 6;
            else if (!pesi && c == u's')
                kod = 7;
        }
        auto* seznam = static_cast<QTreeWidget*>(o);
        if (QTreeWidgetItem* r = kod > 0 ? seznam->topLevelItem(kod - 1) : nullptr) {
            // Changing the check state emits itemChanged, and through it zmenaZnaceni() stores the
            // new set.
            r->setCheckState(0, r->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            return true;
        }
    }
    // Printable characters other than digits are swallowed, so the percentage cannot get letters
    // or signs. Backspace, arrows and the like pass on.
    if (o == ui_->SEKoeficientDelky && e->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(e)->text();
        if (!t.isEmpty() && t.at(0).isPrint() && !t.at(0).isDigit())
            return true;
    }
    for (QTreeWidget* t : {ui_->LVTvar, ui_->LVProfil}) {
        // Insert and Delete act when the key is released.
        if (o == t && e->type() == QEvent::KeyRelease && !Prohlizeni()) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Insert) {
                t == ui_->LVTvar ? pridejBodTvaru() : pridejBodProfilu();
                return true;
            }
            if (k == Qt::Key_Delete) {
                odstranBody(t);
                return true;
            }
        }
        if (o == t->viewport() && e->type() == QEvent::Drop) {
            // One row moves to the row it is dropped on.
            auto* d = static_cast<QDropEvent*>(e);
            // The move is done here on the row texts. With IgnoreAction the view that started the
            // drag does not remove its row as well, and returning true keeps the view's own drop
            // handling out.
            d->setDropAction(Qt::IgnoreAction);
            d->accept();
            // A drop below the last row hits no item and changes nothing.
            if (QTreeWidgetItem* cil = t->itemAt(d->position().toPoint()))
                PretahniRadek(t == ui_->LVProfil, t->indexOfTopLevelItem(cil));
            return true;
        }
    }
    return TEditorZaznamu::eventFilter(o, e);
}

void TFCesta::PretahniRadek(bool profil, int cil)
{
    QTreeWidget* t = profil ? ui_->LVProfil : ui_->LVTvar;
    const QList<QTreeWidgetItem*> v = t->selectedItems();
    if (v.isEmpty() || cil < 0 || cil >= t->topLevelItemCount() || Prohlizeni())
        return;
    pc::TRadky r = radky(t);
    // Of several selected rows only the topmost moves. selectedItems() need not be in list order,
    // so the smallest index is looked for.
    int prvni = t->topLevelItemCount();
    for (QTreeWidgetItem* p : v)
        prvni = std::min(prvni, t->indexOfTopLevelItem(p));
    // Presun() returns the index where the row ended up, which is then the one to select.
    const int nove = pc::Presun(r, prvni, cil);
    napln(t, r);
    vyberJen(t, nove);
    profil ? prevezmiProfil() : prevezmiTvar(true);
}

void TFCesta::nastavRezim()
{
    // Without an address for the height service there is nobody to ask, so the button is off.
    ui_->BImportSrtm->setEnabled(FNast && !TVyskovaSluzba::ZNastaveni(*FNast).Adresa.empty());
    // Dragging the map marker stays off until zmenaVyberuTvaru() finds a single row selected.
    ui_->IMapa->PovolPresun(false);
    {
        // The form opens on the shape tab. The signals are blocked so that this switch is not
        // taken for the user's.
        const QSignalBlocker b(ui_->PCData);
        ui_->PCData->setCurrentWidget(ui_->TSTvar);
    }
    UkazRezim({ui_->EID,
               ui_->BMinID,
               ui_->BMaxID,
               {ui_->EDelka, ui_->ECislaTras, ui_->ENazev, ui_->ECasTam, ui_->ECasZpet, ui_->MPoznamka},
               {ui_->CUzel1, ui_->CUzel2, ui_->CTyp, ui_->CSpecialniCesta, ui_->LVTvar, ui_->LVProfil},
               {ui_->BTvarPridej, ui_->BTvarUprav, ui_->BTvarOdstran, ui_->BTvarPred, ui_->BTvarZa, ui_->BTvarOtoc, ui_->BTvarImport,
                ui_->BProfilPridej, ui_->BProfilUprav, ui_->BProfilOdstran, ui_->BProfilPred, ui_->BProfilZa, ui_->BImportSrtm,
                ui_->PImport, ui_->BStorno, ui_->BOtocMista},
               ui_->CTyp});
}

void TFCesta::naplnSeznamy()
{
    const int ikona = VelikostIkony();
    // Kind 0, unknown, has no picture.
    NaplnDruhy(
        ui_->CTyp, PocetTypuCesty, [](int i) { return i > 0 ? piktogram::TypCesty + i : -1; },
        [this](int i) { return nazvy_.TypCesty(i); });
    ui_->CUzel1->setIconSize(QSize(ikona, ikona));
    ui_->CUzel2->setIconSize(QSize(ikona, ikona));
    {
        const QSignalBlocker b(ui_->CSpecialniCesta);
        ui_->CSpecialniCesta->clear();
        // The three choices match the bound of 3 that zobrazHodnoty() tests.
        for (int i = 0; i < 3; ++i)
            ui_->CSpecialniCesta->addItem(q(nazvy_.SpecialniCesta(i)));
    }
    naplnZnaceni(ui_->LVZnaceniPesi, true);
    naplnZnaceni(ui_->LVZnaceniSport, false);
    // No smaller than the rows of the lists need (a smaller window would
    // lay the left column's controls over each other).
    setMinimumSize((QSize(660, 515) * Ppi() / 96).expandedTo(layout()->minimumSize()));
}

// When viewing, lists just the codes the path has. When editing, lists codes 1 to 12 in order with
// check boxes, so that row i stands for code i + 1; the letter keys and zmenaZnaceni() count on
// this.
void TFCesta::naplnZnaceni(QTreeWidget* seznam, bool pesi)
{
    const QSignalBlocker b(seznam);
    seznam->clear();
    const TZnaceni& z = pesi ? *cesta_->SeznamPesi : *cesta_->SeznamCyklo;
    const auto nazev = [&](int kod) { return q(pesi ? nazvy_.ZnaceniPesi(kod) : nazvy_.ZnaceniCyklo(kod)); };
    const auto radek = [&](int kod) {
        // Giving the list as parent appends the row to it at once.
        auto* r = new QTreeWidgetItem(seznam, QStringList{nazev(kod)});
        r->setIcon(0, Obrazek((pesi ? piktogram::ZnaceniPesi : piktogram::ZnaceniCyklo) + kod));
        return r;
    };
    if (Prohlizeni()) {
        for (int kod : z.Kody())
            radek(kod);
    } else {
        for (int kod = 1; kod <= 12; ++kod) {
            QTreeWidgetItem* r = radek(kod);
            r->setFlags(r->flags() | Qt::ItemIsUserCheckable);
            r->setCheckState(0, z.Obsahuje(kod) ? Qt::Checked : Qt::Unchecked);
        }
    }
    // Five whole rows at least and seven at most, whatever the dpi: measured
    // on a row (its check box and picture may be taller than the text).
    const int vyska = seznam->topLevelItemCount() > 0 ? seznam->sizeHintForRow(0) : seznam->fontMetrics().height();
    const int ramecek = 2 * seznam->frameWidth();
    seznam->setMinimumHeight(vyska * 5 + ramecek);
    seznam->setMaximumHeight(vyska * 7 + ramecek);
}

void TFCesta::zmenaZnaceni(bool pesi)
{
    // A viewed path is skipped because its rows have no check boxes: reading them would empty the
    // set.
    if (plneni_ || !cesta_ || Prohlizeni())
        return;
    QTreeWidget* seznam = pesi ? ui_->LVZnaceniPesi : ui_->LVZnaceniSport;
    TZnaceni& z = pesi ? *cesta_->SeznamPesi : *cesta_->SeznamCyklo;
    // The set is rebuilt from all the boxes, not patched, so it cannot drift from what is shown. A
    // tick in the third row (i = 2) adds code 3.
    z.Vyprazdni();
    for (int i = 0; i < seznam->topLevelItemCount(); ++i)
        if (seznam->topLevelItem(i)->checkState(0) == Qt::Checked)
            z.Pridej(i + 1);
    // The first code of the set is stored on the path as well, under 2 for the walking markings
    // and 1 for the other list.
    cesta_->NastavZnaceni(pesi ? 2 : 1, z.PrvniKod());
    prekresli();
}

// The cast holds because pripravPole() gave both boxes this model.
TModelMist* TFCesta::modelMist(int n) const
{
    return static_cast<TModelMist*>((n == 1 ? ui_->CUzel1 : ui_->CUzel2)->model());
}

void TFCesta::naplnMista(int n)
{
    QComboBox* box = n == 1 ? ui_->CUzel1 : ui_->CUzel2;
    const QSignalBlocker b(box);
    const TUzel* konec = cesta_->Uzel(n);
    // A viewed path needs just its own end, so the whole region is not gone through. A missing end
    // leaves the box empty.
    if (Prohlizeni()) {
        modelMist(n)->Napln(konec ? std::vector<const TUzel*>{konec} : std::vector<const TUzel*>{});
        box->setCurrentIndex(konec ? 0 : -1);
        return;
    }
    // One pass over the region's list: a row holds only its place.
    std::vector<const TUzel*> mista;
    mista.reserve(size_t(oblast_->Uzly.Pocet()));
    int vybrany = -1;
    for (const TUzel* u : oblast_->Uzly) {
        // Places of these two kinds are not offered as ends. If the path's end is one of them,
        // vybrany stays -1 and the box shows no choice.
        if (!u || u->TypMista == TypTuristickaZnamka || u->TypMista == 83)
            continue;
        // The index is taken before the place is added, so it is the row the place is about to
        // get. It counts rows, not positions in the region's list, because skipped places take no
        // row.
        if (u == konec)
            vybrany = int(mista.size());
        mista.push_back(u);
    }
    modelMist(n)->Napln(std::move(mista));
    box->setCurrentIndex(vybrany);
}

void TFCesta::vyberMista(int n, int index)
{
    if (plneni_ || !cesta_ || index < 0)
        return;
    QComboBox* box = n == 1 ? ui_->CUzel1 : ui_->CUzel2;
    // The model hands out the place's address as an integer, which is turned back into the pointer
    // here. Such a pointer is good only while the region keeps the place.
    auto* u = reinterpret_cast<TUzel*>(box->itemData(index).value<quintptr>());
    if (!u)
        return;
    // A pending choice from the first list's typed search would otherwise come after this one and
    // could replace it.
    hledani_->stop();
    pc::Prepoj(*cesta_, n, u);
    // New ends need a new route, and may make a path drawable that was not before, so the whole
    // preview is built again.
    obnovNahled();
}

// Must run with plneni_ set. Several boxes show a derived text, such as the marking names or the
// note with a capital letter, and their handlers would otherwise write that text into the path.
void TFCesta::zobrazHodnoty()
{
    const THrana& h = *cesta_;
    ui_->EID->setText(QString::number(h.ID));
    naplnMista(1);
    naplnMista(2);
    ui_->EDelka->setText(q(bl::formatFloat(h.Delka)));
    // A kind outside the list is shown as the first item, but the path keeps its own value until
    // the user chooses another.
    ui_->CTyp->setCurrentIndex(h.TypCesty >= 0 && h.TypCesty < ui_->CTyp->count() ? h.TypCesty : 0);
    ui_->CSpecialniCesta->setCurrentIndex(h.SpecialniCesta >= 0 && h.SpecialniCesta < 3 ? h.SpecialniCesta : 0);
    ui_->ENazev->setText(q(h.Nazev));
    ui_->MPoznamka->setPlainText(q(h.PoznamkaSVelkymPismenem()));
    ui_->ECislaTras->setText(q(h.NazvyZnaceni()));
    ui_->ECasTam->setText(q(MinutyNaText(h.CasTam)));
    ui_->ECasZpet->setText(q(MinutyNaText(h.CasZpet)));
    naplnTvar();
    naplnProfil();
}

// Both go from the path to the list; prevezmiTvar() and prevezmiProfil() go the other way.
void TFCesta::naplnTvar() { napln(ui_->LVTvar, pc::RadkyTvaru(*cesta_->BodyTvaru)); }
void TFCesta::naplnProfil() { napln(ui_->LVProfil, pc::RadkyProfilu(*cesta_->BodyProfilu)); }

// --- applying the lists ----------------------------------------------------------------------

void TFCesta::prevezmiTvar(bool prekreslit)
{
    // While the form is filling, the list may still hold older rows, and reading it would
    // overwrite the path's points.
    if (plneni_ || !cesta_)
        return;
    // The points are stored even when the path cannot be drawn. Only the redraw depends on that.
    pc::TvarZRadku(radky(ui_->LVTvar), *cesta_->BodyTvaru);
    if (prekreslit && kresli())
        prekresli();
}

void TFCesta::prevezmiProfil()
{
    if (plneni_ || !cesta_)
        return;
    // The rows are stored before the test, so points entered while an end or the length is missing
    // are kept.
    pc::ProfilZRadku(radky(ui_->LVProfil), *cesta_->BodyProfilu);
    if (!kresli())
        return;
    // The order matters: the profile is calculated from trasa_, and the drawing uses the
    // calculated profile.
    vytvorTrasu();
    vytvorProfil();
    prekresli();
}

// --- previews -----------------------------------------------------------------------------------

void TFCesta::vytvorTrasu()
{
    // The route is the path alone, from its first end to its second, which is what the profile
    // needs as input. It is made anew each time and needs both ends set, as kresli() checks.
    trasa_ = std::make_unique<TTrasa>();
    trasa_->Zacni(cesta_->Uzel1);
    trasa_->PridejUsek(cesta_, cesta_->Uzel2);
}

void TFCesta::vytvorProfil()
{
    if (!trasa_)
        return;
    // The object is kept between calculations. Only a new run or the end of one discards it.
    if (!profil_)
        profil_ = std::make_unique<TProfil>();
    if (FNast)
        profil_->NastavZNastaveni(*FNast, false);
    profil_->NastavVolby(true, true, true, false, true, true, false, false, FNast ? &FNast->FontProfilu : nullptr,
                         false, false, false, true);
    // The path is marked out in the profile just when its points can be edited.
    profil_->OznacenaHrana = !Prohlizeni() ? cesta_ : nullptr;
    const qreal dpr = ui_->IProfil->devicePixelRatioF() > 0 ? ui_->IProfil->devicePixelRatioF() : 1;
    const double f = bl::dpiX(this) / 96.0;
    // The calculation works in device pixels: a box 400 wide at a pixel ratio of 1.5 gives 600.
    const int w = int(ui_->IProfil->width() * dpr), h = int(ui_->IProfil->height() * dpr);
    profil_->NastavPlatno(nullptr, nullptr, true, true, false, false, true, true, nullptr, f, f, nullptr);
    // Leaves 40 pixels, scaled by the dpi, out of each dimension: 600 wide at 120 dpi gives 600 -
    // 50 = 550. The lower limit of 1 keeps a tiny or not yet laid out box from giving a zero or
    // negative size.
    profil_->Spocitej(trasa_.get(), std::max(w - 40 * f, 1.0), std::max(h - 40 * f, 1.0), 0, 0);
}

void TFCesta::vykresliProfil()
{
    if (!profil_) {
        ui_->IProfil->NastavObraz({});
        return;
    }
    const qreal dpr = ui_->IProfil->devicePixelRatioF() > 0 ? ui_->IProfil->devicePixelRatioF() : 1;
    const double f = bl::dpiX(this) / 96.0;
    // At least one pixel each way, since a painter cannot work on an empty image.
    QImage obraz(std::max(int(ui_->IProfil->width() * dpr), 1), std::max(int(ui_->IProfil->height() * dpr), 1),
                 QImage::Format_RGB32);
    obraz.fill(Qt::white);
    // 3780 dots per metre is 96 dpi, so sizes given in points do not depend on the screen; scaling
    // is left to the factor f.
    obraz.setDotsPerMeterX(3780);
    obraz.setDotsPerMeterY(3780);
    {
        QPainter p(&obraz);
        TPlatno platno(p, TDruhPlatna::Obrazovka);
        profil_->NastavPlatno(&platno, nullptr, true, true, false, false, true, true, nullptr, f, f, prubeh_.get());
        profil_->Vykresli(nullptr, obraz.width(), obraz.height(), 0, 100);
        // The picture outlives this drawing, the canvas does not.
        profil_->NastavPlatno(nullptr, nullptr, true, true, false, false, true, true, nullptr, f, f, nullptr);
    }
    // Set after the drawing. Set earlier, it would make the painter scale by it, although the
    // coordinates are already in device pixels.
    obraz.setDevicePixelRatio(dpr);
    ui_->IProfil->NastavObraz(std::move(obraz));
    ui_->Progress->setValue(0);
}

// Rebuilds everything: route, map and profile. For a change that leaves the ends and the length
// alone, prekresli() is enough. A path that cannot be drawn leaves the previews as they are.
void TFCesta::obnovNahled()
{
    if (!kresli())
        return;
    vytvorTrasu();
    ui_->IMapa->Priprav(oblast_, stat_, ui_->SBHoriz, ui_->SBVert, prubeh_.get());
    // The map may be missing even after the preparation, and the profile is then still made.
    if (TMapa* m = ui_->IMapa->Mapa()) {
        m->UpravovanaHrana = !Prohlizeni() ? cesta_ : nullptr;
        m->ZobrazHranu(cesta_);
        m->NastavPosuvniky();
    }
    vytvorProfil();
    prekresli();
}

void TFCesta::prekresli()
{
    // This drawing covers whatever the timer was waiting to show.
    Nahled()->stop();
    if (!cesta_)
        return;
    // Only the tab in front is drawn. The other one is left stale, so switching tabs has to call
    // this again.
    if (ui_->PCData->currentWidget() == ui_->TSProfil) {
        vykresliProfil();
    } else if (ui_->IMapa->Mapa()) {
        ui_->IMapa->Vykresli(Prohlizeni() ? cesta_ : nullptr);
        ui_->Progress->setValue(0);
    }
}

// --- markers follow the selection -------------------------------------------------------------

void TFCesta::zmenaVyberuTvaru()
{
    // Several selected rows count as none: there is one marker, so it is hidden and cannot be
    // dragged.
    const int i = vybranyRadek(ui_->LVTvar);
    ui_->IMapa->PovolPresun(!Prohlizeni() && i >= 0);
    if (!ui_->IMapa->Mapa() || Prohlizeni())
        return;
    if (i >= 0) {
        const QTreeWidgetItem* r = ui_->LVTvar->topLevelItem(i);
        const std::optional<double> y = cislo(r->text(1)), x = cislo(r->text(2));
        if (x && y) {
            // The row reads y then x, while the marker takes x then y.
            ui_->IMapa->NastavZnacku(*x, *y, true);
            prekresli();
            return;
        }
    }
    // Redraws only if a marker was showing, so clearing an empty selection costs no map drawing.
    if (ui_->IMapa->Mapa()->ZobrazitZnacku) {
        ui_->IMapa->NastavZnacku(0, 0, false);
        prekresli();
    }
}

void TFCesta::zmenaVyberuProfilu()
{
    if (!profil_ || Prohlizeni())
        return;
    const int i = vybranyRadek(ui_->LVProfil);
    if (i >= 0) {
        const QTreeWidgetItem* r = ui_->LVProfil->topLevelItem(i);
        const std::optional<double> km = cislo(r->text(1)), m = cislo(r->text(2));
        // Both columns must be readable. Otherwise the code falls through and hides the marker
        // instead of leaving it at an older point.
        if (km && m) {
            profil_->AktualniBod = TBod{*km, *m, 0};
            profil_->ZobrazitZnacku = true;
            prekresli();
            return;
        }
    }
    if (profil_->ZobrazitZnacku) {
        profil_->ZobrazitZnacku = false;
        prekresli();
    }
}

// --- rows --------------------------------------------------------------------------------------

void TFCesta::pridejBodTvaru()
{
    // A refused entry adds nothing. A new row goes to the end of the list, whatever its
    // coordinates; posun() or dragging puts it in its place.
    QString x, y;
    if (!NovyBodTvaru(x, y))
        return;
    ui_->LVTvar->addTopLevelItem(radek({s(x), s(y)}));
    prevezmiTvar(true);
}

void TFCesta::upravBodTvaru()
{
    const int i = vybranyRadek(ui_->LVTvar);
    // The row is edited in place, so it keeps its position, and the path is updated only when the
    // editing was confirmed.
    if (i >= 0 && UpravBodTvaru(ui_->LVTvar->topLevelItem(i)))
        prevezmiTvar(true);
}

// Common end of adding, editing and double-clicking a profile point. The row is placed by its
// distance, so the user never orders profile points by hand here. A distance that is no number
// adds nothing.
void TFCesta::vlozRadekProfilu(const QString& km, const QString& m)
{
    const std::optional<double> d = cislo(km);
    if (!d)
        return;
    const int i = pc::MistoVProfilu(radky(ui_->LVProfil), *d);
    ui_->LVProfil->insertTopLevelItem(i, radek({s(km), s(m)}));
    // The profile is recalculated before the row is selected, so that the selection works with a
    // profile that already has the point.
    prevezmiProfil();
    vyberJen(ui_->LVProfil, i);
}

void TFCesta::pridejBodProfilu()
{
    QString km, m;
    if (!FProfilTvar || Prohlizeni() || !FProfilTvar->Zobraz(0, 0, km, m))
        return;
    vlozRadekProfilu(km, m);
}

void TFCesta::upravBodProfilu()
{
    const int i = vybranyRadek(ui_->LVProfil);
    if (!FProfilTvar || Prohlizeni() || i < 0)
        return;
    QTreeWidgetItem* r = ui_->LVProfil->topLevelItem(i);
    QString km = r->text(1), m = r->text(2);
    // The distance is checked before the old row is deleted. vlozRadekProfilu() drops an
    // unreadable one, and the point would be lost.
    if (!FProfilTvar->Zobraz(0, 1, km, m) || !cislo(km))
        return;
    // takeTopLevelItem() hands the row over, so it has to be deleted here. It is inserted again
    // instead of being changed, because a new distance may put it between other points: changing
    // 1.5 to 4.2 moves it past a point at 3.
    delete ui_->LVProfil->takeTopLevelItem(i);
    vlozRadekProfilu(km, m);
}

void TFCesta::odstranBody(QTreeWidget* seznam)
{
    if (Prohlizeni() || seznam->selectedItems().isEmpty())
        return;
    if (bl::showMessage(Zpravy().FCesta.OdstranitBod, bl::MessageKind::Question, bl::ButtonsYesNo) != bl::AnswerYes)
        return;
    // selectedItems() returns its own list, so deleting is possible while going through it; each
    // item takes itself out of the tree.
    qDeleteAll(seznam->selectedItems());
    seznam == ui_->LVTvar ? prevezmiTvar(true) : prevezmiProfil();
}

void TFCesta::posun(QTreeWidget* seznam, int smer)
{
    const QList<QTreeWidgetItem*> v = seznam->selectedItems();
    if (Prohlizeni() || v.isEmpty())
        return;
    // Just the first of the selected rows is moved, by exchanging it with its neighbour. Row 3
    // with -1 swaps with row 2, and a move past either end does nothing.
    const int i = seznam->indexOfTopLevelItem(v.front());
    const int j = i + smer;
    if (j < 0 || j >= seznam->topLevelItemCount())
        return;
    pc::TRadky r = radky(seznam);
    std::swap(r[size_t(i)], r[size_t(j)]);
    napln(seznam, r);
    vyberJen(seznam, j);
    seznam == ui_->LVTvar ? prevezmiTvar(true) : prevezmiProfil();
}

void TFCesta::otocTvar()
{
    pc::TRadky r = radky(ui_->LVTvar);
    pc::Otoc(r);
    napln(ui_->LVTvar, r);
    prevezmiTvar(true);
}

// Reverses the profile and the shape but leaves the ends where they are, unlike otocMista(). The
// profile reversal needs the length, because its points are distances along the path, while the
// shape just changes order.
void TFCesta::otocVse()
{
    if (!cesta_ || Prohlizeni())
        return;
    pc::TRadky p = radky(ui_->LVProfil);
    pc::OtocProfil(p, cesta_->Delka);
    napln(ui_->LVProfil, p);
    prevezmiProfil();
    pc::TRadky t = radky(ui_->LVTvar);
    pc::Otoc(t);
    napln(ui_->LVTvar, t);
    prevezmiTvar(true);
}

void TFCesta::otocMista()
{
    if (!cesta_ || Prohlizeni())
        return;
    // The lists are the master copies: the path is exchanged, then they
    // are filled from it.
    pc::TvarZRadku(radky(ui_->LVTvar), *cesta_->BodyTvaru);
    pc::ProfilZRadku(radky(ui_->LVProfil), *cesta_->BodyProfilu);
    pc::ProhodKonce(*cesta_);
    // Filling runs under this guard again, since the handlers would write half-exchanged values
    // back. It is lifted before obnovNahled().
    plneni_ = true;
    naplnMista(1);
    naplnMista(2);
    ui_->ECasTam->setText(q(MinutyNaText(cesta_->CasTam)));
    ui_->ECasZpet->setText(q(MinutyNaText(cesta_->CasZpet)));
    naplnTvar();
    naplnProfil();
    plneni_ = false;
    obnovNahled();
}

// --- the mouse on the previews ---------------------------------------------------------------------

bool TFCesta::vyberBoduMapy(QPoint b)
{
    TMapa* m = ui_->IMapa->Mapa();
    if (!m || Prohlizeni() || !cesta_)
        return false;
    const TBody& tvar = *cesta_->BodyTvaru;
    // Returns a pointer into the path's own array of points, or null when none lies within Mez
    // pixels.
    const TBod* bod = m->NajdiBodTvaru(b.x(), b.y(), cesta_->BodyTvaru.get(), Mez);
    if (!bod || tvar.Pocet() == 0)
        return false;
    // The distance between the pointers is the point's index, and it doubles as the row number.
    // This needs the list and the path's points to match one to one, in the same order.
    vyberJen(ui_->LVTvar, int(bod - tvar.Bod(0)));
    return true;
}

void TFCesta::dvojklikMapy(QPoint b)
{
    TMapa* m = ui_->IMapa->Mapa();
    if (!m || Prohlizeni() || !cesta_)
        return;
    double x = 0, y = 0;
    m->BodNaSouradnice(b.x(), b.y(), x, y);
    // The segment under the mouse says where the new point goes. The limits keep the insertion
    // inside the list: with 3 rows, 5 becomes 3 and appends, while -1 becomes 0 and puts the point
    // first.
    const int i = std::clamp(m->NajdiUsekHrany(b.x(), b.y(), cesta_), 0, ui_->LVTvar->topLevelItemCount());
    ui_->LVTvar->insertTopLevelItem(i, radek({s(na(y, 6)), s(na(x, 6))}));
    // The point is stored without a redraw, ahead of the selection that moves the marker to it.
    prevezmiTvar(false);
    vyberJen(ui_->LVTvar, i);
}

void TFCesta::stiskProfilu(QPoint b)
{
    if (!profil_ || !cesta_ || Prohlizeni())
        return;
    // A press on the marker of the selected point begins a drag. Anywhere else it selects the
    // nearest point within reach, or does nothing.
    if (vybranyRadek(ui_->LVProfil) >= 0 && profil_->JeNaZnacce(b.x(), b.y())) {
        presunProfilu_ = true;
        ui_->IProfil->NastavCtverec(true, b);
        return;
    }
    const TBody& body = *cesta_->BodyProfilu;
    if (const TBod* bod = profil_->NejblizsiBod(b.x(), b.y(), body, Mez); bod && body.Pocet() > 0)
        vyberJen(ui_->LVProfil, int(bod - body.Bod(0)));
}

void TFCesta::pusteniProfilu(QPoint b)
{
    if (!presunProfilu_ || !profil_ || !cesta_)
        return;
    // The drag ends here on every path through the rest, even if the point cannot be moved.
    presunProfilu_ = false;
    ui_->IProfil->NastavCtverec(false);
    const int i = vybranyRadek(ui_->LVProfil);
    if (i < 0)
        return;
    const TBod z = profil_->UlozBodZPixelu(b.x(), b.y());
    const pc::TRadky r = radky(ui_->LVProfil);
    // The point may move only between its neighbours. The first row is bounded by 0 and the last
    // by the path's length, which also replaces an unreadable upper neighbour. Between points at
    // 1.2 and 3.0, a release at 2.5 is taken and one at 3.4 is refused, so the order by distance
    // is kept without sorting.
    const double dolni = i > 0 ? cislo(q(r[size_t(i - 1)].A)).value_or(0) : 0;
    const double horni = i + 1 < int(r.size()) ? cislo(q(r[size_t(i + 1)].A)).value_or(cesta_->Delka) : cesta_->Delka;
    if (z.X > dolni && z.X < horni) {
        QTreeWidgetItem* p = ui_->LVProfil->topLevelItem(i);
        p->setText(1, na(z.X, 3));
        p->setText(2, na(z.Y, 0));
        prevezmiProfil();
        // The recalculated profile needs its marker at the new position.
        zmenaVyberuProfilu();
    } else {
        // Not between its neighbours: the point stays.
        zmenaVyberuProfilu();
        prekresli();
    }
}

// --- GPS files and heights ---------------------------------------------------------------------------

void TFCesta::importuj(bool vse)
{
    // An empty file name means that the choice was cancelled.
    if (!cesta_ || Prohlizeni())
        return;
    const QString soubor =
        SouborImportu(vse ? Zpravy().FCesta.FiltrImportuVseho : Zpravy().FCesta.FiltrImportuTvaru);
    if (soubor.isEmpty())
        return;
    vse ? ImportujVse(s(soubor)) : ImportujTvar(s(soubor));
}

namespace {

// Reads on a worker behind a wait when GPX heights are to be asked for.
void ctiGeometrii(QWidget* okno, const std::string& soubor, bool vse, double koeficient,
                  std::function<void(pc::TGeometrieZGps)> hotovo)
{
    // Lower case makes "GPX" and "gpx" the same.
    const std::string pripona = s(QFileInfo(q(soubor)).suffix().toLower());
    TVyskovaSluzba sluzba = FNast ? TVyskovaSluzba::ZNastaveni(*FNast) : TVyskovaSluzba{};
    // Without heights to ask for, the file is read at once and hotovo runs before this function
    // returns. In the other branch it is passed on to be called with the worker's result, so
    // callers must not rely on either timing.
    if (pripona != "gpx" || sluzba.Adresa.empty()) {
        hotovo(pc::CtiZGps(soubor, vse, koeficient, nullptr));
        return;
    }
    ZjistujVysky(
        okno,
        [soubor, vse, koeficient, sluzba](bl::WorkerContext& c) mutable {
            sluzba.Zruseno = c.cancelFlag();
            return pc::CtiZGps(soubor, vse, koeficient, &sluzba);
        },
        std::move(hotovo));
}

}  // namespace

void TFCesta::ImportujTvar(const std::string& soubor) { importujSoubor(soubor, false); }

void TFCesta::ImportujVse(const std::string& soubor) { importujSoubor(soubor, true); }

void TFCesta::importujSoubor(const std::string& soubor, bool vse)
{
    const std::string pripona = s(QFileInfo(q(soubor)).suffix().toLower());
    // The two imports accept different file types, and an unsuitable extension is passed over
    // without a message.
    if (!cesta_ || !(vse ? pc::JeSouborProfilu(pripona) : pc::JeSouborTvaru(pripona)))
        return;
    ctiGeometrii(this, soubor, vse, vse ? koeficient() : 0, [this, soubor, vse](pc::TGeometrieZGps g) {
        // The run may have ended while the file was being read.
        if (!cesta_)
            return;
        // A message does not always mean failure: with Nacteno set it is a warning and the import
        // goes on with what was read.
        if (const std::string zprava = ZpravaCteni(soubor, g.Vysledek); !zprava.empty())
            bl::showMessage(zprava, g.Nacteno ? bl::MessageKind::Warning : bl::MessageKind::Error);
        if (!g.Nacteno)
            return;
        pc::PouzijGeometrii(*cesta_, oblast_->Uzly, g, vse);
        // The import has already changed the path, so the lists are just brought in line with it.
        // The guard keeps that from counting as edits.
        plneni_ = true;
        naplnMista(1);
        naplnMista(2);
        naplnTvar();
        // An import of the shape alone leaves the profile and the length as they were.
        if (vse) {
            naplnProfil();
            ui_->EDelka->setText(q(bl::formatFloat(cesta_->Delka)));
        }
        plneni_ = false;
        obnovNahled();
    });
}

void TFCesta::BImportSrtmClick()
{
    if (!cesta_ || Prohlizeni() || !FNast)
        return;
    // The profile is derived from the path's points, so the rows on screen are stored there first.
    pc::TvarZRadku(radky(ui_->LVTvar), *cesta_->BodyTvaru);
    const std::optional<pc::TProfilZTvaru> p = pc::ProfilZTvaru(*cesta_, koeficient());
    if (!p)
        return;
    // Applies the heights, whether they came from the service or none were needed. It runs on a
    // later call as well, so it checks that there still is a path.
    const auto pouzij = [this](const pc::TProfilZTvaru& p, const TVyskyBodu& v) {
        if (!cesta_)
            return;
        if (!pc::PouzijVysky(*cesta_, p, v)) {
            // Nothing came: the profile and the length stay as they were.
            bl::showMessage(Zpravy().FCesta.VyskyNeprisly +
                                SDuvodem(Zpravy().VyskovaSluzba.ChybaSpojeni, v.Chyba.empty() ? "?" : v.Chyba),
                            bl::MessageKind::Error);
            return;
        }
        plneni_ = true;
        naplnProfil();
        ui_->EDelka->setText(q(bl::formatFloat(cesta_->Delka)));
        plneni_ = false;
        obnovNahled();
    };
    // With no positions to ask about, the profile is applied at once with an empty answer, and the
    // service is not needed.
    if (p->Pozice.empty()) {
        pouzij(*p, TVyskyBodu{});
        return;
    }
    TVyskovaSluzba sluzba = TVyskovaSluzba::ZNastaveni(*FNast);
    if (sluzba.Adresa.empty())
        return;
    ZjistujVysky(
        this,
        [sluzba, body = p->Pozice](bl::WorkerContext& c) mutable {
            sluzba.Zruseno = c.cancelFlag();
            return VyskyBodu(body, sluzba, nullptr);
        },
        [pouzij, p = *p](TVyskyBodu v) { pouzij(p, v); });
}

// --- OK ------------------------------------------------------------------------------------------

void TFCesta::BOKClick()
{
    // A search still waiting could change an end after the checks below.
    hledani_->stop();
    // Viewing changed nothing, so there is nothing to check.
    if (Prohlizeni()) {
        Prijmi();
        return;
    }
    // The text of the box is checked, not the path's id: for an unreadable text the path still
    // holds the old id and would pass.
    const pc::TChyba chyba = pc::Zkontroluj(s(ui_->EID->text()), *cesta_, oblast_->Hrany);
    if (chyba != pc::TChyba::Zadna) {
        bl::showMessage(pc::Zprava(chyba), bl::MessageKind::Error);
        return;
    }
    // The copy still has the ends from before the edit. Comparing with it limits the costly
    // reading of saved routes to edits that really moved an end.
    if (Rezim() == 1 && kopie_ && (kopie_->Uzel1 != cesta_->Uzel1 || kopie_->Uzel2 != cesta_->Uzel2)) {
        // Saved routes over the path lose it when its ends change.
        const std::string slozka = FNast ? FNast->SlozkaMap : std::string();
        if (!oblast_->UlozeneTrasy) {
            oblast_->NactiTrasy({}, nullptr, slozka, prubeh_.get(), 100);
            ui_->Progress->setValue(0);
        }
        std::string seznam;
        if (oblast_->UlozeneTrasy)
            for (const TTrasa* t : *oblast_->UlozeneTrasy)
                if (t && t->Hrany)
                    for (const THrana* h : *t->Hrany)
                        if (h && h->ID == cesta_->ID) {
                            seznam += "\n \u2022 " + t->Nazev;
                            // One use is enough to list the route, so a route that passes over the
                            // path twice is named once.
                            break;
                        }
        if (!seznam.empty()) {
            // Any answer but yes returns to the form with the edits still in it.
            if (bl::showMessage(NahradText(Zpravy().FCesta.UpravCestuVarovani, "#", seznam), bl::MessageKind::Question,
                                bl::ButtonsYesNo) != bl::AnswerYes)
                return;
            // The loaded routes no longer fit the path. Dropping them makes the test above load
            // them again when next needed.
            oblast_->UlozeneTrasy.reset();
        }
    }
    Prijmi();
}

// --- saved state ---------------------------------------------------------------------------------

void TFCesta::NactiStav(const bl::IniStore& stav)
{
    const int k = stav.readInt(Sekce, "KoeficientDelky", 0);
    // A stored percentage outside 0 to 10 falls back to 0, so 25 gives no lengthening rather than
    // 10.
    ui_->SEKoeficientDelky->setValue(k >= 0 && k <= 10 ? k : 0);
    // Without a stored folder the present one stays.
    NastavAdresarOtevreni(stav.readString(Sekce, "AdresarOtevreni", AdresarOtevreni()));
}

void TFCesta::UlozStav(bl::IniStore& stav) const
{
    stav.writeInt(Sekce, "KoeficientDelky", ui_->SEKoeficientDelky->value());
    stav.writeString(Sekce, "AdresarOtevreni", AdresarOtevreni());
}
