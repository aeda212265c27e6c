/*
 * Fills and lays out the bubble of a map region: its heading, then captions with values on the
 * left and the counts on the right. Zobraz first sets and fits the value texts, then derives each
 * column's start from the widest label of the column before it, so the order of these steps
 * matters. The window's width follows from the same sums, while its height is fixed.
 */
#include "mainwindow/ui/TFBublinaOblasti.h"

#include "ui_TFBublinaOblasti.h"

#include <QDateTime>
#include <QFileInfo>

#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "regions/THlavickaOblasti.h"

TFBublinaOblasti::TFBublinaOblasti(QWidget* rodic) : TBublina(rodic)
{
    ui_ = std::make_unique<Ui::TFBublinaOblasti>();
    ui_->setupUi(this);
    RegistrujFormular(this, QStringLiteral("FBublinaOblasti_1"));
}

void TFBublinaOblasti::Zobraz(const THlavickaOblasti& h, const std::string& slozka, int ppi)
{
    NastavPpi(ppi);
    const auto text = [](QLabel* l, const std::string& t) {
        l->setText(QString::fromStdString(t));
        Prizpusob(l);
    };
    text(ui_->LNazev, Zpravy().FBublinaOblasti.Mapa + " " + h.Nazev + " (" + h.Soubor + ")");
    text(ui_->LJmenoSpravce, h.JmenoSpravce);
    text(ui_->LEmailSpravce, h.EmailSpravce);
    // A state takes precedence over the 101 to 170 range. At most one of LStat and LMapa2 is
    // visible, which lets them share the row at 88 below.
    const bool stat = h.KodStatu > 1;
    const bool pevrant = h.ID >= 101 && h.ID <= 170;
    ui_->LStat->setVisible(stat);
    ui_->LMapa2->setVisible(pevrant && !stat);
    ui_->LMapa->setVisible(stat || pevrant);
    text(ui_->LMapa, stat ? h.NazevStatu() : pevrant ? NahradText(Zpravy().FBublinaOblasti.Pevrant, "#", h.Soubor)
                                                   : std::string());
    // The folder and name are joined as they are, so `slozka` must end with a separator. A file
    // that does not exist has no valid date and leaves the label empty.
    const QFileInfo soubor(QString::fromStdString(slozka + h.Soubor + ".obl"));
    const QDate den = soubor.lastModified().date();
    text(ui_->LAktualizace, den.isValid() ? std::to_string(den.day()) + "." + std::to_string(den.month()) + "." +
                                              std::to_string(den.year())
                                        : std::string());
    text(ui_->LPocetMist, std::to_string(h.PocetMist));
    text(ui_->LPocetCest, std::to_string(h.PocetCest));
    text(ui_->LPocetObjektu, std::to_string(h.PocetObjektu));
    text(ui_->LPocetFotek, std::to_string(h.PocetFotografii()));
    text(ui_->LPocetTextu, std::to_string(h.PocetTextu));

    ui_->LNazev->move(f(8), f(8));
    QLabel* vlevo[] = {ui_->LAktualizace2, ui_->LSpravce, ui_->LEmail, ui_->LMapa2, ui_->LStat};
    const int horniVlevo[] = {24, 40, 56, 88, 88};
    for (int i = 0; i < 5; ++i) {
        Prizpusob(vlevo[i]);
        vlevo[i]->move(f(8), f(horniVlevo[i]));
    }
    // Values start past the widest caption, so no caption runs into them.
    const int odstup = std::max(f(8), f(80) - f(8) - ui_->LAktualizace2->width());
    int popisky = 0;
    for (QLabel* l : vlevo)
        popisky = std::max(popisky, l->width());
    const int levyHodnot = std::max(f(80), f(8) + popisky + odstup);
    QLabel* hodnotyVlevo[] = {ui_->LAktualizace, ui_->LJmenoSpravce, ui_->LEmailSpravce, ui_->LMapa};
    const int horniHodnot[] = {24, 40, 56, 88};
    int a = 0;
    for (int i = 0; i < 4; ++i) {
        hodnotyVlevo[i]->move(levyHodnot, f(horniHodnot[i]));
        a = std::max(a, hodnotyVlevo[i]->width());
    }
    QLabel* vpravo[] = {ui_->LPocetMist2, ui_->LPocetCest2, ui_->LPocetObjektu2, ui_->LPocetFotek2, ui_->LPocetTextu2};
    QLabel* pocty[] = {ui_->LPocetMist, ui_->LPocetCest, ui_->LPocetObjektu, ui_->LPocetFotek, ui_->LPocetTextu};
    const int levyVpravo = levyHodnot + a + f(8);
    int c = 0, d = 0;
    // Both widths must be known for all five rows before the first is placed, so that the counts
    // line up.
    for (int i = 0; i < 5; ++i) {
        Prizpusob(vpravo[i]);
        c = std::max(c, vpravo[i]->width());
        d = std::max(d, pocty[i]->width());
    }
    for (int i = 0; i < 5; ++i) {
        vpravo[i]->move(levyVpravo, f(24 + 16 * i));
        pocty[i]->move(levyVpravo + c + odstup, f(24 + 16 * i));
    }
    const int sirka = std::max(levyVpravo + c + odstup + d + odstup, ui_->LNazev->width() + f(16));
    resize(sirka, f(110));
    UdrzNaObrazovce();
    show();
}

TFBublinaOblasti::~TFBublinaOblasti() = default;
