/*
 * Lets the user set up a picture of a route, shows a preview of it and saves that same image to a
 * chosen file. The widgets hold the choices: Volby() gathers them, Prekresli() passes them with
 * the bound route objects to VykresliObrazek(), and the result stays in obrazek_ until exportuj()
 * writes it. Zobraz() binds those objects and has to do so before the first drawing, while
 * ZobrazNastaveni() runs the same window for its choices alone. The flag zaneprazdnen_ is shared
 * by these paths and turns Prekresli() into a no-op while it is set.
 */
#include "export/ui/TFExportObr.h"

#include <QLineEdit>
#include <QFontDialog>
#include <QColorDialog>

#include "export/TextHtml.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "model/Geometrie.h"
#include "model/Slozky.h"
#include "model/ui/DialogySouboru.h"
#include "model/ui/PrubehListy.h"
#include "platform/Colors.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "routes/TTrasa.h"
#include "settings/TFNast.h"
#include "settings/ui/TFNastaveni.h"
#include "ui_TFExportObr.h"

TFExportObr* FExportObr = nullptr;

namespace {

constexpr std::string_view Sekce = "FExportObr";

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TFExportObr::TFExportObr(QWidget* rodic) : QDialog(rodic), ui_(std::make_unique<Ui::TFExportObr>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // The options above keep their size; the preview takes the rest.
    ui_->PHorni->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    prubeh_ = std::make_unique<TPrubehListy>(ui_->Progress);
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer"));
    timer_->setInterval(1000);
    timer_->setSingleShot(true);
    // ZobrazNastaveni() hides BExport, so a timer that runs out there draws nothing.
    connect(timer_, &QTimer::timeout, this, [this] {
        if (!ui_->BExport->isHidden())
            Prekresli();
    });
    // Takes in each spin box of the form, so it must come after setupUi(); a spin box added to the
    // form later is connected without a change here.
    for (QSpinBox* s : findChildren<QSpinBox*>())
        connect(s, &QSpinBox::valueChanged, this, &TFExportObr::zmenaPole);
    connect(ui_->PC, &QTabWidget::currentChanged, this, &TFExportObr::Prekresli);
    for (QRadioButton* r : {ui_->RBNahore, ui_->RBDole, ui_->RBVlevo, ui_->RBVpravo})
        connect(r, &QRadioButton::clicked, this, &TFExportObr::Prekresli);
    // Lists of scales: their texts are numbers, not words of a language.
    for (QComboBox* c : {ui_->CBMeritkoMapy, ui_->CBMeritkoProfiluX, ui_->CBMeritkoProfiluY}) {
        // lineEdit() is null for a combo box that is not editable, so these three must stay
        // editable in the form. Volby() reads their index, not their text, hence the read-only
        // field.
        c->lineEdit()->setReadOnly(true);
        // activated comes only from the user's choice, so setCurrentIndex() in NastavVolby()
        // causes no redraw.
        connect(c, &QComboBox::activated, this, &TFExportObr::Prekresli);
    }
    connect(ui_->BNastMapu, &QPushButton::clicked, this, [this] { vzhled(ui_->BNastMapu->property("Tag").toInt()); });
    connect(ui_->BNastProfil, &QPushButton::clicked, this, [this] { vzhled(ui_->BNastProfil->property("Tag").toInt()); });
    connect(ui_->BFontStatistiky, &QPushButton::clicked, this, &TFExportObr::zvolPismo);
    connect(ui_->PBarvaStatistiky, &TPanelBarvy::Klik, this, &TFExportObr::zvolBarvu);
    connect(ui_->BExport, &QPushButton::clicked, this, &TFExportObr::exportuj);
    connect(ui_->BStorno, &QPushButton::clicked, this, &QDialog::reject);
    NastavVolby(volby_);
    ui_->PC->setTabVisible(ui_->PC->indexOf(ui_->TSRychlost), false);
    RegistrujFormular(this, "FExportObr_1");
}

TFExportObr::~TFExportObr()
{
    // Another instance may be the registered one; its pointer must survive the end of this one.
    if (FExportObr == this)
        FExportObr = nullptr;
}

// The order of the buttons has to match the numeric values of TPolohaProfilu, counted from 1:
// value 3 checks RBVlevo and clears the others. A value outside 1 to 4 leaves all four clear,
// which Volby() reads back as Zadna.
void TFExportObr::nastavPolohu(TPolohaProfilu p)
{
    int i = 1;
    for (QRadioButton* r : {ui_->RBNahore, ui_->RBDole, ui_->RBVlevo, ui_->RBVpravo}) {
        // An exclusive button cannot be unchecked while it is the checked one.
        r->setAutoExclusive(false);
        r->setChecked(int(p) == i++);
        r->setAutoExclusive(true);
    }
}

TVolbyObrazku TFExportObr::Volby() const
{
    const Ui::TFExportObr& u = *ui_;
    // Starts from the stored options because some have no widget that is read back here, such as
    // the text colour of the statistics, the save folder and the file format; they would be lost
    // otherwise.
    TVolbyObrazku v = volby_;
    v.SirkaProfilu = u.SESirkaProfilu->value();
    v.VyskaProfilu = u.SEVyskaProfilu->value();
    v.MeritkoProfiluX = u.CBMeritkoProfiluX->currentIndex();
    v.MeritkoProfiluY = u.CBMeritkoProfiluY->currentIndex();
    v.SirkaMapy = u.SESirkaMapy->value();
    v.VyskaMapy = u.SEVyskaMapy->value();
    v.OkrajMapy = u.SEOkrajMapy->value();
    v.MeritkoMapy = u.CBMeritkoMapy->currentIndex();
    v.Kvalita = u.SEKomprese->value();
    v.SirkaMapyProfilu = u.SESirkaMapyProfilu->value();
    v.VyskaMapyProfilu = u.SEVyskaMapyProfilu->value();
    v.TloustkaMapyProfilu = u.SETloustkaMapyProfilu->value();
    v.Poloha = u.RBNahore->isChecked()  ? TPolohaProfilu::Nahore
               : u.RBDole->isChecked()  ? TPolohaProfilu::Dole
               : u.RBVlevo->isChecked() ? TPolohaProfilu::Vlevo
               : u.RBVpravo->isChecked() ? TPolohaProfilu::Vpravo
                                         : TPolohaProfilu::Zadna;
    v.RozsireniMapy = u.SERozsireniMapy->value();
    v.RozsireniProfilu = u.SERozsireniProfilu->value();
    v.SirkaStatistiky = u.SESirkaStatistiky->value();
    v.VyskaRadkuStatistiky = u.SEVyskaRadkuStatistiky->value();
    const QFont f = u.ETextStatistiky->font();
    v.FontStatistiky = f.family().toStdString();
    // pointSize() is -1 for a font sized in pixels; the stored size is kept then.
    v.VelikostPismaStatistiky = f.pointSize() > 0 ? f.pointSize() : v.VelikostPismaStatistiky;
    // Keeps the low 24 bits, so whatever the panel has in the top byte does not get into the
    // options.
    v.BarvaPodkladuStatistiky = std::uint32_t(u.PBarvaStatistiky->Barva()) & 0xFFFFFFu;
    v.SirkaRychlostnihoProfilu = u.SESirkaRychlostnihoProfilu->value();
    v.VyskaRychlostnihoProfilu = u.SEVyskaRychlostnihoProfilu->value();
    return v;
}

void TFExportObr::NastavVolby(const TVolbyObrazku& v)
{
    // The previous state is put back at the end rather than false, so a call made between runs,
    // when the flag is set, does not enable drawing. The flag does not hold the timer: a spin box
    // changed here still starts it.
    const bool byl = zaneprazdnen_;
    zaneprazdnen_ = true;
    Ui::TFExportObr& u = *ui_;
    volby_ = v;
    u.SESirkaProfilu->setValue(v.SirkaProfilu);
    u.SEVyskaProfilu->setValue(v.VyskaProfilu);
    u.CBMeritkoProfiluX->setCurrentIndex(v.MeritkoProfiluX);
    u.CBMeritkoProfiluY->setCurrentIndex(v.MeritkoProfiluY);
    u.SESirkaMapy->setValue(v.SirkaMapy);
    u.SEVyskaMapy->setValue(v.VyskaMapy);
    u.SEOkrajMapy->setValue(v.OkrajMapy);
    u.CBMeritkoMapy->setCurrentIndex(v.MeritkoMapy);
    u.SEKomprese->setValue(v.Kvalita);
    u.SESirkaMapyProfilu->setValue(v.SirkaMapyProfilu);
    u.SEVyskaMapyProfilu->setValue(v.VyskaMapyProfilu);
    u.SETloustkaMapyProfilu->setValue(v.TloustkaMapyProfilu);
    nastavPolohu(v.Poloha);
    u.SERozsireniMapy->setValue(v.RozsireniMapy);
    u.SERozsireniProfilu->setValue(v.RozsireniProfilu);
    u.SESirkaStatistiky->setValue(v.SirkaStatistiky);
    u.SEVyskaRadkuStatistiky->setValue(v.VyskaRadkuStatistiky);
    QFont f(q(v.FontStatistiky));
    // Qt accepts only point sizes above zero, so a stored 0 becomes 1.
    f.setPointSize(std::max(1, v.VelikostPismaStatistiky));
    u.ETextStatistiky->setFont(f);
    QPalette paleta = u.ETextStatistiky->palette();
    paleta.setColor(QPalette::Text, bl::toQColor(v.BarvaPismaStatistiky));
    // The sample's background follows the text colour, white under dark text and black under
    // light, so that the text stays readable.
    paleta.setColor(QPalette::Base, JeTmavaBarva(v.BarvaPismaStatistiky) ? Qt::white : Qt::black);
    u.ETextStatistiky->setPalette(paleta);
    u.PBarvaStatistiky->NastavBarvu(int(v.BarvaPodkladuStatistiky));
    u.SESirkaRychlostnihoProfilu->setValue(v.SirkaRychlostnihoProfilu);
    u.SEVyskaRychlostnihoProfilu->setValue(v.VyskaRychlostnihoProfilu);
    zaneprazdnen_ = byl;
}

TDruhObrazku TFExportObr::Stranka() const
{
    const QWidget* s = ui_->PC->currentWidget();
    if (s == ui_->TSMapa)
        return TDruhObrazku::Mapa;
    if (s == ui_->TSMapaProfil)
        return TDruhObrazku::MapaAProfil;
    if (s == ui_->TSStatistika)
        return TDruhObrazku::Statistika;
    if (s == ui_->TSRychlost)
        return TDruhObrazku::Rychlost;
    // Also the answer when no page is current.
    return TDruhObrazku::Profil;
}

void TFExportObr::zmenaPole()
{
    // Typing is drawn once, a second after the last change.
    timer_->stop();
    // Each change restarts the full second: changes at 0, 0.4 and 0.8 s give one drawing at 1.8 s.
    timer_->start();
}

void TFExportObr::Prekresli()
{
    if (zaneprazdnen_ || !FNast)
        return;
    TPodkladyObrazku p;
    p.Trasa = trasa_;
    p.RychlostniTrasa = rychlost_.get();
    p.Oblast = oblast_;
    p.Stat = katalog_;
    p.Stopa = stopa_;
    p.Statistika = statistika_;
    p.Nastaveni = FNast;
    p.Prubeh = prubeh_.get();
    // Volby() is read afresh, since volby_ does not follow edits made in the widgets.
    const TObrazekTrasy o = VykresliObrazek(Stranka(), p, Volby());
    ui_->Progress->setValue(0);
    // Nothing drawn: nothing shown and nothing to save, never the last picture.
    obrazek_ = o.Obrazek;
    ui_->Image->setPixmap(o.Hotovo() ? QPixmap::fromImage(obrazek_) : QPixmap());
    ui_->Image->resize(o.Hotovo() ? obrazek_.size() : QSize(1, 1));
    ui_->BExport->setEnabled(o.Hotovo());
    // Only an oversized picture is explained to the user; other failures just leave the preview
    // empty and the export button disabled.
    if (o.Stav == TStavObrazku::PrilisVelky)
        bl::showMessage(Zpravy().FExportObr.PrilisVelky, bl::MessageKind::Warning);
}

bool TFExportObr::Zobraz(const std::string& titulek, const TTrasa* trasa, TOblast* oblast, TStat* katalog,
                         const TTrack* stopa, const TTabulka* statistika, TNazvyKonstant* nazvy)
{
    timer_->stop();
    ulozeno_ = false;
    // The previous run left the flag set; without this the preview would stay empty.
    zaneprazdnen_ = false;
    titulek_ = UpravNazevSouboru(titulek);
    trasa_ = trasa;
    oblast_ = oblast;
    katalog_ = katalog;
    stopa_ = stopa;
    statistika_ = statistika;
    nazvy_ = nazvy;
    rychlost_ = stopa ? PrevedStopuNaTrasu(*stopa, 1) : TTrasaZeStopy();
    ui_->BExport->setFocus();
    // Comes after the objects are bound, because hiding the current tab switches the page and that
    // redraws at once. The speed page is offered only when the track gave a route.
    ui_->PC->setTabVisible(ui_->PC->indexOf(ui_->TSRychlost), rychlost_ != nullptr);
    resize(size().expandedTo(sizeHint()));
    nastaveniZmenena_ = false;
    Prekresli();
    ui_->Progress->setValue(0);
    exec();
    timer_->stop();
    // From here on the caller's objects may go away while the pointers to them remain, so drawing
    // stays blocked until the next Zobraz().
    zaneprazdnen_ = true;
    rychlost_.reset();
    obrazek_ = QImage();
    ui_->Image->setPixmap(QPixmap());
    // exec() has returned, so the message appears after the dialog has closed.
    if (ulozeno_)
        bl::showMessage(Zpravy().FExportObr.ExportUspesny, bl::MessageKind::Information);
    // Tells whether the settings were changed through vzhled(), not whether a picture was saved;
    // it is true even after a cancelled export.
    return nastaveniZmenena_;
}

void TFExportObr::ZobrazNastaveni()
{
    timer_->stop();
    ulozeno_ = false;
    // Stays set after the return as well; Zobraz() clears it.
    zaneprazdnen_ = true;
    ui_->Progress->hide();
    ui_->SBNahled->hide();
    ui_->BExport->hide();
    ui_->BStorno->setFocus();
    // Taken before the window shrinks, to be restored for the next preview.
    const QSize velikost = size();
    adjustSize();
    setFixedSize(sizeHint());
    exec();
    // setFixedSize() set both limits, and resize() would be held to them until they are lifted.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(velikost);
    ui_->Progress->show();
    ui_->SBNahled->show();
    ui_->BExport->show();
    timer_->stop();
}

void TFExportObr::vzhled(int tag)
{
    if (!FNastaveni)
        return;
    // Tag 1 opens the profile settings, 2 the map settings and any other value, including a
    // missing property (0), the route settings.
    const TZalozkaNastaveni z = tag == 1 ? TZalozkaNastaveni::Profil : tag == 2 ? TZalozkaNastaveni::Mapa : TZalozkaNastaveni::Trasa;
    // The picture's scales are this dialog's own.
    if (FNastaveni->Zobraz(z, katalog_, nazvy_, TObsahNastaveni::BezMeritek)) {
        nastaveniZmenena_ = true;
        Prekresli();
    }
}

void TFExportObr::zvolPismo()
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, ui_->ETextStatistiky->font(), this, {}, QFontDialog::DontUseNativeDialog);
    if (!ok)
        return;
    TVolbyObrazku v = Volby();
    v.FontStatistiky = f.family().toStdString();
    v.VelikostPismaStatistiky = f.pointSize();
    // Passing through NastavVolby() updates both volby_ and the sample text.
    NastavVolby(v);
    Prekresli();
}

void TFExportObr::zvolBarvu()
{
    const QColor c = QColorDialog::getColor(bl::toQColor(std::uint32_t(ui_->PBarvaStatistiky->Barva())), this, {},
                                            QColorDialog::DontUseNativeDialog);
    // A cancelled colour dialog returns an invalid colour.
    if (!c.isValid())
        return;
    ui_->PBarvaStatistiky->NastavBarvu(int(bl::fromQColor(c)));
    Prekresli();
}

void TFExportObr::exportuj()
{
    if (obrazek_.isNull())
        return;
    TDialogUlozeni d;
    d.Jmeno = QStringLiteral("SPD");
    d.Filtr = q(Zpravy().FExportObr.FiltrObrazku);
    d.Slozka = q(volby_.AdresarUlozeni);
    d.IndexFiltru = volby_.FormatIndex == 2 ? 2 : 1;
    d.Nabidnuty = q(titulek_);
    const QString zvoleny = VyberSouborKUlozeni(this, d);
    if (zvoleny.isEmpty())
        return;
    // The folder is remembered even if the saving below fails, but not after a cancelled dialog.
    volby_.AdresarUlozeni = d.Slozka.toStdString();
    const TNazevObrazku n = NazevObrazku(zvoleny.toStdString());
    std::string chyba;
    if (!UlozObrazek(n.Cesta, obrazek_, n.Format == TFormatObrazku::Jpeg, ui_->SEKomprese->value(), true, &chyba)) {
        bl::showMessage(NahradText(Zpravy().FExportObr.Neulozen, "#", n.Cesta) + "\n" + chyba, bl::MessageKind::Error);
        // The dialog stays open, so the user can try another name or folder.
        return;
    }
    // 1 stands for JPEG and 2 for the other format, the same numbers that preselect the filter
    // above on the next export.
    volby_.FormatIndex = n.Format == TFormatObrazku::Jpeg ? 1 : 2;
    // Must be set before the dialog ends, as Zobraz() reads it right after exec().
    ulozeno_ = true;
    accept();
}

void TFExportObr::NactiStav(const bl::IniStore& ini)
{
    TVolbyObrazku v = Volby();
    v.Nacti(ini);
    NastavVolby(v);
    const int stranka = ini.readInt(Sekce, "Stranka", 1);
    // A number other than 1 to 3 leaves the current page as it is.
    QWidget* s = stranka == 1 ? ui_->TSProfil : stranka == 2 ? ui_->TSMapa : stranka == 3 ? ui_->TSMapaProfil : nullptr;
    if (s) {
        const bool byl = zaneprazdnen_;
        // Switching the page would otherwise call Prekresli() through currentChanged.
        zaneprazdnen_ = true;
        ui_->PC->setCurrentWidget(s);
        zaneprazdnen_ = byl;
    }
}

void TFExportObr::UlozStav(bl::IniStore& ini) const
{
    Volby().Uloz(ini);
    const TDruhObrazku d = Stranka();
    // The statistics and speed pages are stored as 1, so after them the dialog starts on the
    // profile.
    ini.writeInt(Sekce, "Stranka", d == TDruhObrazku::Mapa ? 2 : d == TDruhObrazku::MapaAProfil ? 3 : 1);
}
