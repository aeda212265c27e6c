#pragma once
// Texts of users and files shown in Qt's widgets exactly as they are: Qt
// reads a label's or a tool tip's text as rich text when it looks like
// markup, so "<b>" in a trip's name would vanish.
#include <QString>

class QLabel;
class QWidget;

// A tool tip that shows `text` as it is (Qt takes every tip that looks like
// markup for rich text; there is no plain format for tips).
QString ProstyTip(const QString& text);

// Every label of `okno` (its own and its children's) that would guess the
// format shows plain text; a label set to rich text on purpose stays so.
void ProsteTextyPopisku(QWidget* okno);
