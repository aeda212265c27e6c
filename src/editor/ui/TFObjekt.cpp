/*
 * Edits one object of a region: its id, name, note, kind, subtype, name display and outline.
 * Zobraz fills the boxes, runs the dialog, then journals an accepted change or copies the old
 * values back into an edited object that was not accepted. The boxes write into the object at
 * once, and inicializace_ keeps the filling itself from doing so. The outline list holds text,
 * which obnovTvar parses back into the object's points after an edit of the rows. The preview
 * draws from the object, so the points must be updated before prekresli runs.
 */
#include "editor/ui/TFObjekt.h"

#include "ui_TFObjekt.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>

#include "editor/ui/DocasneZaznamy.h"
#include "editor/ui/FiltrKlaves.h"
#include "editor/ui/HledaniVSeznamu.h"
#include "gps/HranyZGps.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "map/TMapa.h"
#include "model/Formaty.h"
#include "model/TBody.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TUkazateleNaHrany.h"
#include "model/ui/PrubehListy.h"
#include "platform/Dpi.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"

TFObjekt* FObjekt = nullptr;

namespace po = pravidlaobjektu;

namespace {

constexpr std::string_view Sekce = "FObjekt";

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }
// Rounds to six decimals, halves away from zero: 14.12345678 becomes 14123456.78, then 14123457,
// then 14.123457. Positions taken from the preview pass through here before they become row text.
double na6(double v) { return double(bl::roundHalfAway(v * 1e6)) / 1e6; }

// The outline of a GPS file into `tvar`: a ".gps" point list, or the shape
// of the first path of the other formats. False when the file gave none.
bool ctiTvar(const std::string& soubor, TBody& tvar, std::string& zprava)
{
    // The suffix is lowered first, so "TRACK.GPX" is read like "track.gpx".
    const QString pripona = QFileInfo(q(soubor)).suffix().toLower();
    if (pripona == QLatin1String("gps")) {
        if (tvar.NactiZeSouboru(soubor) && tvar.Pocet() > 0)
            return true;
        zprava = NahradText(Zpravy().FObjekt.ImportBezTvaru, "#", soubor);
        return false;
    }
    TDocasneHrany hrany;
    // An extension outside this list calls no reader, so hrany stays empty and the check for a
    // first edge below fails.
    TVysledekNacteni v;
    if (pripona == QLatin1String("plt"))
        v = NactiHranyZPlt(hrany.h, soubor, 0, 0, false);
    else if (pripona == QLatin1String("txt"))
        v = NactiHranyZTxt(hrany.h, soubor, 0, 0, false);
    else if (pripona == QLatin1String("gpx"))
        v = NactiHranyZGpx(hrany.h, soubor, 0, 0, false);
    else if (pripona == QLatin1String("kml"))
        v = NactiHranyZKml(hrany.h, soubor, 0, 0, false);
    else if (pripona == QLatin1String("kmz"))
        v = NactiHranyZKmz(hrany.h, soubor, 0, 0, false);
    // Only the first edge counts; the others in the file are ignored, and a first edge without
    // points is a failure even when later ones have some.
    THrana* prvni = hrany.h.Pocet() > 0 ? hrany.h.Prvni() : nullptr;
    if (!prvni || !prvni->BodyTvaru || prvni->BodyTvaru->Pocet() == 0) {
        // A reason given by the reader goes into the message in preference to the general one
        // about a missing outline.
        zprava = v.Duvod != TDuvodCteni::Zadny ? ZpravaCteni(soubor, v)
                                                : NahradText(Zpravy().FObjekt.ImportBezTvaru, "#", soubor);
        return false;
    }
    // The points are copied one by one because hrany, the source, is local to this function.
    for (int i = 0; i < prvni->BodyTvaru->Pocet(); ++i)
        tvar.Pridej(prvni->BodyTvaru->Bod(i)->X, prvni->BodyTvaru->Bod(i)->Y);
    return true;
}

}  // namespace

// setupUi comes first because every later step uses its widgets. pripojUdaje also creates the two
// search helpers whose timers Zobraz hands to the run.
TFObjekt::TFObjekt(QWidget* rodic) : TEditorZaznamu(rodic)
{
    ui_ = std::make_unique<Ui::TFObjekt>();
    ui_->setupUi(this);
    PripravOkno(QSize(566, 434), QSize(900, 540));
    NastavOk(ui_->BOK);
    NastavPoznamku(ui_->MPoznamka, true);
    prubeh_ = std::make_unique<TPrubehListy>(ui_->Progress);
    pripravPole();
    pripojUdaje();
    pripojTvar();
    RegistrujFormular(this, QStringLiteral("FObjekt_1"));
}

// The id box, the outline list's columns and the preview's scroll steps.
void TFObjekt::pripravPole()
{
    // Widths are given for 96 ppi and scaled: at 144 ppi a column of 80 becomes 120. Equal minimum
    // and maximum fix the list's width at its three columns plus 24, which is 204 at 96 ppi and
    // 306 at 144.
    const int ppi = Ppi();
    CiselnyFiltr(ui_->EID);
    ui_->EID->setMaximumWidth(ui_->EID->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 10 + 12);
    ui_->LVTvar->setColumnWidth(0, 20 * ppi / 96);
    ui_->LVTvar->setColumnWidth(1, 80 * ppi / 96);
    ui_->LVTvar->setColumnWidth(2, 80 * ppi / 96);
    ui_->LVTvar->setMinimumWidth((180 + 24) * ppi / 96);
    ui_->LVTvar->setMaximumWidth((180 + 24) * ppi / 96);
    // Both filters are needed: key presses reach the list itself, while drops arrive at its
    // viewport.
    ui_->LVTvar->installEventFilter(this);
    ui_->LVTvar->viewport()->installEventFilter(this);
    ui_->BTvarOtoc->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    ui_->SBHoriz->setSingleStep(20);
    ui_->SBHoriz->setPageStep(100);
    ui_->SBVert->setSingleStep(10);
    ui_->SBVert->setPageStep(50);
}

// The name, note, id, name display, kind and subtype write into the object.
void TFObjekt::pripojUdaje()
{
    hledaniTypu_ = new THledaniVSeznamu(ui_->CTyp, 1000, QStringLiteral("THledaniTypu"));
    hledaniDruhu_ = new THledaniVSeznamu(ui_->CDruh, 1000, QStringLiteral("THledani"));
    ui_->CDruh->installEventFilter(this);
    // Typing only starts Nahled() instead of drawing for each letter; prekresli stops it, so a
    // direct redraw replaces one still pending.
    connect(ui_->ENazev, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (inicializace_ || !objekt_)
            return;
        objekt_->Nazev = s(t);
        Nahled()->start();
    });
    connect(ui_->MPoznamka, &QPlainTextEdit::textChanged, this, [this] {
        if (inicializace_ || !objekt_)
            return;
        objekt_->Poznamka = s(ui_->MPoznamka->toPlainText());
    });
    // Empty or unreadable text leaves the object's id at its last good value. The box and the
    // object can therefore differ, which is why BOKClick tests the text again.
    connect(ui_->EID, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (inicializace_ || !objekt_ || t.isEmpty())
            return;
        bool ok = false;
        const int id = t.toInt(&ok);
        if (ok)
            objekt_->ID = id;
    });
    // The clicked signal comes only from the user, not from setChecked, so setting the buttons in
    // code does not redraw or write back.
    for (QRadioButton* r : {ui_->RBNazevNezobrazovat, ui_->RBNazevVodorovne, ui_->RBNazevRotovane})
        connect(r, &QRadioButton::clicked, this, [this] {
            if (inicializace_ || !objekt_)
                return;
            prevezmiZobrazeniNazvu();
            prekresli();
        });
    connect(hledaniTypu_, &THledaniVSeznamu::Vybrano, this, &TFObjekt::zmenaTypu);
    // A subtype typed takes effect when the typing pauses.
    connect(&hledaniDruhu_->Casovac(), &QTimer::timeout, this, &TFObjekt::zmenaDruhu);
    // Setting the text raises textChanged, and that handler writes the id into the object.
    connect(ui_->BMinID, &QPushButton::clicked, this, [this] {
        if (oblast_)
            ui_->EID->setText(QString::number(po::NejnizsiVolneId(oblast_->Entity)));
    });
    connect(ui_->BMaxID, &QPushButton::clicked, this, [this] {
        if (oblast_)
            ui_->EID->setText(QString::number(po::DalsiVolneId(oblast_->Entity)));
    });
}

// The outline's buttons, its import and the vertex dragged on the preview.
void TFObjekt::pripojTvar()
{
    connect(ui_->BTvarPred, &QToolButton::clicked, this, [this] { ProhodSVedlejsim(true); });
    connect(ui_->BTvarZa, &QToolButton::clicked, this, [this] { ProhodSVedlejsim(false); });
    connect(ui_->BTvarImport, &QPushButton::clicked, this, [this] {
        const QString soubor = SouborImportu(Zpravy().FObjekt.FiltrImportu, true);
        if (soubor.isEmpty())
            return;
        Importuj(s(soubor));
    });
    ui_->IMapa->VyberBodu = [this](QPoint b) { return stiskNaNahledu(b); };
    // The signal gives x (longitude) first, while the row keeps latitude in column 1 and longitude
    // in column 2. The outline is then re-read without refitting the view, so the map stays put
    // under the pointer.
    connect(ui_->IMapa, &TNahledMapy::ZnackaPresunuta, this, [this](double x, double y) {
        QTreeWidgetItem* r = ui_->LVTvar->currentItem();
        if (!r || !r->isSelected() || Prohlizeni())
            return;
        r->setText(1, q(bl::formatFloat(na6(y))));
        r->setText(2, q(bl::formatFloat(na6(x))));
        obnovTvar(false, false, true);
    });
}

// The global pointer is cleared only when it points to this instance, so destroying another one
// leaves it alone.
TFObjekt::~TFObjekt()
{
    if (FObjekt == this)
        FObjekt = nullptr;
}

// --- a run ------------------------------------------------------------------------

bool TFObjekt::Zobraz(int rezim, TOblast* oblast, TStat* stat, TEntita* objekt, const TNazvyKonstant& nazvy)
{
    if (!oblast || !objekt)
        return false;
    // Held until all boxes are filled. Otherwise their change signals would write half-filled
    // values back into the object.
    inicializace_ = true;
    ZacniBeh(rezim);
    oblast_ = oblast;
    stat_ = stat;
    objekt_ = objekt;
    nazvy_ = nazvy;
    // The other methods use BodyTvaru without testing it, so an object without an outline gets an
    // empty one here.
    if (!objekt_->BodyTvaru)
        objekt_->BodyTvaru = std::make_unique<TBody>();
    nastavRezim();
    // A new object gets its id before the boxes are filled, so the id box shows it. For an edit
    // the copy is taken now, before any box can write into the object; it serves both the
    // journal's "before" text and the way back.
    if (Rezim() == 0)
        objekt_->ID = po::DalsiVolneId(oblast_->Entity);
    else if (Rezim() == 1)
        kopie_.reset(objekt_->VytvorKopii());
    {
        const QSignalBlocker b(ui_->CTyp);
        ui_->CTyp->clear();
        for (int i = 0; i < typentity::Pocet; ++i)
            ui_->CTyp->addItem(q(nazvy_.TypEntity(i)));
    }
    naplnDruhy();
    zobrazHodnoty();
    vytvorNahled();
    prekresli();
    inicializace_ = false;
    ProvedBeh({&hledaniTypu_->Casovac(), &hledaniDruhu_->Casovac()});

    // An accepted edit journals the text before and after, and an accepted new object its text
    // alone. An edit not accepted is copied back from kopie_. A new object not accepted is left as
    // it stands, for the caller to deal with.
    if (Prijato() && Rezim() == 1 && kopie_)
        oblast_->ZapisUpravu(upravy::Uprava(kopie_->UlozDoTextu(), objekt_->UlozDoTextu()));
    else if (Prijato() && Rezim() == 0)
        oblast_->ZapisUpravu(upravy::Vytvoreni(objekt_->UlozDoTextu()));
    else if (!Prijato() && Rezim() == 1 && kopie_)
        TEntita::Kopiruj(kopie_.get(), objekt_);
    if (Prijato() && !Prohlizeni())
        TZmenaOblasti(*oblast_).Objekt(objekt_, Rezim() == 0 ? TDruhZmeny::Pridano : TDruhZmeny::Zmeneno);
    const bool vysledek = Prijato();
    // The copy is dropped only after the journal or the restore has used it. With objekt_ null,
    // the handlers that test it do nothing between runs.
    kopie_.reset();
    ui_->IMapa->Uvolni();
    ui_->LVTvar->clear();
    oblast_ = nullptr;
    stat_ = nullptr;
    objekt_ = nullptr;
    return vysledek;
}

void TFObjekt::nastavRezim()
{
    // No vertex is chosen at the start of a run; vyberZmenen allows dragging once a single
    // readable row is selected.
    ui_->IMapa->PovolPresun(false);
    UkazRezim({ui_->EID,
               ui_->BMinID,
               ui_->BMaxID,
               {ui_->ENazev, ui_->MPoznamka},
               {ui_->CTyp, ui_->CDruh, ui_->RBNazevNezobrazovat, ui_->RBNazevVodorovne, ui_->RBNazevRotovane, ui_->LVTvar},
               {ui_->PTvarOvladani, ui_->BStorno},
               ui_->ENazev});
}

void TFObjekt::naplnDruhy()
{
    // Only areas and lines have subtypes to list; for other kinds the box stays empty with index
    // -1. The first entry is preselected, and zobrazHodnoty then puts the object's own subtype in
    // its place.
    const QSignalBlocker b(ui_->CDruh);
    ui_->CDruh->clear();
    if (objekt_->TypObjektu == typentity::Plocha)
        for (int i = 0; i < typentity::PocetPloch; ++i)
            ui_->CDruh->addItem(q(nazvy_.PlosnaEntita(i)));
    else if (objekt_->TypObjektu == typentity::Linie)
        for (int i = 0; i < typentity::PocetLinii; ++i)
            ui_->CDruh->addItem(q(nazvy_.LiniovaEntita(i)));
    ui_->CDruh->setCurrentIndex(ui_->CDruh->count() > 0 ? 0 : -1);
}

void TFObjekt::zobrazHodnoty()
{
    const TEntita& e = *objekt_;
    ui_->EID->setText(QString::number(e.ID));
    {
        const QSignalBlocker b(ui_->CTyp);
        // A kind outside the list is shown as the first entry, but the object keeps its value
        // because signals are blocked.
        ui_->CTyp->setCurrentIndex(e.TypObjektu >= 0 && e.TypObjektu < typentity::Pocet ? e.TypObjektu : 0);
    }
    {
        const QSignalBlocker b(ui_->CDruh);
        // A subtype outside the list shows no choice: with 5 entries, a stored 7 gives -1.
        ui_->CDruh->setCurrentIndex(e.Druh >= 0 && e.Druh < ui_->CDruh->count() ? e.Druh : -1);
    }
    ui_->MPoznamka->setPlainText(q(e.Poznamka));
    ui_->ENazev->setText(q(e.Nazev));
    nastavZobrazeniNazvu();
    naplnRadky(po::RadkyTvaru(*e.BodyTvaru));
    // An object with points shows its name by the buttons (0 becomes 1).
    if (e.BodyTvaru->Pocet() > 0)
        prevezmiZobrazeniNazvu();
}

void TFObjekt::nastavZobrazeniNazvu()
{
    // The former flag is put back rather than cleared, because this also runs inside Zobraz's
    // filling, where the flag must stay set. Any value other than the two display modes checks the
    // "do not show" button.
    const int z = objekt_->ZobrazeniNazvu;
    const bool predtim = inicializace_;
    inicializace_ = true;
    ui_->RBNazevVodorovne->setChecked(z == zobrazeninazvu::VodorovneDoprostred);
    ui_->RBNazevRotovane->setChecked(z == zobrazeninazvu::RotovanyPodel);
    ui_->RBNazevNezobrazovat->setChecked(z != zobrazeninazvu::VodorovneDoprostred && z != zobrazeninazvu::RotovanyPodel);
    inicializace_ = predtim;
}

void TFObjekt::prevezmiZobrazeniNazvu()
{
    objekt_->ZobrazeniNazvu = ui_->RBNazevRotovane->isChecked()    ? zobrazeninazvu::RotovanyPodel
                              : ui_->RBNazevVodorovne->isChecked() ? zobrazeninazvu::VodorovneDoprostred
                                                                 : zobrazeninazvu::Nezobrazovat;
}

void TFObjekt::zmenaTypu()
{
    if (!objekt_ || Prohlizeni())
        return;
    // The order matters: the subtype list depends on the kind, the new subtype comes from that
    // list, and the default name display depends on both. An inscription has no list to choose
    // from, so it takes the fixed po::DruhNapisu.
    objekt_->TypObjektu = ui_->CTyp->currentIndex();
    naplnDruhy();
    objekt_->Druh = objekt_->TypObjektu == typentity::Napis ? po::DruhNapisu : ui_->CDruh->currentIndex();
    objekt_->ZobrazeniNazvu = po::VychoziZobrazeniNazvu(objekt_->TypObjektu, objekt_->Druh);
    nastavZobrazeniNazvu();
    prekresli();
}

void TFObjekt::zmenaDruhu()
{
    if (!objekt_ || Prohlizeni())
        return;
    objekt_->Druh = ui_->CDruh->currentIndex();
    // A new subtype resets the name display to its default, replacing what the user had chosen
    // with the buttons.
    objekt_->ZobrazeniNazvu = po::VychoziZobrazeniNazvu(objekt_->TypObjektu, objekt_->Druh);
    nastavZobrazeniNazvu();
    prekresli();
}

void TFObjekt::BOKClick()
{
    // Viewing closes without checks. Otherwise the box's text is tested first, and the comparison
    // with other objects uses the object's id, which by then matches the text.
    if (!Prohlizeni()) {
        if (ui_->EID->text().isEmpty()) {
            bl::showMessage(Zpravy().FObjekt.IDNevyplneno, bl::MessageKind::Error);
            return;
        }
        // An id too large for a number is refused, not left at the old one.
        bool cislo = false;
        ui_->EID->text().toInt(&cislo);
        if (!cislo) {
            bl::showMessage(TextChyby(bl::ConversionError(s(ui_->EID->text()))), bl::MessageKind::Error);
            return;
        }
        // The object itself is skipped because it may already be in the region's list and would
        // clash with its own id.
        for (const TEntita* e : oblast_->Entity)
            if (e != objekt_ && e->ID == objekt_->ID) {
                bl::showMessage(Zpravy().FObjekt.IDExistuje, bl::MessageKind::Error);
                return;
            }
    }
    Prijmi();
}

bool TFObjekt::eventFilter(QObject* o, QEvent* e)
{
    // Leaving the box applies a subtype still waiting for the typing pause, and stopping the timer
    // keeps it from being applied twice.
    if (o == ui_->CDruh && e->type() == QEvent::FocusOut && hledaniDruhu_->Casovac().isActive()) {
        hledaniDruhu_->Casovac().stop();
        zmenaDruhu();
    }
    if (o == ui_->LVTvar && e->type() == QEvent::KeyPress && !Prohlizeni()) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Insert) {
            PridejBod();
            return true;
        }
        if (k == Qt::Key_Delete) {
            OdstranBody();
            return true;
        }
    }
    // Only rows dragged within this list are moved. A drop beside the rows has no target item and
    // is passed on as -1. The event is consumed in view mode too, so the view never handles a drop
    // itself.
    if (o == ui_->LVTvar->viewport() && e->type() == QEvent::Drop) {
        auto* d = static_cast<QDropEvent*>(e);
        if (d->source() == ui_->LVTvar && !Prohlizeni()) {
            QTreeWidgetItem* cil = ui_->LVTvar->itemAt(d->position().toPoint());
            QTreeWidgetItem* z = ui_->LVTvar->currentItem();
            PresunRadek(z ? ui_->LVTvar->indexOfTopLevelItem(z) : -1, cil ? ui_->LVTvar->indexOfTopLevelItem(cil) : -1);
        }
        // The rows are moved here, not by the view.
        d->setDropAction(Qt::IgnoreAction);
        d->accept();
        return true;
    }
    return TEditorZaznamu::eventFilter(o, e);
}

// --- the rows -----------------------------------------------------------------------

po::TRadky TFObjekt::radky() const
{
    // Returns the rows as text, latitude from column 1 and longitude from column 2, in list order;
    // nothing is parsed here.
    po::TRadky r;
    for (int i = 0; i < ui_->LVTvar->topLevelItemCount(); ++i)
        r.push_back({s(ui_->LVTvar->topLevelItem(i)->text(1)), s(ui_->LVTvar->topLevelItem(i)->text(2))});
    return r;
}

void TFObjekt::naplnRadky(const po::TRadky& r)
{
    // Clearing deletes the old items, so a row pointer taken before this call must not be used
    // after it. The selection is lost too, and callers that need it set it again.
    const QSignalBlocker b(ui_->LVTvar);
    ui_->LVTvar->clear();
    for (const po::TRadekTvaru& x : r) {
        auto* radek = new QTreeWidgetItem(ui_->LVTvar);
        radek->setText(1, q(x.Sirka));
        radek->setText(2, q(x.Delka));
    }
}

bool TFObjekt::obnovTvar(bool novyNahled, bool prizpusobit, bool kreslit)
{
    if (inicializace_ || !objekt_)
        return false;
    // The rows are the source and the object's points the result. A bad row is reported counted
    // from one, so index 2 is named as 3, and the list is refilled from the object's points.
    // Callers must stop on false, since their row pointers are gone.
    if (const std::optional<int> spatny = po::ObnovTvar(radky(), *objekt_->BodyTvaru)) {
        bl::showMessage(NahradText(Zpravy().FObjekt.ChybnyBod, "#", std::to_string(*spatny + 1)),
                        bl::MessageKind::Error);
        naplnRadky(po::RadkyTvaru(*objekt_->BodyTvaru));
        return false;
    }
    // The view is rebuilt before it is fitted to the object, and fitted before it is drawn, since
    // each step works on what the previous one left.
    if (novyNahled)
        vytvorNahled();
    if (prizpusobit && ui_->IMapa->Mapa()) {
        ui_->IMapa->Mapa()->ZobrazEntitu(objekt_);
        ui_->IMapa->Mapa()->NastavPosuvniky();
    }
    if (kreslit)
        prekresli();
    return true;
}

void TFObjekt::vyberRadek(int i)
{
    // An index without a row, such as -1, leaves nothing selected.
    ui_->LVTvar->clearSelection();
    if (QTreeWidgetItem* r = ui_->LVTvar->topLevelItem(i)) {
        ui_->LVTvar->setCurrentItem(r);
        r->setSelected(true);
    }
}

void TFObjekt::vyberZmenen()
{
    if (!objekt_)
        return;
    // One selected row with two readable numbers places the marker and allows dragging, except in
    // view mode. Several rows only cause a redraw, and an empty selection just forbids dragging.
    const QList<QTreeWidgetItem*> vybrane = ui_->LVTvar->selectedItems();
    double x = 0, y = 0;
    if (vybrane.size() == 1 && bl::tryParseFloat(s(vybrane.front()->text(2)), x) &&
        bl::tryParseFloat(s(vybrane.front()->text(1)), y)) {
        // The marker is where a vertex drag can start; it is not drawn.
        ui_->IMapa->NastavZnacku(x, y, false);
        ui_->IMapa->PovolPresun(!Prohlizeni());
        prekresli();
    } else {
        ui_->IMapa->PovolPresun(false);
        if (vybrane.size() > 1)
            prekresli();
    }
}

void TFObjekt::PridejBod()
{
    QString x, y;
    if (!objekt_ || !NovyBodTvaru(x, y))
        return;
    // The new vertex goes to the end of the outline, and the view is fitted again to take it in.
    auto* r = new QTreeWidgetItem(ui_->LVTvar);
    r->setText(1, x);
    r->setText(2, y);
    obnovTvar(false, true, true);
}

void TFObjekt::UpravBod()
{
    const QList<QTreeWidgetItem*> vybrane = ui_->LVTvar->selectedItems();
    if (!objekt_ || vybrane.size() != 1)
        return;
    QTreeWidgetItem* r = vybrane.front();
    if (!UpravBodTvaru(r))
        return;
    // Drawing is held back here so that the marker moves to the edited vertex first. The row is
    // used only on success, because a failed update has deleted it by refilling the list. Row and
    // point share one index.
    if (obnovTvar(false, true, false)) {
        const TBod* b = objekt_->BodyTvaru->Bod(ui_->LVTvar->indexOfTopLevelItem(r));
        ui_->IMapa->NastavZnacku(b->X, b->Y, false);
        prekresli();
    }
}

void TFObjekt::OdstranBody()
{
    const QList<QTreeWidgetItem*> vybrane = ui_->LVTvar->selectedItems();
    if (!objekt_ || Prohlizeni() || vybrane.isEmpty())
        return;
    if (bl::showMessage(Zpravy().FObjekt.OdstranitBod, bl::MessageKind::Question, bl::ButtonsYesNo) !=
        bl::AnswerYes)
        return;
    {
        // Deleting an item takes it out of the list. The list's signals are blocked meanwhile, so
        // its handlers do not see a partly removed selection.
        const QSignalBlocker b(ui_->LVTvar);
        qDeleteAll(vybrane);
    }
    // The selected vertices are gone, so the marker must no longer start a drag.
    ui_->IMapa->PovolPresun(false);
    obnovTvar(false, true, true);
}

void TFObjekt::PresunRadek(int z, int na)
{
    if (!objekt_ || Prohlizeni())
        return;
    po::TRadky r = radky();
    // The move is made on a copy of the rows. A negative result means nothing moved, and the list
    // is then left untouched.
    const int nove = po::PresunRadek(r, z, na);
    if (nove < 0)
        return;
    naplnRadky(r);
    vyberRadek(nove);
    obnovTvar(true, true, true);
}

void TFObjekt::ProhodSVedlejsim(bool nahoru)
{
    QTreeWidgetItem* r = ui_->LVTvar->currentItem();
    if (!objekt_ || Prohlizeni() || !r || !r->isSelected())
        return;
    const int i = ui_->LVTvar->indexOfTopLevelItem(r);
    const int j = nahoru ? i - 1 : i + 1;
    // The first row cannot go up nor the last one down: of 4 rows, index 3 moved down gives 4 and
    // is ignored.
    if (j < 0 || j >= ui_->LVTvar->topLevelItemCount())
        return;
    po::TRadky rr = radky();
    std::swap(rr[size_t(i)], rr[size_t(j)]);
    naplnRadky(rr);
    vyberRadek(j);
    obnovTvar(false, true, true);
}

void TFObjekt::OtocTvar()
{
    if (!objekt_ || Prohlizeni())
        return;
    po::TRadky r = radky();
    // The selection is noted before the list is refilled, because the refill deletes the items
    // that carry it.
    std::vector<bool> vybrano;
    for (int i = 0; i < ui_->LVTvar->topLevelItemCount(); ++i)
        vybrano.push_back(ui_->LVTvar->topLevelItem(i)->isSelected());
    po::Otoc(r);
    naplnRadky(r);
    // The selection moves with the rows.
    const QSignalBlocker b(ui_->LVTvar);
    // Row i lands at count - 1 - i: of 5 rows, a selected row 1 is selected again at 3.
    for (int i = 0; i < int(vybrano.size()); ++i)
        ui_->LVTvar->topLevelItem(int(vybrano.size()) - 1 - i)->setSelected(vybrano[size_t(i)]);
    obnovTvar(false, false, true);
}

void TFObjekt::Importuj(const std::string& soubor)
{
    if (!objekt_ || Prohlizeni())
        return;
    // The file is read into a local outline, so a failed import leaves the object as it was. A
    // successful one replaces the whole outline rather than adding to it, and the preview is
    // rebuilt to frame the new shape.
    TBody tvar;
    std::string zprava;
    if (!ctiTvar(soubor, tvar, zprava)) {
        bl::showMessage(zprava, bl::MessageKind::Error);
        return;
    }
    *objekt_->BodyTvaru = std::move(tvar);
    naplnRadky(po::RadkyTvaru(*objekt_->BodyTvaru));
    vytvorNahled();
    prekresli();
}

void TFObjekt::VlozBodNa(QPoint obraz)
{
    TMapa* m = ui_->IMapa->Mapa();
    if (!objekt_ || Prohlizeni() || !m)
        return;
    double x = 0, y = 0;
    // The press comes in image pixels and is turned into map coordinates, x as longitude and y as
    // latitude.
    m->BodNaSouradnice(obraz.x(), obraz.y(), x, y);
    const int pocet = ui_->LVTvar->topLevelItemCount();
    // The place in the order is found before the row is added, while the list and the object's
    // points still agree.
    const int i = po::IndexVlozeni(m->NajdiUsekObrysu(obraz.x(), obraz.y(), objekt_), pocet);
    auto* r = new QTreeWidgetItem();
    r->setText(1, q(bl::formatFloat(na6(y))));
    r->setText(2, q(bl::formatFloat(na6(x))));
    {
        const QSignalBlocker b(ui_->LVTvar);
        ui_->LVTvar->insertTopLevelItem(i, r);
    }
    // The new row is selected only if the outline was accepted; otherwise the list has been
    // refilled and index i may mean another row.
    if (obnovTvar(false, false, false))
        vyberRadek(i);
}

bool TFObjekt::stiskNaNahledu(QPoint obraz)
{
    TMapa* m = ui_->IMapa->Mapa();
    if (!objekt_ || !m)
        return false;
    // The catch radius is 5 pixels at 96 ppi; at 144 ppi integer division gives 7.
    const int r = 5 * Ppi() / 96;
    const TBod* b = m->NajdiBodTvaru(obraz.x(), obraz.y(), objekt_->BodyTvaru.get(), r);
    if (!b)
        return false;
    // Subtracting the address of the first point gives the vertex index, which is also its row.
    // This relies on the outline keeping its points in one contiguous block.
    vyberRadek(int(b - objekt_->BodyTvaru->Bod(0)));
    return true;
}

// --- the preview ----------------------------------------------------------------------

void TFObjekt::vytvorNahled()
{
    // The map is fetched after Priprav and may still be missing, in which case there is nothing to
    // set up.
    ui_->IMapa->Priprav(oblast_, stat_, ui_->SBHoriz, ui_->SBVert, prubeh_.get());
    TMapa* m = ui_->IMapa->Mapa();
    if (!m)
        return;
    // The object under edit is marked with its vertices.
    m->UpravovanaEntita = !Prohlizeni() ? objekt_ : nullptr;
    // A single point or none has no extent to fit, so the whole region is shown instead. The
    // scroll bars are set last, from the view just chosen.
    if (objekt_->BodyTvaru->Pocet() >= 2)
        m->ZobrazEntitu(objekt_);
    else
        m->ZobrazCelouOblast();
    m->NastavPosuvniky();
}

void TFObjekt::prekresli()
{
    // A pending delayed redraw is dropped because this one replaces it. The test of objekt_ covers
    // a call that comes outside a run.
    Nahled()->stop();
    if (!objekt_)
        return;
    ui_->IMapa->Vykresli(nullptr);
    ui_->Progress->setValue(0);
}

void TFObjekt::NactiStav(const bl::IniStore& stav)
{
    // The import folder is the only setting kept here, under the same section and key that
    // UlozStav writes; without a stored value it is set to empty.
    NastavAdresarOtevreni(stav.readString(Sekce, "AdresarOtevreni", ""));
}

void TFObjekt::UlozStav(bl::IniStore& stav) const { stav.writeString(Sekce, "AdresarOtevreni", AdresarOtevreni()); }
