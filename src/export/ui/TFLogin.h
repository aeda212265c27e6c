#pragma once
// "Přihlášení": the SMTP account, asked for before each sending to a server
// that needs a login. Created once (instance FLogin, object name
// "FLogin_1"); the fields keep their text for the run, and the keyring keeps
// them between runs (keys "FLogin/Login", "FLogin/Heslo").
#include <QDialog>

#include <memory>

namespace Ui {
class TFLogin;
}
namespace bl {
class CredentialStore;
}

class TFLogin : public QDialog {
    Q_OBJECT

public:
    explicit TFLogin(QWidget* rodic = nullptr);
    ~TFLogin() override;

    // Runs the dialog; 1 when closed with "&OK" (the account is then stored
    // in the keyring), 0 otherwise.
    int Zobraz();

    QString Login() const;
    QString Heslo() const;

    // The keyring of the run: fills the fields when it answers.
    void PouzijKlicenku(bl::CredentialStore* klicenka);

private:
    void BOKClick();

    std::unique_ptr<Ui::TFLogin> ui_;
    int vysledek_ = 0;  // 1 after "&OK", else 0
    bl::CredentialStore* klicenka_ = nullptr;
};

extern TFLogin* FLogin;
