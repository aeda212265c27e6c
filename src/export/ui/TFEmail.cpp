/*
 * Mails a route page from a modal dialog. The first Zobraz picks the page writer, through the web
 * export dialog or from defaults, and passes it on as stranka_; the second resets the fields and
 * blocks in exec. BOdeslatClick then checks the server fields, asks for the account if one is
 * needed, has the page written to the temporary folder, builds the message and gives the sending
 * to the worker prace_. The worker's callbacks report failures and close the dialog on full
 * success. The server fields have no copy besides the widgets, which NactiStav fills and UlozStav
 * reads.
 */
#include "export/ui/TFEmail.h"

#include "export/StrankaTrasy.h"
#include "export/VzhledStranky.h"
#include "export/ui/TFExportHtml.h"
#include "settings/TFNast.h"
#include "export/ui/TFLogin.h"
#include "language/ChybySite.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "platform/Folders.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Worker.h"
#include "ui_TFEmail.h"

TFEmail* FEmail = nullptr;

namespace {

constexpr std::string_view Sekce = "FEmail";

std::string text(const QString& s)
{
    return s.toStdString();
}

}  // namespace

// The worker is a Qt child of the dialog and is destroyed with it, while ui_ is owned by the
// unique_ptr.
TFEmail::TFEmail(QWidget* rodic)
    : QDialog(rodic), ui_(std::make_unique<Ui::TFEmail>()), prace_(new bl::Worker(this))
{
    ui_->setupUi(this);
    prace_->setObjectName(QStringLiteral("WOdeslani"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui_->BOdeslat, &QPushButton::clicked, this, &TFEmail::BOdeslatClick);
    connect(ui_->BStorno, &QPushButton::clicked, this, &TFEmail::reject);
    connect(ui_->MKomuHrom, &QPlainTextEdit::textChanged, this, &TFEmail::MKomuHromChange);
    // The usual port of each kind of connection.
    connect(ui_->RBBez, &QRadioButton::clicked, this, [this] { ui_->EPort->setText("25"); });
    // The signal is clicked, which Qt does not emit for setChecked. NactiStav can therefore set
    // the buttons without overwriting a stored port such as 2525.
    connect(ui_->RBTls, &QRadioButton::clicked, this, [this] { ui_->EPort->setText("587"); });
    connect(ui_->RBSsl, &QRadioButton::clicked, this, [this] { ui_->EPort->setText("465"); });
    // stranka_ is looked up at the click, because each Zobraz puts a new one in its place.
    connect(ui_->BVzhled, &QPushButton::clicked, this, [this] {
        if (stranka_.Vzhled)
            stranka_.Vzhled();
    });
    RegistrujFormular(this, "FEmail_2");
}

TFEmail::~TFEmail()
{
    // Another instance may have taken over the global pointer, so it is cleared only while it
    // still names this one.
    if (FEmail == this)
        FEmail = nullptr;
}

// web_ is a QPointer: once that dialog is destroyed it reads as null, and the next Zobraz falls
// back to the default choices.
void TFEmail::PouzijExportHtml(TFExportHtml* web) { web_ = web; }

void TFEmail::Zobraz(const std::string& titulek, const TTrasa* trasa, TOblast* oblast, TStat* katalog,
                     const TTabulka* itinerar, const TTabulka* statistika, const TNazvyKonstant* nazvy,
                     const TParametryRychlosti* rychlost)
{
    TStrankaEmailu s;
    // The look as it is when the page is written ("Vzhled..." may change it).
    const auto vzhled = [v = vzhled_] { return v ? *v : TVzhledStranky{}; };
    // The branch is chosen once per run. The lambdas below hold the plain pointer html, so the web
    // dialog has to live until exec returns.
    if (TFExportHtml* html = web_.data()) {
        // This stores the route's objects in the web dialog and must come before the writer runs,
        // because Podklady() hands out what was stored here.
        html->PripravEmail(titulek, trasa, oblast, katalog, itinerar, statistika, nazvy, rychlost);
        s.Titulek = [html] { return html->Titulek(); };
        s.Vzhled = [html] { html->ZobrazVzhled(); };
        // Podklady() and Volby() are called at the moment of writing, so boxes the user changed
        // through BVzhled during this run count.
        s.Zapis = [html, vzhled](const std::string& slozka, const std::string& t, TVolbyEmailu& volby) {
            return ZapisStrankuEmailu(html->Podklady(), html->Volby(), vzhled(), slozka, t, volby);
        };
    } else {
        // Without the web dialog, Titulek and Vzhled stay empty: BVzhled is disabled and the page
        // title starts from the subject. p is copied into the lambda, but its pointers stay
        // borrowed and must be valid until exec returns.
        TPodkladyStranky p;
        p.Trasa = trasa;
        p.Oblast = oblast;
        p.Stat = katalog;
        p.Itinerar = itinerar;
        p.Statistika = statistika;
        p.Nazvy = nazvy;
        p.Nastaveni = FNast;
        // The options are copied before the dialog runs, unlike the look, which is read through
        // its pointer when the page is written.
        if (gpx_)
            p.Gpx = *gpx_;
        s.Zapis = [p, vzhled](const std::string& slozka, const std::string& t, TVolbyEmailu& volby) {
            return ZapisStrankuEmailu(p, TVolbyStranky{}, vzhled(), slozka, t, volby);
        };
    }
    Zobraz(titulek, std::move(s));
}

// Subject and recipients start afresh in each run, while the server fields keep what the last run
// or NactiStav left there.
void TFEmail::Zobraz(const std::string& titulek, TStrankaEmailu stranka)
{
    stranka_ = std::move(stranka);
    ui_->BVzhled->setEnabled(bool(stranka_.Vzhled));
    ui_->EPredmet->setText(QString::fromStdString(titulek));
    ui_->PC->setCurrentWidget(ui_->TSOdeslani);
    ui_->MKomuHrom->clear();
    // Called directly so that the button is right even if clearing an already empty field emits no
    // textChanged.
    MKomuHromChange();
    ui_->MKomuHrom->setFocus();
    exec();
}

void TFEmail::MKomuHromChange()
{
    // Typing calls this too, so the test of the worker keeps the button off when recipients are
    // edited during a sending.
    ui_->BOdeslat->setEnabled(!ui_->MKomuHrom->toPlainText().isEmpty() && !prace_->isRunning());
}

void TFEmail::Nastaveni(QWidget* pole)
{
    // The page is switched first so that the field is visible when it takes the focus.
    ui_->PC->setCurrentWidget(ui_->TSNastaveni);
    pole->setFocus();
}

bool TFEmail::Odesila() const
{
    return prace_->isRunning();
}

// Overrides the virtual slot of QDialog, so Escape and the window's close button come through here
// as well as BStorno.
void TFEmail::reject()
{
    // The sending stops at its next look at the flag; nothing of it arrives.
    prace_->abandon();
    // Has to follow abandon, because it asks the worker whether it is still running.
    MKomuHromChange();
    QDialog::reject();
}

// The checks run before anything is written, and each early return leaves the dialog open with its
// entries. The page and the message are made on the UI thread; the sending alone goes to the
// worker.
void TFEmail::BOdeslatClick()
{
    const TZpravy& z = Zpravy();
    if (ui_->EServer->text().trimmed().isEmpty() || ui_->EPort->text().trimmed().isEmpty()) {
        bl::showMessage(z.FEmail.NastavteSMTP, bl::MessageKind::Information);
        // With both fields blank the port gets the focus first.
        Nastaveni(ui_->EPort->text().trimmed().isEmpty() ? ui_->EPort : ui_->EServer);
        return;
    }
    bl::SmtpServerSettings server;
    server.host = text(ui_->EServer->text().trimmed());
    // toInt clears cislo for text such as "25a" and for a number too large for int. Both are
    // reported as a bad port, whatever check says about the rest.
    bool cislo = false;
    server.port = ui_->EPort->text().trimmed().toInt(&cislo);
    server.security = ui_->RBSsl->isChecked() ? bl::SmtpSecurity::ImplicitTls
        : ui_->RBTls->isChecked()             ? bl::SmtpSecurity::StartTls
                                              : bl::SmtpSecurity::None;
    server.login = ui_->CBAutorizace->isChecked();
    server.caFile = nastaveni_ ? nastaveni_->CASoubor : std::string();
    // Runs before the login dialog, so nobody is asked for a password for settings that are
    // refused anyway. Each refusal below leads to the field that has to change.
    const bl::SmtpClient::Refusal odmitnuti = bl::SmtpClient::check(server);
    if (!cislo || odmitnuti == bl::SmtpClient::Refusal::Port) {
        bl::showMessage(z.FEmail.ChybnyPort, bl::MessageKind::Error);
        Nastaveni(ui_->EPort);
        return;
    }
    if (odmitnuti == bl::SmtpClient::Refusal::Host) {
        bl::showMessage(z.FEmail.NastavteSMTP, bl::MessageKind::Information);
        Nastaveni(ui_->EServer);
        return;
    }
    if (odmitnuti == bl::SmtpClient::Refusal::LoginInTheClear) {
        bl::showMessage(z.FEmail.PrihlaseniBezSifrovani, bl::MessageKind::Error);
        Nastaveni(ui_->RBTls);
        return;
    }
    // Nothing has been written yet, so a login dialog that returns 0 ends the attempt without a
    // trace.
    if (server.login) {
        if (!login_ || login_->Zobraz() == 0)
            return;
        server.user = text(login_->Login());
        server.password = text(login_->Heslo());
    }

    const std::string titulekStranky = stranka_.Titulek ? stranka_.Titulek() : std::string();
    const std::string predmet = text(ui_->EPredmet->text());
    TVolbyEmailu volby;
    volby.FormatovanyText = ui_->RBFormatovanyText->isChecked();
    volby.Jmeno = text(ui_->EJmeno->text());
    volby.Email = text(ui_->EEmail->text());
    // The subject tries EPredmet first and the page title tries the web dialog's title first; both
    // take the other as second choice and NadpisEmailu as the last.
    volby.Predmet = PrvniNeprazdny(predmet, titulekStranky, z.FEmail.NadpisEmailu);
    volby.Potvrzeni = ui_->CBPotvrzeni->isChecked();
    const std::string slozka = bl::Folders::tempFolder().toStdString();
    // The order matters: calling an empty std::function would throw, so Zapis is tested before it
    // is called. The call also fills volby with what was written, which is why ZpravaEmailu comes
    // after it.
    if (slozka.empty() || !stranka_.Zapis
        || !stranka_.Zapis(slozka, PrvniNeprazdny(titulekStranky, predmet, z.FEmail.NadpisEmailu), volby))
        return;
    std::string chyba;
    std::optional<bl::MailMessage> zprava = ZpravaEmailu(volby, slozka, chyba);
    if (!zprava) {
        bl::showMessage(z.FEmail.Chyba + chyba, bl::MessageKind::Error);
        return;
    }

    // Stays off until a callback runs MKomuHromChange, so a second click cannot start another
    // sending.
    ui_->BOdeslat->setEnabled(false);
    // Widgets may be used on the UI thread only, so the recipients are read here and the job gets
    // copies of everything it needs.
    const std::string prijemci = text(ui_->MKomuHrom->toPlainText());
    prace_->start(
        [server, zprava = std::move(*zprava), prijemci](bl::WorkerContext& c) {
            bl::SmtpClient klient;
            klient.setServer(server);
            return OdesliEmaily(klient, zprava, prijemci, c.cancelFlag());
        },
        [this](std::vector<TChybaOdeslani> chyby) {
            // By now the job has ended and the button can come back if there are recipients.
            MKomuHromChange();
            const TZpravy& z = Zpravy();
            // One box per failed entry: two failures among five recipients give two boxes and the
            // dialog stays open. An empty list closes it.
            for (const TChybaOdeslani& c : chyby)
                bl::showMessage(z.FEmail.Chyba + TextChybySite(c.Druh, 0, c.Chyba, z) + " : " + z.FEmail.NeodeslanyEmail + " " + c.Radek,
                                bl::MessageKind::Error);
            if (chyby.empty())
                accept();
        },
        [this](const std::string& chyba) {
            // A failure of the job as a whole, not of a single recipient, also leaves the dialog
            // open for another try.
            MKomuHromChange();
            OhlasChybuPrace(chyba);
        });
}

void TFEmail::NactiStav(const bl::IniStore& ini)
{
    ui_->EServer->setText(QString::fromStdString(ini.readString(Sekce, "Server", "")));
    ui_->EPort->setText(QString::fromStdString(ini.readString(Sekce, "Port", "25")));
    ui_->EJmeno->setText(QString::fromStdString(ini.readString(Sekce, "Jmeno", "")));
    ui_->EEmail->setText(QString::fromStdString(ini.readString(Sekce, "Email", "")));
    ui_->CBAutorizace->setChecked(ini.readBool(Sekce, "Autorizace", false));
    const bool formatovany = ini.readBool(Sekce, "FormatovanyText", true);
    // Both buttons are set from one key, and UlozStav writes that key from the first of them.
    ui_->RBFormatovanyText->setChecked(formatovany);
    ui_->RBProstyText->setChecked(!formatovany);
    ui_->CBPotvrzeni->setChecked(ini.readBool(Sekce, "Potvrzeni", false));
    const int tls = ini.readInt(Sekce, "TLS", 0);
    // A value of none of the buttons leaves all three unchecked.
    for (QRadioButton* rb : {ui_->RBBez, ui_->RBTls, ui_->RBSsl})
        rb->setAutoExclusive(false);
    // Qt does not let the checked button of an exclusive group be unchecked by setChecked(false),
    // so exclusivity is suspended around these three calls.
    ui_->RBBez->setChecked(tls == 0);
    ui_->RBTls->setChecked(tls == 1);
    ui_->RBSsl->setChecked(tls == 2);
    for (QRadioButton* rb : {ui_->RBBez, ui_->RBTls, ui_->RBSsl})
        rb->setAutoExclusive(true);
}

void TFEmail::UlozStav(bl::IniStore& ini) const
{
    ini.writeString(Sekce, "Server", text(ui_->EServer->text()));
    ini.writeString(Sekce, "Port", text(ui_->EPort->text()));
    ini.writeString(Sekce, "Jmeno", text(ui_->EJmeno->text()));
    ini.writeString(Sekce, "Email", text(ui_->EEmail->text()));
    ini.writeBool(Sekce, "Autorizace", ui_->CBAutorizace->isChecked());
    ini.writeBool(Sekce, "FormatovanyText", ui_->RBFormatovanyText->isChecked());
    ini.writeBool(Sekce, "Potvrzeni", ui_->CBPotvrzeni->isChecked());
    // 0, 1 and 2 stand for RBBez, RBTls and RBSsl, the same numbers NactiStav compares with; a
    // change on one side would misread existing files.
    ini.writeInt(Sekce, "TLS", ui_->RBBez->isChecked() ? 0 : ui_->RBTls->isChecked() ? 1 : 2);
    // The account lives in the keyring; an old file's copies go.
    ini.eraseKey("FLogin", "Login");
    ini.eraseKey("FLogin", "Heslo");
}
