/*
 * Edits one place of a region: its details, position, seams, photos and texts, with a map preview.
 * Zobraz drives a run: it takes copies, fills the boxes, runs the dialog, and then either
 * completes the place and writes the journal or, for a cancelled edit, puts the old place back.
 * Meanwhile most boxes write straight into misto_, so the preview shows the unsaved state. plneni_
 * is set while code fills the boxes, and their handlers then do nothing. The decimal boxes ESirka
 * and EDelka are the hub of the position: other notations and file imports reach the place through
 * them.
 */
#include "editor/ui/TFMisto.h"

#include "ui_TFMisto.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

#include "editor/PravidlaMista.h"
#include "editor/ui/DocasneZaznamy.h"
#include "editor/ui/FiltrKlaves.h"
#include "editor/ui/HledaniVSeznamu.h"
#include "editor/ui/PolePolohy.h"
#include "editor/ui/SirkaPoli.h"
#include "editor/ui/TFMedia.h"
#include "editor/ui/ZjistovaniVysek.h"
#include "editor/ui/ZobrazeniMedii.h"
#include "editor/ui/TFSev.h"
#include "gps/HranyZGps.h"
#include "gps/MistaZGps.h"
#include "language/ChybySite.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "map/TMapa.h"
#include "model/Piktogramy.h"
#include "model/TBody.h"
#include "model/THrana.h"
#include "model/TData.h"
#include "model/TSvy.h"
#include "model/TUkazateleNaData.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "model/TypyMista.h"
#include "model/ui/PrubehListy.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "platform/Worker.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "regions/Upravy.h"
#include "routing/VyskovaSluzba.h"
#include "settings/TFNast.h"

TFMisto* FMisto = nullptr;

namespace pm = pravidlamista;

namespace {

constexpr std::string_view Sekce = "FMisto";

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

// What the first or last point of a file gives.
struct TBodImportu {
    bool Nalezen = false;
    double X = 0, Y = 0;
    // Tells a missing height from a height of 0, so that an import without heights leaves the
    // place's own height alone.
    bool MaVysku = false;
    double Vyska = 0;
    // Kept apart from Nalezen, because a file can give a point and still report trouble. Importuj
    // then shows a warning instead of an error.
    TVysledekNacteni Vysledek;
};

// The first path's first or last point: the position from its shape, the
// height from its profile when it has one.
TBodImportu zHran(TUkazateleNaHrany& hrany, const TVysledekNacteni& v, bool posledni)
{
    TBodImportu b;
    b.Vysledek = v;
    // Only the first path counts. Without one, or with an empty shape, the result stays "not
    // found" but still carries the reader's outcome for the message.
    THrana* h = hrany.Prvni();
    if (!h || h->BodyTvaru->Pocet() == 0)
        return b;
    // Indexes start at 0, so the last of 5 points is number 4.
    const TBod* bod = h->BodyTvaru->Bod(posledni ? h->BodyTvaru->Pocet() - 1 : 0);
    b.Nalezen = true;
    b.X = bod->X;
    b.Y = bod->Y;
    // The profile has its own number of points, so its last index is not taken from the shape. In
    // a profile point Y is the height, not a latitude.
    if (const int n = h->BodyProfilu->Pocet(); n > 0) {
        b.MaVysku = true;
        b.Vyska = h->BodyProfilu->Bod(posledni ? n - 1 : 0)->Y;
    }
    return b;
}

// Reads the file's first or last point; GPX points without height are
// asked of `sluzba` (so this blocks: a worker runs it then).
TBodImportu ctiBod(const std::string& soubor, const std::string& pripona, bool posledni,
                   const TVyskovaSluzba* sluzba, const TNazvyKonstant& nazvy)
{
    // A temporary list that lives only for this call. zHran copies the numbers out of it, so
    // nothing in the result points back into it.
    TDocasneHrany hrany;
    if (pripona == "gpx")
        return zHran(hrany.h, NactiHranyZGpx(hrany.h, soubor, 0, 0, false, sluzba), posledni);
    if (pripona == "kml")
        return zHran(hrany.h, NactiHranyZKml(hrany.h, soubor, 0, 0, false), posledni);
    if (pripona == "kmz")
        return zHran(hrany.h, NactiHranyZKmz(hrany.h, soubor, 0, 0, false), posledni);
    if (pripona == "plt")
        return zHran(hrany.h, NactiHranyZPlt(hrany.h, soubor, 0, 0, false), posledni);
    if (pripona == "txt")
        return zHran(hrany.h, NactiHranyZTxt(hrany.h, soubor, 0, 0, false), posledni);
    TBodImportu b;
    if (pripona == "wpt") {
        TDocasnaMista mista;
        // Waypoints carry their height themselves, so MaVysku is set whenever a point is found,
        // even if the height is 0.
        b.Vysledek = NactiMistaZWpt(mista.m, soubor, {}, nullptr, nazvy);
        if (TUzel* u = posledni ? mista.m.Posledni() : mista.m.Prvni()) {
            b.Nalezen = true;
            b.X = u->X;
            b.Y = u->Y;
            b.MaVysku = true;
            b.Vyska = u->Vyska;
        }
    } else if (pripona == "gps") {
        // This format gives a position only, so MaVysku stays false. A file that cannot be read
        // and a file with no points get different outcomes, and so different messages.
        TBody body;
        if (!body.NactiZeSouboru(soubor)) {
            b.Vysledek = TVysledekNacteni::ChybaSouboru({});
        } else if (body.Pocet() == 0) {
            b.Vysledek.Duvod = TDuvodCteni::BezZaznamu;
        } else {
            const TBod* p = body.Bod(posledni ? body.Pocet() - 1 : 0);
            b.Nalezen = true;
            b.X = p->X;
            b.Y = p->Y;
        }
    }
    return b;
}

}  // namespace

// The order matters: the widgets must exist before anything refers to them, and hledani_ must
// exist before pripojUdaje connects to its signal.
TFMisto::TFMisto(QWidget* rodic) : TEditorZaznamu(rodic)
{
    ui_ = std::make_unique<Ui::TFMisto>();
    ui_->setupUi(this);
    PripravOkno(QSize(587, 490));
    NastavOk(ui_->BOK);
    NastavPoznamku(ui_->MPoznamka, false);
    prubeh_ = std::make_unique<TPrubehListy>(ui_->Progress);
    hledani_ = new THledaniVSeznamu(ui_->CTyp, 2000, QStringLiteral("THledani"));
    pripravPole();
    pripojUdaje();
    pripojPolohu();
    pripojSvy();
    pripojMedia();
    RegistrujFormular(this, QStringLiteral("FMisto_1"));
}

// The boxes' key filters and widths.
void TFMisto::pripravPole()
{
    // Whole-number boxes and decimal boxes get different filters. These act on keys, so pasted
    // text can still be no number, and the handlers and BOKClick have to cope with that.
    CiselnyFiltr(ui_->EID);
    for (QLineEdit* e : {ui_->EVyska, ui_->ESirka, ui_->EDelka, ui_->ESirka3, ui_->EDelka3, ui_->ESirka6, ui_->EDelka6})
        DesetinnyFiltr(e);
    for (QLineEdit* e : {ui_->ESirka1, ui_->ESirka2, ui_->EDelka1, ui_->EDelka2, ui_->ESirka5, ui_->EDelka5})
        CiselnyFiltr(e);
    SirkaZnaku({ui_->ESirka1, ui_->ESirka2, ui_->EDelka1, ui_->EDelka2, ui_->ESirka5, ui_->EDelka5}, 3);
    SirkaZnaku({ui_->ESirka3, ui_->EDelka3}, 6);
    SirkaZnaku({ui_->ESirka6, ui_->EDelka6}, 8);
    SirkaZnaku({ui_->ESirka, ui_->EDelka, ui_->EVyska}, 11);
    SirkaZnaku({ui_->EID}, 8);
    // naplnSvy fills columns 1 and 2 only; column 0 stays empty and hidden.
    ui_->LVSvy->hideColumn(0);
    ui_->LCyklisteVitani->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
}

// The name, kind, importance, height and certification write into the place.
void TFMisto::pripojUdaje()
{
    // Asks for a redraw through Nahled() instead of drawing at once, so that typing does not
    // redraw the map for each character.
    const auto zmena = [this] {
        if (!plneni_)
            Nahled()->start();
    };
    connect(ui_->ENazev, &QLineEdit::textChanged, this, [this, zmena](const QString& t) {
        if (plneni_ || !misto_)
            return;
        misto_->Nazev = s(t);
        zmena();
    });
    // The signal activated comes only from the user's choice, not from setCurrentIndex, so filling
    // the box does not count as a change of kind.
    connect(ui_->CTyp, qOverload<int>(&QComboBox::activated), this, [this] { zmenaDruhu(true); });
    connect(hledani_, &THledaniVSeznamu::Vybrano, this, [this] { zmenaDruhu(false); });
    connect(ui_->SEDulezitost, qOverload<int>(&QSpinBox::valueChanged), this, [this, zmena](int v) {
        if (plneni_ || !misto_)
            return;
        misto_->Dulezitost = v;
        zmena();
    });
    connect(ui_->EVyska, &QLineEdit::textChanged, this, [this, zmena](const QString& t) {
        if (plneni_ || !misto_)
            return;
        // Text that is no number, such as an empty box, keeps the last valid height in the place.
        // BOKClick checks the text itself before the run is accepted.
        if (const std::optional<double> v = pm::CisloPole(s(t)))
            misto_->Vyska = *v;
        zmena();
    });
    connect(ui_->CBZobrazovatVysku, &QCheckBox::toggled, this, [this](bool ano) {
        if (plneni_ || !misto_)
            return;
        misto_->ZobrazovatVysku = ano;
        vykresliNahled();
    });
    connect(ui_->ECyklisteVitani, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (plneni_ || !misto_)
            return;
        // Only the step between empty and filled changes the map: from "" to "1" redraws, from "1"
        // to "12" does not.
        const bool predtim = !misto_->IdCertifikace.empty();
        misto_->IdCertifikace = s(t);
        // Certified places have a mark of their own on the map.
        if (predtim != !t.isEmpty())
            vykresliNahled();
    });
    // Both buttons only fill the box. The number goes into the place when the run is accepted, so
    // trying them out changes nothing.
    connect(ui_->BMinID, &QPushButton::clicked, this, [this] { ui_->EID->setText(QString::number(NejmensiVolneId())); });
    connect(ui_->BMaxID, &QPushButton::clicked, this, [this] {
        if (oblast_)
            ui_->EID->setText(QString::number(pm::NoveId(*oblast_)));
    });
    ui_->LCyklisteVitani->setCursor(Qt::PointingHandCursor);
    ui_->LCyklisteVitani->installEventFilter(this);
}

// The position's notations, the imports of a point and the marker dragged
// on the preview.
void TFMisto::pripojPolohu()
{
    connect(ui_->ESirka, &QLineEdit::textChanged, this, [this] { zapisPoloha(true); });
    connect(ui_->EDelka, &QLineEdit::textChanged, this, [this] { zapisPoloha(false); });
    for (QLineEdit* e : {ui_->ESirka1, ui_->ESirka2, ui_->ESirka3, ui_->ESirka5, ui_->ESirka6})
        connect(e, &QLineEdit::textChanged, this, [this] { zPanelu(true); });
    for (QLineEdit* e : {ui_->EDelka1, ui_->EDelka2, ui_->EDelka3, ui_->EDelka5, ui_->EDelka6})
        connect(e, &QLineEdit::textChanged, this, [this] { zPanelu(false); });
    for (QComboBox* c : {ui_->CSirka4, ui_->CSirka7})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { zPanelu(true); });
    for (QComboBox* c : {ui_->CDelka4, ui_->CDelka7})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { zPanelu(false); });
    // The chosen panel is filled from the decimal boxes before it is shown, so it never appears
    // with the values of an earlier position.
    connect(ui_->CZapis, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        vyplnPanel();
        zobrazPanel();
    });
    connect(ui_->BImportujPrvni, &QPushButton::clicked, this, [this] { importujZeSouboru(false); });
    connect(ui_->BImportujPosledni, &QPushButton::clicked, this, [this] { importujZeSouboru(true); });
    connect(ui_->IMapa, &TNahledMapy::ZnackaPresunuta, this, [this](double x, double y) {
        if (!misto_)
            return;
        // Keeps zapisPoloha from parsing the two texts back. The place gets the exact x and y of
        // the marker below, and only the boxes show them as text.
        plneni_ = true;
        ui_->ESirka->setText(q(pm::TextDesetin(y)));
        ui_->EDelka->setText(q(pm::TextDesetin(x)));
        plneni_ = false;
        misto_->X = x;
        misto_->Y = y;
        vykresliNahled();
        vyplnPanel();
    });
}

// Seams: a working copy, taken over only when the run is accepted.
void TFMisto::pripojSvy()
{
    connect(ui_->LVSvy, &QTreeWidget::itemSelectionChanged, this, [this] {
        const bool vybran = !ui_->LVSvy->selectedItems().isEmpty() && !Prohlizeni();
        ui_->BUpravSev->setEnabled(vybran);
        ui_->BOdstranSev->setEnabled(vybran);
    });
    connect(ui_->BPridejSev, &QPushButton::clicked, this, [this] {
        if (!FSev || !svy_)
            return;
        // The seam joins the working copy only if its dialog is accepted; otherwise it is freed on
        // leaving this function.
        auto sev = std::make_unique<TSev>();
        if (FSev->Zobraz(*sev, stat_)) {
            svy_->Pridej(std::move(sev));
            naplnSvy();
        }
    });
    // Shared by the button and the double-click. The double-click works even where the button is
    // disabled, so browsing has to be refused here as well.
    const auto uprav = [this] {
        QTreeWidgetItem* r = ui_->LVSvy->currentItem();
        if (!FSev || !svy_ || !r || Prohlizeni())
            return;
        // The row's index is also the index in svy_. That holds because naplnSvy adds the rows in
        // the order of svy_, so the list must not be sorted.
        const int i = ui_->LVSvy->indexOfTopLevelItem(r);
        if (i >= 0 && i < svy_->Pocet() && FSev->Zobraz(*svy_->Sev(i), stat_))
            naplnSvy();
    };
    connect(ui_->BUpravSev, &QPushButton::clicked, this, uprav);
    connect(ui_->LVSvy, &QTreeWidget::itemDoubleClicked, this, uprav);
    connect(ui_->BOdstranSev, &QPushButton::clicked, this, [this] {
        QTreeWidgetItem* r = ui_->LVSvy->currentItem();
        if (!svy_ || !r)
            return;
        const int i = ui_->LVSvy->indexOfTopLevelItem(r);
        if (i >= 0 && i < svy_->Pocet()) {
            svy_->Smaz(i);
            naplnSvy();
        }
    });
}

// Photos and texts are chosen in the media manager.
void TFMisto::pripojMedia()
{
    connect(ui_->BPridejFotku, &QPushButton::clicked, this, [this] { PridejMedia(true); });
    connect(ui_->BPridejText, &QPushButton::clicked, this, [this] { PridejMedia(false); });
    connect(ui_->BSmazFotku, &QPushButton::clicked, this, [this] { OdeberMedium(true); });
    connect(ui_->BSmazText, &QPushButton::clicked, this, [this] { OdeberMedium(false); });
    connect(ui_->BFotkaPred, &QToolButton::clicked, this, [this] { Listuj(true, false); });
    connect(ui_->BFotkaZa, &QToolButton::clicked, this, [this] { Listuj(true, true); });
    connect(ui_->BTextPred, &QToolButton::clicked, this, [this] { Listuj(false, false); });
    connect(ui_->BTextZa, &QToolButton::clicked, this, [this] { Listuj(false, true); });
    // A click on a link inside a text must neither replace the text shown nor start another
    // program.
    ui_->RtfText->setOpenLinks(false);
    ui_->RtfText->setOpenExternalLinks(false);
    // The filter reports when the photo panel changes size, so that the photo can be drawn again
    // to fit.
    ui_->IFoto->installEventFilter(this);
}

TFMisto::~TFMisto()
{
    if (FMisto == this)
        FMisto = nullptr;
}

// Gives 0 outside a run, when there is no region to search.
int TFMisto::NejmensiVolneId() const { return oblast_ ? pm::NejmensiVolneId(oblast_->Uzly) : 0; }

// --- a run ------------------------------------------------------------------------

bool TFMisto::Zobraz(int rezim, TOblast* oblast, TUzel* misto, TStat* stat, const TNazvyKonstant& nazvy)
{
    if (!oblast || !misto)
        return false;
    // Set before the first box is filled and cleared in showEvent. Without it the filling would
    // run the handlers and write half-set values back into the place.
    plneni_ = true;
    ZacniBeh(rezim);
    oblast_ = oblast;
    misto_ = misto;
    stat_ = stat;
    nazvy_ = nazvy;
    // The seams are edited in a copy, so a cancelled run needs no undo for them. The copy goes
    // back into the place only after acceptance.
    svy_ = misto->Svy->Kopiruj(oblast->ID);
    nastavRezim();
    naplnDruhy();
    // The copy of the old place must be taken before any box can write into it. It serves to
    // restore the place on cancel and as the "before" text of the journal. A new place gets its
    // number here instead.
    if (Rezim() == 1)
        kopie_ = misto->VytvorKopii(oblast->ID);
    else if (Rezim() == 0)
        misto->ID = pm::NoveId(*oblast);
    zobrazHodnoty();
    const TUkazateleNaData& media = *misto->SeznamDat;
    const int fotek = media.PocetFotek(), textu = media.PocetTextu();
    if (Prohlizeni()) {
        ui_->PCData->setTabVisible(0, fotek > 0);
        ui_->PCData->setTabVisible(1, textu > 0);
    } else {
        ui_->PCData->setTabVisible(0, true);
        ui_->PCData->setTabVisible(1, true);
    }
    {
        // Opens on the photos if there are any, otherwise on the texts, otherwise on the third
        // tab. With 0 photos and 2 texts that is tab 1.
        const QSignalBlocker b(ui_->PCData);
        ui_->PCData->setCurrentIndex(fotek > 0 ? 0 : textu > 0 ? 1 : 2);
    }
    pripravNahled();
    // The dialog runs in here, and the handlers change misto_ meanwhile. The code below only
    // settles the outcome.
    ProvedBeh({&hledani_->Casovac()});

    // The boxes have already written into the place, so cancelling an edit means copying the old
    // values back over it. For a new place nothing is restored here.
    if (!Prijato() && Rezim() == 1 && kopie_)
        TUzel::Kopiruj(misto_, kopie_.get(), true, oblast_->ID);
    // The number, note and seams are not written while the user edits, so they are taken over now.
    // This has to come before the journal entry, which stores the whole place as text.
    if (Prijato() && !Prohlizeni()) {
        if (const std::optional<int> id = pm::CeleCisloPole(s(ui_->EID->text())))
            misto_->ID = *id;
        misto_->Poznamka = s(ui_->MPoznamka->toPlainText());
        misto_->Svy = svy_->Kopiruj(oblast_->ID);
        // The list of media numbers is rebuilt from the items themselves, since photos and texts
        // may have been added or removed during the run.
        misto_->IdDat.clear();
        for (int i = 0; i < misto_->SeznamDat->Pocet(); ++i)
            misto_->IdDat.push_back(misto_->SeznamDat->Prvek(i)->ID);
        // A new place is recorded by its final text alone, an edited one by its text before and
        // after. kopie_ is there whenever the second branch runs, because this block is skipped
        // for browsing.
        oblast_->ZapisUpravu(Rezim() == 0 ? upravy::Vytvoreni(misto_->UlozDoTextu())
                                         : upravy::Uprava(kopie_->UlozDoTextu(), misto_->UlozDoTextu()));
    }
    // Read before the run's state is taken down, so the caller gets the outcome of this run.
    const bool vysledek = Prijato();
    kopie_.reset();
    svy_.reset();
    // The preview is released before the pointers to the region and the place are cleared.
    ui_->IMapa->Uvolni();
    oblast_ = nullptr;
    misto_ = nullptr;
    stat_ = nullptr;
    return vysledek;
}

void TFMisto::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // From now on the boxes write into the place.
    plneni_ = false;
}

bool TFMisto::eventFilter(QObject* o, QEvent* e)
{
    // The photo is drawn for the size its panel has.
    if (o == ui_->IFoto && e->type() == QEvent::Resize && misto_ && oblast_)
        zobrazFotku();
    // The label acts as a link: letting go of the left button opens the page, and the event ends
    // here. This works while browsing too.
    if (o == ui_->LCyklisteVitani && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        OtevriCertifikaci();
        return true;
    }
    return TEditorZaznamu::eventFilter(o, e);
}

void TFMisto::nastavRezim()
{
    const bool uprava = !Prohlizeni();
    ui_->BUpravSev->setEnabled(false);
    ui_->BOdstranSev->setEnabled(false);
    // The height look-up needs a service address in the settings; without one the button stays
    // disabled.
    ui_->BImportSRTM->setEnabled(FNast && !TVyskovaSluzba::ZNastaveni(*FNast).Adresa.empty());
    // Dragging the marker changes the position, so it is allowed only when the place may be
    // edited.
    ui_->IMapa->PovolPresun(uprava);
    UkazRezim({ui_->EID,
               ui_->BMinID,
               ui_->BMaxID,
               {ui_->ENazev, ui_->EVyska, ui_->ESirka, ui_->EDelka, ui_->ESirka1, ui_->ESirka2, ui_->ESirka3, ui_->ESirka5, ui_->ESirka6,
                ui_->EDelka1, ui_->EDelka2, ui_->EDelka3, ui_->EDelka5, ui_->EDelka6, ui_->EVse, ui_->MPoznamka, ui_->SEDulezitost},
               {ui_->CTyp, ui_->CSirka4, ui_->CSirka7, ui_->CDelka4, ui_->CDelka7, ui_->CBZobrazovatVysku, ui_->ECyklisteVitani,
                ui_->LVSvy, ui_->BPridejSev},
               {ui_->BImportujPrvni, ui_->BImportujPosledni, ui_->BImportSRTM, ui_->BStorno},
               ui_->ENazev});
}

void TFMisto::naplnDruhy()
{
    // The first function maps a row to itself, so the index in the list is the number of the kind.
    // zobrazHodnoty and zmenaDruhu both rely on this.
    NaplnDruhy(ui_->CTyp, PocetTypuMista, [](int i) { return i; }, [this](int i) { return nazvy_.TypMista(i); });
}

// Copies the place into the boxes. It runs with plneni_ set, so none of these assignments is
// written back.
void TFMisto::zobrazHodnoty()
{
    const TUzel& m = *misto_;
    ui_->EID->setText(QString::number(m.ID));
    ui_->ENazev->setText(q(m.Nazev));
    // A kind the list does not have is shown as the first one; the place keeps its own number
    // until the user chooses a kind.
    ui_->CTyp->setCurrentIndex(m.TypMista >= 0 && m.TypMista < ui_->CTyp->count() ? m.TypMista : 0);
    const bool znamka = m.TypMista == TypTuristickaZnamka;
    ui_->LVyska->setVisible(!znamka);
    ui_->LCislo->setVisible(znamka);
    // The maximum comes before the value, because a spin box cuts a value that lies above its
    // present range.
    ui_->SEDulezitost->setMaximum(pm::NejvyssiDulezitost(m.TypMista));
    ui_->SEDulezitost->setValue(m.Dulezitost);
    ui_->EVyska->setText(q(bl::formatFloat(m.Vyska)));
    ui_->ESirka->setText(q(bl::formatFloat(m.Y)));
    ui_->EDelka->setText(q(bl::formatFloat(m.X)));
    ui_->CBZobrazovatVysku->setChecked(m.ZobrazovatVysku);
    ui_->ECyklisteVitani->setText(q(m.IdCertifikace));
    naplnSvy();
    vyplnPanel();
    zobrazPanel();
    ui_->MPoznamka->setPlainText(q(m.PoznamkaSVelkymPismenem()));
    // Both indexes start again at the first item, since those of the last place could lie beyond
    // this one's lists.
    fotka_ = 0;
    text_ = 0;
    zobrazFotku();
    zobrazText();
    popisyZalozek();
    povolMedia(true);
    povolMedia(false);
}

// --- photos and texts ------------------------------------------------------------------

void TFMisto::zobrazFotku()
{
    const TUkazateleNaData& media = *misto_->SeznamDat;
    const TData* d = media.LetniFotka(fotka_);
    // Without a photo the whole panel is hidden, and the name and note are emptied so that nothing
    // of the last one remains.
    ui_->PFotka->setVisible(d != nullptr);
    if (!d) {
        ui_->ENazevFotky->clear();
        ui_->LPoznFotky->clear();
        return;
    }
    // If the region has no media stream, the photo's name and note are still shown, with a notice
    // in place of the picture.
    ui_->LFotkaNebudeZobrazena->setVisible(!oblast_->ProudMedii);
    ZobrazFotku(ui_->IFoto, oblast_->ProudMedii ? d : nullptr, oblast_->ProudMedii.get());
    ui_->ENazevFotky->setText(q(d->NazevSouboru));
    ui_->LPoznFotky->setText(q(d->Poznamka));
}

void TFMisto::zobrazText()
{
    const TUkazateleNaData& media = *misto_->SeznamDat;
    const TData* d = media.Text(text_);
    ui_->PText->setVisible(d != nullptr);
    TZobrazeniTextuQt cil(ui_->MText, ui_->RtfText);
    // Hidden first, so that a text in one format does not leave the view for the other format on
    // the screen.
    cil.Skryj();
    if (!d) {
        ui_->ENazevTextu->clear();
        ui_->LPoznTextu->clear();
        return;
    }
    ui_->LTextNebudeZobrazen->setVisible(!oblast_->ProudMedii);
    d->ZobrazText(cil, oblast_->ProudMedii.get());
    ui_->ENazevTextu->setText(q(d->NazevSouboru));
    ui_->LPoznTextu->setText(q(d->Poznamka));
}

// Puts the number of items behind the tab's caption. It is called after each change, so the old
// number has to be cut off first.
void TFMisto::popisyZalozek()
{
    const TUkazateleNaData& media = *misto_->SeznamDat;
    for (const auto& [zalozka, pocet] : {std::pair{ui_->TSFotka, media.PocetFotek()}, {ui_->TSText, media.PocetTextu()}}) {
        const int i = ui_->PCData->indexOf(zalozka);
        QString popis = ui_->PCData->tabText(i);
        // The cut also takes the space before the bracket: in "Foto (3)" the bracket is at 5, so 4
        // characters stay and " (4)" can follow. With no items the caption stays bare.
        if (const qsizetype z = popis.indexOf(QLatin1Char('(')); z >= 0)
            popis.truncate(std::max<qsizetype>(z - 1, 0));
        if (pocet > 0)
            popis += QStringLiteral(" (%1)").arg(pocet);
        ui_->PCData->setTabText(i, popis);
    }
}

// Sets the buttons for the photos or for the texts. With 3 items at index 2, "previous" is enabled
// and "next" is not, because 2 + 1 is not below 3.
void TFMisto::povolMedia(bool fotky)
{
    const TUkazateleNaData& media = *misto_->SeznamDat;
    const int pocet = fotky ? media.PocetFotek() : media.PocetTextu();
    const int i = fotky ? fotka_ : text_;
    (fotky ? ui_->BFotkaPred : ui_->BTextPred)->setEnabled(i > 0);
    (fotky ? ui_->BFotkaZa : ui_->BTextZa)->setEnabled(i + 1 < pocet);
    (fotky ? ui_->BSmazFotku : ui_->BSmazText)->setEnabled(pocet > 0);
    // Adding and removing need an editable place and a media stream; otherwise both buttons are
    // hidden, not just disabled.
    const bool zmeny = !Prohlizeni() && oblast_->ProudMedii;
    (fotky ? ui_->BPridejFotku : ui_->BPridejText)->setVisible(zmeny);
    (fotky ? ui_->BSmazFotku : ui_->BSmazText)->setVisible(zmeny);
}

void TFMisto::Listuj(bool fotky, bool dalsi)
{
    if (!misto_)
        return;
    const int pocet = fotky ? misto_->SeznamDat->PocetFotek() : misto_->SeznamDat->PocetTextu();
    int& i = fotky ? fotka_ : text_;
    // A step past either end is ignored: with 3 items, index 2 and "next" give 3, and nothing
    // changes.
    const int novy = i + (dalsi ? 1 : -1);
    if (novy < 0 || novy >= pocet)
        return;
    i = novy;
    if (fotky)
        zobrazFotku();
    else
        zobrazText();
    povolMedia(fotky);
}

void TFMisto::PridejMedia(bool fotky)
{
    if (!misto_ || Prohlizeni() || !oblast_->ProudMedii || !FMedia)
        return;
    // The selection belongs to FMedia and lasts only until its next run, so it is used up right
    // here.
    const TUkazateleNaData* zvolena = FMedia->ZobrazVyber(oblast_, fotky, nazvy_);
    if (!zvolena)
        return;
    const TUkazateleNaData& vybrana = *zvolena;
    for (int j = 0; j < vybrana.Pocet(); ++j) {
        TData* d = vybrana.Prvek(j);
        // The user can change the tab in the media manager, so the selection may hold the other
        // sort of item. Only the kind that was asked for is added.
        const bool fotka = d->Druh == druhDat::LetniFotka;
        const bool text = d->Druh == druhDat::ProstyText || d->Druh == druhDat::FormatovanyText;
        if (fotky ? !fotka : !text)
            continue;
        misto_->SeznamDat->Pridej(d);
    }
    // The last one added is shown.
    if (fotky)
        fotka_ = std::max(misto_->SeznamDat->PocetFotek() - 1, 0);
    else
        text_ = std::max(misto_->SeznamDat->PocetTextu() - 1, 0);
    fotky ? zobrazFotku() : zobrazText();
    popisyZalozek();
    povolMedia(fotky);
}

void TFMisto::OdeberMedium(bool fotky)
{
    if (!misto_ || Prohlizeni() || !oblast_->ProudMedii)
        return;
    int& i = fotky ? fotka_ : text_;
    if (fotky)
        misto_->SeznamDat->OdeberLetniFotku(i);
    else
        misto_->SeznamDat->OdeberText(i);
    // After a removal the same index shows the next item. If the last of 3 was removed, index 2 is
    // too high for the 2 left and becomes 1; with none left it is 0.
    const int pocet = fotky ? misto_->SeznamDat->PocetFotek() : misto_->SeznamDat->PocetTextu();
    if (i >= pocet)
        i = std::max(pocet - 1, 0);
    fotky ? zobrazFotku() : zobrazText();
    popisyZalozek();
    povolMedia(fotky);
}

void TFMisto::OtevriCertifikaci()
{
    const std::string id = s(ui_->ECyklisteVitani->text());
    // The text is read from the box, so the page matches what is shown. If it gives no page, the
    // message names the text as it was entered.
    if (const std::optional<std::string> stranka = pm::StrankaCertifikace(id))
        QDesktopServices::openUrl(QUrl(q(*stranka), QUrl::StrictMode));
    else
        bl::showMessage(TextChyby(bl::ConversionError(id)), bl::MessageKind::Error);
}

// Fills the list from the working copy, not from the place. The rows must stay in the order of
// svy_, because editing and removing use the row's index.
void TFMisto::naplnSvy()
{
    ui_->LVSvy->clear();
    if (!svy_)
        return;
    for (int i = 0; i < svy_->Pocet(); ++i) {
        const TSev& sev = *svy_->Sev(i);
        auto* r = new QTreeWidgetItem(ui_->LVSvy);
        // The region's name is shown if the state knows it; otherwise its number stands in.
        const THlavickaOblasti* h = stat_ ? stat_->VsechnyOblasti.NajdiOblast(sev.CisloOblasti) : nullptr;
        r->setText(1, h ? q(h->Nazev) : QString::number(sev.CisloOblasti));
        r->setText(2, QString::number(sev.IdMista));
    }
}

// --- the kind ------------------------------------------------------------------------

void TFMisto::zmenaDruhu(bool zVyberu)
{
    if (plneni_ || !misto_)
        return;
    const int druh = ui_->CTyp->currentIndex();
    // The box takes the usual setting for the new kind, and its handler writes that into the
    // place. This overrides what the user had set before.
    ui_->CBZobrazovatVysku->setChecked(pm::ZobrazujeVysku(druh));
    if (zVyberu) {
        // The label and the importance's range follow a choice from the list.
        const bool znamka = druh == TypTuristickaZnamka;
        ui_->LVyska->setVisible(!znamka);
        ui_->LCislo->setVisible(znamka);
        // A value of 6, or a change to the stamp kind, moves to the top of the new kind's range.
        // Otherwise the top becomes 5: a 3 stays 3, and the spin box cuts anything higher down to
        // 5.
        if (ui_->SEDulezitost->value() == 6 || znamka) {
            ui_->SEDulezitost->setMaximum(pm::NejvyssiDulezitost(druh));
            ui_->SEDulezitost->setValue(pm::NejvyssiDulezitost(druh));
        } else {
            ui_->SEDulezitost->setMaximum(5);
        }
    }
    misto_->TypMista = druh;
    vykresliNahled();
}

// --- the position ----------------------------------------------------------------------

void TFMisto::zapisPoloha(bool sirka)
{
    if (plneni_ || !misto_)
        return;
    // An empty box is a moment in the typing, not a position, so the place keeps its last
    // coordinate.
    const QString t = (sirka ? ui_->ESirka : ui_->EDelka)->text();
    if (t.isEmpty())
        return;
    // What is no number (pasted text) leaves the place as it was.
    const std::optional<double> v = pm::CisloPole(s(t));
    if (!v)
        return;
    (sirka ? misto_->Y : misto_->X) = *v;
    // The map moves to the place first, and the scroll bars are set afterwards to match the new
    // view.
    if (TMapa* m = ui_->IMapa->Mapa()) {
        m->ZobrazUzel(misto_);
        m->NastavPosuvniky();
    }
    Nahled()->start();
}

// Fills the panel from the text of the decimal boxes, so it shows what stands there even if the
// place has not taken it over.
void TFMisto::vyplnMinuty()
{
    UkazMinuty(ui_->ESirka, ui_->ESirka5, ui_->ESirka6, ui_->CSirka7);
    UkazMinuty(ui_->EDelka, ui_->EDelka5, ui_->EDelka6, ui_->CDelka7);
}

void TFMisto::vyplnVteriny()
{
    UkazVteriny(ui_->ESirka, ui_->ESirka1, ui_->ESirka2, ui_->ESirka3, ui_->CSirka4);
    UkazVteriny(ui_->EDelka, ui_->EDelka1, ui_->EDelka2, ui_->EDelka3, ui_->CDelka4);
}

void TFMisto::vyplnVse()
{
    // Both coordinates must be numbers; if one is not, the common box keeps its text.
    const std::optional<double> y = pm::CisloPole(s(ui_->ESirka->text())), x = pm::CisloPole(s(ui_->EDelka->text()));
    if (x && y)
        ui_->EVse->setText(q(pm::NaVse(*y, *x)));
}

void TFMisto::vyplnPanel()
{
    // The earlier value is kept and put back, since this also runs while the dialog is being
    // filled. Clearing the flag here would let the rest of that filling write into the place.
    const bool plneni = plneni_;
    plneni_ = true;
    switch (ui_->CZapis->currentIndex()) {
    case 1: vyplnMinuty(); break;
    case 2: vyplnVteriny(); break;
    case 3: vyplnVse(); break;
    default: break;
    }
    plneni_ = plneni;
}

void TFMisto::zobrazPanel()
{
    const int i = ui_->CZapis->currentIndex();
    // A negative index, meaning no choice, shows the decimal panel, so one notation is always
    // visible.
    ui_->PDesetiny->setVisible(i <= 0);
    ui_->PMinuty->setVisible(i == 1);
    ui_->PVteriny->setVisible(i == 2);
    ui_->PVse->setVisible(i == 3);
    ui_->LSirka->setVisible(i != 3);
    ui_->LDelka->setVisible(i != 3);
}

// Turns the parts of the visible panel into a decimal number and puts it into the decimal box.
// That box's own handler then writes it into the place and moves the map.
void TFMisto::zPanelu(bool sirka)
{
    if (plneni_)
        return;
    std::optional<double> v;
    if (ui_->CZapis->currentIndex() == 1)
        v = sirka ? pm::ZMinut(s(ui_->ESirka5->text()), s(ui_->ESirka6->text()), ui_->CSirka7->currentIndex() == 1)
                  : pm::ZMinut(s(ui_->EDelka5->text()), s(ui_->EDelka6->text()), ui_->CDelka7->currentIndex() == 1);
    else if (ui_->CZapis->currentIndex() == 2)
        v = sirka ? pm::ZVterin(s(ui_->ESirka1->text()), s(ui_->ESirka2->text()), s(ui_->ESirka3->text()),
                                ui_->CSirka4->currentIndex() == 1)
                  : pm::ZVterin(s(ui_->EDelka1->text()), s(ui_->EDelka2->text()), s(ui_->EDelka3->text()),
                                ui_->CDelka4->currentIndex() == 1);
    // Parts that make no valid number change nothing, so the decimal box keeps the last good value
    // while the user types.
    if (v)
        (sirka ? ui_->ESirka : ui_->EDelka)->setText(q(pm::TextDesetin(*v)));
}

void TFMisto::zVse()
{
    if (plneni_)
        return;
    const pm::TVse v = pm::ZVse(s(ui_->EVse->text()));
    if (v.Sirka)
        ui_->ESirka->setText(q(bl::formatFloat(*v.Sirka)));
    if (v.Delka)
        ui_->EDelka->setText(q(bl::formatFloat(*v.Delka)));
}

// --- the preview ----------------------------------------------------------------------

void TFMisto::pripravNahled()
{
    ui_->IMapa->Priprav(oblast_, stat_, ui_->SBHoriz, ui_->SBVert, prubeh_.get());
    if (TMapa* m = ui_->IMapa->Mapa()) {
        // Only a position with both coordinates above 0 counts as set. A new place at 0, 0 shows
        // the whole region instead.
        if (misto_->X > 0 && misto_->Y > 0)
            m->ZobrazUzel(misto_);
        else
            m->ZobrazCelouOblast();
        m->NastavPosuvniky();
    }
    vykresliNahled();
}

void TFMisto::vykresliNahled()
{
    // A redraw still waiting is dropped, because this one already draws the present state.
    Nahled()->stop();
    // Nothing is drawn while the map tab is hidden, which spares the work for a picture nobody
    // sees.
    if (!misto_ || ui_->PCData->currentWidget() != ui_->TSMapa)
        return;
    const bool znacka = misto_->TypMista == 0 || misto_->TypMista == 21 || misto_->JeZvlastniDruh();
    ui_->IMapa->NastavZnacku(misto_->X, misto_->Y, znacka);
    ui_->IMapa->Vykresli(misto_);
    ui_->Progress->setValue(0);
}

// --- OK --------------------------------------------------------------------------------

void TFMisto::BOKClick()
{
    // Browsing changes nothing, so there is nothing to check.
    if (Prohlizeni()) {
        Prijmi();
        return;
    }
    // The check takes the texts of the boxes, not the place: an entry that is no number never
    // reached misto_, so the place alone would look valid. After an error the dialog stays open.
    const pm::TPole pole{s(ui_->EID->text()), s(ui_->ENazev->text()), s(ui_->EVyska->text()), s(ui_->ESirka->text()),
                         s(ui_->EDelka->text()), ui_->CTyp->currentIndex()};
    const pm::TChyba chyba = pm::Zkontroluj(pole, oblast_->Uzly, misto_);
    if (chyba != pm::TChyba::Zadna) {
        bl::showMessage(pm::Zprava(chyba), bl::MessageKind::Error);
        return;
    }
    Prijmi();
}

// --- heights and imports ------------------------------------------------------------------

void TFMisto::BImportSRTMClick()
{
    if (!misto_ || !FNast)
        return;
    TVyskovaSluzba sluzba = TVyskovaSluzba::ZNastaveni(*FNast);
    if (sluzba.Adresa.empty())
        return;
    // The worker gets copies of the service and of the point, so it never reads the place while
    // the user goes on editing it.
    ZjistujVysky(
        this,
        [sluzba, bod = TBod{misto_->X, misto_->Y, 0}](bl::WorkerContext& c) mutable {
            // Lets a cancelled wait stop the look-up in progress.
            sluzba.Zruseno = c.cancelFlag();
            return VyskyBodu({bod}, sluzba, nullptr);
        },
        [this](TVyskyBodu v) {
            // A failed look-up keeps the height the place has.
            if (!v.Vse || v.Vysky.empty()) {
                bl::showMessage(SDuvodem(Zpravy().VyskovaSluzba.ChybaSpojeni, v.Chyba.empty() ? "?" : v.Chyba),
                                bl::MessageKind::Error);
                return;
            }
            // Setting the box is enough, because its handler writes the height into the place and
            // asks for a redraw.
            ui_->EVyska->setText(q(bl::formatFloat(v.Vysky.front())));
        });
}

void TFMisto::importujZeSouboru(bool posledni)
{
    const QString soubor = SouborImportu(Zpravy().FMisto.FiltrImportu);
    if (soubor.isEmpty())
        return;
    Importuj(s(soubor), posledni);
}

void TFMisto::Importuj(const std::string& soubor, bool posledni)
{
    if (!misto_)
        return;
    // In small letters, so "TRASA.GPX" is read as a gpx file.
    const std::string pripona = s(QFileInfo(q(soubor)).suffix().toLower());
    const auto hotovo = [this, soubor](const TBodImportu& b) {
        // A message does not rule out a result: if a point was found despite the trouble, it is a
        // warning and the point is still used below.
        if (const std::string zprava = ZpravaCteni(soubor, b.Vysledek); !zprava.empty())
            bl::showMessage(zprava, b.Nalezen ? bl::MessageKind::Warning : bl::MessageKind::Error);
        if (b.Nalezen)
            pouzijImport(b.X, b.Y, b.MaVysku ? &b.Vyska : nullptr);
    };
    // Heights a GPX file lacks come from the elevation service, on a worker.
    TVyskovaSluzba sluzba = FNast ? TVyskovaSluzba::ZNastaveni(*FNast) : TVyskovaSluzba{};
    // Only this case can wait for the network, so only it goes to the worker. The names are copied
    // for it, as nazvy_ may change with the next run.
    if (pripona == "gpx" && !sluzba.Adresa.empty()) {
        ZjistujVysky(
            this,
            [soubor, posledni, sluzba, nazvy = nazvy_](bl::WorkerContext& c) mutable {
                sluzba.Zruseno = c.cancelFlag();
                return ctiBod(soubor, "gpx", posledni, &sluzba, nazvy);
            },
            hotovo);
        return;
    }
    if (pripona != "gpx" && pripona != "kml" && pripona != "kmz" && pripona != "plt" && pripona != "txt" &&
        pripona != "wpt" && pripona != "gps")
        return;
    // The other formats, and gpx without a service address, are read here at once and end in the
    // same function as the worker's result.
    hotovo(ctiBod(soubor, pripona, posledni, nullptr, nazvy_));
}

// Takes the longitude first, the order of X and Y in a point. A null height leaves the height box
// as it is.
void TFMisto::pouzijImport(double delka, double sirka, const double* vyska)
{
    if (!misto_)
        return;
    if (vyska)
        ui_->EVyska->setText(q(bl::formatFloat(*vyska)));
    // The box handlers carry both numbers into the place, each one moving the preview.
    ui_->EDelka->setText(q(bl::formatFloat(delka)));
    ui_->ESirka->setText(q(bl::formatFloat(sirka)));
    // The panel of the chosen notation does not follow the decimal boxes by itself, so it is
    // filled again.
    vyplnPanel();
}

// --- saved state ---------------------------------------------------------------------------

void TFMisto::NactiStav(const bl::IniStore& stav)
{
    const int zapis = stav.readInt(Sekce, "Zapis", ui_->CZapis->currentIndex());
    // A stored number outside the list, for example -1, leaves the present choice alone.
    if (zapis >= 0 && zapis < ui_->CZapis->count()) {
        // The handler would also fill the panel from the boxes; here only the right panel has to
        // be shown, which the call below does.
        const QSignalBlocker b(ui_->CZapis);
        ui_->CZapis->setCurrentIndex(zapis);
    }
    zobrazPanel();
    NastavAdresarOtevreni(stav.readString(Sekce, "AdresarOtevreni", AdresarOtevreni()));
}

void TFMisto::UlozStav(bl::IniStore& stav) const
{
    stav.writeInt(Sekce, "Zapis", ui_->CZapis->currentIndex());
    stav.writeString(Sekce, "AdresarOtevreni", AdresarOtevreni());
}
