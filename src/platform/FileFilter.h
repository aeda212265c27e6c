#pragma once
// File dialog filters: the "description|patterns|description|patterns" form
// ("Text (*.txt)|*.txt|Vše (*.*)|*.*", patterns separated by ";") becomes
// Qt's list of "description (patterns)" entries separated by ";;". A
// description that already ends with its patterns in parentheses is kept as
// it is; otherwise the patterns are appended in parentheses.
#include <QString>

namespace bl {

QString qtFileFilter(const QString& filter);

}  // namespace bl
