/*
 * Rewrites pipe-separated filter pairs as Qt entries; the single-string form joins the list form.
 */
#include "platform/FileFilter.h"

namespace bl {

QStringList qtFileFilters(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList result;
    // Pairs are taken two parts at a time; a last description without a partner is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ').trimmed();
        if (patterns.isEmpty())
            continue;
        // "GPS (*.gpx;*.kml)|*.gpx;*.kml" is cut to "GPS" here and becomes "GPS (*.gpx *.kml)".
        if (description.endsWith(')')) {
            const qsizetype open = description.lastIndexOf('(');
            if (open >= 0)
                description = description.left(open).trimmed();
        }
        result << (description.isEmpty() ? patterns : description + " (" + patterns + ')');
    }
    return result;
}

QString qtFileFilter(const QString& filter)
{
    return qtFileFilters(filter).join(QStringLiteral(";;"));
}

}  // namespace bl
