#pragma once
// What the label layers of a map view put down: place labels with their
// heights, route numbers, names of objects and of paths. It is kept from one
// draw to the next while nothing but the view's position changes, and moves
// with the view when the view moves by whole pixels: the labels keep their
// places on the map, and a move lays out only what came into view, against
// the labels already standing. Anything else that a layout depends on lays
// out the view anew (TKlic).
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <unordered_map>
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

    static const void* Vlastnik(const TCislaTrasy& c) { return c.Hrana; }
    static const void* Vlastnik(const TNazev& n) { return n.Vlastnik; }

    // One layout of a layer of labels (route numbers, names of objects or
    // of paths) in the font of size `velikost` (0: the layer is off and
    // loses its labels). A label that stands from the layout before stays
    // while its box is in view and its owner is not laid out again; the new
    // ones are added after the kept ones, and `Dokonci` records them all
    // against the labels of the layers to come.
    template <class T>
    class TVrstva {
    public:
        TVrstva(TMapa& mapa, std::vector<T>& stojici, int velikost)
            : mapa_(mapa), stojici_(stojici), vystup_(0, 0, mapa.VystupPravy, mapa.VystupDolni)
        {
            if (velikost == 0) {
                stojici_.clear();
                return;
            }
            zapnuta_ = true;
            Pismo = mapa.PismoVrstvy(velikost);
            Vyska = mapa.texty_->Metriky(Pismo).height();
            for (size_t i = 0; i < stojici_.size(); ++i)
                podleVlastnika_.emplace(Vlastnik(stojici_[i]), i);
            zustava_.assign(stojici_.size(), 0);
        }
        bool Zapnuta() const { return zapnuta_; }
        // Whether the owner has a standing label: it is then kept or
        // dropped and nothing more is laid out for it.
        bool Stoji(const void* vlastnik)
        {
            const auto it = podleVlastnika_.find(vlastnik);
            if (it == podleVlastnika_.end())
                return false;
            zustava_[it->second] = stojici_[it->second].Obdelnik.intersects(vystup_);
            return true;
        }
        // Whether a piece of the path's run [zacatek, konec) of the map's
        // path pieces lies where nothing was laid out yet.
        bool NovyBeh(size_t zacatek, size_t konec) const
        {
            const THranyMapy& h = mapa_.HranyMapy;
            for (size_t k = zacatek; k < konec; ++k)
                if (mapa_.JeNove(h[k].x1, h[k].y1, h[k].x2, h[k].y2))
                    return true;
            return false;
        }
        const QRect& Vystup() const { return vystup_; }
        void Pridej(T popisek) { nove_.push_back(std::move(popisek)); }
        void Dokonci()
        {
            Prevezmi(stojici_, zustava_, nove_);
            for (const T& n : stojici_)
                mapa_.ZaznamenejPolozku(n.Obdelnik, n.Klic);
        }

        int Pismo = 0;
        int Vyska = 0;

    private:
        bool zapnuta_ = false;
        TMapa& mapa_;
        std::vector<T>& stojici_;
        const QRect vystup_;
        std::unordered_map<const void*, size_t> podleVlastnika_;
        std::vector<char> zustava_;
        std::vector<T> nove_;
    };

    // The choice and placing of the place labels (TMapaPopisky.cpp).
    class TPopiskyMist;

    // Draws the labels of a layer that lie in the window, each by
    // `kresli(painter, label, halo)`, with no brush and the names' halo
    // colour when the halo is on (else null).
    template <class T, class F>
    static void Vykresli(TMapa& mapa, const std::vector<T>& popisky, F&& kresli)
    {
        if (popisky.empty())
            return;
        QPainter& p = mapa.Platno->Painter();
        p.save();
        p.setBrush(Qt::NoBrush);
        const uint32_t* halo = mapa.PodkladNazvu ? &mapa.BarvaPodkladuNazvu : nullptr;
        for (const T& n : popisky)
            if (mapa.VOkne(n.Obdelnik))
                kresli(p, n, halo);
        p.restore();
    }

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
