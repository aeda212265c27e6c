#include "model/ui/FiltrSouboru.h"

#include <QString>

QStringList FiltrySouboru(std::string_view filtr)
{
    const QStringList casti = QString::fromUtf8(filtr.data(), qsizetype(filtr.size())).split('|');
    QStringList filtry;
    for (qsizetype i = 0; i < casti.size(); i += 2) {
        QString popis = casti[i].trimmed();
        const QString vzor = i + 1 < casti.size() ? QString(casti[i + 1]).replace(';', ' ').trimmed() : QString();
        if (popis.isEmpty() && vzor.isEmpty())
            continue;
        if (!vzor.isEmpty() && !(popis.contains('(') && popis.endsWith(')')))
            popis = (popis.isEmpty() ? QString() : popis + " ") + "(" + vzor + ")";
        filtry << popis;
    }
    return filtry;
}
