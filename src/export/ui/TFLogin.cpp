/*
 * Asks for a login and a password in a modal dialog and keeps both in a credential store when one
 * was given. PouzijKlicenku() fills the fields from the store and BOKClick() writes them back. The
 * fields keep their text after the dialog is cancelled, so Login() and Heslo() count as confirmed
 * only when Zobraz() returned 1.
 */
#include "export/ui/TFLogin.h"

#include "export/ui/Klicenka.h"
#include "language/ui/TRegistrFormularu.h"
#include "platform/CredentialStore.h"
#include "ui_TFLogin.h"

TFLogin* FLogin = nullptr;

TFLogin::TFLogin(QWidget* rodic) : QDialog(rodic), ui_(std::make_unique<Ui::TFLogin>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui_->BOK, &QPushButton::clicked, this, &TFLogin::BOKClick);
    connect(ui_->BSorno, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujFormular(this, "FLogin_1");
}

TFLogin::~TFLogin()
{
    if (FLogin == this)
        FLogin = nullptr;
}

int TFLogin::Zobraz()
{
    vysledek_ = 0;
    ui_->ELogin->setFocus();
    exec();
    return vysledek_;
}

QString TFLogin::Login() const
{
    return ui_->ELogin->text();
}

QString TFLogin::Heslo() const
{
    return ui_->EHeslo->text();
}

// Null is allowed: the dialog then works without storing anything.
void TFLogin::PouzijKlicenku(bl::CredentialStore* klicenka)
{
    klicenka_ = klicenka;
    if (!klicenka_)
        return;
    HlasNeulozeni(*klicenka_);
    NactiZKlicenky(*klicenka_, QStringLiteral("FLogin/Login"), ui_->ELogin);
    NactiZKlicenky(*klicenka_, QStringLiteral("FLogin/Heslo"), ui_->EHeslo);
}

void TFLogin::BOKClick()
{
    vysledek_ = 1;
    if (klicenka_) {
        // Stored under the same keys that PouzijKlicenku() reads, and only on confirmation.
        klicenka_->store(QStringLiteral("FLogin/Login"), Login());
        klicenka_->store(QStringLiteral("FLogin/Heslo"), Heslo());
    }
    accept();
}
