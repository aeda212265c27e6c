/*
 * Edits a page look by copying it between vzhled_ and the controls: ukazVzhled() fills the
 * controls and vzhledOvladacu() reads them back. Changes made in the open dialog live in the
 * controls alone until Zobraz() collects them after exec(), whichever button ended it. denik_
 * marks the diary mode, in which the radio buttons no longer speak for StejnyNazev and the value
 * in vzhled_ is kept.
 */
#include "export/ui/TFHtml.h"

#include <QColorDialog>

#include "language/ui/TRegistrFormularu.h"
#include "platform/Colors.h"
#include "platform/IniStore.h"
#include "ui_TFHtml.h"

TFHtml* FHtml = nullptr;

namespace {

// A panel holds its colour as a signed int; the mask keeps the low 24 bits, so -1 reads as
// 0xFFFFFF.
std::uint32_t barva(const TPanelBarvy* p) { return std::uint32_t(p->Barva()) & 0xFFFFFFu; }

}  // namespace

TFHtml::TFHtml(QWidget* rodic) : QDialog(rodic), ui_(std::make_unique<Ui::TFHtml>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Panels are found by type once setupUi() has made them, so one added to the form gets the
    // colour dialog without a line here.
    for (TPanelBarvy* p : findChildren<TPanelBarvy*>())
        connect(p, &TPanelBarvy::Klik, this, [this, p] { zvolBarvu(p); });
    connect(ui_->BOK, &QPushButton::clicked, this, [this] {
        vysledek_ = 1;
        accept();
    });
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
    // Puts the default look through the controls, so vzhled_ and the controls agree before any
    // saved state is read.
    NastavVzhled(TVzhledStranky());
    // denik_ starts false and RezimDeniku(false) then returns early, so the panel has to be hidden
    // here.
    ui_->PNazvyVyletu->hide();
    RegistrujFormular(this, "FHtml_1");
}

TFHtml::~TFHtml()
{
    if (FHtml == this)
        FHtml = nullptr;
}

// The controls are filled anew for each run because Vzhled() also gives out a writable reference,
// through which the look may have changed since the last one.
int TFHtml::Zobraz(bool storno, bool obrazky, bool denik, TVzhledStranky* vzhled)
{
    RezimDeniku(denik);
    ukazVzhled();
    ui_->BStorno->setVisible(storno);
    ui_->GBObrazky->setVisible(obrazky);
    vysledek_ = 0;
    // The groups shown differ from run to run, so the size is fitted after they are set.
    adjustSize();
    exec();
    // The controls are the look: Storno keeps what was changed too.
    vzhled_ = vzhledOvladacu();
    // Between runs the dialog is always in page mode; after an ordinary run this does nothing.
    RezimDeniku(false);
    if (vzhled)
        *vzhled = vzhled_;
    return vysledek_;
}

void TFHtml::zvolBarvu(TPanelBarvy* panel)
{
    const QColor c = QColorDialog::getColor(bl::toQColor(barva(panel)), this, {}, QColorDialog::DontUseNativeDialog);
    // A cancelled colour dialog returns an invalid colour and the panel keeps its own. Only the
    // panel changes here, not vzhled_.
    if (c.isValid())
        panel->NastavBarvu(int(bl::fromQColor(c)));
}

TVzhledStranky TFHtml::vzhledOvladacu() const
{
    const Ui::TFHtml& u = *ui_;
    TVzhledStranky v;
    v.BarvaPlochy = barva(u.PBarvaPlochy);
    v.BarvaOhraniceni = barva(u.PBarvaOhraniceni);
    v.BarvaPozadi = barva(u.PBarvaPozadi);
    v.BarvaTabulek = barva(u.PBarvaTabulek);
    v.BarvaHlavicek = barva(u.PBarvaHlavicek);
    v.Odkazy = barva(u.POdkazy);
    v.OdkazyVysvicene = barva(u.POdkazyVysvicene);
    v.OdkazyNavstivene = barva(u.POdkazyNavstivene);
    v.PevnaSirka = u.CBPevnaSirka->isChecked();
    v.SirkaPlochy = u.SESirkaPlochy->value();
    v.CentrovatPlochu = u.CBCentrovatPlochu->isChecked();
    v.CentrovatObsah = u.CBCentrovatObsah->isChecked();
    v.NazevTrasy = u.CBNazevTrasy->isChecked();
    v.NazvyCasti = u.CBNazvyCasti->isChecked();
    v.Nadpis = {u.EFont1->text().toStdString(), u.SEVelikost1->value(), barva(u.PBarva1)};
    v.Oddil = {u.EFont2->text().toStdString(), u.SEVelikost2->value(), barva(u.PBarva2)};
    v.Text = {u.EFont3->text().toStdString(), u.SEVelikost3->value(), barva(u.PBarva3)};
    v.Vylet = {u.EFont4->text().toStdString(), u.SEVelikost4->value(), barva(u.PBarva4)};
    v.Jpeg = !u.RBBmp->isChecked();
    v.Kvalita = u.SEKomprese->value();
    // The diary site shares one folder whatever was chosen for pages.
    v.StejnyNazev = denik_ ? vzhled_.StejnyNazev : u.RBStejnyNazev->isChecked();
    v.Adresar = u.EAdresar->text().toStdString();
    return v;
}

void TFHtml::NastavVzhled(const TVzhledStranky& v)
{
    // Set first, since ukazVzhled() reads vzhled_ and, in diary mode, vzhledOvladacu() takes
    // StejnyNazev from it. A size beyond a spin box's range comes back as the nearest limit.
    vzhled_ = v;
    ukazVzhled();
    // As the controls hold it (their ranges).
    vzhled_ = vzhledOvladacu();
}

void TFHtml::ukazVzhled()
{
    const TVzhledStranky& v = vzhled_;
    Ui::TFHtml& u = *ui_;
    const auto nastav = [](TPanelBarvy* p, std::uint32_t b) { p->NastavBarvu(int(b)); };
    nastav(u.PBarvaPlochy, v.BarvaPlochy);
    nastav(u.PBarvaOhraniceni, v.BarvaOhraniceni);
    nastav(u.PBarvaPozadi, v.BarvaPozadi);
    nastav(u.PBarvaTabulek, v.BarvaTabulek);
    nastav(u.PBarvaHlavicek, v.BarvaHlavicek);
    nastav(u.POdkazy, v.Odkazy);
    nastav(u.POdkazyVysvicene, v.OdkazyVysvicene);
    nastav(u.POdkazyNavstivene, v.OdkazyNavstivene);
    u.CBPevnaSirka->setChecked(v.PevnaSirka);
    u.SESirkaPlochy->setValue(v.SirkaPlochy);
    u.CBCentrovatPlochu->setChecked(v.CentrovatPlochu);
    u.CBCentrovatObsah->setChecked(v.CentrovatObsah);
    u.CBNazevTrasy->setChecked(v.NazevTrasy);
    u.CBNazvyCasti->setChecked(v.NazvyCasti);
    const auto pismo = [&](QLineEdit* e, QSpinBox* s, TPanelBarvy* p, const TPismoStranky& f) {
        e->setText(QString::fromStdString(f.Font));
        s->setValue(f.Velikost);
        nastav(p, f.Barva);
    };
    pismo(u.EFont1, u.SEVelikost1, u.PBarva1, v.Nadpis);
    pismo(u.EFont2, u.SEVelikost2, u.PBarva2, v.Oddil);
    pismo(u.EFont3, u.SEVelikost3, u.PBarva3, v.Text);
    pismo(u.EFont4, u.SEVelikost4, u.PBarva4, v.Vylet);
    u.RBJpeg->setChecked(v.Jpeg);
    u.RBBmp->setChecked(!v.Jpeg);
    u.SEKomprese->setValue(v.Kvalita);
    // In diary mode the two buttons stay as RezimDeniku() set them.
    if (!denik_) {
        u.RBStejnyNazev->setChecked(v.StejnyNazev);
        u.RBDefinovanyNazev->setChecked(!v.StejnyNazev);
    }
    u.EAdresar->setText(QString::fromStdString(v.Adresar));
}

// Example with StejnyNazev true: entering checks RBDefinovanyNazev and locks RBStejnyNazev, the
// look read during the run still says true, and leaving checks RBStejnyNazev again.
void TFHtml::RezimDeniku(bool denik)
{
    Ui::TFHtml& u = *ui_;
    if (denik == denik_)
        return;
    // The page's own choice stays in the look meanwhile.
    if (denik) {
        u.RBDefinovanyNazev->setChecked(true);
    } else {
        u.RBStejnyNazev->setChecked(vzhled_.StejnyNazev);
        u.RBDefinovanyNazev->setChecked(!vzhled_.StejnyNazev);
    }
    denik_ = denik;
    u.RBStejnyNazev->setEnabled(!denik);
    u.PNazvyVyletu->setVisible(denik);
}

void TFHtml::NactiStav(const bl::IniStore& ini)
{
    // Starts from a copy of the present look and goes through NastavVzhled(), so loaded values
    // reach the controls and are held to their ranges.
    TVzhledStranky v = vzhled_;
    v.Nacti(ini);
    NastavVzhled(v);
}

// Writes the look as last collected; edits in a dialog still open are not in it yet.
void TFHtml::UlozStav(bl::IniStore& ini) const { vzhled_.Uloz(ini); }
