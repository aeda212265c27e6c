#include "gps/OnLineTrasy.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cctype>

#include "gps/Soubory.h"
#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "platform/Folders.h"
#include "platform/MessageService.h"
#include "platform/Cp1250.h"
#include "platform/HttpClient.h"
#include "platform/Numbers.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "settings/Adresy.h"
#include "settings/TFNast.h"

std::string AdresaSeznamuOnLineTras(const std::string& adresaDeniku, const std::string& mapa)
{
    const QByteArray m = QUrl::toPercentEncoding(QString::fromStdString(mapa));
    return TFNast::NaAdrese(adresaDeniku, "robot/export.php?mapa=" + m.toStdString());
}

void NactiSeznamOnLineTras(std::string_view odpoved, TUkazateleNaTrasy& trasy)
{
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
                auto t = std::make_unique<TTrasa>();
                t->Nazev = bl::cp1250::toUtf8(nazev);
                t->Poznamka = bl::cp1250::toUtf8(poznamka);
                t->Delka = bl::parseFloat(vzdalenost);
                t->SoucetStoupani = bl::parseFloat(nahoru);
                t->SoucetKlesani = bl::parseFloat(dolu);
                t->AdresaOnline = bl::cp1250::toUtf8(url);
                trasy.Pridej(t.release());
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

bl::HttpResult StahniOnLine(const std::string& adresa, const std::string& caSoubor, const std::string& soubor)
{
    if (!JeWebovaAdresa(adresa)) {
        bl::HttpResult r;
        r.error = "Only http and https addresses are fetched";
        return r;
    }
    bl::HttpClient klient;
    klient.setConnectTimeoutMs(5000);
    klient.setStallTimeout(15);
    klient.setTotalTimeoutMs(60000);
    klient.setMaxBodyBytes(MaxOnLineOdpoved);
    klient.setCaFile(caSoubor);
    const std::string a = QUrl(QString::fromStdString(adresa).trimmed()).toString(QUrl::FullyEncoded).toStdString();
    return soubor.empty() ? klient.get(a) : klient.getToFile(a, soubor);
}

std::string StahniOnLineTrasu(const std::string& mapa, const std::string& adresaDeniku, const std::string& caSoubor,
                              const std::function<TTrasa*(TUkazateleNaTrasy& trasy)>& vyber)
{
    if (!AdresaNastavena(adresaDeniku, "AdresaDeniku"))
        return {};
    const bl::HttpResult seznam = StahniOnLine(AdresaSeznamuOnLineTras(adresaDeniku, mapa), caSoubor);
    if (!seznam.ok) {
        bl::showMessage(NahradText(Zpravy().OnLineTrasy.SeznamNestazen, "#", seznam.error), bl::MessageKind::Error);
        return {};
    }
    TUkazateleNaTrasy trasy;
    struct TUklid {
        TUkazateleNaTrasy& t;
        ~TUklid() { t.SmazVse(); }
    } uklid{trasy};
    try {
        NactiSeznamOnLineTras(seznam.body, trasy);
    } catch (const bl::ConversionError& e) {
        bl::showMessage(e.what(), bl::MessageKind::Error);
        return {};
    }
    TTrasa* zvolena = vyber ? vyber(trasy) : nullptr;
    if (!zvolena)
        return {};
    if (!zvolena->LokalniKopie.empty())
        return zvolena->LokalniKopie;
    const QString slozka = bl::Folders::tempFolder();
    const std::string soubor = (slozka.isEmpty() ? QString() : slozka + "trasa.t").toStdString();
    if (zvolena->AdresaOnline.empty() || soubor.empty()) {
        bl::showMessage(NahradText(Zpravy().OnLineTrasy.TrasaNestazena, "#", zvolena->Nazev), bl::MessageKind::Error);
        return {};
    }
    // A relative address is the service's own.
    const QUrl adresa = QUrl(QString::fromStdString(adresaDeniku)).resolved(QUrl(QString::fromStdString(zvolena->AdresaOnline)));
    const bl::HttpResult r = StahniOnLine(adresa.toString().toStdString(), caSoubor, soubor);
    if (!r.ok) {
        bl::showMessage(NahradText(Zpravy().OnLineTrasy.TrasaNestazena, "#", r.error), bl::MessageKind::Error);
        return {};
    }
    return soubor;
}
