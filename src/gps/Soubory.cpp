/*
 * Reads a file in one go and writes through bl::AtomicFile, so that a write that fails or is given
 * up does not replace the old content. TPostupnyZapis opens in its constructor, takes the pieces
 * in Zapis and needs a final Dokonci; without it the destructor cancels the write. The other
 * functions only examine or build names and addresses and do not touch the disk.
 */
#include "gps/Soubory.h"

#include <QUrl>

#include "gps/SkenerZnacek.h"

bl::FileContent CtiCelySoubor(const std::string& soubor) { return bl::readFile(QString::fromStdString(soubor)); }

bool UlozCelySoubor(const std::string& soubor, std::string_view bajty)
{
    TPostupnyZapis z(soubor);
    return z.Zapis(bajty) && z.Dokonci();
}

struct TPostupnyZapis::TStav {
    explicit TStav(const QString& cesta) : f(cesta) {}
    bl::AtomicFile f;
    // True while the file is open and nothing has failed; once cleared, Zapis and Dokonci return
    // false.
    bool ok = false;
};

TPostupnyZapis::TPostupnyZapis(const std::string& soubor)
    : s_(std::make_unique<TStav>(QString::fromStdString(soubor)))
{
    s_->ok = !soubor.empty() && s_->f.open();
}

TPostupnyZapis::~TPostupnyZapis()
{
    if (s_->ok)
        s_->f.cancel();
}

bool TPostupnyZapis::Otevreno() const { return s_->ok; }

bool TPostupnyZapis::Zapis(std::string_view bajty)
{
    if (s_->ok && !s_->f.write(bajty)) {
        s_->f.cancel();
        s_->ok = false;
    }
    return s_->ok;
}

bool TPostupnyZapis::Dokonci()
{
    if (!s_->ok)
        return false;
    // Cleared before the commit, so that the destructor does not cancel a finished write and a
    // second call returns false.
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
    // A leading dot starts no extension: ".gpx" stays whole, while "a.b.gpx" becomes "a.b".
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
