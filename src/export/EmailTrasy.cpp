/*
 * Turns a written route page into an e-mail and sends it, one message per line of recipients.
 * ZapisStrankuEmailu runs first: it has the page written and records in TVolbyEmailu which files
 * came out of it. ZpravaEmailu then builds the message from those flags, with the page or the
 * plain greeting as body, and OdesliEmaily sends that same message to each line. The first two
 * steps meet only through the folder and the flags, so both need the same `slozka`, ending in "/".
 */
#include "export/EmailTrasy.h"

#include "export/StrankaTrasy.h"
#include "export/VzhledStranky.h"
#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "model/Konstanty.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>

std::string PrvniNeprazdny(const std::string& a, const std::string& b, const std::string& vychozi)
{
    return !a.empty() ? a : !b.empty() ? b : vychozi;
}

std::string PozdravEmailu(const std::string& jmeno)
{
    const auto& z = Zpravy().Stranky;
    // Without a name this phrase is empty, so the sender's "#" in the greeting is replaced by
    // nothing.
    const std::string odesilatel = jmeno.empty() ? std::string() : NahradText(z.OdesilatelEmailu, "#", jmeno);
    // The site goes into the last "#" first, so that a "#" of the sender's
    // name is never taken for it.
    std::string text = z.PozdravEmailu;
    // In "A # B #" the last mark differs from the first and takes the site. A lone "#" is left for
    // the sender.
    if (const size_t i = text.rfind('#'); i != std::string::npos && text.find('#') != i)
        text.replace(i, 1, AdresaWebu);
    return NahradText(text, "#", odesilatel);
}

std::optional<std::string> StrankaProEmail(const std::string& soubor, std::string& chyba)
{
    const bl::FileContent obsah = bl::readFile(QString::fromStdString(soubor));
    if (!obsah) {
        chyba = obsah.error;
        return std::nullopt;
    }
    std::string text;
    text.reserve(obsah.bytes.size());
    // CR can be dropped before decoding because Windows-1250 has one byte per character, so no
    // letter contains that byte.
    for (char c : obsah.bytes)
        if (c != '\r')
            text += c;
    QString stranka = QString::fromStdString(bl::cp1250::toUtf8(text));
    // The body travels as UTF-8: the page must not claim otherwise.
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*[\"']?windows-1250"),
                                            QRegularExpression::CaseInsensitiveOption);
    stranka.replace(charset, QStringLiteral("charset=utf-8"));
    return stranka.toStdString();
}

std::optional<bl::MailMessage> ZpravaEmailu(const TVolbyEmailu& v, const std::string& slozka, std::string& chyba)
{
    bl::MailMessage m;
    m.fromName = v.Jmeno;
    m.fromAddress = v.Email;
    m.subject = v.Predmet;
    m.readReceipt = v.Potvrzeni;
    if (v.FormatovanyText) {
        const std::optional<std::string> stranka = StrankaProEmail(slozka + "trasa.html", chyba);
        if (!stranka)
            return std::nullopt;
        m.parts.push_back(bl::MailPart::textPart("text/html; charset=utf-8", *stranka));
    } else {
        m.parts.push_back(bl::MailPart::textPart("text/plain; charset=utf-8", PozdravEmailu(v.Jmeno)));
    }
    // Must match the extension the page writer used; ZapisStrankuEmailu copies `Jpeg` from the
    // page's look for this.
    const std::string obrazek = v.Jpeg ? ".jpg" : ".bmp";
    const std::string typObrazku = v.Jpeg ? "image/jpeg" : "image/bmp";
    const struct {
        bool zvolen;
        std::string nazev;
        std::string typ;
    } prilohy[] = {
        {v.Profil, "trasa-profil" + obrazek, typObrazku},
        {v.Mapa, "trasa-mapa" + obrazek, typObrazku},
        {v.T, "trasa.t", "application/octet-stream"},
        {v.Kml, "trasa.kml", "application/xml"},
        {v.Plt, "trasa.plt", "application/octet-stream"},
        {v.Gpx, "trasa.gpx", "application/xml"},
    };
    for (const auto& p : prilohy)
        if (p.zvolen)
            m.parts.push_back(bl::MailPart::filePart(p.typ, slozka + "trasa/" + p.nazev, p.nazev, p.nazev));
    return m;
}

// `stranka` and `vzhled` are copies, so the settings forced here do not reach the caller. In
// `volby` the format and the file flags are overwritten even when the page failed; sender, subject
// and the rest stay.
bool ZapisStrankuEmailu(const TPodkladyStranky& podklady, TVolbyStranky stranka, TVzhledStranky vzhled,
                        const std::string& slozka, const std::string& titulek, TVolbyEmailu& volby)
{
    stranka.RychlostniProfil = false;
    vzhled.StejnyNazev = true;
    TZadaniStranky zadani;
    zadani.Cesta = slozka + "trasa.html";
    zadani.Titulek = titulek;
    zadani.Start = podklady.Gpx.Start;
    zadani.Rychlost = podklady.Gpx.Rychlost;
    const TVysledekStranky r = ZapisStrankuTrasy(podklady, stranka, vzhled, TRezimStranky::Email, zadani);
    // Only what was written goes with the message.
    const auto zapsan = [&](const std::string& nazev) {
        // Full paths are compared as text, so a file reported with another spelling of the folder
        // counts as not written.
        return std::find(r.Soubory.begin(), r.Soubory.end(), slozka + "trasa/" + nazev) != r.Soubory.end();
    };
    const std::string obrazek = vzhled.Jpeg ? ".jpg" : ".bmp";
    volby.Jpeg = vzhled.Jpeg;
    volby.Profil = zapsan("trasa-profil" + obrazek);
    volby.Mapa = zapsan("trasa-mapa" + obrazek);
    volby.T = zapsan("trasa.t");
    volby.Kml = zapsan("trasa.kml");
    volby.Plt = zapsan("trasa.plt");
    volby.Gpx = zapsan("trasa.gpx");
    return r.Zapsano;
}

std::vector<TChybaOdeslani> OdesliEmaily(bl::SmtpClient& klient, const bl::MailMessage& zprava,
                                         const std::string& prijemci, const std::atomic<bool>* zruseno)
{
    std::vector<TChybaOdeslani> chyby;
    klient.setCancelFlag(zruseno);
    size_t zacatek = 0;
    // The "<=" lets the loop end past the last line. "a\r\nb" has size 4: the first pass takes "a"
    // and moves to 3, the second finds no LF, takes "b" and moves to 5. An empty text gives one
    // blank line, which is skipped.
    while (zacatek <= prijemci.size()) {
        size_t konec = prijemci.find('\n', zacatek);
        if (konec == std::string::npos)
            konec = prijemci.size();
        std::string radek = prijemci.substr(zacatek, konec - zacatek);
        zacatek = konec + 1;
        if (!radek.empty() && radek.back() == '\r')
            radek.pop_back();
        if (bl::SmtpClient::recipients(radek).empty())
            continue;
        // After a cancel the loop goes on without sending, so each remaining recipient line is
        // reported as Cancelled.
        if (zruseno && zruseno->load()) {
            chyby.push_back({radek, "Cancelled", bl::NetFailure::Cancelled});
            continue;
        }
        const bl::SmtpResult r = klient.send(zprava, radek);
        if (!r.ok)
            chyby.push_back({radek, r.error, r.failure});
    }
    klient.close();
    // The client may outlive the caller's flag, so the pointer is taken back before returning.
    klient.setCancelFlag(nullptr);
    return chyby;
}
