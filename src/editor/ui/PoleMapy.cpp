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
    if (FOblast->Vyber(false, stat->VsechnyOblasti, &stat->Obrys) && !FOblast->VybranySoubor().empty())
        pole->setText(QString::fromStdString(FOblast->VybranySoubor()));
}
