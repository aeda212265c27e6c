#pragma once
// The dialogs' side of the credential store: fields filled from the
// keyring when it answers, values stored when the user confirms them, and
// one message per run when the keyring cannot keep them.
#include <QString>

class QLineEdit;
namespace bl {
class CredentialStore;
}

// Fills the field with the key's value once the store has read it, unless
// the user has typed into the field meanwhile.
void NactiZKlicenky(bl::CredentialStore& klicenka, const QString& klic, QLineEdit* pole);
// Shows Klicenka/NelzeUlozit once, when the store reports the first secret
// it could not keep.
void HlasNeulozeni(bl::CredentialStore& klicenka);
