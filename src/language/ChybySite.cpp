/*
 * Words a failed request for the user. The HTTP and SMTP overloads unpack their result and end in
 * the first function, where the kind of failure picks a text from the message table and the
 * library's own words may follow it. SDuvodem then joins such a reason to a lead text.
 */
#include "language/ChybySite.h"

#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "platform/HttpClient.h"
#include "platform/SmtpClient.h"

std::string TextChybySite(bl::NetFailure druh, long stav, const std::string& podrobnosti, const TZpravy& zpravy)
{
    const auto& z = zpravy.Sit;
    std::string text;
    switch (druh) {
    case bl::NetFailure::None:
        return podrobnosti;
    case bl::NetFailure::CannotConnect: text = z.NelzeSpojit; break;
    case bl::NetFailure::TimedOut: text = z.VyprselCas; break;
    case bl::NetFailure::Certificate: text = z.Certifikat; break;
    case bl::NetFailure::NotFound: text = NahradText(z.Nenalezeno, "#", std::to_string(stav)); break;
    case bl::NetFailure::Status: text = NahradText(z.ChybaServeru, "#", std::to_string(stav)); break;
    case bl::NetFailure::LoginDenied: text = z.Prihlaseni; break;
    // Returns at once, so a cancelled request shows no library details even when there are some.
    case bl::NetFailure::Cancelled: return z.Preruseno;
    case bl::NetFailure::Other: text = z.JinaChyba; break;
    }
    // A status says all the library would.
    const bool jenStav = druh == bl::NetFailure::NotFound || druh == bl::NetFailure::Status;
    if (!podrobnosti.empty() && !jenStav)
        text += " " + NahradText(z.Podrobnosti, "#", podrobnosti);
    return text;
}

std::string TextChybySite(const bl::HttpResult& r, const TZpravy& zpravy)
{
    return TextChybySite(r.failure, r.status, r.error, zpravy);
}

std::string TextChybySite(const bl::HttpResult& r) { return TextChybySite(r, Zpravy()); }

std::string TextChybySite(const bl::SmtpResult& r, const TZpravy& zpravy)
{
    return TextChybySite(r.failure, 0, r.error, zpravy);
}

std::string SDuvodem(const std::string& uvod, const std::string& duvod)
{
    if (uvod.find('#') != std::string::npos)
        return NahradText(uvod, "#", duvod);
    // An empty lead gives the reason alone, and a lead that already ends with a space gets no
    // second one.
    if (uvod.empty() || uvod.back() == ' ')
        return uvod + duvod;
    return uvod + " " + duvod;
}
