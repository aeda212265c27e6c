/*
 * Asks for a file name, writes or picks a route file and tells the caller how it ended. Saving a
 * route goes from the dialog through SPriponou to ZapisTrasuDoSouboru, while the CSV export hands
 * the table to UlozCsvItinerare. The caller's `slozka` is passed by reference into the dialogs,
 * and nothing is kept here between calls.
 */
#include "gps/ui/SouboryTras.h"

#include <QDir>
#include <QFileInfo>

#include "gps/Soubory.h"
#include "language/TZpravy.h"
#include "model/Slozky.h"
#include "gps/ui/SeznamyGps.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"

bool ZapisTrasuDoSouboru(TOblast& oblast, const TTrasa& trasa, const std::string& soubor)
{
    if (oblast.UlozTrasu(soubor, trasa))
        return true;
    // A route without a path is refused with the region's own message.
    if (trasa.MaCestu())
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
    return false;
}

TVysledekUlozeni UlozTrasuDoSouboru(QWidget* rodic, TOblast& oblast, const TTrasa& trasa,
                                    const std::string& souborTrasy, QString& slozka, std::string& soubor)
{
    // The folder of the route's own file is preferred while it still exists; for a route without a
    // file, or with its folder gone, the dialog starts in `slozka` as it came. `slozka` is changed
    // here even if the dialog is then cancelled.
    if (!souborTrasy.empty() && QFileInfo(QString::fromStdString(souborTrasy)).absoluteDir().exists())
        slozka = QFileInfo(QString::fromStdString(souborTrasy)).absolutePath();
    const QString zvoleny =
        seznamygps::VyberSouborKUlozeni(rodic, Zpravy().Form1.TitulekUlozeniTrasy.c_str(),
                                        Zpravy().Form1.FiltrUlozeniTrasy.c_str(),
                                        QString::fromStdString(UpravNazevSouboru(NazevTrasy(trasa, souborTrasy))),
                                        slozka);
    if (zvoleny.isEmpty())
        return TVysledekUlozeni::Zruseno;
    // The extension is settled before writing, so `cil` names the file really written and not just
    // the text chosen in the dialog.
    const std::string cil = SPriponou(zvoleny.toStdString(), ".t");
    if (!ZapisTrasuDoSouboru(oblast, trasa, cil))
        return TVysledekUlozeni::Chyba;
    // Set after a successful write; on a cancel or an error the caller's `soubor` keeps its old
    // value.
    soubor = cil;
    return TVysledekUlozeni::Ulozeno;
}

std::string VyberSouborTrasy(QWidget* rodic, QString& slozka)
{
    const QStringList zvoleny = seznamygps::VyberSoubory(rodic, Zpravy().Form1.TitulekOtevreniTrasy.c_str(),
                                                         Zpravy().Form1.FiltrOtevreniTrasy.c_str(), slozka, false);
    return zvoleny.isEmpty() ? std::string() : zvoleny.first().toStdString();
}

TVysledekUlozeni ExportujItinerarDoCsv(QWidget* rodic, const TTabulka& itinerar,
                                       const std::vector<TSloupecCsv>& sloupce, const TNazvyKonstant& nazvy,
                                       const std::string& nazevTrasy, QString& slozka)
{
    const QString zvoleny = seznamygps::VyberSouborKUlozeni(rodic, Zpravy().Form1.TitulekExportuCsv.c_str(),
                                                            Zpravy().Form1.FiltrExportuCsv.c_str(),
                                                            QString::fromStdString(UpravNazevSouboru(nazevTrasy)),
                                                            slozka);
    if (zvoleny.isEmpty())
        return TVysledekUlozeni::Zruseno;
    // A cancel above stays silent; from here on this method shows one message, either the error or
    // the success.
    if (!UlozCsvItinerare(SPriponou(zvoleny.toStdString(), ".csv"), itinerar, sloupce, nazvy)) {
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return TVysledekUlozeni::Chyba;
    }
    bl::showMessage(Zpravy().Form1.ExportTrasyUspesny, bl::MessageKind::Information);
    return TVysledekUlozeni::Ulozeno;
}
