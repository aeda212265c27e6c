/*
 * Checks how a path is drawn and put into words: the line style per pass, the markings painted
 * over it, its label, and the row it fills in a list. Style tests read only the output arguments
 * of StylCary, while marking tests paint one segment into a small picture through Kresba and look
 * at the pixels and at the dash phase left behind. That phase is handed in and changed by the
 * drawing, so consecutive segments can share one running pattern. The last test follows one path
 * from its end places through the text columns to the tree item and its icon numbers.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTreeWidgetItem>

#include <map>
#include <memory>

#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TPlatno.h"
#include "model/TUzel.h"
#include "model/ui/PolozkaSeznamuHrany.h"

namespace {

// Red sits in the lowest byte, so Rgb(0, 0, 0x80) is 0x800000. QRgb orders its channels
// differently, which is why Kresba repacks each pixel before comparing.
constexpr uint32_t Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }
constexpr uint32_t Bila = Rgb(0xFF, 0xFF, 0xFF);

std::unique_ptr<THrana> Cesta(int typ)
{
    auto h = std::make_unique<THrana>();
    h->TypCesty = typ;
    return h;
}

// Draws one marking segment on a white picture and counts the colours drawn.
struct Kresba {
    QImage obrazek{80, 20, QImage::Format_RGB32};
    std::map<uint32_t, int> barvy;
    // Starts as the phase before the segment and holds the phase after it once the constructor is
    // done, because VykresliZnaceni updates it in place.
    int faze;

    // The segment runs level from x = 5 to x = 5 + delka on row 10, so the default 60 pixels fit
    // the 80 by 20 picture with a margin. The expected phases in the tests below are worked out
    // from this 60.
    Kresba(const THrana& h, int druh, int sirka, int fazePred, bool barvyMapy, int delka = 60)
        : faze(fazePred)
    {
        obrazek.fill(Qt::white);
        QPainter p(&obrazek);
        TPlatno platno(p, TDruhPlatna::Obrazek);
        h.VykresliZnaceni(platno, druh, 5, 10, 5 + delka, 10, sirka, faze, barvyMapy, false);
        // Painting has to be finished before the pixels are read back.
        p.end();
        for (int y = 0; y < obrazek.height(); ++y)
            for (int x = 0; x < obrazek.width(); ++x) {
                const QRgb c = obrazek.pixel(x, y);
                const uint32_t b = Rgb(qRed(c), qGreen(c), qBlue(c));
                // White is the background, so anything painted in pure white would not be counted.
                if (b != Bila)
                    ++barvy[b];
            }
    }
    int Pixely() const
    {
        int n = 0;
        for (auto [b, k] : barvy)
            n += k;
        return n;
    }
    // Pixels along the segment's centre row that are drawn.
    int NaStredu() const
    {
        // Row 10 is the row the segment is drawn along, so a gap in a dash pattern shows up here
        // as a white pixel.
        int n = 0;
        for (int x = 0; x < obrazek.width(); ++x)
            n += obrazek.pixel(x, 10) != qRgb(255, 255, 255);
        return n;
    }
};

std::unique_ptr<THrana> SeZnacenim(int druh, int kod)
{
    auto h = Cesta(3);
    // The kind of marking picks which code is set, and the same kind must be passed to Kresba for
    // that code to be drawn.
    h->NastavZnaceni(druh, kod);
    return h;
}

}  // namespace

TEST(THranaStyl, LineStyleByKindAndPass)
{
    constexpr uint32_t cerna = 0, seda = Rgb(0x80, 0x80, 0x80);
    struct Pripad {
        int typ, pruchod;
        double w, z;
        int sirka, carkovani;
        uint32_t barva;
    };
    const Pripad pripady[] = {
        // body
        {0, 1, 3, 9, 1, 0, cerna},
        {1, 1, 1.3, 0, 2, 5, cerna},   // dash trunc(5.2)
        {2, 1, 1.55, 0, 2, 15, cerna}, // trunc(15.5)
        {3, 1, 1, 1, 3, 0, cerna},
        {3, 1, 1, 3, 5, 0, cerna},     // trunc(2 + 2 + 1)
        {3, 1, 1.25, 1.9, 4, 0, cerna},
        {4, 1, 1.5, 0, 7, 0, cerna},
        {5, 1, 1.5, 0, 7, 0, cerna},
        {6, 1, 1, 2.5, 7, 0, cerna},
        {7, 1, 1, 1.5, 10, 0, cerna},
        {8, 1, 2, 0.4, 14, 0, cerna},
        {9, 1, 1.5, 5, 2, 6, Rgb(0, 0, 0x80)},
        {10, 1, 4, 4, 1, 0, cerna},
        {11, 1, 1, 1, 3, 0, seda},     // grey while zoomed out
        {11, 1, 1, 3, 5, 0, cerna},
        // inner fill
        {3, 2, 1, 3, 3, 0, Bila},
        {4, 2, 1, 1, 4, 0, Bila},
        {5, 2, 1, 1, 4, 0, Rgb(0xFF, 0xFF, 0)},
        {6, 2, 1.1, 0, 3, 0, Rgb(0xF8, 0xBF, 0x24)},
        {7, 2, 1, 1, 7, 0, Rgb(0xF8, 0xBF, 0x24)},
        {8, 2, 1, 1, 7, 0, Rgb(0xFF, 0, 0)},
        {10, 2, 1, 0.25, 3, 10, cerna},  // dash trunc((0.05 + 1) * 10)
        {10, 2, 1, 1.5, 4, 13, cerna},
        {10, 2, 1.05, 5, 5, 14, cerna},  // m = 2 from z = 2 on: trunc(5.25), trunc(14.7)
        {11, 2, 1, 3, 3, 0, Rgb(0xC0, 0xC0, 0xC0)},
        // centre line
        {7, 3, 5, 5, 1, 0, cerna},
        {8, 3, 5, 5, 1, 0, cerna},
    };
    for (const Pripad& p : pripady) {
        // None of these starting values is expected in any row, so an output that StylCary fails
        // to set makes the comparison fail.
        int sirka = -1, carkovani = -1;
        uint32_t barva = 1;
        ASSERT_TRUE(Cesta(p.typ)->StylCary(p.pruchod, p.w, p.z, sirka, carkovani, barva)) << p.typ << "/" << p.pruchod;
        EXPECT_EQ(sirka, p.sirka) << p.typ << "/" << p.pruchod;
        EXPECT_EQ(carkovani, p.carkovani) << p.typ << "/" << p.pruchod;
        EXPECT_EQ(barva, p.barva) << p.typ << "/" << p.pruchod;
    }
}

TEST(THranaStyl, KindsNotDrawnInAPassLeaveTheOutputs)
{
    struct Pripad {
        int typ, pruchod;
        double z;
    };
    // The rows cover kinds outside the table (12 and -1), passes outside 1 to 3, kinds without the
    // given pass, and fills that depend on z: kind 11 has no fill at 1.99 but has one at 3 in the
    // test above.
    const Pripad pripady[] = {
        {12, 1, 0}, {-1, 1, 0}, {0, 2, 3}, {1, 2, 3}, {2, 2, 3}, {9, 2, 3}, {9, 3, 3},
        {3, 2, 1}, {11, 2, 1.99}, {3, 3, 5}, {6, 3, 5}, {10, 3, 5}, {7, 0, 1}, {8, 4, 1},
    };
    for (const Pripad& p : pripady) {
        // A refused call must write nothing at all, so a caller may keep its earlier style in
        // these variables.
        int sirka = -7, carkovani = -7;
        uint32_t barva = 77;
        EXPECT_FALSE(Cesta(p.typ)->StylCary(p.pruchod, 1, p.z, sirka, carkovani, barva)) << p.typ << "/" << p.pruchod;
        EXPECT_EQ(sirka, -7);
        EXPECT_EQ(carkovani, -7);
        EXPECT_EQ(barva, 77u);
    }
}

TEST(THranaStyl, MarkingColoursByCodeAndVariant)
{
    struct Pripad {
        int druh, kod;
        bool barvyMapy;
        uint32_t barva;
    };
    // A code means something only together with its kind: without map colours, code 9 is black for
    // kind 1 but green for kind 2. The flag switches some codes to another shade, as with code 2
    // of kind 1, which goes from 0000FF to 595DFF.
    const Pripad pripady[] = {
        {1, 1, true, Rgb(0xEC, 0x28, 0x21)},  {1, 2, true, Rgb(0x59, 0x5D, 0xFF)},
        {1, 2, false, Rgb(0, 0, 0xFF)},       {1, 3, true, Rgb(0x1C, 0xA2, 0x40)},
        {1, 3, false, Rgb(0x0E, 0xC6, 0)},    {1, 4, false, Rgb(0xF8, 0xBF, 0x24)},
        {1, 6, true, Rgb(0x81, 0x30, 0x98)},  {1, 6, false, Rgb(0x80, 0, 0x80)},
        {1, 7, false, Rgb(0xD2, 0x07, 0x82)}, {1, 8, true, Rgb(0xFF, 0, 0)},
        {1, 9, true, Rgb(0x72, 0x72, 0x72)},  {1, 9, false, Rgb(0, 0, 0)},
        {1, 12, false, Rgb(0xD2, 0x07, 0x82)}, {2, 4, false, Rgb(0xF8, 0xBF, 0x24)},
        {2, 9, false, Rgb(0x0E, 0xC6, 0)},    {2, 10, true, Rgb(0x72, 0x72, 0x72)},
        {3, 5, false, Rgb(0x80, 0, 0x80)},    {3, 9, true, Rgb(0xFF, 0, 0xFF)},
    };
    for (const Pripad& p : pripady) {
        Kresba k(*SeZnacenim(p.druh, p.kod), p.druh, 3, 0, p.barvyMapy);
        // Exactly one colour also means that no blended edge pixels appear. The check must stop
        // the test, because begin() below may not be dereferenced on an empty map.
        ASSERT_EQ(k.barvy.size(), 1u) << p.druh << "/" << p.kod;
        EXPECT_EQ(k.barvy.begin()->first, p.barva) << p.druh << "/" << p.kod;
    }
}

TEST(THranaStyl, MarkingStylesAndDashLengths)
{
    // Style by code, seen through the phase the segment leaves: solid lines
    // reset it, dashed ones run on with their own period, crosses keep it.
    struct Pripad {
        int druh, kod, sirka;
        int fazePred, fazePo;  // around a 60-pixel segment
    };
    // For dashed styles the phase afterwards is (before + 60) % period. With width 3 and period 7,
    // starting at 0 ends at 4 and starting at 2 ends at 62 % 7 = 6.
    const Pripad pripady[] = {
        {2, 1, 3, 3, 0},                // solid
        {2, 5, 3, 0, 60 % 7},           // style 2: period trunc(3 * 2.4) = 7
        {2, 5, 3, 2, 62 % 7},
        {1, 1, 3, 0, 60 % 4},           // style 3: trunc(4.2)
        {2, 9, 4, 0, 60 % 15},          // style 4: trunc(15.2)
        {1, 10, 2, 0, 60 % 7},          // style 4: trunc(7.6)
        {3, 6, 6, 0, 60 % 14},          // style 2: trunc(14.4)
        {3, 7, 6, 0, 60 % 8},           // style 3: trunc(8.4)
    };
    for (const Pripad& p : pripady) {
        Kresba k(*SeZnacenim(p.druh, p.kod), p.druh, p.sirka, p.fazePred, false);
        EXPECT_GT(k.Pixely(), 0) << p.druh << "/" << p.kod;
        EXPECT_EQ(k.faze, p.fazePo) << p.druh << "/" << p.kod;
    }

    // A solid line covers its row; a dashed one leaves gaps.
    EXPECT_GE(Kresba(*SeZnacenim(2, 1), 2, 1, 0, false).NaStredu(), 60);
    // At width 4 the period is 15, so the 60 pixels hold four repeats, each with its gap.
    const int carkovana = Kresba(*SeZnacenim(2, 9), 2, 4, 0, false).NaStredu();
    EXPECT_GT(carkovana, 0);
    EXPECT_LT(carkovana, 60);

    // Crosses leave the phase as it was.
    Kresba krizky(*SeZnacenim(1, 8), 1, 3, 5, false);
    EXPECT_GT(krizky.Pixely(), 0);
    EXPECT_EQ(krizky.faze, 5);
}

TEST(THranaStyl, MarkingsThatDrawNothing)
{
    struct Pripad {
        int druh, kod;
        int fazePo;
    };
    // Codes that draw nothing still reset the phase from 9 to 0, as a solid line does; only an
    // unknown kind leaves the 9.
    const Pripad pripady[] = {
        {1, 11, 0}, {2, 12, 0}, {3, 10, 0}, {1, 13, 0}, {1, 0, 0}, {2, -3, 0}, {3, 99, 0},
        {4, 1, 9},  {0, 1, 9},  // no such marking kind: the phase is not touched
    };
    for (const Pripad& p : pripady) {
        auto h = SeZnacenim(p.druh, p.kod);
        // For the kinds 0 and 4 all three real markings get a drawable code, so the empty picture
        // can only come from the kind asked for.
        if (p.druh < 1 || p.druh > 3)
            for (int druh = 1; druh <= 3; ++druh)
                h->NastavZnaceni(druh, p.kod);
        Kresba k(*h, p.druh, 3, 9, true);
        EXPECT_EQ(k.Pixely(), 0) << p.druh << "/" << p.kod;
        EXPECT_EQ(k.faze, p.fazePo) << p.druh << "/" << p.kod;
    }
    // A zero width does not stall the dash pattern.
    Kresba nula(*SeZnacenim(2, 5), 2, 0, 0, false);
    EXPECT_GE(nula.faze, 0);
}

TEST(THranaStyl, LabelWithOneWayArrow)
{
    struct Pripad {
        const char* nazev;
        int pesi, cyklo;
        std::string tam, zpet;
    };
    // Foot code 12 or cycle code 11 brings the arrow, and the last row swaps the two to show that
    // neither works in the other list. With an empty name the forward arrow loses its space while
    // the backward one keeps it.
    const Pripad pripady[] = {
        {"Lesní cesta", 0, 0, "Lesní cesta", "Lesní cesta"},
        {"Lesní cesta", 12, 0, "Lesní cesta »", "« Lesní cesta"},
        {"Lesní cesta", 0, 11, "Lesní cesta »", "« Lesní cesta"},
        {"", 0, 11, "»", "« "},
        {"", 0, 0, "", ""},
        {"Bez šipky", 11, 12, "Bez šipky", "Bez šipky"},  // exposed section, in-line trail
    };
    for (const Pripad& p : pripady) {
        THrana h;
        h.Nazev = p.nazev;
        h.CasTam = 12;
        h.CasZpet = 20;
        // Zero stands for no code in this table, so nothing is added to the list.
        if (p.pesi)
            h.SeznamPesi->Pridej(p.pesi);
        if (p.cyklo) {
            h.SeznamCyklo->Pridej(3);  // the rule code need not be the first one
            h.SeznamCyklo->Pridej(p.cyklo);
        }
        EXPECT_EQ(h.Popisek(false), p.tam) << p.nazev;
        EXPECT_EQ(h.Popisek(true), p.zpet) << p.nazev;
    }
}

TEST(THranaStyl, EndPlacesTextAndListRow)
{
    TUzel a, b;
    a.ID = 17;
    b.ID = 3;
    b.Nazev = "Obec";
    THrana h;
    h.ID = 42;
    h.Uzel1 = &a;
    h.Uzel2 = &b;
    // A place without a name is shown by its ID in brackets. A name on the path itself replaces
    // the whole text, as checked further down.
    EXPECT_EQ(h.TextZDo(), "(17) -> Obec");
    THrana bezKoncu;
    EXPECT_EQ(bezKoncu.TextZDo(), " -> ");

    h.Delka = 2.25;
    h.TypCesty = 4;
    h.SeznamPesi->Pridej(2);
    h.ZnaceniPesi = 2;
    h.CislaTras = "0012 Z";
    h.Nazev = "Stará cesta";
    EXPECT_EQ(h.TextZDo(), "Stará cesta");
    h.Poznamka = "úzká";
    h.BodyProfilu->Pridej(0, 300);
    h.BodyTvaru->Pridej(14, 50);
    h.BodyTvaru->Pridej(14.1, 50);
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    // Columns 4 to 6 have no text because the row shows icons there. The note gets a capital even
    // though its first letter takes more than one byte, and the last two values count the profile
    // points and the shape points.
    const std::vector<std::string> ocekavane = {"42", "(17)", "Obec", "2.25", "", "", "", "0012 Z",
                                                "Stará cesta", "Úzká", "1", "2"};
    EXPECT_EQ(h.SloupceSeznamu(nazvy), ocekavane);

    // The list view row: texts, icons from the shared image list, the path as data.
    QTreeWidgetItem polozka;
    // Old texts go into 14 columns, two more than the path supplies, to see that a reused row is
    // cleared past its last value.
    for (int i = 0; i < 14; ++i)
        polozka.setText(i, "stare");
    std::vector<int> pozadovane;
    // The callback notes which icons are asked for, so no real image list is needed. The missing
    // cycle marking must not cause a request.
    VyplnPolozkuSeznamu(polozka, &h, nazvy, [&](int i) {
        pozadovane.push_back(i);
        return QIcon();
    });
    for (size_t i = 0; i < ocekavane.size(); ++i)
        EXPECT_EQ(polozka.text(int(i)).toStdString(), ocekavane[i]);
    EXPECT_EQ(polozka.text(13), "");
    EXPECT_EQ(pozadovane, (std::vector<int>{137, 112}));
    EXPECT_EQ(polozka.data(4, RoleIkony).toInt(), 137);
    EXPECT_EQ(polozka.data(5, RoleIkony).toInt(), 112);
    EXPECT_FALSE(polozka.data(6, RoleIkony).isValid());
    // The item keeps the address of the path, not a copy, so the path has to outlive the row.
    EXPECT_EQ(HranaPolozky(polozka), &h);

    h.TypCesty = 0;
    h.ZnaceniPesi = 0;
    h.ZnaceniCyklo = 12;
    // Icons follow the single marking codes, not the lists: the foot list still holds 2 here, yet
    // the foot icon is gone. Kinds 4 and 11 give 137 and 144, which is 133 plus the kind; foot
    // codes 2 and 12 give 112 and 122, which is 110 plus the code.
    EXPECT_EQ(IkonyHrany(h), (std::array<int, 3>{-1, -1, 109}));
    h.TypCesty = 11;
    h.ZnaceniPesi = 12;
    h.ZnaceniCyklo = 13;  // beyond the table: no icon
    EXPECT_EQ(IkonyHrany(h), (std::array<int, 3>{144, 122, -1}));
}
