#include "gps/ui/ExportProNavigaci.h"

#include <QFileDialog>
#include <QFileInfo>

#include "gps/ExportTrasy.h"
#include "gps/ui/TFExportGPX.h"
#include "language/TZpravy.h"
#include "model/Slozky.h"
#include "platform/FileFilter.h"
#include "platform/MessageService.h"
#include "routes/TTrasa.h"

TVysledekExportu ExportujTrasuDoSouboru(const TTrasa& trasa, const std::string& soubor, int format,
                                        TFExportGPX& moznosti, const TNazvyKonstant& nazvy,
                                        const TVyskovaSluzba* vysky)
{
    bool zapsano = false;
    switch (format) {
    case 1:
        if (!moznosti.Zobraz())
            return TVysledekExportu::Zruseno;
        zapsano = ExportujGpx(trasa, soubor, moznosti.Moznosti, nazvy, vysky);
        break;
    case 2: zapsano = ExportujKml(trasa, soubor); break;
    case 3: zapsano = ExportujKmz(trasa, soubor); break;
    case 4: zapsano = ExportujPlt(trasa, soubor); break;
    case 5: zapsano = UlozMistaDoWpt(*trasa.Uzly, soubor); break;
    default: return TVysledekExportu::Zruseno;
    }
    if (!zapsano) {
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return TVysledekExportu::Chyba;
    }
    bl::showMessage(Zpravy().Form1.ExportTrasyUspesny, bl::MessageKind::Information);
    return TVysledekExportu::Zapsano;
}

TVysledekExportu ExportujTrasuProNavigaci(QWidget* rodic, const TTrasa& trasa, const std::string& souborTrasy,
                                          TStavUlozeni& stav, TFExportGPX& moznosti, const TNazvyKonstant& nazvy,
                                          const TTextyExportuTrasy& texty, const TVyskovaSluzba* vysky)
{
    const QStringList filtry = bl::qtFileFilters(QString::fromStdString(texty.Filtr));
    QFileDialog sd(rodic, QString::fromStdString(texty.Titulek), stav.Slozka);
    sd.setObjectName("SD");
    sd.setAcceptMode(QFileDialog::AcceptSave);
    sd.setFileMode(QFileDialog::AnyFile);
    sd.setNameFilters(filtry);
    if (stav.IndexFiltru >= 1 && stav.IndexFiltru <= filtry.size())
        sd.selectNameFilter(filtry[stav.IndexFiltru - 1]);
    sd.selectFile(QString::fromStdString(UpravNazevSouboru(NazevTrasy(trasa, souborTrasy))));
    if (sd.exec() != QDialog::Accepted || sd.selectedFiles().isEmpty())
        return TVysledekExportu::Zruseno;
    const QString soubor = sd.selectedFiles().first();
    stav.Slozka = QFileInfo(soubor).absolutePath();
    stav.IndexFiltru = int(filtry.indexOf(sd.selectedNameFilter())) + 1;
    if (stav.IndexFiltru < 1)
        stav.IndexFiltru = 1;
    return ExportujTrasuDoSouboru(trasa, soubor.toStdString(), stav.IndexFiltru, moznosti, nazvy, vysky);
}
