#include "diary/SouboryDeniku.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

#include "diary/ZpravyDeniku.h"
#include "model/Formaty.h"
#include "model/Kodovani.h"
#include "platform/Cp1250.h"
#include "platform/MessageService.h"

namespace denik {

std::optional<std::string> PrectiSoubor(const std::string& cesta, TStavCteni& stav)
{
    struct stat st {};
    if (::stat(cesta.c_str(), &st) != 0) {
        stav = TStavCteni::Chybi;
        return std::nullopt;
    }
    stav = TStavCteni::Nectitelny;
    if (!S_ISREG(st.st_mode))
        return std::nullopt;
    QFile f(QString::fromStdString(cesta));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 velikost = f.size();
    std::string bajty;
    try {
        bajty.resize(size_t(velikost));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    qint64 precteno = 0;
    while (precteno < velikost) {
        const qint64 r = f.read(bajty.data() + precteno, velikost - precteno);
        if (r <= 0)
            break;
        precteno += r;
    }
    if (precteno != velikost || f.error() != QFileDevice::NoError)
        return std::nullopt;
    stav = TStavCteni::Precteno;
    return bajty;
}

bool ZapisSoubor(const std::string& cesta, const std::string& bajty)
{
    const QString c = QString::fromStdString(cesta);
    if (QFileInfo(c).isDir())
        return false;
    QSaveFile f(c);
    // Unbuffered: a buffered write that the disk cuts short would only fail
    // in the flush at commit, and QSaveFile commits it as if whole.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (f.write(bajty.data(), qint64(bajty.size())) != qint64(bajty.size())) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool UlozSeZpravou(const std::string& cesta, const std::string& bajty)
{
    if (ZapisSoubor(cesta, bajty))
        return true;
    bl::showMessage(ZpravaChybaZapisu, bl::MessageKind::Error);
    return false;
}

void PridejHodnotu(std::string& out, std::string_view utf8)
{
    const size_t zacatek = out.size();
    out += bl::cp1250::fromUtf8(utf8);
    size_t j = zacatek;
    for (size_t i = zacatek; i < out.size(); ++i)
        if (out[i] != kodovani::DalsiZaznam && out[i] != kodovani::DalsiPolozka)
            out[j++] = out[i];
    out.resize(j);
}

bool ZkopirujSoubor(const std::string& zdroj, const std::string& cil)
{
    struct stat st {};
    if (::stat(zdroj.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    QFile z(QString::fromStdString(zdroj));
    const QString c = QString::fromStdString(cil);
    if (QFileInfo(c).isDir() || !z.open(QIODevice::ReadOnly))
        return false;
    QSaveFile f(c);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    std::string kus(1 << 20, '\0');
    for (;;) {
        const qint64 r = z.read(kus.data(), qint64(kus.size()));
        if (r < 0) {
            f.cancelWriting();
            return false;
        }
        if (r == 0)
            break;
        if (f.write(kus.data(), r) != r) {
            f.cancelWriting();
            return false;
        }
    }
    return f.commit();
}

std::string SCestou(const char* zprava, const std::string& cesta) { return NahradText(zprava, "#", cesta); }

}  // namespace denik
