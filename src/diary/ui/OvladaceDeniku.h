#pragma once
// Controls the diary's dialogs share (the trip editor, the service record
// editor).
#include <QValidator>

class QAbstractButton;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

// The number boxes (distances, speeds, heights, prices): digits and one
// decimal point, a typed ',' taken as '.', no sign and no letters; a box
// whose whole text becomes "." reads "0.". Pasted text is held to the same
// rule.
class TFiltrCisla : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int& pozice) const override;
};

// Gives the box the filter (owned by the box).
void NastavFiltrCisla(QLineEdit* pole);

// A description memo: at most `delka` characters, and Enter presses the
// dialog's default button instead of breaking the line.
void NastavPoznamku(QPlainTextEdit* pole, int delka, QAbstractButton* vychozi);

// A day box that takes a whole typed date: typing over its whole selected
// text ("1.5.2026" after Ctrl+A) sets the day once the text is a whole date
// of the box's format, instead of each digit going into one part of it. Any
// other key ends the typing; a text left unfinished reverts to the day.
void NastavCeleDatum(QDateEdit* pole);
