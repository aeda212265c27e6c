/*
 * Saves and copies whole files and prepares text for records and messages. A failed save is shown
 * to the user here, while a failed copy is only returned, so the caller of the copy must report
 * it.
 */
#include "diary/SouboryDeniku.h"

#include <QFile>

#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "model/Kodovani.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"
#include "platform/MessageService.h"

namespace denik {

bool UlozSeZpravou(const std::string& cesta, const std::string& bajty)
{
    if (bl::saveFile(QString::fromStdString(cesta), bajty))
        return true;
    bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
    return false;
}

bool ZkopirujSoubor(const std::string& zdroj, const std::string& cil)
{
    const QString z = QString::fromStdString(zdroj);
    QFile vstup(z);
    if (!bl::isRegularFile(z) || !vstup.open(QIODevice::ReadOnly))
        return false;
    // In pieces: an archive of many tracks need not fit in memory twice.
    bl::AtomicFile f(QString::fromStdString(cil));
    if (!f.open())
        return false;
    std::string kus(1 << 20, '\0');
    for (;;) {
        const qint64 r = vstup.read(kus.data(), qint64(kus.size()));
        // A read error is negative and the end of the file is 0. Taking one for the other would
        // commit a shortened copy, so each failure returns before the commit.
        if (r < 0)
            return false;
        if (r == 0)
            break;
        if (!f.write(std::string_view(kus.data(), size_t(r))))
            return false;
    }
    return f.commit();
}

void PridejHodnotu(std::string& out, std::string_view utf8)
{
    const size_t zacatek = out.size();
    out += bl::cp1250::fromUtf8(utf8);
    // The filter runs on the converted bytes and starts at the old end of `out`, so separators
    // already written there stay. Kept bytes move down in place; `j` never passes `i`, so no
    // unread byte is overwritten.
    size_t j = zacatek;
    for (size_t i = zacatek; i < out.size(); ++i)
        if (out[i] != kodovani::DalsiZaznam && out[i] != kodovani::DalsiPolozka)
            out[j++] = out[i];
    out.resize(j);
}

std::string SCestou(const std::string& zprava, const std::string& cesta) { return NahradText(zprava, "#", cesta); }

}  // namespace denik
