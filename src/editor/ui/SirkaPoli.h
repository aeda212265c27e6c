#pragma once
// Boxes as wide as a number of characters of their own font, so that they
// hold what they must at any screen's dots per inch.
#include <initializer_list>

class QLineEdit;

void SirkaZnaku(std::initializer_list<QLineEdit*> pole, int znaku);
