#include "gps/Soubory.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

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
    TPostupnyZapis z(soubor);
    return z.Zapis(bajty) && z.Dokonci();
}

struct TPostupnyZapis::TStav {
    explicit TStav(const QString& cesta) : f(cesta) {}
    QSaveFile f;
    bool ok = false;
};

TPostupnyZapis::TPostupnyZapis(const std::string& soubor)
    : s_(std::make_unique<TStav>(QString::fromStdString(soubor)))
{
    const QString cesta = QString::fromStdString(soubor);
    s_->ok = !cesta.isEmpty() && !QFileInfo(cesta).isDir() && s_->f.open(QIODevice::WriteOnly);
}

TPostupnyZapis::~TPostupnyZapis()
{
    if (s_->f.isOpen())
        s_->f.cancelWriting();
}

bool TPostupnyZapis::Otevreno() const { return s_->ok; }

bool TPostupnyZapis::Zapis(std::string_view bajty)
{
    if (s_->ok && s_->f.write(bajty.data(), qint64(bajty.size())) != qint64(bajty.size()))
        s_->ok = false;
    return s_->ok;
}

bool TPostupnyZapis::Dokonci()
{
    if (!s_->ok) {
        if (s_->f.isOpen())
            s_->f.cancelWriting();
        return false;
    }
    s_->ok = false;
    return s_->f.commit();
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

bool JeWebovaAdresa(std::string_view adresa)
{
    const QUrl url(QString::fromUtf8(adresa.data(), qsizetype(adresa.size())).trimmed(), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    return url.isValid() && (schema == "http" || schema == "https") && !url.host().isEmpty();
}
