#include "export/ui/Klicenka.h"

#include <QLineEdit>
#include <QPointer>

#include "language/TZpravy.h"
#include "platform/CredentialStore.h"
#include "platform/MessageService.h"

void NactiZKlicenky(bl::CredentialStore& klicenka, const QString& klic, QLineEdit* pole)
{
    QPointer<QLineEdit> p(pole);
    const QString pred = pole->text();
    klicenka.load({klic}, [&klicenka, klic, p, pred] {
        if (p && p->text() == pred)
            p->setText(klicenka.value(klic));
    });
}

void HlasNeulozeni(bl::CredentialStore& klicenka)
{
    if (klicenka.property("blHlasi").toBool())
        return;
    klicenka.setProperty("blHlasi", true);
    // The keyring's own reason ("Failed to execute child process ...") tells
    // the user nothing: the program's words only.
    QObject::connect(&klicenka, &bl::CredentialStore::cannotStore, &klicenka,
                     [] { bl::showMessage(Zpravy().Klicenka.NelzeUlozit, bl::MessageKind::Warning); });
}
