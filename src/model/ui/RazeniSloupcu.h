#pragma once
// The order of a list sorted by a column, as its heading's clicks change it.

// A click on the heading of column `klik`: the sorted column turns its order
// round, another column becomes the sorted one, ascending.
void PrepniRazeni(int klik, int& sloupec, bool& vzestupne);
