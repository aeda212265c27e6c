#include "routes/THlavickaTrasy.h"

#include <QFile>
#include <QString>

#include "platform/Cp1250.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "routes/TUkazateleNaTrasy.h"

namespace {

class TCtecHlavicek : public TPrijemceTras {
public:
    void NovyZaznam() override { hlavicky.push_back(std::make_unique<THlavickaTrasy>()); }
    void Hodnota(int tag, int, std::string_view h) override
    {
        THlavickaTrasy& t = *hlavicky.back();
        switch (tag) {
        case 0: t.ID = bl::parseInt(h); break;
        case 1: t.Nazev = bl::cp1250::toUtf8(h); break;
        case 2: t.Delka = bl::parseFloat(h); break;
        case 7: t.SoucetStoupani = bl::parseFloat(h); break;
        case 8: t.SoucetKlesani = bl::parseFloat(h); break;
        default: break;
        }
    }
    bool KonecZaznamu() override
    {
        ++hotovych;
        return true;
    }

    std::vector<std::unique_ptr<THlavickaTrasy>> hlavicky;
    size_t hotovych = 0;
};

}  // namespace

void THlavickyTras::NactiZeSouboru(const std::string& soubor)
{
    QFile f(QString::fromStdString(soubor));
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray bajty = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return;
    TCtecHlavicek ctec;
    try {
        RozeberZaznamyTras(std::string_view(bajty.constData(), size_t(bajty.size())), ctec);
    } catch (const bl::ConversionError& e) {
        bl::showMessage(e.what(), bl::MessageKind::Error);
        return;
    }
    // A record cut off by the end of the file is not a route.
    ctec.hlavicky.resize(ctec.hotovych);
    for (auto& h : ctec.hlavicky)
        Pridej(std::move(h));
}
