#pragma once
// The bike service log: one record per service intervention (when, which
// bike and component, what was done, what it cost), kept in a ".svs" file of
// tagged records.
#include <array>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "diary/TDenik.h"

class TZaznam {
public:
    // The current date, empty texts, price 0.
    TZaznam();

    double Datum;          // only the day counts
    std::string Kolo;
    std::string Komponenta;
    std::string Popis;
    double Cena = 0;
    double NajetoKm = 0;   // km of the record's bike up to its day; never written
    std::string Mena;      // currency, "" for none

    // Sets the field of a file tag from its text: 0 date, 1 bike, 2
    // component, 3 description, 4 price, 5 currency; other tags are
    // ignored. A date or price that does not convert raises
    // bl::ConversionError.
    void NastavPolozku(int tag, std::string_view text);

    // One row of the service list: the date, then the bike, component,
    // price with its currency, description and distance.
    std::vector<std::string> SloupceSeznamu() const;
    // "12.35 Kč": the price rounded to 2 decimals, a blank, the currency.
    std::string TextCeny() const;
};

// One currency total.
struct TCena {
    double Soucet = 0;
    std::string Mena;  // "" for the prices without a currency
};

// The records in file order, records added later at the end; the log owns them.
class TServis : public std::list<std::unique_ptr<TZaznam>> {
public:
    TServis() = default;
    TServis(const TServis&) = delete;
    TServis& operator=(const TServis&) = delete;

    TZaznam* Pridej(std::unique_ptr<TZaznam> zaznam);
    // Removes and deletes the record.
    void Odeber(const TZaznam* zaznam);

    // The bytes of the ".svs" file.
    std::string Obsah() const;
    // Writes the whole log. On failure shows the disk-write message and
    // leaves the old file: the log stays unsaved.
    bool Uloz(const std::string& soubor) const;
    // Appends the records of the file. Chybi: no file, nothing read. Chyba:
    // the message was shown and the records read before the fault stay, the
    // half-read one among them (a record cut off before its first field is
    // none); such a log is not the file's, so the window must not save it
    // under the file's name.
    TVysledekCteni Nacti(const std::string& soubor);

    // The records whose day lies from the day of `od` to the day of `do_`,
    // with the bike and the component given (case ignored; an empty text
    // does not filter), in log order.
    std::vector<TZaznam*> Vyber(double od, double do_, std::string_view kolo, std::string_view komponenta) const;
    // The price total of those records per currency: "30  + 150 Kč + 20.5
    // Eur" (the prices without a currency first, then the currencies in the
    // order they first occur, at most nine; "0" for nothing).
    std::string SoucetCen(double od, double do_, std::string_view kolo, std::string_view komponenta) const;
};

// Sets every record's NajetoKm from the diary: the distance of the trips on
// the record's bike (the same text, case counting) up to and including the
// record's day. True when a trip counted into a record.
bool NactiKmZDeniku(TServis& servis, const TDenik& denik);
// The distance of the diary's trips whose day lies from the day of `od` to
// the day of `do_`, on the bike of that exact text, or on any bike when
// `kolo` is null.
double KmVObdobi(const TDenik& denik, double od, double do_, const std::string* kolo);
