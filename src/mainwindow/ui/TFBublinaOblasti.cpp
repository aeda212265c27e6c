#include "mainwindow/ui/TFBublinaOblasti.h"

#include <QDateTime>
#include <QFileInfo>

#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "regions/THlavickaOblasti.h"

TFBublinaOblasti::TFBublinaOblasti(QWidget* rodic) : TBublina(rodic)
{
    ui.setupUi(this);
    RegistrujFormular(this, QStringLiteral("FBublinaOblasti_1"));
}

void TFBublinaOblasti::Zobraz(const THlavickaOblasti& h, const std::string& slozka, int ppi)
{
    NastavPpi(ppi);
    const auto text = [](QLabel* l, const std::string& t) {
        l->setText(QString::fromStdString(t));
        Prizpusob(l);
    };
    text(ui.LNazev, Zpravy().FBublinaOblasti.Mapa + " " + h.Nazev + " (" + h.Soubor + ")");
    text(ui.LJmenoSpravce, h.JmenoSpravce);
    text(ui.LEmailSpravce, h.EmailSpravce);
    const bool stat = h.KodStatu > 1;
    const bool pevrant = h.ID >= 101 && h.ID <= 170;
    ui.LStat->setVisible(stat);
    ui.LMapa2->setVisible(pevrant && !stat);
    ui.LMapa->setVisible(stat || pevrant);
    text(ui.LMapa, stat ? h.NazevStatu() : pevrant ? NahradText(Zpravy().FBublinaOblasti.Pevrant, "#", h.Soubor)
                                                   : std::string());
    const QFileInfo soubor(QString::fromStdString(slozka + h.Soubor + ".obl"));
    const QDate den = soubor.lastModified().date();
    text(ui.LAktualizace, den.isValid() ? std::to_string(den.day()) + "." + std::to_string(den.month()) + "." +
                                              std::to_string(den.year())
                                        : std::string());
    text(ui.LPocetMist, std::to_string(h.PocetMist));
    text(ui.LPocetCest, std::to_string(h.PocetCest));
    text(ui.LPocetObjektu, std::to_string(h.PocetObjektu));
    text(ui.LPocetFotek, std::to_string(h.PocetFotografii()));
    text(ui.LPocetTextu, std::to_string(h.PocetTextu));

    ui.LNazev->move(f(8), f(8));
    QLabel* vlevo[] = {ui.LAktualizace2, ui.LSpravce, ui.LEmail, ui.LMapa2, ui.LStat};
    const int horniVlevo[] = {24, 40, 56, 88, 88};
    for (int i = 0; i < 5; ++i) {
        Prizpusob(vlevo[i]);
        vlevo[i]->move(f(8), f(horniVlevo[i]));
    }
    // Values start past the widest caption, so no caption runs into them.
    const int odstup = std::max(f(8), f(80) - f(8) - ui.LAktualizace2->width());
    int popisky = 0;
    for (QLabel* l : vlevo)
        popisky = std::max(popisky, l->width());
    const int levyHodnot = std::max(f(80), f(8) + popisky + odstup);
    QLabel* hodnotyVlevo[] = {ui.LAktualizace, ui.LJmenoSpravce, ui.LEmailSpravce, ui.LMapa};
    const int horniHodnot[] = {24, 40, 56, 88};
    int a = 0;
    for (int i = 0; i < 4; ++i) {
        hodnotyVlevo[i]->move(levyHodnot, f(horniHodnot[i]));
        a = std::max(a, hodnotyVlevo[i]->width());
    }
    QLabel* vpravo[] = {ui.LPocetMist2, ui.LPocetCest2, ui.LPocetObjektu2, ui.LPocetFotek2, ui.LPocetTextu2};
    QLabel* pocty[] = {ui.LPocetMist, ui.LPocetCest, ui.LPocetObjektu, ui.LPocetFotek, ui.LPocetTextu};
    const int levyVpravo = levyHodnot + a + f(8);
    int c = 0, d = 0;
    for (int i = 0; i < 5; ++i) {
        Prizpusob(vpravo[i]);
        c = std::max(c, vpravo[i]->width());
        d = std::max(d, pocty[i]->width());
    }
    for (int i = 0; i < 5; ++i) {
        vpravo[i]->move(levyVpravo, f(24 + 16 * i));
        pocty[i]->move(levyVpravo + c + odstup, f(24 + 16 * i));
    }
    const int sirka = std::max(levyVpravo + c + odstup + d + odstup, ui.LNazev->width() + f(16));
    resize(sirka, f(110));
    UdrzNaObrazovce();
    show();
}
