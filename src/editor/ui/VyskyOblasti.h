#pragma once
// The long look-ups of the whole region behind a wait with its bar and
// "Storno" over the window (never on the UI thread): the proposed heights
// of the places and of the paths' profiles, opened in their review when
// the service answered; and the certified-facility list, whose new places
// take their heights from the service in one batch. A service that gave
// nothing is reported with its reason, and no review of made-up heights
// is offered. `hotovo` gets whether the map changed.
#include <functional>
#include <string>

class QWidget;
class TOblast;
class TStat;
struct TNazvyKonstant;
struct TVyskovaSluzba;

void NavrhniVyskyMist(QWidget* okno, TOblast* oblast, TStat* stat, const TNazvyKonstant& nazvy,
                      const TVyskovaSluzba& sluzba, std::function<void(bool)> hotovo);
// `koeficient` in percent, as the path editor keeps it.
void NavrhniProfilyCest(QWidget* okno, TOblast* oblast, TStat* stat, const TNazvyKonstant& nazvy,
                        const TVyskovaSluzba& sluzba, int koeficient, std::function<void(bool)> hotovo);
// The list by the region's country: 1 the Czech layout, 2 the Slovak one,
// any other country nothing.
void ImportujCvZeSouboru(QWidget* okno, TOblast* oblast, const std::string& soubor, const TVyskovaSluzba& sluzba,
                         std::function<void(bool)> hotovo);
