#pragma once
// The boxes of one coordinate in degrees and minutes, or in degrees, minutes
// and seconds, filled from the decimal box that holds it (an empty box is
// 0; one that holds no number leaves them as they are).
class QComboBox;
class QLineEdit;

void UkazMinuty(const QLineEdit* desetiny, QLineEdit* stupne, QLineEdit* minuty, QComboBox* polokoule);
void UkazVteriny(const QLineEdit* desetiny, QLineEdit* stupne, QLineEdit* minuty, QLineEdit* vteriny,
                 QComboBox* polokoule);
