/*
 * Lets a command go on when its address is non-empty, else shows a message naming the setting.
 */
#include "settings/Adresy.h"

#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "platform/MessageService.h"

bool AdresaNastavena(const std::string& adresa, std::string_view klic)
{
    if (!adresa.empty())
        return true;
    bl::showMessage(NahradText(Zpravy().Adresy.AdresaNenastavena, "#", klic), bl::MessageKind::Information);
    return false;
}
