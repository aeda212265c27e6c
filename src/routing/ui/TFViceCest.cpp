/*
 * Asks the user to pick one of several paths and previews the selected one on a small map. Vyber
 * fills the combo box, then builds a drawing chain in which the map draws through a canvas and a
 * painter into the image obraz_. Each change of selection runs zobrazVybranou, which wraps the
 * path in a temporary one-section route, has the map draw it and puts a copy of the image in the
 * label. The canvas, painter and image outlive a call, so the next one must take them apart in
 * order before building anew.
 */
#include "routing/ui/TFViceCest.h"

#include "ui_TFViceCest.h"

#include <QPainter>

#include <iterator>

#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "map/TMapa.h"
#include "map/ZobrazeniMapy.h"
#include "model/Formaty.h"
#include "model/Piktogramy.h"
#include "model/THrana.h"
#include "model/TPlatno.h"
#include "model/TUkazateleNaHrany.h"
#include "model/ui/PrubehListy.h"
#include "platform/Dpi.h"
#include "platform/Numbers.h"
#include "routes/TTrasa.h"

TFViceCest* FViceCest = nullptr;

namespace {

// Index of the path kinds' icons in the itinerary pictograms.
constexpr int IkonaDruhuCesty = 133;
// 96 dots per inch: the map scales by its display factor.
constexpr int DpmZaklad = 3780;

}  // namespace

TFViceCest::TFViceCest(QWidget* rodic) : QDialog(rodic)
{
    ui_ = std::make_unique<Ui::TFViceCest>();
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    prubeh_ = std::make_unique<TPrubehListy>(ui_->Progress);
    // The preview's size is given at 96 dpi.
    const int ppi = bl::dpiX(this);
    ui_->IMapa->setFixedSize(ui_->IMapa->minimumSize() * ppi / 96);
    connect(ui_->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->CCesta, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { zobrazVybranou(); });
    RegistrujFormular(this, QStringLiteral("FViceCest_1"));
}

TFViceCest::~TFViceCest()
{
    // The canvas draws through the painter and the painter into obraz_, so they are let go in that
    // order.
    platno_.reset();
    if (painter_)
        painter_->end();
    if (FViceCest == this)
        FViceCest = nullptr;
}

std::string TFViceCest::PopisCesty(int poradi, const THrana& cesta)
{
    // Rounded to one decimal: 1.46 km becomes 14.6, then 15, then 1.5.
    const double km = double(bl::roundHalfAway(cesta.Delka * 10)) / 10;
    return NahradText(NahradText(Zpravy().FViceCest.Cesta, "#", std::to_string(poradi)), "#", bl::formatFloat(km));
}

THrana* TFViceCest::Vyber(TOblast& oblast, TStat* stat, const TUkazateleNaHrany& cesty)
{
    oblast_ = &oblast;
    cesty_ = &cesty;
    // Dereferenced unchecked, so the list must not be empty.
    vybrana_ = *cesty.begin();

    const int ppi = bl::dpiX(this);
    const int ikona = bl::smallIconPx(ppi);
    piktogramy_ = std::make_unique<TPiktogramy>(ikona, TSeznamPiktogramu::Itinerar);
    ui_->CCesta->setIconSize(QSize(ikona, ikona));
    {
        // Filling the box changes its current index, which would otherwise call zobrazVybranou
        // before the new map exists.
        const QSignalBlocker blok(ui_->CCesta);
        ui_->CCesta->clear();
        int n = 1;
        for (THrana* h : cesty) {
            const int obrazek = IkonaDruhuCesty + h->TypCesty;
            QIcon ik;
            if (h->TypCesty > 0 && piktogramy_->MaObrazek(obrazek))
                ik = QIcon(QPixmap::fromImage(piktogramy_->Obrazek(obrazek)));
            ui_->CCesta->addItem(ik, QString::fromStdString(PopisCesty(n++, *h)));
        }
        ui_->CCesta->setCurrentIndex(0);
    }

    // A new preview view over a picture of the preview's size.
    mapa_.reset();
    platno_.reset();
    if (painter_)
        painter_->end();
    // The image is in device pixels: a 200 pixel wide preview at ratio 1.5 gets 300.
    const qreal dpr = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1;
    const QSize velikost = ui_->IMapa->minimumSize() * dpr;
    obraz_ = QImage(velikost, QImage::Format_RGB32);
    obraz_.setDotsPerMeterX(DpmZaklad);
    obraz_.setDotsPerMeterY(DpmZaklad);
    obraz_.fill(Qt::white);
    if (!painter_)
        painter_ = std::make_unique<QPainter>();
    painter_->begin(&obraz_);
    platno_ = std::make_unique<TPlatno>(*painter_, TDruhPlatna::Obrazovka);
    mapa_ = std::make_unique<TMapa>();
    mapa_->Inicializuj(&oblast, stat, platno_.get(), piktogramy_.get(), 0, 0, obraz_.width(), obraz_.height(), 10,
                       ppi * dpr / 96.0, nullptr, nullptr, nullptr, nullptr, nullptr, prubeh_.get());

    // Called directly because the selection of row 0 above was made with signals blocked.
    zobrazVybranou();
    ui_->CCesta->setFocus();
    exec();
    const int i = ui_->CCesta->currentIndex();
    // Row i of the box is the i-th path of the list; with no row selected, the last previewed path
    // stands.
    if (i >= 0 && i < cesty.Pocet())
        vybrana_ = *std::next(cesty.begin(), i);
    // Nothing of the caller's stays bound once the dialog is closed.
    mapa_.reset();
    oblast_ = nullptr;
    cesty_ = nullptr;
    return vybrana_;
}

void TFViceCest::zobrazVybranou()
{
    if (!cesty_ || !mapa_)
        return;
    const int i = ui_->CCesta->currentIndex();
    if (i < 0 || i >= cesty_->Pocet())
        return;
    vybrana_ = *std::next(cesty_->begin(), i);
    TTrasa trasa;
    trasa.Zacni(vybrana_->Uzel1);
    trasa.PridejUsek(vybrana_, vybrana_->Uzel2);
    mapa_->ZobrazTrasu(&trasa);
    mapa_->NastavPosuvniky();
    mapa_->Vykresli(&trasa, nullptr, true, rezimprekryvu::Vse);
    ui_->Progress->setValue(0);
    // The painter is still active on obraz_, so the pixel ratio is set on a separate copy.
    QImage kopie = obraz_.copy();
    kopie.setDevicePixelRatio(devicePixelRatioF() > 0 ? devicePixelRatioF() : 1);
    ui_->IMapa->setPixmap(QPixmap::fromImage(kopie));
}
