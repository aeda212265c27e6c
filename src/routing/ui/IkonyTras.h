#pragma once
// The route dialogs' own pictures: the route (0), the difficulties 1..3
// (1..3) and the bike types 1..3 (4..6), drawn by code at any size.
#include <QIcon>

namespace ikonatrasy {
constexpr int Trasa = 0;
constexpr int Narocnost = 0;  // + difficulty 1..3
constexpr int TypKola = 3;    // + bike type 1..3
constexpr int Pocet = 7;
}  // namespace ikonatrasy

// An empty icon for an index outside 0..6.
QIcon IkonaTrasy(int index);
