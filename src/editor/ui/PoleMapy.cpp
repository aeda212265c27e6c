/*
 * CisloMapy reads a map number from a box and VyberMapu fills one from the map dialog; a refused
 * text leaves `vysledek` untouched, and without the dialog's form or a state nothing happens.
 */
#include "editor/ui/PoleMapy.h"

#include <QLineEdit>

#include "editor/PravidlaMista.h"
#include "regions/TStat.h"
#include "regions/ui/TFOblast.h"

bool CisloMapy(const QLineEdit* pole, int stare, int& vysledek)
{
    if (pole->text().trimmed().isEmpty()) {
        vysledek = stare;
        return true;
    }
    const std::optional<int> v = pravidlamista::CeleCisloPole(pole->text().toStdString());
    if (!v)
        return false;
    vysledek = *v;
    return true;
}

void VyberMapu(TStat* stat, QLineEdit* pole)
{
    if (!FOblast || !stat)
        return;
    const std::string soubor = FOblast->VyberSoubor(stat->VsechnyOblasti, &stat->Obrys);
    if (!soubor.empty())
        pole->setText(QString::fromStdString(soubor));
}
