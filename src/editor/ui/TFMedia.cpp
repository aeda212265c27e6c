/*
 * Shows a region's photos and texts in two sortable lists with a preview, and lets the user
 * attach, edit, remove or pick them. Zobraz sets up a run, fills both lists through naplnSeznamy,
 * waits in exec and then clears everything again. The rows hold plain pointers to the region's
 * items, so attaching and removing both end in naplnSeznamy, which rebuilds the rows. oblast_ is
 * set only while a run lasts, and the commands that need the region return early without it. In
 * picker mode VyberMedia collects the selected items into vybrana_.
 */
#include "editor/ui/TFMedia.h"

#include "ui_TFMedia.h"

#include <QCollator>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

#include "editor/MediaOblasti.h"
#include "editor/ui/ZobrazeniMedii.h"
#include "editor/ui/TFDetailMedia.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "model/TData.h"
#include "model/TUkazateleNaData.h"
#include "model/ui/FiltrSouboru.h"
#include "model/ui/TCekaniNaPraci.h"
#include "model/ui/RazeniSloupcu.h"
#include "platform/Dpi.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Worker.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"

TFMedia* FMedia = nullptr;

namespace {

constexpr std::string_view Sekce = "FMedia";

QString q(const std::string& s) { return QString::fromStdString(s); }

// A row of either list: its item, compared by the list's sort column.
class TRadekMedia : public QTreeWidgetItem {
public:
    explicit TRadekMedia(TData* d) : data(d) {}
    // Borrowed from the region: the row never deletes it, so no row may be used once its item is
    // gone.
    TData* data;

    // Compares in ascending sense only; the tree turns the result round for a descending sort. The
    // cast relies on every row of both lists being a TRadekMedia, so do not add plain items to
    // them.
    bool operator<(const QTreeWidgetItem& jiny) const override
    {
        const TData* a = data;
        const TData* b = static_cast<const TRadekMedia&>(jiny).data;
        // A row that is not in a tree yet has no sort column and compares by the first one.
        const int sloupec = treeWidget() ? treeWidget()->sortColumn() : 0;
        switch (sloupec) {
        case 1: return a->ID < b->ID;
        // Offsets and sizes as the 64-bit values they are: a stream above
        // 4 GB sorts right.
        case 2: return a->Pozice < b->Pozice;
        case 3: return a->Velikost < b->Velikost;
        case 4: return std::to_string(a->Druh) < std::to_string(b->Druh);
        default: {
            // Static, so the collator is built once at the first comparison and not again for each
            // pair of rows.
            static const QCollator razeni = [] {
                QCollator c;
                c.setCaseSensitivity(Qt::CaseSensitive);
                return c;
            }();
            return razeni.compare(text(sloupec), jiny.text(sloupec)) < 0;
        }
        }
    }
};

// Serves both new rows and the refresh of a row after its item was edited, so the two cannot
// differ in layout.
void vyplnRadek(QTreeWidgetItem* r, const std::vector<std::string>& sloupce)
{
    for (int i = 0; i < int(sloupce.size()); ++i)
        r->setText(i, q(sloupce[size_t(i)]));
}

}  // namespace

// --- "Média" ------------------------------------------------------------------------

TFMedia::TFMedia(QWidget* rodic) : QDialog(rodic), vybrana_(std::make_unique<TUkazateleNaData>())
{
    ui_ = std::make_unique<Ui::TFMedia>();
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    const int ppi = bl::dpiX(this);
    // Widths for 96 dpi, scaled below: at 144 dpi the first column becomes 90 * 144 / 96 = 135
    // pixels.
    const int sirky[] = {90, 30, 55, 55, 50, 70};
    for (QTreeWidget* s : {ui_->LVObrazky, ui_->LVTexty}) {
        // The designed widths, or the caption's where it is wider.
        for (int i = 0; i < 6; ++i)
            s->setColumnWidth(i, std::max(sirky[i] * ppi / 96,
                                          s->header()->fontMetrics().horizontalAdvance(s->headerItem()->text(i)) +
                                              12 * ppi / 96));
        s->header()->setSectionsClickable(true);
        s->header()->setSortIndicatorShown(false);
        s->installEventFilter(this);
        // Each list has its own column and direction. The references pick the clicked list's pair,
        // so PrepniRazeni changes the very fields that serad reads next and UlozStav writes later.
        connect(s->header(), &QHeaderView::sectionClicked, this, [this, s](int sloupec) {
            int& raditSloupec = s == ui_->LVObrazky ? obrRaditSloupec_ : textyRaditSloupec_;
            bool& vzestupne = s == ui_->LVObrazky ? obrRaditVzestupne_ : textyRaditVzestupne_;
            PrepniRazeni(sloupec, raditSloupec, vzestupne);
            serad(s);
        });
        connect(s, &QTreeWidget::itemSelectionChanged, this, [this, s] { vyberZmenen(s); });
    }
    ui_->IFoto->setFixedSize(300 * ppi / 96, 300 * ppi / 96);
    ui_->PText->setFixedWidth(300 * ppi / 96);
    ZobrazFotku(ui_->IFoto, nullptr, nullptr);
    ui_->MText->hide();
    ui_->RtfText->hide();
    ui_->LMediaNedostupna->hide();
    resize(QSize(760, 420) * ppi / 96);

    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->BOK, &QPushButton::clicked, this, &TFMedia::VyberMedia);
    connect(ui_->BPripojitSoubor, &QPushButton::clicked, this, &TFMedia::BPripojitSouborClick);
    connect(ui_->BOdstranit, &QPushButton::clicked, this, &TFMedia::OdstranMedia);
    connect(ui_->BUpravit, &QPushButton::clicked, this, &TFMedia::UpravMedium);
    // The buttons depend on the selection in the visible list, so a change of tab has to work them
    // out again.
    connect(ui_->PCData, &QTabWidget::currentChanged, this, &TFMedia::povolTlacitka);
    connect(ui_->LVObrazky, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (vyber_)
            VyberMedia();
        else if (ui_->BUpravit->isEnabled())
            UpravMedium();
    });
    connect(ui_->LVTexty, &QTreeWidget::itemDoubleClicked, this, &TFMedia::VyberMedia);
    RegistrujFormular(this, QStringLiteral("FMedia_1"));
}

TFMedia::~TFMedia()
{
    if (FMedia == this)
        FMedia = nullptr;
}

// Runs the dialog modally for one region. The result is true only if VyberMedia ran; closing the
// window any other way leaves it false.
bool TFMedia::Zobraz(TOblast* oblast, bool obrazky, bool vyber, const TNazvyKonstant& nazvy)
{
    if (!oblast)
        return false;
    vysledek_ = false;
    oblast_ = oblast;
    nazvy_ = nazvy;
    vyber_ = vyber;
    ui_->BOK->setVisible(vyber);
    // Without a media stream nothing can be attached or removed, so those buttons are hidden and a
    // notice appears. The lists are filled all the same.
    const bool proud = oblast->ProudMedii != nullptr;
    ui_->BPripojitSoubor->setVisible(proud);
    ui_->BOdstranit->setVisible(proud);
    ui_->LMediaNedostupna->setVisible(!proud);
    // A new, empty selection for each run. The pointer that ZobrazVyber returned earlier becomes
    // invalid here.
    vybrana_ = std::make_unique<TUkazateleNaData>();
    {
        // Blocked because the lists still have to be filled; naplnSeznamy sets the buttons at its
        // end.
        const QSignalBlocker b(ui_->PCData);
        ui_->PCData->setCurrentIndex(obrazky ? 0 : 1);
    }
    naplnSeznamy();
    aktivni()->setFocus();
    exec();
    // Cleared before the lists, so a selection signal sent while they empty finds no region and
    // asks for no stream. The rows must go too, as the region's items may not outlive the caller's
    // next step.
    oblast_ = nullptr;
    ui_->LVObrazky->clear();
    ui_->LVTexty->clear();
    ZobrazFotku(ui_->IFoto, nullptr, nullptr);
    return vysledek_;
}

QTreeWidget* TFMedia::aktivni() const { return ui_->PCData->currentIndex() == 0 ? ui_->LVObrazky : ui_->LVTexty; }

TData* TFMedia::dataRadku(const QTreeWidgetItem* r) const
{
    return r ? static_cast<const TRadekMedia*>(r)->data : nullptr;
}

// Rebuilds both lists from the region. Signals are blocked meanwhile so that vyberZmenen does not
// run on half-filled lists, which is why the preview and the buttons are reset by hand at the end.
void TFMedia::naplnSeznamy()
{
    std::vector<TRadekSeznamu<TData>> fotky, texty;
    if (oblast_)
        oblast_->VypisData(fotky, texty, nazvy_);
    for (QTreeWidget* s : {ui_->LVObrazky, ui_->LVTexty}) {
        const QSignalBlocker b(s);
        s->clear();
        for (const auto& r : s == ui_->LVObrazky ? fotky : texty) {
            // Winter photos belong to neither tab.
            if (r.Data->Druh == druhDat::ZimniFotka)
                continue;
            auto* radek = new TRadekMedia(r.Data);
            vyplnRadek(radek, r.Sloupce);
            s->addTopLevelItem(radek);
        }
        // The kind's text is short: shown whole.
        int typ = s->columnWidth(4);
        // Starts from the present width, so the column can grow but never shrinks. At 96 dpi a
        // text of 60 pixels needs 60 + 12 = 72, which widens a column of 50.
        for (int i = 0; i < s->topLevelItemCount(); ++i)
            typ = std::max(typ, s->fontMetrics().horizontalAdvance(s->topLevelItem(i)->text(4)) +
                                    12 * bl::dpiX(this) / 96);
        s->setColumnWidth(4, typ);
        // Sorted after all rows are in, with the column and direction remembered for this list.
        serad(s);
    }
    ZobrazFotku(ui_->IFoto, nullptr, nullptr);
    TZobrazeniTextuQt(ui_->MText, ui_->RtfText).Skryj();
    povolTlacitka();
}

void TFMedia::serad(QTreeWidget* s)
{
    const bool obrazky = s == ui_->LVObrazky;
    const int sloupec = obrazky ? obrRaditSloupec_ : textyRaditSloupec_;
    const bool vzestupne = obrazky ? obrRaditVzestupne_ : textyRaditVzestupne_;
    // The lists have columns 0 to 5; any other number sorts by the first.
    s->sortItems(sloupec >= 0 && sloupec < 6 ? sloupec : 0, vzestupne ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// Editing and removing need exactly one selected row, while picking accepts several.
void TFMedia::povolTlacitka()
{
    const int vybrano = int(aktivni()->selectedItems().size());
    ui_->BOdstranit->setEnabled(vybrano == 1);
    ui_->BUpravit->setEnabled(vybrano == 1);
    ui_->BOK->setEnabled(vybrano > 0);
}

void TFMedia::vyberZmenen(QTreeWidget* s)
{
    povolTlacitka();
    const QList<QTreeWidgetItem*> vybrane = s->selectedItems();
    // A preview needs exactly one selected row. With none or several, d is null and the preview is
    // emptied.
    const TData* d = vybrane.size() == 1 ? dataRadku(vybrane.front()) : nullptr;
    const TProudMedii* proud = oblast_ ? oblast_->ProudMedii.get() : nullptr;
    if (s == ui_->LVObrazky) {
        ZobrazFotku(ui_->IFoto, d, proud);
    } else {
        TZobrazeniTextuQt cil(ui_->MText, ui_->RtfText);
        if (d)
            d->ZobrazText(cil, proud);
        else
            cil.Skryj();
    }
}

// Walks the rows from the top instead of using selectedItems, so the chosen items keep the order
// the user sees in the list.
void TFMedia::VyberMedia()
{
    if (!oblast_)
        return;
    vysledek_ = true;
    QTreeWidget* s = aktivni();
    for (int i = 0; i < s->topLevelItemCount(); ++i)
        if (s->topLevelItem(i)->isSelected())
            vybrana_->Pridej(dataRadku(s->topLevelItem(i)));
    accept();
}

void TFMedia::UpravMedium()
{
    QTreeWidgetItem* r = aktivni()->currentItem();
    // The current row can be unselected, for example after a Ctrl+click on it, and must not be
    // edited then.
    if (!oblast_ || !FDetailMedia || !r || !r->isSelected())
        return;
    TData* d = dataRadku(r);
    if (FDetailMedia->Zobraz(d, oblast_)) {
        // Only the texts of this row are refreshed. The list is not sorted again, so the row keeps
        // its place until the next sort or refill.
        const std::vector<std::string> sloupce = d->SloupceSeznamu(nazvy_);
        vyplnRadek(r, sloupce);
    }
}

void TFMedia::OdstranMedia()
{
    if (!oblast_ || !oblast_->ProudMedii)
        return;
    QTreeWidget* s = aktivni();
    const QList<QTreeWidgetItem*> vybrane = s->selectedItems();
    if (vybrane.isEmpty())
        return;
    if (bl::showMessage(Zpravy().FMedia.OdstranitMedium, bl::MessageKind::Question, bl::ButtonsYesNo) !=
        bl::AnswerYes)
        return;
    // Takes the current row if it is selected, otherwise the first selected one. One call removes
    // one item.
    QTreeWidgetItem* r = s->currentItem() && s->currentItem()->isSelected() ? s->currentItem() : vybrane.front();
    TData* d = dataRadku(r);
    mediaoblasti::OdstranMedium(*oblast_, d);
    // The old row still points to the removed item, so the lists are rebuilt before anything can
    // read it.
    naplnSeznamy();
}

static std::vector<std::string> cestySouboru(const QStringList& soubory)
{
    std::vector<std::string> cesty;
    for (const QString& s : soubory)
        cesty.push_back(s.toStdString());
    return cesty;
}

void TFMedia::BPripojitSouborClick()
{
    if (!oblast_ || !oblast_->ProudMedii)
        return;
    QFileDialog od(this, q(Zpravy().FMedia.TitulekOtevreni), q(adresarOtevreni_));
    od.setObjectName(QStringLiteral("OPD"));
    od.setFileMode(QFileDialog::ExistingFiles);
    od.setNameFilters(FiltrySouboru(Zpravy().FMedia.FiltrOtevreni));
    if (od.exec() != QDialog::Accepted || od.selectedFiles().isEmpty()) {
        naplnSeznamy();
        return;
    }
    const QStringList soubory = od.selectedFiles();
    // Kept with a closing slash: a file "D:/foto/a.jpg" gives "D:/foto/". The next dialog opens
    // there, and UlozStav saves it.
    adresarOtevreni_ = QFileInfo(soubory.front()).absolutePath().toStdString() + "/";
    // Large photos take a while to read: on a worker, behind a wait.
    auto* cekani = new TCekaniNaPraci(this, Zpravy().FMedia.Nacitani, Zpravy().Cekani.Storno);
    // The first function runs on the worker and uses only its own copy of the paths and the
    // context. The region and the widgets are touched in the other two, once the reading is over.
    cekani->Prace().start(
        [cesty = cestySouboru(soubory)](bl::WorkerContext& c) {
            return mediaoblasti::PrectiSoubory(cesty, c.cancelFlag(), [&c](int p) { c.setProgress(p); });
        },
        [this, cekani](mediaoblasti::TPrecteneSoubory prectene) {
            // The wait is closed first, because pripojPrectene may put questions and messages on
            // the screen.
            cekani->Skonci();
            pripojPrectene(std::move(prectene));
        },
        [this, cekani](const std::string& chyba) {
            cekani->Skonci();
            OhlasChybuPrace(chyba);
            naplnSeznamy();
        });
    connect(cekani, &TCekaniNaPraci::Zruseno, this, &TFMedia::naplnSeznamy);
    cekani->open();
}

// Reads on the calling thread, so it blocks until all files are read. It then finishes through
// pripojPrectene just as the button does.
void TFMedia::PripojSoubory(const QStringList& soubory)
{
    if (!oblast_ || !oblast_->ProudMedii)
        return;
    if (!soubory.isEmpty())
        adresarOtevreni_ = QFileInfo(soubory.front()).absolutePath().toStdString() + "/";
    pripojPrectene(mediaoblasti::PrectiSoubory(cestySouboru(soubory)));
}

void TFMedia::pripojPrectene(mediaoblasti::TPrecteneSoubory prectene)
{
    // Checked again because the files may have been read on a worker, and the region must still be
    // there when they arrive.
    if (!oblast_ || !oblast_->ProudMedii)
        return;
    // The function passed in is asked with a file's name, which replaces "#" in the question. Its
    // answer decides about that one file or, with "all", about the rest as well.
    const auto v = mediaoblasti::PripojPrectene(*oblast_, std::move(prectene), [](const std::string& nazev) {
        const int odpoved = bl::showMessage(NahradText(Zpravy().FMedia.NahraditMedium, "#", nazev),
                                            bl::MessageKind::Question, bl::ButtonsYesNoAll);
        // Esc or the close box is No.
        return odpoved == bl::AnswerYes   ? mediaoblasti::TOdpoved::Ano
               : odpoved == bl::AnswerAll ? mediaoblasti::TOdpoved::Vse
                                          : mediaoblasti::TOdpoved::Ne;
    });
    // All unreadable files go into one message, a line for each: the name, then a colon and the
    // reason if there is one.
    if (!v.Necitelne.empty()) {
        std::string zprava = Zpravy().FMedia.Necitelne;
        for (const auto& [soubor, duvod] : v.Necitelne)
            zprava += "\n" + soubor + (duvod.empty() ? std::string() : ": " + duvod);
        bl::showMessage(zprava, bl::MessageKind::Error);
    }
    naplnSeznamy();
}

// Handles the keys before the lists see them; returning true stops the list from acting on the
// same key. The conditions match those of the buttons, so a key cannot do what its button would
// refuse. Enter outside picker mode goes on to the base class.
bool TFMedia::eventFilter(QObject* o, QEvent* e)
{
    if ((o == ui_->LVObrazky || o == ui_->LVTexty) && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        const bool proud = oblast_ && oblast_->ProudMedii;
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && ui_->BOK->isVisible() && ui_->BOK->isEnabled()) {
            VyberMedia();
            return true;
        }
        if (k == Qt::Key_Insert && proud) {
            BPripojitSouborClick();
            return true;
        }
        if (k == Qt::Key_Delete && proud && ui_->BOdstranit->isEnabled()) {
            OdstranMedia();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFMedia::NactiStav(const bl::IniStore& stav)
{
    // A column the lists do not have counts as missing.
    const auto sloupec = [&](const char* klic) {
        // The number indexes the columns 0 to 5, so a stored 6 or -1 is read as 0.
        const int v = stav.readInt(Sekce, klic, 0);
        return v >= 0 && v < 6 ? v : 0;
    };
    obrRaditSloupec_ = sloupec("ObrRaditSloupec");
    obrRaditVzestupne_ = stav.readBool(Sekce, "ObrRaditVzestupne", true);
    textyRaditSloupec_ = sloupec("TextyRaditSloupec");
    textyRaditVzestupne_ = stav.readBool(Sekce, "TextyRaditVzestupne", true);
    adresarOtevreni_ = stav.readString(Sekce, "AdresarOtevreni", "");
}

void TFMedia::UlozStav(bl::IniStore& stav) const
{
    stav.writeInt(Sekce, "ObrRaditSloupec", obrRaditSloupec_);
    stav.writeBool(Sekce, "ObrRaditVzestupne", obrRaditVzestupne_);
    stav.writeInt(Sekce, "TextyRaditSloupec", textyRaditSloupec_);
    stav.writeBool(Sekce, "TextyRaditVzestupne", textyRaditVzestupne_);
    stav.writeString(Sekce, "AdresarOtevreni", adresarOtevreni_);
}
