#include "regions/TStat.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "language/TZpravy.h"
#include "model/Dekoder.h"
#include "platform/Files.h"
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
    Zapad = NejvetsiFloat;
    Jih = NejvetsiFloat;
    Vychod = -NejvetsiFloat;
    Sever = -NejvetsiFloat;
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
    const bl::FileContent obsah = bl::readFile(QString::fromStdString(soubor));
    if (!obsah)
        return false;
    const std::string& data = obsah.bytes;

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
    } catch (const std::exception& e) {
        // The points read so far stay; the rest of the file is not used.
        bl::showMessage(TextChyby(e), bl::MessageKind::Error);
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

namespace {

// Field 0 of section 0, which a single-route file starts with.
class TCtecSeznamuOblasti : public kodovani::TPrijemcePolozek {
public:
    kodovani::TSekce Sekce(int sekce, std::string_view)
    {
        return sekce == 0 ? kodovani::TSekce::Cist : kodovani::TSekce::Konec;
    }
    void Polozka(int, int tag, std::string_view hodnota)
    {
        if (tag == 0)
            seznam = hodnota;
    }
    bool KonecZaznamu(int)
    {
        hotovo = true;
        return false;
    }

    std::string seznam;
    bool hotovo = false;
};

}  // namespace

std::string TStat::NactiSeznamOblasti(const std::string& soubor)
{
    TCtecSeznamuOblasti ctec;
    try {
        bl::readFileUntil(QString::fromStdString(soubor), [&ctec](std::string_view bajty, bool) {
            ctec = TCtecSeznamuOblasti();
            return kodovani::Dekoduj(bajty, ctec).Zastaveno;
        });
    } catch (const std::exception&) {
        return {};  // out of memory: no list, as for an unreadable file
    }
    return ctec.hotovo ? ctec.seznam : std::string();
}

bool TStat::JenOblasti171Az199() const
{
    return std::all_of(VybraneOblasti.begin(), VybraneOblasti.end(),
                       [](const THlavickaOblasti* h) { return h->ID >= 171 && h->ID <= 199; });
}
