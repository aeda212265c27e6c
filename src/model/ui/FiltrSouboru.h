#pragma once
// File dialog filters written as "Text (*.x)|*.x|Other (*.y;*.z)|*.y;*.z"
// in Qt's form: one name filter per pair, "Text (*.x)", "Other (*.y *.z)"
// (bl::qtFileFilters, platform/FileFilter.h).
#include <QStringList>

#include <string_view>

QStringList FiltrySouboru(std::string_view filtr);
