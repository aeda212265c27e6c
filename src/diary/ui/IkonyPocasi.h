#pragma once
// The weather and wind pictures of the diary, drawn by our own code at any
// size: weather 1..7 ("Jasno" .. "Přeháňky") at indices 0..6, wind 1..5
// ("Bezvětří" .. "Velmi silný vítr") at 7..11, as TVylet::IkonaPocasi and
// TVylet::IkonaVetru number them.
#include <QIcon>
#include <QImage>

class QComboBox;
struct TNazvyKonstant;

inline constexpr int PocetObrazkuPocasi = 12;

// A transparent square picture of `velikost` pixels; a null picture for an
// index outside 0..11.
QImage ObrazekPocasi(int index, int velikost = 16);
// Sharp at every size Qt asks for; an empty icon outside 0..11.
QIcon IkonaPocasi(int index);

// The weather and the wind lists of the diary's dialogs: the 8 weather and
// 6 wind names of the vocabulary with their pictures (none for 0), item 0
// chosen. Without a vocabulary the built-in names.
void NaplnPocasiAVitr(QComboBox* pocasi, QComboBox* vitr, const TNazvyKonstant* nazvy);
