#include "gps/ui/SouboryTras.h"

#include <QFileDialog>
#include <QFileInfo>

#include "gps/Soubory.h"
#include "language/TZpravy.h"
#include "model/Konstanty.h"
#include "model/Slozky.h"
#include "model/ui/FiltrSouboru.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"

namespace {

// A save dialog that asks before overwriting; the chosen file, or empty.
QString ulozit(QWidget* rodic, const char* titulek, const char* filtr, const std::string& nazev, QString& slozka)
{
    QFileDialog sd(rodic, QString::fromUtf8(titulek), slozka);
    sd.setObjectName("SD");
    sd.setAcceptMode(QFileDialog::AcceptSave);
    sd.setFileMode(QFileDialog::AnyFile);
    sd.setNameFilters(FiltrySouboru(filtr));
    sd.selectFile(QString::fromStdString(nazev));
    if (sd.exec() != QDialog::Accepted || sd.selectedFiles().isEmpty())
        return {};
    const QString soubor = sd.selectedFiles().first();
    slozka = QFileInfo(soubor).absolutePath();
    return soubor;
}

bool maCestu(const TTrasa& t)
{
    for (const THrana* h : *t.Hrany)
        if (h)
            return true;
    return false;
}

}  // namespace

bool ZapisTrasuDoSouboru(TOblast& oblast, const TTrasa& trasa, const std::string& soubor)
{
    if (oblast.UlozTrasu(soubor, trasa))
        return true;
    // A route without a path is refused with the region's own message.
    if (maCestu(trasa))
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
    return false;
}

TVysledekUlozeni UlozTrasuDoSouboru(QWidget* rodic, TOblast& oblast, const TTrasa& trasa,
                                    const std::string& souborTrasy, QString& slozka, std::string& soubor)
{
    if (!souborTrasy.empty() && QFileInfo(QString::fromStdString(souborTrasy)).absoluteDir().exists())
        slozka = QFileInfo(QString::fromStdString(souborTrasy)).absolutePath();
    const QString zvoleny = ulozit(rodic, "Uložit trasu do souboru", "Samostatné trasy (*.t)|*.t",
                                   UpravNazevSouboru(NazevTrasy(trasa, souborTrasy)), slozka);
    if (zvoleny.isEmpty())
        return TVysledekUlozeni::Zruseno;
    const std::string cil = SPriponou(zvoleny.toStdString(), ".t");
    if (!ZapisTrasuDoSouboru(oblast, trasa, cil))
        return TVysledekUlozeni::Chyba;
    soubor = cil;
    return TVysledekUlozeni::Ulozeno;
}

std::string TitulekSTrasou(const std::string& nazevOblasti, bool jednaMapa, const std::string& soubor)
{
    std::string t = std::string(NazevProgramu) + " " + std::string(Verze);
    if (jednaMapa)
        t += " : " + nazevOblasti;
    return t + " : " + JmenoSouboru(soubor);
}

std::string VyberSouborTrasy(QWidget* rodic, QString& slozka)
{
    QFileDialog od(rodic, QString::fromUtf8("Otevřít trasu ze souboru"), slozka);
    od.setObjectName("OD");
    od.setFileMode(QFileDialog::ExistingFile);
    od.setNameFilters(FiltrySouboru("Samostatné trasy (*.t???;*.t)|*.t???;*.t"));
    if (od.exec() != QDialog::Accepted || od.selectedFiles().isEmpty())
        return {};
    const QString soubor = od.selectedFiles().first();
    slozka = QFileInfo(soubor).absolutePath();
    return soubor.toStdString();
}

TVysledekUlozeni ExportujItinerarDoCsv(QWidget* rodic, const TTabulka& itinerar,
                                       const std::vector<TSloupecCsv>& sloupce, const TNazvyKonstant& nazvy,
                                       const std::string& nazevTrasy, QString& slozka)
{
    const QString zvoleny =
        ulozit(rodic, "Export trasy do CSV", "CSV soubor (*.csv)|*.csv", UpravNazevSouboru(nazevTrasy), slozka);
    if (zvoleny.isEmpty())
        return TVysledekUlozeni::Zruseno;
    if (!UlozCsvItinerare(SPriponou(zvoleny.toStdString(), ".csv"), itinerar, sloupce, nazvy)) {
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return TVysledekUlozeni::Chyba;
    }
    bl::showMessage(Zpravy().Form1.ExportTrasyUspesny, bl::MessageKind::Information);
    return TVysledekUlozeni::Ulozeno;
}
