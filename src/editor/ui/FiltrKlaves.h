#pragma once
// Key filters of the editors' number boxes. A decimal box takes digits,
// control keys and one '.'; a ',' typed becomes '.'; a second '.' is
// refused even when the first lies in the selection the key would replace;
// no sign, exponent or blank can be typed. A whole-number box takes digits
// and control keys only. Text pasted into a box is not filtered: the box's
// reader refuses what is no number.
class QLineEdit;

void DesetinnyFiltr(QLineEdit* pole);
void CiselnyFiltr(QLineEdit* pole);
