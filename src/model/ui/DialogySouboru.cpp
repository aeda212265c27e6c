/*
 * Asks for the files to open, save or print to, and tests a print target around the job. On
 * saving, the extension is completed first, the overwrite question is then asked about that final
 * name, and a refusal leads back to the dialog. A printout is named first, its target is checked
 * where no print dialog did so, and its outcome is reported last. The folder and filter chosen go
 * back through the caller's variables, which change only once a file is accepted.
 */
#include "model/ui/DialogySouboru.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>

#include <algorithm>

#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "model/Slozky.h"
#include "platform/FileFilter.h"
#include "platform/MessageService.h"

QString PocatecniSlozka(const QString& slozka)
{
    if (!slozka.isEmpty() && QFileInfo(slozka).isDir())
        return slozka;
    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!dokumenty.isEmpty() && QFileInfo(dokumenty).isDir())
        return dokumenty;
    return QDir::homePath();
}

QString SPriponouFiltru(const QString& zvoleny, const QString& filtrQt, const QString& pripona)
{
    const QStringList vzory = bl::filterPatterns(filtrQt);
    const QString jmeno = QFileInfo(zvoleny).fileName();
    // Without patterns there is nothing to compare with, and a match with any one of them is
    // enough: "*.jpg *.jpeg" leaves "a.jpeg" alone.
    if (vzory.isEmpty() || QDir::match(vzory, jmeno))
        return zvoleny;
    if (!pripona.isEmpty())
        return zvoleny + pripona;
    const QString& prvni = vzory.first();
    // Only a plain "*.ext" names an extension to add.
    if (!prvni.startsWith(QLatin1String("*.")) || prvni.mid(1).contains('*') || prvni.contains('?'))
        return zvoleny;
    // mid(1) drops the star and keeps the dot: "*.gpx" turns "trip" into "trip.gpx" and "trip.old"
    // into "trip.old.gpx".
    return zvoleny + prvni.mid(1);
}

bool SmimPrepsat(const QString& soubor)
{
    if (!QFileInfo::exists(soubor))
        return true;
    const std::string text =
        NahradText(Zpravy().Soubory.PrepsatSoubor, "#", QFileInfo(soubor).fileName().toStdString());
    return bl::showMessage(text, bl::MessageKind::Question, bl::ButtonsYesNo) == bl::AnswerYes;
}

QString VyberSouborKUlozeni(QWidget* rodic, TDialogUlozeni& d)
{
    // Kept as a list because the 1-based filter index is translated against it twice, for the
    // preselection and for the result.
    const QStringList filtry = bl::qtFileFilters(d.Filtr);
    QFileDialog sd(rodic, d.Titulek, PocatecniSlozka(d.Slozka));
    sd.setObjectName(d.Jmeno);
    sd.setAcceptMode(QFileDialog::AcceptSave);
    sd.setFileMode(QFileDialog::AnyFile);
    // The question comes from us, once the extension has been added: the
    // dialog's own would look at the name without it.
    sd.setOption(QFileDialog::DontConfirmOverwrite);
    sd.setNameFilters(filtry);
    if (d.IndexFiltru >= 1 && d.IndexFiltru <= filtry.size())
        sd.selectNameFilter(filtry[d.IndexFiltru - 1]);
    if (!d.Nabidnuty.isEmpty())
        sd.selectFile(d.Nabidnuty);
    for (;;) {
        if (sd.exec() != QDialog::Accepted || sd.selectedFiles().isEmpty())
            return {};
        const QString soubor = SPriponouFiltru(sd.selectedFiles().constFirst(), sd.selectedNameFilter(), d.Pripona);
        // Adding the extension can produce the name of an existing folder, which cannot be written
        // as a file, so that case returns to the dialog without a question. The completed name is
        // offered again, extension included.
        if (QFileInfo(soubor).isDir() || !SmimPrepsat(soubor)) {
            sd.selectFile(QFileInfo(soubor).fileName());
            continue;
        }
        d.Slozka = QFileInfo(soubor).absolutePath();
        // A filter text that is not in the list gives -1, thus 0, which is raised to 1 so that the
        // kept index stays 1-based.
        d.IndexFiltru = std::max(int(filtry.indexOf(sd.selectedNameFilter())) + 1, 1);
        return soubor;
    }
}

QStringList VyberSouboryKOtevreni(QWidget* rodic, const QString& titulek, const QString& filtr, QString& slozka,
                                  bool vice)
{
    QFileDialog od(rodic, titulek, PocatecniSlozka(slozka));
    od.setObjectName(QStringLiteral("OD"));
    od.setFileMode(vice ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    od.setNameFilters(bl::qtFileFilters(filtr));
    if (od.exec() != QDialog::Accepted || od.selectedFiles().isEmpty())
        return {};
    slozka = QFileInfo(od.selectedFiles().constFirst()).absolutePath();
    return od.selectedFiles();
}

void PojmenujTisk(QPrinter& tiskarna, const QString& nazev)
{
    const QString jmeno = QString::fromStdString(UpravNazevSouboru(nazev.toStdString()));
    tiskarna.setDocName(jmeno);
    // No output file name means that the printout does not go to a file, so the document name is
    // all there is to set.
    const QString minuly = tiskarna.outputFileName();
    if (minuly.isEmpty())
        return;
    // The folder passes through PocatecniSlozka in case it has vanished since the last printout.
    // With "/t/a.pdf" before and the name "b", the next offer is "/t/b.pdf".
    tiskarna.setOutputFileName(PocatecniSlozka(QFileInfo(minuly).absolutePath()) + '/' + jmeno + ".pdf");
}

namespace {

// Why the file cannot be written, in the file system's words; empty when it can.
QString chybaZapisu(const QString& soubor)
{
    // Opening creates a missing file, so its earlier existence is noted: the probe removes only a
    // file it made itself.
    const bool byl = QFileInfo::exists(soubor);
    QFile f(soubor);
    // Append keeps the present content; WriteOnly alone would truncate the file during a mere
    // test.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return f.errorString();
    f.close();
    if (!byl)
        f.remove();
    return {};
}

void nelzeZapsat(const QString& soubor, const QString& chyba)
{
    bl::showMessage(DoplnHodnoty(Zpravy().Tisk.SouborNelzeZapsat, {soubor.toStdString(), chyba.toStdString()}),
                    bl::MessageKind::Error);
}

}  // namespace

bool SmimTisknout(const QPrinter& tiskarna)
{
    const QString soubor = tiskarna.outputFileName();
    if (soubor.isEmpty()) {
        // Without a file the job needs a named printer in native format; PDF output with no file
        // name has nowhere to go.
        if (tiskarna.outputFormat() == QPrinter::NativeFormat && !tiskarna.printerName().isEmpty())
            return true;
        bl::showMessage(Zpravy().Tisk.BezCile, bl::MessageKind::Error);
        return false;
    }
    // Asked before the probe, so a file the user wants to keep is not even opened for writing.
    if (!SmimPrepsat(soubor))
        return false;
    if (const QString chyba = chybaZapisu(soubor); !chyba.isEmpty()) {
        nelzeZapsat(soubor, chyba);
        return false;
    }
    return true;
}

void OhlasKonecTisku(const QPrinter& tiskarna, bool zahajen)
{
    const QString soubor = tiskarna.outputFileName();
    // A started job on a real printer ends without a message; only a file target is announced.
    if (zahajen) {
        if (!soubor.isEmpty())
            bl::showMessage(NahradText(Zpravy().Tisk.Vytisteno, "#", soubor.toStdString()),
                            bl::MessageKind::Information);
        return;
    }
    // For a file target the probe looks for the cause. When the file proves writable, or a printer
    // was the target, the general message names the target instead.
    const QString chyba = soubor.isEmpty() ? QString() : chybaZapisu(soubor);
    if (!chyba.isEmpty())
        nelzeZapsat(soubor, chyba);
    else
        bl::showMessage(NahradText(Zpravy().Tisk.Nezahajen, "#",
                                   (soubor.isEmpty() ? tiskarna.printerName() : soubor).toStdString()),
                        bl::MessageKind::Error);
}
