/*
 * Keeps a list whose last row follows the cursor while the rows above it are fixed points.
 * PridejBod turns the cursor row into a fixed one and appends a new cursor row; NastavRadekKurzoru
 * rewrites the last row. The running total celkem_ is read back from the row's text, so it adds up
 * the rounded distances the user sees. The map, redraw callback and progress bar are borrowed in
 * Zobraz, and UvolniMapu has to be called while the map still exists.
 */
#include "mainwindow/ui/TFPravitko.h"

#include "ui_TFPravitko.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

#include "language/TZpravy.h"
#include "language/ui/StavFormularu.h"
#include "language/ui/TRegistrFormularu.h"
#include "map/TMapa.h"
#include "model/Formaty.h"
#include "model/ui/SirkaSloupcu.h"
#include "platform/Dpi.h"
#include "platform/Numbers.h"
#include "settings/TFNast.h"

TFPravitko* FPravitko = nullptr;

// A tool window stays above the main window only, so it never covers a modal dialog.
TFPravitko::TFPravitko(QWidget* rodic) : QDialog(rodic, Qt::Tool)
{
    ui_ = std::make_unique<Ui::TFPravitko>();
    ui_->setupUi(this);
    FPravitko = this;
    // The coordinates in seconds need a little more room in the free fonts
    // than the designed 85 pixels.
    // At the screen's dpi, and never narrower than the headings.
    const int ppi = bl::dpiX(this);
    // Widths are meant for 96 pixels per inch: at 144 the first column becomes 105.
    ui_->LV->setColumnWidth(0, 70 * ppi / 96);
    ui_->LV->setColumnWidth(1, 100 * ppi / 96);
    ui_->LV->setColumnWidth(2, 100 * ppi / 96);
    SirkaNadpisu(ui_->LV);
    // The buttons keep their whole captions however narrow the window.
    for (QPushButton* b : {ui_->BOdstranitVse, ui_->BKopirovat})
        b->setMinimumWidth(std::max(b->minimumWidth(), b->sizeHint().width()));
    // Comes after the buttons got their minimum widths, since minimumSizeHint counts them in.
    resize((size() * ppi / 96).expandedTo(minimumSizeHint()));
    ui_->LV->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(ui_->BOdstranitVse, &QPushButton::clicked, this, &TFPravitko::BOdstranitVseClick);
    connect(ui_->BKopirovat, &QPushButton::clicked, this, &TFPravitko::BKopirovatClick);
    RegistrujFormular(this, QStringLiteral("FPravitko_1"));
}

TFPravitko::~TFPravitko()
{
    // A newer window may have taken the global pointer over; it must then stay.
    if (FPravitko == this)
        FPravitko = nullptr;
}

void TFPravitko::Zobraz(int rezim, QAction* polozka, QAction* tlacitko, TMapa* mapa, const TTrasa* trasa,
                        QProgressBar* prubeh, std::function<void()> prekresli)
{
    rezim_ = rezim;
    polozka_ = polozka;
    tlacitko_ = tlacitko;
    mapa_ = mapa;
    trasa_ = trasa;
    prubeh_ = prubeh;
    prekresli_ = std::move(prekresli);
    posledniX_ = posledniY_ = -1;
    celkem_ = 0;
    meri_ = false;
    const auto& z = Zpravy().FPravitko;
    const std::string* titulky[] = {&z.Pravitko, &z.PolohaMista, &z.TvarCesty, &z.TvarObjektu, &z.DeliciMisto};
    // A mode outside 0 to 4 gets the ruler's title.
    setWindowTitle(QString::fromStdString(*titulky[rezim >= 0 && rezim <= 4 ? rezim : 0]));
    ui_->Panel->setVisible(rezim == 0);
    show();
    RozsirProSloupce(this, ui_->LV, {ui_->LV});
    obnovTlacitka();
}

void TFPravitko::UvolniMapu()
{
    // The marks are erased while the map is still there. The redraw callback is dropped before
    // close, so closeEvent does not ask for a picture of a map that is going away.
    if (mapa_ && mapa_->Pravitko)
        mapa_->Pravitko->SmazVse();
    mapa_ = nullptr;
    trasa_ = nullptr;
    prekresli_ = nullptr;
    if (isVisible())
        close();
}

void TFPravitko::ZacniMereni()
{
    meri_ = true;
    celkem_ = 0;
}

void TFPravitko::PridejBod(double km, double delka, double sirka, int x, int y)
{
    // The order matters. With 1.234 km so far and km = 0.5 the last row becomes 1.734, celkem_
    // reads 1.734 back, and the new cursor row then starts from that total with nothing added.
    NastavRadekKurzoru(km, delka, sirka);
    celkem_ = CisloPoslednihoRadku();
    posledniX_ = x;
    posledniY_ = y;
    PridejRadek();
    NastavRadekKurzoru(0, delka, sirka);
}

void TFPravitko::PosunPosledni(int x, int y)
{
    posledniX_ = x;
    posledniY_ = y;
}

void TFPravitko::ZrusMereni()
{
    meri_ = false;
    celkem_ = 0;
    ui_->LV->clear();
}

void TFPravitko::BOdstranitVseClick()
{
    ui_->LV->clear();
    // Map marks, picture and progress bar are touched only while a measurement runs; the list is
    // emptied either way.
    if (meri_ && mapa_) {
        if (mapa_->Pravitko)
            mapa_->Pravitko->SmazVse();
        if (prekresli_)
            prekresli_();
        if (prubeh_)
            prubeh_->setValue(0);
    }
    meri_ = false;
    celkem_ = 0;
    obnovTlacitka();
}

QString TFPravitko::TextSchranky() const
{
    QString text;
    // Stops one short of the end to leave out the cursor row, so a list with no fixed point gives
    // an empty text.
    for (int i = 0; i + 1 < ui_->LV->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = ui_->LV->topLevelItem(i);
        text += (i == 0 ? QString() : r->text(0)) + '\t' + r->text(1) + '\t' + r->text(2) + QStringLiteral("\r\n");
    }
    return text;
}

void TFPravitko::BKopirovatClick()
{
    // Straight to the clipboard: an edit box would turn the CR LF line ends
    // into its own.
    QGuiApplication::clipboard()->setText(TextSchranky());
}

void TFPravitko::NastavRadekKurzoru(double km, double delka, double sirka)
{
    // An empty list gets its first row here, so there is a last row to write to.
    if (ui_->LV->topLevelItemCount() == 0)
        PridejRadek();
    QTreeWidgetItem* r = ui_->LV->topLevelItem(ui_->LV->topLevelItemCount() - 1);
    const int zapis = FNast ? FNast->ZapisPolohy : 2;
    r->setText(0, QString::fromStdString(bl::formatRounded(celkem_ + km, 3)));
    // The parameters come longitude first, but the columns show latitude first.
    r->setText(1, QString::fromStdString(FormatujSouradnici(sirka, true, zapis)));
    r->setText(2, QString::fromStdString(FormatujSouradnici(delka, false, zapis)));
}

void TFPravitko::PridejRadek()
{
    // Constructing the item with the list as parent appends it and gives the list its ownership.
    // The "0" keeps the row readable as a number.
    auto* r = new QTreeWidgetItem(ui_->LV);
    r->setText(0, QStringLiteral("0"));
    ui_->LV->scrollToItem(r);
    obnovTlacitka();
}

double TFPravitko::CisloPoslednihoRadku() const
{
    const int n = ui_->LV->topLevelItemCount();
    double v = 0;
    // An empty list or a text that is not a number counts as zero.
    if (n > 0 && bl::tryParseFloat(ui_->LV->topLevelItem(n - 1)->text(0).toStdString(), v))
        return v;
    return 0;
}

void TFPravitko::obnovTlacitka()
{
    // One row alone is the cursor's; from two on there is a fixed point to copy or remove.
    const bool vice = ui_->LV->topLevelItemCount() > 1;
    ui_->BKopirovat->setEnabled(vice);
    ui_->BOdstranitVse->setEnabled(vice);
}

void TFPravitko::closeEvent(QCloseEvent* e)
{
    if (polozka_)
        polozka_->setChecked(false);
    if (tlacitko_)
        tlacitko_->setEnabled(true);
    ui_->LV->clear();
    // The marks go before the redraw below, and meri_ is cleared only after it has decided whether
    // to redraw.
    if (mapa_ && mapa_->Pravitko)
        mapa_->Pravitko->SmazVse();
    if (meri_) {
        if (prekresli_)
            prekresli_();
        if (prubeh_)
            prubeh_->setValue(0);
    }
    meri_ = false;
    obnovTlacitka();
    QDialog::closeEvent(e);
}

void TFPravitko::keyPressEvent(QKeyEvent* e)
{
    // QDialog would answer Esc with reject, which hides the window without a close event, and the
    // clean-up in closeEvent would not run.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}
