#include "regions/TStat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "platform/Cp1250.h"
#include "platform/Folders.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"

namespace {

std::string sLomitkem(std::string slozka)
{
    if (!slozka.empty() && slozka.back() != '/')
        slozka += '/';
    return slozka;
}

}  // namespace

TStat::TStat() = default;

TStat::~TStat()
{
    // The selection only borrows headers of the all-regions list.
    VybraneOblasti.Vyprazdni();
}

void TStat::NactiHlavicky(const std::string& slozka)
{
    // The selection refers to the headers about to be deleted: remember it by
    // map number and point it at the new headers afterwards.
    std::vector<int> vybrana;
    for (const THlavickaOblasti* h : VybraneOblasti)
        vybrana.push_back(h->ID);
    VybraneOblasti.Vyprazdni();
    VsechnyOblasti.SmazVse();

    const std::string cesta = sLomitkem(slozka);
    if (!cesta.empty()) {
        // Only names ending in ".obl" exactly: the header is read from
        // "<base>.obl", which a name like "x.OBL" would not match here.
        QDir dir(QString::fromStdString(cesta), QStringLiteral("*.obl"),
                 QDir::Name, QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
        for (const QString& soubor : dir.entryList()) {
            auto h = std::make_unique<THlavickaOblasti>();
            h->NactiHlavicku(cesta, soubor.chopped(4).toStdString());
            if (!h->Nazev.empty())
                VsechnyOblasti.Pridej(h.release());
        }
    }

    for (int cislo : vybrana)
        if (THlavickaOblasti* h = VsechnyOblasti.NajdiOblast(cislo))
            VybraneOblasti.Pridej(h);
    SpoctiHranice();
}

void TStat::SpoctiHranice()
{
    Zapad = HraniceOd;
    Jih = HraniceOd;
    Vychod = HraniceDo;
    Sever = HraniceDo;
    for (const THlavickaOblasti* h : VsechnyOblasti) {
        Zapad = std::min(Zapad, h->Zapad);
        Vychod = std::max(Vychod, h->Vychod);
        Sever = std::max(Sever, h->Sever);
        Jih = std::min(Jih, h->Jih);
    }
}

bool TStat::NactiObrys()
{
    return NactiObrys(bl::Folders::programDataPath(QStringLiteral("svet.map")).toStdString());
}

bool TStat::NactiObrys(const std::string& soubor)
{
    QFile f(QString::fromStdString(soubor));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = f.readAll();
    f.close();

    // Numbers alternate longitude, latitude; a longitude waits in `delka`
    // for its latitude, so a point is only added whole.
    double delka = 0;
    bool maDelku = false;
    std::string cislo;
    try {
        for (const char c : data) {
            switch ((unsigned char)c) {
            case 0x00:
            case 0x01:
                break;
            case 0x03: {
                const double v = bl::parseDecimal(cislo);
                cislo.clear();
                if (maDelku)
                    Obrys.Pridej(delka, v);
                else
                    delka = v;
                maDelku = !maDelku;
                break;
            }
            default:
                cislo += c;
            }
        }
    } catch (const bl::ConversionError& e) {
        // The points read so far stay; the rest of the file is not used.
        bl::showMessage(e.what(), bl::MessageKind::Error);
        return false;
    }
    // A longitude left without its latitude is dropped: a point at the
    // equator would draw a line across half the world.
    return true;
}

std::string TStat::ChybejiciOblast(const std::string& slozka, const std::string& seznam)
{
    const std::string cesta = sLomitkem(slozka);
    std::string cislo;
    for (const char c : seznam + ";") {
        if (c == ';') {
            // An empty piece names no region.
            if (!cislo.empty() && !QFileInfo::exists(QString::fromStdString(cesta + cislo + ".obl")))
                return cislo;
            cislo.clear();
        } else if (c >= '0' && c <= '9') {
            cislo += c;
        }
    }
    return {};
}

std::string TStat::NactiSeznamOblasti(const std::string& soubor)
{
    QFile f(QString::fromStdString(soubor));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    enum class Stav { Sekce, Tag, Hodnota };
    Stav stav = Stav::Sekce;
    int sekce = 0;
    int tag = 0;
    std::string hodnota;
    char blok[4096];
    for (;;) {
        const qint64 n = f.read(blok, sizeof blok);
        if (n <= 0)
            return {};
        for (qint64 i = 0; i < n; ++i) {
            const unsigned char b = (unsigned char)blok[i];
            switch (stav) {
            case Stav::Sekce:
                if (b != 0)
                    return {};
                sekce = b;
                stav = Stav::Tag;
                break;
            case Stav::Tag:
                tag = b;
                hodnota.clear();
                stav = Stav::Hodnota;
                break;
            case Stav::Hodnota:
                if (b == 0 || b == 1) {
                    if (sekce == 0 && tag == 0)
                        return bl::cp1250::toUtf8(hodnota);
                    stav = b == 0 ? Stav::Sekce : Stav::Tag;
                } else {
                    hodnota += char(b);
                }
                break;
            }
        }
    }
}

bool TStat::JenOblasti171Az199() const
{
    return std::all_of(VybraneOblasti.begin(), VybraneOblasti.end(),
                       [](const THlavickaOblasti* h) { return h->ID >= 171 && h->ID <= 199; });
}
