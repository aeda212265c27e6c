// The pictograms of both image lists: every index that has an image draws
// one at 16 px, the blank ones draw nothing, and the whole set is kept as a
// contact sheet for a person to look at.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "model/Piktogramy.h"
#include "support/TestSupport.h"

namespace {

// Pixels of the picture that are not transparent.
int Pokryti(const QImage& obr)
{
    int n = 0;
    for (int y = 0; y < obr.height(); ++y)
        for (int x = 0; x < obr.width(); ++x)
            n += qAlpha(obr.pixel(x, y)) > 0;
    return n;
}

}  // namespace

TEST(Piktogramy, EveryImageDrawsAndBlanksStayBlank)
{
    ASSERT_TRUE(TPiktogramy::MaPismoIkon()) << "fonts-materialdesignicons-webfont is not installed";
    for (TSeznamPiktogramu seznam : {TSeznamPiktogramu::Itinerar, TSeznamPiktogramu::Statistika}) {
        const TPiktogramy p(16, seznam);
        for (int i = -1; i <= p.Pocet(); ++i) {
            const int n = Pokryti(p.Obrazek(i));
            if (p.MaObrazek(i))
                EXPECT_GT(n, 12) << "index " << i;
            else
                EXPECT_EQ(n, 0) << "index " << i;
        }
    }
    const TPiktogramy p(16);
    // The place kinds, the markings with a code, the path kinds, the media
    // marks, every geocache kind, the patterns and the certification mark.
    for (int i : {1, 39, 96, piktogram::ZnaceniCyklo + 1, piktogram::ZnaceniPesi + 12, piktogram::TypCesty + 1,
                  piktogram::TypCesty + 11, piktogram::Foto, piktogram::Text, piktogram::Kes + 2, piktogram::Kes + 14,
                  piktogram::VzorPlochy, piktogram::VzorPlochy + 4, piktogram::Certifikace})
        EXPECT_TRUE(p.MaObrazek(i)) << i;
    for (int i : {0, piktogram::ZnaceniCyklo, piktogram::ZnaceniPesi + 13, piktogram::TypCesty - 1,
                  piktogram::PocetItinerare})
        EXPECT_FALSE(p.MaObrazek(i)) << i;
}

TEST(Piktogramy, DistinctKindsLookDistinct)
{
    // Kinds that a cyclist must tell apart at a glance differ at 16 px.
    const TPiktogramy p(16);
    const std::vector<std::pair<int, int>> dvojice = {{4, 5}, {12, 13}, {12, 14}, {17, 18}, {60, 61},
                                                      {77, 78}, {1, 59}, {59, 82}, {12, 70}};
    for (auto [a, b] : dvojice)
        EXPECT_NE(p.Obrazek(a), p.Obrazek(b)) << a << " " << b;
}

TEST(Piktogramy, ContactSheet)
{
    constexpr int Bunka = 34, Sloupcu = 20;
    const TPiktogramy it(16), st(16, TSeznamPiktogramu::Statistika), velke(48);
    const int radkuIt = (it.Pocet() + Sloupcu - 1) / Sloupcu, radkuSt = (st.Pocet() + Sloupcu - 1) / Sloupcu;
    QImage list(Sloupcu * Bunka, (radkuIt + radkuSt + 1) * Bunka + 7 * 56, QImage::Format_RGB32);
    list.fill(QColor(239, 239, 218));
    QPainter p(&list);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(8);
    const auto bunka = [&](const TPiktogramy& pk, int i, int radek0) {
        const int x = (i % Sloupcu) * Bunka, y = (radek0 + i / Sloupcu) * Bunka;
        p.setFont(f);
        p.setPen(Qt::darkGray);
        p.drawText(QRect(x, y + 22, Bunka, 10), Qt::AlignCenter, QString::number(i));
        pk.Vykresli(p, x + 9, y + 4, i);
    };
    for (int i = 0; i < it.Pocet(); ++i)
        bunka(it, i, 0);
    for (int i = 0; i < st.Pocet(); ++i)
        bunka(st, i, radkuIt + 1);
    // The place kinds at 48 px, to see the drawing itself.
    const int y0 = (radkuIt + radkuSt + 1) * Bunka;
    for (int i = 1; i <= 96; ++i)
        velke.Vykresli(p, ((i - 1) % 14) * 48, y0 + ((i - 1) / 14) * 56, i);
    p.end();
    ASSERT_TRUE(list.save(bltest::artefactDir() + "/piktogramy.png"));
}
