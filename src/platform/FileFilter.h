#pragma once
// File dialog filters: the "description|patterns|description|patterns" form
// ("Text (*.txt)|*.txt|Vše (*.*)|*.*", patterns separated by ";") becomes
// Qt's "description (patterns)" entries, the patterns separated by blanks,
// which is the only separator Qt's dialogs know. A description that ends
// with patterns in parentheses has them replaced by the pair's own, so the
// dialog lists what the pair names ("Trasy (*.t;*.tx)|*.t;*.tx" becomes
// "Trasy (*.t *.tx)"); otherwise the patterns are appended in parentheses.
// A pair without patterns is left out.
#include <QString>
#include <QStringList>

namespace bl {

QStringList qtFileFilters(const QString& filter);
// The same entries separated by ";;", for QFileDialog::setNameFilter.
QString qtFileFilter(const QString& filter);

// The patterns of one Qt entry ("Trasy (*.t *.tx)" gives "*.t", "*.tx").
QStringList filterPatterns(const QString& qtFilter);

}  // namespace bl
