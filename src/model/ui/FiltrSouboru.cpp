/*
 * Decodes the filter as UTF-8 by explicit length, since a string_view need not end in a null.
 */
#include "model/ui/FiltrSouboru.h"

#include "platform/FileFilter.h"

QStringList FiltrySouboru(std::string_view filtr)
{
    return bl::qtFileFilters(QString::fromUtf8(filtr.data(), qsizetype(filtr.size())));
}
