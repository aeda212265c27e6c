#pragma once
// File dialog filters: the "description|patterns|description|patterns" form
// ("Text (*.txt)|*.txt|Vše (*.*)|*.*", patterns separated by ";") becomes
// Qt's "description (patterns)" entries, patterns separated by blanks: Qt
// takes the patterns from the last parentheses and splits them at blanks
// only, so "GPS (*.gpx;*.kml)" would match no file. A description's own
// parenthesised patterns at its end are replaced by the pair's; a pair
// without patterns is left out.
#include <QString>
#include <QStringList>

namespace bl {

// One entry per pair, in order (index i + 1 is the filter's number).
QStringList qtFileFilters(const QString& filter);
// The same entries joined by ";;", for QFileDialog::setNameFilter.
QString qtFileFilter(const QString& filter);

}  // namespace bl
