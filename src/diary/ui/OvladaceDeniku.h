#pragma once
// Controls the diary's dialogs share (the trip editor, the service record
// editor).
#include <QValidator>

class QAbstractButton;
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
