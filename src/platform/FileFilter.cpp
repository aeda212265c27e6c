#include "platform/FileFilter.h"

namespace bl {

namespace {

// Where a trailing "(...)" that holds patterns starts, or -1.
qsizetype trailingPatterns(const QString& description)
{
    if (!description.endsWith(')'))
        return -1;
    const qsizetype open = description.lastIndexOf('(');
    if (open < 0)
        return -1;
    const QString inside = description.mid(open + 1, description.size() - open - 2);
    return inside.contains('*') || inside.contains('?') ? open : -1;
}

}  // namespace

QStringList qtFileFilters(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts))
            if (!p.trimmed().isEmpty())
                patterns << p.trimmed();
        if (patterns.isEmpty())
            continue;
        const QString bracketed = '(' + patterns.join(' ') + ')';
        if (const qsizetype open = trailingPatterns(description); open >= 0)
            description = description.left(open).trimmed();
        result << (description.isEmpty() ? patterns.join(' ') : description + ' ' + bracketed);
    }
    return result;
}

QString qtFileFilter(const QString& filter)
{
    return qtFileFilters(filter).join(QStringLiteral(";;"));
}

QStringList filterPatterns(const QString& qtFilter)
{
    const qsizetype open = trailingPatterns(qtFilter);
    const QString patterns = open >= 0 ? qtFilter.mid(open + 1, qtFilter.size() - open - 2) : qtFilter;
    return patterns.split(' ', Qt::SkipEmptyParts);
}

}  // namespace bl
