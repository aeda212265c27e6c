#pragma once
// What the label layers of a map view put down: place labels with their
// heights, route numbers, names of objects and of paths. It is kept from one
// draw to the next while nothing but the view's position changes, and moves
// with the view when the view moves by whole pixels: the labels keep their
// places on the map, and a move lays out only what came into view, against
// the labels already standing. Anything else that a layout depends on lays
// out the view anew (TKlic).
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

#include "map/KresbaMapy.h"
#include "map/TMapa.h"

struct TMapa::TRozvrh {
    // A place's label and the height under it (Vyska false: none).
    struct TPopisekMista {
        size_t Misto;  // index into TMrizkaOblasti::Uzly
        int Pismo;
        TRozdelenyText Text;
        int X, Y;
        bool MaBox;
        uint32_t Box;
        bool Halo;
        uint32_t BarvaHala;
        size_t Klic;
        bool Vyska = false;
        int PismoVysky = 0;
        QString Cislo;
        int X2 = 0, Y2 = 0, W2 = 0, H2 = 0;
        bool HaloVysky = false;
        uint32_t BarvaVysky = 0;
        size_t KlicVysky = 0;
        QRect Obdelnik() const { return QRect(X - 3, Y, Text.Sirka + 6, Text.Vyska).adjusted(-1, -1, 1, 1); }
        QRect ObdelnikVysky() const { return QRect(X2 - 1, Y2 - 1, W2 + 2, H2 + 2); }
    };
    // The route numbers of a path in their box, on the piece `Usek` of its
    // shape.
    struct TCislaTrasy {
        const THrana* Hrana;
        int Usek;
        QStringList Slova;
        int Pismo;
        int X, Y, W;
        QRect Obdelnik;  // the box
        uint32_t Barva;
        size_t Klic;
    };
    // A name along an outline or a path from (X, Y) at `Uhel`, or (for an
    // object's name in the middle of its part in view) in one or two lines.
    struct TNazev {
        const void* Vlastnik;  // the path or the object
        int Pismo;
        QString Text;
        bool Vodorovny;
        TRozdelenyText Radky;
        int X, Y;
        double Uhel;
        uint32_t Barva;
        QRect Obdelnik;
        size_t Klic;
    };

    // Everything a layout depends on besides the view's position by whole
    // pixels.
    struct TKlic {
        double px = 0, py = 0, zlomekX = 0, zlomekY = 0, celaX = 0, celaY = 0;
        int l = 0, t = 0, r = 0, b = 0, uroven = -1;
        const TOblast* oblast = nullptr;
        std::uint64_t revize = 0;
        const TTrasa* trasa = nullptr;
        int useku = 0;
        const TZakladniInfo* zvyraznene = nullptr;
        double faktor = 0;
        int piktogram = 0, rezimPopisu = 0, dpi = 0;
        bool tisk = false;
        std::string pismo;
        int velikostPisma = 0, stylPisma = 0;
        uint32_t barvaPisma = 0, podklad = 0, mista = 0, pozadi = 0;
        bool podkladNazvu = false, rezimUprav = false, cyklisteVitani = false, media = false, cislaTras = false,
             cyklo = false, pesi = false, meritko = false, adresa = false;
        const void* piktogramy = nullptr;
        bool operator==(const TKlic&) const = default;
    };

    TKlic Klic;
    // Places decided in the present view (labelled or not): their entry is
    // the number of the layout that saw them inside it.
    std::vector<std::uint32_t> Rozhodnuto;
    std::uint32_t Epocha = 1;
    std::vector<TPopisekMista> Mista;
    std::vector<TCislaTrasy> Cisla;
    std::vector<TNazev> NazvyEntit;
    std::vector<TNazev> NazvyCest;

    // Keeps the standing labels that `zustava` marks, in their order, and
    // appends the new ones.
    template <class T>
    static void Prevezmi(std::vector<T>& stojici, const std::vector<char>& zustava, std::vector<T>& nove)
    {
        size_t k = 0;
        for (size_t i = 0; i < stojici.size(); ++i)
            if (zustava[i])
                stojici[k++] = std::move(stojici[i]);
        stojici.resize(k);
        stojici.insert(stojici.end(), std::make_move_iterator(nove.begin()), std::make_move_iterator(nove.end()));
    }

    // Moves every standing label with the view.
    void Posun(int dx, int dy)
    {
        for (TPopisekMista& m : Mista) {
            m.X += dx;
            m.Y += dy;
            m.X2 += dx;
            m.Y2 += dy;
        }
        for (TCislaTrasy& c : Cisla) {
            c.X += dx;
            c.Y += dy;
            c.Obdelnik.translate(dx, dy);
        }
        for (std::vector<TNazev>* v : {&NazvyEntit, &NazvyCest})
            for (TNazev& n : *v) {
                n.X += dx;
                n.Y += dy;
                n.Obdelnik.translate(dx, dy);
            }
        Klic.celaX -= dx;
        Klic.celaY += dy;
    }

    // Made at every draw from the view alone: the pictograms (with the
    // rectangles they keep the labels off) and the letters of map texts.
    struct TSymbol {
        int X, Y, Rx, Ry;
        int Typ;
        bool Kotouc;
    };
    std::vector<TSymbol> Symboly;
    struct TPismeno {
        int Pismo;
        QString Znak;
        int X, Y;
        double Uhel;
        QRect Obdelnik;
    };
    std::vector<TPismeno> Pismena;
};
