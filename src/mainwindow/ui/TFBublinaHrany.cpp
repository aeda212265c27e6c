/*
 * Builds the bubble of a path from the top down: heading, kind with its icon and markings, length,
 * then a wrapped note. Each label is fitted to its text before anything is placed next to it,
 * because the markings, the note and finally the window take their positions and sizes from those
 * measured widths. Of the contents, the note's lines are also kept after the call, for
 * RadkyPoznamky.
 */
#include "mainwindow/ui/TFBublinaHrany.h"

#include "ui_TFBublinaHrany.h"

#include <QPainter>

#include <cmath>

#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/Formaty.h"
#include "model/Piktogramy.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TUzel.h"
#include "platform/Numbers.h"

namespace {

// A named place in double quotes, a nameless one as its id.
std::string vUvozovkach(const TUzel* u)
{
    if (!u)
        return {};
    return u->Nazev.empty() ? u->NazevNeboId() : "\"" + u->Nazev + "\"";
}

}  // namespace

TFBublinaHrany::TFBublinaHrany(QWidget* rodic) : TBublina(rodic)
{
    ui_ = std::make_unique<Ui::TFBublinaHrany>();
    ui_->setupUi(this);
    RegistrujFormular(this, QStringLiteral("FBublinaHrany_1"));
}

void TFBublinaHrany::Zobraz(const TOblast*, const THrana* hrana, const TUzel* smer, const std::string& text,
                            const TNazvyKonstant& nazvy, int ppi)
{
    if (!hrana)
        return;
    NastavPpi(ppi);
    const auto& z = Zpravy().FBublinaHrany;
    int w = f(258);
    // The direction sets both the heading and the way climb and descent are counted: with `smer`
    // equal to Uzel1 the path reads from Uzel2 to Uzel1.
    const TUzel* cil = smer ? smer : hrana->Uzel2;
    const TUzel* start = cil == hrana->Uzel1 ? hrana->Uzel2 : hrana->Uzel1;

    ui_->ITyp->setGeometry(f(8), f(23), f(16), f(16));
    // A kind of 0 or less passes -1 for no picture; the label beside it starts at the margin when
    // the icon is hidden.
    ZobrazIkonu(ui_->ITyp, hrana->TypCesty > 0 ? piktogram::TypCesty + hrana->TypCesty : -1);
    ui_->LTyp->move(!ui_->ITyp->isHidden() ? f(8 + 21) : f(8), f(24));

    ui_->LNazev->setText(QString::fromStdString(
        !hrana->Nazev.empty() ? hrana->Nazev
                              : z.Cesta1 + " " + vUvozovkach(start) + " " + z.Cesta2 + " " + vUvozovkach(cil)));
    Prizpusob(ui_->LNazev);
    ui_->LNazev->move(f(8), f(8));
    // The note wraps to this width too, so a long heading gives it longer lines.
    w = std::max(w, ui_->LNazev->width() + f(16));

    std::string typ = nazvy.TypCesty(hrana->TypCesty);
    if (hrana->SpecialniCesta == 1 || hrana->SpecialniCesta == 2)
        typ += " (" + nazvy.SpecialniCesta(hrana->SpecialniCesta) + ")";
    ui_->LTyp->setText(QString::fromStdString(typ));
    Prizpusob(ui_->LTyp);

    // Rounds to one decimal: 3.26 becomes 32.6, then 33, and shows as 3.3.
    const auto km = [](double v) { return bl::formatFloat(double(bl::roundHalfAway(v * 10)) / 10); };
    std::string delka = NahradText(z.Km, "#", km(hrana->Delka));
    // Rounded before the tests below, so a climb of 0.4 m counts as 0 and is left out.
    const long long nahoru = bl::roundHalfAway(hrana->Stoupani(cil));
    const long long dolu = bl::roundHalfAway(hrana->Klesani(cil));
    if (nahoru > 0)
        delka += ", " + z.Nahoru + " " + NahradText(z.Metru, "#", std::to_string(nahoru));
    if (dolu > 0)
        delka += ", " + z.Dolu + " " + NahradText(z.Metru, "#", std::to_string(dolu));
    ui_->LDelka->setText(QString::fromStdString(delka));
    Prizpusob(ui_->LDelka);
    ui_->LDelka->move(f(8), f(40));

    // Foot markings first, then cycle markings; skiing ones are not shown.
    std::vector<int> znacky;
    if (hrana->SeznamPesi)
        for (int c : hrana->SeznamPesi->Kody())
            znacky.push_back(piktogram::ZnaceniPesi + c);
    if (hrana->SeznamCyklo)
        for (int c : hrana->SeznamCyklo->Kody())
            znacky.push_back(piktogram::ZnaceniCyklo + c);
    const int levyZnaceni = ui_->LTyp->x() + ui_->LTyp->width() + f(4);
    // Each marking takes 16 units and a gap of 4, so three need 60.
    const int konecZnaceni = int(znacky.size()) * f(20);
    {
        const qreal dpr = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1;
        // At least one pixel wide, since a painter cannot open on an empty image when there are no
        // markings.
        QImage obraz(QSize(std::max(1, konecZnaceni), f(16)) * dpr, QImage::Format_ARGB32_Premultiplied);
        obraz.setDevicePixelRatio(dpr);
        obraz.fill(Qt::transparent);
        QPainter p(&obraz);
        int x = 0;
        for (int i : znacky) {
            if (Ikony().MaObrazek(i))
                Ikony().Vykresli(p, QRectF(x, 0, f(16), f(16)), i);
            // Moves on even when the picture is missing, which leaves a blank place and keeps the
            // total at konecZnaceni.
            x += f(20);
        }
        p.end();
        ui_->IZnaceni->setPixmap(QPixmap::fromImage(obraz));
        ui_->IZnaceni->setGeometry(levyZnaceni, f(23), std::max(1, konecZnaceni), f(16));
        ui_->IZnaceni->setVisible(!znacky.empty());
    }

    std::string poznamka = hrana->PoznamkaSVelkymPismenem();
    if (!hrana->NazvyZnaceni().empty())
        poznamka = z.Znaceni + " " + hrana->NazvyZnaceni() + (poznamka.empty() ? "" : "\n" + poznamka);
    // Each part is put in front of the text so far, so the distances come first, then the marking
    // names, then the path's own note.
    if (!text.empty())
        poznamka = z.Vzdalenost + " " + text + (poznamka.empty() ? "" : "\n" + poznamka);
    const QString pozn = QString::fromStdString(poznamka);
    const bool jePoznamka = !pozn.isEmpty() && pozn != QLatin1String(" ");
    int nejsirsi = 0;
    if (jePoznamka) {
        const double radek = f(14);
        radkyPoznamky_ = ZalomText(pozn, QFontMetrics(font()), w - f(16));
        // The picture is at most ten lines high, while radkyPoznamky_ keeps all the wrapped lines.
        // With a line of 14, three lines give 42 + 1.4, rounded to 43.
        const int radku = std::min<int>(int(radkyPoznamky_.size()), 10);
        const int vyska = int(std::lround(radku * radek + radek / 10));
        nejsirsi = VykresliRadky(ui_->IPoznamka, radkyPoznamky_, font(), radek, w - f(16), vyska);
        ui_->IPoznamka->setGeometry(f(8), ui_->LDelka->geometry().bottom() + 1 + f(2), std::max(1, nejsirsi), vyska);
    } else {
        radkyPoznamky_.clear();
    }
    ui_->IPoznamka->setVisible(jePoznamka);

    const int vyska = jePoznamka ? ui_->IPoznamka->geometry().bottom() + 1 + f(8)
                                 : ui_->LDelka->y() + ui_->LTyp->height() + f(8);
    // levyZnaceni already includes the left margin, so f(8) is taken off before f(16) is added.
    // Without markings this term still makes room for the kind label.
    const int sirka = f(16) + std::max({ui_->LNazev->width(), nejsirsi, levyZnaceni + konecZnaceni - f(8),
                                        ui_->LDelka->width()});
    resize(sirka, vyska);
    UdrzNaObrazovce();
    show();
}

TFBublinaHrany::~TFBublinaHrany() = default;
