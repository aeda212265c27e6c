#include "gps/Soubory.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "gps/SkenerZnacek.h"

std::optional<std::string> CtiCelySoubor(const std::string& soubor)
{
    const QString cesta = QString::fromStdString(soubor);
    const QFileInfo info(cesta);
    if (!info.exists() || !info.isFile())
        return std::nullopt;
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::string obsah;
    try {
        obsah.resize(size_t(std::max<qint64>(f.size(), 0)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Never more than the file held when it was opened.
    qint64 precteno = 0;
    while (precteno < qint64(obsah.size())) {
        const qint64 n = f.read(obsah.data() + precteno, qint64(obsah.size()) - precteno);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        precteno += n;
    }
    obsah.resize(size_t(precteno));
    return obsah;
}

bool UlozCelySoubor(const std::string& soubor, std::string_view bajty)
{
    const QString cesta = QString::fromStdString(soubor);
    if (cesta.isEmpty() || QFileInfo(cesta).isDir())
        return false;
    QSaveFile f(cesta);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(bajty.data(), qint64(bajty.size())) != qint64(bajty.size())) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

std::string SPriponou(const std::string& soubor, std::string_view pripona)
{
    if (soubor.size() >= pripona.size()
        && StejneBezVelikosti(std::string_view(soubor).substr(soubor.size() - pripona.size()), pripona))
        return soubor;
    return soubor + std::string(pripona);
}

std::string JmenoSouboru(const std::string& soubor)
{
    const size_t lomitko = soubor.find_last_of('/');
    return lomitko == std::string::npos ? soubor : soubor.substr(lomitko + 1);
}

std::string JmenoBezPripony(const std::string& soubor)
{
    std::string jmeno = JmenoSouboru(soubor);
    const size_t tecka = jmeno.find_last_of('.');
    if (tecka != std::string::npos && tecka > 0)
        jmeno.resize(tecka);
    return jmeno;
}
