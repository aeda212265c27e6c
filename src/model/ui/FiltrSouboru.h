#pragma once
// File dialog filters written as "Text (*.x)|*.x|Other (*.y;*.z)|*.y;*.z"
// in Qt's form: one name filter per pair, "Text (*.x)".
#include <QStringList>

#include <string_view>

// A description that names no pattern in brackets gets the pair's pattern
// appended ("Text|*.x" gives "Text (*.x)"); ";" between patterns becomes a
// blank. An odd last piece is a description without pattern.
QStringList FiltrySouboru(std::string_view filtr);
