#pragma once
// What the list views of the GPS windows share: rows that carry their
// object, right-aligned number columns, sorting by a compare function, and
// the texts of dates, times and heights.
#include <QString>
#include <QStringList>
#include <QTreeWidgetItem>

#include <functional>
#include <initializer_list>

#include "platform/Progress.h"

class QAction;
class QEvent;
class QObject;
class TMapa;
class TOblast;
class TStat;
class TStavProgramu;
class TTrasa;
class QProgressBar;
class QTreeWidget;
class QWidget;

namespace seznamygps {

// What a GPS window takes from the program's state, kept current by the
// state's signals: the map view and region (again when a map opens, none
// once it is released), the catalogue, the route and the progress bar.
struct TOknoNadMapou {
    TStavProgramu* StavProgramu = nullptr;
    TOblast* Oblast = nullptr;
    TMapa* Mapa = nullptr;
    TStat* Stat = nullptr;
    const TTrasa* Trasa = nullptr;
    bl::ProgressSink* Prubeh = nullptr;
    // Takes the objects from `stav`; the first time (and for another state)
    // binds `okno` to its signals too: `uvolni` runs before the map view is
    // released. The connections end with the window.
    void Navaz(TStavProgramu& stav, QObject* okno, const std::function<void()>& uvolni);
    // The map view and region as the state holds them now.
    void NactiMapu();
};

inline constexpr int RoleObjektu = Qt::UserRole + 10;

// Designed widths at 96 pixels per inch (0: left as it is) scaled to the
// window's monitor, and the columns whose texts are right-aligned.
void NastavSloupce(QTreeWidget* seznam, std::initializer_list<int> sirky, std::initializer_list<int> vpravo);

// The column at least as wide as `vzor` in the list's font (dates and
// times, whose designed widths were measured in another font).
void RozsirSloupec(QTreeWidget* seznam, int sloupec, const QString& vzor);

// Appends a row with the object as its data; the columns right-aligned in
// the header are right-aligned in the row too.
QTreeWidgetItem* PridejRadek(QTreeWidget* seznam, const QStringList& texty, const void* objekt);

template <class T>
T* Objekt(const QTreeWidgetItem* radek)
{
    return radek ? reinterpret_cast<T*>(radek->data(0, RoleObjektu).value<quintptr>()) : nullptr;
}

// The rows in order (index 0 first).
std::vector<QTreeWidgetItem*> Radky(const QTreeWidget* seznam);
std::vector<QTreeWidgetItem*> VybraneRadky(const QTreeWidget* seznam);

// Sorts the rows by `porovnej` (-1, 0, 1; descending reverses the sign);
// rows that compare equal keep their order. Selection and the current row
// stay.
void Serad(QTreeWidget* seznam, const std::function<int(const QTreeWidgetItem&, const QTreeWidgetItem&)>& porovnej,
           bool vzestupne);
// Captions in the name order of places (model/TUkazateleNaUzly.h): -1, 0, 1.
int PorovnejTexty(const QString& a, const QString& b);

// "5.7.2014" of a day number, "8:30:00" of a time of day; empty for 0.
QString TextData(double datum);
QString TextCasu(double cas);
// Whole metres, halves away from zero; empty for 0 (not known).
QString TextVysky(double vyska);

// The pixels per inch of the window's monitor (96 without one).
int Ppi(const QWidget* okno);

// The designed size at 96 pixels per inch as the window's initial and
// minimum size, scaled to its monitor and never below what its layout
// needs (texts of another font or language may be wider).
void NastavVelikost(QWidget* okno, QSize velikost, QSize minimum);

// The file dialogs of the GPS windows and commands (object names "OD" and
// "SD", filters in the form "Text (*.x)|*.x|..."). `slozka` is the initial
// folder and becomes that of the chosen file. Empty when cancelled.
QStringList VyberSoubory(QWidget* rodic, const char* titulek, const char* filtr, QString& slozka, bool vice);
// The save dialog asks before overwriting; `filtr` (1-based, may be null)
// receives the filter chosen.
QString VyberSouborKUlozeni(QWidget* rodic, const char* titulek, const char* filtr, const QString& nabidnuty,
                            QString& slozka, int* zvolenyFiltr = nullptr);

// The keys of the GPS windows: Esc closes the window (`okno`); in a list
// (`seznam` true for the watched object) Insert opens files, Delete removes
// rows. True when the key was taken.
bool KlavesaOkna(QWidget* okno, const QEvent* udalost, bool seznam, const std::function<void()>& otevrit,
                 const std::function<void()>& odstranit);

// The main window's command of a tool window while the window is shown:
// its menu item checked, its tool button disabled; back when it hides.
void OznacOtevreni(QAction* polozka, QAction* tlacitko, bool otevreno);

// A progress bar as long operations see it.
class TPrubehLiskou : public bl::ProgressSink {
public:
    explicit TPrubehLiskou(QProgressBar* liska) : liska_(liska) {}
    int position() const override;
    void setPosition(int pozice) override;
    int maximum() const override;

private:
    QProgressBar* liska_;
};

}  // namespace seznamygps
