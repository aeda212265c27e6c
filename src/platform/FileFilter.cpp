#include "platform/FileFilter.h"

#include <QStringList>

namespace bl {

QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ');
        const QString bracketed = '(' + patterns + ')';
        if (description.endsWith(bracketed))
            result << description;
        else if (description.isEmpty())
            result << patterns;
        else
            result << description + ' ' + bracketed;
    }
    return result.join(QStringLiteral(";;"));
}

}  // namespace bl
