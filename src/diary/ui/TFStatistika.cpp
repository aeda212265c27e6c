/*
 * Draws bar charts of a diary in a modal window and writes them out as a picture. Zobraz refills
 * the lists and borrows the diary and the names until exec() returns. Changes of the controls and
 * of the window size lead to Prepocitej, which collects the settings through Volby, has the data
 * computed and redraws osa_ and graf_ as a whole. UlozObrazek joins these two images as last
 * drawn. The chosen chart is held in zvolenyGraf_, which outlasts the refilling of CGraf and goes
 * to the saved state.
 */
#include "diary/ui/TFStatistika.h"

#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollBar>

#include "diary/GrafStatistiky.h"
#include "diary/SeznamyVyberu.h"
#include "diary/TDenik.h"
#include "export/ObrazkyTrasy.h"
#include "export/TextHtml.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "model/Slozky.h"
#include "model/TNazvyKonstant.h"
#include "model/ui/DialogySouboru.h"
#include "platform/Colors.h"
#include "platform/Dpi.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "ui_TFStatistika.h"

TFStatistika* FStatistika = nullptr;

namespace {

constexpr std::string_view Sekce = "FStatistika";
// The picture export keeps its folder in a section of its own, one letter
// shorter, as it always has.
constexpr std::string_view SekceExportu = "FStatisika";

void barvaPanelu(QWidget* w, uint32_t barva)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, bl::toQColor(barva));
    w->setPalette(p);
    // A child widget does not paint its palette's window colour by itself; without this the colour
    // set above would not show.
    w->setAutoFillBackground(true);
}

}  // namespace

TFStatistika::TFStatistika(QWidget* rodic) : QDialog(rodic), ui_(std::make_unique<Ui::TFStatistika>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const int ppi = PixelyNaPalec();
    ui_->PHorni->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ui_->POsa->setFixedWidth(SirkaOsyGrafu(ppi / 96.0));
    barvaPanelu(ui_->POsa, bl::windowsRgb(255, 255, 255));
    barvaPanelu(ui_->SB->viewport(), bl::windowsRgb(255, 255, 255));
    barvaPanelu(ui_->PBarva1, bl::windowsRgb(0, 0, 128));
    barvaPanelu(ui_->PBarva2, bl::windowsRgb(255, 0, 0));
    for (QWidget* vzorek : {ui_->PBarva1, ui_->PBarva2})
        vzorek->setFixedSize(QSize(12, 12) * ppi / 96);
    NastavMeze();
    resize(std::max(760 * ppi / 96, minimumWidth()), minimumHeight());

    // The starting values are set before the signals are connected, so they cause no computation.
    ui_->DTDatum->setDate(QDate::currentDate());
    ui_->CSRok1->setValue(QDate::currentDate().year());
    ui_->CSRok2->setValue(QDate::currentDate().year());
    // The lists are as wide as their longest item, filled or not yet shown.
    for (QComboBox* c : {ui_->CMesic, ui_->CGraf, ui_->CKolo})
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The text of CKolo is a filter, not a new entry: Enter must not add it to the list, and a
    // completer would extend what is typed and so filter by a bike nobody chose.
    ui_->CKolo->setInsertPolicy(QComboBox::NoInsert);
    ui_->CKolo->setCompleter(nullptr);

    for (QRadioButton* r : {ui_->RBCelkova, ui_->RBRocni, ui_->RBMesicni})
        connect(r, &QRadioButton::toggled, this, [this](bool zvoleno) {
            if (zvoleno)
                Prepocitej();
        });
    // The control of a view that is not selected changes nothing in the chart, so it redraws only
    // under its own radio button. The same test guards the month controls and the day limit below.
    connect(ui_->CSRok1, &QSpinBox::valueChanged, this, [this] {
        if (ui_->RBRocni->isChecked())
            Prepocitej();
    });
    const auto mesicni = [this] {
        if (ui_->RBMesicni->isChecked())
            Prepocitej();
    };
    connect(ui_->CSRok2, &QSpinBox::valueChanged, this, mesicni);
    connect(ui_->CMesic, &QComboBox::currentIndexChanged, this, mesicni);
    connect(ui_->DTDatum, &QDateEdit::dateChanged, this, [this] {
        if (ui_->RBCelkova->isChecked() && ui_->CBKDatu->isChecked())
            Prepocitej();
    });
    connect(ui_->CBKDatu, &QCheckBox::toggled, this, [this] {
        if (ui_->RBCelkova->isChecked())
            Prepocitej();
    });
    connect(ui_->CGraf, &QComboBox::currentIndexChanged, this, &TFStatistika::CGrafChange);
    // A bike picked or typed shows at once.
    connect(ui_->CKolo, &QComboBox::editTextChanged, this, &TFStatistika::Prepocitej);
    connect(ui_->BZavrit, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->BExportDoObrazku, &QPushButton::clicked, this, &TFStatistika::BExportDoObrazkuClick);
    RegistrujFormular(this, "FStatistika_1");
}

TFStatistika::~TFStatistika()
{
    if (FStatistika == this)
        FStatistika = nullptr;
}

void TFStatistika::NastavMeze()
{
    // The chart is as high as its area; only its width scrolls. The lists'
    // texts (another language's among them) widen the window.
    const int ppi = PixelyNaPalec();
    const QSize rozvrzeni = layout()->minimumSize();
    setMinimumSize(std::max(490 * ppi / 96, rozvrzeni.width()), std::max(470 * ppi / 96, rozvrzeni.height()));
    // The height can grow by just 11 pixels at 96 dpi: with a layout that needs less than 470, the
    // window stays between 470 and 481. The limit is taken from the minimum set on the line above,
    // so the order matters.
    setMaximumHeight(minimumHeight() + 11 * ppi / 96);
    if (width() < minimumWidth() || height() < minimumHeight())
        resize(std::max(width(), minimumWidth()), std::max(height(), minimumHeight()));
}

int TFStatistika::PixelyNaPalec() const { return bl::dpiY(this); }

void TFStatistika::Zobraz(const TDenik& denik, const TNazvyKonstant& nazvy)
{
    {
        // Clearing and filling would emit a change at several steps. For CGraf that would run
        // CGrafChange with no item selected and overwrite zvolenyGraf_ with 0 before it is used to
        // restore the choice.
        const QSignalBlocker t1(ui_->CMesic), t2(ui_->CGraf), t3(ui_->CKolo);
        ui_->CMesic->clear();
        for (int i = 0; i < 12; ++i)
            ui_->CMesic->addItem(QString::fromStdString(nazvy.Mesic(i)));
        // The refill loses the month picked earlier, so an opening starts at the current one;
        // January is item 0.
        ui_->CMesic->setCurrentIndex(QDate::currentDate().month() - 1);
        ui_->CGraf->clear();
        ui_->CGraf->addItem(QString::fromStdString(Zpravy().FStatistika.Nezobrazovat));
        for (int i = 0; i < int(nazvy.NazevGrafuStatistiky.size()); ++i)
            ui_->CGraf->addItem(QString::fromStdString(nazvy.GrafStatistiky(i)));
        // Item 0 means no second chart, hence the names start at item 1. The clamp keeps a
        // remembered choice within a list that turns out shorter.
        ui_->CGraf->setCurrentIndex(std::clamp(zvolenyGraf_, 0, ui_->CGraf->count() - 1));
        // Without the list file the items from before stay. With it, the typed filter is put aside
        // first, because clear() empties the edit box too, and is put back after the fill.
        if (QFileInfo(QString::fromStdString(SlozkaDeniku() + SeznamKol)).isFile()) {
            const QString kolo = ui_->CKolo->currentText();
            ui_->CKolo->clear();
            for (const std::string& k : NactiSeznamVyberu(SeznamKol))
                ui_->CKolo->addItem(QString::fromStdString(k));
            // The first item added to an empty combo box becomes the current one; it is deselected
            // so that the filter is just the restored text.
            ui_->CKolo->setCurrentIndex(-1);
            ui_->CKolo->setEditText(kolo);
        }
    }
    NastavMeze();
    denik_ = &denik;
    nazvy_ = &nazvy;
    // The signals were blocked during the fill, so the legend and the first chart are brought up
    // to date by a direct call, made once both borrowed pointers are set.
    CGrafChange();
    exec();
    denik_ = nullptr;
    nazvy_ = nullptr;
}

void TFStatistika::CGrafChange()
{
    zvolenyGraf_ = std::max(ui_->CGraf->currentIndex(), 0);
    const QString nazev = ui_->CGraf->currentText();
    ui_->LBarva2->setText(nazev);
    // The red legend is shown by comparing the item's text with the "do not show" text, not by its
    // index, so both must come from the same language. Zobraz refills the list from the current
    // messages at each opening.
    const bool cerveny = nazev != QString::fromStdString(Zpravy().FStatistika.Nezobrazovat);
    ui_->PBarva2->setVisible(cerveny);
    ui_->LBarva2->setVisible(cerveny);
    Prepocitej();
}

TVolbyGrafu TFStatistika::Volby() const
{
    TVolbyGrafu v;
    v.Pohled = ui_->RBRocni->isChecked()     ? TPohledGrafu::Rocni
               : ui_->RBMesicni->isChecked() ? TPohledGrafu::Mesicni
                                             : TPohledGrafu::Celkovy;
    v.KDatu = ui_->CBKDatu->isChecked();
    v.DenLimitu = ui_->DTDatum->date().day();
    v.MesicLimitu = ui_->DTDatum->date().month();
    v.Rok = ui_->CSRok1->value();
    v.RokMesice = ui_->CSRok2->value();
    // The list counts months from 0 and the options from 1, so March, item 2, becomes 3.
    v.Mesic = ui_->CMesic->currentIndex() + 1;
    v.Graf = std::max(ui_->CGraf->currentIndex(), 0);
    v.Kolo = ui_->CKolo->currentText().toStdString();
    return v;
}

int TFStatistika::VyskaGrafu(int sirka) const
{
    // The chart gets the inner height of the scroll area. When it is wider than the area, the
    // horizontal scroll bar takes its share: an area of 400 with a frame of 1 and a bar of 17
    // gives 398 for a narrow chart and 381 for a wide one. The result is at least 1, so an image
    // can be made even in a collapsed window.
    int vyska = ui_->SB->height() - 2 * ui_->SB->frameWidth();
    if (sirka > ui_->SB->width() - 2 * ui_->SB->frameWidth())
        vyska -= ui_->SB->horizontalScrollBar()->sizeHint().height();
    return std::max(vyska, 1);
}

void TFStatistika::Prepocitej()
{
    // Resizing in the constructor or changes of controls outside Zobraz arrive here with nothing
    // borrowed and are dropped.
    if (!denik_ || !nazvy_)
        return;
    const double s = PixelyNaPalec() / 96.0;
    const TDataGrafu data = SpocitejGraf(*denik_, Volby());
    TPopiskyGrafu popisky;
    popisky.Vzdalenost = ui_->LBarva1->text();
    popisky.Hodnota = ui_->LBarva2->text();
    for (int i = 0; i < 12; ++i)
        popisky.Mesice[size_t(i)] = QString::fromStdString(nazvy_->Mesic(i));
    // The width is needed before drawing, as it decides whether VyskaGrafu leaves room for the
    // scroll bar. Data marked as empty have no columns to measure, so the width of the last
    // picture stands in.
    const int sirka = data.Prazdny ? graf_.width() : data.PocetSloupcu * SirkaSloupceGrafu(s);
    VykresliGraf(data, popisky, s, VyskaGrafu(sirka), osa_, graf_);
    ui_->IOsa->setPixmap(QPixmap::fromImage(osa_));
    ui_->IGraf->setPixmap(QPixmap::fromImage(graf_));
    // Setting a pixmap does not resize the label, so it is fitted to the new picture here.
    ui_->IGraf->resize(graf_.size());
}

void TFStatistika::resizeEvent(QResizeEvent* udalost)
{
    // The chart's height follows the scroll area, so a new window size needs a new drawing, not a
    // scaled one.
    QDialog::resizeEvent(udalost);
    Prepocitej();
}

void TFStatistika::showEvent(QShowEvent* udalost)
{
    QDialog::showEvent(udalost);
    // Shown, the controls have their final fonts and sizes.
    NastavMeze();
    Prepocitej();
}

bool TFStatistika::UlozObrazek(const std::string& soubor)
{
    const TNazevObrazku n = NazevObrazku(soubor);
    std::string chyba;
    // The leading :: picks the free function; without it the name would find this method. The path
    // and the format both come from NazevObrazku, so the file written can differ in name from the
    // one passed in, and the message below quotes the name really used.
    if (!::UlozObrazek(n.Cesta, SpojenyObrazekGrafu(osa_, graf_), n.Format == TFormatObrazku::Jpeg,
                       ui_->SEKomprese->value(), true, &chyba)) {
        bl::showMessage(NahradText(Zpravy().FStatistika.Neulozen, "#", n.Cesta) + (chyba.empty() ? "" : "\n" + chyba),
                        bl::MessageKind::Error);
        return false;
    }
    return true;
}

void TFStatistika::BExportDoObrazkuClick()
{
    bl::IniStore& ini = bl::settingsStore();
    TDialogUlozeni d;
    d.Jmeno = QStringLiteral("SPD");
    d.Filtr = QString::fromStdString(Zpravy().FStatistika.FiltrObrazku);
    d.Slozka = QString::fromStdString(ini.readString(SekceExportu, "AdresarUlozeni"));
    const QString soubor = VyberSouborKUlozeni(this, d);
    if (soubor.isEmpty())
        return;
    // The folder is remembered only after a successful write, so a failed one leaves the earlier
    // folder on offer.
    if (UlozObrazek(soubor.toStdString()))
        ini.writeString(SekceExportu, "AdresarUlozeni", QFileInfo(soubor).absolutePath().toStdString());
}

void TFStatistika::NactiStav(const bl::IniStore& ini)
{
    // The stored number is one below the list item: -1 is no chart, and item 3 is stored as 2. A
    // missing key yields the present choice, and a number outside -1 to 9, such as 12, is ignored.
    const int graf = ini.readInt(Sekce, "Graf", zvolenyGraf_ - 1);
    if (graf >= -1 && graf <= 9)
        zvolenyGraf_ = graf + 1;
}

void TFStatistika::UlozStav(bl::IniStore& ini) const { ini.writeInt(Sekce, "Graf", zvolenyGraf_ - 1); }
