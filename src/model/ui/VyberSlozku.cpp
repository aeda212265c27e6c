/*
 * Runs Qt's folder dialog, which blocks until the user chooses or cancels, and tidies the path:
 * "/data/x/../y/" comes back as "/data/y".
 */
#include "model/ui/VyberSlozku.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

std::string VyberSlozku(const std::string& titulek, const std::string& pocatecniSlozka, bool sit,
                        QWidget* vlastnik)
{
    (void)sit;
    if (!vlastnik)
        vlastnik = QApplication::activeWindow();
    const QString slozka = QFileDialog::getExistingDirectory(
        vlastnik, QString::fromStdString(titulek), QString::fromStdString(pocatecniSlozka),
        QFileDialog::ShowDirsOnly);
    if (slozka.isEmpty())
        return {};
    return QDir::cleanPath(slozka).toStdString();
}
