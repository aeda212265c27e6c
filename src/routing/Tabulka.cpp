/*
 * Builds and reads a table of text cells with icons. Cells enter a row through Pridej, which keeps
 * texts and icons in step, and reading outside the table gives an empty text or -1.
 */
#include "routing/Tabulka.h"

namespace {

const std::string& prazdny()
{
    static const std::string p;
    return p;
}

}  // namespace

int TRadek::Pridej(std::string text, int ikona)
{
    Bunky.push_back(std::move(text));
    IkonyBunek.push_back(ikona);
    return int(Bunky.size()) - 1;
}

const std::string& TRadek::Bunka(int i) const
{
    // A negative index becomes a huge size_t, so one comparison rejects both ends.
    return size_t(i) < Bunky.size() ? Bunky[size_t(i)] : prazdny();
}

int TRadek::IkonaBunky(int i) const
{
    return size_t(i) < IkonyBunek.size() ? IkonyBunek[size_t(i)] : -1;
}

// The returned reference holds only until the next row is added, which may move the rows.
TRadek& TTabulka::PridejRadek(std::string popisek, int ikona, TUzel* misto)
{
    TRadek& r = Radky.emplace_back();
    r.Pridej(std::move(popisek), ikona);
    r.Ikona = ikona;
    r.Misto = misto;
    return r;
}

int TTabulka::IndexSloupce(int cislo) const
{
    for (size_t i = 0; i < Sloupce.size(); ++i)
        if (Sloupce[i].Cislo == cislo)
            return int(i);
    return -1;
}

const std::string& TTabulka::Bunka(int radek, int sloupec) const
{
    return size_t(radek) < Radky.size() ? Radky[size_t(radek)].Bunka(sloupec) : prazdny();
}
