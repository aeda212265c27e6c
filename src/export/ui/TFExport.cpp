/*
 * Runs one modal dialog that either writes a route to an XML file (rezim 0) or uploads it to the
 * on-line diary (rezim 1). Zobraz stores the borrowed objects, shows the panels of the mode and
 * blocks in exec; BExportClick leads to ZapisXml or OdesliDoDeniku, which read those objects.
 * Pictures and the package are made on the UI thread, and only the upload runs on prace_. Both
 * ways leave their outcome in prijato_, which Zobraz returns after the dialog closes.
 */
#include "export/ui/TFExport.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QImageWriter>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QUrl>

#include "diary/TVylet.h"
#include "export/ExportXml.h"
#include "export/ObrazkyTrasy.h"
#include "export/OnLineDenik.h"
#include "export/ui/Klicenka.h"
#include "language/ChybySite.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "model/TNazvyKonstant.h"
#include "model/ui/DialogySouboru.h"
#include "platform/Cp1250.h"
#include "platform/CredentialStore.h"
#include "platform/DateTime.h"
#include "platform/Dpi.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Worker.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "settings/Adresy.h"
#include "settings/TFNast.h"
#include "ui_TFExport.h"

TFExport* FExport = nullptr;

namespace {

constexpr std::string_view Sekce = "FExport";
// The designed width of the dialog at 96 dpi.
constexpr int Sirka = 288;

std::string text(const QString& s)
{
    return s.toStdString();
}

void informuj(const std::string& zprava)
{
    bl::showMessage(zprava, bl::MessageKind::Information);
}

// The route file of the package, written where only this user reads and
// read back at once.
std::string SouborTrasy(TOblast& oblast, const TTrasa& trasa, bool& ok)
{
    const QString slozka = bl::Folders::tempFolder();
    const std::string cesta = (slozka + QStringLiteral("trasa.t")).toStdString();
    ok = !slozka.isEmpty() && oblast.UlozTrasu(cesta, trasa);
    const bl::FileContent obsah = ok ? bl::readFile(QString::fromStdString(cesta)) : bl::FileContent{};
    QFile::remove(QString::fromStdString(cesta));
    // Saving and reading back must both succeed. The caller has to look at ok, since the returned
    // bytes alone do not tell a failure.
    ok = ok && obsah.ok;
    return obsah.bytes;
}

// The route's profile or map, drawn by the set-up every picture of a route
// shares, as JPEG bytes.
std::string ObrazekTrasy(const TTrasa* trasa, TOblast* oblast, TStat* stat, bool mapa, int sirka, int vyska,
                         int kvalita)
{
    // An empty string is the sign of failure throughout this function: no settings, no route,
    // nothing drawn or nothing encoded.
    if (!FNast || !trasa)
        return {};
    TVolbyMapy volbyMapy;
    volbyMapy.Okraj = 10;
    const TObrazekTrasy o = mapa ? ObrazekMapy(oblast, stat, trasa, *FNast, sirka, vyska, volbyMapy)
                                 : ObrazekProfilu(trasa, *FNast, sirka, vyska, TVolbyProfilu{});
    if (!o.Hotovo())
        return {};
    QByteArray bajty;
    // The buffer encodes into memory and writes straight into bajty, so bajty must be declared
    // first and outlive it.
    QBuffer buffer(&bajty);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter jpeg(&buffer, "jpg");
    jpeg.setQuality(kvalita);
    if (!jpeg.write(o.Obrazek))
        return {};
    // The copy goes by length, so zero bytes inside the JPEG are kept.
    return bajty.toStdString();
}

}  // namespace

TFExport::TFExport(QWidget* rodic)
    : QDialog(rodic), ui_(std::make_unique<Ui::TFExport>()), prace_(new bl::Worker(this))
{
    ui_->setupUi(this);
    prace_->setObjectName(QStringLiteral("WOdeslani"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // Key presses arrive at the line edit inside each spin box, not at the spin box, so the filter
    // is installed on that inner child.
    for (QSpinBox* s : {ui_->SESirkaProfilu, ui_->SEVyskaProfilu, ui_->SESirkaMapy, ui_->SEVyskaMapy, ui_->SEKomprese})
        s->findChild<QLineEdit*>()->installEventFilter(this);
    // A QLabel has no clicked signal; eventFilter turns the release of the mouse button into
    // LAdresaWebuClick.
    ui_->LAdresaWebu->installEventFilter(this);
    // A link: bold, underlined, blue.
    QFont odkaz = ui_->LAdresaWebu->font();
    odkaz.setBold(true);
    odkaz.setUnderline(true);
    ui_->LAdresaWebu->setFont(odkaz);
    QPalette barva = ui_->LAdresaWebu->palette();
    barva.setColor(QPalette::WindowText, QColor(0, 0, 0xFF));
    ui_->LAdresaWebu->setPalette(barva);
    connect(ui_->BExport, &QPushButton::clicked, this, &TFExport::BExportClick);
    connect(ui_->BStorno, &QPushButton::clicked, this, &TFExport::reject);
    RegistrujFormular(this, "FExport_1");
}

TFExport::~TFExport()
{
    // Leaves the global alone when it names another instance.
    if (FExport == this)
        FExport = nullptr;
}

// Serves two kinds of watched objects, the address label and the number fields. Returning true
// swallows the event; everything else goes on to QDialog.
bool TFExport::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == ui_->LAdresaWebu && udalost->type() == QEvent::MouseButtonRelease) {
        LAdresaWebuClick();
        return true;
    }
    if (udalost->type() == QEvent::KeyPress) {
        // The number fields take digits only: a minus sign or a letter is dropped.
        const QString t = static_cast<QKeyEvent*>(udalost)->text();
        // Arrow keys carry no text and Backspace carries an unprintable character, so both pass,
        // and so does "5", while "-" and "a" are swallowed.
        if (!t.isEmpty() && t.at(0).isPrint() && !t.at(0).isDigit())
            return true;
    }
    return QDialog::eventFilter(objekt, udalost);
}

// trasa, oblast, stat, statistika and vylet may be null; the export methods test those they cannot
// do without. The account fields keep their contents from run to run, while the trip fields are
// refilled.
bool TFExport::Zobraz(const std::string& titulek, TTrasa* trasa, TOblast* oblast, TStat* stat,
                      const TTabulka* statistika, const TNazvyKonstant& nazvy, int rezim, const TVylet* vylet)
{
    trasa_ = trasa;
    oblast_ = oblast;
    stat_ = stat;
    statistika_ = statistika;
    nazvy_ = &nazvy;
    rezim_ = rezim;
    vylet_ = vylet;
    ui_->PXml->setVisible(rezim == 0);
    ui_->POnLineDenik->setVisible(rezim == 1);
    // A trip that already exists brings its own data, so its name, date and description are asked
    // for only when vylet is null.
    ui_->PVylet->setVisible(rezim == 1 && !vylet);
    ui_->ENazevVyletu->setText(QString::fromStdString(titulek));
    ui_->MPopisVyletu->setPlainText(trasa ? QString::fromStdString(trasa->Poznamka) : QString());
    ui_->DTDatumVyletu->setDate(QDate::currentDate());
    const std::string adresa = FNast ? FNast->AdresaDeniku : std::string();
    ui_->LAdresaWebu->setText(QString::fromStdString(adresa));
    ui_->Progress->setRange(0, 100);
    ui_->Progress->setValue(0);
    ui_->BExport->setEnabled(true);
    // Must come after the panels are shown or hidden, because the size is computed from the
    // visible ones.
    UpravVelikost();
    if (rezim == 1)
        ui_->EUsername->setFocus();
    else
        ui_->SESirkaProfilu->setFocus();
    // Cleared before exec, so a cancelled run returns false even after an earlier success.
    prijato_ = false;
    exec();
    // A route and region read for a run (the author's runs over every map)
    // go away after it.
    trasa_ = nullptr;
    oblast_ = nullptr;
    stat_ = nullptr;
    statistika_ = nullptr;
    vylet_ = nullptr;
    // The upload has shown the diary's own reply before closing the dialog, so this message
    // belongs to the XML mode alone.
    if (prijato_ && rezim_ == 0)
        informuj(Zpravy().FExport.ExportUspesny);
    return prijato_;
}

void TFExport::UpravVelikost()
{
    // The client height is the sum of the visible panels.
    layout()->activate();
    // The designed width grows with the screen: at 120 dpi it is 288 * 120 / 96 = 360. A wider
    // minimum hint, for example from a long translation, wins.
    const int sirka = std::max(Sirka * bl::dpiX(this) / 96, minimumSizeHint().width());
    // The width is settled first because wrapped text makes the height depend on it; sizeHint
    // serves when the layout gives no positive height.
    setFixedSize(sirka, layout()->totalHeightForWidth(sirka) > 0 ? layout()->totalHeightForWidth(sirka)
                                                                 : sizeHint().height());
}

void TFExport::konecOdesilani()
{
    // Undoes the 0 to 0 range set for the upload, which Qt shows as a busy bar without a
    // percentage.
    ui_->Progress->setRange(0, 100);
    ui_->Progress->setValue(0);
    ui_->BExport->setEnabled(true);
}

void TFExport::reject()
{
    // The upload stops at its next look at the flag; nothing of it arrives.
    prace_->abandon();
    // Resets the controls at once, so a cancelled upload leaves neither a busy bar nor a disabled
    // button behind.
    konecOdesilani();
    QDialog::reject();
}

// In diary mode the dialog stays open after this returns, since the upload is only starting; its
// callback closes it.
void TFExport::BExportClick()
{
    if (rezim_ == 1) {
        OdesliDoDeniku();
        return;
    }
    TDialogUlozeni d;
    d.Jmeno = QStringLiteral("SDXml");
    d.Titulek = windowTitle();
    d.Filtr = QString::fromStdString(Zpravy().FExport.FiltrXml);
    d.Slozka = adresarUlozeni_;
    const QString soubor = VyberSouborKUlozeni(this, d);
    if (soubor.isEmpty())
        return;  // the export dialog stays open
    // The folder is remembered only after a file was chosen, so a cancelled save dialog changes
    // nothing.
    adresarUlozeni_ = d.Slozka;
    // The dialog closes even if the writing failed: ZapisXml has shown the error by then, and
    // prijato_ makes Zobraz return false.
    prijato_ = ZapisXml(soubor.toStdString());
    accept();
}

std::string TFExport::Obrazek(bool mapa, int sirka, int vyska, int kvalita) const
{
    return ObrazekTrasy(trasa_, oblast_, stat_, mapa, sirka, vyska, kvalita);
}

bool TFExport::ZapisXml(const std::string& soubor)
{
    // The route and the vocabulary are required. The region and the statistics are passed on as
    // they are, null included.
    if (!trasa_ || !nazvy_)
        return false;
    // One quality applies to both pictures. A picture that could not be drawn is passed on as an
    // empty string and does not stop the export here.
    const int kvalita = ui_->SEKomprese->value();
    const std::string profil = Obrazek(false, ui_->SESirkaProfilu->value(), ui_->SEVyskaProfilu->value(), kvalita);
    const std::string mapa = Obrazek(true, ui_->SESirkaMapy->value(), ui_->SEVyskaMapy->value(), kvalita);
    TVstupXml v;
    v.Trasa = trasa_;
    v.Oblast = oblast_;
    v.Statistika = statistika_;
    v.Nazvy = nazvy_;
    // Without settings the automatic name is on and ZapisPolohy is 2.
    v.AutoNazev = FNast ? FNast->AutoNazev : true;
    v.ZapisPolohy = FNast ? FNast->ZapisPolohy : 2;
    std::string chyba;
    // The leading :: calls the free function of the same name; without it the call would look for
    // this member.
    const bool ok = ::ZapisXml(soubor, v, profil, mapa, chyba);
    ui_->Progress->setValue(0);
    if (!ok)
        bl::showMessage(Zpravy().Form1.SouborNeulozen + "\n" + SouboryXml(soubor).Dokument + "\n" + chyba,
                        bl::MessageKind::Error);
    return ok;
}

bool TFExport::Odesila() const
{
    return prace_->isRunning();
}

// True means that the upload has started, not that it arrived. The entries are checked before the
// pictures are drawn, as drawing is the slow part on the UI thread.
bool TFExport::OdesliDoDeniku()
{
    const std::string jmeno = text(ui_->EUsername->text()), heslo = text(ui_->EPassword->text());
    if (bl::cp1250::length(jmeno) < 3 && bl::cp1250::length(heslo) < 3) {
        informuj(Zpravy().FExport.VyplnLogin);
        return false;
    }
    if (!vylet_ && ui_->ENazevVyletu->text().isEmpty()) {
        informuj(Zpravy().FExport.VyplnNazevVyletu);
        return false;
    }
    if (!trasa_ || !oblast_ || !nazvy_)
        return false;
    const std::string adresa = FNast ? FNast->AdresaDeniku : std::string();
    if (!AdresaNastavena(adresa, "AdresaDeniku"))
        return false;
    if (!QString::fromStdString(adresa).startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        bl::showMessage(NahradText(Zpravy().FExport.AdresaNeniHttps, "#", adresa), bl::MessageKind::Error);
        return false;
    }
    // The account is remembered once the checks have passed, before the result is known, so it
    // need not be typed again after a failed connection. The name goes to the settings and the
    // password to the keyring.
    jmenoUctu_ = ui_->EUsername->text();
    if (klicenka_)
        klicenka_->store(QStringLiteral("FExport/Password"), ui_->EPassword->text());

    TVstupDeniku v;
    v.Trasa = trasa_;
    v.Oblast = oblast_;
    v.Nazvy = nazvy_;
    // FNast needs no test from here on: without it adresa is empty, and an empty address has been
    // refused by the https check at the latest.
    v.AutoNazev = FNast->AutoNazev;
    v.Vylet = vylet_;
    const QDate d = ui_->DTDatumVyletu->date();
    // Filled by position: name, day number, description. The order must follow the fields of the
    // structure.
    v.Zadany = {text(ui_->ENazevVyletu->text()), bl::dayNumberOf(bl::Date{d.day(), d.month(), d.year()}),
                text(ui_->MPopisVyletu->toPlainText())};
    v.Jmeno = jmeno;
    v.Heslo = heslo;
    // The diary's pictures have fixed sizes, 900 x 700 and 900 x 250 at quality 70; the size
    // fields of the XML panel do not apply. The bar moves to 25 and 50 between these blocking
    // steps.
    v.MapaJpg = Obrazek(true, 900, 700, 70);
    ui_->Progress->setValue(25);
    v.ProfilJpg = Obrazek(false, 900, 250, 70);
    ui_->Progress->setValue(50);
    bool ok = false;
    v.SouborT = SouborTrasy(*oblast_, *trasa_, ok);
    if (!ok) {
        ui_->Progress->setValue(0);
        return false;
    }
    std::string chyba;
    // An empty result means the package could not be made, with the reason in chyba; nothing has
    // been sent.
    std::optional<std::string> balicek = BalicekDeniku(v, chyba);
    if (!balicek) {
        ui_->Progress->setValue(0);
        bl::showMessage(chyba, bl::MessageKind::Error);
        return false;
    }

    ui_->BExport->setEnabled(false);
    // A range of 0 to 0 gives Qt's busy animation, as no measure of the upload's progress is
    // passed on here.
    ui_->Progress->setRange(0, 0);
    // Copied as text so that the job does not read the settings object from its own thread.
    const std::string ca = FNast->CASoubor;
    const TZpravy& zpravy = Zpravy();
    // The address and the CA path are copied and the package is moved into the job. zpravy is
    // taken by reference, so the object behind Zpravy() must stay in place while the upload runs.
    prace_->start(
        [adresa, ca, &zpravy, balicek = std::move(*balicek)](bl::WorkerContext& c) {
            return OdesliBalicek(adresa, balicek, ca, zpravy, c.cancelFlag());
        },
        [this](TOdpovedDeniku o) {
            // Runs first in both callbacks, so the button works again whether the reply is good,
            // bad or absent.
            konecOdesilani();
            // A refused upload keeps the dialog and its entries for another try.
            if (!o.Ok) {
                bl::showMessage(SDuvodem(Zpravy().FExport.ChybaSpojeni, o.Chyba), bl::MessageKind::Error);
                return;
            }
            informuj(o.Text);
            // Zobraz reads this once accept has ended its exec.
            prijato_ = true;
            accept();
        },
        [this](const std::string& chyba) {
            konecOdesilani();
            OhlasChybuPrace(chyba);
        });
    return true;
}

void TFExport::LAdresaWebuClick()
{
    const std::string adresa = FNast ? FNast->AdresaDeniku : std::string();
    // Without a configured address there is nothing to open, and the link keeps its unvisited
    // colour.
    if (!AdresaNastavena(adresa, "AdresaDeniku"))
        return;
    QDesktopServices::openUrl(QUrl(QString::fromStdString(adresa)));
    QPalette p = ui_->LAdresaWebu->palette();
    p.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x80));  // a visited link
    // Zobraz does not reset the palette, so the link stays in the visited colour in later runs.
    ui_->LAdresaWebu->setPalette(p);
}

void TFExport::NactiStav(const bl::IniStore& ini)
{
    // The present value is given as the default, so a key absent from the file leaves it
    // unchanged.
    adresarUlozeni_ = QString::fromStdString(ini.readString(Sekce, "AdresarUlozeni", text(adresarUlozeni_)));
    jmenoUctu_ = QString::fromStdString(ini.readString(Sekce, "Username", text(jmenoUctu_)));
    // An empty name leaves the field alone, which lets PouzijKlicenku fill in the one from the
    // keyring.
    if (!jmenoUctu_.isEmpty())
        ui_->EUsername->setText(jmenoUctu_);
}

void TFExport::UlozStav(bl::IniStore& ini) const
{
    ini.writeString(Sekce, "AdresarUlozeni", text(adresarUlozeni_));
    ini.writeString(Sekce, "Username", text(jmenoUctu_));
    // The password lives in the keyring; an old file's copy goes.
    ini.eraseKey(Sekce, "Password");
}

// Null means no keyring: no password is filled in, and OdesliDoDeniku skips storing it.
void TFExport::PouzijKlicenku(bl::CredentialStore* klicenka)
{
    klicenka_ = klicenka;
    if (!klicenka_)
        return;
    HlasNeulozeni(*klicenka_);
    NactiZKlicenky(*klicenka_, QStringLiteral("FExport/Password"), ui_->EPassword);
    // Older versions kept the name in the keyring too.
    const QString klic = QStringLiteral("FExport/Username");
    // The answer may come after the dialog is gone, so the callback holds a QPointer instead of
    // this.
    QPointer<TFExport> okno(this);
    // The name from the keyring is the last resort: one typed meanwhile, or one from the settings,
    // is kept.
    klicenka_->load({klic}, [okno, klicenka, klic] {
        if (okno && okno->ui_->EUsername->text().isEmpty() && okno->jmenoUctu_.isEmpty())
            okno->ui_->EUsername->setText(klicenka->value(klic));
    });
}
