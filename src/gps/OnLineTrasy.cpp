/*
 * Fetches the list of shared routes from the on-line diary and turns it into route headers. The
 * caller builds the list's address with AdresaSeznamuOnLineTras and passes it to
 * StahniSeznamOnLineTras, which downloads through StahniOnLine and parses with
 * NactiSeznamOnLineTras. A header's AdresaOnline goes through AdresaOnLineTrasy before its file is
 * fetched by the same StahniOnLine.
 */
#include "gps/OnLineTrasy.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <cctype>

#include "gps/Soubory.h"
#include "language/ChybySite.h"
#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "platform/Folders.h"
#include "platform/MessageService.h"
#include "platform/Cp1250.h"
#include "platform/HttpClient.h"
#include "platform/Numbers.h"
#include "platform/Worker.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "settings/Adresy.h"
#include "settings/TFNast.h"

std::string AdresaSeznamuOnLineTras(const std::string& adresaDeniku, const std::string& mapa)
{
    // A space becomes %20 and '&' becomes %26, so a map name cannot end the mapa value or start
    // another parameter.
    const QByteArray m = QUrl::toPercentEncoding(QString::fromStdString(mapa));
    return TFNast::NaAdrese(adresaDeniku, "robot/export.php?mapa=" + m.toStdString());
}

void NactiSeznamOnLineTras(std::string_view odpoved, TUkazateleNaTrasy& trasy)
{
    // Text outside tags gathers in obsah, and every finished tag clears it. In
    // "<nazev>Okruh</nazev>" the opening tag empties it, "Okruh" gathers, and the closing tag
    // copies it to nazev. A '>' outside a tag is plain text.
    bool vZnacce = false;
    std::string znacka, obsah;
    std::string url, nazev, poznamka, vzdalenost, nahoru, dolu;
    for (const char c : odpoved) {
        if (c == '<') {
            vZnacce = true;
            znacka.clear();
            continue;
        }
        if (c == '>' && vZnacce) {
            vZnacce = false;
            // The cast matters because tolower is undefined for negative char values, which bytes
            // above 127 can be.
            for (char& z : znacka)
                z = char(std::tolower(static_cast<unsigned char>(z)));
            if (znacka == "/url")
                url = obsah;
            else if (znacka == "/nazev")
                nazev = obsah;
            else if (znacka == "/poznamka")
                poznamka = obsah;
            else if (znacka == "/vzdalenost")
                vzdalenost = obsah;
            else if (znacka == "/nahoru")
                nahoru = obsah;
            else if (znacka == "/dolu")
                dolu = obsah;
            else if (znacka == "/trasa") {
                // A number that fails to convert throws before Pridej, so the half-filled route is
                // freed here and does not reach the list.
                auto t = std::make_unique<TTrasa>();
                t->Nazev = bl::cp1250::toUtf8(nazev);
                t->Poznamka = bl::cp1250::toUtf8(poznamka);
                t->Delka = bl::parseFloat(vzdalenost);
                t->SoucetStoupani = bl::parseFloat(nahoru);
                t->SoucetKlesani = bl::parseFloat(dolu);
                t->AdresaOnline = bl::cp1250::toUtf8(url);
                trasy.Pridej(t.release());
                // Without this a record that lacks a tag would inherit the previous record's
                // value.
                url.clear();
                nazev.clear();
                poznamka.clear();
                vzdalenost.clear();
                nahoru.clear();
                dolu.clear();
            }
            obsah.clear();
            continue;
        }
        (vZnacce ? znacka : obsah) += c;
    }
}

std::string AdresaOnLineTrasy(const std::string& adresaDeniku, const std::string& adresaTrasy)
{
    QUrl adresa(QString::fromStdString(adresaTrasy).trimmed());
    // With a diary address ending in "/denik/", "trasy/5.gpx" resolves to "/denik/trasy/5.gpx";
    // without the final slash "denik" itself would be replaced. With no diary address a relative
    // one has no scheme and ends as empty below.
    if (adresa.isRelative() && !adresaDeniku.empty())
        adresa = QUrl(QString::fromStdString(adresaDeniku)).resolved(adresa);
    const QString schema = adresa.scheme().toLower();
    // Only the web: no file, ftp or other scheme an address could name.
    if ((schema != QLatin1String("http") && schema != QLatin1String("https")) || adresa.host().isEmpty())
        return {};
    return adresa.toString(QUrl::FullyEncoded).toStdString();
}

bl::HttpResult StahniOnLine(const std::string& adresa, const std::string& caSoubor, const std::string& soubor,
                            bl::WorkerContext* prace)
{
    if (!JeWebovaAdresa(adresa)) {
        bl::HttpResult r;
        r.error = Zpravy().OnLineTrasy.JenWebovaAdresa;
        return r;
    }
    bl::HttpClient klient;
    klient.setTimeouts(bl::httptimeouts::Download);
    klient.setMaxBodyBytes(MaxOnLineOdpoved);
    klient.setFollowRedirects(true);
    klient.setCaFile(caSoubor);
    if (prace) {
        klient.setCancelFlag(prace->cancelFlag());
        klient.setProgressHandler([prace](long long prijato, long long celkem) {
            // Without a known total there is no percentage to report. With 4 MB of 16 MB received
            // the progress is 25.
            if (celkem > 0)
                prace->setProgress(int(prijato * 100 / celkem));
        });
    }
    const std::string a = QUrl(QString::fromStdString(adresa).trimmed()).toString(QUrl::FullyEncoded).toStdString();
    return soubor.empty() ? klient.get(a) : klient.getToFile(a, soubor);
}

TSeznamOnLineTras StahniSeznamOnLineTras(const std::string& adresaSeznamu, const std::string& caSoubor,
                                         const TZpravy& zpravy, bl::WorkerContext* prace)
{
    TSeznamOnLineTras v;
    const bl::HttpResult seznam = StahniOnLine(adresaSeznamu, caSoubor, {}, prace);
    if (!seznam.ok) {
        v.Chyba = NahradText(zpravy.OnLineTrasy.SeznamNestazen, "#", TextChybySite(seznam, zpravy));
        return v;
    }
    TUkazateleNaTrasy trasy;
    try {
        // An exception leaves the routes read so far in trasy; the loop below still empties the
        // list but keeps none of them, because Chyba is set.
        NactiSeznamOnLineTras(seznam.body, trasy);
    } catch (const bl::ConversionError& e) {
        v.Chyba = e.what();
    }
    // What was read before a bad number is not offered either.
    while (std::unique_ptr<TTrasa> t = trasy.SmazPosledni())
        if (v.Chyba.empty())
            v.Trasy.push_back(std::move(t));
    // Routes were taken from the end of the list, so this restores the order of the reply.
    std::reverse(v.Trasy.begin(), v.Trasy.end());
    return v;
}
